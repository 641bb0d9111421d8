/*
 * Builds and wires the application's main window: menu actions, two stacked layouts (one for the
 * full pages of the console and the two units, one for their title strips), the tool dialogs, two
 * timers, and a status bar with a player row and unit and link indicators. The constructor's order
 * matters: the page stack exists before createViews adds the console overview to it, and every
 * page and dialog is created before connectPages links their signals to the communication link and
 * to each other. Console reports fan out through Synchronized_sign to the overview, the console
 * page and the dialogs, while outgoing frames from all of them reach the link's onWrite.
 */
#include "mainwindow.h"
#include "mainwindow_p.h"
#include "mainwindowform.h"

#include "K_feedbackdialog.h"
#include "K_selectview.h"
#include "alldata.h"
#include "auto_mixer.h"
#include "communicationexecute.h"
#include "dca.h"
#include "debuglog.h"
#include "load_save.h"
#include "mainview.h"
#include "replydispatcher.h"
#include "rta_set.h"
#include "settings.h"
#include "SlaveTitelalllevelA.h"
#include "SlaveTitelalllevelB.h"
#include "slaveA_mainview.h"
#include "slaveA_selectview.h"
#include "slaveB_mainview.h"
#include "slaveB_selectview.h"
#include "store.h"
#include "titelalllevel.h"
#include "pagestack.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace {
// Near-opaque black with white text, so the busy overlay hides the pages beneath it while the
// scene dialog shows its message.
const char kBusyLabelStyle[] = "QLabel{background-color: rgba(0,0,0,200);color:rgb(255,255,255)}";
const char kPlayerLabelStyle[] = "QLabel{color:rgb(255,255,255);border:0px;border-right:1px solid rgb(100,100,100);} ";
const char kTimeLabelStyle[] = "color:rgb(255,255,255)";
const char kUnitFontFamily[] = "Microsoft YaHe";
// The fixed height of every status-bar label, and also the width of the square link icon.
const int kStatusHeight = 20;

// Catalogue overrides: slot 0 is read by chineseCatalogue and slot 1 by englishCatalogue. A
// function-local static is built on first use, not at program start.
QString &cataloguePath(int language)
{
    static QString paths[2];
    return paths[language];
}

QLabel *statusLabel(QWidget *parent, const char *name)
{
    // Every status-bar label gets the fixed kStatusHeight, so the bar keeps one height.
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedHeight(kStatusHeight);
    return label;
}

QAction *namedAction(QObject *parent, const char *name, bool checkable = false)
{
    // checkable is set only for the two language entries.
    auto *action = new QAction(parent);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(checkable);
    return action;
}
}  // namespace

namespace MainWindowText {
QString chineseCatalogue()
{
    const QString &p = cataloguePath(0);
    // An empty override, which is the starting state, falls back to the catalogue built into the
    // resources.
    return p.isEmpty() ? QStringLiteral(":/translations/ch.qm") : p;
}

QString englishCatalogue()
{
    const QString &p = cataloguePath(1);
    return p.isEmpty() ? QStringLiteral(":/translations/en.qm") : p;
}
}  // namespace MainWindowText

// Resources of a static library must be registered by hand, outside any namespace.
static void initMainWindowResources()
{
    // The lambda runs once, on the first call, under C++ function-local static initialisation, so
    // building several windows registers the resources only once.
    static const bool done = [] {
        Q_INIT_RESOURCE(mainwindow);
        return true;
    }();
    Q_UNUSED(done);
}

