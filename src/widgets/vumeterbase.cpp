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
    // A caption set since the last paint shows with this repaint, as it would
    // with a full one.
    if (!m_layersValid) {
        update();
        return;
    }
    // Only the part of the bar between the old and the new level edge changes
    // on screen. The band is widened to whole eighths of the bar, so that the
    // dirty rectangles of a strip's meters share a few edges and the window's
    // dirty region stays simple however many meters change.
    const QRect &body = m_look.body[bar];
    const double step = body.height() / 8.0;
    const double top = std::floor((body.height() - qMax(before, after)) / step) * step;
    const double bottom = std::ceil((body.height() - qMin(before, after)) / step) * step;
    update(deviceRect(QRectF(body.x(), body.y() + top, qMax(body.width(), m_look.coverWidth), bottom - top)));
}

void VumeterBase::setColorBg(const QColor &color)
{
    m_colorBg = color;
    m_layersValid = false;
    update();
}
void VumeterBase::setColorValue(const QColor &color) { m_colorValue = color; update(); }
void VumeterBase::setColorHigh(const QColor &color)
{
    m_colorHigh = color;
    m_layersValid = false;
    update();
}
void VumeterBase::setColorLow(const QColor &color)
{
    m_colorLow = color;
    m_layersValid = false;
    update();
}
void VumeterBase::setValueDim(int dim) { m_valueDim = dim; update(); }
void VumeterBase::setLeftValue(double value) { storeBarValue(0, value); }
void VumeterBase::setRightValue(double value) { storeBarValue(1, value); }
void VumeterBase::setText(const QString &text)
{
    // No repaint: the new caption shows at the next paint.
    m_text = text;
    m_layersValid = false;
}

void VumeterBase::setBackdrop(const QColor &color)
{
    m_backdrop = color;
    setAttribute(Qt::WA_OpaquePaintEvent, color.isValid() && color.alpha() == 255);
    m_layersValid = false;
    update();
}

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

namespace {
QLinearGradient barGradient(int end, const QColor &high, const QColor &mid, const QColor &low)
{
    QLinearGradient bar(50, 0, 50, end);
    bar.setSpread(QGradient::PadSpread);
    bar.setColorAt(0, high);
    bar.setColorAt(0.3, mid);
    bar.setColorAt(0.5, low);
    bar.setColorAt(1.0, low);
    return bar;
}

void toLogical(QPainter &painter)
{
    painter.setWindow(0, 0, VumeterBase::LogicalWidth, VumeterBase::LogicalHeight);
    painter.setRenderHint(QPainter::Antialiasing);
}
}  // namespace

