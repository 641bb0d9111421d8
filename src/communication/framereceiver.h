#pragma once
// Cuts console frames and bare acknowledgements out of a byte stream.
//
// The stream is untrusted: it is parsed strictly from the front. A frame starts
// at a header; bytes that cannot start a header or an acknowledgement are
// dropped; an acknowledgement is only recognised between frames; a length of 0
// or above Frame::MaxLength is rejected and parsing resynchronises on the next
// header; a frame whose sum is wrong is never emitted. Incomplete input (part of
// a header, of an acknowledgement or of a frame) waits for more bytes, so at
// most one frame's worth of bytes is ever held.
//
// No threads, no devices, no signals: feed it bytes, get items back.

#include "frame.h"

#include <QByteArray>
#include <QVector>

namespace communication {

struct ReceivedItem {
    enum Kind { Ack, Frame };
    Kind kind = Frame;
    int sequence = 0;  // a frame's sequence byte, or the sequence an acknowledgement names
    QByteArray bytes;  // Ack: the four check bytes; Frame: the payload (without its sum)
};

class FrameReceiver {
public:
    struct Stats {
        quint64 frames = 0;
        quint64 acks = 0;
        quint64 junkBytes = 0;   // dropped bytes that started neither a frame nor an acknowledgement
        quint64 badLengths = 0;  // headers with a length of 0 or above the largest legal frame
        quint64 badSums = 0;     // complete frames whose sum did not match
    };

    // The most bytes the receiver keeps between two feeds: one frame of the
    // largest legal length, less its last byte.
    static constexpr int MaxPending = Frame::PayloadOffset + Frame::MaxLength - 1;

    // Appends `data` and returns every complete item, in stream order.
    QVector<ReceivedItem> feed(const QByteArray &data);

    // Forgets everything not yet consumed.
    void clear() { buffer_.clear(); }

    int pending() const { return buffer_.size(); }
    const QByteArray &pendingBytes() const { return buffer_; }
    const Stats &stats() const { return stats_; }

private:
    QByteArray buffer_;
    Stats stats_;
};

}  // namespace communication
