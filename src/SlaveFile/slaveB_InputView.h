#pragma once
// Input channel page of expander unit B.

#include "slaveinputview.h"

class SlaveBInputView : public SlaveInputViewBase {
    Q_OBJECT
public:
    SlaveBInputView(Chartview *chart, QWidget *parent);

signals:
    // Asks unit A's page to open its send dialog as a bridge.
    void Open_ExpandA();

public slots:
    // Unit A's page asks for this unit's send dialog as a bridge.
    void Open_ExpandB_slot();

protected:
    void requestBridge() override { emit Open_ExpandA(); }
};
