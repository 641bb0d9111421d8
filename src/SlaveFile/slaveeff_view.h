#pragma once
// The expander unit's effects page (effect returns 1 and 2), as far as the
// page container needs it. SlaveAEFF_View and SlaveBEFF_View fix the unit.

#include "slaveleastpage.h"

class SlaveEffViewBase : public SlaveLeastPage {
    Q_OBJECT
public:
    // Shows an effect return of the unit; any other number changes nothing.
    void LoadItem(int item);
    void ResizeCurve();
    void RefreshCurve();

public slots:
    void onParamInit();
    void setSynchronized(int type, int item, int a, int b = 0, int c = 0, int d = 0, int e = 0);

protected:
    SlaveEffViewBase(int unit, Chartview *chart, QWidget *parent);
};
