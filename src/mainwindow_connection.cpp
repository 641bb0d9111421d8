// The life of the connection: connecting, the console's connection replies,
// the heartbeat, the reply time-out, the disconnect sequence, the resets and
// closing the window.
//
// Every reply is taken only in the state it belongs to (an identity reply while
// identifying or connecting, the acceptance while connecting, console requests
// while connected), and a reply too short to hold its bytes is ignored. Every
// message box comes last, after the state it reports has been set completely:
// a box runs a nested event loop in which further replies and ticks arrive.
#include "mainwindow.h"
#include "mainwindow_p.h"

#include "K_selectview.h"
#include "alldata.h"
#include "buildcodes.h"
#include "communicationexecute.h"
#include "debuglog.h"
#include "load_save.h"
#include "mainview.h"
#include "portenumerator.h"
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
#include <QPixmap>
#include <QStackedLayout>
#include <QTimer>

using MainWindowText::label;

namespace {
// First payload bytes of the console's connection messages.
enum : int {
    MsgConnectReply = 0xF1,
    MsgConnect = 0xF0,
    MsgBulk = 0xF2,
    MsgRequest = 0x00,
    MsgIdentity = 0xF7,
    MsgQuery = 0xFF,
    ByteOn = 0x7F,
    ByteEnded = 0x7E,
    ByteInitializing = 0x00
};
enum : int { GenerationOld = 0x12, GenerationNew = 0x13 };
const int kModelByte[3] = {0x32, 0x24, 0x20};
const char *const kModelLog[3] = {"连接K32机型：", "连接K24机型：", "连接K20机型："};

ConnectionTiming &timingStore()
{
    static ConnectionTiming timing;
    return timing;
}

std::shared_ptr<communication::PortEnumerator> &portStore()
{
    static std::shared_ptr<communication::PortEnumerator> ports;
    return ports;
}

int byteAt(const QByteArray &p, int i) { return static_cast<uint8_t>(p.at(i)); }

QString hexByte(int value) { return QString::number(value, 16).rightJustified(2, QLatin1Char('0')); }
}  // namespace

void MainWindow::setConnectionTiming(const ConnectionTiming &timing) { timingStore() = timing; }

const ConnectionTiming &MainWindow::connectionTiming() { return timingStore(); }

void MainWindow::setPortEnumerator(std::shared_ptr<communication::PortEnumerator> ports)
{
    portStore() = std::move(ports);
}