void MainWindow::setCataloguePaths(const QString &chinese, const QString &english)
{
    // Passing an empty string restores the built-in catalogue for that language.
    cataloguePath(0) = chinese;
    cataloguePath(1) = english;
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui_MainWindow)
{
    initMainWindowResources();
    ui->setupUi(this);

    setWindowIcon(QIcon(QStringLiteral(":/new/prefix1/image/Vantrel.ico")));
    // The window deletes itself when closed, together with the pages and dialogs parented to it.
    setAttribute(Qt::WA_DeleteOnClose);
    unitButtonFont = QFont(QLatin1String(kUnitFontFamily), 35, 75);

    // This one link instance receives the writes of every page and dialog that connectPages wires.
    link = communication::CommunicationExecute::instance();
    dispatcher = new ReplyDispatcher(this);
    dispatcher->setObjectName(QStringLiteral("replyDispatcher"));

    // The dialogs exist from the start so that connectPages can wire them and retranslateTexts can
    // relabel them.
    feedbackDialog = new K_FeedBackDialog(fb1Item, this);
    dcaDialog = new DCA(this);
    autoMixDialog = new Auto_Mixer(this);
    rtaDialog = new RTA_Set(this);
    sceneDialog = new Load_Save(this);

    // Actions are created here, before any language change can reach retranslateTexts, which
    // dereferences them.
    createActions();

    // pageStack fills the central page area; it must exist before createViews, which adds the
    // console overview and makes it current.
    pageStack = new QStackedLayout(ui->widget_mainView);
    pageStack->setObjectName(QStringLiteral("pageStack"));
    pageStack->setContentsMargins(0, 0, 0, 0);
    mainView = new MainView(ui->widget_mainView);
    // The console page joins the stack first, but createViews makes the overview the visible page.
    PageStack::add(pageStack, mainView);

    stripStack = new QStackedLayout(ui->widget_titelLevel);
    stripStack->setObjectName(QStringLiteral("stripStack"));
    stripStack->setContentsMargins(0, 0, 0, 0);

    // createViews chooses the title strip class by model, so the strip stack can be filled only
    // after it returns.
    createViews();
    PageStack::add(stripStack, titleStrip);
    PageStack::setCurrent(stripStack, titleStrip);
    connect(titleStrip, SIGNAL(enterMain()), this, SLOT(enterSelectWindow()));
    connect(titleStrip, SIGNAL(enterInterface(int)), this, SLOT(enterInterface(int)));
    // vumeterChange is the shared refresh tick: title strips, overviews and container pages all
    // update their meters from it.
    connect(this, SIGNAL(vumeterChange()), titleStrip, SLOT(setLevelValue()));
    connect(selectView, SIGNAL(enterInterface(int)), this, SLOT(enterInterface(int)));
    connect(this, SIGNAL(vumeterChange()), selectView, SLOT(UpdateVumeter()));
    connect(selectView, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), link,
            SLOT(onWrite(QByteArray,QByteArray)));
    connect(this, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)), selectView,
            SLOT(setSynchronized(int,int,int,int,int,int,int)));

    initSlaveDefaults();
    createUnitPages();
    connectPages();

    heartbeatTimer = new QTimer(this);
    heartbeatTimer->setObjectName(QStringLiteral("heartbeatTimer"));
    detectionTimer = new QTimer(this);
    detectionTimer->setObjectName(QStringLiteral("detectionTimer"));
    // Both timers are only created and connected here; nothing in this constructor starts them.
    connect(heartbeatTimer, SIGNAL(timeout()), this, SLOT(timeDetectionConnStatus()));
    connect(detectionTimer, SIGNAL(timeout()), this, SLOT(CommunicationDetection()));

    loadNetworkSettings();
    createStatusBar();
    Mp3ShowMode(false);

    connectDispatcher();
    // pageChanged runs on every switch of the page stack and once right away, so the state tied to
    // the shown page is set from the start.
    connect(pageStack, &QStackedLayout::currentChanged, this, [this](int) { pageChanged(); });
    pageChanged();

    // savedPos records the position at construction; a double-click on the window frame moves the
    // window back there.
    savedPos = pos();
    firstDownload = false;
}

MainWindow::~MainWindow()
{
    // Only the form is deleted by hand; widgets, dialogs, timers and groups parented to the window
    // are deleted by Qt.
    delete ui;
}

void MainWindow::setTranslator(QTranslator *t, int lang)
{
    translator = t;
    language = lang;
    // Only 0 and 1 check a language entry; other values leave the check state as it was. Because
    // languageGroup is exclusive, checking one entry clears the other, and setChecked does not
    // emit triggered, so action_Language is not called.
    if (lang == 0)
        actionChinese->setChecked(true);
    else if (lang == 1)
        actionEnglish->setChecked(true);
}

