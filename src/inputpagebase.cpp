// Input page machinery: construction, loading an item, switch looks,
// re-labelling and section navigation. Edits and chart operations are in
// inputpagebase_edits.cpp, console echoes in inputpagebase_echoes.cpp.
#include "inputpagebase.h"

#include "alldata.h"
#include "buildcodes.h"
#include "bridge_a.h"
#include "bridge_b.h"
#include "chartview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "debuglog.h"
#include "dlistview.h"
#include "dslider.h"
#include "inputsheets.h"
#include "pageparts.h"
#include "stylesheets.h"
#include "uiservices.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalMapper>

namespace {
// One character for each AUX row 0..11. Rows from 9 on take letters, so row 9 matches the button
// name toolButton_auxiliary_FaderA.
constexpr char AuxSuffix[] = "123456789ABC";

// Looks the text up in the QLabel context, the context that the QT_TRANSLATE_NOOP tables in this
// file mark.
QString labelText(const char *source) { return QCoreApplication::translate("QLabel", source); }

QByteArray indexed(const char *pattern, int n)
{
    // Replaces each '#' with a single digit, so n must be 0..9. For example,
    // indexed("lineEdit_EQ_DB#", 3) gives lineEdit_EQ_DB3.
    return QByteArray(pattern).replace('#', QByteArray(1, char('0' + n)));
}

QByteArray auxName(const char *pattern, int row)
{
    // The row must be 0..11 to stay inside AuxSuffix. Row 10 gives label_AUXB_VOL from
    // "label_AUX#_VOL".
    return QByteArray(pattern).replace('#', QByteArray(1, AuxSuffix[row]));
}
}  // namespace

InputPageBase::InputPageBase(Chartview *chartView, Profile profile, QWidget *parent)
    : QWidget(parent), chart(chartView), m_profile(std::move(profile))
{
}

InputPageBase::~InputPageBase() = default;

// Tells whether the page's range holds the item. The unit ranges also need the unit's tables, so a
// unit page refuses every item while Store::unit returns nullptr.
bool InputPageBase::acceptsItem(int item) const
{
    switch (m_profile.range) {
    case ItemRange::Mono:
        return Store::isMonoItem(item);
    case ItemRange::Stereo:
        // The stereo range includes both ends.
        return item >= stereo1Item && item <= stereo2Item;
    case ItemRange::Digital:
        return item == digitalItem;
    case ItemRange::FxReturn:
        return Store::isFxItem(item);
    case ItemRange::UnitFxReturn:
        return Store::isUnitFxItem(item) && Store::unit(m_profile.unit);
    case ItemRange::UnitInput:
        // Unit inputs are the half-open span from unitInputItem up to, but not including,
        // unitDigitalItem.
        return Store::unit(m_profile.unit) && item >= unitInputItem && item < unitDigitalItem;
    case ItemRange::UnitDigital:
        return Store::unit(m_profile.unit) && item == unitDigitalItem;
    }
    // This is reached only for a range value outside the cases above.
    return false;
}

// Console ranges look the item up in the console's channel store. Unit ranges index the unit's
// channel table by offset from unitInputItem: item unitInputItem + 2 gives channel[2]. Any offset
// outside the table gives nullptr.
ChannelRecord *InputPageBase::channelOf(int item) const
{
    if (m_profile.range != ItemRange::UnitInput && m_profile.range != ItemRange::UnitDigital)
        return Store::channel(item);
    UnitTables *tables = Store::unit(m_profile.unit);
    const int index = item - unitInputItem;
    return (tables && index >= 0 && index < StoreSize::UnitChannels) ? &tables->channel[index] : nullptr;
}

ChannelRecord *InputPageBase::record() const
{
    // Effect returns have no channel record; their words come only through words().
    if (m_profile.range == ItemRange::FxReturn || m_profile.range == ItemRange::UnitFxReturn)
        return nullptr;
    return acceptsItem(m_shownItem) ? channelOf(m_shownItem) : nullptr;
}

// Gives a view of the shown item's words for the record type of the page's range. When the shown
// item is not accepted or its record is missing, the view is empty, and callers test that as
// false.
InputPageBase::RecordRef InputPageBase::words() const
{
    if (!acceptsItem(m_shownItem))
        return {};
    if (m_profile.range == ItemRange::FxReturn) {
        FxReturnRecord *fx = Store::fxReturn(m_shownItem);
        return fx ? RecordRef{fx->w, FxReturnRecord::size} : RecordRef{};
    }
    if (m_profile.range == ItemRange::UnitFxReturn) {
        FxReturnRecord *fx = Store::unitFxReturn(m_profile.unit, m_shownItem);
        return fx ? RecordRef{fx->w, FxReturnRecord::size} : RecordRef{};
    }
    ChannelRecord *rec = channelOf(m_shownItem);
    return rec ? RecordRef{rec->w, ChannelRecord::size} : RecordRef{};
}

// Resolves the record again on each call, so it always reads the item shown now.
int InputPageBase::word(int w) const { return words().get(w); }

ChannelRecord *InputPageBase::partnerRecord() const
{
    // Only profiles that mirror a partner have one.
    if (!m_profile.mirrorsPartner)
        return nullptr;
    const ChannelRecord *rec = record();
    if (!rec)
        return nullptr;
    // The partner's item number is read from the shown record. Three cases are refused: the value
    // 100, any item that is not a mono input, and the shown item itself. The last case stops
    // followPartner from copying a record onto itself.
    const int partner = rec->get(ChannelWord::LinkPartner);
    // The partner word comes from the console: anything but another mono
    // input means "no partner we may write to".
    if (partner == 100 || !Store::isMonoItem(partner) || partner == m_shownItem)
        return nullptr;
    return Store::channel(partner);
}

