// The connection of the main window, end to end against console-sim on
// 127.0.0.1 (and on a pseudo-terminal) with shortened timers: connecting,
// identifying, the download, the heartbeat, the user's disconnect, refusals,
// wrong models, silence, a console that goes away, console-side downloads and
// acknowledgements that never come.
//
// Every box is recorded together with the window's state at the moment it
// opened: a box runs a nested event loop, so it must only open once the state
// it reports is complete.
#include "tst_e2e_connection_sim.h"

#include "alldata.h"
#include "buildcodes.h"
#include "communicationexecute.h"
#include "mainwindow.h"
#include "portenumerator.h"
#include "replydispatcher.h"
#include "storefixture.h"
#include "uiservices.h"

#include <QTemporaryDir>
#include <QAction>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

namespace {
const char kVersion[] = "1.0.0";
const char *const kTitles[3] = {"32-Digital Mixer", "24-Digital Mixer", "20-Digital Mixer"};
const char *const kModelArg[3] = {"K32", "K24", "K20"};

// The window as a box found it.
struct Snapshot {
    QString text;
    QWidget *parent;
    int connected;
    bool enabled;
    ConnectionPhase phase;
    bool heartbeat;
    QString title;
};

class ProbeUi : public RecordingUiServices {
public:
    MainWindow *window = nullptr;
    QList<Snapshot> shots;
    QMessageBox::StandardButton messageBox(BoxKind kind, QWidget *parent, const QString &title, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) override
    {
        if (window) {
            auto *hb = window->findChild<QTimer *>(QStringLiteral("heartbeatTimer"));
            shots.append({text, parent, window->isConnected(), window->isEnabled(), window->connectionPhase(),
                          hb && hb->isActive(), window->windowTitle()});
        }
        return RecordingUiServices::messageBox(kind, parent, title, text, buttons, defaultButton);
    }
};

QByteArray payloadOf(const QByteArray &frame)
{
    return frame.size() >= Frame::Overhead ? frame.mid(Frame::PayloadOffset, frame.size() - Frame::Overhead)
                                           : QByteArray();
}
}  // namespace

class TestE2eConnection : public QObject {
    Q_OBJECT

    std::unique_ptr<E2eWorkDir> work;
    ProbeUi ui;
    std::unique_ptr<ScopedUiServices> scopedUi;
    MainWindow *window = nullptr;
    std::unique_ptr<E2eSim> sim;
    QList<QByteArray> sent;  // payloads the window handed to the link, in order
    int model = 0;

    communication::CommunicationExecute *link() { return communication::CommunicationExecute::instance(); }

    QString mixerTitle() const { return QString::fromLatin1(kTitles[model]) + QStringLiteral(" Mixer V") + kVersion; }
    QString connectedTitle() const { return mixerTitle() + QStringLiteral(" (Connect)"); }

    // A window of the model, pointed at the simulator (or at a port of the test's).
    void openWindow(int m, const QString &port)
    {
        model = m;
        StoreFixture::reset(m);
        ModelTitle = QLatin1String(kTitles[m]);
        VersionText = QLatin1String(kVersion);
        work->pointAt(port);
        window = new MainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->setWindowTitle(ModelTitle + QStringLiteral(" V") + VersionText);
        ui.window = window;
        connect(window, &MainWindow::CommunicationWrite, this,
                [this](const QByteArray &, const QByteArray &frame) { sent.append(payloadOf(frame)); });
        QCOMPARE(NetworkTarget.ip, QStringLiteral("127.0.0.1"));  // never the console's own address
    }

    bool startSim(QStringList args, bool pty = false)
    {
        sim = std::make_unique<E2eSim>();
        return sim->start(args, pty);
    }

    void clickConnect() { window->findChild<QAction *>(QStringLiteral("actionConnect"))->trigger(); }
    QTimer *timer(const char *name) { return window->findChild<QTimer *>(QLatin1String(name)); }
    int sentCount(const char *hex) const { return sent.count(QByteArray::fromHex(hex)); }

    // Connects and waits for the completion box.
    void connectFully()
    {
        clickConnect();
        QTRY_VERIFY_WITH_TIMEOUT(ui.texts().contains(QStringLiteral("数据更新完成!")), 10000);
        QCOMPARE(window->connectionPhase(), ConnectionPhase::Connected);
    }

