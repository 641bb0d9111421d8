#pragma once
// The unit send dialog: routes one input channel (1-16) to a unit's eight
// outputs and two effects and carries the bridge monitor switch. It works
// for its own unit while that unit is edited (own-unit mode), or, opened
// from the other unit's input page, as a bridge that routes the other unit's
// channel across (bridge mode). Each click is stored and sent at once; the
// dialog refreshes itself from the store every time it is shown.
// SlaveA_Send and SlaveB_Send fix the unit.

#include <QByteArray>
#include <QDialog>

class QButtonGroup;
class QShowEvent;
class Ui_Slave_Send;
struct UnitByteBlock;
struct ChannelRecord;

class SlaveSendBase : public QDialog {
    Q_OBJECT
public:
    enum class Mode { OwnUnit, Bridge, Refused };

    ~SlaveSendBase() override;

    int unit() const { return m_unit; }
    Ui_Slave_Send *form() const { return ui; }
    int shownChannel() const { return m_channel; }
    bool isReady() const { return m_ready; }

    // Opened from the other unit's input page (a bridge from that unit's
    // channel), or for this unit's own; the page that opens it says which.
    void setBridge(bool bridge) { m_bridge = bridge; }
    // What it was opened for, while the window still shows that side;
    // otherwise it edits nothing.
    Mode mode() const;

    void RetranslateLabels();
    void SetTitleText(const QString &text);
    void SetMonitorVisible(bool visible);
    // Fills every control from the store and centres the dialog on the desktop.
    void RefreshFromData();
    void UpdateButtonStyle(int k);

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);

public slots:
    void setSynchronized(int type, int item, int index, int val = 0);
    void allButtonSlot_SW(int num);
    void on_horizontalSlider_EFF1_VOL_SEND_valueChanged(int value);
    void on_horizontalSlider_EFF2_VOL_SEND_valueChanged(int value);
    void on_toolButton_ToPFLS_SW_clicked();

protected:
    SlaveSendBase(int unit, QWidget *parent);
    void showEvent(QShowEvent *event) override;

private:
    // The channel selectedItem names, or -1 when it is no unit channel 1-16.
    static int channelOfSelection();
    ChannelRecord *record() const;       // this unit's record of the shown channel
    int otherUnit() const;
    int sideUnit() const;  // the unit its frames go to: the one whose page opened it
    UnitByteBlock &otherBlock() const;   // the other unit's block (the bridge bytes)
    void effectSend(int n, int value);
    void showEffectSend(int n);
    void showMonitor();
    void send(int code, int sub);
    // The link open and the units the edit addresses present; else the dialog says why and closes.
    bool reachable();

    Ui_Slave_Send *ui;
    int m_unit;
    int m_channel = -1;
    bool m_ready = false;
    bool m_bridge = false;
    QButtonGroup *m_outputs;
};
