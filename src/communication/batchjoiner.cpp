/*
 * add checks the three leading bytes of a payload and whether its index fits the set in progress,
 * then appends the slice bytes to buffer_. On the last index it moves buffer_ into joined_ and
 * clears the progress. takeJoined hands joined_ over by swap. reset clears joined_, but reject
 * does not, so a finished set survives a later bad slice.
 */
#include "batchjoiner.h"

namespace communication {

namespace {
// A payload of 3 bytes or fewer holds no slice data, so add rejects it.
constexpr int SliceOffset = 3;  // E1, count, index
}

BatchJoiner::Result BatchJoiner::reject()
{
    expected_ = 0;
    next_ = 0;
    buffer_.clear();
    lastSlice_.clear();
    return Result::Rejected;
}

BatchJoiner::Result BatchJoiner::add(const QByteArray &payload)
{
    if (payload.size() <= SliceOffset || uint8_t(payload.at(0)) != Frame::BatchCode)
        return reject();
    const int count = uint8_t(payload.at(1));
    const int index = uint8_t(payload.at(2));
    const int sliceSize = payload.size() - SliceOffset;
    if (count == 0 || index == 0 || index > count || sliceSize > Frame::BatchSliceSize)
        return reject();
    // lastSlice_ is kept after Complete, so a re-sent final slice returns Duplicate instead of
    // being rejected.
    if (!lastSlice_.isEmpty() && payload == lastSlice_)
        return Result::Duplicate;

    if (index == 1) {
        expected_ = count;
        buffer_.clear();
    } else if (!inProgress() || count != expected_ || index != next_) {
        return reject();
    }
    // With maxBytes 400, two 200-byte slices fit, and a third one rejects the whole set.
    if (buffer_.size() + sliceSize > maxBytes_)
        return reject();

    buffer_.append(payload.constData() + SliceOffset, sliceSize);
    lastSlice_ = payload;
    next_ = index + 1;
    if (index < count)
        return Result::Accepted;

    joined_ = buffer_;
    buffer_.clear();
    expected_ = 0;
    next_ = 0;
    return Result::Complete;
}

QByteArray BatchJoiner::takeJoined()
{
    QByteArray out;
    out.swap(joined_);
    return out;
}

void BatchJoiner::reset()
{
    expected_ = 0;
    next_ = 0;
    buffer_.clear();
    joined_.clear();
    lastSlice_.clear();
}

}  // namespace communication
