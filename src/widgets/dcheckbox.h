#pragma once
// The forms' check box: a click anywhere on the widget toggles it.

#include <QCheckBox>

class DCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit DCheckBox(QWidget *parent = nullptr);

protected:
    bool hitButton(const QPoint &pos) const override;
};
