// Repaint cost of the K32 level title strip for one meter frame (every level
// written, then the pending repaint carried out), offscreen.
//
//   bench_titlestrip [--shot=FILE.png] [benchmark options]
//
// --shot writes a picture of the strip with a few levels set, then runs.

#include "debuglog.h"
#include "store.h"
#include "titelalllevel.h"
#include "vumeterbase.h"

#include <QApplication>
#include <QImage>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {
constexpr int kFrames = 64;

struct Levels {
    int left, right;
};

// kFrames frames of levels per item; with Step 0 every level differs from the
// frame before by a random amount, otherwise it moves by at most Step.
std::vector<std::vector<Levels>> makeFrames(int items, int step)
{
    QRandomGenerator rng(7);
    std::vector<std::vector<Levels>> frames(kFrames, std::vector<Levels>(items));
    for (int i = 0; i < items; ++i) {
        int l = int(rng.bounded(128)), r = int(rng.bounded(128));
        for (int f = 0; f < kFrames; ++f) {
            if (step == 0) {
                l = (l + 1 + int(rng.bounded(126))) % 128;
                r = (r + 1 + int(rng.bounded(126))) % 128;
            } else {
                auto move = [&](int v) {
                    int d = 1 + int(rng.bounded(step));
                    int n = (rng.bounded(2) ? v + d : v - d);
                    return n < 0 || n > 127 ? v - (n - v) : n;
                };
                l = move(l);
                r = move(r);
            }
            frames[f][i] = {l, r};
        }
    }
    return frames;
}

void writeFrame(const std::vector<Levels> &frame)
{
    for (int item = 0; item <= mainItem; ++item) {
        const Levels &lv = frame[item];
        if (ChannelRecord *c = Store::channel(item)) {
            (*c)[ChannelWord::MeterLeft] = lv.left;
            (*c)[ChannelWord::MeterRight] = lv.right;
        } else if (FxReturnRecord *f = Store::fxReturn(item)) {
            (*f)[FxWord::MeterLeft] = lv.left;
            (*f)[FxWord::MeterRight] = lv.right;
        } else if (OutputRecord *o = Store::output(item)) {
            (*o)[OutputWord::MeterLeft] = lv.left;
            (*o)[OutputWord::MeterRight] = lv.right;
        }
    }
}

struct Strip {
    TitelAllLevel *widget;
    Strip()
    {
        Store::reset();
        Store::setModel(Store::K32);
        DebugLog::setEnabled(false);
        widget = TitelAllLevel::create(Store::K32);
        widget->show();
        flush();
    }
    ~Strip() { delete widget; }
    void flush()
    {
        // Carries out the repaint that the meters requested.
        QCoreApplication::sendPostedEvents(widget, QEvent::UpdateRequest);
        QCoreApplication::processEvents();
    }
};

void runFrames(benchmark::State &state, int step)
{
    Strip strip;
    const auto frames = makeFrames(mainItem + 1, step);
    int f = 0;
    for (auto _ : state) {
        writeFrame(frames[f]);
        f = (f + 1) % kFrames;
        strip.widget->setLevelValue();
        strip.flush();
    }
    state.counters["meters"] = strip.widget->meterCount();
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Every level of the strip jumps to a new value.
void BM_K32Strip_EveryLevelChanges(benchmark::State &state) { runFrames(state, 0); }
// Every level moves a little, as music does between two meter frames.
void BM_K32Strip_EveryLevelMovesSlightly(benchmark::State &state) { runFrames(state, 3); }

// The same frame again: nothing to repaint.
void BM_K32Strip_NoLevelChanges(benchmark::State &state)
{
    Strip strip;
    const auto frames = makeFrames(mainItem + 1, 0);
    writeFrame(frames[0]);
    strip.widget->setLevelValue();
    strip.flush();
    for (auto _ : state) {
        strip.widget->setLevelValue();
        strip.flush();
    }
}

// For comparison: repainting the whole strip.
void BM_K32Strip_FullRepaint(benchmark::State &state)
{
    Strip strip;
    writeFrame(makeFrames(mainItem + 1, 0)[0]);
    strip.widget->setLevelValue();
    for (auto _ : state)
        strip.widget->repaint();
}

BENCHMARK(BM_K32Strip_EveryLevelChanges)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_K32Strip_EveryLevelMovesSlightly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_K32Strip_NoLevelChanges)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_K32Strip_FullRepaint)->Unit(benchmark::kMicrosecond);

void writeShot(const char *path)
{
    Strip strip;
    // A rising ramp across the inputs, some stereo and bus levels.
    for (int item = 0; item <= mainItem; ++item) {
        const int left = (item * 127) / mainItem;
        const int right = 127 - left / 2;
        if (ChannelRecord *c = Store::channel(item)) {
            (*c)[ChannelWord::MeterLeft] = left;
            (*c)[ChannelWord::MeterRight] = right;
        } else if (FxReturnRecord *f = Store::fxReturn(item)) {
            (*f)[FxWord::MeterLeft] = left;
            (*f)[FxWord::MeterRight] = right;
        } else if (OutputRecord *o = Store::output(item)) {
            (*o)[OutputWord::MeterLeft] = left;
            (*o)[OutputWord::MeterRight] = right;
        }
    }
    strip.widget->setLevelValue();
    strip.widget->grab().toImage().save(QString::fromLocal8Bit(path));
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
    if (shot)
        writeShot(shot);
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
