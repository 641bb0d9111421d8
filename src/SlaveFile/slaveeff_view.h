#pragma once
// The expander unit's effects page: either effect return of the unit (items
// 17 and 18) with its return EQ and cut filters on the unit's chart, its sends
// to the unit's eight outputs, the five effect blocks with their types and
// parameters, and the unit's twenty user presets. The EQ and cut-filter
// machinery is the input pages' (InputPageBase over the unit's effect-return
// records); this class adds the sends, the effect blocks and the presets.
// SlaveAEFF_View and SlaveBEFF_View fix the unit and the send dialog.

#include "fxblockedits.h"
#include "inputpagebase.h"

class QMenu;
class QSignalMapper;
class SlaveSendBase;
class Ui_SlaveEFF_View;
struct FxReturnRecord;

class SlaveEffViewBase : public InputPageBase {
    Q_OBJECT
public:
    ~SlaveEffViewBase() override;

    Ui_SlaveEFF_View *form() const { return ui; }
    SlaveSendBase *sendDialog() const { return m_sendDialog; }
    QMenu *saveMenu() const { return m_saveMenu; }
    int unit() const { return profile().unit; }
    // Index of the shown return (0 for item 17, 1 for 18), -1 before the first load.
    int fxIndex() const;

    // Shows an effect return of the unit; any other number leaves the page
    // as it was (and usable).
    void LoadItem(int item);
    // Effect-block widgets from the store (run with the ready flag clear).
    void ReloadFxParams();
    void ApplyTypeMask(int block, int type);

    enum OwnEcho : int { EchoPfl = EchoPageOwn, EchoSends, EchoBlockOn, EchoBlocks, EchoFxCurve };

signals:
    // Every report of the unit, for the embedded send dialog.
    void synchronized(int type, int item, int sub, int value);

public slots:
    void onParamInit();
    void SaveMenu_slot(int num);
    void setSynchronized(int type, int item, int sub, int value = 0, int = 0, int = 0, int = 0);

private slots:
    void allSliderSlot_Vol(int n);
    void allButtonSlot_Mode_SW(int block);
    void CheckBoxSlot_Mode(int type) { buttonTypeChosen(FxParams::Distortion, type); }
    void CheckBoxSlot_Type(int type) { buttonTypeChosen(FxParams::Wah, type); }
    void allWahWahSlot_vol(int id) { paramMoved(0, id); }
    void allDistortionSlot_vol(int id) { paramMoved(1, id); }
    void allPitchShiftSlot_vol(int id) { paramMoved(2, id); }
    void allReverbDelaySlot_vol(int id) { paramMoved(3, id); }
    void allModeFxSlot_vol(int id) { paramMoved(4, id); }
    void on_comboBox_UserMode_currentIndexChanged(int index);
    void on_comboBox_Reverb_currentIndexChanged(int index) { typeChosen(3, index); }
    void on_comboBox_Mode_currentIndexChanged(int index) { typeChosen(4, index); }
    void on_toolButton_Expand_clicked();
    void on_toolButton_ToPFLS_SW_clicked();

protected:
    SlaveEffViewBase(int unit, SlaveSendBase *sendDialog, Chartview *chart, QWidget *parent);

    void loadExtras() override;
    void retranslateExtras() override;
    void applyEcho(int action, int item, int sub) override;

private:
    FxReturnRecord *shownReturn() const;
    int byte(int pos) const;
    void showSends();
    void showPfl();
    void showTitle();
    void BuildSaveMenu();
    void paramMoved(int block, int id);
    void buttonTypeChosen(int block, int type);
    void typeChosen(int block, int index);
    bool sendFrame(int code, int sub, int value);

    Ui_SlaveEFF_View *ui;
    SlaveSendBase *m_sendDialog;
    FxBlockEdits::Wiring fxWiring;
    QSignalMapper *sendMapper = nullptr;
    QMenu *m_saveMenu = nullptr;
    QSignalMapper *m_saveMapper = nullptr;
    int m_reportValue = 0;  // value of the report being handled
};
