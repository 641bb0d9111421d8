/*
 * Turns the simulator's traffic into timestamped text lines and gives each payload a short
 * readable name. frame, ack, note and raw build a line and hand it to write. write prefixes the
 * milliseconds since the log was created, then adds the line to the in-memory list when keeping is
 * on and to the open file. SimDecode names a payload by its first byte, then by later bytes where
 * the meaning depends on them. It falls back to the parameter-code table, and finally to
 * "unknown".
 */
#include "simlog.h"

namespace consolesim {

namespace {
int at(const QByteArray &p, int i) { return i < p.size() ? static_cast<uint8_t>(p.at(i)) : -1; }

// Units 1 and 2 print as A and B; any other number, including -1 from a short payload, prints as a
// number.
QString unitName(int u) { return u == 1 ? QStringLiteral("A") : u == 2 ? QStringLiteral("B") : QString::number(u); }
}  // namespace

namespace SimDecode {

// Codes outside the table give an empty string, which describe takes as "not a parameter".
QString paramName(int code)
{
    switch (code) {
    case 0x01: return QStringLiteral("fader");
    case 0x02: return QStringLiteral("mute");
    case 0x03: return QStringLiteral("pfl");
    case 0x04: return QStringLiteral("low-cut-freq");
    case 0x05: return QStringLiteral("high-cut-freq");
    case 0x06: return QStringLiteral("low-cut-type");
    case 0x07: return QStringLiteral("high-cut-type");
    case 0x08: return QStringLiteral("eq-on");
    case 0x09: return QStringLiteral("eq-band");
    case 0x0A: return QStringLiteral("dynamics-on");
    case 0x0B: return QStringLiteral("dynamics");
    case 0x0C: return QStringLiteral("gate-on");
    case 0x0D: return QStringLiteral("gate");
    case 0x0E: return QStringLiteral("delay");
    case 0x0F: return QStringLiteral("band-shape");
    case 0x10: return QStringLiteral("pan");
    case 0x11: return QStringLiteral("fx-send");
    case 0x12: return QStringLiteral("main-assign");
    case 0x13: return QStringLiteral("out-assign");
    case 0x14: return QStringLiteral("aux-send");
    case 0x15: return QStringLiteral("aux-prepost");
    case 0x16: return QStringLiteral("phantom");
    case 0x17: return QStringLiteral("freq-shift");
    case 0x18: return QStringLiteral("phase");
    case 0x19: return QStringLiteral("gain");
    case 0x1D: return QStringLiteral("fx-block-on");
    case 0x1E: return QStringLiteral("fx-block-type");
    case 0x1F: return QStringLiteral("fx-preset");
    case 0x20: return QStringLiteral("fx-param");
    case 0x21: return QStringLiteral("fx-store-preset");
    case 0x22: return QStringLiteral("foot-switch");
    case 0x27: return QStringLiteral("feedback-insert");
    case 0x28: return QStringLiteral("feedback-band-on");
    case 0x29: return QStringLiteral("unit-feedback-band");
    case 0x2A: return QStringLiteral("dca-member");
    case 0x32: return QStringLiteral("unit-monitor");
    case 0x33: return QStringLiteral("unit-route");
    case 0x34: return QStringLiteral("unit-send-row");
    case 0x35: return QStringLiteral("unit-aux-level");
    case 0x36: return QStringLiteral("unit-aux-switch");
    case 0x37: return QStringLiteral("unit-eff-send");
    case 0x38: return QStringLiteral("unit-pan");
    case 0x3A: return QStringLiteral("pad");
    case 0x3C: return QStringLiteral("bridge-out-send");
    case 0x3D: return QStringLiteral("bridge-fx-send");
    case 0x3E: return QStringLiteral("bridge-pfl");
    default: return QString();
    }
}

// fromConsole picks between readings that differ by direction. F2 00 is a dump end from the
// console but a push-all from the program. F3 is a dump part from the console but a scene store or
// recall from the program.
QString describe(const QByteArray &p, bool fromConsole)
{
    // Bytes past the end read as -1, so a short payload falls through to the generic name of its
    // first byte.
    const int c0 = at(p, 0), c1 = at(p, 1), c2 = at(p, 2);
    if (p.isEmpty())
        return QStringLiteral("empty");
    switch (c0) {
    case 0xFF:
        if (c1 == 0xF7)
            return QStringLiteral("identity-query");
        if (c1 == 0xF2 && c2 == 0x00)
            return QStringLiteral("state-request");
        if (c1 == 0xF2 && c2 == 0xA0)
            return QStringLiteral("effect-request item=%1").arg(at(p, 3));
        return QStringLiteral("system");
    case 0xF7:
        // Any other F7 prints both following bytes as two-digit hex; e.g. F7 12 32 reads "identity
        // generation=12 model=32".
        if (!fromConsole && c1 == 0x0C)
            return QStringLiteral("identity-answer link=%1").arg(c2);
        return QStringLiteral("identity generation=%1 model=%2").arg(c1, 2, 16, QLatin1Char('0')).arg(c2, 2, 16, QLatin1Char('0'));
    case 0xF0:
        return c1 == 0x7F ? QStringLiteral("connect") : c1 == 0x00 ? QStringLiteral("disconnect") : QStringLiteral("connect-other");
    case 0xF1:
        if (c1 == 0xF0)
            return c2 == 0x7F ? QStringLiteral("accepted") : QStringLiteral("refused");
        if (c1 == 0x00 && c2 == 0x7F)
            return QStringLiteral("download-request");
        if (c1 == 0x00 && c2 == 0x00)
            return QStringLiteral("dsp-initializing");
        return QStringLiteral("connection-reply");
    case 0xF2:
        switch (c1) {
        case 0x00:
            // The byte count excludes the two header bytes.
            return fromConsole ? QStringLiteral("dump-end %1 bytes").arg(p.size() - 2)
                               : QStringLiteral("push-all %1 bytes").arg(p.size() - 2);
        case 0x01: return QStringLiteral("fader-block");
        case 0x09: return QStringLiteral("eq-block item=%1").arg(c2);
        case 0x11: return QStringLiteral("fx-send-block");
        case 0x14: return QStringLiteral("aux-send-block");
        case 0xA0: return QStringLiteral("effect-data item=%1 block=%2").arg(c2).arg(at(p, 3));
        // The byte count excludes the three header bytes: F2, E2 and the unit.
        case 0xE2: return QStringLiteral("unit-dump unit=%1 %2 bytes").arg(unitName(c2)).arg(p.size() - 3);
        case 0xF5: return QStringLiteral("meters");
        case 0xF8: return QStringLiteral("automix-clear group=%1").arg(c2);
        default: return QStringLiteral("bulk");
        }
    case 0xF3:
        if (fromConsole)
            return QStringLiteral("dump-part %1 bytes").arg(p.size() - 3);
        return c1 == 0x00 ? QStringLiteral("scene-store slot=%1").arg(c2) : QStringLiteral("scene-recall slot=%1").arg(c2);
    case 0xF5:
        return c1 == 0x7F ? QStringLiteral("notice-complete") : QStringLiteral("notice-meters-off");
    case 0xF6: return QStringLiteral("copy item=%1").arg(c1);
    case 0xF8: return QStringLiteral("automix");
    case 0xF9: return QStringLiteral("analyser");
    case 0xFA: return QStringLiteral("heartbeat");
    case 0xFB: return QStringLiteral("stereo-link item=%1").arg(c1);
    case 0xFC: return QStringLiteral("link-mode");
    case 0xFD: return QStringLiteral("eq-reset item=%1").arg(c1);
    case 0xFE:
        switch (c1) {
        case 0x00: return QStringLiteral("player-previous");
        case 0x01: return QStringLiteral("player-next");
        case 0x02: return QStringLiteral("player-play");
        case 0x03: return QStringLiteral("player-record");
        case 0x04: return QStringLiteral("player-mode");
        default: return QStringLiteral("player");
        }
    // Prints byte 2, a slash, then byte 1.
    case 0xE1: return QStringLiteral("batch %1/%2").arg(c2).arg(c1);
    case 0xE2: {
        // The inner message from byte 2 is decoded recursively. For example, E2 01 01 03 reads
        // "unit=A fader item=3".
        const QString inner = describe(p.mid(2), fromConsole);
        return QStringLiteral("unit=%1 %2").arg(unitName(c1), inner);
    }
    default: break;
    }
    // Payloads whose first byte has no case above are named from the parameter table, with byte 1
    // as the item.
    const QString name = paramName(c0);
    if (!name.isEmpty())
        return QStringLiteral("%1 item=%2").arg(name).arg(c1);
    return QStringLiteral("unknown");
}

}  // namespace SimDecode

// Timestamps count from the log's construction, not from when the file is opened.
SimLog::SimLog() { clock_.start(); }

// Any existing file is truncated. On failure, error, if given, receives Qt's error text and the
// log stays unopened.
bool SimLog::open(const QString &path, QString *error)
{
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        if (error)
            *error = file_.errorString();
        return false;
    }
    return true;
}

