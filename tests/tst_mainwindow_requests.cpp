// The requests the window makes of the console reach the console whatever page
// is shown, and the boxes around a connection come where they belong. Through
// the main window, connected over an in-memory link and fed through its receive
// path: a re-read the console asks for, a scene recall and a reconnection after
// the console ended the connection each end in a download that completes, with
// a console page or a unit's page in view; a box that says something was done
// follows what went out. The console's tool dialogs, left open while the user
// enters a unit, still speak to the console.
#include "tst_mainwindow_session.h"

#include "K_feedbackdialog.h"
#include "dca.h"
#include "dslider.h"
#include "dumpcodec.h"
#include "framereceiver.h"
#include "buildcodes.h"
#include "portenumerator.h"
#include "eff_view.h"
#include "loadfxmode.h"
#include "slaveA_mainview.h"
#include "slaveA_selectview.h"
#include "slaveB_mainview.h"
#include "slaveB_selectview.h"
#include "slaveeff_view.h"

#include <QMenu>
#include <QPushButton>
#include <QTimer>

using namespace MainWindowTest;
using communication::CommunicationExecute;

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }

enum Shown { ConsoleOverview, ConsoleInput, UnitAInput, UnitAOverview, UnitBInput, UnitBOverview };
enum Request { Reread, SceneRecall, ConsoleEndThenConnect };
enum ToolEdit { DcaMute, DcaFader, DcaMember, DcaClear, FbMain, FbBandSwitch, FbBandGain, FbInsert };
enum Change { NoChange, ConsoleEnd, LinkLost, LinkLostAndBack, UserDisconnect, UnitLost, OtherReturn };

const char *shownName(int shown)
{
    static const char *names[] = {"console overview", "console input", "unit A input",
                                  "unit A overview",  "unit B input",  "unit B overview"};
    return names[shown];
}

// The console's end of the in-memory link: reads every frame the link wrote
// and acknowledges it, letting the link read the acknowledgement and send what
// waits behind, until nothing more comes.
class ConsoleReader {
public:
    explicit ConsoleReader(communication::MemoryDeviceFactory &factory) : factory(factory) {}

    // The payloads that reached the console since the last call (heartbeats left out).
    QList<QByteArray> take()
    {
        QList<QByteArray> payloads;
        for (int round = 0; round < 64; ++round) {
            // Queued behind the window's writes: the link has taken them when it ticks.
            auto *link = CommunicationExecute::instance();
            QMetaObject::invokeMethod(link, [link] { link->tick(); }, Qt::BlockingQueuedConnection);
            bool any = false;
            for (const communication::ReceivedItem &item : receiver.feed(factory.peer()->readAll())) {
                if (item.kind != communication::ReceivedItem::Frame)
                    continue;
                any = true;
                if (item.sequence != 0)
                    factory.peer()->write(FrameAssembly::ackCheckFor(item.sequence));
                if (item.bytes != QByteArray(1, char(MsgByte::Heartbeat)))
                    payloads << item.bytes;
            }
            if (!any && CommunicationExecute::instance()->sendQueue().idle())
                break;
        }
        return payloads;
    }

private:
    communication::MemoryDeviceFactory &factory;
    communication::FrameReceiver receiver;
};

}  // namespace

class TestMainWindowRequests : public QObject {
    Q_OBJECT
    Environment env;
    WaitingServices services;
    Session session{env};

    static void receive(MainWindow *w, const QByteArray &payload) { Session::receive(w, payload); }
    static CommunicationExecute *link() { return Session::link(); }

    MainWindow *connectedWindow(bool units = true)
    {
        MainWindow *w = session.connectedWindow(units);
        services.clear();
        return w;
    }

