// Bulk replies (the F2 family), the full-state dump parts, batch frames and the
// short system messages (copy done, auto-mixer, analyser, stereo link, link mode,
// EQ reset, player mode). Each handler checks the whole layout before it writes.

#include "replydispatcher.h"
#include "replytargets.h"

#include "alldata.h"
#include "debuglog.h"
#include "eqdefaults.h"
#include "store.h"

using namespace ReplyTargets;

namespace {
namespace CW = ChannelWord;
namespace FW = FxWord;
namespace OW = OutputWord;

constexpr int FxBlockSize = 47;
constexpr int ChannelBands = 5;
constexpr int AuxBands = 15;

void refuse(const QByteArray &p, const char *why)
{
    VLOG(QStringLiteral("message ignored (%1): ").arg(QLatin1String(why)) + hex(p));
}

int half() { return lastMonoItem / 2; }

// Word numbers of the filter and EQ fields in each record type.
struct EqWords {
    int eqOn, lowFreq, highFreq, lowType, highType, band1Shape, band5Shape, gain, q, freq;
};
constexpr EqWords channelEq{CW::EqOn, CW::LowCutFreq, CW::HighCutFreq, CW::LowCutType, CW::HighCutType,
                            CW::Band1Shape, CW::Band5Shape, CW::EqGain, CW::EqQ, CW::EqFreq};
constexpr EqWords fxEq{FW::EqOn, FW::LowCutFreq, FW::HighCutFreq, FW::LowCutType, FW::HighCutType,
                       FW::Band1Shape, FW::Band5Shape, FW::EqGain, FW::EqQ, FW::EqFreq};
constexpr EqWords outputEq{OW::EqOn, OW::LowCutFreq, OW::HighCutFreq, OW::LowCutType, OW::HighCutType,
                           -1, -1, OW::EqGain, OW::EqQ, OW::EqFreq};

// Body of one effect return: preset, the five block types, then the parameter
// groups in block order (wah, distortion, pitch, delay/reverb, mod).
bool writeFxBlock(FxReturnRecord *f, const QByteArray &body)
{
    if (!f || body.size() < FxBlockSize)
        return false;
    int pos = 0;
    f->byte(FxByte::Preset) = static_cast<uint8_t>(body.at(pos++));
    for (int b = 0; b < 5; ++b)
        f->byte(FxByte::BlockType + b) = static_cast<uint8_t>(body.at(pos++));
    for (int b = 0; b < 5; ++b)
        for (int i = 0; i < FxByte::blockByteCount[b]; ++i)
            f->byte(FxByte::blockOnByte[b] + i) = static_cast<uint8_t>(body.at(pos++));
    return true;
}

// One effect block n (1..5): its type byte, then its parameter group.
bool writeOneBlock(FxReturnRecord *f, int n, const QByteArray &p)
{
    const int b = n - 1;
    if (!f || b < 0 || b > 4 || p.size() < 5 + FxByte::blockByteCount[b])
        return false;
    f->byte(FxByte::BlockType + b) = static_cast<uint8_t>(p.at(4));
    for (int i = 0; i < FxByte::blockByteCount[b]; ++i)
        f->byte(FxByte::blockOnByte[b] + i) = static_cast<uint8_t>(p.at(5 + i));
    return true;
}

// Copies a whole channel record over another, keeping the listed words of the target.
void copyKeeping(const ChannelRecord &src, ChannelRecord &dst, std::initializer_list<int> keep)
{
    int kept[8];
    int n = 0;
    for (int w : keep)
        kept[n++] = dst[w];
    dst = src;
    n = 0;
    for (int w : keep)
        dst[w] = kept[n++];
}

bool isMonoPartner(int p, int self) { return p != self && Store::isMonoItem(p); }
}  // namespace

bool ReplyDispatcher::parseFxBlock(int fxIndex, const QByteArray &body)
{
    if (fxIndex < 0 || fxIndex >= Store::fxCount())
        return false;
    return writeFxBlock(&fxReturnTable[fxIndex], body);
}

bool ReplyDispatcher::parseSlaveFxBlock(int fxIndex, const QByteArray &body)
{
    if (fxIndex < 0 || fxIndex >= StoreSize::UnitFxReturns)
        return false;
    return writeFxBlock(&unitTables[1].fxReturn[fxIndex], body);
}

