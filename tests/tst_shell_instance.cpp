// The single-instance guard across real processes: this test program starts
// copies of itself in "instance" mode, each building the application object in a
// private temporary folder (the local socket lives there).
#include "qsingleapplication.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Child mode: "--instance <lifetime ms> [arguments...]". Prints "running" for a
// later instance, else "listening" and one "activated" per later start; ends
// after two of them or its lifetime.
int runInstance(int argc, char **argv)
{
    const int lifetime = argc > 2 ? atoi(argv[2]) : 10000;
    QSingleApplication app(argc, argv);
    QTextStream out(stdout);
    if (app.isRunning()) {
        out << "running" << Qt::endl;
        return 0;
    }
    out << "listening" << Qt::endl;
    int activations = 0;
    QObject::connect(&app, &QSingleApplication::activateWindow, [&]() {
        out << "activated" << Qt::endl;
        if (++activations == 2)
            app.quit();
    });
    QTimer::singleShot(lifetime, &app, &QCoreApplication::quit);
    return app.exec();
}
}  // namespace

class TestShellInstance : public QObject {
    Q_OBJECT
private slots:
    void init();
    void laterStartsEndAndRaiseTheFirst();
    void staleSocketIsReplaced();

private:
    QProcess *start(const QStringList &extra);
    bool waitForLine(QProcess *p, const QString &line, int timeoutMs = 10000);
    QScopedPointer<QTemporaryDir> m_tmp;
    QList<QProcess *> m_processes;
    QHash<QProcess *, QByteArray> m_output;  // read but not yet matched
};

void TestShellInstance::init()
{
    qDeleteAll(m_processes);
    m_processes.clear();
    m_output.clear();
    m_tmp.reset(new QTemporaryDir);
    QVERIFY(m_tmp->isValid());
}

QProcess *TestShellInstance::start(const QStringList &extra)
{
    auto *p = new QProcess(this);
    m_processes << p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", m_tmp->path());  // the guard's socket goes here, private to this test
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start(QCoreApplication::applicationFilePath(), QStringList{"--instance", "10000"} + extra);
    return p;
}

bool TestShellInstance::waitForLine(QProcess *p, const QString &line, int timeoutMs)
{
    QByteArray &seen = m_output[p];
    const QByteArray wanted = (line + "\n").toUtf8();
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        seen += p->readAllStandardOutput();
        const int at = seen.indexOf(wanted);
        if (at >= 0) {
            seen.remove(0, at + wanted.size());  // consumed; later lines stay
            return true;
        }
        if (timer.elapsed() > timeoutMs || (p->state() == QProcess::NotRunning && p->bytesAvailable() == 0))
            return false;
        p->waitForReadyRead(100);
    }
}

void TestShellInstance::laterStartsEndAndRaiseTheFirst()
{
    QProcess *first = start({});
    QVERIFY(waitForLine(first, "listening"));

    QProcess *second = start({"a", "b"});
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(second->readAllStandardOutput(), QByteArray("running\n"));
    QVERIFY(waitForLine(first, "activated"));

    QProcess *third = start({});  // no argument of its own: sends its last one all the same
    QVERIFY(third->waitForFinished(10000));
    QCOMPARE(third->exitCode(), 0);
    QVERIFY(waitForLine(first, "activated"));

    QVERIFY(first->waitForFinished(10000));  // ends after the second activation
    QCOMPARE(first->exitCode(), 0);
}

void TestShellInstance::staleSocketIsReplaced()
{
    // What a crashed instance leaves behind: a socket file nobody listens on.
    const QByteArray path = QDir(m_tmp->path()).filePath("lumoraVantrel").toLocal8Bit();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(size_t(path.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFile::exists(QString::fromLocal8Bit(path)));

    QProcess *first = start({});
    QVERIFY(waitForLine(first, "listening"));  // it started, despite the leftover
    QProcess *second = start({"x"});
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->readAllStandardOutput(), QByteArray("running\n"));
    QVERIFY(waitForLine(first, "activated"));
    first->kill();
    first->waitForFinished(5000);
}

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--instance") == 0)
        return runInstance(argc, argv);
    QCoreApplication app(argc, argv);
    TestShellInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shell_instance.moc"
