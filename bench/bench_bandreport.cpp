// One EQ band report, as the console sends while a knob on it turns, through
// the real K32 main window: the dispatcher writes the store, the window hands
// the report to the side it came from, and the events that follow (the
// repaint of what changed) run before the clock stops.
//
// - BM_ConsoleBandReport/<view>: "09 00 band gain Q Hz" for console channel 1,
//   with that channel's page in view (0), the channel overview (1), the AUX 1
//   page (2) or unit A's channel 1 (3) in view; channel 1's page was loaded
//   before each of the others, so it still shows the reported item;
// - BM_UnitBandReport/<view>: the same report wrapped for unit A ("E2 01 09
//   00 ..."), with unit A's channel 1 (0) or unit B's channel 1 (1) in view,
//   unit A's channel 1 loaded before.
//
// The reports alternate between two gains so every one changes the store.
// Offscreen, in a temporary working folder whose settings point at
// 127.0.0.1; nothing connects.

#include "communicationexecute.h"
#include "mainwindow.h"
#include "memorydevice.h"
#include "replydispatcher.h"
#include "store.h"
#include "uiservices.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A meter frame of the K32: the console part, each unit's presence byte (and
// its 30 meter bytes when present), no player.
QByteArray meterFrame(bool units)
{
    QByteArray p = QByteArray::fromHex("f2f5") + QByteArray(64, char(1));
    for (int unit = 0; unit < 2; ++unit)
        p += units ? char(1) + QByteArray(30, char(5)) : QByteArray(1, char(0));
    return p + char(0);
}

// Band 2 of item 0: gain, Q 3.0, 1000 Hz.
QByteArray bandReport(bool unitA, int gain)
{
    QByteArray p = QByteArray::fromHex("090002");
    p += char(gain);
    p += QByteArray::fromHex("1e03e8");
    return unitA ? QByteArray::fromHex("e201") + p : p;
}

class Window {
public:
    Window()
    {
        QDir(dir.path()).mkpath(QStringLiteral("translations"));
        QFile ini(QDir(dir.path()).filePath(QStringLiteral("translations/user.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[config]\nIP=127.0.0.1\nPORT=18080\nlanguage=1\n");
        ini.close();
        QDir::setCurrent(dir.path());
        communication::CommunicationExecute::instance()->setDeviceFactory(
            std::make_shared<communication::MemoryDeviceFactory>());
        Store::reset();
        Store::setModel(Store::K32);
        w = std::make_unique<MainWindow>();
        w->resize(1920, 1080);
        w->show();
        QCoreApplication::processEvents();
        w->replyDispatcher()->setConnected(true);
        unitsPresent();
    }

    void unitsPresent()
    {
        ReplyDispatcher *d = w->replyDispatcher();
        d->dispatch(meterFrame(true));
        d->setUnitNotLoaded(1, false);
        d->setUnitNotLoaded(2, false);
        QCoreApplication::processEvents();
    }

    // Console item `item` on the console page (leaving a unit first).
    void consoleItem(int item)
    {
        if (unitMode != 0) {
            // A meter frame without the units returns to the console; the next brings them back.
            w->replyDispatcher()->dispatch(meterFrame(false));
            unitsPresent();
        }
        QMetaObject::invokeMethod(w.get(), "enterInterface", Q_ARG(int, item));
        QCoreApplication::processEvents();
    }
    void overview()
    {
        QMetaObject::invokeMethod(w.get(), "enterSelectWindow");
        QCoreApplication::processEvents();
    }
    // Unit `unit`'s channel 1, entered through the menu and the overview.
    void unitChannel1(int unit)
    {
        w->findChild<QAction *>(QLatin1String(unit == 1 ? "actionUnitA" : "actionUnitB"))->trigger();
        QMetaObject::invokeMethod(w.get(), "enterInterface", Q_ARG(int, unitInputItem));
        QCoreApplication::processEvents();
    }

    void run(benchmark::State &state, bool unitA)
    {
        const QByteArray reports[2] = {bandReport(unitA, 0x50), bandReport(unitA, 0x60)};
        ReplyDispatcher *d = w->replyDispatcher();
        int n = 0;
        for (auto _ : state) {
            d->dispatch(reports[n++ & 1]);
            QCoreApplication::processEvents();
        }
        state.SetItemsProcessed(state.iterations());
    }

    QTemporaryDir dir;
    RecordingUiServices ui;
    ScopedUiServices scope{&ui};
    std::unique_ptr<MainWindow> w;
};

Window *window()
{
    static Window *instance = new Window;
    return instance;
}

void BM_ConsoleBandReport(benchmark::State &state)
{
    Window &win = *window();
    win.consoleItem(0);
    const int view = int(state.range(0));
    const char *label = "channel 1 in view";
    if (view == 1) {
        win.overview();
        label = "channel overview in view";
    } else if (view == 2) {
        win.consoleItem(Store::firstAuxItem());
        label = "AUX 1 in view";
    } else if (view == 3) {
        win.unitChannel1(1);
        label = "unit A channel 1 in view";
    }
    win.run(state, false);
    state.SetLabel(label);
}
BENCHMARK(BM_ConsoleBandReport)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_UnitBandReport(benchmark::State &state)
{
    Window &win = *window();
    win.unitChannel1(1);
    const bool otherUnit = state.range(0) == 1;
    if (otherUnit)
        win.unitChannel1(2);
    win.run(state, true);
    state.SetLabel(otherUnit ? "unit B channel 1 in view" : "unit A channel 1 in view");
}
BENCHMARK(BM_UnitBandReport)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
