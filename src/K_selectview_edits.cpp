// The overview page's edits: store first, then the look (and the linked
// partner's), then the frame. While the page sets its own widgets (ready
// clear) every edit slot but the enter slot does nothing.
#include "K_selectview_p.h"

#include "questionguard.h"
#include "uiservices.h"

#include <QCoreApplication>

using namespace SelectView;
using SelectStrips::InputStrip;
using SelectStrips::OutputStrip;

// Builds a console-bound frame from the item's stored values and emits it with its check bytes.
// When the builder returns an empty frame, nothing is emitted and false is returned; every caller
// here ignores the result.
bool K_SelectView::send(int code, int item, int sub)
{
    const BuiltFrame built = AllData::buildFrame(Side::Console, code, item, sub, -1);
    if (built.isEmpty())
        return false;
    emit CommunicationWrite(built.check, built.frame);
    return true;
}

// ---- Switches ------------------------------------------------------------------------------

void K_SelectView::all_IN_Button_mute_slot(int index)
{
    // index is a mono item and also its strip's index in ui->mono.
    if (!ready || !isModelMono(index))
        return;
    ChannelRecord &rec = *Store::channel(index);
    rec[ChannelWord::Mute] = toggled(rec[ChannelWord::Mute]);
    SetMuteStyle(ui->mono[index].mute, rec[ChannelWord::Mute]);
    // A linked partner gets the same mute in both store and look, but only one frame is sent, for
    // the clicked input.
    const int partner = partnerOf(index);
    if (partner >= 0) {
        (*Store::channel(partner))[ChannelWord::Mute] = rec[ChannelWord::Mute];
        SetMuteStyle(ui->mono[partner].mute, rec[ChannelWord::Mute]);
    }
    send(BuildCode::Mute, index);
}

void K_SelectView::all_IN_Button_PFL_slot(int index)
{
    if (!ready || !isModelMono(index))
        return;
    ChannelRecord &rec = *Store::channel(index);
    rec[ChannelWord::Pfl] = toggled(rec[ChannelWord::Pfl]);
    SetPflStyle(ui->mono[index].pfl, rec[ChannelWord::Pfl]);
    // As with mute, the partner is mirrored locally and only the clicked input's frame is sent.
    const int partner = partnerOf(index);
    if (partner >= 0) {
        (*Store::channel(partner))[ChannelWord::Pfl] = rec[ChannelWord::Pfl];
        SetPflStyle(ui->mono[partner].pfl, rec[ChannelWord::Pfl]);
    }
    send(BuildCode::Pfl, index);
}

void K_SelectView::all_DIG_ST_Button_mute_slot(int index)
{
    // index here is the pair id: 0 digital, 1 ST1, 2 ST2. Any other id maps to -1 and the click is
    // dropped. These strips have no link partner.
    const int item = pairItem(index);
    if (!ready || item < 0)
        return;
    ChannelRecord &rec = *Store::channel(item);
    rec[ChannelWord::Mute] = toggled(rec[ChannelWord::Mute]);
    SetMuteStyle(muteOf(item), rec[ChannelWord::Mute]);
    send(BuildCode::Mute, item);
}

void K_SelectView::all_DIG_ST_Button_PFL_slot(int index)
{
    const int item = pairItem(index);
    if (!ready || item < 0)
        return;
    ChannelRecord &rec = *Store::channel(item);
    rec[ChannelWord::Pfl] = toggled(rec[ChannelWord::Pfl]);
    SetPflStyle(pflOf(item), rec[ChannelWord::Pfl]);
    send(BuildCode::Pfl, item);
}

void K_SelectView::all_Fx_Button_mute_slot(int index)
{
    const int item = fx1Item + index;
    // index is checked against fxCount before the store is asked. An index past the model's
    // returns gives a null record and an early return.
    FxReturnRecord *rec = (index >= 0 && index < fxCount()) ? Store::fxReturn(item) : nullptr;
    if (!ready || !rec)
        return;
    (*rec)[FxWord::Mute] = toggled((*rec)[FxWord::Mute]);
    SetMuteStyle(muteOf(item), (*rec)[FxWord::Mute]);
    send(BuildCode::Mute, item);
}

void K_SelectView::all_Fx_Button_PFL_slot(int index)
{
    const int item = fx1Item + index;
    FxReturnRecord *rec = (index >= 0 && index < fxCount()) ? Store::fxReturn(item) : nullptr;
    if (!ready || !rec)
        return;
    (*rec)[FxWord::Pfl] = toggled((*rec)[FxWord::Pfl]);
    SetPflStyle(pflOf(item), (*rec)[FxWord::Pfl]);
    send(BuildCode::Pfl, item);
}

