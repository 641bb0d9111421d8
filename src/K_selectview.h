#pragma once
// The console's channel overview: one strip per mono, stereo and digital
// input, effect return and DCA group, and one output strip for the chosen
// bus. Edits are stored and sent at once; the console's changes arrive
// through setSynchronized, meter levels through UpdateVumeter.

#include <QByteArray>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QToolButton;
class DSlider;
class Ui_K_SelectView;

class K_SelectView : public QWidget {
    Q_OBJECT
public:
    explicit K_SelectView(QWidget *parent = nullptr);
    ~K_SelectView() override;

    Ui_K_SelectView *form() const { return ui; }
    // The shown output bus: 0..11 AUX1..AUXC, 12 MAIN.
    int shownBus() const { return currentBus; }
    bool isReady() const { return ready; }

    // Sets every strip from the store.
    void RefreshAll();
    // Link frames and pair labels from the link partners.
    void UpdateLinkIndicators();
    // Three-segment bar meters, 0..127; 128 and more are ignored.
    void setProgressMeterL(int level);
    void setProgressMeterR(int level);

signals:
    void enterInterface(int item);
    void CommunicationWrite(QByteArray check, QByteArray frame);
    void Synchronized_sign(int type, int item, int value, int a = 0, int b = 0, int c = 0, int d = 0);

public slots:
    void all_Button_allOut_slot(int bus);
    void all_Button_enter_slot(int item);
    void all_DCA_Button_Clean_slot(int index);
    void all_IN_Button_mute_slot(int index);
    void all_DIG_ST_Button_mute_slot(int index);
    void all_Fx_Button_mute_slot(int index);
    void all_Out_Button_mute_slot(int index);
    void all_DCA_Button_mute_slot(int index);
    void all_IN_Button_PFL_slot(int index);
    void all_DIG_ST_Button_PFL_slot(int index);
    void all_Fx_Button_PFL_slot(int index);
    void all_Out_Button_PFL_slot(int index);
    void all_Button_48V_slot(int index);
    void all_Slider_Fader_slot(int item);
    void all_Slider_PAN_slot(int index);
    void all_ExSlider_PAN_slot(int index);
    void all_INButton_send_L_slot(int item);
    void all_INButton_send_R_slot(int item);
    void all_OutButton_send_L_slot(int index);
    void all_OutButton_send_R_slot(int index);
    void UpdateVumeter();
    void setSynchronized(int type, int item, int sub, int a = 0, int b = 0, int c = 0, int d = 0);

protected:
    void changeEvent(QEvent *event) override;

private:
    void HideUnusedStrips();
    void connectControls();
    void RetranslateLabels();

    // Widgets of an item's strip; nullptr where the item has none on this model.
    DSlider *faderOf(int item) const;
    QLabel *levelOf(int item) const;
    QToolButton *muteOf(int item) const;
    QToolButton *pflOf(int item) const;
    // The stored fader level of an item, or -1 when it has no fader here.
    int storedFader(int item) const;
    // The mono partner of a mono item named by its link word, or -1 when the
    // word names no other mono input of the model.
    int partnerOf(int item) const;

    void showBus(int bus);
    void MarkBusSelector(int bus, bool on);
    void FaderToStore(int item);
    void showFader(int item);
    void showSwitches(int item, bool mute, bool pfl);
    void showPan(int item);
    void SetMuteStyle(QAbstractButton *button, int value);
    void SetPflStyle(QAbstractButton *button, int value);
    void SetPhantomStyle(QAbstractButton *button, int value);
    void SetInputSendStyle(int side, int item);
    void SetOutputSendStyle(int side, int item);
    void ToggleInputSend(int side, int item);
    void ToggleOutputSend(int side, int item);
    // Toggles a switch word: 127 when it held 0, else 0. Returns the new value.
    static int toggled(int value);
    bool send(int code, int item, int sub = -1);

    Ui_K_SelectView *ui;
    int currentBus = -1;
    bool ready = false;
};
