/*
 * Gives hand-placed content its size-hint height and grows the frame and dialog by the same
 * shortfall.
 */
#include "dialogfit.h"

#include <QWidget>

void DialogFit::growToContent(QWidget *dialog, QWidget *frame, QWidget *content)
{
    if (!dialog || !frame || !content)
        return;
    const int need = content->sizeHint().height();
    const int margin = qMax(0, frame->width() - content->x() - content->width());
    // Example: content at y 10 needs 200 with margin 8 in a frame 190 high, so everything grows by
    // 28.
    const int grow = content->y() + need + margin - frame->height();
    if (grow <= 0)
        return;
    content->resize(content->width(), need);
    frame->setFixedHeight(frame->height() + grow);
    dialog->setFixedHeight(dialog->height() + grow);
}
