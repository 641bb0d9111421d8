/*
 * Edits one feedback unit's record in the Store and mirrors each edit to the console. The
 * constructor routes every button group and the six band sliders through signal mappers, so each
 * group reaches one slot with a band, channel or send id. Each click flips a stored word between 0
 * and 127, repaints its button and emits CommunicationWrite with a frame from AllData::buildFrame.
 * Each show runs RefreshFromData, which repaints everything from the store and resets every band's
 * slider to gain mode. setSynchronized repaints after console echoes, and the sliderGuard and
 * refreshing flags keep slider moves made by the code from being stored or sent.
 */
#include "K_feedbackdialog.h"

#include "alldata.h"
#include "buildcodes.h"
#include "debuglog.h"
#include "dslider.h"
#include "inputsheets.h"
#include "inputstrips.h"
#include "stylesheets.h"

#define FEEDBACKDIALOG_FORM_HEADER "ui_k_feedbackdialog.h"
#include FEEDBACKDIALOG_FORM_HEADER

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalMapper>
#include <QToolButton>

namespace FBW = FeedbackWord;

namespace {
// Every caption goes through the "QLabel" translation context, including the captions of buttons.
QString label(const char *source) { return QCoreApplication::translate("QLabel", source); }

// Band and AUTO switches on: the green look with 4 px corners.
const char *const BandSwitchOn = InputSheet::ShapeOn;
// The value button whose quantity the band's slider edits, and the other two.
constexpr char ModeSelected[] = "border-radius: 3px;            background-color: rgb(134, 185, 223);            "
                                "border: 1px solid rgb(0, 179, 255)";
constexpr char ModeUnselected[] = "border-radius: 3px;            background-color: rgb(255, 255, 255);            "
                                  "border: 1px solid rgb(130, 130, 130);";

constexpr int SwitchCount = FBW::Bands + 1;  // six bands and AUTO
// The last send id is the MAIN button's place, so send buttons use ids 0 to MainSendId - 1.
constexpr int MainSendId = FBW::BusOutCount - 1;
// A slider edits frequency in hertz between FreqMin and FreqMax; gain and Q are edited as indices
// from 0 to IndexMax.
constexpr int FreqMin = 20, FreqMax = 20000, IndexMax = 120;

// A gain index counts half-decibel steps of cut: index 12 gives "-6.0". qText turns index 12 into
// "6.0".
QString gainText(int index) { return QString::number(-index * 0.5, 'f', 1); }
QString qText(int index) { return QString::number(index * 0.5, 'f', 1); }

// The widget getters can return nullptr for an id outside the form's range, so a missing widget is
// skipped.
void setSheet(QWidget *w, const char *sheet)
{
    if (w)
        w->setStyleSheet(QString::fromLatin1(sheet));
}

// The mappers' mapped(int) signal is connected by signal name, so the slot's argument is the id
// given to setMapping.
void connectMapped(QSignalMapper *mapper, QObject *receiver, const char *slot)
{
    QObject::connect(mapper, SIGNAL(mapped(int)), receiver, slot);
}
}  // namespace

