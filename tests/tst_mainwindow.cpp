// The main window: its pages and strips per model, the menus and their texts
// in both languages, navigation between the pages, entering and leaving an
// expander unit, the tool and scene entries, the model change, closing, and the
// user's disconnect.
#include "tst_mainwindow_common.h"

#include "K_feedbackdialog.h"
#include "K_selectview.h"
#include "dca.h"
#include "load_save.h"
#include "mainview.h"
#include "mainwindowform.h"
#include "replydispatcher.h"
#include "settings.h"
#include "slaveA_mainview.h"
#include "slaveA_selectview.h"
#include "slaveB_mainview.h"
#include "slaveB_selectview.h"
#include "SlaveTitelalllevelA.h"
#include "SlaveTitelalllevelB.h"
#include "testcatalogue.h"
#include "titelalllevel.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

using namespace MainWindowTest;

// Qt Test runs each private slot as a test, in declaration order. A slot with a matching _data
// slot runs once per row of that table. initTestCase and cleanupTestCase run once around the whole
// run, and init and cleanup run around every single test. The helpers and the env fixture below
// are shared by all tests.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Builds both translation catalogues once and registers their paths with MainWindow before any
    // window is created.
    void initTestCase();
    void cleanupTestCase();
    // Gives each test a fresh environment.
    void init();
    // Windows are dropped before the environment is torn down, so no window outlives the
    // environment it was built in.
    void cleanup();

    void construction_data();
    void construction();
    void form();
    void menus();
    void language();
    void navigation_data();
    void navigation();
    void dcaEntry();
    void enterUnit_data();
    void enterUnit();
    void unitRefusedWhenAbsent();
    void unitSide();
    void returnToMaster_data();
    void returnToMaster();
    void sceneEntries();
    void toolEntries();
    void modelChange();
    void closing();
    void userDisconnect();
    void busyOverlay();

private:
    // The application passes a language change on to each window as a posted event.
    static void settle()
    {
        // Two rounds of event processing, so that the posted language change and anything its
        // handling posts are delivered before a test reads texts.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Lists the class names of a stack's widgets in index order. Tests use this to check both the
    // type and the position of every page and strip.
    static QStringList classesOf(QStackedLayout *stack);
    // Joins the texts of the visible top-level menu bar entries with '|'.
    static QString menuBarText(MainWindow *w);
    // Emits a signal that takes one int on a page or strip, as if the user had acted there.
    static void emitFrom(QObject *sender, const char *signal, int value);
    // Turns the recorded CommunicationWrite emissions into their payloads, after checking each
    // check field.
    QList<QByteArray> payloads(const QSignalSpy &spy) const;

    // Per-test fixture. It creates windows, resets the shared store, and records the message boxes
    // shown and the answers given to them in env.ui.
    Environment env;
    // Paths of the built Chinese and English catalogues. An empty path means the build failed,
    // which language() checks first.
    QString m_ch, m_en;
};

void TestMainWindow::initTestCase()
{
    // Static, so the catalogue files stay on disk after initTestCase returns and remain available
    // to every test until the program exits.
    static QTemporaryDir catalogues;
    // Each entry is a context, a source text and its translation. Menu texts use the QLabel
    // context and the player tooltips use the MainWindow context. The English texts are exactly
    // the ones language() expects.
    const QVector<TestCatalogue::Entry> english = {
        {"QLabel", "连接", "Connect"},         {"QLabel", "断开", "Disconnect"},
        {"QLabel", "用户模式调用", "Load"},     {"QLabel", "用户模式保存", "Save"},
        {"QLabel", "反馈抑制", "Feedback"},     {"QLabel", "DCA编组", "Assignment DCA"},
        {"QLabel", "自动混音", "AutoMixer"},    {"QLabel", "系统设定", "System"},
        {"QLabel", "网络设置", "Network"},      {"QLabel", "语言", "Language"},
        {"QLabel", "中文", "Chinese"},          {"QLabel", "英文", "English"},
        {"QLabel", "机型选择", "Model"},        {"QLabel", "关于", "About"},
        {"MainWindow", "下一曲", "Next Song"},  {"MainWindow", "上一曲", "Last Song"},
    };
    // build writes the catalogue into the temporary directory and returns its path.
    m_en = TestCatalogue::build(catalogues.path(), "en", english);
    // Source texts stand for Chinese; one entry keeps the catalogue non-empty.
    m_ch = TestCatalogue::build(catalogues.path(), "ch", {{"QLabel", "中文", "中文"}});
    // Static setting, so it applies to every window created afterwards. cleanupTestCase clears it
    // again with empty paths.
    MainWindow::setCataloguePaths(m_ch, m_en);
}

