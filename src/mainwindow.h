#pragma once
// The single editing window: owns every console page, expander page, level
// title strip and tool dialog, the menus, the status bar with the player strip,
// and the connection to the console through the process-wide link.
//
// The implementation is split by job:
//   mainwindow.cpp            construction, pages, wiring, texts, window events
//   mainwindow_navigation.cpp menus, page navigation, expander units, language
//   mainwindow_player.cpp     the player control strip
//   mainwindow_replies.cpp    console messages handed to the reply dispatcher
//   mainwindow_connection.cpp the connection state machine, heartbeat, disconnect
//
// Flags the reply dispatcher must see as well (unit data loaded, last player
// status) are kept by the dispatcher alone; connected and the link type are
// mirrored into it whenever they change.

#include <QByteArray>
#include <QFont>
#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>

#include "connectiontiming.h"

#include <memory>

class Auto_Mixer;
class DCA;
class K_FeedBackDialog;
class K_SelectView;
class Load_Save;
class MainView;
class QAction;
class QActionGroup;
class QButtonGroup;
class QLabel;
class QMenu;
class QStackedLayout;
class QTimer;
class QToolButton;
class QTranslator;
class RTA_Set;
class ReplyDispatcher;
class SlaveAmainview;
class SlaveAselectview;
class SlaveBmainview;
class SlaveBselectview;
class SlaveTitelalllevelA;
class SlaveTitelalllevelB;
class Ui_MainWindow;
namespace communication {
class CommunicationExecute;
class PortEnumerator;
}

class MainWindow : public QMainWindow {
    Q_OBJECT
    friend class TestMainWindow;

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The application's translator (not owned) and the language it holds:
    // 0 checks the Chinese entry, 1 the English one, other values neither.
    Q_INVOKABLE void setTranslator(QTranslator *translator, int language);

    // The catalogues the language menu loads (":/translations/ch.qm" and
    // ":/translations/en.qm"); empty texts restore those.
    static void setCataloguePaths(const QString &chinese, const QString &english);

    // Read access for the state machine's owner and for tests.
    int isConnected() const { return connected; }
    int currentLanguage() const { return language; }
    QWidget *shownPage() const;
    QWidget *shownStrip() const;
    ReplyDispatcher *replyDispatcher() const { return dispatcher; }
    ConnectionPhase connectionPhase() const { return phase; }

    // Process-wide seams of the connection (tests): its timers, and the serial
    // ports it tries (nullptr restores the system's "CH340" adapters).
    static void setConnectionTiming(const ConnectionTiming &timing);
    static const ConnectionTiming &connectionTiming();
    static void setPortEnumerator(std::shared_ptr<communication::PortEnumerator> ports);

signals:
    void enterIDSelect();
    void CommunicationWrite(QByteArray check, QByteArray frame);
    void FxModeChange();
    void IoWrite(QByteArray frame);
    void vumeterChange();
    void Init(QString port);
    void Init(QString ip, int port);
    void commclose();
    void Synchronized_sign(int type, int item, int a = 0, int b = 0, int c = 0, int d = 0, int e = 0);
    void dataBatches(QByteArray stream);

public slots:
    void activateWindow();
    void closeTimer();
    void setLabel(QString str);
    void hideLabel();

protected slots:
    void CommInitStatus(int status);
    void interfaceEnabled(bool on);
    void SetNetWork();
    void About();
    void interfaceMenu(QAction *action);
    void enterInterface(int num);
    void CommunicationCheckout(int code);
    void CommunicationData(QByteArray payload);
    void action_Language(QAction *action);
    void MP3_ButtonSlot(int num);
    void Mp3ShowMode(bool show);
    void Mp3PlayMode(int mode);
    void timeDetectionConnStatus();
    void Mp3CurrentStatus(int status);
    void enterSelectWindow();
    void enterSlaveWindow();
    void CommunicationDetection();

private slots:
    void on_toolButton_MAIN_SLAVE_clicked();
    void Actoin_Connect();
    void Actoin_Save();
    void Actoin_Load();
    void Action_SlaveA();
    void Action_SlaveB();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // mainwindow.cpp
    void createActions();
    void createViews();
    void initSlaveDefaults();
    void createUnitPages();
    void connectPages();
    void connectDispatcher();
    void loadNetworkSettings();
    void createStatusBar();
    void retranslateTexts();
    // mainwindow_navigation.cpp
    void enterUnit(int unit);
    void showPage(QWidget *page);
    void pageChanged();
    // mainwindow_player.cpp
    void setPlayerLook(QToolButton *button, const char *picture, const char *hover, bool wide = false);
    // mainwindow_replies.cpp
    void unitReport(int unit, int type, int item, int a, int b, int c, int d, int e);
    void selectUnitOverviewRefresh(int unit);
    void showUnitLabel(int unit, bool shown);
    // The unit menu is offered while connected and at least one unit is
    // present, each entry enabled while its unit is: nothing shows it again
    // once the connection is gone.
    void updateUnitMenu();
    void showUnitLost(int unit);
    void showCopyDone();
    // mainwindow_connection.cpp
    void setConnected(int on);
    void setLinkType(int type);
    void openNextPort();
    void handleConnectionReply(const QByteArray &payload);
    void endFullDownload();
    void disconnectReset();
    void returnToMaster();
    void resetViews();
    void refreshAfterUpdate();
    void markUnitsNotLoaded();
    bool unitNotLoaded(int unit) const;
    void handleIdentity(const QByteArray &payload);
    void handleConsoleRequest(int what);
    void connectionEndedByConsole(int second);
    void consoleEndReset();
    void failureReset();
    void sendSystem(int code, int channel, int sub, int value);

