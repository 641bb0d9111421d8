// The expander page containers' share of one meter frame: UpdateVumeter of
// both units' containers (each with its four pages), per model and item kind
// of the strips. Offscreen; nothing connects.
#include "alldata.h"
#include "debuglog.h"
#include "slaveA_mainview.h"
#include "slaveB_mainview.h"
#include "store.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Both containers of a model with their strips on `input` and `output`.
struct Containers {
    std::unique_ptr<SlaveAmainview> a;
    std::unique_ptr<SlaveBmainview> b;
    Containers(int model, int input, int output)
    {
        a.reset();
        b.reset();
        Store::reset();
        Store::setModel(model);
        AllData::loadUnitDefaults();
        a = std::make_unique<SlaveAmainview>();
        b = std::make_unique<SlaveBmainview>();
        for (SlaveMainViewBase *c : {static_cast<SlaveMainViewBase *>(a.get()), static_cast<SlaveMainViewBase *>(b.get())}) {
            c->SelectItem(input);
            c->SelectItem(output);
        }
    }
};

void BM_UpdateVumeterBothUnits(benchmark::State &state)
{
    const int model = int(state.range(0));
    const int input = int(state.range(1));
    Containers c(model, input, model == Store::K24 ? 26 : 28);
    int level = 0;
    for (auto _ : state) {
        // A new level per frame, as the dispatcher writes before it signals.
        level = (level + 7) % 128;
        for (UnitTables &u : unitTables) {
            u.channel[input < 17 ? input : 0][ChannelWord::MeterLeft] = level;
            u.output[7][OutputWord::MeterLeft] = level;
        }
        c.a->UpdateVumeter();
        c.b->UpdateVumeter();
    }
    state.SetLabel(QStringLiteral("%1, input item %2")
                       .arg(QLatin1String(model == 0 ? "K32" : model == 1 ? "K24" : "K20"))
                       .arg(input)
                       .toStdString());
}
BENCHMARK(BM_UpdateVumeterBothUnits)
    ->Args({0, 3})
    ->Args({0, 16})
    ->Args({1, 17})
    ->Args({2, 3})
    ->Unit(benchmark::kNanosecond);

// Before the first selection: both strips still on no item.
void BM_UpdateVumeterNoItem(benchmark::State &state)
{
    Store::reset();
    Store::setModel(Store::K32);
    SlaveAmainview a;
    SlaveBmainview b;
    for (auto _ : state) {
        a.UpdateVumeter();
        b.UpdateVumeter();
    }
}
BENCHMARK(BM_UpdateVumeterNoItem)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DebugLog::setEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
