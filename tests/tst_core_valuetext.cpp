// Value texts and conversions at their sample points and segment borders.
#include "storefixture.h"

#include <QtTest>
#include <functional>

namespace {
using TextFn = std::function<QString(int)>;

// One data row: a label for the row name, the formatter under test, its input and the expected
// UTF-8 text.
struct TextCase {
    const char *name;
    TextFn fn;
    int value;
    const char *text;
};

QString u(const char *text) { return QString::fromUtf8(text); }
}  // namespace

// Registers the std::function type so it can be stored in a QTest data column and read back with
// QFETCH.
Q_DECLARE_METATYPE(TextFn)

class TestValueText : public QObject {
    Q_OBJECT

    static void addTexts(const QVector<TextCase> &cases)
    {
        // Row names take the form "level(134)" from the label and value. Every _data function uses
        // this helper, and its slot calls checkText to fetch the same three columns.
        QTest::addColumn<TextFn>("fn");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        for (const TextCase &c : cases)
            QTest::newRow(qPrintable(QStringLiteral("%1(%2)").arg(QLatin1String(c.name)).arg(c.value)))
                << c.fn << c.value << u(c.text);
    }
    static void checkText()
    {
        QFETCH(TextFn, fn);
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(fn(value), text);
    }

private slots:
    void init() { StoreFixture::reset(); }

    void levelText_data()
    {
        const TextFn f = &AllData::levelText;
        // The rows sit on segment borders: 0 to 34 step 2 dB (34 gives -120 + 68 = -52.0), 35 to
        // 134 step 0.4 dB (100 gives -50 + 65 x 0.4 = -24.0), and 135 to 214 step 0.2 dB and put a
        // space before dB. 190 is exactly "0dB".
        addTexts({
            {"level", f, 0, "-120.0dB"},   {"level", f, 1, "-118.0dB"},  {"level", f, 34, "-52.0dB"},
            {"level", f, 35, "-50.0dB"},   {"level", f, 100, "-24.0dB"}, {"level", f, 134, "-10.4dB"},
            {"level", f, 135, "-10.0 dB"}, {"level", f, 159, "-5.2 dB"}, {"level", f, 160, "-5.0 dB"},
            {"level", f, 189, "-0.2 dB"},  {"level", f, 190, "0dB"},     {"level", f, 191, "+0.2 dB"},
            {"level", f, 195, "+1.0 dB"},  {"level", f, 214, "+4.8 dB"}, {"level", f, 215, "+5.0dB"},
            {"level", f, 250, "+10.0dB"},  {"level", f, 255, "+10.7dB"},
        });
    }
    void levelText() { checkText(); }

    void channelTexts_data()
    {
        const TextFn pan = &AllData::panText, thr = &AllData::thresholdText, ratio = &AllData::ratioText,
                     gain = &AllData::inputGainText, fb = &AllData::feedbackPointText, pitch = &AllData::pitchText,
                     time = &AllData::timeText;
        // Pan 100 is centre. Ratio 100 and -1 both read INF, and gain 48 is 0dB. Pitch 52 to 76
        // gives value - 64, with 51 and 77 falling back to "0". Time prints minutes:seconds, so 65
        // gives 01:05, 6000 gives 100:00 and a negative value clamps to 00:00.
        addTexts({
            {"pan", pan, 0, "L 100%"},        {"pan", pan, 99, "L 1%"},         {"pan", pan, 100, "L = R "},
            {"pan", pan, 101, "R 1%"},        {"pan", pan, 200, "R 100%"},      {"threshold", thr, 0, "-50.0dB"},
            {"threshold", thr, 30, "-20.0dB"}, {"threshold", thr, 49, "-1.0dB"}, {"threshold", thr, 50, "0dB"},
            {"threshold", thr, 53, "+3.0dB"}, {"threshold", thr, 56, "+6.0dB"}, {"ratio", ratio, 0, "1.00 : 1"},
            {"ratio", ratio, 50, "2.00 : 1"}, {"ratio", ratio, 75, "4.00 : 1"},  {"ratio", ratio, 97, "33.33 : 1"},
            {"ratio", ratio, 99, "100.00 : 1"}, {"ratio", ratio, 100, "INF : 1"}, {"ratio", ratio, -1, "INF : 1"},
            {"gain", gain, 0, "-32dB"},       {"gain", gain, 1, "-31.4dB"},     {"gain", gain, 47, "-0.7dB"},
            {"gain", gain, 48, "0dB"},        {"gain", gain, 49, "0.6dB"},      {"gain", gain, 63, "10dB"},
            {"fb", fb, 0, "OFF"},             {"fb", fb, 3, "FB3"},             {"fb", fb, -1, ""},
            {"pitch", pitch, 51, "0"},        {"pitch", pitch, 52, "-12"},      {"pitch", pitch, 64, "0"},
            {"pitch", pitch, 76, "12"},       {"pitch", pitch, 77, "0"},        {"time", time, 0, "00:00"},
            {"time", time, 65, "01:05"},      {"time", time, 599, "09:59"},     {"time", time, 600, "10:00"},
            {"time", time, 3599, "59:59"},    {"time", time, 6000, "100:00"},   {"time", time, -5, "00:00"},
        });
    }
    void channelTexts() { checkText(); }

