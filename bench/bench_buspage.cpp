// The output bus pages, offscreen: constructing each page (form, wiring and
// dialogs) and loading a bus into a shown page with the chart beside it.
//
//   bench_buspage [benchmark options]

#include "alldata.h"
#include "chartview.h"
#include "debuglog.h"
#include "mainoutputview.h"
#include "outputview.h"
#include "store.h"

#include <QApplication>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

template <class Page>
void BM_ConstructPage(benchmark::State &state)
{
    Store::reset();
    Store::setModel(Store::K32);
    QWidget host;
    auto *chart = new Chartview(&host);
    for (auto _ : state) {
        auto page = std::make_unique<Page>(chart, &host);
        benchmark::DoNotOptimize(page.get());
    }
}
BENCHMARK_TEMPLATE(BM_ConstructPage, OutputView)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ConstructPage, MainOutputView)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DebugLog::setEnabled(false);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
