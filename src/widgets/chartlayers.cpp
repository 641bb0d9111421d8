/*
 * Draws long antialiased fills and polylines as narrow vertical strips and keeps their results for
 * reuse. FillMask::render paints a filled outline strip by strip into a scratch image and keeps
 * the alpha of each painted row as a run. composite blends those alphas as red onto an opaque
 * image, within a RowRanges limit; addExtent widens a RowRanges by the runs. strokeInStrips cuts a
 * polyline into clipped column pieces and reports each piece's mark rectangle. A piece is copied
 * back from its StrokePieces entry when its points and the pixels beneath it match the last frame.
 * The savePixels family does the rectangle copies behind that cache.
 */
#include "chartlayers.h"

#include <QBrush>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ChartLayers {

namespace {

// Columns a piece reaches beyond its strip, so that every edge touching the
// strip is the outline's own and the closing edges fall outside it.
constexpr int PieceMargin = 2;

// The painter's rounding product of an 8-bit channel and an 8-bit alpha.
inline uint byteMul(uint c, uint a)
{
    const uint t = c * a;
    // Approximates c*a/255 with rounding: c=a=255 gives t=65025, (65025+254+128)>>8 = 255; c=a=128
    // gives (16384+64+128)>>8 = 64.
    return (t + (t >> 8) + 0x80) >> 8;
}

} // namespace

// ---------------------------------------------------------------- RowRanges

void RowRanges::reset(int rows)
{
    // fill() also resizes, so each row becomes the empty range [0,0).
    x0s.fill(0, rows);
    x1s.fill(0, rows);
    any = false;
}

void RowRanges::add(int row, int x0, int x1)
{
    // Rows outside the table and empty ranges are dropped without effect.
    if (row < 0 || row >= x0s.size() || x0 >= x1)
        return;
    // An empty row takes the new range as it is; otherwise the row keeps one span covering both
    // ranges, so [2,5) then [8,10) gives [2,10), gap included.
    if (x0s[row] >= x1s[row]) {
        x0s[row] = x0;
        x1s[row] = x1;
    } else {
        x0s[row] = std::min(x0s[row], x0);
        x1s[row] = std::max(x1s[row], x1);
    }
    any = true;
}

void RowRanges::addAll(int width)
{
    for (int row = 0; row < x0s.size(); ++row) {
        x0s[row] = 0;
        x1s[row] = width;
    }
    // Marked non-empty only if there are rows and a positive width.
    any = !x0s.isEmpty() && width > 0;
}

// ---------------------------------------------------------------- FillMask

void FillMask::clear()
{
    runs.clear();
    values.clear();
}

void FillMask::render(const QPolygonF &outline, const QBrush &brush, int width, int height, QImage &scratch)
{
    // Cleared first, so a degenerate outline or picture leaves an empty mask.
    clear();
    const int n = outline.size();
    if (n < 3 || width <= 0 || height <= 0)
        return;
    const double baseY = outline.first().y();
    double minX = outline.first().x();
    double maxX = minX;
    for (const QPointF &p : outline) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
    }
    const int stripWidth = scratch.width();
    // One extra column on the left and two on the right hold the antialiased coverage past the
    // rounded extent.
    const int firstCol = std::max(0, int(std::floor(minX)) - 1);
    const int endCol = std::min(width, int(std::ceil(maxX)) + 2);

    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);

    QPolygonF piece;
    int j0 = 0;
    for (int a = firstCol; a < endCol; a += stripWidth) {
        const int b = std::min(a + stripWidth, endCol);
        // x rises along the outline, so j0 only moves forward. It stops at the last point at or
        // left of a - PieceMargin, keeping the edge that crosses into the strip.
        while (j0 + 1 < n && outline[j0 + 1].x() <= a - PieceMargin)
            ++j0;
        int j1 = j0;
        // Stops at the first point at or right of b + PieceMargin, or at the outline's last point.
        while (j1 < n - 1 && outline[j1].x() < b + PieceMargin)
            ++j1;
        const QPolygonF *shape = &outline;
        if (j0 != 0 || j1 != n - 1) {
            piece.clear();
            for (int j = j0; j <= j1; ++j)
                piece << outline[j];
            // Vertical drops to the baseline close the piece outside the strip; the polygon's own
            // closing edge then runs along the baseline.
            if (piece.last().y() != baseY)
                piece << QPointF(piece.last().x(), baseY);
            if (piece.first().y() != baseY)
                piece << QPointF(piece.first().x(), baseY);
            shape = &piece;
        }
        double minY = baseY;
        double maxY = baseY;
        for (const QPointF &p : *shape) {
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
        const int r0 = std::max(0, int(std::floor(minY)) - 1);
        // Rows are also capped by the scratch height, since the piece is drawn at scratch row 0.
        const int r1 = std::min({height, int(std::ceil(maxY)) + 2, r0 + scratch.height()});
        if (r0 >= r1)
            continue;
        painter.resetTransform();
        // Shifts strip column a and row r0 to the scratch origin.
        painter.translate(-a, -r0);
        painter.drawPolygon(*shape);

        const int columns = b - a;
        for (int r = r0; r < r1; ++r) {
            QRgb *line = reinterpret_cast<QRgb *>(scratch.scanLine(r - r0));
            int first = 0;
            while (first < columns && line[first] == 0)
                ++first;
            if (first < columns) {
                int last = columns - 1;
                // Cannot run off the row: line[first] is already known to be non-zero.
                while (line[last] == 0)
                    --last;
                // offset indexes the row's first alpha in values; zeros between first and last are
                // stored as well.
                const Run run{r, a + first, last - first + 1, int(values.size())};
                values.resize(values.size() + run.length);
                uchar *out = reinterpret_cast<uchar *>(values.data()) + run.offset;
                for (int x = first; x <= last; ++x)
                    out[x - first] = uchar(qAlpha(line[x]));
                runs.append(run);
            }
            // Clears the whole strip width of the row so the scratch is transparent again for the
            // next strip.
            std::memset(line, 0, size_t(stripWidth) * sizeof(QRgb));
        }
    }
}

