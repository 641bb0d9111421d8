// Random sessions against the link on the in-memory pair, with the tick in the
// test's hand: edits built by the real frame builder (so the coalescing keys
// are the real ones), acknowledgements that are right, wrong, repeated or late,
// ticks, and closes. A model of the wire checks after every step what the
// console may see:
// - at most one frame in flight: a new frame is written only once the previous
//   one was acknowledged, given up or closed away;
// - no frame is transmitted more than five times;
// - a give-up signals -2 exactly once, and leaves the queue empty;
// - nothing is written while closed, and nothing from before a close after it;
// - once the queue drains, the last value of every coalescing key was the last
//   frame of that key on the wire, unless a give-up or close dropped it.
#include "alldata.h"
#include "buildcodes.h"
#include "sendqueue.h"
#include "store.h"
#include "storefixture.h"
#include "tst_core_linkpeer.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using namespace communication;
using linktest::LinkRig;

namespace {

struct Mix {
    int edit, rightAck, wrongAck, repeatAck, lateAck, tick, close;
    int total() const { return edit + rightAck + wrongAck + repeatAck + lateAck + tick + close; }
};

}  // namespace

Q_DECLARE_METATYPE(Mix)

namespace {

class Session {
public:
    Session(quint32 seed, const Mix &mix) : rng_(seed), mix_(mix), spy_(&rig_.link, &CommunicationExecute::exception_signals)
    {
        rig_.openTcp();
        open_ = true;
    }

    void run(int steps)
    {
        for (int i = 0; i < steps && !failed_; ++i)
            step();
        drain();
    }

    bool failed() const { return failed_; }
    QString why() const { return why_; }
    int giveUps() const { return giveUps_; }
    int written() const { return written_; }
    int coalesced() const { return coalesced_; }

private:
    void fail(const QString &text)
    {
        if (!failed_)
            why_ = text;
        failed_ = true;
    }

    void step()
    {
        int r = int(rng_.bounded(quint32(mix_.total())));
        if ((r -= mix_.edit) < 0)
            edit();
        else if ((r -= mix_.rightAck) < 0)
            ackInFlight();
        else if ((r -= mix_.wrongAck) < 0)
            ackOther();
        else if ((r -= mix_.repeatAck) < 0)
            ackAgain();
        else if ((r -= mix_.lateAck) < 0)
            ackLate();
        else if ((r -= mix_.tick) < 0)
            tick();
        else
            closeOrReopen();
        observeWire();
    }

    // A page's edit: the store first, then the frame the builder makes of it.
    void edit()
    {
        const int item = int(rng_.bounded(3u));
        ChannelRecord *rec = Store::channel(item);
        int code = BuildCode::Fader;
        int sub = 0;
        switch (rng_.bounded(3u)) {
        case 0:
            (*rec)[ChannelWord::Fader] = int(rng_.bounded(251u));
            break;
        case 1:
            code = BuildCode::Mute;
            (*rec)[ChannelWord::Mute] = rng_.bounded(2u) ? 127 : 0;
            break;
        default:
            code = BuildCode::EqBand;
            sub = int(rng_.bounded(5u));
            (*rec)[ChannelWord::EqGain + sub] = int(rng_.bounded(241u));
            break;
        }
        const BuiltFrame built = AllData::buildFrame(Side::Console, code, item, sub, -1);
        if (built.isEmpty())
            return fail(QStringLiteral("builder refused an edit"));
        const QByteArray key = SendQueue::coalescingKey(built.frame);
        if (key.isEmpty())
            return fail(QStringLiteral("an edit without a coalescing key"));
        const bool replaces = rig_.link.sendQueue().waitingKeys().contains(key);
        rig_.link.onWrite(built.check, built.frame);
        if (!open_) {
            stale_.insert(built.frame);  // dropped by a closed link; must never appear
            return;
        }
        sinceOpen_.append(built.frame);
        if (replaces)
            ++coalesced_;
        lastOfKey_[key] = payloadOf(built.frame);
        pendingKeys_.insert(key);
    }

