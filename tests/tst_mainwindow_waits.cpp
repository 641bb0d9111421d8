// While the program waits on the user (a question, a file dialog, a dialog run
// with exec(), a box) reports, meter frames and a lost link go on arriving.
// Through the main window, connected over an in-memory link and fed through
// its receive path: an edit acts on what the user saw when it asked, and on
// nothing once the link it was asked on is gone; a box a message raises shows
// after the message; a lost connection leaves no units menu, no held window
// and no push waiting for the next connection.
#include "tst_mainwindow_session.h"

#include "K_selectview.h"
#include "alldata.h"
#include "buildcodes.h"
#include "copyview.h"
#include "inputview.h"
#include "load_save.h"
#include "portenumerator.h"
#include "mainview.h"
#include "replydispatcher.h"
#include "selectstrips.h"
#include "slaveA_mainview.h"
#include "slaveA_selectview.h"
#include "slavemainview.h"
#include "slaveselectview.h"

// Form headers by macro, so that the build does not look for .ui files of them.
#define SELECTVIEW_FORM_HEADER "ui_selectview.h"
#include SELECTVIEW_FORM_HEADER
#define SLAVESELECTVIEW_FORM_HEADER "ui_slaveselectview.h"
#include SLAVESELECTVIEW_FORM_HEADER
#define COPYVIEW_FORM_HEADER "ui_copyview.h"
#include COPYVIEW_FORM_HEADER

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

using namespace MainWindowTest;
using communication::CommunicationExecute;

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }
QByteArray consoleTables()
{
    return QByteArray(reinterpret_cast<const char *>(channelTable), sizeof channelTable) +
           QByteArray(reinterpret_cast<const char *>(outputTable), sizeof outputTable);
}

enum Asker { ConsoleInput, InputLink, ConsoleOverview, UnitInput, UnitOverview };
enum Change { Nothing, Report, UnitEntered, LinkLost, LinkLostAndBack, ItemChanged, PageHidden };

}  // namespace

class TestMainWindowWaits : public QObject {
    Q_OBJECT
    Environment env;
    WaitingServices services;
    Session session{env};

    static void receive(MainWindow *w, const QByteArray &payload) { Session::receive(w, payload); }
    void connect(MainWindow *w) { session.connect(w); }
    static void loseLink(MainWindow *w) { Session::loseLink(w); }
    MainWindow *connectedWindow(bool units = true)
    {
        MainWindow *w = session.connectedWindow(units);
        services.clear();
        return w;
    }
    QList<QByteArray> sent() const { return session.sent(); }
    void clearSent() { session.clearSent(); }
    static CommunicationExecute *link() { return Session::link(); }

    // The page that asks, shown, and its button.
    QAbstractButton *showAsker(MainWindow *w, int asker)
    {
        auto *mainView = w->findChild<MainView *>();
        auto *overviewA = w->findChild<SlaveAselectview *>();
        switch (asker) {
        case ConsoleInput:
        case InputLink:
            QMetaObject::invokeMethod(w, "enterInterface", Q_ARG(int, asker == InputLink ? 2 : 0));
            return mainView->page(MainView::MonoPage)
                ->findChild<QAbstractButton *>(asker == InputLink ? "toolButton_Link" : "toolButton_48V");
        case ConsoleOverview:
            return w->findChild<K_SelectView *>()->form()->mono[0].phantom;
        case UnitInput:
            w->findChild<QAction *>(QStringLiteral("actionUnitA"))->trigger();
            overviewA->all_Button_enter_slot(0);
            return w->findChild<SlaveAmainview *>()->currentPage()->findChild<QAbstractButton *>("toolButton_48V");
        case UnitOverview:
            w->findChild<QAction *>(QStringLiteral("actionUnitA"))->trigger();
            return overviewA->form()->channel[0].phantom;
        }
        return nullptr;
    }

    QByteArray askerTables(int asker) const
    {
        if (asker == UnitInput || asker == UnitOverview)
            return QByteArray(reinterpret_cast<const char *>(Store::unit(1)), sizeof(UnitTables));
        return consoleTables();
    }

