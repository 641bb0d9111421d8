#pragma once
// The channel-strip overview of one expander unit (1 = A, 2 = B): sixteen
// input channels, the digital input (built, kept hidden), two effect returns
// and one of the unit's eight outputs at a time, with mute, monitor, 48V,
// faders, sends and meters. It reads and writes only its own unit's tables
// and edits only while unitMode names its unit. SlaveAselectview and
// SlaveBselectview fix the unit.

#include <QByteArray>
#include <QWidget>

class DSlider;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QSignalMapper;
class QSlider;
class QToolButton;
class Ui_Slaveselectview;
class Vumeter2;
struct UnitTables;

namespace SelectStrips {
struct InputStrip;
struct OutputStrip;
}

class SlaveSelectViewBase : public QWidget {
    Q_OBJECT
public:
    ~SlaveSelectViewBase() override;

    int unit() const { return m_unit; }
    Ui_Slaveselectview *form() const { return ui; }
    // Selector id 0..7 of the output shown, -1 before the first RefreshAll.
    int shownOutput() const { return currentOutput; }
    bool isReady() const { return ready; }

    // Sets every strip of the unit's overview from that unit's tables.
    void RefreshAll();
    // Three-segment level bars, 0..127; 128 and more are ignored.
    void SetLevelBarLeft(int level);
    void SetLevelBarRight(int level);

signals:
    void enterInterface(int item);
    void CommunicationWrite(QByteArray check, QByteArray frame);

public slots:
    void all_Button_allOut_slot(int num);
    void all_Button_enter_slot(int num);
    void all_Button_mute_slot(int num);
    void all_Button_PFL_slot(int num);
    void all_Button_48V_slot(int num);
    void all_Slider_Fader_slot(int num);
    void all_Button_send_SUB1_slot(int num);
    void all_Button_send_SUB2_slot(int num);
    void all_Button_send_SUB3_slot(int num);
    void all_Button_send_SUB4_slot(int num);
    void all_Button_send_SUB5_slot(int num);
    void all_Button_send_SUB6_slot(int num);
    void all_Button_send_SUB7_slot(int num);
    void all_Button_send_SUB8_slot(int num);
    void UpdateVumeter();

protected:
    SlaveSelectViewBase(int unit, QWidget *parent);
    void changeEvent(QEvent *event) override;

private:
    void InitButtonGroups();
    void InitFaderMapper();
    void RetranslateLabels();
    static void MapButton(QAbstractButton *button, QSignalMapper *mapper, int id);
    static void MapSlider(QSlider *slider, QSignalMapper *mapper, int id);

    UnitTables &tables() const;
    // Edits act only while the unit's pages address this unit.
    bool editsAllowed() const;

    // Strip lookups by unit item number; nullptr where the item has none.
    const SelectStrips::InputStrip *inputStrip(int item) const;
    const SelectStrips::OutputStrip *outputStrip(int item) const;
    DSlider *faderOf(int item) const;
    QLabel *levelOf(int item) const;
    QToolButton *muteOf(int item) const;
    QToolButton *pflOf(int item) const;
    // The record word of an item's mute or fader; nullptr for no strip item.
    int32_t *muteWord(int item) const;
    int32_t *faderWord(int item) const;

    void FaderToStore(int item);
    void showFader(int item);
    void ToggleSend(int output, int strip);
    void SetSendLook(int output, int strip);
    void SetSelectorLook(int output, bool selected);
    bool send(int code, int item, int sub = -1);

    Ui_Slaveselectview *ui;
    const int m_unit;
    QButtonGroup *enterGroup = nullptr;
    QButtonGroup *muteGroup = nullptr;
    QButtonGroup *pflGroup = nullptr;
    QButtonGroup *phantomGroup = nullptr;
    QButtonGroup *selectorGroup = nullptr;
    QSignalMapper *faderMapper = nullptr;
    int currentOutput = -1;
    bool ready = false;
};
