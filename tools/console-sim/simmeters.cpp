/*
 * Builds the periodic meter message and simulates a media player whose status rides at its end.
 * payload writes F2 F5, then the console's left levels and the right levels sampled 120 ms later.
 * Each expansion unit follows with a presence byte and its levels, then the player's tail. The
 * player advances inside payload, so its elapsed time moves only when meters are built. Levels
 * come from sine waves keyed by meter index, so the same index and time always give the same
 * value.
 */
#include "simmeters.h"

#include "store.h"

#include <QtMath>
#include <algorithm>

namespace consolesim {

namespace {
constexpr int UnitLeftLevels = 17 + 2 + 8;  // inputs and digital, effect returns, outputs
constexpr int UnitRightLevels = 3;          // digital input, effect returns
constexpr int UnitMeterBase = 200;          // meter indices of unit A; unit B follows
constexpr int UnitMeterStride = 40;

// Only the low eight bits are kept.
void put(QByteArray &p, int v) { p.append(static_cast<char>(v & 0xFF)); }
// Big-endian: 300 becomes 01 2C.
void put16(QByteArray &p, int v)
{
    put(p, v >> 8);
    put(p, v);
}
}  // namespace

// Previous and next wrap around the file list; if Files were 10, next on file 10 gives 1. Both
// reset the elapsed time. Play toggles between Playing and Paused. Record toggles between
// Recording and Paused, restarting the time from zero.
void SimPlayer::command(int sub)
{
    switch (sub) {
    case 0:  // previous
        current_ = current_ > 1 ? current_ - 1 : Files;
        elapsedMs_ = 0;
        break;
    case 1:  // next
        current_ = current_ % Files + 1;
        elapsedMs_ = 0;
        break;
    case 2:  // play / pause
        status_ = status_ == Playing ? Paused : Playing;
        break;
    case 3:  // record on / off
        status_ = status_ == Recording ? Paused : Recording;
        elapsedMs_ = 0;
        break;
    default:
        break;
    }
}

void SimPlayer::advance(qint64 ms)
{
    // Time accrues only between two calls with a rising clock while playing or recording. The
    // first call only records the clock.
    if (lastMs_ >= 0 && ms > lastMs_ && (status_ == Playing || status_ == Recording))
        elapsedMs_ += ms - lastMs_;
    lastMs_ = ms;
    // A played track that reaches TrackSeconds moves on to the next file. Recording has no such
    // limit.
    if (status_ == Playing && elapsedMs_ >= TrackSeconds * 1000LL) {
        current_ = current_ % Files + 1;
        elapsedMs_ = 0;
    }
}

QByteArray SimPlayer::tail(bool present) const
{
    // The tail holds a presence byte, then the status, file count, current file and elapsed
    // seconds. The track length follows except while recording, then a length-prefixed name such
    // as "Track 03".
    QByteArray p;
    put(p, present ? 1 : 0);
    if (!present)
        return p;
    put(p, status_);
    put16(p, Files);
    put16(p, current_);
    put16(p, int(elapsedMs_ / 1000));
    if (status_ != Recording)
        put16(p, TrackSeconds);
    const QByteArray name = QStringLiteral("Track %1").arg(current_, 2, 10, QLatin1Char('0')).toUtf8();
    put(p, name.size());
    p.append(name);
    return p;
}

int SimMeters::level(int index, qint64 ms)
{
    // 0.35 to 1.3 cycles a second, phases spread over the meters.
    const double hz = 0.35 + (index % 7) * 0.16;
    // 64 ± 60 keeps values within 4..124. For example, index 0 at ms 0 gives 64.
    const double v = 64.0 + 60.0 * qSin(2.0 * M_PI * hz * double(ms) / 1000.0 + index * 0.9);
    return std::clamp(int(v), 0, 127);
}

int SimMeters::consolePartSize()
{
    // Counts the console bytes that payload writes, part by part in the same order, for its
    // reserve.
    return (stereo2Item + 1) + Store::fxCount() + (mainItem - Store::firstAuxItem() + 1) + 1 +
           (stereo2Item - digitalItem + 1) + Store::fxCount() + (mainItem - firstStereoOutputItem + 1) + 1;
}

QByteArray SimMeters::payload(qint64 ms)
{
    QByteArray p = QByteArray::fromHex("f2f5");
    // The 16 spare bytes are for the player tail.
    p.reserve(2 + consolePartSize() + 2 * (1 + UnitLeftLevels + UnitRightLevels) + 16);
    int index = 0;
    for (int i = 0; i <= stereo2Item; ++i)
        put(p, level(index++, ms));
    for (int i = 0; i < Store::fxCount(); ++i)
        put(p, level(index++, ms));
    int mainLeft = 0;
    for (int i = Store::firstAuxItem(); i <= mainItem; ++i) {
        mainLeft = level(index++, ms);
        put(p, mainLeft);
    }
    put(p, mainLeft);  // main LED, left: MAIN's level
    // Right levels: the same waves a little later, so L and R differ.
    const qint64 later = ms + 120;
    // Right levels reuse the left meter indices, so each right value is its left wave 120 ms
    // later.
    for (int i = digitalItem; i <= stereo2Item; ++i)
        put(p, level(i, later));
    for (int i = 0; i < Store::fxCount(); ++i)
        put(p, level(stereo2Item + 1 + i, later));
    int mainRight = 0;
    for (int i = firstStereoOutputItem; i <= mainItem; ++i) {
        mainRight = level(stereo2Item + 1 + Store::fxCount() + (i - Store::firstAuxItem()), later);
        put(p, mainRight);
    }
    put(p, mainRight);

    for (int unit = 1; unit <= 2; ++unit) {
        const bool present = options_.unitPresent(unit);
        put(p, present ? 1 : 0);
        if (!present)
            continue;
        // Unit A's meters start at index 200 and unit B's at 240. Right levels reuse the unit's
        // indices from 16, sampled later.
        const int base = UnitMeterBase + (unit - 1) * UnitMeterStride;
        for (int k = 0; k < UnitLeftLevels; ++k)
            put(p, level(base + k, ms));
        for (int k = 0; k < UnitRightLevels; ++k)
            put(p, level(base + 16 + k, later));
    }
    player_.advance(ms);
    p.append(player_.tail(options_.player));
    return p;
}

}  // namespace consolesim
