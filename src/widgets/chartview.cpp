/*
 * Draws an equaliser response chart into off-screen images and paints the finished frame. Setters
 * clamp values, store them in `curve` and call redrawAll or redrawSelected. Both of those return
 * early while the chart is inactive or before the first resize has built gridImage, and both draw
 * a grid-only frame when bandCount is -1. A redraw composes a base from the grid and cached band
 * fills, starts a frame from it, strokes the summed curve, then lays handles, readout and bypass
 * text over it before finishFrame. The selection is one static integer shared by every instance,
 * so each redraw reads it afresh, and drawing a handle also places its hit rectangles.
 */
#include "chartview.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

// One selection for every chart in the process; -1 means none, and setActive(true) on any chart
// resets it for all of them.
int Chartview::sharedSelection = -1;

namespace {

// Alpha 80 keeps the grid visible through the Dense3Pattern fill of the selected band.
const QColor BandFillColor(255, 0, 0, 80);
const QColor CurveColor(255, 0, 0);
const QColor BackgroundColor(25, 25, 25);
// How far the curve's 2-pixel pen, its square caps and bevel joins mark
// beyond a point, antialiasing included.
constexpr int CurveReach = 3;
const char *const ChartFontFamily = "Norasi";
// ln(1000) equals ln(20000) - ln(20), so drawGrid uses it as the log offset of the 20 kHz label
// from the 20 Hz left edge.
constexpr double Ln1000 = 6.907755278982137;
// ln(25/20): the readout's x is where 25 Hz falls under the mapping drawGrid uses, (ln hz - Ln20)
// * freqScale.
constexpr double Ln1_25 = 0.2231435513142097;

// Handle colours by band index. The first fifteen are the console's own;
// the rest extend the set for the MAIN bus, dark enough for white numbers.
const QColor BandColors[EqMaxBands] = {
    {170, 0, 0},    {0, 85, 0},     {170, 0, 127},  {0, 0, 127},    {85, 0, 0},
    {85, 0, 255},   {170, 85, 0},   {170, 85, 127}, {255, 85, 0},   {0, 170, 127},
    {85, 170, 0},   {85, 170, 127}, {129, 129, 0},  {61, 91, 45},   {94, 62, 94},
    {0, 85, 127},   {127, 0, 85},   {0, 127, 64},   {110, 60, 0},   {60, 0, 127},
    {0, 110, 110},  {140, 40, 40},  {40, 100, 160}, {120, 120, 40}, {100, 40, 120},
    {40, 130, 60},  {160, 70, 100}, {70, 70, 150},  {130, 90, 40},  {30, 110, 90},
    {150, 50, 150},
};

// Limits a frequency to a range; a value that is not a number takes the
// minimum, so nothing downstream sees NaN.
float clampHz(float hz, int minHz, int maxHz)
{
    if (!(hz >= float(minHz)))
        return float(minHz);
    // Positive infinity lands here and takes the maximum.
    if (hz > float(maxHz))
        return float(maxHz);
    return hz;
}

// True for every value from EqLowCutHandle to EqHighCutHandle inclusive, not only the two handle
// codes.
bool isCutSelection(int s)
{
    return s >= EqLowCutHandle && s <= EqHighCutHandle;
}

} // namespace

Chartview::Chartview(QWidget *parent)
    : QWidget(parent)
{
    // Registering by name lets GEQ_Param and EqCurveParams be queued through signal connections,
    // as valueChange carries a GEQ_Param.
    qRegisterMetaType<GEQ_Param>("GEQ_Param");
    qRegisterMetaType<EqCurveParams>("EqCurveParams");

    gridFont = QFont(ChartFontFamily, labelFontSize, QFont::Normal);
    handleFont = QFont(ChartFontFamily, 8, QFont::Normal);
    readoutFont = QFont(ChartFontFamily);
    readoutFont.setBold(true);
    // Starts as a bold copy of readoutFont; computeGeometry then gives the two fonts their own
    // pixel sizes from dbScale.
    bypassFont = readoutFont;

    // The plot is laid out for the initial size at once, so every conversion
    // is valid before the first resize event arrives.
    geo.compute(670.0f, 210.0f);
    readoutPos = QPointF(geo.plotX0 + Ln1_25 * geo.freqScale, geo.readoutY);
    resize(670, 210);
}

// ---------------------------------------------------------------- selection

int Chartview::selectedBand()
{
    return sharedSelection;
}

bool Chartview::isOwnBand(int index) const
{
    // A band counts only below this chart's used band count, so a shared selection made on a chart
    // with more bands is ignored here for edits, fills and the readout.
    return index >= 0 && index < EqResponse::usedBands(curve);
}

