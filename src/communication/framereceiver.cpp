#include "framereceiver.h"

#include <algorithm>
#include <cstring>

namespace communication {

namespace {
constexpr uint8_t HeaderLead = Frame::Header[0];
constexpr uint8_t AckLead = Frame::AckMarker[0];
constexpr int AckMarkerSize = 3;

// Position of the next byte that could start a header or an acknowledgement.
int nextCandidate(const uint8_t *b, int from, int size)
{
    for (int i = from; i < size; ++i) {
        if (b[i] == HeaderLead || b[i] == AckLead)
            return i;
    }
    return size;
}

// Position of the first header starting in [from, end), or -1. A header cut off
// by the end of the buffer counts: it may complete with the next bytes.
int nextHeader(const uint8_t *b, int from, int end, int size)
{
    for (int i = from; i < end; ++i) {
        if (b[i] == HeaderLead && std::memcmp(b + i, Frame::Header, std::min(size - i, Frame::HeaderSize)) == 0)
            return i;
    }
    return -1;
}
}  // namespace

QVector<ReceivedItem> FrameReceiver::feed(const QByteArray &data)
{
    QVector<ReceivedItem> out;
    if (data.isEmpty())
        return out;
    buffer_.append(data);

    const auto *b = reinterpret_cast<const uint8_t *>(buffer_.constData());
    const int size = buffer_.size();
    int pos = 0;
    while (pos < size) {
        const int avail = size - pos;
        const uint8_t lead = b[pos];

        if (lead == HeaderLead) {
            if (std::memcmp(b + pos, Frame::Header, std::min(avail, Frame::HeaderSize)) != 0) {
                ++stats_.junkBytes;
                ++pos;
                continue;
            }
            if (avail < Frame::PayloadOffset)
                break;  // header (or part of it) without its length yet
            const int length = (b[pos + Frame::LengthOffset] << 8) | b[pos + Frame::LengthOffset + 1];
            if (length == 0 || length > Frame::MaxLength) {
                // A false or damaged header: skip its first byte and look for the next one.
                ++stats_.badLengths;
                ++pos;
                continue;
            }
            const int frameSize = Frame::PayloadOffset + length;
            if (avail < frameSize)
                break;
            const int payloadSize = length - 1;
            const uint8_t *payload = b + pos + Frame::PayloadOffset;
            if (FrameAssembly::checksum(reinterpret_cast<const char *>(payload), payloadSize) != payload[payloadSize]) {
                ++stats_.badSums;
                // The length may have belonged to a false header; if a real header
                // starts inside the span, resume there. Otherwise drop the span
                // whole, so nothing inside it is taken for an acknowledgement.
                const int resume = nextHeader(b, pos + 1, pos + frameSize, size);
                pos = resume >= 0 ? resume : pos + frameSize;
                continue;
            }
            ReceivedItem item;
            item.kind = ReceivedItem::Frame;
            item.sequence = b[pos + Frame::SequenceOffset];
            item.bytes = QByteArray(reinterpret_cast<const char *>(payload), payloadSize);
            out.append(item);
            ++stats_.frames;
            pos += frameSize;
            continue;
        }

        if (lead == AckLead) {
            if (std::memcmp(b + pos, Frame::AckMarker, std::min(avail, AckMarkerSize)) != 0) {
                ++stats_.junkBytes;
                ++pos;
                continue;
            }
            if (avail < Frame::AckSize)
                break;  // the marker waits for its sequence byte
            ReceivedItem item;
            item.kind = ReceivedItem::Ack;
            item.sequence = b[pos + AckMarkerSize];
            item.bytes = QByteArray(reinterpret_cast<const char *>(b + pos), Frame::AckSize);
            out.append(item);
            ++stats_.acks;
            pos += Frame::AckSize;
            continue;
        }

        const int next = nextCandidate(b, pos + 1, size);
        stats_.junkBytes += quint64(next - pos);
        pos = next;
    }
    buffer_.remove(0, pos);
    return out;
}

}  // namespace communication
