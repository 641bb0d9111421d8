// Input page edits: every control writes the shown item's record first,
// updates its read-out, sends one message built from the store, and (on the
// mono page, while linked) copies the words it wrote into the partner's
// record. Also the chart operations the console page hands to the page.
#include "inputpagebase.h"

#include "alldata.h"
#include "buildcodes.h"
#include "chartview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "debuglog.h"
#include "dslider.h"
#include "inputsheets.h"
#include "questionguard.h"
#include "uiservices.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {
using PageParts::msText;

// What each slider edit stores, shows and sends; the same on every input page.
struct EditRule {
    // Record word the edit stores; pan skips it when the profile keeps sends in the unit block.
    int word;
    // Build code sent after storing.
    int code;
    // Sub passed to send: 0 for delay, -1 for all other edits.
    int sub;
    // Whether the stored word is also copied into the linked partner's record.
    bool followsPartner;
    // Formats a stored value for the read-out. It is nullptr only for delay, which editText
    // formats itself.
    QString (*text)(int);
};

// Indexed by Edit, so the rows follow the Edit enum order. Gate threshold shows 3*v-135 dB (v 45
// gives 0dB); compressor attack shows v*500/127 ms (127 gives 500ms) and release v*2000/127 ms.
const EditRule editRules[InputPageBase::EditCount] = {
    {ChannelWord::Gain, BuildCode::Gain, -1, true, &ValueText::inputGainText},
    {ChannelWord::Delay, BuildCode::Delay, 0, false, nullptr},  // text from the profile's delay step
    {ChannelWord::Pan, BuildCode::Pan, -1, false, &ValueText::panText},
    {ChannelWord::FreqShift, BuildCode::FreqShift, -1, false, &ValueText::feedbackPointText},
    {ChannelWord::GateThreshold, BuildCode::Gate, -1, true,
     [](int v) { return QString::number(3 * v - 135) + QStringLiteral("dB"); }},
    {ChannelWord::GateAttack, BuildCode::Gate, -1, true, &msText},
    {ChannelWord::GateHold, BuildCode::Gate, -1, true, &msText},
    {ChannelWord::GateRelease, BuildCode::Gate, -1, true, &msText},
    {ChannelWord::CompThreshold, BuildCode::Dynamics, -1, true, &ValueText::thresholdText},
    {ChannelWord::CompRatio, BuildCode::Dynamics, -1, true, &ValueText::ratioText},
    {ChannelWord::CompAttack, BuildCode::Dynamics, -1, true, [](int v) { return msText(v * 500 / 127); }},
    {ChannelWord::CompRelease, BuildCode::Dynamics, -1, true, [](int v) { return msText(v * 2000 / 127); }},
    {ChannelWord::CompOutGain, BuildCode::Dynamics, -1, true,
     [](int v) { return QString::number(ValueText::outGainToDb(v)) + QStringLiteral("dB"); }},
};

// Range of the stored EQ gain index; dragged, typed and chart gains are clamped into it before
// storing.
constexpr int MinGainIndex = 0;
constexpr int MaxGainIndex = 240;
}  // namespace

// Delay counts steps of the profile's delayStepMs, shown with one decimal: with a 0.5 step, value
// 3 shows 1.5ms.
QString InputPageBase::editText(Edit edit, int value) const
{
    if (edit == EditDelay)
        return QString::number(double(float(value * m_profile.delayStepMs)), 'f', 1) + QStringLiteral("ms");
    return editRules[edit].text(value);
}

int InputPageBase::editStored(Edit edit) const
{
    // The pan of a unit input lives in the unit's block.
    return edit == EditPan ? sendValue(SendValue::Pan, 0) : word(editRules[edit].word);
}

// Loading and echoes use this: the label and the slider both take the stored value, never a
// widget's value.
void InputPageBase::showEditValue(Edit edit)
{
    const int v = editStored(edit);
    if (c.editLabel[edit])
        c.editLabel[edit]->setText(editText(edit, v));
    if (c.editSlider[edit])
        c.editSlider[edit]->setValue(v);
}

