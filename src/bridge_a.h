#pragma once
// The unit-A send dialog (see expandersenddialog.h). Its window title is "BridgeA".

#include "expandersenddialog.h"

class Bridge_A : public ExpanderSendDialog {
    Q_OBJECT
public:
    explicit Bridge_A(QWidget *parent = nullptr) : ExpanderSendDialog(Target::UnitA, "BridgeA", parent) {}
};
