// How long "Connect" takes to reach "数据更新完成!" against console-sim on
// loopback, per model, with the program's own timers, and how much of it is
// spent waiting for the link's 100 ms tick. Prints the figures; asserts only
// that the connection completes.
//
// The split comes from the simulator's log: every gap between a frame the
// simulator sent and the program's answer to it (its acknowledgement, or the
// next request) is time on the program's side, which is almost all waiting for
// the link's next read tick.
#include "tst_e2e_connection_sim.h"

#include "communicationexecute.h"
#include "mainwindow.h"
#include "portenumerator.h"
#include "storefixture.h"
#include "uiservices.h"

#include <QAction>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {
const char *const kTitles[3] = {"32-Digital Mixer", "24-Digital Mixer", "20-Digital Mixer"};
const char *const kModelArg[3] = {"K32", "K24", "K20"};

struct Split {
    qint64 programSide = 0;  // from a simulator frame to the program's ack or next request
    int simFrames = 0;
};

// Walks the log: after each frame the simulator sent, the first thing the program
// sent back (an acknowledgement or a frame) ends the program's turn.
Split splitOf(const QStringList &log)
{
    static const QRegularExpression tx(QStringLiteral("^(\\d+) TX frame "));
    static const QRegularExpression rx(QStringLiteral("^(\\d+) RX (frame|ack) "));
    Split s;
    qint64 waitingSince = -1;
    for (const QString &line : log) {
        const auto t = tx.match(line);
        if (t.hasMatch()) {
            ++s.simFrames;
            if (waitingSince < 0)
                waitingSince = t.captured(1).toLongLong();
            continue;
        }
        const auto r = rx.match(line);
        if (r.hasMatch() && waitingSince >= 0) {
            s.programSide += r.captured(1).toLongLong() - waitingSince;
            waitingSince = -1;
        }
    }
    return s;
}
}  // namespace

class TestE2eConnectionTiming : public QObject {
    Q_OBJECT
    RecordingUiServices ui;

private slots:
    void connectToCompletion_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("K32") << 0;
        QTest::newRow("K24") << 1;
        QTest::newRow("K20") << 2;
    }
    void connectToCompletion()
    {
        QFETCH(int, model);
        E2eWorkDir work;
        ScopedUiServices scoped(&ui);
        ui.clear();
        MainWindow::setConnectionTiming(ConnectionTiming());
        MainWindow::setPortEnumerator(std::make_shared<communication::FixedPortEnumerator>(QStringList()));

        E2eSim sim;
        // Meters off so that the log holds the connection's own traffic only.
        QVERIFY(sim.start({QStringLiteral("--model"), QLatin1String(kModelArg[model]), QStringLiteral("--meters"),
                           QStringLiteral("0")}));
        StoreFixture::reset(model);
        ModelTitle = QLatin1String(kTitles[model]);
        VersionText = QStringLiteral("1.0.0");
        work.pointAt(sim.port());
        auto window = std::make_unique<MainWindow>();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        QCOMPARE(NetworkTarget.ip, QStringLiteral("127.0.0.1"));

        QElapsedTimer clock;
        clock.start();
        window->findChild<QAction *>(QStringLiteral("actionConnect"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(ui.texts().contains(QStringLiteral("数据更新完成!")), 20000);
        const qint64 total = clock.elapsed();

        const Split split = splitOf(sim.log());
        qInfo("%s: Connect -> completion %lld ms; %d frames from the console; program side %lld ms "
              "(%.0f%%, waiting for the %d ms link tick)",
              kModelArg[model], total, split.simFrames, split.programSide,
              total > 0 ? 100.0 * double(split.programSide) / double(total) : 0.0,
              communication::CommunicationExecute::TickMs);

        QMetaObject::invokeMethod(communication::CommunicationExecute::instance(), "Close",
                                  Qt::BlockingQueuedConnection);
        MainWindow::setPortEnumerator(nullptr);
    }
};

QTEST_MAIN(TestE2eConnectionTiming)
#include "tst_e2e_connection_timing.moc"