    void effectTexts_data()
    {
        const TextFn ms = &AllData::fxMsText, hz1200 = &AllData::fxHz1200Text, hz1500 = &AllData::fxHz1500Text,
                     hz8000 = &AllData::fxHz8000Text, sms = &AllData::fxShortMsText, pct = &AllData::fxPercentText,
                     lms = &AllData::fxLongMsText, p200 = &AllData::fxPercent200Text, rate = &AllData::fxRateText,
                     db = &AllData::fxDbText, tm = &AllData::fxTimeText, sw = &AllData::fxSweepText,
                     sp = &AllData::fxSpeedText, hz599 = &AllData::fxHz599Text, hex = &AllData::hexByteText;
        // Inputs outside 0 to 127 fall back to a plain text without decimals, such as "0 ms" or
        // "-12 dB", or to the bottom value, as for hz1500 and longMs at -1. Hex keeps only the low
        // byte, so 256 gives "00" and -1 gives "ff".
        addTexts({
            {"ms", ms, 0, "0 ms"},              {"ms", ms, 127, "127 ms"},           {"ms", ms, 128, "0 ms"},
            {"ms", ms, -1, "0 ms"},             {"hz1200", hz1200, 1, "9.00 Hz"},    {"hz1200", hz1200, 64, "604.00 Hz"},
            {"hz1200", hz1200, 127, "1200.00 Hz"}, {"hz1200", hz1200, 128, "0 Hz"},  {"hz1500", hz1500, 0, "1500 Hz"},
            {"hz1500", hz1500, 64, "4775 Hz"},  {"hz1500", hz1500, 127, "8000 Hz"},  {"hz1500", hz1500, -1, "1500 Hz"},
            {"hz8000", hz8000, 64, "4031 Hz"},  {"hz8000", hz8000, 127, "8000 Hz"},  {"hz8000", hz8000, 200, "0 Hz"},
            {"shortMs", sms, 0, "0.66 ms"},     {"shortMs", sms, 64, "10.41 ms"},    {"shortMs", sms, 127, "20.00 ms"},
            {"shortMs", sms, 128, "0 ms"},      {"percent", pct, 0, "0.00 %"},       {"percent", pct, 64, "50.00 %"},
            {"percent", pct, 127, "100.00 %"},  {"percent", pct, 128, "0 %"},        {"longMs", lms, 0, "18 ms"},
            {"longMs", lms, 1, "27 ms"},        {"longMs", lms, 127, "1200 ms"},     {"longMs", lms, -1, "18 ms"},
            {"percent200", p200, 1, "1 %"},     {"percent200", p200, 64, "100 %"},   {"percent200", p200, 127, "200 %"},
            {"percent200", p200, 128, "0 %"},   {"rate", rate, 0, "0.02 Hz"},        {"rate", rate, 64, "0.89 Hz"},
            {"rate", rate, 65, "0.96 Hz"},      {"rate", rate, 127, "5.80 Hz"},      {"rate", rate, 128, "0 Hz"},
            {"db", db, 0, "-12.00 dB"},         {"db", db, 1, "-11.80 dB"},          {"db", db, 2, "-11.60 dB"},
            {"db", db, 4, "-11.30 dB"},         {"db", db, 64, "0.00 dB"},           {"db", db, 65, "0.10 dB"},
            {"db", db, 76, "1.10 dB"},          {"db", db, 117, "5.00 dB"},          {"db", db, 127, "6.00 dB"},
            {"db", db, 200, "-12 dB"},          {"db", db, -1, "-12 dB"},            {"time", tm, 0, "0.02 ms"},
            {"time", tm, 14, "0.02 ms"},        {"time", tm, 15, "0.03 ms"},         {"time", tm, 60, "0.16 ms"},
            {"time", tm, 62, "0.17 ms"},        {"time", tm, 124, "5.70 ms"},        {"time", tm, 127, "7.08 ms"},
            {"time", tm, 128, "0 ms"},          {"sweep", sw, 0, "79.58 Hz"},        {"sweep", sw, 3, "82.33 Hz"},
            {"sweep", sw, 127, "5241.13 Hz"},   {"sweep", sw, -1, "0 Hz"},           {"speed", sp, 0, "1.00 Hz"},
            {"speed", sp, 2, "1.02 Hz"},        {"speed", sp, 124, "32.03 Hz"},      {"speed", sp, 126, "64.12 Hz"},
            {"speed", sp, 127, "128.50 Hz"},    {"hz599", hz599, 64, "3.02 Hz"},     {"hz599", hz599, 127, "5.99 Hz"},
            {"hz599", hz599, 128, "0 Hz"},      {"hex", hex, 0, "00"},               {"hex", hex, 15, "0f"},
            {"hex", hex, 16, "10"},             {"hex", hex, 255, "ff"},             {"hex", hex, 256, "00"},
            {"hex", hex, -1, "ff"},
        });
    }
    void effectTexts() { checkText(); }

