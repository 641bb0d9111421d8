// The EQ chart's public operations, its redraw rules and its picture.
#include "chartview.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <cstring>

namespace {

// Bands spread evenly over the axis, alternating cut and boost.
EqCurveParams spreadCurve(int bands)
{
    // Band i sits at 20 * 1000^((i + 0.5) / bands), the centre of its slice of the 20 Hz to 20 kHz
    // log axis. For 5 bands, band 0 is about 39.9 Hz and band 4 about 10024 Hz. Even bands boost 4
    // dB and odd bands cut 4 dB.
    EqCurveParams c;
    c.bandCount = bands;
    for (int i = 0; i < bands; ++i) {
        c.freq[i] = float(20.0 * std::pow(1000.0, (i + 0.5) / bands));
        c.gain[i] = (i % 2) ? -4.0f : 4.0f;
        c.q[i] = 2.0f;
    }
    c.lowCutFreq = 40.0f;
    c.highCutFreq = 16000.0f;
    c.lowCutType = CutButterworth12;
    c.highCutType = CutButterworth12;
    return c;
}

bool isCurveRed(QRgb px)
{
    // Strict test for the curve's own red pen. isReddish below also accepts the fainter,
    // red-dominated fill colours.
    return qRed(px) > 200 && qGreen(px) < 70 && qBlue(px) < 70;
}

bool isReddish(QRgb px)
{
    return qRed(px) > qGreen(px) + 20 && qRed(px) > qBlue(px) + 20;
}

// A target picture: a curve, the selection, bypass and the chart's size.
struct ChartState {
    // Carried through the data table as a QVariant, hence the Q_DECLARE_METATYPE below.
    EqCurveParams curve;
    int selection = -1;
    bool bypassed = false;
    QSize size;
};

// Whole-hertz frequencies so that the band setters can reach them exactly.
EqCurveParams wholeHertz(EqCurveParams c)
{
    // Every entry up to EqMaxBands is rounded, because setSelectedBandFreq truncates to whole
    // hertz and the later memcmp compares the whole struct.
    for (int i = 0; i < EqMaxBands; ++i)
        c.freq[i] = std::round(c.freq[i]);
    return c;
}

void showAt(Chartview &chart, const QSize &size)
{
    // The frame is rebuilt only after the resize event arrives, so the size is polled with QTRY
    // until the kept picture matches.
    chart.resize(size);
    chart.show();
    QTRY_COMPARE(chart.frame().size(), size);
}

void press(Chartview &chart, const QPoint &p)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(p), QPointF(chart.mapToGlobal(p)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&chart, &e);
}

void dragTo(Chartview &chart, const QPoint &p)
{
    // A move carries no event button and reports the held left button in the buttons argument, as
    // Qt does for a drag.
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(chart.mapToGlobal(p)), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&chart, &e);
}

void release(Chartview &chart, const QPoint &p)
{
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(p), QPointF(chart.mapToGlobal(p)), Qt::LeftButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&chart, &e);
}

int countBright(const QImage &img, const QRect &area)
{
    // QRect's right() and bottom() are inclusive, so the <= loops cover exactly the rectangle's
    // pixels.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(img.pixel(x, y)) > 180)
                ++n;
    return n;
}

} // namespace

Q_DECLARE_METATYPE(ChartState)

class TestChartview : public QObject {
    Q_OBJECT
private slots:
    void init();

    void constructionDefaults();
    void geometryValidBeforeFirstResize();
    void resizeEmitsAndRelayouts();
    void setParamsClampsBandCount_data();
    void setParamsClampsBandCount();
    void setParamsClampsFrequencies();
    void bandSettersNeedOwnBand();
    void setBandShapeOnlyBandsZeroToFour();
    void cutTypeSetterKeepsSectionsForUnknownType();
    void cutSetters_data();
    void cutSetters();
    void setActiveClearsSharedSelection();
    void bandColoursCoverAllBands();

    void emptyChartShowsGridOnly();
    void readoutAndBypassCaption();
    void readoutTextAndWholeHertzHandle();
    void qArrowsTurnRedAfterExternalQ();
    void fillIsClippedAtTop();
    void fillsStayWholeWhenAnotherChartSelects();
    void screenshotOf31Bands();
    void editedChartMatchesFreshChart_data();
    void editedChartMatchesFreshChart();
};