K_FeedBackDialog::K_FeedBackDialog(int unitItem, QWidget *parent)
    : QDialog(parent), ui(new Ui_K_FeedBackDialog), m_unitItem(unitItem)
{
    // Removes the title bar's help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);

    // All seven mappers are children of the dialog and are deleted with it.
    sourceMapper = new QSignalMapper(this);
    sendMapper = new QSignalMapper(this);
    switchMapper = new QSignalMapper(this);
    gainMapper = new QSignalMapper(this);
    freqMapper = new QSignalMapper(this);
    qMapper = new QSignalMapper(this);
    sliderMapper = new QSignalMapper(this);

    // Source ids run up to lastMonoItem inclusive.
    for (int id = 0; id <= lastMonoItem; ++id)
        AllData::mapClicked(GetCHButton(id), sourceMapper, id);
    connectMapped(sourceMapper, this, SLOT(CHButtonClick_slot(int)));
    // Only the sends the console has get a connection; usedSendCount never reaches the MAIN id.
    for (int id = 0; id < usedSendCount(); ++id)
        AllData::mapClicked(GetOUTButton(id), sendMapper, id);
    connectMapped(sendMapper, this, SLOT(OUTButtonClick_slot(int)));
    connect(ui->toolButton_MAIN, SIGNAL(clicked()), this, SLOT(MainButtonClick_Slot()));
    for (int id = 0; id < SwitchCount; ++id)
        AllData::mapClicked(GetSWButton(id), switchMapper, id);
    connectMapped(switchMapper, this, SLOT(PEQ_SW_ButtonClick_slot(int)));
    for (int band = 0; band < FBW::Bands; ++band)
        AllData::mapClicked(GetGainButton(band), gainMapper, band);
    connectMapped(gainMapper, this, SLOT(Gain_ButtonClick_slot(int)));
    for (int band = 0; band < FBW::Bands; ++band)
        AllData::mapClicked(GetFreqButton(band), freqMapper, band);
    connectMapped(freqMapper, this, SLOT(Freq_ButtonClick_slot(int)));
    for (int band = 0; band < FBW::Bands; ++band)
        AllData::mapClicked(GetQButton(band), qMapper, band);
    connectMapped(qMapper, this, SLOT(QVAL_ButtonClick_slot(int)));
    // The slider's value is dropped by the mapper; PEQ_SliderChange_slot reads it back from the
    // slider.
    for (int band = 0; band < FBW::Bands; ++band) {
        DSlider *s = GetPEQSlider(band);
        sliderMapper->setMapping(s, band);
        connect(s, SIGNAL(valueChanged(int)), sliderMapper, SLOT(map()));
    }
    connectMapped(sliderMapper, this, SLOT(PEQ_SliderChange_slot(int)));

    // Hides model-specific buttons once, using modelIndex as it is when the dialog is built.
    HideForModel();
}

K_FeedBackDialog::~K_FeedBackDialog()
{
    delete ui;
}

// ---- Widgets and store words -------------------------------------------------

QToolButton *K_FeedBackDialog::GetCHButton(int id) const { return ui->sourceButton(id); }
QToolButton *K_FeedBackDialog::GetOUTButton(int id) const { return ui->sendButton(id); }
QToolButton *K_FeedBackDialog::GetSWButton(int id) const { return ui->switchButton(id); }
QPushButton *K_FeedBackDialog::GetGainButton(int band) const { return ui->gainButton(band); }
QPushButton *K_FeedBackDialog::GetFreqButton(int band) const { return ui->freqButton(band); }
QPushButton *K_FeedBackDialog::GetQButton(int band) const { return ui->qButton(band); }
DSlider *K_FeedBackDialog::GetPEQSlider(int band) const { return ui->bandSlider(band); }

// Can return nullptr, so every method that touches the record checks it first.
FeedbackRecord *K_FeedBackDialog::record() const { return Store::feedback(m_unitItem); }

// Offset of this unit from the first unit; for example, the second unit gets 1 and uses channel
// word FeedbackInsert + 1.
int K_FeedBackDialog::unitIndex() const { return m_unitItem - fb1Item; }

// Returns nullptr when the unit has no record, the channel lies outside 0..lastMonoItem, or the
// channel has no record.
int32_t *K_FeedBackDialog::sourceWord(int channel) const
{
    if (!record() || channel < 0 || channel > lastMonoItem)
        return nullptr;
    ChannelRecord *c = Store::channel(channel);
    return c ? &(*c)[ChannelWord::FeedbackInsert + unitIndex()] : nullptr;
}

int K_FeedBackDialog::usedSendCount() const
{
    // Counts the aux items the Store has; for example, aux items 40 to 47 give 8, and the result
    // is clamped to 0..MainSendId.
    const int count = lastAuxItem - Store::firstAuxItem() + 1;
    return qBound(0, count, MainSendId);
}

void K_FeedBackDialog::send(int code, int sub)
{
    // Frames are built for the console side with this unit as the item; an empty frame sends
    // nothing.
    const BuiltFrame built = AllData::buildFrame(Side::Console, code, m_unitItem, sub, -1);
    if (!built.isEmpty())
        emit CommunicationWrite(built.check, built.frame);
}

// ---- Labels and model --------------------------------------------------------

void K_FeedBackDialog::HideForModel()
{
    // Other models keep every source button and the form's size.
    if (modelIndex == Store::K24) {
        for (int id = 24; id < Ui_K_FeedBackDialog::SourceCount; ++id)
            GetCHButton(id)->setVisible(false);
        setFixedSize(1088, 320);
    } else if (modelIndex == Store::K20) {
        for (int id = 16; id < Ui_K_FeedBackDialog::SourceCount; ++id)
            GetCHButton(id)->setVisible(false);
        ui->toolButton_AUX7->setVisible(false);
        setFixedSize(1020, 320);
    }
}

