#pragma once
// Internal pieces of the frame builder shared by its source files: the build
// context, the payload a code handler returns, and the per-family code tables.

#include "buildcodes.h"
#include "frame.h"
#include "store.h"

#include <QByteArray>

namespace FrameBuild {

struct Context {
    int code;
    int channel;
    int sub;
    int value;
    int unit;    // the side built for: 0 console, 1 unit A, 2 unit B
    int select;  // expanderSelect as this build uses and leaves it (0 A, 1 B; other: no unit block)
};

struct Payload {
    enum Wrap : uint8_t { NoWrapper, UnitWrapper };
    QByteArray bytes;
    bool ok = false;
    bool notice = false;      // sequence byte 0, not the counter
    Wrap wrap = UnitWrapper;  // takes the unit wrapper when built for a unit
};

using Handler = Payload (*)(const Context &);
using Trace = void (*)(const Context &, const QByteArray &frame);

struct CodeEntry {
    int code;
    Handler build;
    Trace trace;
};

struct CodeTable {
    const CodeEntry *entries;
    int count;
};

// Parameter codes (table-driven and the few with their own layout).
CodeTable parameterCodes();
// Codes that read the expander units' byte blocks (54-63).
CodeTable blockCodes();
// System selector, notices, transport, scene, copy, auto-mixer, link and bulk codes.
CodeTable systemCodes();

// ---- helpers -------------------------------------------------------------
inline bool fitsByte(int v) { return v >= 0 && v <= 0xFF; }
inline void put(QByteArray &b, int v) { b.append(static_cast<char>(v & 0xFF)); }
inline void put16(QByteArray &b, int v)
{
    put(b, (v >> 8) & 0xFF);
    put(b, v & 0xFF);
}
inline Payload fail() { return Payload(); }
inline Payload ok(QByteArray bytes, Payload::Wrap wrap = Payload::UnitWrapper)
{
    Payload p;
    p.bytes = std::move(bytes);
    p.ok = true;
    p.wrap = wrap;
    return p;
}
// Bytes as lowercase hex digits without separators, for the trace lines.
inline QString hex(const QByteArray &b) { return QString::fromLatin1(b.toHex()); }

}  // namespace FrameBuild