void TestChartview::init()
{
    // The selected band is shared by every chart and read through a static getter. Clearing it
    // through a throwaway chart gives each test a start at -1.
    Chartview probe;
    probe.setSelectedBand(-1);
}

void TestChartview::constructionDefaults()
{
    Chartview chart;
    // A new chart is 670 by 210, holds no curve (band count -1), is active and not bypassed. The
    // GEQ_Param type is registered with the meta-type system once a chart exists.
    QCOMPARE(chart.size(), QSize(670, 210));
    QCOMPARE(chart.params().bandCount, -1);
    QVERIFY(chart.isActive());
    QVERIFY(!chart.isBypassed());
    QCOMPARE(Chartview::selectedBand(), -1);
    QCOMPARE(QMetaType::type("GEQ_Param") != QMetaType::UnknownType, true);
}

void TestChartview::geometryValidBeforeFirstResize()
{
    // Never shown, so no resize event has arrived yet.
    Chartview chart;
    const ChartGeometry &g = chart.geometryInfo();
    // The scales are usable before any resize event, so the cut slider mappings already work.
    QVERIFY(g.dbScale > 4.0f);
    QVERIFY(g.freqScale > 90.0f);
    EqCurveParams c = spreadCurve(5);
    c.lowCutFreq = 632.0f;
    chart.setParams(c);
    // On the 0 to 1000 log scale, 632 Hz gives log10(632 / 20) / 3 * 1000 = 499.9, truncated to
    // 499.
    QCOMPARE(chart.cutFilterSliderPos(0), 499);
    chart.setSelectedBand(EqLowCutHandle);
    // The setter works only because a cut handle is selected, and it returns the new frequency.
    // Position 566 gives 20 * 1000^0.566 = 997.7 Hz, truncated to 997.
    QCOMPARE(chart.setCutFilterSliderPos(0, 566), 997);
    QVERIFY(chart.frame().isNull()); // nothing drawn before the first resize
}

void TestChartview::resizeEmitsAndRelayouts()
{
    Chartview chart;
    QSignalSpy range(&chart, &Chartview::RangeChange);
    QSignalSpy size(&chart, &Chartview::sizeChange);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // Each signal fires once on the first show and once per later resize.
    QCOMPARE(range.count(), 1);
    QCOMPARE(size.count(), 1);
    QCOMPARE(chart.frame().size(), QSize(670, 210));

    chart.resize(1920, 600);
    QTRY_COMPARE(size.count(), 2);
    QCOMPARE(range.count(), 2);
    // The plot leaves 40 pixels across and 35 down: 1920 - 40 = 1880 and 600 - 35 = 565.
    QCOMPARE(chart.geometryInfo().plotWidth, 1880.0f);
    QCOMPARE(chart.geometryInfo().plotHeight, 565.0f);
    QCOMPARE(chart.frame().size(), QSize(1920, 600));
}

void TestChartview::setParamsClampsBandCount_data()
{
    // The band count is clamped to -1..31. Anything below -1 means no curve, and anything above 31
    // keeps 31, up to INT_MAX.
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("kept");
    QTest::newRow("no curve") << -1 << -1;
    QTest::newRow("below -1") << -7 << -1;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("MAIN bus") << 31 << 31;
    QTest::newRow("beyond the arrays") << 40 << 31;
    QTest::newRow("huge") << 0x7fffffff << 31;
}

void TestChartview::setParamsClampsBandCount()
{
    QFETCH(int, given);
    QFETCH(int, kept);
    Chartview chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    EqCurveParams c = spreadCurve(31);
    c.bandCount = given;
    chart.setParams(c);
    QCOMPARE(chart.params().bandCount, kept);
    // Band 30 takes the new gain only when the kept count still includes it; otherwise the setter
    // leaves the given gain in place.
    chart.setSelectedBand(30);
    chart.setSelectedBandGain(3.0f);
    QCOMPARE(chart.params().gain[30], kept == 31 ? 3.0f : c.gain[30]);
}

