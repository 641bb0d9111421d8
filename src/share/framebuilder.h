#pragma once
// The frame builder: turns a page-level build code and its arguments into one
// finished console frame, reading the values from the parameter store.
//
// Rules every build follows:
// - The sender names the side the frame speaks to; nothing about the build
//   depends on which pages the window shows (unitMode). A console page or tool
//   dialog and every request for the console build for Side::Console; a unit's
//   pages, send dialogs and menus build for their own unit.
// - Built for a unit, the unit's byte block is copied into the builder's
//   working block, the unit's tables are read and a payload whose message
//   takes it carries the unit wrapper; built for the console, the console's
//   tables are read, no payload is wrapped, and the block of the unit named by
//   expanderSelect is copied (the console's sends to a unit).
// - Messages that never take the wrapper are the same bytes whichever side
//   builds them: identity, connection, the unit request, heartbeat, notices,
//   scenes, player, analyser, auto-mixer, bulk data (whole state, effect data
//   and effect mode), the effect preset store, the stereo link, the link
//   mode, the model answer and code 32's message. The state, unit-state,
//   effect-data and general requests are plain from the console and wrapped
//   when a unit sends them.
// - The EQ reset is the console's own message for its own item: built for
//   the console it is plain, built for a unit it builds nothing. A unit is
//   told of a reset by the band frames of the bands it changed (EqDefaults).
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

// The side a frame speaks to. Any other value addresses nothing.
enum class Side : int { Console = 0, UnitA = 1, UnitB = 2 };
// 0 console, 1 unit A, 2 unit B: the numbering the pages keep their unit in.
inline Side sideOf(int unit) { return static_cast<Side>(unit); }

class FrameBuilder {
public:
    static BuiltFrame buildFrame(Side side, int code, int channel, int sub, int value);

    // The check that acknowledges `frame` (empty for an empty frame).
    static QByteArray buildAckCheck(const QByteArray &frame);
    // The check of the frame that the calling thread built last (empty when
    // that build returned nothing). Builds on other threads do not affect it.
    static QByteArray buildAckCheck();
};
