// The push-all and effect-mode bodies: sizes per model, block order and the
// byte encodings the console relies on.
#include "alldata.h"
#include "dumplayouts.h"
#include "storefixture.h"

#include <QtTest>

// Checks the bodies that AllData builds against fixed sizes, block ids and byte positions.
class TestDumpBodies : public QObject {
    Q_OBJECT
private:
    // Offsets of the marked blocks in a body, in order.
    static QVector<int> blockOffsets(const QByteArray &body)
    {
        QVector<int> at;
        // The marker is the 3-byte opener F0 F1 F2 shown in markedBlock(); the block id follows it
        // at offset 3.
        const QByteArray marker(reinterpret_cast<const char *>(DumpLayout::Marker), DumpLayout::MarkerSize);
        // Searching again from i + 1 finds every occurrence, including marker-like bytes inside
        // data. That is why the size test uses a zeroed store.
        for (int i = body.indexOf(marker); i >= 0; i = body.indexOf(marker, i + 1))
            at.append(i);
        return at;
    }

private slots:
    // QtTest calls this before every test function and every data row, so each one starts from a
    // reset K32 store. Tests that need another model reset again.
    void init() { StoreFixture::reset(Store::K32); }

    void pushAllSize_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("modelByte");
        QTest::newRow("K32") << int(Store::K32) << 4923 << 0x32;
        QTest::newRow("K24") << int(Store::K24) << 3769 << 0x24;
        QTest::newRow("K20") << int(Store::K20) << 3273 << 0x20;
    }
    void pushAllSize()
    {
        QFETCH(int, model);
        QFETCH(int, size);
        QFETCH(int, modelByte);
        StoreFixture::reset(model);
        const QByteArray body = AllData::pushAllData();
        QCOMPARE(body.size(), size);
        // Zeroed store: the only markers are the 22 block openers.
        const QVector<int> at = blockOffsets(body);
        QCOMPARE(at.size(), 22);
        // The block id of each opener, in body order: id 4 opens three blocks, and 0x0E opens the
        // last two.
        const int ids[22] = {0xFF, 1, 2, 3, 4, 4, 4, 5, 6, 7, 8, 0x17, 0x19, 0x16, 0x11, 0x14, 0x15, 0x12, 0x10, 0x18, 0x0E, 0x0E};
        for (int k = 0; k < 22; ++k)
            QCOMPARE(uint8_t(body.at(at[k] + 3)), uint8_t(ids[k]));
        QCOMPARE(uint8_t(body.at(5)), uint8_t(modelByte));
        // Byte 6 holds 0x02 only for K20 and 0x01 for the other models.
        QCOMPARE(uint8_t(body.at(6)), uint8_t(model == Store::K20 ? 0x02 : 0x01));
        // Last block: the delays of all 13 output rows.
        QCOMPARE(body.size() - at[21], 4 + 2 + 13 * 4);
    }

    void pushAllEmptyForUnknownModel()
    {
        // An index that is not one of the tested models yields an empty body rather than a partial
        // one.
        modelIndex = 3;
        QVERIFY(AllData::pushAllData().isEmpty());
    }

    void pushAllEncodings()
    {
        // 16-bit values high byte first; low 8 bits of 8-bit values; effect
        // returns: seven zero bytes in block 5 and their MAIN switch twice in 18.
        channelTable[0][ChannelWord::LowCutFreq] = 20000;
        channelTable[0][ChannelWord::EqOn] = 127;
        fxReturnTable[0][FxWord::MainSend] = 127;
        channelTable[0][ChannelWord::Fader] = 0x1FF;
        const QByteArray body = AllData::pushAllData();
        const QVector<int> at = blockOffsets(body);
        QCOMPARE(uint8_t(body.at(at[1] + 4)), uint8_t(0xFF));  // fader 0x1FF -> 0xFF
        // The 4 skips the marker and id; the 2 skips the bytes before the first EQ section.
        const int eq = at[4] + 4 + 2;                             // first input EQ section
        QCOMPARE(uint8_t(body.at(eq)), uint8_t(127));
        QCOMPARE(uint8_t(body.at(eq + 1)), uint8_t(0x4E));
        QCOMPARE(uint8_t(body.at(eq + 2)), uint8_t(0x20));
        // at[17] is the 18th block, where each item takes two bytes, so the effect return's pair
        // starts at 2 * fx1Item.
        const int routing = at[17] + 4 + 2 * fx1Item;
        QCOMPARE(uint8_t(body.at(routing)), uint8_t(127));
        QCOMPARE(uint8_t(body.at(routing + 1)), uint8_t(127));
    }

    void markedBlock()
    {
        // The id keeps only its low byte (0x104 becomes 0x04). An empty payload yields just the 4
        // header bytes.
        QCOMPARE(AllData::markedBlock(0x104, QByteArray("\x01\x02", 2)), QByteArray("\xF0\xF1\xF2\x04\x01\x02", 6));
        QCOMPARE(AllData::markedBlock(7, QByteArray()), QByteArray("\xF0\xF1\xF2\x07", 4));
    }

    void fxModeDataSize_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("size");
        // Effect-mode bodies are 29, 67 or 131 bytes depending on the kind of item; player, DCA,
        // negative and K20 feedback items give 0. Item numbers differ per model: main is 51 on K32
        // and 40 on K24.
        QTest::newRow("K32 mono") << int(Store::K32) << 0 << 29;
        QTest::newRow("K32 stereo") << int(Store::K32) << 34 << 29;
        QTest::newRow("K32 fx") << int(Store::K32) << 38 << 29;
        QTest::newRow("K32 aux") << int(Store::K32) << 39 << 67;
        QTest::newRow("K32 main") << int(Store::K32) << 51 << 131;
        QTest::newRow("K32 player") << int(Store::K32) << 52 << 0;
        QTest::newRow("K32 dca") << int(Store::K32) << 55 << 0;
        QTest::newRow("K32 negative") << int(Store::K32) << -1 << 0;
        QTest::newRow("K24 main") << int(Store::K24) << 40 << 131;
        QTest::newRow("K20 fx2") << int(Store::K20) << 20 << 29;
        QTest::newRow("K20 aux") << int(Store::K20) << 21 << 67;
        QTest::newRow("K20 feedback") << int(Store::K20) << 43 << 0;
    }
    void fxModeDataSize()
    {
        QFETCH(int, model);
        QFETCH(int, item);
        QFETCH(int, size);
        StoreFixture::reset(model);
        // fxModeData() reads the selected item from this global, so it is set after the reset.
        selectedItem = item;
        QCOMPARE(AllData::fxModeData().size(), size);
    }
};

QTEST_GUILESS_MAIN(TestDumpBodies)
#include "tst_core_dumpbodies.moc"
