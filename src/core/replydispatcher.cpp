/*
 * Routes each console payload by its first byte. Identity, connection, unit and batch messages are
 * handled whatever the connection flag. Bulk, echo and system messages are applied only while
 * connected. F2 payloads are routed again by their second byte in routeF2(). Handlers report to
 * the pages through sync() and unitSync().
 */
#include "replydispatcher.h"

#include "alldata.h"
#include "buildcodes.h"
#include "debuglog.h"
#include "store.h"

namespace {
// System codes of the first payload byte.
enum : int {
    CodeIdentity = 0xF7,
    CodeUnit = 0xE2,
    CodeBatch = 0xE1,
    CodeQuery = 0xFF,
    CodeBulk = 0xF2,
    CodeConnection = 0xF1,
    CodeDumpPart = 0xF3,
    CodeCopyDone = 0xF6,
    CodeAutoMix = 0xF8,
    CodeAnalyser = 0xF9,
    CodeStereoLink = 0xFB,
    CodeLinkMode = 0xFC,
    CodeEqReset = 0xFD,
    CodePlayer = 0xFE
};
// Second byte of the F2 family.
enum : int {
    BulkDumpEnd = 0x00,
    BulkFaders = 0x01,
    BulkEqBlock = 0x09,
    BulkFxSends = 0x11,
    BulkAuxSends = 0x14,
    BulkEffect = 0xA0,
    BulkUnitDump = 0xE2,
    BulkMeters = 0xF5,
    BulkAutoMixClear = 0xF8
};
}  // namespace

ReplyDispatcher::ReplyDispatcher(QObject *parent) : QObject(parent) {}

bool ReplyDispatcher::unitNotLoaded(int unit) const
{
    // Any unit other than 1 or 2 counts as not loaded.
    return (unit == 1 || unit == 2) ? unitNotLoadedFlag[unit - 1] : true;
}

void ReplyDispatcher::setUnitNotLoaded(int unit, bool notLoaded)
{
    // Any other unit number is ignored.
    if (unit == 1 || unit == 2)
        unitNotLoadedFlag[unit - 1] = notLoaded;
}

void ReplyDispatcher::sync(int type, int item, int a, int b, int c, int d, int e)
{
    emit Synchronized_sign(type, item, a, b, c, d, e);
}

void ReplyDispatcher::unitSync(int unit, int type, int item, int a, int b, int c, int d, int e)
{
    emit unitSynchronized(unit, type, item, a, b, c, d, e);
}

void ReplyDispatcher::sendTransferComplete()
{
    emit IoWrite(FrameAssembly::notice(MsgByte::Notice, MsgByte::TransferComplete));
}

void ReplyDispatcher::dispatch(const QByteArray &p)
{
    VLOG(QStringLiteral("上传的数据：") + QString::fromLatin1(p.toHex()));
    ReplySeenFlag = 0;  // the heartbeat counts every message, even an ignored one
    // Both the code and the second byte are read below, so shorter payloads stop here, after the
    // heartbeat flag was already cleared.
    if (p.size() < 2)
        return;

    const int code = static_cast<uint8_t>(p.at(0));
    const int second = static_cast<uint8_t>(p.at(1));
    switch (code) {
    case CodeIdentity:
    case CodeConnection:
        emit connectionReply(p);
        return;
    case CodeQuery:
        // Any FF payload not followed by F7 is dropped.
        if (second == CodeIdentity)
            emit connectionReply(p);
        return;
    case CodeUnit:
        unitMessage(p);
        return;
    case CodeBatch:
        batchMessage(p);
        return;
    case CodeBulk:
        if (connectedFlag)
            routeF2(p);
        return;
    default:
        break;
    }

    // Echo codes are tested before the system switch, so isEchoCode() decides first for any code
    // that would match both.
    if (isEchoCode(code)) {
        if (connectedFlag)
            handleEcho(p);
        return;
    }
    // Unlike echoes, system messages received while disconnected are dropped silently.
    if (!connectedFlag)
        return;
    switch (code) {
    case CodeDumpPart: fullDumpPart(p); break;
    case CodeCopyDone: copyDoneMessage(p); break;
    case CodeAutoMix: autoMixMessage(p); break;
    case CodeAnalyser: analyserMessage(p); break;
    case CodeStereoLink: stereoLinkMessage(p); break;
    case CodeLinkMode: linkModeMessage(p); break;
    case CodeEqReset: eqResetMessage(p); break;
    case CodePlayer: playerModeMessage(p); break;
    default: break;  // not a console message we know
    }
}

void ReplyDispatcher::routeF2(const QByteArray &p)
{
    // Reading byte 1 is in range because dispatch() refused payloads shorter than two bytes.
    switch (static_cast<uint8_t>(p.at(1))) {
    case BulkDumpEnd:
        emit stopDetectionTimer();
        // The dump body starts after the two code bytes.
        AllData::loadFullDump(p.mid(2));
        // The notice goes out before the state machine may open its completion box.
        sendTransferComplete();
        emit fullDumpEnded();
        break;
    case BulkFaders: bulkFaders(p); break;
    case BulkEqBlock: bulkEqBlock(p); break;
    case BulkFxSends: bulkFxSends(p); break;
    case BulkAuxSends: bulkAuxSends(p); break;
    case BulkEffect: bulkEffectBlocks(p); break;
    case BulkAutoMixClear: bulkAutoMixCleared(p); break;
    // E2 as the second byte of F2 is a console unit dump, unlike a top-level E2, which goes to
    // unitMessage().
    case BulkUnitDump: consoleUnitDump(p); break;
    // The meter parser gets the data without the F2 F5 prefix.
    case BulkMeters: parseMeterData(p.mid(2)); break;
    default: break;
    }
}