    void ackInFlight()
    {
        if (wire_.isEmpty())
            return;
        sendAck(FrameAssembly::checkOf(wire_));
        ackedPending_ = wire_;
    }
    // A stray acknowledgement must not carry the sequence byte of the frame in
    // flight or of a waiting one (which could be in flight when it is read).
    bool stray(int seq) const
    {
        if (!wire_.isEmpty() && uint8_t(wire_.at(Frame::SequenceOffset)) == seq)
            return false;
        for (const QByteArray &f : rig_.link.sendQueue().waitingFrames())
            if (uint8_t(f.at(Frame::SequenceOffset)) == seq)
                return false;
        return true;
    }
    void ackOther()
    {
        const int seq = 1 + int(rng_.bounded(250u));
        if (stray(seq))
            sendAck(FrameAssembly::ackCheckFor(seq));
    }
    void ackAgain()
    {
        if (!lastAcked_.isEmpty() && stray(uint8_t(lastAcked_.at(Frame::AckSize - 1))))
            sendAck(lastAcked_);
    }
    // An acknowledgement of a frame already done with (acknowledged or given up).
    void ackLate()
    {
        if (history_.isEmpty())
            return;
        const QByteArray old = history_.at(int(rng_.bounded(quint32(history_.size()))));
        if (stray(uint8_t(old.at(Frame::SequenceOffset))))
            sendAck(FrameAssembly::checkOf(old));
    }
    void sendAck(const QByteArray &ack)
    {
        if (!open_)
            return;
        rig_.peer.send(ack);
        lastAcked_ = ack;
    }

    void tick()
    {
        const int before = spy_.count();
        rig_.link.tick();
        if (!open_)
            return;
        // The right acknowledgement, once read, ends the frame in flight.
        if (!ackedPending_.isEmpty() && ackedPending_ == wire_)
            retire();
        ackedPending_.clear();
        if (spy_.count() == before)
            return;
        if (spy_.count() != before + 1 || spy_.last().at(0).toInt() != -2)
            return fail(QStringLiteral("a tick signalled %1 times").arg(spy_.count() - before));
        ++giveUps_;
        if (wire_.isEmpty())
            return fail(QStringLiteral("gave up with nothing in flight"));
        if (sends_.value(wire_) != SendQueue::MaxTransmissions)
            return fail(QStringLiteral("gave up after %1 transmissions").arg(sends_.value(wire_)));
        if (!rig_.link.sendQueue().idle() || rig_.link.sendQueue().waiting() != 0)
            return fail(QStringLiteral("queue not empty after a give-up"));
        if (rig_.link.isOpen())
            return fail(QStringLiteral("link still open after a give-up"));
        observeWire();  // nothing may follow the give-up
        dropEverything();
    }

    void closeOrReopen()
    {
        if (open_) {
            rig_.link.Close();
            observeWire();
            dropEverything();
            return;
        }
        rig_.openTcp();
        open_ = true;
    }

    void dropEverything()
    {
        open_ = false;
        if (!wire_.isEmpty())
            retire();
        pendingKeys_.clear();
        ackedPending_.clear();
        for (const QByteArray &f : qAsConst(sinceOpen_))
            stale_.insert(f);
        sinceOpen_.clear();
    }

    void retire()
    {
        history_.append(wire_);
        if (history_.size() > 40)
            history_.removeFirst();
        wire_.clear();
    }

    void observeWire()
    {
        const QVector<QByteArray> frames = rig_.peer.take();
        for (const QByteArray &f : frames) {
            if (!open_)
                return fail(QStringLiteral("written while closed: ") + QString::fromLatin1(f.toHex()));
            if (f.size() < Frame::PayloadOffset || uint8_t(f.at(0)) != Frame::Header[0])
                return fail(QStringLiteral("not a frame: ") + QString::fromLatin1(f.toHex()));
            ++written_;
            if (stale_.contains(f))
                return fail(QStringLiteral("a frame from before a close: ") + QString::fromLatin1(f.toHex()));
            if (f == wire_) {
                if (++sends_[f] > SendQueue::MaxTransmissions)
                    return fail(QStringLiteral("more than five transmissions"));
                continue;
            }
            if (!wire_.isEmpty())
                return fail(QStringLiteral("a second frame in flight: ") + QString::fromLatin1(f.toHex()));
            wire_ = f;
            sends_[f] = 1;
            const QByteArray key = SendQueue::coalescingKey(f);
            lastOnWire_[key] = payloadOf(f);
        }
    }

