#pragma once
// The console's filter+EQ block (F2 09 item 00) as the tests write it: the
// words it fills in each kind of record, the values it carries, the record
// written as the block writes it, and the payload.
#include "buildcodes.h"
#include "eqtypes.h"
#include "recordlayout.h"

#include <QByteArray>

#include <cstdint>

namespace EqBlockTesting {

// The block's words in one kind of record.
struct EqWordMap {
    int eqOn, lowHz, highHz, lowType, highType, shape1, shape5, gain, q, freq;
};
constexpr EqWordMap ChannelMap = {ChannelWord::EqOn,       ChannelWord::LowCutFreq, ChannelWord::HighCutFreq,
                                  ChannelWord::LowCutType, ChannelWord::HighCutType, ChannelWord::Band1Shape,
                                  ChannelWord::Band5Shape, ChannelWord::EqGain,      ChannelWord::EqQ,
                                  ChannelWord::EqFreq};
constexpr EqWordMap FxMap = {FxWord::EqOn,       FxWord::LowCutFreq, FxWord::HighCutFreq, FxWord::LowCutType,
                             FxWord::HighCutType, FxWord::Band1Shape, FxWord::Band5Shape, FxWord::EqGain,
                             FxWord::EqQ,         FxWord::EqFreq};
constexpr EqWordMap OutputMap = {OutputWord::EqOn,       OutputWord::LowCutFreq, OutputWord::HighCutFreq,
                                 OutputWord::LowCutType, OutputWord::HighCutType, -1,
                                 -1,                     OutputWord::EqGain,     OutputWord::EqQ,
                                 OutputWord::EqFreq};

// What one filter+EQ block carries; band b's values follow from b.
struct Block {
    int eqOn, lowHz, highHz, lowType, highType, shape1, shape5;
    static int gain(int b) { return 20 + 7 * b; }
    static int q(int b) { return 30 + b % 7; }
    static int freq(int b) { return 60 + 150 * b; }
};
// The state a page shows before the block: every field differs from the block's.
inline Block before(const Block &b)
{
    return {b.eqOn ? 0 : 1, 114, 15000, 2, 3, b.shape1 ? 0 : EqShelfShape, b.shape5 ? 0 : EqShelfShape};
}

struct Target {
    int item;
    int32_t *w;
    const EqWordMap *map;
    int bands;
};

// Writes the block's values into the record, as the console's block does.
inline void writeBlock(const Target &t, const Block &b)
{
    const EqWordMap &m = *t.map;
    t.w[m.eqOn] = b.eqOn;
    t.w[m.lowHz] = b.lowHz;
    t.w[m.highHz] = b.highHz;
    t.w[m.lowType] = b.lowType;
    t.w[m.highType] = b.highType;
    if (m.shape1 >= 0) {
        t.w[m.shape1] = b.shape1;
        t.w[m.shape5] = b.shape5;
    }
    for (int i = 0; i < t.bands; ++i) {
        t.w[m.gain + i] = Block::gain(i);
        t.w[m.q + i] = Block::q(i);
        t.w[m.freq + i] = Block::freq(i);
    }
}

// F2 09 item 00: EQ switch, both cut frequencies, both types, the two band
// shapes (not on the buses), then gain, Q and frequency of every band.
inline QByteArray blockPayload(const Target &t, const Block &b)
{
    QByteArray p;
    auto add = [&p](int v) { p.append(char(v & 0xFF)); };
    auto add16 = [&](int v) {
        add(v >> 8);
        add(v);
    };
    add(MsgByte::Bulk);
    add(MsgByte::BulkFxMode);
    add(t.item);
    add(0);
    add(b.eqOn);
    add16(b.lowHz);
    add16(b.highHz);
    add(b.lowType);
    add(b.highType);
    if (t.map->shape1 >= 0) {
        add(b.shape1);
        add(b.shape5);
    }
    for (int i = 0; i < t.bands; ++i) {
        add(Block::gain(i));
        add(Block::q(i));
        add16(Block::freq(i));
    }
    return p;
}

}  // namespace EqBlockTesting
