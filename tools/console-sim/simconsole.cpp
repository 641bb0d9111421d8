/*
 * Simulates the console's side of the link. Bytes from the program pass through a frame receiver,
 * and acknowledgements go to the wire. Each other frame is acknowledged, checked for a resend,
 * joined if it is a batch slice, then dispatched on its first byte. Handlers update the shared
 * SimState and send replies or reports through SimWire, whose bytesOut is forwarded as the
 * console's own. Whether meters run depends on peer_, connected_, metersOff_ and the wire's
 * activity, so each handler that changes one of them calls updateMeterTimer afterwards. receive
 * does nothing until peerConnected has run, and peerConnected resets the repeat and batch state
 * for the new link.
 */
#include "simconsole.h"

#include "store.h"

namespace consolesim {

namespace {
// Reads byte i as 0..255, or -1 past the end, so tests on a short payload fail their comparisons
// instead of reading beyond it.
int u8(const QByteArray &p, int i) { return i < p.size() ? static_cast<uint8_t>(p.at(i)) : -1; }

// Builds a payload from int values, one byte each; e.g. {MsgConnectReply, MsgConnect, On} gives
// three bytes.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int b : list)
        out.append(static_cast<char>(b));
    return out;
}

// First-byte codes of the messages plus the On and Refused status values. They are compared with
// u8 results, so all lie in 0..255.
enum : int {
    MsgUnit = 0xE2,
    MsgBatch = 0xE1,
    MsgConnect = 0xF0,
    MsgConnectReply = 0xF1,
    MsgBulk = 0xF2,
    MsgScene = 0xF3,
    MsgNotice = 0xF5,
    MsgCopy = 0xF6,
    MsgIdentity = 0xF7,
    MsgAutoMix = 0xF8,
    MsgAnalyser = 0xF9,
    MsgHeartbeat = 0xFA,
    MsgStereoLink = 0xFB,
    MsgLinkMode = 0xFC,
    MsgEqReset = 0xFD,
    MsgPlayer = 0xFE,
    MsgRequest = 0xFF,
    FxPresetCode = 0x1F,
    On = 0x7F,
    Refused = 0x7E
};

// Indexed by options_.model and options_.generation in the identity answer, so those options must
// stay within 0..2 and 0..1.
constexpr int ModelByte[3] = {0x32, 0x24, 0x20};
constexpr int GenerationByte[2] = {0x12, 0x13};
}  // namespace

// The wire's output is forwarded unchanged. A cut requested by the wire first re-evaluates the
// meter timer, then passes the signal on, so the timer already reflects the wire's state when
// listeners react.
SimConsole::SimConsole(const SimOptions &options, SimLog *log, QObject *parent)
    : QObject(parent), options_(options), log_(log), wire_(options, log), meters_(options)
{
    clock_.start();
    connect(&wire_, &SimWire::bytesOut, this, &SimConsole::bytesOut);
    connect(&wire_, &SimWire::cutRequested, this, [this] {
        updateMeterTimer();
        emit cutRequested();
    });
    meterTimer_.setTimerType(Qt::PreciseTimer);
    connect(&meterTimer_, &QTimer::timeout, this, &SimConsole::sendMeters);
}

bool SimConsole::start(QString *error) { return state_.setup(options_, error); }

// Clears every per-link field, so a new peer starts unconnected. The program must send the connect
// command again before reports or meters flow, and the repeat check cannot match a frame from the
// previous link.
void SimConsole::peerConnected(bool serial, const QString &peer)
{
    peer_ = true;
    connected_ = false;
    metersOff_ = false;
    lastSequence_ = -1;
    lastPayload_.clear();
    receiver_.clear();
    joinedReceiver_.clear();
    joiner_.reset();
    wire_.beginConnection(serial);
    // The peer's name is appended after a space only when one is given.
    log_->note(QStringLiteral("peer connected%1").arg(peer.isEmpty() ? QString() : QLatin1Char(' ') + peer));
    updateMeterTimer();
}

void SimConsole::peerDisconnected()
{
    // A second disconnect is ignored, so the wire is ended and the event logged once.
    if (!peer_)
        return;
    peer_ = false;
    connected_ = false;
    wire_.endConnection();
    updateMeterTimer();
    log_->note(QStringLiteral("peer disconnected"));
}

bool SimConsole::report(const QByteArray &payload)
{
    if (!peer_ || !connected_ || payload.isEmpty())
        return false;
    log_->note(QStringLiteral("report %1").arg(QString::fromLatin1(payload.toHex())));
    send(payload);
    return true;
}

// Logs only the growth of each counter since the last call, then stores the current counters in
// seen. For example, junkBytes going from 5 to 12 logs "bad 7 bytes (junk)". Each receiver has its
// own seen record so their counts never mix.
void SimConsole::noteRejectedBytes(const communication::FrameReceiver &receiver,
                                   communication::FrameReceiver::Stats &seen)
{
    const auto &now = receiver.stats();
    if (now.junkBytes != seen.junkBytes)
        log_->raw(SimLog::Rx, QStringLiteral("bad %1 bytes (junk)").arg(now.junkBytes - seen.junkBytes));
    if (now.badLengths != seen.badLengths)
        log_->raw(SimLog::Rx, QStringLiteral("bad %1 bytes (bad-length)").arg(now.badLengths - seen.badLengths));
    if (now.badSums != seen.badSums)
        log_->raw(SimLog::Rx, QStringLiteral("bad %1 frames (bad-sum)").arg(now.badSums - seen.badSums));
    seen = now;
}

