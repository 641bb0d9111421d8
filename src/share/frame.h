#pragma once
// The console frame: header, sequence byte, 16-bit big-endian length
// (payload + 1), payload, 8-bit sum. Frames with a non-zero sequence byte are
// acknowledged with the bare four-byte check 65 82 48 <seq>.

#include <QByteArray>
#include <QVector>
#include <cstdint>

namespace Frame {
constexpr uint8_t Header[6] = {0xC5, 0x67, 0x35, 0x31, 0x31, 0x30};
constexpr uint8_t AckMarker[3] = {0x65, 0x82, 0x48};
constexpr int HeaderSize = 6;
constexpr int SequenceOffset = 6;
constexpr int LengthOffset = 7;
constexpr int PayloadOffset = 9;
constexpr int Overhead = 10;        // header, sequence, length, sum
constexpr int AckSize = 4;
constexpr int MaxSequence = 250;
constexpr int BatchSliceSize = 200;
constexpr int UnitMarker = 0xE2;
constexpr int BatchCode = 0xE1;
// Largest length field a legal frame carries: the push-all and dump bodies stay
// well below it; anything larger is treated as line noise.
constexpr int MaxLength = 6144;
}

// A frame together with the acknowledgement check that belongs to it. An empty
// frame means "nothing to send" (for example an out-of-range build).
struct BuiltFrame {
    QByteArray frame;
    QByteArray check;
    bool isEmpty() const { return frame.isEmpty(); }
};

class FrameAssembly {
public:
    // The process-wide sequence counter (1..250, never 0). Safe from any thread.
    static int advanceSequence();   // advances and returns the new value
    static int currentSequence();
    static void setSequence(int value);

    // Whole frame for a payload with the given sequence byte (full 16-bit length).
    static QByteArray frameFor(int sequence, const QByteArray &payload);
    // The payload's 8-bit sum.
    static uint8_t checksum(const char *data, int size);
    static QByteArray ackCheckFor(int sequence);
    // The check that acknowledges this frame (derived from its own sequence byte).
    static QByteArray checkOf(const QByteArray &frame);
    static BuiltFrame withCheck(const QByteArray &frame);

    // The four payload assemblers. `sequence` is the byte already taken for the
    // frame; `unit` is the unit addressed (0: the console, no unit wrapper).
    static QByteArray assemblePayload(int sequence, const QByteArray &bytes);
    static QByteArray assembleLeadPayload(int sequence, int lead, const QByteArray &bytes);
    static QByteArray assembleParam(int sequence, int unit, int channel, int paramId, const QByteArray &values);
    static QByteArray assembleBand(int sequence, int unit, int channel, int paramId, int band, const QByteArray &values4);

    // Sequence-0 notice (no acknowledgement): payload channel, sub.
    static QByteArray notice(int channel, int sub);

    // Cuts a long frame into batch frames of 200-byte slices, each with its own
    // sequence byte (advancing the counter) and check.
    static QVector<BuiltFrame> batchFrames(const QByteArray &longFrame);
    static int batchCount(int frameSize) { return (frameSize + Frame::BatchSliceSize - 1) / Frame::BatchSliceSize; }
};
