#pragma once
// The expander unit's effects page: either effect return of the unit (items
// 17 and 18) with its return EQ and cut filters on the unit's chart, its sends
// to the unit's eight outputs, the five effect blocks with their types and
// parameters, and the unit's twenty user presets. The EQ and cut-filter
// machinery is the input pages' (InputPageBase over the unit's effect-return
// records), the effect blocks' edits FxPageBase's; this class adds the
// sends and the presets.
// SlaveAEFF_View and SlaveBEFF_View fix the unit and the send dialog.

#include "fxpagebase.h"

class QSignalMapper;
class SlaveSendBase;
class Ui_SlaveEFF_View;
struct FxReturnRecord;

class SlaveEffViewBase : public FxPageBase {
    Q_OBJECT
public:
    ~SlaveEffViewBase() override;

    Ui_SlaveEFF_View *form() const { return ui; }
    SlaveSendBase *sendDialog() const { return m_sendDialog; }
    int unit() const { return profile().unit; }
    // Index of the shown return (0 for item 17, 1 for 18), -1 before the first load.
    int fxIndex() const;

    // Shows an effect return of the unit; any other number leaves the page
    // as it was (and usable).
    void LoadItem(int item);
    // Effect-block widgets from the store (run with the ready flag clear).
    void ReloadFxParams();
    void SaveMenu_slot(int num) override;

    enum OwnEcho : int { EchoPfl = EchoPageOwn, EchoSends, EchoBlockOn, EchoBlocks, EchoFxCurve };

signals:
    // Every report of the unit, for the embedded send dialog.
    void synchronized(int type, int item, int sub, int value);

public slots:
    void onParamInit();
    void setSynchronized(int type, int item, int sub, int value = 0, int = 0, int = 0, int = 0);

private slots:
    void allSliderSlot_Vol(int n);
    void on_comboBox_UserMode_currentIndexChanged(int index);
    void on_toolButton_Expand_clicked();
    void on_toolButton_ToPFLS_SW_clicked();

protected:
    SlaveEffViewBase(int unit, SlaveSendBase *sendDialog, Chartview *chart, QWidget *parent);

    void loadExtras() override;
    void retranslateExtras() override;
    void applyEcho(int action, int item, int sub) override;

    const FxBlockPanel::Panel &blockPanel() const override;
    FxReturnRecord *shownReturn() const override;

private:
    void showSends();
    void showPfl();
    void showTitle();
    void BuildSaveMenu();

    Ui_SlaveEFF_View *ui;
    SlaveSendBase *m_sendDialog;
    QSignalMapper *sendMapper = nullptr;
    int m_reportValue = 0;  // value of the report being handled
};