// F2 01: one unused byte, a fader byte per item 0..MAIN, then the eight DCA faders.
void ReplyDispatcher::bulkFaders(const QByteArray &p)
{
    const int items = mainItem + 1;
    if (p.size() < 3 + items + StoreSize::Dcas)
        return refuse(p, "short");
    for (int i = 0; i < items; ++i) {
        const int v = u8(p, 3 + i);
        if (ChannelRecord *c = Store::channel(i))
            (*c)[CW::Fader] = v;
        else if (FxReturnRecord *f = Store::fxReturn(i))
            (*f)[FW::Fader] = v;
        else if (OutputRecord *o = Store::output(i))
            (*o)[OW::Fader] = v;
    }
    for (int d = 0; d < StoreSize::Dcas; ++d)
        dcaTable[d].fader() = static_cast<uint8_t>(u8(p, 3 + items + d));
    sync(1, dcaItem[0]);
}

// F2 09: item, kind, data. Kind 0 the whole filter and EQ block, kind 1 the gains.
void ReplyDispatcher::bulkEqBlock(const QByteArray &p)
{
    if (p.size() < 4)
        return refuse(p, "short");
    const int item = u8(p, 2), kind = u8(p, 3);
    const QByteArray d = p.mid(4);
    ChannelRecord *c = Store::channel(item);
    FxReturnRecord *f = c ? nullptr : Store::fxReturn(item);
    OutputRecord *o = (c || f) ? nullptr : Store::output(item);
    const int bands = (c || f) ? ChannelBands : (item == mainItem ? OW::MaxBands : AuxBands);

    if ((c || f || o) && (kind == 0 || kind == 1)) {
        const int head = kind == 1 ? 0 : (o ? 7 : 9);
        const int need = head + bands * (kind == 1 ? 1 : 4);
        if (d.size() < need)
            return refuse(p, "short");
        const EqWords &ew = o ? outputEq : c ? channelEq : fxEq;
        int32_t *w = o ? o->w : c ? c->w : f->w;
        if (kind == 1) {
            for (int b = 0; b < bands; ++b)
                w[ew.gain + b] = u8(d, b);
        } else {
            w[ew.eqOn] = u8(d, 0);
            w[ew.lowFreq] = u16(d, 1);
            w[ew.highFreq] = u16(d, 3);
            w[ew.lowType] = u8(d, 5);
            w[ew.highType] = u8(d, 6);
            if (!o) {
                w[ew.band1Shape] = u8(d, 7);
                w[ew.band5Shape] = u8(d, 8);
            }
            for (int b = 0; b < bands; ++b) {
                const int at = head + 4 * b;
                w[ew.gain + b] = u8(d, at);
                w[ew.q + b] = u8(d, at + 1);
                w[ew.freq + b] = u16(d, at + 2);
            }
        }
    }
    sync(242, item, 9);
}

// F2 11: send k, one byte per mono input into fxSend[k].
void ReplyDispatcher::bulkFxSends(const QByteArray &p)
{
    if (p.size() < 3 + Store::monoCount())
        return refuse(p, "short");
    const int k = u8(p, 2);
    if (k >= 4)
        return refuse(p, "send");
    for (int i = 0; i <= lastMonoItem; ++i)
        channelTable[i][CW::FxSend + k] = u8(p, 3 + i);
    sync(242, lastMonoItem, 17);
}

// F2 14: AUX send k, one byte per input and effect return; one signal per item.
void ReplyDispatcher::bulkAuxSends(const QByteArray &p)
{
    if (p.size() < 3 + lastFxItem + 1)
        return refuse(p, "short");
    const int k = u8(p, 2);
    if (k >= 12)
        return refuse(p, "send");
    for (int i = 0; i <= lastFxItem; ++i) {
        const int v = u8(p, 3 + i);
        if (ChannelRecord *c = Store::channel(i))
            (*c)[CW::AuxSend + k] = v;
        else if (FxReturnRecord *f = Store::fxReturn(i))
            (*f)[FW::AuxSend + k] = v;
        sync(242, i, 20);
    }
}

