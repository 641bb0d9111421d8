#pragma once
// The MAIN bus page: the bus page for the one MAIN item, 31 EQ bands.

#include "outputview.h"

class MainOutputView : public BusPage {
    Q_OBJECT
public:
    explicit MainOutputView(Chartview *chart, QWidget *parent = nullptr);
    ~MainOutputView() override;
    bool acceptsItem(int item) const override;
    Ui_MainOutputView *form() const { return ui; }

private:
    Ui_MainOutputView *ui;
};
