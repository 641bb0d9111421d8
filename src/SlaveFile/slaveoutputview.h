#pragma once
// The expander unit's output page: one of the unit's eight outputs with an
// 11-band EQ (on the page and on the unit's chart), the two cut filters, a
// four-row limiter, the delay and the phase. It is the bus page (BusPage)
// with the unit output profile: the unit's output table as records, edits
// stored and sent only while the unit is the one in use. Besides that the
// page has its title, the copy-to-output menu, the PFL switch and the unit's
// send dialog; copy, PFL and expand buttons are built and wired but hidden.
// SlaveAOutputView and SlaveBOutputView fix the unit.

#include "buspage.h"

#include <QVector>

class QAction;
class QMenu;
class QToolButton;
class SlaveSendBase;
class Ui_SlaveOutputView;

class SlaveOutputViewBase : public BusPage {
    Q_OBJECT
public:
    ~SlaveOutputViewBase() override;

    static Profile unitProfile(int unit);

    Ui_SlaveOutputView *form() const { return ui; }
    int unit() const { return profile().unit; }
    // Index 0..7 of the shown output, -1 before the first accepted ShowOutput.
    int outputIndex() const { return busIndex(); }
    SlaveSendBase *sendDialog() const { return m_sendDialog; }
    QMenu *copyMenu() const { return m_copyMenu; }
    const QVector<QAction *> &copyActions() const { return m_copyActions; }
    // The title the page shows; empty before the first output.
    QString title() const;

    // Operations of the page container. An item that is no output of the
    // unit changes nothing: the page keeps showing and editing its output.
    void ShowOutput(int item) { LoadChannel(item); }
    void RefreshCutLabels() { ResizeCurve(); }
    void ReloadEqCurve() { RefreshCurve(); }

    void UpdateTitle();
    void BuildCopyMenu();
    static void SetPflLook(QToolButton *button, int on);

signals:
    void interfaceEnabled(bool on);

private slots:
    void CopyMenu_slot(QAction *action);
    void on_horizontalSlider_Delay_valueChanged(int value) { editValue(EditDelayLeft, value); }
    void on_toolButton_ToPFLS_SW_clicked();

protected:
    SlaveOutputViewBase(int unit, Chartview *chart, QWidget *parent);

    void loadRows(int item) override;
    void showPfl() override;
    void retranslatePage() override;
    QDialog *dialogToOpen() override;

private:
    void markCopyTargets();

    Ui_SlaveOutputView *ui;
    SlaveSendBase *m_sendDialog = nullptr;
    QMenu *m_copyMenu = nullptr;
    QVector<QAction *> m_copyActions;
};
