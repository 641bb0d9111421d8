// The console-sim executable on 127.0.0.1 (and on a pseudo-terminal): the
// connection sequence run by the program's own link and reply dispatcher, and
// the fault flags checked byte by byte with a plain socket.
#include "alldata.h"
#include "buildcodes.h"
#include "communicationexecute.h"
#include "framereceiver.h"
#include "replydispatcher.h"
#include "simstate.h"
#include "storefixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace communication;

namespace {
// Starts the console-sim executable as a child process and tests it from outside. SimProcess
// launches it on a loopback port or a pseudo-terminal with a log file, and reads back the address
// the simulator prints. Either ProgramSide (the program's CommunicationExecute link feeding a
// ReplyDispatcher) or RawClient (a bare QTcpSocket whose bytes FrameReceiver cuts up) then talks
// to it. Tests check the replies, the shared store tables a download fills, and lines counted in
// the simulator's log. The last tests run the executable with help or bad options and check its
// exit code and output text.
QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text)); }

// One running simulator, started on a free port (or a pseudo-terminal).
class SimProcess {
public:
    // Kills a simulator that is still running and waits up to 3000 ms for it. proc_ is declared
    // last, so it is destroyed before dir_ removes the directory that holds the log.
    ~SimProcess()
    {
        if (proc_.state() != QProcess::NotRunning) {
            proc_.kill();
            proc_.waitForFinished(3000);
        }
    }
    bool start(QStringList args, bool pty = false)
    {
        logPath_ = dir_.filePath(QStringLiteral("sim.log"));
        args << QStringLiteral("--log") << logPath_;
        if (pty)
            args << QStringLiteral("--pty");
        else
            args << QStringLiteral("--port") << QStringLiteral("0");
        // Only stdout is read for the listening line; stderr goes straight to the test's own
        // stderr, so it cannot hide that line.
        proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc_.start(QStringLiteral(VANTREL_BIN_DIR "/console-sim"), args);
        if (!proc_.waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            // Waits in 100 ms slices so the 5000 ms deadline is checked even when nothing arrives;
            // a partial line stays buffered until canReadLine is true.
            if (!proc_.canReadLine() && !proc_.waitForReadyRead(100))
                continue;
            const QString line = QString::fromLocal8Bit(proc_.readLine()).trimmed();
            static const QString prefix = QStringLiteral("console-sim listening on ");
            if (line.startsWith(prefix)) {
                address_ = line.mid(prefix.size());
                return true;
            }
        }
        return false;
    }
    QString address() const { return address_; }
    quint16 port() const { return quint16(address_.section(QLatin1Char(':'), 1).toUInt()); }
    // Re-reads the whole file on every call, so counts reflect what the simulator has written so
    // far. An unopenable file gives an empty list, and empty lines are dropped.
    QStringList log() const
    {
        QFile f(logPath_);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Counts matching lines, not matches, so a line matching twice adds 1. The pattern is a
    // regular expression applied to each line alone, so ^ and $ anchor to that line.
    int logCount(const QString &pattern) const
    {
        const QRegularExpression re(pattern);
        int n = 0;
        for (const QString &l : log())
            n += re.match(l).hasMatch() ? 1 : 0;
        return n;
    }
    QProcess &process() { return proc_; }

private:
    QTemporaryDir dir_;
    QString logPath_;
    QString address_;
    QProcess proc_;
};

// A plain client: raw bytes in, frames and acknowledgements cut by the
// program's receiver; it acknowledges the simulator's frames like the program.
class RawClient {
public:
    bool open(quint16 port)
    {
        socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
        return socket_.waitForConnected(3000);
    }
    // Frames the payload with the given sequence number using the program's FrameAssembly and
    // flushes at once, so back-to-back sends reach the simulator in order.
    void send(int seq, const QByteArray &payload)
    {
        socket_.write(FrameAssembly::frameFor(seq, payload));
        socket_.flush();
    }
    // Reads until `done` holds or `ms` passed.
    bool waitFor(const std::function<bool()> &done, int ms = 3000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > ms)
                return false;
            pump(20);
        }
        return true;
    }
    // Keeps every byte read in raw and feeds the same bytes to the receiver. The receiver may
    // return several items, or none while a frame is still split across reads. Frames with a
    // nonzero sequence are acknowledged at once, as the program does; frames with sequence 0 are
    // not. Times come from clock_, so they only mean something after startClock.
    void pump(int ms)
    {
        if (socket_.bytesAvailable() || socket_.waitForReadyRead(ms)) {
            const QByteArray bytes = socket_.readAll();
            raw += bytes;
            for (const ReceivedItem &item : receiver.feed(bytes)) {
                if (item.kind == ReceivedItem::Frame) {
                    frames << item.bytes;
                    frameTimes << clock_.elapsed();
                    if (item.sequence)
                        socket_.write(FrameAssembly::ackCheckFor(item.sequence));
                } else {
                    acks << item.sequence;
                    ackTimes << clock_.elapsed();
                }
            }
        }
    }
    bool hasFrame(const QByteArray &start) const
    {
        for (const QByteArray &f : frames)
            if (f.startsWith(start))
                return true;
        return false;
    }
    int indexOf(const QByteArray &start) const
    {
        for (int i = 0; i < frames.size(); ++i)
            if (frames[i].startsWith(start))
                return i;
        return -1;
    }
    bool disconnected() const { return socket_.state() == QAbstractSocket::UnconnectedState; }
    void startClock() { clock_.start(); }

    // These members are public because the tests read the socket state, the receiver's stats and
    // the collected lists directly.
    QTcpSocket socket_;
    FrameReceiver receiver;
    QByteArray raw;
    QList<QByteArray> frames;
    QList<int> acks;
    QList<qint64> frameTimes, ackTimes;

