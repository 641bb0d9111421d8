#pragma once
// The send dialog of the unit last chosen (see expandersenddialog.h). Its
// window title is "Bridge".

#include "expandersenddialog.h"

// The output bus pages' send dialog.
class Bridge : public ExpanderSendDialog {
    Q_OBJECT
public:
    explicit Bridge(QWidget *parent = nullptr) : ExpanderSendDialog(Target::ChosenUnit, "Bridge", parent) {}
};
