#pragma once
// The AUX bus page hosted by the console page: the bus page (buspage.h) with
// the AUX profile, its delay captions and the copy dialog.

#include "buspage.h"

class Copyview;
class Ui_OutputView;

class OutputView : public BusPage {
    Q_OBJECT
public:
    explicit OutputView(Chartview *chart, QWidget *parent = nullptr);
    ~OutputView() override;

    Ui_OutputView *form() const { return ui; }
    Copyview *copyDialog() const { return copyView; }
    void UpdateDelayLabels() override;

    static const Profile &pageProfile();

signals:
    void interfaceEnabled(bool on);

private slots:
    void Copy_Slot();
    void on_horizontalSlider_Delay_valueChanged(int value) { editValue(EditDelayLeft, value); }
    void on_horizontalSlider_MF_valueChanged(int value) { editValue(EditFreqShift, value); }

protected:
    void loadRows(int item) override;

private:
    Ui_OutputView *ui;
    Copyview *copyView = nullptr;
};
