// The link object on the in-memory pair, with a scripted console on the other
// end and the tick driven by the test.
#include "storefixture.h"
#include "tst_core_linkpeer.h"

#include <QSignalSpy>
#include <QtTest>

using namespace communication;
using linktest::FakePeer;
using linktest::frameOf;
using linktest::LinkRig;

namespace {
// Collects the first argument of each recorded emission, in emission order.
QList<int> intsOf(const QSignalSpy &spy)
{
    QList<int> out;
    for (const auto &args : spy)
        out << args.at(0).toInt();
    return out;
}
QByteArray ack(int seq) { return FrameAssembly::ackCheckFor(seq); }
}  // namespace

class TestLink : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from a freshly reset store.
    void init() { StoreFixture::reset(); }

    // The main window connects by signature string; these must exist, in this order.
    void interfaceSignatures()
    {
        // The loop runs from methodOffset, so it lists only this class's own signals and slots, in
        // declaration order, and compares their order as well as their names.
        const QMetaObject &mo = CommunicationExecute::staticMetaObject;
        const QStringList expected{
            "response(QByteArray)", "sigCheck(QByteArray)", "exception_signals(int)", "InitStatus(int)",
            "onWrite(QByteArray)", "onWrite(QByteArray,QByteArray)", "Exception_slot(int)", "Close()",
            "SerialError(QSerialPort::SerialPortError)", "init(QString)", "init(QString,int)",
            "dataBatches(QByteArray)", "dataBatchesWrite(QByteArray)", "timerReadData()"};
        QStringList got;
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
            got << QString::fromLatin1(mo.method(i).methodSignature());
        QCOMPARE(got, expected);
        // timerReadData must stay private, reachable only through the poll timer.
        QCOMPARE(mo.method(mo.indexOfSlot("timerReadData()")).access(), QMetaMethod::Private);
    }

    void opening_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<bool>("available");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("kind");
        // Status is 1 or 2 for an open serial or network device and -1 or -2 when that kind fails,
        // and a failed open leaves no device kind.
        QTest::newRow("serial opens") << true << true << 1 << int(CommDevice::Serial);
        QTest::newRow("serial fails") << true << false << -1 << int(CommDevice::None);
        QTest::newRow("network connects") << false << true << 2 << int(CommDevice::Tcp);
        QTest::newRow("network fails") << false << false << -2 << int(CommDevice::None);
    }
    void opening()
    {
        QFETCH(bool, serial);
        QFETCH(bool, available);
        QFETCH(int, status);
        QFETCH(int, kind);
        auto factory = std::make_shared<MemoryDeviceFactory>();
        factory->setSerialAvailable(available);
        factory->setTcpAvailable(available);
        // Runs the link's own poll timer rather than the test tick, so the timer's state can be
        // checked after opening and after Close.
        CommunicationExecute link(factory);  // real poll timer
        QSignalSpy spy(&link, &CommunicationExecute::InitStatus);
        if (serial)
            link.init(QStringLiteral("ttyFAKE0"));
        else
            link.init(QStringLiteral("127.0.0.1"), 8080);
        QCOMPARE(intsOf(spy), QList<int>{status});
        QCOMPARE(link.deviceKind(), kind);
        QCOMPARE(link.deviceState(), available ? 0 : -1);
        QCOMPARE(link.isOpen(), available);
        QCOMPARE(link.pollTimerActive(), available);
        QCOMPARE(link.linkKind(), available ? (serial ? 1 : 2) : 0);
        if (!serial)
            QCOMPARE(factory->lastPort(), quint16(8080));
        link.Close();
        QCOMPARE(link.deviceState(), -1);
        QVERIFY(!link.pollTimerActive());
        // The link kind survives Close, so it reports the last kind opened, not whether a device
        // is open.
        QCOMPARE(link.linkKind(), available ? (serial ? 1 : 2) : 0);  // kept after Close
    }

    void pollTimerDrivesTheLink()
    {
        // Only the real poll timer runs this link, so the frame can reach response solely through
        // its ticks.
        auto factory = std::make_shared<MemoryDeviceFactory>();
        CommunicationExecute link(factory);
        QSignalSpy spy(&link, &CommunicationExecute::response);
        link.init(QStringLiteral("ttyFAKE0"));
        factory->peer()->write(frameOf(3, "01057f"));
        // Waits up to 2000 ms for the timer to read and dispatch the peer's frame.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 2000);
        // The frame arrived with sequence 3, so its acknowledgement must already be on the wire.
        QCOMPARE(factory->peer()->readAll(), ack(3));
    }

    void initWhileOpenReplacesTheDevice()
    {
        LinkRig rig;
        rig.openSerial();
        MemoryDevice *old = rig.factory->peer();
        rig.write(frameOf(2, "0105"));
        rig.write(frameOf(3, "0106"));
        // A second init while serial is open closes the old device and starts the new one with an
        // empty queue: the frame in flight and the one waiting are both dropped.
        rig.openTcp();
        QVERIFY(!old->peerOpen());
        QCOMPARE(rig.link.deviceKind(), int(CommDevice::Tcp));
        QVERIFY(rig.link.sendQueue().idle());
        QCOMPARE(rig.link.sendQueue().waiting(), 0);
        // Both the serial and the network device count as opened by the factory.
        QCOMPARE(rig.factory->opens(), 2);
    }

    void closeWithoutDevice()
    {
        LinkRig rig;
        // Close and tick with no device open must not fail and leave the state at -1.
        rig.link.Close();
        rig.link.tick();
        QCOMPARE(rig.link.deviceState(), -1);
    }

    void noDeviceDropsWrites()
    {
        LinkRig rig;
        // Writes made with no device are dropped, not held, so opening afterwards sends nothing
        // and leaves nothing waiting.
        rig.write(frameOf(2, "0105"));
        rig.link.onWrite(frameOf(0, "f57f"));
        QVERIFY(rig.link.sendQueue().idle());
        rig.openSerial();
        QCOMPARE(rig.link.sendQueue().waiting(), 0);
        QVERIFY(rig.peer.take().isEmpty());
    }

    void deviceLoss_data()
    {
        QTest::addColumn<bool>("viaSerialError");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("closes");
        // Only ResourceError and exception -3 close the device; each emits -3 once and empties the
        // queue, while the other errors and -2 leave everything as it was.
        QTest::newRow("resource error") << true << int(QSerialPort::ResourceError) << true;
        QTest::newRow("timeout error") << true << int(QSerialPort::TimeoutError) << false;
        QTest::newRow("parity error") << true << int(QSerialPort::ParityError) << false;
        QTest::newRow("exception -3") << false << -3 << true;
        QTest::newRow("exception -2") << false << -2 << false;
    }
    void deviceLoss()
    {
        QFETCH(bool, viaSerialError);
        QFETCH(int, code);
        QFETCH(bool, closes);
        LinkRig rig;
        rig.openSerial();
        rig.write(frameOf(2, "0105"));
        QSignalSpy spy(&rig.link, &CommunicationExecute::exception_signals);
        if (viaSerialError)
            rig.link.SerialError(QSerialPort::SerialPortError(code));
        else
            rig.link.Exception_slot(code);
        QCOMPARE(intsOf(spy), closes ? QList<int>{-3} : QList<int>{});
        QCOMPARE(rig.link.deviceState(), closes ? -1 : 0);
        QCOMPARE(rig.link.sendQueue().idle(), closes);
    }

    // Transmissions of one frame that is never acknowledged, tick by tick.
    // `warm` ticks of an earlier frame, timed out and acknowledged late, leave
    // the shared re-send phase where the earlier frame left it.
    void resendTiming_data()
    {
        // Each row gives the ticks at which the frame is written and the tick at which the link
        // gives up on it.
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("warm");
        QTest::addColumn<QList<int>>("sends");
        QTest::addColumn<int>("giveUp");
        // With a fresh phase the frame is written every 9 ticks for a three-byte payload and every
        // 26 for the longer one; the give-up comes one interval after the fifth write.
        QTest::newRow("3 ticks, fresh phase") << QByteArray::fromHex("010510") << 0 << QList<int>{0, 9, 18, 27, 36} << 45;
        // A phase at 5 moves only the first re-send earlier, from 9 to 5 or from 26 to 22; every
        // later gap keeps its full length.
        QTest::newRow("3 ticks, phase at 5") << QByteArray::fromHex("010510") << 8 << QList<int>{0, 5, 14, 23, 32} << 41;
        QTest::newRow("20 ticks, fresh phase") << QByteArray::fromHex("fff200") << 0 << QList<int>{0, 26, 52, 78, 104}
                                               << 130;
        QTest::newRow("20 ticks, phase at 5") << QByteArray::fromHex("fff200") << 8
                                              << QList<int>{0, 22, 48, 74, 100} << 126;
    }
    void resendTiming()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, warm);
        QFETCH(QList<int>, sends);
        QFETCH(int, giveUp);
        LinkRig rig;
        rig.openSerial();
        QSignalSpy lost(&rig.link, &CommunicationExecute::exception_signals);
        const QByteArray frame = frameOf(40, payload);
        const QByteArray behind = frameOf(41, "020101");
        // The warm-up sends an earlier frame, lets it run `warm` ticks past its time-out, then
        // acknowledges it, so `frame` starts from the phase that frame left.
        if (warm > 0) {
            const QByteArray earlier = frameOf(39, "010101");
            rig.write(earlier);
            rig.write(frame);
            rig.write(behind);
            for (int t = 1; t <= warm; ++t)
                rig.link.tick();
            rig.peer.ack(earlier);
            // Drops what the warm-up wrote, so the next take shows only what the following tick
            // sent.
            rig.peer.take();
            rig.link.tick();  // reads the late acknowledgement and dispatches `frame`
            QCOMPARE(rig.link.sendQueue().resendPhase(), 5);
            QCOMPARE(rig.peer.take(), QVector<QByteArray>{frame});
        } else {
            rig.write(frame);
            rig.write(behind);
            QCOMPARE(rig.peer.take(), QVector<QByteArray>{frame});
        }
        QList<int> seen{0};
        int gaveUpAt = -1;
        // Ticks until the link gives up or 200 ticks pass, noting each tick that wrote the frame
        // again.
        for (int t = 1; t <= 200 && gaveUpAt < 0; ++t) {
            rig.link.tick();
            for (const QByteArray &written : rig.peer.take()) {
                QCOMPARE(written, frame);  // unchanged: same sequence byte, same check
                seen << t;
            }
            if (!lost.isEmpty())
                gaveUpAt = t;
        }
        QCOMPARE(seen, sends);
        QCOMPARE(gaveUpAt, giveUp);
        // Giving up emits -2 once, closes the device and drops `behind` along with the frame.
        QCOMPARE(intsOf(lost), QList<int>{-2});
        QCOMPARE(rig.link.deviceState(), -1);
        QVERIFY(rig.link.sendQueue().idle());
        QCOMPARE(rig.link.sendQueue().waiting(), 0);  // `behind` went with it
    }

    // The tick counts its wait before reading, so an acknowledgement read in the
    // tick that times the frame out still ends it without a re-send.
    void lateAcknowledgement_data()
    {
        QTest::addColumn<int>("ackTick");
        QTest::addColumn<int>("transmissions");
        // Frame a goes out at tick 0 and times out at tick 5, and its first re-send is at tick 9;
        // an acknowledgement read up to and including tick 9 ends it after one write, while one
        // read at tick 10 comes after a second.
        QTest::newRow("next tick") << 1 << 1;
        QTest::newRow("last tick inside the limit") << 4 << 1;
        QTest::newRow("the time-out tick") << 5 << 1;
        QTest::newRow("timed out, before the re-send") << 7 << 1;
        QTest::newRow("the re-send tick") << 9 << 1;
        QTest::newRow("after the first re-send") << 10 << 2;
    }
    void lateAcknowledgement()
    {
        QFETCH(int, ackTick);
        QFETCH(int, transmissions);
        LinkRig rig;
        rig.openSerial();
        const QByteArray a = frameOf(10, "010510"), b = frameOf(11, "02057f");
        rig.write(a);
        rig.write(b);
        int sentA = 0, sentB = -1;
        for (int t = 0; t <= 30; ++t) {
            if (t > 0) {
                // The acknowledgement is put on the wire before the tick, so that tick reads it.
                if (t == ackTick)
                    rig.peer.ack(a);
                rig.link.tick();
            }
            for (const QByteArray &w : rig.peer.take()) {
                if (w == a)
                    ++sentA;
                if (w == b && sentB < 0)
                    sentB = t;
            }
        }
        QCOMPARE(sentA, transmissions);
        // Frame b goes out in the same tick that reads a's acknowledgement, never in a later one.
        QCOMPARE(sentB, ackTick);
    }

    void fastFaderSendsOnlyTheNewest()
    {
        LinkRig rig;
        rig.openSerial();
        const QByteArray first = frameOf(2, "010510");
        rig.write(first);
        // Eight more frames take sequences 3 to 10 (v - 0x0E) and differ only in their last
        // payload byte; with the first still in flight they collapse into a single waiting frame.
        for (int v = 0x11; v <= 0x18; ++v)
            rig.write(frameOf(v - 0x0E, QByteArray::fromHex("0105") + char(v)));
        const QByteArray newest = frameOf(10, "010518");
        QCOMPARE(rig.peer.take(), QVector<QByteArray>{first});
        QCOMPARE(rig.link.sendQueue().waiting(), 1);
        rig.peer.ack(first);
        rig.link.tick();
        // After the acknowledgement only the last of the eight, sequence 10, goes out.
        QCOMPARE(rig.peer.take(), QVector<QByteArray>{newest});
    }

    void emptyFrameNeverStalls()
    {
        LinkRig rig;
        rig.openSerial();
        // An empty frame given with a check goes nowhere and does not make the idle link wait for
        // that check.
        rig.link.onWrite(ack(5), QByteArray());  // nothing to send, idle link
        QVERIFY(rig.link.sendQueue().idle());
        const QByteArray a = frameOf(6, "0105"), c = frameOf(8, "0107");
        rig.write(a);
        // The same behind a frame in flight: it takes no place in the queue, so only c is counted
        // as waiting.
        rig.link.onWrite(ack(7), QByteArray());  // behind a frame in flight
        rig.write(c);
        QCOMPARE(rig.link.sendQueue().waiting(), 1);
        rig.peer.ack(a);
        rig.link.tick();
        // Acknowledging a sends c at once, with no wait for ack(7).
        QCOMPARE(rig.peer.take(), (QVector<QByteArray>{a, c}));
    }

    void longFrames_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("slices");
        // Serial frames over 200 bytes are cut into 200-byte slices, so 201 bytes give two and 401
        // give three; 200 bytes on serial and any size on TCP go out whole.
        QTest::newRow("201 bytes on serial") << true << 201 << 2;
        QTest::newRow("401 bytes on serial") << true << 401 << 3;
        QTest::newRow("200 bytes on serial") << true << 200 << 0;
        QTest::newRow("201 bytes on TCP") << false << 201 << 0;
    }
    void longFrames()
    {
        QFETCH(bool, serial);
        QFETCH(int, size);
        QFETCH(int, slices);
        LinkRig rig;
        serial ? rig.openSerial() : rig.openTcp();
        QByteArray body = QByteArray::fromHex("f200");
        // The body grows one byte at a time until the frame reaches exactly `size`.
        for (int i = 0; body.size() < size - Frame::Overhead; ++i)
            body.append(char(i));
        const QByteArray longFrame = frameOf(30, body);
        QCOMPARE(longFrame.size(), size);
        rig.write(longFrame);

        QVector<QByteArray> written;
        // Acknowledges each written piece before the next tick, so every slice is released in
        // turn; ten ticks cover the largest case.
        for (int t = 0; t < 10 && !rig.link.sendQueue().idle(); ++t) {
            for (const QByteArray &w : rig.peer.take()) {
                written << w;
                rig.peer.ack(w);
            }
            rig.link.tick();
        }
        QVERIFY(rig.link.sendQueue().idle());
        if (slices == 0) {
            QCOMPARE(written, QVector<QByteArray>{longFrame});
            return;
        }
        QCOMPARE(written.size(), slices);
        QByteArray joined;
        for (int i = 0; i < slices; ++i) {
            const QByteArray &f = written.at(i);
            const QByteArray slice = longFrame.mid(i * 200, 200);
            // Each slice frame starts its payload with e1, the slice count and the slice's 1-based
            // index.
            QCOMPARE(f.mid(Frame::PayloadOffset, 3), QByteArray::fromHex("e1") + char(slices) + char(i + 1));
            QCOMPARE(f.mid(Frame::PayloadOffset + 3, f.size() - Frame::Overhead - 3), slice);
            // Bytes 7 and 8 hold the length high byte first: three prefix bytes, the slice and the
            // sum byte, so a 200-byte slice gives 204.
            QCOMPARE((uint8_t(f[7]) << 8) | uint8_t(f[8]), slice.size() + 4);
            joined += slice;
        }
        // The slices joined in order must give back the whole original frame, header and sum
        // included.
        QCOMPARE(joined, longFrame);
    }

    void batchSlicesOfTwoFramesNeverMix()
    {
        LinkRig rig;
        rig.openSerial();
        const QByteArray first = frameOf(30, QByteArray(250, 'a'));
        const QByteArray second = frameOf(31, QByteArray(250, 'b'));
        rig.write(first);
        rig.write(second);
        // Both long frames are already sliced when queued: one slice is in flight and three wait.
        QCOMPARE(rig.link.sendQueue().waiting(), 3);
        QByteArray joined;
        for (int t = 0; t < 10 && !rig.link.sendQueue().idle(); ++t) {
            for (const QByteArray &w : rig.peer.take()) {
                joined += w.mid(Frame::PayloadOffset + 3, w.size() - Frame::Overhead - 3);
                rig.peer.ack(w);
            }
            rig.link.tick();
        }
        // The slice bodies in send order must join into the first frame followed by the second, so
        // the slices of two frames never interleave.
        QCOMPARE(joined, first + second);
    }

    void unqueuedWriteGoesOutAtOnce()
    {
        LinkRig rig;
        rig.openSerial();
        const QByteArray a = frameOf(2, "0105");
        rig.write(a);
        rig.peer.take();
        const QByteArray notice = frameOf(0, "f57f");
        // The one-argument onWrite bypasses the queue, so it goes out although frame a is in
        // flight, and a stays in flight with nothing waiting.
        rig.link.onWrite(notice);
        QCOMPARE(rig.peer.take(), QVector<QByteArray>{notice});
        QCOMPARE(rig.link.sendQueue().inFlightFrame(), a);
        QCOMPARE(rig.link.sendQueue().waiting(), 0);
    }

    void consoleFrames_data()
    {
        QTest::addColumn<QByteArray>("incoming");
        QTest::addColumn<QByteArray>("payload");  // empty: nothing emitted
        QTest::addColumn<QByteArray>("answer");
        const QByteArray good = frameOf(0x21, "02057f");
        QByteArray bad = good;
        // A zero sum byte makes the checksum check fail.
        bad[bad.size() - 1] = char(0x00);
        // A frame with a nonzero sequence is answered with its check and its payload emitted; a
        // frame with sequence 0 is emitted but not answered; a bad sum or a zero length is dropped
        // without an answer.
        QTest::newRow("sequenced: acknowledged") << good << QByteArray::fromHex("02057f") << ack(0x21);
        QTest::newRow("sequence 0: not acknowledged") << frameOf(0, "02057f") << QByteArray::fromHex("02057f")
                                                      << QByteArray();
        QTest::newRow("bad sum: dropped, no answer") << bad << QByteArray() << QByteArray();
        QTest::newRow("length 0: dropped") << QByteArray::fromHex("c56735313130050000") << QByteArray() << QByteArray();
    }
    void consoleFrames()
    {
        QFETCH(QByteArray, incoming);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, answer);
        LinkRig rig;
        rig.openTcp();
        QList<QByteArray> payloads;
        QByteArray answeredBeforeEmit;
        // Reads the wire inside the slot, so the test sees what was written before response was
        // emitted.
        connect(&rig.link, &CommunicationExecute::response, this, [&](const QByteArray &p) {
            payloads << p;
            answeredBeforeEmit = rig.factory->peer()->readAll();
        });
        rig.peer.send(incoming);
        rig.link.tick();
        // Disconnects the lambda before the locals it captures go out of scope.
        disconnect(&rig.link, nullptr, this, nullptr);
        QCOMPARE(payloads, payload.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{payload});
        if (payload.isEmpty())
            QCOMPARE(rig.factory->peer()->readAll(), QByteArray());
        else
            QCOMPARE(answeredBeforeEmit, answer);  // the answer was on the wire first
    }

    void acknowledgementsAndFramesInOneRead()
    {
        LinkRig rig;
        rig.openSerial();
        QSignalSpy spy(&rig.link, &CommunicationExecute::response);
        const QByteArray a = frameOf(10, "010510"), b = frameOf(11, "02057f");
        rig.write(a);
        rig.write(b);
        rig.peer.take();
        // A single read holds a console frame, the acknowledgement for a, and another console
        // frame.
        rig.peer.send(frameOf(0x30, "0101") + ack(10) + frameOf(0x31, "0102"));
        rig.link.tick();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray::fromHex("0101"));
        QCOMPARE(spy.at(1).at(0).toByteArray(), QByteArray::fromHex("0102"));
        // In stream order: the first answer, the next frame, the second answer.
        QCOMPARE(rig.peer.take(), (QVector<QByteArray>{ack(0x30), b, ack(0x31)}));
    }

    void acknowledgementInsidePayloadDoesNotMatch()
    {
        LinkRig rig;
        rig.openSerial();
        const QByteArray a = frameOf(10, "010510");
        rig.write(a);
        rig.peer.take();
        // A check that appears only inside a frame's payload must not be taken as an
        // acknowledgement for a.
        rig.peer.send(frameOf(0, "2001658248" "0a"));
        rig.link.tick();
        QCOMPARE(rig.link.sendQueue().inFlightFrame(), a);
    }

    void partialAcknowledgementAcrossTicks()
    {
        LinkRig rig;
        rig.openSerial();
        const QByteArray a = frameOf(10, "010510");
        rig.write(a);
        rig.peer.take();
        // Only three bytes of the check arrive after the frame; they stay buffered, so a is still
        // in flight.
        rig.peer.send(frameOf(0, "0101") + ack(10).left(3));
        rig.link.tick();
        QVERIFY(!rig.link.sendQueue().idle());
        // The last byte completes the four-byte check in the next tick and ends a.
        rig.peer.send(ack(10).right(1));
        rig.link.tick();
        QVERIFY(rig.link.sendQueue().idle());
    }

    void batchStreamHasItsOwnBuffer()
    {
        LinkRig rig;
        rig.openSerial();
        QSignalSpy spy(&rig.link, &CommunicationExecute::response);
        const QByteArray a = frameOf(10, "010510");
        rig.write(a);
        rig.peer.take();
        const QByteArray live = frameOf(0x40, "02017f");
        rig.peer.send(live.left(5));
        rig.link.tick();
        // Five bytes of a live frame wait in the live receive buffer.
        QCOMPARE(rig.link.receiver().pending(), 5);

        // Two frames and a stray check for the frame in flight, then half a frame.
        rig.link.dataBatches(frameOf(0x41, "f20101") + ack(10) + frameOf(0x42, "f20102") + live.left(4));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toByteArray(), QByteArray::fromHex("f20102"));
        // Frames joined from a batch are not answered again.
        QVERIFY(rig.peer.take().isEmpty());                   // joined frames are not answered again
        QCOMPARE(rig.link.sendQueue().inFlightFrame(), a);    // a check inside the stream is data
        QCOMPARE(rig.link.receiver().pending(), 5);           // the live buffer is untouched

        // The rest of the live frame completes the five buffered bytes, so it is emitted and
        // answered.
        rig.peer.send(live.mid(5));
        rig.link.tick();
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(2).at(0).toByteArray(), QByteArray::fromHex("02017f"));
        QCOMPARE(rig.peer.take(), QVector<QByteArray>{ack(0x40)});
    }

    void closeForgetsPartialInput()
    {
        LinkRig rig;
        rig.openSerial();
        QSignalSpy spy(&rig.link, &CommunicationExecute::response);
        const QByteArray f = frameOf(3, "010203");
        rig.peer.send(f.left(6));
        rig.link.tick();
        // Close drops the six buffered bytes, so the rest sent after reopening is no complete
        // frame: nothing is emitted and nothing stays pending.
        rig.link.Close();
        rig.openSerial();
        rig.peer.send(f.mid(6));
        rig.link.tick();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(rig.link.receiver().pending(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLink)
#include "tst_core_link.moc"