    // What every box of the connection must have seen.
    void checkBoxesSawFinalState()
    {
        for (const Snapshot &s : ui.shots) {
            QVERIFY2(s.enabled, qPrintable(s.text));
            if (s.text == QStringLiteral("数据更新完成!")) {
                QCOMPARE(s.phase, ConnectionPhase::Connected);
                QCOMPARE(s.connected, 1);
                QVERIFY(s.heartbeat);
                QCOMPARE(s.title, connectedTitle());
            } else {
                QCOMPARE(s.phase, ConnectionPhase::Disconnected);
                QCOMPARE(s.connected, 0);
                QVERIFY2(!s.heartbeat, qPrintable(s.text));
            }
        }
        for (const RecordingUiServices::Box &b : ui.boxes)
            QCOMPARE(b.title, QString::fromLatin1(kTitles[model]));
    }

    void checkDisconnected()
    {
        QCOMPARE(window->isConnected(), 0);
        QCOMPARE(window->connectionPhase(), ConnectionPhase::Disconnected);
        QVERIFY(window->isEnabled());
        QVERIFY(!timer("heartbeatTimer")->isActive());
        QVERIFY(!timer("detectionTimer")->isActive());
        QTRY_VERIFY(!link()->isOpen());
    }

private slots:
    void initTestCase()
    {
        work = std::make_unique<E2eWorkDir>();
        scopedUi = std::make_unique<ScopedUiServices>(&ui);
        MainWindow::setConnectionTiming(e2eTiming());
        MainWindow::setPortEnumerator(std::make_shared<communication::FixedPortEnumerator>(QStringList()));
    }

    void cleanup()
    {
        QMetaObject::invokeMethod(link(), "Close", Qt::BlockingQueuedConnection);
        ui.window = nullptr;
        delete window;
        window = nullptr;
        sim.reset();
        ui.clear();
        ui.shots.clear();
        sent.clear();
        MainWindow::setPortEnumerator(std::make_shared<communication::FixedPortEnumerator>(QStringList()));
    }

    void cleanupTestCase()
    {
        MainWindow::setPortEnumerator(nullptr);
        MainWindow::setConnectionTiming(ConnectionTiming());
        scopedUi.reset();
        work.reset();
    }

