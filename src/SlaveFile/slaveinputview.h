#pragma once
// The expander unit's input channel page (channels 1-16), as far as the page
// container needs it: loading a channel onto the unit's chart, the chart
// hooks, console reports and the bridge request between the units.
// SlaveAInputView and SlaveBInputView fix the unit.

#include "slaveleastpage.h"

class SlaveInputViewBase : public SlaveLeastPage {
    Q_OBJECT
public:
    // Shows channel `item` (0..15); any other number changes nothing.
    void LoadChannel(int item);
    void ResizeCurve();
    void RefreshCurve();
    void ExpanderPresent();
    void ExpanderAbsent();

signals:
    // Asks the other unit's page to open its send dialog (bridge).
    void Open_ExpandA();
    void Open_ExpandB();

public slots:
    void setSynchronized(int type, int item, int a, int b = 0, int c = 0, int d = 0, int e = 0);
    // The other unit asks this unit's send dialog to open.
    void Open_ExpandA_slot();
    void Open_ExpandB_slot();

protected:
    SlaveInputViewBase(int unit, Chartview *chart, QWidget *parent);
};
