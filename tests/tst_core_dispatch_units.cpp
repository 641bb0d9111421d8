// Messages of the expander units: wrapped echoes, the unit fader block, the two
// forms of the unit dump, and the release of the busy state after each of them.
#include "tst_core_dispatch_common.h"

#include "alldata.h"

using namespace DispatchTest;
namespace CW = ChannelWord;
namespace FW = FxWord;
namespace OW = OutputWord;
namespace FBW = FeedbackWord;
using Page = ReplyDispatcher::ShownPage;

namespace {
// Selects which of a unit's tables readUnit reads; Nowhere marks rows whose message must leave the
// whole store unchanged, so readUnit is never consulted for them.
enum Where { Nowhere, Chan, Fx, Out, Fb, RouteL, RouteR, Monitor, AuxLevel, AuxSwitch, EffSend, Pan };

// The unit is 1-based, so unit 1 reads unitTables[0]. For the block kinds the meaning of the
// arguments shifts: AuxLevel, AuxSwitch and EffSend pass word as the row and index as the item;
// RouteL, RouteR, Monitor and Pan ignore word. Nowhere and any unlisted kind give 0.
int readUnit(int unit, int where, int index, int word)
{
    UnitTables &t = unitTables[unit - 1];
    switch (where) {
    case Chan: return t.channel[index][word];
    case Fx: return t.fxReturn[index][word];
    case Out: return t.output[index][word];
    case Fb: return t.feedback[index][word];
    case RouteL: return t.block.routeLeft(index);
    case RouteR: return t.block.routeRight(index);
    case Monitor: return t.block.monitor(index);
    case AuxLevel: return t.block.auxLevel(word, index);
    case AuxSwitch: return t.block.auxSwitch(word, index);
    case EffSend: return t.block.effSend(word, index);
    case Pan: return t.block.pan(index);
    default: return 0;
    }
}

// Every table of the console, and the globals the console's reports write.
QByteArray consoleTables()
{
    // The six globals are appended as raw bytes after the tables, so a byte comparison before and
    // after a dispatch catches writes to them as well.
    QByteArray b = consoleTableBytes();
    const int globals[] = {footSwitch12, footSwitch34, linkMode, autoMixOn, rtaFlag, playerMode};
    b.append(reinterpret_cast<const char *>(globals), int(sizeof globals));
    return b;
}
QByteArray unitBytes(int unit)
{
    // A byte copy of the whole unit struct lets wrappedEchoes prove that the other unit was not
    // written at all.
    return QByteArray(reinterpret_cast<const char *>(&unitTables[unit - 1]), sizeof(UnitTables));
}

// The busy state of a unit request ends: time-out stopped, notice sent, overlay down, window enabled.
void verifyReleased(const Recorder &rec)
{
    // Exactly one of each: one time-out stop, one write (the transfer-complete notice), one
    // overlay hide and one window enable. A second release or a missing one both fail.
    QCOMPARE(rec.count("stopTimer"), 1);
    QCOMPARE(rec.writes.size(), 1);
    QVERIFY(isTransferComplete(rec.writes[0]));
    QCOMPARE(rec.count("hideLabel"), 1);
    QCOMPARE(rec.count("enabled"), 1);
}
}  // namespace

// Each test function gets a fresh K32 store, dispatcher and recorder from init, and cleanup
// discards them.
class TestDispatchUnits : public QObject {
    Q_OBJECT
    ReplyDispatcher *d = nullptr;
    Recorder *rec = nullptr;

private slots:
    void init()
    {
        resetStore(Store::K32);
        // Tests that need another model call resetStore again after this.
        d = new ReplyDispatcher;
        rec = new Recorder(*d);
        d->setConnected(true);
    }
    void cleanup()
    {
        // Torn down in reverse order of creation, so the recorder never outlives the dispatcher it
        // was built on.
        delete rec;
        delete d;
    }