void SimConsole::receive(const QByteArray &data)
{
    if (!peer_)
        return;
    // All complete items are taken from the buffer first, then handled in arrival order.
    const QVector<communication::ReceivedItem> items = receiver_.feed(data);
    noteRejectedBytes(receiver_, seen_);
    for (const communication::ReceivedItem &item : items) {
        if (!peer_)
            return;  // cut or closed while handling an earlier frame
        if (item.kind == communication::ReceivedItem::Ack)
            wire_.acknowledged(item.sequence);
        else
            handleFrame(item.sequence, item.bytes, false);
    }
}

void SimConsole::handleFrame(int sequence, const QByteArray &p, bool joined)
{
    // A frame sent again under the same sequence byte is the program re-sending
    // after a lost acknowledgement: acknowledge it again, apply it once.
    const bool repeat = !joined && sequence != 0 && sequence == lastSequence_ && p == lastPayload_;
    log_->frame(SimLog::Rx, sequence, p, joined ? QStringLiteral("joined") : repeat ? QStringLiteral("repeat") : QString());
    // Sequence 0 and joined inner frames are never acknowledged or recorded. A repeat is still
    // acknowledged here before it is dropped below.
    if (!joined && sequence != 0) {
        wire_.acknowledge(sequence);
        lastSequence_ = sequence;
        lastPayload_ = p;
    }
    if (repeat || p.isEmpty())
        return;

    if (u8(p, 0) == MsgBatch && !joined) {
        // The program's long frames over a serial line: join, then read the
        // joined bytes as frames (their slices were acknowledged already).
        if (joiner_.add(p) == communication::BatchJoiner::Result::Complete) {
            // The joined bytes are a separate stream with their own receiver. Clearing it
            // afterwards leaves no partial frame to prefix the next batch.
            const auto inner = joinedReceiver_.feed(joiner_.takeJoined());
            noteRejectedBytes(joinedReceiver_, joinedSeen_);
            joinedReceiver_.clear();
            for (const communication::ReceivedItem &item : inner)
                if (item.kind == communication::ReceivedItem::Frame)
                    handleFrame(item.sequence, item.bytes, true);
        }
        return;
    }
    handleMessage(p);
}

// c1 and c2 are -1 on a short payload, which makes every equality test below fail.
void SimConsole::handleMessage(const QByteArray &p)
{
    const int c0 = u8(p, 0), c1 = u8(p, 1), c2 = u8(p, 2);
    switch (c0) {
    case MsgRequest:
        if (c1 == MsgIdentity)
            send(bytes({MsgIdentity, GenerationByte[options_.generation], ModelByte[options_.model]}));
        else if (c1 == MsgBulk && c2 == 0x00)
            sendDump();
        else
            log_->note(QStringLiteral("request not served"));
        return;
    case MsgConnect:
        if (c1 == On) {
            // A refusing simulator still replies, but connected_ stays false, so reports and
            // meters stay off.
            connected_ = !options_.refuse;
            send(bytes({MsgConnectReply, MsgConnect, options_.refuse ? Refused : On}));
        } else if (c1 == 0x00) {
            const bool was = connected_;
            connected_ = false;
            if (was)
                log_->note(QStringLiteral("disconnected by the program"));
            updateMeterTimer();
            // The close is requested even when the link was not connected.
            emit closeRequested();
            return;
        }
        updateMeterTimer();
        return;
    case MsgNotice:
        // Only a second byte of 00 turns meters off. Any other value, or none, turns them on
        // again.
        metersOff_ = c1 == 0x00;
        updateMeterTimer();
        return;
    case MsgHeartbeat:
    case MsgIdentity:  // the program's answer to an identity query
        return;
    case MsgScene:
        // The slot must be 1..SceneSlots; a missing slot byte reads as -1 and is refused. Second
        // bytes other than 00 and 01 do nothing.
        if (c2 < 1 || c2 > SimState::SceneSlots)
            return log_->note(QStringLiteral("scene slot %1 refused").arg(c2));
        if (c1 == 0x00) {
            state_.storeScene(c2);
        } else if (c1 == 0x01) {
            // An empty slot is logged, but the reread reply is still sent.
            if (!state_.recallScene(c2))
                log_->note(QStringLiteral("scene slot %1 is empty").arg(c2));
            lastRecalledScene = c2;
            // The console then asks the program to read its state again.
            send(bytes({MsgConnectReply, 0x00, On}));
        }
        return;
    case MsgBulk:
        handleSystemF2(p);
        return;
    case MsgUnit:
        handleUnitMessage(p);
        return;
    case MsgCopy:
    case MsgAutoMix:
    case MsgLinkMode:
    case MsgEqReset:
        // The console reports these with the same bytes; the program acts on the report.
        state_.applyReported(p);
        send(p);
        return;
    case MsgStereoLink:
        // Applied, not reported: the program has already toggled the link and
        // would toggle it back on a report.
        state_.applyReported(p);
        return;
    case MsgAnalyser:
        if (p.size() >= 2) {
            rtaFlag = c1;
            send(bytes({MsgAnalyser, 0x00, 0x00, c1}));
        }
        return;
    case MsgPlayer:
        // Sub-codes 0..3 drive the player only when the player option is on. Code 4 is applied and
        // echoed like a report, and any other code is ignored.
        if (c1 >= 0 && c1 <= 3) {
            if (options_.player)
                meters_.player().command(c1);
        } else if (c1 == 0x04) {
            state_.applyReported(p);
            send(p);
        }
        return;
    default:
        handleEdit(p);
        return;
    }
}

