#include "pagecontainer.h"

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
    if (page && page->widget() == pageStack->currentWidget())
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
