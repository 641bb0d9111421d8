#include "mainoutputview.h"

#include "store.h"

MainOutputView::MainOutputView(Chartview *chart, QWidget *parent) : BusPage(chart, 31, "MainOutputView", parent) {}

bool MainOutputView::acceptsItem(int item) const { return item == mainItem; }
