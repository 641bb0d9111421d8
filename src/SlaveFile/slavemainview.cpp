/*
 * Runs an expander unit's container view: two channel strips (input and output) with a chooser,
 * mute, monitor and fader each, meters and LEDs, and a stack of four detail pages sharing one EQ
 * chart. SelectItem and the choosers decide which side is active and which item each side shows.
 * They refresh the strips from the unit's store records and switch the page stack to that item's
 * page. Strip edits write the store record first and then send a frame built for this unit's side.
 * Edits are allowed only when unitMode names this unit. m_ready is cleared while code sets
 * widgets, so that slider signals raised by refreshes send nothing. Unit reports are passed to
 * every page, and the strips are redrawn for mute, fader and monitor reports.
 */
#include "slavemainview.h"

#include "alldata.h"
#include "buildcodes.h"
#include "chartview.h"
#include "containersheets.h"
#include "containerstrips.h"
#include "dcombobox.h"
#include "debuglog.h"
#include "dlistview.h"
#include "dslider.h"
#include "itemdelegate.h"
#include "store.h"
#include "stylesheets.h"
#include "vumeter2.h"
#include "pagestack.h"
// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define SLAVEMAINVIEW_FORM_HEADER "ui_slavemainview.h"
#include SLAVEMAINVIEW_FORM_HEADER

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QToolButton>

namespace {

QString labelText(const char *source) { return QCoreApplication::translate("QLabel", source); }

constexpr char ChooserListSheet[] =
    "QListView{border:1px solid rgb(0, 160, 230); background-color: rgba(0, 160, "
    "230,230);color:rgb(255,255,255)}";

constexpr int UnitChannels = 16;  // channel rows 1-16 of the input chooser
constexpr int UnitOutputs = 8;
constexpr int K20PairRows = 3;    // outputs 3/4, 5/6, 7/8

// Switch values are 0 and 127: 0 becomes 127 and any other value becomes 0.
int toggled(int value) { return value == 0 ? 127 : 0; }

int firstOutput() { return unitOutputItem[0]; }
int lastChannel() { return unitInputItem + UnitChannels - 1; }
bool isChannel(int item) { return item >= unitInputItem && item <= lastChannel(); }

// On K20 the 3rd/4th, 5th/6th and 7th/8th outputs run as pairs shown by their
// second output; n is the output's position 0..7.
bool isK20() { return modelIndex == Store::K20; }
// Position n counts from 0, so the pairs are n=2/3, 4/5 and 6/7, and the first of each pair is
// shown through its second.
bool isK20PairFirst(int item)
{
    const int n = item - firstOutput();
    return isK20() && (n == 2 || n == 4 || n == 6);
}
bool isK20PairSecond(int item)
{
    const int n = item - firstOutput();
    return isK20() && (n == 3 || n == 5 || n == 7);
}

void setFader(DSlider *fader, QLabel *readout, int value)
{
    fader->setValue(value);
    AllData::setLevelLabel(readout, value);
}

}  // namespace

// The item fields start at -1 (none chosen), and SelectItem fills both of them on the first
// selection.
SlaveMainViewBase::SlaveMainViewBase(int unit, const SlavePageSet &pages, QWidget *parent)
    : PageContainer(parent), ui(new Ui_Slavemainview), m_unit(unit)
{
    m_outputItem = -1;
    m_inputItem = -1;
    m_ready = true;
    ui->setupUi(this);

    // Both choosers must be DComboBox widgets, since setUpChooser casts to that type without
    // checking.
    setUpChooser(ui->comboBox_INCH);
    setUpChooser(ui->comboBox_OUTCH);
    {
        // Refilling the placeholders is no choice of the user's.
        const QSignalBlocker blockIn(ui->comboBox_INCH);
        const QSignalBlocker blockOut(ui->comboBox_OUTCH);
        FillInputCombo();
        FillOutputCombo();
    }
    buildPages(pages);
    connectPages();
}

SlaveMainViewBase::~SlaveMainViewBase()
{
    // The pages are children of the page area and go with it; only the hooks are ours.
    for (auto &hooks : m_pages)
        hooks.reset();
    delete ui;
}

void SlaveMainViewBase::setUpChooser(QWidget *widget)
{
    auto *combo = static_cast<DComboBox *>(widget);
    auto *list = new DListView(this);
    combo->setView(list);
    if (QWidget *popup = list->parentWidget()) {  // the frame QComboBox puts around its view
        // The popup frame is made frameless and translucent so only the styled list shows.
        popup->setAttribute(Qt::WA_TranslucentBackground);
        popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    }
    list->setStyleSheet(QString::fromLatin1(ChooserListSheet));
    list->setItemDelegate(new ItemDelegate(this));
}

