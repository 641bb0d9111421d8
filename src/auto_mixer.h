#pragma once
// The automatic-mixer dialog, modeless child of the main window: places mono
// input channels into the slots of the mixer's two groups X and Y, empties a
// slot or a whole group, and switches the mixer. Every edit goes to the store
// and is sent at once; the console's changes reload the dialog.

#include <QByteArray>
#include <QDialog>

#include <memory>

class QButtonGroup;
class QListWidgetItem;
class QToolButton;
class Ui_Auto_Mixer;

class Auto_Mixer : public QDialog {
    Q_OBJECT
public:
    explicit Auto_Mixer(QWidget *parent = nullptr);
    ~Auto_Mixer() override;

    // The form's texts keep the language they were built in; the window title
    // follows language changes by itself.
    void RetranslateLabels();

    Ui_Auto_Mixer *form() const { return ui.get(); }
    int selectedSlot() const { return m_selected; }

    // The slot's button, group (1 X, 2 Y) and position within the group.
    QToolButton *slotButton(int slot) const;
    static int groupOf(int slot);
    static int positionOf(int slot);
    // "CH5" -> 4; -1 for a text that names no mono input of the model.
    static int channelOfText(const QString &text);

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);

public slots:
    void allButton_AutoMixGroup(int num);
    void on_listWidget_CH_itemDoubleClicked(QListWidgetItem *item);
    void on_listWidget_CH_currentRowChanged(int currentRow);
    void on_toolButton_Clear_X_clicked();
    void on_toolButton_Clear_Y_clicked();
    void on_toolButton_Switch_clicked();
    // Types 248 (a slot or the switch changed) and 242 with a = 248 (a group
    // emptied) reload the dialog; (242, item, 9) and all else leave it alone.
    void setSynchronized(int type, int item, int a, int b, int c, int d, int e);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refreshView();
    void highlightSlot(int slot);
    void showSwitch();
    void clearGroup(int group);
    // Shows or hides the list row of a channel; a row index outside the list moves nothing.
    void setRowHidden(int channel, bool hidden);
    void markChannel(int channel, int slot);
    void send(int channel, int sub, int value);

    std::unique_ptr<Ui_Auto_Mixer> ui;
    QButtonGroup *slotGroup = nullptr;
    bool m_ready = false;
    int m_selected = -1;  // no slot until one is clicked
};
