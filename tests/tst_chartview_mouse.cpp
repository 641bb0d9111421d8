// Editing on the EQ chart with the mouse: selection and its cycling, band,
// Q and cut drags, the double-click gain memory and the emitted GEQ_Param.
#include "chartview.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <cmath>
#include <memory>

// Registers Qt::MouseButtons as a metatype so it can serve as a data column type and be read back
// with QFETCH in moveNeedsExactlyLeftButton.
Q_DECLARE_METATYPE(Qt::MouseButtons)

namespace {

// Five bands at distinct places; bands 2 and 3 share one spot.
EqCurveParams fiveBands()
{
    EqCurveParams c;
    c.bandCount = 5;
    // Bands 2 and 3 both sit at 1000 Hz with the same 0 dB gain and Q, so their hit rectangles
    // coincide, which overlappingHandlesCycle relies on.
    const float freqs[5] = {50, 150, 1000, 1000, 8000};
    for (int i = 0; i < 5; ++i) {
        c.freq[i] = freqs[i];
        c.gain[i] = 0.0f;
        // Every band starts at Q 2.0, the value the unchanged rows of qDragLimits expect back.
        c.q[i] = 2.0f;
    }
    // Only bands 0 and 4 are off the 0 dB line, at +6 and -6 dB; the drag tests pick band 4, and
    // its end frequency comes only from the pointer.
    c.gain[0] = 6.0f;
    c.gain[4] = -6.0f;
    // The low cut at 100 Hz is the spot cutHandleWinsOverBand moves band 1 onto; the high cut at
    // 16000 Hz has no band near it.
    c.lowCutFreq = 100.0f;
    c.highCutFreq = 16000.0f;
    return c;
}

// Builds 31 bands, each placed at the log-centre of one of 31 equal slices of the 20 Hz to 20 kHz
// decade span, so no band lands on either edge.
EqCurveParams mainBus()
{
    EqCurveParams c;
    c.bandCount = 31;
    for (int i = 0; i < 31; ++i) {
        // Worked example: band 0 is 20 * 1000^(0.5/31) ≈ 22.4 Hz and band 30 is 20 *
        // 1000^(30.5/31) ≈ 17.9 kHz.
        c.freq[i] = float(20.0 * std::pow(1000.0, (i + 0.5) / 31));
        c.gain[i] = 0.0f;
        c.q[i] = 4.0f;
    }
    c.lowCutFreq = 20.0f;
    c.highCutFreq = 20000.0f;
    return c;
}

// toPoint() rounds the centre to the nearest pixel, so clicks land inside even a small hit
// rectangle.
QPoint centreOf(const QRectF &r)
{
    return r.center().toPoint();
}

// Builds the move event directly so the test chooses which buttons the chart sees as held; the
// button that caused the event is NoButton, as for any move.
void moveTo(QWidget *w, const QPoint &p, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, buttons,
                  Qt::NoModifier);
    // sendEvent delivers synchronously, so the checks right after a move already see its effect.
    QApplication::sendEvent(w, &e);
}

} // namespace

// Each slot builds its own chart through makeChart, and cleanup destroys it, so no widget outlives
// a test; the selection is read through the class, not through an instance.
class TestChartviewMouse : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void paramPacking_data();
    void paramPacking();
    void pressOnNothingClearsAndTakesFocus();
    void overlappingHandlesCycle();
    void cutHandleWinsOverBand();
    void cutHandlesIgnoredWhenDisabled();
    void hiddenCutHandleKeepsItsPlace();
    void qDragLimits_data();
    void qDragLimits();
    void draggedQIsRoundedToStep();
    void bandDragClampsGainAndFrequency_data();
    void bandDragClampsGainAndFrequency();
    void moveNeedsExactlyLeftButton_data();
    void moveNeedsExactlyLeftButton();
    void cutDrag();
    void doubleClickTogglesGain_data();
    void doubleClickTogglesGain();
    void outOfRangeSelectionIsHarmless();

private:
    void makeChart(const EqCurveParams &c);
    // Owned here so cleanup can destroy the chart between tests; pressOnNothingClearsAndTakesFocus
    // builds its own chart instead and leaves this empty.
    std::unique_ptr<Chartview> chart;
};

void TestChartviewMouse::init()
{
    // Without this registration QSignalSpy cannot store the GEQ_Param argument of valueChange, and
    // value<GEQ_Param>() would have nothing to convert.
    qRegisterMetaType<GEQ_Param>("GEQ_Param");
}