    // Connect, identify, accept, download, heartbeat-free while meters flow,
    // then the user's disconnect: five disconnect messages, then the link closes.
    void connectAndDisconnect_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("generation");
        QTest::newRow("K32 generation 0x12") << 0 << 0;
        QTest::newRow("K24 generation 0x13") << 1 << 1;
        QTest::newRow("K20 generation 0x13") << 2 << 1;
    }
    void connectAndDisconnect()
    {
        QFETCH(int, model);
        QFETCH(int, generation);
        QVERIFY(startSim({QStringLiteral("--model"), QLatin1String(kModelArg[model]), QStringLiteral("--generation"),
                          QString::number(generation)}));
        openWindow(model, sim->port());
        connectFully();

        QCOMPARE(window->windowTitle(), connectedTitle());
        QCOMPARE(generationFlag, generation);
        QCOMPARE(window->findChild<QAction *>(QStringLiteral("actionConnect"))->text(), QStringLiteral("断开"));
        QCOMPARE(ui.boxes.size(), 1);
        QCOMPARE(ui.boxes.at(0).kind, UiServices::Information);
        QCOMPARE(ui.boxes.at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
        QCOMPARE(sim->received("fff7"), 1);
        QCOMPARE(sim->received("f07f"), 1);
        QCOMPARE(sim->received("fff200"), 1);
        QTRY_COMPARE(sim->received("f57f"), 1);  // transfer-complete notice

        // Meter frames keep the console audible: no heartbeat goes out.
        QTest::qWait(1200);
        QCOMPARE(sentCount("fa"), 0);
        QCOMPARE(sim->received("fa"), 0);

        sent.clear();
        QElapsedTimer clock;
        clock.start();
        clickConnect();
        QCOMPARE(window->connectionPhase(), ConnectionPhase::Disconnecting);
        QCOMPARE(window->isConnected(), 1);  // until the last tick
        QTRY_COMPARE_WITH_TIMEOUT(window->connectionPhase(), ConnectionPhase::Disconnected, 3000);
        QVERIFY(clock.elapsed() >= 500);  // six ticks of 100 ms
        QCOMPARE(sentCount("f000"), 5);
        QCOMPARE(sent.size(), 5);
        // The simulator drops the TCP connection at the first one.
        QTRY_VERIFY(sim->received("f000") >= 1);
        QCOMPARE(window->windowTitle(),
                 QString::fromLatin1(kTitles[model]) + QStringLiteral(" Control V") + kVersion);
        QCOMPARE(window->findChild<QAction *>(QStringLiteral("actionConnect"))->text(), QStringLiteral("连接"));
        checkDisconnected();
        QTest::qWait(300);
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("数据更新完成!")});
        checkBoxesSawFinalState();
    }

    // A quiet console gets a heartbeat once a whole period passed without a message.
    void heartbeatAfterSilence()
    {
        QVERIFY(startSim({QStringLiteral("--meters"), QStringLiteral("0")}));
        openWindow(0, sim->port());
        connectFully();
        QTRY_VERIFY_WITH_TIMEOUT(sim->received("fa") >= 2, 3000);
        const QStringList beats = sim->lines(QStringLiteral(" RX frame seq=\\d+ fa( |$)"));
        const QStringList end = sim->lines(QStringLiteral(" TX frame seq=\\d+ f200"));
        QVERIFY(!end.isEmpty());
        // The first tick after the download only notes the silence.
        QVERIFY(E2eSim::stamp(beats.first()) - E2eSim::stamp(end.last()) >= 500);
        QVERIFY(window->isConnected());
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("数据更新完成!")});
    }

    void refused()
    {
        QVERIFY(startSim({QStringLiteral("--refuse")}));
        openWindow(0, sim->port());
        clickConnect();
        QTRY_COMPARE_WITH_TIMEOUT(ui.texts(), QStringList{QStringLiteral("联机失败!")}, 5000);
        QCOMPARE(ui.boxes.at(0).kind, UiServices::Warning);
        QCOMPARE(ui.shots.at(0).parent, nullptr);
        QCOMPARE(sim->received("f07f"), 1);
        QCOMPARE(sim->received("fff200"), 0);
        QCOMPARE(window->windowTitle(), mixerTitle());
        checkDisconnected();
        checkBoxesSawFinalState();
    }

    void wrongModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("simModel");
        QTest::addColumn<int>("generation");
        QTest::newRow("K32 window, K24 console") << 0 << "K24" << 0;
        QTest::newRow("K24 window, K32 console") << 1 << "K32" << 1;
        QTest::newRow("K20 of generation 0x12") << 2 << "K20" << 0;
    }
    void wrongModel()
    {
        QFETCH(int, model);
        QFETCH(QString, simModel);
        QFETCH(int, generation);
        QVERIFY(startSim({QStringLiteral("--model"), simModel, QStringLiteral("--generation"),
                          QString::number(generation)}));
        openWindow(model, sim->port());
        const QString before = window->windowTitle();
        clickConnect();
        QTRY_COMPARE_WITH_TIMEOUT(ui.texts(), QStringList{QStringLiteral("请检查当前机型!")}, 5000);
        QCOMPARE(ui.boxes.at(0).kind, UiServices::Information);
        QCOMPARE(ui.shots.at(0).parent, window);
        QCOMPARE(sim->received("fff7"), 1);
        QCOMPARE(sim->received("f07f"), 0);
        QCOMPARE(window->windowTitle(), before);
        checkDisconnected();
        // Nothing keeps running: a later period sends nothing.
        sent.clear();
        QTest::qWait(700);
        QVERIFY(sent.isEmpty());
        checkBoxesSawFinalState();
    }

    // A peer that accepts the TCP connection and never answers; then no peer at all.
    void noAnswer()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        openWindow(0, QString::number(silent.serverPort()));
        clickConnect();
        QTRY_COMPARE_WITH_TIMEOUT(ui.texts(), QStringList{QStringLiteral("通信超时，请检查相应的接口 !")}, 6000);
        QCOMPARE(ui.shots.at(0).parent, window);
        QCOMPARE(window->windowTitle(), mixerTitle());
        checkDisconnected();
        checkBoxesSawFinalState();
    }

    void connectionRefusedByTheSystem()
    {
        quint16 port = 0;
        {
            QTcpServer gone;
            QVERIFY(gone.listen(QHostAddress::LocalHost));
            port = gone.serverPort();
        }
        openWindow(0, QString::number(port));
        clickConnect();
        QTRY_COMPARE_WITH_TIMEOUT(ui.texts(), QStringList{QStringLiteral("conn err!")}, 5000);
        checkDisconnected();
        checkBoxesSawFinalState();
    }

    // The console ends the connection: by its messages, or by going away.
    void consoleEnds_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("F1 00 7E") << QByteArray::fromHex("f1007e") << QStringList();
        QTest::newRow("F1 F2 7E update error") << QByteArray::fromHex("f1f27e")
                                               << QStringList{QStringLiteral("数据更新异常!")};
        QTest::newRow("F1 F0 7E") << QByteArray::fromHex("f1f07e") << QStringList{QStringLiteral("联机失败!")};
    }
    void consoleEnds()
    {
        QFETCH(QByteArray, message);
        QFETCH(QStringList, boxes);
        QVERIFY(startSim({}));
        openWindow(0, sim->port());
        connectFully();
        ui.clear();
        ui.shots.clear();
        window->replyDispatcher()->dispatch(message);
        QCOMPARE(ui.texts(), boxes);
        QCOMPARE(window->windowTitle(), mixerTitle());
        checkDisconnected();
        QTRY_VERIFY(sim->count(QStringLiteral("-- peer disconnected")) >= 1);
        checkBoxesSawFinalState();
    }

    void consoleGoesAway()
    {
        // The simulator cuts the line right after its acceptance.
        QVERIFY(startSim({QStringLiteral("--cut-after"), QStringLiteral("2")}));
        openWindow(0, sim->port());
        clickConnect();
        QTRY_COMPARE_WITH_TIMEOUT(ui.texts(), QStringList{QStringLiteral("通信超时，请检查相应的接口 !")}, 8000);
        QCOMPARE(window->windowTitle(), mixerTitle());
        checkDisconnected();
        checkBoxesSawFinalState();
    }

    // A scene recall on the console makes it ask for a fresh download.
    void consoleRequestedDownload()
    {
        QVERIFY(startSim({}));
        openWindow(0, sim->port());
        connectFully();
        for (int code : {int(BuildCode::SceneStore), int(BuildCode::SceneRecall)}) {
            const BuiltFrame built = AllData::buildFrame(Side::Console, code, 0xF3, 1, -1);
            QVERIFY(!built.isEmpty());
            emit window->CommunicationWrite(built.check, built.frame);
        }
        QTRY_COMPARE_WITH_TIMEOUT(sim->received("fff200"), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(sim->count(QStringLiteral(" TX frame seq=\\d+ f200")), 2, 5000);
        QTRY_COMPARE(window->connectionPhase(), ConnectionPhase::Connected);
        QVERIFY(window->isEnabled());
        QVERIFY(timer("heartbeatTimer")->isActive());
        QVERIFY(!timer("detectionTimer")->isActive());
        QCOMPARE(window->windowTitle(), connectedTitle());
        // The completion box belongs to the first download only.
        QTest::qWait(200);
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("数据更新完成!")});
        checkBoxesSawFinalState();
    }

    // The heartbeat's acknowledgements never come: the link gives up, the window
    // is disconnected, and it connects again.
    void droppedAcknowledgements()
    {
        QVERIFY(startSim({QStringLiteral("--meters"), QStringLiteral("0"), QStringLiteral("--drop-acks"),
                          QStringLiteral("5"), QStringLiteral("--drop-acks-after"), QStringLiteral("3")}));
        openWindow(0, sim->port());
        connectFully();
        QTRY_COMPARE_WITH_TIMEOUT(ui.texts().size(), 2, 8000);
        QCOMPARE(ui.texts().at(1), QStringLiteral("通信超时，请检查相应的接口 !"));
        QVERIFY(sim->count(QStringLiteral(" TX ack seq=\\d+ dropped")) >= 5);
        // Five transmissions of the heartbeat before the link gave up.
        QVERIFY(sim->count(QStringLiteral(" RX frame seq=\\d+ fa( |$)")) >= 5);
        QCOMPARE(window->windowTitle(), mixerTitle());
        checkDisconnected();
        checkBoxesSawFinalState();

        // Usable: the next attempt connects (the simulator counts its faults per connection).
        ui.clear();
        ui.shots.clear();
        connectFully();
        QCOMPARE(window->windowTitle(), connectedTitle());
        QCOMPARE(sim->received("fff200"), 2);
    }

    // The serial candidates come first: one that cannot be opened is skipped,
    // the pseudo-terminal answers.
    void serialCandidate()
    {
        QVERIFY(startSim({}, true));
        const QString pty = sim->address();
        QVERIFY(pty.startsWith(QLatin1Char('/')));
        MainWindow::setPortEnumerator(std::make_shared<communication::FixedPortEnumerator>(
            QStringList{QStringLiteral("/nonexistent/tty-vantrel"), pty}));
        openWindow(0, QStringLiteral("1"));
        connectFully();
        QCOMPARE(window->windowTitle(), connectedTitle());
        QCOMPARE(link()->linkKind(), int(communication::CommunicationExecute::SerialLink));
        QCOMPARE(window->replyDispatcher()->linkType(), int(ReplyDispatcher::LinkSerial));
        QCOMPARE(sim->received("fff7"), 1);
        QCOMPARE(sim->received("fff200"), 1);
        clickConnect();
        QTRY_COMPARE_WITH_TIMEOUT(window->connectionPhase(), ConnectionPhase::Disconnected, 3000);
        // A newer disconnect message replaces one still waiting in the link.
        QTRY_VERIFY(sim->received("f000") >= 1);
        QCOMPARE(sentCount("f000"), 5);
        checkDisconnected();
        checkBoxesSawFinalState();
    }

    // The serial line hangs up. While downloading the device is lost; while still
    // identifying the loss is ignored and the reply time-out ends the attempt,
    // which moves on to the network (nothing listens there here).
    void serialDeviceLost_data()
    {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QString>("box");
        // Without meters the third frame is the first dump part, which the simulator
        // sends only after the program asked for it, so after it took the acceptance.
        QTest::newRow("during the download")
            << QStringList{QStringLiteral("--meters"), QStringLiteral("0"), QStringLiteral("--dump-chunk"),
                           QStringLiteral("64"), QStringLiteral("--cut-after"), QStringLiteral("3")}
            << QStringLiteral("USB断开 !");
        QTest::newRow("while identifying")
            << QStringList{QStringLiteral("--cut-before"), QStringLiteral("1")} << QStringLiteral("conn err!");
    }
    void serialDeviceLost()
    {
        QFETCH(QStringList, simArgs);
        QFETCH(QString, box);
        // A loaded machine may take a while to notice the hang-up; the download's
        // own time-out must not come first.
        const ConnectionTiming shortTiming = MainWindow::connectionTiming();
        ConnectionTiming t = shortTiming;
        t.downloadMs = 20000;
        MainWindow::setConnectionTiming(t);
        const auto restore = qScopeGuard([shortTiming] { MainWindow::setConnectionTiming(shortTiming); });
        QVERIFY(startSim(simArgs, true));
        MainWindow::setPortEnumerator(
            std::make_shared<communication::FixedPortEnumerator>(QStringList{sim->address()}));
        openWindow(0, QStringLiteral("1"));
        clickConnect();
        QTRY_COMPARE_WITH_TIMEOUT(ui.texts(), QStringList{box}, 20000);
        QCOMPARE(ui.shots.at(0).parent, window);
        const bool lostConnected = box == QStringLiteral("USB断开 !");
        if (lostConnected)
            QCOMPARE(window->windowTitle(), mixerTitle());
        QCOMPARE(sentCount("fff200"), lostConnected ? 1 : 0);
        checkDisconnected();
        checkBoxesSawFinalState();
    }

    // Failures that arrive late: during the user's disconnect and after it, a
    // give-up, a lost device and the reply time-out change nothing.
    void lateFailuresIgnored()
    {
        QVERIFY(startSim({}));
        openWindow(0, sim->port());
        connectFully();
        ui.clear();
        ui.shots.clear();
        const auto lateFailures = [this] {
            emit link()->exception_signals(-2);
            emit link()->exception_signals(-3);
            QVERIFY(QMetaObject::invokeMethod(window, "CommunicationDetection"));
        };
        clickConnect();
        QCOMPARE(window->connectionPhase(), ConnectionPhase::Disconnecting);
        lateFailures();
        QCOMPARE(window->connectionPhase(), ConnectionPhase::Disconnecting);
        QTRY_COMPARE_WITH_TIMEOUT(window->connectionPhase(), ConnectionPhase::Disconnected, 3000);
        QCOMPARE(sentCount("f000"), 5);
        const int sentBefore = sent.size();
        lateFailures();
        QTest::qWait(200);
        QCOMPARE(sent.size(), sentBefore);
        QVERIFY(ui.boxes.isEmpty());
        checkDisconnected();
    }

    // A picture of the connected K32 window; VANTREL_SCREENSHOT names a file to
    // keep it for a person to look at (best under a real display server).
    void screenshot()
    {
        QTemporaryDir scratch;
        QString out = qEnvironmentVariable("VANTREL_SCREENSHOT");
        if (out.isEmpty())
            out = scratch.filePath(QStringLiteral("connected.png"));
        MainWindow::setConnectionTiming(ConnectionTiming());
        QVERIFY(startSim({QStringLiteral("--units"), QStringLiteral("A")}));
        openWindow(0, sim->port());
        window->resize(1600, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        connectFully();
        QTest::qWait(1500);  // a few meter frames
        QVERIFY(window->grab().save(out));
        ConnectionTiming t = MainWindow::connectionTiming();
        t.identifyMs = 1500;
        t.connectMs = 1500;
        t.downloadMs = 4000;
        t.consoleDownloadMs = 4000;
        t.heartbeatMs = 300;
        MainWindow::setConnectionTiming(t);
    }

    // Replies out of their state, and replies too short for their bytes.
    void strayAndShortReplies()
    {
        openWindow(0, QStringLiteral("1"));
        ReplyDispatcher *d = window->replyDispatcher();
        // Idle: an identity reply or an acceptance starts nothing.
        for (const char *hex : {"f71232", "f1f07f", "f1f0", "f1", "f7", "f712", "f1007f", "f1f27e"})
            d->dispatch(QByteArray::fromHex(hex));
        QVERIFY(sent.isEmpty());
        QVERIFY(ui.boxes.isEmpty());
        QCOMPARE(window->connectionPhase(), ConnectionPhase::Disconnected);
        QCOMPARE(window->isConnected(), 0);

        // Identifying against a silent peer: a short identity reply is ignored,
        // a full one moves on; the acceptance counts only after that.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        NetworkTarget.port = QString::number(silent.serverPort());
        clickConnect();
        QTRY_COMPARE(window->connectionPhase(), ConnectionPhase::Identifying);
        QCOMPARE(sentCount("fff7"), 1);
        d->dispatch(QByteArray::fromHex("f1f07f"));
        QCOMPARE(window->isConnected(), 0);
        d->dispatch(QByteArray::fromHex("f712"));
        QCOMPARE(window->connectionPhase(), ConnectionPhase::Identifying);
        QVERIFY(ui.boxes.isEmpty());
        d->dispatch(QByteArray::fromHex("f71232"));
        QCOMPARE(window->connectionPhase(), ConnectionPhase::Connecting);
        QCOMPARE(sentCount("f07f"), 1);
        d->dispatch(QByteArray::fromHex("f1f0"));
        QCOMPARE(window->isConnected(), 0);
        d->dispatch(QByteArray::fromHex("f1f07f"));
        QCOMPARE(window->isConnected(), 1);
        QCOMPARE(window->connectionPhase(), ConnectionPhase::Downloading);
        QCOMPARE(sentCount("fff200"), 1);
        // A second acceptance or identity reply while downloading changes nothing.
        d->dispatch(QByteArray::fromHex("f1f07f"));
        d->dispatch(QByteArray::fromHex("f71332"));
        QCOMPARE(sentCount("fff200"), 1);
        QCOMPARE(sentCount("f07f"), 1);
        QCOMPARE(generationFlag, 0);
        // The PC's identity is answered in any state.
        d->dispatch(QByteArray::fromHex("fff7"));
        QCOMPARE(sent.last(), QByteArray::fromHex("f70c02"));
        QVERIFY(ui.boxes.isEmpty());
    }
};

QTEST_MAIN(TestE2eConnection)
#include "tst_e2e_connection.moc"
