/*
 * Turns the console's raw parameter numbers into the texts the pages show, plus a few numeric
 * conversions both ways. Channel and bus texts come from piecewise linear formulas on the
 * console's own scales. Effect texts take a parameter accepted by isFxParam and either compute a
 * value or read one of four constant 128-entry tables or the dB table. The dB table is built once,
 * on the first call of dbTable, and no function keeps any other state between calls.
 */
#include "valuetext.h"

#include <cmath>

namespace {

// The single range test behind every effect text and table read, so no index outside 0..127 ever
// reaches one of the arrays.
bool isFxParam(int v) { return v >= 0 && v <= 127; }

// fixed always prints exactly `decimals` digits after the point; general prints up to six
// significant digits and drops trailing zeros, so 2.0 shows as "2".
QString fixed(double x, int decimals) { return QString::number(x, 'f', decimals); }
QString general(double x) { return QString::number(x, 'g', 6); }

// Like the three tables below, indexed directly by an effect parameter that isFxParam has
// accepted, one entry per value 0..127.
const float kRateTable[128] = {
    0.02f, 0.03f, 0.05f, 0.06f, 0.07f, 0.09f, 0.10f, 0.12f,
    0.13f, 0.14f, 0.16f, 0.17f, 0.18f, 0.20f, 0.21f, 0.22f,
    0.24f, 0.25f, 0.26f, 0.28f, 0.29f, 0.31f, 0.32f, 0.33f,
    0.35f, 0.36f, 0.37f, 0.39f, 0.40f, 0.41f, 0.43f, 0.44f,
    0.46f, 0.47f, 0.48f, 0.50f, 0.51f, 0.52f, 0.54f, 0.55f,
    0.56f, 0.58f, 0.59f, 0.60f, 0.62f, 0.63f, 0.65f, 0.66f,
    0.67f, 0.69f, 0.70f, 0.71f, 0.73f, 0.74f, 0.75f, 0.77f,
    0.78f, 0.79f, 0.81f, 0.82f, 0.84f, 0.85f, 0.86f, 0.88f,
    0.89f, 0.96f, 1.04f, 1.11f, 1.19f, 1.27f, 1.35f, 1.43f,
    1.50f, 1.58f, 1.66f, 1.74f, 1.82f, 1.90f, 1.97f, 2.05f,
    2.13f, 2.21f, 2.29f, 2.36f, 2.44f, 2.52f, 2.60f, 2.68f,
    2.75f, 2.83f, 2.91f, 2.99f, 3.07f, 3.14f, 3.22f, 3.30f,
    3.38f, 3.46f, 3.54f, 3.61f, 3.69f, 3.77f, 3.85f, 3.93f,
    4.00f, 4.08f, 4.16f, 4.24f, 4.32f, 4.39f, 4.47f, 4.55f,
    4.63f, 4.71f, 4.78f, 4.86f, 4.94f, 5.02f, 5.10f, 5.18f,
    5.25f, 5.33f, 5.41f, 5.49f, 5.57f, 5.64f, 5.72f, 5.80f,
};

// Unused by the pages; they complete the effect texts.
const float kTimeTable[128] = {
    0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f,
    0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.03f,
    0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.03f, 0.04f,
    0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.05f, 0.05f, 0.05f,
    0.05f, 0.05f, 0.06f, 0.06f, 0.06f, 0.06f, 0.07f, 0.07f,
    0.07f, 0.07f, 0.08f, 0.08f, 0.08f, 0.09f, 0.09f, 0.09f,
    0.10f, 0.10f, 0.11f, 0.11f, 0.12f, 0.12f, 0.13f, 0.13f,
    0.14f, 0.14f, 0.15f, 0.15f, 0.16f, 0.16f, 0.17f, 0.18f,
    0.19f, 0.20f, 0.21f, 0.23f, 0.24f, 0.25f, 0.27f, 0.28f,
    0.30f, 0.32f, 0.34f, 0.36f, 0.38f, 0.40f, 0.42f, 0.45f,
    0.47f, 0.50f, 0.53f, 0.56f, 0.59f, 0.63f, 0.66f, 0.70f,
    0.74f, 0.78f, 0.83f, 0.88f, 0.93f, 0.98f, 1.04f, 1.10f,
    1.17f, 1.23f, 1.31f, 1.38f, 1.46f, 1.55f, 1.64f, 1.73f,
    1.84f, 1.94f, 2.06f, 2.18f, 2.30f, 2.44f, 2.58f, 2.73f,
    2.89f, 3.06f, 3.23f, 3.42f, 3.62f, 3.83f, 4.06f, 4.29f,
    4.54f, 4.81f, 5.09f, 5.39f, 5.70f, 6.12f, 6.58f, 7.08f,
};

const float kSweepTable[128] = {
    79.58f, 79.88f, 80.80f, 82.33f, 84.47f, 87.22f, 90.59f, 94.58f,
    99.17f, 104.39f, 110.22f, 116.67f, 123.73f, 131.42f, 139.72f, 148.65f,
    158.19f, 168.36f, 179.15f, 190.56f, 202.60f, 215.26f, 228.54f, 242.45f,
    256.99f, 272.16f, 287.95f, 304.37f, 321.42f, 339.10f, 357.42f, 376.36f,
    395.93f, 416.14f, 436.98f, 458.46f, 480.57f, 503.32f, 526.70f, 550.72f,
    575.38f, 600.67f, 626.61f, 653.18f, 680.40f, 708.25f, 736.75f, 765.89f,
    795.68f, 826.10f, 857.18f, 888.89f, 921.26f, 954.27f, 987.93f, 1022.23f,
    1057.19f, 1092.80f, 1129.05f, 1165.96f, 1203.52f, 1241.73f, 1280.59f, 1320.11f,
    1360.28f, 1401.11f, 1442.59f, 1484.73f, 1527.52f, 1570.98f, 1615.09f, 1659.87f,
    1705.30f, 1751.39f, 1798.15f, 1845.56f, 1893.64f, 1942.39f, 1991.80f, 2041.87f,
    2092.61f, 2144.01f, 2196.09f, 2248.82f, 2302.23f, 2356.31f, 2411.06f, 2466.48f,
    2522.57f, 2579.33f, 2636.76f, 2694.87f, 2753.65f, 2813.11f, 2873.24f, 2934.04f,
    2995.53f, 3057.69f, 3120.53f, 3184.05f, 3248.25f, 3313.13f, 3378.69f, 3444.93f,
    3511.86f, 3579.46f, 3647.76f, 3716.73f, 3786.39f, 3856.74f, 3927.78f, 3999.50f,
    4071.91f, 4145.00f, 4218.79f, 4293.27f, 4368.44f, 4444.30f, 4520.85f, 4598.10f,
    4676.04f, 4754.67f, 4834.00f, 4914.02f, 4994.74f, 5076.16f, 5158.28f, 5241.13f,
};

const float kSpeedTable[128] = {
    1.00f, 1.01f, 1.02f, 1.02f, 1.03f, 1.04f, 1.05f, 1.06f,
    1.07f, 1.08f, 1.08f, 1.09f, 1.10f, 1.11f, 1.12f, 1.13f,
    1.14f, 1.15f, 1.16f, 1.17f, 1.19f, 1.20f, 1.21f, 1.22f,
    1.23f, 1.24f, 1.25f, 1.27f, 1.28f, 1.29f, 1.31f, 1.32f,
    1.33f, 1.35f, 1.36f, 1.38f, 1.39f, 1.41f, 1.42f, 1.44f,
    1.45f, 1.47f, 1.49f, 1.51f, 1.52f, 1.54f, 1.56f, 1.58f,
    1.60f, 1.62f, 1.64f, 1.66f, 1.68f, 1.71f, 1.73f, 1.75f,
    1.78f, 1.80f, 1.83f, 1.86f, 1.88f, 1.91f, 1.94f, 1.97f,
    2.00f, 2.03f, 2.06f, 2.10f, 2.13f, 2.17f, 2.21f, 2.25f,
    2.29f, 2.33f, 2.37f, 2.42f, 2.46f, 2.51f, 2.56f, 2.61f,
    2.67f, 2.72f, 2.78f, 2.84f, 2.91f, 2.98f, 3.05f, 3.12f,
    3.20f, 3.28f, 3.37f, 3.46f, 3.56f, 3.66f, 3.76f, 3.88f,
    4.00f, 4.13f, 4.27f, 4.41f, 4.57f, 4.74f, 4.92f, 5.12f,
    5.33f, 5.57f, 5.82f, 6.10f, 6.40f, 6.74f, 7.11f, 7.53f,
    8.00f, 8.53f, 9.14f, 9.85f, 10.67f, 11.64f, 12.80f, 14.22f,
    16.00f, 18.29f, 21.33f, 25.60f, 32.03f, 42.72f, 64.12f, 128.50f,
};

// -12 dB .. 0 dB over 0..64, then up to +6 dB at 127, one decimal.
struct DbTable {
    // Filled by the constructor; read only through dbTable.
    float v[128];
    DbTable()
    {
        for (int i = 0; i < 128; ++i) {
            // Two straight lines meeting at 0 dB: i = 32 gives -12 + 6 = -6.0, i = 64 gives 0.0, i
            // = 96 gives 6 * 32 / 63 = 3.047, stored as 3.0, and i = 127 gives 6.0.
            const double x = i <= 64 ? -12.0 + 12.0 * i / 64.0 : 6.0 * (i - 64) / 63.0;
            v[i] = float(std::round(x * 10.0) / 10.0);  // halves away from zero
        }
    }
};
const float *dbTable()
{
    // A function-local static, so the table is built on the first call only, and C++11 makes that
    // first construction thread-safe.
    static const DbTable table;
    return table.v;
}

// Outside 0..127 the result is 0.0f, which the public table getters pass on unchanged.
float tableAt(const float *table, int index) { return isFxParam(index) ? table[index] : 0.0f; }

}  // namespace