void TestChartviewMouse::cleanup()
{
    chart.reset();
}

void TestChartviewMouse::makeChart(const EqCurveParams &c)
{
    // The chart is shown and its exposure awaited so the hit rectangles the tests read come from
    // the real widget size.
    chart = std::make_unique<Chartview>();
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    // Cut handles are on for every test; cutHandlesIgnoredWhenDisabled turns them off afterwards.
    chart->setCutHandlesEnabled(true);
    // The parameters are loaded while the chart is inactive and the chart is activated before any
    // mouse input is sent.
    chart->setActive(false);
    chart->setParams(c);
    chart->setActive(true);
}

void TestChartviewMouse::paramPacking_data()
{
    // The packed word holds the element in the high 16 bits and the frequency in hertz in the low
    // 16.
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("hz");
    QTest::addColumn<qint32>("word");
    QTest::newRow("band 0 at 20 Hz") << 0 << 20 << qint32(20);
    // Worked example: (30 << 16) | 20000 = 1966080 + 20000 = 1986080.
    QTest::newRow("band 30 at 20 kHz") << 30 << 20000 << qint32((30 << 16) | 20000);
    // The cut rows expect 100 and 200 in the high half, and the test also compares that half with
    // the element itself, so these rows pass only when EqLowCutHandle is 100 and EqHighCutHandle
    // is 200.
    QTest::newRow("low cut") << int(EqLowCutHandle) << 1000 << qint32((100 << 16) | 1000);
    QTest::newRow("high cut at 20 kHz") << int(EqHighCutHandle) << 20000 << qint32((200 << 16) | 20000);
}

void TestChartviewMouse::paramPacking()
{
    QFETCH(int, element);
    QFETCH(int, hz);
    QFETCH(qint32, word);
    GEQ_Param p;
    p.bandAndFreq = GEQ_Param::pack(element, hz);
    QCOMPARE(p.bandAndFreq, word);
    QCOMPARE(p.element(), element);
    QCOMPARE(p.bandAndFreq >> 16, element);
    // The low half is read back as a signed 16-bit value; 20000 stays below 32767, so it comes
    // back positive.
    QCOMPARE(int(qint16(p.bandAndFreq & 0xFFFF)), hz);
    QCOMPARE(p.freqHz(), hz);
}

void TestChartviewMouse::pressOnNothingClearsAndTakesFocus()
{
    // The chart sits in a page next to a line edit, so the test can see focus move from one widget
    // to the other.
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    auto *edit = new QLineEdit(&page);
    auto *view = new Chartview(&page);
    layout->addWidget(edit);
    layout->addWidget(view);
    page.resize(700, 300);
    page.show();
    // The window is made active and that is awaited, because focus changes only take effect in an
    // active window.
    QApplication::setActiveWindow(&page);
    QVERIFY(QTest::qWaitForWindowActive(&page));
    view->setParams(fiveBands());
    // Band 2 is preselected so that clearing the selection is a real change and emits one
    // selectChang with -1.
    view->setSelectedBand(2);
    // The focus starts on the line edit; the click must move it to the chart.
    edit->setFocus();
    QVERIFY(edit->hasFocus());

    QSignalSpy select(view, &Chartview::selectChang);
    // Upper left corner of the plot: no handle there.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(40, 20));
    QCOMPARE(select.count(), 1);
    QCOMPARE(select.at(0).at(0).toInt(), -1);
    QCOMPARE(Chartview::selectedBand(), -1);
    QVERIFY(view->hasFocus());
}

void TestChartviewMouse::overlappingHandlesCycle()
{
    makeChart(fiveBands());
    QSignalSpy select(chart.get(), &Chartview::selectChang);
    // Both coinciding bands give the same rounded centre, so each click hits the same two handles.
    const QPoint spot = centreOf(chart->bandHitRect(3));
    QCOMPARE(spot, centreOf(chart->bandHitRect(2)));

    // Repeated clicks on stacked handles alternate between them, starting with the higher index 3.
    const int expected[] = {3, 2, 3, 2};
    for (int want : expected) {
        QTest::mouseClick(chart.get(), Qt::LeftButton, {}, spot);
        QCOMPARE(Chartview::selectedBand(), want);
        // takeFirst consumes the one selectChang each click emits, so a missing or extra emission
        // shows up in the next round.
        QCOMPARE(select.takeFirst().at(0).toInt(), want);
    }
    // A press elsewhere starts over.
    QTest::mouseClick(chart.get(), Qt::LeftButton, {}, centreOf(chart->bandHitRect(1)));
    QCOMPARE(Chartview::selectedBand(), 1);
    QTest::mouseClick(chart.get(), Qt::LeftButton, {}, spot);
    QCOMPARE(Chartview::selectedBand(), 3);
}

