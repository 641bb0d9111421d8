/*
 * A QSlider with an optional upper cap on its value, a double-click that jumps to a fixed position
 * and a wheel that moves one unit per event. When ticks are on both sides, it also paints a scale
 * behind the handle. The cap is applied when it is set and again at every paint, so a value raised
 * past it is pulled back on the next repaint.
 */
#include "dslider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWheelEvent>

DSlider::DSlider(QWidget *parent) : QSlider(parent) {}

void DSlider::setValueCap(int cap)
{
    m_valueCap = cap;
    applyCap();
}

void DSlider::applyCap()
{
    // -1 means no cap. Only a value above the cap is pulled down to it.
    if (m_valueCap != -1 && m_valueCap < value())
        setValue(m_valueCap);
}

void DSlider::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    setSliderPosition(DoubleClickPosition);
}

void DSlider::wheelEvent(QWheelEvent *event)
{
    // Exactly one unit per event whatever the steps, so a fine fader stays fine;
    // accepted so that a scrolling page never moves under the pointer as well.
    const int delta = event->angleDelta().y();
    // Only the sign of the delta matters, never its size.
    if (delta > 0) {
        if (value() < maximum())
            setValue(value() + 1);
    } else if (value() > minimum()) {
        setValue(value() - 1);
    }
    event->accept();
}

void DSlider::paintEvent(QPaintEvent *event)
{
    applyCap();
    // The scale is drawn first so the base slider paints over it.
    if (tickPosition() == QSlider::TicksBothSides)
        paintScale();
    QSlider::paintEvent(event);
}

void DSlider::paintScale()
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);

    const int right = width() - 1;
    // Eight major steps between 20 px margins. A 360 px slider gives major 40 and minor 10, with
    // full-width lines at 20, 60 and so on to 340.
    const float major = float(height() - 40) / 8.0f;
    const float minor = major / 4.0f;

    QPainter painter(this);
    painter.setPen(QPen(QColor(150, 150, 150), 1, Qt::SolidLine, Qt::SquareCap));
    for (int i = 0; i <= 8; ++i) {
        const int y = int(20 + i * major);
        painter.drawLine(1, y, right, y);
    }
    painter.setPen(QPen(QColor(100, 100, 100), 1, Qt::SolidLine, Qt::SquareCap));
    for (int i = 0; i < 8; ++i) {
        // Three minor ticks per step, drawn on both sides of the groove with a 10 px gap on each
        // side.
        for (int j = 1; j <= 3; ++j) {
            const int y = int(20 + i * major + j * minor);
            painter.drawLine(1, y, groove.left() - 10, y);
            painter.drawLine(groove.right() + 11, y, right, y);
        }
    }
}
