// Plot geometry, response formulas and sampling of the EQ chart, checked
// without painting.
#include "eqresponse.h"

#include <QtTest>
#include <cmath>

namespace {

// Builds a curve with the given band count. Every one of the EqMaxBands slots, not just the active
// ones, gets 1 kHz and Q 1, so indices at or beyond bandCount still hold sane values. Gains and
// shapes keep the EqCurveParams defaults, which the sampling test expects to lie on the 0 dB line.
EqCurveParams flatCurve(int bands)
{
    EqCurveParams c;
    c.bandCount = bands;
    for (int i = 0; i < EqMaxBands; ++i) {
        c.freq[i] = 1000.0f;
        c.q[i] = 1.0f;
    }
    return c;
}

// Every geometry-based test uses this 670 x 210 size, so the expected pixel values in the data
// tables only hold for it.
ChartGeometry defaultGeometry()
{
    ChartGeometry g;
    g.compute(670.0f, 210.0f);
    return g;
}

} // namespace

// Runs without a QApplication (QTEST_APPLESS_MAIN), so every check here is pure arithmetic on
// ChartGeometry and EqResponse.
class TestChartMath : public QObject {
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void geometryOfTinyWidgetStaysPositive();
    void axisConversions_data();
    void axisConversions();
    void sliderScale_data();
    void sliderScale();

    void peakingAndShelves_data();
    void peakingAndShelves();
    void zeroGainPeakIsExactlyFlat();
    void shelfRuleAppliesToBandsZeroAndFourOnly_data();
    void shelfRuleAppliesToBandsZeroAndFourOnly();
    void cutTypeAtCorner_data();
    void cutTypeAtCorner();
    void unknownCutTypeKeepsSections();
    void nonPositiveQStaysFinite();

    void sampling();
    void readoutGainUsesStoreIndex_data();
    void readoutGainUsesStoreIndex();
};

// The expected values follow from a 25/15 px plot origin and a 630 x 175 px plot. dbScale is 175 /
// 36 for a +12..-24 dB range. freqScale is 630 / ln(1000) for the three decades from 20 Hz to 20
// kHz. zeroDbY is 15 + 12 x 4.8611 = 73.333, and the -21 dB line sits at 73.333 + 21 x 4.8611 =
// 175.417.
void TestChartMath::geometry_data()
{
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    const ChartGeometry g = defaultGeometry();
    QTest::newRow("plotX0") << double(g.plotX0) << 25.0 << 0.0;
    QTest::newRow("plotY0") << double(g.plotY0) << 15.0 << 0.0;
    QTest::newRow("plotWidth") << double(g.plotWidth) << 630.0 << 0.0;
    QTest::newRow("plotHeight") << double(g.plotHeight) << 175.0 << 0.0;
    QTest::newRow("plotRight") << double(g.plotRight) << 655.0 << 0.0;
    QTest::newRow("plotBottom") << double(g.plotBottom) << 190.0 << 0.0;
    QTest::newRow("dbScale") << double(g.dbScale) << 4.8611 << 1e-4;
    QTest::newRow("freqScale") << double(g.freqScale) << 91.2018 << 1e-4;
    QTest::newRow("zeroDbY") << double(g.zeroDbY) << 73.333 << 1e-3;
    QTest::newRow("readout line (-21 dB)") << double(g.readoutY) << 175.417 << 1e-3;
    QTest::newRow("x of 20 Hz") << double(g.freqToX(20)) << 25.0 << 1e-4;
    // 25 + 91.2018 x ln(1000 / 20) = 25 + 91.2018 x 3.912 = 381.78.
    QTest::newRow("x of 1 kHz") << double(g.freqToX(1000)) << 381.78 << 1e-2;
    QTest::newRow("x of 20 kHz") << double(g.freqToX(20000)) << 655.0 << 1e-3;
    QTest::newRow("y of +12 dB") << double(g.gainToY(12)) << 15.0 << 1e-4;
    QTest::newRow("y of -24 dB") << double(g.gainToY(-24)) << 190.0 << 1e-3;
}

