#include "ddoublespinbox.h"

#include <QKeyEvent>
#include <QWheelEvent>

DDoubleSpinBox::DDoubleSpinBox(QWidget *parent) : QDoubleSpinBox(parent) {}

void DDoubleSpinBox::wheelEvent(QWheelEvent *event)
{
    // Swallowed: scrolling a page must not edit the box under the pointer, and
    // must not scroll the page either while the pointer rests on a box.
    event->accept();
}

void DDoubleSpinBox::keyPressEvent(QKeyEvent *event)
{
    enterPressed = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QDoubleSpinBox::keyPressEvent(event);
}

void DDoubleSpinBox::stepBy(int steps)
{
    QDoubleSpinBox::stepBy(steps);
    emit editingFinished();
}