void InputPageBase::followPartner(std::initializer_list<int> words)
{
    ChannelRecord *rec = record();
    ChannelRecord *partner = partnerRecord();
    if (!rec || !partner)
        return;
    for (int w : words)
        (*partner)[w] = (*rec)[w];
}

// A console page (unit 0) always addresses its console; a unit page does so only while unitMode is
// its unit.
bool InputPageBase::unitAddressed() const { return m_profile.unit == 0 || unitMode == m_profile.unit; }

// An edit needs all three: the ready flag, the addressed unit and a loaded record.
bool InputPageBase::canEdit() const { return m_ready && unitAddressed() && bool(words()); }

bool InputPageBase::sendFor(int code, int channel, int sub)
{
    // The frame names the page's side; whether a unit page may edit at all
    // (only while the window shows its unit) its edit slots decide (canEdit).
    const BuiltFrame built = AllData::buildFrame(side(), code, channel, sub, -1);
    // An empty build means no frame exists for this code on this side.
    if (built.isEmpty())
        return false;
    emit CommunicationWrite(built.check, built.frame);
    return true;
}

// ---- Send values -----------------------------------------------------------

int InputPageBase::auxRowCount() const { return m_profile.allAuxRows ? 12 : std::clamp(Store::auxCount(), 0, 12); }

namespace {
// The byte of `place` in the unit's block for unit input `item`, or nullptr.
uint8_t *unitByte(UnitTables *tables, InputPageBase::SendValue place, int index, int item)
{
    using V = InputPageBase::SendValue;
    // Here item is the unit channel index, already offset from unitInputItem by the caller. A
    // negative or too large one gives nullptr.
    if (!tables || item < 0 || item >= StoreSize::UnitChannels)
        return nullptr;
    UnitByteBlock &b = tables->block;
    switch (place) {
    case V::FxSend:
        // There are four effect sends and twelve AUX rows; any other index has no byte.
        return index >= 0 && index < 4 ? &b.effSend(index, item) : nullptr;
    case V::AuxLevel:
        return index >= 0 && index < 12 ? &b.auxLevel(index, item) : nullptr;
    case V::AuxPrePost:
        return index >= 0 && index < 12 ? &b.auxSwitch(index, item) : nullptr;
    case V::Pan:
        return &b.pan(item);
    case V::Route:
        // Route index 0 is the left side and 1 the right; anything else has no byte.
        return index == 0 ? &b.routeLeft(item) : index == 1 ? &b.routeRight(item) : nullptr;
    case V::Monitor:
        return &b.monitor(item);
    case V::None:
        break;
    }
    return nullptr;
}

// The record word of `place` on the console's pages; -1 where the record has none.
int recordWord(const InputPageBase::RecordWords &W, InputPageBase::SendValue place, int index)
{
    using V = InputPageBase::SendValue;
    // AUX words come from the profile's words, so effect returns can place their rows elsewhere;
    // FX sends, pan and routes use fixed channel words. For example, AuxLevel row 3 is W.auxSend +
    // 3. Monitor exists only in the unit block.
    switch (place) {
    case V::FxSend:
        return index >= 0 && index < 4 ? ChannelWord::FxSend + index : -1;
    case V::AuxLevel:
        return index >= 0 && index < 12 ? W.auxSend + index : -1;
    case V::AuxPrePost:
        return index >= 0 && index < 12 ? W.auxPrePost + index : -1;
    case V::Pan:
        return ChannelWord::Pan;
    case V::Route:
        return index == 0 ? ChannelWord::ToLeft : index == 1 ? ChannelWord::ToRight : -1;
    case V::Monitor:
    case V::None:
        break;
    }
    return -1;
}
}  // namespace

// Reads from the unit's byte block when the profile keeps sends there, and from the record word
// otherwise. A place with no byte reads 0, as does a page with nothing loaded.
int InputPageBase::sendValue(SendValue place, int index) const
{
    if (!words())
        return 0;
    if (m_profile.sendsInUnitBlock) {
        // The unit block is indexed by the unit channel, that is, the shown item's offset from
        // unitInputItem.
        const uint8_t *b = unitByte(Store::unit(m_profile.unit), place, index, m_shownItem - unitInputItem);
        return b ? *b : 0;
    }
    return word(recordWord(m_profile.words, place, index));
}

void InputPageBase::storeSendValue(SendValue place, int index, int value)
{
    if (!words())
        return;
    if (m_profile.sendsInUnitBlock) {
        // Values are clamped into a byte: 300 stores 255 and -5 stores 0. A place with no byte
        // stores nothing.
        if (uint8_t *b = unitByte(Store::unit(m_profile.unit), place, index, m_shownItem - unitInputItem))
            *b = uint8_t(std::clamp(value, 0, 255));
        return;
    }
    // Record words take the value without clamping.
    words().set(recordWord(m_profile.words, place, index), value);
}

// Chooses the frame code by where the values live. Monitor has only a unit code, and None gives
// -1.
int InputPageBase::sendCode(SendValue place) const
{
    const bool unit = m_profile.sendsInUnitBlock;
    switch (place) {
    case SendValue::FxSend:
        return unit ? BuildCode::UnitEffSend : BuildCode::FxSend;
    case SendValue::AuxLevel:
        return unit ? BuildCode::UnitAuxLevel : BuildCode::AuxSend;
    case SendValue::AuxPrePost:
        return unit ? BuildCode::UnitAuxSwitch : BuildCode::AuxPrePost;
    case SendValue::Pan:
        return unit ? BuildCode::UnitPan : BuildCode::Pan;
    case SendValue::Route:
        return unit ? BuildCode::UnitRoute : BuildCode::ToLeft;
    case SendValue::Monitor:
        return BuildCode::UnitMonitor;
    case SendValue::None:
        break;
    }
    return -1;
}