void TestMainWindow::cleanupTestCase()
{
    // Resets the catalogue paths so no later code loads files from the removed temporary
    // directory.
    MainWindow::setCataloguePaths(QString(), QString());
}

void TestMainWindow::init()
{
    env.setUp();
}

void TestMainWindow::cleanup()
{
    env.dropWindows();
    env.tearDown();
}

QStringList TestMainWindow::classesOf(QStackedLayout *stack)
{
    QStringList names;
    for (int i = 0; i < stack->count(); ++i)
        names << QLatin1String(stack->widget(i)->metaObject()->className());
    return names;
}

QString TestMainWindow::menuBarText(MainWindow *w)
{
    QStringList texts;
    // Only visible entries are joined, so the hidden unit menu never appears in the compared
    // strings.
    for (QAction *a : w->ui->menubar->actions())
        if (a->isVisible())
            texts << a->text();
    return texts.join(QLatin1Char('|'));
}

void TestMainWindow::emitFrom(QObject *sender, const char *signal, int value)
{
    // A direct invocation runs the signal's connected slots before this returns, so the caller can
    // check the window immediately. The check fails if the object has no invokable member of that
    // name taking an int.
    QVERIFY(QMetaObject::invokeMethod(sender, signal, Qt::DirectConnection, Q_ARG(int, value)));
}

QList<QByteArray> TestMainWindow::payloads(const QSignalSpy &spy) const
{
    QList<QByteArray> out;
    // Each spy entry holds two arguments: the check field first, then the frame.
    for (const QList<QVariant> &args : spy) {
        const QByteArray check = args.at(0).toByteArray();
        const QByteArray frame = args.at(1).toByteArray();
        // The check always belongs to the frame it travels with.
        if (check != FrameAssembly::checkOf(frame))
            out << QByteArray("bad check");
        else
            out << payloadOf(frame);
    }
    return out;
}

// One row per model number 0 to 2, with the class of that model's console strip and its window
// title.
void TestMainWindow::construction_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("strip");
    QTest::addColumn<QString>("title");
    QTest::newRow("K32") << 0 << "K32_TitelAllLevel" << "32-Digital Mixer V5.1.3";
    QTest::newRow("K24") << 1 << "K24_TitelAllLevel" << "24-Digital Mixer V5.1.3";
    QTest::newRow("K20") << 2 << "K20_TitelAllLevel" << "20-Digital Mixer V5.1.3";
}

void TestMainWindow::construction()
{
    QFETCH(int, model);
    QFETCH(QString, strip);
    QFETCH(QString, title);
    // Leftovers of an earlier window must be overwritten by the defaults.
    channelTable[0][ChannelWord::Mute] = 0;
    channelTable[0][ChannelWord::LinkPartner] = 3;
    MainWindow *w = env.window(model);

    // The six pages: console container, console overview, then overview and container for unit A
    // and for unit B. The strips are the model-specific console strip followed by the two unit
    // strips.
    QCOMPARE(classesOf(w->pageStack), QStringList({"MainView", "K_SelectView", "SlaveAselectview",
                                                   "SlaveAmainview", "SlaveBselectview", "SlaveBmainview"}));
    QCOMPARE(classesOf(w->stripStack), QStringList({strip, "SlaveTitelalllevelA", "SlaveTitelalllevelB"}));
    // A new window opens on the console overview, with the console strip and the selector showing
    // "M".
    QCOMPARE(w->shownPage(), static_cast<QWidget *>(w->selectView));
    QCOMPARE(w->shownStrip(), w->titleStrip);
    QCOMPARE(w->ui->toolButton_MAIN_SLAVE->text(), QStringLiteral("M"));
    QCOMPARE(w->ui->toolButton_MAIN_SLAVE->font().pointSize(), 35);
    QCOMPARE(w->windowTitle(), title);
    // Closing deletes the window later. modelChange and closing depend on this when they check
    // their QPointer after processing deferred deletes.
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    // The feedback dialog is tied to the fb1Item number, the same number that navigation expects
    // to open nothing on K32 and K20.
    QCOMPARE(w->feedbackDialog->unitItem(), fb1Item);

    // Defaults of the console and of both units are in the store.
    QCOMPARE(channelTable[0][ChannelWord::Mute], 127);
    QCOMPARE(channelTable[0][ChannelWord::LinkPartner], 100);
    QCOMPARE(unitTables[1].channel[0][ChannelWord::Mute], 127);

    // Nothing is connected and the link has no device.
    QCOMPARE(w->connected, 0);
    QVERIFY(!w->replyDispatcher()->isConnected());
    QVERIFY(w->replyDispatcher()->unitNotLoaded(1) && w->replyDispatcher()->unitNotLoaded(2));
    QCOMPARE(w->replyDispatcher()->currentPage(), ReplyDispatcher::ShownPage::SelectView);
    QVERIFY(!w->detectionTimer->isActive() && !w->heartbeatTimer->isActive());
    QCOMPARE(NetworkTarget.ip, QStringLiteral("127.0.0.1"));

    // The status bar: player strip, expander indicators, link icon and overlay hidden.
    for (QWidget *hidden : {static_cast<QWidget *>(w->playButton), static_cast<QWidget *>(w->timeLabel),
                            static_cast<QWidget *>(w->songLabel), static_cast<QWidget *>(w->unitALabel),
                            static_cast<QWidget *>(w->unitBLabel), static_cast<QWidget *>(w->linkIconLabel),
                            static_cast<QWidget *>(w->busyLabel)})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
}

