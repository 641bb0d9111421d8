// The receive path: a byte stream from the console, read by the link in pieces
// of arbitrary size, cut into frames and acknowledgements, batch slices joined
// and the joined bytes read again.
//
// Input: a flags byte (bit 0: structured), four bytes that give the read sizes
// (cycled), then either the raw stream or, structured, a script of tokens that
// builds a well-formed stream (frames, acknowledgements, line noise that cannot
// start either, and batch sets of a long frame).
//
// Invariants:
// - every payload the link hands on stands in the stream (or in the joined
//   bytes) as a whole frame with a correct sum;
// - the link emits the same payloads, and writes the same acknowledgements, as
//   one receiver fed the whole stream at once: the read sizes change nothing;
// - the receiver never holds more than one frame's worth of bytes;
// - a joined batch set stays within the joiner's bound;
// - structured: every frame, acknowledgement and batch set is recovered exactly.
#include "fuzzcommon.h"

#include "batchjoiner.h"
#include "communicationexecute.h"
#include "framereceiver.h"
#include "memorydevice.h"

#include <memory>

using namespace communication;

namespace {

QByteArray header() { return QByteArray(reinterpret_cast<const char *>(Frame::Header), Frame::HeaderSize); }

// True when `payload` stands in `stream` as a whole frame: header, any
// sequence byte, the length, the payload and its correct sum.
bool standsAsFrame(const QByteArray &stream, const QByteArray &payload)
{
    QByteArray needle;
    const int len = payload.size() + 1;
    needle.append(char(len >> 8)).append(char(len & 0xFF));
    needle.append(payload);
    needle.append(char(FrameAssembly::checksum(payload.constData(), payload.size())));
    const QByteArray head = header();
    for (int at = stream.indexOf(needle); at >= 0; at = stream.indexOf(needle, at + 1)) {
        const int start = at - Frame::LengthOffset;
        if (start >= 0 && stream.mid(start, Frame::HeaderSize) == head)
            return true;
    }
    return false;
}

struct Expected {
    QVector<QByteArray> frames;   // payloads the link must emit from the device
    QVector<int> sequences;       // their sequence bytes
    QVector<int> acks;            // acknowledgements between frames
    QVector<QByteArray> joined;   // long payloads from complete batch sets
};

// Builds a well-formed stream from a token script.
QByteArray buildStructured(Fuzz::Head &in, Expected &ex)
{
    QByteArray stream;
    QByteArray lastSlice;  // the joiner takes a repeat of its last slice for a re-send
    while (!in.atEnd() && stream.size() < 64 * 1024) {
        const int token = in.byte();
        switch (token % 4) {
        case 0: {  // a frame; its first byte never makes it a batch slice
            const int seq = in.byte();
            QByteArray payload = in.take(in.byte());
            if (!payload.isEmpty() && uint8_t(payload.at(0)) == Frame::BatchCode)
                payload[0] = char(Frame::BatchCode ^ 1);
            stream += FrameAssembly::frameFor(seq, payload);
            ex.frames.append(payload);
            ex.sequences.append(seq);
            break;
        }
        case 1: {
            const int seq = in.byte();
            stream += FrameAssembly::ackCheckFor(seq);
            ex.acks.append(seq);
            break;
        }
        case 2: {  // noise: no byte can start a header or an acknowledgement
            QByteArray junk = in.take(in.byte() % 32);
            for (char &c : junk)
                if (uint8_t(c) == Frame::Header[0] || uint8_t(c) == Frame::AckMarker[0])
                    c = char(c + 1);
            stream += junk;
            break;
        }
        default: {  // a long frame sent as a batch set
            const int size = in.u16() % 3000;
            QByteArray payload = in.take(size);
            payload.append(QByteArray(size - payload.size(), char(token)));
            const QByteArray longFrame = FrameAssembly::frameFor(in.byte(), payload);
            const QVector<BuiltFrame> slices = FrameAssembly::batchFrames(longFrame);
            if (slices.isEmpty())
                break;
            const QByteArray first = slices.first().frame.mid(Frame::PayloadOffset, slices.first().frame.size() - Frame::Overhead);
            const bool repeat = first == lastSlice;
            for (const BuiltFrame &s : slices) {
                stream += s.frame;
                lastSlice = s.frame.mid(Frame::PayloadOffset, s.frame.size() - Frame::Overhead);
                ex.frames.append(lastSlice);
                ex.sequences.append(uint8_t(s.frame.at(Frame::SequenceOffset)));
            }
            if (!repeat)
                ex.joined.append(longFrame.mid(Frame::PayloadOffset, longFrame.size() - Frame::Overhead));
            break;
        }
        }
    }
    return stream;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Head in(data, size);
    const bool structured = in.byte() & 1;
    int readSizes[4];
    for (int &r : readSizes) {
        const int b = in.byte();
        r = ((b & 0x7F) + 1) * ((b & 0x80) ? 32 : 1);
    }
    FrameAssembly::setSequence(1);

    Expected ex;
    const QByteArray stream = structured ? buildStructured(in, ex) : in.rest();

    auto factory = std::make_shared<MemoryDeviceFactory>();
    CommunicationExecute link(factory);
    link.setManualTick(true);
    link.init(QStringLiteral("fuzz"));
    MemoryDevice *console = factory->peer();
    FUZZ_CHECK(console && link.isOpen(), "the in-memory link did not open");

    BatchJoiner joiner;
    QVector<QByteArray> fromDevice;
    QVector<QByteArray> fromBatches;
    QVector<QByteArray> joinedStreams;
    bool inBatch = false;
    QObject::connect(&link, &CommunicationExecute::response, [&](const QByteArray &payload) {
        if (inBatch) {
            FUZZ_CHECK(standsAsFrame(joinedStreams.last(), payload), "joined payload of %d bytes is no whole frame",
                       payload.size());
            fromBatches.append(payload);
            return;
        }
        FUZZ_CHECK(standsAsFrame(stream, payload), "payload of %d bytes is no whole frame of the stream",
                   payload.size());
        fromDevice.append(payload);
        // The dispatcher's part of the path: join batch slices and read them back.
        if (payload.isEmpty() || uint8_t(payload.at(0)) != Frame::BatchCode)
            return;
        if (joiner.add(payload) != BatchJoiner::Result::Complete)
            return;
        const QByteArray joined = joiner.takeJoined();
        FUZZ_CHECK(joined.size() <= BatchJoiner::MaxJoinedBytes, "joined %d bytes", joined.size());
        joinedStreams.append(joined);
        inBatch = true;
        link.dataBatches(joined);
        inBatch = false;
    });

    int pos = 0;
    for (int n = 0; pos < stream.size(); ++n) {
        const int k = std::min(readSizes[n % 4], stream.size() - pos);
        console->write(stream.constData() + pos, k);
        pos += k;
        link.tick();
        FUZZ_CHECK(link.receiver().pending() <= FrameReceiver::MaxPending, "receiver holds %d bytes",
                   link.receiver().pending());
    }
    FUZZ_CHECK(link.isOpen(), "the link closed itself with nothing sent");

    // The same stream fed whole to a receiver of its own.
    FrameReceiver whole;
    QVector<QByteArray> wholeFrames;
    QByteArray wholeAcks;
    QVector<int> ackSeqs;
    for (const ReceivedItem &item : whole.feed(stream)) {
        if (item.kind == ReceivedItem::Ack) {
            ackSeqs.append(item.sequence);
            continue;
        }
        wholeFrames.append(item.bytes);
        if (item.sequence != 0)
            wholeAcks += CommunicationExecute::ackFor(item.sequence);
    }
    FUZZ_CHECK(fromDevice == wholeFrames, "read sizes changed the frames: %d in pieces, %d whole",
               int(fromDevice.size()), int(wholeFrames.size()));
    FUZZ_CHECK(console->readAll() == wholeAcks, "the link's acknowledgements differ from the frames it took");
    FUZZ_CHECK(link.receiver().pendingBytes() == whole.pendingBytes(), "read sizes changed what is left over");

    if (structured) {
        FUZZ_CHECK(fromDevice == ex.frames, "structured stream: %d frames expected, %d emitted",
                   int(ex.frames.size()), int(fromDevice.size()));
        FUZZ_CHECK(ackSeqs == ex.acks, "structured stream: %d acknowledgements expected, %d found",
                   int(ex.acks.size()), int(ackSeqs.size()));
        FUZZ_CHECK(fromBatches == ex.joined, "structured stream: %d batch sets expected, %d joined",
                   int(ex.joined.size()), int(fromBatches.size()));
        FUZZ_CHECK(whole.pending() == 0, "structured stream left %d bytes", whole.pending());
    }
    link.Close();
    Fuzz::flushDeferredDeletes();
    return 0;
}
