/*
 * Routes chart events to the page that is active now: a curve edit, a band focus or a resize.
 * RefreshCurve and resetEq instead reach the page matching the item's kind, which may be hidden.
 * Reset frames are emitted only after the curve shows the defaults.
 */
#include "pagecontainer.h"

#include "eqdefaults.h"

#include <QEvent>

void PageContainer::EQ_ValueChange(GEQ_Param Param)
{
    if (ContainerPage *page = activePage())
        page->onCurveChanged(Param);
}

void PageContainer::selectChang(int num)
{
    if (ContainerPage *page = activePage())
        page->focusBand(num);
}

void PageContainer::EQ_ViewSizeChange()
{
    if (ContainerPage *page = activePage())
        page->resizeCurve();
}

void PageContainer::RefreshCurve(int item)
{
    if (ContainerPage *page = pageOfKind(item))
        page->eqReset(item);
}

void PageContainer::resetEq(Side side, int item)
{
    const QVector<BuiltFrame> frames = EqDefaults::reset(side, item);
    // The store now holds the defaults; the curve in view must show them.
    RefreshCurve(item);
    for (const BuiltFrame &built : frames)
        emit CommunicationWrite(built.check, built.frame);
}

void PageContainer::changeEvent(QEvent *event)
{
    // A language change relabels the page and is not passed on to QWidget.
    if (event->type() == QEvent::LanguageChange) {
        RetranslateLabels();
        return;
    }
    QWidget::changeEvent(event);
}
