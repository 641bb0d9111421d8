/*
 * Builds the simulator's outgoing byte stream and hands every byte to the owner through bytesOut,
 * never writing to a transport itself. Frames come from FrameAssembly. writeFrame is the one place
 * where frame-count faults (cut, malformed frame, junk) are injected. acknowledge applies the drop
 * and delay faults to the program's frames. send and acknowledge do nothing until beginConnection
 * has run, and they go quiet again after endConnection or an injected cut, which also emits
 * cutRequested.
 */
#include "simwire.h"

#include "frame.h"
#include "simlog.h"

#include <QTimer>

namespace consolesim {

namespace {
// Stand-in payload of the malformed frame: a plausible mute report.
const char kMalformedPayload[] = "02007f";
}

SimWire::SimWire(const SimOptions &options, SimLog *log, QObject *parent)
    : QObject(parent), options_(options), log_(log)
{
}

void SimWire::beginConnection(bool serial)
{
    // Bumping the counter invalidates pending delayed acknowledgements from the previous peer.
    // cutDone_ is not reset here, so the cut fault fires at most once per run.
    ++connection_;
    active_ = true;
    serial_ = serial;
    framesSent_ = 0;
    acksSeen_ = 0;
    acksDropped_ = 0;
    awaiting_.clear();
}

void SimWire::endConnection()
{
    active_ = false;
    ++connection_;  // late acknowledgements of the old peer are dropped
}

void SimWire::send(const QByteArray &payload)
{
    if (!active_)
        return;
    // The whole frame takes one sequence number. When batched, that number is only logged, and
    // each slice takes a fresh one.
    const QByteArray whole = FrameAssembly::frameFor(FrameAssembly::advanceSequence(), payload);
    if (!serial_ || whole.size() <= Frame::BatchSliceSize) {
        writeFrame(static_cast<uint8_t>(whole.at(Frame::SequenceOffset)), payload);
        return;
    }
    // On a serial line the console cuts long frames into 200-byte slices.
    const int n = FrameAssembly::batchCount(whole.size());
    if (n > 255) {
        log_->note(QStringLiteral("message of %1 bytes too long to send").arg(payload.size()));
        return;
    }
    log_->frame(SimLog::Tx, static_cast<uint8_t>(whole.at(Frame::SequenceOffset)), payload,
                QStringLiteral("batched=%1").arg(n));
    // Checking active_ stops the remaining slices once writeFrame has injected a cut.
    for (int i = 0; i < n && active_; ++i) {
        QByteArray slice;
        slice.append(static_cast<char>(Frame::BatchCode));
        slice.append(static_cast<char>(n));
        slice.append(static_cast<char>(i + 1));
        slice.append(whole.mid(i * Frame::BatchSliceSize, Frame::BatchSliceSize));
        writeFrame(FrameAssembly::advanceSequence(), slice);
    }
}

void SimWire::writeFrame(int sequence, const QByteArray &payload)
{
    // The index is 1-based and counts every frame of this connection, batch slices included. With
    // cutBefore=3, the third frame is never written.
    const int index = ++framesSent_;
    if (options_.cutBefore > 0 && !cutDone_ && index == options_.cutBefore) {
        cut(QStringLiteral("cut before frame %1").arg(index));
        return;
    }
    // The malformed frame goes out before the real one and uses up a sequence number of its own.
    if (options_.malformedAt == index) {
        const QByteArray bad = malformedFrame();
        emit bytesOut(bad);
    }
    // With junkEvery=3, junk precedes frames 1, 4, 7 and so on.
    if (options_.junkBytes > 0 && (index - 1) % options_.junkEvery == 0) {
        emit bytesOut(junk(options_.junkBytes));
        log_->raw(SimLog::Tx, QStringLiteral("junk %1 bytes").arg(options_.junkBytes));
    }
    emit bytesOut(FrameAssembly::frameFor(sequence, payload));
    log_->frame(SimLog::Tx, sequence, payload);
    // Sequence 0 is never recorded as awaiting an acknowledgement.
    if (sequence != 0)
        awaiting_.insert(sequence);
    if (options_.cutAfter > 0 && !cutDone_ && index == options_.cutAfter)
        cut(QStringLiteral("cut after %1 frames").arg(index));
}

void SimWire::cut(const QString &note)
{
    cutDone_ = true;
    active_ = false;
    log_->note(note);
    emit cutRequested();
}

QByteArray SimWire::junk(int n)
{
    QByteArray out(n, '\0');
    for (int i = 0; i < n; ++i) {
        // The generator's state persists across calls and connections. Each step keeps only its
        // top byte.
        junkState_ = junkState_ * 1664525u + 1013904223u;
        uint8_t b = static_cast<uint8_t>(junkState_ >> 24);
        // Never the first byte of a header or of an acknowledgement marker.
        if (b == Frame::Header[0] || b == Frame::AckMarker[0])
            b = 0;
        out[i] = static_cast<char>(b);
    }
    return out;
}

QByteArray SimWire::malformedFrame()
{
    const QByteArray payload = QByteArray::fromHex(kMalformedPayload);
    QByteArray f = FrameAssembly::frameFor(FrameAssembly::advanceSequence(), payload);
    QString kind;
    switch (options_.malformedKind) {
    case SimOptions::MalformedKind::Sum:
        // Bumping the final byte by one breaks the sum while leaving the length intact.
        f[f.size() - 1] = static_cast<char>(f.at(f.size() - 1) + 1);
        kind = QStringLiteral("sum");
        break;
    case SimOptions::MalformedKind::Length:
        f[Frame::LengthOffset] = static_cast<char>(0xFF);
        f[Frame::LengthOffset + 1] = static_cast<char>(0xFF);
        kind = QStringLiteral("length");
        break;
    case SimOptions::MalformedKind::Truncated:
        f.truncate(Frame::PayloadOffset + 1);  // the length promises more than comes
        kind = QStringLiteral("truncated");
        break;
    }
    log_->raw(SimLog::Tx, QStringLiteral("malformed %1 %2").arg(kind, QString::fromLatin1(f.toHex())));
    return f;
}

void SimWire::acknowledge(int sequence)
{
    if (!active_)
        return;
    ++acksSeen_;
    // The first dropAcksAfter acknowledgements pass. The next dropAcks are dropped, and later ones
    // pass again. For example, with dropAcksAfter=2 and dropAcks=1, only the third is dropped.
    if (acksDropped_ < options_.dropAcks && acksSeen_ > options_.dropAcksAfter) {
        ++acksDropped_;
        log_->ack(SimLog::Tx, sequence, QStringLiteral("dropped"));
        return;
    }
    if (options_.ackDelayMs <= 0) {
        writeAck(sequence, QString());
        return;
    }
    // The timer checks the captured connection number, so a delayed acknowledgement is discarded
    // if the peer changed or the connection ended in between.
    const int connection = connection_;
    QTimer::singleShot(options_.ackDelayMs, this, [this, sequence, connection] {
        if (connection == connection_ && active_)
            writeAck(sequence, QStringLiteral("delayed=%1").arg(options_.ackDelayMs));
    });
}

void SimWire::writeAck(int sequence, const QString &note)
{
    emit bytesOut(FrameAssembly::ackCheckFor(sequence));
    log_->ack(SimLog::Tx, sequence, note);
}

void SimWire::acknowledged(int sequence)
{
    // remove is false for an unknown or repeated sequence, which is logged as unmatched.
    log_->ack(SimLog::Rx, sequence, awaiting_.remove(sequence) ? QString() : QStringLiteral("unmatched"));
}

}  // namespace consolesim