void SimLog::write(const QString &text)
{
    // With neither a file nor kept lines there is nowhere to write, so the line is not even built.
    if (!keep_ && !file_.isOpen())
        return;
    const QString line = QString::number(clock_.elapsed()) + QLatin1Char(' ') + text;
    if (keep_)
        lines_.append(line);
    if (file_.isOpen()) {
        // Each line is written as UTF-8 and flushed at once. In Text mode the newline may be
        // translated by the platform.
        file_.write(line.toUtf8());
        file_.write("\n");
        file_.flush();
    }
}

void SimLog::frame(Direction d, int sequence, const QByteArray &payload, const QString &extra)
{
    // Returns before building the hex and decoded name when nothing would be written.
    if (!keep_ && !file_.isOpen())
        return;
    QString text = (d == Rx ? QStringLiteral("RX frame seq=") : QStringLiteral("TX frame seq=")) +
                   QString::number(sequence) + QLatin1Char(' ') + QString::fromLatin1(payload.toHex()) +
                   QLatin1Char(' ') + SimDecode::describe(payload, d == Tx);
    // The extra tag, such as joined or repeat, follows the decoded name.
    if (!extra.isEmpty())
        text += QLatin1Char(' ') + extra;
    write(text);
}

void SimLog::ack(Direction d, int sequence, const QString &extra)
{
    // Unlike frame, this line is always built, and write then decides whether it is kept.
    QString text = (d == Rx ? QStringLiteral("RX ack seq=") : QStringLiteral("TX ack seq=")) + QString::number(sequence);
    if (!extra.isEmpty())
        text += QLatin1Char(' ') + extra;
    write(text);
}

void SimLog::note(const QString &text) { write(QStringLiteral("-- ") + text); }

void SimLog::raw(Direction d, const QString &text) { write((d == Rx ? QStringLiteral("RX ") : QStringLiteral("TX ")) + text); }

}  // namespace consolesim
