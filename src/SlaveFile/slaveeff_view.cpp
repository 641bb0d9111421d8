#include "slaveeff_view.h"

SlaveEffViewBase::SlaveEffViewBase(int unit, Chartview *chart, QWidget *parent)
    : SlaveLeastPage(Effects, unit, chart, parent)
{
}

void SlaveEffViewBase::LoadItem(int item) { showItem(item); }
void SlaveEffViewBase::ResizeCurve() {}
void SlaveEffViewBase::RefreshCurve() { drawCurve(); }
void SlaveEffViewBase::onParamInit() {}
void SlaveEffViewBase::setSynchronized(int, int, int, int, int, int, int) {}