void MainWindow::setConnected(int on)
{
    connected = on;
    dispatcher->setConnected(on == 1);
    if (sceneDialog)
        sceneDialog->setConnected(on == 1);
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

void MainWindow::sendSystem(int code, int channel, int sub, int value)
{
    const BuiltFrame built = AllData::buildFrame(Side::Console, code, channel, sub, value);
    if (!built.frame.isEmpty())
        emit CommunicationWrite(built.check, built.frame);
}

void MainWindow::Actoin_Connect()
{
    const ConnectionTiming &timing = connectionTiming();
    if (connected == 1) {
        // A second click while the sequence runs must not start another one.
        if (phase == ConnectionPhase::Disconnecting || (disconnectTimer && disconnectTimer->isActive()))
            return;
        heartbeatTimer->stop();
        closeTicks = 0;
        phase = ConnectionPhase::Disconnecting;
        if (disconnectTimer)
            disconnectTimer->deleteLater();
        disconnectTimer = new QTimer(this);
        disconnectTimer->setObjectName(QStringLiteral("disconnectTimer"));
        connect(disconnectTimer, SIGNAL(timeout()), this, SLOT(closeTimer()));
        disconnectTimer->start(timing.disconnectTickMs);
        return;
    }
    if (phase != ConnectionPhase::Disconnected)
        return;  // an attempt is under way already
    setEnabled(false);
    setLinkType(ReplyDispatcher::LinkScanning);
    portCandidates.clear();
    const communication::SystemPortEnumerator systemPorts;
    const communication::PortEnumerator *ports = portStore() ? portStore().get() : &systemPorts;
    portCandidates = ports->candidates();
    setLabel(label("正在连接，请稍等。"));
    VLOG(QStringLiteral("portName") + portCandidates.join(QLatin1Char(' ')));
    phase = ConnectionPhase::Opening;
    openNextPort();
}

void MainWindow::openNextPort()
{
    phase = ConnectionPhase::Opening;
    if (portCandidates.isEmpty()) {
        serialPhase = false;
        emit Init(NetworkTarget.ip, NetworkTarget.port.toInt());
        return;
    }
    emit Init(portCandidates.takeFirst());
}

void MainWindow::CommInitStatus(int status)
{
    using communication::CommunicationExecute;
    switch (status) {
    case CommunicationExecute::SerialOpen:
    case CommunicationExecute::NetworkConnected:
        if (phase != ConnectionPhase::Opening)
            return;
        setLinkType(status == CommunicationExecute::SerialOpen ? ReplyDispatcher::LinkSerial
                                                                : ReplyDispatcher::LinkNetwork);
        phase = ConnectionPhase::Identifying;
        detectionTimer->start(connectionTiming().identifyMs);
        sendSystem(BuildCode::System, MsgByte::ModelQuery, MsgByte::Request, -1);
        return;
    case CommunicationExecute::SerialFailed:
        VLOG(QStringLiteral("-1-1-1-1-1-1-1"));
        if (phase == ConnectionPhase::Opening)
            openNextPort();
        return;
    case CommunicationExecute::NetworkFailed:
        VLOG(QStringLiteral("-2-2-2-2-2-2-2"));
        if (phase != ConnectionPhase::Opening)
            return;
        hideLabel();
        phase = ConnectionPhase::Disconnected;
        serialPhase = true;
        setLinkType(ReplyDispatcher::LinkScanning);
        setEnabled(true);
        UiServices::instance()->information(this, ModelTitle, label("conn err!"));
        return;
    default:
        return;
    }
}

void MainWindow::CommunicationCheckout(int code)
{
    switch (code) {
    case -2:  // reply time-out, or a frame the link gave up
        // Nothing to time out while idle; a disconnect under way closes the link anyway.
        if (phase == ConnectionPhase::Disconnecting)
            return;
        if (phase == ConnectionPhase::Disconnected) {
            // A wait that outlived its connection (a unit's data asked for)
            // must not leave the window held under its overlay.
            detectionTimer->stop();
            hideLabel();
            setEnabled(true);
            return;
        }
        detectionTimer->stop();
        if (connected == 0 && serialPhase) {
            openNextPort();
            return;
        }
        failureReset();
        UiServices::instance()->information(this, ModelTitle, label("通信超时，请检查相应的接口 !"));
        return;
    case -3:  // serial device lost
        if (connected == 0 || phase == ConnectionPhase::Disconnecting)
            return;
        failureReset();
        UiServices::instance()->information(this, ModelTitle, label("USB断开 !"));
        return;
    case -4:  // wrong model
        detectionTimer->stop();
        heartbeatTimer->stop();
        serialPhase = true;
        setConnected(0);
        setLinkType(ReplyDispatcher::LinkScanning);
        phase = ConnectionPhase::Disconnected;
        hideLabel();
        setEnabled(true);
        emit commclose();
        UiServices::instance()->information(this, ModelTitle, label("请检查当前机型!"));
        return;
    case 0:  // refused
        hideLabel();
        detectionTimer->stop();
        phase = ConnectionPhase::Disconnected;
        setEnabled(true);
        emit commclose();
        UiServices::instance()->warning(nullptr, ModelTitle, label("联机失败!"));
        return;
    default:
        return;
    }
}

void MainWindow::CommunicationDetection()
{
    detectionTimer->stop();
    VLOG(QStringLiteral("timeout"));
    CommunicationCheckout(-2);
}

void MainWindow::timeDetectionConnStatus()
{
    if (connected == 0)
        return;
    if (!ReplySeenFlag) {
        ReplySeenFlag = 1;  // a console message came during the period: stay quiet
        return;
    }
    sendSystem(BuildCode::OneByte, MsgByte::Heartbeat, -1, -1);
}

void MainWindow::handleConnectionReply(const QByteArray &payload)
{
    if (payload.size() < 2)
        return;
    const int code = byteAt(payload, 0);
    if (code == MsgQuery) {
        if (byteAt(payload, 1) == MsgIdentity)
            sendSystem(BuildCode::ModelAnswer, linkType, -1, -1);  // the PC's identity
        return;
    }
    if (code == MsgIdentity) {
        handleIdentity(payload);
        return;
    }
    if (code != MsgConnectReply || payload.size() < 3)
        return;
    const int second = byteAt(payload, 1);
    const int third = byteAt(payload, 2);
    if (second == MsgConnect && third == ByteOn) {
        if (phase != ConnectionPhase::Connecting)
            return;
        const ConnectionTiming &timing = connectionTiming();
        detectionTimer->start(timing.downloadMs);
        portCandidates.clear();
        serialPhase = true;
        PcCallFlag = 0;  // a new connection owes the console no push of an earlier one
        setConnected(1);
        firstDownload = true;
        phase = ConnectionPhase::Downloading;
        dispatcher->resetBatch();
        const QPixmap icon(linkType == ReplyDispatcher::LinkSerial ? QStringLiteral(":/new/prefix1/image/ic_usb.png")
                                                                   : QStringLiteral(":/new/prefix1/image/Wifi-128.png"));
        if (!icon.isNull())
            linkIconLabel->setPixmap(icon);
        linkIconLabel->show();
        actionConnect->setText(label("断开"));
        dispatcher->setLastPlayerStatus(-1);
        setWindowTitle(ModelTitle + QStringLiteral(" Mixer V") + VersionText + QStringLiteral(" (Connect)"));
        setLabel(label("正在初始化数据，请稍等。"));
        sendSystem(BuildCode::System, MsgByte::Bulk, MsgByte::Request, MsgByte::BulkState);
        return;
    }
    if (second == MsgRequest) {
        // The console's requests concern a connection that exists.
        if (connected != 1 || phase == ConnectionPhase::Disconnecting)
            return;
        heartbeatTimer->stop();
        handleConsoleRequest(third);
        heartbeatTimer->start(connectionTiming().heartbeatMs);
    }
    if (third == ByteEnded)
        connectionEndedByConsole(second);
}

void MainWindow::handleIdentity(const QByteArray &payload)
{
    // An identity reply outside an attempt must not start a connection.
    if (phase != ConnectionPhase::Identifying && phase != ConnectionPhase::Connecting)
        return;
    if (payload.size() < 3)
        return;  // the reply time-out ends the attempt
    detectionTimer->start(connectionTiming().connectMs);
    const int generation = byteAt(payload, 1);
    const int model = byteAt(payload, 2);
    const bool known = modelIndex >= Store::K32 && modelIndex <= Store::K20;
    const bool generationOk =
        generation == GenerationNew || (generation == GenerationOld && modelIndex != Store::K20);
    if (!known || !generationOk || model != kModelByte[modelIndex]) {
        CommunicationCheckout(-4);
        return;
    }
    generationFlag = generation == GenerationNew ? 1 : 0;
    VLOG(QString::fromUtf8(kModelLog[modelIndex]) + hexByte(generation) + QLatin1Char(' ') + hexByte(model) +
         QLatin1Char(' ') + QString::number(generationFlag));
    phase = ConnectionPhase::Connecting;
    sendSystem(BuildCode::System, MsgByte::Connect, MsgByte::ConnectOpen, -1);
}

void MainWindow::handleConsoleRequest(int what)
{
    if (what == ByteOn && PcCallFlag == 0) {
        // The console wants its state read again.
        VLOG(QStringLiteral("PC调用标志：") + QString::number(PcCallFlag));
        detectionTimer->start(connectionTiming().consoleDownloadMs);
        phase = ConnectionPhase::Downloading;
        setEnabled(true);
        setLabel(label("正在初始化数据，请稍等。"));
        sendSystem(BuildCode::System, MsgByte::Bulk, MsgByte::Request, MsgByte::BulkState);
    } else if (what == ByteOn) {
        // The console confirms the scene image the PC pushed.
        setLabel(label("正在初始化数据，请稍等。"));
        AllData::applySceneImage(SceneImageBuffer);
        refreshAfterUpdate();
        hideLabel();
        PcCallFlag = 0;
        setEnabled(true);
        dispatcher->sendTransferComplete();
    } else if (what == ByteInitializing) {
        setLabel(label("正在初始化DSP，请稍等。"));
    }
}

void MainWindow::connectionEndedByConsole(int second)
{
    // Nothing to end while idle or while the user's disconnect closes the link.
    if (phase == ConnectionPhase::Disconnected || phase == ConnectionPhase::Disconnecting)
        return;
    if (second == MsgConnect) {
        setConnected(0);
        consoleEndReset();
        CommunicationCheckout(0);
        return;
    }
    if (second == MsgBulk) {
        setEnabled(true);
        hideLabel();
        consoleEndReset();
        UiServices::instance()->warning(nullptr, ModelTitle, label("数据更新异常!"));
        return;
    }
    consoleEndReset();
}

void MainWindow::consoleEndReset()
{
    setConnected(0);
    PcCallFlag = 0;  // a push the console never confirmed must not land later
    modelChangeFlag = false;
    firstDownload = false;
    markUnitsNotLoaded();
    serialPhase = true;
    detectionTimer->stop();
    heartbeatTimer->stop();
    phase = ConnectionPhase::Disconnected;
    setLinkType(ReplyDispatcher::LinkScanning);
    actionConnect->setText(label("连接"));
    // A unit page left in view would edit a unit that can no longer be reached.
    returnToMaster();
    mainView->ExpanderAbsent();
    unitALabel->hide();
    unitBLabel->hide();
    updateUnitMenu();
    linkIconLabel->hide();
    Mp3ShowMode(false);
    resetViews();
    emit commclose();
    setWindowTitle(ModelTitle + QStringLiteral(" Mixer V") + VersionText);
    // The overlay of a download or of the DSP start would otherwise stay up.
    hideLabel();
    setEnabled(true);
}

// Reply time-out, a frame given up, or the serial device lost.
void MainWindow::failureReset()
{
    selectedItem = 0;
    PcCallFlag = 0;  // a push the console never confirmed must not land later
    if (activeUnit == 1)
        unitPresentA = 0;
    else if (activeUnit == 2)
        unitPresentB = 0;
    returnToMaster();
    actionConnect->setText(label("连接"));
    detectionTimer->stop();
    heartbeatTimer->stop();
    markUnitsNotLoaded();
    serialPhase = true;
    setConnected(0);
    modelChangeFlag = false;
    firstDownload = false;
    phase = ConnectionPhase::Disconnected;
    setLinkType(ReplyDispatcher::LinkScanning);
    linkIconLabel->hide();
    unitALabel->hide();
    unitBLabel->hide();
    updateUnitMenu();
    hideLabel();
    mainView->ExpanderAbsent();
    Mp3ShowMode(false);
    resetViews();
    emit commclose();
    setWindowTitle(ModelTitle + QStringLiteral(" Mixer V") + VersionText);
    setEnabled(true);
}

void MainWindow::endFullDownload()
{
    if (connected != 1)
        return;
    detectionTimer->stop();
    refreshAfterUpdate();
    if (pageStack->currentWidget() == mainView)
        mainView->RefreshLinkButton();
    hideLabel();
    setEnabled(true);
    if (!heartbeatTimer->isActive())
        heartbeatTimer->start(connectionTiming().heartbeatMs);
    if (phase == ConnectionPhase::Downloading)
        phase = ConnectionPhase::Connected;
    if (firstDownload) {
        firstDownload = false;
        UiServices::instance()->messageBox(UiServices::Information, this, ModelTitle, label("数据更新完成!"),
                                           QMessageBox::Yes, QMessageBox::NoButton);
    }
}

void MainWindow::closeTimer()
{
    if (closeTicks < connectionTiming().disconnectMessages) {
        sendSystem(BuildCode::System, MsgByte::Connect, MsgByte::ConnectClose, -1);
        ++closeTicks;
        VLOG(QStringLiteral("按钮关闭断开:") + QString::number(closeTicks));
        return;
    }
    VLOG(QStringLiteral("按钮关闭断开"));
    if (disconnectTimer)
        disconnectTimer->stop();
    setWindowTitle(ModelTitle + QStringLiteral(" Control V") + VersionText);
    disconnectReset();
}

// The end of a user disconnect. Both units are gone with the console, so
// neither may still be entered, and a shown unit page gives way to the
// console page of its kind.
void MainWindow::disconnectReset()
{
    actionConnect->setText(label("连接"));
    setConnected(0);
    PcCallFlag = 0;  // a push the console never confirmed must not land later
    modelChangeFlag = false;
    firstDownload = false;
    markUnitsNotLoaded();
    serialPhase = true;
    phase = ConnectionPhase::Disconnected;
    setLinkType(ReplyDispatcher::LinkScanning);
    detectionTimer->stop();
    unitPresentA = 0;
    unitPresentB = 0;
    returnToMaster();
    dispatcher->resetBatch();
    mainView->ExpanderAbsent();
    unitALabel->hide();
    unitBLabel->hide();
    updateUnitMenu();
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
    detectionTimer->stop();
    heartbeatTimer->stop();
    if (link->isOpen()) {
        // Written at once: queued behind a frame still waiting for its
        // acknowledgement, the goodbye would be dropped by the close.
        const BuiltFrame goodbye =
            AllData::buildFrame(Side::Console, BuildCode::System, MsgByte::Connect, MsgByte::ConnectClose, -1);
        emit IoWrite(goodbye.frame);
        VLOG(QStringLiteral("关闭事件断开"));
        emit commclose();
    }
    event->accept();
}