QWidget *MainWindow::shownPage() const
{
    // The widget currently shown in the page stack, or null when the stack is empty.
    return pageStack->currentWidget();
}

QWidget *MainWindow::shownStrip() const
{
    return stripStack->currentWidget();
}

// The menu bar: connect, recall, store and the three tool dialogs as plain
// entries, then the (hidden) unit menu and the system menu. Texts come with
// the first language change.
void MainWindow::createActions()
{
    actionFeedback = namedAction(this, "actionFeedback");
    actionDca = namedAction(this, "actionDca");
    actionAutoMix = namedAction(this, "actionAutoMix");
    actionRta = namedAction(this, "actionRta");
    actionConnect = namedAction(this, "actionConnect");
    actionLoad = namedAction(this, "actionLoad");
    actionSave = namedAction(this, "actionSave");

    menuUnits = new QMenu(ui->menubar);
    menuUnits->setObjectName(QStringLiteral("menuUnits"));
    actionUnitA = namedAction(this, "actionUnitA");
    actionUnitB = namedAction(this, "actionUnitB");
    menuSystem = new QMenu(ui->menubar);
    menuSystem->setObjectName(QStringLiteral("menuSystem"));
    actionNetwork = namedAction(this, "actionNetwork");
    actionAbout = namedAction(this, "actionAbout");
    actionModel = namedAction(this, "actionModel");
    menuLanguage = new QMenu(menuSystem);
    menuLanguage->setObjectName(QStringLiteral("menuLanguage"));
    actionChinese = namedAction(this, "actionChinese", true);
    actionEnglish = namedAction(this, "actionEnglish", true);

    // Entries appear in insertion order: connect, load, save, feedback, DCA and auto-mix, then the
    // unit and system menus.
    ui->menubar->addAction(actionConnect);
    ui->menubar->addAction(actionLoad);
    ui->menubar->addAction(actionSave);
    menuUnits->addAction(actionUnitA);
    menuUnits->addAction(actionUnitB);
    menuSystem->addAction(actionNetwork);
    menuSystem->addMenu(menuLanguage);
    menuSystem->addAction(actionModel);
    menuSystem->addAction(actionAbout);
    menuLanguage->addAction(actionChinese);
    menuLanguage->addAction(actionEnglish);
    ui->menubar->addAction(actionFeedback);
    ui->menubar->addAction(actionDca);
    ui->menubar->addAction(actionAutoMix);
    ui->menubar->addMenu(menuUnits);
    ui->menubar->addMenu(menuSystem);
    // Units are entered only through these two entries, offered while a unit is present.
    menuUnits->menuAction()->setVisible(false);

    toolsGroup = new QActionGroup(this);
    toolsGroup->setObjectName(QStringLiteral("toolsGroup"));
    // Non-exclusive, so the group only funnels triggered from these five entries into
    // interfaceMenu, which receives the action to tell them apart; actionModel sits in the system
    // menu, and actionRta is added to no menu here.
    toolsGroup->setExclusive(false);
    for (QAction *a : {actionModel, actionDca, actionFeedback, actionAutoMix, actionRta})
        toolsGroup->addAction(a);
    languageGroup = new QActionGroup(this);
    languageGroup->setObjectName(QStringLiteral("languageGroup"));
    languageGroup->addAction(actionChinese);
    languageGroup->addAction(actionEnglish);
    // Exclusive: checking Chinese unchecks English and the reverse, and triggered(QAction*) hands
    // action_Language the chosen entry.
    languageGroup->setExclusive(true);

    connect(actionUnitA, SIGNAL(triggered()), this, SLOT(Action_SlaveA()));
    connect(actionUnitB, SIGNAL(triggered()), this, SLOT(Action_SlaveB()));
    connect(actionConnect, SIGNAL(triggered()), this, SLOT(Actoin_Connect()));
    connect(actionLoad, SIGNAL(triggered()), this, SLOT(Actoin_Load()));
    connect(actionSave, SIGNAL(triggered()), this, SLOT(Actoin_Save()));
    connect(actionNetwork, SIGNAL(triggered()), this, SLOT(SetNetWork()));
    connect(actionAbout, SIGNAL(triggered()), this, SLOT(About()));
    connect(toolsGroup, SIGNAL(triggered(QAction*)), this, SLOT(interfaceMenu(QAction*)));
    connect(languageGroup, SIGNAL(triggered(QAction*)), this, SLOT(action_Language(QAction*)));
}

