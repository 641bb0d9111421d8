/*
 * A QSlider that paints its value as text on the handle and drags the handle by the point where it
 * was grabbed. setValueWithText sets the value and takes its text from valueText, which chooses a
 * scale by the slider's maximum. paintEvent draws the style's slider, then the text. The press
 * only records the grab offset and skips QSlider's own handling, so mouseMoveEvent is the only
 * mouse path that changes the value.
 */
#include "cs_slider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

CS_Slider::CS_Slider(QWidget *parent) : QSlider(parent), rangeMin(minimum()), rangeMax(maximum()) {}

void CS_Slider::setMinimum(int min)
{
    QSlider::setMinimum(min);
    // paintEvent reads rangeMax to choose the larger "-∞" font.
    rangeMin = min;
}

void CS_Slider::setMaximum(int max)
{
    QSlider::setMaximum(max);
    rangeMax = max;
}

void CS_Slider::setValueWithText(int v)
{
    QAbstractSlider::setValue(v);
    m_handleText = valueText(v, maximum());
    shownValue = v;
    update();
}

QString CS_Slider::valueText(int v, int maximum)
{
    auto signedText = [](const char *sign, double x) { return QLatin1String(sign) + QString::number(x, 'f', 1); };
    // Fader scale, built in pieces. It moves 2 dB per step up to 34 (34 reads -52.0), then 0.4 dB
    // per step up to 134 (100 reads -24.0). Smaller steps follow up to 0dB at 190 and +10.0 at
    // 250.
    if (maximum == 250) {
        if (v <= 0)
            return QStringLiteral("-∞");
        if (v <= 34)
            return signedText("-", (60 - v) * 2.0);
        if (v <= 134)
            return signedText("-", (160 - v) * 0.4);
        if (v <= 159)
            return signedText("-", (135 - v) * 5.0 / 25.0 + 10.0);
        if (v <= 189)
            return signedText("-", (160 - v) * 5.0 / 30.0 + 5.0);
        if (v == 190)
            return QStringLiteral("0dB");
        if (v <= 214)
            return signedText("+", (v - 190) * 5.0 / 25.0);
        return signedText("+", (v - 215) * 5.0 / 35.0 + 5.0);
    }
    if (maximum == 240) {
        // Gain scale: 0.1 dB per step around 0 at 120, so 95 reads "-2.5" and 240 reads "+12.0".
        if (v < 120)
            return signedText("-", (120 - v) / 10.0);
        if (v == 120)
            return QStringLiteral("0.0");
        return signedText("+", (v - 120) / 10.0);
    }
    return QString();
}

QRect CS_Slider::handleRect() const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
}

void CS_Slider::mousePressEvent(QMouseEvent *event)
{
    const QRect handle = handleRect();
    // The pointer's offset from the handle's leading edge, kept so the handle moves exactly as far
    // as the pointer.
    grabOffset = orientation() == Qt::Vertical ? event->pos().y() - handle.top() : event->pos().x() - handle.left();
    event->accept();
    emit sliderReleased();
}

void CS_Slider::mouseMoveEvent(QMouseEvent *event)
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    int pos, sliderMin, sliderMax;
    if (orientation() == Qt::Vertical) {
        pos = event->pos().y() - grabOffset;
        sliderMin = groove.y();
        sliderMax = groove.bottom() - handle.height() + 1;
    } else {
        pos = event->pos().x() - grabOffset;
        sliderMin = groove.x();
        // The last position of the handle's leading edge. The usable span is the groove minus one
        // handle length.
        sliderMax = groove.right() - handle.width() + 1;
    }
    // opt.upsideDown, set by initStyleOption, flips the mapping for vertical sliders so the
    // minimum sits at the bottom.
    const int v = QStyle::sliderValueFromPosition(minimum(), maximum(), pos - sliderMin, sliderMax - sliderMin,
                                                  opt.upsideDown);
    event->accept();
    setValueWithText(v);
}

void CS_Slider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &painter, this);

    // No text is drawn if the value was never set through setValueWithText or the maximum is
    // neither 250 nor 240.
    if (m_handleText.isEmpty())
        return;
    // The "-∞" sign reads better a little larger than the numbers.
    textFont.setPointSize(rangeMax == 250 && shownValue == 0 ? 14 : 10);
    painter.setFont(textFont);
    painter.setPen(Qt::white);
    painter.drawText(handleRect(), Qt::AlignCenter, m_handleText);
}
