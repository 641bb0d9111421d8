// The life of the connection: connecting, the console's connection replies,
// the heartbeat, the reply time-out, the disconnect sequence, the resets and
// closing the window.
//
// Opening a link, identifying the console and downloading its state are not
// wired up yet: "Connect" leaves the window disconnected, and the slots the
// link and the timers reach (CommInitStatus, CommunicationCheckout,
// CommunicationDetection, timeDetectionConnStatus) and the two dispatcher
// hooks (handleConnectionReply, endFullDownload) do nothing. The user's
// disconnect, the view reset, refreshAfterUpdate and the close handler are
// complete.
#include "mainwindow.h"
#include "mainwindow_p.h"

#include "K_selectview.h"
#include "alldata.h"
#include "buildcodes.h"
#include "communicationexecute.h"
#include "debuglog.h"
#include "mainview.h"
#include "replydispatcher.h"
#include "slaveA_mainview.h"
#include "slaveA_selectview.h"
#include "slaveB_mainview.h"
#include "slaveB_selectview.h"
#include "store.h"
#include "uiservices.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QStackedLayout>
#include <QTimer>

using MainWindowText::label;

namespace {
const int kDisconnectTickMs = 100;
const int kDisconnectMessages = 5;

BuiltFrame disconnectFrame()
{
    return AllData::buildFrame(BuildCode::System, 240, 0, -1);
}
}  // namespace

void MainWindow::setConnected(int on)
{
    connected = on;
    dispatcher->setConnected(on == 1);
}

void MainWindow::setLinkType(int type)
{
    linkType = type;
    dispatcher->setLinkType(type);
}

void MainWindow::markUnitsNotLoaded()
{
    dispatcher->setUnitNotLoaded(1, true);
    dispatcher->setUnitNotLoaded(2, true);
}

bool MainWindow::unitNotLoaded(int unit) const
{
    return dispatcher->unitNotLoaded(unit);
}

void MainWindow::Actoin_Connect()
{
    if (connected == 1) {
        // A second click while the sequence runs must not start another one.
        if (disconnectTimer && disconnectTimer->isActive())
            return;
        heartbeatTimer->stop();
        closeTicks = 0;
        if (disconnectTimer)
            disconnectTimer->deleteLater();
        disconnectTimer = new QTimer(this);
        disconnectTimer->setObjectName(QStringLiteral("disconnectTimer"));
        connect(disconnectTimer, SIGNAL(timeout()), this, SLOT(closeTimer()));
        disconnectTimer->start(kDisconnectTickMs);
        return;
    }
    // Connecting: not wired up yet.
}

void MainWindow::openNextPort() {}

void MainWindow::CommInitStatus(int) {}

void MainWindow::CommunicationCheckout(int) {}

void MainWindow::CommunicationDetection() {}

void MainWindow::timeDetectionConnStatus() {}

void MainWindow::handleConnectionReply(const QByteArray &) {}

void MainWindow::endFullDownload() {}

void MainWindow::closeTimer()
{
    if (closeTicks < kDisconnectMessages) {
        const BuiltFrame built = disconnectFrame();
        if (!built.frame.isEmpty())
            emit CommunicationWrite(built.check, built.frame);
        ++closeTicks;
        VLOG(QStringLiteral("按钮关闭断开:") + QString::number(closeTicks));
        return;
    }
    VLOG(QStringLiteral("按钮关闭断开"));
    setWindowTitle(ModelTitle + QStringLiteral(" Control V") + VersionText);
    disconnectReset();
    if (disconnectTimer)
        disconnectTimer->stop();
}

// The end of a user disconnect. Both units are gone with the console, so
// neither may still be entered, and a shown unit page gives way to the
// console page of its kind.
void MainWindow::disconnectReset()
{
    actionConnect->setText(label("连接"));
    setConnected(0);
    modelChangeFlag = false;
    firstDownload = false;
    markUnitsNotLoaded();
    serialPhase = true;
    unitPresentA = 0;
    unitPresentB = 0;
    returnToMaster();
    dispatcher->resetBatch();
    mainView->ExpanderAbsent();
    unitALabel->hide();
    unitBLabel->hide();
    linkIconLabel->hide();
    Mp3ShowMode(false);
    resetViews();
    emit commclose();
}

void MainWindow::resetViews()
{
    mainView->SetLeftLedLevel(0);
    mainView->SetRightLedLevel(0);
    selectView->setProgressMeterL(0);
    selectView->setProgressMeterR(0);
    for (SlaveSelectViewBase *overview : {static_cast<SlaveSelectViewBase *>(unitASelectView),
                                          static_cast<SlaveSelectViewBase *>(unitBSelectView)}) {
        overview->SetLevelBarLeft(0);
        overview->SetLevelBarRight(0);
    }
    for (SlaveMainViewBase *container : {static_cast<SlaveMainViewBase *>(unitAMainView),
                                         static_cast<SlaveMainViewBase *>(unitBMainView)}) {
        container->SetLeftLedLevel(0);
        container->SetRightLedLevel(0);
    }
    Store::clearMeters();
    emit vumeterChange();
}

void MainWindow::refreshAfterUpdate()
{
    if (pageStack->currentWidget() == mainView)
        enterInterface(selectedItem);
    else
        selectView->RefreshAll();
    Mp3PlayMode(playerMode);
    Mp3ShowMode(playerPresent != 0);
    if (generationFlag == 0)
        actionFeedback->setVisible(true);
    else if (generationFlag == 1)
        actionFeedback->setVisible(false);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!modelChangeFlag) {
        const QMessageBox::StandardButton answer = UiServices::instance()->question(
            this, ModelTitle, label("是否要退出程序？"), QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            event->ignore();
            return;
        }
    }
    modelChangeFlag = false;
    if (link->isOpen()) {
        const BuiltFrame built = disconnectFrame();
        if (!built.frame.isEmpty())
            emit CommunicationWrite(built.check, built.frame);
        VLOG(QStringLiteral("关闭事件断开"));
        emit commclose();
    }
    event->accept();
}