void SlaveMainViewBase::buildPages(const SlavePageSet &pages)
{
    Chartview *eq = ui->widget_EQ_View;
    QWidget *host = ui->widget_control;
    m_pages[InputPage] = pages.input(eq, host);
    m_pages[DigitalPage] = pages.digital(eq, host);
    m_pages[EffectsPage] = pages.effects(eq, host);
    m_pages[OutputPage] = pages.output(eq, host);

    // All four pages share the control area as a stacked layout, and the input page is shown until
    // an item is selected.
    pageStack = new QStackedLayout(host);
    pageStack->setContentsMargins(0, 0, 0, 0);
    for (const auto &hooks : m_pages)
        PageStack::add(pageStack, hooks->widget());
    PageStack::setCurrent(pageStack, m_pages[InputPage]->widget());
}

void SlaveMainViewBase::connectPages()
{
    QWidget *input = m_pages[InputPage]->widget();
    QWidget *effects = m_pages[EffectsPage]->widget();
    QWidget *output = m_pages[OutputPage]->widget();
    // Only the input and output pages relay interfaceEnabled; all four relay their frames.
    connect(input, SIGNAL(interfaceEnabled(bool)), this, SIGNAL(interfaceEnabled(bool)));
    connect(output, SIGNAL(interfaceEnabled(bool)), this, SIGNAL(interfaceEnabled(bool)));
    for (const auto &hooks : m_pages)
        connect(hooks->widget(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)), this,
                SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
    // Each page takes the reports of its own item, at once while in view.
    for (QWidget *page : {input, m_pages[DigitalPage]->widget(), effects, output})
        connect(this, SIGNAL(setSynchronized_sign(int, int, int, int, int, int, int)), page,
                SLOT(setSynchronized(int, int, int, int, int, int, int)));
    Chartview *eq = ui->widget_EQ_View;
    connect(eq, &Chartview::valueChange, this, &SlaveMainViewBase::EQ_ValueChange);
    connect(eq, &Chartview::selectChang, this, &SlaveMainViewBase::selectChang);
    connect(eq, &Chartview::sizeChange, this, &SlaveMainViewBase::EQ_ViewSizeChange);
    connect(this, SIGNAL(FxModechange()), effects, SLOT(onParamInit()));
    // The bridge: this unit's input page asks for the other unit's send
    // dialog, and the other unit's request opens this unit's.
    if (m_unit == 1) {
        connect(input, SIGNAL(Open_ExpandB()), this, SIGNAL(Open_ExpandB()));
        connect(this, SIGNAL(Open_ExpandA()), input, SLOT(Open_ExpandA_slot()));
    } else {
        connect(input, SIGNAL(Open_ExpandA()), this, SIGNAL(Open_ExpandA()));
        connect(this, SIGNAL(Open_ExpandB()), input, SLOT(Open_ExpandB_slot()));
    }
}

Chartview *SlaveMainViewBase::chart() const { return ui->widget_EQ_View; }

QWidget *SlaveMainViewBase::page(PageKind kind) const
{
    return kind >= 0 && kind < PageCount ? m_pages[kind]->widget() : nullptr;
}

QWidget *SlaveMainViewBase::currentPage() const { return pageStack->currentWidget(); }

UnitTables &SlaveMainViewBase::tables() const { return *Store::unit(m_unit); }

// Edits apply only while the global unit mode equals this unit's number.
bool SlaveMainViewBase::editsAllowed() const { return unitMode == m_unit; }

void SlaveMainViewBase::send(int code, int channel, int sub)
{
    // A frame that builds empty is dropped rather than emitted.
    const BuiltFrame built = AllData::buildFrame(sideOf(m_unit), code, channel, sub, -1);
    if (!built.frame.isEmpty())
        emit CommunicationWrite(built.check, built.frame);
}

// ---- Items, rows and pages ---------------------------------------------------

bool SlaveMainViewBase::isItem(int item)
{
    // Input-side items run contiguously from unitInputItem to unitFx2Item: the channels, the
    // digital item and the effect returns; outputs are checked by the store.
    return (item >= unitInputItem && item <= unitFx2Item) || Store::isUnitOutputItem(item);
}

bool SlaveMainViewBase::isOutputSide(int item) { return item > unitFx2Item; }

