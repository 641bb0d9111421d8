#pragma once
// Output page of expander unit A.

#include "slaveoutputview.h"

class SlaveAOutputView : public SlaveOutputViewBase {
    Q_OBJECT
public:
    SlaveAOutputView(Chartview *chart, QWidget *parent) : SlaveOutputViewBase(1, chart, parent) {}
};
