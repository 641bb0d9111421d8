// System selector, notices, transport, scene, copy, auto-mixer, link and bulk codes.
#include "debuglog.h"
#include "dumpcodec.h"
#include "framebuilder_p.h"

namespace FrameBuild {
namespace {

QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        put(b, v);
    return b;
}

// Selectors of the system message code (-1).
namespace Selector {
enum : int { ModelQuery = 0xF7, Connect = 0xF0, Bulk = 0xF2, Request = 0xFF, UnitRequest = 0xE2 };
}

// Identity, connection and the unit request never take a unit's wrapper: the
// first two are the link's own, and the unit request names its unit in its
// own bytes (wrapped once more it would be a message inside the unit). The
// state, effect-data and general requests speak to whoever sends them: plain
// from the console, wrapped when a unit names itself as sender.
Payload unwrapped(QByteArray b) { return ok(std::move(b), Payload::NoWrapper); }
Payload toSender(QByteArray b) { return ok(std::move(b), Payload::UnitWrapper); }

Payload systemMessage(const Context &c)
{
    if (!fitsByte(c.sub))
        return fail();
    switch (c.channel) {
    case Selector::ModelQuery: return unwrapped(bytes({c.sub, MsgByte::ModelQuery}));
    case Selector::Connect: return unwrapped(bytes({MsgByte::Connect, c.sub}));
    case Selector::Bulk:
        if (c.value == MsgByte::BulkState)
            return toSender(bytes({c.sub, MsgByte::Bulk, MsgByte::BulkState}));
        if (c.value == MsgByte::BulkUnitState) {
            if (activeUnit != 1 && activeUnit != 2)
                return fail();  // no unit is active: the message would name none
            return toSender(bytes({c.sub, MsgByte::Bulk, MsgByte::BulkUnitState, activeUnit}));
        }
        if (c.value == MsgByte::BulkFxData)
            return toSender(bytes({MsgByte::Request, MsgByte::Bulk, MsgByte::BulkFxData, c.sub, 0}));
        return fail();
    case Selector::Request:
        if (!fitsByte(c.value))
            return fail();
        return toSender(bytes({MsgByte::Request, MsgByte::Request, c.sub, c.value, 0}));
    case Selector::UnitRequest:
        if ((c.sub != 1 && c.sub != 2) || !fitsByte(c.value))
            return fail();
        return unwrapped(bytes({MsgByte::Unit, c.sub, MsgByte::Request, c.value, 0}));
    default: return fail();
    }
}

Payload notice(const Context &c)
{
    if (!fitsByte(c.channel) || !fitsByte(c.sub))
        return fail();
    Payload p = ok(bytes({c.channel, c.sub}), Payload::NoWrapper);
    p.notice = true;
    return p;
}

Payload rta(const Context &) { return ok(bytes({MsgByte::Rta, rtaFlag}), Payload::NoWrapper); }

// A copy source and its targets are item numbers of the console or of the unit addressed.
bool copyItem(const Context &c, int item)
{
    return c.unit ? (item >= 0 && item <= unitLastOutputItem) : (item >= 0 && item <= mainItem);
}

Payload copy(const Context &c)
{
    if (!copyItem(c, selectedItem))
        return fail();
    QByteArray b = bytes({MsgByte::Copy, selectedItem});
    if (c.unit) {
        if (!copyItem(c, c.sub))
            return fail();
        put(b, c.sub);
    } else {
        if (copyTargetList.isEmpty())
            return fail();  // nothing to copy to
        for (char t : copyTargetList)
            if (!copyItem(c, static_cast<uint8_t>(t)))
                return fail();
        b.append(copyTargetList);
    }
    return ok(b);
}

constexpr int FirstScene = 1;
constexpr int LastScene = 100;
constexpr int SceneStoreOp = 0x00;
constexpr int SceneRecallOp = 0x01;

Payload scene(const Context &c, int op)
{
    if (!fitsByte(c.channel) || c.sub < FirstScene || c.sub > LastScene)
        return fail();
    return ok(bytes({c.channel, op, c.sub}), Payload::NoWrapper);
}
Payload sceneStore(const Context &c) { return scene(c, SceneStoreOp); }
Payload sceneRecall(const Context &c) { return scene(c, SceneRecallOp); }

Payload eqReset(const Context &c)
{
    // The console's own reset of its item selectedItem. Whoever sends it, it
    // names a console item, so no unit can be told by it (EqDefaults tells a
    // unit by its band frames instead).
    if (c.unit || !fitsByte(c.channel) || !fitsByte(selectedItem))
        return fail();
    return ok(bytes({c.channel, selectedItem}), Payload::NoWrapper);
}

Payload oneByte(const Context &c)
{
    if (!fitsByte(c.channel))
        return fail();
    return ok(bytes({c.channel}), Payload::NoWrapper);
}

Payload pushAll(const Context &c)
{
    if (!fitsByte(c.channel))
        return fail();
    QByteArray b = bytes({c.channel, MsgByte::BulkState});
    b.append(DumpCodec::pushAllData());
    return ok(b, Payload::NoWrapper);
}

Payload fxData(const Context &)
{
    if (!fitsByte(selectedItem))
        return fail();
    QByteArray b = bytes({MsgByte::Bulk, MsgByte::BulkFxData, selectedItem, 0, MsgByte::Request});
    b.append(FxDataBlock);
    return ok(b, Payload::NoWrapper);
}

constexpr int FxModeHeader = 4;  // F2 09 item 00

Payload fxMode(const Context &)
{
    if (!fitsByte(selectedItem))
        return fail();
    QByteArray b = bytes({MsgByte::Bulk, MsgByte::BulkFxMode, selectedItem, 0});
    b.append(DumpCodec::fxModeData());
    return ok(b, Payload::NoWrapper);
}

Payload player(const Context &c)
{
    const int op = c.code - BuildCode::PlayerPrevious;  // previous, next, play, record: 00..03
    return ok(bytes({MsgByte::Player, op}), Payload::NoWrapper);
}

Payload playerModeMsg(const Context &)
{
    return ok(bytes({MsgByte::Player, MsgByte::PlayerModeSub, playerMode}), Payload::NoWrapper);
}

Payload batch(const Context &c)
{
    // sub = slice count n, value = slice index i (1..n); the slice is BatchSlice.
    if (c.sub < 1 || c.sub > 0xFF || c.value < 1 || c.value > c.sub || BatchSlice.isEmpty() ||
        BatchSlice.size() > Frame::BatchSliceSize)
        return fail();
    QByteArray b = bytes({MsgByte::Batch, c.sub, c.value});
    b.append(BatchSlice);
    return ok(b, Payload::NoWrapper);
}

Payload autoMix(const Context &c)
{
    if (c.sub == MsgByte::AutoMixAssign) {
        const ChannelRecord *ch = Store::channel(c.channel);
        if (!ch)
            return fail();
        int last;
        if (c.value == -1)
            last = c.channel;  // no slot named
        else if (c.value >= 0 && c.value < StoreSize::AutoMixSlots)
            last = autoMixSlots[c.value] == MsgByte::EmptySlot ? MsgByte::EmptySlot : c.channel;
        else
            return fail();
        return ok(bytes({MsgByte::AutoMix, (*ch)[ChannelWord::AutoMixAssign], (*ch)[ChannelWord::AutoMixGroup],
                         (*ch)[ChannelWord::AutoMixPosition], last}),
                  Payload::NoWrapper);
    }
    if (c.sub == MsgByte::AutoMixSwitch)
        return ok(bytes({MsgByte::AutoMix, MsgByte::AutoMixSwitch, autoMixOn}), Payload::NoWrapper);
    if (c.channel == 1 || c.channel == 2) {
        // Clear group X or Y: one empty entry per slot of the group.
        QByteArray b = bytes({MsgByte::Bulk, MsgByte::AutoMix, c.channel});
        b.append(QByteArray(lastMonoItem / 2 + 1, static_cast<char>(MsgByte::EmptySlot)));
        return ok(b, Payload::NoWrapper);
    }
    return fail();
}

Payload stereoLink(const Context &c)
{
    const ChannelRecord *ch = Store::channel(c.channel);
    if (!ch)
        return fail();
    return ok(bytes({MsgByte::StereoLink, c.channel, (*ch)[ChannelWord::LinkPartner]}), Payload::NoWrapper);
}

Payload linkModeMsg(const Context &) { return ok(bytes({MsgByte::LinkMode, linkMode}), Payload::NoWrapper); }

Payload modelAnswer(const Context &c)
{
    // channel is the link type: 0 serial, 1 network.
    if (c.channel != 0 && c.channel != 1)
        return fail();
    return ok(bytes({MsgByte::ModelQuery, MsgByte::ModelAnswer, c.channel + 1}), Payload::NoWrapper);
}

void traceRta(const Context &, const QByteArray &frame) { VLOG(QStringLiteral("RTA频谱开关：") + hex(frame)); }
void traceCopy(const Context &c, const QByteArray &frame)
{
    VLOG(QStringLiteral("测试复制数据 %1 CurrectSlave: %2 %3").arg(hex(frame)).arg(c.unit).arg(hex(copyTargetList)));
}
void tracePushAll(const Context &, const QByteArray &frame) { VLOG(hex(frame)); }
void traceFxMode(const Context &, const QByteArray &frame)
{
    const QByteArray body = frame.mid(Frame::PayloadOffset + FxModeHeader,
                                      frame.size() - Frame::PayloadOffset - FxModeHeader - 1);
    VLOG(QStringLiteral("发送的效果模式：") + hex(body));
}

const CodeEntry kEntries[] = {
    {BuildCode::System, systemMessage, nullptr},
    {BuildCode::Notice, notice, nullptr},
    {BuildCode::Rta, rta, traceRta},
    {BuildCode::Copy, copy, traceCopy},
    {BuildCode::SceneStore, sceneStore, nullptr},
    {BuildCode::SceneRecall, sceneRecall, nullptr},
    {BuildCode::EqReset, eqReset, nullptr},
    {BuildCode::OneByte, oneByte, nullptr},
    {BuildCode::PushAll, pushAll, tracePushAll},
    {BuildCode::FxData, fxData, nullptr},
    {BuildCode::FxMode, fxMode, traceFxMode},
    {BuildCode::PlayerPrevious, player, nullptr},
    {BuildCode::PlayerNext, player, nullptr},
    {BuildCode::PlayerPlay, player, nullptr},
    {BuildCode::PlayerRecord, player, nullptr},
    {BuildCode::PlayerMode, playerModeMsg, nullptr},
    {BuildCode::Batch, batch, nullptr},
    {BuildCode::AutoMix, autoMix, nullptr},
    {BuildCode::StereoLink, stereoLink, nullptr},
    {BuildCode::LinkMode, linkModeMsg, nullptr},
    {BuildCode::ModelAnswer, modelAnswer, nullptr},
};

}  // namespace

CodeTable systemCodes() { return CodeTable{kEntries, int(sizeof kEntries / sizeof kEntries[0])}; }

}  // namespace FrameBuild