void SimConsole::handleSystemF2(const QByteArray &p)
{
    switch (u8(p, 1)) {
    case 0x00:  // the program's whole state, after it loaded a scene file
        // The pushed body starts after the two header bytes. The reply is the same one sent after
        // a scene recall.
        state_.applyPushAll(p.mid(2));
        send(bytes({MsgConnectReply, 0x00, On}));
        return;
    case 0xA0:  // effect data of one effect return
        // The report for the item in byte 2 is sent only when the data were accepted and a report
        // exists.
        if (state_.applyEffectData(p)) {
            const QByteArray report = SimState::effectBlockReport(u8(p, 2));
            if (!report.isEmpty())
                send(report);
        } else {
            log_->note(QStringLiteral("effect data refused"));
        }
        return;
    case 0x09:  // filter and EQ block of one item
    case 0xF8:  // auto-mixer group cleared
        state_.applyReported(p);
        send(p);
        return;
    default:
        log_->note(QStringLiteral("bulk message not served"));
        return;
    }
}

// Echoed parameter codes update the state and are reported back only when echo is on. A preset
// recall reports the recalled item's effect block, and anything else goes to applyOther with unit
// 0.
void SimConsole::handleEdit(const QByteArray &p)
{
    const int code = u8(p, 0);
    if (SimState::isEchoedParam(code)) {
        state_.applyReported(p);
        if (options_.echo)
            send(p);
        return;
    }
    if (code == FxPresetCode) {
        if (p.size() >= 3 && state_.recallPreset(u8(p, 1), u8(p, 2), 0) >= 0) {
            const QByteArray report = SimState::effectBlockReport(u8(p, 1));
            if (!report.isEmpty())
                send(report);
        }
        return;
    }
    if (!state_.applyOther(p, 0))
        log_->note(QStringLiteral("message not served"));
}

// Byte 1 names the unit and the inner message q starts at byte 2. Messages for units the options
// leave out are only logged.
void SimConsole::handleUnitMessage(const QByteArray &p)
{
    const int unit = u8(p, 1);
    if (p.size() < 3 || !options_.unitPresent(unit)) {
        log_->note(QStringLiteral("no unit %1 to answer").arg(unit));
        return;
    }
    const QByteArray q = p.mid(2);
    const int q0 = u8(q, 0);
    if (q0 == MsgRequest && u8(q, 1) == MsgBulk && u8(q, 2) == 0x00) {
        send(SimState::unitDumpMessage(unit, options_.unitDumpForm));
        return;
    }
    if (SimState::isEchoedUnitParam(q0)) {
        // Echoed unit edits are applied and echoed with their unit header, while applyOther below
        // receives only the inner message.
        state_.applyReported(p);
        if (options_.echo)
            send(p);
        return;
    }
    if (q0 == FxPresetCode) {
        // Unit effect data reach the program as top-level reports, read for unit B.
        if (q.size() >= 3 && state_.recallPreset(u8(q, 1), u8(q, 2), unit) >= 0 && unit == 2) {
            const QByteArray report = SimState::effectBlockReport(u8(q, 1));
            if (!report.isEmpty())
                send(report);
        }
        return;
    }
    if (!state_.applyOther(q, unit))
        log_->note(QStringLiteral("unit message not served"));
}

void SimConsole::sendDump()
{
    // The dump goes out as consecutive messages split by options_.dumpChunk.
    for (const QByteArray &part : SimState::dumpMessages(options_.dumpChunk))
        send(part);
}

void SimConsole::sendMeters()
{
    // A timeout arriving after the wire went inactive stops the timer instead of sending.
    if (!wire_.active())
        return updateMeterTimer();
    send(meters_.payload(clock_.elapsed()));
}

void SimConsole::updateMeterTimer()
{
    // Example: meterHz 20 starts a 50 ms interval. Rates above 1000 give 0 from the integer
    // division, which qMax raises to 1 ms. A running timer is left as it is, keeping its phase.
    const bool run = peer_ && connected_ && !metersOff_ && options_.meterHz > 0 && wire_.active();
    if (run && !meterTimer_.isActive())
        meterTimer_.start(qMax(1, 1000 / options_.meterHz));
    else if (!run && meterTimer_.isActive())
        meterTimer_.stop();
}

}  // namespace consolesim