void TestMainWindow::form()
{
    // Window for model 0, created with false as the second argument to env.window.
    MainWindow *w = env.window(0, false);
    QCOMPARE(w->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(w->minimumSize(), QSize(1050, 700));
    QVERIFY(w->findChild<QWidget *>("centralwidget"));
    QVERIFY(w->findChild<QWidget *>("widget_titelLevel"));
    QVERIFY(w->findChild<QWidget *>("widget_mainView"));
    auto *selector = w->findChild<QToolButton *>("toolButton_MAIN_SLAVE");
    QVERIFY(selector);
    QCOMPARE(selector->minimumWidth(), 100);
    QCOMPARE(selector->maximumWidth(), 100);
    QVERIFY(!w->ui->statusbar->isSizeGripEnabled());
    QCOMPARE(w->unitALabel->text(), QStringLiteral("EXA"));
    QCOMPARE(w->unitBLabel->text(), QStringLiteral("EXB"));
    QCOMPARE(w->unitALabel->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(177, 254, 0));
    // The status bar holds its widgets left to right.
    const QList<QWidget *> order = {w->prevButton, w->playButton, w->nextButton, w->modeButton, w->recordButton,
                                    w->playerInfoLabel, w->songLabel, w->fileCountLabel, w->timeLabel};
    // Positions exist only after the window is shown and laid out. Mp3ShowMode(true) makes the
    // player widgets visible so they take part in the layout.
    w->show();
    w->Mp3ShowMode(true);
    QCoreApplication::processEvents();
    // Every neighbouring pair must be strictly left to right. A failure names the later widget of
    // the pair.
    for (int i = 1; i < order.size(); ++i)
        QVERIFY2(order.at(i - 1)->x() < order.at(i)->x(), qPrintable(order.at(i)->objectName()));
}

void TestMainWindow::menus()
{
    // No translator is installed here, so the texts that appear are the Chinese source texts.
    MainWindow *w = env.window(0);
    // Before the first language change the entries carry no texts.
    QCOMPARE(w->actionConnect->text(), QString());

    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers synchronously, so the texts are set once this call returns.
    QCoreApplication::sendEvent(w, &change);
    QCOMPARE(menuBarText(w), QStringLiteral("连接|用户模式调用|用户模式保存|反馈抑制|DCA编组|自动混音|系统设定"));

    // The unit menu exists with its two entries but is never offered.
    QVERIFY(!w->menuUnits->menuAction()->isVisible());
    QCOMPARE(w->menuUnits->title(), QStringLiteral("从机选择"));
    QCOMPARE(w->menuUnits->actions(), QList<QAction *>({w->actionUnitA, w->actionUnitB}));

    QStringList system;
    for (QAction *a : w->menuSystem->actions())
        system << a->text();
    QCOMPARE(system, QStringList({"网络设置...", "语言", "机型选择", "关于..."}));
    QCOMPARE(w->menuLanguage->actions(), QList<QAction *>({w->actionChinese, w->actionEnglish}));
    QVERIFY(w->actionChinese->isCheckable() && w->actionEnglish->isCheckable());

    // The analyser entry has its text but sits in no menu.
    QCOMPARE(w->actionRta->text(), QStringLiteral("频谱设置"));
    // Every menu of the window is searched, nested ones included. actionRta can still be
    // triggered, as toolEntries does.
    for (QMenu *menu : w->findChildren<QMenu *>())
        QVERIFY(!menu->actions().contains(w->actionRta));
    QVERIFY(!w->ui->menubar->actions().contains(w->actionRta));

    QCOMPARE(w->nextButton->toolTip(), QStringLiteral("下一曲"));
    QCOMPARE(w->prevButton->toolTip(), QStringLiteral("上一曲"));

    // The connect entry follows the connection.
    w->setConnected(1);
    QCoreApplication::sendEvent(w, &change);
    QCOMPARE(w->actionConnect->text(), QStringLiteral("断开"));
}

void TestMainWindow::language()
{
    // lrelease builds the program's own catalogues: without it nothing builds.
    QVERIFY2(!m_en.isEmpty() && !m_ch.isEmpty(), "lrelease built the test catalogues");
    MainWindow *w = env.window(0);
    // The translator lives on the stack and is removed from the application before the test
    // returns.
    QTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Index 0 selects Chinese, which the checked Chinese entry confirms. currentLanguage() later
    // reports 1 for English.
    w->setTranslator(&translator, 0);
    QVERIFY(w->actionChinese->isChecked());
    // The settings file is removed, so its later absence shows that no write happened.
    QFile::remove(Settings::fileName());

    // Choosing the language in use changes nothing and writes nothing.
    w->actionChinese->trigger();
    settle();
    QVERIFY(!QFile::exists(Settings::fileName()));

    w->actionEnglish->trigger();
    settle();
    QCOMPARE(w->currentLanguage(), 1);
    QCOMPARE(menuBarText(w), QStringLiteral("Connect|Load|Save|Feedback|Assignment DCA|AutoMixer|System"));
    QCOMPARE(w->actionNetwork->text(), QStringLiteral("Network..."));
    QCOMPARE(w->menuLanguage->title(), QStringLiteral("Language"));
    QCOMPARE(w->nextButton->toolTip(), QStringLiteral("Next Song"));
    // The choice is saved as the string under config/language: "1" for English and "0" for
    // Chinese.
    QCOMPARE(QSettings(Settings::fileName(), QSettings::IniFormat).value("config/language").toString(),
             QStringLiteral("1"));

    w->actionChinese->trigger();
    settle();
    QCOMPARE(w->currentLanguage(), 0);
    QCOMPARE(menuBarText(w), QStringLiteral("连接|用户模式调用|用户模式保存|反馈抑制|DCA编组|自动混音|系统设定"));
    QCOMPARE(w->actionAbout->text(), QStringLiteral("关于..."));
    QCOMPARE(w->prevButton->toolTip(), QStringLiteral("上一曲"));
    QCOMPARE(QSettings(Settings::fileName(), QSettings::IniFormat).value("config/language").toString(),
             QStringLiteral("0"));
    // Must happen before the stack translator is destroyed at the end of the test.
    QCoreApplication::removeTranslator(&translator);
}

void TestMainWindow::navigation_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("sender");  // "strip", "overview"
    QTest::addColumn<QString>("item");    // a named item number
    QTest::addColumn<bool>("opens");
    // Every model gets the first input, the last AUX and MAIN from both senders, all of which open
    // the container. The player channel and -1 open nothing. fb1Item is refused on K32 and K20, in
    // contrast with K24 in dcaEntry.
    for (int model = 0; model < 3; ++model) {
        const QByteArray m = modelName(model);
        for (const char *sender : {"strip", "overview"}) {
            QTest::newRow(m + " " + sender + " first input") << model << sender << "0" << true;
            QTest::newRow(m + " " + sender + " last AUX") << model << sender << "lastAux" << true;
            QTest::newRow(m + " " + sender + " MAIN") << model << sender << "main" << true;
        }
        QTest::newRow(m + " player channel") << model << "overview" << "player" << false;
        QTest::newRow(m + " negative") << model << "strip" << "-1" << false;
    }
    QTest::newRow("K32 feedback unit") << 0 << "strip" << "fb1" << false;
    QTest::newRow("K20 feedback unit") << 2 << "strip" << "fb1" << false;
}

