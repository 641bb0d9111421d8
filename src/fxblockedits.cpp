/*
 * Connects an effect-block panel's widgets to a page's slots and moves values between the panel
 * and an effect return record, one byte per parameter. wire makes one signal mapper per block plus
 * button groups for the block switches and the two type-button sets, all parented to the page. The
 * show functions read the record through byteAt, which gives 0 for a null record or a position out
 * of range, and fill sliders, readouts, switch styles, type buttons and lists. applyTypeMask also
 * enables only the sliders a list type uses. The store functions and toggleBlock write back into
 * the record and report whether anything was written.
 */
#include "fxblockedits.h"

#include "alldata.h"
#include "dcombobox.h"
#include "debuglog.h"
#include "dslider.h"
#include "store.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QSignalMapper>
#include <QToolButton>

namespace FxBlockEdits {

namespace {
// slot + 1 skips the code character that Qt's SLOT macro puts in front of the signature, so the
// log shows the plain slot name.
void connectTo(QObject *sender, const char *signal, QObject *page, const char *slot)
{
    // The page's slot is named by string: a page without it is a programming
    // error that would otherwise pass silently.
    if (!QObject::connect(sender, signal, page, slot))
        VLOG(QStringLiteral("effect blocks: no slot %1 on the page").arg(QLatin1String(slot + 1)));
}

// The type byte of a block with type buttons, -1 for the others.
int buttonTypeByte(int block)
{
    // A Wah block maps to WahTypeByte and a Distortion block to DistortionTypeByte. Every other
    // block gets -1, which storeButtonType and buttonTypeParam read as a block without type
    // buttons.
    return block == FxParams::Wah ? FxParams::WahTypeByte
                                  : block == FxParams::Distortion ? FxParams::DistortionTypeByte : -1;
}
// A count of 0 makes storeButtonType's range check reject every type for blocks without type
// buttons.
int buttonTypeCount(int block)
{
    return block == FxParams::Wah ? FxParams::WahTypeCount
                                  : block == FxParams::Distortion ? FxParams::DistortionTypeCount : 0;
}

// In Unchanged mode, an out-of-range type leaves the current selection as it is. In the other
// mode, the buttons are set so that only the button for type is checked, which leaves none checked
// when type is out of range.
void checkType(QButtonGroup *group, QRadioButton *const *buttons, int count, int type, UnknownType unknown)
{
    if (unknown == UnknownType::Unchanged) {
        if (type >= 0 && type < count)
            buttons[type]->setChecked(true);
        return;
    }
    // Auto-exclusive buttons cannot be unchecked, so the group's exclusivity
    // is lifted for the moment.
    group->setExclusive(false);
    for (int t = 0; t < count; ++t) {
        buttons[t]->setAutoExclusive(false);
        buttons[t]->setChecked(t == type);
        buttons[t]->setAutoExclusive(true);
    }
    group->setExclusive(true);
}
}  // namespace

Wiring wire(const FxBlockPanel::Panel &panel, QObject *page)
{
    Wiring w;
    // By block: Wah-Wah, Distortion, Pitch-shift, Reverb/Delay, Mod-Fx.
    static const char *const paramSlots[FxParams::BlockCount] = {
        SLOT(allWahWahSlot_vol(int)), SLOT(allDistortionSlot_vol(int)), SLOT(allPitchShiftSlot_vol(int)),
        SLOT(allReverbDelaySlot_vol(int)), SLOT(allModeFxSlot_vol(int))};
    // The order of paramSlots must follow the block numbers, because mapper b is connected to
    // paramSlots[b].
    for (int b = 0; b < FxParams::BlockCount; ++b) {
        w.paramMappers[b] = new QSignalMapper(page);
        connectTo(w.paramMappers[b], SIGNAL(mappedInt(int)), page, paramSlots[b]);
    }
    for (int i = 0; i < FxParams::ParamCount; ++i) {
        const FxParams::Param &p = FxParams::params()[i];
        DSlider *s = panel.rows[i].slider;
        // The mapped value is p.k + 1, so a block's slot receives the parameter's number within
        // the block counted from 1. For example, k = 0 arrives as 1.
        w.paramMappers[p.block]->setMapping(s, p.k + 1);
        QObject::connect(s, SIGNAL(valueChanged(int)), w.paramMappers[p.block], SLOT(map()));
    }

    // The group is non-exclusive, so each block switch toggles on its own; its id is the block
    // number.
    w.blockSwitches = new QButtonGroup(page);
    w.blockSwitches->setExclusive(false);
    for (int b = 0; b < FxParams::BlockCount; ++b)
        w.blockSwitches->addButton(panel.blockSwitch[b], b);
    connectTo(w.blockSwitches, SIGNAL(idClicked(int)), page, SLOT(allButtonSlot_Mode_SW(int)));

    // The type groups stay exclusive, and each button's id is its type index, which the page's
    // slot receives.
    w.wahTypes = new QButtonGroup(page);
    for (int t = 0; t < FxParams::WahTypeCount; ++t)
        w.wahTypes->addButton(panel.wahTypes[t], t);
    connectTo(w.wahTypes, SIGNAL(idClicked(int)), page, SLOT(CheckBoxSlot_Type(int)));
    w.distortionTypes = new QButtonGroup(page);
    for (int t = 0; t < FxParams::DistortionTypeCount; ++t)
        w.distortionTypes->addButton(panel.distortionTypes[t], t);
    connectTo(w.distortionTypes, SIGNAL(idClicked(int)), page, SLOT(CheckBoxSlot_Mode(int)));
    return w;
}

int byteAt(const FxReturnRecord *fx, int pos)
{
    return (fx && pos >= 0 && pos < FxReturnRecord::byteSize) ? fx->byte(pos) : 0;
}

void showParam(const FxBlockPanel::Panel &panel, const FxReturnRecord *fx, int index)
{
    if (!fx || index < 0 || index >= FxParams::ParamCount)
        return;
    const FxParams::Param &p = FxParams::params()[index];
    const int v = byteAt(fx, FxParams::byteOf(p));
    panel.rows[index].slider->setValue(v);
    panel.rows[index].readout->setText(p.text(v));
}

void showBlockSwitch(const FxBlockPanel::Panel &panel, const FxReturnRecord *fx, int block)
{
    if (fx && block >= 0 && block < FxParams::BlockCount)
        AllData::setSwitchStyle(byteAt(fx, FxParams::onByte(block)), panel.blockSwitch[block]);
}

void showBlockSwitches(const FxBlockPanel::Panel &panel, const FxReturnRecord *fx)
{
    for (int b = 0; b < FxParams::BlockCount; ++b)
        showBlockSwitch(panel, fx, b);
}

void showBlocks(const FxBlockPanel::Panel &panel, const Wiring &wiring, const FxReturnRecord *fx,
                UnknownType unknown)
{
    if (!fx)
        return;
    for (int i = 0; i < FxParams::ParamCount; ++i)
        showParam(panel, fx, i);
    showBlockSwitches(panel, fx);
    checkType(wiring.wahTypes, panel.wahTypes, FxParams::WahTypeCount, byteAt(fx, FxParams::WahTypeByte), unknown);
    checkType(wiring.distortionTypes, panel.distortionTypes, FxParams::DistortionTypeCount,
              byteAt(fx, FxParams::DistortionTypeByte), unknown);
    const int reverb = byteAt(fx, FxParams::DelayReverbTypeByte);
    const int mod = byteAt(fx, FxParams::ModTypeByte);
    // A stored type the list does not have is shown as index -1 instead of an index past the
    // list's end.
    panel.comboReverb->setCurrentIndex(reverb < FxParams::DelayReverbTypeCount ? reverb : -1);
    panel.comboMode->setCurrentIndex(mod < FxParams::ModTypeCount ? mod : -1);
    applyTypeMask(panel, fx, FxParams::DelayReverb, reverb);
    applyTypeMask(panel, fx, FxParams::Mod, mod);
}

void applyTypeMask(const FxBlockPanel::Panel &panel, const FxReturnRecord *fx, int block, int type)
{
    if (!fx || (block != FxParams::DelayReverb && block != FxParams::Mod))
        return;
    // Bit k of the mask enables the slider of parameter k. For example, a mask of 5 (binary 101)
    // enables k = 0 and k = 2 and disables k = 1. A negative mask leaves every enabled state as it
    // is.
    const int mask = FxParams::typeMask(block, type);
    for (int i = 0; i < FxParams::ParamCount; ++i) {
        const FxParams::Param &p = FxParams::params()[i];
        if (p.block != block)
            continue;
        // Every parameter of the block is also refreshed from the record, not only the ones the
        // mask enables.
        showParam(panel, fx, i);
        if (mask >= 0)
            panel.rows[i].slider->setEnabled((mask >> p.k) & 1);
    }
}

bool toggleBlock(const FxBlockPanel::Panel &panel, FxReturnRecord *fx, int block)
{
    const int on = FxParams::onByte(block);
    if (!fx || on < 0)
        return false;
    // A zero byte becomes 127 and any non-zero byte becomes 0.
    fx->byte(on) = fx->byte(on) == 0 ? 127 : 0;
    AllData::setSwitchStyle(fx->byte(on), panel.blockSwitch[block]);
    return true;
}

const FxParams::Param *storeParam(const FxBlockPanel::Panel &panel, FxReturnRecord *fx, int block, int k)
{
    const FxParams::Param *p = FxParams::find(block, k);
    if (!fx || !p)
        return nullptr;
    // The row index is the position of find's result within params(), which matches panel.rows.
    const int index = int(p - FxParams::params());
    const int value = panel.rows[index].slider->value();
    // The slider value is stored through a uint8_t conversion.
    fx->byte(FxParams::byteOf(*p)) = uint8_t(value);
    panel.rows[index].readout->setText(p->text(value));
    return p;
}

bool storeButtonType(FxReturnRecord *fx, int block, int type)
{
    const int pos = buttonTypeByte(block);
    // The function also returns false when the stored type already equals type, so callers can
    // skip work that would change nothing.
    if (!fx || pos < 0 || type < 0 || type >= buttonTypeCount(block) || fx->byte(pos) == type)
        return false;
    fx->byte(pos) = uint8_t(type);
    return true;
}

int buttonTypeParam(int block)
{
    const int pos = buttonTypeByte(block);
    // The result is the type byte's offset past the block's on byte. For example, with the on byte
    // at 10 and the type byte at 12, the result is 1.
    return pos < 0 ? -1 : pos - FxByte::blockOnByte[block] - 1;
}

bool storeListType(FxReturnRecord *fx, int block, int index)
{
    // Only DelayReverb and Mod have list types; any other block gets a count of 0, so every index
    // is rejected.
    const int count = block == FxParams::DelayReverb ? FxParams::DelayReverbTypeCount
                                                     : block == FxParams::Mod ? FxParams::ModTypeCount : 0;
    if (!fx || index < 0 || index >= count)
        return false;
    // The type byte is found at FxByte::BlockType plus the block number.
    fx->byte(FxByte::BlockType + block) = uint8_t(index);
    return true;
}

}  // namespace FxBlockEdits