void MainWindow::createViews()
{
    ui->toolButton_MAIN_SLAVE->setFont(unitButtonFont);
    ui->toolButton_MAIN_SLAVE->setText(QStringLiteral("M"));

    // The window starts disconnected, and each unit starts marked as not loaded.
    setConnected(0);
    serialPhase = true;
    modelChangeFlag = false;
    markUnitsNotLoaded();

    // Console defaults are loaded before the overview is built, so RefreshAll shows them.
    AllData::loadConsoleDefaults();

    selectView = new K_SelectView(ui->widget_mainView);
    PageStack::add(pageStack, selectView);
    PageStack::setCurrent(pageStack, selectView);
    selectView->RefreshAll();

    // K24 and K20 get their own strips; any other modelIndex falls through to the K32 strip.
    switch (modelIndex) {
    case Store::K24:
        titleStrip = new K24_TitelAllLevel(ui->widget_titelLevel);
        break;
    case Store::K20:
        titleStrip = new K20_TitelAllLevel(ui->widget_titelLevel);
        break;
    default:
        titleStrip = new K32_TitelAllLevel(ui->widget_titelLevel);
        break;
    }
    titleStrip->setObjectName(QStringLiteral("titleStrip"));

    // The title joins ModelTitle, " V" and VersionText; for example, ModelTitle "K32" with
    // VersionText "1.0" gives "K32 V1.0".
    setWindowTitle(ModelTitle + QStringLiteral(" V") + VersionText);
}

void MainWindow::initSlaveDefaults()
{
    AllData::loadUnitDefaults();
}

void MainWindow::createUnitPages()
{
    // Units A and B each get an overview, a container page and a title strip, all parented to the
    // same two host widgets as the console's.
    unitASelectView = new SlaveAselectview(ui->widget_mainView);
    VLOG(QStringLiteral("经过"));
    unitAMainView = new SlaveAmainview(ui->widget_mainView);
    VLOG(QStringLiteral("经过"));
    unitBSelectView = new SlaveBselectview(ui->widget_mainView);
    VLOG(QStringLiteral("经过"));
    unitBMainView = new SlaveBmainview(ui->widget_mainView);
    VLOG(QStringLiteral("经过"));
    unitAStrip = new SlaveTitelalllevelA(ui->widget_titelLevel);
    unitBStrip = new SlaveTitelalllevelB(ui->widget_titelLevel);

    // The unit pages follow the console pages in the page stack, and the unit strips follow the
    // console strip in the strip stack.
    for (QWidget *page : {static_cast<QWidget *>(unitASelectView), static_cast<QWidget *>(unitAMainView),
                          static_cast<QWidget *>(unitBSelectView), static_cast<QWidget *>(unitBMainView)})
        PageStack::add(pageStack, page);
    PageStack::add(stripStack, unitAStrip);
    PageStack::add(stripStack, unitBStrip);
}

