// The console's full-state dump (the body of F2 00), for every model.
//
// Input: a model byte, a flags byte (bit 0: start from zeroed tables instead of
// the defaults), then the dump.
//
// Invariants after any dump:
// - every link partner names another input row or is 100, every auto-mixer
//   slot a mono input or 100, every field the parser uses as an index is in range;
// - no item-number global, no expander unit and no record the model does not
//   have changes;
// - cutting the dump item by item ends, and each item is a piece of the dump;
// - an item that DataItemInit reports as ignored changed nothing (a cut-short
//   item never leaves half of a table written);
// - the store's dump is a fixed point: loading what was built from the store
//   builds the same dump again (nothing was stored that the dump cannot carry).
//   The format has no lengths, so data bytes F0 F1 F2 in the store split an
//   item when the dump is read back; such a dump is left out of this check.
#include "fuzzcommon.h"

#include <cstring>

namespace {
QByteArray unitBytes() { return QByteArray(reinterpret_cast<const char *>(unitTables), sizeof unitTables); }

// Items of a dump as the reader cuts them (a built dump has no empty item).
int itemCount(QByteArray dump)
{
    int n = 0;
    while (!dump.isEmpty())
        if (!DumpCodec::cutDumpItem(dump).isEmpty())
            ++n;
    return n;
}

// Items the builder writes, per model.
int builtItems[3];
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initProcess();
    for (int m = 0; m < 3; ++m) {
        Fuzz::resetStore(m);
        builtItems[m] = itemCount(DumpCodec::buildFullDump());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Head in(data, size);
    const int model = in.byte() % 3;
    const int flags = in.byte();
    Fuzz::resetStore(model);
    if (flags & 1) {
        Store::reset();
        Store::setModel(model);
        for (ChannelRecord &c : channelTable)
            c[ChannelWord::LinkPartner] = DumpLayout::NotLinked;
        for (int &s : autoMixSlots)
            s = DumpLayout::EmptySlot;
    }
    const QByteArray dump = in.rest();
    const QVector<int> items = Fuzz::Snapshot::itemNumberGlobals();
    const QByteArray units = unitBytes();
    static Fuzz::RegionImage outside;
    outside.clear();
    Fuzz::addOutsideModel(outside);
    outside.take();

    // Cutting item by item: each cut shortens the rest and is a piece of it.
    QByteArray rest = dump;
    QVector<QByteArray> cut;
    for (int guard = 0; !rest.isEmpty(); ++guard) {
        const int before = rest.size();
        const QByteArray item = DumpCodec::cutDumpItem(rest);
        FUZZ_CHECK(rest.size() < before || rest.isEmpty(), "cutDumpItem made no progress");
        // The rest stays the dump's tail, and the item lies in what was cut off.
        FUZZ_CHECK(dump.endsWith(rest), "cutDumpItem left a rest that is not the dump's tail");
        const QByteArray removed = dump.mid(dump.size() - before, before - rest.size());
        FUZZ_CHECK(item.isEmpty() || removed.contains(item), "cutDumpItem returned bytes not in the piece it cut");
        FUZZ_CHECK(guard <= dump.size(), "cutDumpItem does not end");
        cut.append(item);
    }

    // The first few items one by one: an ignored item writes nothing.
    for (int i = 0; i < cut.size() && i < 4; ++i) {
        const Fuzz::Snapshot before = Fuzz::Snapshot::take();
        if (!DumpCodec::DataItemInit(cut[i]))
            FUZZ_CHECK(Fuzz::Snapshot::take() == before, "ignored dump item %d (%d bytes) changed the store",
                       cut[i].isEmpty() ? -1 : int(uint8_t(cut[i].at(0))), int(cut[i].size()));
    }

    DumpCodec::loadFullDump(dump);
    Fuzz::checkItemNumbers(items, "loadFullDump");
    Fuzz::checkLinkPartners("loadFullDump");
    Fuzz::checkAutoMixSlots("loadFullDump");
    Fuzz::checkConsoleChoices("loadFullDump");
    FUZZ_CHECK(unitBytes() == units, "loadFullDump wrote into an expander unit");
    FUZZ_CHECK(modelIndex == model, "model changed");

    Fuzz::checkOutsideModel(outside, "loadFullDump");

    const QByteArray built = DumpCodec::buildFullDump();
    if (itemCount(built) != builtItems[model])
        return 0;  // a value run F0 F1 F2 in the store: the format cannot carry it
    DumpCodec::loadFullDump(built);
    const QByteArray again = DumpCodec::buildFullDump();
    FUZZ_CHECK(built == again, "the store's dump is no fixed point (first difference at %d of %d)",
               Fuzz::firstDifference(built, again), int(built.size()));
    return 0;
}