SlaveMainViewBase::PageKind SlaveMainViewBase::pageKindOf(int item)
{
    if (isChannel(item))
        return InputPage;
    if (item == unitDigitalItem)
        return DigitalPage;
    if (Store::isUnitFxItem(item))
        return EffectsPage;
    if (Store::isUnitOutputItem(item))
        return OutputPage;
    return NoPage;
}

// The digital input has no row of its own: it shows none rather than the
// first effect return's.
int SlaveMainViewBase::inputRow() const
{
    if (isChannel(m_inputItem))
        return m_inputItem - unitInputItem;
    // The digital item sits between the last channel and the effects, so effect rows skip it:
    // unitInputItem+17 maps to row 16.
    if (Store::isUnitFxItem(m_inputItem))
        return m_inputItem - unitInputItem - 1;
    return -1;
}

int SlaveMainViewBase::outputRow() const
{
    if (!Store::isUnitOutputItem(m_outputItem))
        return -1;
    const int n = m_outputItem - firstOutput();
    if (!isK20() || n <= 1)
        return n;
    // On K20 the pair rows fold two outputs into one: n=2 or 3 gives row 2, and n=6 or 7 gives row
    // 4.
    return 2 + (n - 2) / 2;
}

int SlaveMainViewBase::inputItemOfRow(int row)
{
    if (row >= 0 && row < UnitChannels)
        return unitInputItem + row;
    // Rows 16 and 17 are the effect returns, at unitInputItem+17 and +18, passing over the digital
    // item.
    if (row >= UnitChannels && row < UnitChannels + 2)
        return unitInputItem + row + 1;
    return -1;
}

int SlaveMainViewBase::outputItemOfRow(int row)
{
    if (isK20()) {
        if (row == 0 || row == 1)
            return firstOutput() + row;
        if (row >= 2 && row < 2 + K20PairRows)
            return unitOutputItem[2 * row - 1];  // the 4th, 6th, 8th output
        return -1;
    }
    return row >= 0 && row < UnitOutputs ? firstOutput() + row : -1;
}

void SlaveMainViewBase::setCombo(QWidget *combo, int row)
{
    // Setting a row from code must not reach the index-changed slots.
    const QSignalBlocker block(combo);
    static_cast<DComboBox *>(combo)->setCurrentIndex(row);
}

void SlaveMainViewBase::FillInputCombo()
{
    DComboBox *combo = ui->comboBox_INCH;
    combo->clear();
    for (int n = 1; n <= UnitChannels; ++n)
        combo->addItem(labelText("通道%1").arg(n));
    for (int n = 1; n <= 2; ++n)
        combo->addItem(labelText("效果%1").arg(n));
}

void SlaveMainViewBase::FillOutputCombo()
{
    DComboBox *combo = ui->comboBox_OUTCH;
    combo->clear();
    if (isK20()) {
        for (const char *row : {"输出1", "输出2", "输出3/4", "输出5/6", "输出7/8"})
            combo->addItem(labelText(row));
        return;
    }
    for (int n = 1; n <= UnitOutputs; ++n)
        combo->addItem(labelText("输出") + QString::number(n));
}

// ---- Selection -------------------------------------------------------------

void SlaveMainViewBase::SelectItem(int item)
{
    if (!isItem(item))
        return;
    // m_ready stays false while the strips and pages are set, so slider changes made by the
    // refresh send nothing.
    m_ready = false;
    if (isOutputSide(item)) {
        m_inputSide = false;
        // On K20, choosing the first output of a pair shows the pair's second output, the one the
        // chooser row stands for.
        const int shown = isK20PairFirst(item) ? item + 1 : item;
        m_outputItem = shown;
        selectedItem = shown;
        showOutputItem(shown);
    } else {
        m_inputSide = true;
        m_inputItem = item;
        selectedItem = item;
        showInputItem(item);
    }
    // The side that was not chosen gets its first item, so both strips and choosers always show
    // something after a selection.
    if (m_outputItem == -1)
        m_outputItem = firstOutput();
    if (m_inputItem == -1)
        m_inputItem = unitInputItem;

    setCombo(ui->comboBox_OUTCH, outputRow());
    refreshInputStrip();
    setCombo(ui->comboBox_INCH, inputRow());
    refreshOutputStrip();
    m_ready = true;
    UpdateMeterVisibility();
}

