// Console messages: every payload goes to the reply dispatcher, which writes
// the store; its signals reach the pages, the status bar and the state machine.
#include "mainwindow.h"
#include "mainwindow_p.h"

#include "K_selectview.h"
#include "mainview.h"
#include "replydispatcher.h"
#include "slaveA_mainview.h"
#include "slaveA_selectview.h"
#include "slaveB_mainview.h"
#include "slaveB_selectview.h"
#include "store.h"
#include "uiservices.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStackedLayout>
#include <QTimer>

using MainWindowText::label;

void MainWindow::CommunicationData(QByteArray payload)
{
    // MainWindow does no parsing itself. Every payload goes straight to the dispatcher, which
    // writes the store and emits the signals wired below.
    dispatcher->dispatch(payload);
}

void MainWindow::connectDispatcher()
{
    // Each call adds a fresh set of connections, so a second call would run every slot twice.
    // Every receiver used here, including detectionTimer, the pages and the player labels, must
    // already exist, because connect takes the pointers as they are at call time.
    ReplyDispatcher *d = dispatcher;
    connect(d, &ReplyDispatcher::Synchronized_sign, this, &MainWindow::Synchronized_sign);
    connect(d, &ReplyDispatcher::unitSynchronized, this, &MainWindow::unitReport);
    connect(d, &ReplyDispatcher::vumeterChange, this, &MainWindow::vumeterChange);
    connect(d, &ReplyDispatcher::FxModeChange, this, &MainWindow::FxModeChange);
    connect(d, &ReplyDispatcher::IoWrite, this, &MainWindow::IoWrite);
    connect(d, &ReplyDispatcher::dataBatches, this, &MainWindow::dataBatches);

    // These lambdas reach private MainWindow handlers that take no part in the signal's own slot
    // list.
    connect(d, &ReplyDispatcher::connectionReply, this, [this](const QByteArray &p) { handleConnectionReply(p); });
    connect(d, &ReplyDispatcher::fullDumpEnded, this, [this] { endFullDownload(); });
    connect(d, &ReplyDispatcher::stopDetectionTimer, detectionTimer, &QTimer::stop);
    connect(d, &ReplyDispatcher::hideLabel, this, &MainWindow::hideLabel);
    // The unit and effect replies release the window whatever the connection state.
    connect(d, &ReplyDispatcher::interfaceEnabled, this, [this](bool on) { setEnabled(on); });
    connect(d, &ReplyDispatcher::refreshAfterUpdate, this, [this] { refreshAfterUpdate(); });
    connect(d, &ReplyDispatcher::enterInterface, this, &MainWindow::enterInterface);
    connect(d, &ReplyDispatcher::returnToMaster, this, [this] { returnToMaster(); });

    // Page-level signals go directly to the page objects, without passing through MainWindow.
    connect(d, &ReplyDispatcher::mainViewSelectItem, mainView, &MainView::SelectItem);
    connect(d, &ReplyDispatcher::mainViewRefreshCurve, mainView, &MainView::RefreshCurve);
    connect(d, &ReplyDispatcher::mainViewRefreshLinkButton, mainView, &MainView::RefreshLinkButton);
    connect(d, &ReplyDispatcher::mainViewExpanderPresent, mainView, &MainView::ExpanderPresent);
    connect(d, &ReplyDispatcher::mainViewExpanderAbsent, mainView, &MainView::ExpanderAbsent);
    connect(d, &ReplyDispatcher::SetLeftLedLevel, mainView, &MainView::SetLeftLedLevel);
    connect(d, &ReplyDispatcher::SetRightLedLevel, mainView, &MainView::SetRightLedLevel);
    connect(d, &ReplyDispatcher::setProgressMeterL, selectView, &K_SelectView::setProgressMeterL);
    connect(d, &ReplyDispatcher::setProgressMeterR, selectView, &K_SelectView::setProgressMeterR);
    connect(d, &ReplyDispatcher::selectViewRefreshAll, selectView, &K_SelectView::RefreshAll);
    connect(d, &ReplyDispatcher::selectViewUpdateLinkIndicators, selectView, &K_SelectView::UpdateLinkIndicators);
    // Signals carrying a unit number go through lambdas that pick unit A's or unit B's page. Any
    // other unit number is ignored.
    connect(d, &ReplyDispatcher::unitSelectViewRefreshAll, this, [this](int unit) { selectUnitOverviewRefresh(unit); });
    connect(d, &ReplyDispatcher::unitExpanderPresent, this, [this](int unit) {
        if (unit == 1)
            unitAMainView->ExpanderPresent();
        else if (unit == 2)
            unitBMainView->ExpanderPresent();
    });
    connect(d, &ReplyDispatcher::unitLabelVisible, this, [this](int unit, bool shown) { showUnitLabel(unit, shown); });
    // Boxes a message raises show after the message is handled: a box runs an
    // event loop, and the rest of the message must not run after it.
    connect(d, &ReplyDispatcher::unitLost, this,
            [this](int unit) { UiServices::afterMessage(this, [this, unit] { showUnitLost(unit); }); });
    connect(d, &ReplyDispatcher::copyDone, this, [this] { UiServices::afterMessage(this, [this] { showCopyDone(); }); });

    connect(d, &ReplyDispatcher::Mp3PlayMode, this, &MainWindow::Mp3PlayMode);
    connect(d, &ReplyDispatcher::Mp3ShowMode, this, &MainWindow::Mp3ShowMode);
    connect(d, &ReplyDispatcher::Mp3CurrentStatus, this, &MainWindow::Mp3CurrentStatus);
    // Player texts are placed directly into the status-bar labels.
    connect(d, &ReplyDispatcher::playerFileCountText, fileCountLabel, &QLabel::setText);
    connect(d, &ReplyDispatcher::playerTimeText, timeLabel, &QLabel::setText);
    connect(d, &ReplyDispatcher::playerSongText, songLabel, &QLabel::setText);
    // The info label and the song label share one visibility flag. The time label has its own.
    connect(d, &ReplyDispatcher::playerLabelsShown, this, [this](bool timeShown, bool infoShown) {
        timeLabel->setVisible(timeShown);
        playerInfoLabel->setVisible(infoShown);
        songLabel->setVisible(infoShown);
    });
}