void TestChartviewMouse::cutHandleWinsOverBand()
{
    EqCurveParams c = fiveBands();
    // With gain 0 the band is drawn on the 0 dB line at 100 Hz, the same place as the low-cut
    // handle.
    c.freq[1] = 100.0f; // band 1 sits on the low-cut handle
    makeChart(c);
    const QPoint spot = centreOf(chart->cutHitRect(0));
    QVERIFY(chart->bandHitRect(1).contains(spot));
    // Unlike two stacked bands, clicks on this spot never cycle: each of the three picks the
    // low-cut handle again.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(chart.get(), Qt::LeftButton, {}, spot);
        QCOMPARE(Chartview::selectedBand(), int(EqLowCutHandle));
    }
}

void TestChartviewMouse::cutHandlesIgnoredWhenDisabled()
{
    EqCurveParams c = fiveBands();
    c.freq[1] = 100.0f;
    makeChart(c);
    chart->setCutHandlesEnabled(false);
    QTest::mouseClick(chart.get(), Qt::LeftButton, {}, centreOf(chart->cutHitRect(0)));
    // With cut handles disabled, the same spot falls through to band 1 beneath it.
    QCOMPARE(Chartview::selectedBand(), 1);
    QTest::mouseClick(chart.get(), Qt::LeftButton, {}, centreOf(chart->cutHitRect(1)));
    // The high-cut spot at 16 kHz has no band near it, so the press selects nothing and gives -1.
    QCOMPARE(Chartview::selectedBand(), -1);
}

void TestChartviewMouse::hiddenCutHandleKeepsItsPlace()
{
    makeChart(fiveBands());
    // The rectangle is captured before hiding, to show that a later frequency change does not move
    // it.
    const QRectF drawn = chart->cutHitRect(1);
    chart->setHighCutHandleVisible(false);
    EqCurveParams c = chart->params();
    // The high cut moves from 16000 to 5000 Hz while the handle is hidden.
    c.highCutFreq = 5000.0f;
    chart->setParams(c);
    QCOMPARE(chart->cutHitRect(1), drawn);
    // The hit test does not look at visibility.
    QTest::mouseClick(chart.get(), Qt::LeftButton, {}, centreOf(drawn));
    QCOMPARE(Chartview::selectedBand(), int(EqHighCutHandle));
}

void TestChartviewMouse::qDragLimits_data()
{
    QTest::addColumn<bool>("rightArrow");
    // Positive values move away from the band centre on the arrow's own side, negative values
    // towards it.
    QTest::addColumn<int>("outwards"); // pixels away from the handle
    QTest::addColumn<float>("q");
    // Read from the rows, each pixel changes Q by 0.1: 10 px out gives 2.0 - 1.0 = 1.0, and 20 px
    // in gives 2.0 + 2.0 = 4.0.
    QTest::newRow("right 10 out") << true << 10 << 1.0f;
    // 17 px out gives 2.0 - 1.7 = 0.3, the floor; at 40 px out the value would be negative, so it
    // stays at 0.3.
    QTest::newRow("right 17 out") << true << 17 << 0.3f;
    QTest::newRow("right 40 out") << true << 40 << 0.3f;
    // A one-pixel move leaves Q at 2.0 instead of stepping it to 1.9.
    QTest::newRow("right 1 px: unchanged") << true << 1 << 2.0f;
    QTest::newRow("right 20 in") << true << -20 << 4.0f;
    // 300 px in would give 32.0, which is capped at 15.
    QTest::newRow("right 300 in") << true << -300 << 15.0f;
    QTest::newRow("left 10 out") << false << 10 << 1.0f;
    // For the left arrow the sign flips, so this row moves the pointer one pixel to the right,
    // inward.
    QTest::newRow("left 1 px: unchanged") << false << -1 << 2.0f;
    QTest::newRow("left 200 in") << false << -200 << 15.0f;
}

