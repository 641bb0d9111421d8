// The expander unit's dump: section offsets per model, round trips through the
// unit-dump builder, and what a wrong model, unit or length does.
#include "alldata.h"
#include "dumplayouts.h"
#include "storefixture.h"
#include "tst_core_dump_snapshot.h"

#include <QRandomGenerator>
#include <QtTest>
#include <functional>

namespace {

// Because 37 is odd, values repeat only every 256 offsets, and neighbouring offsets differ: offset
// 0 gives 11, 1 gives 48, 2 gives 85.
int pattern(int offset) { return (offset * 37 + 11) & 0xFF; }

QByteArray patternDump(int size)
{
    // Uninitialised is fine here because the loop writes every byte.
    QByteArray d(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        d[i] = char(pattern(i));
    return d;
}

bool isFreqWord(int w, int lowCut, int highCut, int eqFreq, int bands)
{
    // Matches both cut frequencies and `bands` consecutive EQ frequency words: the words that
    // fillUnitsRandom fills with 16-bit values.
    return w == lowCut || w == highCut || (w >= eqFreq && w < eqFreq + bands);
}

// Fills both unit tables with values from a fixed seed, so runs repeat exactly. Index fields are
// kept within the decoder's maxima so the round trip is not blocked by range checks, since
// out-of-range values are dropped on decode (see indexValuesValidated). All other fields get a
// full byte, or a full 16-bit value for frequency words.
void fillUnitsRandom(quint32 seed)
{
    QRandomGenerator rng(seed);
    auto byte = [&rng] { return int(rng.bounded(256)); };
    auto cut = [&rng] { return int(rng.bounded(DumpLayout::CutTypeMax + 1)); };
    for (UnitTables &t : unitTables) {
        for (ChannelRecord &c : t.channel) {
            for (int w = 0; w < ChannelWord::Count; ++w)
                c[w] = isFreqWord(w, ChannelWord::LowCutFreq, ChannelWord::HighCutFreq, ChannelWord::EqFreq, 5)
                           ? int(rng.bounded(65536)) : byte();
            // The cut types are overwritten after the loop because the loop gave them the full
            // byte range.
            c[ChannelWord::LowCutType] = cut();
            c[ChannelWord::HighCutType] = cut();
        }
        for (FxReturnRecord &f : t.fxReturn) {
            for (int w = 0; w < FxWord::Count; ++w)
                f[w] = isFreqWord(w, FxWord::LowCutFreq, FxWord::HighCutFreq, FxWord::EqFreq, 5) ? int(rng.bounded(65536))
                                                                                                 : byte();
            f[FxWord::LowCutType] = cut();
            f[FxWord::HighCutType] = cut();
            // The preset, the reverb/delay type (BlockType + 3) and the modulation type (BlockType
            // + 4) are limited the same way.
            f.byte(FxByte::Preset) = uint8_t(rng.bounded(DumpLayout::UnitPresetMax + 1));
            f.byte(FxByte::BlockType + 3) = uint8_t(rng.bounded(DumpLayout::ReverbTypeMax + 1));
            f.byte(FxByte::BlockType + 4) = uint8_t(rng.bounded(DumpLayout::ModTypeMax + 1));
        }
        for (OutputRecord &o : t.output) {
            for (int w = 0; w < OutputWord::Count; ++w)
                o[w] = isFreqWord(w, OutputWord::LowCutFreq, OutputWord::HighCutFreq, OutputWord::EqFreq, 31)
                           ? int(rng.bounded(65536)) : byte();
            o[OutputWord::LowCutType] = cut();
            o[OutputWord::HighCutType] = cut();
        }
        for (FeedbackRecord &f : t.feedback)
            for (int32_t &w : f.w)
                w = byte();
        // The block and its tail are raw bytes with no range to respect.
        for (uint8_t &b : t.block.b)
            b = uint8_t(byte());
        for (uint8_t &b : t.block.tail)
            b = uint8_t(byte());
    }
}

// The fresh store with every field a unit dump of `unit` carries taken from
// `src`, written from the documented sections independently of the parser.
StoreSnapshot expectedDecode(const StoreSnapshot &fresh, StoreSnapshot src, int unit, bool k32)
{
    // Fields the dump does not carry keep their fresh values. src is taken by value, so the
    // caller's snapshot is not changed.
    StoreSnapshot e = fresh;
    // Unit 1 maps to index 0 and unit 2 to index 1.
    UnitTables &t = e.units[unit - 1];
    UnitTables &s = src.units[unit - 1];
    for (int r = 0; r < StoreSize::UnitChannels; ++r) {
        auto ch = [&](int w) { t.channel[r][w] = s.channel[r][w]; };
        for (int w : {ChannelWord::Mute, ChannelWord::Pfl, ChannelWord::Fader, ChannelWord::LowCutFreq,
                      ChannelWord::LowCutType, ChannelWord::HighCutFreq, ChannelWord::HighCutType, ChannelWord::EqOn,
                      ChannelWord::Band1Shape, ChannelWord::Band5Shape, ChannelWord::Delay})
            ch(w);
        for (int b = 0; b < 5; ++b) {
            ch(ChannelWord::EqGain + b);
            ch(ChannelWord::EqQ + b);
            ch(ChannelWord::EqFreq + b);
        }
        for (int w = ChannelWord::GateThreshold; w <= ChannelWord::CompOn; ++w)
            ch(w);
        for (int k = 0; k < 8; ++k)
            ch(ChannelWord::OutSwitch + k);
        // Only the first 16 channels carry gain, phantom and the two FX sends in the dump (gains
        // end at channel 15 in spots()).
        if (r < 16) {
            ch(ChannelWord::Gain);
            ch(ChannelWord::Phantom);
            ch(ChannelWord::FxSend);
            ch(ChannelWord::FxSend + 1);
        }
    }
    for (int r = 0; r < StoreSize::UnitFxReturns; ++r) {
        auto fx = [&](int w) { t.fxReturn[r][w] = s.fxReturn[r][w]; };
        for (int w : {FxWord::Mute, FxWord::Pfl, FxWord::Fader, FxWord::LowCutFreq, FxWord::LowCutType,
                      FxWord::HighCutFreq, FxWord::HighCutType, FxWord::EqOn, FxWord::Band1Shape, FxWord::Band5Shape})
            fx(w);
        for (int b = 0; b < 5; ++b) {
            fx(FxWord::EqGain + b);
            fx(FxWord::EqQ + b);
            fx(FxWord::EqFreq + b);
        }
        for (int k = 0; k < 8; ++k)
            fx(FxWord::OutSwitch + k);
        // The FX-return bytes from First to Last are copied raw, without the word-by-word mapping.
        for (int b = FxByte::First; b <= FxByte::Last; ++b)
            t.fxReturn[r].byte(b) = s.fxReturn[r].byte(b);
    }
    // Only 8 output rows, each with 11 EQ bands, are carried.
    for (int r = 0; r < 8; ++r) {
        auto out = [&](int w) { t.output[r][w] = s.output[r][w]; };
        for (int w : {OutputWord::Mute, OutputWord::Pfl, OutputWord::Fader, OutputWord::LowCutFreq,
                      OutputWord::LowCutType, OutputWord::HighCutFreq, OutputWord::HighCutType, OutputWord::EqOn,
                      OutputWord::DelayLeft, OutputWord::Phase})
            out(w);
        for (int b = 0; b < 11; ++b) {
            out(OutputWord::EqGain + b);
            out(OutputWord::EqQ + b);
            out(OutputWord::EqFreq + b);
        }
        for (int w = OutputWord::LimThreshold; w <= OutputWord::LimOn; ++w)
            out(w);
    }
    // Feedback rows carry only their eight output switches.
    for (int r = 0; r < StoreSize::UnitFeedbacks; ++r)
        for (int k = 0; k < 8; ++k)
            t.feedback[r][FeedbackWord::OutSwitch + k] = s.feedback[r][FeedbackWord::OutSwitch + k];

    UnitByteBlock &b = t.block, &sb = s.block;
    // Item counts per model: K32 has 52 bridge items, 32 mono items and 29 unit items; the other
    // model has 31, 24 and 16. These match the offset spans in spots(), e.g. K32 bridge PFL
    // 90..141 is 52 bytes.
    const int bridgeItems = k32 ? 52 : 31, bridgeMono = k32 ? 32 : 24, unitItems = k32 ? 29 : 16;
    for (int i = 0; i < bridgeItems; ++i)
        b.bridgePfl(i) = sb.bridgePfl(i);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < bridgeMono; ++i)
            b.bridgeFxSend(k, i) = sb.bridgeFxSend(k, i);
    for (int k = 0; k < 8; ++k)
        for (int i = 0; i < bridgeItems; ++i)
            b.bridgeOutSend(k, i) = sb.bridgeOutSend(k, i);
    for (int i = 0; i < unitItems; ++i) {
        b.monitor(i) = sb.monitor(i);
        b.routeLeft(i) = sb.routeLeft(i);
        b.routeRight(i) = sb.routeRight(i);
    }
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 16; ++i)
            b.effSend(k, i) = sb.effSend(k, i);
    // K32 carries 10 aux-level rows and the other model carries 9.
    for (int k = 0; k < (k32 ? 10 : 9); ++k)
        for (int i = 0; i < unitItems; ++i)
            b.auxLevel(k, i) = sb.auxLevel(k, i);
    // On the non-K32 layout the dump also carries pan, aux switches and a peer copy of the other
    // unit's first 16 channels. The peer values go both into this unit's block and into the other
    // unit's channel records, so decoding one unit changes the other.
    if (!k32) {
        // Unit 1 maps to index 1 and unit 2 to index 0, i.e. the other unit.
        UnitTables &other = e.units[2 - unit];
        for (int i = 0; i < 16; ++i) {
            b.pan(i) = sb.pan(i);
            for (int k = 0; k < 9; ++k)
                b.auxSwitch(k, i) = sb.auxSwitch(k, i);
            b.peerPfl(i) = sb.peerPfl(i);
            other.channel[i][ChannelWord::BridgePfl] = sb.peerPfl(i);
            for (int k = 0; k < 2; ++k) {
                b.peerFxSend(k, i) = sb.peerFxSend(k, i);
                other.channel[i][ChannelWord::FxSend + k] = sb.peerFxSend(k, i);
            }
            for (int k = 0; k < 8; ++k) {
                b.peerOutSend(k, i) = sb.peerOutSend(k, i);
                other.channel[i][ChannelWord::OutSwitch + k] = sb.peerOutSend(k, i);
            }
        }
    }
    return e;
}