void FillMask::composite(QImage &target, const RowRanges &limit) const
{
    const uchar *data = reinterpret_cast<const uchar *>(values.constData());
    for (const Run &run : runs) {
        if (run.row >= limit.rows() || run.row >= target.height())
            continue;
        const int c0 = std::max(run.x0, limit.x0(run.row));
        // Columns are cut to the run, the row's limit range and the target width; rows past the
        // limit or the target are skipped above.
        const int c1 = std::min({run.x0 + run.length, limit.x1(run.row), target.width()});
        if (c0 >= c1)
            continue;
        QRgb *line = reinterpret_cast<QRgb *>(target.scanLine(run.row));
        const uchar *alpha = data + run.offset + (c0 - run.x0);
        for (int x = c0; x < c1; ++x, ++alpha) {
            const uint a = *alpha;
            if (a == 0)
                continue;
            const uint inv = 255 - a;
            const QRgb p = line[x];
            // Source-over with the premultiplied red source (a,0,0,a), result forced opaque: a=128
            // over (0,255,0) gives red 128 and green byteMul(255,127) = 127.
            line[x] = qRgb(int(a + byteMul(uint(qRed(p)), inv)), int(byteMul(uint(qGreen(p)), inv)),
                           int(byteMul(uint(qBlue(p)), inv)));
        }
    }
}

void FillMask::addExtent(RowRanges &ranges) const
{
    for (const Run &run : runs)
        ranges.add(run.row, run.x0, run.x0 + run.length);
}

// ---------------------------------------------------------------- strokes

namespace {

QRect markOf(const QPointF *points, int count, int x0, int x1, int reach)
{
    // Builds the rectangle a piece may paint: its columns, and its y extent widened by reach plus
    // one. For y in [10.3, 20.7] with reach 3, top is 6 and bottom 25.
    double minY = points[0].y();
    double maxY = minY;
    for (int i = 1; i < count; ++i) {
        minY = std::min(minY, points[i].y());
        maxY = std::max(maxY, points[i].y());
    }
    const double limit = 1.0e6;
    // NaN fails both comparisons, so NaN or huge coordinates yield a very tall rectangle in place
    // of an overflowing cast.
    if (!(minY > -limit) || !(maxY < limit))
        return QRect(x0, -1000000, x1 - x0, 2000000);
    const int top = int(std::floor(minY)) - reach - 1;
    const int bottom = int(std::ceil(maxY)) + reach + 1;
    return QRect(x0, top, x1 - x0, bottom - top + 1);
}

} // namespace

void savePixels(const QImage &image, const QRect &r, QVector<QRgb> &out)
{
    // r must lie inside image; rows top..bottom are inclusive, stored row after row.
    out.resize(r.width() * r.height());
    QRgb *dst = out.data();
    for (int y = r.top(); y <= r.bottom(); ++y, dst += r.width())
        std::memcpy(dst, reinterpret_cast<const QRgb *>(image.constScanLine(y)) + r.left(),
                    size_t(r.width()) * sizeof(QRgb));
}