    // Let every waiting frame through, acknowledging each at once.
    void drain()
    {
        if (failed_)
            return;
        if (!open_) {
            rig_.openTcp();
            open_ = true;
        }
        for (int i = 0; i < 2000 && !failed_; ++i) {
            observeWire();
            if (wire_.isEmpty() && rig_.link.sendQueue().idle())
                break;
            ackInFlight();
            tick();
        }
        observeWire();
        if (failed_)
            return;
        for (const QByteArray &key : qAsConst(pendingKeys_)) {
            if (lastOnWire_.value(key) != lastOfKey_.value(key))
                return fail(QStringLiteral("key %1: last value %2 never reached the wire (last there %3)")
                                .arg(QString::fromLatin1(key.toHex()), QString::fromLatin1(lastOfKey_.value(key).toHex()),
                                     QString::fromLatin1(lastOnWire_.value(key).toHex())));
        }
    }

    static QByteArray payloadOf(const QByteArray &frame)
    {
        return frame.mid(Frame::PayloadOffset, frame.size() - Frame::PayloadOffset - 1);
    }

    QRandomGenerator rng_;
    Mix mix_;
    LinkRig rig_;
    QSignalSpy spy_;
    bool open_ = false;
    bool failed_ = false;
    QString why_;
    QByteArray wire_;          // the frame in flight as the console sees it
    QByteArray ackedPending_;  // its right acknowledgement, not yet read by a tick
    QByteArray lastAcked_;
    QList<QByteArray> history_;
    QHash<QByteArray, int> sends_;
    QHash<QByteArray, QByteArray> lastOfKey_;
    QHash<QByteArray, QByteArray> lastOnWire_;
    QSet<QByteArray> pendingKeys_;
    QList<QByteArray> sinceOpen_;  // edits queued since the link opened
    QSet<QByteArray> stale_;       // edits a close or give-up dropped
    int giveUps_ = 0;
    int written_ = 0;
    int coalesced_ = 0;
};

}  // namespace

class TestLinkModel : public QObject {
    Q_OBJECT
private slots:
    void init() { StoreFixture::reset(); }

    void randomSessions_data()
    {
        QTest::addColumn<Mix>("mix");
        QTest::addColumn<bool>("expectGiveUps");
        // edit, right ack, wrong ack, repeated ack, late ack, tick, close
        QTest::newRow("prompt acknowledgements") << Mix{30, 30, 2, 2, 2, 30, 0} << false;
        QTest::newRow("bursts of edits, slow console") << Mix{60, 8, 4, 4, 4, 20, 0} << false;
        QTest::newRow("lost acknowledgements") << Mix{10, 2, 10, 5, 5, 60, 0} << true;
        QTest::newRow("closes and reopens") << Mix{30, 20, 5, 5, 5, 30, 3} << false;
    }
    void randomSessions()
    {
        QFETCH(Mix, mix);
        QFETCH(bool, expectGiveUps);
        int giveUps = 0;
        int written = 0;
        int coalesced = 0;
        for (quint32 seed = 1; seed <= 60; ++seed) {
            StoreFixture::reset();
            Session s(seed, mix);
            s.run(300);
            QVERIFY2(!s.failed(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(s.why())));
            giveUps += s.giveUps();
            written += s.written();
            coalesced += s.coalesced();
        }
        // The mixes must reach the paths they are meant for.
        QVERIFY(written > 0);
        QVERIFY(coalesced > 0);
        if (expectGiveUps)
            QVERIFY(giveUps > 0);
        qInfo("frames written %d, replaced while waiting %d, give-ups %d", written, coalesced, giveUps);
    }
};

QTEST_GUILESS_MAIN(TestLinkModel)
#include "tst_core_linkmodel.moc"
