#pragma once
// A vertical fader whose handle shows its value as text (fader or gain
// scale). The handle is dragged from where it was grabbed; it never jumps.

#include <QFont>
#include <QSlider>

class CS_Slider : public QSlider
{
    Q_OBJECT
public:
    explicit CS_Slider(QWidget *parent = nullptr);

    void setMinimum(int min);
    void setMaximum(int max);
    void setValueWithText(int v);

    // The handle text of v for the slider's maximum: 250 the fader scale,
    // 240 the gain scale, anything else no text.
    static QString valueText(int v, int maximum);

    QString handleText() const { return m_handleText; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect handleRect() const;

    QString m_handleText;
    int shownValue = 0;
    int rangeMin;
    int rangeMax;
    int grabOffset = 0;
    QFont textFont;
};
