// The console simulator in-process: its protocol object driven with the bytes
// the program sends, and what it sends checked with the program's own parsers
// (frame receiver, batch joiner, reply dispatcher), so the simulator answers
// exactly what the program understands.
#include "alldata.h"
#include "batchjoiner.h"
#include "framereceiver.h"
#include "replydispatcher.h"
#include "simconsole.h"
#include "simoptions.h"
#include "storefixture.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace consolesim;
using communication::FrameReceiver;
using communication::ReceivedItem;

namespace {
// Turns a text of hex digit pairs into raw bytes, so each test can write a payload such as "f07f"
// as the two bytes 0xF0 0x7F.
QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text)); }

// One simulator with a collector of everything it writes.
struct Rig {
    // A copy of the options, kept because the simulator is built from this member after the
    // constructor has filled it.
    SimOptions options;
    // Collects the simulator's log; tests filter its lines to check what was received, repeated,
    // dropped or judged as junk.
    SimLog log;
    std::unique_ptr<SimConsole> sim;
    // Everything the simulator emitted through bytesOut since the last take(); take() clears it,
    // so after a send it holds only output that arrived later.
    QByteArray written;
    // The program's own frame parser, kept for the Rig's whole life so its statistics add up over
    // every take() call; streamFaults reads them.
    FrameReceiver reader;
    // Sequence byte for sends without an explicit one: the first such send uses 100, the next 101,
    // and so on.
    int nextSeq = 100;

    // Order matters: lines are kept before the simulator exists, so the first log line is
    // recorded. bytesOut is connected before peerConnected, so nothing written from the connection
    // onward is missed. A failed start ends the whole test run through qFatal.
    explicit Rig(const SimOptions &o = SimOptions(), bool serial = false) : options(o)
    {
        log.setKeepLines(true);
        sim = std::make_unique<SimConsole>(options, &log);
        QString error;
        if (!sim->start(&error))
            qFatal("simulator did not start: %s", qPrintable(error));
        QObject::connect(sim.get(), &SimConsole::bytesOut, [this](const QByteArray &b) { written += b; });
        sim->peerConnected(serial);
    }
    // Sends one frame as the program would; returns what came back.
    QVector<ReceivedItem> send(const QByteArray &payload, int seq = -1)
    {
        // Builds the frame with the program's own frame assembly, then collects whatever the
        // simulator wrote back synchronously. Anything sent later by timers shows up only in a
        // later take().
        sim->receive(FrameAssembly::frameFor(seq < 0 ? nextSeq++ : seq, payload));
        return take();
    }
    QVector<ReceivedItem> take()
    {
        // Feeds all collected bytes to the program's receiver and then clears them, so each call
        // returns only the acknowledgements and frames that arrived since the previous call, in
        // arrival order.
        const auto items = reader.feed(written);
        written.clear();
        return items;
    }
    // Keeps the bytes of Frame items only; acknowledgements and any other item kinds are dropped.
    static QList<QByteArray> payloads(const QVector<ReceivedItem> &items)
    {
        QList<QByteArray> out;
        for (const ReceivedItem &i : items)
            if (i.kind == ReceivedItem::Frame)
                out << i.bytes;
        return out;
    }
    // Sequence numbers of the Ack items only, in the order they arrived.
    static QList<int> acks(const QVector<ReceivedItem> &items)
    {
        QList<int> out;
        for (const ReceivedItem &i : items)
            if (i.kind == ReceivedItem::Ack)
                out << i.sequence;
        return out;
    }
    // Sends the connect request with the next default sequence and discards the reply, for tests
    // that only need the connected state.
    void connectAndAccept() { send(hex("f07f")); }
};

// Generation is 1 only for K20 and 0 for the other models, and meterHz defaults to 0. For example,
// modelOptions(1) gives K24 with generation 0, which is why identityAndConnect overrides the
// generation afterwards.
SimOptions modelOptions(int model, int meters = 0)
{
    SimOptions o;
    o.model = model;
    o.generation = model == Store::K20 ? 1 : 0;
    o.meterHz = meters;
    return o;
}

// The program's side of a download: a fresh default store, then every payload
// through the program's dispatcher.
void programApplies(const QList<QByteArray> &payloads, int model, ReplyDispatcher &d)
{
    // Store tables are process-wide and the simulator edits the same ones. Resetting here wipes
    // the simulator's values, so a later comparison with buildFullDump shows only what the
    // dispatched payloads carried. The model is set before the defaults are loaded, and the
    // dispatcher is marked connected on a network link before the first dispatch.
    Store::reset();
    Store::setModel(model);
    StoreDefaults::loadConsoleDefaults();
    StoreDefaults::loadUnitDefaults();
    d.setConnected(true);
    d.setLinkType(ReplyDispatcher::LinkNetwork);
    for (const QByteArray &p : payloads)
        d.dispatch(p);
}