void SlaveMainViewBase::showInputItem(int item)
{
    const PageKind kind = pageKindOf(item);
    // Only input-side kinds go here; the output page is reached only through showOutputItem.
    if (kind == NoPage || kind == OutputPage)
        return;
    m_pages[kind]->show(item);
    pageStack->setCurrentWidget(m_pages[kind]->widget());
}

void SlaveMainViewBase::showOutputItem(int item)
{
    if (!Store::isUnitOutputItem(item))
        return;
    m_pages[OutputPage]->show(item);
    pageStack->setCurrentWidget(m_pages[OutputPage]->widget());
}

void SlaveMainViewBase::on_comboBox_INCH_currentIndexChanged(int index)
{
    // Only the user's own choice selects: rows set from code come without focus.
    if (!ui->comboBox_INCH->hasFocus())
        return;
    const int item = inputItemOfRow(index);
    if (item < 0)
        return;
    m_ready = false;
    m_inputSide = true;
    m_inputItem = item;
    selectedItem = item;
    refreshInputStrip();
    showInputItem(item);
    UpdateMeterVisibility();
    m_ready = true;
}

void SlaveMainViewBase::on_comboBox_OUTCH_currentIndexChanged(int index)
{
    if (!ui->comboBox_OUTCH->hasFocus())
        return;
    const int item = outputItemOfRow(index);
    if (item < 0)
        return;
    m_ready = false;
    m_inputSide = false;
    m_outputItem = item;
    selectedItem = item;
    refreshOutputStrip();
    showOutputItem(item);
    m_ready = true;
    UpdateMeterVisibility();
}

void SlaveMainViewBase::on_toolButton_Input_enter_clicked()
{
    // Pressing the button of the side already active opens the item select window, while pressing
    // the other side's button switches to its remembered item.
    if (m_inputSide) {
        emit enterSelectWindow();
        return;
    }
    if (m_inputItem < 0)
        return;
    m_inputSide = true;
    m_ready = false;
    refreshInputStrip();
    showInputItem(m_inputItem);
    m_ready = true;
    selectedItem = m_inputItem;
}

void SlaveMainViewBase::on_toolButton_Output_enter_clicked()
{
    if (!m_inputSide) {
        emit enterSelectWindow();
        return;
    }
    if (m_outputItem < 0)
        return;
    m_inputSide = false;
    m_ready = false;
    refreshOutputStrip();
    showOutputItem(m_outputItem);
    m_ready = true;
    selectedItem = m_outputItem;
}

void SlaveMainViewBase::UpdateMeterVisibility()
{
    // The right input meter is shown only for the digital item and the effect returns, which are
    // the stereo items past the channels.
    ui->vumeter_in_R->setVisible(m_inputItem > lastChannel());
    ui->vumeter_out_R->setVisible(isK20PairSecond(m_outputItem));
}

// ---- Strips ----------------------------------------------------------------

void SlaveMainViewBase::SetMonitorStyle(QWidget *button, int value)
{
    button->setStyleSheet(QString::fromLatin1(value ? ContainerSheet::PflOn : StyleSheet::SwitchOff));
}

void SlaveMainViewBase::SetMuteStyle(QWidget *button, int value)
{
    button->setStyleSheet(QString::fromLatin1(value ? ContainerSheet::MuteOn : StyleSheet::SwitchOff));
}

void SlaveMainViewBase::refreshInputStrip()
{
    // The item is bounds-checked before its monitor byte is read from the unit block.
    if (m_inputItem < 0 || m_inputItem >= UnitBlock::UnitItems)
        return;
    SetMonitorStyle(ui->toolButton_PFL_Input, tables().block.monitor(m_inputItem));
    if (const ChannelRecord *c = Store::unitChannel(m_unit, m_inputItem)) {
        // Channels and the digital item read from a channel record; effect returns read from an
        // effect return record.
        SetMuteStyle(ui->toolButton_Mute_Input, (*c)[ChannelWord::Mute]);
        setFader(ui->horizontalSlider_Input, ui->label_Input_Vol, (*c)[ChannelWord::Fader]);
    } else if (const FxReturnRecord *f = Store::unitFxReturn(m_unit, m_inputItem)) {
        SetMuteStyle(ui->toolButton_Mute_Input, (*f)[FxWord::Mute]);
        setFader(ui->horizontalSlider_Input, ui->label_Input_Vol, (*f)[FxWord::Fader]);
    }
}