// 127 gives 0.7 dB and 100 gives -2.0 dB.
float ValueText::gainIndexToDb(int index) { return float(index - 120) / 10.0f; }

int ValueText::dbToGainIndex(float db)
{
    // Nearest step: formed in double from the float so that 0.7f (just below
    // 0.7) still lands on 127.
    return int(std::lround(double(db) * 10.0 + 120.0));
}

// std::lround rounds halves away from zero, so 2.5 becomes 25 and 0.7 becomes 7.
int ValueText::qToIndex(double q) { return int(std::lround(q * 10.0)); }

// The int cast truncates toward zero: 200 gives 10 * 5 / 25 = 2, 214 gives 4.8, so 4, 215 gives 5,
// and 250 gives 35 * 5 / 35 + 5 = 10. Anything at or below 190 is 0.
int ValueText::outGainToDb(int v)
{
    if (v <= 190)
        return 0;
    if (v < 215)
        return int((v - 190) * 5.0 / 25.0);
    return int((v - 215) * 5.0 / 35.0 + 5.0);
}

QString ValueText::inputGainText(int v)
{
    // All integer steps come before the division by 10. v = 0 gives -320 / 10 = "-32dB", v = 1
    // gives 20 / 3 = 6, so -314, shown as "-31.4dB", and v = 63 gives 420 - 320, shown as "10dB".
    return general((v * 20 / 3 - 320) / 10.0) + QStringLiteral("dB");
}

