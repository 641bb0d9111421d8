#pragma once
// Byte streams for the dump and bulk-body layouts. Each layout is written once
// as a template over one of these streams, so the same description serves the
// builder (Writer), the parser (Reader) and the length check (Sizer) and the
// two directions can never drift apart.
//
// Reader never reads past its end: every access is bounds-checked, and a field
// whose bytes are not all present is left unchanged. Values that later serve as
// table indices go through the checked accessors (choice, partner), which keep
// the previous value (or store the "empty" value) when the byte is out of range.

#include "debuglog.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace DumpIo {

class Writer {
public:
    explicit Writer(QByteArray &out) : m_out(out) {}
    static constexpr bool reading = false;

    bool has(int) const { return true; }
    void u8(const int32_t &v) { put(v); }
    void u16(const int32_t &v)
    {
        put(v >> 8);
        put(v);
    }
    void raw(const uint8_t &v) { put(v); }
    void choice(const int32_t &v, int, const char *) { put(v); }
    void rawChoice(const uint8_t &v, int, const char *) { put(v); }
    // Written from the record, dropped by the parser (a second copy of a value).
    void echo(const int32_t &v) { put(v); }
    // Positions that carry nothing: zeros on the way out, skipped on the way in.
    void skip(int n)
    {
        for (int i = 0; i < n; ++i)
            put(0);
    }
    // A byte stored into two places by the parser; the first is the source here.
    void mirror(const uint8_t &primary, int32_t &) { put(primary); }
    void constant(int v) { put(v); }

private:
    void put(int32_t v) { m_out.append(static_cast<char>(v & 0xFF)); }
    QByteArray &m_out;
};

class Sizer {
public:
    static constexpr bool reading = false;
    bool has(int) const { return true; }
    void u8(const int32_t &) { ++n; }
    void u16(const int32_t &) { n += 2; }
    void raw(const uint8_t &) { ++n; }
    void choice(const int32_t &, int, const char *) { ++n; }
    void rawChoice(const uint8_t &, int, const char *) { ++n; }
    void echo(const int32_t &) { ++n; }
    void skip(int k) { n += k; }
    void mirror(const uint8_t &, int32_t &) { ++n; }
    void constant(int) { ++n; }
    int n = 0;
};

class Reader {
public:
    Reader(const char *data, int size) : m_p(reinterpret_cast<const uint8_t *>(data)), m_size(size < 0 ? 0 : size) {}
    static constexpr bool reading = true;

    int pos() const { return m_pos; }
    int remaining() const { return m_pos < m_size ? m_size - m_pos : 0; }
    bool has(int k) const { return k >= 0 && remaining() >= k; }
    bool atEnd() const { return remaining() == 0; }

    void u8(int32_t &dst)
    {
        if (has(1))
            dst = m_p[m_pos];
        advance(1);
    }
    void u16(int32_t &dst)
    {
        if (has(2))
            dst = (m_p[m_pos] << 8) | m_p[m_pos + 1];
        advance(2);
    }
    void raw(uint8_t &dst)
    {
        if (has(1))
            dst = m_p[m_pos];
        advance(1);
    }
    // A value 0..maxValue that is used as an index later: out-of-range bytes are
    // dropped and the field keeps what it held.
    void choice(int32_t &dst, int maxValue, const char *what)
    {
        if (has(1)) {
            const int v = m_p[m_pos];
            if (v <= maxValue)
                dst = v;
            else
                reject(what, v);
        }
        advance(1);
    }
    void rawChoice(uint8_t &dst, int maxValue, const char *what)
    {
        if (has(1)) {
            const int v = m_p[m_pos];
            if (v <= maxValue)
                dst = static_cast<uint8_t>(v);
            else
                reject(what, v);
        }
        advance(1);
    }
    void echo(const int32_t &) { advance(1); }
    void skip(int k) { advance(k); }
    void mirror(uint8_t &primary, int32_t &secondary)
    {
        if (has(1)) {
            primary = m_p[m_pos];
            secondary = m_p[m_pos];
        }
        advance(1);
    }
    void constant(int) { advance(1); }
    // Plain byte access for headers (selector, first/last item); -1 past the end.
    int peek(int offset) const { return has(offset + 1) ? m_p[m_pos + offset] : -1; }

private:
    void advance(int k)
    {
        if (k > 0)
            m_pos = (k > remaining()) ? m_size : m_pos + k;
    }
    void reject(const char *what, int v) const
    {
        VLOG(QStringLiteral("ignored out-of-range %1: %2").arg(QLatin1String(what)).arg(v));
    }
    const uint8_t *m_p;
    int m_size;
    int m_pos = 0;
};

}  // namespace DumpIo
