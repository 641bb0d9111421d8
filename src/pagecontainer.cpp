#include "pagecontainer.h"

#include "widgethelpers.h"

#include <QEvent>
#include <QStackedLayout>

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

void PageContainer::refreshCurveIfShown(ContainerPage *page) const
{
    // Out of view (another container in front) the page reloads from the
    // store when it is shown; drawing now would be work nobody sees.
    if (page && page->widget() == pageStack->currentWidget() && WidgetHelpers::isInView(page->widget()))
        page->refreshCurve();
}

void PageContainer::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        RetranslateLabels();
        return;
    }
    QWidget::changeEvent(event);
}
