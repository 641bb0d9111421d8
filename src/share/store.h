#pragma once
// The parameter store: the console's and both expander units' whole state in
// fixed process-wide tables, addressed by item number. Item-number globals are
// written once by the model choice (setModel) before any page exists.

#include "recordlayout.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

template <int N>
struct WordRecord {
    int32_t w[N];
    static constexpr int size = N;
    int32_t &operator[](int i) { return w[i]; }
    const int32_t &operator[](int i) const { return w[i]; }
    // Checked read for indices that came from outside; out of range reads 0.
    int32_t get(int i) const { return (i >= 0 && i < N) ? w[i] : 0; }
};

struct ChannelRecord : WordRecord<ChannelWord::Count> {};
struct OutputRecord : WordRecord<OutputWord::Count> {};
struct FeedbackRecord : WordRecord<FeedbackWord::Count> {};

struct FxReturnRecord : WordRecord<FxWord::Count> {
    // Effect bytes, addressed by byte position within the 288-byte record.
    uint8_t *bytes() { return reinterpret_cast<uint8_t *>(w); }
    const uint8_t *bytes() const { return reinterpret_cast<const uint8_t *>(w); }
    uint8_t &byte(int pos) { return bytes()[pos]; }
    uint8_t byte(int pos) const { return bytes()[pos]; }
    static constexpr int byteSize = FxWord::Count * 4;
};

struct DcaRecord {
    uint8_t b[DcaByte::Count];
    uint8_t &mute() { return b[DcaByte::Mute]; }
    uint8_t &fader() { return b[DcaByte::Fader]; }
    // item 0..51
    uint8_t &member(int item) { return b[DcaByte::Member + item]; }
};

struct UnitByteBlock {
    uint8_t b[UnitBlock::Size];
    uint8_t tail[UnitBlock::TailSize];

    uint8_t &at(int offset) { return b[offset]; }
    uint8_t &effSend(int k, int input) { return b[UnitBlock::EffSend + 16 * k + input]; }
    uint8_t &sendRows4(int k, int item) { return b[UnitBlock::SendRows4 + 29 * k + item]; }
    uint8_t &auxSwitch(int k, int item) { return b[UnitBlock::AuxSwitchRows + 29 * k + item]; }
    uint8_t &auxLevel(int k, int item) { return b[UnitBlock::AuxLevelRows + 29 * k + item]; }
    uint8_t &monitor(int item) { return b[UnitBlock::Monitor + item]; }
    uint8_t &routeLeft(int item) { return b[UnitBlock::RouteLeft + item]; }
    uint8_t &routeRight(int item) { return b[UnitBlock::RouteRight + item]; }
    uint8_t &pan(int item) { return b[UnitBlock::Pan + item]; }
    uint8_t &bridgeFxSend(int k, int input) { return b[UnitBlock::BridgeFxSend + 32 * k + input]; }
    uint8_t &bridgeOutSend(int k, int item)
    {
        return item < UnitBlock::BridgeRowInBlock ? b[UnitBlock::BridgeOutSend + 51 * k + item] : tail[k];
    }
    uint8_t &bridgePfl(int item)
    {
        return item < UnitBlock::BridgeRowInBlock ? b[UnitBlock::BridgePfl + item] : tail[8];
    }
    uint8_t &peerFxSend(int k, int input) { return b[UnitBlock::PeerFxSend + 16 * k + input]; }
    uint8_t &peerOutSend(int k, int input) { return b[UnitBlock::PeerOutSend + 16 * k + input]; }
    uint8_t &peerPfl(int input) { return b[UnitBlock::PeerPfl + input]; }
};

// Table sizes (the console's are sized for K32).
namespace StoreSize {
enum : int {
    Channels = 35,
    FxReturns = 4,
    Outputs = 13,
    Dcas = 8,
    Feedbacks = 2,
    AutoMixSlots = 32,
    UnitChannels = 17,
    UnitFxReturns = 2,
    UnitOutputs = 10,
    UnitFeedbacks = 2,
    MaxAux = 12
};
}

struct UnitTables {
    ChannelRecord channel[StoreSize::UnitChannels];
    FxReturnRecord fxReturn[StoreSize::UnitFxReturns];
    OutputRecord output[StoreSize::UnitOutputs];
    FeedbackRecord feedback[StoreSize::UnitFeedbacks];  // 40 words used
    UnitByteBlock block;
};

