// The channel overview, offscreen:
// - building its form (about a thousand widgets) on a page widget, and
//   building, showing and painting it once;
// - per model, constructing the page until it is painted (K32 also at
//   1920 x 1080);
// - one K32 meter frame: dispatched by the reply dispatcher, the store
//   written, UpdateVumeter and the level title strip's setLevelValue run and
//   every requested repaint carried out, with every level changing and with
//   small moves, at 1264 x 653 and 1920 x 1080; the counter core_% is the
//   share of one core at 20 meter frames a second (the console sends 10);
// - RefreshAll and one fader report (type 1);
// - an expander unit's overview: building its form, constructing the page
//   per model until painted, RefreshAll, and UpdateVumeter per meter frame
//   with every level changing (the model choice to the main window, with
//   both unit overviews built, is bench_mainwindow's figure).
//
//   bench_selectview [--shot=FILE.png] [benchmark options]

#include "K_selectview.h"
#include "slaveA_selectview.h"
#include "debuglog.h"
#include "replydispatcher.h"
#include "store.h"
#include "titelalllevel.h"
#include "vumeterbase.h"

#define SELECTVIEW_FORM_HEADER "ui_selectview.h"
#include SELECTVIEW_FORM_HEADER
#define SLAVESELECTVIEW_FORM_HEADER "ui_slaveselectview.h"
#include SLAVESELECTVIEW_FORM_HEADER

#include <QApplication>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {
constexpr int kFrames = 64;
constexpr double kMeterFramesPerSecond = 20;

void resetStore(int model)
{
    Store::reset();
    Store::setModel(model);
    DebugLog::setEnabled(false);
    for (int item = 0; item <= Store::lastChannelItem(); ++item)
        (*Store::channel(item))[ChannelWord::LinkPartner] = 100;
}

// Carries out every pending layout and repaint.
void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
}

// The forms' sheets carry rgb() colours with an alpha, which Qt's parser
// reports on every parse; the figures leave the reporting out.
void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

int widgetCount(const QWidget &w) { return w.findChildren<QWidget *>().size() + 1; }

