// Cost of one frame build on the edit path (a fader move sends one frame per
// step), for the console and for a unit (which copies the 2 KB unit block first),
// and of an empty out-of-range build; and of an EQ reset, which tells the
// console in one frame and a unit in one band frame per band it changed.
#include "alldata.h"
#include "buildcodes.h"
#include "debuglog.h"
#include "eqdefaults.h"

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

// Every band off its default before each reset: the most frames a reset sends.
void disturb(Side side, int item)
{
    const EqDefaults::Arrays eq = EqDefaults::of(side, item);
    for (int b = 0; b < eq.bands; ++b)
        eq.gains[b] = 100;
}

void BM_EqResetConsole(benchmark::State &state)
{
    prepare();
    selectedItem = 2;
    for (auto _ : state) {
        disturb(Side::Console, 2);
        benchmark::DoNotOptimize(EqDefaults::reset(Side::Console, 2));
    }
}
BENCHMARK(BM_EqResetConsole);

// A unit output: 11 wrapped band frames.
void BM_EqResetUnitOutput(benchmark::State &state)
{
    prepare();
    const int item = unitOutputItem[0];
    for (auto _ : state) {
        disturb(Side::UnitB, item);
        benchmark::DoNotOptimize(EqDefaults::reset(Side::UnitB, item));
    }
}
BENCHMARK(BM_EqResetUnitOutput);

}  // namespace

BENCHMARK_MAIN();
