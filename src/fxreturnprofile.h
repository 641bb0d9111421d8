#pragma once
// What the effects pages' profiles share: an effect return has no routing
// buttons, gate, compressor or edit rows, and its EQ, cut filters and AUX rows
// sit at the effect-return record's words.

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
