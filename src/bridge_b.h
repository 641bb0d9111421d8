#pragma once
// Send of the selected console item to expander unit B (see bridge_a.h).

#include "bridge_a.h"

class Bridge_B : public ExpanderSendDialog {
    Q_OBJECT
public:
    explicit Bridge_B(QWidget *parent = nullptr) : ExpanderSendDialog(2, parent) {}
};
