#pragma once
// Pieces of the EQ chart's picture that are kept between redraws, and the
// strip-wise drawing that makes long outlines cheap.
//
// The raster engine scan-converts an antialiased outline in horizontal bands
// and walks the whole outline again for every band; an outline as wide as a
// large chart overflows its cell pool and is walked many times over. The
// helpers here draw such outlines as narrow vertical pieces instead. A piece
// keeps every edge that reaches into its columns unchanged and closes itself
// outside them, so each pixel receives exactly the coverage, and the same
// blend, that drawing the whole outline at once gives it.

#include <QImage>
#include <QPolygonF>
#include <QVector>

class QBrush;
class QPainter;

namespace ChartLayers {

// Per image row, one half-open column range [x0, x1); empty where x0 >= x1.
class RowRanges {
public:
    void reset(int rows);
    void add(int row, int x0, int x1);
    void addAll(int width);
    bool isEmpty() const { return !any; }
    int rows() const { return int(x0s.size()); }
    int x0(int row) const { return x0s[row]; }
    int x1(int row) const { return x1s[row]; }

private:
    QVector<int> x0s;
    QVector<int> x1s;
    bool any = false;
};

// The pixels one band's fill leaves on a transparent picture. The fill
// colour is pure red, so every premultiplied pixel is (a, 0, 0, a) and only
// its alpha is kept, as runs of one row each.
class FillMask {
public:
    // Fills `outline` (x rising, closed along its first and last points' row)
    // with `brush` into a width x height picture, strip by strip through
    // `scratch`, a transparent premultiplied image at least `stripWidth`
    // wide and `height` high that is left transparent again.
    void render(const QPolygonF &outline, const QBrush &brush, int width, int height, QImage &scratch);
    void clear();
    // Blends the fill over `target` (an opaque 32-bit image) as the painter
    // blends a premultiplied source over it, within `limit`.
    void composite(QImage &target, const RowRanges &limit) const;
    void addExtent(RowRanges &ranges) const;
    bool isEmpty() const { return runs.isEmpty(); }
    int bytes() const { return int(values.size()) + int(runs.size() * sizeof(Run)); }

private:
    struct Run {
        int row;
        int x0;
        int length;
        int offset;
    };
    QVector<Run> runs;
    QByteArray values;
};

// The pieces of a stroke as last drawn. A piece whose points and the pixels
// under it are as last time is copied in instead of drawn: drawing it
// depends on nothing else. Pieces are saved only once they stood still for
// a frame, so a curve that moves every frame costs no copies.
struct StrokePieces {
    void beginFrame() { next = 0; }
    void clear() { pieces.clear(); }
    int bytes() const;

    struct Piece {
        QVector<QPointF> points;
        QRect rect;
        bool saved = false;
        QVector<QRgb> below;
        QVector<QRgb> after;
    };
    QVector<Piece> pieces;
    int next = 0;
};

// Strokes a polyline (x rising) with the painter's pen on `image`, in
// pieces of `stripWidth` columns each clipped to its columns; `reach` is how
// far the pen's marks extend beyond a point (half the width, caps, joins and
// antialiasing). Appends the rectangles it may have painted to `marks`.
void strokeInStrips(QPainter &painter, QImage &image, const QPolygonF &line, int stripWidth, int reach,
                    StrokePieces &cache, QVector<QRect> &marks);

// Copies of the pixels of one rectangle (inside `image`), for pictures that
// are kept as the pixels they left.
void savePixels(const QImage &image, const QRect &r, QVector<QRgb> &out);
bool pixelsMatch(const QImage &image, const QRect &r, const QVector<QRgb> &saved);
void restorePixels(QImage &image, const QRect &r, const QVector<QRgb> &saved);

constexpr int StripWidth = 128;
constexpr int CurveStripWidth = 64;

} // namespace ChartLayers
