/*
 * Builds unit B's channel-strip overview: the shared base with unit number 2.
 */
#include "slaveB_selectview.h"

SlaveBselectview::SlaveBselectview(QWidget *parent) : SlaveSelectViewBase(2, parent) {}
