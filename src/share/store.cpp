/*
 * Defines the store's tables and globals and fills the item numbers from one row per model.
 * setModel copies a kModels row into the console item globals and derives the rest, such as the
 * second and third effect return, the AUX list, and the DCA and unit output numbers. Every
 * accessor below turns an item number into a table index through those globals, so they must be
 * set before any lookup. reset zeroes the tables and restores start values but leaves item numbers
 * alone; clearMeters zeroes only meter words. Both reset and setModel(0) run once at static
 * start-up through initialModel.
 */
#include "store.h"

// Console tables are sized for K32; on the smaller models the trailing entries are never reached
// through the accessors.
ChannelRecord channelTable[StoreSize::Channels];
FxReturnRecord fxReturnTable[StoreSize::FxReturns];
OutputRecord outputTable[StoreSize::Outputs];
DcaRecord dcaTable[StoreSize::Dcas];
FeedbackRecord feedbackTable[StoreSize::Feedbacks];
int autoMixSlots[StoreSize::AutoMixSlots];
int autoMixOccupied[StoreSize::AutoMixSlots];
UnitTables unitTables[2];
UnitByteBlock workingBlock;

// These start values equal the K32 row of kModels, and setModel overwrites every one of them.
int modelIndex = 0;
int lastMonoItem = 31;
int digitalItem = 32;
int stereo1Item = 33;
int stereo2Item = 34;
int fx1Item = 35, fx2Item = 36, fx3Item = 37, lastFxItem = 38;
int auxItem[StoreSize::MaxAux];
int lastAuxItem = 50;
int mainItem = 51;
int firstStereoOutputItem = 49;
int stereoAuxItems[4];
int playerItem = 52;
int playerControlItem = 50;
int fb1Item = 53, fb2Item = 54;
int dcaItem[StoreSize::Dcas];

int unitInputItem = 0;
int unitDigitalItem = 16;
int unitFx1Item = 17, unitFx2Item = 18;
int unitFb1Item = 19, unitFb2Item = 20;
int unitOutputItem[8];
int unitLastOutputItem = 28;

int generationFlag = 0;
int selectedItem = 0;
int unitMode = 0;
int activeUnit = 0;
int expanderSelect = 0;
int linkMode = 0;
int autoMixOn = 0;
int lastRecalledScene = 0;
int footSwitch12 = 1;
int footSwitch34 = 1;
int playerMode = 0;
QByteArray copyTargetList;
QString VersionText, DateText, ModelTitle;
NetworkTargetPair NetworkTarget;
QByteArray BatchSlice;
QByteArray FxDataBlock;
QByteArray SceneImageBuffer;
QByteArray FxPresetData;
int PcCallFlag = 0;
int rtaFlag = 0;
int rtaColor = 1;
int rtaPrePost = 0;
int unitPresentA = 0, unitPresentB = 0;
int bridgeUnitFlag = 0;
int playerPresent = -1;
int ReplySeenFlag = 0;

namespace {
// Field order matches the column order of the kModels initialisers, one row per Store::Model
// value.
struct ModelNumbers {
    int lastMono, digital, st1, st2, fx1, lastFx, firstAux, lastAux, main, firstStereoOut, player,
        playerControl, fb1, dca1, unitFirstOut;
};
// K32, K24, K20
const ModelNumbers kModels[3] = {
    {31, 32, 33, 34, 35, 38, 39, 50, 51, 49, 52, 50, 53, 55, 21},
    {23, 24, 25, 26, 27, 30, 31, 39, 40, 35, 41, 42, 46, 42, 19},
    {15, 16, 17, 18, 19, 20, 21, 32, 33, 33, 34, 43, 43, 35, 21},
};
// Keeps the initial item numbers valid before any model is chosen.
struct InitialModel {
    // Defined after every QByteArray and QString global above, so those are constructed before
    // reset calls clear on them. Moving this object higher in the file would clear objects that do
    // not exist yet.
    InitialModel() { Store::reset(); Store::setModel(0); }
} initialModel;
}  // namespace

