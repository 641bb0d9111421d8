/*
 * Holds the default EQ curves as hex text and writes factory values into the store's tables.
 * loadDefaultEq parses one curve into gain, Q and frequency arrays. The helpers set the values
 * shared by console and unit records of each kind. loadConsoleDefaults and loadUnitDefaults then
 * walk the tables and apply the per-kind differences on top. loadConsoleDefaults reads
 * stereo2Item, mainItem and auxItem[0], so setModel must have run first.
 */
#include "storedefaults.h"

#include "store.h"

namespace {

// Each curve text holds three runs of digits: bands two-digit gains, bands two-digit Qs, then
// bands four-digit frequencies. Its length is therefore 8*bands, so kEq5 has 40 digits.
const char kEq5[] = "787878787806060606060032009b020007d01d54";
const char kEq11[] =
    "7878787878787878787878"
    "0a0a0a0a0a0a0a0a0a0a0a"
    "00220039006000a6011901e50396062e0afa12c51e7d";
const char kEq15[] =
    "787878787878787878787878787878"
    "0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a"
    "0028003f006400a000fa0190026c03e8064009c40fa0189c271036b03e80";
// The frequencies are the console's own: 316, 629, 1001 and 3152, not the
// rounded ISO values.
const char kEq31[] =
    "78787878787878787878787878787878787878787878787878787878787878"
    "0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a"
    "00140019002000280032003f00500064007d00a000c800fa013c019001f40275"
    "032003e904e2064007d009c40c500fa01388189c1f40271030d43e804e20";

// Only 5, 11, 15 and 31 bands have a curve. Any other count yields nullptr, which both callers
// treat as "no curve".
const char *curveText(int bands)
{
    switch (bands) {
    case 5:
        return kEq5;
    case 11:
        return kEq11;
    case 15:
        return kEq15;
    case 31:
        return kEq31;
    default:
        return nullptr;
    }
}

// Converts exactly `digits` characters starting at pos; text that is not hex converts to 0. The
// caller must keep pos+digits inside the string.
int hexAt(const char *text, int pos, int digits)
{
    return QByteArray(text + pos, digits).toInt(nullptr, 16);
}

constexpr int kSwitchOn = 127;
constexpr int kCentre = 100;
constexpr int kNotLinked = 100;
constexpr int kLowCutOpen = 20;
constexpr int kHighCutOpen = 20000;
constexpr int kCutType = 1;
constexpr int kUnitQ = 3;
const int kFeedbackFreq[FeedbackWord::Bands] = {50, 155, 512, 2000, 7508, 8429};

// Takes word indices so the same code serves every record kind. It assumes the gain, frequency and
// Q words each occupy `bands` consecutive words.
template <class Rec>
void loadEq(Rec &r, int gainWord, int freqWord, int qWord, int bands)
{
    StoreDefaults::loadDefaultEq(&r[gainWord], &r[freqWord], &r[qWord], bands);
}

template <class Rec>
void setQ(Rec &r, int qWord, int bands, int q)
{
    for (int k = 0; k < bands; ++k)
        r[qWord + k] = q;
}

// mute/pfl/shapes on, cuts open, default 5-band curve, pan centred.
void channelCommon(ChannelRecord &c)
{
    c[ChannelWord::Mute] = c[ChannelWord::Pfl] = kSwitchOn;
    c[ChannelWord::Band1Shape] = c[ChannelWord::Band5Shape] = kSwitchOn;
    c[ChannelWord::Fader] = c[ChannelWord::EqOn] = c[ChannelWord::CompOn] = c[ChannelWord::Phase] = 0;
    c[ChannelWord::AuxPrePost] = c[ChannelWord::AuxPrePost + 1] = 0;
    c[ChannelWord::LowCutFreq] = kLowCutOpen;
    c[ChannelWord::HighCutFreq] = kHighCutOpen;
    c[ChannelWord::LowCutType] = c[ChannelWord::HighCutType] = kCutType;
    // Q values come from the curve here; loadUnitDefaults later replaces them for unit channels.
    loadEq(c, ChannelWord::EqGain, ChannelWord::EqFreq, ChannelWord::EqQ, 5);
    c[ChannelWord::Pan] = kCentre;
}

void fxCommon(FxReturnRecord &f)
{
    f[FxWord::Mute] = f[FxWord::Pfl] = kSwitchOn;
    f[FxWord::Band1Shape] = f[FxWord::Band5Shape] = kSwitchOn;
    f[FxWord::Fader] = f[FxWord::EqOn] = f[FxWord::MainSend] = 0;
    // Clears six AUX send words and six pre/post words on every effect return.
    for (int k = 0; k < 6; ++k)
        f[FxWord::AuxSend + k] = f[FxWord::AuxPrePost + k] = 0;
    f[FxWord::LowCutFreq] = kLowCutOpen;
    f[FxWord::HighCutFreq] = kHighCutOpen;
    f[FxWord::LowCutType] = f[FxWord::HighCutType] = kCutType;
    loadEq(f, FxWord::EqGain, FxWord::EqFreq, FxWord::EqQ, 5);
}

void outputCommon(OutputRecord &o)
{
    o[OutputWord::Mute] = o[OutputWord::Pfl] = kSwitchOn;
    // No EQ curve is loaded here, because the caller picks 11, 15 or 31 bands per row.
    o[OutputWord::Fader] = o[OutputWord::EqOn] = o[OutputWord::Phase] = o[OutputWord::LimOn] = 0;
    o[OutputWord::Pan] = kCentre;
    o[OutputWord::LowCutFreq] = kLowCutOpen;
    o[OutputWord::HighCutFreq] = kHighCutOpen;
    o[OutputWord::LowCutType] = o[OutputWord::HighCutType] = kCutType;
}

// bandOn off, the word after it cleared, flat bands at Q 3.
void feedbackCommon(FeedbackRecord &r)
{
    // Band k takes its frequency from kFeedbackFreq[k]. FeedbackWord::Bands must not exceed that
    // array's six entries.
    for (int k = 0; k < FeedbackWord::Bands; ++k) {
        r[FeedbackWord::BandOn + k] = 0;
        r[FeedbackWord::BandGain + k] = 120;
        r[FeedbackWord::BandQ + k] = kUnitQ;
        r[FeedbackWord::BandFreq + k] = kFeedbackFreq[k];
    }
    r[FeedbackWord::AutoOn] = 0;
}

}  // namespace