// offset is the dump position; field reads the decoded value when called. When wide is true the
// value is 16 bits, built from offset and offset + 1, high byte first.
struct Spot {
    int offset;
    std::function<int32_t()> field;
    bool wide;
};

// Fields at documented offsets of the unit dump; `u` is the unit decoded, `o`
// the other unit.
QVector<Spot> spots(bool k32, UnitTables &u, UnitTables &o)
{
    namespace CW = ChannelWord;
    namespace OW = OutputWord;
    // Each helper returns a closure that captures u by reference, so the field is read at call
    // time, after the decode.
    auto ch = [&u](int r, int w) { return [&u, r, w] { return u.channel[r][w]; }; };
    auto fx = [&u](int r, int w) { return [&u, r, w] { return u.fxReturn[r][w]; }; };
    auto fxb = [&u](int r, int pos) { return [&u, r, pos] { return int32_t(u.fxReturn[r].byte(pos)); }; };
    auto out = [&u](int r, int w) { return [&u, r, w] { return u.output[r][w]; }; };
    auto fb = [&u](int r, int w) { return [&u, r, w] { return u.feedback[r][w]; }; };
    // This wraps a byte accessor returning uint8_t& into an int32_t reader like the other fields.
    auto blk = [](std::function<uint8_t &()> f) { return [f] { return int32_t(f()); }; };
    UnitByteBlock &b = u.block;
    if (k32) {
        // In the K32 layout, mutes and PFLs come first (29 items each), then 16 gains and 16
        // phantom bytes, the bridge section from 90 and the aux levels from 773. Channel records
        // of 41 bytes start at 1408, with channel 16's delay at 2104. FX returns start at 2105,
        // outputs of 59 bytes at 2187, and the FX-return bytes from 2660 to the last byte, 2752.
        return {
            {0, ch(0, CW::Mute), false}, {16, ch(16, CW::Mute), false}, {17, fx(0, FxWord::Mute), false},
            {18, fx(1, FxWord::Mute), false}, {21, out(0, OW::Mute), false}, {28, out(7, OW::Mute), false},
            {29, ch(0, CW::Pfl), false}, {57, out(7, OW::Pfl), false}, {58, ch(0, CW::Gain), false},
            {73, ch(15, CW::Gain), false}, {74, ch(0, CW::Phantom), false},
            {90, blk([&b]() -> uint8_t & { return b.bridgePfl(0); }), false},
            {141, blk([&b]() -> uint8_t & { return b.bridgePfl(51); }), false},
            {142, blk([&b]() -> uint8_t & { return b.bridgeFxSend(0, 0); }), false},
            {205, blk([&b]() -> uint8_t & { return b.bridgeFxSend(1, 31); }), false},
            {206, blk([&b]() -> uint8_t & { return b.bridgeOutSend(0, 0); }), false},
            {257, blk([&b]() -> uint8_t & { return b.bridgeOutSend(0, 51); }), false},
            {621, blk([&b]() -> uint8_t & { return b.bridgeOutSend(7, 51); }), false},
            {622, blk([&b]() -> uint8_t & { return b.monitor(0); }), false},
            {650, blk([&b]() -> uint8_t & { return b.monitor(28); }), false},
            {651, blk([&b]() -> uint8_t & { return b.routeLeft(0); }), false},
            {680, blk([&b]() -> uint8_t & { return b.routeRight(0); }), false},
            {708, blk([&b]() -> uint8_t & { return b.routeRight(28); }), false},
            {709, blk([&b]() -> uint8_t & { return b.effSend(0, 0); }), false},
            {772, blk([&b]() -> uint8_t & { return b.effSend(3, 15); }), false},
            {773, blk([&b]() -> uint8_t & { return b.auxLevel(0, 0); }), false},
            {888, blk([&b]() -> uint8_t & { return b.auxLevel(3, 28); }), false},
            {889, blk([&b]() -> uint8_t & { return b.auxLevel(4, 0); }), false},
            {947, blk([&b]() -> uint8_t & { return b.auxLevel(5, 0); }), false},
            {1207, blk([&b]() -> uint8_t & { return b.auxLevel(9, 28); }), false},
            {1208, ch(0, CW::FxSend), false}, {1239, ch(15, CW::FxSend + 1), false},
            {1240, ch(0, CW::OutSwitch), false}, {1257, fx(0, FxWord::OutSwitch), false},
            {1259, fb(0, FeedbackWord::OutSwitch), false}, {1407, fb(1, FeedbackWord::OutSwitch + 7), false},
            {1408, ch(0, CW::Fader), false}, {1409, ch(0, CW::LowCutFreq), true}, {1412, ch(0, CW::HighCutFreq), true},
            {1415, ch(0, CW::EqOn), false}, {1416, ch(0, CW::Band1Shape), false}, {1417, ch(0, CW::Band5Shape), false},
            {1418, ch(0, CW::EqGain), false}, {1423, ch(0, CW::EqQ), false}, {1428, ch(0, CW::EqFreq), true},
            {1438, ch(0, CW::GateThreshold), false}, {1443, ch(0, CW::CompThreshold), false},
            {1448, ch(0, CW::Delay), false}, {2104, ch(16, CW::Delay), false},
            {2105, fx(0, FxWord::Fader), false}, {2174, fx(1, FxWord::EqFreq + 4), true},
            {2187, out(0, OW::Fader), false}, {2195, out(0, OW::EqGain), false}, {2206, out(0, OW::EqQ), false},
            {2217, out(0, OW::EqFreq), true}, {2239, out(0, OW::LimThreshold), false},
            {2244, out(0, OW::DelayLeft), false}, {2245, out(0, OW::Phase), false}, {2658, out(7, OW::Phase), false},
            {2660, fxb(0, FxByte::BlockType), false}, {2665, fxb(0, FxByte::Wah), false},
            {2670, fxb(0, FxByte::Distortion), false}, {2679, fxb(0, FxByte::Pitch), false},
            {2685, fxb(0, FxByte::DelayReverb), false}, {2697, fxb(0, FxByte::Mod), false},
            {2752, fxb(1, FxByte::Mod + 8), false},
        };
    }
    // In the other layout there are no feedback bytes in the mute row. The block adds pan
    // (461..476), aux switches (685..828) and the peer section (829..1004); the peer entries are
    // checked on both the block and the other unit's channels. Channel records start at 1205,
    // outputs at 1984, and the last byte is 2549.
    return {
        {0, ch(0, CW::Mute), false}, {17, fx(0, FxWord::Mute), false}, {19, out(0, OW::Mute), false},
        {26, out(7, OW::Mute), false}, {46, out(0, OW::Pfl), false}, {54, ch(0, CW::Gain), false},
        {69, ch(15, CW::Gain), false}, {70, ch(0, CW::Phantom), false},
        {86, blk([&b]() -> uint8_t & { return b.bridgePfl(0); }), false},
        {116, blk([&b]() -> uint8_t & { return b.bridgePfl(30); }), false},
        {117, blk([&b]() -> uint8_t & { return b.bridgeFxSend(0, 0); }), false},
        {164, blk([&b]() -> uint8_t & { return b.bridgeFxSend(1, 23); }), false},
        {165, blk([&b]() -> uint8_t & { return b.bridgeOutSend(0, 0); }), false},
        {195, blk([&b]() -> uint8_t & { return b.bridgeOutSend(0, 30); }), false},
        {412, blk([&b]() -> uint8_t & { return b.bridgeOutSend(7, 30); }), false},
        {413, blk([&b]() -> uint8_t & { return b.monitor(0); }), false},
        {429, blk([&b]() -> uint8_t & { return b.routeLeft(0); }), false},
        {445, blk([&b]() -> uint8_t & { return b.routeRight(0); }), false},
        {461, blk([&b]() -> uint8_t & { return b.pan(0); }), false},
        {476, blk([&b]() -> uint8_t & { return b.pan(15); }), false},
        {477, blk([&b]() -> uint8_t & { return b.effSend(0, 0); }), false},
        {540, blk([&b]() -> uint8_t & { return b.effSend(3, 15); }), false},
        {541, blk([&b]() -> uint8_t & { return b.auxLevel(0, 0); }), false},
        {684, blk([&b]() -> uint8_t & { return b.auxLevel(8, 15); }), false},
        {685, blk([&b]() -> uint8_t & { return b.auxSwitch(0, 0); }), false},
        {828, blk([&b]() -> uint8_t & { return b.auxSwitch(8, 15); }), false},
        {829, blk([&b]() -> uint8_t & { return b.peerPfl(0); }), false},
        {829, [&o] { return o.channel[0][CW::BridgePfl]; }, false},
        {845, blk([&b]() -> uint8_t & { return b.peerFxSend(0, 0); }), false},
        {876, [&o] { return o.channel[15][CW::FxSend + 1]; }, false},
        {877, blk([&b]() -> uint8_t & { return b.peerOutSend(0, 0); }), false},
        {1004, [&o] { return o.channel[15][CW::OutSwitch + 7]; }, false},
        {1005, ch(0, CW::FxSend), false}, {1036, ch(15, CW::FxSend + 1), false},
        {1037, ch(0, CW::OutSwitch), false}, {1204, fb(1, FeedbackWord::OutSwitch + 7), false},
        {1205, ch(0, CW::Fader), false}, {1901, ch(16, CW::Delay), false}, {1902, fx(0, FxWord::Fader), false},
        {1984, out(0, OW::Fader), false}, {2455, out(7, OW::Phase), false},
        {2457, fxb(0, FxByte::BlockType), false}, {2549, fxb(1, FxByte::Mod + 8), false},
    };
}

}  // namespace

