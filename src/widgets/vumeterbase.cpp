#include "vumeterbase.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

namespace {
const QFont &captionFont(int pointSize)
{
    // Built once per size: every meter of a strip shares them.
    auto make = [](int size) {
        QFont font(QStringLiteral("Microsoft Yahei"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSize(size);
        font.setWeight(57);
        font.setItalic(false);
        return font;
    };
    static const QFont large = make(38);
    static const QFont small = make(28);
    return pointSize == 28 ? small : large;
}
}  // namespace

VumeterBase::VumeterBase(const VumeterLook &look, QWidget *parent)
    : QWidget(parent), m_look(look), m_colorBg(look.defaultBg), m_text(QString::fromUtf8(look.defaultText))
{
}

QSize VumeterBase::sizeHint() const { return QSize(LogicalWidth, LogicalHeight); }
QSize VumeterBase::minimumSizeHint() const { return QSize(10, 54); }

double VumeterBase::litHeight(double value, double min, double max, double barHeight)
{
    if (!(max > min) || qIsNaN(value))
        return 0;
    const double fraction = (value - min) / (max - min);
    return qBound(0.0, fraction, 1.0) * barHeight;
}

double VumeterBase::litHeightOf(int bar) const
{
    const int b = (bar == 1 && m_look.bars == 2) ? 1 : 0;
    return litHeight(bar == 1 ? m_rightValue : m_leftValue, m_minValue, m_maxValue, m_look.body[b].height());
}

double VumeterBase::clamped(double value) const
{
    if (qIsNaN(value))
        return m_minValue;
    if (value > m_maxValue)
        return m_maxValue;
    if (value < m_minValue)
        return m_minValue;
    return value;
}

QRect VumeterBase::deviceRect(const QRectF &logical) const
{
    const double sx = double(width()) / LogicalWidth;
    const double sy = double(height()) / LogicalHeight;
    // Room for antialiasing and for the outline pen, which scales with the widget.
    const int margin = int(std::ceil(qMax(sx, sy))) + 1;
    const QRectF r(logical.x() * sx, logical.y() * sy, logical.width() * sx, logical.height() * sy);
    return r.toAlignedRect().adjusted(-margin, -margin, margin, margin) & rect();
}

void VumeterBase::storeBarValue(int bar, double value)
{
    double &stored = bar == 0 ? m_leftValue : m_rightValue;
    const double v = clamped(value);
    if (v == stored)
        return;
    const double before = litHeightOf(bar);
    stored = v;
    // A right value on a one-bar meter is kept but never drawn.
    if (bar >= m_look.bars)
        return;
    const double after = litHeightOf(bar);
    if (before == after)
        return;
    // Only the band between the old and the new level edge changes on screen.
    const QRect &body = m_look.body[bar];
    const double bottom = body.y() + body.height();
    const double top = bottom - qMax(before, after);
    const double low = bottom - qMin(before, after);
    update(deviceRect(QRectF(body.x(), top, qMax(body.width(), m_look.coverWidth), low - top)));
}

void VumeterBase::setColorBg(const QColor &color) { m_colorBg = color; update(); }
void VumeterBase::setColorValue(const QColor &color) { m_colorValue = color; update(); }
void VumeterBase::setColorHigh(const QColor &color) { m_colorHigh = color; update(); }
void VumeterBase::setColorLow(const QColor &color) { m_colorLow = color; update(); }
void VumeterBase::setValueDim(int dim) { m_valueDim = dim; update(); }
void VumeterBase::setLeftValue(double value) { storeBarValue(0, value); }
void VumeterBase::setRightValue(double value) { storeBarValue(1, value); }
void VumeterBase::setText(const QString &text) { m_text = text; }

void VumeterBase::setMinValue(double value)
{
    if (value > m_maxValue) {
        m_minValue = m_maxValue;
        m_maxValue = value;
    } else {
        m_minValue = value;
    }
    update();
}

void VumeterBase::setMaxValue(double value)
{
    if (value < m_minValue) {
        m_maxValue = m_minValue;
        m_minValue = value;
    } else {
        m_maxValue = value;
    }
    update();
}

void VumeterBase::paintEvent(QPaintEvent *event)
{
    const VumeterLook &look = m_look;
    QPainter painter(this);
    painter.setWindow(0, 0, LogicalWidth, LogicalHeight);
    painter.setRenderHint(QPainter::Antialiasing);

    // Frame and caption.
    painter.setPen(QPen(m_colorBg, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient face(85, 250, 95, 250);
    face.setSpread(QGradient::PadSpread);
    face.setColorAt(0, m_colorBg.darker(60));
    face.setColorAt(1, m_colorBg);
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(10, 5, 80, 530), look.faceRoundness, look.faceRoundness, Qt::RelativeSize);

    // Text through a scaled window is costly; skip it when only a bar changed.
    if (look.caption && event->region().intersects(deviceRect(look.captionRect))) {
        painter.setPen(QPen(m_colorText, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setFont(captionFont(look.captionPointSize));
        painter.drawText(look.captionRect, Qt::AlignCenter, m_text);
    }

    // Bars: the gradient body, then the cover over the unlit part.
    QLinearGradient bar(50, 0, 50, look.gradientEnd);
    bar.setSpread(QGradient::PadSpread);
    bar.setColorAt(0, m_colorHigh);
    bar.setColorAt(0.3, m_colorMid);
    bar.setColorAt(0.5, m_colorLow);
    bar.setColorAt(1.0, m_colorLow);
    painter.setPen(QPen());
    for (int b = 0; b < look.bars; ++b) {
        const QRect &body = look.body[b];
        const double value = b == 0 ? m_leftValue : m_rightValue;
        const double coverHeight = body.height() - litHeight(value, m_minValue, m_maxValue, body.height());
        const QRectF cover(body.x(), body.y(), look.coverWidth, coverHeight);
        painter.setBrush(bar);
        if (look.barRoundness > 0)
            painter.drawRoundedRect(body, look.barRoundness, look.barRoundness, Qt::RelativeSize);
        else
            painter.drawRect(body);
        painter.setBrush(look.cover);
        if (look.barRoundness > 0)
            painter.drawRoundedRect(cover, look.barRoundness, look.barRoundness, Qt::RelativeSize);
        else
            painter.drawRect(cover);
    }

    if (look.segments) {
        painter.setPen(QPen(QColor(20, 20, 20), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        for (int k = 2; k <= 15; ++k) {
            const int y = 500 - (89 * k) / 3;
            for (int b = 0; b < look.bars; ++b)
                painter.drawLine(look.segmentX[b][0], y, look.segmentX[b][1], y);
        }
    }
}