    // A scene file whose CH1 fader is `fader`; the store is left as it was.
    QString sceneFile(int fader)
    {
        const QString path = env.dir.filePath(QStringLiteral("scene.dr"));
        const int kept = channelTable[0][ChannelWord::Fader];
        channelTable[0][ChannelWord::Fader] = fader;
        qint64 written = 0;
        const bool ok = AllData::writeSceneFile(path, &written);
        channelTable[0][ChannelWord::Fader] = kept;
        return ok ? path : QString();
    }

private slots:
    void initTestCase() { Session::setUpCase(); }
    void cleanupTestCase() { Session::tearDownCase(); }
    void init() { session.setUp(&services); }
    void cleanup() { session.tearDown(); }

    // The five questions. A report that sets what the click asked for while
    // the question is open: Yes stores the asked-for value and never sends
    // its opposite. Nothing changes: Yes acts.
    void questionActsOnTheClick_data()
    {
        QTest::addColumn<int>("asker");
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QList<QByteArray>>("expected");
        const QList<QByteArray> none;
        QTest::newRow("input 48V, nothing changes") << int(ConsoleInput) << QByteArray() << QList<QByteArray>{hex("16007f")};
        QTest::newRow("input 48V, reported on") << int(ConsoleInput) << hex("16007f") << none;
        QTest::newRow("input link, nothing changes") << int(InputLink) << QByteArray() << QList<QByteArray>{hex("fb0203")};
        QTest::newRow("input link, reported linked") << int(InputLink) << hex("fb0203") << none;
        QTest::newRow("overview 48V, nothing changes")
            << int(ConsoleOverview) << QByteArray() << QList<QByteArray>{hex("16007f")};
        QTest::newRow("overview 48V, reported on") << int(ConsoleOverview) << hex("16007f") << none;
        QTest::newRow("unit A input 48V, nothing changes")
            << int(UnitInput) << QByteArray() << QList<QByteArray>{hex("e20116007f")};
        QTest::newRow("unit A input 48V, reported on") << int(UnitInput) << hex("e20116007f") << none;
        QTest::newRow("unit A overview 48V, nothing changes")
            << int(UnitOverview) << QByteArray() << QList<QByteArray>{hex("e20116007f")};
        QTest::newRow("unit A overview 48V, reported on") << int(UnitOverview) << hex("e20116007f") << none;
    }
    void questionActsOnTheClick()
    {
        QFETCH(int, asker);
        QFETCH(QByteArray, report);
        QFETCH(QList<QByteArray>, expected);
        MainWindow *w = connectedWindow();
        linkMode = 0;
        channelTable[0][ChannelWord::Phantom] = 0;
        Store::unitChannel(1, 0)->w[ChannelWord::Phantom] = 0;
        QAbstractButton *button = showAsker(w, asker);
        QVERIFY(button && button->isVisible());
        clearSent();
        if (!report.isEmpty())
            services.whileOpen = [this, w, report] { receive(w, report); };

        button->click();

        QVERIFY(services.texts().contains(asker == InputLink ? u("正在操作Linked？") : u("正在操作48V？")));
        QCOMPARE(sent(), expected);
        if (asker == InputLink) {
            QCOMPARE(channelTable[2][ChannelWord::LinkPartner], 3);
            QCOMPARE(channelTable[3][ChannelWord::LinkPartner], 2);
        } else if (asker == UnitInput || asker == UnitOverview) {
            QCOMPARE(Store::unitChannel(1, 0)->w[ChannelWord::Phantom], 127);
        } else {
            QCOMPARE(channelTable[0][ChannelWord::Phantom], 127);
        }
    }

