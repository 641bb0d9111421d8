// The program connected to console-sim on 127.0.0.1, as a user runs it: the
// model chosen on the login window, "Connect" triggered, and the window left
// idle on the channel overview while the simulator sends its meter frames.
//
// - BM_ConnectToCompletion/<model>: "Connect" until "数据更新完成!" (the
//   simulator with both expander units, the media player and 10 meter frames a
//   second, as scripts/run.sh starts it);
// - BM_ConnectedIdle/<model>/<meter frames a second>: the share of one core the
//   whole process (every thread) uses while connected and idle, from
//   /proc/self/stat over --idle seconds (default 20), and its resident memory
//   (VmRSS, and the peak VmHWM) at the end.
//
// Each run starts its own console-sim (next to this program, or --sim=PATH) on
// a free loopback port and writes a settings file pointing at 127.0.0.1 before
// the window reads it; nothing connects anywhere else. The diagnostic lines stay
// on, as in the program; send stderr to a file or /dev/null. Run one benchmark
// per process (scripts/measure.sh does) so that one model's memory does not
// count for the next. Offscreen unless QT_QPA_PLATFORM says otherwise; under
// xvfb-run the window paints to a real X server.
//
//   bench_connected [--idle=SECONDS] [--sim=PATH] [benchmark options]

#include "application.h"
#include "communicationexecute.h"
#include "loginwindow.h"
#include "mainwindow.h"
#include "portenumerator.h"
#include "store.h"
#include "uiservices.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QEventLoop>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {
const char *const kModelArg[3] = {"K32", "K24", "K20"};
// The completion box in either language.
bool isDone(const QStringList &texts)
{
    return texts.contains(QStringLiteral("数据更新完成!")) || texts.contains(QStringLiteral("Data update completed!"));
}
double idleSeconds = 20;
QString simPath;