void SlaveMainViewBase::refreshOutputStrip()
{
    const OutputRecord *o = Store::unitOutput(m_unit, m_outputItem);
    if (!o)
        return;
    SetMonitorStyle(ui->toolButton_PFL_Output, tables().block.monitor(m_outputItem));
    SetMuteStyle(ui->toolButton_Mute_Output, (*o)[OutputWord::Mute]);
    setFader(ui->horizontalSlider_Output, ui->label_Output_Vol, (*o)[OutputWord::Fader]);
}

void SlaveMainViewBase::on_toolButton_Mute_Input_clicked()
{
    if (!editsAllowed())
        return;
    int32_t *word = nullptr;
    if (ChannelRecord *c = Store::unitChannel(m_unit, m_inputItem))
        word = &(*c)[ChannelWord::Mute];
    else if (FxReturnRecord *f = Store::unitFxReturn(m_unit, m_inputItem))
        word = &(*f)[FxWord::Mute];
    if (!word)
        return;
    *word = toggled(*word);
    SetMuteStyle(ui->toolButton_Mute_Input, *word);
    // While code is refreshing the strip, m_ready is false and the change stays local.
    if (m_ready)
        send(BuildCode::Mute, m_inputItem, -1);
}

void SlaveMainViewBase::on_toolButton_Mute_Output_clicked()
{
    // Acts whatever the ready flag, as the console's output mute does.
    if (!editsAllowed())
        return;
    OutputRecord *o = Store::unitOutput(m_unit, m_outputItem);
    if (!o)
        return;
    const int value = toggled((*o)[OutputWord::Mute]);
    (*o)[OutputWord::Mute] = value;
    SetMuteStyle(ui->toolButton_Mute_Output, value);
    send(BuildCode::Mute, m_outputItem, -1);
}

void SlaveMainViewBase::on_toolButton_PFL_Input_clicked()
{
    // Monitor applies only to input-side items, from unitInputItem to unitFx2Item, and only when
    // the view is not mid-refresh.
    if (!m_ready || !editsAllowed() || m_inputItem < unitInputItem || m_inputItem > unitFx2Item)
        return;
    uint8_t &flag = tables().block.monitor(m_inputItem);
    // The flag lives in the unit's byte block, and toggled gives 127 or 0 there as well.
    flag = uint8_t(toggled(flag));
    SetMonitorStyle(ui->toolButton_PFL_Input, flag);
    send(BuildCode::UnitMonitor, m_inputItem, -1);
}

void SlaveMainViewBase::on_toolButton_PFL_Output_clicked()
{
    if (!m_ready || !editsAllowed() || !Store::isUnitOutputItem(m_outputItem))
        return;
    uint8_t &flag = tables().block.monitor(m_outputItem);
    flag = uint8_t(toggled(flag));
    SetMonitorStyle(ui->toolButton_PFL_Output, flag);
    send(BuildCode::UnitMonitor, m_outputItem, -1);
}

void SlaveMainViewBase::on_horizontalSlider_Input_valueChanged(int value)
{
    if (!m_ready || !editsAllowed())
        return;
    if (ChannelRecord *c = Store::unitChannel(m_unit, m_inputItem))
        (*c)[ChannelWord::Fader] = value;
    else if (FxReturnRecord *f = Store::unitFxReturn(m_unit, m_inputItem))
        (*f)[FxWord::Fader] = value;
    else
        return;
    AllData::setLevelLabel(ui->label_Input_Vol, value);
    send(BuildCode::Fader, m_inputItem, -1);
}

void SlaveMainViewBase::on_horizontalSlider_Output_valueChanged(int value)
{
    if (!m_ready || !editsAllowed())
        return;
    OutputRecord *o = Store::unitOutput(m_unit, m_outputItem);
    if (!o)
        return;
    (*o)[OutputWord::Fader] = value;
    AllData::setLevelLabel(ui->label_Output_Vol, value);
    send(BuildCode::Fader, m_outputItem, -1);
}

// ---- EQ reset ----------------------------------------------------------------

void SlaveMainViewBase::on_toolButton_Reset_clicked()
{
    // The reset acts on whichever side's item was chosen last.
    const int item = selectedItem;
    if (!editsAllowed() || !isItem(item))
        return;
    resetEq(sideOf(m_unit), item);
}

// ---- The unit's reports and meters ---------------------------------------------

