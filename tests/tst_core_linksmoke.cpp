// The link over real devices: the process-wide link in its own thread against a
// TCP server on 127.0.0.1, and a link over a pseudo-terminal with QSerialPort.
#include "communicationexecute.h"
#include "storefixture.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace communication;

namespace {
// Wraps the payload, given as hex text, into a complete frame for sequence number seq; the tests
// then compare raw bytes, so the framing itself comes only from FrameAssembly.
QByteArray frameOf(int seq, const char *hexPayload) { return FrameAssembly::frameFor(seq, QByteArray::fromHex(hexPayload)); }

// Reads from `read` until `want` bytes came or two seconds passed, letting
// events run meanwhile.
template <typename Read>
QByteArray readUntil(int want, Read read)
{
    // Everything read is kept, including bytes past want, so a caller comparing against an exact
    // frame also fails when the link sends more than expected.
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    // The loop ends as soon as want bytes are in or 2000 ms have passed, whichever is first; read
    // is called at least once.
    while (got.size() < want && clock.elapsed() < 2000) {
        got += read();
        // The 10 ms wait lets queued signals and the link's timers run, and it is skipped once
        // enough bytes have come.
        if (got.size() < want)
            QTest::qWait(10);
    }
    // On timeout this returns the partial or empty result, so the caller's QCOMPARE shows how far
    // the data got.
    return got;
}

// Collects the link's signals in the test's thread (queued across threads).
struct Listener : QObject {
    // Payloads of each response signal, in arrival order.
    QList<QByteArray> payloads;
    // Each InitStatus value; the TCP test expects a single 2 and the serial test a single 1.
    QList<int> status;
    // Each exception_signals code; the serial test expects a single -3 after the hang-up.
    QList<int> exceptions;
    explicit Listener(CommunicationExecute *link)
    {
        // The lambdas run in the Listener's thread, so when the link lives in another thread the
        // lists fill only while this thread processes events, as qWait and the QTRY_ macros do.
        connect(link, &CommunicationExecute::response, this, [this](const QByteArray &p) { payloads << p; });
        connect(link, &CommunicationExecute::InitStatus, this, [this](int s) { status << s; });
        connect(link, &CommunicationExecute::exception_signals, this, [this](int e) { exceptions << e; });
    }
};
}  // namespace

class TestLinkSmoke : public QObject {
    Q_OBJECT
private slots:
    // Resets the shared store before each test function, so no test sees values left by another.
    void init() { StoreFixture::reset(); }

    void processWideLinkOverTcp()
    {
        QTcpServer server;
        // Port 0 lets the system pick a free port, which is then read back through serverPort().
        QVERIFY(server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));

        // A second call must return the same object, and that object must live in its own thread
        // rather than the test's, running at TimeCriticalPriority.
        CommunicationExecute *link = CommunicationExecute::instance();
        QCOMPARE(CommunicationExecute::instance(), link);
        QVERIFY(link->thread() != QThread::currentThread());
        QCOMPARE(link->thread()->priority(), QThread::TimeCriticalPriority);

        Listener events(link);
        // init and onWrite are invoked by name as queued calls, so they run in the link's own
        // thread.
        QMetaObject::invokeMethod(link, "init", Qt::QueuedConnection, Q_ARG(QString, QStringLiteral("127.0.0.1")),
                                  Q_ARG(int, server.serverPort()));
        // Exactly one status value, 2, must arrive within three seconds.
        QTRY_COMPARE_WITH_TIMEOUT(events.status, QList<int>{2}, 3000);
        QVERIFY(link->isOpen());
        // The link may already have connected by now; otherwise this waits up to two seconds for
        // the connection.
        QVERIFY(server.hasPendingConnections() || server.waitForNewConnection(2000));
        QTcpSocket *console = server.nextPendingConnection();
        QVERIFY(console);
        // Waits at most 10 ms for data and returns whatever the socket holds, possibly nothing,
        // which readUntil tolerates.
        auto fromLink = [console] {
            console->waitForReadyRead(10);
            return console->readAll();
        };

