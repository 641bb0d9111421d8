/*
 * Builds unit A's channel-strip overview: the shared base with unit number 1.
 */
#include "slaveA_selectview.h"

SlaveAselectview::SlaveAselectview(QWidget *parent) : SlaveSelectViewBase(1, parent) {}
