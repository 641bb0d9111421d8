#pragma once
// The MAIN bus page: the bus page for the one MAIN item, 31 EQ bands.

#include "outputview.h"

class MainOutputView : public BusPage {
    Q_OBJECT
public:
    explicit MainOutputView(Chartview *chart, QWidget *parent = nullptr);
    bool acceptsItem(int item) const override;
};
