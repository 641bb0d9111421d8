#pragma once
// Joins the slices of one batch set (E1 n i slice) that the console sends for a
// long message. The set must arrive in order, 1..n, with the same count on every
// slice; an immediate repeat of the last slice is dropped. Anything else (a gap,
// a changed count, an index past the count, an oversize slice or set) discards
// the partial set, so a joined stream never holds bytes of two sets or a slice twice.
// The buffer never grows past its bound.

#include "frame.h"

#include <QByteArray>

class ReplyBatchJoiner {
public:
    enum Result { Appended, Complete, Repeat, Discarded };

    // The default bound is the largest legal frame: a joined stream is one frame.
    explicit ReplyBatchJoiner(int maxBytes = Frame::MaxLength + Frame::Overhead - 1) : limit(maxBytes) {}

    Result add(int count, int index, const QByteArray &slice);
    // The joined bytes of the set that add() reported Complete; the joiner is empty afterwards.
    QByteArray take();
    void reset();

    bool pending() const { return lastIndex != 0; }
    int size() const { return buffer.size(); }
    int maxBytes() const { return limit; }

private:
    QByteArray buffer;
    QByteArray complete;
    int expectedCount = 0;
    int lastIndex = 0;
    int limit;
};