class TestDumpUnit : public QObject {
    Q_OBJECT
private slots:
    void init() { StoreFixture::reset(Store::K32); }

    void sections_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("size");
        QTest::newRow("K32 unit A") << int(Store::K32) << 1 << 2753;
        QTest::newRow("K32 unit B") << int(Store::K32) << 2 << 2753;
        QTest::newRow("K24 unit A") << int(Store::K24) << 1 << 2550;
        QTest::newRow("K24 unit B") << int(Store::K24) << 2 << 2550;
    }
    void sections()
    {
        QFETCH(int, model);
        QFETCH(int, unit);
        QFETCH(int, size);
        StoreFixture::reset(model);
        // The expected size is also the length decodeExpanderDump() must be given for the dump to
        // be accepted (see ignored()).
        QCOMPARE(AllData::expanderDumpSize(), size);
        const QByteArray dump = patternDump(size);
        AllData::decodeExpanderDump(dump, qint8(unit));
        QCOMPARE(dump, patternDump(size));  // the caller's bytes are untouched
        // unitTables[unit - 1] is the decoded unit and unitTables[2 - unit] the other unit.
        for (const Spot &s : spots(model == Store::K32, unitTables[unit - 1], unitTables[2 - unit])) {
            // For a wide spot at offset n the value is pattern(n) * 256 + pattern(n + 1).
            const int32_t expected = s.wide ? (pattern(s.offset) << 8) | pattern(s.offset + 1) : pattern(s.offset);
            if (s.field() != expected)
                QFAIL(qPrintable(QStringLiteral("offset %1: %2, expected %3").arg(s.offset).arg(s.field()).arg(expected)));
        }
    }

    void roundTrip()
    {
        QFETCH(int, model);
        QFETCH(int, unit);
        QFETCH(int, size);
        StoreFixture::reset(model);
        const StoreSnapshot fresh = StoreSnapshot::take();
        // The seed is 78 for unit A and 79 for unit B, so each unit gets different but repeatable
        // contents.
        fillUnitsRandom(77 + unit);
        const StoreSnapshot source = StoreSnapshot::take();
        QByteArray dump = AllData::buildExpanderDump(unit);
        QCOMPARE(dump.size(), size);
        // Positions the parser places nowhere: FX-return block tails, K32's odd
        // level chunks and the bytes of its feedback items in the mute and PFL rows.
        const bool k32 = model == Store::K32;
        // The FX-return records start here, one every 41 bytes. Bytes 30..40 of each record are
        // overwritten to show the parser ignores them.
        const int fxBlocks = k32 ? 2105 : 1902;
        for (int k = 0; k < 2; ++k)
            for (int i = 30; i < 41; ++i)
                dump[fxBlocks + 41 * k + i] = char(0x77);
        if (k32) {
            // On K32, aux-level rows 4..9 come from the even 29-byte chunks that start at 889
            // (e.g. row 5 at 889 + 58 = 947). The odd chunks 1, 3, 5, 7 and 9 are overwritten
            // here.
            for (int u = 1; u < 11; u += 2)
                for (int i = 0; i < 29; ++i)
                    dump[889 + 29 * u + i] = char(0x77);
            for (int at : {19, 20, 48, 49})
                dump[at] = char(0x77);
        }
        // The store is reset again so the decode writes into a fresh store, which is the base
        // expectedDecode() builds on.
        StoreFixture::reset(model);
        AllData::decodeExpanderDump(dump, qint8(unit));
        // The actual store comes first, so each reported difference reads "decoded vs expected".
        const QString diff = StoreSnapshot::take().firstDifference(expectedDecode(fresh, source, unit, k32));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }
    // Reuses the model, unit and size rows of sections().
    void roundTrip_data() { sections_data(); }

    // Wrong model, unit or length: nothing changes.
    void ignored_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("size");
        // K20 has no expander dump, so even a full-length buffer is ignored.
        QTest::newRow("K20") << int(Store::K20) << 1 << 2753;
        QTest::newRow("K20 unit B") << int(Store::K20) << 2 << 2550;
        QTest::newRow("unit 0") << int(Store::K32) << 0 << 2753;
        QTest::newRow("unit 3") << int(Store::K32) << 3 << 2753;
        QTest::newRow("unit -1") << int(Store::K32) << -1 << 2753;
        // A buffer one byte short of the model's size is rejected as a whole, not partly decoded.
        QTest::newRow("K32 one byte short") << int(Store::K32) << 1 << 2752;
        QTest::newRow("K24 one byte short") << int(Store::K24) << 2 << 2549;
        QTest::newRow("K24 empty") << int(Store::K24) << 1 << 0;
    }
    void ignored()
    {
        QFETCH(int, model);
        QFETCH(int, unit);
        QFETCH(int, size);
        StoreFixture::reset(model);
        const StoreSnapshot before = StoreSnapshot::take();
        AllData::decodeExpanderDump(patternDump(size), qint8(unit));
        QCOMPARE(StoreSnapshot::take().firstDifference(before), QString());
        // Building depends only on the model and the unit: the short and empty rows still build a
        // dump of full size.
        QCOMPARE(AllData::buildExpanderDump(unit).size(), model == Store::K20 || unit < 1 || unit > 2 ? 0 : AllData::expanderDumpSize());
    }

    void longerDumpRead()
    {
        // Forty extra bytes after a full K32 dump are accepted; only the first 2753 are read.
        AllData::decodeExpanderDump(patternDump(2753) + QByteArray(40, char(1)), 1);
        // pattern(0) is 11, the byte at offset 0, i.e. channel 0's mute.
        QCOMPARE(unitTables[0].channel[0][ChannelWord::Mute], pattern(0));
    }

    // Cut types, block types and presets out of range keep the field's value.
    void indexValuesValidated()
    {
        StoreFixture::reset(Store::K24);
        ChannelRecord &c = unitTables[0].channel[0];
        FxReturnRecord &f = unitTables[0].fxReturn[0];
        // Known values are set first so that a rejected dump byte shows up as an unchanged field.
        c[ChannelWord::LowCutType] = 2;
        unitTables[0].output[0][OutputWord::HighCutType] = 4;
        f.byte(FxByte::Preset) = 5;
        f.byte(FxByte::BlockType + 3) = 6;
        QByteArray dump(2550, char(0));
        // 7 is out of range for a cut type, so the field must keep 2.
        dump[1205 + 3] = char(7);       // channel 0 low-cut type
        // 3 is in range and replaces the value.
        dump[1205 + 6] = char(3);       // channel 0 high-cut type
        dump[1984 + 6] = char(0xFF);    // output 1 high-cut type
        // The test expects preset 21 to be rejected and 20 (below) to be accepted.
        dump[2456] = char(21);          // effect 1 preset
        // A reverb/delay type of 12 is expected to be out of range, so the field must keep 6.
        dump[2456 + 4] = char(12);      // reverb/delay type
        AllData::decodeExpanderDump(dump, 1);
        QCOMPARE(c[ChannelWord::LowCutType], 2);
        QCOMPARE(c[ChannelWord::HighCutType], 3);
        QCOMPARE(unitTables[0].output[0][OutputWord::HighCutType], 4);
        QCOMPARE(int(f.byte(FxByte::Preset)), 5);
        QCOMPARE(int(f.byte(FxByte::BlockType + 3)), 6);
        // The second decode changes only the preset byte, showing that the earlier rejection was
        // about range, not position.
        dump[2456] = char(20);
        AllData::decodeExpanderDump(dump, 1);
        QCOMPARE(int(f.byte(FxByte::Preset)), 20);
    }
};

QTEST_GUILESS_MAIN(TestDumpUnit)
#include "tst_core_dumpunit.moc"