void K_FeedBackDialog::RetranslateLabels()
{
    ui->label_T_GAIN->setText(label("增益(dB)："));
    ui->label_T_FREQ->setText(label("频率(Hz)："));
    ui->label_CH->setText(label("开关源"));
    ui->label_FB->setText(label("啸叫点"));
    ui->label_OUT->setText(label("派送开关"));

    const QString ch = label("通道");
    for (int id = 0; id < Ui_K_FeedBackDialog::SourceCount; ++id)
        GetCHButton(id)->setText(ch + QString::number(id + 1));

    // Send captions by model; the suffix follows the translated "辅助".
    const QString aux = label("辅助");
    // All three models caption sends 0 to 3 as AUX1 to AUX4; on K20 the table below then relabels
    // ids 2 and 3 with pairs.
    for (int id = 0; id < 4; ++id)
        GetOUTButton(id)->setText(aux + QString::number(id + 1));
    struct Caption {
        int id;
        const char *suffix;
    };
    static const Caption k32[] = {{4, "5"},  {5, "6"},      {6, "7"},      {7, "8"},
                                  {8, "9"},  {9, "10"},     {10, "11/12"}, {11, "13/14"}};
    static const Caption k24[] = {{4, "5/6"}, {5, "7/8"}, {6, "9/10"}, {7, "11/12"}, {8, "13/14"}};
    static const Caption k20[] = {{2, "3/4"}, {3, "5/6"}, {4, "7/8"}};
    // Each table gives a send id and its caption suffix. K32 uses ids 4 to 11 and hides nothing,
    // because firstHidden starts at MainSendId.
    const Caption *first = k32, *last = k32 + 8;
    int firstHidden = MainSendId;
    if (modelIndex == Store::K24) {
        // K24 captions ids 4 to 8 with pairs and hides ids 9 up to MainSendId - 1. K20 captions
        // ids 2 to 4 and hides from id 5.
        first = k24, last = k24 + 5, firstHidden = 9;
    } else if (modelIndex == Store::K20) {
        first = k20, last = k20 + 3, firstHidden = 5;
    }
    for (const Caption *c = first; c != last; ++c)
        GetOUTButton(c->id)->setText(aux + QLatin1String(c->suffix));
    for (int id = firstHidden; id < MainSendId; ++id)
        GetOUTButton(id)->setVisible(false);
    // One send button of the grid is narrower than a paired caption such as "AUX7/8".
    for (int id = 0; id < MainSendId; ++id)
        InputStrips::fitButtonText(GetOUTButton(id));

    ui->toolButton_MAIN->setText(label("主输出"));
    setWindowTitle(label("反馈抑制"));
}

// ---- Loading -----------------------------------------------------------------

void K_FeedBackDialog::showEvent(QShowEvent *event)
{
    // Reloads before the base handler runs, so the dialog never appears with stale values.
    RefreshFromData();
    QDialog::showEvent(event);
}

void K_FeedBackDialog::showBandValues(int band)
{
    const FeedbackRecord *r = record();
    if (!r)
        return;
    GetGainButton(band)->setText(gainText((*r)[FBW::BandGain + band]));
    // Frequency is shown as stored, in hertz, with no scaling.
    GetFreqButton(band)->setText(QString::number((*r)[FBW::BandFreq + band]));
    GetQButton(band)->setText(qText((*r)[FBW::BandQ + band]));
}

void K_FeedBackDialog::setSlider(int band, int minimum, int maximum, int value)
{
    DSlider *s = GetPEQSlider(band);
    // setRange can clamp the value and setValue changes it; both emit valueChanged, so the guard
    // makes the slider slot return without storing or sending.
    sliderGuard = true;
    s->setRange(minimum, maximum);
    s->setValue(value);
    sliderGuard = false;
}

