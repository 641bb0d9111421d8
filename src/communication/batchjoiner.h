#pragma once
// Joins the slices of the console's batch frames (payload 0xE1, count n,
// index i, slice) back into the long message they were cut from.
//
// The slices are untrusted: a set is accepted only in order (1, 2, .. n, all
// with the same count), each slice holds 1 to 200 bytes, and the joined bytes
// never exceed the bound. A slice out of order, with another count, or over the
// bound discards the set in progress; a new index 1 abandons an unfinished set.
// A repeat of the slice just accepted (the console re-sent it) is ignored.

#include "frame.h"

#include <QByteArray>

namespace communication {

class BatchJoiner {
public:
    enum class Result {
        Accepted,   // part of a set; more slices to come
        Complete,   // the set is whole: takeJoined() returns it
        Duplicate,  // a repeat of the slice just accepted; ignored
        Rejected,   // malformed or out of order; the set in progress was discarded
    };

    // A slice count is one byte, so no set can be longer than this.
    static constexpr int MaxJoinedBytes = 255 * Frame::BatchSliceSize;

    explicit BatchJoiner(int maxBytes = MaxJoinedBytes) : maxBytes_(maxBytes) {}

    // Takes the payload of one batch frame.
    Result add(const QByteArray &payload);
    // The joined bytes of the last complete set (then forgotten).
    QByteArray takeJoined();
    // Forgets the set in progress and the last slice.
    void reset();

    bool inProgress() const { return expected_ > 0; }
    int expectedSlices() const { return expected_; }
    int nextIndex() const { return next_; }
    int joinedSize() const { return buffer_.size(); }

private:
    Result reject();

    int maxBytes_;
    int expected_ = 0;  // slice count of the set in progress; 0 when none
    int next_ = 0;      // index the next slice must carry
    QByteArray buffer_;
    QByteArray joined_;
    QByteArray lastSlice_;  // payload of the slice accepted last, to spot repeats
};

}  // namespace communication