QString ValueText::panText(int v)
{
    // v = 0 gives "L 100%" and v = 150 gives "R 50%".
    if (v < 100)
        return QStringLiteral("L ") + QString::number(100 - v) + QStringLiteral("%");
    if (v == 100)
        return QStringLiteral("L = R ");
    return QStringLiteral("R ") + QString::number(v - 100) + QStringLiteral("%");
}

QString ValueText::thresholdText(int v)
{
    // v = 40 gives "-10.0dB" and v = 55 gives "+5.0dB"; only the centre value 50 prints without a
    // decimal.
    if (v < 50)
        return QStringLiteral("-") + fixed(50 - v, 1) + QStringLiteral("dB");
    if (v == 50)
        return QStringLiteral("0dB");
    return QStringLiteral("+") + fixed(v - 50, 1) + QStringLiteral("dB");
}

QString ValueText::ratioText(int v)
{
    // v = 0 gives "1.00 : 1", v = 50 gives "2.00 : 1" and v = 99 gives "100.00 : 1". Any value
    // outside 0..99, negative ones included, gives INF.
    if (v >= 0 && v <= 99) {
        const float r = 100.0f / float(100 - v);
        return fixed(r, 2) + QStringLiteral(" : 1");
    }
    return QStringLiteral("INF") + QStringLiteral(" : 1");
}