// beforeEdit runs even when editing is then refused. After that the order is store, read-out,
// afterStore, send, partner copy, so send builds its message from the value just stored.
void InputPageBase::editValue(Edit edit, int value)
{
    beforeEdit(edit, value);
    if (!canEdit())
        return;
    // The frequency-shift slider must also hold the keyboard focus: the user
    // is moving it, not a load or an echo.
    if (edit == EditFreqShift && !(c.editSlider[edit] && c.editSlider[edit]->hasFocus()))
        return;
    ChannelRecord *rec = record();
    if (!rec)
        return;
    const EditRule &rule = editRules[edit];
    // Pan goes into the unit block only on profiles with sendsInUnitBlock. Only then is it sent
    // with the block's pan code instead of BuildCode::Pan.
    const bool inBlock = edit == EditPan && m_profile.sendsInUnitBlock;
    if (inBlock)
        storeSendValue(SendValue::Pan, 0, value);
    else
        (*rec)[rule.word] = value;
    if (c.editLabel[edit])
        c.editLabel[edit]->setText(editText(edit, editStored(edit)));
    afterStore(edit, value);
    send(inBlock ? sendCode(SendValue::Pan) : rule.code, rule.sub);
    // Pan's rule has followsPartner false, so a pan edit never reaches the partner.
    if (rule.followsPartner)
        followPartner({rule.word});
}

// Sends 0 to 3 only. The index is both the sub of the message and the offset from
// ChannelWord::FxSend in the partner copy. The parameter shadows the method, hence this->send
// below.
void InputPageBase::editFxSend(int send, int value)
{
    if (!canEdit() || send < 0 || send > 3 || !record())
        return;
    storeSendValue(SendValue::FxSend, send, value);
    AllData::setLevelLabel(c.fxLabel[send], sendValue(SendValue::FxSend, send));
    this->send(sendCode(SendValue::FxSend), send);
    followPartner({ChannelWord::FxSend + send});
}

// The level is read from the aux slider itself. A row at or past auxRowCount, or one without a
// slider, does nothing.
void InputPageBase::allSendVOL(int num)
{
    if (!canEdit() || num < 0 || num >= auxRowCount() || !c.auxSlider[num])
        return;
    const int value = c.auxSlider[num]->value();
    storeSendValue(SendValue::AuxLevel, num, value);
    AllData::setLevelLabel(c.auxLabel[num], sendValue(SendValue::AuxLevel, num));
    afterAuxStore(num, value);
    send(sendCode(SendValue::AuxLevel), num);
    // Aux levels kept in the unit block are not copied to a partner; only channel-record aux words
    // are.
    if (!m_profile.sendsInUnitBlock)
        followPartner({m_profile.words.auxSend + num});
}

void InputPageBase::allButtonType(int num)
{
    // Store and look happen whatever the flag: loading and echoes show the
    // knee through here; only the message needs the flag.
    ChannelRecord *rec = record();
    // Knees 0 to 2 map to c.knee[0..2]. An out-of-range num stores nothing, leaves every knee
    // button in its normal sheet and sends nothing.
    if (rec && num >= 0 && num <= 2)
        (*rec)[ChannelWord::CompKnee] = num;
    for (QAbstractButton *b : c.knee)
        if (b)
            b->setStyleSheet(QLatin1String(InputSheet::KneeNormal));
    if (num >= 0 && num <= 2 && c.knee[num])
        c.knee[num]->setStyleSheet(QLatin1String(InputSheet::KneeChosen));
    if (canEdit() && rec && num >= 0 && num <= 2)
        send(BuildCode::Dynamics, -1);
}

void InputPageBase::allButtonSlot_SW(int num)
{
    if (!canEdit())
        return;
    const SwitchSpec *spec = switchSpec(num);
    // An id with no switch spec only redraws that item.
    if (!spec) {
        RefreshItem(num);
        return;
    }
    // What the click asks for is fixed here, before any question: a report
    // that arrives while the question is open must not turn it into its opposite.
    const int old = switchValue(*spec);
    const int target = switchTarget(*spec);
    if (spec->confirm) {
        // The guard keeps the shown item and the target. After the question the click goes on only
        // while guard.holds accepts the page and the item then shown.
        const QuestionGuard guard(this, m_shownItem, target);
        const QMessageBox::StandardButton answer = UiServices::instance()->question(
            this, QString(), QCoreApplication::translate("QLabel", spec->confirm),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes)
            return;
        // The question ran an event loop: the page may have moved on.
        if (!canEdit() || !guard.holds(this, m_shownItem))
            return;
        // The console reported the asked-for value meanwhile: it has it already.
        if (switchValue(*spec) == guard.target()) {
            RefreshItem(num);
            return;
        }
    }
    switch (spec->action) {
    case SwitchAction::Toggle:
    case SwitchAction::Set: {
        if (spec->action == SwitchAction::Toggle && spec->diagnostic)
            VLOG(QString::fromUtf8(spec->diagnostic) + QString::number(old));
        // The value is read again here rather than reusing old, so a failed send restores what the
        // store held just before this write.
        const int before = switchValue(*spec);
        setSwitchValue(*spec, target);
        // A switch the console has no message for on this item (phantom
        // power of a stereo input) is not stored: the store would no longer
        // say what the console does.
        if (!send(spec->code, spec->sub)) {
            setSwitchValue(*spec, before);
            break;
        }
        if (spec->followsPartner)
            followPartner({spec->word});
        break;
    }
    case SwitchAction::Custom:
        runCustomSwitch(*spec, target);
        break;
    }
    // Every path that gets past the question ends here, so the switch shows the store, including a
    // value rolled back above.
    RefreshItem(num);
}

