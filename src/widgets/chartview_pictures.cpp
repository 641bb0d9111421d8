// The parts of the EQ chart's picture that are kept between redraws: the
// grid, the base of fills, the frame and the summed curve's factors.
#include "chartview.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstring>

void Chartview::invalidatePictures()
{
    drawGrid();
    const QSize size = gridImage.size();
    baseImage = QImage(size, QImage::Format_RGB32);
    baseDirty.reset(size.height());
    baseDirty.addAll(size.width());
    for (int band = 0; band < EqMaxBands; ++band) {
        fillValid[band] = false;
        baseHas[band] = false;
        handlePatches[band].valid = false;
    }
    frameFromBase = false;
    bypassText = QImage();
    curvePieces.clear();
    stripScratch = QImage(ChartLayers::StripWidth, size.height(), QImage::Format_ARGB32_Premultiplied);
    stripScratch.fill(Qt::transparent);
    const QFontMetrics metrics(handleFont);
    handleReach = std::max(12, std::max(metrics.horizontalAdvance(QStringLiteral("88")), metrics.height()) / 2 + 4);
}

bool Chartview::BandKey::operator==(const BandKey &o) const
{
    return std::memcmp(this, &o, sizeof o) == 0;
}

Chartview::BandKey Chartview::bandKey(int band) const
{
    BandKey key;
    key.freq = curve.freq[band];
    key.gain = curve.gain[band];
    key.q = curve.q[band];
    key.kind = curve.shape[band] == EqShelfShape && (band == 0 || band == 4) ? band + 1 : 0;
    return key;
}

// Makes the base the grid with the fills of every band but `excluded`, in
// band order. Only the rows and columns where a fill came, went or changed
// are painted again, from the grid up.
void Chartview::composeBase(int excluded)
{
    const int n = EqResponse::usedBands(curve);
    bool wanted[EqMaxBands];
    for (int band = 0; band < EqMaxBands; ++band) {
        wanted[band] = band < n && band != excluded;
        if (wanted[band])
            refreshFill(band);
        if (baseHas[band] && (!wanted[band] || baseVersion[band] != fillVersion[band]))
            fills[band].addExtent(baseDirty);
        else if (wanted[band] && !baseHas[band])
            fills[band].addExtent(baseDirty);
    }
    if (!baseDirty.isEmpty()) {
        const int w = gridImage.width();
        for (int row = 0; row < baseDirty.rows(); ++row) {
            const int x0 = std::max(0, baseDirty.x0(row));
            const int x1 = std::min(w, baseDirty.x1(row));
            if (x0 < x1)
                copyGridRow(baseImage, row, x0, x1);
        }
        for (int band = 0; band < n; ++band)
            if (wanted[band])
                fills[band].composite(baseImage, baseDirty);
        for (int row = 0; row < baseDirty.rows(); ++row)
            restoreRows.add(row, baseDirty.x0(row), baseDirty.x1(row));
        baseDirty.reset(baseImage.height());
    }
    for (int band = 0; band < EqMaxBands; ++band) {
        baseHas[band] = wanted[band];
        baseVersion[band] = fillVersion[band];
    }
}

// Copies columns [x0, x1) of one row of the grid into a 32-bit image.
void Chartview::copyGridRow(QImage &target, int row, int x0, int x1) const
{
    QRgb *out = reinterpret_cast<QRgb *>(target.scanLine(row)) + x0;
    if (gridImage.format() == QImage::Format_Grayscale8) {
        const uchar *in = gridImage.constScanLine(row) + x0;
        for (int x = x0; x < x1; ++x, ++in)
            *out++ = qRgb(*in, *in, *in);
    } else {
        std::memcpy(out, reinterpret_cast<const QRgb *>(gridImage.constScanLine(row)) + x0,
                    size_t(x1 - x0) * sizeof(QRgb));
    }
}

// A frame of the grid alone (no curve loaded).
void Chartview::startGridFrame()
{
    if (frameImage.size() != gridImage.size() || frameImage.format() != QImage::Format_RGB32)
        frameImage = QImage(gridImage.size(), QImage::Format_RGB32);
    for (int row = 0; row < gridImage.height(); ++row)
        copyGridRow(frameImage, row, 0, gridImage.width());
    frameFromBase = false;
    restoreRects.clear();
    finishFrame();
}