void TestChartview::setParamsClampsFrequencies()
{
    Chartview chart;
    EqCurveParams c = spreadCurve(5);
    // Band frequencies within the count and both cut frequencies are clamped to 20..20000 Hz, and
    // NaN becomes 20. Entries past the band count are kept as given. The cut positions then read
    // as the scale ends 0 and 1000.
    c.freq[0] = 5.0f;
    c.freq[1] = 30000.0f;
    c.freq[2] = std::nanf("");
    c.freq[7] = 3.0f; // beyond the band count: left alone
    c.lowCutFreq = 0.0f;
    c.highCutFreq = 1.0e9f;
    chart.setParams(c);
    const EqCurveParams p = chart.params();
    QCOMPARE(p.freq[0], 20.0f);
    QCOMPARE(p.freq[1], 20000.0f);
    QCOMPARE(p.freq[2], 20.0f);
    QCOMPARE(p.freq[3], c.freq[3]);
    QCOMPARE(p.freq[7], 3.0f);
    QCOMPARE(p.lowCutFreq, 20.0f);
    QCOMPARE(p.highCutFreq, 20000.0f);
    QCOMPARE(chart.cutFilterSliderPos(0), 0);
    QCOMPARE(chart.cutFilterSliderPos(1), 1000);
}

void TestChartview::bandSettersNeedOwnBand()
{
    Chartview chart;
    chart.setParams(spreadCurve(5));
    const EqCurveParams before = chart.params();

    // The band setters do nothing without an own band selected: no selection, a cut handle, or a
    // band past the count. memcmp proves that not one byte changed.
    chart.setSelectedBand(-1);
    chart.setSelectedBandGain(9.0f);
    chart.setSelectedBandFreq(500.0f);
    chart.setSelectedBandQ(9.0f);
    chart.setSelectedBand(EqLowCutHandle);
    chart.setSelectedBandGain(9.0f);
    chart.setSelectedBand(12); // a band of a larger equaliser
    chart.setSelectedBandGain(9.0f);
    const EqCurveParams after = chart.params();
    QVERIFY(std::memcmp(&before, &after, sizeof before) == 0);

    chart.setSelectedBand(2);
    // The frequency setter truncates to whole hertz (1000.9 to 1000) and clamps at 20000, while
    // gain and Q are stored unclamped.
    chart.setSelectedBandFreq(1000.9f);
    chart.setSelectedBandGain(-30.0f); // setters do not limit gain or Q
    chart.setSelectedBandQ(40.0f);
    QCOMPARE(chart.params().freq[2], 1000.0f);
    QCOMPARE(chart.params().gain[2], -30.0f);
    QCOMPARE(chart.params().q[2], 40.0f);
    chart.setSelectedBandFreq(25000.0f);
    QCOMPARE(chart.params().freq[2], 20000.0f);
}

void TestChartview::setBandShapeOnlyBandsZeroToFour()
{
    Chartview chart;
    chart.setParams(spreadCurve(15));
    // Only bands 0 to 4 can take a shape; band 5 and -1 are ignored.
    chart.setBandShape(0, EqShelfShape);
    chart.setBandShape(4, EqShelfShape);
    chart.setBandShape(5, EqShelfShape);
    chart.setBandShape(-1, EqShelfShape);
    const EqCurveParams p = chart.params();
    QCOMPARE(p.shape[0], EqShelfShape);
    QCOMPARE(p.shape[4], EqShelfShape);
    QCOMPARE(p.shape[5], 0);
}

void TestChartview::cutTypeSetterKeepsSectionsForUnknownType()
{
    // The summed curve at the low-cut corner shows which sections are set.
    Chartview chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    EqCurveParams c = spreadCurve(1);
    c.gain[0] = 0.0f;
    c.lowCutFreq = 1000.0f;
    chart.setParams(c);
    // Finds the summed-curve point nearest the x of 1 kHz and turns its y back into dB. Band 0 has
    // 0 dB gain, so only the low cut shapes the value.
    auto yAt1k = [&chart]() {
        const QVector<QPointF> &pts = chart.sumCurvePoints();
        const double x1k = chart.geometryInfo().freqToX(1000.0f);
        double best = 1e9, y = 0;
        for (const QPointF &p : pts)
            if (std::abs(p.x() - x1k) < best) {
                best = std::abs(p.x() - x1k);
                y = p.y();
            }
        return chart.geometryInfo().yToGain(float(y));
    };
    chart.setLowCutType(CutLinkwitz24);
    const float linkwitz = yAt1k();
    // A 24 dB Linkwitz section sits about -6 dB at its corner. Unknown type 42 is stored but
    // leaves the sections drawn unchanged, and Bypass flattens the corner to 0 dB.
    QVERIFY(std::abs(linkwitz + 6.0f) < 0.3f);
    chart.setLowCutType(42);
    QCOMPARE(chart.params().lowCutType, 42);
    QVERIFY(std::abs(yAt1k() - linkwitz) < 1e-3f);
    chart.setLowCutType(CutBypass);
    QVERIFY(std::abs(yAt1k()) < 1e-3f);
}