    static void show(MainWindow *w, int shown)
    {
        const bool overview = shown == ConsoleOverview || shown == UnitAOverview || shown == UnitBOverview;
        if (overview)
            QVERIFY(QMetaObject::invokeMethod(w, "enterSelectWindow"));
        else
            QVERIFY(QMetaObject::invokeMethod(w, "enterInterface", Q_ARG(int, 0)));
        if (shown == UnitAInput || shown == UnitAOverview)
            w->findChild<QAction *>(QStringLiteral("actionUnitA"))->trigger();
        if (shown == UnitBInput || shown == UnitBOverview)
            w->findChild<QAction *>(QStringLiteral("actionUnitB"))->trigger();
        QCOMPARE(unitMode, shown >= UnitBInput ? 2 : shown >= UnitAInput ? 1 : 0);
    }

    // The console's whole state with CH1's fader at `fader`; the store keeps its own.
    static QByteArray dumpWithFader(int fader)
    {
        const int kept = channelTable[0][ChannelWord::Fader];
        channelTable[0][ChannelWord::Fader] = fader;
        const QByteArray dump = DumpCodec::buildFullDump();
        channelTable[0][ChannelWord::Fader] = kept;
        return dump;
    }

    // What a wait brings: the console's end, a loss the time-out finds (with
    // or without a new connection after it), the user's disconnect run to its
    // end, unit A gone from the meter frames, another effect return shown.
    void makeChange(MainWindow *w, int change)
    {
        switch (change) {
        case ConsoleEnd:
            receive(w, hex("f1007e"));
            QTRY_VERIFY(!link()->isOpen());
            break;
        case LinkLost:
            Session::loseLink(w);
            break;
        case LinkLostAndBack:
            Session::loseLink(w);
            session.connect(w);
            break;
        case UserDisconnect:
            w->findChild<QAction *>(QStringLiteral("actionConnect"))->trigger();
            QCOMPARE(w->connectionPhase(), ConnectionPhase::Disconnecting);
            for (int tick = 0; tick <= MainWindow::connectionTiming().disconnectMessages; ++tick)
                w->closeTimer();
            QCOMPARE(w->connectionPhase(), ConnectionPhase::Disconnected);
            QTRY_VERIFY(!link()->isOpen());
            break;
        case UnitLost:
            receive(w, meterFrame(Store::K32, false, true));
            QTRY_VERIFY(services.texts().contains(u("从机A连接已断开!")));  // shown after the message
            QCOMPARE(unitPresentA, 0);
            break;
        case OtherReturn:
            QVERIFY(QMetaObject::invokeMethod(w, "enterInterface", Q_ARG(int, fx1Item + 1)));
            break;
        default:
            break;
        }
    }

    // Two quiet heartbeat periods: the second sends the heartbeat.
    void expectHeartbeat(MainWindow *w)
    {
        QVERIFY(w->findChild<QTimer *>(QStringLiteral("heartbeatTimer"))->isActive());
        session.clearSent();
        QVERIFY(QMetaObject::invokeMethod(w, "timeDetectionConnStatus", Qt::DirectConnection));
        QVERIFY(QMetaObject::invokeMethod(w, "timeDetectionConnStatus", Qt::DirectConnection));
        QCOMPARE(session.sent(), QList<QByteArray>{hex("fa")});
    }

private slots:
    void initTestCase() { Session::setUpCase(); }
    void cleanupTestCase() { Session::tearDownCase(); }
    void init() { session.setUp(&services); }
    void cleanup() { session.tearDown(); }

