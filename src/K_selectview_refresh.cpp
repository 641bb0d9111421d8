// The overview page brought in line with the store: whole refresh, one
// reported change, meters, link frames and level bars.
#include "K_selectview_p.h"

#include "debuglog.h"

#include <QFrame>

using namespace SelectView;
using SelectStrips::InputStrip;
using SelectStrips::OutputStrip;

// Any nonzero word counts as on: 0 gives 127, while 127 or, for example, 64 gives 0.
int K_SelectView::toggled(int value) { return value == 0 ? 127 : 0; }

// Tried in order: mono and pair inputs read channel records, then effect returns, AUX and MAIN
// outputs, then DCAs. Example: stereo1Item has pair id 1, so its channel record's Fader word is
// returned.
int K_SelectView::storedFader(int item) const
{
    if (isModelMono(item) || pairId(item) >= 0)
        return Store::channel(item)->get(ChannelWord::Fader);
    if (const FxReturnRecord *fx = Store::fxReturn(item))
        return fx->get(FxWord::Fader);
    if (busOf(item) >= 0)
        return Store::output(item)->get(OutputWord::Fader);
    if (DcaRecord *dca = Store::dca(item))
        return dca->fader();
    return -1;
}

// ---- Looks ----------------------------------------------------------------------------

namespace {
void setLook(QAbstractButton *button, bool on, const char *onSheet)
{
    // All three switch kinds share one off sheet; only the on sheet differs. setSheet skips null
    // buttons and unchanged sheets.
    setSheet(button, on ? onSheet : SelectSheet::SwitchOff);
}
}  // namespace

void K_SelectView::SetMuteStyle(QAbstractButton *button, int value) { setLook(button, value != 0, SelectSheet::MuteOn); }
void K_SelectView::SetPflStyle(QAbstractButton *button, int value) { setLook(button, value != 0, SelectSheet::PflOn); }
void K_SelectView::SetPhantomStyle(QAbstractButton *button, int value)
{
    setLook(button, value != 0, SelectSheet::PhantomOn);
}

void K_SelectView::SetInputSendStyle(int side, int item)
{
    // Finds the item's input strip. Mono items index ui->mono directly, and pair ids 1 and 2 map
    // to stereo[0] and stereo[1].
    const InputStrip *s = nullptr;
    if (isModelMono(item))
        s = &ui->mono[item];
    else if (pairId(item) == 0)
        s = &ui->digital;
    else if (pairId(item) > 0)
        s = &ui->stereo[pairId(item) - 1];
    // RefreshAll calls this for every channel item, so items with no strip here are passed over,
    // as are sides other than 0 and 1.
    if (!s || (side != 0 && side != 1))
        return;
    const int word = Store::channel(item)->get(side == 0 ? ChannelWord::ToLeft : ChannelWord::ToRight);
    setSheet(side == 0 ? s->sendL : s->sendR, word ? SelectSheet::SendOn : SelectSheet::SendOff);
}

void K_SelectView::SetOutputSendStyle(int side, int item)
{
    const int bus = busOf(item);
    // Only AUX buses have send buttons; MAIN and non-output items return here.
    if (bus < 0 || bus == MainBus || (side != 0 && side != 1))
        return;
    const OutputStrip *page = ui->bus(bus);
    const int word = Store::output(item)->get(side == 0 ? OutputWord::ToLeft : OutputWord::ToRight);
    setSheet(side == 0 ? page->sendL : page->sendR, word ? SelectSheet::SendOn : SelectSheet::SendOff);
}

// ---- One item's widgets from the store --------------------------------------------------

void K_SelectView::showFader(int item)
{
    DSlider *fader = faderOf(item);
    // storedFader gives -1 for items without a fader, so both checks guard the label and the
    // slider.
    const int level = storedFader(item);
    if (!fader || level < 0)
        return;
    AllData::setLevelLabel(levelOf(item), level);
    fader->setValue(level);
}

void K_SelectView::showSwitches(int item, bool mute, bool pfl)
{
    // Both words start at 0, so a DCA, which has no PFL word, draws its PFL button off. A null
    // button is skipped by setSheet.
    int muteWord = 0, pflWord = 0;
    if (const ChannelRecord *ch = (isModelMono(item) || pairId(item) >= 0) ? Store::channel(item) : nullptr) {
        muteWord = ch->get(ChannelWord::Mute);
        pflWord = ch->get(ChannelWord::Pfl);
    } else if (const FxReturnRecord *fx = Store::fxReturn(item)) {
        muteWord = fx->get(FxWord::Mute);
        pflWord = fx->get(FxWord::Pfl);
    } else if (busOf(item) >= 0) {
        const OutputRecord *out = Store::output(item);
        muteWord = out->get(OutputWord::Mute);
        pflWord = out->get(OutputWord::Pfl);
    } else if (DcaRecord *dca = Store::dca(item)) {
        muteWord = dca->mute();
    } else {
        return;
    }
    if (mute)
        SetMuteStyle(muteOf(item), muteWord);
    if (pfl)
        SetPflStyle(pflOf(item), pflWord);
}

