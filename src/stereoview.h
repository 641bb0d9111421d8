#pragma once
// Detail page of the two stereo inputs (one page, switched between them when
// an item is loaded): gain, phase, pan, L/R routing, filters and the
// five-band EQ on the shared chart, gate, compressor and AUX sends. The
// shared input-page machinery does the work; this class adds the stereo
// page's own parts: the pre/post buttons on a mapper of their own and the
// echoes that take their value from the echo's sub-index.

#include "inputpagebase.h"

class QSignalMapper;
class Ui_StereoView;

class StereoView : public InputPageBase {
    Q_OBJECT
public:
    explicit StereoView(Chartview *chart, QWidget *parent = nullptr);
    ~StereoView() override;

    Ui_StereoView *form() const { return ui; }

    static const Profile &pageProfile();

    // Echo actions of this page only.
    enum OwnEcho : int {
        EchoGateOnFromSub = EchoPageOwn,
        EchoAllPrePost,
    };

private slots:
    void OutSend_ToolButton_ButtonClick_slot(int row);
    void on_horizontalSlider_Gain_valueChanged(int value) { editValue(EditGain, value); }
    void on_horizontalSlider_Start_time_Gate_valueChanged(int value) { editValue(EditGateAttack, value); }
    void on_horizontalSlider_release_Gate_valueChanged(int value) { editValue(EditGateRelease, value); }
    void on_horizontalSlider_Limiter_Gate_valueChanged(int value) { editValue(EditGateThreshold, value); }
    void on_horizontalSlider_Hold_valueChanged(int value) { editValue(EditGateHold, value); }

protected:
    void loadExtras() override;
    void retranslateExtras() override;
    void applyEcho(int action, int item, int sub) override;

private:
    void showPrePost(int rows);

    Ui_StereoView *ui;
    QSignalMapper *m_prePostMapper = nullptr;
};