void TestChartMath::geometry()
{
    QFETCH(double, actual);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    // Each row carries its own tolerance, so exact layout values can demand zero error while
    // log-derived ones allow rounding.
    QVERIFY2(std::abs(actual - expected) <= tolerance,
             qPrintable(QString("got %1, expected %2").arg(actual, 0, 'f', 6).arg(expected)));
}

// With a 10 x 10 widget the margins alone exceed the size. The geometry must still clamp to a
// usable plot so that the scales stay positive and no conversion divides by zero.
void TestChartMath::geometryOfTinyWidgetStaysPositive()
{
    ChartGeometry g;
    g.compute(10.0f, 10.0f);
    QVERIFY(g.plotWidth >= 1.0f);
    QVERIFY(g.plotHeight >= 1.0f);
    QVERIFY(g.dbScale > 0.0f);
    QVERIFY(g.freqScale > 0.0f);
    const int pos = g.freqToSliderPos(1000.0f);
    // The slider range is 0..1000, and results must stay inside it even on a degenerate plot.
    QVERIFY(pos >= 0 && pos <= 1000);
    QVERIFY(std::isfinite(g.yToGain(50.0f)));
}

void TestChartMath::axisConversions_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<int>("hz");
    const ChartGeometry g = defaultGeometry();
    QTest::newRow("left edge") << g.plotX0 << 19;
    QTest::newRow("one pixel in") << g.plotX0 + 1.0f << 20;
    // x = 382 is just right of the 381.78 px where 1 kHz falls, so the conversion yields 1002 Hz
    // rather than 1000.
    QTest::newRow("1 kHz column") << 382.0f << 1002;
    QTest::newRow("right edge") << g.plotX0 + g.plotWidth << 19999;
}

void TestChartMath::axisConversions()
{
    QFETCH(float, x);
    QFETCH(int, hz);
    // The pixel rule uses 2.71828 and a single-precision ln 20, which puts
    // both edges just inside 20 Hz..20 kHz; the drag code takes the edges
    // themselves as exactly 20 and 20000 Hz.
    QCOMPARE(defaultGeometry().xToFreq(x), hz);
}

// Slider positions map logarithmically as 20 x 1000^(pos / 1000) Hz. Position 120 gives 45.8 Hz,
// listed as 45, and position 500 gives 632.4 Hz, listed as 632. The expected values in both
// directions agree with truncation, which is why converting the frequency back lands one step
// lower, as 632 Hz to 499 shows.
void TestChartMath::sliderScale_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("positionOfHz");
    QTest::newRow("0") << 0 << 20 << 0;
    QTest::newRow("120") << 120 << 45 << 117;
    QTest::newRow("250") << 250 << 112 << 249;
    QTest::newRow("500") << 500 << 632 << 499;
    QTest::newRow("566 (1 kHz)") << 566 << 997 << 565;
    QTest::newRow("999") << 999 << 19862 << 998;
    QTest::newRow("1000") << 1000 << 20000 << 1000;
    // Positions past 1000 clamp to 20 kHz instead of extrapolating.
    QTest::newRow("beyond 1000") << 1500 << 20000 << 1000;
}

void TestChartMath::sliderScale()
{
    QFETCH(int, position);
    QFETCH(int, hz);
    QFETCH(int, positionOfHz);
    const ChartGeometry g = defaultGeometry();
    QCOMPARE(g.sliderPosToFreq(position), hz);
    QCOMPARE(g.freqToSliderPos(float(hz)), positionOfHz);
    QCOMPARE(g.freqToSliderPos(1000.0f), 566);
    // 0 Hz has no logarithm, and the slider clamps it to position 0.
    QCOMPARE(g.freqToSliderPos(0.0f), 0);
}

