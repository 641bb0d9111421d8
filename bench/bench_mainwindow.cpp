// Time from the model choice to the main window shown, per model: the model
// button's slot (store numbering, window construction with every page, strip
// and dialog, translator, showMaximized) and the events until the window has
// been laid out and painted once; then that first show alone, of a window
// already built. Offscreen, in a temporary working folder
// whose settings point at 127.0.0.1; nothing connects.
//
//   bench_mainwindow [--shot=DIR] [--census] [benchmark options]
//
// --shot writes DIR/mainwindow_k32.png (k24, k20) of each model's window first.
// --census prints, per model, how many widgets the window holds, how many carry
// a style sheet of their own and how many distinct sheet texts those are.

#include "application.h"
#include "communicationexecute.h"
#include "debuglog.h"
#include "loginwindow.h"
#include "mainwindow.h"
#include "memorydevice.h"
#include "store.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {
const char *const kShotNames[3] = {"mainwindow_k32.png", "mainwindow_k24.png", "mainwindow_k20.png"};

// Chooses the model and returns once the new window is shown and painted.
QWidget *chooseModel(Loginwindow &login, int model)
{
    login.MainWindow_Select(model);
    QWidget *window = login.mainWindow();
    QCoreApplication::processEvents();  // layout, the posted language change, the first paint
    if (window)
        window->repaint();
    return window;
}

void dropWindow(Loginwindow &login)
{
    QPointer<QWidget> window = login.mainWindow();
    delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

Loginwindow *loginWindow()
{
    static Loginwindow *login = [] {
        auto *l = new Loginwindow;
        l->setVersionTexts();
        return l;
    }();
    return login;
}

void BM_ModelChoiceToMainWindow(benchmark::State &state)
{
    const int model = int(state.range(0));
    Loginwindow &login = *loginWindow();
    for (auto _ : state) {
        QWidget *window = chooseModel(login, model);
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        if (!window || !window->isVisible())
            state.SkipWithError("the main window was not shown");
        dropWindow(login);
        state.ResumeTiming();
    }
    state.SetLabel(model == 0 ? "K32" : model == 1 ? "K24" : "K20");
}
BENCHMARK(BM_ModelChoiceToMainWindow)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(10);

// The largest part of the above: the first show of a built window, where every
// widget is polished against its style sheets, laid out and painted once.
void BM_FirstShowOfBuiltWindow(benchmark::State &state)
{
    const int model = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Store::setModel(model);
        auto *window = new MainWindow;
        state.ResumeTiming();
        window->showMaximized();
        QCoreApplication::processEvents();
        window->repaint();
        state.PauseTiming();
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(model == 0 ? "K32" : model == 1 ? "K24" : "K20");
}
BENCHMARK(BM_FirstShowOfBuiltWindow)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(10);

void writeShots(const QString &dir)
{
    QDir().mkpath(dir);
    Loginwindow &login = *loginWindow();
    for (int model = 0; model < 3; ++model) {
        if (QWidget *window = chooseModel(login, model))
            window->grab().save(QDir(dir).filePath(QLatin1String(kShotNames[model])));
        dropWindow(login);
    }
}
void printCensus()
{
    Loginwindow &login = *loginWindow();
    for (int model = 0; model < 3; ++model) {
        if (QWidget *window = chooseModel(login, model)) {
            const QList<QWidget *> widgets = window->findChildren<QWidget *>();
            QSet<QString> sheets;
            int sheeted = 0;
            for (const QWidget *w : widgets) {
                if (w->styleSheet().isEmpty())
                    continue;
                ++sheeted;
                sheets.insert(w->styleSheet());
            }
            std::printf("census %s: %d widgets, %d with a sheet of their own, %d distinct sheets\n",
                        model == 0 ? "K32" : model == 1 ? "K24" : "K20", int(widgets.size()), sheeted,
                        int(sheets.size()));
        }
        dropWindow(login);
    }
}
}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char *> args;
    const char *shot = nullptr;
    bool census = false;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--shot=", 7) == 0)
            shot = argv[i] + 7;
        else if (std::strcmp(argv[i], "--census") == 0)
            census = true;
        else
            args.push_back(argv[i]);
    }
    int n = int(args.size());
    prepareWindowSystem();
    QApplication app(n, args.data());
    DebugLog::setEnabled(false);
    const QString shotDir = shot ? QDir(QString::fromLocal8Bit(shot)).absolutePath() : QString();

    QTemporaryDir work;
    QDir::setCurrent(work.path());
    QDir(work.path()).mkpath(QStringLiteral("translations"));
    QFile settings(QDir(work.path()).filePath(QStringLiteral("translations/user.ini")));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[config]\nIP=127.0.0.1\nPORT=18080\nlanguage=1\n");
    settings.close();
    communication::CommunicationExecute::instance()->setDeviceFactory(
        std::make_shared<communication::MemoryDeviceFactory>());

    if (shot)
        writeShots(shotDir);
    if (census)
        printCensus();
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