// Everything between the pages, the dialogs, the window and the link. The link
// lives in its own thread, so every connection to it is queued.
void MainWindow::connectPages()
{
    // Each container page reports enable changes, relays FxModeChange as its own FxModechange
    // signal and sends its frames straight to the link.
    for (QWidget *container : {static_cast<QWidget *>(unitAMainView), static_cast<QWidget *>(unitBMainView)}) {
        connect(container, SIGNAL(interfaceEnabled(bool)), this, SLOT(interfaceEnabled(bool)));
        connect(this, SIGNAL(FxModeChange()), container, SIGNAL(FxModechange()));
        connect(this, SIGNAL(vumeterChange()), container, SLOT(UpdateVumeter()));
        connect(container, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), link,
                SLOT(onWrite(QByteArray,QByteArray)));
    }
    for (QWidget *overview : {static_cast<QWidget *>(unitASelectView), static_cast<QWidget *>(unitBSelectView)}) {
        connect(overview, SIGNAL(enterInterface(int)), this, SLOT(enterInterface(int)));
        connect(this, SIGNAL(vumeterChange()), overview, SLOT(UpdateVumeter()));
        connect(overview, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), link,
                SLOT(onWrite(QByteArray,QByteArray)));
    }
    for (QWidget *strip : {static_cast<QWidget *>(unitAStrip), static_cast<QWidget *>(unitBStrip)}) {
        connect(this, SIGNAL(vumeterChange()), strip, SLOT(setLevelValue()));
        connect(strip, SIGNAL(enterInterface(int)), this, SLOT(enterInterface(int)));
        // A unit strip's home click opens the unit window through enterSlaveWindow, while the
        // console strip opens the console overview.
        connect(strip, SIGNAL(enterMain()), this, SLOT(enterSlaveWindow()));
    }
    // These are signal-to-signal connections: an Open_ExpandB from unit A's container is
    // re-emitted by unit B's container, and Open_ExpandA travels the other way.
    connect(unitAMainView, SIGNAL(Open_ExpandB()), unitBMainView, SIGNAL(Open_ExpandB()));
    connect(unitBMainView, SIGNAL(Open_ExpandA()), unitAMainView, SIGNAL(Open_ExpandA()));

    // Console reports only: a unit's reports reach its own pages through
    // unitReport (connectDispatcher).
    connect(this, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)), mainView,
            SLOT(setSynchronized(int,int,int,int,int,int,int)));
    connect(mainView, SIGNAL(enterSelectWindow()), this, SLOT(enterSelectWindow()));
    connect(mainView, SIGNAL(interfaceEnabled(bool)), this, SLOT(interfaceEnabled(bool)));
    connect(this, SIGNAL(FxModeChange()), mainView, SIGNAL(FxModechange()));
    connect(this, SIGNAL(vumeterChange()), mainView, SLOT(UpdateVumeter()));
    connect(mainView, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), link, SLOT(onWrite(QByteArray,QByteArray)));

    // The window's own frames, raw IoWrite bytes, batches, and open and close requests go to the
    // link; its status, replies and errors come back to the window's slots.
    connect(this, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), link, SLOT(onWrite(QByteArray,QByteArray)));
    connect(this, SIGNAL(commclose()), link, SLOT(Close()));
    connect(this, SIGNAL(Init(QString)), link, SLOT(init(QString)));
    connect(this, SIGNAL(Init(QString,int)), link, SLOT(init(QString,int)));
    connect(this, SIGNAL(IoWrite(QByteArray)), link, SLOT(onWrite(QByteArray)));
    connect(this, SIGNAL(dataBatches(QByteArray)), link, SLOT(dataBatches(QByteArray)));
    connect(link, SIGNAL(InitStatus(int)), this, SLOT(CommInitStatus(int)));
    connect(link, SIGNAL(response(QByteArray)), this, SLOT(CommunicationData(QByteArray)));
    connect(link, SIGNAL(exception_signals(int)), this, SLOT(CommunicationCheckout(int)));

    connect(feedbackDialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), link,
            SLOT(onWrite(QByteArray,QByteArray)));
    connect(this, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)), feedbackDialog,
            SLOT(setSynchronized(int,int,int,int,int,int,int)));
    connect(dcaDialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), link, SLOT(onWrite(QByteArray,QByteArray)));
    connect(this, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)), dcaDialog,
            SLOT(setSynchronized(int,int,int,int,int,int,int)));
    // dcaDialog and selectView forward their Synchronized_sign to each other's setSynchronized, so
    // a DCA change reaches the overview and an overview change reaches the DCA dialog.
    connect(dcaDialog, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)), selectView,
            SLOT(setSynchronized(int,int,int,int,int,int,int)));
    connect(autoMixDialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), link,
            SLOT(onWrite(QByteArray,QByteArray)));
    connect(this, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)), autoMixDialog,
            SLOT(setSynchronized(int,int,int,int,int,int,int)));
    connect(rtaDialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), link, SLOT(onWrite(QByteArray,QByteArray)));
    connect(this, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)), rtaDialog,
            SLOT(setSynchronized(int,int,int,int,int,int,int)));
    connect(selectView, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)), dcaDialog,
            SLOT(setSynchronized(int,int,int,int,int,int,int)));
    connect(sceneDialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), link,
            SLOT(onWrite(QByteArray,QByteArray)));
    // The scene dialog also drives the busy overlay through setLabel and hideLabel.
    connect(sceneDialog, SIGNAL(IoWrite(QByteArray)), link, SLOT(onWrite(QByteArray)));
    connect(sceneDialog, SIGNAL(setLabel(QString)), this, SLOT(setLabel(QString)));
    connect(sceneDialog, SIGNAL(hideMainWinLabel()), this, SLOT(hideLabel()));
}