void TestMainWindow::navigation()
{
    QFETCH(int, model);
    QFETCH(QString, sender);
    QFETCH(QString, item);
    QFETCH(bool, opens);
    MainWindow *w = env.window(model);
    // Item names map to the shared item numbers. A name missing from the map would yield 0, the
    // same as the "0" row.
    const QMap<QString, int> items = {{"0", 0},         {"-1", -1},          {"lastAux", lastAuxItem},
                                      {"main", mainItem}, {"player", playerItem}, {"fb1", fb1Item}};
    const int num = items.value(item);
    // Sentinel value: rows that must not open anything have to leave selectedItem at 7.
    selectedItem = 7;
    QObject *from = sender == QLatin1String("strip") ? static_cast<QObject *>(w->titleStrip) : w->selectView;
    emitFrom(from, "enterInterface", num);

    if (opens) {
        QCOMPARE(w->shownPage(), static_cast<QWidget *>(w->mainView));
        QCOMPARE(selectedItem, num);
        QCOMPARE(w->replyDispatcher()->currentPage(), ReplyDispatcher::ShownPage::MainView);
        // The container's home button and the strip's button lead back.
        emit w->mainView->enterSelectWindow();
        QCOMPARE(w->shownPage(), static_cast<QWidget *>(w->selectView));
        // Here the strip is first asked for the item again, and its enterMain button must still
        // end on the overview.
        emitFrom(w->titleStrip, "enterInterface", num);
        QVERIFY(QMetaObject::invokeMethod(w->titleStrip, "enterMain", Qt::DirectConnection));
        QCOMPARE(w->shownPage(), static_cast<QWidget *>(w->selectView));
    } else {
        QCOMPARE(w->shownPage(), static_cast<QWidget *>(w->selectView));
        QCOMPARE(selectedItem, 7);
        // A refused item must not open the DCA dialog either.
        QVERIFY(!w->dcaDialog->isShown());
    }
    QCOMPARE(w->shownStrip(), w->titleStrip);
    // Navigation on the console side never switches into a unit.
    QCOMPARE(unitMode, 0);
}

