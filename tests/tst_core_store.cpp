/*
 * Qt test cases for the item numbers that Store::setModel assigns to each console model, the null
 * results of the item accessors for out-of-range input, and the fixed byte layout of the records
 * and unit byte blocks. A further case checks that Store::clearMeters zeroes only meter words.
 * init runs StoreFixture::reset() before every test function, so each case begins from the
 * fixture's state and not from the model or table writes left by an earlier case.
 */
#include "storefixture.h"

#include <QtTest>

class TestStore : public QObject {
    Q_OBJECT
private slots:
    void init() { StoreFixture::reset(); }

    void itemNumbers_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QVector<int>>("expected");
        // lastMono digital st1 st2 fx1 lastFx firstAux lastAux main firstStereoOut player playerCtl fb1 fb2 dca1 dca8 unitOut1 unitLastOut
        QTest::newRow("K32") << 0 << QVector<int>{31, 32, 33, 34, 35, 38, 39, 50, 51, 49, 52, 50, 53, 54, 55, 62, 21, 28};
        QTest::newRow("K24") << 1 << QVector<int>{23, 24, 25, 26, 27, 30, 31, 39, 40, 35, 41, 42, 46, 47, 42, 49, 19, 26};
        // In K20, fx1 is 19 and lastFx is 20, so only two FX returns exist, which
        // k20HasTwoFxReturns relies on; firstStereoOut and main are both 33 here.
        QTest::newRow("K20") << 2 << QVector<int>{15, 16, 17, 18, 19, 20, 21, 32, 33, 33, 34, 43, 43, 44, 35, 42, 21, 28};
    }
    void itemNumbers()
    {
        QFETCH(int, model);
        QFETCH(QVector<int>, expected);
        Store::setModel(model);
        // The order of this list must stay in step with the column comment above the data rows,
        // since QCOMPARE matches the vectors element by element.
        const QVector<int> got{lastMonoItem, digitalItem, stereo1Item, stereo2Item, fx1Item, lastFxItem,
                               Store::firstAuxItem(), lastAuxItem, mainItem, firstStereoOutputItem, playerItem,
                               playerControlItem, fb1Item, fb2Item, dcaItem[0], dcaItem[7], unitOutputItem[0],
                               unitLastOutputItem};
        QCOMPARE(got, expected);
        // These unit item numbers are checked outside the table because the same values are
        // expected for every model row.
        QCOMPARE(unitDigitalItem, 16);
        QCOMPARE(unitFx1Item, 17);
        QCOMPARE(unitFb2Item, 20);
        // the rows a model uses fit the tables
        QVERIFY(Store::channel(stereo2Item) == &channelTable[stereo2Item]);
        QVERIFY(Store::output(mainItem) - outputTable < StoreSize::Outputs);
        QVERIFY(Store::fxReturn(lastFxItem) - fxReturnTable < StoreSize::FxReturns);
    }

    void k32PlayerChannelAfterOtherModels()
    {
        // Switching to K24 first shows that setModel recomputes the K32 numbering instead of
        // keeping values from the previous model; fx3 is 37, which is fx1 35 plus 2.
        Store::setModel(Store::K24);
        Store::setModel(Store::K32);
        QCOMPARE(playerControlItem, 50);
        QCOMPARE(fx3Item, 37);
    }

    void k20HasTwoFxReturns()
    {
        Store::setModel(Store::K20);
        // A model without a third FX return reports fx3Item as -1. Item 21 is K20's first aux, one
        // past lastFx 20, so fxReturn gives null.
        QCOMPARE(fx3Item, -1);
        QCOMPARE(Store::fxCount(), 2);
        QVERIFY(!Store::fxReturn(21));
    }

    void autoMixSlotsStartEmpty()
    {
        // 100 is the value every auto-mix slot holds when no channel is assigned.
        for (int i = 0; i < StoreSize::AutoMixSlots; ++i)
            QCOMPARE(autoMixSlots[i], 100);
    }

    void bridgeRowsAreIndependent()
    {
        UnitByteBlock &b = unitTables[0].block;
        // Writing the last checked column of bridgeOutSend row 0 must not reach row 1 column 0,
        // and writing bridgePfl must not reach the peer FX sends.
        b.bridgeOutSend(0, 51) = 77;
        QCOMPARE(int(b.bridgeOutSend(1, 0)), 0);
        b.bridgePfl(51) = 127;
        QCOMPARE(int(b.peerFxSend(0, 0)), 0);
        // Absolute offsets from the block start pin the layout, so moving or resizing any row
        // shifts these numbers and fails the test.
        QCOMPARE(&b.auxSwitch(2, 5) - b.b, 475);
        QCOMPARE(&b.auxLevel(2, 5) - b.b, 823);
        QCOMPARE(&b.peerOutSend(0, 3) - b.b, 1918);
        QCOMPARE(&b.peerPfl(15) - b.b, 2058);
    }

    void recordSizes()
    {
        // The records are compared at these exact sizes, so adding or resizing a field fails here.
        QCOMPARE(int(sizeof(ChannelRecord)), 380);
        QCOMPARE(int(sizeof(OutputRecord)), 476);
        QCOMPARE(int(sizeof(FxReturnRecord)), 288);
        QCOMPARE(int(sizeof(DcaRecord)), 54);
        // The byte view must address the same memory as the word view; FxByte::Preset is byte 237
        // of the record.
        fxReturnTable[0].byte(FxByte::Preset) = 7;
        QCOMPARE(int(fxReturnTable[0].bytes()[237]), 7);
    }

    void itemClassesRejectOutOfRange()
    {
        QVERIFY(!Store::channel(-1));
        QVERIFY(!Store::channel(35));
        QVERIFY(!Store::dca(63));
        QVERIFY(!Store::unitChannel(3, 0));
        QVERIFY(!Store::unitOutput(1, 29));
        // Unit numbers start at 1, so unit 2 maps to unitTables[1]; item 28 is the last unit
        // output and the first is 21, giving row 28 - 21 = 7. Item 29 is one past the last, so it
        // gives null.
        QVERIFY(Store::unitOutput(2, 28) == &unitTables[1].output[7]);
    }

    void clearMetersKeepsValues()
    {
        // One meter word, one ordinary word and one unit-table meter word are set, so the test can
        // show that only the meter words are cleared.
        channelTable[3][ChannelWord::MeterLeft] = 90;
        channelTable[3][ChannelWord::Fader] = 200;
        unitTables[1].output[2][OutputWord::MeterRight] = 10;
        Store::clearMeters();
        QCOMPARE(channelTable[3][ChannelWord::MeterLeft], 0);
        QCOMPARE(channelTable[3][ChannelWord::Fader], 200);
        QCOMPARE(unitTables[1].output[2][OutputWord::MeterRight], 0);
    }
};

QTEST_GUILESS_MAIN(TestStore)
#include "tst_core_store.moc"
