// The receive parser and the batch joiner, fed with bytes directly.
#include "batchjoiner.h"
#include "framereceiver.h"
#include "storefixture.h"
#include "tst_core_linkpeer.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace communication;
using linktest::frameOf;

namespace {
// Items as text, so a failing comparison shows the whole sequence:
// "F<seq>:<payload hex>" for a frame, "A<seq>" for an acknowledgement.
QStringList describe(const QVector<ReceivedItem> &items)
{
    // Every item of the read becomes one string, so a read that yields nothing adds nothing to the
    // list.
    QStringList out;
    for (const ReceivedItem &item : items) {
        // Any kind other than Ack is written as a frame, so a frame's line shows both its sequence
        // and its payload while an acknowledgement's shows only its sequence.
        if (item.kind == ReceivedItem::Ack)
            out << QStringLiteral("A%1").arg(item.sequence);
        else
            out << QStringLiteral("F%1:%2").arg(item.sequence).arg(QString::fromLatin1(item.bytes.toHex()));
    }
    return out;
}

// The items of all reads are joined into one list in order, so a row checks what comes out and in
// what order, not which read produced it; holding across reads is checked through pending()
// instead.
QStringList feedAll(FrameReceiver &rx, const QList<QByteArray> &reads)
{
    QStringList out;
    for (const QByteArray &r : reads)
        out << describe(rx.feed(r));
    return out;
}

// Only the fixed header bytes, with no sequence, length or sum, so rows can append their own bytes
// to build false headers.
QByteArray header() { return QByteArray(reinterpret_cast<const char *>(Frame::Header), Frame::HeaderSize); }
// A bare acknowledgement built by the same helper the send queue matches against.
QByteArray ack(int seq) { return FrameAssembly::ackCheckFor(seq); }
}  // namespace

class TestLinkReceiver : public QObject {
    Q_OBJECT
private slots:
    void init() { StoreFixture::reset(); }

    // Each row: the reads, in order, and the items they must produce.
    void stream_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QStringList>("expected");

        // c.left(8) stops between the two length bytes, which sit at offsets 7 and 8 as FakePeer
        // reads them, so the receiver must hold a header whose length it cannot read yet.
        const QByteArray a = frameOf(5, "01057f");
        const QByteArray b = frameOf(6, "0206");
        const QByteArray c = frameOf(7, "f2000102030405");
        const QByteArray z = frameOf(0, "f57f");

