#include "K_selectview.h"

K_SelectView::K_SelectView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("K_SelectView"));
}

void K_SelectView::RefreshAll() {}
void K_SelectView::UpdateLinkIndicators() {}
void K_SelectView::setProgressMeterL(int) {}
void K_SelectView::setProgressMeterR(int) {}
void K_SelectView::setSynchronized(int, int, int, int, int, int, int) {}
void K_SelectView::UpdateVumeter() {}