    // The console's input page and overview: what the question relied on
    // changed while it was open; Yes stores and sends nothing.
    void questionRechecks_data()
    {
        QTest::addColumn<int>("asker");
        QTest::addColumn<int>("change");
        for (int asker : {int(ConsoleInput), int(ConsoleOverview)}) {
            const char *page = asker == ConsoleInput ? "input" : "overview";
            QTest::addRow("%s, nothing changes", page) << asker << int(Nothing);
            QTest::addRow("%s, unit A entered", page) << asker << int(UnitEntered);
            QTest::addRow("%s, link lost", page) << asker << int(LinkLost);
            QTest::addRow("%s, link lost and connected again", page) << asker << int(LinkLostAndBack);
            QTest::addRow("%s, page hidden", page) << asker << int(PageHidden);
        }
        QTest::newRow("input, item changed") << int(ConsoleInput) << int(ItemChanged);
    }
    void questionRechecks()
    {
        QFETCH(int, asker);
        QFETCH(int, change);
        MainWindow *w = connectedWindow();
        channelTable[0][ChannelWord::Phantom] = 0;
        channelTable[1][ChannelWord::Phantom] = 0;
        QAbstractButton *button = showAsker(w, asker);
        auto *mainView = w->findChild<MainView *>();
        services.whileOpen = [&] {
            switch (change) {
            case UnitEntered:
                w->findChild<QAction *>(QStringLiteral("actionUnitA"))->trigger();
                break;
            case LinkLost:
                loseLink(w);
                break;
            case LinkLostAndBack:
                loseLink(w);
                connect(w);
                clearSent();
                break;
            case ItemChanged:
                mainView->SelectItem(1);
                break;
            case PageHidden:
                if (asker == ConsoleInput)
                    QMetaObject::invokeMethod(w, "enterSelectWindow");
                else
                    QMetaObject::invokeMethod(w, "enterInterface", Q_ARG(int, 0));
                break;
            default:
                break;
            }
        };
        Store::clearMeters();  // a failure reset clears them
        const QByteArray before = consoleTables();
        clearSent();

        button->click();

        const bool acts = change == Nothing;
        QCOMPARE(sent(), acts ? QList<QByteArray>{hex("16007f")} : QList<QByteArray>());
        QCOMPARE(consoleTables() != before, acts);
    }

    // The link is lost while the scene file dialog is open: nothing is stored
    // or sent, no push waits for the next connection, and a recall there
    // reads the console's state.
    void sceneImportLinkLost_data()
    {
        QTest::addColumn<bool>("back");
        QTest::newRow("link lost") << false;
        QTest::newRow("link lost and connected again") << true;
    }
    void sceneImportLinkLost()
    {
        QFETCH(bool, back);
        MainWindow *w = connectedWindow(false);
        channelTable[0][ChannelWord::Fader] = 10;
        services.openFileName = sceneFile(200);
        QVERIFY(!services.openFileName.isEmpty());
        services.wait = WaitingServices::OpenFile;
        services.whileOpen = [this, w, back] {
            loseLink(w);
            if (back)
                connect(w);
        };
        const QByteArray before = consoleTables();
        auto *scenes = w->findChild<Load_Save *>();
        w->findChild<QAction *>(QStringLiteral("actionLoad"))->trigger();
        QVERIFY(scenes->isVisible());
        QSignalSpy pushes(scenes, SIGNAL(CommunicationWrite(QByteArray, QByteArray)));

        scenes->modeButton(Load_Save::FileButtonId)->click();

        QCOMPARE(services.fileRequests.size(), 1);
        QCOMPARE(consoleTables(), before);
        QCOMPARE(channelTable[0][ChannelWord::Fader], 10);
        QVERIFY(pushes.isEmpty());
        QCOMPARE(PcCallFlag, 0);
        // Connected again meanwhile, the user is told that the connection changed.
        QCOMPARE(services.texts().contains(u("请在联机状态使用!")), !back);
        QCOMPARE(services.texts().contains(u("连接已改变，请重新操作!")), back);
        if (back)
            return;

        // The next connection: the console answers a recall by asking for its
        // state to be read, not by confirming a push.
        services = WaitingServices();
        connect(w);
        clearSent();
        w->findChild<QAction *>(QStringLiteral("actionLoad"))->trigger();
        scenes->modeButton(0)->click();
        QCOMPARE(sent(), QList<QByteArray>{hex("f30101")});
        receive(w, hex("f1007f"));
        QCOMPARE(sent().size(), 2);
        QVERIFY(sent().contains(session.stateRequest));
        QCOMPARE(channelTable[0][ChannelWord::Fader], 10);
        QCOMPARE(w->connectionPhase(), ConnectionPhase::Downloading);
    }