    // Each request is the console's plain one, the download it starts
    // completes, the store is read again and the heartbeat runs afterwards.
    // With a console page shown these rows are the controls.
    void requestsReachTheConsole_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("shown");
        for (int shown = ConsoleOverview; shown <= UnitBOverview; ++shown) {
            QTest::addRow("re-read, %s", shownName(shown)) << int(Reread) << shown;
            QTest::addRow("scene recall, %s", shownName(shown)) << int(SceneRecall) << shown;
            QTest::addRow("console end and connect, %s", shownName(shown)) << int(ConsoleEndThenConnect) << shown;
        }
    }
    void requestsReachTheConsole()
    {
        QFETCH(int, request);
        QFETCH(int, shown);
        MainWindow *w = connectedWindow();
        channelTable[0][ChannelWord::Fader] = 10;
        const QByteArray dump = dumpWithFader(77);
        show(w, shown);
        session.clearSent();

        switch (request) {
        case Reread:
            receive(w, hex("f1007f"));
            QCOMPARE(session.sent(), QList<QByteArray>{hex("fff200")});
            QCOMPARE(w->connectionPhase(), ConnectionPhase::Downloading);
            receive(w, hex("f200") + dump);
            break;
        case SceneRecall: {
            w->findChild<QAction *>(QStringLiteral("actionLoad"))->trigger();
            w->findChild<Load_Save *>()->modeButton(0)->click();
            QCOMPARE(session.sent(), QList<QByteArray>{hex("f30101")});
            session.clearSent();
            receive(w, hex("f1007f"));  // the console asks for the recalled state to be read
            QCOMPARE(session.sent(), QList<QByteArray>{hex("fff200")});
            receive(w, hex("f200") + dump);
            break;
        }
        case ConsoleEndThenConnect:
            receive(w, hex("f1007e"));
            QCOMPARE(w->connectionPhase(), ConnectionPhase::Disconnected);
            QCOMPARE(unitMode, 0);  // back on the console's pages
            QTRY_VERIFY(!link()->isOpen());
            services.clear();
            session.connect(w, dump);
            QCOMPARE(session.stateRequest, hex("fff200"));
            QCOMPARE(services.texts(), QStringList{u("数据更新完成!")});
            break;
        }

        QCOMPARE(w->connectionPhase(), ConnectionPhase::Connected);
        QCOMPARE(channelTable[0][ChannelWord::Fader], 77);
        QVERIFY(w->isEnabled());
        expectHeartbeat(w);
    }

    // The completion box is owed once: a re-read the console asks for while
    // the box is open ends without a second one.
    void completionBoxOnce()
    {
        MainWindow *w = env.window(Store::K32);
        services.wait = WaitingServices::Box;
        services.boxText = u("数据更新完成!");
        services.whileOpen = [w] {
            receive(w, hex("f1007f"));
            receive(w, hex("f200"));
        };
        session.connect(w);
        QCOMPARE(services.texts().count(u("数据更新完成!")), 1);
        QCOMPARE(w->connectionPhase(), ConnectionPhase::Connected);
    }

    // A console of another model: the link is told to close before the box
    // tells the user.
    void wrongModelClosesBeforeTheBox()
    {
        MainWindow *w = env.window(Store::K32);
        QSignalSpy closes(w, SIGNAL(commclose()));
        int closesWhileOpen = -1;
        services.wait = WaitingServices::Box;
        services.boxText = u("请检查当前机型!");
        services.whileOpen = [&] { closesWhileOpen = closes.count(); };
        w->findChild<QAction *>(QStringLiteral("actionConnect"))->trigger();
        QTRY_COMPARE(w->connectionPhase(), ConnectionPhase::Identifying);
        receive(w, hex("f71324"));  // a K24
        QCOMPARE(closesWhileOpen, 1);
        QCOMPARE(w->connectionPhase(), ConnectionPhase::Disconnected);
    }

    // Quitting while frames wait for their acknowledgement (the console here
    // acknowledges nothing): the goodbye still reaches the console before the
    // link closes.
    void goodbyeBehindAFrameInFlight()
    {
        auto factory = std::make_shared<communication::MemoryDeviceFactory>();
        link()->setDeviceFactory(factory);
        MainWindow *w = connectedWindow(false);
        QVERIFY(!link()->sendQueue().idle());
        services.questionAnswer = QMessageBox::Yes;
        w->close();
        QTRY_VERIFY(!link()->isOpen());
        communication::FrameReceiver console;
        QList<QByteArray> payloads;
        for (const communication::ReceivedItem &item : console.feed(factory->peer()->readAll()))
            if (item.kind == communication::ReceivedItem::Frame)
                payloads << item.bytes;
        QCOMPARE(payloads.last(), hex("f000"));
    }

    // The DCA and feedback dialogs stay open while the user enters a unit; each
    // edit reaches the console with the bytes it has from a console page, and
    // nothing goes out wrapped for a unit. Read at the console's end of the link.
    void consoleDialogsSpeakToTheConsole_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QByteArray>("payload");
        struct Row {
            ToolEdit edit;
            const char *name;
            const char *payload;
        };
        const Row rows[] = {
            {DcaMute, "DCA mute", "02377f"},
            {DcaFader, "DCA fader", "013764"},
            {DcaMember, "DCA member CH1", "2a37007f"},
            {DcaClear, "DCA clear", "2a3764"},
            {FbMain, "feedback MAIN switch", "1235007f"},
            {FbBandSwitch, "feedback AUTO switch", "2835067f"},
            {FbBandGain, "feedback band gain", "09350064030032"},
            {FbInsert, "feedback insert CH1", "2700007f"},
        };
        for (const Row &r : rows)
            for (int shown : {ConsoleInput, UnitAInput, UnitBInput})
                QTest::addRow("%s, %s", r.name, shownName(shown)) << int(r.edit) << shown << hex(r.payload);
    }
    void consoleDialogsSpeakToTheConsole()
    {
        QFETCH(int, edit);
        QFETCH(int, shown);
        QFETCH(QByteArray, payload);
        auto factory = std::make_shared<communication::MemoryDeviceFactory>();
        link()->setDeviceFactory(factory);
        MainWindow *w = connectedWindow();
        ConsoleReader console(*factory);
        const bool dca = edit <= DcaClear;
        // Opened from the console's side, as the user does.
        show(w, ConsoleInput);
        if (dca)
            QVERIFY(QMetaObject::invokeMethod(w, "enterInterface", Q_ARG(int, dcaItem[0])));
        else
            w->findChild<QAction *>(QStringLiteral("actionFeedback"))->trigger();
        QDialog *dialog = dca ? static_cast<QDialog *>(w->findChild<DCA *>()) : w->findChild<K_FeedBackDialog *>();
        QVERIFY(dialog->isVisible());
        show(w, shown);
        QVERIFY(dialog->isVisible());
        console.take();

        auto button = [dialog](const char *name) {
            auto *b = dialog->findChild<QAbstractButton *>(QLatin1String(name));
            QVERIFY2(b, name);
            b->click();
        };
        switch (edit) {
        case DcaMute: button("toolButton_DCA_Mute"); break;
        case DcaFader: dialog->findChild<DSlider *>(QStringLiteral("horizontalSlider_DCA"))->setValue(100); break;
        case DcaMember: button("toolButton_CH1"); break;
        case DcaClear: button("toolButton_Clean"); break;
        case FbMain: button("toolButton_MAIN"); break;
        case FbBandSwitch: button("toolButton_SW_7"); break;
        case FbBandGain: dialog->findChild<DSlider *>(QStringLiteral("horizontalSlider_DB1"))->setValue(100); break;
        case FbInsert: button("toolButton_CH_1"); break;
        }
        QCOMPARE(console.take(), QList<QByteArray>{payload});
        QCOMPARE(unitMode, shown == UnitAInput ? 1 : shown == UnitBInput ? 2 : 0);
    }

    // The effect preset dialog is a wait. However the link went while it was
    // open (the console's end, a loss the time-out found, a loss and a new
    // connection, the user's disconnect), a preset click stores and sends
    // nothing, the box says why and the dialog closes; with another return
    // shown it closes and says nothing. With nothing changed, or only a unit
    // gone (the console's link and returns are untouched), the click recalls
    // the preset on the console.
    void presetDialogRechecks_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("box");
        QTest::newRow("nothing changes") << int(NoChange) << u("调用完成!");
        QTest::newRow("console end") << int(ConsoleEnd) << u("请先连接到设备!");
        QTest::newRow("link lost") << int(LinkLost) << u("请先连接到设备!");
        QTest::newRow("link lost and connected again") << int(LinkLostAndBack) << u("请先连接到设备!");
        QTest::newRow("the user's disconnect") << int(UserDisconnect) << u("请先连接到设备!");
        QTest::newRow("a unit is lost") << int(UnitLost) << u("调用完成!");
        QTest::newRow("another return shown") << int(OtherReturn) << QString();
    }
    void presetDialogRechecks()
    {
        QFETCH(int, change);
        QFETCH(QString, box);
        // Units only where one goes: a meter frame leaves levels that a link's reset clears.
        MainWindow *w = connectedWindow(change == UnitLost);
        QVERIFY(QMetaObject::invokeMethod(w, "enterInterface", Q_ARG(int, fx1Item)));
        auto *page = qobject_cast<EFF_View *>(w->findChild<MainView *>()->page(MainView::FxPage));
        QVERIFY(page && page->isVisible());
        LoadFxMode *dialog = page->presetDialog();
        const FxReturnRecord before[2] = {*Store::fxReturn(fx1Item), *Store::fxReturn(fx1Item + 1)};
        bool closed = false;
        QStringList texts;  // of the boxes after the click
        services.onExec = [&](QDialog *d) {
            d->show();
            makeChange(w, change);
            session.clearSent();
            const int boxes = services.boxes.size();
            dialog->PresetButton(5)->click();
            closed = !d->isVisible();
            texts = services.texts().mid(boxes);
            return int(QDialog::Rejected);
        };
        page->findChild<QAbstractButton *>(QStringLiteral("toolButton_LoadMode"))->click();
        QCOMPARE(services.dialogs.size(), 1);
        QCOMPARE(texts, box.isEmpty() ? QStringList() : QStringList{box});
        QVERIFY(closed);
        if (change == NoChange || change == UnitLost) {
            // The console's own recall, not wrapped for a unit.
            const QByteArray recall = QByteArray(1, char(ParamId::FxPreset)) + char(fx1Item) + char(6);
            QCOMPARE(session.sent(), QList<QByteArray>{recall});
            QCOMPARE(int(Store::fxReturn(fx1Item)->byte(FxByte::Preset)), 6);
            QCOMPARE(std::memcmp(Store::fxReturn(fx1Item + 1), &before[1], sizeof before[1]), 0);
            return;
        }
        QVERIFY(session.sent().isEmpty());
        QCOMPARE(std::memcmp(Store::fxReturn(fx1Item), &before[0], sizeof before[0]), 0);
        QCOMPARE(std::memcmp(Store::fxReturn(fx1Item + 1), &before[1], sizeof before[1]), 0);
    }

    // The unit effects page's save menu open while the console ends the
    // connection: nothing is sent and nothing said, nor after a new
    // connection with the same page shown again, the menu still open.
    void unitSaveMenuAfterConsoleEnd_data()
    {
        QTest::addColumn<bool>("again");
        QTest::newRow("console end") << false;
        QTest::newRow("console end, connected and the page shown again") << true;
    }
    void unitSaveMenuAfterConsoleEnd()
    {
        QFETCH(bool, again);
        MainWindow *w = connectedWindow();
        show(w, UnitAInput);
        QVERIFY(QMetaObject::invokeMethod(w, "enterInterface", Q_ARG(int, unitFx1Item)));
        auto *page = qobject_cast<SlaveEffViewBase *>(w->findChild<SlaveAmainview *>()->currentPage());
        QVERIFY(page && page->isVisible());
        QMenu *menu = page->saveMenu();
        menu->popup(QPoint());
        receive(w, hex("f1007e"));
        if (again) {
            QTRY_VERIFY(!link()->isOpen());
            session.connect(w);
            receive(w, meterFrame(Store::K32, true, true));
            w->replyDispatcher()->setUnitNotLoaded(1, false);
            w->replyDispatcher()->setUnitNotLoaded(2, false);
            show(w, UnitAInput);
            QVERIFY(QMetaObject::invokeMethod(w, "enterInterface", Q_ARG(int, unitFx1Item)));
            QCOMPARE(w->findChild<SlaveAmainview *>()->currentPage(), page);
            QVERIFY(page->isVisible() && menu->isVisible());
        }
        session.clearSent();
        services.clear();
        menu->actions().at(0)->trigger();
        menu->hide();
        QVERIFY(session.sent().isEmpty());
        QCOMPARE(services.texts(), QStringList());
    }
};

QTEST_MAIN(TestMainWindowRequests)
#include "tst_mainwindow_requests.moc"
