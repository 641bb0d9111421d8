#pragma once
// ReplyDispatcher: turns every payload the console sends into store updates and
// page notifications. It owns no widget; MainWindow::CommunicationData hands each
// payload to dispatch() and wires the signals below to its pages.
//
// Signals, and what the main window connects them to:
//   Synchronized_sign(type, item, a, b, c, d, e)   a console report: setSynchronized of MainView,
//                                                  K_SelectView, DCA, Auto_Mixer, K_FeedBackDialog
//   unitSynchronized(unit, type, item, a, b, c, d, e)  a report wrapped by unit 1 (A) or 2 (B), or an
//                                                  effect-block report (FxBlockOn, FxParam) of unit B's returns:
//                                                  that unit's container and overview only
//   vumeterChange()                  once per accepted meter frame: UpdateVumeter()/setLevelValue()
//   FxModeChange()                   effect data stored: relayed to the effect pages
//   IoWrite(frame)                   unqueued write of the transfer-complete notice (link onWrite),
//                                    also when the window asks for it (sendTransferComplete)
//   dataBatches(stream)              joined batch slices, back to the link
//   connectionReply(payload)         F7, F1 .., FF F7: the connection state machine handles them
//   fullDumpEnded()                  F2 00 was parsed and the notice sent: the state machine ends
//                                    the download (refreshAfterUpdate, link button, overlay,
//                                    enable, heartbeat, completion box)
//   stopDetectionTimer()             a unit or effect reply arrived: stop the reply time-out
//   hideLabel()                      take the busy overlay down
//   interfaceEnabled(on)             enable the main window (QWidget::setEnabled)
//   refreshAfterUpdate()             after an F3 dump part
//   enterInterface(item)             MainWindow::enterInterface, after a unit dump on its container
//   mainViewSelectItem(item)         MainView::SelectItem
//   mainViewRefreshCurve(item)       MainView::RefreshCurve
//   mainViewRefreshLinkButton()      MainView::RefreshLinkButton
//   mainViewExpanderPresent()        MainView::ExpanderPresent
//   mainViewExpanderAbsent()         MainView::ExpanderAbsent
//   SetLeftLedLevel(v), SetRightLedLevel(v)        MainView's main LED (only while it is shown)
//   setProgressMeterL(v), setProgressMeterR(v)     K_SelectView's main LED (only while it is shown)
//   selectViewRefreshAll()           K_SelectView::RefreshAll
//   selectViewUpdateLinkIndicators() K_SelectView::UpdateLinkIndicators
//   unitSelectViewRefreshAll(unit)   SlaveAselectview/SlaveBselectview::RefreshAll (unit 1 / 2)
//   unitExpanderPresent(unit)        SlaveAmainview/SlaveBmainview::ExpanderPresent
//   unitLabelVisible(unit, shown)    "EXA"/"EXB" indicator of the status bar
//   returnToMaster()                 MainWindow::returnToMaster (a shown unit went away)
//   unitLost(unit)                   information box "从机A连接已断开!" / "从机B连接已断开!"
//   copyDone()                       message box "复制完成! "
//   Mp3PlayMode(mode), Mp3ShowMode(show), Mp3CurrentStatus(status)   the player strip slots
//   playerFileCountText(text), playerTimeText(text), playerSongText(text)
//   playerLabelsShown(timeShown, infoShown)  timeLabel; playerInfoLabel together with songLabel
//
// Inputs the main window keeps current: setConnected(), setLinkType(), setShownPage().
// Every index and length taken from a payload is checked before use; a payload that
// fails a check is ignored (and logged) and leaves the store as it was.

#include "batchjoiner.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class ReplyDispatcher : public QObject {
    Q_OBJECT
public:
    // The page the main window's page stack shows; decides which page is told directly.
    enum class ShownPage { Other, MainView, SelectView, UnitAMain, UnitASelect, UnitBMain, UnitBSelect };
    // Link types as the connection state machine keeps them.
    enum LinkType { LinkScanning = -1, LinkSerial = 0, LinkNetwork = 1 };

    explicit ReplyDispatcher(QObject *parent = nullptr);

    // One console payload (de-framed and checksum-verified by the link).
    void dispatch(const QByteArray &payload);

    void setConnected(bool on) { connectedFlag = on; }
    bool isConnected() const { return connectedFlag; }
    void setLinkType(int type) { linkTypeValue = type; }
    int linkType() const { return linkTypeValue; }
    void setShownPage(ShownPage page) { shownPage = page; }
    ShownPage currentPage() const { return shownPage; }

    // true until the unit's data were loaded since the last reset (unit 1 = A, 2 = B).
    bool unitNotLoaded(int unit) const;
    void setUnitNotLoaded(int unit, bool notLoaded);
    // The player status last applied; the state machine sets -1 on acceptance.
    int lastPlayerStatus() const { return lastPlayerStatusValue; }
    void setLastPlayerStatus(int status) { lastPlayerStatusValue = status; }
    // Drops a batch set being joined (on connect and disconnect).
    void resetBatch() { batch.reset(); }
    // The transfer-complete notice, on IoWrite: the one sender for every receive
    // the console must be told has ended (a dump parsed, a pushed image confirmed).
    void sendTransferComplete();

    // Effect-block bodies (47 bytes: preset, five block types, then the parameter groups
    // in block order). A shorter body or an index outside the table stores nothing.
    static bool parseFxBlock(int fxIndex, const QByteArray &body);
    static bool parseSlaveFxBlock(int fxIndex, const QByteArray &body);