QString ValueText::levelText(int v)
{
    // The segments are the console's own scale; they are not continuous at
    // their borders (34 is -52.0dB, 35 is -50.0dB).
    if (v < 35)
        return QStringLiteral("-") + fixed((60 - v) * 2.0, 1) + QStringLiteral("dB");
    // Worked values across the segments: 135 gives 25 * 0.4, shown as "-10.0dB". 159 gives -4.8 +
    // 10, shown as "-5.2 dB". 189 gives 0.17, shown as "-0.2 dB". 191 gives "+0.2 dB", 215 gives
    // "+5.0dB" and 250 gives "+10.0dB".
    if (v < 135)
        return QStringLiteral("-") + fixed((160 - v) * 0.4, 1) + QStringLiteral("dB");
    if (v < 160)
        return QStringLiteral("-") + fixed((135 - v) * 5.0 / 25.0 + 10.0, 1) + QStringLiteral(" dB");
    if (v < 190)
        return QStringLiteral("-") + fixed((160 - v) * 5.0 / 30.0 + 5.0, 1) + QStringLiteral(" dB");
    if (v == 190)
        return QStringLiteral("0dB");
    if (v < 215)
        return QStringLiteral("+") + fixed((v - 190) * 5.0 / 25.0, 1) + QStringLiteral(" dB");
    return QStringLiteral("+") + fixed((v - 215) * 5.0 / 35.0 + 5.0, 1) + QStringLiteral("dB");
}

QString ValueText::feedbackPointText(int v)
{
    if (v == 0)
        return QStringLiteral("OFF");
    if (v > 0)
        return QStringLiteral("FB") + QString::number(v);
    return QString();
}

QString ValueText::pitchText(int v)
{
    // 52 gives "-12", 64 gives "0" and 76 gives "12"; every value outside that range also reads
    // "0".
    if (v >= 52 && v <= 76)
        return QString::number(v - 64);
    return QStringLiteral("0");
}

QString ValueText::timeText(int seconds)
{
    // A negative time is shown as 00:00.
    if (seconds < 0)
        seconds = 0;
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    QString text;
    // Below 600 seconds the minutes need a leading zero to fill two digits: 125 gives "02:05".
    // From 600 on the minutes print as they are, so 3725 gives "62:05".
    if (seconds < 600)
        text += QLatin1Char('0');
    text += QString::number(minutes) + QLatin1Char(':');
    if (rest < 10)
        text += QLatin1Char('0');
    return text + QString::number(rest);
}

QString ValueText::fxMsText(int v)
{
    return isFxParam(v) ? QString::number(v) + QStringLiteral(" ms") : QStringLiteral("0 ms");
}

QString ValueText::fxHz1200Text(int v)
{
    // The product is divided as integers before formatting, so v = 64 gives 76800 / 127 = 604,
    // shown as "604.00 Hz".
    return isFxParam(v) ? fixed(v * 1200 / 127, 2) + QStringLiteral(" Hz") : QStringLiteral("0 Hz");
}

