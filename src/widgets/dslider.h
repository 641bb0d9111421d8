#pragma once
// The forms' slider: one value unit per wheel notch, a double-click to the
// nominal position 120, and a painted scale when ticks are on both sides.

#include <QSlider>

class DSlider : public QSlider
{
    Q_OBJECT
public:
    explicit DSlider(QWidget *parent = nullptr);

    // Upper limit the slider may show; -1 (the default) means none.
    int valueCap() const { return m_valueCap; }
    void setValueCap(int cap);

    // Where a double-click puts the slider (the 0 dB mark of the fader scale).
    static constexpr int DoubleClickPosition = 120;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyCap();
    void paintScale();

    int m_valueCap = -1;
};
