#pragma once
// What the effects pages' profiles share: an effect return has no routing
// buttons, gate, compressor or edit rows, and its EQ, cut filters and AUX rows
// sit at the effect-return record's words. Both effects pages have the EQ
// switch and the shelf and pass buttons of bands 1 and 5.

#include "buildcodes.h"
#include "eqtypes.h"
#include "inputpagebase.h"
#include "recordlayout.h"

inline void setFxReturnNamesAndWords(InputPageBase::Profile &p)
{
    auto &n = p.names;
    n.toLeft = nullptr;
    n.toRight = nullptr;
    n.gateSwitch = nullptr;
    n.compSwitch = nullptr;
    for (int e = 0; e < InputPageBase::EditCount; ++e) {
        n.editSlider[e] = nullptr;
        n.editLabel[e] = nullptr;
    }
    n.fxSends = false;
    n.kneeButtons = false;
    auto &w = p.words;
    w.lowCutFreq = FxWord::LowCutFreq;
    w.highCutFreq = FxWord::HighCutFreq;
    w.lowCutType = FxWord::LowCutType;
    w.highCutType = FxWord::HighCutType;
    w.eqOn = FxWord::EqOn;
    w.eqGain = FxWord::EqGain;
    w.eqQ = FxWord::EqQ;
    w.eqFreq = FxWord::EqFreq;
    w.band1Shape = FxWord::Band1Shape;
    w.band5Shape = FxWord::Band5Shape;
    w.auxPrePost = FxWord::AuxPrePost;
    w.auxSend = FxWord::AuxSend;
}

constexpr int FxEqSwitchId = 100;

inline InputPageBase::SwitchSpec fxEqSwitch()
{
    return {FxEqSwitchId, "toolButton_eq_sw", InputPageBase::SwitchAction::Toggle, FxWord::EqOn, 0, BuildCode::EqOn, -1,
            false, InputPageBase::SwitchLook::SwitchBypass, nullptr, nullptr};
}

// Shelf 1, shelf 5, pass 1 and pass 5 on the ids from firstId on.
inline void appendFxShapeSwitches(QVector<InputPageBase::SwitchSpec> &s, int firstId)
{
    using Look = InputPageBase::SwitchLook;
    const struct {
        const char *button;
        int word;
        int shape;
        int code;
        Look look;
    } rows[4] = {
        {"toolButton_ls1", FxWord::Band1Shape, EqShelfShape, BuildCode::Band1Shape, Look::ShapeBand1},
        {"toolButton_ls5", FxWord::Band5Shape, EqShelfShape, BuildCode::Band5Shape, Look::ShapeBand5},
        {"toolButton_pass1", FxWord::Band1Shape, 0, BuildCode::Band1Shape, Look::ShapeBand1},
        {"toolButton_pass5", FxWord::Band5Shape, 0, BuildCode::Band5Shape, Look::ShapeBand5},
    };
    for (int i = 0; i < 4; ++i)
        s.append({firstId + i, rows[i].button, InputPageBase::SwitchAction::Set, rows[i].word, rows[i].shape,
                  rows[i].code, -1, false, rows[i].look, nullptr, nullptr});
}
