#include "sendqueue.h"

#include "frame.h"

#include <algorithm>

namespace communication {

namespace {
constexpr uint8_t SystemFamily = 0xF0;
constexpr uint8_t PushState = 0xF2;

// How many payload bytes (from the message code on) name one parameter of one
// item. Messages whose third byte is an index (band, bus, send, side, block,
// member, row) include it; the effect parameter and the bridge sends also
// include their fourth byte (parameter number, target unit).
int keyLength(uint8_t code)
{
    switch (code) {
    case 0x09:  // EQ band
    case 0x0E:  // delay, left or right
    case 0x0F:  // shelf shape of band 1 or band 5
    case 0x11:  // effect send
    case 0x12:  // MAIN left / right
    case 0x13:  // output assignment
    case 0x14:  // AUX send level
    case 0x15:  // AUX pre/post
    case 0x1D:  // effect block on
    case 0x1E:  // effect block type
    case 0x21:  // store user preset into a slot
    case 0x23:
    case 0x24:
    case 0x27:  // input into a feedback unit
    case 0x28:  // feedback band switch
    case 0x29:  // feedback band
    case 0x2A:  // DCA membership
    case 0x33:  // unit routing left / right
    case 0x34:  // unit send rows
    case 0x35:  // unit AUX levels
    case 0x36:  // unit AUX switches
    case 0x37:  // unit effect sends
    case 0x3E:  // bridge PFL, by target unit
        return 3;
    case 0x20:  // effect parameter: block and parameter number
    case 0x3C:  // bridge output send: output and target unit
    case 0x3D:  // bridge effect send: effect and target unit
        return 4;
    default:
        return 2;
    }
}
}  // namespace

QByteArray SendQueue::coalescingKey(const QByteArray &frame)
{
    const int payloadSize = frame.size() - Frame::Overhead;
    if (payloadSize <= 0)
        return QByteArray();
    const auto *p = reinterpret_cast<const uint8_t *>(frame.constData()) + Frame::PayloadOffset;
    int wrapper = 0;
    if (payloadSize >= 2 && p[0] == Frame::UnitMarker)
        wrapper = 2;
    if (payloadSize <= wrapper)
        return QByteArray();
    const uint8_t code = p[wrapper];
    if (code >= SystemFamily || code == Frame::BatchCode || code == Frame::UnitMarker)
        return QByteArray();
    const int length = wrapper + std::min(keyLength(code), payloadSize - wrapper);
    return QByteArray(reinterpret_cast<const char *>(p), length);
}

int SendQueue::ackLimitFor(const QByteArray &frame)
{
    auto byteAt = [&](int i) { return i < frame.size() ? uint8_t(frame.at(i)) : 0; };
    if (byteAt(Frame::PayloadOffset) == PushState || byteAt(Frame::PayloadOffset + 1) == PushState)
        return LongAckLimit;
    return ShortAckLimit;
}

bool SendQueue::enqueue(const QByteArray &check, const QByteArray &frame, QByteArray *toWrite)
{
    toWrite->clear();
    if (frame.isEmpty() || check.isEmpty())
        return false;
    const QByteArray key = coalescingKey(frame);
    const int at = key.isEmpty() ? -1 : keyQueue_.indexOf(key);
    if (at >= 0) {
        frameQueue_[at] = frame;
        checkQueue_[at] = check;
    } else {
        keyQueue_.append(key);
        frameQueue_.append(frame);
        checkQueue_.append(check);
    }
    if (idle())
        *toWrite = dispatchHead();
    return true;
}

QByteArray SendQueue::dispatchHead()
{
    while (!frameQueue_.isEmpty()) {
        const QByteArray frame = frameQueue_.takeFirst();
        const QByteArray check = checkQueue_.takeFirst();
        keyQueue_.removeFirst();
        if (frame.isEmpty() || check.isEmpty())
            continue;  // cannot be queued; never let one hold up the rest
        inFlightFrame_ = frame;
        inFlightCheck_ = check;
        ackLimit_ = ackLimitFor(frame);
        sendCount_ = 1;
        waitTicks_ = 0;
        return frame;
    }
    return QByteArray();
}

bool SendQueue::acknowledge(const QByteArray &ack, QByteArray *toWrite)
{
    toWrite->clear();
    if (inFlightCheck_.isEmpty() || ack != inFlightCheck_)
        return false;
    inFlightCheck_.clear();
    inFlightFrame_.clear();
    sendCount_ = 0;
    ackLimit_ = 0;
    waitTicks_ = 0;
    *toWrite = dispatchHead();
    return true;
}

void SendQueue::beginTick()
{
    if (idle()) {
        waitTicks_ = 0;
        return;
    }
    if (waitTicks_ == -1 || waitTicks_ > ackLimit_)
        waitTicks_ = -1;
    else
        ++waitTicks_;
}

SendQueue::Step SendQueue::endTick(QByteArray *frame)
{
    frame->clear();
    if (waitTicks_ != -1 || inFlightFrame_.isEmpty() || inFlightCheck_.isEmpty())
        return Step::None;
    if (resendPhase_ > ResendPhaseWrap) {
        resendPhase_ = 2;
        return Step::None;
    }
    if (resendPhase_ % 5 != 0) {
        ++resendPhase_;
        return Step::None;
    }
    waitTicks_ = 0;
    ++sendCount_;
    *frame = inFlightFrame_;
    if (sendCount_ > MaxTransmissions) {
        clear();
        return Step::GiveUp;
    }
    ++resendPhase_;
    return Step::Resend;
}

void SendQueue::clear()
{
    frameQueue_.clear();
    checkQueue_.clear();
    keyQueue_.clear();
    inFlightCheck_.clear();
    inFlightFrame_.clear();
    sendCount_ = 0;
    ackLimit_ = 0;
    waitTicks_ = 0;
}

}  // namespace communication