// Makes the frame the base again: in full after a resize or a grid-only
// frame, otherwise only where the last frame drew or the base changed.
void Chartview::startFrame()
{
    const QImage &from = baseImage;
    if (!frameFromBase || frameImage.size() != from.size() || frameImage.format() != from.format()
        || restoreRows.rows() != from.height()) {
        if (frameImage.size() != from.size() || frameImage.format() != from.format())
            frameImage = QImage(from.size(), from.format());
        std::memcpy(frameImage.bits(), from.constBits(), size_t(from.sizeInBytes()));
    } else {
        const int w = from.width();
        for (int row = 0; row < restoreRows.rows(); ++row) {
            const int x0 = std::max(0, restoreRows.x0(row));
            const int x1 = std::min(w, restoreRows.x1(row));
            if (x0 < x1)
                std::memcpy(reinterpret_cast<QRgb *>(frameImage.scanLine(row)) + x0,
                            reinterpret_cast<const QRgb *>(from.constScanLine(row)) + x0,
                            size_t(x1 - x0) * sizeof(QRgb));
        }
        for (const QRect &mark : qAsConst(restoreRects)) {
            const QRect r = mark & from.rect();
            for (int row = r.top(); row <= r.bottom(); ++row)
                std::memcpy(reinterpret_cast<QRgb *>(frameImage.scanLine(row)) + r.left(),
                            reinterpret_cast<const QRgb *>(from.constScanLine(row)) + r.left(),
                            size_t(r.width()) * sizeof(QRgb));
        }
    }
    frameFromBase = true;
    restoreRows.reset(from.height());
    restoreRects.clear();
}

void Chartview::markDrawn(const QRectF &area)
{
    restoreRects.append(area.toAlignedRect().adjusted(-2, -2, 2, 2));
}

void Chartview::finishFrame()
{
    framePixmapStale = true;
    update();
}

const QPixmap &Chartview::frame() const
{
    if (framePixmapStale) {
        framePixmap = frameImage.isNull() ? QPixmap() : QPixmap::fromImage(frameImage);
        framePixmapStale = false;
    }
    return framePixmap;
}

// The summed curve from the kept factors: a band's or the cut filters'
// factor is sampled again only when its parameters changed. The product is
// taken in the same order as EqResponse::sampleSumCurve, so the points are
// the same to the last bit.
void Chartview::computeSumCurve()
{
    constexpr int count = EqResponse::SumSampleCount;
    if (sampleX.size() != count)
        return;
    const bool cutsSame = cutMagValid && curve.lowCutFreq == cutMagCurve.lowCutFreq
                          && curve.highCutFreq == cutMagCurve.highCutFreq
                          && std::memcmp(&cuts, &cutMagSections, sizeof cuts) == 0;
    if (!cutsSame) {
        cutMag2.resize(count);
        EqResponse::sampleCutMag2(curve, cuts, cutMag2.data());
        cutMagCurve.lowCutFreq = curve.lowCutFreq;
        cutMagCurve.highCutFreq = curve.highCutFreq;
        cutMagSections = cuts;
        cutMagValid = true;
    }
    sumMag2 = cutMag2;
    double *sum = sumMag2.data();
    const int n = EqResponse::usedBands(curve);
    for (int band = 0; band < n; ++band) {
        const BandKey key = bandKey(band);
        if (bandMag2[band].size() != count || !(magKey[band] == key)) {
            bandMag2[band].resize(count);
            EqResponse::sampleBandMag2(curve, band, bandMag2[band].data());
            magKey[band] = key;
        }
        const double *factor = bandMag2[band].constData();
        for (int i = 0; i < count; ++i)
            sum[i] *= factor[i];
    }
    sumPoints.resize(count);
    for (int i = 0; i < count; ++i)
        sumPoints[i] = QPointF(sampleX[i], geo.gainToY(EqResponse::dbOfMag2(sum[i])));
}
