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
    // Redraws the shown item's curve from the store.
    virtual void refreshCurve() = 0;
    virtual void expanderPresent() {}
    virtual void expanderAbsent() {}
};