    // Members in their documented order. Pages, dialogs, actions and labels are
    // Qt children of the window, named by member, and go with it.
    Ui_MainWindow *ui = nullptr;
    QPoint savedPos;
    QTranslator *translator = nullptr;
    int language = 0;
    QTimer *detectionTimer = nullptr;
    MainView *mainView = nullptr;
    K_SelectView *selectView = nullptr;
    QTimer *disconnectTimer = nullptr;
    SlaveAmainview *unitAMainView = nullptr;
    SlaveAselectview *unitASelectView = nullptr;
    SlaveBmainview *unitBMainView = nullptr;
    SlaveBselectview *unitBSelectView = nullptr;
    QTimer *heartbeatTimer = nullptr;
    QStackedLayout *pageStack = nullptr;
    QStackedLayout *stripStack = nullptr;
    QLabel *timeLabel = nullptr;
    QLabel *fileCountLabel = nullptr;
    QLabel *playerInfoLabel = nullptr;
    QLabel *songLabel = nullptr;
    QLabel *busyLabel = nullptr;
    QLabel *linkIconLabel = nullptr;
    QLabel *unitALabel = nullptr;
    QLabel *unitBLabel = nullptr;
    QButtonGroup *playerGroup = nullptr;
    QToolButton *prevButton = nullptr;
    QToolButton *nextButton = nullptr;
    QToolButton *playButton = nullptr;
    QToolButton *modeButton = nullptr;
    QToolButton *recordButton = nullptr;
    QActionGroup *languageGroup = nullptr;
    QActionGroup *toolsGroup = nullptr;
    QFont unitButtonFont;
    QAction *actionFeedback = nullptr;
    QAction *actionDca = nullptr;
    QAction *actionAutoMix = nullptr;
    QAction *actionRta = nullptr;
    int connected = 0;
    int linkType = -1;
    int closeTicks = 0;
    bool modelChangeFlag = false;
    bool serialPhase = true;
    QStringList portCandidates;
    bool firstDownload = false;
    QWidget *titleStrip = nullptr;
    QAction *actionUnitA = nullptr;
    QAction *actionUnitB = nullptr;
    QAction *actionConnect = nullptr;
    QAction *actionNetwork = nullptr;
    QAction *actionAbout = nullptr;
    QAction *actionLoad = nullptr;
    QAction *actionSave = nullptr;
    QMenu *menuUnits = nullptr;
    QMenu *menuSystem = nullptr;
    QMenu *menuLanguage = nullptr;
    QAction *actionChinese = nullptr;
    QAction *actionEnglish = nullptr;
    QAction *actionModel = nullptr;
    DCA *dcaDialog = nullptr;
    K_FeedBackDialog *feedbackDialog = nullptr;
    Auto_Mixer *autoMixDialog = nullptr;
    RTA_Set *rtaDialog = nullptr;
    Load_Save *sceneDialog = nullptr;
    SlaveTitelalllevelA *unitAStrip = nullptr;
    SlaveTitelalllevelB *unitBStrip = nullptr;

    communication::CommunicationExecute *link = nullptr;
    ReplyDispatcher *dispatcher = nullptr;
    ConnectionPhase phase = ConnectionPhase::Disconnected;
};
