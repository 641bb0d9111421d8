// Reaching the expander units from the menu bar: the "从机选择" entry is offered
// while a meter frame reports at least one unit present, each unit's entry is
// enabled while that unit is, and the entry goes again when none is. A report
// reaches the pages of the side it came from only, and the unit overview's
// 48V question acts only on the unit still addressed after the answer.
#include "tst_mainwindow_common.h"

#include "chartview.h"
#include "dslider.h"
#include "mainview.h"
#include "replydispatcher.h"
#include "selectstrips.h"
#include "slaveA_mainview.h"
#include "slaveA_selectview.h"
#include "slaveB_mainview.h"
#include "slavemainview.h"
#include "slaveselectview.h"

// Form headers by macro, so that the build does not look for .ui files of them.
#define SLAVESELECTVIEW_FORM_HEADER "ui_slaveselectview.h"
#include SLAVESELECTVIEW_FORM_HEADER
#define SLAVEMAINVIEW_FORM_HEADER "ui_slavemainview.h"
#include SLAVEMAINVIEW_FORM_HEADER

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QToolButton>

#include <functional>

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }

// The tables of one side: 0 the console, 1 unit A, 2 unit B.
QByteArray sideBytes(int side)
{
    if (side == 0)
        return QByteArray(reinterpret_cast<const char *>(channelTable), sizeof channelTable)
               + QByteArray(reinterpret_cast<const char *>(fxReturnTable), sizeof fxReturnTable)
               + QByteArray(reinterpret_cast<const char *>(outputTable), sizeof outputTable);
    return QByteArray(reinterpret_cast<const char *>(Store::unit(side)), sizeof(UnitTables));
}

// Answers every question with Yes, after running `whileOpen` as the user's
// world would while the box is up.
class AnsweringServices : public RecordingUiServices {
public:
    std::function<void()> whileOpen;
    QMessageBox::StandardButton messageBox(BoxKind kind, QWidget *parent, const QString &title, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) override
    {
        if (kind == Question && whileOpen) {
            auto run = std::move(whileOpen);
            whileOpen = nullptr;
            run();
        }
        return RecordingUiServices::messageBox(kind, parent, title, text, buttons, defaultButton);
    }
};

// Messages of Qt's signal wiring written while a window is built.
QStringList &wiringMessages()
{
    static QStringList lines;
    return lines;
}
void collectWiring(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (text.contains(QLatin1String("connectSlotsByName")) || text.contains(QLatin1String("QObject::connect")))
        wiringMessages() << text;
}

enum Shown { UnitAChannel1, UnitAOutput1, UnitAOverview, ConsoleChannel1 };

}  // namespace

class TestMainWindowUnits : public QObject {
    Q_OBJECT
    MainWindowTest::Environment env;

    // A K32 window, connected, both units present with their data loaded.
    MainWindow *unitsPresent()
    {
        MainWindow *w = env.window(Store::K32);
        ReplyDispatcher *d = w->replyDispatcher();
        d->setConnected(true);
        d->dispatch(MainWindowTest::meterFrame(Store::K32, true, true));
        d->setUnitNotLoaded(1, false);
        d->setUnitNotLoaded(2, false);
        return w;
    }

private slots:
    void init() { env.setUp(); }
    void cleanup()
    {
        env.dropWindows();
        env.tearDown();
    }

    void unitMenuFollowsPresence_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("K32") << int(Store::K32);
        QTest::newRow("K24") << int(Store::K24);
        QTest::newRow("K20") << int(Store::K20);
    }
    void unitMenuFollowsPresence()
    {
        QFETCH(int, model);
        MainWindow *w = env.window(model);
        auto *menu = w->findChild<QMenu *>(QStringLiteral("menuUnits"));
        auto *entryA = w->findChild<QAction *>(QStringLiteral("actionUnitA"));
        auto *entryB = w->findChild<QAction *>(QStringLiteral("actionUnitB"));
        QVERIFY(menu && entryA && entryB);
        QVERIFY(!menu->menuAction()->isVisible());
        QVERIFY(w->menuBar()->actions().contains(menu->menuAction()));

        ReplyDispatcher *d = w->replyDispatcher();
        d->setConnected(true);
        d->dispatch(MainWindowTest::meterFrame(model, false, true));
        QVERIFY(menu->menuAction()->isVisible());
        QVERIFY(!entryA->isEnabled());
        QVERIFY(entryB->isEnabled());

        d->dispatch(MainWindowTest::meterFrame(model, true, true));
        QVERIFY(menu->menuAction()->isVisible());
        QVERIFY(entryA->isEnabled() && entryB->isEnabled());

        // Entering unit A through the menu shows its container's overview and addresses the unit.
        d->setUnitNotLoaded(1, false);
        entryA->trigger();
        QCOMPARE(unitMode, 1);
        QCOMPARE(activeUnit, 1);

        d->dispatch(MainWindowTest::meterFrame(model, false, false));
        QVERIFY(!menu->menuAction()->isVisible());
        QVERIFY(!entryA->isEnabled() && !entryB->isEnabled());
    }

    // Every automatic slot of every page finds its widget, every connection its signal.
    void startWiresEverything_data() { unitMenuFollowsPresence_data(); }
    void startWiresEverything()
    {
        QFETCH(int, model);
        wiringMessages().clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWiring);
        env.window(model, false);
        qInstallMessageHandler(previous);
        QVERIFY2(wiringMessages().isEmpty(), qPrintable(wiringMessages().join(QLatin1Char('\n'))));
    }

    void reportsReachOwnSide_data();
    void reportsReachOwnSide();
    void phantomQuestion_data();
    void phantomQuestion();
};