void TestChartviewMouse::qDragLimits()
{
    QFETCH(bool, rightArrow);
    QFETCH(int, outwards);
    QFETCH(float, q);
    makeChart(fiveBands());
    // Band 1 is selected first, so its Q arrows are present and their hit rectangles can be read.
    chart->setSelectedBand(1);
    const QPoint start = centreOf(rightArrow ? chart->qRightHitRect(1) : chart->qLeftHitRect(1));
    QSignalSpy edits(chart.get(), &Chartview::valueChange);

    QTest::mousePress(chart.get(), Qt::LeftButton, {}, start);
    QCOMPARE(Chartview::selectedBand(), 1);
    QVERIFY(chart->isQArrowActive());
    // The 3 px vertical offset shows that only horizontal motion changes Q.
    moveTo(chart.get(), start + QPoint(rightArrow ? outwards : -outwards, 3));
    // The release happens back at the start point, yet the dragged Q stays, so the release does
    // not evaluate the position again.
    QTest::mouseRelease(chart.get(), Qt::LeftButton, {}, start);

    QCOMPARE(chart->params().q[1], q);
    QCOMPARE(chart->params().freq[1], 150.0f); // a Q drag moves nothing else
    QCOMPARE(chart->params().gain[1], 0.0f);
    QCOMPARE(edits.count(), 1); // emitted even when the Q did not change
    const GEQ_Param p = edits.at(0).at(0).value<GEQ_Param>();
    QCOMPARE(p.q, q);
    QCOMPARE(p.element(), 1);
    // The emitted word carries the band's unchanged 150 Hz together with the new Q.
    QCOMPARE(p.freqHz(), 150);
}

void TestChartviewMouse::draggedQIsRoundedToStep()
{
    makeChart(fiveBands());
    chart->setSelectedBand(1);
    const QPoint start = centreOf(chart->qRightHitRect(1));
    QSignalSpy edits(chart.get(), &Chartview::valueChange);
    QTest::mousePress(chart.get(), Qt::LeftButton, {}, start);
    // 2.0 - 1.3 in single precision is 0.70000005; the chart hands out the
    // step value itself, which the console stores as 7.
    moveTo(chart.get(), start + QPoint(13, 0));
    QTest::mouseRelease(chart.get(), Qt::LeftButton, {}, start);
    const GEQ_Param p = edits.at(0).at(0).value<GEQ_Param>();
    QCOMPARE(p.q, 0.7f);
    // int() truncates, so a value just below 0.7 would give 6 here; the exact step value gives 7.
    QCOMPARE(int(p.q * 10.0f), 7);
    QCOMPARE(chart->params().q[1], 0.7f);
}

void TestChartviewMouse::bandDragClampsGainAndFrequency_data()
{
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<float>("gain");
    QTest::addColumn<int>("hz");
    // At 670 x 210: plot x 25..655, +12 dB at y 15, -12 dB at y 131.67.
    QTest::newRow("above the plot") << QPoint(382, 2) << 12.0f << 1002;
    QTest::newRow("below -12 dB") << QPoint(382, 185) << -12.0f << 1002;
    // The 0 dB line lies at 73.33; y 73 is 0.33 px above it at 116.67 / 24 ≈ 4.86 px per dB, so it
    // gives +0.0686 dB.
    QTest::newRow("0 dB line") << QPoint(382, 73) << 0.0686f << 1002;
    // Any x beyond the right plot edge at 655 clamps to 20 kHz, and any x left of or at 25 clamps
    // to 20 Hz.
    QTest::newRow("right of the plot") << QPoint(700, 73) << 0.0686f << 20000;
    QTest::newRow("left of the plot") << QPoint(10, 73) << 0.0686f << 20;
    QTest::newRow("on the left edge") << QPoint(25, 73) << 0.0686f << 20;
}