private:
    QElapsedTimer clock_;
};

// The program's side: its own link object (Qt devices, real 100 ms tick) and
// its reply dispatcher, wired as the main window wires them.
struct ProgramSide {
    CommunicationExecute link;
    ReplyDispatcher dispatcher;
    QList<QByteArray> connectionReplies;
    QList<int> status, exceptions;
    int dumpsEnded = 0;
    int meterFrames = 0;
    QList<QVector<int>> syncs;

    // Replies from the link go into the dispatcher, and frames the dispatcher emits through
    // IoWrite go back out through the link. The remaining connections only record what arrives, so
    // tests can poll these lists and counters with QTRY. Synchronized_sign keeps just its first
    // three arguments.
    explicit ProgramSide(int linkType)
    {
        dispatcher.setLinkType(linkType);
        QObject::connect(&link, &CommunicationExecute::response, &dispatcher, &ReplyDispatcher::dispatch);
        // The lambda calls the one-argument onWrite; send below uses the form that also passes the
        // check.
        QObject::connect(&dispatcher, &ReplyDispatcher::IoWrite, &link,
                         [this](const QByteArray &f) { link.onWrite(f); });
        QObject::connect(&dispatcher, &ReplyDispatcher::dataBatches, &link, &CommunicationExecute::dataBatches);
        QObject::connect(&dispatcher, &ReplyDispatcher::connectionReply,
                         [this](const QByteArray &p) { connectionReplies << p; });
        QObject::connect(&dispatcher, &ReplyDispatcher::fullDumpEnded, [this] { ++dumpsEnded; });
        QObject::connect(&dispatcher, &ReplyDispatcher::vumeterChange, [this] { ++meterFrames; });
        QObject::connect(&dispatcher, &ReplyDispatcher::Synchronized_sign,
                         [this](int t, int i, int a, int, int, int, int) { syncs << QVector<int>{t, i, a}; });
        QObject::connect(&link, &CommunicationExecute::InitStatus, [this](int s) { status << s; });
        QObject::connect(&link, &CommunicationExecute::exception_signals, [this](int e) { exceptions << e; });
    }
    // As a page sends: the frame and the check that belongs to it.
    void send(int code, int channel, int sub, int value)
    {
        // A QVERIFY failure here only returns from this helper. QTest still records the failure,
        // but the calling test carries on.
        const BuiltFrame f = FrameBuilder::buildFrame(Side::Console, code, channel, sub, value);
        QVERIFY(!f.isEmpty());
        link.onWrite(f.check, f.frame);
    }
};

