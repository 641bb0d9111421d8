#pragma once
// The expander unit's digital input page (item 16), as far as the page
// container needs it. SlaveADigitalView and SlaveBDigitalView fix the unit.

#include "slaveleastpage.h"

class SlaveDigitalViewBase : public SlaveLeastPage {
    Q_OBJECT
public:
    // Acts only on the digital item.
    void ShowDigital(int item);
    void RefreshCutLabels();
    void ReloadEqCurve();

protected:
    SlaveDigitalViewBase(int unit, Chartview *chart, QWidget *parent);
};
