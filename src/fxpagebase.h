#pragma once
// What the console effects page (EFF_View) and the expander effects pages
// (SlaveEffViewBase) do alike around the effect blocks: the blocks' edit
// slots (which FxBlockEdits::wire connects by name and the forms' type lists
// reach by name), the type mask, the frame for the shown return and the
// save menu's user-preset rows. The page names its form's block panel and
// its shown return record.

#include "fxblockedits.h"
#include "inputpagebase.h"

#include <initializer_list>

class QMenu;
class QToolButton;
struct FxReturnRecord;

class FxPageBase : public InputPageBase {
    Q_OBJECT
public:
    QMenu *saveMenu() const { return m_saveMenu; }

    // Shows the block's parameters and enables those its type uses.
    void ApplyTypeMask(int block, int type);

public slots:
    // A save-menu row chosen: a user preset 1..20, or the page's own ids.
    virtual void SaveMenu_slot(int num) = 0;

private slots:
    void allButtonSlot_Mode_SW(int block);
    void CheckBoxSlot_Mode(int type) { buttonTypeChosen(FxParams::Distortion, type); }
    void CheckBoxSlot_Type(int type) { buttonTypeChosen(FxParams::Wah, type); }
    void allWahWahSlot_vol(int id) { paramMoved(0, id); }
    void allDistortionSlot_vol(int id) { paramMoved(1, id); }
    void allPitchShiftSlot_vol(int id) { paramMoved(2, id); }
    void allReverbDelaySlot_vol(int id) { paramMoved(3, id); }
    void allModeFxSlot_vol(int id) { paramMoved(4, id); }
    void on_comboBox_Reverb_currentIndexChanged(int index) { typeChosen(3, index); }
    void on_comboBox_Mode_currentIndexChanged(int index) { typeChosen(4, index); }

protected:
    FxPageBase(Chartview *chart, Profile profile, QWidget *parent);

    virtual const FxBlockPanel::Panel &blockPanel() const = 0;
    // The shown return's record, or nullptr before the first load.
    virtual FxReturnRecord *shownReturn() const = 0;
    int byte(int pos) const;
    // Connects the block panel to the slots above (after the form is built).
    void wireBlocks();
    // Builds the frame for the shown return and emits it; an empty build
    // emits nothing. Returns whether a frame left.
    bool sendFrame(int code, int sub, int value);
    bool sendFrameTo(int code, int channel, int sub, int value);

    struct SaveMenuRow {
        const char *text;  // QLabel context
        int id;
    };
    // A new menu per language: the user presets 1..count, then the page's
    // own rows. A row reaches SaveMenu_slot only from a menu that is no
    // leftover of another state (MenuGuard).
    void buildSaveMenu(QToolButton *button, int count, std::initializer_list<SaveMenuRow> more = {});

    FxBlockEdits::Wiring fxWiring;

private:
    // Parameter k of a block moved (mapper id = k + 1).
    void paramMoved(int block, int id);
    void buttonTypeChosen(int block, int type);
    void typeChosen(int block, int index);

    QMenu *m_saveMenu = nullptr;
};
