#pragma once
// Detail page of one mono input channel: gain, phantom power, PAD or
// frequency shift (by console generation), phase, delay, pan, L/R routing,
// filters and the five-band EQ on the shared chart, gate, compressor, effect
// and AUX sends, the stereo link and the copy dialog. The shared input-page
// machinery does the work; this class adds the mono page's own parts.

#include "inputpagebase.h"

class Copyview;
class Ui_InputView;

class InputView : public InputPageBase {
    Q_OBJECT
public:
    explicit InputView(Chartview *chart, QWidget *parent = nullptr);
    ~InputView() override;

    Ui_InputView *form() const { return ui; }
    Copyview *copyDialog() const { return m_copy; }

    // The stereo-link partner the console's pairing rule (linkMode) gives a
    // mono input: mode 0 pairs 1-2, 3-4 ..., mode 1 pairs n with n + half
    // the mono count. -1 when the item is no mono input or the mode is unknown.
    static int linkPartnerFor(int item);

    static const Profile &pageProfile();

signals:
    void interfaceEnabled(bool on);

private slots:
    void Copy_Slot();
    void on_horizontalSlider_Gain_valueChanged(int value) { editValue(EditGain, value); }
    void on_horizontalSlider_EFF1_VOL_SEND_valueChanged(int value) { editFxSend(0, value); }
    void on_horizontalSlider_EFF2_VOL_SEND_valueChanged(int value) { editFxSend(1, value); }
    void on_horizontalSlider_Start_time_Gate_valueChanged(int value) { editValue(EditGateAttack, value); }
    void on_horizontalSlider_release_Gate_valueChanged(int value) { editValue(EditGateRelease, value); }
    void on_horizontalSlider_Limiter_Gate_valueChanged(int value) { editValue(EditGateThreshold, value); }
    void on_horizontalSlider_Hold_valueChanged(int value) { editValue(EditGateHold, value); }
    void on_horizontalSlider_EFF3_VOL_SEND_valueChanged(int value) { editFxSend(2, value); }
    void on_horizontalSlider_EFF4_VOL_SEND_valueChanged(int value) { editFxSend(3, value); }
    void on_horizontalSlider_Delay_valueChanged(int value) { editValue(EditDelay, value); }
    void on_horizontalSlider_MFX_valueChanged(int value) { editValue(EditFreqShift, value); }

protected:
    void loadExtras() override;
    int customSwitchTarget(const SwitchSpec &spec) const override;
    void runCustomSwitch(const SwitchSpec &spec, int target) override;
    void refreshCustomSwitch(const SwitchSpec &spec) override;
    void beforeEdit(Edit edit, int value) override;
    void afterAuxStore(int send, int value) override;

private:
    // `partner`: the partner to link with, or NotLinked to undo the link.
    void setLink(int partner);

    Ui_InputView *ui;
    Copyview *m_copy = nullptr;
};
