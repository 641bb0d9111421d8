#include "dcombobox.h"

#include <QWheelEvent>

DComboBox::DComboBox(QWidget *parent) : QComboBox(parent) {}

void DComboBox::wheelEvent(QWheelEvent *event)
{
    // Swallowed, as on the spin boxes: no change and no scrolling of the page.
    event->accept();
}
