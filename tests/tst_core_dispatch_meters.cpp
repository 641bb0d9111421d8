// Meter frames per model, the unit presence and unit meters of the tail, and the
// player status with its label texts.
#include "tst_core_dispatch_common.h"

using namespace DispatchTest;
namespace CW = ChannelWord;
namespace FW = FxWord;
namespace OW = OutputWord;
using Page = ReplyDispatcher::ShownPage;

namespace {
// F2 F5 and the console part with byte i (from 0) valued i + 1.
QByteArray consoleFrame(int consoleBytes)
{
    // Rising values from 1 let each check tell which frame byte landed in which meter.
    QByteArray p = hex("f2f5");
    for (int i = 0; i < consoleBytes; ++i)
        p.append(char(i + 1));
    return p;
}
QByteArray unitMeters(int first)
{
    // Thirty values, first to first + 29; unitMetersAndPresence shows that unit A's meters take
    // exactly these 30 bytes.
    QByteArray m;
    for (int i = 0; i < 30; ++i)
        m.append(char(first + i));
    return m;
}
// High byte first: 600 gives 02 58.
QByteArray be16(int v) { return QByteArray(1, char(v >> 8)) + QByteArray(1, char(v & 0xff)); }
// The player part: present, status, total files, current file, time [, total time], song.
QByteArray player(int status, int files, int current, int time, int total, const QByteArray &song)
{
    // The total time is left out for status 3. For example, player(3, 12, 3, 0x5a, 0, song("ab"))
    // gives 01 03 000c 0003 005a 02 61 62.
    QByteArray p = hex("01");
    p.append(char(status)).append(be16(files)).append(be16(current)).append(be16(time));
    if (status != 3)
        p.append(be16(total));
    return p + song;
}
// The length byte counts UTF-8 bytes, so a single CJK character gets length 3.
QByteArray song(const QByteArray &utf8) { return QByteArray(1, char(utf8.size())) + utf8; }
}  // namespace

class TestDispatchMeters : public QObject {
    Q_OBJECT
    ReplyDispatcher *d = nullptr;
    Recorder *rec = nullptr;

    int consoleBytes() const { return modelIndex == 0 ? 64 : modelIndex == 1 ? 56 : 42; }

private slots:
    // Each test gets a new dispatcher and recorder on a fresh K32 store; cleanup deletes the
    // recorder before the dispatcher it was built on.
    void init()
    {
        resetStore(Store::K32);
        d = new ReplyDispatcher;
        rec = new Recorder(*d);
        d->setConnected(true);
    }
    void cleanup()
    {
        delete rec;
        delete d;
    }

