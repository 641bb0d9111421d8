/*
 * A press anywhere inside the widget's rectangle counts as a hit on the box.
 */
#include "dcheckbox.h"

DCheckBox::DCheckBox(QWidget *parent) : QCheckBox(parent) {}

bool DCheckBox::hitButton(const QPoint &pos) const
{
    return QRect(0, 0, width(), height()).contains(pos);
}
