#include "slaveselectview.h"

SlaveSelectViewBase::SlaveSelectViewBase(int unit, QWidget *parent) : QWidget(parent), m_unit(unit) {}

void SlaveSelectViewBase::RefreshAll() {}
void SlaveSelectViewBase::SetLevelBarLeft(int) {}
void SlaveSelectViewBase::SetLevelBarRight(int) {}
void SlaveSelectViewBase::UpdateVumeter() {}