void SlaveMainViewBase::setSynchronized(int type, int item, int a, int b, int c, int d, int e)
{
    VLOG(m_unit == 1 ? QStringLiteral("666666666") : QStringLiteral("66666666666"));
    emit setSynchronized_sign(type, item, a, b, c, d, e);
    if (m_unit == 1)
        VLOG(QStringLiteral("%1 %2 %3 %4 %5 %6 %7").arg(type).arg(item).arg(a).arg(b).arg(c).arg(d).arg(e));
    else
        VLOG(QStringLiteral("77777777"));
    // Before both sides have an item, the strips have nothing to redraw.
    if (m_inputItem == -1 || m_outputItem == -1 || item < unitInputItem)
        return;
    // Both strips show mute, fader with its read-out and monitor of their
    // items: a report of any of these redraws them from the store (the fader
    // block reports no single item).
    if (type != ParamId::Mute && type != ParamId::Fader && type != ParamId::UnitMonitor)
        return;
    // Refreshing sets the faders, so sending is held off until both strips are done.
    m_ready = false;
    refreshInputStrip();
    refreshOutputStrip();
    m_ready = true;
}

void SlaveMainViewBase::UpdateVumeter()
{
    // Runs on every meter frame from the moment of connecting, also before
    // the container was first given an item: an item of -1 reads nothing.
    if (const ChannelRecord *c = Store::unitChannel(m_unit, m_inputItem)) {
        ui->vumeter_in_L->setLeftValue((*c)[ChannelWord::MeterLeft]);
        // Of channel records, only the digital item drives the right input meter.
        if (m_inputItem == unitDigitalItem)
            ui->vumeter_in_R->setLeftValue((*c)[ChannelWord::MeterRight]);
    } else if (const FxReturnRecord *f = Store::unitFxReturn(m_unit, m_inputItem)) {
        ui->vumeter_in_L->setLeftValue((*f)[FxWord::MeterLeft]);
        ui->vumeter_in_R->setLeftValue((*f)[FxWord::MeterRight]);
    }
    if (const OutputRecord *o = Store::unitOutput(m_unit, m_outputItem)) {
        // A K20 pair is shown through its second output, so the left meter reads the first output
        // and the right meter reads the shown one.
        if (isK20PairSecond(m_outputItem)) {
            const OutputRecord *first = Store::unitOutput(m_unit, m_outputItem - 1);
            ui->vumeter_out_L->setLeftValue((*first)[OutputWord::MeterLeft]);
            ui->vumeter_out_R->setLeftValue((*o)[OutputWord::MeterLeft]);
        } else {
            ui->vumeter_out_L->setLeftValue((*o)[OutputWord::MeterLeft]);
        }
    }
}

void SlaveMainViewBase::SetLeftLedLevel(int level)
{
    // The level is spread over three bars by the shared container helper.
    ContainerForm::setLedLevel(ui->progressBar_L1, ui->progressBar_L2, ui->progressBar_L3, level);
}

void SlaveMainViewBase::SetRightLedLevel(int level)
{
    ContainerForm::setLedLevel(ui->progressBar_R1, ui->progressBar_R2, ui->progressBar_R3, level);
}

// ---- Chart routing ---------------------------------------------------------------

SlaveDetailPage *SlaveMainViewBase::pageOfKind(int item) const
{
    const PageKind kind = pageKindOf(item);
    return kind == NoPage ? nullptr : m_pages[kind].get();
}

SlaveDetailPage *SlaveMainViewBase::activePage() const
{
    const PageKind kind = pageKindOf(m_inputSide ? m_inputItem : m_outputItem);
    // The page counts as active only if it belongs to the side in use: an output page while the
    // input side is active, or the reverse, gives none.
    if (kind == NoPage || (kind == OutputPage) == m_inputSide)
        return nullptr;
    return m_pages[kind].get();
}


// ---- Language and the unit's presence -------------------------------------------

void SlaveMainViewBase::RetranslateLabels()
{
    {
        const QSignalBlocker blockIn(ui->comboBox_INCH);
        const QSignalBlocker blockOut(ui->comboBox_OUTCH);
        FillInputCombo();
        FillOutputCombo();
        // Refilling empties the choosers, so their rows are restored from the current items, or
        // cleared to -1 where a side has none.
        ui->comboBox_INCH->setCurrentIndex(inputRow());
        ui->comboBox_OUTCH->setCurrentIndex(outputRow());
    }
    setStripTexts(*ui);
}

// Only the input page reacts to the unit appearing or going away.
void SlaveMainViewBase::ExpanderPresent() { m_pages[InputPage]->expanderPresent(); }

void SlaveMainViewBase::ExpanderAbsent() { m_pages[InputPage]->expanderAbsent(); }