// F2 A0: fx item, block number, data. The reply ends an effect-data request in any case.
void ReplyDispatcher::bulkEffectBlocks(const QByteArray &p)
{
    emit stopDetectionTimer();
    sendTransferComplete();
    emit interfaceEnabled(true);
    if (p.size() < 4)
        return refuse(p, "short");
    const int item = u8(p, 2), block = u8(p, 3);
    FxReturnRecord *f = Store::fxReturn(item);
    const bool console = f != nullptr;
    if (!f)
        f = expanderFx(item);
    if (!f)
        return;
    if (block == 0) {
        const bool ok = console ? parseFxBlock(item - fx1Item, p.mid(4))
                                : parseSlaveFxBlock(item - unitFx1Item, p.mid(4));
        if (!ok)
            return refuse(p, "short");
    } else if (block <= 5) {
        if (!writeOneBlock(f, block, p))
            return refuse(p, "short");
    }
    emit FxModeChange();
}

// F2 F8: auto-mixer group g cleared.
void ReplyDispatcher::bulkAutoMixCleared(const QByteArray &p)
{
    if (p.size() < 3)
        return refuse(p, "short");
    const int g = u8(p, 2);
    if (g == 1 || g == 2) {
        const int first = g == 1 ? 0 : half() + 1;
        const int last = g == 1 ? half() : lastMonoItem;
        for (int s = first; s <= last && s < StoreSize::AutoMixSlots; ++s) {
            channelTable[s][CW::AutoMixAssign] = 160;
            channelTable[s][CW::AutoMixGroup] = g;
            channelTable[s][CW::AutoMixPosition] = s;
            autoMixSlots[s] = 100;
        }
    }
    sync(242, 0, 248);
}

// F3: two unused bytes, then a part of the full-state dump.
void ReplyDispatcher::fullDumpPart(const QByteArray &p)
{
    if (p.size() < 3)
        return refuse(p, "short");
    AllData::loadFullDump(p.mid(3));
    emit refreshAfterUpdate();
}

// F6: source item, target items. A mono source is copied onto mono targets only,
// an AUX source onto AUX targets only; other targets are skipped.
void ReplyDispatcher::copyDoneMessage(const QByteArray &p)
{
    const int src = u8(p, 1);
    if (Store::isMonoItem(src)) {
        for (int i = 2; i < p.size(); ++i) {
            const int t = u8(p, i);
            if (!Store::isMonoItem(t) || t == src) {
                refuse(p, "copy target");
                continue;
            }
            ChannelRecord &target = channelTable[t];
            copyKeeping(channelTable[src], target, {CW::Mute, CW::Pfl, CW::Fader, CW::LinkPartner});
            const int partner = target[CW::LinkPartner];
            if (partner != 100 && isMonoPartner(partner, t))
                copyKeeping(target, channelTable[partner],
                            {CW::Delay, CW::Pan, CW::ToLeft, CW::ToRight, CW::LinkPartner});
        }
    } else if (Store::isAuxItem(src)) {
        for (int i = 2; i < p.size(); ++i) {
            const int t = u8(p, i);
            if (!Store::isAuxItem(t) || t == src) {
                refuse(p, "copy target");
                continue;
            }
            OutputRecord &target = *Store::output(t);
            const int mute = target[OW::Mute], pfl = target[OW::Pfl], fader = target[OW::Fader];
            target = *Store::output(src);
            target[OW::Mute] = mute;
            target[OW::Pfl] = pfl;
            target[OW::Fader] = fader;
        }
    } else {
        refuse(p, "copy source");
    }
    if (shownPage == ShownPage::MainView)
        emit mainViewSelectItem(selectedItem);
    else if (shownPage == ShownPage::SelectView)
        emit selectViewRefreshAll();
    emit copyDone();
}

// F8: auto-mixer assign (A0), switch (A1) or another report.
void ReplyDispatcher::autoMixMessage(const QByteArray &p)
{
    VLOG(QStringLiteral("上传的自动混音数据：") + hex(p));
    const int sub = u8(p, 1);
    if (sub == 0xA0) {
        if (p.size() < 5)
            return refuse(p, "short");
        const int g = u8(p, 2), pos = u8(p, 3), ch = u8(p, 4);
        if (g != 1 && g != 2) {
            sync(248, 0, 160);
            return;
        }
        const int s = g == 1 ? pos : half() + 1 + pos;
        const int groupLast = g == 1 ? half() : lastMonoItem;
        if (s > groupLast || s >= StoreSize::AutoMixSlots)
            return refuse(p, "slot");
        if (ch != 100 && !Store::isMonoItem(ch))
            return refuse(p, "channel");
        channelTable[s][CW::AutoMixAssign] = 160;
        channelTable[s][CW::AutoMixGroup] = g;
        channelTable[s][CW::AutoMixPosition] = pos;
        autoMixSlots[s] = ch;
        sync(248, s, 160);
    } else if (sub == 0xA1) {
        if (p.size() < 3)
            return refuse(p, "short");
        autoMixOn = u8(p, 2);
        sync(248, 0, 161);
    } else {
        sync(248, 0, sub);
    }
}