        // Two frames with sequence numbers 20 and 21; each onWrite call passes the frame's check
        // value first and the frame itself second.
        const QByteArray a = frameOf(20, "010510"), b = frameOf(21, "02057f");
        for (const QByteArray &f : {a, b})
            QMetaObject::invokeMethod(link, "onWrite", Qt::QueuedConnection, Q_ARG(QByteArray, FrameAssembly::checkOf(f)),
                                      Q_ARG(QByteArray, f));
        // Because readUntil keeps surplus bytes, this also shows that frame b was held back while
        // a was unacknowledged.
        QCOMPARE(readUntil(a.size(), fromLink), a);  // one frame in flight

        // The console acknowledges a by sending back a's check value, which releases b.
        console->write(FrameAssembly::checkOf(a));
        QCOMPARE(readUntil(b.size(), fromLink), b);  // the next one follows the acknowledgement
        // A frame from the console with sequence 5: the link must answer with the 4-byte
        // ackCheckFor(5) and emit the payload through response.
        console->write(frameOf(5, "01077f"));
        QCOMPARE(readUntil(4, fromLink), FrameAssembly::ackCheckFor(5));
        QTRY_COMPARE_WITH_TIMEOUT(events.payloads, QList<QByteArray>{QByteArray::fromHex("01077f")}, 2000);

        // BlockingQueuedConnection returns only after Close has run in the link's thread, so
        // deviceState is read after the close; -1 is the closed state.
        QMetaObject::invokeMethod(link, "Close", Qt::BlockingQueuedConnection);
        QCOMPARE(link->deviceState(), -1);
        QVERIFY(events.exceptions.isEmpty());
    }

    void serialOverPseudoTerminal()
    {
        // O_NOCTTY keeps the master from becoming this process's controlling terminal; grantpt and
        // unlockpt must succeed before the slave path from ptsname can be opened by the link.
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
        const QString slave = QString::fromLocal8Bit(ptsname(master));
        // With O_NONBLOCK, fromLink's read returns at once when nothing is waiting, so readUntil's
        // loop keeps its 10 ms rhythm instead of blocking.
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        auto fromLink = [master] {
            char buf[512];
            const ssize_t n = ::read(master, buf, sizeof buf);
            // Both n == 0 and an error such as EAGAIN give an empty array.
            return n > 0 ? QByteArray(buf, int(n)) : QByteArray();
        };

        CommunicationExecute link;  // Qt devices, real 100 ms tick, this thread
        Listener events(&link);
        // The link is created and used in this thread, so init is called directly and its signals
        // arrive at once; status is checked without waiting.
        link.init(slave);
        QCOMPARE(events.status, QList<int>{1});
        QCOMPARE(link.deviceKind(), int(CommDevice::Serial));

        // A longer payload than in the TCP test, sent with sequence 22.
        const QByteArray a = frameOf(22, "0905027d0e03e8");
        link.onWrite(FrameAssembly::checkOf(a), a);
        QCOMPARE(readUntil(a.size(), fromLink), a);

        const QByteArray echo = frameOf(6, "02037f");
        // One write carries both the acknowledgement of a and a new frame with sequence 6, so the
        // link must split a single read into both parts.
        const QByteArray answer = FrameAssembly::checkOf(a) + echo;
        QCOMPARE(::write(master, answer.constData(), size_t(answer.size())), ssize_t(answer.size()));
        QTRY_COMPARE_WITH_TIMEOUT(events.payloads, QList<QByteArray>{QByteArray::fromHex("02037f")}, 2000);
        QCOMPARE(readUntil(4, fromLink), FrameAssembly::ackCheckFor(6));
        // Once a is acknowledged, nothing may be left waiting in the send queue.
        QVERIFY(link.sendQueue().idle());

        // Hanging up the terminal is what an unplugged adapter looks like.
        ::close(master);
        // The hang-up must produce exactly one exception, code -3, within three seconds and leave
        // the device in state -1.
        QTRY_COMPARE_WITH_TIMEOUT(events.exceptions, QList<int>{-3}, 3000);
        QCOMPARE(link.deviceState(), -1);
    }
};

// QTEST_GUILESS_MAIN gives a QCoreApplication, whose event loop the queued signals, socket and
// timers need.
QTEST_GUILESS_MAIN(TestLinkSmoke)
#include "tst_core_linksmoke.moc"