// A unit's report, at once, on that unit's container (which hands it to its
// pages) and on its overview while that is shown; the other unit and the
// console pages never see it.
void MainWindow::unitReport(int unit, int type, int item, int a, int b, int c, int d, int e)
{
    SlaveMainViewBase *container = nullptr;
    SlaveSelectViewBase *overview = nullptr;
    if (unit == 1) {
        container = unitAMainView;
        overview = unitASelectView;
    } else if (unit == 2) {
        container = unitBMainView;
        overview = unitBSelectView;
    } else {
        return;
    }
    // The container always receives all seven values. The overview is redrawn in full only while
    // it is the page on top.
    container->setSynchronized(type, item, a, b, c, d, e);
    if (pageStack->currentWidget() == overview)
        overview->RefreshAll();
}

void MainWindow::selectUnitOverviewRefresh(int unit)
{
    if (unit == 1)
        unitASelectView->RefreshAll();
    else if (unit == 2)
        unitBSelectView->RefreshAll();
}

void MainWindow::showUnitLabel(int unit, bool shown)
{
    if (unit == 1)
        unitALabel->setVisible(shown);
    else if (unit == 2)
        unitBLabel->setVisible(shown);
    // The menu is recomputed after every label change, so it follows the current unitPresentA and
    // unitPresentB flags.
    updateUnitMenu();
}

void MainWindow::updateUnitMenu()
{
    // Each unit action follows its own presence flag. The Units menu is visible only while
    // connected and at least one unit is present. For example, connected with only A present: the
    // menu is shown and B's entry is disabled.
    actionUnitA->setEnabled(unitPresentA != 0);
    actionUnitB->setEnabled(unitPresentB != 0);
    menuUnits->menuAction()->setVisible(dispatcher->isConnected() && (unitPresentA != 0 || unitPresentB != 0));
}

void MainWindow::showUnitLost(int unit)
{
    // This runs through UiServices::afterMessage, as wired in connectDispatcher, so the box opens
    // after the message has been handled.
    UiServices::instance()->information(this, ModelTitle,
                                        unit == 1 ? label("从机A连接已断开!") : label("从机B连接已断开!"));
}

void MainWindow::showCopyDone()
{
    UiServices::instance()->about(nullptr, ModelTitle, label("复制完成! "));
}