// ---- Record tables -------------------------------------------------------
extern ChannelRecord channelTable[StoreSize::Channels];
extern FxReturnRecord fxReturnTable[StoreSize::FxReturns];
extern OutputRecord outputTable[StoreSize::Outputs];
extern DcaRecord dcaTable[StoreSize::Dcas];
extern FeedbackRecord feedbackTable[StoreSize::Feedbacks];
extern int autoMixSlots[StoreSize::AutoMixSlots];
extern int autoMixOccupied[StoreSize::AutoMixSlots];
extern UnitTables unitTables[2];      // [0] unit A, [1] unit B
extern UnitByteBlock workingBlock;    // the frame builder's copy

// ---- Item numbers of the console (set by setModel) -------------------------
extern int modelIndex;  // 0 K32, 1 K24, 2 K20
extern int lastMonoItem;
extern int digitalItem;
extern int stereo1Item;
extern int stereo2Item;
extern int fx1Item, fx2Item, fx3Item, lastFxItem;
extern int auxItem[StoreSize::MaxAux];  // every AUX bus in order; auxItem[0] is the first
extern int lastAuxItem;
extern int mainItem;
extern int firstStereoOutputItem;
extern int stereoAuxItems[4];  // K24: 35..38
extern int playerItem;
extern int playerControlItem;
extern int fb1Item, fb2Item;
extern int dcaItem[StoreSize::Dcas];

// ---- Item numbers of an expander unit (equal for A and B) ------------------
extern int unitInputItem;     // first unit input, 0
extern int unitDigitalItem;   // 16
extern int unitFx1Item, unitFx2Item;   // 17, 18
extern int unitFb1Item, unitFb2Item;   // 19, 20
extern int unitOutputItem[8];          // 21..28 (19..26 on K24)
extern int unitLastOutputItem;

// ---- Store globals ---------------------------------------------------------
extern int generationFlag;
extern int selectedItem;
extern int unitMode;       // 0 console, 1 unit A, 2 unit B
extern int activeUnit;     // 1 A, 2 B
extern int expanderSelect; // 0 A, 1 B
extern int linkMode;
extern int autoMixOn;
extern int lastRecalledScene;
extern int footSwitch12;
extern int footSwitch34;
extern int playerMode;
extern QByteArray copyTargetList;
extern QString VersionText, DateText, ModelTitle;
struct NetworkTargetPair { QString ip; QString port; };
extern NetworkTargetPair NetworkTarget;
extern QByteArray BatchSlice;
extern QByteArray FxDataBlock;
extern QByteArray SceneImageBuffer;
extern QByteArray FxPresetData;
extern int PcCallFlag;
extern int rtaFlag;
extern int rtaColor;    // analyser colour choice 1..3
extern int rtaPrePost;  // analyser pick-off point shown by its settings dialog
extern int unitPresentA, unitPresentB;
extern int bridgeUnitFlag;  // unit send dialog opened last: 0 unit A's, 1 unit B's
extern int playerPresent;
extern int ReplySeenFlag;

namespace Store {
enum Model { K32 = 0, K24 = 1, K20 = 2 };

// Writes modelIndex and every item-number global of the console and the units.
void setModel(int model);
// Zeroes every table and restores every global to its start value (tests, start-up).
void reset();
// After a disconnect: every meter word of every record to 0.
void clearMeters();

int monoCount();        // lastMonoItem + 1
int auxCount();         // lastAuxItem - auxItem[0] + 1
int firstAuxItem();     // auxItem[0]
int fxCount();          // lastFxItem - fx1Item + 1
int lastChannelItem();  // stereo2Item: last item with a ChannelRecord

// Item classes of the console.
bool isMonoItem(int item);
bool isInputItem(int item);    // 0..stereo2Item
bool isFxItem(int item);
bool isAuxItem(int item);
bool isOutputItem(int item);   // first AUX..mainItem
bool isFeedbackItem(int item);
int dcaIndex(int item);        // 0..7, or -1

// Record of a console item, or nullptr when the item has no record of that kind.
ChannelRecord *channel(int item);
FxReturnRecord *fxReturn(int item);
OutputRecord *output(int item);
FeedbackRecord *feedback(int item);
DcaRecord *dca(int item);

// Expander units: unit 1 = A, 2 = B. Records of a unit item or nullptr.
UnitTables *unit(int unit);
bool isUnitInputItem(int item);   // 0..unitDigitalItem
bool isUnitFxItem(int item);
bool isUnitFeedbackItem(int item);
bool isUnitOutputItem(int item);
ChannelRecord *unitChannel(int unit, int item);
FxReturnRecord *unitFxReturn(int unit, int item);
OutputRecord *unitOutput(int unit, int item);
FeedbackRecord *unitFeedback(int unit, int item);
}  // namespace Store
