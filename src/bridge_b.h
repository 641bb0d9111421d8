#pragma once
// The unit-B send dialog (see expandersenddialog.h). Its window title is "Bridge".

#include "expandersenddialog.h"

class Bridge_B : public ExpanderSendDialog {
    Q_OBJECT
public:
    explicit Bridge_B(QWidget *parent = nullptr) : ExpanderSendDialog(Target::UnitB, "Bridge", parent) {}
};