    // A payload is E2, the unit byte, the wrapped code, the item and the values. The signal column
    // omits the unit number, which the test prepends. For example, "e20102057f" is unit 1, code 2,
    // item 5, value 0x7F, so unit A's channel 5 mute becomes 127 and the unit hears {2, 5, 127}.
    void wrappedEchoes_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("unit");  // whose tables receive the value
        QTest::addColumn<int>("where");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("expected");
        QTest::addColumn<Sync>("signal");
        auto row = [](const char *name, int model, const char *payload, int unit, int where, int index, int word,
                      int expected, Sync sig) {
            QTest::newRow(name) << model << hex(payload) << unit << where << index << word << expected << sig;
        };
        const int K32 = Store::K32, K24 = Store::K24, K20 = Store::K20;
        row("2 mute unit A input", K32, "e20102057f", 1, Chan, 5, CW::Mute, 127, sync({2, 5, 127}));
        row("1 fader unit B effect 1", K32, "e202011164", 2, Fx, 0, FW::Fader, 100, sync({1, 17, 100}));
        row("1 fader unit A effect 2", K32, "e201011264", 1, Fx, 1, FW::Fader, 100, sync({1, 18, 100}));
        // On K32 item 0x15 = 21 is output 1 (row 0), whereas on K24 the next row maps item 19 to
        // that row.
        row("1 fader output", K32, "e201011540", 1, Out, 0, OW::Fader, 64, sync({1, 21, 64}));
        row("2 K24 item 19 is output 1", K24, "e20102137f", 1, Out, 0, OW::Mute, 127, sync({2, 19, 127}));
        row("3 pfl digital input", K32, "e20203107f", 2, Chan, 16, CW::Pfl, 127, sync({3, 16, 127}));
        row("4 low cut", K32, "e20104050050", 1, Chan, 5, CW::LowCutFreq, 80, sync({4, 5, 80}));
        row("8 eq on output", K32, "e201081c7f", 1, Out, 7, OW::EqOn, 127, sync({8, 28, 127}));
        // The last two bytes form a big-endian frequency: 0x1D * 256 + 0x4C = 7424 + 76 = 7500.
        // The signal passes the raw bytes 29 and 76 on.
        row("9 output band 10", K32, "e20109150a780a1d4c", 1, Out, 0, OW::EqFreq + 10, 7500,
            sync({9, 21, 10, 120, 10, 29, 76}));
        row("9 effect band 4", K32, "e202091104780a0064", 2, Fx, 0, FW::EqFreq + 4, 100,
            sync({9, 17, 4, 120, 10, 0, 100}));
        row("10 limiter on", K32, "e2010a157f", 1, Out, 0, OW::LimOn, 127, sync({10, 21, 127}));
        // The signal carries only the first four value bytes. Two rows check the store's trailing
        // bytes: the compressor knee comes from the last byte (1), and in the next row the limiter
        // output gain comes from 0xC8 = 200.
        row("11 compressor", K32, "e2010b0501020304c801", 1, Chan, 5, CW::CompKnee, 1, sync({11, 5, 1, 2, 3, 4}));
        row("11 limiter", K32, "e2010b1501020304c802", 1, Out, 0, OW::LimOutGain, 200, sync({11, 21, 1, 2, 3, 4}));
        row("13 gate", K32, "e2020d050a0b0c0d", 2, Chan, 5, CW::GateHold, 12, sync({13, 5, 10, 11, 12, 13}));
        row("14 input delay", K32, "e2010e050020", 1, Chan, 5, CW::Delay, 32, sync({14, 5, 0, 32}));
        row("14 output right delay", K32, "e2010e160120", 1, Out, 1, OW::DelayRight, 32, sync({14, 22, 1, 32}));
        row("15 effect band 5 shape", K32, "e2010f12017f", 1, Fx, 1, FW::Band5Shape, 127, sync({15, 18, 1, 127}));
        row("16 pan input", K32, "e201100550", 1, Chan, 5, CW::Pan, 80, sync({16, 5, 80}));
        row("16 pan output", K32, "e201101650", 1, Out, 1, OW::Pan, 80, sync({16, 22, 80}));
        row("17 effect send", K32, "e20111050140", 1, Chan, 5, CW::FxSend + 1, 64, sync({17, 5, 1, 64}));
        // Code 18 stores routing: side byte 1 writes the right route of item 4, and side 0 (two
        // rows down) writes the left one, indexed by item number even for an output.
        row("18 unit B input right", K32, "e2021204017f", 2, RouteR, 4, 0, 127, sync({18, 4, 1, 127}));
        row("18 effect main", K32, "e2011211057f", 1, Fx, 0, FW::MainSend, 127, sync({18, 17, 5, 127}));
        row("18 output left", K32, "e2011215007f", 1, RouteL, 21, 0, 127, sync({18, 21, 0, 127}));
        row("19 input switch", K32, "e2011305077f", 1, Chan, 5, CW::OutSwitch + 7, 127, sync({19, 5, 7, 127}));
        row("19 effect switch", K32, "e2021312027f", 2, Fx, 1, FW::OutSwitch + 2, 127, sync({19, 18, 2, 127}));
        row("19 K24 item 19 is feedback 1", K24, "e2011313037f", 1, Fb, 0, FBW::OutSwitch + 3, 127,
            sync({19, 19, 3, 127}));
        // Code 19 on an output item stores nothing, yet the unit is still told.
        row("19 output stores nothing", K32, "e2011315007f", 1, Nowhere, 0, 0, 0, sync({19, 21, 0, 127}));
        row("20 unit B aux send", K32, "e20214050b40", 2, Chan, 5, CW::AuxSend + 11, 64, sync({20, 5, 11, 64}));
        row("20 unit B effect aux send", K32, "e20214110040", 2, Fx, 0, FW::AuxSend, 64, sync({20, 17, 0, 64}));
        // Code 20 is only taken for unit B; from unit A it is dropped without a signal.
        row("20 unit A is ignored", K32, "e20114050b40", 1, Nowhere, 0, 0, 0, Sync());
        row("21 is ignored", K32, "e20215050b40", 1, Nowhere, 0, 0, 0, Sync());
        row("22 phantom", K32, "e201160f7f", 1, Chan, 15, CW::Phantom, 127, sync({22, 15, 127}));
        // Item 16 has no phantom word, so nothing is stored, but the echo still reaches the unit.
        row("22 digital input has none", K32, "e20116107f", 1, Nowhere, 0, 0, 0, sync({22, 16, 127}));
        row("23 is ignored", K32, "e20117057f", 1, Nowhere, 0, 0, 0, Sync());
        row("24 phase", K32, "e201181c7f", 1, Out, 7, OW::Phase, 127, sync({24, 28, 127}));
        row("25 gain", K32, "e201190520", 1, Chan, 5, CW::Gain, 32, sync({25, 5, 32}));
        row("50 monitor", K32, "e201321c7f", 1, Monitor, 28, 0, 127, sync({50, 28, 127}));
        // The monitor block ends at item 28 (0x1C): item 0x1D is dropped without a signal.
        row("50 monitor beyond the block", K32, "e201321d7f", 1, Nowhere, 0, 0, 0, Sync());
        row("51 routing input", K32, "e2013303007f", 1, RouteL, 3, 0, 127, sync({51, 3, 0, 127}));
        row("51 routing digital input", K32, "e2013310007f", 1, Nowhere, 0, 0, 0, sync({51, 16, 0, 127}));
        // On K20 code 52 stores row 3 as aux-level row 2 and is reported as code 53.
        row("52 K20 k 3 becomes 2", K20, "e2013405037f", 1, AuxLevel, 5, 2, 127, sync({53, 5, 2, 127}));
        row("53 aux level", K32, "e201351c0b7f", 1, AuxLevel, 28, 11, 127, sync({53, 28, 11, 127}));
        row("53 item 30", K32, "e201351e007f", 1, Nowhere, 0, 0, 0, Sync());
        row("54 aux switch", K24, "e20236050b7f", 2, AuxSwitch, 5, 11, 127, sync({54, 5, 11, 127}));
        row("55 effect send", K32, "e201370f037f", 1, EffSend, 15, 3, 127, sync({55, 15, 3, 127}));
        row("55 effect return", K32, "e2013711037f", 1, Nowhere, 0, 0, 0, sync({55, 17, 3, 127}));
        row("56 pan", K32, "e201380f40", 1, Pan, 15, 0, 64, sync({56, 15, 64}));
        row("56 digital input", K32, "e201381040", 1, Nowhere, 0, 0, 0, sync({56, 16, 64}));
        row("58 is ignored", K32, "e2013a057f", 1, Nowhere, 0, 0, 0, Sync());
        // Bridge codes: the byte after the row or send picks the target unit (0 is A, 1 is B)
        // regardless of which unit's wrapper carried the message; any other value stores nothing.
        row("60 in B's wrapper to unit A", K32, "e2023c0302007f", 1, Chan, 3, CW::OutSwitch + 2, 127,
            sync({60, 3, 2, 127}));
        row("61 to unit B", K32, "e2013d0301017f", 2, Chan, 3, CW::FxSend + 1, 127, sync({61, 3, 1, 127}));
        row("62 to unit A", K32, "e2023e10007f", 1, Chan, 16, CW::BridgePfl, 127, sync({62, 16, 127}));
        row("62 unit byte 2", K32, "e2023e10027f", 1, Nowhere, 0, 0, 0, sync({62, 16, 127}));
        // A unit byte outside 1 and 2 is dropped without a signal.
        row("unit number 3", K32, "e20302057f", 1, Nowhere, 0, 0, 0, Sync());
        // An F2 inside a wrapper is taken only in the fader-block form E2 unit F2 01; a lone F2 or
        // another F2 kind is dropped.
        row("lone F2", K32, "e201f2", 1, Nowhere, 0, 0, 0, Sync());
        row("F2 of another kind", K32, "e201f20501", 1, Nowhere, 0, 0, 0, Sync());
    }
    void wrappedEchoes()
    {
        QFETCH(int, model);
        QFETCH(QByteArray, payload);
        QFETCH(int, unit);
        QFETCH(int, where);
        QFETCH(int, index);
        QFETCH(int, word);
        QFETCH(int, expected);
        QFETCH(Sync, signal);
        resetStore(model);

        StoreSnapshot before = StoreSnapshot::take();
        const QByteArray consoleBefore = consoleTables();
        // The other unit's bytes are captured so the check below proves that no wrapped report
        // reaches the wrong unit.
        const QByteArray otherBefore = unitBytes(unit == 1 ? 2 : 1);
        d->dispatch(payload);
        // Rows that store nothing must leave the entire snapshot unchanged, not just the field
        // named.
        if (where == Nowhere)
            QVERIFY(StoreSnapshot::take() == before);
        else
            QCOMPARE(readUnit(unit, where, index, word), expected);
        // No wrapped report writes the console's tables or the other unit's.
        QVERIFY(consoleTables() == consoleBefore);
        QVERIFY(unitBytes(unit == 1 ? 2 : 1) == otherBefore);
        // The unit's pages hear it (a bridge report the unit whose record it wrote), the console's nothing.
        QVERIFY(rec->syncs.isEmpty());
        // When nothing is stored, the signal goes to the unit named in the wrapper's byte 1.
        // Otherwise it goes to the unit written, which for codes 60–62 can differ. For example,
        // "e2023c…" arrives in unit B's wrapper but unit A hears it.
        const int heardBy = where == Nowhere ? int(uint8_t(payload.at(1))) : unit;
        // Sync{heardBy} + signal prepends the unit number; an empty expected signal means the unit
        // hears nothing.
        QCOMPARE(rec->unitSyncs, signal.isEmpty() ? QVector<Sync>() : QVector<Sync>{Sync{heardBy} + signal});
        verifyReleased(*rec);

        // One byte short: nothing stored, no signal, but the window is released.
        resetStore(model);
        rec->clear();
        before = StoreSnapshot::take();
        // Dropping the last byte makes every row too short to apply.
        d->dispatch(payload.left(payload.size() - 1));
        QVERIFY(StoreSnapshot::take() == before);
        QVERIFY(rec->syncs.isEmpty() && rec->unitSyncs.isEmpty());
        // Even a refused message ends the busy state, otherwise the window would stay disabled.
        verifyReleased(*rec);

        // Not connected: nothing at all, the reply time-out keeps running.
        rec->clear();
        // The disconnected pass reuses the snapshot from the truncated pass, which is still valid
        // because that pass changed nothing.
        d->setConnected(false);
        d->dispatch(payload);
        QVERIFY(StoreSnapshot::take() == before);
        QVERIFY(rec->syncs.isEmpty() && rec->unitSyncs.isEmpty());
        // No events and no writes: even the release is skipped, so the reply time-out stays armed.
        QVERIFY(rec->events.isEmpty());
        QVERIFY(rec->writes.isEmpty());
    }

    // Each payload names one step beyond what a wrappedEchoes row accepts. For example, switch 8
    // against switch 7, send 12 against 11, and item 29 against 28.
    void outOfRangeIndices_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("9 input band 5") << hex("e201090505780a1d4c");
        QTest::newRow("9 output band 31") << hex("e20109151f780a1d4c");
        QTest::newRow("14 output side 2") << hex("e2010e160220");
        QTest::newRow("15 side 2") << hex("e2010f05027f");
        QTest::newRow("17 send 4") << hex("e2011105047f");
        QTest::newRow("18 input side 2") << hex("e2011205027f");
        QTest::newRow("19 input switch 8") << hex("e2011305087f");
        QTest::newRow("19 feedback switch 8") << hex("e2011313087f");
        QTest::newRow("20 send 12") << hex("e20214050c7f");
        QTest::newRow("51 side 2") << hex("e2013305027f");
        QTest::newRow("52 row 12") << hex("e20134050c7f");
        QTest::newRow("53 row 12") << hex("e20135050c7f");
        QTest::newRow("54 item 29") << hex("e201361d007f");
        QTest::newRow("55 row 4") << hex("e2013705047f");
        QTest::newRow("60 row 8") << hex("e2013c0508007f");
        QTest::newRow("61 send 4") << hex("e2013d0504007f");
    }
    // An out-of-range index is refused whole: no store change, no signal of either kind, but the
    // busy state is still released.
    void outOfRangeIndices()
    {
        QFETCH(QByteArray, payload);
        const StoreSnapshot before = StoreSnapshot::take();
        d->dispatch(payload);
        QVERIFY(StoreSnapshot::take() == before);
        QVERIFY(rec->syncs.isEmpty() && rec->unitSyncs.isEmpty());
        verifyReleased(*rec);
    }

    // lastItem is the last item the block carries: 28 on K32 and K20, 26 on K24.
    void faderBlock_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("lastItem");
        QTest::newRow("K32 unit A") << int(Store::K32) << 1 << 28;
        QTest::newRow("K32 unit B") << int(Store::K32) << 2 << 28;
        QTest::newRow("K24 unit A") << int(Store::K24) << 1 << 26;
        QTest::newRow("K24 unit B") << int(Store::K24) << 2 << 26;
        QTest::newRow("K20 unit B") << int(Store::K20) << 2 << 28;
    }
    void faderBlock()
    {
        QFETCH(int, model);
        QFETCH(int, unit);
        QFETCH(int, lastItem);
        resetStore(model);
        // Byte 1 is a placeholder overwritten with the unit number on the next line.
        QByteArray p = hex("e200f201");
        p[1] = char(unit);
        if (unit == 1)
            p.append(char(0x7e));  // unit A's block has one unused byte first
        // Item i carries 10 + i, so each table's expected value reads off its item number.
        for (int i = 0; i <= lastItem; ++i)
            p.append(char(10 + i));  // item i carries 10 + i

        rec->clear();
        const StoreSnapshot before = StoreSnapshot::take();
        // One item short: nothing is stored and no console signal is sent, yet the window is still
        // enabled once.
        d->dispatch(p.left(p.size() - 1));
        QVERIFY(StoreSnapshot::take() == before);
        QVERIFY(rec->syncs.isEmpty());
        QCOMPARE(rec->count("enabled"), 1);

        rec->clear();
        d->dispatch(p);
        UnitTables &t = unitTables[unit - 1];
        // Item 0 carries 10, item 16 carries 26, and FX return 2 is item 18, so it carries 28.
        QCOMPARE(t.channel[0][CW::Fader], 10);
        QCOMPARE(t.channel[16][CW::Fader], 26);
        QCOMPARE(t.fxReturn[1][FW::Fader], 28);
        // K32 output 1 is item 21 and carries 31; K24 output 1 is item 19 and carries 29.
        const int firstOut = model == Store::K24 ? 19 : 21;  // on K24 outputs 1 and 2 overlap 19 and 20
        QCOMPARE(t.output[0][OW::Fader], 10 + firstOut);
        QCOMPARE(t.output[7][OW::Fader], 10 + lastItem);
        // The block writes no feedback record, even on K24 where item 19 also names feedback 1.
        QCOMPARE(t.feedback[0][FBW::BandOn], 0);
        // 2 - unit indexes the other unit's tables (unit 1 gives index 1, unit 2 gives index 0).
        QCOMPARE(unitTables[2 - unit].channel[0][CW::Fader], 0);
        QVERIFY(rec->syncs.isEmpty());
        // The unit hears one signal: code 1 with the last item carried.
        QCOMPARE(rec->unitSyncs, QVector<Sync>{Sync{unit} + sync({1, lastItem})});
        verifyReleased(*rec);
    }

    // refresh lists the recorder events expected for the shown page. Unit A's container re-enters
    // item 4 (the selectedItem set in wrappedDump). Unit B's overview refreshes unit 2. Any other
    // page refreshes nothing.
    void wrappedDump_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("page");
        QTest::addColumn<QVector<QByteArray>>("refresh");
        QTest::newRow("unit A container shown") << 1 << int(Page::UnitAMain) << QVector<QByteArray>{"enterInterface:4"};
        QTest::newRow("unit B overview shown") << 2 << int(Page::UnitBSelect) << QVector<QByteArray>{"unitRefreshAll:2"};
        QTest::newRow("other unit's page") << 1 << int(Page::UnitBSelect) << QVector<QByteArray>{};
        QTest::newRow("console page") << 2 << int(Page::MainView) << QVector<QByteArray>{};
    }
    void wrappedDump()
    {
        QFETCH(int, unit);
        QFETCH(int, page);
        QFETCH(QVector<QByteArray>, refresh);
        // The dump is built once, before the loop, from tables holding 127 at channel 3 mute. Each
        // pass then resets the store and loads the dump, so the 127 read back comes from the dump.
        unitTables[unit - 1].channel[3][CW::Mute] = 127;
        const QByteArray dump = AllData::buildExpanderDump(unit);
        QVERIFY(!dump.isEmpty());
        d->setShownPage(Page(page));
        // The two framings: console-carried is F2 E2 unit followed by the dump; wrapped is E2 unit
        // F2 00 followed by the dump.
        for (bool consoleCarried : {false, true}) {
            resetStore(Store::K32);
            selectedItem = 4;
            rec->clear();
            // Marking the unit not loaded first makes the check below show that the dump itself
            // clears the flag.
            d->setUnitNotLoaded(unit, true);
            QByteArray p = consoleCarried ? hex("f2e2") : hex("e2");
            p.append(char(unit));
            if (!consoleCarried)
                p.append(hex("f200"));
            d->dispatch(p + dump);
            QCOMPARE(unitTables[unit - 1].channel[3][CW::Mute], 127);
            QVERIFY(!d->unitNotLoaded(unit));
            // Only the dumped unit's flag is cleared; the other unit's stays set.
            QVERIFY(d->unitNotLoaded(3 - unit));
            for (const QByteArray &e : refresh)
                QCOMPARE(rec->count(e), 1);
            // The summed count of all refresh kinds must equal the expected list's size, so no
            // unexpected refresh fires.
            QCOMPARE(rec->count("enterInterface:4") + rec->count("unitRefreshAll:1") + rec->count("unitRefreshAll:2"),
                     refresh.size());
            verifyReleased(*rec);
        }
    }

    // A dump cut short is not applied, so the unit must not count as loaded:
    // entering it again has to ask for its data.
    void shortDumpLeavesTheUnitNotLoaded()
    {
        const QByteArray dump = AllData::buildExpanderDump(1);
        d->setShownPage(Page::UnitASelect);
        // The same short dump is tried in both framings.
        for (const QByteArray &head : {hex("e201f200"), hex("f2e201")}) {
            rec->clear();
            d->dispatch(head + dump.left(dump.size() - 1));
            QVERIFY(d->unitNotLoaded(1));
            QCOMPARE(rec->count("unitRefreshAll:1"), 0);
            verifyReleased(*rec);
        }
        // K20 has no unit layout: its dump is taken unread and the unit counts as loaded.
        resetStore(Store::K20);
        // On K20, 100 arbitrary bytes are accepted as a complete unit dump.
        d->dispatch(hex("e201f200") + QByteArray(100, 1));
        QVERIFY(!d->unitNotLoaded(1));
    }

    void consoleCarriedDumpOfAnotherUnit()
    {
        // Unit byte 3 and a missing unit byte both load nothing. Each message still releases once,
        // so the totals below are 2.
        d->dispatch(hex("f2e203") + QByteArray(2753, 1));
        d->dispatch(hex("f2e2"));
        QVERIFY(d->unitNotLoaded(1) && d->unitNotLoaded(2));
        QCOMPARE(unitTables[0].channel[0][CW::Mute], 0);
        QCOMPARE(rec->count("hideLabel"), 2);
        QCOMPARE(rec->count("enabled"), 2);
        QCOMPARE(rec->writes.size(), 2);
        // while not connected the F2 family is not read at all
        rec->clear();
        // While disconnected the F2 family is skipped entirely: no release events, and the flag
        // stays set.
        d->setConnected(false);
        d->dispatch(hex("f2e201") + QByteArray(2753, 1));
        QVERIFY(rec->events.isEmpty());
        QVERIFY(d->unitNotLoaded(1));
    }
};

QTEST_GUILESS_MAIN(TestDispatchUnits)
#include "tst_core_dispatch_units.moc"