void MainWindow::loadNetworkSettings()
{
    // A false result is only logged with the settings file name; construction goes on.
    if (!Settings::loadNetworkTarget())
        VLOG(QStringLiteral("network defaults not saved to %1").arg(Settings::fileName()));
}

void MainWindow::createStatusBar()
{
    // The busy overlay is a child of the window, not of the status bar, so it can cover the whole
    // client area; it starts hidden.
    busyLabel = new QLabel(this);
    busyLabel->setObjectName(QStringLiteral("busyLabel"));
    QFont busyFont = busyLabel->font();
    busyFont.setPointSize(20);
    busyFont.setWeight(75);
    busyLabel->setFont(busyFont);
    busyLabel->setAlignment(Qt::AlignCenter);
    busyLabel->setStyleSheet(QLatin1String(kBusyLabelStyle));
    busyLabel->hide();

    const QFont unitFont(QLatin1String(kUnitFontFamily), 20, 75);
    // The same colour in the active, inactive and disabled states keeps the unit labels from
    // greying out when they are disabled.
    QPalette unitPalette;
    unitPalette.setColor(QPalette::Active, QPalette::WindowText, QColor(177, 254, 0));
    unitPalette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(177, 254, 0));
    unitPalette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(177, 254, 0));
    unitALabel = statusLabel(this, "unitALabel");
    unitBLabel = statusLabel(this, "unitBLabel");
    unitALabel->setText(QStringLiteral("EXA"));
    unitBLabel->setText(QStringLiteral("EXB"));
    for (QLabel *l : {unitALabel, unitBLabel}) {
        l->setFont(unitFont);
        l->setPalette(unitPalette);
        // The unit labels and the link icon stay hidden until something shows them.
        l->hide();
    }
    linkIconLabel = statusLabel(this, "linkIconLabel");
    linkIconLabel->setFixedWidth(kStatusHeight);
    linkIconLabel->setScaledContents(true);
    linkIconLabel->hide();

    prevButton = new QToolButton(this);
    playButton = new QToolButton(this);
    nextButton = new QToolButton(this);
    modeButton = new QToolButton(this);
    recordButton = new QToolButton(this);
    prevButton->setObjectName(QStringLiteral("prevButton"));
    playButton->setObjectName(QStringLiteral("playButton"));
    nextButton->setObjectName(QStringLiteral("nextButton"));
    modeButton->setObjectName(QStringLiteral("modeButton"));
    recordButton->setObjectName(QStringLiteral("recordButton"));
    setPlayerLook(prevButton, "skip-previous.png", "skip-previous-hover.png");
    setPlayerLook(playButton, "play.png", "play_hover.png");
    setPlayerLook(nextButton, "skip-next.png", "skip-next_hover.png");
    setPlayerLook(modeButton, "cycle.png", "cycle_hover.png", true);
    setPlayerLook(recordButton, "record.png", "record_hover.png");

    // Button ids 0 to 4 (previous, play, next, mode, record) are the values MP3_ButtonSlot
    // receives.
    playerGroup = new QButtonGroup(this);
    playerGroup->setObjectName(QStringLiteral("playerGroup"));
    playerGroup->addButton(prevButton, 0);
    playerGroup->addButton(playButton, 1);
    playerGroup->addButton(nextButton, 2);
    playerGroup->addButton(modeButton, 3);
    playerGroup->addButton(recordButton, 4);
    connect(playerGroup, SIGNAL(buttonClicked(int)), this, SLOT(MP3_ButtonSlot(int)));

    playerInfoLabel = statusLabel(this, "playerInfoLabel");
    songLabel = statusLabel(this, "songLabel");
    fileCountLabel = statusLabel(this, "fileCountLabel");
    timeLabel = statusLabel(this, "timeLabel");
    for (QLabel *l : {playerInfoLabel, songLabel, fileCountLabel})
        l->setStyleSheet(QLatin1String(kPlayerLabelStyle));
    timeLabel->setStyleSheet(QLatin1String(kTimeLabelStyle));
    for (QLabel *l : {playerInfoLabel, songLabel, fileCountLabel, timeLabel})
        l->setAlignment(Qt::AlignCenter);

    QLabel *leftSpacer = statusLabel(this, "leftSpacer");
    QLabel *midSpacer = statusLabel(this, "midSpacer");
    leftSpacer->setMinimumWidth(20);
    midSpacer->setMinimumWidth(20);

    QStatusBar *bar = ui->statusbar;
    bar->setSizeGripEnabled(false);
    // addWidget items sit on the left and can be covered by temporary status messages; the unit
    // labels and the link icon are permanent widgets on the right and stay visible.
    bar->addWidget(leftSpacer);
    for (QToolButton *b : {prevButton, playButton, nextButton, modeButton, recordButton})
        bar->addWidget(b);
    bar->addWidget(midSpacer);
    for (QLabel *l : {playerInfoLabel, songLabel, fileCountLabel, timeLabel})
        bar->addWidget(l);
    bar->addPermanentWidget(unitALabel);
    bar->addPermanentWidget(unitBLabel);
    bar->addPermanentWidget(linkIconLabel);
}