void Chartview::setSelectedBand(int index)
{
    // Every selection change drops the red Q-arrow state, which storeSelectedQ sets again.
    qRightActive = false;
    qLeftActive = false;
    sharedSelection = index;
    // While inactive the index is still stored and only the redraw is skipped.
    if (!active)
        return;
    // With no selection there is no selected layer, so the base must hold every fill.
    if (index == -1)
        redrawAll();
    else
        redrawSelected();
}

void Chartview::redraw()
{
    if (sharedSelection != -1)
        redrawSelected();
    else
        redrawAll();
}

// ---------------------------------------------------------------- setters

void Chartview::setParams(EqCurveParams params)
{
    curve = params;
    // bandCount is limited to -1..EqMaxBands before usedBands reads it; -1 is the grid-only state
    // both redraw paths test for.
    curve.bandCount = std::clamp(int(curve.bandCount), -1, EqMaxBands);
    const int n = EqResponse::usedBands(curve);
    // Only used bands are clamped; entries beyond the count keep what the params held.
    for (int band = 0; band < n; ++band)
        curve.freq[band] = clampHz(curve.freq[band], bandMinHz, bandMaxHz);
    curve.lowCutFreq = clampHz(curve.lowCutFreq, lowCutMinHz, lowCutMaxHz);
    curve.highCutFreq = clampHz(curve.highCutFreq, highCutMinHz, highCutMaxHz);
    redrawAll();
}

EqCurveParams Chartview::params() const
{
    return curve;
}

void Chartview::setBandFreqClamped(int band, float hz)
{
    // Bands outside this chart's count are dropped without a change.
    if (isOwnBand(band))
        curve.freq[band] = clampHz(hz, bandMinHz, bandMaxHz);
}

void Chartview::setCutFreqClamped(int which, float hz)
{
    // 0 is the low cut, 1 the high cut; any other value changes nothing.
    if (which == 0)
        curve.lowCutFreq = clampHz(hz, lowCutMinHz, lowCutMaxHz);
    else if (which == 1)
        curve.highCutFreq = clampHz(hz, highCutMinHz, highCutMaxHz);
}

// Cut handle codes begin at EqLowCutHandle, so anything from 0 up to it passes, even a band this
// chart does not use; the store helpers then check isOwnBand.
bool Chartview::bandSelected() const { return sharedSelection >= 0 && sharedSelection < EqLowCutHandle; }

void Chartview::storeSelectedGain(float db)
{
    if (isOwnBand(sharedSelection))
        curve.gain[sharedSelection] = db;
}

void Chartview::storeSelectedQ(float q)
{
    if (isOwnBand(sharedSelection)) {
        curve.q[sharedSelection] = q;
        // Setting Q lights both arrows, which drawBandHandle fills red instead of green until the
        // next selection change or full redraw.
        qRightActive = true;
        qLeftActive = true;
    }
}

void Chartview::setSelectedBandFreq(float hz)
{
    if (!bandSelected())
        return;
    // std::trunc drops the fraction before clamping, e.g. 999.9 becomes 999 Hz, the whole hertz
    // wholeHz shows.
    setBandFreqClamped(sharedSelection, std::trunc(hz));
    redrawSelected();
}

void Chartview::setSelectedBandGain(float db)
{
    if (!bandSelected())
        return;
    storeSelectedGain(db);
    redrawSelected();
}

void Chartview::setSelectedBandQ(float q)
{
    if (!bandSelected())
        return;
    storeSelectedQ(q);
    redrawSelected();
}

// A band report carries all three values: one redraw, not three.
void Chartview::setSelectedBandValues(float db, float hz, float q)
{
    if (!bandSelected())
        return;
    storeSelectedGain(db);
    // Gain, frequency and Q are only stored here; the single redrawSelected below paints all
    // three.
    setBandFreqClamped(sharedSelection, std::trunc(hz));
    storeSelectedQ(q);
    redrawSelected();
}

void Chartview::setBandShape(int band, int shape)
{
    // Only band indices 0 to 4 take a shape; others return with no redraw.
    if (band < 0 || band > 4)
        return;
    curve.shape[band] = shape;
    redraw();
}

void Chartview::setupCutSections(int type, int which)
{
    // The type yields the section Q values of the chosen cut; redrawAll repeats this for both
    // cuts, keeping `cuts` in step with `curve`.
    if (which == 0)
        EqResponse::cutSections(type, cuts.lowCutQ);
    else if (which == 1)
        EqResponse::cutSections(type, cuts.highCutQ);
}

