#pragma once
// Effects page of expander unit B.

#include "slaveB_send.h"
#include "slaveeff_view.h"

class SlaveBEFF_View : public SlaveEffViewBase {
    Q_OBJECT
public:
    SlaveBEFF_View(Chartview *chart, QWidget *parent) : SlaveEffViewBase(2, new SlaveB_Send(nullptr), chart, parent) {}
};
