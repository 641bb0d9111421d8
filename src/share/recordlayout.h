#pragma once
// Word numbers and byte offsets of the console's records. Pages, echoes, dumps
// and scene files all address the records by these numbers, so they are fixed;
// words that nothing uses are left as gaps. Code never uses a bare number.

namespace ChannelWord {
enum : int {
    Mute = 0,
    Pfl = 1,
    Phantom = 2,
    Gain = 3,
    Pad = 4,
    Fader = 5,
    LowCutFreq = 6,
    HighCutFreq = 7,
    LowCutType = 8,
    HighCutType = 9,
    EqOn = 10,
    EqGain = 11,   // bands 1..5: 11..15
    EqQ = 16,      // 16..20
    EqFreq = 21,   // 21..25
    Band1Shape = 26,
    Band5Shape = 27,
    // 28..30 unused
    GateThreshold = 31,
    GateAttack = 32,
    GateHold = 33,
    GateRelease = 34,
    GateOn = 35,
    CompThreshold = 36,
    CompRatio = 37,
    CompAttack = 38,
    CompRelease = 39,
    CompOn = 40,
    CompOutGain = 41,
    CompKnee = 42,
    FreqShift = 43,
    Delay = 44,
    Phase = 45,
    // 46 unused
    Pan = 47,
    FxSend = 48,      // 48..51 (units: 48..49)
    AuxPrePost = 52,  // 52..63
    AuxSend = 64,     // 64..75
    ToLeft = 76,
    ToRight = 77,
    OutSwitch = 78,   // 78..85, expander unit inputs
    BridgePfl = 86,
    MeterLeft = 87,
    MeterRight = 88,
    FeedbackInsert = 89,  // 89..90
    LinkPartner = 91,
    AutoMixAssign = 92,
    AutoMixGroup = 93,
    AutoMixPosition = 94,
    Count = 95
};
}

namespace FxWord {
enum : int {
    Mute = 0,
    Pfl = 1,
    Fader = 2,
    LowCutFreq = 3,
    HighCutFreq = 4,
    LowCutType = 5,
    HighCutType = 6,
    EqOn = 7,
    EqGain = 8,   // 8..12
    EqQ = 13,     // 13..17
    EqFreq = 18,  // 18..22
    Band1Shape = 23,
    Band5Shape = 24,
    AuxSend = 25,     // 25..36
    AuxPrePost = 37,  // 37..48
    MainSend = 49,
    OutSwitch = 50,   // 50..57, expander unit FX returns
    // words 58..69 hold the effect bytes below
    MeterLeft = 70,
    MeterRight = 71,
    Count = 72
};
}

// Effect settings: single bytes inside the FxReturnRecord, by byte position.
namespace FxByte {
enum : int {
    BlockType = 232,  // 232..236, one per block in block order
    Preset = 237,
    Wah = 238,        // 238..242 (on, three parameters, type)
    Pitch = 243,      // 243..248
    Mod = 249,        // 249..257
    Distortion = 258, // 258..266
    DelayReverb = 267,// 267..278
    WahCount = 5,
    PitchCount = 6,
    ModCount = 9,
    DistortionCount = 9,
    DelayReverbCount = 12,
    First = 232,
    Last = 278
};
// On byte of each block in block order: wah, distortion, pitch, delay/reverb, mod.
constexpr int blockOnByte[5] = {Wah, Distortion, Pitch, DelayReverb, Mod};
constexpr int blockByteCount[5] = {WahCount, DistortionCount, PitchCount, DelayReverbCount, ModCount};
}

namespace OutputWord {
enum : int {
    Mute = 0,
    Pfl = 1,
    // 2 unused
    Pan = 3,
    // 4 unused
    Fader = 5,
    LowCutFreq = 6,
    HighCutFreq = 7,
    LowCutType = 8,
    HighCutType = 9,
    EqOn = 10,
    EqGain = 11,   // 11..41
    EqQ = 42,      // 42..72
    EqFreq = 73,   // 73..103
    Phase = 104,
    DelayLeft = 105,
    DelayRight = 106,
    LimThreshold = 107,
    LimRatio = 108,
    LimAttack = 109,
    LimRelease = 110,
    LimOn = 111,
    LimOutGain = 112,
    LimKnee = 113,
    FreqShift = 114,
    ToLeft = 115,
    ToRight = 116,
    MeterLeft = 117,
    MeterRight = 118,
    Count = 119,
    MaxBands = 31
};
}

namespace DcaByte {
enum : int { Mute = 0, Fader = 1, Member = 2, MemberCount = 52, Count = 54 };
}

namespace FeedbackWord {
enum : int {
    BandOn = 0,      // 0..5
    AutoOn = 6,      // kept for the feedback dialog
    BandGain = 7,    // 7..12
    BandQ = 13,      // 13..18
    BandFreq = 19,   // 19..24
    BusOut = 25,     // 25..37 (units: OutSwitch 25..32)
    OutSwitch = 25,
    SliderMode = 38, // 38..43, kept for the feedback dialog
    MainOut = 44,
    Bands = 6,
    BusOutCount = 13,
    Count = 45,
    UnitCount = 40
};
}

// Byte offsets of the expander unit's byte block.
namespace UnitBlock {
enum : int {
    EffSend = 0,         // 4 x 16: 16*k + input
    SendRows4 = 64,      // 4 x 29
    AuxSwitchRows = 412, // 12 x 29: builder code 58
    AuxLevelRows = 760,  // 12 x 29: builder code 57
    Monitor = 1256,      // 29
    RouteLeft = 1285,    // 29
    RouteRight = 1314,   // 29
    Pan = 1343,          // 17
    BridgeFxSend = 1360, // 2 x 32: console mono input to unit effect
    BridgeOutSend = 1424,// 8 x 51 in the block; item 51 (K32 MAIN) lives in the tail
    BridgePfl = 1832,    // 51 in the block; item 51 lives in the tail
    PeerFxSend = 1883,   // 2 x 16 (K24)
    PeerOutSend = 1915,  // 8 x 16 (K24)
    PeerPfl = 2043,      // 16 (K24)
    Size = 2059,
    UnitItems = 29,
    BridgeRowInBlock = 51,
    BridgeItems = 52,
    TailSize = 9         // 8 bridgeOutSend entries for item 51, then bridgePfl[51]
};
}
