#pragma once
// The expander unit's output page (outputs 1-8, 11-band EQ), as far as the
// page container needs it. SlaveAOutputView and SlaveBOutputView fix the unit.

#include "slaveleastpage.h"

class SlaveOutputViewBase : public SlaveLeastPage {
    Q_OBJECT
public:
    // Shows an output of the unit; any other number changes nothing.
    void ShowOutput(int item);
    void RefreshCutLabels();
    void ReloadEqCurve();

public slots:
    void setSynchronized(int type, int item, int a, int b = 0, int c = 0, int d = 0, int e = 0);

protected:
    SlaveOutputViewBase(int unit, Chartview *chart, QWidget *parent);
};
