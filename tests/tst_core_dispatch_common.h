/*
 * Shared helpers for the reply-dispatcher tests, built around proving what a dispatch did or did
 * not change. `resetStore` and `link` set up the global console tables. `StoreSnapshot::take`
 * captures those tables plus the globals the dispatcher writes, so a test can compare snapshots
 * taken before and after a dispatch. `Recorder` connects to every dispatcher signal the tests
 * watch and turns each emission into an entry in `syncs`, `unitSyncs`, `writes`, `batches` or
 * `events`, so it must be built before the first dispatch it should see. `hex`, `sync` and
 * `isTransferComplete` build payloads and expected values in the same shape the recorder stores
 * them.
 */
#pragma once
// Shared fixture of the reply-dispatcher tests: a fresh store for a model, a
// connected dispatcher, a recorder of its signals and a snapshot of the whole
// store to prove that an ignored message wrote nothing.

#include "replydispatcher.h"
#include "storefixture.h"

#include <QtTest>
#include <cstring>

namespace DispatchTest {

using Sync = QVector<int>;  // the seven Synchronized_sign arguments

// Payloads and expectations in every test are written as hex text; this decodes them into raw
// bytes.
inline QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text)); }

inline Sync sync(std::initializer_list<int> head)
{
    // The list is zero-padded to seven entries, so `sync({242, 5, 9})` equals `{242, 5, 9, 0, 0,
    // 0, 0}` and matches a recorded emission whose trailing arguments were zero. A longer list
    // would be cut down to seven.
    Sync s(head);
    s.resize(7);
    return s;
}

// Every table of the console, as bytes.
inline QByteArray consoleTableBytes()
{
    // Appends the raw bytes of each table in a fixed order. `sizeof` on the arrays takes their
    // full size, so any write anywhere in a table changes the resulting bytes.
    QByteArray b;
    // The size is narrowed to `int` because `QByteArray::append` takes an `int` length.
    auto add = [&b](const void *p, size_t n) { b.append(static_cast<const char *>(p), int(n)); };
    add(channelTable, sizeof channelTable);
    add(fxReturnTable, sizeof fxReturnTable);
    add(outputTable, sizeof outputTable);
    add(dcaTable, sizeof dcaTable);
    add(feedbackTable, sizeof feedbackTable);
    add(autoMixSlots, sizeof autoMixSlots);
    add(autoMixOccupied, sizeof autoMixOccupied);
    return b;
}

// Every table and the globals the dispatcher writes.
struct StoreSnapshot {
    // The console tables followed by `unitTables`, compared byte for byte.
    QByteArray bytes;
    // The listed globals in a fixed order, so element-wise comparison tells which value changed.
    QVector<int> globals;
    static StoreSnapshot take()
    {
        StoreSnapshot s;
        s.bytes = consoleTableBytes();
        // `unitTables` goes after the console tables, so writes to the extra units are also
        // caught.
        s.bytes.append(reinterpret_cast<const char *>(unitTables), int(sizeof unitTables));
        s.globals = {footSwitch12, footSwitch34, linkMode, autoMixOn, rtaFlag, playerMode,
                     unitPresentA, unitPresentB, playerPresent, selectedItem, unitMode};
        return s;
    }
    // Two snapshots are equal only when every table byte and every listed global match.
    bool operator==(const StoreSnapshot &o) const { return bytes == o.bytes && globals == o.globals; }
};

