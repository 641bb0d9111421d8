// Cost of one frame build on the edit path (a fader move sends one frame per
// step), for the console and for a unit (which copies the 2 KB unit block first),
// and of an empty out-of-range build.
#include "alldata.h"
#include "buildcodes.h"
#include "debuglog.h"

#include <benchmark/benchmark.h>

namespace {

void prepare()
{
    DebugLog::setEnabled(false);
    Store::reset();
    Store::setModel(Store::K32);
}

void BM_BuildFaderConsole(benchmark::State &state)
{
    prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(AllData::buildFrame(Side::Console, BuildCode::Fader, 5, -1, -1));
}
BENCHMARK(BM_BuildFaderConsole);

void BM_BuildEqBandUnit(benchmark::State &state)
{
    prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(AllData::buildFrame(Side::UnitA, BuildCode::EqBand, 3, 2, -1));
}
BENCHMARK(BM_BuildEqBandUnit);

void BM_BuildBridgeOutSend(benchmark::State &state)
{
    prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(AllData::buildFrame(Side::Console, BuildCode::BridgeOutSend, 51, 7, -1));
}
BENCHMARK(BM_BuildBridgeOutSend);

void BM_BuildOutOfRange(benchmark::State &state)
{
    prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(AllData::buildFrame(Side::Console, BuildCode::EqBand, 3, 99, -1));
}
BENCHMARK(BM_BuildOutOfRange);

void BM_BuildPushAll(benchmark::State &state)
{
    prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(AllData::buildFrame(Side::Console, BuildCode::PushAll, 242, -1, -1));
}
BENCHMARK(BM_BuildPushAll);

}  // namespace

BENCHMARK_MAIN();
