// Bus page edits: every control writes the loaded bus's record first, updates
// its read-out, and sends one message built from the store. Also the chart
// operations the console page hands to the page.
#include "buspage.h"

#include "alldata.h"
#include "buildcodes.h"
#include "chartview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"

#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {
using PageParts::msText;

// What each slider edit stores, shows and sends; the same on both pages.
struct EditRule {
    // Index of the record word the edit stores and reads back for its read-out.
    int word;
    // Build code handed to send() after the word is stored.
    int code;
    // Sub-index handed to send(): 0 and 1 pick the left and right delay rows, and -1 is used by
    // every other edit.
    int sub;
    // Turns a stored value into the read-out text; a null result leaves the label as it is.
    QString (*text)(int);
};

// Indexed by the Edit enum, so the rows must stay in enum order. For example, an attack value of
// 64 shows msText(64*500/127) = msText(251), because of integer division, and a release value of
// 64 shows msText(1007).
const EditRule editRules[BusPage::EditCount] = {
    {OutputWord::LimAttack, BuildCode::Dynamics, -1, [](int v) { return msText(v * 500 / 127); }},
    {OutputWord::LimRelease, BuildCode::Dynamics, -1, [](int v) { return msText(v * 2000 / 127); }},
    {OutputWord::LimThreshold, BuildCode::Dynamics, -1, &ValueText::thresholdText},
    {OutputWord::LimRatio, BuildCode::Dynamics, -1, &ValueText::ratioText},
    {OutputWord::LimOutGain, BuildCode::Dynamics, -1,
     [](int v) { return QString::number(ValueText::outGainToDb(v)) + QStringLiteral("dB"); }},
    {OutputWord::DelayLeft, BuildCode::Delay, 0, &BusPage::delayText},
    {OutputWord::DelayRight, BuildCode::Delay, 1, &BusPage::delayText},
    {OutputWord::FreqShift, BuildCode::FreqShift, -1, &ValueText::feedbackPointText},
    {OutputWord::Pan, BuildCode::Pan, -1, &ValueText::panText},
};

// Bounds of a stored EQ gain index; every write of an EqGain word is clamped to 0..240.
constexpr int MinGainIndex = 0;
constexpr int MaxGainIndex = 240;
}  // namespace

// A profile's own delayText replaces the table's formatter for the two delay edits only; every
// other edit always uses its editRules entry.
QString BusPage::editText(Edit edit, int value) const
{
    if (m_profile.delayText && (edit == EditDelayLeft || edit == EditDelayRight))
        return m_profile.delayText(value);
    return editRules[edit].text(value);
}

// Shows the stored value, not a new one. Setting the slider can emit valueChanged and reach
// editValue, where the spec's focus and ready gates decide whether anything is stored and sent.
void BusPage::showEditValue(Edit edit)
{
    const EditRule &rule = editRules[edit];
    const int v = word(rule.word);
    const QString text = editText(edit, v);
    // A null text (delay of an unknown console generation) keeps the label.
    if (c.editLabel[edit] && !text.isNull())
        c.editLabel[edit]->setText(text);
    if (c.editSlider[edit])
        c.editSlider[edit]->setValue(v);
}

void BusPage::editValue(Edit edit, int value)
{
    const EditSpec &spec = m_profile.edits[edit];
    // These gates let load- and echo-driven slider moves pass without writing or sending.
    if (spec.needsReady && !m_ready)
        return;
    if (spec.needsFocus && !(c.editSlider[edit] && c.editSlider[edit]->hasFocus()))
        return;
    // Null before the first load, or on a unit page while the window shows another unit; nothing
    // is stored or sent then.
    OutputRecord *rec = editRecord();
    if (!rec)
        return;
    const EditRule &rule = editRules[edit];
    (*rec)[rule.word] = value;
    const QString text = editText(edit, value);
    if (c.editLabel[edit] && !text.isNull())
        c.editLabel[edit]->setText(text);
    // With an unknown console generation the codec builds no delay message.
    send(rule.code, rule.sub);
}

