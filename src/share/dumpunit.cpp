// The expander unit's dump: fixed sections without markers, one layout per
// console model (K32, K24). The layout is written once over a DumpIo stream and
// serves both the parser and the builder the console simulator uses.
#include "dumpcodec.h"
#include "dumplayouts.h"

using namespace DumpLayout;
using DumpIo::Reader;
using DumpIo::Writer;

namespace {

// Sizes of one unit's tables. The loops below take their byte counts from these, so changing one
// shifts every later section of the layout.
constexpr int UnitInputs = 16;
constexpr int UnitOutputs = 8;
constexpr int UnitEffects = 2;
constexpr int UnitEffSendRows = 4;
constexpr int UnitOutputBands = 11;
constexpr int FirstAuxRows = 4;     // K32 section 11
// Eleven chunks of UnitItems bytes each: the six even ones map to level rows and the five odd ones
// are skipped.
constexpr int LevelChunks = 11;     // K32 section 12
constexpr int K24AuxRows = 9;
constexpr int FxBlockUnused = 11;   // gate, compressor and delay positions of an FX-return block
// Caps the mono count given to bridges, so no more than 32 send bytes per effect are read or
// written.
constexpr int BridgeFxWidth = 32;   // entries per bridgeFxSend row

// The unit a layout runs for (`self`) and the other unit (`other`). Callers pass unitTables[unit -
// 1] and unitTables[2 - unit], so unit 1 gets self 0 and other 1, and unit 2 gets the reverse.
// Only the K24 layout touches `other`.
struct UnitSide {
    UnitTables &self;
    UnitTables &other;
};

// Mutes and PFL: one byte per unit item up to the last output; items between
// the effect returns and the first output (K32's feedback suppressors) carry
// nothing.
template <class Io>
void perUnitItem(Io &io, UnitTables &t, int chWord, int fxWord, int outWord)
{
    // Capped at the block's item count, so the loop stays inside the unit block even when the last
    // output item lies beyond UnitItems.
    const int last = std::min(unitLastOutputItem, int(UnitBlock::UnitItems) - 1);
    for (int item = 0; item <= last; ++item) {
        // Each kind indexes its table from the kind's first unit item: item unitFx1Item + 1 goes
        // to fxReturn[1].
        if (Store::isUnitInputItem(item))
            io.u8(t.channel[item - unitInputItem][chWord]);
        else if (Store::isUnitFxItem(item))
            io.u8(t.fxReturn[item - unitFx1Item][fxWord]);
        else if (Store::isUnitOutputItem(item))
            io.u8(t.output[item - unitOutputItem[0]][outWord]);
        else
            io.skip(1);
    }
}

// Sixteen bytes, one word from each unit input in order.
template <class Io>
void inputWords(Io &io, UnitTables &t, int word)
{
    for (int i = 0; i < UnitInputs; ++i)
        io.u8(t.channel[i][word]);
}

// Bridge values of the console's items 0..last into this unit.
template <class Io>
void bridges(Io &io, UnitByteBlock &b, int lastItem, int monoCount)
{
    // Three runs: one PFL byte per item, then monoCount bytes per effect, then one byte per output
    // per item. lastItem 3 and monoCount 2 give 4 + 4 + 32 = 40 bytes.
    for (int item = 0; item <= lastItem; ++item)
        io.raw(b.bridgePfl(item));
    for (int k = 0; k < UnitEffects; ++k)
        for (int i = 0; i < monoCount; ++i)
            io.raw(b.bridgeFxSend(k, i));
    for (int k = 0; k < UnitOutputs; ++k)
        for (int item = 0; item <= lastItem; ++item)
            io.raw(b.bridgeOutSend(k, item));
}

// Four rows of 16 raw bytes, written row by row, 64 bytes in all.
template <class Io>
void effSends(Io &io, UnitByteBlock &b)
{
    for (int k = 0; k < UnitEffSendRows; ++k)
        for (int i = 0; i < UnitInputs; ++i)
            io.raw(b.effSend(k, i));
}

// Effect-major: all 16 inputs' sends to effect 1, then all to effect 2, 32 bytes in all.
template <class Io>
void fxSendsOfInputs(Io &io, UnitTables &t)
{
    for (int k = 0; k < UnitEffects; ++k)
        for (int i = 0; i < UnitInputs; ++i)
            io.u8(t.channel[i][ChannelWord::FxSend + k]);
}

// Per unit output: its switch in every input, effect-return and feedback record.
template <class Io>
void outSwitches(Io &io, UnitTables &t)
{
    // Output-major: for each output, the switch of every input, then of every effect return, then
    // of every feedback record. The record counts come from the table sizes.
    for (int k = 0; k < UnitOutputs; ++k) {
        for (ChannelRecord &c : t.channel)
            io.u8(c[ChannelWord::OutSwitch + k]);
        for (FxReturnRecord &f : t.fxReturn)
            io.u8(f[FxWord::OutSwitch + k]);
        for (FeedbackRecord &f : t.feedback)
            io.u8(f[FeedbackWord::OutSwitch + k]);
    }
}

// The first 30 bytes of a channel or FX-return block.
template <class Io>
void blockHead(Io &io, int32_t *w, const EqWords &k, int faderWord)
{
    // The order is fader, low cut (frequency then type), high cut, EQ on and the two shapes, then
    // gains, Qs and frequencies array by array, not interleaved per band as in inputEqSection.
    // Byte count: 10 + 5 + 5 + 10 = 30.
    io.u8(w[faderWord]);
    io.u16(w[k.lowCutFreq]);
    io.choice(w[k.lowCutType], CutTypeMax, "low-cut type");
    io.u16(w[k.highCutFreq]);
    io.choice(w[k.highCutType], CutTypeMax, "high-cut type");
    io.u8(w[k.eqOn]);
    io.u8(w[k.band1Shape]);
    io.u8(w[k.band5Shape]);
    for (int b = 0; b < InputBands; ++b)
        io.u8(w[k.eqGain + b]);
    for (int b = 0; b < InputBands; ++b)
        io.u8(w[k.eqQ + b]);
    for (int b = 0; b < InputBands; ++b)
        io.u16(w[k.eqFreq + b]);
}

template <class Io>
void channelBlock(Io &io, ChannelRecord &c)
{
    blockHead(io, c.w, channelEq, ChannelWord::Fader);
    // These inclusive word ranges rely on the gate words (GateThreshold to GateOn) and the
    // compressor words (CompThreshold to CompOn) being numbered consecutively.
    for (int w = ChannelWord::GateThreshold; w <= ChannelWord::GateOn; ++w)
        io.u8(c[w]);
    for (int w = ChannelWord::CompThreshold; w <= ChannelWord::CompOn; ++w)
        io.u8(c[w]);
    io.u8(c[ChannelWord::Delay]);
}

template <class Io>
void outputBlock(Io &io, OutputRecord &o)
{
    // Same head as blockHead but with 11 bands and no band shapes, followed by the limiter words
    // and one byte each for the left delay and the phase.
    io.u8(o[OutputWord::Fader]);
    io.u16(o[OutputWord::LowCutFreq]);
    io.choice(o[OutputWord::LowCutType], CutTypeMax, "low-cut type");
    io.u16(o[OutputWord::HighCutFreq]);
    io.choice(o[OutputWord::HighCutType], CutTypeMax, "high-cut type");
    io.u8(o[OutputWord::EqOn]);
    for (int b = 0; b < UnitOutputBands; ++b)
        io.u8(o[OutputWord::EqGain + b]);
    for (int b = 0; b < UnitOutputBands; ++b)
        io.u8(o[OutputWord::EqQ + b]);
    for (int b = 0; b < UnitOutputBands; ++b)
        io.u16(o[OutputWord::EqFreq + b]);
    for (int w = OutputWord::LimThreshold; w <= OutputWord::LimOn; ++w)
        io.u8(o[w]);
    io.u8(o[OutputWord::DelayLeft]);
    io.u8(o[OutputWord::Phase]);
}

// Sections shared by both layouts' ends: channel, FX-return, output and effect blocks.
template <class Io>
void recordBlocks(Io &io, UnitTables &t)
{
    for (ChannelRecord &c : t.channel)
        channelBlock(io, c);
    // An FX-return block is the 30-byte head followed by 11 bytes that map to no word.
    for (FxReturnRecord &f : t.fxReturn) {
        blockHead(io, f.w, fxEq, FxWord::Fader);
        io.skip(FxBlockUnused);
    }
    for (int k = 0; k < UnitOutputs; ++k)
        outputBlock(io, t.output[k]);
    // Effect blocks come last, with presets limited to UnitPresetMax instead of the console's
    // ConsolePresetMax.
    for (FxReturnRecord &f : t.fxReturn)
        effectBlock(io, f, UnitPresetMax);
}

template <class Io>
void layoutK32(Io &io, UnitSide s)
{
    UnitTables &t = s.self;
    UnitByteBlock &b = t.block;
    // Both layouts open with the same four sections: mutes, PFL, input gain and input phantom.
    perUnitItem(io, t, ChannelWord::Mute, FxWord::Mute, OutputWord::Mute);
    perUnitItem(io, t, ChannelWord::Pfl, FxWord::Pfl, OutputWord::Pfl);
    inputWords(io, t, ChannelWord::Gain);
    inputWords(io, t, ChannelWord::Phantom);
    // K32 bridges the console's items up to MAIN, whereas K24 stops at the last effect return.
    // Both are capped by the unit block's bridge slots.
    bridges(io, b, std::min(mainItem, int(UnitBlock::BridgeItems) - 1), std::min(Store::monoCount(), BridgeFxWidth));
    // Monitor and routing run over all UnitItems here, where K24 covers only the 16 inputs.
    for (int item = 0; item < UnitBlock::UnitItems; ++item)
        io.raw(b.monitor(item));
    for (int item = 0; item < UnitBlock::UnitItems; ++item)
        io.raw(b.routeLeft(item));
    for (int item = 0; item < UnitBlock::UnitItems; ++item)
        io.raw(b.routeRight(item));
    effSends(io, b);
    for (int k = 0; k < FirstAuxRows; ++k)
        for (int item = 0; item < UnitBlock::UnitItems; ++item)
            io.raw(b.auxLevel(k, item));
    // Eleven further level chunks: the even ones are the level rows 5 to 10;
    // the odd ones belong to no row we know and are consumed unplaced.
    for (int u = 0; u < LevelChunks; ++u) {
        // The odd chunks are u = 1, 3, 5, 7 and 9; each drops UnitItems bytes.
        if (u % 2 != 0) {
            io.skip(UnitBlock::UnitItems);
            continue;
        }
        // Even u maps to row FirstAuxRows + u / 2, so u = 0 gives row index 4 and u = 10 gives
        // index 9.
        for (int item = 0; item < UnitBlock::UnitItems; ++item)
            io.raw(b.auxLevel(FirstAuxRows + u / 2, item));
    }
    fxSendsOfInputs(io, t);
    outSwitches(io, t);
    recordBlocks(io, t);
}

template <class Io>
void layoutK24(Io &io, UnitSide s)
{
    UnitTables &t = s.self;
    UnitByteBlock &b = t.block;
    perUnitItem(io, t, ChannelWord::Mute, FxWord::Mute, OutputWord::Mute);
    perUnitItem(io, t, ChannelWord::Pfl, FxWord::Pfl, OutputWord::Pfl);
    inputWords(io, t, ChannelWord::Gain);
    inputWords(io, t, ChannelWord::Phantom);
    bridges(io, b, std::min(lastFxItem, int(UnitBlock::BridgeItems) - 1), std::min(Store::monoCount(), BridgeFxWidth));
    // K24 sections are 16 bytes wide, one per unit input, and add a pan row that K32 does not
    // carry.
    for (int i = 0; i < UnitInputs; ++i)
        io.raw(b.monitor(i));
    for (int i = 0; i < UnitInputs; ++i)
        io.raw(b.routeLeft(i));
    for (int i = 0; i < UnitInputs; ++i)
        io.raw(b.routeRight(i));
    for (int i = 0; i < UnitInputs; ++i)
        io.raw(b.pan(i));
    effSends(io, b);
    // Nine aux level rows, then nine aux switch rows, each 16 bytes.
    for (int k = 0; k < K24AuxRows; ++k)
        for (int i = 0; i < UnitInputs; ++i)
            io.raw(b.auxLevel(k, i));
    for (int k = 0; k < K24AuxRows; ++k)
        for (int i = 0; i < UnitInputs; ++i)
            io.raw(b.auxSwitch(k, i));
    // The other unit's inputs as seen from this unit: kept here and in the
    // other unit's channel records.
    for (int i = 0; i < UnitInputs; ++i)
        io.mirror(b.peerPfl(i), s.other.channel[i][ChannelWord::BridgePfl]);
    // Peer effect sends and output switches are mirrored into the other unit's FxSend and
    // OutSwitch words, the same words that fxSendsOfInputs and outSwitches use for this unit's own
    // inputs.
    for (int k = 0; k < UnitEffects; ++k)
        for (int i = 0; i < UnitInputs; ++i)
            io.mirror(b.peerFxSend(k, i), s.other.channel[i][ChannelWord::FxSend + k]);
    for (int k = 0; k < UnitOutputs; ++k)
        for (int i = 0; i < UnitInputs; ++i)
            io.mirror(b.peerOutSend(k, i), s.other.channel[i][ChannelWord::OutSwitch + k]);
    fxSendsOfInputs(io, t);
    outSwitches(io, t);
    recordBlocks(io, t);
}

template <class Io>
bool runLayout(Io &io, UnitSide s)
{
    // Only K32 and K24 have a unit layout; any other model returns false with nothing read or
    // written.
    if (modelIndex == Store::K32)
        layoutK32(io, s);
    else if (modelIndex == Store::K24)
        layoutK24(io, s);
    else
        return false;
    return true;
}

}  // namespace

