/*
 * Copies the global parameter tables (channels, FX returns, outputs, DCAs, feedback, auto-mix
 * slots and two unit tables) and five global scalars into one value, and can write them back.
 * take() moves everything out with memcpy and restore() moves it back in the same order.
 * firstDifference() walks two snapshots in a fixed order and reports the first field that differs
 * as readable text. A test takes a snapshot before or after a parser call, then compares it with
 * an expected snapshot; an empty string means the two match in every field.
 */
#pragma once
// A copy of the whole parameter store, for tests that compare what a parser
// wrote against what it should have written (and nothing else).
#include "store.h"

#include <QString>
#include <cstring>

// The memcpy sizes come from these members, so each array must be at least as large as the global
// table it mirrors.
struct StoreSnapshot {
    ChannelRecord ch[StoreSize::Channels];
    FxReturnRecord fx[StoreSize::FxReturns];
    OutputRecord out[StoreSize::Outputs];
    DcaRecord dca[StoreSize::Dcas];
    FeedbackRecord fb[StoreSize::Feedbacks];
    int mixSlots[StoreSize::AutoMixSlots];
    // Index 0 is reported as unit "A" and index 1 as unit "B" by firstDifference().
    UnitTables units[2];
    // These five scalars are compared as one group, in this order, under the "globals" label.
    int scene, foot12, foot34, player, mixOn;

    static StoreSnapshot take()
    {
        // Left uninitialised on purpose: every member is overwritten below, so no indeterminate
        // value is returned.
        StoreSnapshot s;
        std::memcpy(s.ch, channelTable, sizeof s.ch);
        std::memcpy(s.fx, fxReturnTable, sizeof s.fx);
        std::memcpy(s.out, outputTable, sizeof s.out);
        std::memcpy(s.dca, dcaTable, sizeof s.dca);
        std::memcpy(s.fb, feedbackTable, sizeof s.fb);
        std::memcpy(s.mixSlots, autoMixSlots, sizeof s.mixSlots);
        std::memcpy(s.units, unitTables, sizeof s.units);
        s.scene = lastRecalledScene;
        s.foot12 = footSwitch12;
        s.foot34 = footSwitch34;
        s.player = playerMode;
        s.mixOn = autoMixOn;
        return s;
    }
    // Const because it only reads the snapshot; a test can use it to put the store back to a state
    // it captured earlier.
    void restore() const
    {
        std::memcpy(channelTable, ch, sizeof ch);
        std::memcpy(fxReturnTable, fx, sizeof fx);
        std::memcpy(outputTable, out, sizeof out);
        std::memcpy(dcaTable, dca, sizeof dca);
        std::memcpy(feedbackTable, fb, sizeof fb);
        std::memcpy(autoMixSlots, mixSlots, sizeof mixSlots);
        std::memcpy(unitTables, units, sizeof units);
        lastRecalledScene = scene;
        footSwitch12 = foot12;
        footSwitch34 = foot34;
        playerMode = player;
        autoMixOn = mixOn;
    }

    // Empty when equal, otherwise the first field that differs.
    QString firstDifference(const StoreSnapshot &o) const
    {
        // Returns the first word index whose values differ, e.g. "channel[3] word 5: 0 vs 127",
        // with this snapshot's value first. Returns an empty string when all n words match.
        auto words = [](const char *name, int row, const int32_t *a, const int32_t *b, int n) -> QString {
            for (int i = 0; i < n; ++i)
                if (a[i] != b[i])
                    return QStringLiteral("%1[%2] word %3: %4 vs %5").arg(QLatin1String(name)).arg(row).arg(i).arg(a[i]).arg(b[i]);
            return QString();
        };
        // This is the same scan as words(), but for records compared byte by byte, such as FX
        // returns and DCAs.
        auto bytes = [](const char *name, int row, const uint8_t *a, const uint8_t *b, int n) -> QString {
            for (int i = 0; i < n; ++i)
                if (a[i] != b[i])
                    return QStringLiteral("%1[%2] byte %3: %4 vs %5").arg(QLatin1String(name)).arg(row).arg(i).arg(a[i]).arg(b[i]);
            return QString();
        };
        QString d;
        // Each loop also tests d.isEmpty(), so the scan stops at the first mismatch. Later tables
        // are only checked when every earlier one matched.
        for (int r = 0; r < StoreSize::Channels && d.isEmpty(); ++r)
            d = words("channel", r, ch[r].w, o.ch[r].w, ChannelWord::Count);
        for (int r = 0; r < StoreSize::FxReturns && d.isEmpty(); ++r)
            d = bytes("fxReturn", r, fx[r].bytes(), o.fx[r].bytes(), FxReturnRecord::byteSize);
        for (int r = 0; r < StoreSize::Outputs && d.isEmpty(); ++r)
            d = words("output", r, out[r].w, o.out[r].w, OutputWord::Count);
        for (int r = 0; r < StoreSize::Dcas && d.isEmpty(); ++r)
            d = bytes("dca", r, dca[r].b, o.dca[r].b, DcaByte::Count);
        for (int r = 0; r < StoreSize::Feedbacks && d.isEmpty(); ++r)
            d = words("feedback", r, fb[r].w, o.fb[r].w, FeedbackWord::Count);
        if (d.isEmpty())
            d = words("autoMixSlots", 0, mixSlots, o.mixSlots, StoreSize::AutoMixSlots);
        // The scalars are packed into arrays so a single words() call covers them; the reported
        // word index follows the order given in the label.
        const int g[5] = {scene, foot12, foot34, player, mixOn};
        const int og[5] = {o.scene, o.foot12, o.foot34, o.player, o.mixOn};
        if (d.isEmpty())
            d = words("globals (scene, foot12, foot34, player, mixOn)", 0, g, og, 5);
        for (int u = 0; u < 2 && d.isEmpty(); ++u) {
            const UnitTables &a = units[u], &b = o.units[u];
            const char *tag = u == 0 ? "A" : "B";
            for (int r = 0; r < StoreSize::UnitChannels && d.isEmpty(); ++r)
                d = words(qPrintable(QStringLiteral("unit %1 channel").arg(QLatin1String(tag))), r, a.channel[r].w, b.channel[r].w, ChannelWord::Count);
            for (int r = 0; r < StoreSize::UnitFxReturns && d.isEmpty(); ++r)
                d = bytes(qPrintable(QStringLiteral("unit %1 fxReturn").arg(QLatin1String(tag))), r, a.fxReturn[r].bytes(), b.fxReturn[r].bytes(), FxReturnRecord::byteSize);
            for (int r = 0; r < StoreSize::UnitOutputs && d.isEmpty(); ++r)
                d = words(qPrintable(QStringLiteral("unit %1 output").arg(QLatin1String(tag))), r, a.output[r].w, b.output[r].w, OutputWord::Count);
            for (int r = 0; r < StoreSize::UnitFeedbacks && d.isEmpty(); ++r)
                d = words(qPrintable(QStringLiteral("unit %1 feedback").arg(QLatin1String(tag))), r, a.feedback[r].w, b.feedback[r].w, FeedbackWord::Count);
            if (d.isEmpty())
                d = bytes(qPrintable(QStringLiteral("unit %1 block").arg(QLatin1String(tag))), 0, a.block.b, b.block.b, UnitBlock::Size);
            if (d.isEmpty())
                d = bytes(qPrintable(QStringLiteral("unit %1 block tail").arg(QLatin1String(tag))), 0, a.block.tail, b.block.tail, UnitBlock::TailSize);
        }
        // Empty only if every table, the auto-mix slots, the globals and both units matched.
        return d;
    }
};