void VumeterBase::paintUnderLayer(QPainter &painter) const
{
    const VumeterLook &look = m_look;
    toLogical(painter);
    // Frame.
    painter.setPen(QPen(m_colorBg, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient face(85, 250, 95, 250);
    face.setSpread(QGradient::PadSpread);
    face.setColorAt(0, m_colorBg.darker(60));
    face.setColorAt(1, m_colorBg);
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(10, 5, 80, 530), look.faceRoundness, look.faceRoundness, Qt::RelativeSize);
    // Caption.
    if (look.caption) {
        painter.setPen(QPen(m_colorText, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setFont(captionFont(look.captionPointSize));
        painter.drawText(look.captionRect, Qt::AlignCenter, m_text);
    }
    // Bar bodies in the painter's default pen.
    painter.setPen(QPen());
    painter.setBrush(barGradient(look.gradientEnd, m_colorHigh, m_colorMid, m_colorLow));
    for (int b = 0; b < look.bars; ++b) {
        if (look.barRoundness > 0)
            painter.drawRoundedRect(look.body[b], look.barRoundness, look.barRoundness, Qt::RelativeSize);
        else
            painter.drawRect(look.body[b]);
    }
}

void VumeterBase::paintOverLayer(QPainter &painter) const
{
    const VumeterLook &look = m_look;
    toLogical(painter);
    painter.setPen(QPen(QColor(20, 20, 20), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int k = 2; k <= 15; ++k) {
        const int y = 500 - (89 * k) / 3;
        for (int b = 0; b < look.bars; ++b)
            painter.drawLine(look.segmentX[b][0], y, look.segmentX[b][1], y);
    }
}

void VumeterBase::updateLayers()
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (m_layersValid && m_lit.size() == pixels)
        return;
    // Both pictures of the meter: every bar lit, and every bar under its
    // cover. A paint copies from the one or the other by the level, so a
    // level change costs two copies of the changed band and no drawing.
    auto layer = [&](QPixmap &pm, bool covered) {
        pm = QPixmap(pixels);
        pm.setDevicePixelRatio(dpr);
        pm.fill(m_backdrop.isValid() ? m_backdrop : QColor(Qt::transparent));
        QPainter painter(&pm);
        paintUnderLayer(painter);
        if (covered) {
            painter.setWindow(0, 0, LogicalWidth, LogicalHeight);
            for (int b = 0; b < m_look.bars; ++b)
                paintCover(painter, b, m_look.body[b].height());
        }
        if (m_look.segments)
            paintOverLayer(painter);
    };
    layer(m_lit, false);
    layer(m_dark, true);
    m_layersValid = true;
}

namespace {
// The outline QPainter::drawRect gives in the default pen (black, width 1),
// drawn as four fills with square corners: far cheaper than a stroke under
// the scaled window, and the same but for sub-pixel corners.
void outline(QPainter &painter, const QRectF &r)
{
    const QColor black(0, 0, 0);
    painter.fillRect(QRectF(r.left() - 0.5, r.top() - 0.5, r.width() + 1, 1), black);
    painter.fillRect(QRectF(r.left() - 0.5, r.bottom() - 0.5, r.width() + 1, 1), black);
    if (r.height() > 1) {
        painter.fillRect(QRectF(r.left() - 0.5, r.top() + 0.5, 1, r.height() - 1), black);
        painter.fillRect(QRectF(r.right() - 0.5, r.top() + 0.5, 1, r.height() - 1), black);
    }
}
}  // namespace

void VumeterBase::paintCover(QPainter &painter, int bar, double coverHeight) const
{
    const VumeterLook &look = m_look;
    const QRect &body = look.body[bar];
    const QRectF cover(body.x(), body.y(), look.coverWidth, coverHeight);
    if (look.barRoundness > 0) {
        painter.setPen(QPen());
        painter.setBrush(look.cover);
        painter.drawRoundedRect(cover, look.barRoundness, look.barRoundness, Qt::RelativeSize);
    } else {
        painter.fillRect(cover, look.cover);
        outline(painter, cover);
    }
}

double VumeterBase::coverHeightOf(int bar) const
{
    const int b = (bar == 1 && m_look.bars == 2) ? 1 : 0;
    return m_look.body[b].height() - litHeightOf(bar);
}

void VumeterBase::paintEvent(QPaintEvent *)
{
    const VumeterLook &look = m_look;
    updateLayers();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_lit);
    // Over each bar, the covered picture down to the level edge, and the
    // cover's lower edge in the default pen. The painter's own transform is
    // kept: when the widget is rendered into its parent (grab, render) it
    // carries the offset.
    const double sx = double(width()) / LogicalWidth;
    const double sy = double(height()) / LogicalHeight;
    const qreal dpr = m_dark.devicePixelRatio();
    for (int b = 0; b < look.bars; ++b) {
        const QRect &body = look.body[b];
        const double coverHeight = coverHeightOf(b);
        if (coverHeight <= 0)
            continue;
        // The cover with its outline: half a logical unit around the rectangle.
        const int left = int(std::floor((body.x() - 1) * sx));
        const int right = int(std::ceil((body.x() + look.coverWidth + 1) * sx));
        const int top = int(std::floor((body.y() - 1) * sy));
        const int bottom = int(std::lround((body.y() + coverHeight) * sy));
        const QRect target = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & rect();
        if (target.isEmpty())
            continue;
        const QRectF source(target.x() * dpr, target.y() * dpr, target.width() * dpr, target.height() * dpr);
        painter.drawPixmap(QRectF(target), m_dark, source);
    }
    painter.save();
    toLogical(painter);
    for (int b = 0; b < look.bars; ++b) {
        const QRect &body = look.body[b];
        const double coverHeight = coverHeightOf(b);
        if (coverHeight > 0 && coverHeight < body.height())
            painter.fillRect(QRectF(body.x() - 0.5, body.y() + coverHeight - 0.5, look.coverWidth + 1, 1),
                             QColor(0, 0, 0));
    }
    painter.restore();
}
