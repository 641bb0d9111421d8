// The expander input page, offscreen: constructing each unit's page (form,
// wiring, send dialog, copy menu; the application builds both at start),
// loading a channel onto it, and the model choice as the units see it (the
// store's model set, then one unit container built with its pages).
//
//   bench_slaveinputview [benchmark options]

#include "alldata.h"
#include "chartview.h"
#include "debuglog.h"
#include "slaveA_InputView.h"
#include "slaveA_mainview.h"
#include "slaveB_InputView.h"
#include "store.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

SlaveInputViewBase *makePage(int unit, Chartview *chart, QWidget *host)
{
    if (unit == 1)
        return new SlaveAInputView(chart, host);
    return new SlaveBInputView(chart, host);
}

void BM_BuildPage(benchmark::State &state)
{
    const int unit = int(state.range(0));
    QWidget host;
    Chartview chart(&host);
    for (auto _ : state) {
        SlaveInputViewBase *page = makePage(unit, &chart, &host);
        benchmark::DoNotOptimize(page);
        delete page;
    }
    state.SetLabel(unit == 1 ? "unit A" : "unit B");
}
BENCHMARK(BM_BuildPage)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_LoadChannel(benchmark::State &state)
{
    const int unit = int(state.range(0));
    QWidget host;
    Chartview chart(&host);
    SlaveInputViewBase *page = makePage(unit, &chart, &host);
    unitMode = unit;
    int item = 0;
    for (auto _ : state) {
        selectedItem = item;
        page->LoadChannel(item);
        item = (item + 1) % 16;
    }
    state.SetLabel(unit == 1 ? "unit A" : "unit B");
    delete page;
}
BENCHMARK(BM_LoadChannel)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_ModelChoice(benchmark::State &state)
{
    const int model = int(state.range(0));
    for (auto _ : state) {
        Store::reset();
        Store::setModel(model);
        AllData::loadUnitDefaults();
        auto *view = new SlaveAmainview;
        benchmark::DoNotOptimize(view);
        delete view;
    }
    state.SetLabel(model == Store::K32 ? "K32" : model == Store::K24 ? "K24" : "K20");
}
BENCHMARK(BM_ModelChoice)->Arg(Store::K32)->Arg(Store::K24)->Arg(Store::K20)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessages);
    QApplication app(argc, argv);
    Store::reset();
    Store::setModel(Store::K32);
    AllData::loadUnitDefaults();
    DebugLog::setEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
