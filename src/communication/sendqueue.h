#pragma once
// The acknowledged send queue of the link, without device or timer: one frame
// in flight, the others waiting in order, a newer frame replacing a waiting one
// with the same coalescing key, re-sending on time-out and giving up after five
// transmissions. The owner writes the frames this class hands back and calls
// beginTick()/endTick() around reading the device on every 100 ms tick.

#include <QByteArray>
#include <QList>

namespace communication {

class SendQueue {
public:
    static constexpr int MaxTransmissions = 5;
    static constexpr int ShortAckLimit = 3;   // ticks
    static constexpr int LongAckLimit = 20;   // ticks, for full-state transfers (0xF2)
    static constexpr int ResendPhaseWrap = 200;

    enum class Step { None, Resend, GiveUp };

    // The key under which a waiting frame is replaced by a newer one: the
    // message code and channel, plus the sub-index for messages that carry one,
    // taken after the unit wrapper (which stays part of the key). Empty for
    // frames that are never coalesced: system messages (0xF0..0xFF), batch
    // slices (0xE1) and frames without a payload.
    static QByteArray coalescingKey(const QByteArray &frame);
    // Ticks to wait for the acknowledgement of this frame.
    static int ackLimitFor(const QByteArray &frame);

    // Queues a frame with its check. An empty frame or check is refused (false)
    // and queues nothing. When nothing is in flight the head is dispatched and
    // returned in *toWrite for the owner to write; otherwise *toWrite is empty.
    bool enqueue(const QByteArray &check, const QByteArray &frame, QByteArray *toWrite);

    // Bytes of an acknowledgement read from the device. True when they match the
    // frame in flight; that frame is then done and the next one, if any, is
    // dispatched and returned in *toWrite.
    bool acknowledge(const QByteArray &ack, QByteArray *toWrite);

    // First half of a tick: counts the wait of the frame in flight.
    void beginTick();
    // Second half of a tick (after the device was read): decides whether the
    // frame in flight is written again or given up. *frame receives it for both.
    // A give-up leaves the queue empty.
    Step endTick(QByteArray *frame);

    // Drops the waiting frames and the frame in flight. The re-send phase is kept.
    void clear();

    bool idle() const { return inFlightFrame_.isEmpty(); }
    int waiting() const { return frameQueue_.size(); }
    const QList<QByteArray> &waitingFrames() const { return frameQueue_; }
    const QList<QByteArray> &waitingKeys() const { return keyQueue_; }
    const QByteArray &inFlightFrame() const { return inFlightFrame_; }
    const QByteArray &inFlightCheck() const { return inFlightCheck_; }
    int sendCount() const { return sendCount_; }
    int ackLimit() const { return ackLimit_; }
    int waitTicks() const { return waitTicks_; }
    int resendPhase() const { return resendPhase_; }

private:
    QByteArray dispatchHead();

    QList<QByteArray> frameQueue_;
    QList<QByteArray> checkQueue_;
    QList<QByteArray> keyQueue_;
    QByteArray inFlightCheck_;
    QByteArray inFlightFrame_;
    int sendCount_ = 0;
    int ackLimit_ = 0;
    int waitTicks_ = 0;     // -1: timed out
    int resendPhase_ = 1;   // shared by all frames, never reset
};

}  // namespace communication
