/*
 * Builds console frames around payloads (header, sequence byte, length, payload and an 8-bit sum),
 * plus the four-byte acknowledgement check tied to a frame's sequence byte. One atomic counter
 * hands out sequence numbers. `notice` and `batchFrames` advance it themselves, while the assemble
 * functions take a value the caller has already drawn.
 */
#include "frame.h"

#include <atomic>

namespace {
std::atomic<int> sequenceCounter{1};
}

int FrameAssembly::advanceSequence()
{
    int cur = sequenceCounter.load(std::memory_order_relaxed);
    int next;
    do {
        // Wraps 250 back to 1 and resets a stored value below 1: 250 gives 1, 0 gives 1, 7 gives
        // 8. If another thread moved the counter, the weak exchange retries with the refreshed
        // `cur`.
        next = (cur + 1 > Frame::MaxSequence || cur < 1) ? 1 : cur + 1;
    } while (!sequenceCounter.compare_exchange_weak(cur, next, std::memory_order_relaxed));
    return next;
}

int FrameAssembly::currentSequence() { return sequenceCounter.load(std::memory_order_relaxed); }

// Stores the value unchecked; the next advanceSequence turns anything outside 1..250 into 1.
void FrameAssembly::setSequence(int value) { sequenceCounter.store(value, std::memory_order_relaxed); }

uint8_t FrameAssembly::checksum(const char *data, int size)
{
    unsigned sum = 0;
    for (int i = 0; i < size; ++i)
        sum += static_cast<uint8_t>(data[i]);
    // Sum of the payload bytes only, modulo 256: 0xFF plus 0x02 gives 0x01.
    return static_cast<uint8_t>(sum & 0xFF);
}

QByteArray FrameAssembly::frameFor(int sequence, const QByteArray &payload)
{
    QByteArray f;
    f.reserve(payload.size() + Frame::Overhead);
    f.append(reinterpret_cast<const char *>(Frame::Header), Frame::HeaderSize);
    f.append(static_cast<char>(sequence & 0xFF));
    // The length counts the payload plus the trailing sum byte: a 3-byte payload gives length 4,
    // written as 0x00 0x04.
    const int len = payload.size() + 1;
    f.append(static_cast<char>((len >> 8) & 0xFF));
    f.append(static_cast<char>(len & 0xFF));
    f.append(payload);
    f.append(static_cast<char>(checksum(payload.constData(), payload.size())));
    return f;
}

QByteArray FrameAssembly::ackCheckFor(int sequence)
{
    QByteArray c(reinterpret_cast<const char *>(Frame::AckMarker), 3);
    c.append(static_cast<char>(sequence & 0xFF));
    return c;
}

QByteArray FrameAssembly::checkOf(const QByteArray &frame)
{
    // Anything shorter than a minimal frame has no sequence byte to read, so it gets no check.
    if (frame.size() < Frame::Overhead)
        return QByteArray();
    return ackCheckFor(static_cast<uint8_t>(frame.at(Frame::SequenceOffset)));
}

BuiltFrame FrameAssembly::withCheck(const QByteArray &frame) { return BuiltFrame{frame, checkOf(frame)}; }

QByteArray FrameAssembly::assemblePayload(int sequence, const QByteArray &bytes) { return frameFor(sequence, bytes); }

QByteArray FrameAssembly::assembleLeadPayload(int sequence, int lead, const QByteArray &bytes)
{
    QByteArray p;
    p.append(static_cast<char>(lead & 0xFF));
    p.append(bytes);
    return frameFor(sequence, p);
}

static QByteArray unitPrefix(int unit)
{
    QByteArray p;
    // The wrapper is added only when the low byte is non-zero, so unit 0 (the console) sends the
    // bare parameter.
    if (unit & 0xFF) {
        p.append(static_cast<char>(Frame::UnitMarker));
        p.append(static_cast<char>(unit & 0xFF));
    }
    return p;
}

QByteArray FrameAssembly::assembleParam(int sequence, int unit, int channel, int paramId, const QByteArray &values)
{
    QByteArray p = unitPrefix(unit);
    p.append(static_cast<char>(paramId & 0xFF));
    p.append(static_cast<char>(channel & 0xFF));
    p.append(values);
    return frameFor(sequence, p);
}

QByteArray FrameAssembly::assembleBand(int sequence, int unit, int channel, int paramId, int band,
                                       const QByteArray &values4)
{
    QByteArray p = unitPrefix(unit);
    p.append(static_cast<char>(paramId & 0xFF));
    p.append(static_cast<char>(channel & 0xFF));
    p.append(static_cast<char>(band & 0xFF));
    // At most four value bytes are kept; a shorter array is appended as it is.
    p.append(values4.left(4));
    return frameFor(sequence, p);
}

QByteArray FrameAssembly::notice(int channel, int sub)
{
    advanceSequence();  // a notice still consumes one counter value
    QByteArray p;
    p.append(static_cast<char>(channel & 0xFF));
    p.append(static_cast<char>(sub & 0xFF));
    return frameFor(0, p);
}

QVector<BuiltFrame> FrameAssembly::batchFrames(const QByteArray &longFrame)
{
    QVector<BuiltFrame> out;
    // The slice count rounds up: 450 bytes give 3 slices of 200, 200 and 50, and an empty frame
    // gives none.
    const int n = batchCount(longFrame.size());
    if (n > 255)
        return out;  // a slice count is one byte
    for (int i = 0; i < n; ++i) {
        QByteArray p;
        // Each batch payload is the batch code, the slice count, the 1-based slice index, then the
        // slice.
        p.append(static_cast<char>(Frame::BatchCode));
        p.append(static_cast<char>(n));
        p.append(static_cast<char>(i + 1));
        p.append(longFrame.mid(i * Frame::BatchSliceSize, Frame::BatchSliceSize));
        out.append(withCheck(frameFor(advanceSequence(), p)));
    }
    return out;
}
