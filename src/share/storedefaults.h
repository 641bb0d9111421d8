#pragma once
// The built-in default EQ curves and the neutral starting state the store is
// given when a main window is built (before any console is connected).

#include <QByteArray>

class StoreDefaults {
public:
    // Writes the default curve of 5, 11, 15 or 31 bands into the first `bands`
    // elements of the three word arrays of a record; any other count writes
    // nothing. Gains 120 (0 dB); Q 6 for 5 bands, 10 otherwise.
    static void loadDefaultEq(int *gains, int *freqs, int *qs, int bands);
    // The curve as it is kept: hexadecimal digits, all gains (2 digits each),
    // then all Q values (2), then all frequencies (4). Empty for other counts.
    static QByteArray defaultEqText(int bands);

    // Console defaults for the chosen model: switches off or muted, faders
    // down, filters open, default curves, pan centred, no stereo links.
    static void loadConsoleDefaults();
    // Defaults of both expander units (identical for unit A and unit B).
    static void loadUnitDefaults();
};
