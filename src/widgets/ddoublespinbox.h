#pragma once
// The forms' Q boxes: the wheel never changes them, and every step commits at
// once (editingFinished) as if the user had finished typing.

#include <QDoubleSpinBox>

class DDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit DDoubleSpinBox(QWidget *parent = nullptr);

    // True when the last key pressed in the box was Return or Enter.
    bool isEnterPressed() const { return enterPressed; }

    void stepBy(int steps) override;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool enterPressed = false;
};
