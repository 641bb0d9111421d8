// The send queue on its own: coalescing, acknowledgement limits, dispatch order.
#include "sendqueue.h"
#include "storefixture.h"
#include "tst_core_linkpeer.h"

#include <QtTest>

using namespace communication;
using linktest::frameOf;

namespace {
// Enqueues a frame with the check derived from it; returns what is to be written now.
QByteArray put(SendQueue &q, const QByteArray &frame)
{
    // toWrite is filled only when the queue was idle and the frame goes out at once; it stays
    // empty when the frame has to wait.
    QByteArray toWrite;
    q.enqueue(FrameAssembly::checkOf(frame), frame, &toWrite);
    return toWrite;
}
}  // namespace

class TestLinkSendQueue : public QObject {
    Q_OBJECT
private slots:
    void init() { StoreFixture::reset(); }

    // With a frame in flight, `older` waits; does `newer` replace it?
    void coalescing_data()
    {
        QTest::addColumn<QByteArray>("older");
        QTest::addColumn<QByteArray>("newer");
        QTest::addColumn<bool>("replaces");

        // Each row's hex gives two payloads and whether the second replaces the first.
        auto row = [](const char *name, const char *a, const char *b, bool r) {
            QTest::newRow(name) << QByteArray::fromHex(a) << QByteArray::fromHex(b) << r;
        };
        // What replaces what.
        row("fader, same channel", "010510", "010520", true);
        row("EQ band, same band", "0903027d0e03e8", "090302780e03e8", true);
        row("left, same side", "1205007f", "12050000", true);
        row("DCA member, same member", "2a390a7f", "2a390a00", true);
        row("effect parameter, same block and number", "2030030110", "2030030120", true);
        row("AUX send, same bus", "14050240", "14050250", true);
        row("unit fader, same unit and channel", "e201010510", "e201010520", true);
        row("unit EQ band, same band", "e2010903027d0e03e8", "e201090302780e03e8", true);
        row("compressor block (one message)", "0b0501020304050b", "0b0509020304050b", true);
        // What never does.
        row("fader, other channel", "010510", "010610", false);
        row("mute and fader of one channel", "02057f", "010510", false);
        row("EQ band, other band", "0903017d0e03e8", "0903027d0e03e8", false);
        row("left and right of one channel", "1205007f", "1205017f", false);
        row("delay left and right", "0e330010", "0e330110", false);
        row("shelf shape band 1 and band 5", "0f050001", "0f050101", false);
        row("DCA members", "2a390a7f", "2a390b7f", false);
        row("DCA clear and a member", "2a3964", "2a390a7f", false);
        row("effect parameter, other number", "2030030110", "2030030210", false);
        row("effect parameter, other block", "2030020110", "2030030110", false);
        row("effect sends", "11050040", "11050140", false);
        row("effect block switches", "1d30007f", "1d30017f", false);
        row("bridge output send to unit A and unit B", "3c0c050140", "3c0c050040", false);
        row("bridge output sends to two outputs", "3c0c050140", "3c0c060140", false);
        row("bridge PFL to unit A and unit B", "3e0c007f", "3e0c017f", false);
        row("unit: different parameters", "e201010510", "e20102057f", false);
        row("unit: different channels", "e201010510", "e201010610", false);
        row("unit A and unit B", "e201010510", "e202010510", false);
        row("unit and console", "e201010510", "010510", false);
        row("auto-mix slot assignments", "f800010305", "f800010406", false);
        // Identical payloads still both wait for kinds without a coalescing key, so a repeated
        // command is sent as often as it was asked for.
        row("auto-mix, identical", "f800010305", "f800010305", false);
        row("request all, twice", "fff200", "fff200", false);
        row("push all, twice", "f2000102", "f2000102", false);
        row("heartbeat, twice", "fa", "fa", false);
        row("player, twice", "fe02", "fe02", false);
        row("unit request, twice", "e201fff200", "e201fff200", false);
        row("scene recall, twice", "f30105", "f30105", false);
        // Slices of a batch never replace one another, even with the same index, so no slice of a
        // set is lost.
        row("batch slice, same index", "e1020161", "e1020162", false);
        row("unit wrapper alone", "e201", "e201", false);
    }
    void coalescing()
    {
        QFETCH(QByteArray, older);
        QFETCH(QByteArray, newer);
        QFETCH(bool, replaces);
        SendQueue q;
        // A fader frame is in flight first, so both row frames wait behind it, and rows whose key
        // matches the fader also show that the frame in flight is never replaced.
        const QByteArray inFlight = frameOf(2, "010510");
        const QByteArray a = frameOf(3, older);
        const QByteArray b = frameOf(4, newer);
        QCOMPARE(put(q, inFlight), inFlight);
        QVERIFY(put(q, a).isEmpty());
        QVERIFY(put(q, b).isEmpty());
        QCOMPARE(q.inFlightFrame(), inFlight);  // never replaced, even by a frame with its key
        if (replaces)
            QCOMPARE(q.waitingFrames(), QList<QByteArray>{b});
        else
            QCOMPARE(q.waitingFrames(), (QList<QByteArray>{a, b}));
    }