// F9 a b c: the analyser state.
void ReplyDispatcher::analyserMessage(const QByteArray &p)
{
    if (p.size() < 4)
        return refuse(p, "short");
    rtaFlag = u8(p, 3);
    sync(249, u8(p, 1), u8(p, 2), u8(p, 3));
}

// FB a b: link a with b, or unlink a from its partner. Only two distinct mono
// inputs are linked, and a channel's old partner is released so no link is one-sided.
void ReplyDispatcher::stereoLinkMessage(const QByteArray &p)
{
    if (p.size() < 3)
        return refuse(p, "short");
    const int a = u8(p, 1), b = u8(p, 2);
    if (!Store::isMonoItem(a))
        return refuse(p, "link item");
    ChannelRecord &ra = channelTable[a];
    const int old = ra[CW::LinkPartner];
    // Releases x's partner when that partner still points back at x.
    auto release = [](int x, int except) {
        const int y = channelTable[x][CW::LinkPartner];
        if (y != 100 && y != except && isMonoPartner(y, x) && channelTable[y][CW::LinkPartner] == x)
            channelTable[y][CW::LinkPartner] = 100;
    };
    static const std::initializer_list<int> kept = {CW::Delay, CW::Pan, CW::ToLeft, CW::ToRight};
    if (old == 100) {
        if (b == 100)
            return;  // nothing to do
        if (!isMonoPartner(b, a))
            return refuse(p, "link partner");
        release(b, a);
        ra[CW::LinkPartner] = b;
        copyKeeping(ra, channelTable[b], kept);
        channelTable[b][CW::LinkPartner] = a;
    } else {
        ra[CW::LinkPartner] = 100;
        if (isMonoPartner(old, a)) {
            release(old, a);
            channelTable[old][CW::LinkPartner] = 100;
            copyKeeping(ra, channelTable[old], kept);
        }
    }
    if (shownPage != ShownPage::MainView)
        emit selectViewRefreshAll();
    sync(251, a, b);
}

// FC mode: the link mode; every mono link is dropped.
void ReplyDispatcher::linkModeMessage(const QByteArray &p)
{
    linkMode = u8(p, 1);
    for (int i = 0; i <= lastMonoItem; ++i)
        channelTable[i][CW::LinkPartner] = 100;
    if (shownPage == ShownPage::MainView)
        emit mainViewRefreshLinkButton();
    else if (shownPage == ShownPage::SelectView)
        emit selectViewUpdateLinkIndicators();
}

// FD item: the console's item's EQ back to the built-in curve (a linked
// input's partner too).
void ReplyDispatcher::eqResetMessage(const QByteArray &p)
{
    const int item = u8(p, 1);
    if (!EqDefaults::load(Side::Console, item))
        return;
    int partner = -1;
    if (ChannelRecord *pr = partnerOf(item)) {
        partner = static_cast<int>(pr - channelTable);
        EqDefaults::load(Side::Console, partner);
    }
    // The page in view showing the item or its partner shows the defaults.
    emit mainViewRefreshCurve(item);
    if (partner >= 0)
        emit mainViewRefreshCurve(partner);
}

// FE 04 mode: the player's play mode.
void ReplyDispatcher::playerModeMessage(const QByteArray &p)
{
    if (u8(p, 1) != 0x04)
        return;
    if (p.size() < 3)
        return refuse(p, "short");
    playerMode = u8(p, 2);
    emit Mp3PlayMode(playerMode);
}

// E1 n i slice: one slice of a long console message (serial link only).
void ReplyDispatcher::batchMessage(const QByteArray &p)
{
    VLOG(QStringLiteral("到分批处的数据：") + hex(p));
    if (linkTypeValue != LinkSerial)
        return;
    // The joiner takes slices only in order and bounded; a broken set is discarded.
    if (batch.add(p) == communication::BatchJoiner::Result::Complete) {
        VLOG(QStringLiteral("粘合后进入分批处理处"));
        emit dataBatches(batch.takeJoined());
        sendTransferComplete();
    }
}
