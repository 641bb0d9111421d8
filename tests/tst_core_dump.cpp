// The console's full-state dump: round trips through the push-all body and the
// console-side dump builder, and the parser's behaviour on malformed dumps.
#include "alldata.h"
#include "dumplayouts.h"
#include "storefixture.h"
#include "tst_core_dump_snapshot.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// PushBody is built by pushAllData and ConsoleDump by buildFullDump; both are read back by
// loadFullDump.
enum Format { PushBody, ConsoleDump };

// The row counts of the current model, all derived from the item-number globals.
struct Ranges {
    int nIn, nMono, nFx, nAux, nOut, nItems;
};
Ranges ranges()
{
    // nIn spans items 0 to stereo2Item and nMono items 0 to lastMonoItem. nOut counts rows from
    // the first aux up to and including main, so main is always the last output row. nItems is
    // every item up to main.
    return {stereo2Item + 1, lastMonoItem + 1, lastFxItem - fx1Item + 1, lastAuxItem - auxItem[0] + 1,
            mainItem - auxItem[0] + 1, mainItem + 1};
}

// Words holding 16-bit values (frequencies, and delays for outputs); fillRandom gives them the
// wide range instead of a byte.
bool isChannelFreq(int w)
{
    return w == ChannelWord::LowCutFreq || w == ChannelWord::HighCutFreq ||
           (w >= ChannelWord::EqFreq && w < ChannelWord::EqFreq + 5);
}
bool isFxFreq(int w)
{
    return w == FxWord::LowCutFreq || w == FxWord::HighCutFreq || (w >= FxWord::EqFreq && w < FxWord::EqFreq + 5);
}
bool isOutputWide(int w)
{
    return w == OutputWord::LowCutFreq || w == OutputWord::HighCutFreq || w == OutputWord::DelayLeft ||
           w == OutputWord::DelayRight || (w >= OutputWord::EqFreq && w < OutputWord::EqFreq + OutputWord::MaxBands);
}

// Fills every table with random values the console could hold. Bytes stay below
// 0xF0 so that no value can form an item marker inside the dump.
void fillRandom(quint32 seed)
{
    QRandomGenerator rng(seed);
    // byte yields 0..200, wide yields 20 + 0..19980 = 20..20000, and cut yields 0..CutTypeMax.
    auto byte = [&rng] { return int(rng.bounded(201)); };
    auto wide = [&rng] { return 20 + int(rng.bounded(19981)); };
    auto cut = [&rng] { return int(rng.bounded(DumpLayout::CutTypeMax + 1)); };
    const Ranges n = ranges();
    for (int r = 0; r < StoreSize::Channels; ++r) {
        for (int w = 0; w < ChannelWord::Count; ++w)
            channelTable[r][w] = isChannelFreq(w) ? wide() : byte();
        channelTable[r][ChannelWord::LowCutType] = cut();
        channelTable[r][ChannelWord::HighCutType] = cut();
        // A draw of nIn or of the row itself becomes 100 (no partner), so each stored partner is
        // another input. The pairs need not point back at each other.
        int partner = int(rng.bounded(n.nIn + 1));
        channelTable[r][ChannelWord::LinkPartner] = (partner == n.nIn || partner == r) ? 100 : partner;
    }
    for (FxReturnRecord &f : fxReturnTable) {
        for (int w = 0; w < FxWord::Count; ++w)
            f[w] = isFxFreq(w) ? wide() : byte();
        f[FxWord::LowCutType] = cut();
        f[FxWord::HighCutType] = cut();
        for (int b = FxByte::First; b <= FxByte::Last; ++b)
            f.byte(b) = uint8_t(rng.bounded(128));
        // Preset and the two block types are limited to their maxima so the parser's range checks
        // accept them; out-of-range values would keep the old field and break the round trip.
        f.byte(FxByte::Preset) = uint8_t(rng.bounded(DumpLayout::ConsolePresetMax + 1));
        f.byte(FxByte::BlockType + 3) = uint8_t(rng.bounded(DumpLayout::ReverbTypeMax + 1));
        f.byte(FxByte::BlockType + 4) = uint8_t(rng.bounded(DumpLayout::ModTypeMax + 1));
    }
    for (OutputRecord &o : outputTable) {
        for (int w = 0; w < OutputWord::Count; ++w)
            o[w] = isOutputWide(w) ? wide() : byte();
        o[OutputWord::LowCutType] = cut();
        o[OutputWord::HighCutType] = cut();
    }
    for (DcaRecord &d : dcaTable)
        for (uint8_t &b : d.b)
            b = uint8_t(rng.bounded(128));
    for (FeedbackRecord &f : feedbackTable)
        for (int32_t &w : f.w)
            w = byte();
    for (int s = 0; s < StoreSize::AutoMixSlots; ++s) {
        // Drawing nMono maps to 100, an empty slot.
        const int v = int(rng.bounded(n.nMono + 1));
        autoMixSlots[s] = v == n.nMono ? 100 : v;
    }
    lastRecalledScene = int(rng.bounded(101));
    footSwitch12 = byte();
    footSwitch34 = byte();
    playerMode = int(rng.bounded(4));
    autoMixOn = rng.bounded(2) ? 127 : 0;
}