void TestChartview::cutSetters_data()
{
    // The cut setters act only while a cut handle is selected, and either handle lets both cuts
    // change. Otherwise the position setter returns 0 and the frequency setter is ignored.
    QTest::addColumn<int>("selection");
    QTest::addColumn<bool>("acts");
    QTest::newRow("nothing selected") << -1 << false;
    QTest::newRow("band selected") << 3 << false;
    QTest::newRow("low cut selected") << int(EqLowCutHandle) << true;
    QTest::newRow("high cut selected") << int(EqHighCutHandle) << true;
}

void TestChartview::cutSetters()
{
    QFETCH(int, selection);
    QFETCH(bool, acts);
    Chartview chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.setParams(spreadCurve(5));
    chart.setSelectedBand(selection);

    // Position 1000 gives 20000 Hz and position 500 gives 20 * 1000^0.5 = 632.5, truncated to 632.
    // Reading 632 back gives 499, not 500, because 632 lies just below the midpoint. Index 7 is no
    // cut and returns 0.
    QCOMPARE(chart.setCutFilterSliderPos(1, 1000), acts ? 20000 : 0);
    QCOMPARE(chart.params().highCutFreq, acts ? 20000.0f : 16000.0f);
    QCOMPARE(chart.setCutFilterSliderPos(0, 0), acts ? 20 : 0);
    QCOMPARE(chart.setCutFilterSliderPos(0, 500), acts ? 632 : 0);
    QCOMPARE(chart.cutFilterSliderPos(0), acts ? 499 : 100);
    QCOMPARE(chart.setCutFilterSliderPos(7, 500), 0);

    chart.setCutFilterFreq(0, 5.0f);
    QCOMPARE(chart.params().lowCutFreq, acts ? 20.0f : 40.0f);
    chart.setCutFilterFreq(1, 25000.0f);
    QCOMPARE(chart.params().highCutFreq, acts ? 20000.0f : 16000.0f);
    // 16000 Hz sits at log10(800) / 3 * 1000 = 967.7, shown as 967.
    QCOMPARE(chart.cutFilterSliderPos(1), acts ? 1000 : 967);
}

void TestChartview::setActiveClearsSharedSelection()
{
    Chartview a;
    Chartview b;
    // The selection is one shared value. Deactivating a chart keeps it, while activating a chart
    // clears it for every chart.
    a.setSelectedBand(2);
    QCOMPARE(b.selectedBand(), 2);
    b.setActive(false);
    QCOMPARE(a.selectedBand(), 2);
    b.setActive(true);
    QCOMPARE(a.selectedBand(), -1);
}

void TestChartview::bandColoursCoverAllBands()
{
    // Every band colour is valid, opaque and different from its neighbour. Index 31 is past the
    // table and gives an invalid colour.
    for (int band = 0; band < EqMaxBands; ++band) {
        const QColor c = Chartview::bandColor(band);
        QVERIFY2(c.isValid() && c.alpha() == 255, qPrintable(QString::number(band)));
        if (band > 0)
            QVERIFY(c != Chartview::bandColor(band - 1));
    }
    QCOMPARE(Chartview::bandColor(0), QColor(170, 0, 0));
    QCOMPARE(Chartview::bandColor(14), QColor(94, 62, 94));
    QVERIFY(!Chartview::bandColor(31).isValid());
}

void TestChartview::emptyChartShowsGridOnly()
{
    Chartview chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // With no curve, neither bypass nor a selected cut handle may draw anything red; only the grid
    // and the dark background remain.
    chart.setBypassed(true);
    chart.setSelectedBand(EqLowCutHandle);
    const QImage img = chart.frame().toImage();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            QVERIFY(!isReddish(img.pixel(x, y)));
    QCOMPARE(QColor(img.pixel(2, 2)), QColor(25, 25, 25));
}

