#include "slavemainview.h"

#include "store.h"

SlaveMainViewBase::SlaveMainViewBase(int unit, QWidget *parent) : QWidget(parent), m_unit(unit) {}

void SlaveMainViewBase::SelectItem(int item)
{
    selectedItem = item;
}

void SlaveMainViewBase::SetLeftLedLevel(int) {}
void SlaveMainViewBase::SetRightLedLevel(int) {}
void SlaveMainViewBase::ExpanderPresent() {}
void SlaveMainViewBase::UpdateVumeter() {}