// Peaking uses Q 1.4 and the shelves Q 0.7, all at 1 kHz. Full gain appears at the centre of a
// peak and half the gain (3 of 6 dB) at a shelf corner. Two decades out, the filter is flat on one
// side and at full gain on the other.
void TestChartMath::peakingAndShelves_data()
{
    QTest::addColumn<int>("kind"); // 0 peaking, 1 low shelf, 2 high shelf
    QTest::addColumn<float>("f");
    QTest::addColumn<float>("gain");
    QTest::addColumn<float>("expected");
    QTest::addColumn<float>("tolerance");
    QTest::newRow("peak at f0") << 0 << 1000.0f << 6.0f << 6.0f << 1e-4f;
    QTest::newRow("peak -9 at f0") << 0 << 1000.0f << -9.0f << -9.0f << 1e-4f;
    QTest::newRow("peak far below") << 0 << 20.0f << 6.0f << 0.0f << 0.05f;
    QTest::newRow("peak far above") << 0 << 20000.0f << 6.0f << 0.0f << 0.1f;
    QTest::newRow("low shelf 2 decades below") << 1 << 10.0f << 6.0f << 6.0f << 0.05f;
    QTest::newRow("low shelf at corner") << 1 << 1000.0f << 6.0f << 3.0f << 1e-3f;
    QTest::newRow("low shelf 2 decades above") << 1 << 100000.0f << 6.0f << 0.0f << 0.05f;
    QTest::newRow("high shelf 2 decades below") << 2 << 10.0f << 6.0f << 0.0f << 0.05f;
    QTest::newRow("high shelf at corner") << 2 << 1000.0f << 6.0f << 3.0f << 1e-3f;
    QTest::newRow("high shelf 2 decades above") << 2 << 100000.0f << 6.0f << 6.0f << 0.05f;
}

void TestChartMath::peakingAndShelves()
{
    QFETCH(int, kind);
    QFETCH(float, f);
    QFETCH(float, gain);
    QFETCH(float, expected);
    QFETCH(float, tolerance);
    // Responses take the linear factor derived from the dB gain, not the dB value itself.
    const float a = float(EqResponse::linearFactor(gain));
    float db = 0;
    if (kind == 0)
        db = EqResponse::peakingResponse(f, 1000.0f, 1.4f, a);
    else if (kind == 1)
        db = EqResponse::lowShelfResponse(f, 1000.0f, 0.7f, a);
    else
        db = EqResponse::highShelfResponse(f, 1000.0f, 0.7f, a);
    QVERIFY2(std::abs(db - expected) <= tolerance, qPrintable(QString::number(double(db))));
}

// With a linear factor of exactly 1 the peaking response must come out as exactly 0.0f, not merely
// near it, for any Q and frequency.
void TestChartMath::zeroGainPeakIsExactlyFlat()
{
    for (float q : {0.3f, 1.0f, 15.0f})
        for (float f : {20.0f, 700.0f, 1000.0f, 20000.0f})
            QCOMPARE(EqResponse::peakingResponse(f, 1000.0f, q, 1.0f), 0.0f);
}

void TestChartMath::shelfRuleAppliesToBandsZeroAndFourOnly_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<int>("kind");
    // With EqShelfShape set, band 0 must act as a low shelf and band 4 as a high shelf. Any other
    // band stays peaking, and the rule keys on the band index, not on the band count (5 or 15).
    QTest::newRow("band 0 low shelf") << 0 << 5 << 1;
    QTest::newRow("band 4 high shelf") << 4 << 5 << 2;
    QTest::newRow("band 2 stays peaking") << 2 << 5 << 0;
    QTest::newRow("band 3 stays peaking") << 3 << 5 << 0;
    QTest::newRow("band 4 of 15 high shelf") << 4 << 15 << 2;
    QTest::newRow("band 7 of 15 peaking") << 7 << 15 << 0;
}

