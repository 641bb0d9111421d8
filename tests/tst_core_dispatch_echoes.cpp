// Parameter echoes at top level: one table over every echo row, checking the
// store effect, the emitted Synchronized_sign (and that no unit signal goes
// out, but for unit B's effect returns), the stereo-link partner copy, and
// that the same echo is ignored when it is short or the window is not connected.
#include "tst_core_dispatch_common.h"

using namespace DispatchTest;
namespace CW = ChannelWord;
namespace FW = FxWord;
namespace OW = OutputWord;
namespace FBW = FeedbackWord;

namespace {
// Where an echo's value lands.
enum Where { Nowhere, Chan, Fx, Out, Dca, Fb, FxB, UnitBFxB, BlockA, BlockB, Foot12, Foot34 };
// Byte-block cells, addressed by a small code in the "word" column.
enum BlockCell { BridgeOut, BridgeFx, BridgePfl };

// Returns the store cell a row names; Nowhere and any other code give 0. For the two unit blocks,
// word picks the bridge cell, sub is the bridge row for output and effect sends, and index is the
// item; the PFL cell takes only the item.
int readStore(int where, int index, int word, int sub)
{
    switch (where) {
    case Chan: return channelTable[index][word];
    case Fx: return fxReturnTable[index][word];
    case Out: return outputTable[index][word];
    case Dca: return dcaTable[index].b[word];
    case Fb: return feedbackTable[index][word];
    case FxB: return fxReturnTable[index].byte(word);
    case UnitBFxB: return unitTables[1].fxReturn[index].byte(word);
    case BlockA:
    case BlockB: {
        // BlockA reads unit 0's block and BlockB unit 1's, matching the unit byte 0 or 1 in the
        // ParamId 60-62 rows.
        UnitByteBlock &b = unitTables[where == BlockA ? 0 : 1].block;
        return word == BridgeOut ? b.bridgeOutSend(sub, index) : word == BridgeFx ? b.bridgeFxSend(sub, index)
                                                                                 : b.bridgePfl(index);
    }
    case Foot12: return footSwitch12;
    case Foot34: return footSwitch34;
    default: return 0;
    }
}
}  // namespace

class TestDispatchEchoes : public QObject {
    Q_OBJECT
private:
    // Rebuilds the store for the model and generation, then links item partnerOf to partner when
    // partnerOf is not negative. echoRows calls it before both the connected and the disconnected
    // dispatch, so each phase starts from the same state.
    void prepare(int model, int partnerOf, int partner, int generation)
    {
        resetStore(model);
        generationFlag = generation;
        if (partnerOf >= 0)
            link(partnerOf, partner);
    }

private slots:
    // Each payload is hex text: the ParamId byte, the item byte, then the values. For example,
    // 010564 is ParamId 1 on item 5 with value 0x64 = 100, which row 1 expects in input 5 and,
    // through the link, in input 6.
    void echoRows_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("generation");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("layout");      // bytes the row needs; 0: the whole payload
        QTest::addColumn<int>("partner");     // -1: the item is not linked; else linked to this item
        QTest::addColumn<bool>("partnerCopy");
        QTest::addColumn<int>("where");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("expected");
        QTest::addColumn<Sync>("signal");     // empty: no signal