QByteArray StoreDefaults::defaultEqText(int bands)
{
    const char *text = curveText(bands);
    return text ? QByteArray(text) : QByteArray();
}

// With 5 bands, band 2 reads its gain from digits 4..5, its Q from digits 14..15 and its frequency
// from digits 28..31. For an unknown band count the three arrays are left as they were.
void StoreDefaults::loadDefaultEq(int *gains, int *freqs, int *qs, int bands)
{
    const char *text = curveText(bands);
    if (!text)
        return;
    for (int k = 0; k < bands; ++k) {
        gains[k] = hexAt(text, 2 * k, 2);
        qs[k] = hexAt(text, 2 * bands + 2 * k, 2);
        freqs[k] = hexAt(text, 4 * bands + 4 * k, 4);
    }
}

void StoreDefaults::loadConsoleDefaults()
{
    // Only items up to stereo2Item are filled. On the smaller models the trailing channelTable
    // entries keep their previous contents.
    for (int item = 0; item <= Store::lastChannelItem(); ++item) {
        ChannelRecord &c = channelTable[item];
        channelCommon(c);
        c[ChannelWord::Pad] = 0;
        for (int k = 0; k < 7; ++k)
            c[ChannelWord::AuxSend + k] = 0;
        c[ChannelWord::LinkPartner] = kNotLinked;
    }
    // All four effect returns are filled on every model, including the one K20 does not use.
    for (FxReturnRecord &f : fxReturnTable)
        fxCommon(f);

    // On K24, mainItem 40 minus first AUX 31 gives row 9. Rows 10..12 are then left untouched.
    const int mainRow = mainItem - Store::firstAuxItem();
    for (int row = 0; row <= mainRow; ++row) {
        OutputRecord &o = outputTable[row];
        outputCommon(o);
        // Rows before main get their left/right routing cleared and the 15-band curve; the main
        // row gets the 31-band curve.
        if (row < mainRow) {
            o[OutputWord::ToLeft] = o[OutputWord::ToRight] = 0;
            loadEq(o, OutputWord::EqGain, OutputWord::EqFreq, OutputWord::EqQ, 15);
        } else {
            loadEq(o, OutputWord::EqGain, OutputWord::EqFreq, OutputWord::EqQ, 31);
        }
    }

    for (FeedbackRecord &r : feedbackTable) {
        feedbackCommon(r);
        for (int k = 0; k < 9; ++k)
            r[FeedbackWord::BusOut + k] = 0;
        for (int k = 0; k < 6; ++k)
            r[FeedbackWord::SliderMode + k] = 0;
    }

    // bridgeOutSend and bridgePfl send items at or past BridgeRowInBlock to `tail`, so the bridge
    // loop below also clears tail entries.
    for (UnitTables &u : unitTables) {
        UnitByteBlock &b = u.block;
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 16; ++i)
                b.effSend(k, i) = 0;
        for (int k = 0; k < 5; ++k)
            for (int i = 0; i < UnitBlock::UnitItems; ++i)
                b.auxLevel(k, i) = 0;
        for (int i = 0; i < UnitBlock::UnitItems; ++i) {
            for (int k = 0; k < 4; ++k)
                b.sendRows4(k, i) = 0;
            b.monitor(i) = b.routeLeft(i) = b.routeRight(i) = 0;
        }
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 32; ++i)
                b.bridgeFxSend(k, i) = 0;
        for (int i = 0; i < UnitBlock::BridgeItems; ++i) {
            for (int k = 0; k < 8; ++k)
                b.bridgeOutSend(k, i) = 0;
            b.bridgePfl(i) = 0;
        }
    }
}

