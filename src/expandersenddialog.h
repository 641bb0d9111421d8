#pragma once
// The expander send dialogs: what one console item sends to an expander
// unit's eight outputs and (mono inputs only) its two effects, and the item's
// PFL on the unit. One implementation; the classes differ only in the unit
// block they edit and in their window title:
//   Bridge_A  unit A's block (opened by the input-side pages' Expand A button;
//             bridge_a.h)
//   Bridge_B  unit B's block (Expand B; bridge_b.h)
//   Bridge    the unit the opener last chose through expanderSelect (the
//             AUX and MAIN output pages' Expand button; bridge.h)
// Every edit is written into the store and sent at once, while the link is
// open and the unit present (else the dialog says why and closes); the dialog
// reloads itself from the store on each showing and on the owner's echoes.

#include <QDialog>
#include <QString>

class QSignalMapper;
class QShowEvent;
class Ui_Bridge;
struct UnitByteBlock;

class ExpanderSendDialog : public QDialog {
    Q_OBJECT
public:
    enum class Target { UnitA, UnitB, ChosenUnit };

    ExpanderSendDialog(Target target, const char *title, QWidget *parent);
    ~ExpanderSendDialog() override;

    // The unit whose block the dialog edits: 1 unit A, 2 unit B. For Bridge
    // the unit expanderSelect named at the last showing.
    int unit() const;
    QString sendTitle() const;
    // The item shown, -1 before the first showing.
    int shownItem() const { return m_shownItem; }
    Ui_Bridge *form() const { return ui; }

    void RetranslateLabels();
    void setSendTitle(const QString &title);

signals:
    void CommunicationWrite(QByteArray check, QByteArray frame);

public slots:
    void on_toolButton_ToPFLS_SW_clicked();
    // Not wired to any control; toggles output row num between 0 and 127.
    void Out_ButtonClick_slot(int num);
    void Out_SliderValue_slot(int num);
    // An echo relayed by the owning page: 60 output send (num = row),
    // 61 effect sends, 62 PFL. Re-reads the shown item's values only.
    void setSynchronized(int control = 0, int CH = 0, int num = 0);
    void on_horizontalSlider_EFF1_VOL_SEND_valueChanged(int value);
    void on_horizontalSlider_EFF2_VOL_SEND_valueChanged(int value);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refreshView();
    bool itemInRange() const;
    bool shownIsMono() const;
    UnitByteBlock &block() const;
    void showPfl();
    void loadOutput(int k);
    void loadEffects();
    void setEffectRowsVisible(bool visible);
    void editEffect(int s, int value);
    bool editAllowed();
    void send(int code, int sub);

    Ui_Bridge *ui;
    int m_shownItem = -1;
    QSignalMapper *outputMapper;
    bool m_ready = false;
    Target m_target;
    int m_unitIndex;  // 0 unit A, 1 unit B
};
