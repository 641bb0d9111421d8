// The console page's two strips (mute, PFL, fader, meters), the EQ reset, the
// analyser switch, console changes and the LED display.

#include "mainview.h"

#include "alldata.h"
#include "buildcodes.h"
#include "dslider.h"
#include "eqdefaults.h"
#include "debuglog.h"
#include "mainview_pages.h"
#include "containersheets.h"
#include "containerstrips.h"
#include "store.h"
#include "stylesheets.h"
// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define MAINVIEW_FORM_HEADER "ui_mainview.h"
#include MAINVIEW_FORM_HEADER
#include "vumeter2.h"

#include <QLabel>
#include <QToolButton>

namespace {

// Flips a switch word: 0 becomes 127 and any other value becomes 0, so a stored 64 counts as on
// and turns off on the next click.
int toggled(int value) { return value == 0 ? 127 : 0; }

// The stereo-link partner of a channel-record item, or -1. A partner word
// that does not name another mono input (a stale or hostile value) links
// nothing.
int linkPartnerOf(int item)
{
    const ChannelRecord *record = Store::channel(item);
    if (!record)
        return -1;
    const int partner = (*record)[ChannelWord::LinkPartner];
    // The partner is accepted only if it differs from the item and names a mono input; a record
    // linked to itself, or to a stereo, FX or output item, gives -1, so no write is mirrored.
    return partner != item && Store::isMonoItem(partner) ? partner : -1;
}

// Writes `word` of a channel-record item and mirrors it onto its partner.
void writeChannelWord(int item, int word, int value)
{
    // Items without a channel record, such as FX returns, are left untouched here; the strip
    // handlers write those words in place themselves.
    ChannelRecord *record = Store::channel(item);
    if (!record)
        return;
    (*record)[word] = value;
    // Mirroring keeps both halves of a linked mono pair equal in the store, so a mute on one side
    // also mutes the partner.
    const int partner = linkPartnerOf(item);
    if (partner >= 0)
        (*Store::channel(partner))[word] = value;
}

// Word indices into a strip record; the indices differ between channel records and FX-return
// records.
struct StripWords {
    int mute, pfl, fader;
};

// The words the input strip edits for `item`, and the words themselves.
int32_t *inputStripRecord(int item)
{
    // Channel records are tried before FX returns, so an item that both lookups accepted would be
    // edited as a channel; null means the item has neither and every strip handler returns early.
    if (ChannelRecord *c = Store::channel(item))
        return c->w;
    if (FxReturnRecord *f = Store::fxReturn(item))
        return f->w;
    return nullptr;
}

// Picks FX-return indices when the item is an FX return and channel indices otherwise; callers use
// it only after inputStripRecord has returned a record.
StripWords inputStripWords(int item)
{
    if (Store::fxReturn(item))
        return {FxWord::Mute, FxWord::Pfl, FxWord::Fader};
    return {ChannelWord::Mute, ChannelWord::Pfl, ChannelWord::Fader};
}

// Sets the slider and its numeric readout together so that they never show different values.
void setFader(DSlider *fader, QLabel *readout, int value)
{
    fader->setValue(value);
    AllData::setLevelLabel(readout, value);
}

}  // namespace

void MainView::send(int code, int channel, int sub, int value)
{
    // Frames are always built for the console side; an empty frame means nothing could be built,
    // and nothing is written to the link.
    const BuiltFrame built = AllData::buildFrame(Side::Console, code, channel, sub, value);
    if (!built.frame.isEmpty())
        emit CommunicationWrite(built.check, built.frame);
}

void MainView::SetPflStyle(QWidget *button, int value)
{
    button->setStyleSheet(QString::fromLatin1(value ? ContainerSheet::PflOn : StyleSheet::SwitchOff));
}

void MainView::SetMuteStyle(QWidget *button, int value)
{
    button->setStyleSheet(QString::fromLatin1(value ? ContainerSheet::MuteOn : StyleSheet::SwitchOff));
}

// ---- Loading the strips ------------------------------------------------------