int InputPageBase::switchValue(const SwitchSpec &spec) const
{
    // For a switch placed in the sends, spec.word holds the send index (the side or the AUX row),
    // not a word number.
    return spec.place == SendValue::None ? word(spec.word) : sendValue(spec.place, spec.word);
}

int InputPageBase::switchTarget(const SwitchSpec &spec) const
{
    switch (spec.action) {
    case SwitchAction::Toggle:
        // Toggle flips between 0 and 127. Any nonzero value, such as 64, goes to 0.
        return switchValue(spec) == 0 ? 127 : 0;
    case SwitchAction::Set:
        return spec.value;
    case SwitchAction::Custom:
        break;
    }
    // Custom switches ask the subclass. By default the target is the current value, so such a
    // click changes nothing.
    return customSwitchTarget(spec);
}

int InputPageBase::customSwitchTarget(const SwitchSpec &spec) const { return switchValue(spec); }

void InputPageBase::setSwitchValue(const SwitchSpec &spec, int value)
{
    // Writes only to memory; the caller sends the frame.
    if (spec.place == SendValue::None)
        words().set(spec.word, value);
    else
        storeSendValue(spec.place, spec.word, value);
}

// ---- Switch tables -----------------------------------------------------------

QVector<InputPageBase::SwitchSpec> InputPageBase::switchTable(const SwitchIds &ids)
{
    using A = SwitchAction;
    using L = SwitchLook;
    // f marks switches whose change the linked partner follows. Routes, unit-block pre/post
    // switches and phase never follow.
    const bool f = ids.followsPartner;
    QVector<SwitchSpec> s;
    const char *const sides[2] = {"toolButton_to_L", "toolButton_to_R"};
    const char *const unitSides[2] = {"toolButton_L", "toolButton_R"};
    const int sideIds[2] = {ids.toLeft, ids.toRight};
    // A negative id leaves that side out. Unit-block routes index the unit block by side and carry
    // the side in the frame. Console routes use the record's ToLeft and ToRight words.
    for (int side = 0; side < 2; ++side) {
        if (sideIds[side] < 0)
            continue;
        if (ids.unitBlock)
            s.append({sideIds[side], unitSides[side], A::Toggle, side, 0, BuildCode::UnitRoute, side, false,
                      L::RouteSwitch, nullptr, nullptr, SendValue::Route});
        else
            s.append({sideIds[side], sides[side], A::Toggle, side == 0 ? ChannelWord::ToLeft : ChannelWord::ToRight,
                      0, side == 0 ? BuildCode::ToLeft : BuildCode::ToRight, side, false, L::Route, nullptr,
                      nullptr});
    }
    if (ids.eq >= 0)
        s.append({ids.eq, "toolButton_eq_sw", A::Toggle, ChannelWord::EqOn, 0, BuildCode::EqOn, -1, f,
                  L::SwitchBypass, nullptr, nullptr});
    if (ids.comp >= 0)
        s.append({ids.comp, "toolButton_comp_sw", A::Toggle, ChannelWord::CompOn, 0, BuildCode::DynamicsOn, -1, f,
                  L::Switch, nullptr, nullptr});
    // The twelve pre/post switches take consecutive ids, so row n is ids.prePost + n. With
    // ids.prePost 40, row 11 gets id 51.
    if (ids.prePost >= 0) {
        static const char *const prePost[12] = {
            "toolButton_auxiliary_Fader1", "toolButton_auxiliary_Fader2", "toolButton_auxiliary_Fader3",
            "toolButton_auxiliary_Fader4", "toolButton_auxiliary_Fader5", "toolButton_auxiliary_Fader6",
            "toolButton_auxiliary_Fader7", "toolButton_auxiliary_Fader8", "toolButton_auxiliary_Fader9",
            "toolButton_auxiliary_FaderA", "toolButton_auxiliary_FaderB", "toolButton_auxiliary_FaderC"};
        for (int n = 0; n < 12; ++n) {
            if (ids.unitBlock)
                s.append({ids.prePost + n, prePost[n], A::Toggle, n, 0, BuildCode::UnitAuxSwitch, n, false,
                          L::PrePost, nullptr, nullptr, SendValue::AuxPrePost});
            else
                s.append({ids.prePost + n, prePost[n], A::Toggle, ChannelWord::AuxPrePost + n, 0,
                          BuildCode::AuxPrePost, n, f, L::PrePost, nullptr, nullptr});
        }
    }
    // The four shape buttons take consecutive ids in this order: shelf 1, shelf 5, pass 1, pass 5.
    // The pass buttons set shape 0.
    if (ids.shapes >= 0) {
        // The shape buttons choose, they do not toggle.
        s.append({
            {ids.shapes, "toolButton_ls1", A::Set, ChannelWord::Band1Shape, EqShelfShape, BuildCode::Band1Shape, -1,
             f, L::ShapeBand1, nullptr, nullptr},
            {ids.shapes + 1, "toolButton_ls5", A::Set, ChannelWord::Band5Shape, EqShelfShape, BuildCode::Band5Shape,
             -1, f, L::ShapeBand5, nullptr, nullptr},
            {ids.shapes + 2, "toolButton_pass1", A::Set, ChannelWord::Band1Shape, 0, BuildCode::Band1Shape, -1, f,
             L::ShapeBand1, nullptr, nullptr},
            {ids.shapes + 3, "toolButton_pass5", A::Set, ChannelWord::Band5Shape, 0, BuildCode::Band5Shape, -1, f,
             L::ShapeBand5, nullptr, nullptr},
        });
    }
    // The 48V switch carries a prompt text, marked for translation in the QLabel context.
    if (ids.phantom >= 0)
        s.append({ids.phantom, "toolButton_48V", A::Toggle, ChannelWord::Phantom, 0, BuildCode::Phantom, -1, f,
                  L::State, QT_TRANSLATE_NOOP("QLabel", "正在操作48V？"), nullptr});
    if (ids.gate >= 0)
        s.append({ids.gate, "toolButton_gate_sw", A::Toggle, ChannelWord::GateOn, 0, BuildCode::GateOn, -1, f,
                  L::Switch, nullptr, nullptr});
    // Phase never follows the partner and carries the page's diagnostic text.
    if (ids.phase >= 0)
        s.append({ids.phase, "toolButton_Phase", A::Toggle, ChannelWord::Phase, 0, BuildCode::Phase, -1, false,
                  L::Phase, nullptr, ids.phaseDiagnostic});
    return s;
}