// Maps a kind from a data row to one cell of the shared tables. An unknown kind returns -1, so a
// mistyped row fails its comparison instead of reading some other table.
int recordValue(const QString &kind, int item, int pos)
{
    if (kind == QLatin1String("ch"))
        return channelTable[item][pos];
    if (kind == QLatin1String("fx"))
        return Store::fxReturn(item)->w[pos];
    if (kind == QLatin1String("fxbyte"))
        return Store::fxReturn(item)->byte(pos);
    if (kind == QLatin1String("out"))
        return Store::output(item)->w[pos];
    if (kind == QLatin1String("dca"))
        return dcaTable[item].b[pos];
    if (kind == QLatin1String("unitA"))
        return unitTables[0].channel[item][pos];
    // Unit B's effect returns are indexed from zero, so the item number is shifted down by
    // unitFx1Item first.
    if (kind == QLatin1String("unitBfx"))
        return unitTables[1].fxReturn[item - unitFx1Item].byte(pos);
    // The link kind ignores pos and always reads the channel's LinkPartner word.
    if (kind == QLatin1String("link"))
        return channelTable[item][ChannelWord::LinkPartner];
    return -1;
}
}  // namespace

// QtTest calls init before each test function, including once per data row, so debug logging is
// off for every case.
class TestConsoleSim : public QObject {
    Q_OBJECT
private slots:
    void init() { DebugLog::setEnabled(false); }

