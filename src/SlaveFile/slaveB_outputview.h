#pragma once
// Output page of expander unit B.

#include "slaveoutputview.h"

class SlaveBOutputView : public SlaveOutputViewBase {
    Q_OBJECT
public:
    SlaveBOutputView(Chartview *chart, QWidget *parent) : SlaveOutputViewBase(2, chart, parent) {}
};
