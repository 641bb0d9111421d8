#pragma once
// Input channel page of expander unit A.

#include "slaveinputview.h"

class SlaveAInputView : public SlaveInputViewBase {
    Q_OBJECT
public:
    SlaveAInputView(Chartview *chart, QWidget *parent) : SlaveInputViewBase(1, chart, parent) {}
};