// What a fresh store holds after loading `src`'s state in the given format: the
// fresh store with every field the format carries taken from `src`. Written
// from the dump's documented layout, independently of the parser.
StoreSnapshot expectedLoad(const StoreSnapshot &fresh, const StoreSnapshot &src, Format f)
{
    // Starts from the fresh store, so any field a format does not carry is expected to keep its
    // fresh value.
    StoreSnapshot e = fresh;
    const Ranges n = ranges();
    const int eqCh[] = {ChannelWord::EqOn,       ChannelWord::LowCutFreq, ChannelWord::HighCutFreq,
                        ChannelWord::LowCutType, ChannelWord::HighCutType, ChannelWord::Band1Shape,
                        ChannelWord::Band5Shape};
    for (int r = 0; r < n.nIn; ++r) {
        auto ch = [&](int w) { e.ch[r][w] = src.ch[r][w]; };
        for (int w : {ChannelWord::Mute, ChannelWord::Pfl, ChannelWord::Fader, ChannelWord::Pan, ChannelWord::ToLeft,
                      ChannelWord::ToRight, ChannelWord::Phase, ChannelWord::Gain})
            ch(w);
        for (int w : eqCh)
            ch(w);
        for (int b = 0; b < 5; ++b) {
            ch(ChannelWord::EqGain + b);
            ch(ChannelWord::EqQ + b);
            ch(ChannelWord::EqFreq + b);
        }
        for (int w = ChannelWord::GateThreshold; w <= ChannelWord::GateOn; ++w)
            ch(w);
        for (int w = ChannelWord::CompThreshold; w <= ChannelWord::CompKnee; ++w)
            ch(w);
        for (int k = 0; k < n.nAux; ++k) {
            ch(ChannelWord::AuxSend + k);
            ch(ChannelWord::AuxPrePost + k);
        }
        // Phantom, frequency shift, delay and FX sends exist only for mono inputs, and only the
        // first nFx sends.
        if (r < n.nMono) {
            ch(ChannelWord::Phantom);
            ch(ChannelWord::FreqShift);
            ch(ChannelWord::Delay);
            for (int k = 0; k < n.nFx; ++k)
                ch(ChannelWord::FxSend + k);
        }
        // Link partners travel only in the console dump (item 251).
        if (f == ConsoleDump)
            ch(ChannelWord::LinkPartner);
    }
    const int eqFx[] = {FxWord::EqOn,        FxWord::LowCutFreq, FxWord::HighCutFreq, FxWord::LowCutType,
                        FxWord::HighCutType, FxWord::Band1Shape, FxWord::Band5Shape};
    for (int r = 0; r < n.nFx; ++r) {
        auto fx = [&](int w) { e.fx[r][w] = src.fx[r][w]; };
        for (int w : {FxWord::Mute, FxWord::Pfl, FxWord::Fader, FxWord::MainSend})
            fx(w);
        for (int w : eqFx)
            fx(w);
        for (int b = 0; b < 5; ++b) {
            fx(FxWord::EqGain + b);
            fx(FxWord::EqQ + b);
            fx(FxWord::EqFreq + b);
        }
        for (int k = 0; k < n.nAux; ++k) {
            fx(FxWord::AuxSend + k);
            fx(FxWord::AuxPrePost + k);
        }
        for (int b = FxByte::First; b <= FxByte::Last; ++b)
            e.fx[r].byte(b) = src.fx[r].byte(b);
    }
    for (int r = 0; r < n.nOut; ++r) {
        auto out = [&](int w) { e.out[r][w] = src.out[r][w]; };
        const bool isMain = r == n.nOut - 1;
        for (int w : {OutputWord::Mute, OutputWord::Pfl, OutputWord::Fader, OutputWord::Phase, OutputWord::DelayLeft,
                      OutputWord::DelayRight, OutputWord::EqOn, OutputWord::LowCutFreq, OutputWord::HighCutFreq,
                      OutputWord::LowCutType, OutputWord::HighCutType})
            out(w);
        for (int w = OutputWord::LimThreshold; w <= OutputWord::LimKnee; ++w)
            out(w);
        // Main has 31 EQ bands; the other output rows have 15.
        for (int b = 0; b < (isMain ? 31 : 15); ++b) {
            out(OutputWord::EqGain + b);
            out(OutputWord::EqQ + b);
            out(OutputWord::EqFreq + b);
        }
        // Main carries a pan word; the other rows carry left and right assignment instead.
        if (isMain) {
            out(OutputWord::Pan);
        } else {
            out(OutputWord::ToLeft);
            out(OutputWord::ToRight);
        }
    }
    for (int d = 0; d < StoreSize::Dcas; ++d) {
        e.dca[d].b[DcaByte::Mute] = src.dca[d].b[DcaByte::Mute];
        e.dca[d].b[DcaByte::Fader] = src.dca[d].b[DcaByte::Fader];
        // Each DCA carries one membership byte per item, up to main.
        for (int i = 0; i < n.nItems; ++i)
            e.dca[d].b[DcaByte::Member + i] = src.dca[d].b[DcaByte::Member + i];
    }
    // Scene, foot switches, player mode and the auto-mixer travel only in the console dump.
    if (f == ConsoleDump) {
        e.scene = src.scene;
        e.foot12 = src.foot12;
        e.foot34 = src.foot34;
        e.player = src.player;
        e.mixOn = src.mixOn;
        for (int s = 0; s < n.nMono; ++s)
            e.mixSlots[s] = src.mixSlots[s];
    }
    return e;
}