const InputPageBase::AuxRowPlan &InputPageBase::consoleAuxRows()
{
// The table is indexed first by modelIndex and then by AUX row. nullptr keeps the form's caption,
// and HideRow hides all of the row's widgets.
#define C(source) QT_TRANSLATE_NOOP("QLabel", source)
    // AUX rows 5..12 are captioned per model; K24 has no rows 10..12.
    static const AuxRowPlan plan = {{
        {nullptr, nullptr, nullptr, nullptr, C("辅助5："), C("辅助6："), C("辅助7："), C("辅助8："), C("辅助9："),
         C("辅助10："), C("辅助11/12："), C("辅助13/14：")},
        {nullptr, nullptr, nullptr, nullptr, C("辅助5/6："), C("辅助7/8："), C("辅助9/10："), C("辅助11/12："),
         C("辅助13/14："), HideRow, HideRow, HideRow},
        {nullptr, nullptr, nullptr, nullptr, C("辅助5："), C("辅助6："), C("辅助7："), C("辅助8："), C("辅助9："),
         C("辅助10："), C("辅助11："), C("辅助12：")},
    }};
#undef C
    return plan;
}

// Linear search of the profile's switches. The first one with the id wins, and nullptr means none
// has it.
const InputPageBase::SwitchSpec *InputPageBase::switchSpec(int id) const
{
    for (const SwitchSpec &s : m_profile.switches)
        if (s.id == id)
            return &s;
    return nullptr;
}

QAbstractButton *InputPageBase::switchButton(const SwitchSpec &spec) const
{
    // A switch without a button name has no button.
    return spec.button ? findChild<QAbstractButton *>(QLatin1String(spec.button)) : nullptr;
}

// ---- Construction ------------------------------------------------------------

template <typename T>
T *InputPageBase::find(const char *name)
{
    // A null name means the form is not meant to have the control, so it is not reported. A name
    // that finds nothing is added to m_missing.
    if (!name)
        return nullptr;
    T *w = findChild<T *>(QLatin1String(name));
    if (!w)
        m_missing << QLatin1String(name);
    return w;
}

// Fills c from the profile's names. Controls the form lacks stay nullptr, and the code that uses c
// checks each pointer before use.
void InputPageBase::resolveControls()
{
    const Names &n = m_profile.names;
    c.toLeft = find<QAbstractButton>(n.toLeft);
    c.toRight = find<QAbstractButton>(n.toRight);
    c.expandA = find<QAbstractButton>(n.expandA);
    c.expandB = find<QAbstractButton>(n.expandB);
    c.eqSwitch = find<QAbstractButton>(n.eqSwitch);
    c.gateSwitch = find<QAbstractButton>(n.gateSwitch);
    c.compSwitch = find<QAbstractButton>(n.compSwitch);
    c.shelf1 = find<QAbstractButton>(n.shelf1);
    c.pass1 = find<QAbstractButton>(n.pass1);
    c.shelf5 = find<QAbstractButton>(n.shelf5);
    c.pass5 = find<QAbstractButton>(n.pass5);
    c.lowCutLabel = find<QLabel>(n.lowCutLabel);
    c.highCutLabel = find<QLabel>(n.highCutLabel);
    c.lowCutCombo = find<DComboBox>(n.lowCutCombo);
    c.highCutCombo = find<DComboBox>(n.highCutCombo);
    c.lowCutSlider = find<DSlider>(n.lowCutSlider);
    c.highCutSlider = find<DSlider>(n.highCutSlider);
    // EQ widgets for bands 0..4 are found by names numbered 1..5 and are always looked for.
    for (int b = 0; b < 5; ++b) {
        c.bandGain[b] = find<QLineEdit>(indexed("lineEdit_EQ_DB#", b + 1).constData());
        c.bandFreq[b] = find<QLineEdit>(indexed("lineEdit_EQ_Freq#", b + 1).constData());
        c.bandQ[b] = find<DDoubleSpinBox>(indexed("doubleSpinBox_Q#", b + 1).constData());
        c.bandSlider[b] = find<DSlider>(indexed("horizontalSlider_DB#", b + 1).constData());
    }
    for (int e = 0; e < EditCount; ++e) {
        c.editSlider[e] = find<DSlider>(n.editSlider[e]);
        c.editLabel[e] = find<QLabel>(n.editLabel[e]);
    }
    if (n.fxSends) {
        for (int k = 0; k < 4; ++k) {
            c.fxCaption[k] = find<QLabel>(indexed("label_T_Fx#", k + 1).constData());
            // The first FX send's label has no digit in its name; sends 2..4 have one.
            c.fxLabel[k] = find<QLabel>(k == 0 ? QByteArray("label_EFF_VOL_SEND").constData()
                                               : indexed("label_EFF#_VOL_SEND", k + 1).constData());
            c.fxSlider[k] = find<DSlider>(indexed("horizontalSlider_EFF#_VOL_SEND", k + 1).constData());
        }
    }
    // The AUX and knee loops do not run at all when the profile has no such rows.
    for (int r = 0; r < 12 && n.auxSends; ++r) {
        c.auxCaption[r] = find<QLabel>(auxName("label_T_AUX#", r).constData());
        c.auxLabel[r] = find<QLabel>(auxName("label_AUX#_VOL", r).constData());
        c.auxSlider[r] = find<DSlider>(auxName("horizontalSlider_AUX#_VOL_SEND", r).constData());
        c.auxPrePost[r] = find<QAbstractButton>(auxName("toolButton_auxiliary_Fader#", r).constData());
    }
    for (int k = 0; k < 3 && n.kneeButtons; ++k)
        c.knee[k] = find<QAbstractButton>(indexed("toolButton_compType#", k + 1).constData());
    c.scrollArea = find<QScrollArea>(n.scrollArea);
    c.contents = find<QWidget>(n.contents);
    // At most five sections are used; further profile entries are ignored here and in
    // sectionStrip.
    for (int i = 0; i < m_profile.sections.size() && i < 5; ++i) {
        c.sectionButton[i] = find<QPushButton>(m_profile.sections[i].button);
        c.sectionFrame[i] = find<QWidget>(m_profile.sections[i].frame);
    }
    // Switch buttons and text targets are only checked here, not stored, and any that are absent
    // are logged with the rest.
    for (const SwitchSpec &s : m_profile.switches)
        if (!switchButton(s))
            m_missing << QLatin1String(s.button);
    for (const TextEntry &t : m_profile.texts)
        if (!findChild<QWidget *>(QLatin1String(t.object)))
            m_missing << QLatin1String(t.object);
    if (!m_missing.isEmpty())
        VLOG(QStringLiteral("input page without controls: ") + m_missing.join(QLatin1Char(' ')));
}

