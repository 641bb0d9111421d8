#include "slaveoutputview.h"

SlaveOutputViewBase::SlaveOutputViewBase(int unit, Chartview *chart, QWidget *parent)
    : SlaveLeastPage(Output, unit, chart, parent)
{
}

void SlaveOutputViewBase::ShowOutput(int item) { showItem(item); }
void SlaveOutputViewBase::RefreshCutLabels() {}
void SlaveOutputViewBase::ReloadEqCurve() { drawCurve(); }
void SlaveOutputViewBase::setSynchronized(int, int, int, int, int, int, int) {}
