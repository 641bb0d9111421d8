#pragma once
// Layouts of the full-state dump items and of the push-all blocks, written once
// over a DumpIo stream (Writer, Reader or Sizer). The console's dump items and
// the PC's push-all blocks share ids and, for most ids, their layout.

#include "dumpio.h"
#include "store.h"

#include <algorithm>

namespace DumpItem {
// Item ids (the ParamId of what the item carries).
enum : int {
    Faders = 1,
    Mutes = 2,
    Pfl = 3,
    FilterEq = 4,
    Dynamics = 5,
    Gates = 6,
    Effects = 7,
    Dca = 8,
    Delays = 14,
    Pans = 16,
    FxSends = 17,
    MainRouting = 18,
    AuxSends = 20,
    AuxPrePost = 21,
    Phantom = 22,
    FreqShift = 23,
    Phase = 24,
    Gain = 25,
    Globals = 240,
    Links = 245,
    AutoMix = 248,
    LinksByRow = 251,
    Model = 255
};
}

namespace DumpLayout {

constexpr uint8_t Marker[3] = {0xF0, 0xF1, 0xF2};
constexpr int MarkerSize = 3;

constexpr int CutTypeMax = 6;           // CutFilterType 0..6
constexpr int ConsolePresetMax = 40;
constexpr int UnitPresetMax = 20;
constexpr int ReverbTypeMax = 11;       // block 3 type chooser
constexpr int ModTypeMax = 7;           // block 4 type chooser
constexpr int PlayerModeMax = 3;
constexpr int SceneSlotMax = 100;
constexpr int NotLinked = 100;
constexpr int EmptySlot = 100;

constexpr int InputBands = 5;
constexpr int AuxBands = 15;
constexpr int MainBands = 31;
constexpr int InputEqSize = 29;
constexpr int AuxEqSize = 67;
constexpr int MainEqSize = 131;
constexpr int EffectBlockSize = 47;
constexpr int DynamicsSize = 7;
constexpr int GateSize = 5;
constexpr int OutputDelaySize = 4;
constexpr int DelayHeader = 2;
constexpr int EqHeader = 2;

// Row counts of the chosen model, never larger than the tables.
struct Counts {
    int nIn, nMono, nFx, nAux, nOut, nItems, nDigital;
};
inline Counts counts()
{
    Counts c;
    c.nIn = std::clamp(stereo2Item + 1, 0, int(StoreSize::Channels));
    c.nMono = std::clamp(lastMonoItem + 1, 0, c.nIn);
    c.nDigital = std::clamp(digitalItem + 1, 0, c.nIn);
    c.nFx = std::clamp(lastFxItem - fx1Item + 1, 0, int(StoreSize::FxReturns));
    c.nAux = std::clamp(lastAuxItem - auxItem[0] + 1, 0, int(StoreSize::MaxAux));
    c.nOut = std::clamp(mainItem - auxItem[0] + 1, 0, int(StoreSize::Outputs));
    c.nItems = std::clamp(mainItem + 1, 0, int(DcaByte::MemberCount));
    return c;
}

// Word numbers of the filter and EQ fields of one record kind.
struct EqWords {
    int eqOn, lowCutFreq, highCutFreq, lowCutType, highCutType, eqGain, eqQ, eqFreq, band1Shape, band5Shape;
};
constexpr EqWords channelEq{ChannelWord::EqOn,      ChannelWord::LowCutFreq, ChannelWord::HighCutFreq,
                            ChannelWord::LowCutType, ChannelWord::HighCutType, ChannelWord::EqGain,
                            ChannelWord::EqQ,       ChannelWord::EqFreq,     ChannelWord::Band1Shape,
                            ChannelWord::Band5Shape};
constexpr EqWords fxEq{FxWord::EqOn,   FxWord::LowCutFreq, FxWord::HighCutFreq, FxWord::LowCutType,
                       FxWord::HighCutType, FxWord::EqGain, FxWord::EqQ,        FxWord::EqFreq,
                       FxWord::Band1Shape,  FxWord::Band5Shape};

// Input EQ section (29 bytes): inputs and effect returns.
template <class Io>
void inputEqSection(Io &io, int32_t *w, const EqWords &k)
{
    io.u8(w[k.eqOn]);
    io.u16(w[k.lowCutFreq]);
    io.u16(w[k.highCutFreq]);
    io.choice(w[k.lowCutType], CutTypeMax, "low-cut type");
    io.choice(w[k.highCutType], CutTypeMax, "high-cut type");
    io.u8(w[k.band1Shape]);
    io.u8(w[k.band5Shape]);
    for (int b = 0; b < InputBands; ++b) {
        io.u8(w[k.eqGain + b]);
        io.u8(w[k.eqQ + b]);
        io.u16(w[k.eqFreq + b]);
    }
}

// AUX (15 bands, 67 bytes) and MAIN (31 bands, 131 bytes) EQ sections.
template <class Io>
void outputEqSection(Io &io, OutputRecord &r, int bands)
{
    io.u8(r[OutputWord::EqOn]);
    io.u16(r[OutputWord::LowCutFreq]);
    io.u16(r[OutputWord::HighCutFreq]);
    io.choice(r[OutputWord::LowCutType], CutTypeMax, "low-cut type");
    io.choice(r[OutputWord::HighCutType], CutTypeMax, "high-cut type");
    for (int b = 0; b < bands; ++b) {
        io.u8(r[OutputWord::EqGain + b]);
        io.u8(r[OutputWord::EqQ + b]);
        io.u16(r[OutputWord::EqFreq + b]);
    }
}

// Effect block (47 bytes): preset, the five block types, then the parameter
// groups in block order (wah, distortion, pitch, delay/reverb, mod).
template <class Io>
void effectBlock(Io &io, FxReturnRecord &r, int presetMax)
{
    io.rawChoice(r.byte(FxByte::Preset), presetMax, "effect preset");
    for (int b = 0; b < 5; ++b) {
        uint8_t &type = r.byte(FxByte::BlockType + b);
        if (b == 3)
            io.rawChoice(type, ReverbTypeMax, "reverb/delay type");
        else if (b == 4)
            io.rawChoice(type, ModTypeMax, "mod type");
        else
            io.raw(type);
    }
    for (int b = 0; b < 5; ++b)
        for (int i = 0; i < FxByte::blockByteCount[b]; ++i)
            io.raw(r.byte(FxByte::blockOnByte[b] + i));
}

// Items 1, 2, 3 and 24: one byte per console item 0..mainItem. A negative fxWord
// means the effect returns carry nothing (zero on the way out, ignored on the
// way in).
template <class Io>
void perItemWords(Io &io, int chWord, int fxWord, int outWord)
{
    for (int item = 0; item <= mainItem; ++item) {
        if (!io.has(1))
            return;
        if (ChannelRecord *c = Store::channel(item))
            io.u8((*c)[chWord]);
        else if (FxReturnRecord *f = Store::fxReturn(item))
            fxWord >= 0 ? io.u8((*f)[fxWord]) : io.skip(1);
        else if (OutputRecord *o = Store::output(item))
            io.u8((*o)[outWord]);
        else
            io.skip(1);
    }
}

// Items 22, 23 and 25: one byte per input row from item 0, at most `rows`.
template <class Io>
void perInputWord(Io &io, int word, int rows)
{
    for (int i = 0; i < rows; ++i) {
        if (!io.has(1))
            return;
        io.u8(channelTable[i][word]);
    }
}

// Item 5: seven bytes per item 0..mainItem.
template <class Io>
void dynamics(Io &io)
{
    static constexpr int comp[DynamicsSize] = {ChannelWord::CompThreshold, ChannelWord::CompRatio,
                                               ChannelWord::CompAttack,    ChannelWord::CompRelease,
                                               ChannelWord::CompOn,        ChannelWord::CompOutGain,
                                               ChannelWord::CompKnee};
    static constexpr int lim[DynamicsSize] = {OutputWord::LimThreshold, OutputWord::LimRatio,  OutputWord::LimAttack,
                                              OutputWord::LimRelease,   OutputWord::LimOn,     OutputWord::LimOutGain,
                                              OutputWord::LimKnee};
    for (int item = 0; item <= mainItem; ++item) {
        if (ChannelRecord *c = Store::channel(item)) {
            for (int w : comp)
                io.u8((*c)[w]);
        } else if (OutputRecord *o = Store::output(item)) {
            for (int w : lim)
                io.u8((*o)[w]);
        } else {
            io.skip(DynamicsSize);
        }
    }
}

// Item 6: five bytes per input row.
template <class Io>
void gates(Io &io)
{
    const Counts c = counts();
    for (int i = 0; i < c.nIn; ++i) {
        ChannelRecord &r = channelTable[i];
        io.u8(r[ChannelWord::GateThreshold]);
        io.u8(r[ChannelWord::GateAttack]);
        io.u8(r[ChannelWord::GateHold]);
        io.u8(r[ChannelWord::GateRelease]);
        io.u8(r[ChannelWord::GateOn]);
    }
}

// Item 7: one effect block per effect return.
template <class Io>
void effects(Io &io)
{
    const Counts c = counts();
    for (int k = 0; k < c.nFx; ++k)
        effectBlock(io, fxReturnTable[k], ConsolePresetMax);
}

// Item 8: DCA faders, mutes, then the member bytes of each DCA.
template <class Io>
void dcaGroups(Io &io)
{
    const Counts c = counts();
    for (DcaRecord &d : dcaTable)
        io.raw(d.fader());
    for (DcaRecord &d : dcaTable)
        io.raw(d.mute());
    for (DcaRecord &d : dcaTable)
        for (int item = 0; item < c.nItems; ++item)
            io.raw(d.member(item));
}

// Item 14 after its two header bytes: input delays (one byte per input row) or
// output delays (two 16-bit values per output row from the first AUX).
template <class Io>
void delayEntries(Io &io, bool outputs, int rows)
{
    for (int i = 0; i < rows; ++i) {
        if (outputs) {
            if (!io.has(OutputDelaySize))
                return;
            io.u16(outputTable[i][OutputWord::DelayLeft]);
            io.u16(outputTable[i][OutputWord::DelayRight]);
        } else {
            if (!io.has(1))
                return;
            io.u8(channelTable[i][ChannelWord::Delay]);
        }
    }
}

// Item 16: MAIN's pan, then one pan per input row.
template <class Io>
void pans(Io &io)
{
    const Counts c = counts();
    OutputRecord *mainOut = Store::output(mainItem);
    if (!mainOut || !io.has(1))
        return;
    io.u8((*mainOut)[OutputWord::Pan]);
    perInputWord(io, ChannelWord::Pan, c.nIn);
}

// Item 17 as the console sends it: nFx sends per mono input.
template <class Io>
void fxSends(Io &io)
{
    const Counts c = counts();
    for (int i = 0; i < c.nMono; ++i)
        for (int k = 0; k < c.nFx; ++k)
            io.u8(channelTable[i][ChannelWord::FxSend + k]);
}

// Item 18: two bytes per item 0..lastAuxItem. An effect return's single MAIN
// switch travels twice; the parser keeps the first.
template <class Io>
void mainRouting(Io &io)
{
    for (int item = 0; item <= lastAuxItem; ++item) {
        if (ChannelRecord *c = Store::channel(item)) {
            io.u8((*c)[ChannelWord::ToLeft]);
            io.u8((*c)[ChannelWord::ToRight]);
        } else if (FxReturnRecord *f = Store::fxReturn(item)) {
            io.u8((*f)[FxWord::MainSend]);
            io.echo((*f)[FxWord::MainSend]);
        } else if (OutputRecord *o = Store::output(item)) {
            io.u8((*o)[OutputWord::ToLeft]);
            io.u8((*o)[OutputWord::ToRight]);
        } else {
            io.skip(2);
        }
    }
}

// Items 20 and 21: nAux bytes per item 0..lastFxItem.
template <class Io>
void auxMatrix(Io &io, int chWord, int fxWord)
{
    const Counts c = counts();
    for (int item = 0; item <= lastFxItem; ++item) {
        if (ChannelRecord *ch = Store::channel(item)) {
            for (int k = 0; k < c.nAux; ++k)
                io.u8((*ch)[chWord + k]);
        } else if (FxReturnRecord *f = Store::fxReturn(item)) {
            for (int k = 0; k < c.nAux; ++k)
                io.u8((*f)[fxWord + k]);
        } else {
            io.skip(c.nAux);
        }
    }
}

// Item 240: console globals.
template <class Io>
void globals(Io &io)
{
    io.choice(lastRecalledScene, SceneSlotMax, "scene slot");
    io.u8(footSwitch12);
    io.u8(footSwitch34);
    io.choice(playerMode, PlayerModeMax, "player mode");
}

// Fixed-layout byte count of a layout function (run over a Sizer).
template <class F>
int sizeOf(F layout)
{
    DumpIo::Sizer s;
    layout(s);
    return s.n;
}

}  // namespace DumpLayout