// Controls that only some of the forms have (pan, compressor, expander
// buttons), connected where the form has them: as automatic connections they
// would be reported unmatched on every form without them.
void InputPageBase::connectOptionalControls()
{
    // Each slider is bound to its edit by a lambda that captures the Edit by value.
    const std::pair<const char *, Edit> sliders[] = {
        {"horizontalSlider_Pan", EditPan},          {"horizontalSlider_Start_time", EditCompAttack},
        {"horizontalSlider_release", EditCompRelease}, {"horizontalSlider_Limiter", EditCompThreshold},
        {"horizontalSlider_ratio", EditCompRatio},  {"horizontalSlider_CompGain", EditCompOutGain},
    };
    for (const auto &[name, edit] : sliders)
        if (auto *slider = findChild<QAbstractSlider *>(QLatin1String(name)))
            connect(slider, &QAbstractSlider::valueChanged, this, [this, e = edit](int v) { editValue(e, v); });
    const std::pair<const char *, int> expanders[] = {{"toolButton_ExpandA", 0}, {"toolButton_ExpandB", 1}};
    for (const auto &[name, which] : expanders)
        if (auto *button = findChild<QAbstractButton *>(QLatin1String(name)))
            connect(button, &QAbstractButton::clicked, this, [this, w = which] { expandClicked(w); });
}

void InputPageBase::setupPage()
{
    // Controls must be resolved before any filter, validator, mapper or group below uses them.
    resolveControls();

    // Focus on a band fader or the low-cut slider selects it on the chart.
    for (DSlider *s : c.bandSlider)
        if (s)
            s->installEventFilter(this);
    if (c.lowCutSlider)
        c.lowCutSlider->installEventFilter(this);
    if (c.highCutSlider)
        c.highCutSlider->installEventFilter(this);

    // One validator serves all five gain fields and one serves all five frequency fields. Gains
    // allow one decimal; frequencies are whole hertz.
    auto *dbValidator = new QDoubleValidator(-99999, 99999, 1, this);
    dbValidator->setNotation(QDoubleValidator::StandardNotation);
    auto *hzValidator = new QIntValidator(0, 99999, this);
    for (int b = 0; b < 5; ++b) {
        if (c.bandGain[b])
            c.bandGain[b]->setValidator(dbValidator);
        if (c.bandFreq[b])
            c.bandFreq[b]->setValidator(hzValidator);
    }

    for (DComboBox *combo : {c.lowCutCombo, c.highCutCombo})
        installPopupList(combo, this);

    connectOptionalControls();

    // AUX sliders map to their row 0..11, so allSendVOL receives the row.
    m_auxMapper = new QSignalMapper(this);
    for (int r = 0; r < 12; ++r) {
        if (!c.auxSlider[r])
            continue;
        m_auxMapper->setMapping(c.auxSlider[r], r);
        connect(c.auxSlider[r], SIGNAL(valueChanged(int)), m_auxMapper, SLOT(map()));
    }
    connect(m_auxMapper, &QSignalMapper::mappedInt, this, &InputPageBase::allSendVOL);

    // Switch buttons are grouped under their spec ids, so a click passes the id to
    // allButtonSlot_SW.
    m_switchGroup = new QButtonGroup(this);
    for (const SwitchSpec &s : m_profile.switches)
        if (QAbstractButton *b = switchButton(s))
            m_switchGroup->addButton(b, s.id);
    connect(m_switchGroup, &QButtonGroup::idClicked, this, &InputPageBase::allButtonSlot_SW);

    // The knee buttons take ids 0..2, the value allButtonType receives.
    m_kneeGroup = new QButtonGroup(this);
    for (int k = 0; k < 3; ++k)
        if (c.knee[k])
            m_kneeGroup->addButton(c.knee[k], k);
    connect(m_kneeGroup, &QButtonGroup::idClicked, this, &InputPageBase::allButtonType);

    m_navMapper = new QSignalMapper(this);
    for (int i = 0; i < m_profile.sections.size() && i < 5; ++i)
        AllData::mapClicked(c.sectionButton[i], m_navMapper, i);
    connect(m_navMapper, &QSignalMapper::mappedInt, this, &InputPageBase::allPushButtonSLot);
    if (c.sectionButton[0])
        c.sectionButton[0]->setEnabled(false);  // the first section is in view

    if (c.scrollArea)
        c.scrollArea->horizontalScrollBar()->setStyleSheet(QLatin1String(InputSheet::SectionScrollBar));

    // Pages that start on the digital item have a shown item from the start; the others hold -1
    // until LoadChannel accepts one.
    m_shownItem = m_profile.startsOnDigitalItem ? digitalItem : -1;

    // The send dialogs exist only when the profile asks for them. Their frames are passed on as
    // the page's own, and they receive the page's synchronized signal.
    if (m_profile.bridgeDialogs) {
        m_bridgeA = new Bridge_A(this);
        m_bridgeB = new Bridge_B(this);
    }
    for (QObject *dialog : {static_cast<QObject *>(m_bridgeA), static_cast<QObject *>(m_bridgeB)}) {
        if (!dialog)
            continue;
        connect(dialog, SIGNAL(CommunicationWrite(QByteArray, QByteArray)), this,
                SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        connect(this, SIGNAL(synchronized(int, int, int)), dialog, SLOT(setSynchronized(int, int, int)));
    }

    if (c.scrollArea)
        connect(c.scrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                &InputPageBase::ScrollBarValueChanged);

    // A profile that is not ready at start keeps the edit slots refused until the first
    // LoadChannel sets the flag.
    m_ready = m_profile.readyAtStart;

    // Per-model captions and hidden rows must not wait for a translator: the
    // shell installs one only when its catalogue loads.
    RetranslateLabels();
}

bool InputPageBase::eventFilter(QObject *watched, QEvent *event)
{
    // Every watched event goes to the chart's band selection first; the return value is still
    // QWidget::eventFilter's.
    PageParts::selectFocusedBand(chart, watched, event, c.bandSlider, 5, c.lowCutSlider);
    return QWidget::eventFilter(watched, event);
}

void InputPageBase::changeEvent(QEvent *event)
{
    // Only a language change is handled here; every other change goes to QWidget.
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    RetranslateLabels();
    // The new language concerns whatever the page shows: out of view the
    // page also reloads when shown, as after a report, and shows a load's texts.
    m_reports.reach(this, loadedItem(), true);
}

void InputPageBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only a page with a loaded record reloads on show, and only when the reports say a reload is
    // due.
    if (words() && m_reports.reloadWhenShown(this, chart))
        LoadChannel(m_shownItem);
}

