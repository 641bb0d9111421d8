#include "slaveinputview.h"

SlaveInputViewBase::SlaveInputViewBase(int unit, Chartview *chart, QWidget *parent)
    : SlaveLeastPage(Input, unit, chart, parent)
{
}

void SlaveInputViewBase::LoadChannel(int item) { showItem(item); }
void SlaveInputViewBase::ResizeCurve() {}
void SlaveInputViewBase::RefreshCurve() { drawCurve(); }
void SlaveInputViewBase::ExpanderPresent() {}
void SlaveInputViewBase::ExpanderAbsent() {}
void SlaveInputViewBase::setSynchronized(int, int, int, int, int, int, int) {}
void SlaveInputViewBase::Open_ExpandA_slot() {}
void SlaveInputViewBase::Open_ExpandB_slot() {}
