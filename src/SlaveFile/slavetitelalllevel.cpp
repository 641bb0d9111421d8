#include "slavetitelalllevel.h"

SlaveTitelalllevelBase::SlaveTitelalllevelBase(int unit, QWidget *parent) : QWidget(parent), m_unit(unit) {}

void SlaveTitelalllevelBase::setLevelValue() {}