void BM_BuildForm(benchmark::State &state)
{
    resetStore(Store::K32);
    int widgets = 0;
    for (auto _ : state) {
        auto page = std::make_unique<QWidget>();
        Ui_K_SelectView ui;
        ui.setupUi(page.get());
        widgets = widgetCount(*page);
        state.PauseTiming();
        page.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["widgets"] = widgets;
}

void BM_BuildShowPaintForm(benchmark::State &state)
{
    resetStore(Store::K32);
    int widgets = 0;
    for (auto _ : state) {
        auto page = std::make_unique<QWidget>();
        Ui_K_SelectView ui;
        ui.setupUi(page.get());
        page->show();
        flush();
        page->repaint();
        widgets = widgetCount(*page);
        state.PauseTiming();
        page.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["widgets"] = widgets;
}

// The page in a window of the main window's size, under the title strip.
struct Desk {
    QWidget window;
    TitelAllLevel *strip = nullptr;
    K_SelectView *page = nullptr;
    explicit Desk(int model, QSize size, bool withStrip)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (withStrip) {
            strip = TitelAllLevel::create(model, &window);
            layout->addWidget(strip);
        }
        page = new K_SelectView(&window);
        layout->addWidget(page);
        window.resize(size);
        page->RefreshAll();
        window.show();
        flush();
        window.repaint();
    }
};

void BM_PageConstructToPainted(benchmark::State &state)
{
    const int model = int(state.range(0));
    const QSize size(int(state.range(1)), int(state.range(2)));
    resetStore(model);
    int widgets = 0;
    for (auto _ : state) {
        auto desk = std::make_unique<Desk>(model, size, false);
        widgets = widgetCount(*desk->page);
        state.PauseTiming();
        desk.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["widgets"] = widgets;
}

// kFrames meter frames (F2 F5, console part): with step 0 every byte jumps,
// otherwise it moves by at most `step`.
std::vector<QByteArray> meterFrames(int step)
{
    const int inputs = stereo2Item + 1;
    const int outputs = mainItem - Store::firstAuxItem() + 1;
    const int stereoOutputs = mainItem - firstStereoOutputItem + 1;
    const int size = inputs + Store::fxCount() + outputs + 1 + (stereo2Item - digitalItem + 1) + Store::fxCount()
                     + stereoOutputs + 1;
    QRandomGenerator rng(11);
    std::vector<int> level(size);
    for (int &v : level)
        v = int(rng.bounded(128));
    std::vector<QByteArray> frames;
    for (int f = 0; f < kFrames; ++f) {
        QByteArray p = QByteArray::fromHex("f2f5");
        for (int &v : level) {
            if (step == 0) {
                v = (v + 1 + int(rng.bounded(126))) % 128;
            } else {
                const int d = 1 + int(rng.bounded(step));
                const int n = rng.bounded(2) ? v + d : v - d;
                v = n < 0 || n > 127 ? v - (n - v) : n;
            }
            p.append(char(v));
        }
        p += QByteArray::fromHex("000000");
        frames.push_back(p);
    }
    return frames;
}

void runMeterFrames(benchmark::State &state, int step)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    resetStore(Store::K32);
    Desk desk(Store::K32, size, true);
    ReplyDispatcher d;
    d.setConnected(true);
    d.setShownPage(ReplyDispatcher::ShownPage::SelectView);
    QObject::connect(&d, &ReplyDispatcher::vumeterChange, desk.page, &K_SelectView::UpdateVumeter);
    QObject::connect(&d, &ReplyDispatcher::vumeterChange, desk.strip, &TitelAllLevel::setLevelValue);
    QObject::connect(&d, &ReplyDispatcher::setProgressMeterL, desk.page, &K_SelectView::setProgressMeterL);
    QObject::connect(&d, &ReplyDispatcher::setProgressMeterR, desk.page, &K_SelectView::setProgressMeterR);
    const auto frames = meterFrames(step);
    int f = 0;
    const std::clock_t cpuStart = std::clock();
    for (auto _ : state) {
        d.dispatch(frames[f]);
        f = (f + 1) % kFrames;
        flush();
    }
    // Share of one core (CPU time of the process) at 20 meter frames a second.
    const double cpuPerFrame = double(std::clock() - cpuStart) / CLOCKS_PER_SEC / double(state.iterations());
    state.counters["core_pct_at_20fps"] = cpuPerFrame * kMeterFramesPerSecond * 100;
    state.counters["meters"] = double(desk.window.findChildren<VumeterBase *>().size());
}

void BM_K32MeterFrame_EveryLevelChanges(benchmark::State &state) { runMeterFrames(state, 0); }
void BM_K32MeterFrame_SmallMoves(benchmark::State &state) { runMeterFrames(state, 3); }

void BM_K32RefreshAll(benchmark::State &state)
{
    resetStore(Store::K32);
    Desk desk(Store::K32, QSize(1264, 653), false);
    int n = 0;
    for (auto _ : state) {
        // Alternate two states so every widget really changes.
        for (int item = 0; item <= Store::lastChannelItem(); ++item)
            (*Store::channel(item))[ChannelWord::Fader] = (n + item) % 2 ? 100 : 190;
        ++n;
        desk.page->RefreshAll();
        flush();
    }
}

void BM_K32FaderReport(benchmark::State &state)
{
    resetStore(Store::K32);
    Desk desk(Store::K32, QSize(1264, 653), false);
    int n = 0;
    for (auto _ : state) {
        (*Store::channel(n % 32))[ChannelWord::Fader] = 50 + n % 150;
        ++n;
        desk.page->setSynchronized(1, n % 32, 0);
        flush();
    }
}

// ---- Expander unit overview ------------------------------------------------------

void BM_UnitBuildForm(benchmark::State &state)
{
    resetStore(Store::K32);
    int widgets = 0;
    for (auto _ : state) {
        auto page = std::make_unique<QWidget>();
        Ui_Slaveselectview ui;
        ui.setupUi(page.get());
        widgets = widgetCount(*page);
        state.PauseTiming();
        page.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["widgets"] = widgets;
}

// Constructed, refreshed, shown and painted once.
void BM_UnitPageConstructToPainted(benchmark::State &state)
{
    const int model = int(state.range(0));
    resetStore(model);
    unitMode = 1;
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto *page = new SlaveAselectview(window.get());
        layout->addWidget(page);
        window->resize(1321, 653);
        page->RefreshAll();
        window->show();
        flush();
        window->repaint();
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(model == 0 ? "K32" : model == 1 ? "K24" : "K20");
}

struct UnitDesk {
    QWidget window;
    SlaveAselectview *page;
    explicit UnitDesk(int model)
    {
        resetStore(model);
        unitMode = 1;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new SlaveAselectview(&window);
        layout->addWidget(page);
        window.resize(1321, 653);
        page->RefreshAll();
        window.show();
        flush();
    }
};

void BM_UnitRefreshAll(benchmark::State &state)
{
    UnitDesk desk(Store::K32);
    for (auto _ : state)
        desk.page->RefreshAll();
}

// Store words changed as a meter frame would, UpdateVumeter, every repaint
// it asks for carried out.
void BM_UnitUpdateVumeter(benchmark::State &state)
{
    UnitDesk desk(int(state.range(0)));
    UnitTables &t = *Store::unit(1);
    int frame = 0;
    for (auto _ : state) {
        const int base = (frame++ * 37) % 128;
        for (int n = 0; n < StoreSize::UnitChannels; ++n) {
            t.channel[n][ChannelWord::MeterLeft] = (base + 7 * n) % 128;
            t.channel[n][ChannelWord::MeterRight] = (base + 5 * n) % 128;
        }
        for (FxReturnRecord &fx : t.fxReturn) {
            fx[FxWord::MeterLeft] = base;
            fx[FxWord::MeterRight] = 127 - base;
        }
        for (int k = 0; k < 8; ++k)
            t.output[k][OutputWord::MeterLeft] = (base + 11 * k) % 128;
        desk.page->UpdateVumeter();
        flush();
    }
    state.SetLabel(state.range(0) == Store::K20 ? "K20" : "K32");
}

BENCHMARK(BM_UnitBuildForm)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_UnitPageConstructToPainted)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_UnitRefreshAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnitUpdateVumeter)->Arg(Store::K32)->Arg(Store::K20)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_BuildForm)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BuildShowPaintForm)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PageConstructToPainted)
    ->Args({Store::K32, 1264, 653})
    ->Args({Store::K32, 1920, 1080})
    ->Args({Store::K24, 1264, 653})
    ->Args({Store::K20, 1264, 653})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_K32MeterFrame_EveryLevelChanges)->Args({1264, 653})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_K32MeterFrame_SmallMoves)->Args({1264, 653})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_K32RefreshAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_K32FaderReport)->Unit(benchmark::kMicrosecond);

void writeShot(const char *path)
{
    resetStore(Store::K32);
    for (int item = 0; item <= Store::lastChannelItem(); ++item) {
        (*Store::channel(item))[ChannelWord::MeterLeft] = (item * 13) % 128;
        (*Store::channel(item))[ChannelWord::Fader] = (item * 29) % 250;
    }
    Desk desk(Store::K32, QSize(1264, 653 + 60), true);
    desk.page->RefreshAll();
    desk.page->UpdateVumeter();
    desk.strip->setLevelValue();
    flush();
    desk.window.grab().save(QString::fromLocal8Bit(path));
}
}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char *> args;
    const char *shot = nullptr;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--shot=", 7) == 0)
            shot = argv[i] + 7;
        else
            args.push_back(argv[i]);
    }
    int n = int(args.size());
    QApplication app(n, args.data());
    qInstallMessageHandler(dropMessages);
    if (shot)
        writeShot(shot);
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
