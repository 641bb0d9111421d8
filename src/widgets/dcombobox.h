#pragma once
// The forms' combo box: the mouse wheel never changes the selection.

#include <QComboBox>

class DComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit DComboBox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