void Chartview::setLowCutType(int type)
{
    // The type is stored first so the redraw uses the sections just computed from it.
    curve.lowCutType = type;
    setupCutSections(type, 0);
    redraw();
}

void Chartview::setHighCutType(int type)
{
    curve.highCutType = type;
    setupCutSections(type, 1);
    redraw();
}

void Chartview::setCutFilterFreq(int which, float hz)
{
    if (!isCutSelection(sharedSelection))
        return;
    setCutFreqClamped(which, hz);
    redrawSelected();
}

int Chartview::setCutFilterSliderPos(int which, int position)
{
    // Returns 0 when no cut handle is selected or which is neither 0 nor 1; otherwise the clamped
    // frequency in whole hertz, so a caller sees where the slider position landed.
    if (!isCutSelection(sharedSelection))
        return 0;
    setCutFreqClamped(which, float(geo.sliderPosToFreq(position)));
    redrawSelected();
    if (which == 0)
        return wholeHz(curve.lowCutFreq);
    if (which == 1)
        return wholeHz(curve.highCutFreq);
    return 0;
}

int Chartview::cutFilterSliderPos(int which) const
{
    // The mapping goes through geo, so the result depends on the current size.
    if (which == 0)
        return geo.freqToSliderPos(curve.lowCutFreq);
    if (which == 1)
        return geo.freqToSliderPos(curve.highCutFreq);
    return 0;
}

void Chartview::setBypassed(bool on)
{
    bypassed = on;
    redraw();
}

void Chartview::setActive(bool on)
{
    // Deactivating only sets the flag; the last frame stays on screen and later redraws return at
    // once.
    if (!on) {
        active = false;
        return;
    }
    active = true;
    // Clearing the static selection affects every chart; the redraw waits until a resize has
    // replaced widgetWidth's -1.
    sharedSelection = -1;
    if (widgetWidth != -1.0f)
        redrawAll();
}

void Chartview::setCutHandlesEnabled(bool on)
{
    cutHandlesEnabled = on;
}

void Chartview::setLowCutHandleVisible(bool on)
{
    lowCutHandleVisible = on;
}

void Chartview::setHighCutHandleVisible(bool on)
{
    highCutHandleVisible = on;
}

void Chartview::timerPaintIcon()
{
}

// ---------------------------------------------------------------- inspection

QRectF Chartview::bandHitRect(int band) const
{
    // Out-of-range indices give an empty rectangle instead of reading past the arrays.
    return (band >= 0 && band < EqMaxBands) ? bandRect[band] : QRectF();
}

QRectF Chartview::qRightHitRect(int band) const
{
    return (band >= 0 && band < EqMaxBands) ? qRightRect[band] : QRectF();
}

QRectF Chartview::qLeftHitRect(int band) const
{
    return (band >= 0 && band < EqMaxBands) ? qLeftRect[band] : QRectF();
}

QRectF Chartview::cutHitRect(int which) const
{
    return (which == 0 || which == 1) ? cutRect[which] : QRectF();
}

QColor Chartview::bandColor(int band)
{
    return (band >= 0 && band < EqMaxBands) ? BandColors[band] : QColor();
}

// ---------------------------------------------------------------- geometry

void Chartview::computeGeometry()
{
    // geo.compute sets the plot rectangle and scales every conversion below relies on.
    geo.compute(widgetWidth, widgetHeight);
    readoutPos = QPointF(geo.plotX0 + Ln1_25 * geo.freqScale, geo.readoutY);
    // Pixel sizes follow dbScale and never drop below 1, since QFont::setPixelSize ignores values
    // under 1.
    readoutFont.setPixelSize(std::max(1, int(geo.dbScale * 3.0f)));
    bypassFont.setPixelSize(std::max(1, int(geo.dbScale * 12.0f)));
    // The x of each summed-curve sample depends only on the size, so it is cached here rather than
    // per curve change.
    sampleX.resize(EqResponse::SumSampleCount);
    for (int i = 0; i < EqResponse::SumSampleCount; ++i)
        sampleX[i] = geo.freqToX(EqResponse::sumSampleFreq(EqResponse::SumFirstSample + i));
    invalidatePictures();
    emit RangeChange();
}

