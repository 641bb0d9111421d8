#pragma once
// Digital input page of expander unit A.

#include "slavedigitalview.h"

class SlaveADigitalView : public SlaveDigitalViewBase {
    Q_OBJECT
public:
    SlaveADigitalView(Chartview *chart, QWidget *parent) : SlaveDigitalViewBase(1, chart, parent) {}
};
