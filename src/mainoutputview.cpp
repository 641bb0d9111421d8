#include "mainoutputview.h"

#include "store.h"

#define MAINOUTPUTVIEW_FORM_HEADER "ui_mainoutputview.h"
#include MAINOUTPUTVIEW_FORM_HEADER

MainOutputView::MainOutputView(Chartview *chart, QWidget *parent)
    : BusPage(chart, 31, "MainOutputView", parent), ui(new Ui_MainOutputView)
{
    ui->setupUi(this);
    setExpandButton(ui->toolButton_Expand);
}

MainOutputView::~MainOutputView() { delete ui; }

bool MainOutputView::acceptsItem(int item) const { return item == mainItem; }