void K_SelectView::showPan(int item)
{
    // Only inputs and MAIN carry a pan. For effect returns, AUX buses and DCAs nothing is drawn.
    const InputStrip *s = isModelMono(item) ? &ui->mono[item]
                          : pairId(item) == 0 ? &ui->digital
                          : pairId(item) > 0  ? &ui->stereo[pairId(item) - 1]
                                              : nullptr;
    if (s) {
        const int pan = Store::channel(item)->get(ChannelWord::Pan);
        s->pan->setValue(pan);
        s->panLabel->setText(AllData::panText(pan));
    } else if (item == mainItem) {
        const int pan = Store::output(mainItem)->get(OutputWord::Pan);
        const OutputStrip *page = ui->bus(MainBus);
        page->pan->setValue(pan);
        page->panLabel->setText(AllData::panText(pan));
    }
}

// ---- Whole refresh -----------------------------------------------------------------------

namespace {
// Every item with a strip on this model, in strip order.
template <typename F>
void forEachStripItem(F f)
{
    // Order: mono inputs, ST1, ST2, digital, effect returns, AUX buses, MAIN, then each DCA.
    for (int m = 0; m < Store::monoCount(); ++m)
        f(m);
    for (int item : {stereo1Item, stereo2Item, digitalItem})
        f(item);
    for (int i = 0; i < Store::fxCount(); ++i)
        f(fx1Item + i);
    for (int bus = 0; bus < Store::auxCount(); ++bus)
        f(Store::firstAuxItem() + bus);
    f(mainItem);
    for (int d = 0; d < StoreSize::Dcas; ++d)
        f(dcaItem[d]);
}
}  // namespace

void K_SelectView::RefreshAll()
{
    // ready stays clear for the whole refresh, so edit slots fired by the setValue calls below
    // store nothing and send no frame.
    ready = false;
    forEachStripItem([this](int item) { showSwitches(item, true, true); });
    forEachStripItem([this](int item) { showFader(item); });
    for (int m = 0; m < monoCount(); ++m)
        showPan(m);
    for (int item : {stereo1Item, stereo2Item, digitalItem, mainItem})
        showPan(item);
    // Every channel item up to lastChannelItem goes to the send-look calls, which skip those
    // without a strip. The phantom look is drawn for mono inputs only.
    for (int item = 0; item <= Store::lastChannelItem(); ++item) {
        if (isModelMono(item))
            SetPhantomStyle(ui->mono[item].phantom, Store::channel(item)->get(ChannelWord::Phantom));
        SetInputSendStyle(0, item);
        SetInputSendStyle(1, item);
    }
    for (int item = Store::firstAuxItem(); item <= lastAuxItem; ++item) {
        SetOutputSendStyle(0, item);
        SetOutputSendStyle(1, item);
    }
    // The remembered bus again: its page in front, its selector lit, its
    // fader from the store.
    const int bus = currentBus;
    // currentBus is cleared before showBus is asked for the same bus. A bus without an item is
    // stored back without being shown. Example: 12 maps to mainItem and is shown; -1 maps to -1
    // and stays -1.
    currentBus = -1;
    if (busItem(bus) >= 0)
        showBus(bus);
    else
        currentBus = bus;
    // Link frames are redrawn last, after every strip's widgets are set from the store.
    UpdateLinkIndicators();
    ready = true;
}

// ---- One reported change -------------------------------------------------------------

