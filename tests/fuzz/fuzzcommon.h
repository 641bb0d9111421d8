#pragma once
// Shared pieces of the fuzz targets: one-time process set-up, a reader for the
// few leading bytes that pick a target's state, a snapshot of the whole store
// and the store invariants every target checks after every input.
//
// A broken invariant prints what broke and aborts, so libFuzzer keeps the input
// as a crash and the sanitizer report shows where it came from.

#include "alldata.h"
#include "debuglog.h"
#include "dumplayouts.h"
#include "storedefaults.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#define FUZZ_CHECK(cond, ...)                                                           \
    do {                                                                                \
        if (!(cond)) {                                                                  \
            std::fprintf(stderr, "invariant broken (%s:%d): %s\n", __FILE__, __LINE__, #cond); \
            std::fprintf(stderr, __VA_ARGS__);                                          \
            std::fprintf(stderr, "\n");                                                 \
            std::abort();                                                               \
        }                                                                               \
    } while (0)

namespace Fuzz {

// A QCoreApplication for the link's QObjects and timers; debug lines off.
inline void initProcess()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
    DebugLog::setEnabled(false);
}

// Runs the deletions the link posts (closed devices), so nothing piles up
// between inputs without an event loop.
inline void flushDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Takes the leading bytes of an input; past the end it yields 0.
class Head {
public:
    Head(const uint8_t *data, size_t size) : p_(data), n_(size) {}
    int byte()
    {
        if (pos_ >= n_)
            return 0;
        return p_[pos_++];
    }
    int u16()
    {
        const int hi = byte();
        return (hi << 8) | byte();
    }
    QByteArray take(int n)
    {
        const int k = int(std::min<size_t>(size_t(std::max(n, 0)), n_ - pos_));
        QByteArray out(reinterpret_cast<const char *>(p_ + pos_), k);
        pos_ += size_t(k);
        return out;
    }
    QByteArray rest() { return take(int(n_ - pos_)); }
    bool atEnd() const { return pos_ >= n_; }

private:
    const uint8_t *p_;
    size_t n_;
    size_t pos_ = 0;
};

// The program's state after the model choice: a fresh store, the model's item
// numbers and the neutral defaults of the console and both units. The defaults
// are computed once per model and copied back afterwards (they are parsed from
// text, which would otherwise dominate a run).
inline void resetStore(int model, int generation = 0)
{
    struct Cached {
        bool valid = false;
        QByteArray tables;
    };
    static Cached cache[3];
    struct Table {
        void *p;
        size_t n;
    };
    const Table tables[] = {{channelTable, sizeof channelTable}, {fxReturnTable, sizeof fxReturnTable},
                            {outputTable, sizeof outputTable},   {dcaTable, sizeof dcaTable},
                            {feedbackTable, sizeof feedbackTable}, {autoMixSlots, sizeof autoMixSlots},
                            {autoMixOccupied, sizeof autoMixOccupied}, {unitTables, sizeof unitTables}};
    Store::reset();
    Store::setModel(model);
    Cached &c = cache[model % 3];
    if (c.valid) {
        const char *src = c.tables.constData();
        for (const Table &t : tables) {
            std::memcpy(t.p, src, t.n);
            src += t.n;
        }
    } else {
        StoreDefaults::loadConsoleDefaults();
        StoreDefaults::loadUnitDefaults();
        for (const Table &t : tables)
            c.tables.append(static_cast<const char *>(t.p), int(t.n));
        c.valid = true;
    }
    generationFlag = generation;
    FrameAssembly::setSequence(1);
    DebugLog::setEnabled(false);
}

// The store's globals and kept buffers an input may reach.
inline QVector<int> storeGlobals()
{
    return {generationFlag, selectedItem, unitMode,     activeUnit,   expanderSelect, linkMode,
            autoMixOn,      lastRecalledScene, footSwitch12, footSwitch34, playerMode,   PcCallFlag,
            rtaFlag,        unitPresentA, unitPresentB, playerPresent};
}
inline QByteArray storeBuffers()
{
    return FxDataBlock + '|' + SceneImageBuffer + '|' + FxPresetData + '|' + copyTargetList;
}

// Every table and every global an input may reach.
struct Snapshot {
    QByteArray tables;
    QByteArray buffers;
    QVector<int> globals;
    QVector<int> itemNumbers;

    static Snapshot take()
    {
        Snapshot s;
        auto add = [&s](const void *p, size_t n) { s.tables.append(static_cast<const char *>(p), int(n)); };
        add(channelTable, sizeof channelTable);
        add(fxReturnTable, sizeof fxReturnTable);
        add(outputTable, sizeof outputTable);
        add(dcaTable, sizeof dcaTable);
        add(feedbackTable, sizeof feedbackTable);
        add(autoMixSlots, sizeof autoMixSlots);
        add(autoMixOccupied, sizeof autoMixOccupied);
        add(unitTables, sizeof unitTables);
        s.buffers = storeBuffers();
        s.globals = storeGlobals();
        s.itemNumbers = itemNumberGlobals();
        return s;
    }
    static QVector<int> itemNumberGlobals()
    {
        QVector<int> v = {modelIndex, lastMonoItem, digitalItem, stereo1Item, stereo2Item, fx1Item, fx2Item,
                          fx3Item, lastFxItem, lastAuxItem, mainItem, firstStereoOutputItem, playerItem,
                          playerControlItem, fb1Item, fb2Item, unitInputItem, unitDigitalItem, unitFx1Item,
                          unitFx2Item, unitFb1Item, unitFb2Item, unitLastOutputItem};
        for (int a : auxItem)
            v.append(a);
        for (int a : stereoAuxItems)
            v.append(a);
        for (int d : dcaItem)
            v.append(d);
        for (int u : unitOutputItem)
            v.append(u);
        return v;
    }
    bool operator==(const Snapshot &o) const
    {
        return tables == o.tables && buffers == o.buffers && globals == o.globals && itemNumbers == o.itemNumbers;
    }
    bool operator!=(const Snapshot &o) const { return !(*this == o); }
};

// First byte where two snapshots' tables differ, for the failure message.
inline int firstDifference(const QByteArray &a, const QByteArray &b)
{
    const int n = std::min(a.size(), b.size());
    for (int i = 0; i < n; ++i)
        if (a.at(i) != b.at(i))
            return i;
    return a.size() == b.size() ? -1 : n;
}

// Visits the dump layouts and checks every field the parser treats as an index.
class RangeCheck {
public:
    static constexpr bool reading = false;
    bool has(int) const { return true; }
    void u8(const int32_t &) {}
    void u16(const int32_t &) {}
    void raw(const uint8_t &) {}
    void echo(const int32_t &) {}
    void skip(int) {}
    void mirror(const uint8_t &, int32_t &) {}
    void constant(int) {}
    void choice(const int32_t &v, int maxValue, const char *what) { check(v, maxValue, what); }
    void rawChoice(const uint8_t &v, int maxValue, const char *what) { check(v, maxValue, what); }

    const char *where = "";

private:
    void check(int v, int maxValue, const char *what)
    {
        FUZZ_CHECK(v >= 0 && v <= maxValue, "%s: %s holds %d, largest valid %d", where, what, v, maxValue);
    }
};

// The console's link partners: each input row names another input row or 100.
inline void checkLinkPartners(const char *where)
{
    const int nIn = DumpLayout::counts().nIn;
    for (int i = 0; i < nIn; ++i) {
        const int p = channelTable[i][ChannelWord::LinkPartner];
        FUZZ_CHECK(p == DumpLayout::NotLinked || (p >= 0 && p < nIn && p != i), "%s: item %d linked to %d", where, i,
                   p);
    }
}

// Auto-mixer slots: empty (100) or a mono input.
inline void checkAutoMixSlots(const char *where)
{
    for (int s = 0; s < StoreSize::AutoMixSlots; ++s) {
        const int v = autoMixSlots[s];
        FUZZ_CHECK(v == DumpLayout::EmptySlot || (v >= 0 && v <= lastMonoItem), "%s: auto-mixer slot %d holds %d",
                   where, s, v);
    }
}

// Every field of the console's dump layouts that serves as an index is in range.
inline void checkConsoleChoices(const char *where)
{
    using namespace DumpLayout;
    RangeCheck rc;
    rc.where = where;
    for (int item = 0; item <= lastFxItem; ++item) {
        if (ChannelRecord *c = Store::channel(item))
            inputEqSection(rc, c->w, channelEq);
        else if (FxReturnRecord *f = Store::fxReturn(item))
            inputEqSection(rc, f->w, fxEq);
    }
    for (int item = Store::firstAuxItem(); item <= lastAuxItem; ++item)
        if (OutputRecord *o = Store::output(item))
            outputEqSection(rc, *o, AuxBands);
    if (OutputRecord *o = Store::output(mainItem))
        outputEqSection(rc, *o, MainBands);
    effects(rc);
    globals(rc);
}

// The same for an expander unit's records.
inline void checkUnitChoices(int unit, const char *where)
{
    using namespace DumpLayout;
    RangeCheck rc;
    rc.where = where;
    UnitTables &t = unitTables[unit - 1];
    for (ChannelRecord &c : t.channel)
        inputEqSection(rc, c.w, channelEq);
    for (FxReturnRecord &f : t.fxReturn) {
        inputEqSection(rc, f.w, fxEq);
        effectBlock(rc, f, UnitPresetMax);
    }
    for (OutputRecord &o : t.output)
        outputEqSection(rc, o, AuxBands);
}

// Raw copies of memory regions, compared with memcmp: cheap enough to take
// around every single payload.
class RegionImage {
public:
    // Forgets the regions but keeps the buffer, so an image reused for every
    // input neither allocates nor zero-fills again.
    void clear() { regions_.clear(); }
    void add(const void *p, size_t n)
    {
        if (n > 0)
            regions_.push_back({static_cast<const char *>(p), n});
    }
    void take()
    {
        size_t total = 0;
        for (const Region &r : regions_)
            total += r.n;
        saved_.resize(total + 1);
        char *dst = saved_.data();
        for (const Region &r : regions_) {
            std::memcpy(dst, r.p, r.n);
            dst += r.n;
        }
    }
    // Offset of the first changed byte, or -1.
    long firstChange() const
    {
        const char *src = saved_.data();
        long offset = 0;
        for (const Region &r : regions_) {
            if (std::memcmp(src, r.p, r.n) != 0)
                for (size_t i = 0; i < r.n; ++i)
                    if (src[i] != r.p[i])
                        return offset + long(i);
            src += r.n;
            offset += long(r.n);
        }
        return -1;
    }

private:
    struct Region {
        const char *p;
        size_t n;
    };
    std::vector<Region> regions_;
    std::vector<char> saved_;
};

// Every table of the store.
inline void addAllTables(RegionImage &img)
{
    img.add(channelTable, sizeof channelTable);
    img.add(fxReturnTable, sizeof fxReturnTable);
    img.add(outputTable, sizeof outputTable);
    img.add(dcaTable, sizeof dcaTable);
    img.add(feedbackTable, sizeof feedbackTable);
    img.add(autoMixSlots, sizeof autoMixSlots);
    img.add(autoMixOccupied, sizeof autoMixOccupied);
    img.add(unitTables, sizeof unitTables);
}

// The console's records the model does not have: input rows past its last
// input, effect returns past its last, outputs past MAIN, and DCA member bytes
// past its last item. No message or file of this model may write them.
inline void addOutsideModel(RegionImage &img)
{
    const DumpLayout::Counts c = DumpLayout::counts();
    if (c.nIn < StoreSize::Channels)
        img.add(&channelTable[c.nIn], sizeof(ChannelRecord) * size_t(StoreSize::Channels - c.nIn));
    if (c.nFx < StoreSize::FxReturns)
        img.add(&fxReturnTable[c.nFx], sizeof(FxReturnRecord) * size_t(StoreSize::FxReturns - c.nFx));
    if (c.nOut < StoreSize::Outputs)
        img.add(&outputTable[c.nOut], sizeof(OutputRecord) * size_t(StoreSize::Outputs - c.nOut));
    for (const DcaRecord &d : dcaTable)
        img.add(d.b + DcaByte::Member + c.nItems, size_t(DcaByte::MemberCount - c.nItems));
}

inline void checkOutsideModel(const RegionImage &img, const char *where)
{
    const long at = img.firstChange();
    FUZZ_CHECK(at < 0, "%s: wrote into records the model does not have (byte %ld)", where, at);
}

inline void checkItemNumbers(const QVector<int> &before, const char *where)
{
    FUZZ_CHECK(Snapshot::itemNumberGlobals() == before, "%s: an item-number global changed", where);
}

}  // namespace Fuzz