        auto row = [](const char *name, int model, int gen, const char *payload, int layout, int partner, bool copy,
                      int where, int index, int word, int sub, int expected, Sync sig) {
            QTest::newRow(name) << model << gen << hex(payload) << layout << partner << copy << where << index << word
                                << sub << expected << sig;
        };
        const int K32 = Store::K32, K24 = Store::K24, K20 = Store::K20;
        // ParamId 1-3: fader, mute, PFL on every class, DCA for 1 and 2.
        row("1 fader linked input", K32, 0, "010564", 0, 6, true, Chan, 5, CW::Fader, 0, 100, sync({1, 5, 100}));
        // Items 35 to 38 address effect returns 0 to 3, so 0x23 = 35 is return 0.
        row("1 fader effect", K32, 0, "012350", 0, -1, false, Fx, 0, FW::Fader, 0, 80, sync({1, 35, 80}));
        // Items 39 to 51 address output rows 0 to 12, so MAIN, item 0x33 = 51, is row 12.
        row("1 fader MAIN", K32, 0, "013364", 0, -1, false, Out, 12, OW::Fader, 0, 100, sync({1, 51, 100}));
        // On K32, item 0x37 = 55 is DCA 0; the K24 row below puts DCA 1 at item 43.
        row("1 fader DCA", K32, 0, "0137c8", 0, -1, false, Dca, 0, DcaByte::Fader, 0, 200, sync({1, 55, 200}));
        // Item 0x3f = 63 falls in no class: nothing is stored, but the signal still goes out.
        row("1 fader no class", K32, 0, "013f10", 0, -1, false, Nowhere, 0, 0, 0, 0, sync({1, 63, 16}));
        row("2 mute linked input", K32, 0, "02057f", 0, 6, true, Chan, 5, CW::Mute, 0, 127, sync({2, 5, 127}));
        row("2 mute DCA K24", K24, 0, "022b7f", 0, -1, false, Dca, 1, DcaByte::Mute, 0, 127, sync({2, 43, 127}));
        row("3 pfl AUX", K32, 0, "03277f", 0, -1, false, Out, 0, OW::Pfl, 0, 127, sync({3, 39, 127}));
        row("3 pfl linked input", K32, 0, "03047f", 0, 5, true, Chan, 4, CW::Pfl, 0, 127, sync({3, 4, 127}));
        // 4-8: filters and EQ switch, 16-bit frequencies.
        row("4 low cut", K32, 0, "04050050", 0, 6, true, Chan, 5, CW::LowCutFreq, 0, 80, sync({4, 5, 80}));
        row("5 high cut effect", K32, 0, "05244e20", 0, -1, false, Fx, 1, FW::HighCutFreq, 0, 20000,
            sync({5, 36, 20000}));
        row("6 low cut type", K32, 0, "060502", 0, 6, true, Chan, 5, CW::LowCutType, 0, 2, sync({6, 5, 2}));
        row("7 high cut type AUX", K32, 0, "072a03", 0, -1, false, Out, 3, OW::HighCutType, 0, 3, sync({7, 42, 3}));
        row("8 eq on", K32, 0, "08057f", 0, 6, true, Chan, 5, CW::EqOn, 0, 127, sync({8, 5, 127}));
        // 9: EQ band on inputs, effects, buses and feedback suppressors.
        row("9 band effect", K32, 0, "092304780a1d4c", 0, -1, false, Fx, 0, FW::EqFreq + 4, 0, 7500,
            sync({9, 35, 4, 120, 10, 29, 76}));
        row("9 band linked input", K32, 0, "090501700503e8", 0, 6, true, Chan, 5, CW::EqFreq + 1, 0, 1000,
            sync({9, 5, 1, 112, 5, 3, 232}));
        // The last two bytes form one 16-bit value, 0x1d4c = 7500, at band 4's frequency word,
        // while the signal carries the raw bytes 29 and 76.
        row("9 band MAIN 31", K32, 0, "09331e6e0a4e20", 0, -1, false, Out, 12, OW::EqGain + 30, 0, 110,
            sync({9, 51, 30, 110, 10, 78, 32}));
        // Band byte 0x1e = 30 is the 31st band, and its gain byte 0x6e = 110 is the value checked.
        row("9 band feedback", K32, 0, "093505640a0fa0", 0, -1, false, Fb, 0, FBW::BandQ + 5, 0, 10,
            sync({9, 53, 5, 100, 10, 15, 160}));
        // 10-13: dynamics.
        row("10 comp on", K32, 0, "0a057f", 0, 6, true, Chan, 5, CW::CompOn, 0, 127, sync({10, 5, 127}));
        // Item 53 is feedback suppressor 0; the byte after the gain, 0x0a = 10, is stored as band
        // 5's Q.
        row("10 limiter on", K32, 0, "0a337f", 0, -1, false, Out, 12, OW::LimOn, 0, 127, sync({10, 51, 127}));
        row("11 compressor", K32, 0, "0b0501020304c801", 0, 6, true, Chan, 5, CW::CompOutGain, 0, 200,
            sync({11, 5, 1, 2, 3, 4}));
        // Only the first four values travel in the signal; the sixth byte, 0xc8 = 200, is the
        // stored output gain.
        row("11 limiter", K32, 0, "0b2801020304c802", 0, -1, false, Out, 1, OW::LimKnee, 0, 2,
            sync({11, 40, 1, 2, 3, 4}));
        // The same six-value layout on an output row stores its sixth byte, 2, as the limiter
        // knee.
        row("12 gate on", K32, 0, "0c057f", 0, 6, true, Chan, 5, CW::GateOn, 0, 127, sync({12, 5, 127}));
        // The gate switch on an AUX row stores nothing, yet the echo is still signalled.
        row("12 gate on AUX stores nothing", K32, 0, "0c277f", 0, -1, false, Nowhere, 0, 0, 0, 0, sync({12, 39, 127}));
        row("13 gate", K32, 0, "0d050a0b0c0d", 0, 6, true, Chan, 5, CW::GateRelease, 0, 13,
            sync({13, 5, 10, 11, 12, 13}));
        // 14: delay; outputs take a second byte on generation-1 consoles.
        row("14 input delay", K32, 0, "0e050020", 0, 6, false, Chan, 5, CW::Delay, 0, 32, sync({14, 5, 0, 32}));
        // On generation 1, the AUX delay for side 1 is 16-bit: 01 2c gives 300.
        row("14 AUX delay gen 1", K32, 1, "0e2701012c", 0, -1, false, Out, 0, OW::DelayRight, 0, 300,
            sync({14, 39, 1, 300}));
        // On generation 0, the same payload needs only four bytes and stores the single byte 1.
        // Layout 4 makes the short check cut it to three bytes, not to four.
        row("14 AUX delay gen 0", K32, 0, "0e2701012c", 4, -1, false, Out, 0, OW::DelayRight, 0, 1,
            sync({14, 39, 1, 1}));
        // 15-25.
        row("15 band 5 shape", K32, 0, "0f05017f", 0, 6, true, Chan, 5, CW::Band5Shape, 0, 127, sync({15, 5, 1, 127}));
        row("15 band 1 shape effect", K32, 0, "0f23007f", 0, -1, false, Fx, 0, FW::Band1Shape, 0, 127,
            sync({15, 35, 0, 127}));
        // partnerCopy is false, so pan is not copied and linked input 6 must keep its reset value
        // 0.
        row("16 pan input", K32, 0, "100564", 0, 6, false, Chan, 5, CW::Pan, 0, 100, sync({16, 5, 100}));
        row("16 pan MAIN", K32, 0, "103350", 0, -1, false, Out, 12, OW::Pan, 0, 80, sync({16, 51, 80}));
        row("17 effect send", K32, 0, "11050340", 0, 6, true, Chan, 5, CW::FxSend + 3, 0, 64, sync({17, 5, 3, 64}));
        row("18 to right input", K32, 0, "1205017f", 0, 6, false, Chan, 5, CW::ToRight, 0, 127, sync({18, 5, 1, 127}));
        row("18 effect main", K32, 0, "1223057f", 0, -1, false, Fx, 0, FW::MainSend, 0, 127, sync({18, 35, 5, 127}));
        row("18 AUX to left", K32, 0, "1227007f", 0, -1, false, Out, 0, OW::ToLeft, 0, 127, sync({18, 39, 0, 127}));
        row("18 feedback main", K32, 0, "1235007f", 0, -1, false, Fb, 0, FBW::MainOut, 0, 127, sync({18, 53, 0, 127}));
        row("19 out switch input", K32, 0, "1305077f", 0, 6, true, Chan, 5, CW::OutSwitch + 7, 0, 127,
            sync({19, 5, 7, 127}));
        row("19 effect main", K32, 0, "1324027f", 0, -1, false, Fx, 1, FW::MainSend, 0, 127, sync({19, 36, 2, 127}));
        row("19 AUX right", K32, 0, "1327017f", 0, -1, false, Out, 0, OW::ToRight, 0, 127, sync({19, 39, 1, 127}));
        row("19 feedback bus", K32, 0, "13360c7f", 0, -1, false, Fb, 1, FBW::BusOut + 12, 0, 127,
            sync({19, 54, 12, 127}));
        row("20 aux send input", K32, 0, "14050b40", 0, 6, true, Chan, 5, CW::AuxSend + 11, 0, 64,
            sync({20, 5, 11, 64}));
        row("20 aux send effect", K32, 0, "14250240", 0, -1, false, Fx, 2, FW::AuxSend + 2, 0, 64,
            sync({20, 37, 2, 64}));
        row("20 feedback bus", K32, 0, "1435037f", 0, -1, false, Fb, 0, FBW::BusOut + 3, 0, 127,
            sync({20, 53, 3, 127}));
        row("21 pre/post input", K32, 0, "15050b7f", 0, 6, true, Chan, 5, CW::AuxPrePost + 11, 0, 127,
            sync({21, 5, 11, 127}));
        row("21 pre/post effect", K32, 0, "1526007f", 0, -1, false, Fx, 3, FW::AuxPrePost, 0, 127,
            sync({21, 38, 0, 127}));
        row("22 phantom", K32, 0, "16057f", 0, 6, true, Chan, 5, CW::Phantom, 0, 127, sync({22, 5, 127}));
        row("23 freq shift mono", K32, 0, "170505", 0, 6, false, Chan, 5, CW::FreqShift, 0, 5, sync({23, 5, 5}));
        row("23 freq shift AUX", K32, 0, "172705", 0, -1, false, Out, 0, OW::FreqShift, 0, 5, sync({23, 39, 5}));
        // Item 33 takes no frequency shift, so only the signal is checked.
        row("23 freq shift stereo stores nothing", K32, 0, "172105", 0, -1, false, Nowhere, 0, 0, 0, 0,
            sync({23, 33, 5}));
        row("24 phase input", K32, 0, "18057f", 0, 6, false, Chan, 5, CW::Phase, 0, 127, sync({24, 5, 127}));
        row("24 phase MAIN", K32, 0, "18337f", 0, -1, false, Out, 12, OW::Phase, 0, 127, sync({24, 51, 127}));
        row("25 gain", K32, 0, "19052a", 0, 6, true, Chan, 5, CW::Gain, 0, 42, sync({25, 5, 42}));
        // 29, 32: effect blocks, also of unit B's returns through items 17 and 18.
        row("29 block on", K32, 0, "1d23037f", 0, -1, false, FxB, 0, FxByte::DelayReverb, 0, 127,
            sync({29, 35, 3, 127}));
        row("29 unit B effect", K32, 0, "1d11007f", 0, -1, false, UnitBFxB, 0, FxByte::Wah, 0, 127,
            sync({29, 17, 0, 127}));
        // Item 17 addresses unit B's effect return 0, and block byte 0 is its Wah byte. The echo
        // goes only to unit pages.
        row("32 block parameter", K32, 0, "2024010855", 0, -1, false, FxB, 1, FxByte::Distortion + 8, 0, 85,
            sync({32, 36, 1, 8, 85}));
        row("32 unit B effect", K32, 0, "2012040833", 0, -1, false, UnitBFxB, 1, FxByte::Mod + 8, 0, 51,
            sync({32, 18, 4, 8, 51}));
        // Item 18 is unit B's return 1: block 4, parameter 8 gives Mod + 8 = 0x33 = 51.
        row("32 K20 item 19 is a console effect", K20, 0, "2013020544", 0, -1, false, FxB, 0, FxByte::Pitch + 5, 0,
            68, sync({32, 19, 2, 5, 68}));
        // 34, 39, 40.
        row("34 foot switch 3/4", K32, 0, "222502", 0, -1, false, Foot34, 0, 0, 0, 2, sync({34, 37, 0}));
        // The foot switch value is stored, but the signal carries 0 in its place.
        row("34 foot switch 1/2", K32, 0, "222303", 0, -1, false, Foot12, 0, 0, 0, 3, sync({34, 35, 0}));
        row("39 feedback insert", K32, 0, "2705017f", 0, 6, false, Chan, 5, CW::FeedbackInsert + 1, 0, 127,
            sync({39, 53, 5, 127}));
        // The signal names feedback item 53 before the input item 5. Input 6 gets no copy, even
        // though it is linked.
        row("39 beyond the mono inputs", K32, 0, "2720017f", 0, -1, false, Nowhere, 0, 0, 0, 0, Sync());
        // Item 0x20 = 32 lies past the mono inputs: the store is unchanged and no signal goes out
        // at all.
        row("40 feedback band on", K32, 0, "2835057f", 0, -1, false, Fb, 0, FBW::BandOn + 5, 0, 127,
            sync({40, 53, 5, 127}));
        // 42: DCA membership; the signal carries the DCA index.
        row("42 member", K32, 0, "2a38057f", 0, -1, false, Dca, 1, DcaByte::Member + 5, 0, 127, sync({42, 1, 5, 127}));
        // Item 0x38 = 56 is DCA 1, so the signal carries 1, not 56.
        row("42 member MAIN", K32, 0, "2a3e337f", 0, -1, false, Dca, 7, DcaByte::Member + 51, 0, 127,
            sync({42, 7, 51, 127}));
        // 50-55: unit values at top level store nothing.
        row("50 monitor", K32, 0, "32057f", 0, -1, false, Nowhere, 0, 0, 0, 0, sync({50, 5, 127}));
        row("51 routing", K32, 0, "3305017f", 0, -1, false, Nowhere, 0, 0, 0, 0, sync({51, 5, 1, 127}));
        // ParamId 52 is signalled as 53. On K20 the k byte 3 goes out as 2, while K32 keeps 3
        // (next row).
        row("52 K20 k 3 becomes 2", K20, 0, "3405037f", 0, -1, false, Nowhere, 0, 0, 0, 0, sync({53, 5, 2, 127}));
        row("52 K32 keeps k", K32, 0, "3405037f", 0, -1, false, Nowhere, 0, 0, 0, 0, sync({53, 5, 3, 127}));
        // For ParamId 53, K32 turns k 5 into 6 and K20 turns k 2 into 4. K20 k 4 and item 30
        // produce no signal.
        row("53 K32 k 5 row 6", K32, 0, "3505057f", 0, -1, false, Nowhere, 0, 0, 0, 0, sync({53, 5, 6, 127}));
        row("53 K20 k 2 row 4", K20, 0, "3505027f", 0, -1, false, Nowhere, 0, 0, 0, 0, sync({53, 5, 4, 127}));
        row("53 K20 k 4", K20, 0, "3505047f", 0, -1, false, Nowhere, 0, 0, 0, 0, Sync());
        row("53 item 30", K32, 0, "351e007f", 0, -1, false, Nowhere, 0, 0, 0, 0, Sync());
        row("55 effect send", K32, 0, "3705027f", 0, -1, false, Nowhere, 0, 0, 0, 0, sync({55, 5, 2, 127}));
        row("58 pad", K32, 0, "3a057f", 0, 6, false, Chan, 5, CW::Pad, 0, 127, sync({58, 5, 127}));
        // 60-62: bridge sends into the unit named by the unit byte.
        row("60 bridge out unit B", K32, 0, "3c0502017f", 0, -1, false, BlockB, 5, BridgeOut, 2, 127, sync({60, 5, 2}));
        row("60 bridge out MAIN unit A", K32, 0, "3c3307007f", 0, -1, false, BlockA, 51, BridgeOut, 7, 127,
            sync({60, 51, 7}));
        // Unit byte 2 names neither block: nothing is stored, but the signal still goes out.
        row("60 unit byte 2", K32, 0, "3c0502027f", 0, -1, false, Nowhere, 0, 0, 0, 0, sync({60, 5, 2}));
        row("61 bridge fx unit A", K32, 0, "3d0501007f", 0, -1, false, BlockA, 5, BridgeFx, 1, 127, sync({61, 5, 1}));
        row("62 bridge pfl MAIN unit B", K32, 0, "3e33017f", 0, -1, false, BlockB, 51, BridgePfl, 0, 127,
            sync({62, 51, 127}));
    }

    // Runs three phases per row: a connected dispatch that checks store, partner copy and signals;
    // a disconnected one that must change nothing; and a reconnected one, one byte short of the
    // layout, that must also change nothing.
    void echoRows()
    {
        QFETCH(int, model);
        QFETCH(int, generation);
        QFETCH(QByteArray, payload);
        QFETCH(int, layout);
        QFETCH(int, partner);
        QFETCH(bool, partnerCopy);
        QFETCH(int, where);
        QFETCH(int, index);
        QFETCH(int, word);
        QFETCH(int, sub);
        QFETCH(int, expected);
        QFETCH(Sync, signal);
        // The item is read as unsigned so that item bytes above 0x7f stay positive.
        const int item = static_cast<uint8_t>(payload.at(1));
        if (layout == 0)
            layout = payload.size();

        ReplyDispatcher d;
        Recorder rec(d);
        d.setConnected(true);

        // Applied.
        prepare(model, partner >= 0 ? item : -1, partner, generation);
        StoreSnapshot before = StoreSnapshot::take();
        d.dispatch(payload);
        // Rows with a place compare only that cell. Nowhere rows require the whole store to be
        // untouched.
        if (where != Nowhere)
            QCOMPARE(readStore(where, index, word, sub), expected);
        else
            QVERIFY(StoreSnapshot::take() == before);
        // The copy is checked only on input rows. partnerCopy true expects the same value on the
        // partner; false expects the reset value 0.
        if (partner >= 0 && where == Chan)
            QCOMPARE(readStore(Chan, partner, word, sub), partnerCopy ? expected : 0);
        // Unit B's effect returns are unit B's: its pages hear them, the console's nothing;
        // every other row is the console's alone.
        const QVector<Sync> heard = signal.isEmpty() ? QVector<Sync>() : QVector<Sync>{signal};
        // For unit B rows, the console list stays empty and the unit list holds the signal with 2
        // put in front of it.
        QCOMPARE(rec.syncs, where == UnitBFxB ? QVector<Sync>() : heard);
        QCOMPARE(rec.unitSyncs, where == UnitBFxB ? QVector<Sync>{Sync{2} + signal} : QVector<Sync>());

        // Ignored while not connected; the heartbeat flag is still cleared.
        prepare(model, partner >= 0 ? item : -1, partner, generation);
        rec.clear();
        d.setConnected(false);
        // The flag is set to 1 first, so that clearing it to 0 shows even on an ignored echo.
        ReplySeenFlag = 1;
        before = StoreSnapshot::take();
        d.dispatch(payload);
        QVERIFY(StoreSnapshot::take() == before);
        QVERIFY(rec.syncs.isEmpty() && rec.unitSyncs.isEmpty());
        QCOMPARE(ReplySeenFlag, 0);

        // Ignored when one byte short of its layout.
        d.setConnected(true);
        // rec is not cleared after the disconnected phase, so the empty checks cover both phases.
        // before still holds, because that phase changed nothing.
        d.dispatch(payload.left(layout - 1));
        QVERIFY(StoreSnapshot::take() == before);
        QVERIFY(rec.syncs.isEmpty() && rec.unitSyncs.isEmpty());
    }

    // Sub-indices and items outside the arrays they address: nothing is stored and
    // no page is told.
    void outOfRangeIndices_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("payload");
        const int K32 = Store::K32, K20 = Store::K20;
        auto row = [](const char *name, int model, const char *payload) {
            QTest::newRow(name) << model << hex(payload);
        };
        // Input and effect band bytes stop below 5, the MAIN row stops below 31 (0x1f) and the
        // feedback row stops below 6.
        row("9 input band 5", K32, "090505780a1d4c");
        row("9 effect band 5", K32, "092305780a1d4c");
        row("9 MAIN band 31", K32, "09331f780a1d4c");
        row("9 feedback band 6", K32, "093506780a1d4c");
        row("14 AUX side 2", K32, "0e270201");
        row("15 side 2", K32, "0f05027f");
        row("17 send 4", K32, "1105047f");
        row("18 input side 2", K32, "1205027f");
        row("18 AUX side 2", K32, "1227027f");
        row("19 input switch 8", K32, "1305087f");
        row("19 AUX side 2", K32, "1327027f");
        row("19 feedback bus 13", K32, "13350d7f");
        row("20 send 12", K32, "14050c7f");
        row("20 feedback bus 13", K32, "14350d7f");
        row("21 send 12", K32, "15230c7f");
        row("29 block 5", K32, "1d23057f");
        row("32 wah parameter 5", K32, "202300057f");
        row("32 delay parameter 12", K32, "2023030c7f");
        row("39 insert 2", K32, "2705027f");
        row("40 band 6", K32, "2835067f");
        // Member byte 0x34 = 52 lies past MAIN, item 51.
        row("42 member beyond MAIN", K32, "2a37347f");
        row("42 member beyond K20 MAIN", K20, "2a23227f");
        row("60 row 8", K32, "3c0508007f");
        row("60 item beyond MAIN", K32, "3c3400007f");
        row("61 row 2", K32, "3d0502007f");
        row("61 digital input", K32, "3d2000007f");
        row("62 item beyond MAIN", K32, "3e34007f");
    }
    // The store is reset per row, and any change or any signal fails the row.
    void outOfRangeIndices()
    {
        QFETCH(int, model);
        QFETCH(QByteArray, payload);
        resetStore(model);
        ReplyDispatcher d;
        Recorder rec(d);
        d.setConnected(true);
        const StoreSnapshot before = StoreSnapshot::take();
        d.dispatch(payload);
        QVERIFY(StoreSnapshot::take() == before);
        QVERIFY(rec.syncs.isEmpty() && rec.unitSyncs.isEmpty());
    }

    void dcaClearAll_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("dca");
        QTest::newRow("K32 DCA 1") << int(Store::K32) << 0;
        QTest::newRow("K32 DCA 8") << int(Store::K32) << 7;
        QTest::newRow("K20 DCA 3") << int(Store::K20) << 2;
    }
    void dcaClearAll()
    {
        QFETCH(int, model);
        QFETCH(int, dca);
        resetStore(model);
        // Every DCA byte is filled with 0x7f, so cleared cells stand apart from untouched ones.
        for (DcaRecord &r : dcaTable)
            std::memset(r.b, 0x7f, sizeof r.b);
        ReplyDispatcher d;
        Recorder rec(d);
        d.setConnected(true);
        // A three-byte ParamId 42 echo with no member byte clears every member of the DCA whose
        // item replaces byte 1.
        QByteArray p = hex("2a0064");
        p[1] = char(dcaItem[dca]);
        d.dispatch(p);
        for (int i = 0; i <= mainItem; ++i)
            QCOMPARE(int(dcaTable[dca].member(i)), 0);
        QCOMPARE(int(dcaTable[dca].fader()), 0x7f);                  // mute and fader stay
        // Checks the next group, wrapping at 8; for K20's DCA index 2 this is DCA 3.
        QCOMPARE(int(dcaTable[(dca + 1) % 8].member(0)), 0x7f);      // other groups stay
        // The signal carries the DCA index and the value 0x64 = 100.
        QCOMPARE(rec.syncs, QVector<Sync>{sync({42, dca, 100})});
        QVERIFY(rec.unitSyncs.isEmpty());
    }

    // A partner number that names no input row, or the item itself, gets no copy.
    void brokenPartnerGetsNoCopy()
    {
        resetStore(Store::K32);
        ReplyDispatcher d;
        d.setConnected(true);
        // 200 names no input row, and input 6 names itself as partner.
        channelTable[5][CW::LinkPartner] = 200;
        channelTable[6][CW::LinkPartner] = 6;
        const StoreSnapshot before = StoreSnapshot::take();
        d.dispatch(hex("02057f"));
        d.dispatch(hex("02067f"));
        QCOMPARE(channelTable[5][CW::Mute], 127);
        QCOMPARE(channelTable[6][CW::Mute], 127);
        // Once the two mutes are zeroed, an equal snapshot shows that no other cell, partner or
        // not, was written.
        channelTable[5][CW::Mute] = channelTable[6][CW::Mute] = 0;
        QVERIFY(StoreSnapshot::take() == before);
    }

    void routingAndShortPayloads()
    {
        resetStore(Store::K32);
        ReplyDispatcher d;
        Recorder rec(d);
        d.setConnected(true);
        const StoreSnapshot before = StoreSnapshot::take();
        // An empty payload, a lone ParamId 2 byte, and three-byte payloads with ParamIds 26, 27,
        // 59, 99 and 238: none reaches the store, signals or events.
        for (const char *p : {"", "02", "1a0501", "1b0501", "3b0501", "630501", "ee0501"})
            d.dispatch(hex(p));
        QVERIFY(StoreSnapshot::take() == before);
        QVERIFY(rec.syncs.isEmpty() && rec.unitSyncs.isEmpty());
        QVERIFY(rec.events.isEmpty());
    }

    void connectionRepliesPassInAnyState()
    {
        resetStore(Store::K32);
        ReplyDispatcher d;
        QSignalSpy spy(&d, &ReplyDispatcher::connectionReply);
        // setConnected is never called. The first three payloads each emit connectionReply with
        // their own bytes, so the third one recorded is fff7; ff00 emits nothing, which is why the
        // count is 3.
        d.dispatch(hex("f71332"));
        d.dispatch(hex("f1f07f"));
        d.dispatch(hex("fff7"));
        d.dispatch(hex("ff00"));
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(2).at(0).toByteArray(), hex("fff7"));
    }
};

QTEST_GUILESS_MAIN(TestDispatchEchoes)
#include "tst_core_dispatch_echoes.moc"