void TestMainWindowUnits::reportsReachOwnSide_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<int>("side");  // whose tables change and whose pages hear it
    // On K32 unit A's channel 1 is item 0 and its output 1 item 21, both also console mono inputs.
    const QByteArray consoleGate = QByteArray::fromHex("0c007f");
    const QByteArray consoleBand = QByteArray::fromHex("091502aa1e03e8");
    const QByteArray consoleFader = QByteArray::fromHex("011564");
    const QByteArray unitAGate = QByteArray::fromHex("e2010c007f");
    const QByteArray unitAFader = QByteArray::fromHex("e201010064");
    const QByteArray unitBGate = QByteArray::fromHex("e2020c007f");
    QTest::newRow("console gate, unit A channel 1 shown") << int(UnitAChannel1) << consoleGate << 0;
    QTest::newRow("console band, unit A output 1 shown") << int(UnitAOutput1) << consoleBand << 0;
    QTest::newRow("console fader, unit A output 1 shown") << int(UnitAOutput1) << consoleFader << 0;
    QTest::newRow("console gate, unit A overview shown") << int(UnitAOverview) << consoleGate << 0;
    QTest::newRow("unit A gate, unit A channel 1 shown") << int(UnitAChannel1) << unitAGate << 1;
    QTest::newRow("unit A fader, unit A overview shown") << int(UnitAOverview) << unitAFader << 1;
    QTest::newRow("unit A gate, console channel 1 shown") << int(ConsoleChannel1) << unitAGate << 1;
    QTest::newRow("unit B gate, unit A channel 1 shown") << int(UnitAChannel1) << unitBGate << 2;
    QTest::newRow("unit B gate, unit A overview shown") << int(UnitAOverview) << unitBGate << 2;
}

void TestMainWindowUnits::reportsReachOwnSide()
{
    QFETCH(int, shown);
    QFETCH(QByteArray, report);
    QFETCH(int, side);
    MainWindow *w = unitsPresent();
    ReplyDispatcher *d = w->replyDispatcher();
    // Every gate off: a report switches one on, and a page that wrote it into
    // its own side's tables would show in them.
    channelTable[0][ChannelWord::GateOn] = 0;
    Store::unitChannel(1, 0)->w[ChannelWord::GateOn] = 0;
    Store::unitChannel(2, 0)->w[ChannelWord::GateOn] = 0;
    Store::unitChannel(1, 0)->w[ChannelWord::Fader] = 30;
    Store::unitOutput(1, 21)->w[OutputWord::Fader] = 40;

    auto *containerA = w->findChild<SlaveAmainview *>();
    auto *containerB = w->findChild<SlaveBmainview *>();
    auto *overviewA = w->findChild<SlaveAselectview *>();
    auto *mainView = w->findChild<MainView *>();
    QVERIFY(containerA && containerB && overviewA && mainView);
    QWidget *page = nullptr;
    if (shown == ConsoleChannel1) {
        QVERIFY(QMetaObject::invokeMethod(w, "enterInterface", Q_ARG(int, 0)));
        QCOMPARE(w->shownPage(), mainView);
        page = mainView->page(MainView::MonoPage);
    } else {
        w->findChild<QAction *>(QStringLiteral("actionUnitA"))->trigger();
        QCOMPARE(w->shownPage(), overviewA);
        if (shown != UnitAOverview) {
            overviewA->all_Button_enter_slot(0);
            QCOMPARE(w->shownPage(), containerA);
            if (shown == UnitAOutput1)
                containerA->SelectItem(21);
            page = containerA->currentPage();
        }
    }
    containerA->chart()->setSelectedBand(0);
    const QByteArray before[3] = {sideBytes(0), sideBytes(1), sideBytes(2)};
    QSignalSpy heardConsole(mainView, SIGNAL(setSynchronized_sign(int, int, int, int, int, int, int)));
    QSignalSpy heardA(containerA, SIGNAL(setSynchronized_sign(int, int, int, int, int, int, int)));
    QSignalSpy heardB(containerB, SIGNAL(setSynchronized_sign(int, int, int, int, int, int, int)));
    QSignalSpy sentA(containerA, SIGNAL(CommunicationWrite(QByteArray, QByteArray)));

    d->dispatch(report);

    for (int s = 0; s < 3; ++s)
        QVERIFY2((sideBytes(s) != before[s]) == (s == side), qPrintable(QStringLiteral("tables of side %1").arg(s)));
    QCOMPARE(heardConsole.isEmpty(), side != 0);
    QCOMPARE(heardA.isEmpty(), side != 1);
    QCOMPARE(heardB.isEmpty(), side != 2);
    QVERIFY(sentA.isEmpty());

    // The page shown shows its own side's values, a report of its side at once.
    const int pageSide = shown == ConsoleChannel1 ? 0 : 1;
    const int32_t *record = pageSide == 0 ? channelTable[0].w : Store::unitChannel(1, 0)->w;
    if (auto *gate = page ? page->findChild<QToolButton *>(QStringLiteral("toolButton_gate_sw")) : nullptr)
        QCOMPARE(gate->text(), record[ChannelWord::GateOn] ? u("开") : u("关"));
    if (shown == UnitAChannel1)
        QCOMPARE(containerA->form()->horizontalSlider_Input->value(), record[ChannelWord::Fader]);
    if (shown == UnitAOutput1) {
        QCOMPARE(containerA->form()->horizontalSlider_Output->value(), Store::unitOutput(1, 21)->w[OutputWord::Fader]);
        QCOMPARE(Chartview::selectedBand(), 0);  // a console band leaves the unit's chart alone
    }
    if (shown == UnitAOverview)
        QCOMPARE(overviewA->form()->channel[0].fader->value(), record[ChannelWord::Fader]);
}

