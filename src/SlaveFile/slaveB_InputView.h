#pragma once
// Input channel page of expander unit B.

#include "slaveinputview.h"

class SlaveBInputView : public SlaveInputViewBase {
    Q_OBJECT
public:
    SlaveBInputView(Chartview *chart, QWidget *parent) : SlaveInputViewBase(2, chart, parent) {}
};