void Chartview::drawGrid()
{
    // A zero-sized widget still gets a 1x1 image, so gridImage is not null once laid out and
    // redraws proceed.
    const int w = std::max(1, int(widgetWidth));
    const int h = std::max(1, int(widgetHeight));
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(BackgroundColor);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(gridFont);

    const QColor white(255, 255, 255);
    const QColor faint(255, 255, 255, 100);
    const int left = int(geo.plotX0);
    const int right = int(geo.plotX0 + geo.plotWidth);
    const int top = int(geo.plotY0);
    const int bottom = int(geo.plotY0 + geo.plotHeight);
    const float labelTop = geo.plotY0 + geo.plotHeight + 2.0f;

    // Gain lines every 3 dB; +12, 0 and -24 stand out.
    float y = geo.plotY0;
    // With maxDb +12 and minDb -24 this draws 13 lines, 3 * dbScale apart, and labels the seven
    // multiples of 6.
    for (int db = geo.maxDb; db >= geo.minDb; db -= 3) {
        const bool strong = (db == geo.maxDb || db == 0 || db == geo.minDb);
        painter.setPen(QPen(strong ? white : faint, 0.8));
        painter.drawLine(left, int(y), right, int(y));
        if (db % 6 == 0) {
            painter.setPen(QPen(white, 0.5));
            // The label box is 2 * labelFontSize tall, centred on the line, and fills the
            // dbLabelWidth left of the plot.
            painter.drawText(QRectF(geo.plotX0 - dbLabelWidth, y - labelFontSize, dbLabelWidth,
                                    2 * labelFontSize),
                             Qt::AlignHCenter, QString::number(db));
        }
        y += 3.0f * geo.dbScale;
    }

    painter.setPen(QPen(white, 0.8));
    painter.drawLine(left, top, left, bottom);
    painter.drawText(QRectF(geo.plotX0 - 15.0f, labelTop, 30, 15), Qt::AlignCenter, QStringLiteral("20"));

    // Frequency lines at 30..100, 200..1000 and 2000..10000 Hz.
    painter.setPen(QPen(faint, 0.8));
    for (int decade = 10; decade <= 1000; decade *= 10) {
        // Decade 10 starts at 3 because 20 Hz is the white left edge; each decade ends at m = 10
        // and the next starts at m = 2, so no line repeats.
        for (int m = (decade == 10 ? 3 : 2); m <= 10; ++m) {
            const int hz = m * decade;
            // Offset from the left edge is (ln hz - ln 20) * freqScale, cut to int so lines fall
            // on whole pixels.
            const int offset = int((std::log(double(hz)) - EqResponse::Ln20) * geo.freqScale);
            const int x = int(geo.plotX0 + offset);
            painter.drawLine(x, top, x, bottom);
        }
    }
    painter.setPen(QPen(white, 0.8));
    painter.drawLine(right, top, right, bottom);

    static const int labelHz[] = {50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000};
    for (int hz : labelHz) {
        // 20 kHz uses the constant, the same value as ln(20000) - Ln20.
        const int offset = (hz == 20000) ? int(Ln1000 * geo.freqScale)
                                         : int((std::log(double(hz)) - EqResponse::Ln20) * geo.freqScale);
        // e.g. 500 gives "500", 2000 gives "2K", 20000 gives "20K".
        const QString text = hz < 1000 ? QString::number(hz) : QString::number(hz / 1000) + QLatin1Char('K');
        painter.drawText(QRectF(int(geo.plotX0 + offset - 15.0f), labelTop, 30, 15), Qt::AlignCenter, text);
    }
    painter.end();
    // White and grey on grey: one byte a pixel holds it exactly. Should the
    // platform's text rendering add colour, the picture is kept as drawn.
    bool gray = true;
    // The scan stops at the first pixel whose channels differ; the row loop's condition ends it
    // after the inner break.
    for (int row = 0; row < h && gray; ++row) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(row));
        for (int x = 0; x < w; ++x)
            if (qRed(line[x]) != qGreen(line[x]) || qGreen(line[x]) != qBlue(line[x])) {
                gray = false;
                break;
            }
    }
    // Grayscale8 needs a quarter of RGB32's memory for the same grey picture.
    gridImage = gray ? image.convertToFormat(QImage::Format_Grayscale8) : image;
}

// ---------------------------------------------------------------- curves

void Chartview::computeBandCurve(int band)
{
    EqResponse::sampleBandCurve(geo, curve, band, bandPoints);
}

// ---------------------------------------------------------------- redraw