// ---- Loading -----------------------------------------------------------------

void InputPageBase::LoadChannel(int item)
{
    // The flag is cleared so the widget updates below are not taken as edits. It returns to its
    // old value if the load is refused.
    const bool wasReady = m_ready;
    m_ready = false;
    // A field being edited loses the focus while the flag is clear, so its
    // half-typed value is dropped.
    setFocus(Qt::OtherFocusReason);
    // A refused item leaves the current one shown, so the load then reloads the current item if
    // one is loaded.
    if (acceptsItem(item))
        m_shownItem = item;
    if (!words()) {
        // Refused and nothing to reload: the page stays as it was.
        m_ready = wasReady;
        return;
    }
    m_reports.loaded();
    chart->setCutHandlesEnabled(true);
    chart->setHighCutHandleVisible(true);
    chart->setLowCutHandleVisible(true);

    // The chart stays inactive while its curve and the widgets are set, and is turned on again at
    // the end.
    chart->setActive(false);
    showEqSection();
    for (Edit e : {EditGain, EditPan, EditDelay, EditFreqShift})
        showEditValue(e);
    showFxSends();
    showAuxLevels();

    // Switches refresh in ascending id order, not in profile order.
    QVector<int> ids;
    for (const SwitchSpec &s : m_profile.switches)
        ids << s.id;
    std::sort(ids.begin(), ids.end());
    for (int id : ids)
        RefreshItem(id);

    showCompressor();
    showGate();

    chart->setActive(true);
    // loadExtras runs with the flag already set.
    m_ready = true;
    loadExtras();
}

// Draws the chart's curve from the record, then sets each EQ widget. Q words are tenths: a stored
// 14 shows Q 1.4. Gain words are indices that AllData::gainIndexToDb turns into decibels.
void InputPageBase::showEqSection()
{
    const RecordWords &W = m_profile.words;
    EqCurveParams curve;
    for (int b = 0; b < 5; ++b) {
        curve.freq[b] = float(word(W.eqFreq + b));
        curve.gain[b] = AllData::gainIndexToDb(word(W.eqGain + b));
        curve.q[b] = float(word(W.eqQ + b)) / 10.0f;
    }
    // Only bands 1 and 5 have a shape word.
    curve.shape[0] = word(W.band1Shape);
    curve.shape[4] = word(W.band5Shape);
    curve.lowCutFreq = float(word(W.lowCutFreq));
    curve.highCutFreq = float(word(W.highCutFreq));
    curve.lowCutType = chartCutType(word(W.lowCutType));
    curve.highCutType = chartCutType(word(W.highCutType));
    curve.bandCount = 5;
    chart->setParams(curve);
    chart->setCurveOwner(this);

    showEqSwitch();
    showShapeLook(true, word(W.band1Shape));
    showShapeLook(false, word(W.band5Shape));
    for (int b = 0; b < 5; ++b)
        showBand(b);
    // The sliders take their positions from the chart's cut frequencies.
    showLowCutFreq(false);
    showHighCutFreq(false);
    showCutTypes(true, true);
}

// A nonzero shape lights the shelf button and dims the pass button; zero does the reverse.
void InputPageBase::showShapeLook(bool band1, int shape)
{
    QAbstractButton *shelf = band1 ? c.shelf1 : c.shelf5;
    QAbstractButton *pass = band1 ? c.pass1 : c.pass5;
    if (shelf)
        shelf->setStyleSheet(QLatin1String(shape ? InputSheet::ShapeOn : InputSheet::ShapeOff));
    if (pass)
        pass->setStyleSheet(QLatin1String(shape ? InputSheet::ShapeOff : InputSheet::ShapeOn));
}