void K_FeedBackDialog::RefreshFromData()
{
    FeedbackRecord *r = record();
    if (!r)
        return;
    // While this is set, slider changes store but do not send; setSlider's guard already blocks
    // them here.
    refreshing = true;
    // Bounded by both the model's last mono item and the number of source buttons on the form.
    for (int id = 0; id <= lastMonoItem && id < Ui_K_FeedBackDialog::SourceCount; ++id) {
        const int32_t *w = sourceWord(id);
        setSheet(GetCHButton(id), w && *w ? StyleSheet::SwitchOn : StyleSheet::SwitchOff);
    }
    for (int id = 0; id < usedSendCount(); ++id)
        setSheet(GetOUTButton(id), (*r)[FBW::BusOut + id] ? StyleSheet::SwitchOn : StyleSheet::SwitchOff);
    setSheet(ui->toolButton_MAIN, (*r)[FBW::MainOut] ? StyleSheet::SwitchOn : StyleSheet::SwitchOff);
    for (int band = 0; band < FBW::Bands; ++band) {
        setSheet(GetSWButton(band), (*r)[FBW::BandOn + band] ? BandSwitchOn : StyleSheet::SwitchOff);
        showBandValues(band);
        (*r)[FBW::SliderMode + band] = GainMode;
        // The store's slider mode for each band was just set back to gain, so the gain button is
        // marked and the slider gets the gain range and value.
        ShowGainMode(band);
        setSlider(band, 0, IndexMax, (*r)[FBW::BandGain + band]);
    }
    // AUTO is read from its own AutoOn word and painted on the seventh switch button.
    setSheet(ui->toolButton_SW_7, (*r)[FBW::AutoOn] ? BandSwitchOn : StyleSheet::SwitchOff);
    refreshing = false;
}

// ---- Mode marking ------------------------------------------------------------

void K_FeedBackDialog::markMode(int band, int mode)
{
    // The array is indexed by the mode values 0 to 2; any other mode leaves all three buttons
    // unselected.
    QPushButton *buttons[3] = {GetGainButton(band), GetFreqButton(band), GetQButton(band)};
    for (int m = 0; m < 3; ++m)
        setSheet(buttons[m], m == mode ? ModeSelected : ModeUnselected);
}

void K_FeedBackDialog::ShowGainMode(int band) { markMode(band, GainMode); }
void K_FeedBackDialog::ShowFreqMode(int band) { markMode(band, FreqMode); }
void K_FeedBackDialog::ShowQMode(int band) { markMode(band, QMode); }

// ---- Edits -------------------------------------------------------------------

void K_FeedBackDialog::CHButtonClick_slot(int num)
{
    // Flips the channel's word for this unit and sends with the channel as the sub id.
    int32_t *w = sourceWord(num);
    if (!w)
        return;
    *w = *w ? 0 : 127;
    setSheet(GetCHButton(num), *w ? StyleSheet::SwitchOn : StyleSheet::SwitchOff);
    send(BuildCode::FeedbackInsert, num);
}

void K_FeedBackDialog::OUTButtonClick_slot(int num)
{
    FeedbackRecord *r = record();
    // Checked against BusOutCount rather than usedSendCount.
    if (!r || num < 0 || num >= FBW::BusOutCount)
        return;
    int32_t &w = (*r)[FBW::BusOut + num];
    w = w ? 0 : 127;
    setSheet(GetOUTButton(num), w ? StyleSheet::SwitchOn : StyleSheet::SwitchOff);
    send(BuildCode::AuxSend, num);
}

void K_FeedBackDialog::MainButtonClick_Slot()
{
    FeedbackRecord *r = record();
    if (!r)
        return;
    int32_t &w = (*r)[FBW::MainOut];
    w = w ? 0 : 127;
    setSheet(ui->toolButton_MAIN, w ? StyleSheet::SwitchOn : StyleSheet::SwitchOff);
    // MAIN is sent with the ToLeft code and sub id 0.
    send(BuildCode::ToLeft, 0);
}

void K_FeedBackDialog::PEQ_SW_ButtonClick_slot(int num)
{
    FeedbackRecord *r = record();
    if (!r || num < 0 || num >= SwitchCount)
        return;
    // Words 0..5 are the band switches and word 6 the AUTO switch.
    int32_t &w = (*r)[FBW::BandOn + num];
    w = w ? 0 : 127;
    setSheet(GetSWButton(num), w ? BandSwitchOn : StyleSheet::SwitchOff);
    send(BuildCode::FeedbackBandOn, num);
}

// Only changes what the slider edits; setSlider's guard stops the range change from storing or
// sending.
void K_FeedBackDialog::Gain_ButtonClick_slot(int num)
{
    FeedbackRecord *r = record();
    if (!r || num < 0 || num >= FBW::Bands)
        return;
    (*r)[FBW::SliderMode + num] = GainMode;
    setSlider(num, 0, IndexMax, (*r)[FBW::BandGain + num]);
    ShowGainMode(num);
}

