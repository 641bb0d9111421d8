#pragma once
// Common body of the level meters: the fields, slots and painting shared by
// NewVumeter1/2/3 and Vumeter2, which differ only in their look (VumeterLook).
// A meter shows exactly the last value it was given: no timer, no peak hold.
// Painting uses a fixed 100 x 540 logical window stretched over the widget.

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

struct VumeterLook {
    int bars;                // 1 or 2 bars drawn
    QRect body[2];           // bar bodies, logical units
    int coverWidth;          // width of the dark cover over the unlit part
    int barRoundness;        // 0: square bars, else relative roundness
    QColor cover;            // colour of the cover
    int gradientEnd;         // y where the bar gradient reaches its end
    int faceRoundness;       // relative roundness of the face
    bool segments;           // draw the segment lines
    int segmentX[2][2];      // x from/to of the segment lines per bar
    bool caption;            // draw the caption
    QRect captionRect;
    int captionPointSize;
    QColor defaultBg;
    const char *defaultText;
};

class VumeterBase : public QWidget
{
    Q_OBJECT
public:
    static constexpr int LogicalWidth = 100;
    static constexpr int LogicalHeight = 540;

    double leftValue() const { return m_leftValue; }
    double rightValue() const { return m_rightValue; }
    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    int valueDim() const { return m_valueDim; }
    QColor colorBg() const { return m_colorBg; }
    QColor colorValue() const { return m_colorValue; }
    QColor colorHigh() const { return m_colorHigh; }
    QColor colorMid() const { return m_colorMid; }
    QColor colorLow() const { return m_colorLow; }
    QColor colorText() const { return m_colorText; }
    QString text() const { return m_text; }
    QColor backdrop() const { return m_backdrop; }
    const VumeterLook &look() const { return m_look; }

    // Lit height in logical units of a bar of the given height. Values outside
    // the range (possible after a range change) are drawn at its ends; an empty
    // range (min equal to max) draws an empty bar.
    static double litHeight(double value, double min, double max, double barHeight);
    // Height of the lit part of bar 0 (left) or 1 (right), logical units.
    double litHeightOf(int bar) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueLChanged(double value);
    void valueRChanged(double value);

public slots:
    void setColorBg(const QColor &color);
    void setColorValue(const QColor &color);
    void setColorHigh(const QColor &color);
    void setColorLow(const QColor &color);
    void setValueDim(int dim);
    void setLeftValue(double value);
    void setRightValue(double value);
    void setMinValue(double value);
    void setMaxValue(double value);
    void setText(const QString &text);
    // The colour behind the meter. An opaque backdrop makes the meter paint
    // every pixel of its own, so a level change repaints only the meter and
    // not the (style-sheet painted) widgets behind it. The form that places
    // the meter names the colour of what it stands on; invalid: see-through.
    void setBackdrop(const QColor &color);

protected:
    VumeterBase(const VumeterLook &look, QWidget *parent);
    void paintEvent(QPaintEvent *event) override;

private:
    void updateLayers();
    void paintUnderLayer(QPainter &painter) const;
    void paintOverLayer(QPainter &painter) const;
    // The cover over the unlit part of a bar, `coverHeight` logical units high.
    void paintCover(QPainter &painter, int bar, double coverHeight) const;
    double coverHeightOf(int bar) const;
    double clamped(double value) const;
    void storeBarValue(int bar, double value);
    QRect deviceRect(const QRectF &logical) const;

    const VumeterLook &m_look;
    double m_leftValue = 0;
    double m_rightValue = 0;
    double m_minValue = 0;
    double m_maxValue = 127;
    int m_valueDim = 15;
    QColor m_colorBg;
    QColor m_colorValue = QColor(255, 255, 255);
    QColor m_colorHigh = QColor(255, 0, 0);
    QColor m_colorMid = QColor(255, 180, 0);
    QColor m_colorLow = QColor(80, 255, 0);
    QColor m_colorText = QColor(210, 210, 210);
    QString m_text;
    QColor m_backdrop;
    // Only the covers move with the levels. The whole meter with every bar
    // lit and with every bar covered changes only with size, colours or
    // caption, so it is drawn once into these pixmaps; a paint copies the
    // covered part of each bar from the one and the rest from the other.
    QPixmap m_lit;
    QPixmap m_dark;
    bool m_layersValid = false;
};
