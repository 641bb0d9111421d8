// Bulk replies, dump parts, batch frames and the system messages.
#include "tst_core_dispatch_common.h"

#include "alldata.h"

using namespace DispatchTest;
namespace CW = ChannelWord;
namespace FW = FxWord;
namespace OW = OutputWord;

namespace {
// p0 p1, then `count` bytes valued first, first + 1, ...
QByteArray run(const char *head, int count, int first = 1)
{
    // Builds `head` decoded from hex, followed by `count` counting bytes. For example,
    // `run("f21102", 32, 10)` gives three head bytes then 10..41, 35 bytes in total. Values above
    // 127 wrap in `char`, but the byte stored is still `first + i` modulo 256.
    QByteArray p = hex(head);
    for (int i = 0; i < count; ++i)
        p.append(char(first + i));
    return p;
}
// Batch frame layout: 0xE1, the number of slices in the set, this slice's index, then the slice
// bytes.
QByteArray batchFrame(int n, int i, const QByteArray &slice)
{
    QByteArray p;
    p.append(char(0xE1)).append(char(n)).append(char(i)).append(slice);
    return p;
}
}  // namespace

class TestDispatchBulk : public QObject {
    Q_OBJECT
    ReplyDispatcher *d = nullptr;
    Recorder *rec = nullptr;

private slots:
    void init()
    {
        // Each test starts from a fresh K32 store with every link cleared; tests that need another
        // model reset again.
        resetStore(Store::K32);
        d = new ReplyDispatcher;
        // The recorder connects to the dispatcher's signals, so it must exist before the first
        // dispatch.
        rec = new Recorder(*d);
        d->setConnected(true);
        // A connected dispatcher on the serial link is the baseline; tests that check other states
        // change this themselves.
        d->setLinkType(ReplyDispatcher::LinkSerial);
    }
    void cleanup()
    {
        // The recorder is deleted first, while the dispatcher it connected to still exists.
        delete rec;
        delete d;
    }