void StoreDefaults::loadUnitDefaults()
{
    for (UnitTables &u : unitTables) {
        // setQ must follow channelCommon, because it overwrites the curve's Q values with kUnitQ
        // on every band.
        for (ChannelRecord &c : u.channel) {
            channelCommon(c);
            setQ(c, ChannelWord::EqQ, 5, kUnitQ);
            for (int k = 0; k < 6; ++k)
                c[ChannelWord::AuxSend + k] = 0;
            c[ChannelWord::ToLeft] = c[ChannelWord::ToRight] = 0;
            c[ChannelWord::FeedbackInsert] = c[ChannelWord::FeedbackInsert + 1] = 0;
        }
        for (FxReturnRecord &f : u.fxReturn) {
            fxCommon(f);
            setQ(f, FxWord::EqQ, 5, kUnitQ);
        }
        // Rows 0..8 clear their left/right routing while row 9 keeps whatever it held. Every row
        // gets the 11-band curve.
        for (int row = 0; row < StoreSize::UnitOutputs; ++row) {
            OutputRecord &o = u.output[row];
            outputCommon(o);
            if (row <= 8)
                o[OutputWord::ToLeft] = o[OutputWord::ToRight] = 0;
            loadEq(o, OutputWord::EqGain, OutputWord::EqFreq, OutputWord::EqQ, 11);
        }
        for (FeedbackRecord &r : u.feedback) {
            feedbackCommon(r);
            // Together with the next loop this clears words OutSwitch+0 through OutSwitch+13.
            for (int k = 0; k < 8; ++k)
                r[FeedbackWord::OutSwitch + k] = 0;
            // the six words after outSwitch
            for (int k = 8; k < 14; ++k)
                r[FeedbackWord::OutSwitch + k] = 0;
        }
    }
}