// ---- EQ bands ----------------------------------------------------------------

void InputPageBase::bandSliderEdited(int band, int value)
{
    if (!canEdit())
        return;
    // Band gain words are consecutive from eqGain: band 2 is eqGain+2.
    const int w = m_profile.words.eqGain + band;
    words().set(w, std::clamp(value, MinGainIndex, MaxGainIndex));
    sendBandGain(band, true);
    followPartner({w});
}

void InputPageBase::bandGainTyped(int band)
{
    if (!canEdit() || !c.bandGain[band])
        return;
    // Typed dB is clamped to ±12 before conversion, and the index is clamped again. Non-numeric
    // text reads as 0, which is 0 dB.
    const float db = std::clamp(c.bandGain[band]->text().toFloat(), -12.0f, 12.0f);
    const int w = m_profile.words.eqGain + band;
    words().set(w, std::clamp(AllData::dbToGainIndex(db), MinGainIndex, MaxGainIndex));
    sendBandGain(band, true);
    c.bandGain[band]->clearFocus();
    followPartner({w});
}

void InputPageBase::bandFreqTyped(int band)
{
    if (!canEdit() || !c.bandFreq[band])
        return;
    const double typed = c.bandFreq[band]->text().toDouble();
    // Clamped to 20 to 20000 Hz and truncated: 25000 becomes 20000, 5 becomes 20, 440.7 becomes
    // 440. Non-numeric text reads 0 and becomes 20.
    const int hz = typed > 20000 ? 20000 : (typed < 20 ? 20 : int(typed));
    const int w = m_profile.words.eqFreq + band;
    words().set(w, hz);
    sendBandFreq(band, hz, true);
    c.bandFreq[band]->clearFocus();
    followPartner({w});
}

void InputPageBase::bandQTyped(int band)
{
    if (!canEdit() || !c.bandQ[band])
        return;
    // Q is stored as an index through qToIndex but sent and shown as the spin box's float. Focus
    // is dropped only when Enter ended the edit.
    const float q = float(c.bandQ[band]->value());
    const int w = m_profile.words.eqQ + band;
    words().set(w, AllData::qToIndex(double(q)));
    sendBandQ(band, q, true);
    if (c.bandQ[band]->isEnterPressed())
        c.bandQ[band]->clearFocus();
    followPartner({w});
}

// The slider, the typed fields and the chart all end here. It reads the stored gain, moves the
// chart handle only when moveChart is true, updates the read-out and sends EqBand with the band as
// sub. Bands outside 0 to 4, or no record, do nothing.
void InputPageBase::sendBandGain(int band, bool moveChart)
{
    if (band < 0 || band > 4 || !words())
        return;
    const float db = AllData::gainIndexToDb(word(m_profile.words.eqGain + band));
    PageParts::editBandOnChart(chart, band, PageParts::BandValue::Gain, db, moveChart);
    showBandGain(band, db);
    send(BuildCode::EqBand, band);
}

// Takes hz from the caller rather than reading the store again; callers store it first.
void InputPageBase::sendBandFreq(int band, int hz, bool moveChart)
{
    if (band < 0 || band > 4 || !words())
        return;
    PageParts::editBandOnChart(chart, band, PageParts::BandValue::Freq, float(hz), moveChart);
    showBandFreq(band, float(hz));
    send(BuildCode::EqBand, band);
}

void InputPageBase::sendBandQ(int band, float q, bool moveChart)
{
    if (band < 0 || band > 4 || !words())
        return;
    PageParts::editBandOnChart(chart, band, PageParts::BandValue::Q, q, moveChart);
    showBandQ(band, q);
    send(BuildCode::EqBand, band);
}

