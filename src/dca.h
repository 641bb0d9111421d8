#pragma once
// The DCA group dialog, modeless child of the main window: edits one of the
// eight DCA groups at a time (members, mute, level, clear) and sends every
// edit at once. Items held by another group are disabled; console changes and
// the channel overview's DCA edits reach it through setSynchronized.

#include <QByteArray>
#include <QDialog>

#include <memory>

class QButtonGroup;
class QSignalMapper;
class QToolButton;
class Ui_DCA;

class DCA : public QDialog {
    Q_OBJECT
public:
    explicit DCA(QWidget *parent = nullptr);
    ~DCA() override;

    // Reloads the dialog for the group named by selectedItem (DCA1 when it
    // names no DCA item). Sends nothing.
    void refreshView();
    // True from the show event until the dialog is closed or hidden.
    bool isShown() const { return m_shown; }
    // AUX captions of the model, mute and clear captions, window title.
    void RetranslateLabels();

    Ui_DCA *form() const { return ui.get(); }
    int group() const { return currentGroup; }

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);
    // Tells the channel overview that the dialog changed a group's level
    // (type 1) or mute (2); item is the DCA item, the rest are 0.
    void Synchronized_sign(int type, int item, int a, int b, int c, int d, int e);

public slots:
    // A change already in the store. Types 1 and 2: a DCA item's level or
    // mute; 42: item is the group index 0..7, a the member item or 100 for
    // "group cleared", b the new membership value.
    void setSynchronized(int type, int item, int a, int b, int c, int d, int e);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void CHButtonClick_slot(int num);
    void OUTButtonClick_slot(int num);
    void FxButtonClick_slot(int num);
    void CleanButtonClick_slot();
    void on_horizontalSlider_DCA_valueChanged(int value);
    void on_toolButton_DCA_Mute_clicked();
    void MainButtonClick_slot();
    void DCA_ButtonObj(int id);

private:
    // Button of any groupable item 0..mainItem, nullptr where the model offers none.
    QToolButton *buttonOf(int item) const;
    QToolButton *itemButton(int n) const;  // 0..lastChannelItem
    bool isGroupable(int item) const;

    void loadGroup(int group);
    void rebuildOwners();
    void restyleItems(int group);
    void restyleItem(int item);
    void updateItemEnables(int number);
    void setMuteStyle(QToolButton *button, int value);
    void showLevel();
    void hideModelButtons();
    // Toggles item's membership of the current group; returns the new byte.
    int toggleMember(int item);
    void send(int code, int channel, int sub);

    std::unique_ptr<Ui_DCA> ui;
    QButtonGroup *tabGroup = nullptr;
    QSignalMapper *channelMapper = nullptr;
    QSignalMapper *fxMapper = nullptr;
    QSignalMapper *auxMapper = nullptr;

    int currentGroup = 0;
    bool m_shown = false;
    bool m_ready = false;
    static constexpr int OwnerCount = 52;  // items 0..51, the largest mainItem
    int itemOwner[OwnerCount] = {};        // 0 free, else the holding group 1..8
};