void K_SelectView::setSynchronized(int type, int item, int sub, int, int, int, int)
{
    VLOG(QStringLiteral("66666666666"));
    VLOG(QStringLiteral("%1 %2 %3").arg(type).arg(item).arg(sub));
    // Reported values are already in the store. ready stays clear while widgets are set, so slots
    // they fire write and send nothing.
    ready = false;
    switch (type) {
    // Any fader report redraws every fader from item 0 to MAIN and all DCAs, whatever item it
    // names.
    case ParamId::Fader:
        // The console's levels as stored: the page writes nothing back.
        for (int i = 0; i <= mainItem; ++i)
            showFader(i);
        for (int d = 0; d < StoreSize::Dcas; ++d)
            showFader(dcaItem[d]);
        break;
    case ParamId::Mute: {
        // The reported item's mute is copied to its link partner in the store before both are
        // drawn.
        const int partner = partnerOf(item);
        if (partner >= 0)
            (*Store::channel(partner))[ChannelWord::Mute] = Store::channel(item)->get(ChannelWord::Mute);
        showSwitches(item, true, false);
        if (partner >= 0)
            showSwitches(partner, true, false);
        break;
    }
    case ParamId::Pfl:
        // PFL is drawn for the reported item only, with no partner mirroring.
        showSwitches(item, false, true);
        break;
    case ParamId::Pan:
        showPan(item);
        break;
    // sub is the side, 0 left or 1 right. Items below the first AUX are inputs; the rest go to the
    // output call, which ignores MAIN and non-bus items.
    case ParamId::MainAssign:
        if (item < Store::firstAuxItem())
            SetInputSendStyle(sub, item);
        else
            SetOutputSendStyle(sub, item);
        break;
    case ParamId::Phantom:
        // Phantom is mirrored to a partner the same way as mute, but only for mono inputs.
        if (isModelMono(item)) {
            const int partner = partnerOf(item);
            const int value = Store::channel(item)->get(ChannelWord::Phantom);
            SetPhantomStyle(ui->mono[item].phantom, value);
            if (partner >= 0) {
                (*Store::channel(partner))[ChannelWord::Phantom] = value;
                SetPhantomStyle(ui->mono[partner].phantom, value);
            }
        }
        break;
    default:
        break;
    }
    ready = true;
    VLOG(QStringLiteral("777777777"));
}

// ---- Meters ----------------------------------------------------------------------------

void K_SelectView::UpdateVumeter()
{
    // Levels are read straight from the store tables. Mono strips feed only their left meter.
    Ui_K_SelectView &f = *ui;
    for (int m = 0; m < monoCount(); ++m)
        f.mono[m].left.meter->setLeftValue(channelTable[m][ChannelWord::MeterLeft]);
    const InputStrip *pair[PairCount] = {&f.digital, &f.stereo[0], &f.stereo[1]};
    for (int id = 0; id < PairCount; ++id) {
        const ChannelRecord &rec = channelTable[pairItem(id)];
        pair[id]->left.meter->setLeftValue(rec[ChannelWord::MeterLeft]);
        pair[id]->right.meter->setLeftValue(rec[ChannelWord::MeterRight]);
    }
    for (int i = 0; i < fxCount(); ++i) {
        f.fx[i].left.meter->setLeftValue(fxReturnTable[i][FxWord::MeterLeft]);
        f.fx[i].right.meter->setLeftValue(fxReturnTable[i][FxWord::MeterRight]);
    }
    auto outputMeters = [&](int bus) {
        const OutputRecord &rec = *Store::output(busItem(bus));
        const OutputStrip &page = *f.bus(bus);
        page.left.meter->setLeftValue(rec[OutputWord::MeterLeft]);
        // An output page may lack a right meter, so it is checked before use.
        if (page.right.meter)
            page.right.meter->setLeftValue(rec[OutputWord::MeterRight]);
    };
    for (int bus = 0; bus < auxCount(); ++bus)
        outputMeters(bus);
    outputMeters(MainBus);
}

void K_SelectView::UpdateLinkIndicators()
{
    // Only link modes 0 and 1 are drawn; any other mode leaves the frames as they were.
    if (linkMode != 0 && linkMode != 1)
        return;
    // There is one frame per mono pair, and frame k covers inputs 2k and 2k+1. Example: 16 monos
    // give 8 frames, and an odd last mono gets none.
    const int pairs = monoCount() / 2;
    for (int k = 0; k < pairs; ++k) {
        const SelectStrips::LinkFrame &l = ui->link[k];
        const ChannelRecord *left = Store::channel(2 * k);
        // A pair counts as linked only in mode 0, when the left input's partner word differs from
        // NotLinked. Mode 1 draws the halves look and hides every pair label.
        const bool linked = linkMode == 0 && left->get(ChannelWord::LinkPartner) != NotLinked;
        const char *tail = linkMode == 1 ? SelectSheet::HalvesTail : linked ? SelectSheet::LinkedTail
                                                                             : SelectSheet::UnlinkedTail;
        // The sheet opens with the frame's object name as an ID selector, so it styles that frame
        // and not its children.
        setSheet(l.frame, QLatin1Char('#') + l.frame->objectName() + QLatin1String(tail));
        l.label->setVisible(linked);
    }
}

// Bar 0 shows the left level and bar 1 the right.
void K_SelectView::setProgressMeterL(int level) { SelectStrips::setBarLevel(ui->levelBars.bar[0], level); }
void K_SelectView::setProgressMeterR(int level) { SelectStrips::setBarLevel(ui->levelBars.bar[1], level); }
