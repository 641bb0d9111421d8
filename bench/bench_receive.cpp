// Receive-path throughput: a mixed stream of console frames (echoes, meter
// frames, a few long ones), acknowledgements and line noise, fed to the frame
// receiver in reads of several sizes. The serial link delivers about 11.5 kB/s;
// serial_s_per_s says how many seconds of serial traffic one second parses.
#include "framereceiver.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

using communication::FrameReceiver;
using communication::ReceivedItem;

namespace {
QByteArray mixedStream()
{
    QRandomGenerator rng(7);
    QByteArray s;
    auto randomBytes = [&](int n) {
        QByteArray b(n, Qt::Uninitialized);
        for (char &c : b)
            c = char(rng.bounded(256));
        return b;
    };
    while (s.size() < 1 << 20) {
        const int pick = int(rng.bounded(100));
        if (pick < 45)  // parameter echo
            s += FrameAssembly::frameFor(int(rng.bounded(1, 251)), randomBytes(3 + int(rng.bounded(5))));
        else if (pick < 65)  // meter frame
            s += FrameAssembly::frameFor(0, randomBytes(60));
        else if (pick < 68)  // long message
            s += FrameAssembly::frameFor(int(rng.bounded(1, 251)), randomBytes(400 + int(rng.bounded(600))));
        else if (pick < 88)
            s += FrameAssembly::ackCheckFor(int(rng.bounded(1, 251)));
        else if (pick < 96)
            s += randomBytes(1 + int(rng.bounded(12)));  // noise
        else  // a false header with a bad length
            s += QByteArray(reinterpret_cast<const char *>(Frame::Header), Frame::HeaderSize) + QByteArray::fromHex("01ffff");
    }
    return s;
}

void BM_ReceiveMixedStream(benchmark::State &state)
{
    static const QByteArray stream = mixedStream();
    const int readSize = int(state.range(0));
    quint64 items = 0;
    for (auto _ : state) {
        FrameReceiver rx;
        for (int pos = 0; pos < stream.size(); pos += readSize) {
            const QVector<ReceivedItem> out = rx.feed(stream.mid(pos, readSize));
            items += quint64(out.size());
        }
        benchmark::DoNotOptimize(items);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
    const double serialBytesPerSecond = 115200.0 / 10.0;  // 8N1: ten bits per byte
    state.counters["serial_s_per_s"] = benchmark::Counter(double(state.iterations()) * stream.size() / serialBytesPerSecond,
                                                    benchmark::Counter::kIsRate);
}
}  // namespace

// Read sizes: a few bytes (serial trickle), one tick of serial, a TCP segment, a large backlog.
BENCHMARK(BM_ReceiveMixedStream)->Arg(16)->Arg(1152)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
