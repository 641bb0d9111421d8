#pragma once
// The spectrum-analyser settings dialog, a modeless child of the main window:
// the analyser switch, the source pages of the model, the colour choice and
// the pre/post text, above a response chart of its own.

#include <QByteArray>
#include <QDialog>

class QButtonGroup;
class QToolButton;
class Ui_RTA_Set;

class RTA_Set : public QDialog {
    Q_OBJECT
public:
    explicit RTA_Set(QWidget *parent = nullptr);
    ~RTA_Set() override;

    // Sets the switch's text and look from the store's analyser switch; sends nothing.
    void RefreshRtaButton();

    Ui_RTA_Set *form() const { return ui; }

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);
    void setSynchronized_sign(int type, int item, int a, int b = 0, int c = 0, int d = 0, int e = 0);

public slots:
    void allButtonSlot_Color(int num);
    void on_toolButton_RTA_clicked();
    void setSynchronized(int type, int item, int a, int b = 0, int c = 0, int d = 0, int e = 0);
    void on_toolButton_Rta_CH_clicked();
    void on_toolButton_RT_Close_clicked();
    void allButton_RTA_CH_Group_SW(int num);
    void on_toolButton_RT_Close_K32_clicked();
    void on_toolButton_Rta_color_clicked();
    void on_toolButton_Rta_Pre_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    friend class TestAnalyserDialog;

    // The source button of an item on the K24 or the K32 page, or nullptr.
    QToolButton *sourceButtonK24(int item) const;
    QToolButton *sourceButtonK32(int item) const;
    void showColorChoice(int color);
    void showSwitch(bool on);

    Ui_RTA_Set *ui;
    QButtonGroup *sourceGroup;
    QButtonGroup *colorGroup;
};
