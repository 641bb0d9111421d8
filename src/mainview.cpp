#include "mainview.h"

#include "store.h"

MainView::MainView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainView"));
}

void MainView::SelectItem(int item)
{
    selectedItem = item;
}

void MainView::RefreshCurve(int) {}
void MainView::RefreshLinkButton() {}
void MainView::ExpanderPresent() {}
void MainView::ExpanderAbsent() {}
void MainView::SetLeftLedLevel(int) {}
void MainView::SetRightLedLevel(int) {}

void MainView::setSynchronized(int type, int item, int a, int b, int c, int d, int e)
{
    // The detail pages hear every console change through the container.
    emit setSynchronized_sign(type, item, a, b, c, d, e);
}

void MainView::UpdateVumeter() {}