// The three-byte marker opens every item; item() follows it with the id byte and the data, with no
// length field.
QByteArray marker() { return QByteArray("\xF0\xF1\xF2", 3); }
QByteArray item(int id, const QByteArray &data) { return marker() + char(id) + data; }

// Every field of `now` holds either its value in `before` or in `after`, and
// every value used as an index is in range.
QString consistency(const StoreSnapshot &before, const StoreSnapshot &after, const StoreSnapshot &now)
{
    auto check = [](const char *what, int row, const int32_t *b, const int32_t *a, const int32_t *n, int count) {
        for (int i = 0; i < count; ++i)
            if (n[i] != b[i] && n[i] != a[i])
                return QStringLiteral("%1[%2] word %3 = %4").arg(QLatin1String(what)).arg(row).arg(i).arg(n[i]);
        return QString();
    };
    QString d;
    for (int r = 0; r < StoreSize::Channels && d.isEmpty(); ++r)
        d = check("channel", r, before.ch[r].w, after.ch[r].w, now.ch[r].w, ChannelWord::Count);
    for (int r = 0; r < StoreSize::FxReturns && d.isEmpty(); ++r)
        d = check("fxReturn", r, before.fx[r].w, after.fx[r].w, now.fx[r].w, FxWord::Count);
    for (int r = 0; r < StoreSize::Outputs && d.isEmpty(); ++r)
        d = check("output", r, before.out[r].w, after.out[r].w, now.out[r].w, OutputWord::Count);
    for (int r = 0; r < StoreSize::Dcas && d.isEmpty(); ++r)
        for (int i = 0; i < DcaByte::Count && d.isEmpty(); ++i)
            if (now.dca[r].b[i] != before.dca[r].b[i] && now.dca[r].b[i] != after.dca[r].b[i])
                d = QStringLiteral("dca[%1] byte %2").arg(r).arg(i);
    if (d.isEmpty())
        d = check("slots", 0, before.mixSlots, after.mixSlots, now.mixSlots, StoreSize::AutoMixSlots);
    const Ranges n = ranges();
    for (int r = 0; r < n.nIn && d.isEmpty(); ++r) {
        const int p = now.ch[r][ChannelWord::LinkPartner];
        // A partner is valid if it is 100 or another input row; its own row counts as invalid.
        if (p != 100 && (p < 0 || p >= n.nIn || p == r))
            d = QStringLiteral("channel %1 partner %2").arg(r).arg(p);
        if (now.ch[r][ChannelWord::LowCutType] > DumpLayout::CutTypeMax)
            d = QStringLiteral("channel %1 cut type").arg(r);
    }
    for (int s = 0; s < StoreSize::AutoMixSlots && d.isEmpty(); ++s)
        if (now.mixSlots[s] != 100 && (now.mixSlots[s] < 0 || now.mixSlots[s] > lastMonoItem))
            d = QStringLiteral("slot %1 = %2").arg(s).arg(now.mixSlots[s]);
    if (d.isEmpty() && (now.player < 0 || now.player > DumpLayout::PlayerModeMax))
        d = QStringLiteral("player mode %1").arg(now.player);
    return d;
}

}  // namespace

