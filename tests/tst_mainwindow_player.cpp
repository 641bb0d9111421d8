// The player strip of the main window (buttons, the messages they send, the
// mode cycle, the looks), and the reply dispatcher's signals reaching the
// window's pages, labels and strip.
#include "tst_mainwindow_common.h"

#include "K_selectview.h"
#include "buildcodes.h"
#include "replydispatcher.h"

#include "slaveA_mainview.h"
#include "slaveA_selectview.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QToolButton>

using namespace MainWindowTest;

// Qt Test runs each private slot as a test, feeding every row of a slot's `_data` companion to it,
// and calls init before and cleanup after each row.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { env.setUp(); }
    void cleanup()
    {
        // Windows and the start dialog are deleted here, before tearDown, while the recording
        // services and working folder are still in place; deferred deletions are flushed so
        // nothing outlives the test.
        env.dropWindows();
        env.tearDown();
    }

    void buttons_data();
    void buttons();
    void modeCycle_data();
    void modeCycle();
    void looks();
    void showMode();
    void dispatcherWiring();
    void consolePayload();

private:
    // One Environment per test object, so its temporary folder lasts the whole run while setUp and
    // tearDown bracket each row.
    Environment env;
};

// Four rows per model, twelve in all, named like "K24 next". Group ids do not match the action
// byte: id 2 (next) sends fe01 while id 1 (play/pause) sends fe02. Id 3 is not covered here.
void TestMainWindow::buttons_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("payload");
    for (int model = 0; model < 3; ++model) {
        const QByteArray m = modelName(model);
        QTest::newRow(m + " previous") << model << 0 << QByteArray::fromHex("fe00");
        QTest::newRow(m + " play/pause") << model << 1 << QByteArray::fromHex("fe02");
        QTest::newRow(m + " next") << model << 2 << QByteArray::fromHex("fe01");
        QTest::newRow(m + " record") << model << 4 << QByteArray::fromHex("fe03");
    }
}

void TestMainWindow::buttons()
{
    QFETCH(int, model);
    QFETCH(int, id);
    QFETCH(QByteArray, payload);
    MainWindow *w = env.window(model);
    w->Mp3ShowMode(true);
    QSignalSpy writes(w, &MainWindow::CommunicationWrite);
    // The button is looked up by its id in the player button group.
    static_cast<QToolButton *>(w->playerGroup->button(id))->click();
    QCOMPARE(writes.count(), 1);
    // The first signal argument is the check value, the second the whole frame; the check must
    // equal what FrameAssembly::checkOf derives from that frame.
    const QByteArray check = writes.at(0).at(0).toByteArray();
    const QByteArray frame = writes.at(0).at(1).toByteArray();
    // payloadOf reads the big-endian length at bytes 7 and 8 and takes length minus one bytes from
    // offset 9, so a length of 3 yields the two bytes fe00.
    QCOMPARE(payloadOf(frame), payload);
    QCOMPARE(check, FrameAssembly::checkOf(frame));
    // A nonzero sequence byte marks a frame that expects an acknowledgement.
    QVERIFY(static_cast<uint8_t>(frame.at(Frame::SequenceOffset)) != 0);  // acknowledged
}

void TestMainWindow::modeCycle_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QByteArray>("modes");      // sent, in order
    QTest::addColumn<QStringList>("toolTips");  // shown after each click
    const QStringList fromOne = {"单曲循环", "随机播放", "顺序播放"};
    // From 1 the cycle runs 2, 3, 1. The starts 0, 3 and the stray 9 all go to 1 first, then 2 and
    // 3, each with the tooltip of the mode reached.
    QTest::newRow("from sequential") << 1 << QByteArray::fromHex("020301") << fromOne;
    QTest::newRow("from nothing") << 0 << QByteArray::fromHex("010203") << QStringList({"顺序播放", "单曲循环", "随机播放"});
    QTest::newRow("from shuffle") << 3 << QByteArray::fromHex("010203") << QStringList({"顺序播放", "单曲循环", "随机播放"});
    QTest::newRow("from a stray value") << 9 << QByteArray::fromHex("010203") << QStringList({"顺序播放", "单曲循环", "随机播放"});
}

void TestMainWindow::modeCycle()
{
    QFETCH(int, start);
    QFETCH(QByteArray, modes);
    QFETCH(QStringList, toolTips);
    MainWindow *w = env.window(0);
    // playerMode is a global that the mode button's click handler reads and advances.
    playerMode = start;
    QSignalSpy writes(w, &MainWindow::CommunicationWrite);
    for (int i = 0; i < modes.size(); ++i) {
        w->modeButton->click();
        QCOMPARE(playerMode, int(modes.at(i)));
        QCOMPARE(w->modeButton->toolTip(), toolTips.at(i));
        // Each click sends fe04 followed by the new mode, for example fe0402 for the first click
        // from sequential.
        QCOMPARE(payloadOf(writes.at(i).at(1).toByteArray()), QByteArray::fromHex("fe04") + modes.at(i));
    }
    QCOMPARE(writes.count(), modes.size());
    // The mode button keeps its 26px width through every look it takes.
    QVERIFY(w->modeButton->styleSheet().contains(QLatin1String("width:26px")));
}

