// Parse time of a complete K32 full-state dump (the console's own layout and the
// push-all body), of a K32 expander unit dump, and the cost of building the
// push-all body. The dump is parsed once per connection, so anything well below
// a millisecond keeps the download's end instant.
#include "alldata.h"
#include "debuglog.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

namespace {

// A store with values below 0xF0 (so no value can form an item marker) and
// valid cut types and effect types.
void prepare(int model)
{
    DebugLog::setEnabled(false);
    Store::reset();
    Store::setModel(model);
    QRandomGenerator rng(5);
    for (ChannelRecord &c : channelTable)
        for (int32_t &w : c.w)
            w = int(rng.bounded(128));
    for (OutputRecord &o : outputTable)
        for (int32_t &w : o.w)
            w = int(rng.bounded(128));
    for (FxReturnRecord &f : fxReturnTable)
        for (int32_t &w : f.w)
            w = int(rng.bounded(7));
    for (UnitTables &u : unitTables) {
        for (ChannelRecord &c : u.channel)
            for (int32_t &w : c.w)
                w = int(rng.bounded(7));
        for (uint8_t &b : u.block.b)
            b = uint8_t(rng.bounded(256));
    }
}

void BM_LoadFullDumpK32(benchmark::State &state)
{
    prepare(Store::K32);
    const QByteArray dump = AllData::buildFullDump();
    for (auto _ : state)
        AllData::loadFullDump(dump);
    state.SetBytesProcessed(int64_t(state.iterations()) * dump.size());
    state.counters["dump_bytes"] = dump.size();
}
BENCHMARK(BM_LoadFullDumpK32);

void BM_LoadPushBodyK32(benchmark::State &state)
{
    prepare(Store::K32);
    const QByteArray body = AllData::pushAllData();
    for (auto _ : state)
        AllData::loadFullDump(body);
    state.SetBytesProcessed(int64_t(state.iterations()) * body.size());
    state.counters["dump_bytes"] = body.size();
}
BENCHMARK(BM_LoadPushBodyK32);

void BM_DecodeExpanderDumpK32(benchmark::State &state)
{
    prepare(Store::K32);
    const QByteArray dump = AllData::buildExpanderDump(1);
    for (auto _ : state)
        AllData::decodeExpanderDump(dump, 1);
    state.SetBytesProcessed(int64_t(state.iterations()) * dump.size());
    state.counters["dump_bytes"] = dump.size();
}
BENCHMARK(BM_DecodeExpanderDumpK32);

void BM_PushAllDataK32(benchmark::State &state)
{
    prepare(Store::K32);
    for (auto _ : state)
        benchmark::DoNotOptimize(AllData::pushAllData());
}
BENCHMARK(BM_PushAllDataK32);

}  // namespace

BENCHMARK_MAIN();