    void identityAndConnect_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("generation");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QByteArray>("identity");
        QTest::addColumn<QByteArray>("connectReply");
        // Rows differ only in model, generation and refusal. The refusing row expects the same
        // identity and a connect reply that differs only in its last byte.
        QTest::newRow("K32 gen 0") << 0 << 0 << false << hex("f71232") << hex("f1f07f");
        QTest::newRow("K24 gen 1") << 1 << 1 << false << hex("f71324") << hex("f1f07f");
        QTest::newRow("K20 gen 1") << 2 << 1 << false << hex("f71320") << hex("f1f07f");
        QTest::newRow("K32 refusing") << 0 << 0 << true << hex("f71232") << hex("f1f07e");
    }
    void identityAndConnect()
    {
        QFETCH(int, model);
        QFETCH(int, generation);
        QFETCH(bool, refuse);
        // Meters at 50 Hz make metersRunning depend on the connection. The generation is set after
        // modelOptions because that helper would give K24 generation 0.
        SimOptions o = modelOptions(model, 50);
        o.generation = generation;
        o.refuse = refuse;
        Rig rig(o);

        // Explicit sequence numbers (7, then 8 and 9) let each acknowledgement be matched to its
        // request.
        auto items = rig.send(hex("fff7"), 7);
        QCOMPARE(Rig::acks(items), QList<int>{7});
        QFETCH(QByteArray, identity);
        QCOMPARE(Rig::payloads(items), QList<QByteArray>{identity});
        // The acknowledgement comes before the answer, as the console writes them.
        QCOMPARE(items.first().kind, ReceivedItem::Ack);

        items = rig.send(hex("f07f"), 8);
        QCOMPARE(Rig::acks(items), QList<int>{8});
        QFETCH(QByteArray, connectReply);
        QCOMPARE(Rig::payloads(items), QList<QByteArray>{connectReply});
        // A refusing console stays unconnected, and its meters never start.
        QCOMPARE(rig.sim->connected(), !refuse);
        QCOMPARE(rig.sim->metersRunning(), !refuse);

        // The heartbeat and the notice get only what they ask for.
        QCOMPARE(Rig::acks(rig.send(hex("fa"), 9)), QList<int>{9});
        // With sequence 0 the result is entirely empty: no acknowledgement and no frame.
        QVERIFY(rig.send(hex("f57f"), 0).isEmpty());
    }

    void fullDumpIsWhatTheProgramLoads_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("chunk");
        QTest::addColumn<bool>("serial");
        // Chunk sizes test a normal, a small and an oversize limit. The serial row makes the
        // simulator split long parts into batch frames.
        QTest::newRow("K32 tcp") << 0 << 1024 << false;
        QTest::newRow("K24 tcp small parts") << 1 << 64 << false;
        QTest::newRow("K20 tcp one part") << 2 << 6000 << false;
        QTest::newRow("K32 serial batches") << 0 << 1024 << true;
    }
    void fullDumpIsWhatTheProgramLoads()
    {
        QFETCH(int, model);
        QFETCH(int, chunk);
        QFETCH(bool, serial);
        SimOptions o = modelOptions(model);
        o.dumpChunk = chunk;
        Rig rig(o, serial);
        rig.connectAndAccept();
        // Taken from the shared tables after connecting, so it is the simulator's starting state
        // that the download must reproduce.
        const QByteArray expected = DumpCodec::buildFullDump();
        QCOMPARE(channelTable[7][ChannelWord::Fader], 100 + 77 % 91);  // the starting state, not the defaults

        // With a serial link the collected payloads are batch pieces, not dump messages, and are
        // rebuilt below.
        QList<QByteArray> got = Rig::payloads(rig.send(hex("fff200")));
        if (serial) {
            // Long parts arrive as batch frames; join them the way the program does.
            communication::BatchJoiner joiner;
            FrameReceiver inner;
            QList<QByteArray> joined;
            for (const QByteArray &p : got) {
                // Non-batch parts must fit one slice together with the frame overhead. Batch parts
                // may carry at most three bytes beyond a slice.
                if (uint8_t(p.at(0)) != 0xE1) {
                    QVERIFY(p.size() + Frame::Overhead <= Frame::BatchSliceSize);  // short parts go whole
                    joined << p;
                    continue;
                }
                QVERIFY(p.size() <= 3 + Frame::BatchSliceSize);
                // A completed batch is itself a byte stream of frames, so it goes through a second
                // FrameReceiver to recover the dump messages inside.
                if (joiner.add(p) == communication::BatchJoiner::Result::Complete)
                    joined += Rig::payloads(inner.feed(joiner.takeJoined()));
            }
            // Checks that no batch was left half joined at the end.
            QVERIFY(!joiner.inProgress());
            got = joined;
        }
        QVERIFY(!got.isEmpty());
        QVERIFY(got.last().startsWith(hex("f200")));
        // Every message but the last must be a dump part. Its body after the three-byte prefix may
        // exceed the chunk only up to 1200 bytes, so with chunk 64 a part of 1200 bytes passes,
        // while with chunk 6000 the limit is 6000.
        for (int i = 0; i + 1 < got.size(); ++i) {
            QVERIFY(got[i].startsWith(hex("f30000")));
            QVERIFY(got[i].size() - 3 <= qMax(chunk, 1200));  // an item is never split
        }

        ReplyDispatcher program;
        QSignalSpy ended(&program, &ReplyDispatcher::fullDumpEnded);
        // The dispatcher must see exactly one end of dump. Rebuilding the dump from the reset
        // store must then match the simulator's, which proves the parts carried the whole state.
        programApplies(got, model, program);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(DumpCodec::buildFullDump(), expected);
    }

    void editsAreAppliedAndEchoed_data()
    {
        QTest::addColumn<QByteArray>("edit");
        QTest::addColumn<bool>("echoed");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("value");
        // Each row gives the edit bytes, whether they come back unchanged, and which table cell
        // must then hold which value. The last row sends an item past the tables: it is still
        // echoed, and channel 5 must read 0 afterwards.
        QTest::newRow("mute") << hex("02057f") << true << "ch" << 5 << int(ChannelWord::Mute) << 127;
        QTest::newRow("fader of an effect return") << hex("012464") << true << "fx" << 36 << int(FxWord::Fader) << 100;
        QTest::newRow("EQ band") << hex("0903027d0e03e8") << true << "ch" << 3 << ChannelWord::EqFreq + 2 << 1000;
        QTest::newRow("output delay, generation 0") << hex("0e270005") << true << "out" << 39
                                                    << int(OutputWord::DelayLeft) << 5;
        QTest::newRow("compressor") << hex("0b0a0102030405060708") << true << "ch" << 10
                                    << int(ChannelWord::CompKnee) << 6;
        QTest::newRow("DCA member") << hex("2a370401") << true << "dca" << 0 << DcaByte::Member + 4 << 1;
        QTest::newRow("effect block type, not reported") << hex("1e230305") << false << "fxbyte" << 35
                                                         << FxByte::BlockType + 3 << 5;
        // An out-of-range block type is neither reported nor stored; the cell must read 0.
        QTest::newRow("effect block type out of range") << hex("1e230399") << false << "fxbyte" << 35
                                                        << FxByte::BlockType + 3 << 0;
        QTest::newRow("stereo link, applied only") << hex("fb0405") << false << "link" << 4 << 0 << 5;
        QTest::newRow("mute of an item beyond the tables") << hex("02f07f") << true << "ch" << 5
                                                           << int(ChannelWord::Mute) << 0;
    }
    void editsAreAppliedAndEchoed()
    {
        QFETCH(QByteArray, edit);
        QFETCH(bool, echoed);
        QFETCH(QString, kind);
        QFETCH(int, item);
        QFETCH(int, pos);
        QFETCH(int, value);
        // Every row runs on K32, and each edit is sent with sequence 42 so its acknowledgement can
        // be checked.
        Rig rig(modelOptions(Store::K32));
        rig.connectAndAccept();
        const auto items = rig.send(edit, 42);
        QCOMPARE(Rig::acks(items), QList<int>{42});
        // The echo must be byte for byte the edit that was sent.
        QCOMPARE(Rig::payloads(items), echoed ? QList<QByteArray>{edit} : QList<QByteArray>{});
        QCOMPARE(recordValue(kind, item, pos), value);
    }

    void noEchoOptionStillApplies()
    {
        SimOptions o = modelOptions(Store::K32);
        // With echo off, the edit still changes the table even though no frame comes back.
        o.echo = false;
        Rig rig(o);
        rig.connectAndAccept();
        QVERIFY(Rig::payloads(rig.send(hex("02057f"))).isEmpty());
        QCOMPARE(channelTable[5][ChannelWord::Mute], 127);
    }

    void repeatedFrameIsAcknowledgedButAppliedOnce()
    {
        Rig rig(modelOptions(Store::K32));
        rig.connectAndAccept();
        channelTable[2][ChannelWord::Mute] = 0;
        const QByteArray copy = hex("f60203");  // copy item 2 onto 3: reported back
        // A first send with sequence 20 is applied and reported.
        QCOMPARE(Rig::payloads(rig.send(copy, 20)), QList<QByteArray>{copy});
        // Resending with the same sequence byte is acknowledged again but produces no report, and
        // the log shows exactly one repeat line for it.
        const auto again = rig.send(copy, 20);
        QCOMPARE(Rig::acks(again), QList<int>{20});
        QVERIFY(Rig::payloads(again).isEmpty());
        QCOMPARE(rig.log.lines().filter(QStringLiteral("RX frame seq=20 f60203 copy item=2 repeat")).size(), 1);
        // The same bytes under a new sequence byte are a new command.
        QCOMPARE(Rig::payloads(rig.send(copy, 21)), QList<QByteArray>{copy});
    }

    void sceneMemories()
    {
        Rig rig(modelOptions(Store::K24));
        rig.connectAndAccept();
        // The last byte of these requests is the slot number, for example 03 for slot 3. Storing
        // slot 3 captures fader 33, so recalling it after the change to 150 must restore 33.
        channelTable[4][ChannelWord::Fader] = 33;
        QVERIFY(Rig::payloads(rig.send(hex("f30003"))).isEmpty());  // store: acknowledged only
        channelTable[4][ChannelWord::Fader] = 150;

        QCOMPARE(Rig::payloads(rig.send(hex("f30103"))), QList<QByteArray>{hex("f1007f")});
        QCOMPARE(channelTable[4][ChannelWord::Fader], 33);
        QCOMPARE(lastRecalledScene, 3);

        // An empty slot still makes the console ask for a download; nothing changes.
        channelTable[4][ChannelWord::Fader] = 151;
        // Slot 0x64 is 100, the highest accepted slot. It has nothing stored, yet it gets the same
        // reply and sets lastRecalledScene while leaving the fader at 151.
        QCOMPARE(Rig::payloads(rig.send(hex("f30164"))), QList<QByteArray>{hex("f1007f")});
        QCOMPARE(channelTable[4][ChannelWord::Fader], 151);
        QCOMPARE(lastRecalledScene, 100);
        // Slots outside 1-100 are refused.
        QVERIFY(Rig::payloads(rig.send(hex("f30165"))).isEmpty());
        QVERIFY(Rig::payloads(rig.send(hex("f30000"))).isEmpty());
        QVERIFY(!rig.sim->state().sceneStored(0));
    }

    void pushAllIsAppliedAndConfirmed_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("serial");
        QTest::newRow("K32 tcp") << 0 << false;
        QTest::newRow("K20 tcp") << 2 << false;
        QTest::newRow("K24 serial, sliced") << 1 << true;
    }
    void pushAllIsAppliedAndConfirmed()
    {
        QFETCH(int, model);
        QFETCH(bool, serial);
        Rig rig(modelOptions(model), serial);
        rig.connectAndAccept();
        // The program's store as it would push it: a few values of its own.
        channelTable[3][ChannelWord::Fader] = 77;
        channelTable[3][ChannelWord::FxSend + 1] = 66;  // the block that differs from the dump's layout
        Store::output(mainItem)->w[OutputWord::EqGain + 30] = 99;
        const QByteArray body = DumpCodec::pushAllData();
        const QByteArray expected = DumpCodec::buildFullDump();
        channelTable[3][ChannelWord::Fader] = 1;
        channelTable[3][ChannelWord::FxSend + 1] = 2;
        Store::output(mainItem)->w[OutputWord::EqGain + 30] = 3;

        // The program's own sequence counter numbers the pushed frame, just as in a real push.
        const QByteArray frame = FrameAssembly::frameFor(FrameAssembly::advanceSequence(), hex("f200") + body);
        QList<QByteArray> replies;
        if (serial) {
            // On a serial link the frame is sliced. Each slice must be acknowledged with its own
            // sequence byte, while only one confirmation is expected across all slices.
            for (const BuiltFrame &slice : FrameAssembly::batchFrames(frame)) {
                rig.sim->receive(slice.frame);
                const auto items = rig.take();
                QCOMPARE(Rig::acks(items), QList<int>{int(uint8_t(slice.frame.at(Frame::SequenceOffset)))});
                replies += Rig::payloads(items);
            }
        } else {
            rig.sim->receive(frame);
            replies = Rig::payloads(rig.take());
        }
        // Exactly one confirmation in total, whichever link was used.
        QCOMPARE(replies, QList<QByteArray>{hex("f1007f")});
        QCOMPARE(DumpCodec::buildFullDump(), expected);
        // Checked separately because this block's layout differs from the dump's, so a layout
        // mix-up could still pass elsewhere.
        QCOMPARE(channelTable[3][ChannelWord::FxSend + 1], 66);
    }

    void effectDataAndPresets()
    {
        Rig rig(modelOptions(Store::K32));
        rig.connectAndAccept();
        const int item = fx1Item;  // 35
        QByteArray data(46, '\0');
        // Bytes become 1 at every multiple of 3 and i elsewhere, so they start 1,1,2,1,4,5. After
        // the two overrides below they start 1,1,2,4,5,5.
        for (int i = 0; i < 46; ++i)
            data[i] = char(i % 3 == 0 ? 1 : i);  // block types 1, 1, 2 ... stay in range
        data[3] = 4;  // reverb/delay type
        data[4] = 5;  // mod type
        // The reply keeps the request's first four bytes, then one preset byte, then the 46 data
        // bytes: 4 + 47 = 51 bytes in all.
        const auto items = rig.send(hex("f2a02300ff") + data);
        const QList<QByteArray> replies = Rig::payloads(items);
        QCOMPARE(replies.size(), 1);
        QCOMPARE(replies.first().left(4), hex("f2a02300"));
        QCOMPARE(replies.first().size(), 4 + 47);
        QCOMPARE(replies.first().mid(5), data);  // preset byte, then the data as sent
        // The Wah byte must equal data[5], which is 5.
        QCOMPARE(int(fxReturnTable[0].byte(FxByte::Wah)), int(uint8_t(data[5])));

        // Store user preset 25, change the effect, recall 25: the stored block returns.
        QVERIFY(Rig::payloads(rig.send(hex("212319"))).isEmpty());
        // The effect is changed after storing, so the recall below must bring back data[5] and set
        // the preset byte to 25.
        fxReturnTable[0].byte(FxByte::Wah) = 0x55;
        const auto recalled = Rig::payloads(rig.send(hex("1f2319")));
        QCOMPARE(recalled.size(), 1);
        QCOMPARE(int(fxReturnTable[0].byte(FxByte::Wah)), int(uint8_t(data[5])));
        QCOMPARE(int(fxReturnTable[0].byte(FxByte::Preset)), 25);

        // The program reads the report into its own store.
        ReplyDispatcher program;
        QSignalSpy fxMode(&program, &ReplyDispatcher::FxModeChange);
        // The dispatcher resets the store first, so the preset 25 found afterwards can only come
        // from the recalled report.
        programApplies(recalled, Store::K32, program);
        QCOMPARE(fxMode.count(), 1);
        QCOMPARE(int(fxReturnTable[item - fx1Item].byte(FxByte::Preset)), 25);

        // Short effect data and unknown effect returns are refused without a reply.
        rig.connectAndAccept();
        // Only two data bytes instead of 46: no reply at all.
        QVERIFY(Rig::payloads(rig.send(hex("f2a02300ff0102"))).isEmpty());
        QVERIFY(Rig::payloads(rig.send(hex("1f0519"))).isEmpty());  // item 5 is no effect return
        QVERIFY(Rig::payloads(rig.send(hex("1f2329"))).isEmpty());  // preset 41
    }

    void systemReplies_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        // Most requests come back unchanged. The analyser reply has a different form, and the
        // unknown request gets no frame.
        QTest::newRow("EQ block") << hex("f20903") + QByteArray(30, '\0') << hex("f20903") + QByteArray(30, '\0');
        QTest::newRow("auto-mixer assign") << hex("f8a0010203") << hex("f8a0010203");
        QTest::newRow("auto-mixer group cleared") << hex("f2f801") << hex("f2f801");
        QTest::newRow("EQ reset") << hex("fd05") << hex("fd05");
        QTest::newRow("link mode") << hex("fc01") << hex("fc01");
        QTest::newRow("player mode") << hex("fe0402") << hex("fe0402");
        QTest::newRow("analyser") << hex("f97f") << hex("f900007f");
        QTest::newRow("unknown request") << hex("fff2a005") << QByteArray();
    }
    void systemReplies()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);
        Rig rig(modelOptions(Store::K32));
        rig.connectAndAccept();
        // An empty reply column means no frame is expected, not an empty frame.
        QCOMPARE(Rig::payloads(rig.send(request)), reply.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{reply});
    }

    void expanderUnits_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("size");
        // The wrapped form starts with a four-byte header and the console form with a three-byte
        // one. size is the body length after that header.
        QTest::newRow("K32 wrapped") << 0 << int(SimOptions::UnitDumpForm::Wrapped) << 2753;
        QTest::newRow("K24 carried by the console") << 1 << int(SimOptions::UnitDumpForm::Console) << 2550;
    }
    void expanderUnits()
    {
        QFETCH(int, model);
        QFETCH(int, form);
        QFETCH(int, size);
        SimOptions o = modelOptions(model);
        o.unitA = true;
        o.unitDumpForm = SimOptions::UnitDumpForm(form);
        Rig rig(o);
        rig.connectAndAccept();
        // A value set before the dump is requested, so loading the dump into the reset store must
        // bring it back.
        unitTables[0].channel[6][ChannelWord::Gain] = 44;

        const QList<QByteArray> dump = Rig::payloads(rig.send(hex("e201fff200")));
        QCOMPARE(dump.size(), 1);
        QCOMPARE(dump.first().left(form == int(SimOptions::UnitDumpForm::Wrapped) ? 4 : 3),
                 form == int(SimOptions::UnitDumpForm::Wrapped) ? hex("e201f200") : hex("f2e201"));
        QCOMPARE(dump.first().size() - (form == int(SimOptions::UnitDumpForm::Wrapped) ? 4 : 3), size);

        // A unit edit is applied to the unit and echoed wrapped.
        const QByteArray mute = hex("e20102057f");
        // A unit edit is applied to unit A's tables and echoed exactly as sent.
        QCOMPARE(Rig::payloads(rig.send(mute)), QList<QByteArray>{mute});
        QCOMPARE(unitTables[0].channel[5][ChannelWord::Mute], 127);

        // The program loads the dump into unit A's tables.
        ReplyDispatcher program;
        programApplies(dump, model, program);
        QCOMPARE(unitTables[0].channel[6][ChannelWord::Gain], 44);
        // After loading the dump, the dispatcher no longer reports the unit as not loaded.
        QVERIFY(!program.unitNotLoaded(1));

        // Unit B is absent: acknowledged, not answered, not applied.
        Rig again(o);
        again.connectAndAccept();
        const auto items = again.send(hex("e202fff200"), 60);
        QCOMPARE(Rig::acks(items), QList<int>{60});
        QVERIFY(Rig::payloads(items).isEmpty());
        again.send(hex("e20202057f"));
        QCOMPARE(unitTables[1].channel[5][ChannelWord::Mute], 0);
    }

    void meterFramesMoveAndParse_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("unitA");
        QTest::addColumn<bool>("unitB");
        QTest::addColumn<bool>("player");
        QTest::newRow("K32") << 0 << false << false << false;
        QTest::newRow("K24 unit B, player") << 1 << false << true << true;
        QTest::newRow("K20 both units") << 2 << true << true << false;
    }
    void meterFramesMoveAndParse()
    {
        QFETCH(int, model);
        QFETCH(bool, unitA);
        QFETCH(bool, unitB);
        QFETCH(bool, player);
        SimOptions o = modelOptions(model);
        o.unitA = unitA;
        o.unitB = unitB;
        o.player = player;
        Rig rig(o);
        SimMeters &meters = rig.sim->meters();
        // Two payloads for two time values, so the levels can be compared.
        const QByteArray a = meters.payload(1000), b = meters.payload(1250);
        // Each absent unit or player adds one byte, while a present unit adds 31 and a present
        // player 19. For K24 with unit B and the player this gives 1 + 31 + 19 = 51.
        const int tail = (unitA ? 31 : 1) + (unitB ? 31 : 1) + (player ? 19 : 1);
        QCOMPARE(a.size(), 2 + SimMeters::consolePartSize() + tail);
        QVERIFY(a.startsWith(hex("f2f5")));
        // Bytes 2 to 21 must differ between the two times.
        QVERIFY(a.mid(2, 20) != b.mid(2, 20));  // the levels move

        ReplyDispatcher program;
        QSignalSpy vu(&program, &ReplyDispatcher::vumeterChange);
        QSignalSpy song(&program, &ReplyDispatcher::playerSongText);
        // The dispatcher must take the presence flags, the levels and the song text from this
        // single frame.
        programApplies({b}, model, program);
        QCOMPARE(vu.count(), 1);
        QCOMPARE(channelTable[0][ChannelWord::MeterLeft], SimMeters::level(0, 1250));
        QCOMPARE(unitPresentA, unitA ? 1 : 0);
        QCOMPARE(unitPresentB, unitB ? 1 : 0);
        QCOMPARE(playerPresent, player ? 1 : 0);
        QCOMPARE(song.count(), player ? 1 : 0);
        if (unitB)
            QCOMPARE(unitTables[1].channel[0][ChannelWord::MeterLeft], SimMeters::level(240, 1250));
    }

    void metersFollowTheConnection()
    {
        Rig rig(modelOptions(Store::K32, 50));
        // Meters stay off before a connection, even when a rate is set.
        QVERIFY(!rig.sim->metersRunning());
        rig.connectAndAccept();
        int meterFrames = 0;
        // Polls and collects meter frames until at least two have arrived from the simulator's
        // timer, or until 2000 ms have passed.
        QTRY_VERIFY_WITH_TIMEOUT((meterFrames += Rig::payloads(rig.take()).size()) >= 2, 2000);
        // Sequence 0 is used for the meter switches, as in identityAndConnect.
        rig.send(hex("f500"), 0);  // meters off before a scene recall
        QVERIFY(!rig.sim->metersRunning());
        rig.send(hex("f57f"), 0);
        QVERIFY(rig.sim->metersRunning());

        QSignalSpy close(rig.sim.get(), &SimConsole::closeRequested);
        // The request is acknowledged, a close is requested once, and both the connection and the
        // meters stop.
        const auto items = rig.send(hex("f000"), 77);
        QCOMPARE(Rig::acks(items), QList<int>{77});
        QCOMPARE(close.count(), 1);
        QVERIFY(!rig.sim->connected());
        QVERIFY(!rig.sim->metersRunning());
    }

    void playerCommands()
    {
        SimPlayer p;
        QCOMPARE(p.status(), int(SimPlayer::Paused));
        p.command(2);
        QCOMPARE(p.status(), int(SimPlayer::Playing));
        // Starting at 0 and then advancing to 3500 gives 3 whole seconds.
        p.advance(0);
        p.advance(3500);
        QCOMPARE(p.seconds(), 3);
        // Moves on to file 2 and resets the time to 0.
        p.command(1);
        QCOMPARE(p.currentFile(), 2);
        QCOMPARE(p.seconds(), 0);
        p.command(0);
        // Two steps back from file 2 pass file 1 and wrap to the last file.
        p.command(0);
        QCOMPARE(p.currentFile(), SimPlayer::Files);  // wraps to the last file
        p.command(3);
        QCOMPARE(p.status(), int(SimPlayer::Recording));
        QCOMPARE(p.tail(true).size(), 1 + 7 + 1 + 8);  // no total time while recording
    }

    void acknowledgementFaults()
    {
        SimOptions o = modelOptions(Store::K32);
        // One acknowledgement is let through, then two are dropped: sequence 1 is answered, 2 and
        // 3 are not, and 4 is answered again.
        o.dropAcks = 2;
        o.dropAcksAfter = 1;
        Rig rig(o);
        QCOMPARE(Rig::acks(rig.send(hex("fa"), 1)), QList<int>{1});
        QVERIFY(Rig::acks(rig.send(hex("fa"), 2)).isEmpty());
        QVERIFY(Rig::acks(rig.send(hex("fa"), 3)).isEmpty());
        QCOMPARE(Rig::acks(rig.send(hex("fa"), 4)), QList<int>{4});
        QVERIFY(rig.log.lines().filter(QStringLiteral("TX ack seq=2 dropped")).size() == 1);

        SimOptions late = modelOptions(Store::K32);
        // A delay of 150 ms means the answer arrives with the send, while its acknowledgement only
        // comes from a later take().
        late.ackDelayMs = 150;
        Rig slow(late);
        auto items = slow.send(hex("fff7"), 5);
        QCOMPARE(Rig::payloads(items), QList<QByteArray>{hex("f71232")});  // the answer does not wait
        QVERIFY(Rig::acks(items).isEmpty());
        QList<int> lateAcks;
        // Polls until the delayed acknowledgement has been collected, for up to 2000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(!(lateAcks += Rig::acks(slow.take())).isEmpty(), 2000);
        QCOMPARE(lateAcks, QList<int>{5});
        // A late acknowledgement for a peer that left is never written.
        slow.send(hex("fa"), 6);
        // Disconnecting before the 150 ms have passed, then waiting 250 ms, must leave nothing
        // written. send already cleared what came earlier.
        slow.sim->peerDisconnected();
        QTest::qWait(250);
        QVERIFY(slow.written.isEmpty());
    }

    void streamFaults_data()
    {
        QTest::addColumn<int>("junk");
        QTest::addColumn<int>("malformedAt");
        QTest::addColumn<int>("kind");
        // Junk bytes are placed around frames; malformedAt chooses a frame to spoil and kind
        // chooses how it is spoiled.
        QTest::newRow("junk") << 9 << 0 << 0;
        QTest::newRow("wrong sum") << 0 << 2 << int(SimOptions::MalformedKind::Sum);
        QTest::newRow("impossible length") << 0 << 2 << int(SimOptions::MalformedKind::Length);
        QTest::newRow("truncated, with junk") << 3 << 2 << int(SimOptions::MalformedKind::Truncated);
    }
    void streamFaults()
    {
        QFETCH(int, junk);
        QFETCH(int, malformedAt);
        QFETCH(int, kind);
        SimOptions o = modelOptions(Store::K32);
        o.junkBytes = junk;
        o.malformedAt = malformedAt;
        o.malformedKind = SimOptions::MalformedKind(kind);
        Rig rig(o);
        QList<QByteArray> got = Rig::payloads(rig.send(hex("fff7")));
        got += Rig::payloads(rig.send(hex("f07f")));
        got += Rig::payloads(rig.send(hex("fff200")));
        // The program's receiver still finds every real frame.
        QCOMPARE(got.first(), hex("f71232"));
        QCOMPARE(got.at(1), hex("f1f07f"));
        QVERIFY(got.last().startsWith(hex("f200")));
        // Two answers plus every dump message must still arrive, so the spoiled frame is not
        // counted among them.
        QCOMPARE(got.size(), 2 + SimState::dumpMessages(o.dumpChunk).size());
        const FrameReceiver::Stats &s = rig.reader.stats();
        if (junk)
            QVERIFY(s.junkBytes >= quint64(junk) * quint64(got.size() - (malformedAt ? 1 : 0)));
        // An impossible length counts as a bad length. The sum and truncated kinds are both
        // expected to count as one bad sum.
        if (malformedAt && kind == int(SimOptions::MalformedKind::Length))
            QCOMPARE(s.badLengths, quint64(1));
        else if (malformedAt)
            QCOMPARE(s.badSums, quint64(1));
    }

    void cutOnce()
    {
        SimOptions o = modelOptions(Store::K32);
        // The cut follows the second answer. The first request therefore causes no cut, and the
        // connect reply still arrives before the cut.
        o.cutAfter = 2;
        Rig rig(o);
        QSignalSpy cut(rig.sim.get(), &SimConsole::cutRequested);
        rig.send(hex("fff7"));
        QCOMPARE(cut.count(), 0);
        QCOMPARE(Rig::payloads(rig.send(hex("f07f"))), QList<QByteArray>{hex("f1f07f")});
        QCOMPARE(cut.count(), 1);
        QVERIFY(!rig.sim->wire().active());
        // Once the wire is inactive, the dump request gets nothing back, not even an
        // acknowledgement.
        QVERIFY(rig.send(hex("fff200")).isEmpty());  // nothing more on the cut connection
        rig.sim->peerDisconnected();
        // After a reconnect the full exchange works again, and the cut count stays at 1.
        rig.sim->peerConnected(false);
        rig.send(hex("fff7"));
        rig.send(hex("f07f"));
        QVERIFY(Rig::payloads(rig.send(hex("fff200"))).last().startsWith(hex("f200")));
        QCOMPARE(cut.count(), 1);
    }

    // Cut instead of answering: the identity query stays unanswered.
    void cutBeforeAnswer()
    {
        SimOptions o = modelOptions(Store::K32);
        // Cuts on the first request instead of answering it. After a reconnect, the same query is
        // answered normally.
        o.cutBefore = 1;
        Rig rig(o);
        QSignalSpy cut(rig.sim.get(), &SimConsole::cutRequested);
        QVERIFY(Rig::payloads(rig.send(hex("fff7"))).isEmpty());
        QCOMPARE(cut.count(), 1);
        QVERIFY(!rig.sim->wire().active());
        rig.sim->peerDisconnected();
        rig.sim->peerConnected(false);
        QCOMPARE(Rig::payloads(rig.send(hex("fff7"))), QList<QByteArray>{hex("f71232")});
        QCOMPARE(cut.count(), 1);
    }

    void logLines()
    {
        Rig rig(modelOptions(Store::K32));
        rig.send(hex("fff7"), 2);
        // Read after the simulator's answer, because the simulator numbers its frames with this
        // same counter.
        const int answer = FrameAssembly::currentSequence();
        rig.sim->receive(FrameAssembly::ackCheckFor(answer));  // the program's acknowledgement of our answer
        rig.sim->receive(FrameAssembly::ackCheckFor(99));
        // Five bytes that form no frame, which must be logged as junk.
        rig.sim->receive(hex("0102030405"));
        QStringList lines = rig.log.lines();
        for (QString &l : lines)
            l = l.section(QLatin1Char(' '), 1);  // without the time
        // The first line is skipped here and checked separately as the peer-connected line.
        QCOMPARE(lines.mid(1), (QStringList{
                                   QStringLiteral("RX frame seq=2 fff7 identity-query"),
                                   QStringLiteral("TX ack seq=2"),
                                   QStringLiteral("TX frame seq=%1 f71232 identity generation=12 model=32").arg(answer),
                                   QStringLiteral("RX ack seq=%1").arg(answer),
                                   QStringLiteral("RX ack seq=99 unmatched"),
                                   QStringLiteral("RX bad 5 bytes (junk)"),
                               }));
        QVERIFY(rig.log.lines().first().contains(QLatin1String("-- peer connected")));
    }

    void options_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("check");
        // Each check is a list of space-separated pieces that must all appear in the summary built
        // from the parsed options.
        QTest::newRow("run.sh") << QStringList{"--port", "18080", "--model", "K32", "--meters", "10"} << true
                                << "port=18080 model=0 gen=0 meters=10";
        // Model names are accepted in lower case too, and K20 without --generation gets generation
        // 1.
        QTest::newRow("K20 defaults to generation 1") << QStringList{"--model", "k20"} << true << "model=2 gen=1";
        QTest::newRow("units") << QStringList{"--units", "A,B", "--port", "0"} << true << "A B port=0";
        QTest::newRow("faults") << QStringList{"--drop-acks", "3", "--ack-delay", "50", "--cut-after", "7",
                                               "--cut-before", "4", "--malformed", "2", "--malformed-kind", "length"}
                                << true << "drop=3 delay=50 cut=7/4 malformed=2/1";
        // Failing rows instead check that the message mentions the offending option, or
        // "unexpected" for a stray argument.
        QTest::newRow("bad model") << QStringList{"--model", "K16"} << false << "--model";
        QTest::newRow("bad units") << QStringList{"--units", "C"} << false << "--units";
        QTest::newRow("bad port") << QStringList{"--port", "70000"} << false << "--port";
        QTest::newRow("bad generation") << QStringList{"--generation", "2"} << false << "--generation";
        QTest::newRow("stray argument") << QStringList{"127.0.0.1"} << false << "unexpected";
    }
    void options()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, ok);
        QFETCH(QString, check);
        SimOptions o;
        QString message;
        bool exitNow = false;
        // The program name goes first, as in a real argument list. No row may ask to exit early.
        QCOMPARE(parseOptions(QStringList{"console-sim"} + args, &o, &message, &exitNow), ok);
        QVERIFY(!exitNow);
        if (!ok) {
            QVERIFY2(message.contains(check), qPrintable(message));
            return;
        }
        // The two-string arg fills %5 and %6 with "A " and "B " or with nothing. The kind is
        // printed as its number, so the length kind shows as 1.
        const QString got = QStringLiteral("port=%1 model=%2 gen=%3 meters=%4 %5%6drop=%7 delay=%8 cut=%9/%10 malformed=%11/%12")
                                .arg(o.port)
                                .arg(o.model)
                                .arg(o.generation)
                                .arg(o.meterHz)
                                .arg(o.unitA ? "A " : "", o.unitB ? "B " : "")
                                .arg(o.dropAcks)
                                .arg(o.ackDelayMs)
                                .arg(o.cutAfter)
                                .arg(o.cutBefore)
                                .arg(o.malformedAt)
                                .arg(int(o.malformedKind));
        // Each piece only has to appear somewhere in the summary; for example "A B port=0" checks
        // "A", "B" and "port=0".
        for (const QString &part : check.split(QLatin1Char(' ')))
            QVERIFY2(got.contains(part), qPrintable(got + " lacks " + part));
    }
};

// Starts a core application with no GUI; its event loop lets the QTRY waits run the simulator's
// timers.
QTEST_GUILESS_MAIN(TestConsoleSim)
#include "tst_core_consolesim.moc"