namespace Store {

void setModel(int model)
{
    // Any unknown model index falls back to K32 rather than reading past kModels.
    if (model < 0 || model > 2)
        model = 0;
    const ModelNumbers &m = kModels[model];
    modelIndex = model;
    lastMonoItem = m.lastMono;
    digitalItem = m.digital;
    stereo1Item = m.st1;
    stereo2Item = m.st2;
    fx1Item = m.fx1;
    fx2Item = m.fx1 + 1;
    // For K32, returns 35..38 give 38-35=3, so fx3Item is 37. For K20, returns 19..20 give 1, so
    // fx3Item is -1.
    fx3Item = (m.lastFx - m.fx1 >= 2) ? m.fx1 + 2 : -1;  // K20 has two returns
    lastFxItem = m.lastFx;
    // For K24, AUX 31..39 fill auxItem[0..8] and leave auxItem[9..11] at -1. auxCount then gives
    // 39-31+1 = 9.
    for (int i = 0; i < StoreSize::MaxAux; ++i)
        auxItem[i] = (m.firstAux + i <= m.lastAux) ? m.firstAux + i : -1;
    lastAuxItem = m.lastAux;
    mainItem = m.main;
    firstStereoOutputItem = m.firstStereoOut;
    // Only K24 has stereo AUX items. On the other models all four entries are -1.
    for (int i = 0; i < 4; ++i)
        stereoAuxItems[i] = model == K24 ? 35 + i : -1;
    playerItem = m.player;
    playerControlItem = m.playerControl;
    fb1Item = m.fb1;
    fb2Item = m.fb1 + 1;
    // DCA items are consecutive from dca1; on K32 this gives 55..62.
    for (int i = 0; i < StoreSize::Dcas; ++i)
        dcaItem[i] = m.dca1 + i;

    // These unit numbers are the same for every model; only the unit output numbers below depend
    // on it.
    unitInputItem = 0;
    unitDigitalItem = 16;
    unitFx1Item = 17;
    unitFx2Item = 18;
    unitFb1Item = 19;
    unitFb2Item = 20;
    // K24 starts at 19, giving 19..26; the other models start at 21, giving 21..28.
    for (int i = 0; i < 8; ++i)
        unitOutputItem[i] = m.unitFirstOut + i;
    unitLastOutputItem = m.unitFirstOut + 7;
}

void reset()
{
    // Item-number globals and modelIndex are not touched here, so the current model's numbering
    // survives a reset.
    std::memset(channelTable, 0, sizeof channelTable);
    std::memset(fxReturnTable, 0, sizeof fxReturnTable);
    std::memset(outputTable, 0, sizeof outputTable);
    std::memset(dcaTable, 0, sizeof dcaTable);
    std::memset(feedbackTable, 0, sizeof feedbackTable);
    std::memset(unitTables, 0, sizeof unitTables);
    std::memset(&workingBlock, 0, sizeof workingBlock);
    for (int i = 0; i < StoreSize::AutoMixSlots; ++i) {
        // Each auto-mix slot starts at 100 with its occupied flag cleared.
        autoMixSlots[i] = 100;
        autoMixOccupied[i] = 0;
    }
    generationFlag = 0;
    selectedItem = 0;
    unitMode = 0;
    activeUnit = 0;
    expanderSelect = 0;
    linkMode = 0;
    autoMixOn = 0;
    lastRecalledScene = 0;
    footSwitch12 = 1;
    footSwitch34 = 1;
    playerMode = 0;
    copyTargetList.clear();
    VersionText.clear();
    DateText.clear();
    ModelTitle.clear();
    NetworkTarget = NetworkTargetPair();
    BatchSlice.clear();
    FxDataBlock.clear();
    SceneImageBuffer.clear();
    FxPresetData.clear();
    PcCallFlag = 0;
    rtaFlag = 0;
    rtaColor = 1;
    rtaPrePost = 0;
    unitPresentA = unitPresentB = 0;
    bridgeUnitFlag = 0;
    playerPresent = -1;
    ReplySeenFlag = 0;
}

void clearMeters()
{
    // One lambda serves the console tables and both unit tables, which have the same record types
    // but different counts.
    auto clearTables = [](ChannelRecord *ch, int nch, FxReturnRecord *fx, int nfx, OutputRecord *out, int nout) {
        for (int i = 0; i < nch; ++i)
            ch[i][ChannelWord::MeterLeft] = ch[i][ChannelWord::MeterRight] = 0;
        for (int i = 0; i < nfx; ++i)
            fx[i][FxWord::MeterLeft] = fx[i][FxWord::MeterRight] = 0;
        for (int i = 0; i < nout; ++i)
            out[i][OutputWord::MeterLeft] = out[i][OutputWord::MeterRight] = 0;
    };
    clearTables(channelTable, StoreSize::Channels, fxReturnTable, StoreSize::FxReturns, outputTable,
                StoreSize::Outputs);
    // Both units are cleared whether or not unitPresentA or unitPresentB is set.
    for (UnitTables &u : unitTables)
        clearTables(u.channel, StoreSize::UnitChannels, u.fxReturn, StoreSize::UnitFxReturns, u.output,
                    StoreSize::UnitOutputs);
}

int monoCount() { return lastMonoItem + 1; }
// Relies on auxItem[0] being a real item. On K24 this gives 9, not MaxAux.
int auxCount() { return lastAuxItem - auxItem[0] + 1; }
int firstAuxItem() { return auxItem[0]; }
int fxCount() { return lastFxItem - fx1Item + 1; }
int lastChannelItem() { return stereo2Item; }

bool isMonoItem(int item) { return item >= 0 && item <= lastMonoItem; }
bool isInputItem(int item) { return item >= 0 && item <= stereo2Item; }
bool isFxItem(int item) { return item >= fx1Item && item <= lastFxItem; }
bool isAuxItem(int item) { return item >= auxItem[0] && item <= lastAuxItem; }
// Output items run from the first AUX through main. On K32 that is 39..51, which is 13 rows and
// exactly StoreSize::Outputs.
bool isOutputItem(int item) { return item >= auxItem[0] && item <= mainItem; }
bool isFeedbackItem(int item) { return item >= fb1Item && item <= fb2Item; }
int dcaIndex(int item)
{
    if (item < dcaItem[0])
        return -1;  // compare first: the difference of two far-apart ints overflows
    // On K32 (dca1 55), item 58 gives 2 and item 63 gives 8, which is rejected as -1.
    int k = item - dcaItem[0];
    return (k >= 0 && k < StoreSize::Dcas) ? k : -1;
}

// Input items index channelTable directly. On K32, items 0..34 use all 35 entries.
ChannelRecord *channel(int item) { return isInputItem(item) ? &channelTable[item] : nullptr; }
FxReturnRecord *fxReturn(int item) { return isFxItem(item) ? &fxReturnTable[item - fx1Item] : nullptr; }
// The row is the item minus the first AUX. On K32 the main item 51 maps to row 12.
OutputRecord *output(int item) { return isOutputItem(item) ? &outputTable[item - auxItem[0]] : nullptr; }
FeedbackRecord *feedback(int item) { return isFeedbackItem(item) ? &feedbackTable[item - fb1Item] : nullptr; }
DcaRecord *dca(int item)
{
    int k = dcaIndex(item);
    return k >= 0 ? &dcaTable[k] : nullptr;
}

// Unit 1 maps to unitTables[0] and unit 2 to unitTables[1]. Any other value, including 0, yields
// nullptr.
UnitTables *unit(int u) { return (u == 1 || u == 2) ? &unitTables[u - 1] : nullptr; }
bool isUnitInputItem(int item) { return item >= unitInputItem && item <= unitDigitalItem; }
bool isUnitFxItem(int item) { return item >= unitFx1Item && item <= unitFx2Item; }
bool isUnitFeedbackItem(int item) { return item >= unitFb1Item && item <= unitFb2Item; }
bool isUnitOutputItem(int item) { return item >= unitOutputItem[0] && item <= unitLastOutputItem; }
// Each unit accessor returns nullptr when either the unit or the item is invalid, so callers test
// only one result.
ChannelRecord *unitChannel(int u, int item)
{
    UnitTables *t = unit(u);
    return (t && isUnitInputItem(item)) ? &t->channel[item - unitInputItem] : nullptr;
}
FxReturnRecord *unitFxReturn(int u, int item)
{
    UnitTables *t = unit(u);
    return (t && isUnitFxItem(item)) ? &t->fxReturn[item - unitFx1Item] : nullptr;
}
OutputRecord *unitOutput(int u, int item)
{
    UnitTables *t = unit(u);
    return (t && isUnitOutputItem(item)) ? &t->output[item - unitOutputItem[0]] : nullptr;
}
FeedbackRecord *unitFeedback(int u, int item)
{
    UnitTables *t = unit(u);
    return (t && isUnitFeedbackItem(item)) ? &t->feedback[item - unitFb1Item] : nullptr;
}

}  // namespace Store