bool pixelsMatch(const QImage &image, const QRect &r, const QVector<QRgb> &saved)
{
    // A size mismatch, such as a never-filled buffer, counts as changed.
    if (saved.size() != r.width() * r.height())
        return false;
    const QRgb *src = saved.constData();
    for (int y = r.top(); y <= r.bottom(); ++y, src += r.width())
        if (std::memcmp(src, reinterpret_cast<const QRgb *>(image.constScanLine(y)) + r.left(),
                        size_t(r.width()) * sizeof(QRgb))
            != 0)
            return false;
    return true;
}

void restorePixels(QImage &image, const QRect &r, const QVector<QRgb> &saved)
{
    const QRgb *src = saved.constData();
    for (int y = r.top(); y <= r.bottom(); ++y, src += r.width())
        std::memcpy(reinterpret_cast<QRgb *>(image.scanLine(y)) + r.left(), src, size_t(r.width()) * sizeof(QRgb));
}

namespace {

bool samePoints(const QVector<QPointF> &kept, const QPointF *points, int count)
{
    // Compares bytes: 0.0 and -0.0 differ, while identical NaN bit patterns match.
    return kept.size() == count && std::memcmp(kept.constData(), points, size_t(count) * sizeof(QPointF)) == 0;
}

} // namespace

int StrokePieces::bytes() const
{
    int total = 0;
    for (const Piece &p : pieces)
        total += int((p.points.size() * sizeof(QPointF)) + (p.below.size() + p.after.size()) * sizeof(QRgb));
    return total;
}

void strokeInStrips(QPainter &painter, QImage &image, const QPolygonF &line, int stripWidth, int reach,
                    StrokePieces &cache, QVector<QRect> &marks)
{
    const int width = image.width();
    const int height = image.height();
    const int n = line.size();
    // Fewer than two points: drawn directly, with no mark and no cache use.
    if (n < 2) {
        painter.drawPolyline(line);
        return;
    }
    // One piece: drawn from its points, or copied when nothing about it
    // changed since it was saved.
    auto piece = [&](const QPointF *points, int count, int x0, int x1, bool clip) {
        const QRect mark = markOf(points, count, x0, x1, reach);
        // The mark is reported whether the piece is then drawn or copied.
        marks.append(mark);
        const QRect area = mark & image.rect();
        // Grows the cache when this frame has more pieces than any earlier frame; beginFrame
        // rewinds next.
        if (cache.next == cache.pieces.size())
            cache.pieces.append(StrokePieces::Piece());
        StrokePieces::Piece &kept = cache.pieces[cache.next++];
        const bool still = samePoints(kept.points, points, count) && kept.rect == area;
        // Copies only when the pixels beneath still match the saved ones, because the drawn result
        // depends on them as well as on the points.
        if (still && kept.saved && pixelsMatch(image, area, kept.below)) {
            restorePixels(image, area, kept.after);
            return;
        }
        // Pixels are saved on the second frame with unchanged points, so a curve that moves every
        // frame saves none.
        const bool save = still && !area.isEmpty();
        if (save)
            savePixels(image, area, kept.below);
        if (clip)
            painter.setClipRect(QRect(x0, 0, x1 - x0, height));
        painter.drawPolyline(points, count);
        if (save)
            savePixels(image, area, kept.after);
        kept.saved = save;
        kept.rect = area;
        if (!still) {
            kept.points.resize(count);
            std::memcpy(kept.points.data(), points, size_t(count) * sizeof(QPointF));
        }
    };
    double minX = line.first().x();
    double maxX = minX;
    for (const QPointF &p : line) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
    }
    const int firstCol = std::max(0, int(std::floor(minX)) - reach - 1);
    const int endCol = std::min(width, int(std::ceil(maxX)) + reach + 2);
    // A span that fits in one strip is drawn as a single piece, without clipping.
    if (endCol - firstCol <= stripWidth) {
        piece(line.constData(), n, firstCol, endCol, false);
        return;
    }
    // Adds the pen's reach to the margin, so the piece includes every segment whose marks can
    // reach into its columns.
    const int margin = reach + PieceMargin;
    int j0 = 0;
    for (int a = firstCol; a < endCol; a += stripWidth) {
        const int b = std::min(a + stripWidth, endCol);
        while (j0 + 1 < n && line[j0 + 1].x() <= a - margin)
            ++j0;
        int j1 = j0;
        while (j1 < n - 1 && line[j1].x() < b + margin)
            ++j1;
        piece(line.constData() + j0, j1 - j0 + 1, a, b, true);
    }
    painter.setClipping(false);
}

} // namespace ChartLayers