// utime + stime of every thread of this process, in seconds.
double processCpuSeconds()
{
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = f.readAll();
    // The command name may hold spaces: the fields start after the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    // Fields 14 and 15 of the file are the 12th and 13th after the name.
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// A "VmRSS:" style line of /proc/self/status, in MB.
double statusMb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(std::strlen(key))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

class Sim {
public:
    bool start(int model, int metersPerSecond)
    {
        proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc_.start(simPath, {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--model"),
                              QLatin1String(kModelArg[model]), QStringLiteral("--units"), QStringLiteral("A,B"),
                              QStringLiteral("--player"), QStringLiteral("--meters"),
                              QString::number(metersPerSecond)});
        if (!proc_.waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        static const QByteArray prefix("console-sim listening on 127.0.0.1:");
        while (clock.elapsed() < 5000) {
            if (!proc_.canReadLine() && !proc_.waitForReadyRead(100))
                continue;
            const QByteArray line = proc_.readLine().trimmed();
            if (line.startsWith(prefix)) {
                port_ = QString::fromLatin1(line.mid(prefix.size()));
                return true;
            }
        }
        return false;
    }
    ~Sim()
    {
        if (proc_.state() != QProcess::NotRunning) {
            proc_.kill();
            proc_.waitForFinished(3000);
        }
    }
    QString port() const { return port_; }

private:
    QProcess proc_;
    QString port_;
};

// A working folder whose settings point at the simulator, made current.
class WorkDir {
public:
    explicit WorkDir(const QString &port) : previous_(QDir::currentPath())
    {
        QDir(dir_.path()).mkpath(QStringLiteral("translations"));
        QDir::setCurrent(dir_.path());
        QSettings ini(QStringLiteral("./translations/user.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("config/IP"), QStringLiteral("127.0.0.1"));
        ini.setValue(QStringLiteral("config/PORT"), port);
        ini.setValue(QStringLiteral("config/language"), 1);
        ini.sync();
    }
    ~WorkDir() { QDir::setCurrent(previous_); }

private:
    QString previous_;
    QTemporaryDir dir_;
};

// Runs the event loop (sleeping while there is nothing to do) until done()
// holds, checked every 5 ms, or the time is up; false on time-out.
template <typename Done>
bool spinUntil(Done done, int timeoutMs)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

void spinFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// One session: simulator, login window, model chosen, connected.
struct Session {
    Sim sim;
    std::unique_ptr<WorkDir> work;
    RecordingUiServices ui;
    std::unique_ptr<ScopedUiServices> scoped;
    std::unique_ptr<Loginwindow> login;
    QPointer<QWidget> window;
    double connectMs = 0;
    QString error;

    bool open(int model, int metersPerSecond)
    {
        if (!sim.start(model, metersPerSecond))
            return fail("console-sim did not start");
        work = std::make_unique<WorkDir>(sim.port());
        scoped = std::make_unique<ScopedUiServices>(&ui);
        login = std::make_unique<Loginwindow>();
        login->setVersionTexts();
        login->MainWindow_Select(model);
        window = login->mainWindow();
        if (!window)
            return fail("no main window");
        QCoreApplication::processEvents();
        auto *connectAction = window->findChild<QAction *>(QStringLiteral("actionConnect"));
        if (!connectAction)
            return fail("no Connect action");
        QElapsedTimer clock;
        clock.start();
        connectAction->trigger();
        if (!spinUntil([this] { return isDone(ui.texts()); }, 60000))
            return fail("the connection did not complete");
        connectMs = double(clock.nsecsElapsed()) / 1e6;
        return true;
    }
    bool fail(const char *why)
    {
        error = QString::fromLatin1(why);
        return false;
    }
    ~Session()
    {
        QMetaObject::invokeMethod(communication::CommunicationExecute::instance(), "Close",
                                  Qt::BlockingQueuedConnection);
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        login.reset();
        scoped.reset();
        work.reset();
    }
};

double loadAverage()
{
    double load[3] = {0, 0, 0};
    return getloadavg(load, 3) > 0 ? load[0] : 0;
}

void BM_ConnectToCompletion(benchmark::State &state)
{
    const int model = int(state.range(0));
    for (auto _ : state) {
        Session s;
        if (!s.open(model, 10)) {
            state.SkipWithError(qPrintable(s.error));
            break;
        }
        state.SetIterationTime(s.connectMs / 1000.0);
        state.counters["connect_ms"] = s.connectMs;
        state.counters["rss_MB"] = statusMb("VmRSS:");
    }
    state.counters["load1"] = loadAverage();
    state.SetLabel(kModelArg[model]);
}

void BM_ConnectedIdle(benchmark::State &state)
{
    const int model = int(state.range(0));
    const int hz = int(state.range(1));
    for (auto _ : state) {
        Session s;
        if (!s.open(model, hz)) {
            state.SkipWithError(qPrintable(s.error));
            break;
        }
        spinFor(2);  // the first frames and the paint after the connection settle
        const double cpu0 = processCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        spinFor(idleSeconds);
        const double wall = double(clock.nsecsElapsed()) / 1e9;
        const double cpu = processCpuSeconds() - cpu0;
        state.SetIterationTime(wall);
        state.counters["core_%"] = 100.0 * cpu / wall;
        state.counters["rss_MB"] = statusMb("VmRSS:");
        state.counters["peak_rss_MB"] = statusMb("VmHWM:");
        state.counters["connect_ms"] = s.connectMs;
    }
    state.counters["load1"] = loadAverage();
    state.SetLabel(QStringLiteral("%1, %2 meter frames/s").arg(QLatin1String(kModelArg[model])).arg(hz).toStdString());
}

BENCHMARK(BM_ConnectToCompletion)->DenseRange(0, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConnectedIdle)
    ->Args({0, 0})
    ->Args({0, 10})
    ->Args({0, 20})
    ->Args({1, 20})
    ->Args({2, 20})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char *> args;
    const char *sim = nullptr;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--idle=", 7) == 0)
            idleSeconds = std::atof(argv[i] + 7);
        else if (std::strncmp(argv[i], "--sim=", 6) == 0)
            sim = argv[i] + 6;
        else
            args.push_back(argv[i]);
    }
    int n = int(args.size());
    prepareWindowSystem();
    QApplication app(n, args.data());
    Q_INIT_RESOURCE(images);
    simPath = sim ? QString::fromLocal8Bit(sim)
                  : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("console-sim"));
    MainWindow::setPortEnumerator(std::make_shared<communication::FixedPortEnumerator>(QStringList()));
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    MainWindow::setPortEnumerator(nullptr);
    return 0;
}
