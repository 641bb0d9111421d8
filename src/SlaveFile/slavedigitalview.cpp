#include "slavedigitalview.h"

SlaveDigitalViewBase::SlaveDigitalViewBase(int unit, Chartview *chart, QWidget *parent)
    : SlaveLeastPage(Digital, unit, chart, parent)
{
}

void SlaveDigitalViewBase::ShowDigital(int item) { showItem(item); }
void SlaveDigitalViewBase::RefreshCutLabels() {}
void SlaveDigitalViewBase::ReloadEqCurve() { drawCurve(); }