void TestMainWindow::dcaEntry()
{
    // On K24 the feedback numbers fall inside the DCA numbers: they open the dialog.
    MainWindow *w = env.window(Store::K24);
    // Guards the premise of the test: on K24, fb1Item has a DCA index.
    QVERIFY(Store::dcaIndex(fb1Item) >= 0);
    emitFrom(w->selectView, "enterInterface", fb1Item);
    QVERIFY(w->dcaDialog->isShown());
    QCOMPARE(selectedItem, fb1Item);
    // The DCA dialog opens over the overview. The page itself does not change.
    QCOMPARE(w->shownPage(), static_cast<QWidget *>(w->selectView));

    // A second DCA strip while the dialog is open reselects it without a second show.
    emitFrom(w->selectView, "enterInterface", dcaItem[7]);
    QVERIFY(w->dcaDialog->isShown());
    QCOMPARE(selectedItem, dcaItem[7]);
    w->dcaDialog->close();
    QVERIFY(!w->dcaDialog->isShown());
}

void TestMainWindow::enterUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("fromMainView");
    QTest::newRow("A from the overview") << 1 << false;
    QTest::newRow("A from the item page") << 1 << true;
    QTest::newRow("B from the overview") << 2 << false;
    QTest::newRow("B from the item page") << 2 << true;
}

void TestMainWindow::enterUnit()
{
    QFETCH(int, unit);
    QFETCH(bool, fromMainView);
    MainWindow *w = env.window(0);
    // The window is connected and both units are present, so entering a unit is allowed and asks
    // for its data.
    w->setConnected(1);
    unitPresentA = unitPresentB = 1;
    // Opening a console item first means unit entry should land on the unit's container instead of
    // its overview.
    if (fromMainView)
        emitFrom(w->selectView, "enterInterface", 5);
    // The spy starts after the item navigation, so only writes caused by entering the unit are
    // counted.
    QSignalSpy writes(w, &MainWindow::CommunicationWrite);

    (unit == 1 ? w->actionUnitA : w->actionUnitB)->trigger();

    QWidget *overview = unit == 1 ? static_cast<QWidget *>(w->unitASelectView) : w->unitBSelectView;
    QWidget *container = unit == 1 ? static_cast<QWidget *>(w->unitAMainView) : w->unitBMainView;
    QWidget *strip = unit == 1 ? static_cast<QWidget *>(w->unitAStrip) : w->unitBStrip;
    QCOMPARE(w->shownPage(), fromMainView ? container : overview);
    QCOMPARE(w->shownStrip(), strip);
    QCOMPARE(unitMode, unit);
    QCOMPARE(activeUnit, unit);
    // Entering a unit selects unitInputItem whatever item was selected on the console.
    QCOMPARE(selectedItem, unitInputItem);
    QCOMPARE(w->ui->toolButton_MAIN_SLAVE->text(), unit == 1 ? QStringLiteral("A") : QStringLiteral("B"));

    // The unit's data are asked for once, addressed to the console, with the window held.
    QCOMPARE(payloads(writes), QList<QByteArray>({QByteArray::fromHex(unit == 1 ? "e201fff200" : "e202fff200")}));
    // While the unit's data are awaited, the window is disabled, the busy overlay shows, and an
    // 8000 ms detection timer runs.
    QVERIFY(!w->isEnabled());
    QVERIFY(w->busyLabel->isVisible());
    QCOMPARE(w->busyLabel->text(), QStringLiteral("正在连接到从机，请稍等。"));
    QVERIFY(w->detectionTimer->isActive());
    QCOMPARE(w->detectionTimer->interval(), 8000);

    // Once the data are in, entering again asks nothing.
    w->replyDispatcher()->setUnitNotLoaded(unit, false);
    w->detectionTimer->stop();
    w->setEnabled(true);
    writes.clear();
    (unit == 1 ? w->actionUnitA : w->actionUnitB)->trigger();
    QVERIFY(writes.isEmpty());
    QVERIFY(w->isEnabled());
}

