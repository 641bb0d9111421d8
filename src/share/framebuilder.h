#pragma once
// The frame builder: turns a page-level build code and its arguments into one
// finished console frame, reading the values from the parameter store.
//
// Rules every build follows:
// - While unitMode is 1 or 2 the unit's byte block is copied into the
//   builder's working block, the unit's tables are read and the payload of a
//   unit parameter carries the unit wrapper; with unitMode 0 the block of the
//   unit named by expanderSelect is copied.
// - Which side a frame speaks to belongs to the message, not to the page
//   shown: the requests for the console (identity, connection, state and unit
//   requests, heartbeat, notices, scene store and recall) are the same bytes
//   whatever unitMode holds, so callers never switch unitMode around a build.
// - Every index a code uses (item, band, AUX bus, send, block, DCA, member,
//   slot, unit item, array column) is checked against the table it indexes,
//   and every argument that travels as one byte must fit one byte. A call that
//   fails, or a code that names no message, returns an empty BuiltFrame, which
//   nobody sends. Such a call changes nothing a later frame could notice: the
//   sequence counter does not advance and expanderSelect is not written.
// - A frame that is built takes the next sequence value (the sequence-0
//   notices consume one value too) and comes with the check derived from its
//   own sequence byte.
// - Builds may run on the GUI thread and the link thread at once: the working
//   block copy and everything read from it happen under one lock.

#include "frame.h"

#include <QByteArray>

class FrameBuilder {
public:
    static BuiltFrame buildFrame(int code, int channel, int sub, int value);

    // The check that acknowledges `frame` (empty for an empty frame).
    static QByteArray buildAckCheck(const QByteArray &frame);
    // The check of the frame that the calling thread built last (empty when
    // that build returned nothing). Builds on other threads do not affect it.
    static QByteArray buildAckCheck();
};
