#include "outputview.h"

#include "store.h"

#define OUTPUTVIEW_FORM_HEADER "ui_outputview.h"
#include OUTPUTVIEW_FORM_HEADER

#include <QToolButton>

BusPage::BusPage(Chartview *chart, int bands, const char *name, QWidget *parent)
    : QWidget(parent), m_chart(chart), m_bands(bands)
{
    setObjectName(QString::fromLatin1(name));
}

BusPage::~BusPage() = default;

void BusPage::LoadChannel(int item)
{
    if (acceptsItem(item))
        m_shownItem = item;
}

// Band editing of the bus pages is not built yet: the chart calls arrive and
// change nothing, so nothing unchecked reaches the store.
void BusPage::FocusBand(int) {}
void BusPage::OnCurveChanged(GEQ_Param) {}
void BusPage::ResizeCurve() {}
void BusPage::RefreshCurve() {}

void BusPage::ExpanderAbsent()
{
    if (m_expand)
        m_expand->hide();
}

void BusPage::setSynchronized(int, int, int, int, int, int, int) {}

OutputView::OutputView(Chartview *chart, QWidget *parent)
    : BusPage(chart, 15, "OutputView", parent), ui(new Ui_OutputView)
{
    ui->setupUi(this);
    setExpandButton(ui->toolButton_Expand);
    ui->toolButton_Expand->hide();
}

OutputView::~OutputView() { delete ui; }

bool OutputView::acceptsItem(int item) const { return Store::isAuxItem(item); }
