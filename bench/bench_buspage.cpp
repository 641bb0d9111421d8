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

// A shown page with the chart above it, as the console page holds them.
template <class Page>
void BM_LoadChannel(benchmark::State &state)
{
    Store::reset();
    Store::setModel(Store::K32);
    AllData::loadConsoleDefaults();
    const int item = int(state.range(0));
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *chart = new Chartview(&host);
    auto *page = new Page(chart, &host);
    layout->addWidget(chart);
    layout->addWidget(page);
    chart->setMinimumHeight(150);
    host.resize(1200, 560);
    host.show();
    QCoreApplication::processEvents();
    selectedItem = item;
    for (auto _ : state) {
        page->LoadChannel(item);
        QCoreApplication::processEvents();  // the chart's repaint
    }
}
BENCHMARK_TEMPLATE(BM_LoadChannel, OutputView)->Arg(39)->Arg(49)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LoadChannel, MainOutputView)->Arg(51)->Unit(benchmark::kMicrosecond);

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