void TestMainWindow::unitRefusedWhenAbsent()
{
    MainWindow *w = env.window(0);
    // Neither unit is present. The window is not connected either.
    unitPresentA = unitPresentB = 0;
    QSignalSpy writes(w, &MainWindow::CommunicationWrite);
    w->actionUnitA->trigger();
    w->actionUnitB->trigger();
    // One warning box per refused unit, each titled with the model's name, and nothing is sent.
    QCOMPARE(env.ui.texts(), QStringList({"未连接从机A!", "未连接从机B!"}));
    QCOMPARE(env.ui.boxes.at(0).kind, UiServices::Warning);
    QCOMPARE(env.ui.boxes.at(0).title, QStringLiteral("32-Digital Mixer"));
    QCOMPARE(w->shownPage(), static_cast<QWidget *>(w->selectView));
    QCOMPARE(unitMode, 0);
    QVERIFY(writes.isEmpty());
}

void TestMainWindow::unitSide()
{
    MainWindow *w = env.window(Store::K24);
    // Only unit B is present, and it is marked as loaded, so entering it sends no request and no
    // overlay appears.
    unitPresentB = 1;
    w->replyDispatcher()->setUnitNotLoaded(2, false);
    w->actionUnitB->trigger();
    QCOMPARE(w->shownPage(), static_cast<QWidget *>(w->unitBSelectView));

    // Unit item numbers open the unit's container; numbers beyond its last output do nothing.
    emitFrom(w->unitBSelectView, "enterInterface", unitLastOutputItem + 1);
    QCOMPARE(w->shownPage(), static_cast<QWidget *>(w->unitBSelectView));
    emitFrom(w->unitBStrip, "enterInterface", unitLastOutputItem);
    QCOMPARE(w->shownPage(), static_cast<QWidget *>(w->unitBMainView));
    QCOMPARE(selectedItem, unitLastOutputItem);
    QCOMPARE(w->replyDispatcher()->currentPage(), ReplyDispatcher::ShownPage::UnitBMain);

    // The unit strip's button returns to the unit overview, not to the console.
    QVERIFY(QMetaObject::invokeMethod(w->unitBStrip, "enterMain", Qt::DirectConnection));
    QCOMPARE(w->shownPage(), static_cast<QWidget *>(w->unitBSelectView));
    QCOMPARE(w->shownStrip(), static_cast<QWidget *>(w->unitBStrip));
    QCOMPARE(unitMode, 2);

    // The two containers relay the other unit's send request.
    QSignalSpy toB(w->unitBMainView, &SlaveMainViewBase::Open_ExpandB);
    QSignalSpy toA(w->unitAMainView, &SlaveMainViewBase::Open_ExpandA);
    emit w->unitAMainView->Open_ExpandB();
    emit w->unitBMainView->Open_ExpandA();
    QCOMPARE(toB.count(), 1);
    QCOMPARE(toA.count(), 1);
}

void TestMainWindow::returnToMaster_data()
{
    QTest::addColumn<bool>("onContainer");
    QTest::newRow("from the unit overview") << false;
    QTest::newRow("from the unit container") << true;
}

void TestMainWindow::returnToMaster()
{
    QFETCH(bool, onContainer);
    MainWindow *w = env.window(0);
    // Unit A is present and already loaded, so entering it goes straight to its overview.
    unitPresentA = 1;
    w->replyDispatcher()->setUnitNotLoaded(1, false);
    w->actionUnitA->trigger();
    // Optionally opens unit item 4, so the return can be checked from the unit container as well.
    if (onContainer)
        emitFrom(w->unitASelectView, "enterInterface", 4);

    emit w->replyDispatcher()->returnToMaster();  // a shown unit went away

    QCOMPARE(unitMode, 0);
    // activeUnit keeps the last unit. Only unitMode goes back to the console.
    QCOMPARE(activeUnit, 1);
    QCOMPARE(w->ui->toolButton_MAIN_SLAVE->text(), QStringLiteral("M"));
    QCOMPARE(w->shownStrip(), w->titleStrip);
    // A unit container hands over to the console container with the same item number. A unit
    // overview hands over to the console overview.
    QCOMPARE(w->shownPage(), onContainer ? static_cast<QWidget *>(w->mainView) : w->selectView);
    if (onContainer)
        QCOMPARE(selectedItem, 4);

    // On a console page only the unit mode and the selector change.
    unitMode = 1;
    emit w->replyDispatcher()->returnToMaster();
    QCOMPARE(unitMode, 0);
    QCOMPARE(w->shownPage(), onContainer ? static_cast<QWidget *>(w->mainView) : w->selectView);
}