    // The copy dialog opened on CH5: the link lost while it is open makes OK
    // copy and send nothing, and say why; with the link kept OK copies CH5.
    void copyLinkLost_data()
    {
        QTest::addColumn<bool>("lost");
        QTest::newRow("link kept") << false;
        QTest::newRow("link lost") << true;
    }
    void copyLinkLost()
    {
        QFETCH(bool, lost);
        MainWindow *w = connectedWindow(false);
        for (int w2 = 0; w2 < ChannelWord::Count; ++w2)
            channelTable[4][w2] = channelTable[0][w2] + 1;
        channelTable[4][ChannelWord::LinkPartner] = 100;
        channelTable[6][ChannelWord::LinkPartner] = 100;
        QMetaObject::invokeMethod(w, "enterInterface", Q_ARG(int, 4));
        auto *page = qobject_cast<InputView *>(w->findChild<MainView *>()->page(MainView::MonoPage));
        QVERIFY(page);
        Copyview *copy = page->copyDialog();
        services.onExec = [&](QDialog *dialog) {
            dialog->show();
            if (lost)
                loseLink(w);
            copy->form()->channelButton(6)->click();
            copy->form()->PushButton_OK->click();
            return int(QDialog::Accepted);
        };
        Store::clearMeters();  // a failure reset clears them
        const QByteArray before = consoleTables();
        const ChannelRecord source = channelTable[4];
        clearSent();

        page->findChild<QAbstractButton *>("toolButton_Copy")->click();

        QCOMPARE(copy->windowTitle(), QStringLiteral("CH5 Copy to"));
        if (lost) {
            QCOMPARE(consoleTables(), before);
            QVERIFY(sent().isEmpty());
            QVERIFY(services.texts().contains(u("请在联机状态使用!")));
        } else {
            QCOMPARE(channelTable[6][ChannelWord::Gain], source[ChannelWord::Gain]);
            QCOMPARE(sent(), QList<QByteArray>{hex("f60406")});
        }
    }

    // The box about a lost unit opens after the meter frame is handled; the
    // link lost while it is open leaves no units menu and a usable window.
    void unitLostBoxLinkLost()
    {
        MainWindow *w = connectedWindow();
        auto *menu = w->findChild<QMenu *>(QStringLiteral("menuUnits"));
        auto *entryB = w->findChild<QAction *>(QStringLiteral("actionUnitB"));
        QVERIFY(menu->menuAction()->isVisible());
        services.wait = WaitingServices::Box;
        services.boxText = u("从机A连接已断开!");
        services.whileOpen = [this, w] { loseLink(w); };

        receive(w, meterFrame(Store::K32, false, true));
        QVERIFY(!services.texts().contains(services.boxText));  // not inside the frame's handling
        QTRY_VERIFY(services.texts().contains(services.boxText));

        QVERIFY(!menu->menuAction()->isVisible());
        QVERIFY(w->isEnabled());
        // Unit B, present by the last frame but never loaded, is not asked for.
        clearSent();
        entryB->trigger();
        QVERIFY(w->isEnabled());
        QVERIFY(sent().isEmpty());
        QVERIFY(!w->findChild<QLabel *>(QStringLiteral("busyLabel"))->isVisible());
        // A reply time-out after the connection is gone releases the window.
        w->setEnabled(false);
        QVERIFY(QMetaObject::invokeMethod(w, "CommunicationDetection", Qt::DirectConnection));
        QVERIFY(w->isEnabled());
    }
};

QTEST_MAIN(TestMainWindowWaits)
#include "tst_mainwindow_waits.moc"
