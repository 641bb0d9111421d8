#pragma once
// Detail page of one effect return (FX1..FX4): the return's EQ and cut
// filters on the shared chart, its sends to MAIN and the AUX buses, the five
// effect blocks of the unit with their types and parameters, the foot switch,
// the preset caption and the save menu. The EQ, cut-filter and AUX-send
// machinery is the input pages' (InputPageBase over the effect return's
// words), the effect blocks' edits FxPageBase's; this class adds the MAIN
// send, the foot switch and the preset parts.

#include "fxpagebase.h"

#include <QStringList>

class LoadFxMode;
class QSignalMapper;
class Ui_EFF_View;
struct FxReturnRecord;

class EFF_View : public FxPageBase {
    Q_OBJECT
public:
    explicit EFF_View(Chartview *chart, QWidget *parent = nullptr);
    ~EFF_View() override;

    Ui_EFF_View *form() const { return ui; }
    LoadFxMode *presetDialog() const { return loadFxMode; }
    static const Profile &pageProfile();

    // Index of the shown return (0 FX1 .. 3 FX4), -1 before the first load.
    int fxIndex() const;

    // The console page container's curve reload: the base's whole EQ
    // section and the preset caption (the other operations are the base's).
    void RefreshCurve() override;

    // Widget refreshes from the store (run with the ready flag clear).
    void RefreshBlocks();
    static QString FactoryPresetName(int n);
    void SaveMenu_slot(int num) override;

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
    // After a preset import: the selected return shown whole.
    void reloadImported();

private slots:
    void allSliderSlot_Vol(int row);
    void on_comboBox_FootSW_currentIndexChanged(int index);
    void on_toolButton_LoadMode_clicked();

protected:
    void loadExtras() override;
    void retranslateExtras() override;
    void applyEcho(int action, int item, int sub) override;

    const FxBlockPanel::Panel &blockPanel() const override;
    FxReturnRecord *shownReturn() const override;

private:
    // Save menu ids after the user presets 1..20.
    enum SaveMenuId : int { ExportId = 30, ImportId = 40 };

    void showFootSwitch();
    void showMainSend();
    void BuildSaveMenu();

    Ui_EFF_View *ui;
    QStringList footSwitchNamesLow;
    QStringList footSwitchNamesHigh;
    QSignalMapper *sendMapper = nullptr;
    LoadFxMode *loadFxMode = nullptr;
};