signals:
    void Synchronized_sign(int type, int item, int a, int b, int c, int d, int e);
    void unitSynchronized(int unit, int type, int item, int a, int b, int c, int d, int e);
    void vumeterChange();
    void FxModeChange();
    void IoWrite(QByteArray frame);
    void dataBatches(QByteArray stream);
    void connectionReply(QByteArray payload);
    void fullDumpEnded();
    void stopDetectionTimer();
    void hideLabel();
    void interfaceEnabled(bool on);
    void refreshAfterUpdate();
    void enterInterface(int item);
    void mainViewSelectItem(int item);
    void mainViewRefreshCurve(int item);
    void mainViewRefreshLinkButton();
    void mainViewExpanderPresent();
    void mainViewExpanderAbsent();
    void SetLeftLedLevel(int value);
    void SetRightLedLevel(int value);
    void setProgressMeterL(int value);
    void setProgressMeterR(int value);
    void selectViewRefreshAll();
    void selectViewUpdateLinkIndicators();
    void unitSelectViewRefreshAll(int unit);
    void unitExpanderPresent(int unit);
    void unitLabelVisible(int unit, bool shown);
    void returnToMaster();
    void unitLost(int unit);
    void copyDone();
    void Mp3PlayMode(int mode);
    void Mp3ShowMode(bool show);
    void Mp3CurrentStatus(int status);
    void playerFileCountText(QString text);
    void playerTimeText(QString text);
    void playerSongText(QString text);
    void playerLabelsShown(bool timeShown, bool infoShown);

private:
    // replydispatcher.cpp
    void sync(int type, int item, int a = 0, int b = 0, int c = 0, int d = 0, int e = 0);
    void unitSync(int unit, int type, int item, int a = 0, int b = 0, int c = 0, int d = 0, int e = 0);
    void routeF2(const QByteArray &p);
    // replyechoes.cpp: parameter echoes 1..62 at top level
    bool isEchoCode(int code) const;
    void handleEcho(const QByteArray &p);
    void echoSimple(const QByteArray &p);
    void echoBand(const QByteArray &p);
    void echoDynamics(const QByteArray &p);
    void echoIndexed(const QByteArray &p);
    void echoEffect(const QByteArray &p);
    void echoMisc(const QByteArray &p);
    void echoDca(const QByteArray &p);
    void echoUnitRows(const QByteArray &p);
    void echoBridge(const QByteArray &p);
    // replybulk.cpp: the F2 bulk family and the system messages
    void bulkFaders(const QByteArray &p);
    void bulkEqBlock(const QByteArray &p);
    void bulkFxSends(const QByteArray &p);
    void bulkAuxSends(const QByteArray &p);
    void bulkEffectBlocks(const QByteArray &p);
    void bulkAutoMixCleared(const QByteArray &p);
    void fullDumpPart(const QByteArray &p);
    void copyDoneMessage(const QByteArray &p);
    void autoMixMessage(const QByteArray &p);
    void analyserMessage(const QByteArray &p);
    void stereoLinkMessage(const QByteArray &p);
    void linkModeMessage(const QByteArray &p);
    void eqResetMessage(const QByteArray &p);
    void playerModeMessage(const QByteArray &p);
    void batchMessage(const QByteArray &p);
    // replymeters.cpp
    void parseMeterData(const QByteArray &data);
    void parseSlaveMeterData(const QByteArray &tail);
    // replyunits.cpp
    void unitMessage(const QByteArray &p);
    void unitEcho(int unit, const QByteArray &q);
    void unitFaderBlock(int unit, const QByteArray &q);
    void unitDumpLoaded(int unit);
    void consoleUnitDump(const QByteArray &p);

    bool connectedFlag = false;
    int linkTypeValue = LinkScanning;
    ShownPage shownPage = ShownPage::Other;
    bool unitNotLoadedFlag[2] = {true, true};
    int lastPlayerStatusValue = -1;
    communication::BatchJoiner batch;
};