// ---- Switches ------------------------------------------------------------------

void BusPage::allButtonSlot_SW(int num)
{
    // Clicks only (the group never sees a refresh); no bus, no record to toggle.
    OutputRecord *rec = editRecord();
    if (!rec)
        return;
    // Toggles between 0 and 127, so any nonzero stored value becomes 0. An id without a spec
    // stores and sends nothing, but its button is still refreshed below.
    if (const SwitchSpec *spec = switchSpec(num)) {
        (*rec)[spec->word] = (*rec)[spec->word] == 0 ? 127 : 0;
        send(spec->code, spec->sub);
    }
    RefreshButton(num);
}

// ---- EQ bands ----------------------------------------------------------------

void BusPage::all_Slider_DB_slot(int band)
{
    // The gain index is clamped to 0..240 before it is stored; CommitBandGain then derives the dB
    // shown from the stored index.
    if (!m_ready || !editRecord() || !BandGainSlider(band))
        return;
    (*editRecord())[OutputWord::EqGain + band] = std::clamp(BandGainSlider(band)->value(), MinGainIndex, MaxGainIndex);
    CommitBandGain(band, true);
}

void BusPage::all_LineEdit_DB_slot(int band)
{
    QLineEdit *edit = BandGainEdit(band);
    if (!m_ready || !editRecord() || !edit)
        return;
    // QString::toFloat gives 0 for text that is not a number, so such input becomes 0 dB; typed
    // values outside ±12 dB are pinned to the limit.
    const float db = std::clamp(edit->text().toFloat(), -12.0f, 12.0f);
    (*editRecord())[OutputWord::EqGain + band] = std::clamp(AllData::dbToGainIndex(db), MinGainIndex, MaxGainIndex);
    CommitBandGain(band, true);
    edit->clearFocus();
}

void BusPage::all_LineEdit_Freq_slot(int band)
{
    QLineEdit *edit = BandFreqEdit(band);
    if (!m_ready || !editRecord() || !edit)
        return;
    const float typed = edit->text().toFloat();
    // "25000" gives 20000, "10" gives 20, and "440.7" is truncated to 440. Non-numeric text reads
    // as 0 and so becomes 20.
    const int hz = typed > 20000.0f ? 20000 : (typed < 20.0f ? 20 : int(typed));
    (*editRecord())[OutputWord::EqFreq + band] = hz;
    CommitBandFreq(band, hz, true);
    edit->clearFocus();
}

void BusPage::all_DoubleSpinBox_Q_slot(int band)
{
    DDoubleSpinBox *box = BandQSpinBox(band);
    if (!m_ready || !editRecord() || !box)
        return;
    const float q = float(box->value());
    (*editRecord())[OutputWord::EqQ + band] = AllData::qToIndex(double(q));
    CommitBandQ(band, q, true);
    // Focus stays on the box unless Enter was pressed, so arrow or wheel steps can keep editing
    // the same band.
    if (box->isEnterPressed())
        box->clearFocus();
}

void BusPage::CommitBandGain(int band, bool updateChart)
{
    // Guards on record() rather than editRecord(), so the value sent is always the one already in
    // the store.
    if (!validBand(band) || !record())
        return;
    const float db = AllData::gainIndexToDb(word(OutputWord::EqGain + band));
    PageParts::editBandOnChart(chart, band, PageParts::BandValue::Gain, db, updateChart);
    ShowBandGain(band, db);
    // The band index is the sub-index, so one message carries that band's gain, frequency and Q as
    // stored.
    send(BuildCode::EqBand, band);
}

void BusPage::CommitBandFreq(int band, int hz, bool updateChart)
{
    if (!validBand(band) || !record())
        return;
    PageParts::editBandOnChart(chart, band, PageParts::BandValue::Freq, float(hz), updateChart);
    ShowBandFreq(band, float(hz));
    send(BuildCode::EqBand, band);
}

