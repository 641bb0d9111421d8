// A user who starts the program from a terminal sees nothing there unless
// something is wrong: the real start (model choice on the login dialog),
// connecting to console-sim on 127.0.0.1 with both expander units, opening
// unit A's page, disconnecting and closing the window write no message at
// all. A message handler collects whatever would have reached the terminal.
#include "tst_e2e_connection_sim.h"

#include "K_selectview.h"
#include "communicationexecute.h"
#include "loginwindow.h"
#include "mainwindow.h"
#include "portenumerator.h"
#include "slaveA_mainview.h"
#include "storefixture.h"
#include "uiservices.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {
QStringList &written()
{
    static QStringList lines;
    return lines;
}

void collect(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    written() << QStringLiteral("[%1] %2").arg(QLatin1String(context.category ? context.category : ""), text);
}

// Collects for its lifetime, also when a check returns early.
struct Collecting {
    QtMessageHandler previous = qInstallMessageHandler(collect);
    ~Collecting() { qInstallMessageHandler(previous); }
};
}  // namespace

class TestE2eQuiet : public QObject {
    Q_OBJECT

private slots:
    void runWritesNothing_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("K32") << int(Store::K32);
        QTest::newRow("K20") << int(Store::K20);
    }
    void runWritesNothing()
    {
        QFETCH(int, model);
        E2eWorkDir work;
        RecordingUiServices ui;
        ScopedUiServices scopedUi(&ui);
        MainWindow::setConnectionTiming(e2eTiming());
        MainWindow::setPortEnumerator(std::make_shared<communication::FixedPortEnumerator>(QStringList()));

        E2eSim sim;
        const char *const names[3] = {"K32", "K24", "K20"};
        QVERIFY(sim.start({QStringLiteral("--model"), QLatin1String(names[model]), QStringLiteral("--units"),
                           QStringLiteral("A,B")}));
        StoreFixture::reset(model);
        work.pointAt(sim.port());

        written().clear();
        {
            Collecting collecting;
            Loginwindow login;
            login.setVersionTexts();
            login.MainWindow_Select(model);
            QPointer<MainWindow> window = qobject_cast<MainWindow *>(login.mainWindow());
            QVERIFY(window);
            QCOMPARE(NetworkTarget.ip, QStringLiteral("127.0.0.1"));  // never the console's own address

            auto *connectAction = window->findChild<QAction *>(QStringLiteral("actionConnect"));
            auto *menu = window->findChild<QMenu *>(QStringLiteral("menuUnits"));
            auto *entryA = window->findChild<QAction *>(QStringLiteral("actionUnitA"));
            QVERIFY(connectAction && menu && entryA);
            connectAction->trigger();
            // The first start labels the program in English.
            QTRY_VERIFY_WITH_TIMEOUT(ui.texts().contains(QStringLiteral("Data update completed!")), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(menu->menuAction()->isVisible(), 3000);

            auto *overview = window->findChild<K_SelectView *>();
            QVERIFY(overview);
            QVERIFY(QMetaObject::invokeMethod(overview, "enterInterface", Qt::DirectConnection, Q_ARG(int, 0)));
            entryA->trigger();
            auto *container = window->findChild<SlaveAmainview *>();
            QVERIFY(container);
            QTRY_VERIFY_WITH_TIMEOUT(container->isVisible(), 3000);
            QTRY_VERIFY_WITH_TIMEOUT(window->isEnabled(), 5000);  // the unit's data arrived

            connectAction->trigger();
            QTRY_COMPARE_WITH_TIMEOUT(window->connectionPhase(), ConnectionPhase::Disconnected, 3000);
            QMetaObject::invokeMethod(communication::CommunicationExecute::instance(), "Close",
                                      Qt::BlockingQueuedConnection);
            window->close();  // deletes itself
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QVERIFY(!window);
        }
        MainWindow::setPortEnumerator(nullptr);
        MainWindow::setConnectionTiming(ConnectionTiming());
        QVERIFY2(written().isEmpty(), qPrintable(written().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestE2eQuiet)
#include "tst_e2e_quiet.moc"
