#pragma once
// Input channel page of expander unit A.

#include "slaveinputview.h"

class SlaveAInputView : public SlaveInputViewBase {
    Q_OBJECT
public:
    SlaveAInputView(Chartview *chart, QWidget *parent);

signals:
    // Asks unit B's page to open its send dialog as a bridge.
    void Open_ExpandB();

public slots:
    // Unit B's page asks for this unit's send dialog as a bridge.
    void Open_ExpandA_slot() { openSendDialog(true); }

protected:
    void requestBridge() override;
};