void TestMainWindow::sceneEntries()
{
    MainWindow *w = env.window(0);
    // Recall while disconnected is refused with a message box, and the dialog stays hidden.
    w->actionLoad->trigger();
    QCOMPARE(env.ui.texts(), QStringList({"请在联机状态使用!"}));
    QVERIFY(!w->sceneDialog->isVisible());

    // Storing opens the dialog connected or not.
    w->actionSave->trigger();
    QVERIFY(w->sceneDialog->isVisible());
    QCOMPARE(w->sceneDialog->mode(), int(Load_Save::StoreMode));
    w->sceneDialog->hide();

    w->setConnected(1);
    w->actionLoad->trigger();
    QVERIFY(w->sceneDialog->isVisible());
    QCOMPARE(w->sceneDialog->mode(), int(Load_Save::RecallMode));
    // Still the single box from the refused recall, so the connected recall showed none.
    QCOMPARE(env.ui.boxes.size(), 1);

    // The dialog's busy overlay requests reach the window.
    emit w->sceneDialog->setLabel(QStringLiteral("x"));
    QVERIFY(w->busyLabel->isVisible());
    emit w->sceneDialog->hideMainWinLabel();
    QVERIFY(!w->busyLabel->isVisible());
}

void TestMainWindow::toolEntries()
{
    MainWindow *w = env.window(0);
    w->actionDca->trigger();
    QVERIFY(w->dcaDialog->isVisible());
    w->actionFeedback->trigger();
    QVERIFY(w->feedbackDialog->isVisible());
    w->actionAutoMix->trigger();
    // The two tool dialogs are found by object name among the window's children.
    QVERIFY(w->findChild<QDialog *>("Auto_Mixer")->isVisible());
    w->actionRta->trigger();
    QVERIFY(w->findChild<QDialog *>("RTA_Set")->isVisible());
    // No tool entry shows a message box, connected or not.
    QVERIFY(env.ui.boxes.isEmpty());

    // Pages may hold the window only while connected.
    emit w->mainView->interfaceEnabled(false);
    QVERIFY(w->isEnabled());
    w->setConnected(1);
    // When connected, any page can disable the window and any other page can enable it again.
    emit w->unitAMainView->interfaceEnabled(false);
    QVERIFY(!w->isEnabled());
    emit w->mainView->interfaceEnabled(true);
    QVERIFY(w->isEnabled());
}