    void replacementKeepsItsPlace()
    {
        SendQueue q;
        put(q, frameOf(2, "020101"));
        // fader1b has the key of fader1, which is waiting ahead of mute2.
        const QByteArray fader1 = frameOf(3, "010110"), mute2 = frameOf(4, "02027f"), fader1b = frameOf(5, "010120");
        put(q, fader1);
        put(q, mute2);
        put(q, fader1b);
        // The replacement takes the slot of the frame it replaces instead of going to the end, so
        // order against other keys is kept.
        QCOMPARE(q.waitingFrames(), (QList<QByteArray>{fader1b, mute2}));
        // The check travels with its frame.
        QByteArray next;
        QVERIFY(q.acknowledge(FrameAssembly::ackCheckFor(2), &next));
        QCOMPARE(next, fader1b);
        // The check in flight is the one for sequence 5, the replacing frame's, not 3; an
        // acknowledgement of the replaced frame therefore matches nothing.
        QCOMPARE(q.inFlightCheck(), FrameAssembly::ackCheckFor(5));
    }

    void emptyFramesAreNeverQueued()
    {
        SendQueue q;
        QByteArray toWrite;
        // A frame or a check that is empty is refused, enqueue returns false, and nothing is held.
        QVERIFY(!q.enqueue(FrameAssembly::ackCheckFor(3), QByteArray(), &toWrite));
        QVERIFY(!q.enqueue(QByteArray(), frameOf(3, "0105"), &toWrite));
        QVERIFY(q.idle());
        QCOMPARE(q.waiting(), 0);
        // An idle queue still sends the next real frame at once.
        const QByteArray f = frameOf(4, "0105");
        QCOMPARE(put(q, f), f);
    }

    void ackLimits_data()
    {
        // The limit must match both from the static helper and from the queue once that frame is
        // in flight; requests and pushes of all data get 20, every other case here gets 3,
        // including an empty payload.
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("limit");
        QTest::newRow("request all") << QByteArray::fromHex("fff200") << 20;
        QTest::newRow("push all") << QByteArray::fromHex("f2000102") << 20;
        QTest::newRow("unit request") << QByteArray::fromHex("e201fff200") << 3;
        QTest::newRow("fader") << QByteArray::fromHex("010510") << 3;
        QTest::newRow("empty payload") << QByteArray() << 3;
    }
    void ackLimits()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, limit);
        QCOMPARE(SendQueue::ackLimitFor(frameOf(7, payload)), limit);
        SendQueue q;
        put(q, frameOf(7, payload));
        QCOMPARE(q.ackLimit(), limit);
    }

    // A check for another sequence and a truncated check both fail and leave the frame in flight;
    // only the exact check for sequence 9 frees the queue.
    void onlyTheMatchingCheckAcknowledges()
    {
        SendQueue q;
        const QByteArray f = frameOf(9, "0105");
        put(q, f);
        QByteArray next;
        QVERIFY(!q.acknowledge(FrameAssembly::ackCheckFor(8), &next));
        QVERIFY(!q.acknowledge(QByteArray::fromHex("658248"), &next));
        QVERIFY(!q.idle());
        QVERIFY(q.acknowledge(FrameAssembly::ackCheckFor(9), &next));
        QVERIFY(q.idle());
        QVERIFY(!q.acknowledge(FrameAssembly::ackCheckFor(9), &next));  // a repeat matches nothing
    }

    void giveUpEmptiesTheQueue()
    {
        SendQueue q;
        put(q, frameOf(2, "0105"));
        put(q, frameOf(3, "0106"));
        QByteArray frame;
        SendQueue::Step step = SendQueue::Step::None;
        // The first transmission happened in put, so counting starts at 1 and each Resend adds
        // one; the loop cap of 100 stops a queue that never gives up.
        int transmissions = 1;
        for (int t = 0; t < 100 && step != SendQueue::Step::GiveUp; ++t) {
            // Each tick is beginTick followed by endTick, whose step says whether to resend, give
            // up or do nothing.
            q.beginTick();
            step = q.endTick(&frame);
            transmissions += step == SendQueue::Step::Resend;
        }
        QCOMPARE(step, SendQueue::Step::GiveUp);
        // The give-up returns the frame in flight, and the waiting frame is dropped with it,
        // leaving the queue idle and empty.
        QCOMPARE(frame, frameOf(2, "0105"));
        QCOMPARE(transmissions, SendQueue::MaxTransmissions);
        QVERIFY(q.idle());
        QCOMPARE(q.waiting(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLinkSendQueue)
#include "tst_core_linksendqueue.moc"