// Records what the dispatcher emits.
class Recorder : public QObject {
public:
    // Each signal is connected to a lambda owned by this recorder, so deleting the recorder before
    // the dispatcher stops recording cleanly.
    explicit Recorder(ReplyDispatcher &d)
    {
        connect(&d, &ReplyDispatcher::Synchronized_sign, this,
                [this](int t, int i, int a, int b, int c, int dd, int e) { syncs.append(Sync{t, i, a, b, c, dd, e}); });
        connect(&d, &ReplyDispatcher::unitSynchronized, this,
                [this](int u, int t, int i, int a, int b, int c, int dd, int e) {
                    unitSyncs.append(Sync{u, t, i, a, b, c, dd, e});
                });
        connect(&d, &ReplyDispatcher::IoWrite, this, [this](const QByteArray &f) { writes.append(f); });
        connect(&d, &ReplyDispatcher::dataBatches, this, [this](const QByteArray &s) { batches.append(s); });
        // A small factory that returns a slot appending a fixed name, for signals with no
        // arguments. This local lambda is separate from the `count` member below.
        auto count = [this](const char *name) { return [this, name] { events.append(QByteArray(name)); }; };
        connect(&d, &ReplyDispatcher::vumeterChange, this, count("vumeter"));
        connect(&d, &ReplyDispatcher::FxModeChange, this, count("fxmode"));
        connect(&d, &ReplyDispatcher::fullDumpEnded, this, count("dumpEnded"));
        connect(&d, &ReplyDispatcher::stopDetectionTimer, this, count("stopTimer"));
        connect(&d, &ReplyDispatcher::hideLabel, this, count("hideLabel"));
        connect(&d, &ReplyDispatcher::refreshAfterUpdate, this, count("refreshAfterUpdate"));
        connect(&d, &ReplyDispatcher::mainViewRefreshLinkButton, this, count("refreshLinkButton"));
        connect(&d, &ReplyDispatcher::mainViewExpanderPresent, this, count("mainExpanderPresent"));
        connect(&d, &ReplyDispatcher::mainViewExpanderAbsent, this, count("mainExpanderAbsent"));
        connect(&d, &ReplyDispatcher::selectViewRefreshAll, this, count("selectRefreshAll"));
        connect(&d, &ReplyDispatcher::selectViewUpdateLinkIndicators, this, count("updateLinkIndicators"));
        connect(&d, &ReplyDispatcher::returnToMaster, this, count("returnToMaster"));
        connect(&d, &ReplyDispatcher::copyDone, this, count("copyDone"));
        connect(&d, &ReplyDispatcher::interfaceEnabled, this,
                [this](bool on) { events.append(on ? "enabled" : "disabled"); });
        // For one-int signals, appends "name:value"; for example, `mainViewSelectItem(2)` is
        // recorded as "selectItem:2".
        auto withInt = [this](const char *name) {
            return [this, name](int v) { events.append(QByteArray(name) + ':' + QByteArray::number(v)); };
        };
        connect(&d, &ReplyDispatcher::enterInterface, this, withInt("enterInterface"));
        connect(&d, &ReplyDispatcher::mainViewSelectItem, this, withInt("selectItem"));
        connect(&d, &ReplyDispatcher::mainViewRefreshCurve, this, withInt("refreshCurve"));
        connect(&d, &ReplyDispatcher::SetLeftLedLevel, this, withInt("mainLedL"));
        connect(&d, &ReplyDispatcher::SetRightLedLevel, this, withInt("mainLedR"));
        connect(&d, &ReplyDispatcher::setProgressMeterL, this, withInt("selectLedL"));
        connect(&d, &ReplyDispatcher::setProgressMeterR, this, withInt("selectLedR"));
        connect(&d, &ReplyDispatcher::unitSelectViewRefreshAll, this, withInt("unitRefreshAll"));
        connect(&d, &ReplyDispatcher::unitExpanderPresent, this, withInt("unitExpanderPresent"));
        connect(&d, &ReplyDispatcher::unitLost, this, withInt("unitLost"));
        connect(&d, &ReplyDispatcher::Mp3PlayMode, this, withInt("playMode"));
        connect(&d, &ReplyDispatcher::Mp3CurrentStatus, this, withInt("playerStatus"));
        connect(&d, &ReplyDispatcher::Mp3ShowMode, this,
                [this](bool on) { events.append(QByteArray("showPlayer:") + (on ? "1" : "0")); });
        connect(&d, &ReplyDispatcher::unitLabelVisible, this, [this](int unit, bool shown) {
            events.append("unitLabel:" + QByteArray::number(unit) + (shown ? ":shown" : ":hidden"));
        });
        connect(&d, &ReplyDispatcher::playerLabelsShown, this, [this](bool time, bool info) {
            events.append(QByteArray("playerLabels:") + (time ? "1" : "0") + (info ? "1" : "0"));
        });
        // Text signals are not added to `events`; each one overwrites its member string, so only
        // the last text sent is kept.
        auto withText = [this](QString *slot) { return [slot](const QString &t) { *slot = t; }; };
        connect(&d, &ReplyDispatcher::playerFileCountText, this, withText(&fileCountText));
        connect(&d, &ReplyDispatcher::playerTimeText, this, withText(&timeText));
        connect(&d, &ReplyDispatcher::playerSongText, this, withText(&songText));
    }
    // Counts exact matches only, so "refreshCurve" does not count "refreshCurve:3".
    int count(const QByteArray &event) const { return int(events.count(event)); }
    // Resets every record so a later phase of a test sees only its own emissions; the store is
    // left unchanged.
    void clear()
    {
        syncs.clear();
        unitSyncs.clear();
        writes.clear();
        batches.clear();
        events.clear();
        fileCountText.clear();
        timeText.clear();
        songText.clear();
    }

    // One entry per `Synchronized_sign`, holding its seven arguments in order.
    QVector<Sync> syncs;
    QVector<Sync> unitSyncs;  // the unit, then the seven arguments
    QVector<QByteArray> writes;
    QVector<QByteArray> batches;
    QVector<QByteArray> events;
    QString fileCountText, timeText, songText;
};

// A fresh store for the model with every stereo link cleared (100), as after start-up.
inline void resetStore(int model)
{
    // The fixture reset runs first; then every channel record, stereo ones included, gets partner
    // 100, which the tests treat as unlinked.
    StoreFixture::reset(model);
    for (ChannelRecord &c : channelTable)
        c[ChannelWord::LinkPartner] = 100;
}

// Sets the partner on both sides only; an earlier partner of either item is not cleared, which is
// how `stereoLink` creates a stale pairing to release.
inline void link(int a, int b)
{
    channelTable[a][ChannelWord::LinkPartner] = b;
    channelTable[b][ChannelWord::LinkPartner] = a;
}

// The transfer-complete notice as the dispatcher writes it (sequence byte 0).
inline bool isTransferComplete(const QByteArray &frame)
{
    // The notice is exactly 12 bytes long, has sequence byte 0, and its payload begins f5 7f.
    return frame.size() == 12 && frame.at(Frame::SequenceOffset) == 0 && frame.mid(Frame::PayloadOffset, 2) == hex("f57f");
}

}  // namespace DispatchTest