// Brings one band's fill up to date; the base is told where the old one lay.
void Chartview::refreshFill(int band)
{
    const BandKey key = bandKey(band);
    // An unchanged key means the cached fill still matches the band, so nothing is rendered.
    if (fillValid[band] && fillKey[band] == key)
        return;
    // The old extent goes into baseDirty while the base holds this fill, so those rows are
    // repainted when the base is next composed.
    if (baseHas[band])
        fills[band].addExtent(baseDirty);
    computeBandCurve(band);
    // The fill is rendered at the grid image's size, with stripScratch as working space.
    fills[band].render(bandOutline(), QBrush(BandFillColor, Qt::Dense3Pattern), gridImage.width(),
                       gridImage.height(), stripScratch);
    fillKey[band] = key;
    fillValid[band] = true;
    // The version changes with every render, so a count recorded before this render no longer
    // matches.
    ++fillVersion[band];
}

void Chartview::redrawAll()
{
    if (!active)
        return;
    qRightActive = false;
    qLeftActive = false;
    // Cut sections are refreshed even before layout, ready for the first draw.
    setupCutSections(curve.lowCutType, 0);
    setupCutSections(curve.highCutType, 1);
    if (gridImage.isNull())
        return; // not laid out yet: the first resize draws
    if (curve.bandCount == -1) {
        startGridFrame();
        return;
    }
    // -1 excludes no band, so every used band's fill is in the base.
    composeBase(-1);
    startFrame();
    QPainter painter(&frameImage);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int n = EqResponse::usedBands(curve);
    // The curve goes down before the handles so they cover it, and idle-handle patches then see it
    // among the pixels below them.
    computeSumCurve();
    drawSumCurve(painter);
    for (int band = 0; band < n; ++band)
        drawIdleBandHandle(painter, band);
    drawCutHandle(painter, 0, false, 2);
    drawCutHandle(painter, 1, false, 2);
    if (bypassed)
        drawBypassText(painter);
    painter.end();
    finishFrame();
}

void Chartview::redrawSelected()
{
    if (!active || gridImage.isNull())
        return;
    if (curve.bandCount == -1) {
        startGridFrame();
        return;
    }
    // The selection is shared: another chart may have moved it since this
    // chart last drew, so the base is checked against it every time.
    const int s = sharedSelection;
    const bool ownBand = isOwnBand(s);
    // A selected own band is left out of the base; its fill is laid on the frame below instead.
    composeBase(ownBand ? s : -1);
    startFrame();
    if (ownBand) {
        refreshFill(s);
        ChartLayers::RowRanges all;
        all.reset(frameImage.height());
        all.addAll(frameImage.width());
        fills[s].composite(frameImage, all);
        // Its extent joins restoreRows so the next frame copies the base back there, removing this
        // fill if the selection moves.
        fills[s].addExtent(restoreRows);
    }
    QPainter painter(&frameImage);
    painter.setRenderHint(QPainter::Antialiasing, true);
    computeSumCurve();
    drawSumCurve(painter);
    const int n = EqResponse::usedBands(curve);
    for (int band = 0; band < n; ++band)
        if (band != s)
            drawIdleBandHandle(painter, band);
    // The selected cut handle is drawn after the other, so its ring lies on top.
    if (s == EqLowCutHandle) {
        drawCutHandle(painter, 1, false, 2);
        drawCutHandle(painter, 0, true, 2);
    } else if (s == EqHighCutHandle) {
        drawCutHandle(painter, 0, false, 2);
        drawCutHandle(painter, 1, true, 2);
    } else {
        drawCutHandle(painter, 0, false, 2);
        drawCutHandle(painter, 1, false, 2);
    }
    // The selected band handle comes after all other handles so its arrows and ring cover them;
    // the readout follows on top.
    if (ownBand)
        drawBandHandle(painter, s, true, 2);
    drawReadout(painter);
    if (bypassed)
        drawBypassText(painter);
    painter.end();
    finishFrame();
}

// ---------------------------------------------------------------- drawing

// The outline of the current band's fill: from the 0 dB line along the
// band's curve (limited to the plot) and back along the 0 dB line.
QPolygonF Chartview::bandOutline() const
{
    const float top = geo.plotY0;
    const float bottom = float(geo.plotBottom);
    auto limited = [&](const QPointF &p) {
        return QPointF(p.x(), std::clamp(p.y(), double(top), double(bottom)));
    };

    QPolygonF outline;
    outline.reserve(bandPoints.size() + 2);
    outline << QPointF(geo.plotX0, geo.zeroDbY);
    int i = 0;
    // Points at or left of the plot's left edge are skipped; if none lies to the right the outline
    // is empty and nothing is filled.
    while (i < bandPoints.size() && !(bandPoints[i].x() > geo.plotX0))
        ++i;
    if (i == bandPoints.size())
        return QPolygonF();
    QPointF last = bandPoints[i];
    outline << limited(last);
    for (++i; i < bandPoints.size(); ++i) {
        // Only strictly larger x is kept, so repeated or backward x values cannot fold the
        // outline: x 11, 11, 10, 12 keeps 11 and 12.
        if (bandPoints[i].x() > last.x()) {
            last = bandPoints[i];
            outline << limited(last);
        }
    }
    // A curve already ending on the 0 dB line needs no extra corner; filling a QPolygonF closes
    // back to its first point.
    if (last.y() != double(geo.zeroDbY))
        outline << QPointF(geo.plotRight, geo.zeroDbY);
    return outline;
}