    // `size` is the full payload length including the three head bytes, so K32 carries 60 item
    // bytes, K24 49 and K20 42.
    void allFaders_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("size");
        QTest::newRow("K32") << int(Store::K32) << 63;
        QTest::newRow("K24") << int(Store::K24) << 52;
        QTest::newRow("K20") << int(Store::K20) << 45;
    }
    void allFaders()
    {
        QFETCH(int, model);
        QFETCH(int, size);
        resetStore(model);
        // `size - 3` data bytes follow the head, so the total comes back to `size`, as the next
        // check confirms.
        const QByteArray p = run("f201ff", size - 3, 1);  // item i carries i + 1
        QCOMPARE(p.size(), size);

        const StoreSnapshot before = StoreSnapshot::take();
        // A payload one byte short must be dropped entirely: no store change and no signal.
        d->dispatch(p.left(size - 1));
        QVERIFY(StoreSnapshot::take() == before);
        QVERIFY(rec->syncs.isEmpty());

        d->dispatch(p);
        QCOMPARE(channelTable[0][CW::Fader], 1);
        QCOMPARE(channelTable[stereo2Item][CW::Fader], stereo2Item + 1);
        QCOMPARE(fxReturnTable[0][FW::Fader], fx1Item + 1);
        QCOMPARE(Store::output(mainItem)->w[OW::Fader], mainItem + 1);
        // DCA faders are read from the bytes right after the main item's byte: DCA 1 at `mainItem
        // + 2` and DCA 8 at `mainItem + 9`.
        QCOMPARE(int(dcaTable[0].fader()), mainItem + 2);
        QCOMPARE(int(dcaTable[7].fader()), mainItem + 9);
        // The whole block produces exactly one sync, of type 1, carrying `dcaItem[0]` as its item
        // argument.
        QCOMPARE(rec->syncs, QVector<Sync>{sync({1, dcaItem[0]})});
    }

    // Kind 0 is a full EQ block and kind 1 carries gains only. The byte counts differ by class:
    // 29, 67 or 131 for full blocks, and 5, 15 or 31 gains, one per band.
    void eqBlock_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("dataBytes");
        QTest::newRow("K32 input") << int(Store::K32) << 5 << 0 << 29;
        QTest::newRow("K32 effect") << int(Store::K32) << 36 << 0 << 29;
        QTest::newRow("K32 AUX") << int(Store::K32) << 40 << 0 << 67;
        QTest::newRow("K32 MAIN") << int(Store::K32) << 51 << 0 << 131;
        QTest::newRow("K24 MAIN") << int(Store::K24) << 40 << 0 << 131;
        QTest::newRow("K20 AUX") << int(Store::K20) << 32 << 0 << 67;
        QTest::newRow("K32 input gains") << int(Store::K32) << 5 << 1 << 5;
        QTest::newRow("K32 AUX gains") << int(Store::K32) << 40 << 1 << 15;
        QTest::newRow("K20 MAIN gains") << int(Store::K20) << 33 << 1 << 31;
    }
    void eqBlock()
    {
        QFETCH(int, model);
        QFETCH(int, item);
        QFETCH(int, kind);
        QFETCH(int, dataBytes);
        resetStore(model);
        QByteArray p = hex("f209");
        p.append(char(item)).append(char(kind));
        // The payload is f2 09, the item, the kind, then data bytes valued 1..`dataBytes`.
        p.append(run("", dataBytes, 1));

        const StoreSnapshot before = StoreSnapshot::take();
        // The truncated copy must change nothing and signal nothing.
        d->dispatch(p.left(p.size() - 1));
        QVERIFY(StoreSnapshot::take() == before);
        QVERIFY(rec->syncs.isEmpty());

        d->dispatch(p);
        // The sync reports the item and sub-code 9, whatever its class.
        QCOMPARE(rec->syncs, QVector<Sync>{sync({242, item, 9})});
        // The last band's value comes from the last data bytes.
        const int32_t *w = Store::channel(item) ? Store::channel(item)->w
                           : Store::fxReturn(item) ? Store::fxReturn(item)->w
                                                   : Store::output(item)->w;
        const bool out = Store::output(item) != nullptr;
        // Band count used to locate the last band: 31 for the main output, 15 for the other
        // outputs, and 5 for inputs and effect returns.
        const int bands = out ? (item == mainItem ? 31 : 15) : 5;
        const int gain = out ? OW::EqGain : Store::channel(item) ? int(CW::EqGain) : int(FW::EqGain);
        const int freq = out ? OW::EqFreq : Store::channel(item) ? int(CW::EqFreq) : int(FW::EqFreq);
        if (kind == 1) {
            // In a gains block each byte is one band's gain, so the last band takes the final
            // byte, whose value equals `dataBytes`.
            QCOMPARE(w[gain + bands - 1], dataBytes);
        } else {
            // In a full block the last band's frequency packs the second-to-last byte high and the
            // last byte low, and its gain comes from the byte three before the end. For a K32
            // input with 29 bytes: frequency (28 << 8) | 29 = 7197, gain 26.
            QCOMPARE(w[freq + bands - 1], ((dataBytes - 1) << 8) | dataBytes);
            QCOMPARE(w[gain + bands - 1], dataBytes - 3);
        }
        // Words past the model's band count stay untouched.
        if (out && bands < 31)
            QCOMPARE(w[gain + bands], 0);
    }

    void eqBlockOfAnotherKindOnlySignals()
    {
        const StoreSnapshot before = StoreSnapshot::take();
        // Kind 2 on an input and item 58 both leave the store unchanged, yet each still emits its
        // 242/item/9 sync.
        d->dispatch(hex("f2090502") + QByteArray(40, 1));
        d->dispatch(hex("f2093a00") + QByteArray(140, 1));  // DCA item
        QVERIFY(StoreSnapshot::take() == before);
        QCOMPARE(rec->syncs, (QVector<Sync>{sync({242, 5, 9}), sync({242, 58, 9})}));
    }

    void fxSendsOfAllMonoInputs()
    {
        // Send index 2 of mono inputs 0..31 gets values 10..41, and item 32 is left untouched.
        d->dispatch(run("f21102", 32, 10));
        QCOMPARE(channelTable[0][CW::FxSend + 2], 10);
        QCOMPARE(channelTable[31][CW::FxSend + 2], 41);
        QCOMPARE(channelTable[32][CW::FxSend + 2], 0);
        // A single sync is emitted for the whole block, carrying the last item, 31, and sub-code
        // 17.
        QCOMPARE(rec->syncs, QVector<Sync>{sync({242, 31, 17})});
        rec->clear();
        const StoreSnapshot before = StoreSnapshot::take();
        d->dispatch(run("f21104", 32));  // send 5 does not exist
        d->dispatch(run("f21101", 31));  // one byte short
        QVERIFY(StoreSnapshot::take() == before);
        QVERIFY(rec->syncs.isEmpty());
    }

    void auxSendsK20OneSignalPerItem()
    {
        resetStore(Store::K20);
        // On K20 the block covers items 0..20. Item 18 gets 50 + 18 = 68, and item 20, the second
        // effect return, gets 70.
        d->dispatch(run("f21403", 21, 50));
        // Unlike the mono fx-send block, this block emits one sync per item rather than one
        // overall.
        QCOMPARE(rec->syncs.size(), 21);
        for (int i = 0; i <= 20; ++i)
            QCOMPARE(rec->syncs[i], sync({242, i, 20}));
        QCOMPARE(channelTable[18][CW::AuxSend + 3], 68);
        QCOMPARE(fxReturnTable[1][FW::AuxSend + 3], 70);
        rec->clear();
        const StoreSnapshot before = StoreSnapshot::take();
        d->dispatch(run("f2140c", 21));  // AUX 13
        // One byte short of 21.
        d->dispatch(run("f21403", 20));
        QVERIFY(StoreSnapshot::take() == before);
        QVERIFY(rec->syncs.isEmpty());
    }

    void effectBlocks_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("block");
        QTest::addColumn<bool>("unitB");
        QTest::newRow("K32 second return, reverb") << int(Store::K32) << 36 << 4 << false;
        QTest::newRow("K32 first return, wah") << int(Store::K32) << 35 << 1 << false;
        QTest::newRow("K20 second return, mod") << int(Store::K20) << 20 << 5 << false;
        // On K32 an effect item of unit B is addressed as item 18 and is stored in
        // `unitTables[1].fxReturn[item - 17]`.
        QTest::newRow("K32 unit B item 18, distortion") << int(Store::K32) << 18 << 2 << true;
    }
    void effectBlocks()
    {
        QFETCH(int, model);
        QFETCH(int, item);
        QFETCH(int, block);
        QFETCH(bool, unitB);
        resetStore(model);
        // The payload length depends on the block, so the byte count is read from the same table
        // the dispatcher uses.
        const int count = FxByte::blockByteCount[block - 1];
        QByteArray p = hex("f2a0");
        p.append(char(item)).append(char(block)).append(char(9));
        // f2 a0, the item, the block number, block type 9, then `count` bytes counting up from
        // 0x40.
        p.append(run("", count, 0x40));
        d->dispatch(p);
        FxReturnRecord &f = unitB ? unitTables[1].fxReturn[item - 17] : fxReturnTable[item - fx1Item];
        // The block type byte is stored at `BlockType + block - 1`, and the block bytes start at
        // `blockOnByte[block - 1]`, first and last checked.
        QCOMPARE(int(f.byte(FxByte::BlockType + block - 1)), 9);
        QCOMPARE(int(f.byte(FxByte::blockOnByte[block - 1])), 0x40);
        QCOMPARE(int(f.byte(FxByte::blockOnByte[block - 1] + count - 1)), 0x40 + count - 1);
        // A stored block emits one effect-mode change, stops the detection timer once, re-enables
        // the interface and writes one transfer-complete notice.
        QCOMPARE(rec->count("fxmode"), 1);
        QCOMPARE(rec->count("stopTimer"), 1);
        QCOMPARE(rec->count("enabled"), 1);
        QCOMPARE(rec->writes.size(), 1);
        QVERIFY(isTransferComplete(rec->writes[0]));

        // One byte short: the request still ends, nothing is stored.
        rec->clear();
        resetStore(model);
        const StoreSnapshot before = StoreSnapshot::take();
        d->dispatch(p.left(p.size() - 1));
        QVERIFY(StoreSnapshot::take() == before);
        QCOMPARE(rec->count("fxmode"), 0);
        // On a short block the interface is still re-enabled and the notice still written, so the
        // request ends even though nothing is stored.
        QCOMPARE(rec->count("enabled"), 1);
        QCOMPARE(rec->writes.size(), 1);
    }

    void wholeEffectBlock()
    {
        // block 0: preset, five types, then wah 5, distortion 9, pitch 6, reverb 12, mod 9
        const QByteArray body = run("", 47, 1);
        // Item 0x25 is 37 and lands in `fxReturnTable[2]`. The 47 bytes are 1 preset + 5 types + 5
        // + 9 + 6 + 12 + 9, so wah starts at 7, distortion at 12, pitch at 21, reverb at 27, and
        // the last mod byte is 47.
        d->dispatch(hex("f2a02500") + body);
        const FxReturnRecord &f = fxReturnTable[2];
        QCOMPARE(int(f.byte(FxByte::Preset)), 1);
        QCOMPARE(int(f.byte(FxByte::BlockType + 4)), 6);
        QCOMPARE(int(f.byte(FxByte::Wah)), 7);
        QCOMPARE(int(f.byte(FxByte::Distortion)), 12);
        QCOMPARE(int(f.byte(FxByte::Pitch)), 21);
        QCOMPARE(int(f.byte(FxByte::DelayReverb)), 27);
        QCOMPARE(int(f.byte(FxByte::Mod + 8)), 47);
        QCOMPARE(rec->count("fxmode"), 1);

        // The same 47 bytes parsed for unit B index 1 fill `unitTables[1].fxReturn[1]`; index 2 is
        // refused.
        QVERIFY(ReplyDispatcher::parseSlaveFxBlock(1, body));
        QCOMPARE(int(unitTables[1].fxReturn[1].byte(FxByte::Mod + 8)), 47);
        QVERIFY(!ReplyDispatcher::parseSlaveFxBlock(2, body));
        // The parse fails for index 4 on K32, for a body one byte short, and for index 2 after a
        // K20 reset.
        QVERIFY(!ReplyDispatcher::parseFxBlock(4, body));
        QVERIFY(!ReplyDispatcher::parseFxBlock(0, body.left(46)));
        resetStore(Store::K20);
        QVERIFY(!ReplyDispatcher::parseFxBlock(2, body));
    }

    void autoMixGroupCleared()
    {
        autoMixSlots[3] = 7;
        autoMixSlots[20] = 9;
        // Clearing group 2 sets slot 20 to 100 and leaves slot 3 alone; clearing group 1 below
        // then reaches slot 3.
        d->dispatch(hex("f2f80200"));
        QCOMPARE(autoMixSlots[3], 7);
        QCOMPARE(autoMixSlots[20], 100);
        // The clear also rewrites the channel words checked here: channel 20 reads group 2 and
        // position 20, channel 16's assign reads 160, and channel 15's stays 0.
        QCOMPARE(channelTable[20][CW::AutoMixGroup], 2);
        QCOMPARE(channelTable[20][CW::AutoMixPosition], 20);
        QCOMPARE(channelTable[16][CW::AutoMixAssign], 160);
        QCOMPARE(channelTable[15][CW::AutoMixAssign], 0);
        d->dispatch(hex("f2f80100"));
        QCOMPARE(autoMixSlots[3], 100);
        d->dispatch(hex("f2f80300"));
        // Each clear emits 242/0/248, including the group 3 request, for three syncs in total.
        QCOMPARE(rec->syncs, (QVector<Sync>(3, sync({242, 0, 248}))));
    }

    // Payload f8 a0 group position channel. Group 1 positions map to slots 0..15 and group 2
    // positions to slots starting at 16 (position 3 gives slot 19); position 16 is refused in both
    // groups. The channel byte must be a mono input or 100 to clear the slot; 0x20 is refused.
    // Group 3 and other reports only signal, and a short payload is silent.
    void autoMixAssign_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("slot");
        QTest::addColumn<Sync>("signal");
        QTest::newRow("group 2 position 3") << hex("f8a0020305") << 19 << sync({248, 19, 160});
        QTest::newRow("group 1 position 15") << hex("f8a0010f1f") << 15 << sync({248, 15, 160});
        QTest::newRow("clear slot") << hex("f8a0010064") << 0 << sync({248, 0, 160});
        QTest::newRow("group 3") << hex("f8a0030305") << -1 << sync({248, 0, 160});
        QTest::newRow("position beyond group 1") << hex("f8a0011005") << -1 << Sync();
        QTest::newRow("position beyond group 2") << hex("f8a0021005") << -1 << Sync();
        QTest::newRow("channel beyond mono inputs") << hex("f8a0010020") << -1 << Sync();
        QTest::newRow("short") << hex("f8a00103") << -1 << Sync();
        QTest::newRow("switch") << hex("f8a17f") << -1 << sync({248, 0, 161});
        QTest::newRow("other report") << hex("f8b2") << -1 << sync({248, 0, 0xb2});
    }
    void autoMixAssign()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, slot);
        QFETCH(Sync, signal);
        // Slot 0 is preset to 3 so that the "clear slot" row is seen overwriting it with 100.
        autoMixSlots[0] = 3;
        const StoreSnapshot before = StoreSnapshot::take();
        d->dispatch(payload);
        QCOMPARE(rec->syncs, signal.isEmpty() ? QVector<Sync>() : QVector<Sync>{signal});
        if (slot >= 0) {
            // The channel byte is read as unsigned before comparing.
            QCOMPARE(autoMixSlots[slot], int(uint8_t(payload.at(4))));
            QCOMPARE(channelTable[slot][CW::AutoMixGroup], int(payload.at(2)));
            QCOMPARE(channelTable[slot][CW::AutoMixPosition], int(payload.at(3)));
        } else if (uint8_t(payload.at(1)) == 0xa1) {
            // The a1 switch report stores its value byte in `autoMixOn`.
            QCOMPARE(autoMixOn, 127);
        } else {
            // Every row that stores no slot, apart from the switch report, leaves the store
            // unchanged.
            QVERIFY(StoreSnapshot::take() == before);
        }
    }

    void analyser()
    {
        // f9 01 02 03 stores its last byte in `rtaFlag`.
        d->dispatch(hex("f9010203"));
        QCOMPARE(rtaFlag, 3);
        d->dispatch(hex("f90102"));
        // The three-byte f9 01 02 is too short: it neither signals nor adds a second sync.
        QCOMPARE(rec->syncs, QVector<Sync>{sync({249, 1, 2, 3})});
    }

    void copyMonoOntoLinkedTarget()
    {
        for (int w = 0; w < CW::Count; ++w)
            channelTable[2][w] = 1000 + w;
        channelTable[2][CW::LinkPartner] = 100;
        // Target 4 is linked to 5 before the copy, and item 2 is marked unlinked above.
        link(4, 5);
        channelTable[4][CW::Mute] = 127;
        channelTable[4][CW::Fader] = 77;
        channelTable[5][CW::Pan] = 33;
        channelTable[5][CW::Delay] = 44;
        d->setShownPage(ReplyDispatcher::ShownPage::MainView);
        // With the main view shown and the source selected, the copy re-selects the source,
        // producing "selectItem:2".
        selectedItem = 2;
        d->dispatch(hex("f60204"));
        // The copy preserves the target's mute, fader and link partner, while words such as gain
        // come from the source.
        QCOMPARE(channelTable[4][CW::Mute], 127);
        QCOMPARE(channelTable[4][CW::Fader], 77);
        QCOMPARE(channelTable[4][CW::LinkPartner], 5);
        QCOMPARE(channelTable[4][CW::Gain], 1000 + CW::Gain);
        QCOMPARE(channelTable[5][CW::Gain], 1000 + CW::Gain);
        QCOMPARE(channelTable[5][CW::Mute], 127);  // the partner takes the target's new record
        // The partner takes the target's new record but keeps its own pan, delay and link partner.
        QCOMPARE(channelTable[5][CW::Pan], 33);
        QCOMPARE(channelTable[5][CW::Delay], 44);
        QCOMPARE(channelTable[5][CW::LinkPartner], 4);
        QCOMPARE(rec->events, (QVector<QByteArray>{"selectItem:2", "copyDone"}));
    }

    void copyOnlyOntoItemsOfTheSourceClass()
    {
        for (int w = 0; w < CW::Count; ++w)
            channelTable[2][w] = 500;
        channelTable[2][CW::LinkPartner] = 100;
        for (int w = 0; w < OW::Count; ++w)
            outputTable[1][w] = 600;
        // Partner 40 is not a mono input; the copy onto item 7 still goes through and copies only
        // that item.
        channelTable[7][CW::LinkPartner] = 40;  // a broken partner number
        d->setShownPage(ReplyDispatcher::ShownPage::SelectView);
        // mono source: stereo input 33, an AUX bus and a DCA are skipped, 7 is copied
        d->dispatch(hex("f602212837ff07"));
        QCOMPARE(channelTable[33][CW::Gain], 0);
        QCOMPARE(channelTable[7][CW::Gain], 500);
        // The AUX 40 record, `outputTable[1]`, keeps its fader 600, showing it was not
        // overwritten.
        QCOMPARE(outputTable[1][OW::Fader], 600);
        // AUX source 40: MAIN and a mono input are skipped, AUX 39 is copied
        d->dispatch(hex("f6283305ff27"));
        QCOMPARE(outputTable[12][OW::EqOn], 0);
        QCOMPARE(channelTable[5][CW::Gain], 0);
        QCOMPARE(outputTable[0][OW::EqOn], 600);
        // The AUX target takes `EqOn` but not the fader, which stays 0.
        QCOMPARE(outputTable[0][OW::Fader], 0);
        // neither: nothing copied, the page and the box all the same
        const StoreSnapshot before = StoreSnapshot::take();
        d->dispatch(hex("f62305"));
        QVERIFY(StoreSnapshot::take() == before);
        // On the select view each of the three copy requests, the refused one included, emits one
        // refresh and one `copyDone`.
        QCOMPARE(rec->count("selectRefreshAll"), 3);
        QCOMPARE(rec->count("copyDone"), 3);
    }

    void stereoLink()
    {
        for (int w = 0; w < CW::Count; ++w)
            channelTable[2][w] = 9;
        channelTable[2][CW::LinkPartner] = 100;
        channelTable[3][CW::Pan] = 150;
        link(3, 8);  // 3's old partner must be released
        // Links item 2 with item 3 and releases 3's old partner, 8, back to 100.
        d->dispatch(hex("fb0203"));
        QCOMPARE(channelTable[2][CW::LinkPartner], 3);
        QCOMPARE(channelTable[3][CW::LinkPartner], 2);
        QCOMPARE(channelTable[8][CW::LinkPartner], 100);
        // Item 3 takes item 2's record (gain 9) but keeps its own pan, 150.
        QCOMPARE(channelTable[3][CW::Gain], 9);
        QCOMPARE(channelTable[3][CW::Pan], 150);
        QCOMPARE(rec->syncs, QVector<Sync>{sync({251, 2, 3})});
        // The first link emits one select refresh under the page set at construction; after
        // switching to the main view below, none is emitted.
        QCOMPARE(rec->count("selectRefreshAll"), 1);

        // an already linked item unlinks both, whatever b says
        rec->clear();
        channelTable[2][CW::Gain] = 11;
        d->setShownPage(ReplyDispatcher::ShownPage::MainView);
        // Item 2 is already linked to 3, so both are unlinked, and 3 does not take 2's new gain.
        // The sync still carries the sent b, 16.
        d->dispatch(hex("fb0210"));
        QCOMPARE(channelTable[2][CW::LinkPartner], 100);
        QCOMPARE(channelTable[3][CW::LinkPartner], 100);
        QCOMPARE(channelTable[3][CW::Gain], 11);
        QCOMPARE(channelTable[16][CW::LinkPartner], 100);
        QCOMPARE(rec->syncs, QVector<Sync>{sync({251, 2, 16})});
        QCOMPARE(rec->count("selectRefreshAll"), 0);
    }

    void stereoLinkRefused_data()
    {
        QTest::addColumn<QByteArray>("payload");
        // Rows: too short, b = 100 while item 2 has nothing to unlink, self-link, stereo input 33
        // on either side, and item 200.
        QTest::newRow("short") << hex("fb02");
        QTest::newRow("nothing to unlink") << hex("fb0264");
        QTest::newRow("with itself") << hex("fb0202");
        QTest::newRow("with a stereo input") << hex("fb0221");
        QTest::newRow("a stereo input") << hex("fb2102");
        QTest::newRow("with item 200") << hex("fb02c8");
    }
    void stereoLinkRefused()
    {
        QFETCH(QByteArray, payload);
        const StoreSnapshot before = StoreSnapshot::take();
        d->dispatch(payload);
        QVERIFY(StoreSnapshot::take() == before);
        QVERIFY(rec->syncs.isEmpty());
        QVERIFY(rec->events.isEmpty());
    }

    void unlinkWithBrokenPartnerClearsOnlyTheItem()
    {
        channelTable[2][CW::LinkPartner] = 40;
        // Item 2 counts as linked and is unlinked; because 40 is not a mono input, only item 2's
        // partner word is reset.
        d->dispatch(hex("fb0203"));
        QCOMPARE(channelTable[2][CW::LinkPartner], 100);
        QCOMPARE(channelTable[3][CW::LinkPartner], 100);
        QCOMPARE(rec->syncs, QVector<Sync>{sync({251, 2, 3})});
    }

    void linkModeUnlinksAll()
    {
        link(0, 1);
        link(30, 31);
        channelTable[33][CW::LinkPartner] = 34;  // stereo inputs are not mono links
        d->setShownPage(ReplyDispatcher::ShownPage::SelectView);
        // fc01 sets `linkMode` and clears the partner of every mono input 0..`lastMonoItem`, while
        // stereo input 33 keeps 34.
        d->dispatch(hex("fc01"));
        QCOMPARE(linkMode, 1);
        for (int i = 0; i <= lastMonoItem; ++i)
            QCOMPARE(channelTable[i][CW::LinkPartner], 100);
        QCOMPARE(channelTable[33][CW::LinkPartner], 34);
        // On the select view the only event is the link-indicator update; on the main view fc00
        // refreshes the link button instead.
        QCOMPARE(rec->events, QVector<QByteArray>{"updateLinkIndicators"});
        d->setShownPage(ReplyDispatcher::ShownPage::MainView);
        d->dispatch(hex("fc00"));
        QCOMPARE(rec->count("refreshLinkButton"), 1);
        QVERIFY(rec->syncs.isEmpty());
    }

    void eqReset()
    {
        // fd 33 resets MAIN 51, `outputTable[12]`, across 31 bands: band 16 frequency 629, band 31
        // frequency 20000 and gain 120.
        d->dispatch(hex("fd33"));
        QCOMPARE(outputTable[12][OW::EqFreq + 15], 629);
        QCOMPARE(outputTable[12][OW::EqFreq + 30], 20000);
        QCOMPARE(outputTable[12][OW::EqGain + 30], 120);
        d->dispatch(hex("fd28"));
        // AUX 40, `outputTable[1]`, has 15 bands, so the 16th frequency word stays 0.
        QCOMPARE(outputTable[1][OW::EqFreq + 14], 16000);
        QCOMPARE(outputTable[1][OW::EqFreq + 15], 0);
        d->dispatch(hex("fd03"));
        QCOMPARE(channelTable[3][CW::EqFreq + 4], 7508);
        // Every reset item's page redraws, a linked input's partner's too.
        QCOMPARE(rec->events, (QVector<QByteArray>{"refreshCurve:51", "refreshCurve:40", "refreshCurve:3"}));
        rec->clear();
        link(3, 4);
        // With 3 linked to 4, resetting 3 also resets its partner (Q 6) and redraws both curves, 3
        // first.
        d->dispatch(hex("fd03"));
        QCOMPARE(channelTable[4][CW::EqQ], 6);
        QCOMPARE(rec->events, (QVector<QByteArray>{"refreshCurve:3", "refreshCurve:4"}));
        rec->clear();
        const StoreSnapshot before = StoreSnapshot::take();
        // Item 58 is outside the items fd resets, so it changes nothing and emits nothing.
        d->dispatch(hex("fd3a"));
        QVERIFY(StoreSnapshot::take() == before);
        QVERIFY(rec->syncs.isEmpty() && rec->unitSyncs.isEmpty());
        QVERIFY(rec->events.isEmpty());
    }

    void playerMode()
    {
        // fe 04 02 sets `playerMode` to 2 and emits "playMode:2". Of the three messages only this
        // one emits: the two-byte fe 04 is too short, and fe 05 02 sends no play-mode event.
        d->dispatch(hex("fe0402"));
        QCOMPARE(::playerMode, 2);
        d->dispatch(hex("fe04"));
        d->dispatch(hex("fe0502"));
        QCOMPARE(rec->events, QVector<QByteArray>{"playMode:2"});
    }

    void batchSets()
    {
        const QByteArray a(200, 'a'), b(200, 'b'), c(7, 'c');
        d->dispatch(batchFrame(3, 1, a));
        d->dispatch(batchFrame(3, 2, b));
        // A repeated index equal to the last one received is tolerated and does not break the set.
        d->dispatch(batchFrame(3, 2, b));  // the console re-sent it
        d->dispatch(batchFrame(3, 2, b));
        QVERIFY(rec->batches.isEmpty());
        QVERIFY(rec->writes.isEmpty());
        // Only the final index releases the set: one `dataBatches` emission with the slices joined
        // in order, plus one transfer-complete notice.
        d->dispatch(batchFrame(3, 3, c));
        QCOMPARE(rec->batches, QVector<QByteArray>{a + b + c});
        QCOMPARE(rec->writes.size(), 1);
        QVERIFY(isTransferComplete(rec->writes[0]));

        rec->clear();
        d->dispatch(batchFrame(1, 1, c));  // a set of one is complete at once
        QCOMPARE(rec->batches, QVector<QByteArray>{c});

        // abandoned: a new index 1 starts over
        rec->clear();
        d->dispatch(batchFrame(3, 1, a));
        // A fresh index 1 discards the unfinished three-slice set, and its own count of 2 then
        // governs completion.
        d->dispatch(batchFrame(2, 1, b));
        d->dispatch(batchFrame(2, 2, c));
        QCOMPARE(rec->batches, QVector<QByteArray>{b + c});
    }

    void batchSetsOutOfOrderAreDiscarded_data()
    {
        // Each pair is a frame's set count followed by its index; every row must end with nothing
        // emitted.
        QTest::addColumn<QVector<int>>("indices");  // pairs: count, index
        QTest::newRow("gap") << QVector<int>{3, 1, 3, 3};
        QTest::newRow("count changes") << QVector<int>{3, 1, 2, 2};
        QTest::newRow("index past count") << QVector<int>{2, 1, 2, 3};
        QTest::newRow("starts in the middle") << QVector<int>{2, 2};
        QTest::newRow("index 0") << QVector<int>{2, 1, 2, 0, 2, 2};
        // After the gap at index 3 the set is dropped, so even the later 2, 3 cannot complete it.
        QTest::newRow("after a gap the rest is dropped") << QVector<int>{3, 1, 3, 3, 3, 2, 3, 3};
    }
    void batchSetsOutOfOrderAreDiscarded()
    {
        QFETCH(QVector<int>, indices);
        // `i + 1 < size` keeps a pair from being read past the end of the list.
        for (int i = 0; i + 1 < indices.size(); i += 2)
            d->dispatch(batchFrame(indices[i], indices[i + 1], QByteArray(10, 'x')));
        QVERIFY(rec->batches.isEmpty());
        QVERIFY(rec->writes.isEmpty());
    }

    void batchSlicesAreBounded()
    {
        // The oversized slice is refused, so the following index 2 has no set to join.
        d->dispatch(batchFrame(2, 1, QByteArray(201, 'x')));  // a slice holds 200 bytes at most
        d->dispatch(batchFrame(2, 2, QByteArray(5, 'y')));
        // Set count 2, index 1, no slice bytes: also refused.
        d->dispatch(hex("e10201"));  // an empty slice
        QVERIFY(rec->batches.isEmpty());
    }

    void batchesOnlyOnTheSerialLink()
    {
        d->setLinkType(ReplyDispatcher::LinkNetwork);
        // On the network link batch frames are ignored.
        d->dispatch(batchFrame(1, 1, hex("0102")));
        QVERIFY(rec->batches.isEmpty());
        // the serial link takes them also while not connected
        d->setLinkType(ReplyDispatcher::LinkSerial);
        d->setConnected(false);
        d->dispatch(batchFrame(1, 1, hex("0102")));
        QCOMPARE(rec->batches.size(), 1);
    }

    void dumpParts()
    {
        // item 2 (mutes): one byte per item
        d->dispatch(hex("f30000f0f1f2027f007f"));
        QCOMPARE(channelTable[0][CW::Mute], 127);
        QCOMPARE(channelTable[2][CW::Mute], 127);
        // A part that does not end the download emits only the after-update refresh.
        QCOMPARE(rec->events, QVector<QByteArray>{"refreshAfterUpdate"});
        rec->clear();
        // Part 03 carries the PFL byte and ends the download, which also writes the
        // transfer-complete notice.
        d->dispatch(hex("f200f0f1f20301"));
        QCOMPARE(channelTable[0][CW::Pfl], 1);
        // the notice goes out before the state machine ends the download
        QCOMPARE(rec->events, (QVector<QByteArray>{"stopTimer", "dumpEnded"}));
        QCOMPARE(rec->writes.size(), 1);
        QVERIFY(isTransferComplete(rec->writes[0]));
    }

    void nothingWhileNotConnected()
    {
        d->setConnected(false);
        const StoreSnapshot before = StoreSnapshot::take();
        // Each payload covers one message family that changes state when connected; while
        // disconnected, every one must leave the store, signals, events and writes untouched.
        const char *payloads[] = {"f201ff0102", "f2090500", "f2a02301", "f2f801", "f2f5", "f2e201", "f30000f0f1f20201",
                                  "f60204", "f8a0010203", "f9010203", "fb0203", "fc01", "fd33", "fe0402"};
        for (const char *p : payloads)
            d->dispatch(hex(p));
        QVERIFY(StoreSnapshot::take() == before);
        QVERIFY(rec->syncs.isEmpty());
        QVERIFY(rec->events.isEmpty());
        QVERIFY(rec->writes.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDispatchBulk)
#include "tst_core_dispatch_bulk.moc"
