#pragma once
// Names of the page-level build codes, of the console's parameter numbers and
// of the system message bytes, plus the table that maps each parameter code to
// its parameter number, payload layout and the item classes it serves.

#include <cstdint>

// The page-level message codes given to FrameBuilder::buildFrame.
namespace BuildCode {
enum : int {
    System = -1,  // system message selector: channel picks the message
    Notice = 0,   // sequence-0 notice: channel, sub
    Mute = 1,
    Pfl = 2,
    Fader = 3,
    EqBand = 4,
    EqOn = 5,
    Gate = 6,
    GateOn = 7,
    Dynamics = 8,
    DynamicsOn = 9,
    HighCutFreq = 10,
    LowCutFreq = 11,
    HighCutType = 12,
    LowCutType = 14,
    Gain = 16,
    Rta = 17,
    Delay = 18,
    Phase = 19,
    Pad = 20,
    Pan = 21,
    Phantom = 22,
    Band5Shape = 23,
    Band1Shape = 24,
    ToLeft = 25,
    ToRight = 26,
    AuxSend = 27,
    AuxPrePost = 28,
    OutSwitch = 29,
    FxSend = 30,
    FreqShift = 31,
    Code32 = 32,
    FootSwitch = 34,
    FxPreset = 35,
    FxBlockType = 36,
    FxParamDirect = 37,
    Code38 = 38,
    Code39 = 39,
    FxParam = 40,
    Copy = 41,
    SceneStore = 42,
    SceneRecall = 43,
    Code44 = 44,
    FeedbackInsert = 45,
    FeedbackBandOn = 46,
    UnitBFeedbackBand = 47,
    EqReset = 48,
    OneByte = 49,  // heartbeat with channel 250
    PushAll = 50,
    FxBlockOn = 51,
    DcaMember = 52,
    DcaClear = 53,
    UnitMonitor = 54,
    UnitRoute = 55,
    UnitSendRow4 = 56,
    UnitAuxLevel = 57,
    UnitAuxSwitch = 58,
    UnitEffSend = 59,
    UnitPan = 60,
    BridgePfl = 61,
    BridgeFxSend = 62,
    BridgeOutSend = 63,
    FxStorePreset = 64,
    FxData = 65,
    FxMode = 66,
    PlayerPrevious = 67,
    PlayerNext = 68,
    PlayerPlay = 69,
    PlayerRecord = 70,
    PlayerMode = 71,
    Batch = 225,
    AutoMix = 248,
    StereoLink = 251,
    LinkMode = 252,
    ModelAnswer = 255,
    First = -1,
    Last = 255
};
}

// The console's parameter numbers: the first payload byte of a parameter
// message; the same numbers mark the console's reports and dump items.
namespace ParamId {
enum : int {
    Fader = 0x01,
    Mute = 0x02,
    Pfl = 0x03,
    LowCutFreq = 0x04,
    HighCutFreq = 0x05,
    LowCutType = 0x06,
    HighCutType = 0x07,
    EqOn = 0x08,
    EqBand = 0x09,
    DynamicsOn = 0x0A,
    Dynamics = 0x0B,
    GateOn = 0x0C,
    Gate = 0x0D,
    Delay = 0x0E,
    BandShape = 0x0F,
    Pan = 0x10,
    FxSend = 0x11,
    MainAssign = 0x12,
    OutAssign = 0x13,
    AuxSend = 0x14,
    AuxPrePost = 0x15,
    Phantom = 0x16,
    FreqShift = 0x17,
    Phase = 0x18,
    Gain = 0x19,
    FxBlockOn = 0x1D,
    FxBlockType = 0x1E,
    FxPreset = 0x1F,
    FxParam = 0x20,
    FxStorePreset = 0x21,
    FootSwitch = 0x22,
    Code39 = 0x23,
    Code38 = 0x24,
    Code32 = 0x25,
    FeedbackInsert = 0x27,
    FeedbackBandOn = 0x28,
    UnitFeedbackBand = 0x29,
    DcaMember = 0x2A,
    UnitMonitor = 0x32,
    UnitRoute = 0x33,
    UnitSendRow4 = 0x34,
    UnitAuxLevel = 0x35,
    UnitAuxSwitch = 0x36,
    UnitEffSend = 0x37,
    UnitPan = 0x38,
    Pad = 0x3A,
    BridgeOutSend = 0x3C,
    BridgeFxSend = 0x3D,
    BridgePfl = 0x3E,
    System = 0xFF
};
}

