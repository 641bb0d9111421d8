#pragma once
// The expander unit's input channel page (channels 1-16): gain, delay,
// filters and the five-band EQ on the unit's chart, gate, compressor, the
// sends to four effects and twelve AUX buses, L/R routing, pan, monitor, the
// copy menu and the unit send dialog. The shared input-page machinery does
// the work from this page's profile over the unit's channel table and byte
// block; SlaveAInputView and SlaveBInputView fix the unit, the send dialog
// and the names of the bridge signal and slot.

#include "inputpagebase.h"

class QAction;
class QMenu;
class QToolButton;
class SlaveSendBase;
class Ui_SlaveInputView;

class SlaveInputViewBase : public InputPageBase {
    Q_OBJECT
    Q_PROPERTY(int unit READ unit CONSTANT)
public:
    ~SlaveInputViewBase() override;

    Ui_SlaveInputView *form() const { return ui; }
    int unit() const { return profile().unit; }
    SlaveSendBase *sendDialog() const { return m_dialog; }
    QMenu *copyMenu() const { return m_copyMenu; }
    // The entry that copies onto channel k (0..15), nullptr outside.
    QAction *copyAction(int k) const { return k >= 0 && k < Channels ? m_copyActions[k] : nullptr; }

    static const Profile &pageProfile(int unit);
    // MonitorOn look when the flag is non-zero, else the plain switch-off look.
    static void SetMonitorStyle(QToolButton *button, int flag);

    // Echo actions of this page only.
    enum OwnEcho : int {
        EchoRefreshId = EchoPageOwn,  // RefreshItem(value)
        EchoPrePostRow,
        EchoMonitor,
        EchoRouteSide,
        EchoAuxLevel,
        EchoFxSendAndPan,
        EchoCurveAndMonitor,
        EchoCopyDone,
    };

signals:
    // The container relays it to the window, as the output page's; nothing
    // on this page disables the window today.
    void interfaceEnabled(bool on);

public slots:
    void CopyMenu_slot(QAction *action);

protected slots:
    // Routing buttons are switches 0 (L) and 1 (R) of the page's group.
    void LR_ButtonClick_slot(int num) { allButtonSlot_SW(num); }
    void on_horizontalSlider_Gain_valueChanged(int value) { editValue(EditGain, value); }
    void on_horizontalSlider_Start_time_Gate_valueChanged(int value) { editValue(EditGateAttack, value); }
    void on_horizontalSlider_release_Gate_valueChanged(int value) { editValue(EditGateRelease, value); }
    void on_horizontalSlider_Limiter_Gate_valueChanged(int value) { editValue(EditGateThreshold, value); }
    void on_horizontalSlider_Hold_valueChanged(int value) { editValue(EditGateHold, value); }
    void on_horizontalSlider_Delay_valueChanged(int value) { editValue(EditDelay, value); }
    void on_horizontalSlider_EFF1_VOL_SEND_valueChanged(int value) { editFxSend(0, value); }
    void on_horizontalSlider_EFF2_VOL_SEND_valueChanged(int value) { editFxSend(1, value); }
    void on_horizontalSlider_EFF3_VOL_SEND_valueChanged(int value) { editFxSend(2, value); }
    void on_horizontalSlider_EFF4_VOL_SEND_valueChanged(int value) { editFxSend(3, value); }
    void on_toolButton_ToPFLM_SW_clicked();

protected:
    using DialogFactory = SlaveSendBase *(*)(QWidget *parent);
    SlaveInputViewBase(int unit, DialogFactory makeDialog, Chartview *chart, QWidget *parent);

    // Opens this unit's send dialog: for the own unit (monitor hidden) or as
    // the bridge the other unit's page asked for (monitor shown).
    void openSendDialog(bool bridge);
    // Asks the other unit's page to open its dialog as a bridge.
    virtual void requestBridge() = 0;

    void loadExtras() override;
    void retranslateExtras() override;
    void applyEcho(int action, int item, int sub) override;
    void expandClicked(int which) override;

private:
    static constexpr int Channels = 16;
    int shownChannel() const { return shownItem() - unitInputItemNumber(); }
    static int unitInputItemNumber();
    void buildCopyMenu();
    void enableCopyActions();
    void copyDone(int item, int target);

    Ui_SlaveInputView *ui;
    SlaveSendBase *m_dialog = nullptr;
    QMenu *m_copyMenu = nullptr;
    QAction *m_copyActions[Channels] = {};
};
