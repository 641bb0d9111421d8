#pragma once
// The MAIN bus page: the bus page for the one MAIN item, 31 EQ bands, pan and
// separate left and right delays; no setting section, copy or routing.

#include "buspage.h"

class Ui_MainOutputView;

class MainOutputView : public BusPage {
    Q_OBJECT
public:
    explicit MainOutputView(Chartview *chart, QWidget *parent = nullptr);
    ~MainOutputView() override;

    Ui_MainOutputView *form() const { return ui; }

    static const Profile &pageProfile();

private slots:
    void on_horizontalSlider_Pan_valueChanged(int value) { editValue(EditPan, value); }
    void on_horizontalSlider_Delay_L_valueChanged(int value) { editValue(EditDelayLeft, value); }

protected:
    void loadRows(int item) override;
    void bandEchoSeen(int item) override;

private:
    Ui_MainOutputView *ui;
};