void K_SelectView::all_Out_Button_mute_slot(int index)
{
    // index is the bus number: 0 to auxCount()-1 for AUX, MainBus for MAIN. An AUX number the
    // model lacks maps to -1.
    const int item = busItem(index);
    if (!ready || item < 0)
        return;
    OutputRecord &rec = *Store::output(item);
    rec[OutputWord::Mute] = toggled(rec[OutputWord::Mute]);
    SetMuteStyle(muteOf(item), rec[OutputWord::Mute]);
    send(BuildCode::Mute, item);
}

void K_SelectView::all_Out_Button_PFL_slot(int index)
{
    const int item = busItem(index);
    if (!ready || item < 0)
        return;
    OutputRecord &rec = *Store::output(item);
    rec[OutputWord::Pfl] = toggled(rec[OutputWord::Pfl]);
    SetPflStyle(pflOf(item), rec[OutputWord::Pfl]);
    send(BuildCode::Pfl, item);
}

void K_SelectView::all_DCA_Button_mute_slot(int index)
{
    // The DCA record is reached in dcaTable by group index, while the widgets and the frame use
    // the group's item from dcaItem.
    if (!ready || index < 0 || index >= StoreSize::Dcas)
        return;
    const int item = dcaItem[index];
    DcaRecord &rec = dcaTable[index];
    rec.mute() = uint8_t(toggled(rec.mute()));
    SetMuteStyle(muteOf(item), rec.mute());
    // Unlike the other switches, a DCA mute is also announced through Synchronized_sign with the
    // group's item.
    emit Synchronized_sign(ParamId::Mute, item, 0, 0, 0, 0, 0);
    send(BuildCode::Mute, item);
}

void K_SelectView::all_DCA_Button_Clean_slot(int index)
{
    if (!ready || index < 0 || index >= StoreSize::Dcas)
        return;
    DcaRecord &rec = dcaTable[index];
    // Member bytes are cleared for every item from 0 up to MAIN, stopping early if the record
    // holds fewer member bytes.
    for (int item = 0; item <= mainItem && item < DcaByte::MemberCount; ++item)
        rec.member(item) = 0;
    // The DCA dialog, like the console's own report of a cleared group,
    // takes the group's index here, not its item.
    emit Synchronized_sign(ParamId::DcaMember, index, 100, 0, 0, 0, 0);
    send(BuildCode::DcaClear, dcaItem[index]);
}

