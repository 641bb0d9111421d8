#include "sendqueue.h"

#include "buildcodes.h"
#include "frame.h"

#include <algorithm>

namespace communication {

namespace {
// From here on the system, transport and bulk messages.
constexpr uint8_t SystemFamily = MsgByte::Connect;

// How many payload bytes (from the message code on) name one parameter of one
// item. Messages whose third byte is an index (band, bus, send, side, block,
// member, row) include it; the effect parameter and the bridge sends also
// include their fourth byte (parameter number, target unit).
int keyLength(uint8_t code)
{
    switch (code) {
    case ParamId::EqBand:
    case ParamId::Delay:       // left or right
    case ParamId::BandShape:   // band 1 or band 5
    case ParamId::FxSend:
    case ParamId::MainAssign:  // left or right
    case ParamId::OutAssign:
    case ParamId::AuxSend:
    case ParamId::AuxPrePost:
    case ParamId::FxBlockOn:
    case ParamId::FxBlockType:
    case ParamId::FxStorePreset:  // by slot
    case ParamId::Code39:
    case ParamId::Code38:
    case ParamId::FeedbackInsert:
    case ParamId::FeedbackBandOn:
    case ParamId::UnitFeedbackBand:
    case ParamId::DcaMember:
    case ParamId::UnitRoute:  // left or right
    case ParamId::UnitSendRow4:
    case ParamId::UnitAuxLevel:
    case ParamId::UnitAuxSwitch:
    case ParamId::UnitEffSend:
    case ParamId::BridgePfl:  // by target unit
        return 3;
    case ParamId::FxParam:        // block and parameter number
    case ParamId::BridgeOutSend:  // output and target unit
    case ParamId::BridgeFxSend:   // effect and target unit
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
    if (byteAt(Frame::PayloadOffset) == MsgByte::Bulk || byteAt(Frame::PayloadOffset + 1) == MsgByte::Bulk)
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