int DumpCodec::expanderDumpSize()
{
    DumpIo::Sizer sizer;
    // The Sizer counts bytes as the layout steps through, and no layout branches on table
    // contents, so any pair of tables gives the size. 0 means the model has no unit layout.
    return runLayout(sizer, UnitSide{unitTables[0], unitTables[1]}) ? sizer.n : 0;
}

void DumpCodec::decodeExpanderDump(const QByteArray &dump, qint8 unit)
{
    if (unit != 1 && unit != 2)
        return;
    // 0 means this model has no layout, so nothing is parsed.
    const int need = expanderDumpSize();
    if (need == 0)
        return;
    // On K24, every received dump is logged in hex before the length check.
    if (modelIndex == Store::K24)
        VLOG(QStringLiteral("收从机总数据") + dump.toHex(' '));
    // A short dump is dropped whole rather than partly parsed; a longer one is parsed and its
    // trailing bytes are left unread.
    if (dump.size() < need) {
        VLOG(QStringLiteral("unit dump ignored: %1 bytes, layout needs %2").arg(dump.size()).arg(need));
        return;
    }
    Reader r(dump.constData(), dump.size());
    // Unit 1 reads into unitTables[0] with unitTables[1] as the peer; unit 2 is the reverse.
    runLayout(r, UnitSide{unitTables[unit - 1], unitTables[2 - unit]});
}

QByteArray DumpCodec::buildExpanderDump(int unit)
{
    QByteArray out;
    // A bad unit number, or a model without a layout, yields an empty array.
    if (unit != 1 && unit != 2)
        return out;
    // Reserves the exact byte count the layout will write.
    out.reserve(expanderDumpSize());
    Writer w(out);
    runLayout(w, UnitSide{unitTables[unit - 1], unitTables[2 - unit]});
    return out;
}
