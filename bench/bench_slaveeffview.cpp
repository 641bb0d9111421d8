// The expander effects page, offscreen: constructing one unit's page (form,
// wiring, send dialog; the application builds two at start), and loading an
// effect return onto it.
//
//   bench_slaveeffview [benchmark options]

#include "chartview.h"
#include "debuglog.h"
#include "slaveA_eff_view.h"
#include "store.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

void BM_BuildPage(benchmark::State &state)
{
    QWidget host;
    Chartview chart(&host);
    for (auto _ : state) {
        auto *page = new SlaveAEFF_View(&chart, &host);
        benchmark::DoNotOptimize(page);
        delete page;
    }
}
BENCHMARK(BM_BuildPage)->Unit(benchmark::kMillisecond);

void BM_LoadItem(benchmark::State &state)
{
    QWidget host;
    Chartview chart(&host);
    SlaveAEFF_View page(&chart, &host);
    unitMode = 1;
    int item = unitFx1Item;
    for (auto _ : state) {
        selectedItem = item;
        page.LoadItem(item);
        item = item == unitFx1Item ? unitFx2Item : unitFx1Item;
    }
}
BENCHMARK(BM_LoadItem)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessages);
    QApplication app(argc, argv);
    Store::reset();
    Store::setModel(Store::K32);
    DebugLog::setEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
