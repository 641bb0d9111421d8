#pragma once
// Effects page of expander unit A.

#include "slaveA_send.h"
#include "slaveeff_view.h"

class SlaveAEFF_View : public SlaveEffViewBase {
    Q_OBJECT
public:
    SlaveAEFF_View(Chartview *chart, QWidget *parent) : SlaveEffViewBase(1, new SlaveA_Send(nullptr), chart, parent) {}
};