    void consolePart_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("fxReturns");
        QTest::addColumn<int>("stereoOutputs");
        QTest::newRow("K32") << int(Store::K32) << 64 << 4 << 3;
        QTest::newRow("K24") << int(Store::K24) << 56 << 4 << 6;
        QTest::newRow("K20") << int(Store::K20) << 42 << 2 << 1;
    }
    void consolePart()
    {
        QFETCH(int, model);
        QFETCH(int, bytes);
        QFETCH(int, fxReturns);
        QFETCH(int, stereoOutputs);
        resetStore(model);
        d->setShownPage(Page::SelectView);
        const QByteArray frame = consoleFrame(bytes);

        // A frame shorter than the console part is not applied at all.
        const StoreSnapshot before = StoreSnapshot::take();
        // Cut one byte short, the frame leaves the store and the events unchanged.
        d->dispatch(frame.left(frame.size() - 1));
        QVERIFY(StoreSnapshot::take() == before);
        QVERIFY(rec->events.isEmpty());

        d->dispatch(frame);
        // v walks the frame values in order. On K32 the left meters take values 1 to 52, the left
        // LED 53, the right meters 54 to 63 and the right LED 64, the same as in
        // ledFollowsThePageShown.
        int v = 1;
        for (int i = 0; i <= stereo2Item; ++i)
            QCOMPARE(channelTable[i][CW::MeterLeft], v++);
        for (int i = 0; i < fxReturns; ++i)
            QCOMPARE(fxReturnTable[i][FW::MeterLeft], v++);
        for (int i = Store::firstAuxItem(); i <= mainItem; ++i)
            QCOMPARE(Store::output(i)->w[OW::MeterLeft], v++);
        const int ledLeft = v++;
        // Right levels exist only from digitalItem to stereo2Item.
        for (int i = digitalItem; i <= stereo2Item; ++i)
            QCOMPARE(channelTable[i][CW::MeterRight], v++);
        QCOMPARE(channelTable[0][CW::MeterRight], 0);  // mono inputs have no right level
        for (int i = 0; i < fxReturns; ++i)
            QCOMPARE(fxReturnTable[i][FW::MeterRight], v++);
        // Only the last stereoOutputs output rows carry a right meter, ending at MAIN.
        for (int i = mainItem - stereoOutputs + 1; i <= mainItem; ++i)
            QCOMPARE(Store::output(i)->w[OW::MeterRight], v++);
        QCOMPARE(Store::output(mainItem)->w[OW::MeterRight], v - 1);
        const int ledRight = v++;
        // The right LED must be the frame's last byte, so every console byte is used.
        QCOMPARE(v - 1, bytes);
        QCOMPARE(rec->events, (QVector<QByteArray>{"selectLedL:" + QByteArray::number(ledLeft),
                                                   "selectLedR:" + QByteArray::number(ledRight), "vumeter"}));
    }

    void ledFollowsThePageShown_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QVector<QByteArray>>("events");
        QTest::newRow("main view") << int(Page::MainView) << QVector<QByteArray>{"mainLedL:53", "mainLedR:64", "vumeter"};
        QTest::newRow("overview") << int(Page::SelectView) << QVector<QByteArray>{"selectLedL:53", "selectLedR:64", "vumeter"};
        QTest::newRow("unit page") << int(Page::UnitAMain) << QVector<QByteArray>{"vumeter"};
    }
    // The shown page decides which LED events go out; a unit page gets only vumeter.
    void ledFollowsThePageShown()
    {
        QFETCH(int, page);
        QFETCH(QVector<QByteArray>, events);
        d->setShownPage(Page(page));
        d->dispatch(consoleFrame(64));
        QCOMPARE(rec->events, events);
    }

    void unitMetersAndPresence()
    {
        // Layout: console part, 01 for unit A present, its 30 meter bytes, 00 for unit B absent,
        // and 00 for the player absent.
        d->dispatch(consoleFrame(64) + hex("01") + unitMeters(10) + hex("00") + hex("00"));
        const UnitTables &a = unitTables[0];
        // Trace: channels 0 to 16 take 10 to 26, returns 0 and 1 take 27 and 28, and outputs 0 to
        // 7 take 29 to 36. The right meters follow: 37 for channel 16 and 38 and 39 for the
        // returns.
        QCOMPARE(a.channel[0][CW::MeterLeft], 10);
        QCOMPARE(a.channel[16][CW::MeterLeft], 26);
        QCOMPARE(a.fxReturn[1][FW::MeterLeft], 28);
        QCOMPARE(a.output[0][OW::MeterLeft], 29);
        QCOMPARE(a.output[7][OW::MeterLeft], 36);
        QCOMPARE(a.channel[16][CW::MeterRight], 37);
        QCOMPARE(a.fxReturn[1][FW::MeterRight], 39);
        QCOMPARE(unitPresentA, 1);
        QCOMPARE(unitPresentB, 0);
        QCOMPARE(rec->events, (QVector<QByteArray>{"mainExpanderPresent", "unitExpanderPresent:1", "unitLabel:1:shown",
                                                   "unitLabel:2:hidden", "showPlayer:0", "vumeter"}));
        // The same frame again: the player state did not change.
        rec->clear();
        // The repeated frame sends no second showPlayer:0, but vumeter still comes once per frame.
        d->dispatch(consoleFrame(64) + hex("01") + unitMeters(10) + hex("00") + hex("00"));
        QCOMPARE(rec->count("showPlayer:0"), 0);
        QCOMPARE(rec->count("vumeter"), 1);
    }

    void unitPresentWithTooFewMeters()
    {
        unitPresentB = 1;
        // With 29 of the 30 meter bytes, no meter is applied. The preset unit B flag and
        // playerPresent at -1 stay as they were, and no unitLabel:2 or showPlayer event follows.
        d->dispatch(consoleFrame(64) + hex("01") + unitMeters(10).left(29));
        QCOMPARE(unitTables[0].channel[0][CW::MeterLeft], 0);
        QCOMPARE(unitPresentA, 1);
        QCOMPARE(unitPresentB, 1);
        QCOMPARE(playerPresent, -1);
        QCOMPARE(rec->events, (QVector<QByteArray>{"mainExpanderPresent", "unitExpanderPresent:1", "unitLabel:1:shown",
                                                   "vumeter"}));
    }

    void loadedUnitGoesAway()
    {
        // Unit 2 is marked loaded and a unit B page is shown, so its loss must return to the
        // master page.
        d->setUnitNotLoaded(2, false);
        d->setShownPage(Page::UnitBSelect);
        d->dispatch(consoleFrame(64) + hex("00") + hex("00"));
        QCOMPARE(rec->events, (QVector<QByteArray>{"unitLabel:1:hidden", "unitLabel:2:hidden", "returnToMaster",
                                                   "mainExpanderAbsent", "unitLost:2", "vumeter"}));
        // The loss marks unit 2 not loaded again, so the next identical frame reports no second
        // unitLost:2.
        QVERIFY(d->unitNotLoaded(2));
        rec->clear();
        d->dispatch(consoleFrame(64) + hex("00") + hex("00"));
        QCOMPARE(rec->count("unitLost:2"), 0);
        // a unit lost while another page is shown: no return, the box all the same
        d->setUnitNotLoaded(1, false);
        d->setShownPage(Page::SelectView);
        rec->clear();
        // The frame ends after unit A's presence byte.
        d->dispatch(consoleFrame(64) + hex("00"));
        QCOMPARE(rec->count("returnToMaster"), 0);
        QCOMPARE(rec->count("unitLost:1"), 1);
    }

    void playerStatus_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("song");
        QTest::addColumn<QByteArray>("labels");
        // Recording: time 0x5a = 90 s shows 01:30 with no total, and the labels event ends in 10.
        QTest::newRow("recording") << player(3, 12, 3, 0x5a, 0, song("ab")) << QString::fromUtf8("文件数:3/12 ")
                                   << QString::fromUtf8("录音时间:01:30 ") << QString::fromUtf8("歌曲:ab ")
                                   << QByteArray("playerLabels:10");
        // Playing: 65 s shows 01:05 and the total of 600 s shows 10:00.
        QTest::newRow("playing") << player(1, 12, 3, 65, 600, song("歌")) << QString::fromUtf8("文件数:3/12 ")
                                 << QString::fromUtf8("播放时间:01:05/10:00 ") << QString::fromUtf8("歌曲:歌 ")
                                 << QByteArray("playerLabels:11");
        // Zero files and a zero total both show "--".
        QTest::newRow("no total time, no files") << player(2, 0, 0, 5, 0, song("")) << QString::fromUtf8("文件数:--")
                                                 << QString::fromUtf8("播放时间:--") << QString::fromUtf8("歌曲: ")
                                                 << QByteArray("playerLabels:11");
        // Status 4 leaves the time and song texts null and sends labels 00.
        QTest::newRow("status 4 hides the texts") << player(4, 1, 1, 5, 9, song("x")) << QString::fromUtf8("文件数:1/1 ")
                                                  << QString() << QString() << QByteArray("playerLabels:00");
        // A song length of 0xff, or one past the bytes present, leaves the song text null; an
        // exact fit of 2 shows AB.
        QTest::newRow("negative song length") << player(1, 1, 1, 5, 9, hex("ff41")) << QString::fromUtf8("文件数:1/1 ")
                                              << QString::fromUtf8("播放时间:00:05/00:09 ") << QString()
                                              << QByteArray("playerLabels:11");
        QTest::newRow("song length fits exactly") << player(1, 1, 1, 5, 9, hex("024142"))
                                                    << QString::fromUtf8("文件数:1/1 ")
                                                    << QString::fromUtf8("播放时间:00:05/00:09 ")
                                                    << QString::fromUtf8("歌曲:AB ") << QByteArray("playerLabels:11");
        QTest::newRow("song length one past") << player(1, 1, 1, 5, 9, hex("0341")) << QString::fromUtf8("文件数:1/1 ")
                                              << QString::fromUtf8("播放时间:00:05/00:09 ") << QString()
                                              << QByteArray("playerLabels:11");
        QTest::newRow("no song byte") << player(1, 1, 1, 5, 9, QByteArray()) << QString::fromUtf8("文件数:1/1 ")
                                      << QString::fromUtf8("播放时间:00:05/00:09 ") << QString()
                                      << QByteArray("playerLabels:11");
    }
    void playerStatus()
    {
        QFETCH(QByteArray, tail);
        QFETCH(QString, files);
        QFETCH(QString, time);
        QFETCH(QString, song);
        QFETCH(QByteArray, labels);
        // Two zero bytes mark units A and B absent, and the player part follows.
        d->dispatch(consoleFrame(64) + hex("0000") + tail);
        QCOMPARE(rec->fileCountText, files);
        QCOMPARE(rec->timeText, time);
        QCOMPARE(rec->songText, song);
        QCOMPARE(rec->count(labels), 1);
        QCOMPARE(rec->count("showPlayer:1"), 1);
        // tail.at(1) is the status byte.
        QCOMPARE(rec->count("playerStatus:" + QByteArray::number(int(tail.at(1)))), 1);
        QCOMPARE(playerPresent, 1);
        QCOMPARE(rec->count("vumeter"), 1);
    }

    void playerStatusShownOnlyWhenItChanges()
    {
        d->setLastPlayerStatus(-1);
        const QByteArray frame = consoleFrame(64) + hex("0000") + player(1, 1, 1, 5, 9, song("x"));
        // The same frame twice: the status event and showPlayer come once each, and vumeter comes
        // once per frame.
        d->dispatch(frame);
        d->dispatch(frame);
        QCOMPARE(rec->count("playerStatus:1"), 1);
        QCOMPARE(d->lastPlayerStatus(), 1);
        QCOMPARE(rec->count("showPlayer:1"), 1);
        QCOMPARE(rec->count("vumeter"), 2);
    }

    void playerFieldsCutShort()
    {
        // present and status, but the counters are cut: the strip shows, nothing else changes
        d->dispatch(consoleFrame(64) + hex("0000") + player(1, 1, 1, 5, 9, QByteArray()).left(8));
        QCOMPARE(rec->count("showPlayer:1"), 1);
        QCOMPARE(rec->count("playerStatus:1"), 0);
        QVERIFY(rec->fileCountText.isNull());
        QCOMPARE(d->lastPlayerStatus(), -1);
    }
};

QTEST_GUILESS_MAIN(TestDispatchMeters)
#include "tst_core_dispatch_meters.moc"