void TestChartview::readoutAndBypassCaption()
{
    Chartview chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    EqCurveParams c = spreadCurve(5);
    for (float &g : c.gain)
        g = 0.0f;
    chart.setParams(c);
    const ChartGeometry &g = chart.geometryInfo();
    // The readout sits on the -21 dB line from 25 Hz rightwards.
    const QRect readout(int(g.freqToX(25.0f)), int(g.readoutY) - 12, 200, 12);
    const QRect centre(int(g.plotX0 + g.plotWidth / 2) - 60, int(g.plotY0 + g.plotHeight / 2) - 10, 120, 20);

    // The readout is blank with nothing selected. A band draws a long readout, and a cut handle a
    // shorter one with only F, hence the lower threshold.
    QCOMPARE(countBright(chart.frame().toImage(), readout), 0);
    chart.setSelectedBand(1);
    QVERIFY(countBright(chart.frame().toImage(), readout) > 20);
    chart.setSelectedBand(EqHighCutHandle);
    QVERIFY(countBright(chart.frame().toImage(), readout) > 5);

    chart.setSelectedBand(-1);
    const int before = countBright(chart.frame().toImage(), centre);
    // Bypass draws a large caption in the plot's centre and blanks the readout.
    chart.setBypassed(true);
    QVERIFY(countBright(chart.frame().toImage(), centre) > before + 100);
    QCOMPARE(countBright(chart.frame().toImage(), readout), 0);
}

void TestChartview::readoutTextAndWholeHertzHandle()
{
    Chartview chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    EqCurveParams c = spreadCurve(5);
    c.freq[2] = 1000.9f;
    c.gain[2] = -3.27f;
    c.q[2] = 1.4f;
    chart.setParams(c);
    QCOMPARE(chart.readoutText(), QString());
    chart.setSelectedBand(2);
    // The readout shows F in whole hertz, G with one decimal and Q. A cut handle shows only its F,
    // and a band past the count shows nothing.
    QCOMPARE(chart.readoutText(), QStringLiteral("F:1000  G:-3.3  Q:1.4"));
    chart.setSelectedBandGain(3.27f);
    QCOMPARE(chart.readoutText(), QStringLiteral("F:1000  G:3.2  Q:1.4"));
    chart.setSelectedBand(EqLowCutHandle);
    QCOMPARE(chart.readoutText(), QStringLiteral("F:40"));
    chart.setSelectedBand(EqHighCutHandle);
    QCOMPARE(chart.readoutText(), QStringLiteral("F:16000"));
    chart.setSelectedBand(9); // not a band of this chart
    QCOMPARE(chart.readoutText(), QString());

    // The handle sits at the whole hertz, the curve peaks at the exact one.
    const ChartGeometry &g = chart.geometryInfo();
    // The handle is placed at the truncated whole hertz while the stored frequency keeps 1000.9.
    QCOMPARE(chart.bandHitRect(2).center().x(), double(int(g.freqToX(1000.0f))));
    QCOMPARE(chart.params().freq[2], 1000.9f);
}

void TestChartview::qArrowsTurnRedAfterExternalQ()
{
    Chartview chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    EqCurveParams c = spreadCurve(5);
    c.freq[2] = 1000.0f;
    c.gain[2] = 0.0f;
    c.q[2] = 6.0f;
    chart.setParams(c);
    chart.setSelectedBand(2);

    // A pixel inside the right arrow's shaft.
    const ChartGeometry &g = chart.geometryInfo();
    // The arrow's half span is (15 - Q / 1.2) * 10 pixels: Q 6 gives (15 - 5) * 10 = 100. The
    // checked pixel lies 6 pixels further out on the 0 dB line.
    const float qHalf = (15.0f - 6.0f / 1.2f) * 10.0f;
    const QPoint shaft(int(g.freqToX(1000.0f) + qHalf) + 6, int(g.zeroDbY));
    QCOMPARE(QColor(chart.frame().toImage().pixel(shaft)), QColor(Qt::green));
    // Setting Q through the setter turns the arrows red and marks them active. redrawAll clears
    // that state, and reselecting draws them green again.
    chart.setSelectedBandQ(6.0f);
    QVERIFY(chart.isQArrowActive());
    QCOMPARE(QColor(chart.frame().toImage().pixel(shaft)), QColor(Qt::red));
    chart.redrawAll();
    QVERIFY(!chart.isQArrowActive());
    chart.setSelectedBand(2);
    QCOMPARE(QColor(chart.frame().toImage().pixel(shaft)), QColor(Qt::green));
}

