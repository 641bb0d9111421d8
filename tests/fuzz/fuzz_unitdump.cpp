// The expander unit's dump, for every model and any unit number.
//
// Input: a model byte, the unit (a signed byte, as the dispatcher passes it), a
// flags byte (bit 0: fit the dump to the model's length), then the dump.
//
// Invariants:
// - a dump for no unit, for a model without units or shorter than the layout
//   leaves the whole store as it was;
// - otherwise only that unit's tables change, plus, on K24, the other unit's
//   copies of this unit's view of it (the mirrored send and PFL words); the
//   console's tables never change;
// - every field the parser uses as an index is in range;
// - the unit's dump is a fixed point of decode after build, and has the
//   model's length.
#include "fuzzcommon.h"

namespace {
QByteArray bytesOf(const UnitTables &t) { return QByteArray(reinterpret_cast<const char *>(&t), sizeof t); }

// The words of `t` that the other unit's K24 dump mirrors, copied from `from`.
void copyMirrored(UnitTables &t, const UnitTables &from)
{
    for (int i = 0; i < 16; ++i) {
        t.channel[i][ChannelWord::BridgePfl] = from.channel[i][ChannelWord::BridgePfl];
        for (int k = 0; k < 2; ++k)
            t.channel[i][ChannelWord::FxSend + k] = from.channel[i][ChannelWord::FxSend + k];
        for (int k = 0; k < 8; ++k)
            t.channel[i][ChannelWord::OutSwitch + k] = from.channel[i][ChannelWord::OutSwitch + k];
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Head in(data, size);
    const int model = in.byte() % 3;
    const qint8 unit = static_cast<qint8>(in.byte());
    const int flags = in.byte();
    Fuzz::resetStore(model);
    QByteArray dump = in.rest();
    const int need = DumpCodec::expanderDumpSize();
    if ((flags & 1) && need > 0)
        dump = dump.leftJustified(need, char(flags), true);

    const Fuzz::Snapshot before = Fuzz::Snapshot::take();
    const UnitTables otherBefore = unitTables[unit == 2 ? 0 : 1];
    DumpCodec::decodeExpanderDump(dump, unit);

    const bool takes = (unit == 1 || unit == 2) && need > 0 && dump.size() >= need;
    if (!takes) {
        FUZZ_CHECK(Fuzz::Snapshot::take() == before, "a refused unit dump (unit %d, %d of %d bytes) changed the store",
                   int(unit), int(dump.size()), need);
        return 0;
    }
    const Fuzz::Snapshot after = Fuzz::Snapshot::take();
    FUZZ_CHECK(after.globals == before.globals && after.itemNumbers == before.itemNumbers,
               "a unit dump changed a global");
    // Everything before the unit tables in the snapshot is the console's.
    const int unitOffset = int(before.tables.size() - int(sizeof unitTables));
    FUZZ_CHECK(after.tables.left(unitOffset) == before.tables.left(unitOffset), "a unit dump changed the console's tables");

    UnitTables other = unitTables[2 - unit];
    if (model == Store::K24)
        copyMirrored(other, otherBefore);
    FUZZ_CHECK(bytesOf(other) == bytesOf(otherBefore), "unit %d's dump changed the other unit beyond its mirrors",
               int(unit));
    Fuzz::checkUnitChoices(unit, "decodeExpanderDump");

    const QByteArray built = DumpCodec::buildExpanderDump(unit);
    FUZZ_CHECK(built.size() == need, "built unit dump has %d bytes, layout %d", int(built.size()), need);
    DumpCodec::decodeExpanderDump(built, unit);
    const QByteArray again = DumpCodec::buildExpanderDump(unit);
    FUZZ_CHECK(built == again, "the unit's dump is no fixed point (first difference at %d)",
               Fuzz::firstDifference(built, again));
    return 0;
}
