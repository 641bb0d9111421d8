#pragma once
// The feedback suppressor dialog of one feedback unit, a modeless child of the
// main window: six bands (switch, gain, frequency and Q on one slider), the
// AUTO switch, the source channels and the sends. Every edit is stored and
// sent at once; console changes arrive through setSynchronized; every show
// reloads the widgets from the store and puts the bands back in Gain mode.

#include <QByteArray>
#include <QDialog>

#include <cstdint>

class DSlider;
class QPushButton;
class QSignalMapper;
class QToolButton;
class QWidget;
class Ui_K_FeedBackDialog;
struct FeedbackRecord;

class K_FeedBackDialog : public QDialog {
    Q_OBJECT
public:
    explicit K_FeedBackDialog(int unitItem, QWidget *parent = nullptr);
    ~K_FeedBackDialog() override;

    int unitItem() const { return m_unitItem; }
    // Captions in the current language, the model's send captions and the
    // window title; hides the send buttons the model does not use.
    void RetranslateLabels();

    Ui_K_FeedBackDialog *form() const { return ui; }

    // What a band's slider edits (the store's slider mode words).
    enum SliderMode { GainMode = 0, FreqMode = 1, QMode = 2 };

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void CHButtonClick_slot(int num);
    void OUTButtonClick_slot(int num);
    void MainButtonClick_Slot();
    void PEQ_SW_ButtonClick_slot(int num);
    void Gain_ButtonClick_slot(int num);
    void Freq_ButtonClick_slot(int num);
    void QVAL_ButtonClick_slot(int num);
    void PEQ_SliderChange_slot(int num);
    void setSynchronized(int type, int item, int index, int = 0, int = 0, int = 0, int = 0);

private:
    friend class TestFeedbackDialog;

    void RefreshFromData();
    void ShowGainMode(int band);
    void ShowFreqMode(int band);
    void ShowQMode(int band);
    void HideForModel();

    // The widget of an id, or nullptr outside the id range.
    QToolButton *GetCHButton(int id) const;
    QToolButton *GetOUTButton(int id) const;
    QToolButton *GetSWButton(int id) const;
    QPushButton *GetGainButton(int band) const;
    QPushButton *GetFreqButton(int band) const;
    QPushButton *GetQButton(int band) const;
    DSlider *GetPEQSlider(int band) const;

    FeedbackRecord *record() const;
    int unitIndex() const;
    int32_t *sourceWord(int channel) const;  // the channel's word for this unit, or nullptr
    int usedSendCount() const;
    void markMode(int band, int mode);
    void setSlider(int band, int minimum, int maximum, int value);
    void showBandValues(int band);
    void send(int code, int sub);

    Ui_K_FeedBackDialog *ui;
    int m_unitItem;
    bool refreshing = false;
    bool sliderGuard = false;
    QSignalMapper *sourceMapper;
    QSignalMapper *sendMapper;
    QSignalMapper *switchMapper;
    QSignalMapper *gainMapper;
    QSignalMapper *freqMapper;
    QSignalMapper *qMapper;
    QSignalMapper *sliderMapper;
};