void TestMainWindowUnits::phantomQuestion_data()
{
    QTest::addColumn<QString>("whileOpen");
    QTest::addColumn<bool>("acts");
    QTest::newRow("nothing changes") << "" << true;
    QTest::newRow("unit lost") << "lost" << false;
    QTest::newRow("other unit entered") << "other" << false;
    QTest::newRow("link closed") << "closed" << false;
}

// The question runs an event loop: a meter frame may take the unit away, the
// user may enter the other unit. Yes then stores and sends nothing.
void TestMainWindowUnits::phantomQuestion()
{
    QFETCH(QString, whileOpen);
    QFETCH(bool, acts);
    MainWindow *w = unitsPresent();
    ReplyDispatcher *d = w->replyDispatcher();
    w->findChild<QAction *>(QStringLiteral("actionUnitA"))->trigger();
    auto *overview = w->findChild<SlaveAselectview *>();
    QCOMPARE(w->shownPage(), overview);

    AnsweringServices services;
    ScopedUiServices scope(&services);
    if (whileOpen == "lost")
        services.whileOpen = [d] { d->dispatch(MainWindowTest::meterFrame(Store::K32, false, true)); };
    else if (whileOpen == "other")
        services.whileOpen = [w] { w->findChild<QAction *>(QStringLiteral("actionUnitB"))->trigger(); };
    // The process-wide link over an in-memory device, opened before the click
    // and closed while the question is open.
    auto *link = communication::CommunicationExecute::instance();
    if (whileOpen == "closed") {
        QVERIFY(QMetaObject::invokeMethod(link, "init", Qt::BlockingQueuedConnection,
                                          Q_ARG(QString, QStringLiteral("127.0.0.1")), Q_ARG(int, 18080)));
        QVERIFY(link->isOpen());
        services.whileOpen = [link] { QMetaObject::invokeMethod(link, "Close", Qt::BlockingQueuedConnection); };
    }
    const QByteArray before[3] = {sideBytes(0), sideBytes(1), sideBytes(2)};
    QSignalSpy sent(overview, SIGNAL(CommunicationWrite(QByteArray, QByteArray)));

    overview->form()->channel[2].phantom->click();

    QVERIFY(services.texts().contains(u("正在操作48V？")));
    QCOMPARE(sideBytes(1) != before[1], acts);
    QCOMPARE(Store::unitChannel(1, 2)->w[ChannelWord::Phantom] != 0, acts);
    QCOMPARE(sideBytes(0), before[0]);
    QCOMPARE(sideBytes(2), before[2]);
    QVERIFY(!link->isOpen());
    QCOMPARE(sent.size(), acts ? 1 : 0);
    if (acts)
        QVERIFY(MainWindowTest::payloadOf(sent.at(0).at(1).toByteArray()).startsWith(QByteArray::fromHex("e201")));
}

QTEST_MAIN(TestMainWindowUnits)
#include "tst_mainwindow_units.moc"