// ---- Cut filters ---------------------------------------------------------------

void InputPageBase::cutTypeChosen(int which, int index)
{
    // Only indices from CutBypass to CutLinkwitz24 are accepted. which 0 is the low cut; any other
    // value means the high cut.
    if (!canEdit() || index < CutBypass || index > CutLinkwitz24)
        return;
    const int w = which == 0 ? m_profile.words.lowCutType : m_profile.words.highCutType;
    words().set(w, index);
    PageParts::setCutTypeOnChart(chart, which, index);
    send(which == 0 ? BuildCode::LowCutType : BuildCode::HighCutType, -1);
    followPartner({w});
}

void InputPageBase::cutSliderMoved(int which, int value)
{
    if (!canEdit())
        return;
    // The chart turns the slider position into Hz and sets the label. The store gets Hz, not the
    // slider position.
    const int hz = PageParts::moveCutOnChart(chart, which, value, which == 0 ? c.lowCutLabel : c.highCutLabel);
    const int w = which == 0 ? m_profile.words.lowCutFreq : m_profile.words.highCutFreq;
    words().set(w, hz);
    send(which == 0 ? BuildCode::LowCutFreq : BuildCode::HighCutFreq, -1);
    followPartner({w});
}

// ---- Chart operations ----------------------------------------------------------

void InputPageBase::FocusBand(int band)
{
    // Only bands 0 to 4 that have a slider take the focus.
    if (band >= 0 && band <= 4 && c.bandSlider[band])
        c.bandSlider[band]->setFocus(Qt::OtherFocusReason);
}

// Elements 0 to 4 are EQ bands; the two cut handles change only their cut frequency; any other
// element stores nothing. Both paths clamp Hz to 20 to 20000 and need a record and unitAddressed.
void InputPageBase::OnCurveChanged(GEQ_Param param)
{
    const RecordRef rec = words();
    if (!rec || !unitAddressed())
        return;
    const RecordWords &W = m_profile.words;
    m_ready = false;  // the widgets moved below send nothing of their own
    const int element = param.element();
    const int hz = std::clamp(param.freqHz(), 20, 20000);
    if (element >= 0 && element <= 4) {
        const int b = element;
        rec.set(W.eqFreq + b, hz);
        rec.set(W.eqGain + b, std::clamp(AllData::dbToGainIndex(param.gainDb), MinGainIndex, MaxGainIndex));
        rec.set(W.eqQ + b, AllData::qToIndex(double(param.q)));
        // moveChart is false because the chart is where the change came from.
        sendBandGain(b, false);
        sendBandFreq(b, hz, false);
        sendBandQ(b, param.q, false);
        followPartner({W.eqFreq + b, W.eqGain + b, W.eqQ + b});
    } else if (element == EqLowCutHandle || element == EqHighCutHandle) {
        const int which = element == EqLowCutHandle ? 0 : 1;
        const int w = which == 0 ? W.lowCutFreq : W.highCutFreq;
        rec.set(w, hz);
        if (DSlider *s = which == 0 ? c.lowCutSlider : c.highCutSlider)
            s->setValue(chart->cutFilterSliderPos(which));
        if (QLabel *l = which == 0 ? c.lowCutLabel : c.highCutLabel)
            l->setText(QString::number(hz) + QStringLiteral("Hz"));
        send(which == 0 ? BuildCode::LowCutFreq : BuildCode::HighCutFreq, -1);
        followPartner({w});
    }
    m_ready = true;
}

void InputPageBase::ResizeCurve()
{
    if (!words())
        return;
    // As in OnCurveChanged, m_ready is false so moving the cut sliders here sends nothing.
    m_ready = false;
    if (c.lowCutLabel)
        c.lowCutLabel->setText(QString::number(word(m_profile.words.lowCutFreq)) + QStringLiteral("Hz"));
    if (c.highCutLabel)
        c.highCutLabel->setText(QString::number(word(m_profile.words.highCutFreq)) + QStringLiteral("Hz"));
    if (c.lowCutSlider)
        c.lowCutSlider->setValue(chart->cutFilterSliderPos(0));
    if (c.highCutSlider)
        c.highCutSlider->setValue(chart->cutFilterSliderPos(1));
    m_ready = true;
}

void InputPageBase::RefreshCurve()
{
    if (!words())
        return;
    // showEqSection runs through rebuildQuietly, which is handed m_ready.
    PageParts::rebuildQuietly(chart, m_ready, [this] { showEqSection(); });
}