void TestChartviewMouse::bandDragClampsGainAndFrequency()
{
    QFETCH(QPoint, target);
    QFETCH(float, gain);
    QFETCH(int, hz);
    makeChart(fiveBands());
    QSignalSpy edits(chart.get(), &Chartview::valueChange);
    // Band 4 starts at 8000 Hz and -6 dB; the end values depend only on the target point.
    const QPoint start = centreOf(chart->bandHitRect(4));
    QTest::mousePress(chart.get(), Qt::LeftButton, {}, start);
    QCOMPARE(Chartview::selectedBand(), 4);
    moveTo(chart.get(), target);
    QTest::mouseRelease(chart.get(), Qt::LeftButton, {}, target);

    QCOMPARE(edits.count(), 1);
    const GEQ_Param p = edits.at(0).at(0).value<GEQ_Param>();
    // The gain is compared with a tolerance because it comes from a pixel-to-dB division.
    QVERIFY2(std::abs(p.gainDb - gain) < 1e-3f, qPrintable(QString::number(double(p.gainDb))));
    QCOMPARE(p.element(), 4);
    QCOMPARE(p.freqHz(), hz);
    // A band drag leaves the Q at its starting 2.0.
    QCOMPARE(p.q, 2.0f);
    QCOMPARE(chart->params().freq[4], float(hz));
    // The handle follows the pointer.
    QVERIFY(std::abs(chart->bandHitRect(4).center().x() - std::clamp(target.x(), 25, 655)) <= 1.0);
}

void TestChartviewMouse::moveNeedsExactlyLeftButton_data()
{
    // Only the held buttons differ between rows; the press before the move is always a plain left
    // press.
    QTest::addColumn<Qt::MouseButtons>("buttons");
    QTest::addColumn<bool>("edits");
    QTest::newRow("left") << Qt::MouseButtons(Qt::LeftButton) << true;
    QTest::newRow("none") << Qt::MouseButtons(Qt::NoButton) << false;
    QTest::newRow("right") << Qt::MouseButtons(Qt::RightButton) << false;
    // Left and right held together must not drag, so the chart wants the left button alone.
    QTest::newRow("left and right") << Qt::MouseButtons(Qt::LeftButton | Qt::RightButton) << false;
}

void TestChartviewMouse::moveNeedsExactlyLeftButton()
{
    QFETCH(Qt::MouseButtons, buttons);
    QFETCH(bool, edits);
    makeChart(fiveBands());
    QSignalSpy spy(chart.get(), &Chartview::valueChange);
    const QPoint start = centreOf(chart->bandHitRect(4));
    QTest::mousePress(chart.get(), Qt::LeftButton, {}, start);
    // The move goes 30 px left and 10 px down with the row's held buttons.
    moveTo(chart.get(), start + QPoint(-30, 10), buttons);
    // With left held, the move alone emits one valueChange without waiting for the release.
    QCOMPARE(spy.count(), edits ? 1 : 0);
    QTest::mouseRelease(chart.get(), Qt::LeftButton, {}, start);
    // After the release nothing is dragged any more.
    moveTo(chart.get(), start + QPoint(-60, 10));
    QCOMPARE(spy.count(), edits ? 1 : 0);
}

void TestChartviewMouse::cutDrag()
{
    makeChart(fiveBands());
    QSignalSpy edits(chart.get(), &Chartview::valueChange);
    const QPoint start = centreOf(chart->cutHitRect(0));
    QTest::mousePress(chart.get(), Qt::LeftButton, {}, start);
    // The press selects the low-cut handle; later moves drag it without further presses.
    QCOMPARE(Chartview::selectedBand(), int(EqLowCutHandle));

    const QPoint at1k(382, 40); // the cut handle ignores y
    moveTo(chart.get(), at1k);
    QCOMPARE(edits.count(), 1);
    GEQ_Param p = edits.takeFirst().at(0).value<GEQ_Param>();
    QCOMPARE(p.element(), int(EqLowCutHandle));
    // x 382 maps to 1002 Hz, the same pixel-to-frequency mapping as the band drag.
    QCOMPARE(p.freqHz(), 1002);
    QCOMPARE(chart->params().lowCutFreq, 1002.0f);
    // However the y of the pointer varies, the cut handle is drawn on the 0 dB line.
    QCOMPARE(chart->cutHitRect(0).center().y(), double(chart->geometryInfo().zeroDbY));

    // x 5 lies left of the plot and clamps to 20 Hz.
    moveTo(chart.get(), QPoint(5, 40));
    QCOMPARE(edits.count(), 1);
    QCOMPARE(edits.takeFirst().at(0).value<GEQ_Param>().freqHz(), 20);
    moveTo(chart.get(), QPoint(0, 60)); // already at 20 Hz: nothing more
    QCOMPARE(edits.count(), 0);

    // x 669 lies past the right edge and clamps to 20 kHz, which is above the 16 kHz high cut.
    moveTo(chart.get(), QPoint(669, 40));
    QCOMPARE(edits.count(), 1);
    p = edits.takeFirst().at(0).value<GEQ_Param>();
    QCOMPARE(p.freqHz(), 20000);
    QCOMPARE(p.bandAndFreq, (100 << 16) | 20000);
    // x 660 is also past 655 and clamps to the same 20 kHz, so nothing new is emitted.
    moveTo(chart.get(), QPoint(660, 40));
    QCOMPARE(edits.count(), 0);
    QTest::mouseRelease(chart.get(), Qt::LeftButton, {}, QPoint(660, 40));
    // Dragging the low cut past the high cut leaves the high cut where it was.
    QCOMPARE(chart->params().highCutFreq, 16000.0f);
    // At 20 kHz the low-cut slider position reads 1000.
    QCOMPARE(chart->cutFilterSliderPos(0), 1000);
}

