#pragma once
// Meter frames of the simulated console: F2 F5, one moving level per meter of
// the model, the main LED pair, then the expander units' presence and levels
// and the media player's status. Levels are smooth waves of the time, each
// meter with its own speed and phase, so a display visibly moves.

#include "simoptions.h"

#include <QByteArray>
#include <QtGlobal>

namespace consolesim {

// The media player the meter frames report (only with --player).
class SimPlayer {
public:
    enum Status { Playing = 1, Paused = 2, Recording = 3 };
    static constexpr int Files = 12;
    static constexpr int TrackSeconds = 215;

    // FE 00 previous, 01 next, 02 play/pause, 03 record on/off.
    void command(int sub);
    // Advances the play or record time to `ms` (milliseconds since start).
    void advance(qint64 ms);
    // The player part of the meter tail, present byte first.
    QByteArray tail(bool present) const;

    int status() const { return status_; }
    int currentFile() const { return current_; }
    int seconds() const { return int(elapsedMs_ / 1000); }

private:
    int status_ = Paused;
    int current_ = 1;
    qint64 elapsedMs_ = 0;
    qint64 lastMs_ = -1;
};

class SimMeters {
public:
    explicit SimMeters(const SimOptions &options) : options_(options) {}

    // The meter payload for time `ms` (milliseconds since start).
    QByteArray payload(qint64 ms);
    // Bytes of the console part for the current model (after F2 F5).
    static int consolePartSize();
    // One level 0..127 of meter `index` at time `ms`.
    static int level(int index, qint64 ms);

    SimPlayer &player() { return player_; }

private:
    SimOptions options_;
    SimPlayer player_;
};

}  // namespace consolesim