// The state a simulator with these options starts from, as its dump carries it;
// the store is then put back to the program's start (defaults).
QByteArray startingDump(int model)
{
    // Runs a local SimState with the same model to fill the store, and captures the full dump the
    // program's codec builds from it. It then resets the store and loads console defaults. A later
    // dump equal to the returned bytes therefore shows that the download replaced the defaults.
    consolesim::SimOptions o;
    o.model = model;
    consolesim::SimState sim;
    sim.setup(o);
    const QByteArray dump = DumpCodec::buildFullDump();
    StoreFixture::reset(model);
    StoreDefaults::loadConsoleDefaults();
    return dump;
}
}  // namespace

class TestConsoleSimProcess : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function, so tables filled by one test do not carry into the next.
    void init() { StoreFixture::reset(); }

    // The sequence of the connection state machine, as the program runs it.
    void programConnectsDownloadsAndSeesMeters()
    {
        // Must run before the download: it leaves the store at defaults, so only a real download
        // can make buildFullDump match expected.
        const QByteArray expected = startingDump(Store::K32);
        SimProcess sim;
        QVERIFY(sim.start({"--model", "K32", "--meters", "20"}));
        QVERIFY(sim.address().startsWith(QLatin1String("127.0.0.1:")));

        ProgramSide program(ReplyDispatcher::LinkNetwork);
        program.link.init(QStringLiteral("127.0.0.1"), sim.port());
        // Checked right after init without waiting, so the network link reports NetworkConnected
        // before init returns.
        QCOMPARE(program.status, QList<int>{CommunicationExecute::NetworkConnected});

        program.send(BuildCode::System, 247, 255, -1);  // identity query
        QTRY_COMPARE_WITH_TIMEOUT(program.connectionReplies, QList<QByteArray>{hex("f71232")}, 3000);
        program.send(BuildCode::System, 240, 127, -1);  // connect
        QTRY_COMPARE_WITH_TIMEOUT(program.connectionReplies.size(), 2, 3000);
        QCOMPARE(program.connectionReplies.last(), hex("f1f07f"));
        // The test marks the dispatcher as connected itself once the connect reply has arrived;
        // nothing here sets it from the reply.
        program.dispatcher.setConnected(true);

        program.send(BuildCode::System, 242, 255, 0);  // the full state
        QTRY_COMPARE_WITH_TIMEOUT(program.dumpsEnded, 1, 5000);
        // The store was at defaults before this download, so an equal dump means every table was
        // refilled from the simulator.
        QCOMPARE(DumpCodec::buildFullDump(), expected);

        // Meters move while connected.
        QTRY_VERIFY_WITH_TIMEOUT(program.meterFrames >= 1, 3000);
        // channelTable is the shared store the dispatcher writes into, so a changed meter word
        // shows that meter frames are still being applied.
        const int first = channelTable[0][ChannelWord::MeterLeft];
        QTRY_VERIFY_WITH_TIMEOUT(channelTable[0][ChannelWord::MeterLeft] != first, 3000);

        // An edit is acknowledged and echoed; the heartbeat is acknowledged.
        channelTable[5][ChannelWord::Mute] = 127;
        // The mute value is put in channelTable before sending, and the frame is built with -1 as
        // its value. The echoed sync {2, 5, 127} then carries the 127.
        program.send(BuildCode::Mute, 5, -1, -1);
        QTRY_VERIFY_WITH_TIMEOUT(program.syncs.contains(QVector<int>{2, 5, 127}), 3000);
        program.send(BuildCode::OneByte, 250, -1, -1);
        // An idle send queue means nothing the link sent is still waiting. Checking that no
        // exception was raised then shows the heartbeat was acknowledged.
        QTRY_VERIFY_WITH_TIMEOUT(program.link.sendQueue().idle(), 3000);
        QVERIFY(program.exceptions.isEmpty());

        // A second download carries the edit back.
        channelTable[5][ChannelWord::Mute] = 0;
        // The local mute was cleared just before this, so reading 127 after the second download
        // shows the simulator kept the edit.
        program.send(BuildCode::System, 242, 255, 0);
        QTRY_COMPARE_WITH_TIMEOUT(program.dumpsEnded, 2, 5000);
        QCOMPARE(channelTable[5][ChannelWord::Mute], 127);

        program.send(BuildCode::System, 240, 0, -1);  // disconnect: the simulator closes the connection
        QTRY_COMPARE_WITH_TIMEOUT(sim.logCount(QStringLiteral("-- peer disconnected")), 1, 3000);
        QCOMPARE(sim.logCount(QStringLiteral("-- disconnected by the program")), 1);

        // The log shows what the program sent and what it got.
        QCOMPARE(sim.logCount(QStringLiteral("^\\d+ RX frame seq=\\d+ fff7 identity-query$")), 1);
        QCOMPARE(sim.logCount(QStringLiteral("^\\d+ TX frame seq=\\d+ f71232 identity")), 1);
        QCOMPARE(sim.logCount(QStringLiteral("^\\d+ RX frame seq=\\d+ 02057f mute item=5$")), 1);
        QCOMPARE(sim.logCount(QStringLiteral("^\\d+ TX frame seq=\\d+ 02057f mute item=5$")), 1);
        QCOMPARE(sim.logCount(QStringLiteral("^\\d+ RX frame seq=0 f57f notice-complete$")), 2);
        QVERIFY(sim.logCount(QStringLiteral("^\\d+ TX frame seq=\\d+ f2f5[0-9a-f]+ meters$")) >= 2);
        QCOMPARE(sim.logCount(QStringLiteral("^\\d+ TX frame seq=\\d+ f200f0f1f2[0-9a-f]+ dump-end")), 2);
        // No log line may mention an unmatched frame or anything bad.
        QCOMPARE(sim.logCount(QStringLiteral("unmatched|bad ")), 0);
        program.link.Close();
    }

    void serialLineOverPseudoTerminal()
    {
        // Same sequence over a serial line: init with only a path opens it as serial, and the dump
        // gets 8000 ms because the serial path is slower.
        const QByteArray expected = startingDump(Store::K24);
        SimProcess sim;
        QVERIFY(sim.start({"--model", "K24", "--meters", "0"}, true));
        QVERIFY(sim.address().startsWith(QLatin1String("/dev/")));

        ProgramSide program(ReplyDispatcher::LinkSerial);
        program.link.init(sim.address());
        QCOMPARE(program.status, QList<int>{CommunicationExecute::SerialOpen});
        program.send(BuildCode::System, 247, 255, -1);
        QTRY_COMPARE_WITH_TIMEOUT(program.connectionReplies, QList<QByteArray>{hex("f71224")}, 3000);
        program.send(BuildCode::System, 240, 127, -1);
        QTRY_COMPARE_WITH_TIMEOUT(program.connectionReplies.size(), 2, 3000);
        program.dispatcher.setConnected(true);
        program.send(BuildCode::System, 242, 255, 0);
        QTRY_COMPARE_WITH_TIMEOUT(program.dumpsEnded, 1, 8000);
        QCOMPARE(DumpCodec::buildFullDump(), expected);
        // At least one batch frame must appear in the log during this download.
        QVERIFY(sim.logCount(QStringLiteral("TX frame seq=\\d+ e1[0-9a-f]+ batch")) > 0);
        QVERIFY(program.exceptions.isEmpty());
        program.link.Close();
    }

    // --drop-acks: the program's link re-sends, the simulator applies the frame once.
    void droppedAcknowledgementsAreResent()
    {
        SimProcess sim;
        // The simulator drops two acknowledgements. The log shows 2 dropped and 2 repeated
        // identity queries, yet connectionReplies holds a single reply, so each repeat is applied
        // only once.
        QVERIFY(sim.start({"--drop-acks", "2", "--meters", "0"}));
        ProgramSide program(ReplyDispatcher::LinkNetwork);
        program.link.init(QStringLiteral("127.0.0.1"), sim.port());
        program.send(BuildCode::System, 247, 255, -1);
        QTRY_VERIFY_WITH_TIMEOUT(program.link.sendQueue().idle(), 6000);
        QCOMPARE(program.connectionReplies, QList<QByteArray>{hex("f71232")});
        QVERIFY(program.exceptions.isEmpty());
        QCOMPARE(sim.logCount(QStringLiteral("TX ack seq=\\d+ dropped")), 2);
        QCOMPARE(sim.logCount(QStringLiteral("RX frame seq=\\d+ fff7 identity-query repeat")), 2);
        program.link.Close();
    }

    void acknowledgementsNeverComingMakeTheProgramGiveUp()
    {
        SimProcess sim;
        // With every acknowledgement dropped, the link raises AckGivenUp exactly once. The
        // unanchored pattern also matches repeat lines, so 5 counts every time the heartbeat was
        // sent before giving up.
        QVERIFY(sim.start({"--drop-acks", "100", "--meters", "0"}));
        ProgramSide program(ReplyDispatcher::LinkNetwork);
        program.link.init(QStringLiteral("127.0.0.1"), sim.port());
        program.send(BuildCode::OneByte, 250, -1, -1);
        QTRY_COMPARE_WITH_TIMEOUT(program.exceptions, QList<int>{CommunicationExecute::AckGivenUp}, 8000);
        QCOMPARE(sim.logCount(QStringLiteral("RX frame seq=\\d+ fa heartbeat")), 5);
    }

    void lateAcknowledgements()
    {
        SimProcess sim;
        QVERIFY(sim.start({"--ack-delay", "400", "--meters", "0"}));
        RawClient c;
        QVERIFY(c.open(sim.port()));
        // The clock starts before the send, so the recorded times measure from the request.
        c.startClock();
        c.send(9, hex("fff7"));
        QVERIFY(c.waitFor([&c] { return !c.acks.isEmpty(); }));
        QCOMPARE(c.acks, QList<int>{9});
        // The ack was delayed 400 ms, and 350 leaves a 50 ms margin for timer jitter.
        QVERIFY2(c.ackTimes.first() >= 350, qPrintable(QString::number(c.ackTimes.first())));
        QCOMPARE(c.frames, QList<QByteArray>{hex("f71232")});
        QVERIFY(c.frameTimes.first() < c.ackTimes.first());  // the answer does not wait for the acknowledgement
        QCOMPARE(sim.logCount(QStringLiteral("TX ack seq=9 delayed=400")), 1);
    }

    // junk is the number of junk bytes per injection and every is how many frames lie between
    // injections. stat names the receiver counter that must reach 1; a truncated frame shows up as
    // a bad sum.
    void junkAndMalformedFrames_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("junk");
        QTest::addColumn<int>("every");
        QTest::addColumn<QString>("stat");
        QTest::newRow("junk") << QStringList{"--junk", "6"} << 6 << 1 << "";
        QTest::newRow("junk every second frame") << QStringList{"--junk", "4", "--junk-every", "2"} << 4 << 2 << "";
        QTest::newRow("wrong sum") << QStringList{"--malformed", "1", "--malformed-kind", "sum"} << 0 << 1 << "sum";
        QTest::newRow("impossible length") << QStringList{"--malformed", "1", "--malformed-kind", "length"} << 0 << 1
                                           << "length";
        QTest::newRow("truncated") << QStringList{"--malformed", "1", "--malformed-kind", "truncated"} << 0 << 1
                                   << "sum";
    }
    void junkAndMalformedFrames()
    {
        QFETCH(QStringList, args);
        QFETCH(int, junk);
        QFETCH(int, every);
        QFETCH(QString, stat);
        SimProcess sim;
        // Adds --meters 0 to the fetched arguments so no meter frames mix with the replies.
        QVERIFY(sim.start(args << "--meters" << "0"));
        RawClient c;
        QVERIFY(c.open(sim.port()));
        c.send(2, hex("fff7"));
        c.send(3, hex("f07f"));
        c.send(4, hex("fff200"));
        QVERIFY(c.waitFor([&c] { return c.hasFrame(hex("f200")); }));
        QCOMPARE(c.frames.first(), hex("f71232"));
        QCOMPARE(c.frames.at(1), hex("f1f07f"));
        // All three requests are acknowledged even when the simulator damages its own output.
        QCOMPARE(c.acks, (QList<int>{2, 3, 4}));
        const FrameReceiver::Stats &s = c.receiver.stats();
        if (junk)
            QCOMPARE(s.junkBytes, quint64(junk) * quint64((c.frames.size() + every - 1) / every));
        if (stat == QLatin1String("sum"))
            QCOMPARE(s.badSums, quint64(1));
        if (stat == QLatin1String("length"))
            QCOMPARE(s.badLengths, quint64(1));
        if (!stat.isEmpty())
            QCOMPARE(sim.logCount(QStringLiteral("TX malformed ")), 1);
    }

    void cutAfterFramesThenReconnect()
    {
        SimProcess sim;
        QVERIFY(sim.start({"--cut-after", "2", "--meters", "0"}));
        RawClient first;
        QVERIFY(first.open(sim.port()));
        first.send(2, hex("fff7"));
        first.send(3, hex("f07f"));
        // The simulator closes the socket after sending two frames, so exactly the two replies
        // arrive before the disconnect.
        QVERIFY(first.waitFor([&first] { return first.disconnected(); }));
        QCOMPARE(first.frames, (QList<QByteArray>{hex("f71232"), hex("f1f07f")}));

        RawClient second;  // the cut happens once; a reconnect is served in full
        QVERIFY(second.open(sim.port()));
        second.send(2, hex("fff7"));
        second.send(3, hex("f07f"));
        second.send(4, hex("fff200"));
        QVERIFY(second.waitFor([&second] { return second.hasFrame(hex("f200")); }));
        QVERIFY(!second.disconnected());
        // The log records the cut once, which matches the second client staying connected.
        QCOMPARE(sim.logCount(QStringLiteral("-- cut after 2 frames")), 1);
    }

    void refusalAndNewestConnectionWins()
    {
        SimProcess sim;
        QVERIFY(sim.start({"--refuse", "--meters", "50"}));
        RawClient old;
        QVERIFY(old.open(sim.port()));
        old.send(2, hex("f07f"));
        QVERIFY(old.waitFor([&old] { return !old.frames.isEmpty(); }));
        // A refused connect gets a different reply from the one accepted clients receive.
        QCOMPARE(old.frames, QList<QByteArray>{hex("f1f07e")});
        // Waits 100 ms and pumps once more to collect anything late; with 50 meters requested, the
        // frame count still being 1 shows that no meter frames were sent.
        QTest::qWait(100);
        old.pump(10);
        QCOMPARE(old.frames.size(), 1);  // refused: no meters

        RawClient fresh;
        QVERIFY(fresh.open(sim.port()));
        // Opening a second connection makes the simulator drop the first one.
        QVERIFY(old.waitFor([&old] { return old.disconnected(); }));
        fresh.send(2, hex("fff7"));
        QVERIFY(fresh.waitFor([&fresh] { return !fresh.frames.isEmpty(); }));
    }

    // Expected results: help exits 0, option errors exit 2 and a missing scene file exits 1. text
    // must appear in the combined output.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("text");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--drop-acks";
        QTest::newRow("bad model") << QStringList{"--model", "K99"} << 2 << "--model";
        QTest::newRow("unknown option") << QStringList{"--host", "127.0.0.1"} << 2 << "host";
        QTest::newRow("missing scene file") << QStringList{"--scene", "/nonexistent/x.dr", "--port", "0"} << 1
                                            << "scene file";
    }
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, text);
        QProcess p;
        p.start(QStringLiteral(VANTREL_BIN_DIR "/console-sim"), args);
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitCode(), exitCode);
        // stdout and stderr are read separately, so both are joined before searching for the text.
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
        QVERIFY2(out.contains(text), qPrintable(out));
        if (exitCode == 0) {
            // contains is a literal search, so the last entry must appear verbatim in the help
            // text.
            for (const char *flag : {"--port", "--pty", "--model", "--generation", "--units", "--meters", "--ack-delay",
                                     "--junk", "--cut-after", "--malformed", "--log", "RX|TX frame seq="})
                QVERIFY2(out.contains(QLatin1String(flag)), flag);
        }
    }
};

// The Qt event loop this macro runs is needed for the queued signals and the QTRY waits.
QTEST_GUILESS_MAIN(TestConsoleSimProcess)
#include "tst_core_consolesim_process.moc"
