/*
 * Shows one expander unit's overview: a strip per input channel, the digital input, two effect
 * returns, and eight output pages of which the one picked by a selector button is visible. Button
 * groups and signal mappers deliver every click or fader move with the strip's unit item number,
 * or its strip index for send buttons. Each slot checks ready and that this unit is the one
 * addressed, changes the word in this unit's tables, restyles the button and emits a built frame
 * through CommunicationWrite. RefreshAll repaints everything from the tables with ready cleared so
 * widget updates are not taken as edits. UpdateVumeter feeds the meters, and RetranslateLabels
 * sets captions and the K20 output pairing.
 */
#include "slaveselectview.h"

#include "alldata.h"
#include "buildcodes.h"
#include "containerstrips.h"
#include "debuglog.h"
#include "dslider.h"
#include "questionguard.h"
#include "selectsheets.h"
#include "uiservices.h"
#include "vumeter2.h"

// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define SLAVESELECTVIEW_FORM_HEADER "ui_slaveselectview.h"
#include SLAVESELECTVIEW_FORM_HEADER

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalMapper>
#include <QStackedWidget>
#include <QToolButton>

using SelectStrips::InputStrip;
using SelectStrips::OutputStrip;
using Form = Ui_Slaveselectview;

namespace {
// 0 becomes 127 and any other value becomes 0; for example, 64 gives 0.
int toggled(int value) { return value == 0 ? 127 : 0; }

// Setting a sheet re-polishes the widget even when the text is the same, and
// a refresh sets a few hundred mostly unchanged looks.
void setSheet(QWidget *w, const QString &sheet)
{
    if (w && w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}
void setLook(QWidget *w, bool on, const char *onSheet)
{
    // The off state always uses the common switch-off sheet; only the on sheet differs per button
    // kind.
    setSheet(w, QLatin1String(on ? onSheet : SelectSheet::SwitchOff));
}

// Output index 0..7 of a unit output item, else -1.
int outputIndex(int item) { return Store::isUnitOutputItem(item) ? item - unitOutputItem[0] : -1; }
// K20 shows outputs 3 and 4, 5 and 6, 7 and 8 as pairs on the page of the
// second output: the selectors of outputs 3, 5 and 7 are not shown.
bool pairedModel() { return modelIndex == Store::K20; }
}  // namespace

// Any unit number other than 2 is treated as unit 1.
SlaveSelectViewBase::SlaveSelectViewBase(int unit, QWidget *parent)
    : QWidget(parent), ui(new Ui_Slaveselectview), m_unit(unit == 2 ? 2 : 1)
{
    ContainerForm::initImages();
    // -1 means no output page has been chosen yet; SetSelectorLook ignores it, and RefreshAll then
    // shows output 1.
    currentOutput = -1;
    ui->setupUi(this);
    InitButtonGroups();
    InitFaderMapper();
    ui->scrollArea->horizontalScrollBar()->setStyleSheet(QLatin1String(SelectSheet::RowScrollBar));
    ui->scrollArea_send->verticalScrollBar()->setStyleSheet(QLatin1String(SelectSheet::SelectorScrollBar));
    // The translator is installed after the pages exist: until the first
    // language change the captions and the model's output layout must
    // already be those of the model.
    RetranslateLabels();
    // The digital input has no strip on the unit's overview; its meters are
    // still fed.
    ui->digital.frame->hide();
}

SlaveSelectViewBase::~SlaveSelectViewBase() { delete ui; }

// The store's tables for this unit are dereferenced directly, with no null check.
UnitTables &SlaveSelectViewBase::tables() const { return *Store::unit(m_unit); }

// Edits act only while the global unitMode equals this unit's number; otherwise the slots ignore
// the click or restore the widget.
bool SlaveSelectViewBase::editsAllowed() const { return unitMode == m_unit; }

// ---- Routing ----------------------------------------------------------------------

void SlaveSelectViewBase::MapButton(QAbstractButton *button, QSignalMapper *mapper, int id)
{
    mapper->setMapping(button, id);
    // The parameterless map() overload is chosen so the mapper looks up the sender and emits the
    // id registered for it.
    connect(button, &QAbstractButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
}

void SlaveSelectViewBase::MapSlider(QSlider *slider, QSignalMapper *mapper, int id)
{
    mapper->setMapping(slider, id);
    connect(slider, &QSlider::valueChanged, mapper, qOverload<>(&QSignalMapper::map));
}

// Every strip control reaches its slot with the strip's unit item number;
// the send buttons with their strip 0..16, the selectors with 0..7. The
// ninth output page and MAIN have no item in the store and stay unconnected.
void SlaveSelectViewBase::InitButtonGroups()
{
    Form &f = *ui;
    enterGroup = new QButtonGroup(this);
    muteGroup = new QButtonGroup(this);
    pflGroup = new QButtonGroup(this);
    phantomGroup = new QButtonGroup(this);
    // The group ids are unit item numbers, so idClicked hands each slot the item directly.
    auto addStrip = [&](QAbstractButton *enter, QAbstractButton *mute, QAbstractButton *pfl, int item) {
        enterGroup->addButton(enter, item);
        muteGroup->addButton(mute, item);
        pflGroup->addButton(pfl, item);
    };
    for (int n = 0; n < Form::Channels; ++n) {
        addStrip(f.channel[n].enter, f.channel[n].mute, f.channel[n].pfl, unitInputItem + n);
        phantomGroup->addButton(f.channel[n].phantom, unitInputItem + n);
    }
    addStrip(f.digital.enter, f.digital.mute, f.digital.pfl, unitDigitalItem);
    addStrip(f.fx[0].enter, f.fx[0].mute, f.fx[0].pfl, unitFx1Item);
    addStrip(f.fx[1].enter, f.fx[1].mute, f.fx[1].pfl, unitFx2Item);
    // Output strip k gets unitOutputItem[k], whereas the selectors further down use the plain
    // index k.
    for (int k = 0; k < Form::Selectors; ++k)
        addStrip(f.output[k].enter, f.output[k].mute, f.output[k].pfl, unitOutputItem[k]);
    connect(enterGroup, &QButtonGroup::idClicked, this, &SlaveSelectViewBase::all_Button_enter_slot);
    connect(muteGroup, &QButtonGroup::idClicked, this, &SlaveSelectViewBase::all_Button_mute_slot);
    connect(pflGroup, &QButtonGroup::idClicked, this, &SlaveSelectViewBase::all_Button_PFL_slot);
    connect(phantomGroup, &QButtonGroup::idClicked, this, &SlaveSelectViewBase::all_Button_48V_slot);

    using Slot = void (SlaveSelectViewBase::*)(int);
    static const Slot sendSlots[Form::Sends] = {
        &SlaveSelectViewBase::all_Button_send_SUB1_slot, &SlaveSelectViewBase::all_Button_send_SUB2_slot,
        &SlaveSelectViewBase::all_Button_send_SUB3_slot, &SlaveSelectViewBase::all_Button_send_SUB4_slot,
        &SlaveSelectViewBase::all_Button_send_SUB5_slot, &SlaveSelectViewBase::all_Button_send_SUB6_slot,
        &SlaveSelectViewBase::all_Button_send_SUB7_slot, &SlaveSelectViewBase::all_Button_send_SUB8_slot};
    // There is one mapper per send column k. The mapped id is the strip index, with Form::Channels
    // standing for the digital strip, and the mapper drives the k-th send slot.
    for (int k = 0; k < Form::Sends; ++k) {
        auto *mapper = new QSignalMapper(this);
        for (int n = 0; n < Form::Channels; ++n)
            MapButton(f.channel[n].sends[k], mapper, n);
        MapButton(f.digital.sends[k], mapper, Form::Channels);
        connect(mapper, &QSignalMapper::mappedInt, this, sendSlots[k]);
    }

    selectorGroup = new QButtonGroup(this);
    for (int k = 0; k < Form::Selectors; ++k)
        selectorGroup->addButton(f.selectors.button[k], k);
    connect(selectorGroup, &QButtonGroup::idClicked, this, &SlaveSelectViewBase::all_Button_allOut_slot);
}

void SlaveSelectViewBase::InitFaderMapper()
{
    Form &f = *ui;
    faderMapper = new QSignalMapper(this);
    for (int n = 0; n < Form::Channels; ++n)
        MapSlider(f.channel[n].fader, faderMapper, unitInputItem + n);
    MapSlider(f.digital.fader, faderMapper, unitDigitalItem);
    MapSlider(f.fx[0].fader, faderMapper, unitFx1Item);
    MapSlider(f.fx[1].fader, faderMapper, unitFx2Item);
    for (int k = 0; k < Form::Selectors; ++k)
        MapSlider(f.output[k].fader, faderMapper, unitOutputItem[k]);
    connect(faderMapper, &QSignalMapper::mappedInt, this, &SlaveSelectViewBase::all_Slider_Fader_slot);
}

// ---- Strip lookups ------------------------------------------------------------------

const InputStrip *SlaveSelectViewBase::inputStrip(int item) const
{
    // Channel items form one contiguous range starting at unitInputItem, and effect returns are
    // indexed from unitFx1Item.
    if (item >= unitInputItem && item < unitInputItem + Form::Channels)
        return &ui->channel[item - unitInputItem];
    if (item == unitDigitalItem)
        return &ui->digital;
    if (Store::isUnitFxItem(item))
        return &ui->fx[item - unitFx1Item];
    return nullptr;
}

const OutputStrip *SlaveSelectViewBase::outputStrip(int item) const
{
    const int k = outputIndex(item);
    return k >= 0 ? &ui->output[k] : nullptr;
}

DSlider *SlaveSelectViewBase::faderOf(int item) const
{
    if (const InputStrip *s = inputStrip(item))
        return s->fader;
    const OutputStrip *o = outputStrip(item);
    return o ? o->fader : nullptr;
}

QLabel *SlaveSelectViewBase::levelOf(int item) const
{
    if (const InputStrip *s = inputStrip(item))
        return s->level;
    const OutputStrip *o = outputStrip(item);
    return o ? o->level : nullptr;
}

QToolButton *SlaveSelectViewBase::muteOf(int item) const
{
    if (const InputStrip *s = inputStrip(item))
        return s->mute;
    const OutputStrip *o = outputStrip(item);
    return o ? o->mute : nullptr;
}

QToolButton *SlaveSelectViewBase::pflOf(int item) const
{
    if (const InputStrip *s = inputStrip(item))
        return s->pfl;
    const OutputStrip *o = outputStrip(item);
    return o ? o->pfl : nullptr;
}

int32_t *SlaveSelectViewBase::muteWord(int item) const
{
    // Tries the unit's channel record, then its effect return, then its output; the first record
    // found supplies the mute word, and an item in none of them gives null.
    if (ChannelRecord *c = Store::unitChannel(m_unit, item))
        return &(*c)[ChannelWord::Mute];
    if (FxReturnRecord *fx = Store::unitFxReturn(m_unit, item))
        return &(*fx)[FxWord::Mute];
    if (OutputRecord *o = Store::unitOutput(m_unit, item))
        return &(*o)[OutputWord::Mute];
    return nullptr;
}

int32_t *SlaveSelectViewBase::faderWord(int item) const
{
    // Uses the same lookup order as muteWord, but returns the fader word.
    if (ChannelRecord *c = Store::unitChannel(m_unit, item))
        return &(*c)[ChannelWord::Fader];
    if (FxReturnRecord *fx = Store::unitFxReturn(m_unit, item))
        return &(*fx)[FxWord::Fader];
    if (OutputRecord *o = Store::unitOutput(m_unit, item))
        return &(*o)[OutputWord::Fader];
    return nullptr;
}

// ---- Edits ---------------------------------------------------------------------------

bool SlaveSelectViewBase::send(int code, int item, int sub)
{
    // The frame is built for this unit's side. An empty result emits nothing and reports false.
    const BuiltFrame built = AllData::buildFrame(sideOf(m_unit), code, item, sub, -1);
    if (built.isEmpty())
        return false;
    emit CommunicationWrite(built.check, built.frame);
    return true;
}

void SlaveSelectViewBase::all_Button_enter_slot(int num) { emit enterInterface(num); }

void SlaveSelectViewBase::all_Button_mute_slot(int num)
{
    int32_t *word = muteWord(num);
    // The word must exist and the item must have a shown mute button before anything is toggled,
    // so an item with a record but no strip is not edited.
    if (!ready || !editsAllowed() || !word || !muteOf(num))
        return;
    *word = toggled(*word);
    setLook(muteOf(num), *word != 0, SelectSheet::MuteOn);
    send(BuildCode::Mute, num);
}

// The unit's own monitor switch of the item, not the PFL word of its record.
void SlaveSelectViewBase::all_Button_PFL_slot(int num)
{
    // The range check keeps num inside the unit block's monitor flags before the reference is
    // taken.
    if (!ready || !editsAllowed() || !pflOf(num) || num < 0 || num >= UnitBlock::UnitItems)
        return;
    uint8_t &flag = tables().block.monitor(num);
    flag = uint8_t(toggled(flag));
    setLook(pflOf(num), flag != 0, SelectSheet::PflOn);
    send(BuildCode::UnitMonitor, num);
}

void SlaveSelectViewBase::all_Button_48V_slot(int num)
{
    // The conditions are kept in a lambda so they can be checked again after the modal question.
    auto allowed = [this, num] {
        return ready && editsAllowed() && num >= unitInputItem && num < unitInputItem + Form::Channels;
    };
    if (!allowed())
        return;
    // The value the click asks for is fixed before the question.
    const QuestionGuard guard(this, num, toggled(Store::unitChannel(m_unit, num)->get(ChannelWord::Phantom)));
    const QMessageBox::StandardButton answer = UiServices::instance()->question(
        this, QString(), QCoreApplication::translate("QLabel", "正在操作48V？"), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::NoButton);
    // The unit gone, another entered or the link closed while the question was open: Yes does nothing.
    if (answer != QMessageBox::Yes || !allowed() || !guard.holds(this, num))
        return;
    // The range check in allowed() keeps num - unitInputItem a valid channel index for the phantom
    // button below.
    ChannelRecord &rec = *Store::unitChannel(m_unit, num);
    // The unit reported the asked-for value meanwhile: it has it already.
    const bool reported = rec[ChannelWord::Phantom] == guard.target();
    // The stored value and the look are updated either way; only the frame is skipped when the
    // unit already reported the target.
    rec[ChannelWord::Phantom] = guard.target();
    setLook(ui->channel[num - unitInputItem].phantom, rec[ChannelWord::Phantom] != 0, SelectSheet::PhantomOn);
    if (!reported)
        send(BuildCode::Phantom, num);
}

void SlaveSelectViewBase::FaderToStore(int item)
{
    DSlider *fader = faderOf(item);
    int32_t *word = faderWord(item);
    if (!fader || !word)
        return;
    *word = fader->value();
    AllData::setLevelLabel(levelOf(item), *word);
}

void SlaveSelectViewBase::showFader(int item)
{
    DSlider *fader = faderOf(item);
    int32_t *word = faderWord(item);
    if (!fader || !word)
        return;
    // Writes from store to widget: label first, then the fader value. Callers clear ready so the
    // valueChanged this causes returns at the ready check in all_Slider_Fader_slot.
    AllData::setLevelLabel(levelOf(item), *word);
    fader->setValue(*word);
}

void SlaveSelectViewBase::all_Slider_Fader_slot(int num)
{
    if (!ready || !faderWord(num))
        return;
    if (!editsAllowed()) {
        // Another unit is addressed: the fader goes back to what is stored.
        ready = false;
        showFader(num);
        ready = true;
        return;
    }
    // The store is written before the frame is built and sent.
    FaderToStore(num);
    send(BuildCode::Fader, num);
}

void SlaveSelectViewBase::ToggleSend(int output, int strip)
{
    // Strip 0..Form::Channels maps to item unitInputItem + strip, and output k's send word is
    // OutSwitch + k. For example, output 3 of the first strip is OutSwitch + 2 of channel record
    // 0.
    ChannelRecord &rec = *Store::unitChannel(m_unit, unitInputItem + strip);
    const int word = ChannelWord::OutSwitch + output;
    rec[word] = toggled(rec[word]);
    send(BuildCode::OutSwitch, unitInputItem + strip, output);
    SetSendLook(output, strip);
}

// Each macro copy is the slot for send column k and passes k - 1 as the output. num may equal
// Form::Channels, which is the digital strip.
#define SEND_SLOT(k)                                                                     \
    void SlaveSelectViewBase::all_Button_send_SUB##k##_slot(int num)                     \
    {                                                                                    \
        if (ready && editsAllowed() && num >= 0 && num <= Form::Channels)                \
            ToggleSend(k - 1, num);                                                      \
    }
SEND_SLOT(1)
SEND_SLOT(2)
SEND_SLOT(3)
SEND_SLOT(4)
SEND_SLOT(5)
SEND_SLOT(6)
SEND_SLOT(7)
SEND_SLOT(8)
#undef SEND_SLOT

// ---- Looks ----------------------------------------------------------------------------

void SlaveSelectViewBase::SetSendLook(int output, int strip)
{
    if (output < 0 || output >= Form::Sends || strip < 0 || strip > Form::Channels)
        return;
    // Strip index Form::Channels stands for the digital strip; its record is read at unitInputItem
    // + Form::Channels, just like the channels'.
    const InputStrip &s = strip == Form::Channels ? ui->digital : ui->channel[strip];
    const int word = Store::unitChannel(m_unit, unitInputItem + strip)->get(ChannelWord::OutSwitch + output);
    setSheet(s.sends[output], QLatin1String(word ? SelectSheet::SendOn : SelectSheet::SendOff));
}

void SlaveSelectViewBase::SetSelectorLook(int output, bool selected)
{
    if (output < 0 || output >= Form::Selectors)
        return;
    // An unselected selector gets an empty sheet and so falls back to the inherited style.
    setSheet(ui->selectors.button[output], selected ? QLatin1String(SelectSheet::SelectorMarked) : QString());
}

// ---- Output section and refresh -----------------------------------------------------

void SlaveSelectViewBase::all_Button_allOut_slot(int num)
{
    // Only the eight outputs have selectors and records.
    if (num == currentOutput || num < 0 || num >= Form::Selectors)
        return;
    // ready is cleared while the new output's fader is loaded, so its valueChanged is not taken as
    // an edit. The old selector's mark is removed first, and a previous value of -1 is ignored
    // there.
    ready = false;
    SetSelectorLook(currentOutput, false);
    currentOutput = num;
    showFader(unitOutputItem[num]);
    ui->stackedWidget->setCurrentWidget(ui->output[num].page);
    ready = true;
    SetSelectorLook(num, true);
}

void SlaveSelectViewBase::RefreshAll()
{
    // ready stays false through the whole repaint so that fader updates are not sent back as
    // edits.
    ready = false;
    UnitTables &t = tables();
    QVector<int> items;
    for (int n = 0; n < Form::Channels; ++n)
        items << unitInputItem + n;
    items << unitDigitalItem << unitFx1Item << unitFx2Item;
    for (int k = 0; k < Form::Selectors; ++k)
        items << unitOutputItem[k];
    for (int item : items) {
        const int32_t *mute = muteWord(item);
        // Monitor flags exist only for items below UnitBlock::UnitItems; higher items are shown
        // off.
        setLook(pflOf(item), item < UnitBlock::UnitItems && t.block.monitor(item) != 0, SelectSheet::PflOn);
        setLook(muteOf(item), mute && *mute != 0, SelectSheet::MuteOn);
    }
    for (int item : items)
        showFader(item);
    if (m_unit == 2)
        VLOG(QStringLiteral("从机效果初始音量：%1 %2")
                 .arg(t.fxReturn[0][FxWord::Fader])
                 .arg(t.fxReturn[1][FxWord::Fader]));
    for (int n = 0; n < Form::Channels; ++n) {
        setLook(ui->channel[n].phantom, t.channel[n][ChannelWord::Phantom] != 0, SelectSheet::PhantomOn);
        for (int k = 0; k < Form::Sends; ++k)
            SetSendLook(k, n);
    }
    // The shown output is kept, or output 1 if none was chosen. currentOutput is reset to -1 so
    // all_Button_allOut_slot does not skip it as already selected and reloads its fader and page.
    // For example, with output 6 shown, shown is 5 and page 5 is set again.
    const int shown = currentOutput < 0 ? 0 : currentOutput;
    currentOutput = -1;
    all_Button_allOut_slot(shown);
    ready = true;
}

// ---- Meters and level bars ----------------------------------------------------------------

void SlaveSelectViewBase::UpdateVumeter()
{
    const UnitTables &t = tables();
    const Form &f = *ui;
    for (int n = 0; n < Form::Channels; ++n)
        f.channel[n].left.meter->setLeftValue(t.channel[n][ChannelWord::MeterLeft]);
    // The digital input's meters are read from the channel table at unitDigitalItem -
    // unitInputItem and are fed even though its frame is hidden.
    const ChannelRecord &dig = t.channel[unitDigitalItem - unitInputItem];
    f.digital.left.meter->setLeftValue(dig[ChannelWord::MeterLeft]);
    f.digital.right.meter->setLeftValue(dig[ChannelWord::MeterRight]);
    for (int i = 0; i < Form::FxStrips; ++i) {
        f.fx[i].left.meter->setLeftValue(t.fxReturn[i][FxWord::MeterLeft]);
        f.fx[i].right.meter->setLeftValue(t.fxReturn[i][FxWord::MeterRight]);
    }
    // On K20, outputs 1 and 2 feed their own pages. Pages 3, 5 and 7 show a pair: left from output
    // page - 1 and right from output page, so page 3 gets indexes 2 and 3, which are outputs 3 and
    // 4. Pages 2, 4 and 6 are not fed.
    if (pairedModel()) {
        f.output[0].left.meter->setLeftValue(t.output[0][OutputWord::MeterLeft]);
        f.output[1].left.meter->setLeftValue(t.output[1][OutputWord::MeterLeft]);
        for (int page : {3, 5, 7}) {
            f.output[page].left.meter->setLeftValue(t.output[page - 1][OutputWord::MeterLeft]);
            f.output[page].right.meter->setLeftValue(t.output[page][OutputWord::MeterLeft]);
        }
        return;
    }
    // Other models feed one left meter per output page.
    for (int k = 0; k < Form::Selectors; ++k)
        f.output[k].left.meter->setLeftValue(t.output[k][OutputWord::MeterLeft]);
}

// The left level bar is bar 0 and the right one is bar 1; the level is passed on unchanged to
// setBarLevel.
void SlaveSelectViewBase::SetLevelBarLeft(int level) { SelectStrips::setBarLevel(ui->levelBars.bar[0], level); }
void SlaveSelectViewBase::SetLevelBarRight(int level) { SelectStrips::setBarLevel(ui->levelBars.bar[1], level); }

// ---- Captions -----------------------------------------------------------------------------

void SlaveSelectViewBase::changeEvent(QEvent *event)
{
    // A language change is handled here and not passed on to QWidget::changeEvent.
    if (event->type() == QEvent::LanguageChange) {
        RetranslateLabels();
        return;
    }
    QWidget::changeEvent(event);
}

void SlaveSelectViewBase::RetranslateLabels()
{
    Form &f = *ui;
    auto word = [](const char *source) { return QCoreApplication::translate("QLabel", source); };
    auto buttonWord = [](const char *source) { return QCoreApplication::translate("QToolButton", source); };
    // Captions join a translated word with the number, so strip n shows n + 1.
    const QString channel = word("通道"), effect = word("效果"), out = word("输出");
    for (int n = 0; n < Form::Channels; ++n)
        f.channel[n].title->setText(channel + QString::number(n + 1));
    for (int i = 0; i < Form::FxStrips; ++i)
        f.fx[i].title->setText(effect + QString::number(i + 1));
    f.digital.title->setText(word("数字通道"));
    // Selector buttons put the output number on a second line.
    for (int k = 0; k < Form::Selectors; ++k) {
        f.output[k].title->setText(out + QString::number(k + 1));
        f.selectors.button[k]->setText(out + QLatin1Char('\n') + QString::number(k + 1));
    }

    const QString mute = buttonWord("静音"), pfl = buttonWord("监听"), enter = buttonWord("进入");
    auto words = [&](auto &s) {
        s.mute->setText(mute);
        s.pfl->setText(pfl);
        s.enter->setText(enter);
    };
    for (InputStrip &s : f.channel)
        words(s);
    words(f.digital);
    for (InputStrip &s : f.fx)
        words(s);
    for (int k = 0; k < Form::Selectors; ++k)
        words(f.output[k]);

    // Pages 4, 6 and 8 carry a right meter, fed only where outputs are paired.
    static const char *const pairs[3] = {"3/4", "5/6", "7/8"};
    // i 0..2 gives pages 3, 5 and 7, the second output of each pair. On K20 the first output's
    // selector (page - 1) is hidden and the second selector carries the pair name. On other models
    // the right meter of those pages is hidden instead.
    for (int i = 0; i < 3; ++i) {
        const int page = 3 + 2 * i;
        if (pairedModel()) {
            f.selectors.button[page - 1]->hide();
            f.selectors.button[page]->setText(out + QLatin1Char('\n') + QLatin1String(pairs[i]));
            f.output[page].title->setText(out + QLatin1String(pairs[i]));
        } else {
            f.output[page].right.meter->hide();
        }
    }
}
