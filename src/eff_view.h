#pragma once
// Detail page of one effect return (FX1..FX4): the return's EQ and cut
// filters on the shared chart, its sends to MAIN and the AUX buses, the five
// effect blocks of the unit with their types and parameters, the foot switch,
// the preset caption and the save menu. The EQ, cut-filter and AUX-send
// machinery is the input pages' (InputPageBase over the effect return's
// words); this class adds the effect blocks, the MAIN send, the foot switch
// and the preset parts.

#include "fxblockedits.h"
#include "inputpagebase.h"

#include <QStringList>

class LoadFxMode;
class QMenu;
class QSignalMapper;
class Ui_EFF_View;
struct FxReturnRecord;

class EFF_View : public InputPageBase {
    Q_OBJECT
public:
    explicit EFF_View(Chartview *chart, QWidget *parent = nullptr);
    ~EFF_View() override;

    Ui_EFF_View *form() const { return ui; }
    LoadFxMode *presetDialog() const { return loadFxMode; }
    QMenu *saveMenu() const { return m_saveMenu; }
    static const Profile &pageProfile();

    // Index of the shown return (0 FX1 .. 3 FX4), -1 before the first load.
    int fxIndex() const;

    // The console page container's curve reload: the base's whole EQ
    // section and the preset caption (the other operations are the base's).
    void RefreshCurve();

    // Widget refreshes from the store (run with the ready flag clear).
    void RefreshBlocks();
    void ApplyTypeMask(int block, int type);
    static QString FactoryPresetName(int n);

    enum OwnEcho : int {
        EchoMainSend = EchoPageOwn,
        EchoBlockOn,
        EchoBlocks,
        EchoFootSwitch,
        EchoFxCurve,
    };

public slots:
    void SetFxIDText();
    void onParamInit();
    void SaveMenu_slot(int num);
    // After a preset import: the selected return shown whole.
    void reloadImported();

private slots:
    void allButtonSlot_Mode_SW(int block);
    void allSliderSlot_Vol(int row);
    void CheckBoxSlot_Mode(int type) { buttonTypeChosen(FxParams::Distortion, type); }
    void CheckBoxSlot_Type(int type) { buttonTypeChosen(FxParams::Wah, type); }
    void allWahWahSlot_vol(int id) { paramMoved(0, id); }
    void allDistortionSlot_vol(int id) { paramMoved(1, id); }
    void allPitchShiftSlot_vol(int id) { paramMoved(2, id); }
    void allReverbDelaySlot_vol(int id) { paramMoved(3, id); }
    void allModeFxSlot_vol(int id) { paramMoved(4, id); }
    void on_comboBox_Reverb_currentIndexChanged(int index) { typeChosen(3, index); }
    void on_comboBox_Mode_currentIndexChanged(int index) { typeChosen(4, index); }
    void on_comboBox_FootSW_currentIndexChanged(int index);
    void on_toolButton_LoadMode_clicked();

protected:
    void loadExtras() override;
    void retranslateExtras() override;
    void applyEcho(int action, int item, int sub) override;

private:
    FxReturnRecord *shownReturn() const;
    int byte(int pos) const;
    void showFootSwitch();
    void showMainSend();
    void BuildSaveMenu();
    // Parameter k of a block moved (mapper id = k + 1).
    void paramMoved(int block, int id);
    void buttonTypeChosen(int block, int type);
    void typeChosen(int block, int index);
    bool sendFrame(int code, int channel, int sub, int value);

    Ui_EFF_View *ui;
    QStringList footSwitchNamesLow;
    QStringList footSwitchNamesHigh;
    FxBlockEdits::Wiring fxWiring;
    QSignalMapper *sendMapper = nullptr;
    LoadFxMode *loadFxMode = nullptr;
    QMenu *m_saveMenu = nullptr;
    QSignalMapper *m_saveMapper = nullptr;
};