// init puts every test on a fresh K32 store.
class TestDump : public QObject {
    Q_OBJECT
private slots:
    void init() { StoreFixture::reset(Store::K32); }

    void roundTrip_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("format");
        QTest::newRow("K32 push body") << int(Store::K32) << int(PushBody);
        QTest::newRow("K24 push body") << int(Store::K24) << int(PushBody);
        QTest::newRow("K20 push body") << int(Store::K20) << int(PushBody);
        QTest::newRow("K32 console dump") << int(Store::K32) << int(ConsoleDump);
        QTest::newRow("K24 console dump") << int(Store::K24) << int(ConsoleDump);
        QTest::newRow("K20 console dump") << int(Store::K20) << int(ConsoleDump);
    }
    // Fields the two formats do not share: the push body carries the model block
    // (0xFF, ignored by the parser), all four FX sends of every input up to the
    // digital input and the delays of all 13 output rows; the console's dump
    // carries the globals (240), the links (251) and the auto-mixer (248), and
    // exactly nFx FX sends per mono input. On K20 the push body's four sends per
    // input do not line up with the dump's two, so K20's FX sends are left out of
    // the push-body comparison.
    void roundTrip()
    {
        QFETCH(int, model);
        QFETCH(int, format);
        StoreFixture::reset(model);
        const StoreSnapshot fresh = StoreSnapshot::take();
        fillRandom(1234 + model);
        const StoreSnapshot source = StoreSnapshot::take();
        const QByteArray dump = format == PushBody ? AllData::pushAllData() : AllData::buildFullDump();

        StoreFixture::reset(model);
        AllData::loadFullDump(dump);
        const StoreSnapshot loaded = StoreSnapshot::take();
        StoreSnapshot expected = expectedLoad(fresh, source, Format(format));
        // Copying the loaded K20 sends into the expectation removes them from the comparison.
        if (format == PushBody && model == Store::K20)
            for (int r = 0; r <= lastMonoItem; ++r)
                for (int k = 0; k < 4; ++k)
                    expected.ch[r][ChannelWord::FxSend + k] = loaded.ch[r][ChannelWord::FxSend + k];
        const QString diff = loaded.firstDifference(expected);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void cutterSplitsPushBody()
    {
        fillRandom(7);
        // The leading junk before the first marker must be dropped by the cutter.
        QByteArray rest = QByteArray("junk") + AllData::pushAllData();
        QVector<int> ids;
        // cutDumpItem consumes rest on each call; empty results are skipped, so the loop ends once
        // rest is exhausted.
        while (!rest.isEmpty()) {
            const QByteArray it = AllData::cutDumpItem(rest);
            if (!it.isEmpty())
                ids.append(uint8_t(it.at(0)));
        }
        // The push body's ids in order; item 4 appears three times and 0x0E twice.
        const QVector<int> expected = {0xFF, 1, 2, 3, 4, 4, 4, 5, 6, 7, 8, 0x17, 0x19, 0x16, 0x11, 0x14, 0x15, 0x12, 0x10, 0x18, 0x0E, 0x0E};
        QCOMPARE(ids, expected);
    }

    void cutterEdges()
    {
        // With no marker, everything is consumed and no item results.
        QByteArray rest("\x01\x02", 2);
        QVERIFY(AllData::cutDumpItem(rest).isEmpty());
        QVERIFY(rest.isEmpty());
        // Two markers in a row give one empty item, leaving the second marker and its data for the
        // next call.
        rest = marker() + marker() + QByteArray("\x05", 1);
        QVERIFY(AllData::cutDumpItem(rest).isEmpty());  // empty item
        QCOMPARE(rest, marker() + QByteArray("\x05", 1));
        QCOMPARE(AllData::cutDumpItem(rest), QByteArray("\x05", 1));
        QVERIFY(rest.isEmpty());
    }

    // Cut at every byte position, the store holds for each field either its old
    // value or the one the whole dump gives, never anything else.
    void truncatedAtEveryPosition_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("push body") << int(PushBody);
        QTest::newRow("console dump") << int(ConsoleDump);
    }
    void truncatedAtEveryPosition()
    {
        QFETCH(int, format);
        // The dump comes from seed 11 and the starting store from seed 12, so before and after
        // differ in most fields.
        fillRandom(11);
        const QByteArray dump = format == PushBody ? AllData::pushAllData() : AllData::buildFullDump();
        fillRandom(12);
        const StoreSnapshot before = StoreSnapshot::take();
        AllData::loadFullDump(dump);
        const StoreSnapshot after = StoreSnapshot::take();
        for (int n = 0; n <= dump.size(); ++n) {
            // Each prefix is loaded onto the same starting state.
            before.restore();
            const QByteArray cut = dump.left(n);
            AllData::loadFullDump(cut);
            // Items carry no length: a cut inside the next marker leaves its first
            // bytes as data of the item before it, so only the invariants hold.
            const bool markerPrefix = cut.endsWith(char(0xF0)) || cut.endsWith(QByteArray("\xF0\xF1", 2));
            const StoreSnapshot now = StoreSnapshot::take();
            const QString d = markerPrefix ? consistency(now, now, now) : consistency(before, after, now);
            QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("cut at %1: %2").arg(n).arg(d)));
        }
    }

    // A fixed-layout item one byte short is ignored as a whole.
    void shortFixedItemIgnored_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("id");
        for (int model : {int(Store::K32), int(Store::K20)})
            for (int id : {4, 5, 6, 7, 8, 17, 18, 20, 21, 240}) {
                const QByteArray name = QByteArray(model == Store::K32 ? "K32 item " : "K20 item ") + QByteArray::number(id);
                QTest::newRow(name.constData()) << model << id;
            }
    }
    // The store is refilled with another seed after the dump is built, so loading the full item
    // must change something.
    void shortFixedItemIgnored()
    {
        QFETCH(int, model);
        QFETCH(int, id);
        StoreFixture::reset(model);
        fillRandom(21);
        QByteArray rest = AllData::buildFullDump();
        QByteArray found;
        while (!rest.isEmpty() && found.isEmpty()) {
            const QByteArray it = AllData::cutDumpItem(rest);
            if (!it.isEmpty() && uint8_t(it.at(0)) == id)
                found = it;
        }
        QVERIFY(!found.isEmpty());
        fillRandom(22);
        const StoreSnapshot before = StoreSnapshot::take();
        // DataItemInit takes the id byte followed by the data, exactly as cutDumpItem returns it.
        // The short item returns false and must not change anything.
        QVERIFY(!AllData::DataItemInit(found.left(found.size() - 1)));
        QCOMPARE(StoreSnapshot::take().firstDifference(before), QString());
        QVERIFY(AllData::DataItemInit(found));
        QVERIFY(!StoreSnapshot::take().firstDifference(before).isEmpty());
    }

    // An empty item (two markers in a row) is skipped; what follows is still read.
    void emptyItemSkipped()
    {
        // The lone marker between the two items forms an empty item, which must not stop the mutes
        // item after it from being read.
        const QByteArray dump = item(DumpItem::Faders, QByteArray("\x11\x12", 2)) + marker() +
                                item(DumpItem::Mutes, QByteArray("\x7F", 1)) + marker();
        AllData::loadFullDump(dump);
        QCOMPARE(channelTable[0][ChannelWord::Fader], 0x11);
        QCOMPARE(channelTable[1][ChannelWord::Fader], 0x12);
        QCOMPARE(channelTable[0][ChannelWord::Mute], 127);
        // An empty item, an id with no data and an unknown id (0x63) are all refused.
        QVERIFY(!AllData::DataItemInit(QByteArray()));
        QVERIFY(!AllData::DataItemInit(QByteArray("\x02", 1)));
        QVERIFY(!AllData::DataItemInit(QByteArray("\x63\x01", 2)));  // unknown id
    }

    void bytesBeforeFirstMarkerIgnored()
    {
        // The fader byte before any marker must not reach channel 0.
        AllData::loadFullDump(QByteArray("\x01\x55\x55", 3) + item(DumpItem::Pfl, QByteArray("\x7F", 1)));
        QCOMPARE(channelTable[0][ChannelWord::Fader], 0);
        QCOMPARE(channelTable[0][ChannelWord::Pfl], 127);
    }

    // Variable-length items stop at the model's rows: entries past mainItem and a
    // 16-bit delay whose low byte is missing are dropped.
    void variableItemsBounded()
    {
        // 80 entries exceed the items: the main output takes its fader, but nothing past main
        // (such as DCA 1) is written.
        AllData::DataItemInit(QByteArray(1, char(DumpItem::Faders)) + QByteArray(80, char(9)));
        QCOMPARE(outputTable[mainItem - auxItem[0]][OutputWord::Fader], 9);
        QCOMPARE(int(dcaTable[0].fader()), 0);
        // The selector 0x27 lies in the output range shown by delaySelector. Row 0 takes 0x0102
        // and 0x0304; row 1 has three of its four bytes, so none of them is written.
        QByteArray delays("\x0E\x27\x00\x01\x02\x03\x04\x05\x06\x07", 10);  // rows 0, then 1 cut short
        AllData::DataItemInit(delays);
        QCOMPARE(outputTable[0][OutputWord::DelayLeft], 0x0102);
        QCOMPARE(outputTable[0][OutputWord::DelayRight], 0x0304);
        QCOMPARE(outputTable[1][OutputWord::DelayLeft], 0);
    }

    // Only 16, 24 or 32 slot bytes fill the slots; any other count leaves every slot at 100. The
    // on/off byte is taken in every case and the item is accepted.
    void autoMixerCount_data()
    {
        QTest::addColumn<int>("slotBytes");
        QTest::addColumn<bool>("slotsWritten");
        QTest::newRow("16") << 16 << true;
        QTest::newRow("20") << 20 << false;
        QTest::newRow("24") << 24 << true;
        QTest::newRow("32") << 32 << true;
        QTest::newRow("33") << 33 << false;
        QTest::newRow("none") << 0 << false;
    }
    void autoMixerCount()
    {
        QFETCH(int, slotBytes);
        QFETCH(bool, slotsWritten);
        QByteArray data(1, char(127));
        for (int s = 0; s < slotBytes; ++s)
            data.append(char(s));
        QVERIFY(AllData::DataItemInit(char(DumpItem::AutoMix) + data));
        QCOMPARE(autoMixOn, 127);
        for (int s = 0; s < StoreSize::AutoMixSlots; ++s)
            QCOMPARE(autoMixSlots[s], (slotsWritten && s < slotBytes) ? s : 100);
    }

    // Slot values that name no mono input become empty slots.
    void autoMixerSlotsValidated()
    {
        // On K24, 23 is kept and 24 is cleared, so 23 is the highest mono item there. 100 and 0xFF
        // both end as empty slots.
        StoreFixture::reset(Store::K24);
        QByteArray data(1, char(0));
        for (int s = 0; s < 24; ++s)
            data.append(char(s == 0 ? 23 : s == 1 ? 24 : s == 2 ? 100 : s == 3 ? 0xFF : 5));
        AllData::DataItemInit(char(DumpItem::AutoMix) + data);
        QCOMPARE(autoMixSlots[0], 23);
        QCOMPARE(autoMixSlots[1], 100);
        QCOMPARE(autoMixSlots[2], 100);
        QCOMPARE(autoMixSlots[3], 100);
        QCOMPARE(autoMixSlots[4], 5);
    }

    void linkPartnersValidated_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("245") << 245;
        QTest::newRow("251") << 251;
    }
    void linkPartnersValidated()
    {
        QFETCH(int, id);
        for (ChannelRecord &c : channelTable)
            c[ChannelWord::LinkPartner] = 7;
        // row 0 -> 1 (valid), 1 -> 1 (itself), 2 -> 35 (an FX return), 3 -> 200, 4 -> 100, 5 -> 34
        AllData::DataItemInit(QByteArray(1, char(id)) + QByteArray("\x01\x01\x23\xC8\x64\x22", 6));
        // Self, FX-return and out-of-range partners become 100. Row 6 keeps its preset 7 because
        // the data stops after six rows.
        const int expected[] = {1, 100, 100, 100, 100, 34, 7};
        for (int r = 0; r < 7; ++r)
            QCOMPARE(channelTable[r][ChannelWord::LinkPartner], expected[r]);
        // never past the input rows
        AllData::DataItemInit(QByteArray(1, char(id)) + QByteArray(60, char(100)));
        QCOMPARE(channelTable[34][ChannelWord::LinkPartner], 100);
    }

    // Out-of-range values that later index a table leave the field as it was.
    void indexValuesValidated()
    {
        channelTable[0][ChannelWord::LowCutType] = 2;
        channelTable[0][ChannelWord::HighCutType] = 3;
        // A FilterEq item for item 0 alone: first and last are both 0, followed by one 29-byte
        // block.
        QByteArray eq(2 + 29, char(0));
        eq[0] = 0;
        eq[1] = 0;
        // Low-cut type 7 is refused and keeps 2, while high-cut type 6 is accepted.
        eq[2 + 5] = 7;  // low-cut type
        eq[2 + 6] = 6;  // high-cut type
        QVERIFY(AllData::DataItemInit(char(DumpItem::FilterEq) + eq));
        QCOMPARE(channelTable[0][ChannelWord::LowCutType], 2);
        QCOMPARE(channelTable[0][ChannelWord::HighCutType], 6);

        fxReturnTable[0].byte(FxByte::Preset) = 3;
        fxReturnTable[0].byte(FxByte::BlockType + 3) = 4;
        fxReturnTable[0].byte(FxByte::BlockType + 4) = 5;
        // Four 47-byte FX blocks of 1s. Offsets 0, 4 and 5 of the first block carry an
        // out-of-range preset and block types, which keep their old values while the in-range
        // neighbours are taken.
        QByteArray fx(4 * 47, char(1));
        fx[0] = char(41);
        fx[4] = char(12);
        fx[5] = char(8);
        QVERIFY(AllData::DataItemInit(char(DumpItem::Effects) + fx));
        QCOMPARE(int(fxReturnTable[0].byte(FxByte::Preset)), 3);
        QCOMPARE(int(fxReturnTable[0].byte(FxByte::BlockType + 3)), 4);
        QCOMPARE(int(fxReturnTable[0].byte(FxByte::BlockType + 4)), 5);
        QCOMPARE(int(fxReturnTable[0].byte(FxByte::BlockType)), 1);
        QCOMPARE(int(fxReturnTable[1].byte(FxByte::Preset)), 1);

        playerMode = 2;
        lastRecalledScene = 9;
        // Item 240 is read as scene, two foot-switch bytes, then player mode. Scene 0x65 = 101 and
        // player mode 4 are refused and keep 9 and 2, but the foot switches are still written. The
        // second item accepts 100 and 3.
        QVERIFY(AllData::DataItemInit(QByteArray("\xF0\x65\x05\x06\x04", 5)));
        QCOMPARE(playerMode, 2);
        QCOMPARE(lastRecalledScene, 9);
        QCOMPARE(footSwitch12, 5);
        QCOMPARE(footSwitch34, 6);
        QVERIFY(AllData::DataItemInit(QByteArray("\xF0\x64\x05\x06\x03", 5)));
        QCOMPARE(playerMode, 3);
        QCOMPARE(lastRecalledScene, 100);
    }

    // Item 4 starts at its first-item byte and stops at the end of the table it
    // started in.
    void filterEqGroups_data()
    {
        // blockSize is the EQ block length per row: 29 for inputs and FX, 67 for aux, 131 for
        // main. filled lists items expected to hold 0x2A.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("blocks");   // blocks supplied
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<QVector<int>>("filled");
        QTest::newRow("inputs 5..6") << 5 << 6 << 2 << 29 << QVector<int>{5, 6};
        QTest::newRow("fx only") << 37 << 38 << 2 << 29 << QVector<int>{37, 38};
        // Starting at 36, only 36 to 38 are written: the item stops at the end of the FX table
        // even with last at 45.
        QTest::newRow("past the fx table") << 36 << 45 << 3 << 29 << QVector<int>{36, 37, 38};
        QTest::newRow("all inputs and fx") << 0 << 38 << 39 << 29 << QVector<int>{0, 20, 34, 35, 38};
        QTest::newRow("aux 45..60") << 45 << 60 << 6 << 67 << QVector<int>{45, 50};
        // The main row is filled even though last is 0.
        QTest::newRow("main") << 51 << 0 << 1 << 131 << QVector<int>{51};
        QTest::newRow("last below first") << 6 << 5 << 1 << 29 << QVector<int>{};
        QTest::newRow("after main") << 52 << 60 << 2 << 29 << QVector<int>{};
        // Three blocks for four rows: the whole item is refused and nothing is written.
        QTest::newRow("one block short") << 0 << 3 << 3 << 29 << QVector<int>{};
    }
    void filterEqGroups()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, blocks);
        QFETCH(int, blockSize);
        QFETCH(QVector<int>, filled);
        QByteArray data;
        data.append(char(first));
        data.append(char(last));
        data.append(QByteArray(blocks * blockSize, char(0x2A)));
        const StoreSnapshot before = StoreSnapshot::take();
        AllData::DataItemInit(char(DumpItem::FilterEq) + data);
        // Looks the item up in the channel, then the FX-return table, falling through when a
        // lookup yields no record, and otherwise treats it as an output.
        auto eqOn = [](int item) {
            if (ChannelRecord *c = Store::channel(item))
                return (*c)[ChannelWord::EqOn];
            if (FxReturnRecord *f = Store::fxReturn(item))
                return (*f)[FxWord::EqOn];
            return (*Store::output(item))[OutputWord::EqOn];
        };
        for (int i : filled)
            QCOMPARE(eqOn(i), 0x2A);
        if (filled.isEmpty())
            QCOMPARE(StoreSnapshot::take().firstDifference(before), QString());
        // The rows just outside the filled range must keep 0, so nothing spills across the bounds.
        if (!filled.isEmpty() && filled.first() > 0)
            QCOMPARE(eqOn(filled.first() - 1), 0);
        if (!filled.isEmpty() && filled.last() < mainItem)
            QCOMPARE(eqOn(filled.last() + 1), 0);
    }

    // The selector is a signed byte: 0x80 and above count as input delays.
    void delaySelector_data()
    {
        QTest::addColumn<int>("selector");
        QTest::addColumn<bool>("inputs");
        QTest::newRow("0") << 0 << true;
        QTest::newRow("31") << 31 << true;
        QTest::newRow("0x80") << 0x80 << true;
        QTest::newRow("0xFF") << 0xFF << true;
        QTest::newRow("32") << 32 << false;
        QTest::newRow("0x7F") << 0x7F << false;
    }
    void delaySelector()
    {
        QFETCH(int, selector);
        QFETCH(bool, inputs);
        QByteArray data;
        data.append(char(DumpItem::Delays));
        data.append(char(selector));
        data.append(char(0));
        // 200 bytes of 3: each 16-bit output delay reads 0x0303, while the input delay word of
        // channel 34 reads 3.
        data.append(QByteArray(200, char(3)));
        AllData::DataItemInit(data);
        QCOMPARE(channelTable[34][ChannelWord::Delay], inputs ? 3 : 0);
        QCOMPARE(outputTable[12][OutputWord::DelayRight], inputs ? 0 : 0x0303);
        QCOMPARE(outputTable[0][OutputWord::DelayLeft], inputs ? 0 : 0x0303);
    }

    void marksInsideDataCutTheItem()
    {
        // F0 F1 F2 inside item 1 ends it; the byte after the marker is the next id.
        AllData::loadFullDump(item(DumpItem::Faders, QByteArray("\x05\xF0\xF1\xF2\x02\x7F", 6)));
        QCOMPARE(channelTable[0][ChannelWord::Fader], 5);
        QCOMPARE(channelTable[1][ChannelWord::Fader], 0);
        QCOMPARE(channelTable[0][ChannelWord::Mute], 127);
    }

    void randomBytesKeepStoreConsistent()
    {
        QRandomGenerator rng(99);
        // Partners start at 100 so the invariant check begins from a valid state.
        for (ChannelRecord &c : channelTable)
            c[ChannelWord::LinkPartner] = 100;
        for (int round = 0; round < 300; ++round) {
            QByteArray dump;
            const int items = 1 + int(rng.bounded(8));
            for (int i = 0; i < items; ++i) {
                // Random ids, each with 0 to 599 random bytes, may contain markers. Only the
                // invariants are checked, since the values are arbitrary.
                static const int ids[] = {1, 2, 3, 4, 5, 6, 7, 8, 14, 16, 17, 18, 20, 21, 22, 23, 24, 25, 240, 245, 248, 251};
                QByteArray data(int(rng.bounded(600)), Qt::Uninitialized);
                for (char &c : data)
                    c = char(rng.bounded(256));
                dump += item(ids[rng.bounded(int(sizeof ids / sizeof *ids))], data);
            }
            AllData::loadFullDump(dump);
            const StoreSnapshot now = StoreSnapshot::take();
            const QString d = consistency(now, now, now);  // invariants only
            QVERIFY2(d.isEmpty(), qPrintable(d));
        }
    }
};

QTEST_GUILESS_MAIN(TestDump)
#include "tst_core_dump.moc"
