#pragma once
// What a page container asks of any of its detail pages, on the console page
// and on the expander unit pages alike: the page widget and the chart
// operations it forwards. How a page is told to show an item is the
// container's own (DetailPageHooks, SlaveDetailPage).

#include "eqtypes.h"

class QWidget;

class ContainerPage {
public:
    virtual ~ContainerPage() = default;
    virtual QWidget *widget() const = 0;
    virtual void focusBand(int band) = 0;
    virtual void onCurveChanged(GEQ_Param param) = 0;
    // After a chart resize.
    virtual void resizeCurve() = 0;
    // The store holds the built-in EQ of `item`: the page that shows it
    // redraws its EQ section, at once in view, else when it is shown.
    virtual void eqReset(int item) = 0;
    virtual void expanderPresent() {}
    virtual void expanderAbsent() {}
};