    void effectTablesRise()
    {
        // Over 0 to 127 the rate, dB, time and speed tables never fall and the sweep table
        // strictly rises; out-of-range inputs such as 128 and -1 return 0.0.
        for (int v = 1; v < 128; ++v) {
            QVERIFY(AllData::fxRateTable(v) >= AllData::fxRateTable(v - 1));
            QVERIFY(AllData::fxDbTable(v) >= AllData::fxDbTable(v - 1));
            QVERIFY(AllData::fxTimeTable(v) >= AllData::fxTimeTable(v - 1));
            QVERIFY(AllData::fxSweepTable(v) > AllData::fxSweepTable(v - 1));
            QVERIFY(AllData::fxSpeedTable(v) >= AllData::fxSpeedTable(v - 1));
        }
        QCOMPARE(AllData::fxRateTable(128), 0.0f);
        QCOMPARE(AllData::fxDbTable(-1), 0.0f);
    }

    // Typed dB values go to the nearest 0.1 dB step.
    void dbToGainIndex_data()
    {
        QTest::addColumn<float>("db");
        QTest::addColumn<int>("index");
        // The index is 120 + 10 x dB rounded to the nearest step. 0.7f is stored slightly below
        // 0.7 and must still give 127, so truncation would fail; 0.74 gives 127.4, which rounds to
        // 127, and 0.76 gives 128.
        QTest::newRow("0.7 (just below as a float)") << 0.7f << 127;
        QTest::newRow("-0.1 (just below as a float)") << -0.1f << 119;
        QTest::newRow("1.5") << 1.5f << 135;
        QTest::newRow("-3.0") << -3.0f << 90;
        QTest::newRow("-3.5") << -3.5f << 85;
        QTest::newRow("-3.55") << -3.55f << 85;
        QTest::newRow("0.74") << 0.74f << 127;
        QTest::newRow("0.76") << 0.76f << 128;
        QTest::newRow("12") << 12.0f << 240;
        QTest::newRow("-12") << -12.0f << 0;
    }
    void dbToGainIndex()
    {
        QFETCH(float, db);
        QFETCH(int, index);
        QCOMPARE(AllData::dbToGainIndex(db), index);
    }

    void gainIndexRoundTrips()
    {
        // gainIndexToDb is (index - 120) / 10, so 95 gives -2.5. The loop checks that every index
        // from 0 to 240 survives the round trip.
        QCOMPARE(AllData::gainIndexToDb(95), -2.5f);
        QCOMPARE(AllData::gainIndexToDb(120), 0.0f);
        QCOMPARE(AllData::gainIndexToDb(0), -12.0f);
        QCOMPARE(AllData::gainIndexToDb(240), 12.0f);
        for (int i = 0; i <= 240; ++i)
            QCOMPARE(AllData::dbToGainIndex(AllData::gainIndexToDb(i)), i);
    }

    void qToIndex()
    {
        // Q is scaled by 10 and rounded, so 0.69999 gives 7 rather than 6 and 14.96 gives 150.
        QCOMPARE(AllData::qToIndex(0.7), 7);
        QCOMPARE(AllData::qToIndex(0.69999f), 7);
        QCOMPARE(AllData::qToIndex(1.0), 10);
        QCOMPARE(AllData::qToIndex(14.96), 150);
    }

    void outGainToDb_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("db");
        // Levels at or below 190 give 0, and the 0.2 dB segment truncates (195 gives 1, 214 at
        // +4.8 gives 4). The upper segment gives 215 as 5 and 250 as 10.
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("190") << 190 << 0;
        QTest::newRow("191") << 191 << 0;
        QTest::newRow("195") << 195 << 1;
        QTest::newRow("200") << 200 << 2;
        QTest::newRow("214") << 214 << 4;
        QTest::newRow("215") << 215 << 5;
        QTest::newRow("249") << 249 << 9;
        QTest::newRow("250") << 250 << 10;
    }
    void outGainToDb()
    {
        QFETCH(int, word);
        QFETCH(int, db);
        QCOMPARE(AllData::outGainToDb(word), db);
    }

    void typeToValue()
    {
        // Type 1 maps to 50 and type 2 to 100; any other type, including 0 and 3, maps to 0.
        QCOMPARE(AllData::typeToValue(1), 50);
        QCOMPARE(AllData::typeToValue(2), 100);
        QCOMPARE(AllData::typeToValue(0), 0);
        QCOMPARE(AllData::typeToValue(3), 0);
    }
};

QTEST_GUILESS_MAIN(TestValueText)
#include "tst_core_valuetext.moc"