void K_SelectView::all_Button_48V_slot(int index)
{
    if (!ready || !isModelMono(index))
        return;
    // The value the click asks for is fixed before the question.
    const QuestionGuard guard(this, index, toggled(Store::channel(index)->get(ChannelWord::Phantom)));
    // Nothing is stored before the answer. No, or any other button, leaves store, look and console
    // untouched.
    const QMessageBox::StandardButton answer = UiServices::instance()->question(
        this, QString(), QCoreApplication::translate("QLabel", "正在操作48V？"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // A unit entered or the link closed while the question was open: Yes does nothing.
    if (answer != QMessageBox::Yes || !ready || !guard.holds(this, index))
        return;
    // The record is read again after the question, since the console may have reported the word
    // while the question was open.
    ChannelRecord &rec = *Store::channel(index);
    // The console reported the asked-for value meanwhile: it has it already.
    if (rec[ChannelWord::Phantom] == guard.target()) {
        SetPhantomStyle(ui->mono[index].phantom, rec[ChannelWord::Phantom]);
        return;
    }
    // The fixed target is written instead of toggling again, so Yes applies the value shown when
    // asked. Example: a click on 0 fixes 127; a report of 127 in between ends above, anything else
    // is overwritten with 127.
    rec[ChannelWord::Phantom] = guard.target();
    SetPhantomStyle(ui->mono[index].phantom, rec[ChannelWord::Phantom]);
    const int partner = partnerOf(index);
    if (partner >= 0) {
        (*Store::channel(partner))[ChannelWord::Phantom] = rec[ChannelWord::Phantom];
        SetPhantomStyle(ui->mono[partner].phantom, rec[ChannelWord::Phantom]);
    }
    // One frame is sent, for the clicked input only.
    send(BuildCode::Phantom, index);
}

// ---- Faders and pans ----------------------------------------------------------------------

void K_SelectView::FaderToStore(int item)
{
    // Stores the slider's value in the record that owns the item, tried in the same order as
    // storedFader: input channel, effect return, output bus, DCA. Any other item changes nothing.
    DSlider *fader = faderOf(item);
    if (!fader)
        return;
    const int value = fader->value();
    if (isModelMono(item) || pairId(item) >= 0) {
        (*Store::channel(item))[ChannelWord::Fader] = value;
    } else if (FxReturnRecord *fx = Store::fxReturn(item)) {
        (*fx)[FxWord::Fader] = value;
    } else if (busOf(item) >= 0) {
        (*Store::output(item))[OutputWord::Fader] = value;
    } else if (DcaRecord *dca = Store::dca(item)) {
        // The DCA fader is a byte. The label shows the stored byte, and the change is announced
        // with the item, as for a DCA mute.
        dca->fader() = uint8_t(value);
        AllData::setLevelLabel(levelOf(item), dca->fader());
        emit Synchronized_sign(ParamId::Fader, item, 0, 0, 0, 0, 0);
        return;
    } else {
        return;
    }
    AllData::setLevelLabel(levelOf(item), value);
}

void K_SelectView::all_Slider_Fader_slot(int item)
{
    if (!ready || !faderOf(item))
        return;
    FaderToStore(item);
    const int partner = partnerOf(item);
    if (partner >= 0) {
        // ready is cleared while the partner's slider is moved, so any edit slot reached through
        // that setValue returns at once and no second frame goes out. It is set again before the
        // clicked item's frame is sent.
        ready = false;
        (*Store::channel(partner))[ChannelWord::Fader] = Store::channel(item)->get(ChannelWord::Fader);
        ui->mono[partner].fader->setValue(Store::channel(partner)->get(ChannelWord::Fader));
        FaderToStore(partner);
        ready = true;
    }
    send(BuildCode::Fader, item);
}

void K_SelectView::all_Slider_PAN_slot(int index)
{
    if (!ready || !isModelMono(index))
        return;
    const InputStrip &s = ui->mono[index];
    (*Store::channel(index))[ChannelWord::Pan] = s.pan->value();
    // The label is taken from the slider's value, the same value just stored.
    s.panLabel->setText(AllData::panText(s.pan->value()));
    send(BuildCode::Pan, index);
}

void K_SelectView::all_ExSlider_PAN_slot(int index)
{
    if (!ready)
        return;
    // MainPanId 3 is the pan on MAIN's output page. Ids 0 to 2 belong to the digital and stereo
    // strips.
    if (index == MainPanId) {
        const OutputStrip &page = *ui->bus(MainBus);
        OutputRecord &rec = *Store::output(mainItem);
        rec[OutputWord::Pan] = page.pan->value();
        page.panLabel->setText(AllData::panText(rec[OutputWord::Pan]));
        send(BuildCode::Pan, mainItem);
        return;
    }
    const int item = pairItem(index);
    if (item < 0)
        return;
    // Pair id 0 is the digital strip; ids 1 and 2 are stereo[0] and stereo[1].
    const InputStrip &s = index == 0 ? ui->digital : ui->stereo[index - 1];
    ChannelRecord &rec = *Store::channel(item);
    rec[ChannelWord::Pan] = s.pan->value();
    s.panLabel->setText(AllData::panText(rec[ChannelWord::Pan]));
    send(BuildCode::Pan, item);
}

// ---- Sends to L and R -------------------------------------------------------------------------

void K_SelectView::ToggleInputSend(int side, int item)
{
    ChannelRecord &rec = *Store::channel(item);
    // Side 0 is the left send and any other side the right. The side also goes to the frame
    // builder as sub.
    const int word = side == 0 ? ChannelWord::ToLeft : ChannelWord::ToRight;
    rec[word] = toggled(rec[word]);
    send(side == 0 ? BuildCode::ToLeft : BuildCode::ToRight, item, side);
}

void K_SelectView::ToggleOutputSend(int side, int item)
{
    OutputRecord &rec = *Store::output(item);
    const int word = side == 0 ? OutputWord::ToLeft : OutputWord::ToRight;
    rec[word] = toggled(rec[word]);
    send(side == 0 ? BuildCode::ToLeft : BuildCode::ToRight, item, side);
}

void K_SelectView::all_INButton_send_L_slot(int item)
{
    // Only mono, digital and stereo inputs have send buttons. The store is toggled and the frame
    // sent before the look is drawn from the store.
    if (!ready || !(isModelMono(item) || pairId(item) >= 0))
        return;
    ToggleInputSend(0, item);
    SetInputSendStyle(0, item);
}

void K_SelectView::all_INButton_send_R_slot(int item)
{
    if (!ready || !(isModelMono(item) || pairId(item) >= 0))
        return;
    ToggleInputSend(1, item);
    SetInputSendStyle(1, item);
}

void K_SelectView::all_OutButton_send_L_slot(int index)
{
    const int item = busItem(index);
    // MAIN has no L/R send of its own, so MainBus is refused even though it maps to an item.
    if (!ready || item < 0 || index == MainBus)
        return;
    ToggleOutputSend(0, item);
    SetOutputSendStyle(0, item);
}

void K_SelectView::all_OutButton_send_R_slot(int index)
{
    const int item = busItem(index);
    if (!ready || item < 0 || index == MainBus)
        return;
    ToggleOutputSend(1, item);
    SetOutputSendStyle(1, item);
}