void Chartview::drawSumCurve(QPainter &painter)
{
    QPen pen(CurveColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // Pieces are reset before any strip of this frame is stroked.
    curvePieces.beginFrame();
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);

    const double top = geo.plotY0;
    const double bottom = geo.plotBottom;
    curveRun.clear();
    bool outsideSeen = false;
    double outsideEdge = 0.0;
    double outsideX = 0.0;
    // Samples are split into runs lying within the plot's height, each stroked on its own.
    for (const QPointF &p : qAsConst(sumPoints)) {
        if (p.y() >= top && p.y() <= bottom) {
            // A run coming back from outside starts at the last outside sample's x on the edge it
            // crossed, so the line meets the border.
            if (curveRun.isEmpty() && outsideSeen)
                curveRun << QPointF(outsideX, outsideEdge);
            outsideSeen = false;
            curveRun << p;
            // The first inside sample at or past plotRight ends the curve; later samples are not
            // drawn.
            if (p.x() >= geo.plotRight)
                break;
        } else {
            const double edge = p.y() < top ? top : bottom;
            if (!curveRun.isEmpty()) {
                // A run leaving the plot ends on the edge at the outside sample's x, then is
                // stroked in strips with CurveReach telling how far the pen marks.
                curveRun << QPointF(p.x(), edge);
                ChartLayers::strokeInStrips(painter, frameImage, curveRun, ChartLayers::CurveStripWidth,
                                            CurveReach, curvePieces, restoreRects);
                curveRun.clear();
            }
            outsideSeen = true;
            outsideEdge = edge;
            outsideX = p.x();
        }
    }
    // A final run of one point has no segment to stroke.
    if (curveRun.size() > 1)
        ChartLayers::strokeInStrips(painter, frameImage, curveRun, ChartLayers::CurveStripWidth, CurveReach,
                                    curvePieces, restoreRects);
    curveRun.clear();
    painter.restore();
}

void Chartview::drawArrow(const QPointF &from, const QPointF &to, QPainter &painter)
{
    const double theta = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    QPolygonF head;
    // For a rightward arrow (c = 1, s = 0) the back corners are (to.x - 20, to.y + 10) and (to.x -
    // 20, to.y - 10): a head 20 long and 20 wide, offsets cut to whole pixels.
    head << to << QPointF(to.x() + std::trunc(-20 * c - 10 * s), to.y() + std::trunc(10 * c - 20 * s))
         << QPointF(to.x() + std::trunc(10 * s - 20 * c), to.y() - std::trunc(10 * c + 20 * s));

    // Shaft: from the tail to the head's back edge, 4 pixels either side.
    const double halfWidth = 10 - std::trunc(20.0 / 3.0);
    // The head's base centre, 20 behind the tip along the shaft; the shaft ends there.
    const QPointF back(to.x() - 20 * c, to.y() - 20 * s);
    const QPointF normal(-s * halfWidth, c * halfWidth);
    QPolygonF shaft;
    shaft << from + normal << back + normal << back - normal << from - normal;

    painter.save();
    painter.setPen(QPen(Qt::yellow, 1));
    painter.drawPolygon(head);
    painter.drawPolygon(shaft);
    painter.restore();
}

