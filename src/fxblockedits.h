#pragma once
// The effect blocks as the effects pages show and edit them: the panel's
// sliders, block switches and type controls against the shown effect
// return's record. The console effects page and the expander effects pages
// both use these; what they do around it (the item, the frame they send, the
// ready flag) stays with the page.

#include "fxblockpanel.h"

class QButtonGroup;
class QObject;
class QSignalMapper;
struct FxReturnRecord;

namespace FxBlockEdits {

// The connections of one panel to its page.
struct Wiring {
    QSignalMapper *paramMappers[FxParams::BlockCount] = {};  // by block, mapping id = k + 1
    QButtonGroup *blockSwitches = nullptr;                    // id = block
    QButtonGroup *wahTypes = nullptr;                         // id = type
    QButtonGroup *distortionTypes = nullptr;                  // id = type
};

// Connects the panel to the page's slots, which the effects pages name
// alike: a moved parameter to allWahWahSlot_vol, allDistortionSlot_vol,
// allPitchShiftSlot_vol, allReverbDelaySlot_vol or allModeFxSlot_vol (with
// k + 1), a block switch to allButtonSlot_Mode_SW(block), a Wah-Wah type to
// CheckBoxSlot_Type(type), a Distortion type to CheckBoxSlot_Mode(type).
Wiring wire(const FxBlockPanel::Panel &panel, QObject *page);

// What the type buttons show for a type outside the table.
enum class UnknownType {
    Unchecked,  // no button checked: the previous return's choice does not stay
    Unchanged,  // the buttons stay as they are
};

// The record's byte at pos; 0 without a record or outside it.
int byteAt(const FxReturnRecord *fx, int pos);

// Widgets from the record (nothing without one). The caller clears its ready
// flag around them.
void showParam(const FxBlockPanel::Panel &panel, const FxReturnRecord *fx, int index);
void showBlockSwitch(const FxBlockPanel::Panel &panel, const FxReturnRecord *fx, int block);
void showBlockSwitches(const FxBlockPanel::Panel &panel, const FxReturnRecord *fx);
// Parameters, block switches, type buttons and lists, and the lists' type masks.
void showBlocks(const FxBlockPanel::Panel &panel, const Wiring &wiring, const FxReturnRecord *fx,
                UnknownType unknown);
// Shows the block's parameters and enables those its type uses; only for the
// Reverb/Delay and Mod-Fx blocks, a type outside the table keeps the enabled
// states.
void applyTypeMask(const FxBlockPanel::Panel &panel, const FxReturnRecord *fx, int block, int type);

// Edits: each writes the record and the edited control's look or read-out,
// and tells whether the page is to send; nothing without a record or for an
// index outside its table.
// A block's on switch toggled.
bool toggleBlock(const FxBlockPanel::Panel &panel, FxReturnRecord *fx, int block);
// Parameter k of a block moved: its slider's value stored and shown; the
// parameter, or nullptr.
const FxParams::Param *storeParam(const FxBlockPanel::Panel &panel, FxReturnRecord *fx, int block, int k);
// A Wah-Wah or Distortion type button chosen (false also when unchanged);
// the type byte's parameter number within the block goes in the frame.
bool storeButtonType(FxReturnRecord *fx, int block, int type);
int buttonTypeParam(int block);
// A Reverb/Delay or Mod-Fx type chosen from its list.
bool storeListType(FxReturnRecord *fx, int block, int index);

}  // namespace FxBlockEdits