void MainView::loadInputStrip(bool fader, bool mute, bool pfl)
{
    // Refreshes only the requested parts from the store; with no record for the current input item
    // it does nothing, and the strip keeps what it showed.
    const int32_t *w = inputStripRecord(m_inputItem);
    if (!w)
        return;
    const StripWords words = inputStripWords(m_inputItem);
    if (pfl)
        SetPflStyle(ui->toolButton_PFL_Input, w[words.pfl]);
    if (mute)
        SetMuteStyle(ui->toolButton_Mute_Input, w[words.mute]);
    if (fader)
        setFader(ui->horizontalSlider_Input, ui->label_Input_Vol, w[words.fader]);
}

void MainView::loadOutputStrip(bool fader, bool mute, bool pfl)
{
    // The output strip reads the same three settings from the output record; output words are
    // never mirrored to a link partner.
    const OutputRecord *record = Store::output(m_outputItem);
    if (!record)
        return;
    if (pfl)
        SetPflStyle(ui->toolButton_PFL_Output, (*record)[OutputWord::Pfl]);
    if (mute)
        SetMuteStyle(ui->toolButton_Mute_Output, (*record)[OutputWord::Mute]);
    if (fader)
        setFader(ui->horizontalSlider_Output, ui->label_Output_Vol, (*record)[OutputWord::Fader]);
}

// ---- Strip edits -------------------------------------------------------------

void MainView::on_toolButton_Mute_Input_clicked()
{
    int32_t *w = inputStripRecord(m_inputItem);
    if (!w)
        return;
    const int word = inputStripWords(m_inputItem).mute;
    const int value = toggled(w[word]);
    // Channel items go through writeChannelWord so that a linked partner follows; FX returns are
    // written in place.
    if (Store::channel(m_inputItem))
        writeChannelWord(m_inputItem, word, value);
    else
        w[word] = value;
    SetMuteStyle(ui->toolButton_Mute_Input, value);
    // Sub and value are -1; only the code and the item are passed to the frame builder.
    send(BuildCode::Mute, m_inputItem, -1, -1);
}

void MainView::on_toolButton_PFL_Input_clicked()
{
    int32_t *w = inputStripRecord(m_inputItem);
    if (!w)
        return;
    const int word = inputStripWords(m_inputItem).pfl;
    const int value = toggled(w[word]);
    if (Store::channel(m_inputItem))
        writeChannelWord(m_inputItem, word, value);
    else
        w[word] = value;
    SetPflStyle(ui->toolButton_PFL_Input, value);
    send(BuildCode::Pfl, m_inputItem, -1, -1);
}

void MainView::on_horizontalSlider_Input_valueChanged(int value)
{
    // m_ready is false while setSynchronized reloads the strip, so a slider moved by a console
    // report neither writes to the store again nor echoes a frame back.
    if (!m_ready)
        return;
    int32_t *w = inputStripRecord(m_inputItem);
    if (!w)
        return;
    const int word = inputStripWords(m_inputItem).fader;
    if (Store::channel(m_inputItem))
        writeChannelWord(m_inputItem, word, value);
    else
        w[word] = value;
    AllData::setLevelLabel(ui->label_Input_Vol, value);
    send(BuildCode::Fader, m_inputItem, -1, -1);
}

void MainView::on_toolButton_Mute_Output_clicked()
{
    OutputRecord *record = Store::output(m_outputItem);
    if (!record)
        return;
    const int value = toggled((*record)[OutputWord::Mute]);
    (*record)[OutputWord::Mute] = value;
    SetMuteStyle(ui->toolButton_Mute_Output, value);
    send(BuildCode::Mute, m_outputItem, -1, -1);
}

void MainView::on_toolButton_PFL_Output_clicked()
{
    OutputRecord *record = Store::output(m_outputItem);
    if (!record)
        return;
    const int value = toggled((*record)[OutputWord::Pfl]);
    (*record)[OutputWord::Pfl] = value;
    SetPflStyle(ui->toolButton_PFL_Output, value);
    send(BuildCode::Pfl, m_outputItem, -1, -1);
}

