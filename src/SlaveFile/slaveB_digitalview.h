#pragma once
// Digital input page of expander unit B.

#include "slavedigitalview.h"

class SlaveBDigitalView : public SlaveDigitalViewBase {
    Q_OBJECT
public:
    SlaveBDigitalView(Chartview *chart, QWidget *parent) : SlaveDigitalViewBase(2, chart, parent) {}
};