void TestChartview::fillIsClippedAtTop()
{
    Chartview chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // A wide +12 dB band (Q 0.3) fills up to the plot's top. Rows above plotY0 - 1 must stay free
    // of fill, except within 12 pixels of the handle and its ring.
    EqCurveParams c;
    c.bandCount = 1;
    c.freq[0] = 1000.0f;
    c.gain[0] = 12.0f;
    c.q[0] = 0.3f;
    chart.setParams(c);
    const QImage img = chart.frame().toImage();
    const ChartGeometry &g = chart.geometryInfo();
    // Rows above the +12 dB line, away from the handle and its ring.
    const int handleX = int(g.freqToX(1000.0f));
    for (int y = 0; y < int(g.plotY0) - 1; ++y)
        for (int x = int(g.plotX0); x < g.plotRight; ++x)
            if (std::abs(x - handleX) > 12)
                QVERIFY2(!isReddish(img.pixel(x, y)), qPrintable(QString("%1,%2").arg(x).arg(y)));
    // Inside the plot the fill is there.
    int filled = 0;
    for (int x = int(g.plotX0) + 5; x < g.plotRight - 5; ++x)
        if (isReddish(img.pixel(x, int(g.plotY0) + 20)) || isReddish(img.pixel(x, int(g.plotY0) + 21)))
            ++filled;
    QVERIFY(filled > 100);
}

void TestChartview::fillsStayWholeWhenAnotherChartSelects()
{
    EqCurveParams c;
    c.bandCount = 5;
    const float freqs[5] = {50, 150, 1000, 3000, 8000};
    for (int i = 0; i < 5; ++i) {
        c.freq[i] = freqs[i];
        c.q[i] = 2.0f;
    }
    c.gain[1] = 9.0f;
    Chartview a;
    Chartview b;
    for (Chartview *chart : {&a, &b}) {
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        chart->setParams(c);
    }
    const ChartGeometry &g = a.geometryInfo();
    // Below band 2's +9 dB peak, beside its handle.
    const QRect box(int(g.freqToX(150.0f)) + 14, int(g.gainToY(4.0f)), 12, 8);
    auto fillPixels = [&box](const Chartview &chart) {
        const QImage img = chart.frame().toImage();
        int n = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                n += isReddish(img.pixel(x, y)) ? 1 : 0;
        return n;
    };
    // The box sits beside band index 1's +9 dB peak, below it.
    a.setSelectedBand(1);
    const int filled = fillPixels(a);
    QVERIFY(filled > 20);
    // Chart b selects band 3, so a's next setter edits band 3 of a's curve. Band 1's fill drawn in
    // a must keep every pixel.
    b.setSelectedBand(3); // the selection is shared: a's base no longer fits
    a.setSelectedBandGain(-3.0f);
    QCOMPARE(a.params().gain[3], -3.0f);
    QCOMPARE(fillPixels(a), filled);
}