// First bytes and fixed bytes of the system, transport and bulk messages.
namespace MsgByte {
enum : int {
    Connect = 0xF0,       // F0 7F connect, F0 00 disconnect
    ConnectOpen = 0x7F,
    ConnectClose = 0x00,
    Heartbeat = 0xFA,     // one-byte message
    Bulk = 0xF2,          // full-state request, push-all, effect data, effect mode
    Scene = 0xF3,
    Notice = 0xF5,        // F5 7F transfer complete, F5 00 meters off
    TransferComplete = 0x7F,
    MetersOff = 0x00,
    Copy = 0xF6,
    ModelQuery = 0xF7,
    AutoMix = 0xF8,
    Rta = 0xF9,
    StereoLink = 0xFB,
    LinkMode = 0xFC,
    EqReset = 0xFD,
    Player = 0xFE,
    Request = 0xFF,
    Batch = 0xE1,
    Unit = 0xE2,
    BulkState = 0x00,     // F2 00: the whole state
    BulkFxMode = 0x09,    // F2 09: filter and EQ section of one item
    BulkFxData = 0xA0,    // F2 A0: effect data of one item
    BulkUnitState = 0xC0, // ... F2 C0: state of the active unit
    ModelAnswer = 0x0C,   // F7 0C: answer to the console's model query
    AutoMixAssign = 0xA0, // automix sub: assign a channel
    AutoMixSwitch = 0xA1, // automix sub and second byte: the on switch
    PlayerModeSub = 0x04,
    DcaCleared = 100,     // DCA membership value that clears the group
    EmptySlot = 100       // auto-mixer slot that holds no channel
};
}

// Item classes a parameter code tests, in the order the code lists them.
enum class ItemClass : uint8_t {
    None,
    Input,         // 0 .. stereo2Item
    Mono,          // 0 .. lastMonoItem
    BelowStereo1,  // mono inputs and the digital input
    Fx,            // fx1Item .. lastFxItem
    Output,        // first AUX .. mainItem
    Aux,           // first AUX .. lastAuxItem
    Main,          // mainItem only
    Feedback,      // fb1Item .. fb2Item
    Dca,           // dcaItem[0..7]
    UnitInput,     // unit inputs 1-16 and the digital input
    UnitInput16,   // unit inputs 1-16
    UnitFx,
    UnitFeedback,
    UnitOutput
};

// One value read from the matched record.
struct FieldRead {
    enum Kind : uint8_t { Unused, Word, Byte };
    int16_t pos = 0;      // word number, or byte position for byte records
    uint8_t width = 1;    // 1, or 2 for a big-endian 16-bit value
    bool bySub = false;   // the element pos + sub of an array
    Kind kind = Unused;
};

constexpr FieldRead word(int pos) { return {int16_t(pos), 1, false, FieldRead::Word}; }
constexpr FieldRead word16(int pos) { return {int16_t(pos), 2, false, FieldRead::Word}; }
constexpr FieldRead wordAt(int pos) { return {int16_t(pos), 1, true, FieldRead::Word}; }
constexpr FieldRead word16At(int pos) { return {int16_t(pos), 2, true, FieldRead::Word}; }
constexpr FieldRead byteField(int pos) { return {int16_t(pos), 1, false, FieldRead::Byte}; }
constexpr FieldRead byteAt(int pos) { return {int16_t(pos), 1, true, FieldRead::Byte}; }

// What a code sends for items of one class. subCount bounds `sub` where a
// field is indexed by it (bands, AUX buses, sends, blocks).
struct ClassSource {
    ItemClass cls = ItemClass::None;
    int subCount = 0;
    FieldRead fields[6] = {};
};

struct ParamCodeSpec {
    enum SubByte : uint8_t { NoSub, SendSub };
    int code;
    int paramId;
    SubByte sub;       // SendSub: `sub` is the first value byte
    int lead;          // >= 0: a constant value byte that comes first
    ClassSource sources[4];
};

namespace BuildCodes {
// The parameter codes built from the table: console variant, and the
// expander-unit variant (nullptr where the code has none).
const ParamCodeSpec *consoleSpec(int code);
const ParamCodeSpec *unitSpec(int code);
}