void Chartview::drawBandHandle(QPainter &painter, int band, bool selected, int ringWidth)
{
    if (band < 0 || band >= EqMaxBands)
        return;
    // wholeHz puts the handle at the whole hertz the readout shows.
    const float x = geo.freqToX(float(wholeHz(curve.freq[band])));
    const float y = geo.gainToY(curve.gain[band]);
    const int Y = int(y);
    // qHalf shrinks as Q grows: Q 1.2 gives 140 pixels, Q 6 gives 100, Q 18 gives 0.
    const float qHalf = (15.0f - curve.q[band] / 1.2f) * 10.0f;
    placeBandHitRects(band, x, y);
    const float reach = float(handleReach);
    if (selected) {
        // Arrows: from x -+ qHalf outwards by 32, heads up to 22 beyond.
        const float xs[] = {x - qHalf - 32.0f, x - qHalf, x + qHalf, x + qHalf + 32.0f, x - 12.0f, x + 12.0f};
        // With x = 300 and Q 6: qHalf 100, xs span 168..432, so the marked area runs 144..456 and
        // is 2 * max(24, 12) = 48 tall.
        const float left = *std::min_element(std::begin(xs), std::end(xs)) - 24.0f;
        const float right = *std::max_element(std::begin(xs), std::end(xs)) + 24.0f;
        const float half = std::max(24.0f, reach);
        markDrawn(QRectF(left, Y - half, right - left, 2 * half));
    } else {
        markDrawn(QRectF(x - reach, y - reach, 2 * reach, 2 * reach));
    }

    painter.save();
    if (selected) {
        // Arrow fill is red while Q is being set, green otherwise; drawArrow sets its own yellow
        // pen.
        painter.setBrush((qRightActive || qLeftActive) ? Qt::red : Qt::green);
        drawArrow(QPointF(int(x - qHalf), Y), QPointF(int(x - qHalf - 32), Y), painter);
        drawArrow(QPointF(int(x + qHalf), Y), QPointF(int(x + qHalf + 32), Y), painter);
        painter.setPen(QPen(Qt::green, ringWidth));
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRectF(x - 11, y - 11, 22, 22));
    }
    const QRectF body(x - 8, y - 8, 16, 16);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(BandColors[band]);
    painter.drawEllipse(body);
    painter.setFont(handleFont);
    painter.drawText(body, Qt::AlignCenter, QString::number(band + 1));
    painter.restore();
}

void Chartview::placeBandHitRects(int band, float x, float y)
{
    const int X = int(x);
    const int Y = int(y);
    const float qHalf = (15.0f - curve.q[band] / 1.2f) * 10.0f;
    bandRect[band] = QRectF(X - 11, Y - 11, 22, 22);
    // Q hit areas are 20 wide, centred 18 pixels beyond qHalf on each side, over the outward
    // arrows, and share the ring's height.
    qRightRect[band] = QRectF(int(x + qHalf + 18) - 10, Y - 11, 20, 22);
    qLeftRect[band] = QRectF(int(x - qHalf - 18) - 10, Y - 11, 20, 22);
}

// An unselected band handle. Drawing it depends only on its place and on
// the pixels it covers, so when both are as last time the pixels it left
// then are copied in.
void Chartview::drawIdleBandHandle(QPainter &painter, int band)
{
    const float x = geo.freqToX(float(wholeHz(curve.freq[band])));
    const float y = geo.gainToY(curve.gain[band]);
    // Non-finite or far-off positions skip the int conversion, which would be out of range, and
    // such a handle is drawn without caching.
    const QRect area = (std::isfinite(x) && std::isfinite(y) && std::abs(x) < 1.0e6f && std::abs(y) < 1.0e6f)
                           ? QRect(int(x) - handleReach, int(y) - handleReach, 2 * handleReach + 1,
                                   2 * handleReach + 1)
                                 & frameImage.rect()
                           : QRect();
    if (area.isEmpty()) {
        drawBandHandle(painter, band, false, 2);
        return;
    }
    HandlePatch &patch = handlePatches[band];
    // The copy is used only if place and area are unchanged and the pixels beneath equal those
    // saved, so the result equals a fresh draw.
    if (patch.valid && patch.x == x && patch.y == y && patch.rect == area
        && ChartLayers::pixelsMatch(frameImage, area, patch.below)) {
        ChartLayers::restorePixels(frameImage, area, patch.after);
        // The copied area is listed for the next frame's restore, and hit rectangles are placed as
        // drawBandHandle would.
        restoreRects.append(area);
        placeBandHitRects(band, x, y);
        return;
    }
    // Pixels saved before and after the draw form the cache for later frames.
    ChartLayers::savePixels(frameImage, area, patch.below);
    drawBandHandle(painter, band, false, 2);
    ChartLayers::savePixels(frameImage, area, patch.after);
    patch.rect = area;
    patch.x = x;
    patch.y = y;
    patch.valid = true;
}

