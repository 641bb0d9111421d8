#pragma once
// The console's side of an in-memory link for the link tests: reads what the
// link wrote (frames and acknowledgements, each complete) and writes bytes back.

#include "communicationexecute.h"
#include "frame.h"
#include "memorydevice.h"

#include <QByteArray>
#include <QVector>

namespace linktest {

using namespace communication;

inline QByteArray frameOf(int seq, const QByteArray &payload) { return FrameAssembly::frameFor(seq, payload); }
inline QByteArray frameOf(int seq, const char *hexPayload) { return frameOf(seq, QByteArray::fromHex(hexPayload)); }

class FakePeer {
public:
    explicit FakePeer(MemoryDevice *end = nullptr) : end_(end) {}
    void attach(MemoryDevice *end) { end_ = end; }

    // Everything the link has written since the last call, cut into frames
    // and bare acknowledgements. The link only writes whole ones.
    QVector<QByteArray> take()
    {
        QVector<QByteArray> out;
        if (!end_)
            return out;
        QByteArray bytes = end_->readAll();
        int pos = 0;
        while (pos < bytes.size()) {
            if (uint8_t(bytes[pos]) == Frame::AckMarker[0]) {
                out.append(bytes.mid(pos, Frame::AckSize));
                pos += Frame::AckSize;
                continue;
            }
            if (bytes.size() - pos < Frame::PayloadOffset) {
                out.append(bytes.mid(pos));  // malformed; let the test see it
                break;
            }
            const int len = (uint8_t(bytes[pos + 7]) << 8) | uint8_t(bytes[pos + 8]);
            out.append(bytes.mid(pos, Frame::PayloadOffset + len));
            pos += Frame::PayloadOffset + len;
        }
        return out;
    }

    void send(const QByteArray &bytes) { end_->write(bytes); }
    void ack(const QByteArray &frame) { send(FrameAssembly::checkOf(frame)); }

private:
    MemoryDevice *end_;
};

// A link of the test's own on the in-memory pair, with the tick in the test's hand.
struct LinkRig {
    std::shared_ptr<MemoryDeviceFactory> factory = std::make_shared<MemoryDeviceFactory>();
    CommunicationExecute link{factory};
    FakePeer peer;

    LinkRig() { link.setManualTick(true); }
    void openSerial()
    {
        link.init(QStringLiteral("ttyFAKE0"));
        peer.attach(factory->peer());
    }
    void openTcp()
    {
        link.init(QStringLiteral("127.0.0.1"), 8080);
        peer.attach(factory->peer());
    }
    // Sends like a page does: the frame with the check derived from it.
    void write(const QByteArray &frame) { link.onWrite(FrameAssembly::checkOf(frame), frame); }
};

}  // namespace linktest