void MainView::on_horizontalSlider_Output_valueChanged(int value)
{
    if (!m_ready)
        return;
    OutputRecord *record = Store::output(m_outputItem);
    if (!record)
        return;
    (*record)[OutputWord::Fader] = value;
    AllData::setLevelLabel(ui->label_Output_Vol, value);
    send(BuildCode::Fader, m_outputItem, -1, -1);
}

// ---- EQ reset and analyser -----------------------------------------------------

void MainView::on_toolButton_Reset_clicked()
{
    // Uses the base container's selectedItem, not m_inputItem.
    const int item = selectedItem;
    // A linked channel's partner takes the defaults with it, as the console does.
    const int partner = linkPartnerOf(item);
    if (partner >= 0)
        EqDefaults::load(Side::Console, partner);
    resetEq(Side::Console, item);
}

void MainView::on_toolButton_RTA_clicked()
{
    // The same 0/127 flip as toggled, kept in the container's rtaFlag, which setSynchronized also
    // reads to restyle the button.
    rtaFlag = rtaFlag == 0 ? 127 : 0;
    AllData::setToggleStyle(rtaFlag, ui->toolButton_RTA);
    // The frame names the current input item as its channel.
    send(BuildCode::Rta, m_inputItem, -1, -1);
}

// ---- Console changes and meters ------------------------------------------------

void MainView::setSynchronized(int type, int item, int a, int b, int c, int d, int e)
{
    // The signal goes out before the guard below, so the detail pages receive every report even
    // while one side shows no item.
    emit setSynchronized_sign(type, item, a, b, c, d, e);
    VLOG(QStringLiteral("66666666666"));
    if (m_inputItem == -1 || m_outputItem == -1)
        return;
    const bool fader = type == ParamId::Fader;
    const bool mute = type == ParamId::Mute;
    const bool pfl = type == ParamId::Pfl;
    // Blocks the slider handlers while setFader moves the sliders, so reloading from the store
    // sends nothing back; it is set again on every path below.
    m_ready = false;
    if (fader || mute || pfl) {
        loadInputStrip(fader, mute, pfl);
        // The input strip needs no such check because loadInputStrip returns by itself when no
        // record exists.
        if (Store::isOutputItem(m_outputItem))
            loadOutputStrip(fader, mute, pfl);
    } else if (type == MsgByte::Rta) {
        AllData::setToggleStyle(rtaFlag, ui->toolButton_RTA);
    }
    m_ready = true;
}

void MainView::UpdateVumeter()
{
    // Mono channels feed only the left input meter, other channel items feed both, and FX returns
    // always feed both; when no record matches, the meters keep their last values.
    if (const ChannelRecord *c = Store::channel(m_inputItem)) {
        ui->vumeter_in_L->setLeftValue((*c)[ChannelWord::MeterLeft]);
        if (!Store::isMonoItem(m_inputItem))
            ui->vumeter_in_R->setLeftValue((*c)[ChannelWord::MeterRight]);
    } else if (const FxReturnRecord *f = Store::fxReturn(m_inputItem)) {
        ui->vumeter_in_L->setLeftValue((*f)[FxWord::MeterLeft]);
        ui->vumeter_in_R->setLeftValue((*f)[FxWord::MeterRight]);
    }
    if (const OutputRecord *o = Store::output(m_outputItem)) {
        ui->vumeter_out_L->setLeftValue((*o)[OutputWord::MeterLeft]);
        // Output items below firstStereoOutputItem leave the right output meter untouched.
        if (m_outputItem >= firstStereoOutputItem)
            ui->vumeter_out_R->setLeftValue((*o)[OutputWord::MeterRight]);
    }
}

void MainView::SetLeftLedLevel(int level)
{
    ContainerForm::setLedLevel(ui->progressBar_L1, ui->progressBar_L2, ui->progressBar_L3, level);
}

void MainView::SetRightLedLevel(int level)
{
    ContainerForm::setLedLevel(ui->progressBar_R1, ui->progressBar_R2, ui->progressBar_R3, level);
}
