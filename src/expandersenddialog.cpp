/*
 * Shows and edits one console item's sends to an expander unit: one level per output row, two
 * effect-send levels for mono inputs only, and a PFL switch. The unit is fixed (A or B) or, for
 * ChosenUnit, re-read from the global expanderSelect on each refresh. refreshView snapshots
 * selectedItem and loads every row with m_ready cleared, so the sliders' own valueChanged signals
 * send nothing. Each edit passes editAllowed, writes the unit's byte block, updates the read-out,
 * then sends a frame built from that block. setSynchronized reloads rows after a console change,
 * also with m_ready cleared.
 */
#include "expandersenddialog.h"

#include "alldata.h"
#include "buildcodes.h"
#include "dslider.h"
#include "questionguard.h"
#include "containersheets.h"
#include "stylesheets.h"

#define BRIDGE_FORM_HEADER "ui_bridge.h"
#include BRIDGE_FORM_HEADER

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QSignalMapper>
#include <QToolButton>

namespace {
// Byte stored for "on" by the PFL and output-row toggles; on reading, any nonzero byte counts as
// on.
constexpr int PflOnValue = 127;

QString labelText(const char *source) { return QCoreApplication::translate("QLabel", source); }

// Fixed targets give 0 or 1. ChosenUnit follows expanderSelect: 1 gives 1, and any other value (0,
// 2, -1) gives 0.
int unitIndexOf(ExpanderSendDialog::Target target)
{
    switch (target) {
    case ExpanderSendDialog::Target::UnitA:
        return 0;
    case ExpanderSendDialog::Target::UnitB:
        return 1;
    case ExpanderSendDialog::Target::ChosenUnit:
        break;
    }
    return expanderSelect == 1 ? 1 : 0;
}

// Loads a slider without its valueChanged reaching the edit slots' effects:
// the caller has cleared the ready flag.
void showLevel(QLabel *label, DSlider *slider, int level)
{
    AllData::setLevelLabel(label, level);
    if (slider)
        slider->setValue(level);
}
}  // namespace

ExpanderSendDialog::ExpanderSendDialog(Target target, const char *title, QWidget *parent)
    : QDialog(parent), ui(new Ui_Bridge), m_target(target), m_unitIndex(unitIndexOf(target))
{
    // Before the children: changing the flags later restyles every one of them.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    setWindowTitle(labelText(title));

    // Maps each output slider to its row k, so one slot serves all rows: moving row 3 calls
    // Out_SliderValue_slot(3).
    outputMapper = new QSignalMapper(this);
    for (int k = 0; k < Ui_Bridge::OutputRows; ++k) {
        DSlider *s = ui->outputSlider(k);
        outputMapper->setMapping(s, k);
        connect(s, SIGNAL(valueChanged(int)), outputMapper, SLOT(map()));
    }
    connect(outputMapper, &QSignalMapper::mappedInt, this, &ExpanderSendDialog::Out_SliderValue_slot);
}

ExpanderSendDialog::~ExpanderSendDialog() { delete ui; }

// One-based for the question guard: index 0 is unit 1.
int ExpanderSendDialog::unit() const { return m_unitIndex + 1; }

QString ExpanderSendDialog::sendTitle() const { return ui->label_T_SEND->text(); }

void ExpanderSendDialog::RetranslateLabels()
{
    ui->label_T_SEND->setText(labelText("从机派送"));
    ui->toolButton_ToPFLS_SW->setText(labelText("监听"));
}

void ExpanderSendDialog::setSendTitle(const QString &title) { ui->label_T_SEND->setText(title); }

// ---- Store access ------------------------------------------------------------

// The send rows have a byte for the console items 0..MAIN only; the store's
// accessors would fold any larger item onto MAIN's bytes.
bool ExpanderSendDialog::itemInRange() const { return m_shownItem >= 0 && m_shownItem <= mainItem; }

bool ExpanderSendDialog::shownIsMono() const { return Store::isMonoItem(m_shownItem); }

// m_unitIndex picks the table; for ChosenUnit it can change at each refreshView.
UnitByteBlock &ExpanderSendDialog::block() const { return unitTables[m_unitIndex].block; }

void ExpanderSendDialog::showPfl()
{
    const bool on = block().bridgePfl(m_shownItem) != 0;
    ui->toolButton_ToPFLS_SW->setStyleSheet(QLatin1String(on ? ContainerSheet::PflOn : StyleSheet::SwitchOff));
}

void ExpanderSendDialog::loadOutput(int k)
{
    // Echo rows come from the console, so an out-of-range row is dropped rather than indexed.
    if (k < 0 || k >= Ui_Bridge::OutputRows)
        return;
    showLevel(ui->outputLevel(k), ui->outputSlider(k), block().bridgeOutSend(k, m_shownItem));
}

void ExpanderSendDialog::loadEffects()
{
    // Effect bytes are read only for mono items; for other items the rows are hidden and keep
    // stale values.
    if (!shownIsMono())
        return;  // the effect rows hold mono inputs only
    for (int s = 0; s < Ui_Bridge::EffectRows; ++s)
        showLevel(ui->effectLevel(s), ui->effectSlider(s), block().bridgeFxSend(s, m_shownItem));
}