void InputPageBase::showBand(int band)
{
    const RecordWords &W = m_profile.words;
    // The same gain index gives both the decibel text and the slider position.
    showBandGain(band, AllData::gainIndexToDb(word(W.eqGain + band)));
    showBandFreq(band, float(word(W.eqFreq + band)));
    showBandQ(band, float(word(W.eqQ + band)) / 10.0f);
}

void InputPageBase::showBandGain(int band, float db)
{
    // Bands outside 0..4 are ignored here and in the two functions after this one.
    if (band < 0 || band > 4)
        return;
    if (c.bandGain[band])
        c.bandGain[band]->setText(QString::number(double(db), 'f', 1));
    if (c.bandSlider[band])
        c.bandSlider[band]->setValue(word(m_profile.words.eqGain + band));
}

void InputPageBase::showBandFreq(int band, float hz)
{
    if (band < 0 || band > 4)
        return;
    if (c.bandFreq[band])
        c.bandFreq[band]->setText(QString::number(double(hz), 'g', 6));
}

void InputPageBase::showBandQ(int band, float q)
{
    if (band < 0 || band > 4)
        return;
    if (c.bandQ[band])
        c.bandQ[band]->setValue(double(q));
}

// Only an echo selects the handle and moves the chart; on a load the chart already has the
// frequency from setParams. In both cases the slider's position is read back from the chart.
void InputPageBase::showLowCutFreq(bool fromEcho)
{
    const int hz = word(m_profile.words.lowCutFreq);
    if (fromEcho) {
        if (Chartview::selectedBand() != EqLowCutHandle)
            chart->setSelectedBand(EqLowCutHandle);
        chart->setCutFilterFreq(0, float(hz));
    }
    if (c.lowCutLabel)
        c.lowCutLabel->setText(QString::number(hz) + QStringLiteral("Hz"));
    if (c.lowCutSlider)
        c.lowCutSlider->setValue(chart->cutFilterSliderPos(0));
}

void InputPageBase::showHighCutFreq(bool fromEcho)
{
    const int hz = word(m_profile.words.highCutFreq);
    if (fromEcho) {
        if (Chartview::selectedBand() != EqHighCutHandle)
            chart->setSelectedBand(EqHighCutHandle);
        chart->setCutFilterFreq(1, float(hz));
    }
    if (c.highCutLabel)
        c.highCutLabel->setText(QString::number(hz) + QStringLiteral("Hz"));
    if (c.highCutSlider)
        c.highCutSlider->setValue(chart->cutFilterSliderPos(1));
}

void InputPageBase::showCutTypes(bool low, bool high)
{
    if (low) {
        // The stored type is mapped both to a list index and to the chart's cut type.
        const int stored = word(m_profile.words.lowCutType);
        if (c.lowCutCombo)
            c.lowCutCombo->setCurrentIndex(cutComboIndex(stored));
        chart->setLowCutType(chartCutType(stored));
    }
    if (high) {
        const int stored = word(m_profile.words.highCutType);
        if (c.highCutCombo)
            c.highCutCombo->setCurrentIndex(cutComboIndex(stored));
        chart->setHighCutType(chartCutType(stored));
    }
}

void InputPageBase::showEqSwitch()
{
    // The style's result sets the chart's bypass look.
    if (c.eqSwitch)
        chart->setBypassed(AllData::setSwitchStyle(word(m_profile.words.eqOn), c.eqSwitch));
}

void InputPageBase::showFxSends()
{
    for (int k = 0; k < 4; ++k) {
        // FX sends the form lacks are skipped; their labels are not touched either.
        if (!c.fxSlider[k])
            continue;
        const int v = sendValue(SendValue::FxSend, k);
        AllData::setLevelLabel(c.fxLabel[k], v);
        c.fxSlider[k]->setValue(v);
    }
}

void InputPageBase::showAuxLevels()
{
    // Only the rows the model has are refreshed; the other rows keep their widgets' values.
    const int rows = auxRowCount();
    for (int r = 0; r < rows; ++r) {
        const int v = sendValue(SendValue::AuxLevel, r);
        if (c.auxSlider[r])
            c.auxSlider[r]->setValue(v);
        AllData::setLevelLabel(c.auxLabel[r], v);
    }
}

void InputPageBase::showCompressor()
{
    for (Edit e : {EditCompAttack, EditCompRelease, EditCompThreshold, EditCompRatio, EditCompOutGain})
        showEditValue(e);
    // The knee word goes through allButtonType, the same path as a knee click.
    allButtonType(word(ChannelWord::CompKnee));
}

void InputPageBase::showGate()
{
    for (Edit e : {EditGateAttack, EditGateRelease, EditGateThreshold, EditGateHold})
        showEditValue(e);
}

// ---- Switch looks ------------------------------------------------------------

void InputPageBase::RefreshItem(int id)
{
    // Without a loaded record no switch is refreshed.
    if (!words())
        return;
    if (const SwitchSpec *spec = switchSpec(id))
        showSwitch(*spec, true);
}

