#pragma once
// Value texts and conversions: the console's raw numbers as the pages show
// them, and back. Pure functions of their argument; no widgets here (the label
// helper setLevelLabel lives with the widget helpers).

#include <QString>

class ValueText {
public:
    // ---- Numeric conversions ------------------------------------------------
    // EQ gain index (120 = 0 dB, 0.1 dB steps) to dB.
    static float gainIndexToDb(int index);
    // dB to the nearest gain index: a typed 0.7 dB is stored as 127, never
    // truncated to 126. No clamping; callers limit the range where they need to.
    static int dbToGainIndex(float db);
    // Q (as typed or dragged) to the stored Q x 10, rounded to the nearest step.
    static int qToIndex(double q);
    // Compressor or limiter output-gain word (190..250) to whole dB (0..10).
    static int outGainToDb(int value);

    // ---- Channel and bus parameter texts ------------------------------------
    static QString inputGainText(int value);      // 0..63, "-32dB" .. "10dB"
    static QString panText(int value);            // 0..200, "L 100%", "L = R ", "R 100%"
    static QString thresholdText(int value);      // 50 = "0dB"
    static QString ratioText(int value);          // 0..99 "r : 1", else "INF : 1"
    static QString levelText(int value);          // fader or send level, 190 = "0dB"
    static QString feedbackPointText(int value);  // "OFF", "FB<n>", "" below 0
    static QString pitchText(int value);          // 52..76 as -12..12, else "0"
    static QString timeText(int seconds);         // player time "mm:ss"

    // ---- Effect parameter texts (parameter 0..127; anything else gives the
    // fallback text) ----------------------------------------------------------
    static QString fxMsText(int value);
    static QString fxHz1200Text(int value);
    static QString fxHz1500Text(int value);
    static QString fxHz8000Text(int value);
    static QString fxShortMsText(int value);
    static QString fxPercentText(int value);
    static QString fxLongMsText(int value);
    static QString fxPercent200Text(int value);
    static QString fxRateText(int value);
    static QString fxDbText(int value);
    static QString fxTimeText(int value);
    static QString fxSweepText(int value);
    static QString fxSpeedText(int value);
    static QString fxHz599Text(int value);

    // Two lowercase hexadecimal digits of the low byte.
    static QString hexByteText(int value);
    // Effect type to its value: 1 gives 50, 2 gives 100, anything else 0.
    static int typeToValue(int type);

    // Table entries behind the effect texts (index 0..127; outside: 0).
    static float fxRateTable(int index);
    static float fxDbTable(int index);
    static float fxTimeTable(int index);
    static float fxSweepTable(int index);
    static float fxSpeedTable(int index);
};