void TestMainWindow::looks()
{
    MainWindow *w = env.window(0);
    // The constructor's looks.
    QVERIFY(w->playButton->styleSheet().contains(QLatin1String("image/play.png")));
    QVERIFY(w->modeButton->styleSheet().contains(QLatin1String("image/cycle.png")));
    QVERIFY(w->prevButton->styleSheet().contains(QLatin1String("image/skip-previous-hover.png")));
    QVERIFY(w->nextButton->styleSheet().contains(QLatin1String("image/skip-next_hover.png")));

    // Statuses 2 and 4 both give the idle looks. Status 1 turns the play button into pause. Status
    // 3 turns the record button into record_stop with the play button's pause tooltip.
    struct Case {
        int status;
        const char *playTip, *playPicture, *recordTip, *recordPicture;
    };
    const Case cases[] = {
        {1, "暂停", "pause.png", "录音", "record.png"},
        {2, "播放", "play.png", "录音", "record.png"},
        {3, "播放", "play.png", "暂停", "record_stop.png"},
        {4, "播放", "play.png", "录音", "record.png"},
    };
    for (const Case &c : cases) {
        w->Mp3CurrentStatus(c.status);
        QCOMPARE(w->playButton->toolTip(), QString::fromUtf8(c.playTip));
        QCOMPARE(w->recordButton->toolTip(), QString::fromUtf8(c.recordTip));
        QVERIFY(w->playButton->styleSheet().contains(QLatin1String("image/") + QLatin1String(c.playPicture)));
        QVERIFY(w->recordButton->styleSheet().contains(QLatin1String("image/") + QLatin1String(c.recordPicture)));
    }

    // Unknown statuses and modes leave the strip as it is.
    w->Mp3CurrentStatus(1);
    // A known status and mode come first, so the snapshot below has a definite baseline for the
    // out-of-range calls to be compared against.
    w->Mp3PlayMode(2);
    const QString play = w->playButton->styleSheet(), record = w->recordButton->styleSheet();
    const QString mode = w->modeButton->styleSheet(), modeTip = w->modeButton->toolTip();
    // Statuses 0 and 5 and modes 4 and 0 fall outside the handled values; every style sheet and
    // the tooltip must stay as they were.
    w->Mp3CurrentStatus(0);
    w->Mp3CurrentStatus(5);
    w->Mp3PlayMode(4);
    w->Mp3PlayMode(0);
    QCOMPARE(w->playButton->styleSheet(), play);
    QCOMPARE(w->recordButton->styleSheet(), record);
    QCOMPARE(w->modeButton->styleSheet(), mode);
    QCOMPARE(w->modeButton->toolTip(), modeTip);
    // Mode 2's tooltip here matches the one modeCycle expects after reaching mode 2.
    QCOMPARE(modeTip, QStringLiteral("单曲循环"));

    // Every picture a look names is compiled in.
    for (const char *name : {"skip-previous", "skip-next", "play", "pause", "record", "record_stop", "cycle",
                             "repeat", "shuffling"})
        QVERIFY2(QFile::exists(QStringLiteral(":/new/prefix1/image/%1.png").arg(QLatin1String(name))), name);
    // Hover pictures and the USB and Wi-Fi icons must also exist under the same resource prefix.
    for (const char *name : {"skip-previous-hover", "skip-next_hover", "play_hover", "pause_hover", "record_hover",
                             "record_stop_hover", "cycle_hover", "repeat_hover", "shuffling_hover", "ic_usb",
                             "Wifi-128"})
        QVERIFY2(QFile::exists(QStringLiteral(":/new/prefix1/image/%1.png").arg(QLatin1String(name))), name);
    QVERIFY(!w->windowIcon().isNull());
}

void TestMainWindow::showMode()
{
    MainWindow *w = env.window(0);
    // These nine widgets are the strip Mp3ShowMode shows or hides as a whole.
    const QList<QWidget *> strip = {w->prevButton,      w->playButton,   w->nextButton,
                                    w->modeButton,      w->recordButton, w->timeLabel,
                                    w->fileCountLabel,  w->playerInfoLabel, w->songLabel};
    // Showing unit A's label first lets the last check prove that hiding the strip leaves it
    // alone.
    w->unitALabel->show();
    w->Mp3ShowMode(true);
    for (QWidget *x : strip)
        QVERIFY2(x->isVisible(), qPrintable(x->objectName()));
    w->Mp3ShowMode(false);
    for (QWidget *x : strip)
        QVERIFY2(!x->isVisible(), qPrintable(x->objectName()));
    // The expander indicators belong to the unit reports, not to the player.
    QVERIFY(w->unitALabel->isVisible());
}