void BusPage::CommitBandQ(int band, float q, bool updateChart)
{
    if (!validBand(band) || !record())
        return;
    PageParts::editBandOnChart(chart, band, PageParts::BandValue::Q, q, updateChart);
    ShowBandQ(band, q);
    send(BuildCode::EqBand, band);
}

// ---- Cut filters ---------------------------------------------------------------

void BusPage::cutTypeChosen(int which, int index)
{
    // Indexes outside CutBypass..CutLinkwitz24 are ignored, with nothing stored, drawn or sent.
    if (!m_ready || !editRecord() || index < CutBypass || index > CutLinkwitz24)
        return;
    (*editRecord())[which == 0 ? OutputWord::LowCutType : OutputWord::HighCutType] = index;
    PageParts::setCutTypeOnChart(chart, which, index);
    // The type message carries `which` as its sub-index, while the cut frequency message below
    // sends -1.
    send(which == 0 ? BuildCode::LowCutType : BuildCode::HighCutType, which);
}

void BusPage::cutSliderMoved(int which, int position)
{
    if (!m_ready || !editRecord())
        return;
    // The chart converts the slider position to Hz and updates the read-out; the returned Hz is
    // what gets stored.
    const int hz = PageParts::moveCutOnChart(chart, which, position, c.cutLabel[which]);
    (*editRecord())[which == 0 ? OutputWord::LowCutFreq : OutputWord::HighCutFreq] = hz;
    send(which == 0 ? BuildCode::LowCutFreq : BuildCode::HighCutFreq, -1);
}

// ---- Chart operations ----------------------------------------------------------

void BusPage::FocusBand(int band)
{
    if (DSlider *s = BandGainSlider(band))
        s->setFocus(Qt::OtherFocusReason);
}

void BusPage::OnCurveChanged(GEQ_Param param)
{
    OutputRecord *rec = editRecord();
    if (!rec)
        return;
    // A chart drag moves the page's widgets; clearing ready keeps their own slots from sending a
    // second time.
    m_ready = false;  // the widgets moved below send nothing of their own
    const int element = param.element();
    const int hz = std::clamp(param.freqHz(), 20, 20000);
    if (validBand(element)) {
        const int b = element;
        (*rec)[OutputWord::EqFreq + b] = hz;
        (*rec)[OutputWord::EqGain + b] =
            std::clamp(AllData::dbToGainIndex(param.gainDb), MinGainIndex, MaxGainIndex);
        (*rec)[OutputWord::EqQ + b] = AllData::qToIndex(double(param.q));
        // updateChart is false because the chart already holds these values. Each Commit sends an
        // EqBand frame, so one band drag emits three.
        CommitBandGain(b, false);
        CommitBandFreq(b, hz, false);
        CommitBandQ(b, param.q, false);
    } else if (element == EqLowCutHandle || element == EqHighCutHandle) {
        const int which = element == EqLowCutHandle ? 0 : 1;
        (*rec)[which == 0 ? OutputWord::LowCutFreq : OutputWord::HighCutFreq] = hz;
        // The slider follows the chart's own position for the new cut frequency rather than a
        // value computed here.
        if (c.cutSlider[which])
            c.cutSlider[which]->setValue(chart->cutFilterSliderPos(which));
        if (c.cutLabel[which])
            c.cutLabel[which]->setText(QString::number(hz) + QStringLiteral("Hz"));
        send(which == 0 ? BuildCode::LowCutFreq : BuildCode::HighCutFreq, -1);
    }
    m_ready = true;
}

void BusPage::ResizeCurve()
{
    if (!record())
        return;
    // Only the cut read-outs and sliders are redrawn, with fromEcho false; ready is cleared so
    // moving the sliders sends nothing.
    m_ready = false;
    for (int which = 0; which < 2; ++which)
        showCutFreq(which, false);
    m_ready = true;
}