void TestChartview::screenshotOf31Bands()
{
    Chartview chart;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    EqCurveParams c = spreadCurve(31);
    c.gain[3] = -12.0f; // a dip below -24 dB together with the low cut
    c.gain[4] = -12.0f;
    c.q[3] = 0.8f;
    c.q[4] = 0.8f;
    c.lowCutType = CutBessel24;
    c.highCutType = CutLinkwitz24;
    chart.setParams(c);
    chart.setSelectedBand(20);

    // The grab is saved to the temp folder for inspection and converted to RGB32 so pixel values
    // compare directly.
    const QImage img = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(img.save(QDir::temp().filePath("chart31.png")));
    QCOMPARE(img.size(), QSize(670, 210));

    const ChartGeometry &g = chart.geometryInfo();
    // The curve's red never leaves the plot (2 px for the pen), and it
    // covers the axis from one end to the other.
    int minX = img.width(), maxX = -1, columns = 0;
    // Each column is scanned for strict curve red. Every red pixel must stay within 2 pixels of
    // the plot, and the columns holding red must span the plot and fill over 95 percent of its
    // width.
    for (int x = 0; x < img.width(); ++x) {
        bool any = false;
        for (int y = 0; y < img.height(); ++y) {
            if (!isCurveRed(img.pixel(x, y)))
                continue;
            QVERIFY2(y >= int(g.plotY0) - 2 && y <= g.plotBottom + 2, qPrintable(QString("%1,%2").arg(x).arg(y)));
            any = true;
        }
        if (any) {
            ++columns;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
    }
    QVERIFY(minX <= int(g.plotX0) + 2);
    QVERIFY(maxX >= g.plotRight - 3);
    QVERIFY(maxX <= g.plotRight + 2);
    QVERIFY(columns > int(g.plotWidth * 0.95f));

    // The curve touches the bottom edge where it dips below -24 dB.
    bool onBottom = false;
    // Left of 200 Hz, the dip of bands 3 and 4 plus the Bessel low cut pushes the curve to the
    // bottom edge, where it is drawn within one pixel of plotBottom.
    for (int x = int(g.plotX0); x < int(g.freqToX(200.0f)); ++x)
        for (int dy = -1; dy <= 1; ++dy)
            onBottom = onBottom || isCurveRed(img.pixel(x, g.plotBottom + dy));
    QVERIFY(onBottom);

    // The 31st handle wears its own colour, just inside its body.
    const QPointF h = chart.bandHitRect(30).center();
    // The pixel 6 below the handle's centre lies inside its body. Red and blue must each be within
    // 40 of band 30's colour, allowing for blending.
    const QColor body(img.pixel(int(h.x()), int(h.y()) + 6));
    const QColor expected = Chartview::bandColor(30);
    QVERIFY2(std::abs(body.red() - expected.red()) < 40 && std::abs(body.blue() - expected.blue()) < 40,
             qPrintable(body.name()));
    QCOMPARE(QColor(img.pixel(1, 1)), QColor(25, 25, 25));
}

void TestChartview::editedChartMatchesFreshChart_data()
{
    QTest::addColumn<ChartState>("target");
    // Each target has its frequencies rounded to whole hertz so the truncating band setters can
    // reach them exactly.
    auto row = [](const char *name, EqCurveParams c, int selection, bool bypassed, QSize size) {
        ChartState st;
        st.curve = wholeHertz(c);
        st.selection = selection;
        st.bypassed = bypassed;
        st.size = size;
        QTest::newRow(name) << st;
    };
    EqCurveParams shelves = spreadCurve(15);
    shelves.shape[0] = EqShelfShape;
    shelves.shape[4] = EqShelfShape;
    shelves.gain[0] = 9.0f;
    shelves.gain[4] = -7.0f;
    shelves.lowCutType = CutFourSectionA;
    shelves.highCutType = CutBessel24;
    shelves.lowCutFreq = 300.0f;
    shelves.highCutFreq = 2500.0f;
    EqCurveParams main = spreadCurve(31);
    // Gains follow 6 * sin(0.7 i) and Q cycles through 2 to 5, so neighbouring bands differ in
    // both.
    for (int i = 0; i < 31; ++i) {
        main.gain[i] = float(6.0 * std::sin(i * 0.7));
        main.q[i] = 2.0f + float(i % 4);
    }
    main.lowCutType = CutButterworth24;
    main.highCutType = CutLinkwitz24;
    EqCurveParams steep = spreadCurve(5);
    steep.gain[1] = 12.0f;
    steep.q[1] = 0.3f;
    steep.gain[3] = -12.0f;
    steep.q[3] = 15.0f;
    steep.lowCutType = CutFourSectionC;
    steep.highCutType = CutFourSectionB;
    // spreadCurve(0) gives a band count of 0, so the selection 2 in its row points at no band.
    EqCurveParams empty = spreadCurve(0);
    row("5 bands, band 2 selected", spreadCurve(5), 2, false, QSize(670, 210));
    row("15 bands with shelves, low cut selected, bypass", shelves, EqLowCutHandle, true, QSize(1920, 600));
    row("15 bands with shelves, band 4 selected", shelves, 4, false, QSize(670, 210));
    row("31 bands, none selected", main, -1, false, QSize(1920, 600));
    row("31 bands, band 30 selected, bypass", main, 30, true, QSize(670, 210));
    row("steep bands, high cut selected", steep, EqHighCutHandle, false, QSize(1920, 600));
    row("no bands, band 2 selected", empty, 2, true, QSize(670, 210));
}

// A chart that reaches a picture through edits, drags, resizes, bypass
// toggles and another chart's selection draws exactly what a new chart given
// that picture at once draws: no kept part of the picture goes stale.
void TestChartview::editedChartMatchesFreshChart()
{
    QFETCH(ChartState, target);
    const EqCurveParams &t = target.curve;
    // Band count -1 counts as no bands for the loops below.
    const int n = std::max(0, int(t.bandCount));

    // Everything different at first, the size too.
    EqCurveParams start = t;
    // The start state differs from the target in every band field, the shapes, both cut
    // frequencies and both cut types. Frequencies stay rounded so that later setters still work on
    // whole hertz.
    for (int i = 0; i < n; ++i) {
        start.gain[i] = t.gain[i] + ((i % 2) ? 3.0f : -5.0f);
        start.freq[i] = std::round(t.freq[i] * ((i % 3) ? 1.3f : 0.7f));
        start.q[i] = t.q[i] + 1.5f;
    }
    for (int i = 0; i < 5; ++i)
        start.shape[i] = t.shape[i] == EqShelfShape ? 0 : EqShelfShape;
    start.lowCutFreq = t.lowCutFreq * 2.0f;
    start.highCutFreq = t.highCutFreq / 2.0f;
    start.lowCutType = (t.lowCutType + 1) % CutFilterTypeCount;
    start.highCutType = (t.highCutType + 3) % CutFilterTypeCount;

    Chartview edited;
    Chartview other;
    // The chart is first drawn at another size with a 31-band curve, band 3 selected and the
    // opposite bypass, so its kept picture starts from unrelated state.
    showAt(edited, QSize(900, 300));
    edited.setParams(spreadCurve(31));
    edited.setSelectedBand(3);
    edited.setBypassed(!target.bypassed);
    showAt(edited, target.size);
    edited.setParams(start);
    if (n > 1) {
        // A drag, then a selection moved by another chart.
        const QPoint handle = edited.bandHitRect(1).center().toPoint();
        // The drag needs band 1 to exist and leaves band 1 moved. Another chart then moves the
        // shared selection to band 0, and the gain setter on the edited chart acts on band 0.
        press(edited, handle);
        dragTo(edited, handle + QPoint(40, -30));
        dragTo(edited, handle + QPoint(-25, 20));
        release(edited, handle);
        other.setSelectedBand(0);
        edited.setSelectedBandGain(start.gain[0]);
    }
    // Each band is reached through its own selection. The resize at band 2 happens with a band
    // selected and is undone by the showAt after the loop.
    for (int i = 0; i < n; ++i) {
        edited.setSelectedBand(i);
        edited.setSelectedBandFreq(t.freq[i]);
        edited.setSelectedBandGain(t.gain[i]);
        edited.setSelectedBandQ(t.q[i]);
        if (i == 2)
            showAt(edited, QSize(1000, 400)); // away and back with a band selected
    }
    showAt(edited, target.size);
    // Cut types need no selection. The cut frequency setters do, so each cut handle is selected
    // before its frequency is set.
    edited.setLowCutType(t.lowCutType);
    edited.setHighCutType(t.highCutType);
    edited.setSelectedBand(EqLowCutHandle);
    edited.setCutFilterFreq(0, t.lowCutFreq);
    edited.setSelectedBand(EqHighCutHandle);
    edited.setCutFilterFreq(1, t.highCutFreq);
    edited.setSelectedBand(target.selection);
    // The last edits keep the selection: shapes of bands that may not be
    // the selected one, and bypass.
    for (int i = 0; i < 5; ++i)
        edited.setBandShape(i, t.shape[i]);
    // Shapes and bypass change while the target selection is kept; toggling bypass three times
    // ends at the target value.
    edited.setBypassed(target.bypassed);
    edited.setBypassed(!target.bypassed);
    edited.setBypassed(target.bypassed);
    const EqCurveParams reached = edited.params();
    // The parameters match the target byte for byte, so any pixel difference below comes only from
    // stale kept drawing.
    QVERIFY(std::memcmp(&t, &reached, sizeof t) == 0);

    Chartview fresh;
    showAt(fresh, target.size);
    fresh.setParams(t);
    fresh.setBypassed(target.bypassed);
    fresh.setSelectedBand(target.selection);

    const QImage a = edited.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage b = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(a.size(), b.size());
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (!differing)
                    first = QPoint(x, y);
                ++differing;
            }
    QVERIFY2(differing == 0, qPrintable(QString("%1 pixels differ, the first at %2,%3")
                                            .arg(differing)
                                            .arg(first.x())
                                            .arg(first.y())));
    // The kept frame must equal the grab, so what the chart paints is its kept picture and that
    // picture is current.
    QCOMPARE(edited.frame().toImage().convertToFormat(QImage::Format_RGB32), a);
}

QTEST_MAIN(TestChartview)
#include "tst_chartview.moc"