        QTest::newRow("two and a half, then the rest")
            << QList<QByteArray>{a + b + c.left(8), c.mid(8)}
            << QStringList{"F5:01057f", "F6:0206", "F7:f2000102030405"};
        QTest::newRow("acknowledgement between frames")
            << QList<QByteArray>{a + ack(9) + b} << QStringList{"F5:01057f", "A9", "F6:0206"};
        QTest::newRow("sequence 0 frame") << QList<QByteArray>{z} << QStringList{"F0:f57f"};
        // The length counts the payload plus the trailing sum byte (FakePeer cuts a frame at
        // PayloadOffset + length), so a length of 1 leaves an empty payload, shown as "F4:".
        QTest::newRow("length 1: empty payload")
            << QList<QByteArray>{QByteArray::fromHex("c5673531313004000100")} << QStringList{"F4:"};
        QTest::newRow("junk before a header is dropped")
            << QList<QByteArray>{QByteArray::fromHex("0011223344c5") + a} << QStringList{"F5:01057f"};
        // A partial header must not swallow the real header that follows it; the receiver has to
        // resume its search inside the bytes it already took.
        QTest::newRow("false header: cut-off header before a frame")
            << QList<QByteArray>{QByteArray::fromHex("c56735313100") + a} << QStringList{"F5:01057f"};
        // A length of 0 cannot even hold the sum byte, so the header is false; frame a, which
        // starts right after it, must still come out whole.
        QTest::newRow("false header: length 0")
            << QList<QByteArray>{header() + QByteArray::fromHex("010000") + a} << QStringList{"F5:01057f"};
        // Same as the row above, but the length arrives in a later read, so the decision to reject
        // waits until both length bytes are there.
        QTest::newRow("false header: length 0 split before its length")
            << QList<QByteArray>{header() + QByteArray::fromHex("01"), QByteArray::fromHex("0000") + a}
            << QStringList{"F5:01057f"};
        // A length above Frame::MaxLength is rejected as soon as it is read; waiting for 65535
        // bytes would hide frame a behind it.
        QTest::newRow("oversize length does not wait")
            << QList<QByteArray>{header() + QByteArray::fromHex("01ffff") + a} << QStringList{"F5:01057f"};
        // The boundary case: MaxLength + 1 written as four hex digits, which gives two length
        // bytes, high byte first.
        QTest::newRow("length one past the largest")
            << QList<QByteArray>{header() + QByteArray::fromHex("01") +
                                 QByteArray::fromHex(QByteArray::number(Frame::MaxLength + 1, 16).rightJustified(4, '0')) + a}
            << QStringList{"F5:01057f"};
        // The false length is a.size() + 2, so it covers all of a plus the two bytes of the second
        // read; only when that false frame fails its sum may the receiver rescan the bytes it held
        // and find a inside them.
        QTest::newRow("false header whose length covers the real frame")
            << QList<QByteArray>{header() + QByteArray::fromHex("0100") + char(a.size() + 2) + a,
                                 QByteArray::fromHex("0000")}
            << QStringList{"F5:01057f"};
        // Only the final byte of a changes, so its sum fails and a is dropped, but b, right behind
        // it, is read.
        QTest::newRow("bad sum is dropped, the next frame is read")
            << QList<QByteArray>{a.left(a.size() - 1) + char(0x00) + b} << QStringList{"F6:0206"};
        // The payload holds the marker bytes of an acknowledgement; inside a frame with a good sum
        // they stay payload.
        QTest::newRow("marker inside a payload is not an acknowledgement")
            << QList<QByteArray>{frameOf(8, "2001658248050a") + b} << QStringList{"F8:2001658248050a", "F6:0206"};
        // This frame is cut short and ended with another byte, so its sum fails; rescanning after
        // the drop must still not read the marker bytes inside it as an acknowledgement.
        QTest::newRow("marker inside a bad frame is not an acknowledgement")
            << QList<QByteArray>{frameOf(8, "200165824805").left(15) + char(0x01) + b} << QStringList{"F6:0206"};
        // An acknowledgement split across reads is held until its last byte arrives, then comes
        // out after the frame that preceded it.
        QTest::newRow("partial acknowledgement waits for its fourth byte")
            << QList<QByteArray>{a + QByteArray::fromHex("658248"), QByteArray::fromHex("05")}
            << QStringList{"F5:01057f", "A5"};
        QTest::newRow("two bytes of a marker wait too")
            << QList<QByteArray>{QByteArray::fromHex("6582"), QByteArray::fromHex("4807")} << QStringList{"A7"};
        // A marker start that is not followed by the rest is dropped, and the real acknowledgement
        // behind it is still found.
        QTest::newRow("junk marker start is dropped")
            << QList<QByteArray>{QByteArray::fromHex("65826565824803")} << QStringList{"A3"};
        QTest::newRow("acknowledgements back to back")
            << QList<QByteArray>{ack(1) + ack(2) + ack(3)} << QStringList{"A1", "A2", "A3"};
    }
    // Besides the items, every row must leave nothing held, so each row ends on a complete item or
    // on bytes the receiver throws away.
    void stream()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QStringList, expected);
        FrameReceiver rx;
        QCOMPARE(feedAll(rx, reads), expected);
        QCOMPARE(rx.pending(), 0);
    }

    // For every cut from 1 to size - 1, the first part yields nothing and is held in full, so no
    // prefix of a frame, not even one header byte, is thrown away; sequence 0x21 shows as 33.
    void everySplitPointOfAFrame()
    {
        const QByteArray f = frameOf(0x21, "0905027d0e03e8");
        for (int cut = 1; cut < f.size(); ++cut) {
            FrameReceiver rx;
            QVERIFY2(rx.feed(f.left(cut)).isEmpty(), qPrintable(QString::number(cut)));
            QCOMPARE(rx.pending(), cut);
            QCOMPARE(describe(rx.feed(f.mid(cut))), QStringList{"F33:0905027d0e03e8"});
        }
    }

    // The mix holds junk, two frames, an acknowledgement, a false header of length 0, a frame
    // whose length needs both length bytes, and a trailing partial marker; feeding it one byte at
    // a time must give the same items and the same held count as one read.
    void byteByByteEqualsOneRead()
    {
        QByteArray mixed;
        mixed += QByteArray::fromHex("00ff65c5");
        mixed += frameOf(3, "01037f") + ack(4) + frameOf(0, "f57f");
        mixed += header() + QByteArray::fromHex("020000");  // length 0
        mixed += frameOf(9, QByteArray(300, char(0x11)));
        mixed += QByteArray::fromHex("658248");
        FrameReceiver whole, bytewise;
        const QStringList expected = describe(whole.feed(mixed));
        QStringList got;
        for (char c : mixed)
            got << describe(bytewise.feed(QByteArray(1, c)));
        QCOMPARE(got, expected);
        QCOMPARE(bytewise.pending(), whole.pending());
        QCOMPARE(whole.pending(), 3);  // the trailing marker waits
    }

    // The payload is MaxLength - 1 long because the length also counts the sum byte, so the
    // announced length is exactly MaxLength.
    void largestLegalFrameIsRead()
    {
        const QByteArray payload(Frame::MaxLength - 1, char(0x42));
        FrameReceiver rx;
        const auto items = rx.feed(frameOf(2, payload));
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0).bytes, payload);
    }

    void heldBytesStayBounded()
    {
        // A frame announcing the largest length holds at most one frame's bytes.
        FrameReceiver rx;
        // Header, sequence 01, then MaxLength high byte first; the filler that follows completes
        // this frame with a wrong sum, which is the single bad sum expected at the end.
        rx.feed(header() + QByteArray::fromHex("01") + char(Frame::MaxLength >> 8) + char(Frame::MaxLength & 0xFF));
        for (int i = 0; i < 100; ++i) {
            rx.feed(QByteArray(100, char(0x01)));
            QVERIFY(rx.pending() <= FrameReceiver::MaxPending);
        }
        QCOMPARE(rx.stats().badSums, quint64(1));
    }

    // Two junk bytes, a false header of length 0 and frame a with a wrong sum; nothing may be
    // delivered, and each drop is counted under its own reason; junk is checked only as a lower
    // bound.
    void statsCountWhatWasDropped()
    {
        FrameReceiver rx;
        const QByteArray a = frameOf(5, "0105");
        rx.feed(QByteArray::fromHex("0102") + header() + QByteArray::fromHex("010000") + a.left(a.size() - 1) +
                char(0x99));
        QCOMPARE(rx.stats().frames, quint64(0));
        QCOMPARE(rx.stats().badLengths, quint64(1));
        QCOMPARE(rx.stats().badSums, quint64(1));
        QVERIFY(rx.stats().junkBytes >= 2);
    }

    // Random soup with real frames in it: every payload that comes out must be
    // one whose frame, with a correct sum, stands in the input.
    void randomSoupNeverYieldsAFalsePayload()
    {
        // A fixed seed, so a failing round can be run again byte for byte.
        QRandomGenerator rng(20261215);
        for (int round = 0; round < 200; ++round) {
            QByteArray soup;
            int planted = 0;
            while (soup.size() < 2000) {
                // bounded(5) picks from five cases and the default takes two of them, so about two
                // pieces in five are whole frames and the rest are junk or cut-off headers and
                // acknowledgements.
                switch (rng.bounded(5)) {
                case 0: {
                    QByteArray junk(rng.bounded(1, 20), Qt::Uninitialized);
                    for (char &c : junk)
                        c = char(rng.bounded(256));
                    soup += junk;
                    break;
                }
                case 1:
                    // bounded(1, 7) excludes its upper bound, giving 1 to 6 header bytes.
                    soup += header().left(rng.bounded(1, 7));
                    break;
                case 2:
                    // 1 to 4 bytes of an acknowledgement for any sequence from 0 to 255.
                    soup += ack(rng.bounded(256)).left(rng.bounded(1, 5));
                    break;
                default: {
                    QByteArray payload(rng.bounded(0, 40), Qt::Uninitialized);
                    for (char &c : payload)
                        c = char(rng.bounded(256));
                    soup += frameOf(rng.bounded(256), payload);
                    ++planted;
                }
                }
            }
            FrameReceiver rx;
            int pos = 0;
            while (pos < soup.size()) {
                // Reads of 1 to 63 bytes, so frames and false starts fall across read edges at
                // random points.
                const int n = rng.bounded(1, 64);
                for (const ReceivedItem &item : rx.feed(soup.mid(pos, n))) {
                    if (item.kind != ReceivedItem::Frame)
                        continue;
                    // Re-encoding the delivered item must give bytes that stand in the soup, so a
                    // payload taken from junk would fail unless the same bytes form a correct
                    // frame there; acknowledgements are not checked.
                    QVERIFY(soup.contains(frameOf(item.sequence, item.bytes)));
                }
                pos += n;
            }
            QVERIFY(rx.pending() <= FrameReceiver::MaxPending);
            // Guards against a generator that never planted a frame, which would make the check
            // above empty.
            QVERIFY(planted > 0);
        }
    }

    // --- batch joining ---

    void joiner_data()
    {
        QTest::addColumn<QList<QByteArray>>("slices");
        // Each slice's result is recorded as a letter, so a row reads like "AAC".
        QTest::addColumn<QString>("results");  // one letter per slice: A accepted, C complete, D duplicate, R rejected
        QTest::addColumn<QByteArray>("joined");

        QTest::newRow("in order") << QList<QByteArray>{QByteArray::fromHex("e1030161"), QByteArray::fromHex("e1030262"),
                                                       QByteArray::fromHex("e1030363")}
                                  << "AAC" << QByteArray("abc");
        QTest::newRow("one of one") << QList<QByteArray>{QByteArray::fromHex("e101017a")} << "C" << QByteArray("z");
        // The repeat is reported as a duplicate and leaves the set intact, so the join still
        // completes.
        QTest::newRow("repeated slice ignored")
            << QList<QByteArray>{QByteArray::fromHex("e1030161"), QByteArray::fromHex("e1030262"),
                                 QByteArray::fromHex("e1030262"), QByteArray::fromHex("e1030363")}
            << "AADC" << QByteArray("abc");
        // Once a slice is skipped, the set is dropped and the late slice finds no set to join, so
        // both are rejected.
        QTest::newRow("out of order discards the set")
            << QList<QByteArray>{QByteArray::fromHex("e1030161"), QByteArray::fromHex("e1030363"),
                                 QByteArray::fromHex("e1030262")}
            << "ARR" << QByteArray();
        // A fresh index 1 drops the unfinished set and starts a new one, which then completes on
        // its own.
        QTest::newRow("index 1 abandons an unfinished set")
            << QList<QByteArray>{QByteArray::fromHex("e1030161"), QByteArray::fromHex("e1020178"),
                                 QByteArray::fromHex("e1020279")}
            << "AAC" << QByteArray("xy");
        QTest::newRow("count changes mid-set")
            << QList<QByteArray>{QByteArray::fromHex("e1030161"), QByteArray::fromHex("e1040262")} << "AR"
            << QByteArray();
        QTest::newRow("slice without index 1") << QList<QByteArray>{QByteArray::fromHex("e1030262")} << "R"
                                               << QByteArray();
        QTest::newRow("index 0, count 0, index above count, empty slice, not a batch")
            << QList<QByteArray>{QByteArray::fromHex("e1030061"), QByteArray::fromHex("e1000161"),
                                 QByteArray::fromHex("e1020361"), QByteArray::fromHex("e10201"),
                                 QByteArray::fromHex("f2010161")}
            << "RRRRR" << QByteArray();
        // 201 data bytes put the slice over the 200-byte limit for one slice, whatever the set.
        QTest::newRow("slice over 200 bytes")
            << QList<QByteArray>{QByteArray::fromHex("e10201") + QByteArray(201, 'x')} << "R" << QByteArray();
    }
    // out keeps only the last completed join; every row, including those that end in a rejection,
    // must leave no set in progress.
    void joiner()
    {
        QFETCH(QList<QByteArray>, slices);
        QFETCH(QString, results);
        QFETCH(QByteArray, joined);
        BatchJoiner j;
        QString got;
        QByteArray out;
        for (const QByteArray &s : slices) {
            switch (j.add(s)) {
            case BatchJoiner::Result::Accepted: got += 'A'; break;
            case BatchJoiner::Result::Complete: got += 'C'; out = j.takeJoined(); break;
            case BatchJoiner::Result::Duplicate: got += 'D'; break;
            case BatchJoiner::Result::Rejected: got += 'R'; break;
            }
        }
        QCOMPARE(got, results);
        QCOMPARE(out, joined);
        QVERIFY(!j.inProgress());
    }

    void joinerIsBounded()
    {
        // A cap of 300 bytes: the first 200-byte slice fits, the second would take the join to
        // 400, so it is rejected and the whole set with it.
        BatchJoiner j(300);
        const QByteArray slice(200, 'q');
        QCOMPARE(j.add(QByteArray::fromHex("e10301") + slice), BatchJoiner::Result::Accepted);
        QCOMPARE(j.add(QByteArray::fromHex("e10302") + slice), BatchJoiner::Result::Rejected);
        QVERIFY(!j.inProgress());
        QCOMPARE(j.joinedSize(), 0);
    }

    void joinedLongFrameReadsBack()
    {
        // The console cuts a long frame the way the PC does; joining gives it back whole.
        const QByteArray longFrame = frameOf(0, QByteArray::fromHex("f201") + QByteArray(450, char(0x33)));
        BatchJoiner j;
        // Starting at Rejected makes an empty result from batchFrames fail the check below.
        BatchJoiner::Result last = BatchJoiner::Result::Rejected;
        for (const BuiltFrame &bf : FrameAssembly::batchFrames(longFrame))
            last = j.add(bf.frame.mid(Frame::PayloadOffset, bf.frame.size() - Frame::Overhead));
        QCOMPARE(last, BatchJoiner::Result::Complete);
        QCOMPARE(j.takeJoined(), longFrame);
    }
};

QTEST_GUILESS_MAIN(TestLinkReceiver)
#include "tst_core_linkreceiver.moc"
