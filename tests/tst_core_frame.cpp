/*
 * Checks the byte layout that FrameAssembly produces. A frame has six fixed header bytes, then a
 * sequence byte at offset 6, then a big-endian length at offsets 7–8 that counts the payload plus
 * the trailing sum. The payload follows, and the last byte is the sum of the payload bytes modulo
 * 256. The tests also cover the shared sequence counter, the slicing of long bodies into batch
 * frames, and whether a frame and its check still agree when two threads draw sequences at the
 * same time.
 */
#include "storefixture.h"

#include <QtTest>
#include <QThread>
#include <QSet>

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init before each test function, so every test starts from the fixture's store
    // and counter state.
    void init() { StoreFixture::reset(); }

    void workedFrames_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QByteArray>("expected");
        // The same parameter built for unit 1 has a longer payload, so the two rows differ in the
        // length field and the sum as well as in the payload.
        QTest::newRow("console mute") << 0 << QByteArray::fromHex("C5673531313021000402057F86");
        QTest::newRow("unit A mute") << 1 << QByteArray::fromHex("C56735313130210006E20102057F69");
    }
    void workedFrames()
    {
        QFETCH(int, unit);
        QFETCH(QByteArray, expected);
        const QByteArray f = FrameAssembly::assembleParam(0x21, unit, 5, 0x02, QByteArray(1, char(0x7F)));
        QCOMPARE(f.toHex(), expected.toHex());
        // Both rows use sequence 0x21, and the check's last byte is that sequence, so one expected
        // check serves both rows.
        QCOMPARE(FrameAssembly::checkOf(f).toHex(), QByteArray("65824821"));
    }

    void lengthBytes_data()
    {
        QTest::addColumn<int>("payload");
        QTest::addColumn<int>("hi");
        QTest::addColumn<int>("lo");
        // The length counts the payload plus the sum byte: an empty payload gives 0x0001, 254
        // bytes give 0x00FF, and 255 bytes carry into the high byte as 0x0100.
        QTest::newRow("empty") << 0 << 0 << 1;
        QTest::newRow("254") << 254 << 0x00 << 0xFF;
        QTest::newRow("255") << 255 << 0x01 << 0x00;
    }
    void lengthBytes()
    {
        QFETCH(int, payload);
        QFETCH(int, hi);
        QFETCH(int, lo);
        const QByteArray f = FrameAssembly::frameFor(3, QByteArray(payload, char(1)));
        QCOMPARE(f.size(), payload + Frame::Overhead);
        QCOMPARE(int(uint8_t(f[7])), hi);
        QCOMPARE(int(uint8_t(f[8])), lo);
        // Every payload byte is 1, so the trailing sum equals the payload size modulo 256: 255 for
        // 255 bytes, and 0 for an empty payload.
        QCOMPARE(int(uint8_t(f[f.size() - 1])), payload & 0xFF);
    }

    void noticeHasSequenceZeroAndConsumesCounter()
    {
        // A notice carries sequence byte 0 but still moves the counter from 10 to 11, so the next
        // regular frame gets 12.
        FrameAssembly::setSequence(10);
        const QByteArray n = FrameAssembly::notice(0xF2, 0x10);
        QCOMPARE(n.toHex(), QByteArray("c56735313130000003f21002"));
        QCOMPARE(FrameAssembly::currentSequence(), 11);
        QCOMPARE(FrameAssembly::advanceSequence(), 12);
    }

    void counterWrapsAndIsNeverZero()
    {
        // The counter runs from 1 to 250 and wraps from 250 to 1, skipping 0, which is the value a
        // notice carries.
        FrameAssembly::setSequence(249);
        QCOMPARE(FrameAssembly::advanceSequence(), 250);
        QCOMPARE(FrameAssembly::advanceSequence(), 1);
        QCOMPARE(FrameAssembly::advanceSequence(), 2);
        FrameAssembly::setSequence(1);
        // A long run keeps the range check going across several wraps.
        for (int i = 0; i < 1000; ++i) {
            int s = FrameAssembly::advanceSequence();
            QVERIFY(s >= 1 && s <= 250);
        }
    }

    // Each slice holds at most 200 body bytes, so 201 bytes need two slices and 401 bytes need
    // three.
    void batchSlicing_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("slices");
        QTest::newRow("200") << 200 << 1;
        QTest::newRow("201") << 201 << 2;
        QTest::newRow("400") << 400 << 2;
        QTest::newRow("401") << 401 << 3;
    }
    void batchSlicing()
    {
        QFETCH(int, size);
        QFETCH(int, slices);
        QByteArray longFrame(size, 0);
        // A varying pattern makes a lost, doubled or reordered byte show up in the joined result.
        for (int i = 0; i < size; ++i)
            longFrame[i] = char(i * 7);
        const auto frames = FrameAssembly::batchFrames(longFrame);
        QCOMPARE(frames.size(), slices);
        QByteArray joined;
        for (int i = 0; i < frames.size(); ++i) {
            const QByteArray &f = frames[i].frame;
            // Each slice payload begins with 0xE1, then the slice count, then a 1-based index, so
            // its body bytes run from offset 12 up to the sum byte.
            QCOMPARE(uint8_t(f[9]), uint8_t(0xE1));
            QCOMPARE(int(f[10]), slices);
            QCOMPARE(int(f[11]), i + 1);
            QCOMPARE(frames[i].check, FrameAssembly::checkOf(f));
            joined += f.mid(12, f.size() - 13);
        }
        QCOMPARE(joined, longFrame);
        if (size == 201) {
            // For 201 bytes, the first length is 200 body + 3 slice header + 1 sum = 0x00CC, and
            // the second is 1 + 3 + 1 = 0x0005.
            QCOMPARE(frames[0].frame.mid(7, 2).toHex(), QByteArray("00cc"));
            QCOMPARE(frames[1].frame.mid(7, 2).toHex(), QByteArray("0005"));
        }
    }

    void frameAndCheckAgreeAcrossThreads()
    {
        // Two threads build frames at the same time, and each check's last byte must still match
        // its own frame's sequence byte, which must not be 0.
        struct Builder : QThread {
            QVector<BuiltFrame> out;
            void run() override
            {
                for (int i = 0; i < 5000; ++i) {
                    int seq = FrameAssembly::advanceSequence();
                    out.append(FrameAssembly::withCheck(FrameAssembly::assembleParam(seq, 0, 1, 2, QByteArray(1, 0))));
                }
            }
        };
        Builder a, b;
        a.start();
        b.start();
        a.wait();
        b.wait();
        for (const auto *t : {&a, &b})
            for (const BuiltFrame &f : t->out) {
                QCOMPARE(f.check.right(1), f.frame.mid(6, 1));
                QVERIFY(f.frame[6] != 0);
            }
    }
};

QTEST_GUILESS_MAIN(TestFrame)
#include "tst_core_frame.moc"