void Chartview::drawCutHandle(QPainter &painter, int which, bool selected, int ringWidth)
{
    if (which != 0 && which != 1)
        return;
    const bool visible = (which == 0) ? lowCutHandleVisible : highCutHandleVisible;
    // which > bandCount hides the high-cut handle when bandCount is 0; both show from 1 up.
    if (!visible || which > curve.bandCount)
        return;
    const float x = geo.freqToX(which == 0 ? curve.lowCutFreq : curve.highCutFreq);
    const float y = geo.zeroDbY;
    // The 26-pixel square covers the 22-pixel ring and its pen.
    markDrawn(QRectF(x - 13, y - 13, 26, 26));

    painter.save();
    if (selected) {
        painter.setPen(QPen(Qt::green, ringWidth));
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRectF(x - 11, y - 11, 22, 22));
    }
    QRadialGradient gradient(QPointF(x, y), 8);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(0.895735, which == 0 ? QColor(255, 0, 0) : QColor(0, 255, 0));
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(gradient);
    painter.drawEllipse(QRectF(x - 8, y - 8, 16, 16));
    painter.restore();
    // The hit area is 20x20, a little inside the ring, and is updated only when the handle is
    // drawn.
    cutRect[which] = QRectF(x - 10, y - 10, 20, 20);
}

QString Chartview::readoutText() const
{
    const int s = sharedSelection;
    // e.g. "F:1000  G:3.0  Q:1.4"; the gain passes through readoutGain, and gain and Q show one
    // decimal.
    if (isOwnBand(s))
        return QStringLiteral("F:%1  G:%2  Q:%3")
            .arg(wholeHz(curve.freq[s]))
            .arg(double(EqResponse::readoutGain(curve.gain[s])), 0, 'f', 1)
            .arg(double(curve.q[s]), 0, 'f', 1);
    if (s == EqLowCutHandle)
        return QStringLiteral("F:%1").arg(wholeHz(curve.lowCutFreq));
    if (s == EqHighCutHandle)
        return QStringLiteral("F:%1").arg(wholeHz(curve.highCutFreq));
    return QString();
}

void Chartview::drawReadout(QPainter &painter)
{
    const QString text = readoutText();
    if (text.isEmpty())
        return;
    // The position is taken from geo again on every draw, so it follows the current size.
    readoutPos = QPointF(geo.plotX0 + Ln1_25 * geo.freqScale, geo.readoutY);
    painter.save();
    painter.setFont(readoutFont);
    painter.setPen(Qt::white);
    painter.drawText(readoutPos, text);
    painter.restore();
    // drawText at a point puts the baseline there, so the bounding rect moved by readoutPos covers
    // the text; 4 pixels of padding take in antialiasing.
    markDrawn(QFontMetricsF(readoutFont).boundingRect(text).translated(readoutPos).adjusted(-4, -4, 4, 4));
}

// The text is large enough for the raster engine to fill its glyphs as
// paths: it is drawn once per size and font into a picture of its own, at the
// same fraction of a pixel, and copied over every frame.
void Chartview::drawBypassText(QPainter &painter)
{
    const QRectF plot(geo.plotX0, geo.plotY0, geo.plotWidth, geo.plotHeight);
    const QString text = QStringLiteral("EQ BYPASS");
    const QRectF area = QFontMetricsF(bypassFont).boundingRect(plot, Qt::AlignCenter, text).adjusted(-6, -6, 6, 6);
    // The origin is floored and the size ceiled, so the cached image holds the whole padded area.
    const QPoint origin(int(std::floor(area.left())), int(std::floor(area.top())));
    if (bypassText.isNull()) {
        const QSize size(int(std::ceil(area.right())) - origin.x(), int(std::ceil(area.bottom())) - origin.y());
        // At least 1x1, so the image is not null once made.
        bypassText = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        bypassText.fill(Qt::transparent);
        QPainter p(&bypassText);
        p.setRenderHint(QPainter::Antialiasing, true);
        // Drawing at plot coordinates shifted by -origin keeps the text at the same fraction of a
        // pixel as in the frame.
        p.translate(-origin);
        p.setFont(bypassFont);
        p.setPen(Qt::white);
        p.drawText(plot, Qt::AlignCenter, text);
    }
    painter.drawImage(origin, bypassText);
    markDrawn(area);
}

// ---------------------------------------------------------------- events

void Chartview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The whole frame is copied on every paint, whatever region was exposed.
    painter.drawImage(0, 0, frameImage);
}

void Chartview::resizeEvent(QResizeEvent *event)
{
    widgetWidth = float(event->size().width());
    widgetHeight = float(event->size().height());
    computeGeometry();
    // redrawAll rebuilds the unselected view; when something is selected, setSelectedBand then
    // draws the selected view and clears the Q arrows.
    redrawAll();
    if (sharedSelection != -1)
        setSelectedBand(sharedSelection);
    emit sizeChange();
}

void Chartview::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LanguageChange:
        // Only after the first resize, while geometry still holds no size before it.
        if (widgetWidth != -1.0f) {
            invalidatePictures();
            redraw();
        }
        break;
    default:
        break;
    }
}
