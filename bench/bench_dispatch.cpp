// Cost of dispatching one K32 meter frame (F2 F5, 64 console bytes and the tail)
// through the reply dispatcher, including every store write and the signals;
// the pages' repaint is not part of it. The console sends a meter frame about
// every 100 ms, so anything in the microseconds leaves the GUI thread idle.
//
// Variants: the console part with both units and the player absent; the full
// tail (both units present with their meters, the player playing with a song);
// and the full tail with the diagnostic line of every payload written (to a
// message handler that drops it), as the program does by default.
#include "debuglog.h"
#include "replydispatcher.h"
#include "store.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {
QByteArray meterFrame(bool fullTail)
{
    QByteArray p = QByteArray::fromHex("f2f5");
    for (int i = 0; i < 64; ++i)
        p.append(char(i % 127));
    if (!fullTail)
        return p + QByteArray::fromHex("000000");
    for (int unit = 0; unit < 2; ++unit) {
        p.append(char(1));
        for (int i = 0; i < 30; ++i)
            p.append(char((i * 3) % 127));
    }
    // player present, playing, 12 files, file 3, 65 s of 600 s, a ten-byte song name
    p += QByteArray::fromHex("0101000c0003004102580a") + QByteArray("Song title");
    return p;
}

void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

void runFrames(benchmark::State &state, bool fullTail, bool log)
{
    Store::reset();
    Store::setModel(Store::K32);
    DebugLog::setEnabled(log);
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    ReplyDispatcher d;
    int frames = 0;
    QObject receiver;
    QObject::connect(&d, &ReplyDispatcher::vumeterChange, &receiver, [&frames] { ++frames; });
    d.setConnected(true);
    d.setShownPage(ReplyDispatcher::ShownPage::SelectView);
    d.setUnitNotLoaded(1, false);
    const QByteArray frame = meterFrame(fullTail);
    for (auto _ : state) {
        d.dispatch(frame);
        benchmark::DoNotOptimize(channelTable[34][ChannelWord::MeterLeft]);
    }
    qInstallMessageHandler(previous);
    DebugLog::setEnabled(false);
    if (frames != int(state.iterations()))
        state.SkipWithError("not one vumeterChange per frame");
    state.SetItemsProcessed(state.iterations());
    state.counters["frame_bytes"] = frame.size();
}

void BM_DispatchK32MeterFrame_ConsoleOnly(benchmark::State &state) { runFrames(state, false, false); }
void BM_DispatchK32MeterFrame_FullTail(benchmark::State &state) { runFrames(state, true, false); }
void BM_DispatchK32MeterFrame_FullTailWithLogLine(benchmark::State &state) { runFrames(state, true, true); }
}  // namespace

BENCHMARK(BM_DispatchK32MeterFrame_ConsoleOnly);
BENCHMARK(BM_DispatchK32MeterFrame_FullTail);
BENCHMARK(BM_DispatchK32MeterFrame_FullTailWithLogLine);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