void K_FeedBackDialog::Freq_ButtonClick_slot(int num)
{
    FeedbackRecord *r = record();
    if (!r || num < 0 || num >= FBW::Bands)
        return;
    (*r)[FBW::SliderMode + num] = FreqMode;
    // The slider switches to the 20 to 20000 Hz range, starting from the stored frequency.
    setSlider(num, FreqMin, FreqMax, (*r)[FBW::BandFreq + num]);
    ShowFreqMode(num);
}

void K_FeedBackDialog::QVAL_ButtonClick_slot(int num)
{
    FeedbackRecord *r = record();
    if (!r || num < 0 || num >= FBW::Bands)
        return;
    (*r)[FBW::SliderMode + num] = QMode;
    setSlider(num, 0, IndexMax, (*r)[FBW::BandQ + num]);
    ShowQMode(num);
}

void K_FeedBackDialog::PEQ_SliderChange_slot(int num)
{
    // Set while setSlider or setSynchronized moves the slider from code.
    if (sliderGuard)
        return;
    FeedbackRecord *r = record();
    if (!r || num < 0 || num >= FBW::Bands)
        return;
    const int v = GetPEQSlider(num)->value();
    // The band's stored slider mode decides which word the new value goes to and which button text
    // is updated.
    switch ((*r)[FBW::SliderMode + num]) {
    case GainMode:
        GetGainButton(num)->setText(gainText(v));
        (*r)[FBW::BandGain + num] = v;
        break;
    case FreqMode:
        GetFreqButton(num)->setText(QString::number(v));
        (*r)[FBW::BandFreq + num] = v;
        break;
    case QMode:
        GetQButton(num)->setText(qText(v));
        (*r)[FBW::BandQ + num] = v;
        break;
    default:
        break;
    }
    // Sends the whole band with the band as the sub id.
    if (!refreshing)
        send(BuildCode::EqBand, num);
}

// ---- Console changes ---------------------------------------------------------

void K_FeedBackDialog::setSynchronized(int type, int item, int index, int, int, int, int)
{
    VLOG(QStringLiteral("66666666666"));
    FeedbackRecord *r = record();
    // Echoes for items other than feedback units, or arriving when this unit has no record, are
    // ignored.
    if (!r || !Store::isFeedbackItem(item))
        return;
    // Source echoes name the first unit and carry the channel in index; every
    // other echo names the unit it changed, and this dialog shows only its own.
    if (type != ParamId::FeedbackInsert && item != m_unitItem)
        return;

    switch (type) {
    // Reloads all three texts, then moves the slider only to the quantity it edits now, under the
    // guard so the echo is not sent back.
    case ParamId::EqBand: {
        if (index < 0 || index >= FBW::Bands)
            return;
        showBandValues(index);
        const int mode = (*r)[FBW::SliderMode + index];
        // An unknown mode gives -1 and the slider is left where it is.
        const int word = mode == GainMode ? FBW::BandGain : mode == FreqMode ? FBW::BandFreq
                       : mode == QMode    ? FBW::BandQ
                                          : -1;
        if (word >= 0) {
            DSlider *s = GetPEQSlider(index);
            sliderGuard = true;
            s->setValue((*r)[word + index]);
            sliderGuard = false;
        }
        break;
    }
    case ParamId::MainAssign:
        setSheet(ui->toolButton_MAIN, (*r)[FBW::MainOut] ? StyleSheet::SwitchOn : StyleSheet::SwitchOff);
        break;
    case ParamId::OutAssign:
    case ParamId::AuxSend:
        // Send id 12 is the MAIN button's place in the send table.
        if (index < 0 || index >= FBW::BusOutCount)
            return;
        setSheet(GetOUTButton(index), (*r)[FBW::BusOut + index] ? StyleSheet::SwitchOn : StyleSheet::SwitchOff);
        break;
    // index is the channel; sourceWord reads that channel's word for this dialog's own unit.
    case ParamId::FeedbackInsert: {
        const int32_t *w = sourceWord(index);
        if (!w)
            return;
        setSheet(GetCHButton(index), *w ? StyleSheet::SwitchOn : StyleSheet::SwitchOff);
        break;
    }
    case ParamId::FeedbackBandOn:
        // Ids 0 to 6 cover the six band switches and AUTO.
        if (index < 0 || index >= SwitchCount)
            return;
        setSheet(GetSWButton(index), (*r)[FBW::BandOn + index] ? BandSwitchOn : StyleSheet::SwitchOff);
        break;
    default:
        break;
    }
}