void TestChartviewMouse::doubleClickTogglesGain_data()
{
    QTest::addColumn<int>("band");
    // Row names count bands from 1; the column holds the 0-based index.
    QTest::newRow("band 1") << 0;
    QTest::newRow("band 15") << 14;
    QTest::newRow("band 20 of the MAIN bus") << 19;
    QTest::newRow("band 31 of the MAIN bus") << 30;
}

void TestChartviewMouse::doubleClickTogglesGain()
{
    QFETCH(int, band);
    EqCurveParams c = mainBus();
    // The band starts at 4.5 dB so the double-click has a nonzero gain to remember.
    c.gain[band] = 4.5f;
    makeChart(c);
    QSignalSpy edits(chart.get(), &Chartview::valueChange);
    const QPoint spot = centreOf(chart->bandHitRect(band));

    // The single click selects the band first; the double-click acts on the selected band.
    QTest::mouseClick(chart.get(), Qt::LeftButton, {}, spot);
    QCOMPARE(Chartview::selectedBand(), band);
    // The first double-click stores 4.5 dB, sets the gain to 0 and emits one valueChange.
    QTest::mouseDClick(chart.get(), Qt::LeftButton, {}, spot);
    QCOMPARE(chart->params().gain[band], 0.0f);
    QCOMPARE(edits.count(), 1);
    QCOMPARE(edits.at(0).at(0).value<GEQ_Param>().gainDb, 0.0f);
    QCOMPARE(edits.at(0).at(0).value<GEQ_Param>().element(), band);

    // The second double-click restores the remembered 4.5 dB and emits again.
    QTest::mouseDClick(chart.get(), Qt::LeftButton, {}, spot);
    QCOMPARE(chart->params().gain[band], 4.5f);
    QCOMPARE(edits.count(), 2);
    QCOMPARE(edits.at(1).at(0).value<GEQ_Param>().gainDb, 4.5f);

    // A band never remembered stays at 0 dB.
    chart->setSelectedBand(band == 0 ? 1 : 0);
    QTest::mouseDClick(chart.get(), Qt::LeftButton, {}, spot);
    QCOMPARE(chart->params().gain[band == 0 ? 1 : 0], 0.0f);
}

void TestChartviewMouse::outOfRangeSelectionIsHarmless()
{
    makeChart(fiveBands());
    QSignalSpy edits(chart.get(), &Chartview::valueChange);
    // 57, 99, 150 and -5 lie outside any bank of 31 bands, and 31 lies one past the last index;
    // all of them are beyond the five bands here.
    for (int index : {57, 99, 150, 31, -5}) {
        chart->setSelectedBand(index);
        // A point on no handle, so the press itself selects no band.
        const QPoint spot(300, 150);
        QTest::mousePress(chart.get(), Qt::LeftButton, {}, spot);
        moveTo(chart.get(), spot + QPoint(20, 0));
        QTest::mouseRelease(chart.get(), Qt::LeftButton, {}, spot);
        // The press may have changed the selection, so the out-of-range index is set again before
        // the double-click and the Q call.
        chart->setSelectedBand(index);
        QTest::mouseDClick(chart.get(), Qt::LeftButton, {}, spot);
        chart->setSelectedBandQ(3.0f);
    }
    // None of the press, move, release, double-click or setSelectedBandQ calls emits anything for
    // such an index.
    QCOMPARE(edits.count(), 0);
    const EqCurveParams p = chart->params();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(p.q[i], 2.0f);
}

QTEST_MAIN(TestChartviewMouse)
#include "tst_chartview_mouse.moc"
