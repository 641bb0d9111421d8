/*
 * Slices reach add() one call at a time. The partial set lives in buffer, with expectedCount and
 * lastIndex, and a finished set moves into complete for take() to hand out. Every refusal goes
 * through reset(), which also drops a finished set not yet taken.
 */
#include "replybatchjoiner.h"

#include "debuglog.h"

ReplyBatchJoiner::Result ReplyBatchJoiner::add(int count, int index, const QByteArray &slice)
{
    if (count < 1 || index < 1 || index > count || slice.isEmpty() || slice.size() > Frame::BatchSliceSize) {
        VLOG(QStringLiteral("batch slice %1/%2 (%3 bytes) refused").arg(index).arg(count).arg(slice.size()));
        reset();
        return Discarded;
    }
    // This test comes before the index 1 branch, so a repeated 1/n is reported as Repeat and does
    // not restart the set. Example: after 2/3, another 2/3 changes nothing.
    if (lastIndex != 0 && index == lastIndex && count == expectedCount)
        return Repeat;  // the console re-sent the slice it had already delivered

    // Index 1 always opens a new set, even in the middle of another.
    if (index == 1) {
        buffer.clear();  // a new set abandons a partial one
        expectedCount = count;
    } else if (lastIndex == 0 || count != expectedCount || index != lastIndex + 1) {
        VLOG(QStringLiteral("batch slice %1/%2 out of order after %3/%4, set discarded")
                 .arg(index).arg(count).arg(lastIndex).arg(expectedCount));
        reset();
        return Discarded;
    }
    // The check runs before the append, so buffer never holds more than limit bytes.
    if (buffer.size() + slice.size() > limit) {
        VLOG(QStringLiteral("batch set larger than %1 bytes, discarded").arg(limit));
        reset();
        return Discarded;
    }
    buffer.append(slice);
    lastIndex = index;
    if (index < count)
        return Appended;
    // A completed set replaces any earlier one that take() has not yet collected.
    complete = buffer;
    buffer.clear();
    lastIndex = 0;
    expectedCount = 0;
    return Complete;
}

QByteArray ReplyBatchJoiner::take()
{
    QByteArray out;
    // The swap leaves complete empty, so a second take() returns an empty array.
    out.swap(complete);
    return out;
}

void ReplyBatchJoiner::reset()
{
    buffer.clear();
    complete.clear();
    lastIndex = 0;
    expectedCount = 0;
}
