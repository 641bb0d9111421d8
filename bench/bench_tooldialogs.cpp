// Construction cost of the send and copy dialogs that every console page
// builds up front (ten send dialogs and two copy dialogs per main window),
// and of opening one, offscreen.
//
//   bench_tooldialogs [benchmark options]

#include "bridge.h"
#include "bridge_a.h"
#include "bridge_b.h"
#include "copyview.h"
#include "debuglog.h"
#include "store.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

template <typename Dialog>
void BM_Construct(benchmark::State &state)
{
    QWidget owner;
    for (auto _ : state) {
        auto dialog = std::make_unique<Dialog>(&owner);
        benchmark::DoNotOptimize(dialog.get());
    }
}

// Shown for a mono input (send dialog: every row loaded), then hidden.
template <typename Dialog>
void BM_Open(benchmark::State &state)
{
    QWidget owner;
    Dialog dialog(&owner);
    selectedItem = 3;
    for (auto _ : state) {
        dialog.show();
        dialog.hide();
    }
}

BENCHMARK_TEMPLATE(BM_Construct, Bridge_A)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Construct, Bridge)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Construct, Copyview)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Open, Bridge_B)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Open, Copyview)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type >= QtCriticalMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    int n = argc;
    QApplication app(n, argv);
    DebugLog::setEnabled(false);
    Store::reset();
    Store::setModel(Store::K32);
    benchmark::Initialize(&n, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