void TestMainWindow::modelChange()
{
    MainWindow *w = env.window(0);
    QPointer<MainWindow> guard(w);

    w->setConnected(1);
    w->actionModel->trigger();
    // Changing model while connected is refused with a box of kind About, and the window stays
    // open.
    QCOMPARE(env.ui.texts(), QStringList({"请先断开当前连接!"}));
    QCOMPARE(env.ui.boxes.at(0).kind, UiServices::About);
    QVERIFY(w->isVisible());

    w->setConnected(0);
    env.ui.clear();
    // The spy records the request to go back to model selection.
    QSignalSpy back(w, &MainWindow::enterIDSelect);
    w->actionModel->trigger();
    QCOMPARE(back.count(), 1);
    QVERIFY(env.ui.boxes.isEmpty());  // closing for a model change asks nothing
    // Delivers the deferred deletion that the close scheduled. The guard then shows that the
    // window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void TestMainWindow::closing()
{
    MainWindow *w = env.window(0);
    QPointer<MainWindow> guard(w);
    QSignalSpy writes(w, &MainWindow::CommunicationWrite);
    QSignalSpy closes(w, &MainWindow::commclose);

    // Answering No to the quit question cancels the close.
    env.ui.questionAnswer = QMessageBox::No;
    // close() returns false when the close is refused.
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    QCOMPARE(env.ui.texts(), QStringList({"是否要退出程序？"}));
    QCOMPARE(env.ui.boxes.at(0).kind, UiServices::Question);

    env.ui.questionAnswer = QMessageBox::Yes;
    // Answering Yes lets the close go through and the window is deleted once deferred deletes run.
    QVERIFY(w->close());
    // Without an open device nothing is sent.
    QVERIFY(writes.isEmpty());
    QVERIFY(closes.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void TestMainWindow::userDisconnect()
{
    // Set-up: connected, both units present and loaded, their labels shown, the heartbeat running,
    // unit B's overview shown, and one nonzero meter value in the store.
    MainWindow *w = env.window(0);
    w->setConnected(1);
    unitPresentA = unitPresentB = 1;
    w->replyDispatcher()->setUnitNotLoaded(1, false);
    w->replyDispatcher()->setUnitNotLoaded(2, false);
    w->unitALabel->show();
    w->unitBLabel->show();
    w->heartbeatTimer->start(3000);
    w->actionUnitB->trigger();
    QCOMPARE(w->shownPage(), static_cast<QWidget *>(w->unitBSelectView));
    channelTable[3][ChannelWord::MeterLeft] = 90;

    QSignalSpy writes(w, &MainWindow::CommunicationWrite);
    QSignalSpy closes(w, &MainWindow::commclose);
    QSignalSpy meters(w, &MainWindow::vumeterChange);
    // While connected, the connect entry starts the disconnect sequence: the heartbeat stops and a
    // 100 ms sequence timer starts.
    w->actionConnect->trigger();
    QVERIFY(!w->heartbeatTimer->isActive());
    QVERIFY(w->disconnectTimer && w->disconnectTimer->isActive());
    QCOMPARE(w->disconnectTimer->interval(), 100);
    QTimer *sequence = w->disconnectTimer;
    w->actionConnect->trigger();  // a second click does not start another sequence
    // The same timer object is kept, showing that the second click started no new sequence.
    QCOMPARE(w->disconnectTimer, sequence);

    // Five disconnect messages on ticks 1 to 5; the window stays connected meanwhile.
    for (int tick = 1; tick <= 5; ++tick) {
        // The timer's slot is called directly instead of waiting for each tick.
        w->closeTimer();
        QCOMPARE(w->connected, 1);
    }
    QCOMPARE(payloads(writes), QVector<QByteArray>(5, QByteArray::fromHex("f000")).toList());
    QVERIFY(closes.isEmpty());

    // The sixth tick ends the sequence. It sends nothing more, disconnects, and emits commclose
    // once.
    w->closeTimer();
    QCOMPARE(w->connected, 0);
    QVERIFY(!w->replyDispatcher()->isConnected());
    QCOMPARE(closes.count(), 1);
    QCOMPARE(writes.count(), 5);
    QVERIFY(!w->disconnectTimer->isActive());
    QCOMPARE(w->windowTitle(), QStringLiteral("32-Digital Mixer Control V5.1.3"));
    QVERIFY(w->replyDispatcher()->unitNotLoaded(1) && w->replyDispatcher()->unitNotLoaded(2));
    QVERIFY(!w->unitALabel->isVisible() && !w->unitBLabel->isVisible());
    // The meter value is cleared, and vumeterChange is emitted once so that views can redraw.
    QCOMPARE(channelTable[3][ChannelWord::MeterLeft], 0);
    QCOMPARE(meters.count(), 1);

    // Both units are gone with the console and the console side is shown again.
    QCOMPARE(unitPresentA, 0);
    QCOMPARE(unitPresentB, 0);
    QCOMPARE(unitMode, 0);
    QCOMPARE(w->shownPage(), static_cast<QWidget *>(w->selectView));
    QCOMPARE(w->shownStrip(), w->titleStrip);
    QCOMPARE(w->ui->toolButton_MAIN_SLAVE->text(), QStringLiteral("M"));
    // Presence was cleared, so entering unit B is now refused with the usual warning.
    w->actionUnitB->trigger();
    QCOMPARE(env.ui.texts(), QStringList({"未连接从机B!"}));
}

void TestMainWindow::busyOverlay()
{
    MainWindow *w = env.window(0);
    // setLabel shows the overlay sized to the whole window.
    w->setLabel(QStringLiteral("busy"));
    QVERIFY(w->busyLabel->isVisible());
    QCOMPARE(w->busyLabel->geometry(), w->rect());
    w->resize(1300, 820);
    QCoreApplication::processEvents();
    // After a resize and event processing, the overlay follows the new size.
    QCOMPARE(w->busyLabel->geometry(), QRect(QPoint(0, 0), w->size()));
    w->hideLabel();
    QVERIFY(!w->busyLabel->isVisible());
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is defined in
// this source file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
