// The link on a real serial line, a pseudo-terminal whose master end plays the
// console: when the line goes away (the master closes, as when an adapter is
// pulled out) the link must close and report the lost device once, whatever the
// port was doing and whatever error number earlier calls left behind.
#include "communicationexecute.h"
#include "frame.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using communication::CommunicationExecute;

namespace {
// The console's end of the line.
class PtyMaster {
public:
    ~PtyMaster() { hangUp(); }
    bool open()
    {
        fd_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0 || grantpt(fd_) != 0 || unlockpt(fd_) != 0)
            return false;
        termios t;
        if (tcgetattr(fd_, &t) == 0) {
            cfmakeraw(&t);
            tcsetattr(fd_, TCSANOW, &t);
        }
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
        path_ = QString::fromLocal8Bit(ptsname(fd_));
        return true;
    }
    QString slavePath() const { return path_; }
    bool write(const QByteArray &bytes) { return ::write(fd_, bytes.constData(), size_t(bytes.size())) == bytes.size(); }
    // Collects what the link wrote until `size` bytes are there (or two seconds passed).
    QByteArray read(int size)
    {
        QByteArray out;
        QElapsedTimer clock;
        clock.start();
        while (out.size() < size && clock.elapsed() < 2000) {
            char buf[256];
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n > 0)
                out.append(buf, int(n));
            else
                QTest::qWait(10);
        }
        return out;
    }
    // Closing the master hangs the line up for everyone holding the slave.
    void hangUp()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    QString path_;
};
}  // namespace

class TestSerialLine : public QObject {
    Q_OBJECT
private slots:
    void lostLineReported_data()
    {
        QTest::addColumn<int>("staleErrno");
        QTest::addColumn<bool>("frameInFlight");
        QTest::addColumn<bool>("ticking");
        // The port's own set-up leaves "inappropriate ioctl" behind on a
        // pseudo-terminal; with it, the hang-up reads as a plain read error.
        QTest::newRow("quiet line, set-up's error number, no tick") << int(ENOTTY) << false << false;
        QTest::newRow("quiet line, no error number, no tick") << 0 << false << false;
        QTest::newRow("quiet line, try-again error number, no tick") << int(EAGAIN) << false << false;
        QTest::newRow("frame in flight, set-up's error number, no tick") << int(ENOTTY) << true << false;
        QTest::newRow("quiet line, set-up's error number, ticking") << int(ENOTTY) << false << true;
        QTest::newRow("frame in flight, no error number, ticking") << 0 << true << true;
    }
    void lostLineReported()
    {
        QFETCH(int, staleErrno);
        QFETCH(bool, frameInFlight);
        QFETCH(bool, ticking);
        PtyMaster console;
        QVERIFY(console.open());
        CommunicationExecute link;  // the Qt devices, in this thread
        link.setManualTick(!ticking);
        QSignalSpy status(&link, &CommunicationExecute::InitStatus);
        QSignalSpy failures(&link, &CommunicationExecute::exception_signals);
        QSignalSpy responses(&link, &CommunicationExecute::response);
        link.init(console.slavePath());
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).toInt(), int(CommunicationExecute::SerialOpen));

        // The line works both ways first: a console frame arrives and is acknowledged.
        const QByteArray payload = QByteArray::fromHex("fff1");
        QVERIFY(console.write(FrameAssembly::frameFor(7, payload)));
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            if (!ticking)
                link.tick();
            return responses.count() == 1;
        }(), 3000);
        QCOMPARE(responses.at(0).at(0).toByteArray(), payload);
        QCOMPARE(console.read(CommunicationExecute::ackFor(7).size()), CommunicationExecute::ackFor(7));
        QTest::qWait(150);
        QVERIFY(failures.isEmpty());
        QVERIFY(link.isOpen());

        if (frameInFlight) {
            const QByteArray frame = FrameAssembly::frameFor(3, QByteArray::fromHex("fff200"));
            link.onWrite(FrameAssembly::checkOf(frame), frame);
            QCOMPARE(console.read(frame.size()), frame);
            QVERIFY(!link.sendQueue().idle());
        }

        errno = staleErrno;
        console.hangUp();
        // Well before the frame in flight could be given up (five ticks).
        QTRY_VERIFY_WITH_TIMEOUT(!failures.isEmpty(), 400);
        QCOMPARE(failures.at(0).at(0).toInt(), int(CommunicationExecute::SerialLost));
        QVERIFY(!link.isOpen());
        QVERIFY(link.sendQueue().idle());
        QTest::qWait(200);
        if (!ticking)
            link.tick();
        QCOMPARE(failures.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSerialLine)
#include "tst_e2e_connection_serial.moc"