void TestChartMath::shelfRuleAppliesToBandsZeroAndFourOnly()
{
    QFETCH(int, band);
    QFETCH(int, bandCount);
    QFETCH(int, kind);
    EqCurveParams c = flatCurve(bandCount);
    c.gain[band] = 6.0f;
    c.shape[band] = EqShelfShape;
    const float below = EqResponse::bandResponse(10.0f, c, band);
    const float above = EqResponse::bandResponse(100000.0f, c, band);
    switch (kind) {
    case 0:
        QVERIFY(std::abs(below) < 0.05f && std::abs(above) < 0.05f);
        // The peaking case also checks the full 6 dB at the 1 kHz centre that flatCurve sets.
        QVERIFY(std::abs(EqResponse::bandResponse(1000.0f, c, band) - 6.0f) < 1e-4f);
        break;
    case 1:
        QVERIFY(std::abs(below - 6.0f) < 0.1f && std::abs(above) < 0.1f);
        break;
    case 2:
        QVERIFY(std::abs(below) < 0.1f && std::abs(above - 6.0f) < 0.1f);
        break;
    }
    // A band beyond the count takes no part.
    QCOMPARE(EqResponse::bandResponse(1000.0f, c, bandCount), 0.0f);
}

// Each cut type's expected level at the corner frequency, checked for the low cut at 100 Hz and
// the high cut at 10 kHz. Types 0..9 are all valid, and type 0 contributes nothing.
void TestChartMath::cutTypeAtCorner_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("expected");
    QTest::newRow("0 Bypass") << 0 << 0.0f;
    QTest::newRow("1 Bworth-12dB") << 1 << -3.012f;
    QTest::newRow("2 Bessel-12dB") << 2 << -4.776f;
    QTest::newRow("3 Lnkwtz-12dB") << 3 << -6.021f;
    QTest::newRow("4 Bwoth-24dB") << 4 << -3.014f;
    QTest::newRow("5 Bessel-24dB") << 5 << -9.553f;
    QTest::newRow("6 Lnkwtz-24dB") << 6 << -6.023f;
    QTest::newRow("7 four sections") << 7 << -3.103f;
    QTest::newRow("8 four sections") << 8 << -19.106f;
    QTest::newRow("9 four sections") << 9 << -6.028f;
}

void TestChartMath::cutTypeAtCorner()
{
    QFETCH(int, type);
    QFETCH(float, expected);
    EqCurveParams c = flatCurve(0);
    c.lowCutFreq = 100.0f;
    c.highCutFreq = 10000.0f;

    EqResponse::CutState lowOnly;
    // cutSections fills the section Q array for the type and returns false when the type is
    // unknown.
    QVERIFY(EqResponse::cutSections(type, lowOnly.lowCutQ));
    QVERIFY(std::abs(EqResponse::cutResponse(100.0f, c, lowOnly) - expected) < 2e-3f);

    EqResponse::CutState highOnly;
    QVERIFY(EqResponse::cutSections(type, highOnly.highCutQ));
    QVERIFY(std::abs(EqResponse::cutResponse(10000.0f, c, highOnly) - expected) < 2e-3f);

    // Far inside the pass band either filter is flat.
    QVERIFY(std::abs(EqResponse::cutResponse(1000.0f, c, lowOnly)) < 0.5f);
    QVERIFY(std::abs(EqResponse::cutResponse(1000.0f, c, highOnly)) < 0.5f);
}

// Types outside 0..9 (here 10 and -1) are rejected, and the array keeps its previous contents.
// Type 0 clears all four sections to zero.
void TestChartMath::unknownCutTypeKeepsSections()
{
    float q[4] = {1, 2, 3, 4};
    QVERIFY(!EqResponse::cutSections(10, q));
    QVERIFY(!EqResponse::cutSections(-1, q));
    QCOMPARE(q[0], 1.0f);
    QCOMPARE(q[3], 4.0f);
    QVERIFY(EqResponse::cutSections(0, q));
    QCOMPARE(q[0], 0.0f);
    QCOMPARE(q[3], 0.0f);
}