QString ValueText::fxHz1500Text(int v)
{
    // Also integer division: v = 0 gives 1500 and v = 127 gives 6500 + 1500 = 8000, shown as "8000
    // Hz" because general drops the decimals.
    return isFxParam(v) ? general(float(v * 6500 / 127 + 1500)) + QStringLiteral(" Hz") : QStringLiteral("1500 Hz");
}

QString ValueText::fxHz8000Text(int v)
{
    return isFxParam(v) ? QString::number(v * 8000 / 127) + QStringLiteral(" Hz") : QStringLiteral("0 Hz");
}

QString ValueText::fxShortMsText(int v)
{
    if (!isFxParam(v))
        return QStringLiteral("0 ms");
    // v = 0 gives "0.66 ms" and v = 127 gives 19.34 + 0.66, shown as "20.00 ms".
    const float s = float(v * 19.34 / 127.0);
    return fixed(s + 0.66, 2) + QStringLiteral(" ms");
}

QString ValueText::fxPercentText(int v)
{
    return isFxParam(v) ? fixed(v * 100 / 127, 2) + QStringLiteral(" %") : QStringLiteral("0 %");
}

QString ValueText::fxLongMsText(int v)
{
    // Integer arithmetic: v = 0 gives 18 ms, the same as the fallback, and v = 127 gives 1182 + 18
    // = 1200 ms.
    return isFxParam(v) ? QString::number(v * 1182 / 127 + 18) + QStringLiteral(" ms") : QStringLiteral("18 ms");
}

QString ValueText::fxPercent200Text(int v)
{
    // v = 127 gives 200 / 1 = "200 %" and v = 1 gives 200 / 127 = 1, so "1 %".
    return isFxParam(v) ? general(v * 200 / 127) + QStringLiteral(" %") : QStringLiteral("0 %");
}

QString ValueText::fxRateText(int v)
{
    return isFxParam(v) ? fixed(kRateTable[v], 2) + QStringLiteral(" Hz") : QStringLiteral("0 Hz");
}

QString ValueText::fxDbText(int v)
{
    // The fallback reads -12, the value of entry 0, but without decimals; entry 0 itself shows as
    // "-12.00 dB".
    return isFxParam(v) ? fixed(dbTable()[v], 2) + QStringLiteral(" dB") : QStringLiteral("-12 dB");
}

QString ValueText::fxTimeText(int v)
{
    return isFxParam(v) ? fixed(kTimeTable[v], 2) + QStringLiteral(" ms") : QStringLiteral("0 ms");
}

QString ValueText::fxSweepText(int v)
{
    return isFxParam(v) ? fixed(kSweepTable[v], 2) + QStringLiteral(" Hz") : QStringLiteral("0 Hz");
}

QString ValueText::fxSpeedText(int v)
{
    return isFxParam(v) ? fixed(kSpeedTable[v], 2) + QStringLiteral(" Hz") : QStringLiteral("0 Hz");
}

QString ValueText::fxHz599Text(int v)
{
    // v = 127 gives "5.99 Hz" and v = 64 gives about 3.02, shown as "3.02 Hz".
    return isFxParam(v) ? fixed(v * 5.99 / 127.0, 2) + QStringLiteral(" Hz") : QStringLiteral("0 Hz");
}

QString ValueText::hexByteText(int v)
{
    // Always the low byte, two digits: a negative or large value never
    // produces a stray sign or a third digit.
    return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0'));
}

int ValueText::typeToValue(int type)
{
    switch (type) {
    case 1:
        return 50;
    case 2:
        return 100;
    default:
        return 0;
    }
}

// These getters return 0.0f for any index outside 0..127, not the value behind the fallback text:
// fxDbTable(-1) is 0, while fxDbText(-1) reads "-12 dB".
float ValueText::fxRateTable(int index) { return tableAt(kRateTable, index); }
float ValueText::fxDbTable(int index) { return tableAt(dbTable(), index); }
float ValueText::fxTimeTable(int index) { return tableAt(kTimeTable, index); }
float ValueText::fxSweepTable(int index) { return tableAt(kSweepTable, index); }
float ValueText::fxSpeedTable(int index) { return tableAt(kSpeedTable, index); }