void TestMainWindow::dispatcherWiring()
{
    MainWindow *w = env.window(0);
    ReplyDispatcher *d = w->replyDispatcher();
    // All seven integers of the dispatcher's signal reach the window's own signal; the first two
    // are checked below.
    QSignalSpy sync(w, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)));
    QSignalSpy meters(w, &MainWindow::vumeterChange);
    QSignalSpy fx(w, &MainWindow::FxModeChange);
    QSignalSpy io(w, &MainWindow::IoWrite);

    emit d->Synchronized_sign(2, 5, 127, 0, 0, 0, 0);
    QCOMPARE(sync.count(), 1);
    QCOMPARE(sync.at(0).at(0).toInt(), 2);
    QCOMPARE(sync.at(0).at(1).toInt(), 5);
    emit d->vumeterChange();
    emit d->FxModeChange();
    emit d->IoWrite(QByteArray("x"));
    QCOMPARE(meters.count(), 1);
    QCOMPARE(fx.count(), 1);
    QCOMPARE(io.count(), 1);

    // Unit 2 maps to the unit B label; unit A's label stays hidden.
    emit d->unitLabelVisible(2, true);
    QVERIFY(w->unitBLabel->isVisible() && !w->unitALabel->isVisible());
    emit d->unitLabelVisible(2, false);
    QVERIFY(!w->unitBLabel->isVisible());

    w->Mp3ShowMode(true);
    // The first flag showed the time label while the second flag false hid the info and song
    // labels.
    emit d->playerLabelsShown(true, false);
    QVERIFY(w->timeLabel->isVisible());
    QVERIFY(!w->playerInfoLabel->isVisible() && !w->songLabel->isVisible());
    emit d->playerTimeText(QStringLiteral("t"));
    emit d->playerSongText(QStringLiteral("s"));
    emit d->playerFileCountText(QStringLiteral("f"));
    QCOMPARE(w->timeLabel->text(), QStringLiteral("t"));
    QCOMPARE(w->songLabel->text(), QStringLiteral("s"));
    QCOMPARE(w->fileCountLabel->text(), QStringLiteral("f"));
    emit d->Mp3PlayMode(3);
    QCOMPARE(w->modeButton->toolTip(), QStringLiteral("随机播放"));

    // The boxes show after the message that raised them is handled.
    emit d->unitLost(1);
    emit d->copyDone();
    QVERIFY(env.ui.texts().isEmpty());
    QTRY_COMPARE(env.ui.texts(), QStringList({"从机A连接已断开!", "复制完成! "}));
    QCOMPARE(env.ui.boxes.at(0).kind, UiServices::Information);
    QCOMPARE(env.ui.boxes.at(1).kind, UiServices::About);

    // Releasing the window after a unit reply works while disconnected as well.
    w->setEnabled(false);
    w->setLabel(QStringLiteral("busy"));
    emit d->hideLabel();
    emit d->interfaceEnabled(true);
    QVERIFY(w->isEnabled());
    QVERIFY(!w->busyLabel->isVisible());

    // A unit dump on its shown container reselects the item there.
    unitPresentA = 1;
    d->setUnitNotLoaded(1, false);
    w->actionUnitA->trigger();
    QCOMPARE(w->shownPage(), static_cast<QWidget *>(w->unitASelectView));
    // enterInterface(3) while that container is shown switches to unit A's main view, and the
    // dispatcher's own page record follows it.
    emit d->enterInterface(3);
    QCOMPARE(w->shownPage(), static_cast<QWidget *>(w->unitAMainView));
    QCOMPARE(d->currentPage(), ReplyDispatcher::ShownPage::UnitAMain);
}

void TestMainWindow::consolePayload()
{
    MainWindow *w = env.window(0);
    // The player mode report: taken only while connected.
    const QByteArray report = QByteArray::fromHex("fe0402");
    // The same report is sent twice. Before setConnected(1) it is ignored and mode 1 stays;
    // afterwards it sets mode 2 and its tooltip.
    playerMode = 1;
    w->CommunicationData(report);
    QCOMPARE(playerMode, 1);
    w->setConnected(1);
    w->CommunicationData(report);
    QCOMPARE(playerMode, 2);
    QCOMPARE(w->modeButton->toolTip(), QStringLiteral("单曲循环"));
}

// QTEST_MAIN builds the application and runs every slot. The moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow_player.moc"