// onChart decides whether the look also reaches the shared chart: the bypass state, the selected
// band and the band's shape.
void InputPageBase::showSwitch(const SwitchSpec &spec, bool onChart)
{
    QAbstractButton *button = switchButton(spec);
    const int value = switchValue(spec);
    switch (spec.look) {
    case SwitchLook::Route:
        if (button)
            button->setStyleSheet(QLatin1String(value ? InputSheet::RouteOn : InputSheet::RouteOff));
        break;
    case SwitchLook::RouteSwitch:
        if (button)
            button->setStyleSheet(QLatin1String(value ? InputSheet::RouteOn : StyleSheet::SwitchOff));
        break;
    case SwitchLook::Switch:
        if (button)
            AllData::setSwitchStyle(value, button);
        break;
    case SwitchLook::SwitchBypass:
        if (button) {
            const bool off = AllData::setSwitchStyle(value, button);
            if (onChart)
                chart->setBypassed(off);
        }
        break;
    case SwitchLook::PrePost:
        AllData::setSendSwitchStyle(value, button);
        break;
    case SwitchLook::ShapeBand1:
    case SwitchLook::ShapeBand5: {
        const bool first = spec.look == SwitchLook::ShapeBand1;
        showShapeLook(first, value);
        if (!onChart)
            break;
        const int band = first ? 0 : 4;
        // The band is selected only when it is not already selected.
        if (Chartview::selectedBand() != band)
            chart->setSelectedBand(band);
        chart->setBandShape(band, value);
        break;
    }
    case SwitchLook::State:
        if (button)
            button->setStyleSheet(QLatin1String(value ? StyleSheet::SwitchOn : StyleSheet::SwitchOff));
        break;
    case SwitchLook::Phase:
        if (button) {
            button->setText(value ? labelText("反相") : labelText("正相"));
            // Phase reverses the usual colours: a set phase word shows the off style.
            button->setStyleSheet(QLatin1String(value ? StyleSheet::SwitchOff : StyleSheet::SwitchOn));
        }
        break;
    case SwitchLook::Custom:
        refreshCustomSwitch(spec);
        break;
    }
}

// ---- Language ----------------------------------------------------------------

void InputPageBase::RetranslateLabels()
{
    // The switch styles carry translated texts ("开"/"关", "推子前"/"推子后").
    // Every loaded page re-labels; only the page whose curve the shared
    // chart shows marks it.
    if (words()) {
        // Only the page whose curve the chart shows passes its bypass look on.
        const bool onChart = chart->curveIsOf(this);
        for (const SwitchSpec &s : m_profile.switches)
            if (s.look == SwitchLook::Switch || s.look == SwitchLook::SwitchBypass || s.look == SwitchLook::PrePost)
                showSwitch(s, onChart);
    }

    retranslateAuxCaptions();
    if (modelIndex == Store::K20) {
        // K20 hides FX sends 3 and 4 (k 2 and 3), together with their captions and labels.
        for (int k = 2; k < 4; ++k)
            for (QWidget *w : {static_cast<QWidget *>(c.fxCaption[k]), static_cast<QWidget *>(c.fxLabel[k]),
                               static_cast<QWidget *>(c.fxSlider[k])})
                if (w)
                    w->hide();
    }

    PageParts::applyTexts(this, m_profile.texts);

    if (m_bridgeA) {
        m_bridgeA->RetranslateLabels();
        m_bridgeA->setSendTitle(labelText("派送到从机A"));
    }
    if (m_bridgeB) {
        m_bridgeB->RetranslateLabels();
        m_bridgeB->setSendTitle(labelText("派送到从机B"));
    }
    retranslateExtras();
}

void InputPageBase::retranslateAuxCaptions()
{
    // Only models from K32 to K20 in the enum's order have caption rows. The plan is indexed by
    // modelIndex directly.
    if (modelIndex < Store::K32 || modelIndex > Store::K20)
        return;
    const AuxRowPlan &plan = m_profile.auxRows ? *m_profile.auxRows : consoleAuxRows();
    for (int row = 0; row < 12; ++row) {
        const char *caption = plan.row[modelIndex][row];
        if (!caption)
            continue;
        // HideRow is compared by pointer, not by text.
        if (caption != HideRow) {
            if (c.auxCaption[row])
                c.auxCaption[row]->setText(labelText(caption));
            continue;
        }
        for (QWidget *w : {static_cast<QWidget *>(c.auxCaption[row]), static_cast<QWidget *>(c.auxLabel[row]),
                           static_cast<QWidget *>(c.auxSlider[row]), static_cast<QWidget *>(c.auxPrePost[row])})
            if (w)
                w->hide();
    }
}

// ---- Section navigation ------------------------------------------------------

PageParts::SectionStrip InputPageBase::sectionStrip() const
{
    PageParts::SectionStrip strip;
    strip.buttons = c.sectionButton;
    strip.frames = c.sectionFrame;
    // The count is capped at five, matching the section arrays.
    strip.count = std::min(int(m_profile.sections.size()), 5);
    strip.area = c.scrollArea;
    strip.margin = PageParts::leftMargin(c.contents);
    return strip;
}

void InputPageBase::allPushButtonSLot(int num)
{
    const PageParts::SectionStrip strip = sectionStrip();
    if (num < 0 || num >= strip.count || !c.scrollArea)
        return;
    // The previous flag is restored, so scrolling a page that is not yet ready leaves it not
    // ready.
    const bool wasReady = m_ready;
    m_ready = false;  // the scroll bar's own notification marks nothing
    strip.scrollTo(num);
    m_ready = wasReady;
}

void InputPageBase::ScrollBarValueChanged(int value)
{
    // Only scrolling while the flag is set follows the sections. A button scroll clears the flag,
    // so its notification changes nothing here.
    if (!m_ready || !c.scrollArea)
        return;
    const PageParts::SectionStrip strip = sectionStrip();
    const int n = strip.count;
    if (n == 0)
        return;
    // With lastSectionOnlyAtEnd the limit is n - 2, otherwise n - 1: five sections give 3 or 4.
    // std::max keeps the limit at 0 for a single section.
    strip.follow(value, std::max(0, m_profile.lastSectionOnlyAtEnd ? n - 2 : n - 1));
}

// ---- Send dialogs ------------------------------------------------------------

void InputPageBase::expandClicked(int which)
{
    // expanderSelect is set even when the page has no send dialogs.
    expanderSelect = which;
    QDialog *dialog = which == 0 ? static_cast<QDialog *>(m_bridgeA) : static_cast<QDialog *>(m_bridgeB);
    if (dialog)
        UiServices::instance()->execDialog(dialog);
}