void ExpanderSendDialog::setEffectRowsVisible(bool visible)
{
    for (int s = 0; s < Ui_Bridge::EffectRows; ++s)
        for (QWidget *w : {static_cast<QWidget *>(ui->effectCaption(s)), static_cast<QWidget *>(ui->effectLevel(s)),
                           static_cast<QWidget *>(ui->effectSlider(s))})
            w->setVisible(visible);
}

// ---- Showing -----------------------------------------------------------------

void ExpanderSendDialog::showEvent(QShowEvent *) { refreshView(); }

void ExpanderSendDialog::refreshView()
{
    // Cleared first so the setValue calls below do not reach the edit slots as edits.
    m_ready = false;
    // A snapshot: a later change of selectedItem has no effect until the next refresh or show.
    m_shownItem = selectedItem;
    if (m_target == Target::ChosenUnit)
        m_unitIndex = unitIndexOf(m_target);
    // An item without send bytes shows inert rows and accepts no edit.
    ui->scrollAreaWidgetContents->setEnabled(itemInRange());
    // Returning here leaves m_ready false, so every edit is refused until an item in range is
    // shown.
    if (!itemInRange())
        return;
    setEffectRowsVisible(shownIsMono());
    showPfl();
    for (int k = 0; k < Ui_Bridge::OutputRows; ++k)
        loadOutput(k);
    loadEffects();
    m_ready = true;
}

// ---- Edits -------------------------------------------------------------------

bool ExpanderSendDialog::editAllowed()
{
    // On refusal the guard's callback reloads from the store, putting a moved slider back.
    if (!m_ready || !itemInRange())
        return false;
    // A moved slider goes back to what is stored.
    return QuestionGuard::reachesUnits(this, [this] { refreshView(); }, unit());
}

// A dialog on unit A or B also changes the global selection that a ChosenUnit dialog reads at its
// next refresh.
void ExpanderSendDialog::send(int code, int sub)
{
    // The frame builder reads the block expanderSelect names: the one edited here.
    expanderSelect = m_unitIndex;
    const BuiltFrame built = AllData::buildFrame(Side::Console, code, m_shownItem, sub, -1);
    // An empty frame from the builder means nothing is emitted.
    if (!built.isEmpty())
        emit CommunicationWrite(built.check, built.frame);
}

void ExpanderSendDialog::on_toolButton_ToPFLS_SW_clicked()
{
    if (!editAllowed())
        return;
    // A reference into the block, so the toggle lands in the store before send builds the frame
    // from it; 0 becomes 127, any nonzero value becomes 0.
    uint8_t &pfl = block().bridgePfl(m_shownItem);
    pfl = pfl == 0 ? PflOnValue : 0;
    showPfl();
    send(BuildCode::BridgePfl, -1);
}

void ExpanderSendDialog::Out_SliderValue_slot(int num)
{
    // The row is checked before editAllowed, so a bad row never triggers the guard's question.
    if (num < 0 || num >= Ui_Bridge::OutputRows || !editAllowed())
        return;
    uint8_t &level = block().bridgeOutSend(num, m_shownItem);
    // The store is written before send, because the frame is built from the block, not from the
    // slider.
    level = uint8_t(ui->outputSlider(num)->value());
    AllData::setLevelLabel(ui->outputLevel(num), level);
    send(BuildCode::BridgeOutSend, num);
}

void ExpanderSendDialog::Out_ButtonClick_slot(int num)
{
    if (num < 0 || num >= Ui_Bridge::OutputRows || !editAllowed())
        return;
    // Toggles like the PFL switch: 0 becomes 127, anything else 0.
    uint8_t &level = block().bridgeOutSend(num, m_shownItem);
    level = level == 0 ? PflOnValue : 0;
    send(BuildCode::BridgeOutSend, num);
}

void ExpanderSendDialog::editEffect(int s, int value)
{
    // The mono check comes first, so a non-mono item never reaches the guard.
    if (!shownIsMono() || !editAllowed())
        return;
    // The two slots below pass rows 0 and 1.
    block().bridgeFxSend(s, m_shownItem) = uint8_t(value);
    AllData::setLevelLabel(ui->effectLevel(s), value);
    send(BuildCode::BridgeFxSend, s);
}

void ExpanderSendDialog::on_horizontalSlider_EFF1_VOL_SEND_valueChanged(int value) { editEffect(0, value); }

void ExpanderSendDialog::on_horizontalSlider_EFF2_VOL_SEND_valueChanged(int value) { editEffect(1, value); }

// ---- Echoes ------------------------------------------------------------------

void ExpanderSendDialog::setSynchronized(int control, int, int num)
{
    // Before the first showing there is no item to read for.
    if (!itemInRange())
        return;
    // Cleared so reloading sliders does not echo an edit back to the console.
    m_ready = false;
    switch (control) {
    case ParamId::BridgeOutSend:
        loadOutput(num);
        break;
    // num is not used here: both effect rows are reloaded, and only for mono items.
    case ParamId::BridgeFxSend:
        loadEffects();
        break;
    case ParamId::BridgePfl:
        showPfl();
        break;
    // Other controls belong to other views and leave the dialog unchanged.
    default:
        break;
    }
    m_ready = true;
}