// Every text of the menus and of the two fixed player tool tips; runs on each
// language change, the first of which arrives when the translator is installed.
void MainWindow::retranslateTexts()
{
    using MainWindowText::label;
    actionFeedback->setText(label("反馈抑制"));
    actionDca->setText(label("DCA编组"));
    actionAutoMix->setText(label("自动混音"));
    actionRta->setText(label("频谱设置"));
    nextButton->setToolTip(tr("下一曲"));
    prevButton->setToolTip(tr("上一曲"));
    sceneDialog->RetranslateLabels();
    dcaDialog->RetranslateLabels();
    feedbackDialog->RetranslateLabels();
    autoMixDialog->RetranslateLabels();
    // The connect entry reads as disconnect while connected is 1 and as connect for any other
    // value.
    actionConnect->setText(connected == 1 ? label("断开") : label("连接"));
    actionChinese->setText(label("中文"));
    actionEnglish->setText(label("英文"));
    actionNetwork->setText(label("网络设置") + QStringLiteral("..."));
    actionAbout->setText(label("关于") + QStringLiteral("..."));
    actionModel->setText(label("机型选择"));
    actionLoad->setText(label("用户模式调用"));
    actionSave->setText(label("用户模式保存"));
    actionUnitA->setText(label("从机A"));
    actionUnitB->setText(label("从机B"));
    menuUnits->setTitle(label("从机选择"));
    menuLanguage->setTitle(label("语言"));
    menuSystem->setTitle(label("系统设定"));
}

void MainWindow::changeEvent(QEvent *event)
{
    // A language change retranslates the texts and returns without passing the event to
    // QMainWindow; every other change goes to the base class.
    if (event->type() == QEvent::LanguageChange) {
        retranslateTexts();
        return;
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // Keeps the busy overlay the full size of the window.
    busyLabel->setGeometry(QRect(QPoint(0, 0), event->size()));
    QMainWindow::resizeEvent(event);
}

bool MainWindow::event(QEvent *event)
{
    // A double-click on the frame puts the window back where it was built.
    if (event->type() == QEvent::NonClientAreaMouseButtonDblClick) {
        move(savedPos);
        // The event is still passed on to QMainWindow after the move.
        event->accept();
    }
    return QMainWindow::event(event);
}

void MainWindow::setLabel(QString str)
{
    busyLabel->setText(str);
    // The overlay is raised and resized on each call, so it covers any widgets added or resized
    // since it was last shown.
    busyLabel->raise();
    busyLabel->setGeometry(rect());
    busyLabel->show();
}

void MainWindow::hideLabel()
{
    busyLabel->hide();
}

void MainWindow::on_toolButton_MAIN_SLAVE_clicked() {}