// Q values of zero or below must not give NaN or infinity, since such output would go straight
// into the plotted path.
void TestChartMath::nonPositiveQStaysFinite()
{
    const float a = float(EqResponse::linearFactor(6.0f));
    QVERIFY(std::isfinite(EqResponse::peakingResponse(500.0f, 1000.0f, 0.0f, a)));
    QVERIFY(std::isfinite(EqResponse::lowShelfResponse(500.0f, 1000.0f, -1.0f, a)));
    QVERIFY(std::isfinite(EqResponse::highPassSectionResponse(500.0f, 1000.0f, 0.0f)));
}

// A flat five-band curve sampled onto the default geometry. The sum curve has 717 points from
// about 20.26 Hz to 19966 Hz. The band curve has 245 points starting at 19.69 Hz, and its
// frequencies are capped at 20 kHz.
void TestChartMath::sampling()
{
    const ChartGeometry g = defaultGeometry();
    EqCurveParams c = flatCurve(5);
    EqResponse::CutState cuts;
    QVector<QPointF> sum;
    QVector<QPointF> band;
    EqResponse::sampleSumCurve(g, c, cuts, sum);
    EqResponse::sampleBandCurve(g, c, 0, band);

    QCOMPARE(sum.size(), 717);
    QCOMPARE(band.size(), 245);
    QVERIFY(std::abs(EqResponse::sumSampleFreq(EqResponse::SumFirstSample) - 20.26f) < 0.01f);
    QVERIFY(std::abs(EqResponse::sumSampleFreq(EqResponse::SumLastSample) - 19966.0f) < 1.0f);
    QVERIFY(std::abs(EqResponse::bandSampleFreq(EqResponse::BandFirstSample) - 19.69f) < 0.01f);
    // Exactly the last five band samples are capped at 20 kHz.
    for (int i = EqResponse::BandLastSample - 4; i <= EqResponse::BandLastSample; ++i)
        QCOMPARE(EqResponse::bandSampleFreq(i), 20000.0f);
    QVERIFY(EqResponse::bandSampleFreq(EqResponse::BandLastSample - 5) < 20000.0f);

    // A flat curve lies on the 0 dB line; samples advance left to right
    // inside the plot (the first band sample just left of it).
    for (const QPointF &p : sum)
        QVERIFY(std::abs(p.y() - g.zeroDbY) < 1e-3);
    QVERIFY(sum.first().x() > g.plotX0 && sum.last().x() < g.plotRight);
    QVERIFY(band.first().x() < g.plotX0);
    // The capped samples all map to the right edge at 655 px.
    QVERIFY(std::abs(band.last().x() - 655.0) < 1e-3);

    // Re-sampling clears the list first.
    EqResponse::sampleSumCurve(g, c, cuts, sum);
    QCOMPARE(sum.size(), 717);
}

// The expected values match flooring to 0.1 dB steps. -3.27 becomes -3.3 and +3.27 becomes 3.2, so
// positive and negative gains do not round symmetrically.
void TestChartMath::readoutGainUsesStoreIndex_data()
{
    QTest::addColumn<float>("gain");
    QTest::addColumn<float>("shown");
    QTest::newRow("-3.27") << -3.27f << -3.3f;
    QTest::newRow("+3.27") << 3.27f << 3.2f;
    QTest::newRow("0") << 0.0f << 0.0f;
    QTest::newRow("+12") << 12.0f << 12.0f;
}

void TestChartMath::readoutGainUsesStoreIndex()
{
    QFETCH(float, gain);
    QFETCH(float, shown);
    // The tolerance only absorbs float error; any step difference fails.
    QVERIFY(std::abs(EqResponse::readoutGain(gain) - shown) < 1e-5f);
}

QTEST_APPLESS_MAIN(TestChartMath)
#include "tst_chartview_math.moc"
