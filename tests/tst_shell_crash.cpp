// The crash handler: a forked child installs it and crashes; the dump must be in
// "../Kv/" under the local time of the crash, and the four "err..." lines on the
// debug output. Also the dump-name arithmetic against the toolkit's calendar.
#include "crashhandler.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
volatile int g_stopDepth = -1;  // never reached; keeps the recursion from being provably endless

// Each level keeps a 1 KiB volatile array and adds its value after the inner call returns. The
// call is therefore not a tail call, and with noinline each level keeps a real stack frame until
// the stack overflows.
__attribute__((noinline)) int recurse(int depth)
{
    volatile char frame[1024];
    frame[0] = char(depth);
    if (depth == g_stopDepth)
        return frame[0];
    return recurse(depth + 1) + frame[0];
}

QString expectedName(long long utc, long offset)
{
    // Local time is formed by adding the offset to the UTC seconds and formatting the result as
    // UTC. For example, utc 0 with offset 3600 gives 1970_01_01_01_00_00.Kv, which is 22
    // characters.
    return QDateTime::fromSecsSinceEpoch(utc + offset, Qt::UTC).toString("yyyy_MM_dd_hh_mm_ss") + ".Kv";
}
}  // namespace

class TestShellCrash : public QObject {
    Q_OBJECT
private slots:
    void dumpName_data();
    void dumpName();
    void forkedCrash_data();
    void forkedCrash();
};

void TestShellCrash::dumpName_data()
{
    QTest::addColumn<qlonglong>("utc");
    QTest::addColumn<int>("offset");
    const qlonglong leapDay = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59), Qt::UTC).toSecsSinceEpoch();
    const qlonglong yearEnd = QDateTime(QDate(2023, 12, 31), QTime(20, 30, 0), Qt::UTC).toSecsSinceEpoch();
    QTest::newRow("epoch") << 0LL << 0;
    QTest::newRow("example") << QDateTime(QDate(2023, 5, 17), QTime(14, 3, 9), Qt::UTC).toSecsSinceEpoch() << 0;
    QTest::newRow("leap day") << leapDay << 0;
    // 2024-02-29 23:59:59 plus one hour crosses into 2024-03-01 00:59:59.
    QTest::newRow("past leap day east") << leapDay << 3600;
    QTest::newRow("new year east") << yearEnd << 8 * 3600;
    // 2024-01-01 01:30 UTC with a −6 h offset steps back to 2023-12-31 19:30.
    QTest::newRow("back over new year west") << yearEnd + 5 * 3600 << -6 * 3600;
    // 2023-12-31 20:30 plus 5:45 gives 2024-01-01 02:15, which exercises non-whole-hour offsets.
    QTest::newRow("quarter hours") << yearEnd << 5 * 3600 + 45 * 60;
    // 2100-02-28 23:00 plus 2 h must become 2100-03-01 01:00, because 2100 is not a leap year.
    QTest::newRow("2100 not leap") << QDateTime(QDate(2100, 2, 28), QTime(23, 0, 0), Qt::UTC).toSecsSinceEpoch()
                                   << 7200;
}

void TestShellCrash::dumpName()
{
    QFETCH(qlonglong, utc);
    QFETCH(int, offset);
    char name[32];
    // With room to spare, fileName returns 22, the number of characters written without counting
    // the terminator.
    QCOMPARE(CrashDump::fileName(name, sizeof name, utc, offset), size_t(22));
    QCOMPARE(QString::fromLatin1(name), expectedName(utc, offset));
    QCOMPARE(CrashDump::fileName(name, 22, utc, offset), size_t(0));  // no room for the terminator
}

void TestShellCrash::forkedCrash_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("tz");      // POSIX zone with a fixed offset
    QTest::addColumn<int>("offset");      // seconds east of UTC for tz
    QTest::addColumn<QString>("folder");  // "missing", "present", "blocked" (a file named Kv)
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("errFlag");
    QTest::addColumn<QString>("errPara");
    QTest::newRow("null write, no folder") << "segv" << "UTC0" << 0 << "missing" << SIGSEGV << "1" << "1";
    QTest::newRow("null write, folder present, east") << "segv" << "CST-8" << 8 * 3600 << "present" << SIGSEGV
                                                      << "1" << "1";
    QTest::newRow("abort, quarter-hour zone") << "abort" << "NPT-5:45" << (5 * 3600 + 45 * 60) << "missing"
                                              << SIGABRT << "fffffffa" << "2";
    QTest::newRow("stack overflow, west") << "overflow" << "XYZ+3" << -3 * 3600 << "missing" << SIGSEGV << "*"
                                          << "1";
    QTest::newRow("dump cannot be created") << "segv" << "UTC0" << 0 << "blocked" << SIGSEGV << "1" << "1";
}

void TestShellCrash::forkedCrash()
{
    QFETCH(QString, how);
    QFETCH(QString, tz);
    QFETCH(int, offset);
    QFETCH(QString, folder);
    QFETCH(int, signal);
    QFETCH(QString, errFlag);
    QFETCH(QString, errPara);

    QTemporaryDir work;
    QVERIFY(work.isValid());
    QDir root(work.path());
    QVERIFY(root.mkdir("run"));  // the working directory; "../Kv" is next to it
    if (folder == "present")
        QVERIFY(root.mkdir("Kv"));
    // A regular file named Kv takes the folder's place, so the handler cannot create its dump file
    // there.
    if (folder == "blocked") {
        QFile blocker(root.filePath("Kv"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    // Every byte array the child needs is prepared before fork, so the child only reads existing
    // buffers.
    const QByteArray runDir = root.filePath("run").toLocal8Bit();
    const QByteArray errPath = root.filePath("stderr.txt").toLocal8Bit();
    const QByteArray tzText = tz.toLatin1();
    const QByteArray howText = how.toLatin1();

    // The times before the fork and after waitpid bracket the crash. Every second in between is
    // accepted in the dump name.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Only plain system calls from here on: this is a copy of a threaded process.
        rlimit noCore{0, 0};
        // Core dumps are switched off so that the deliberate crash leaves no core file behind.
        setrlimit(RLIMIT_CORE, &noCore);
        // Exit codes 90, 91 and 92 mark a setup failure or a crash that did not happen. The parent
        // sees them as a normal exit and fails WIFSIGNALED, printing the code.
        if (chdir(runDir.constData()) != 0)
            _exit(90);
        const int err = open(errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err < 0 || dup2(err, STDERR_FILENO) < 0)
            _exit(91);
        // TZ is set and then applied with tzset, so the handler's local time uses the row's
        // fixed-offset zone.
        setenv("TZ", tzText.constData(), 1);
        tzset();
        installCrashHandler();
        if (howText == "segv")
            *static_cast<volatile int *>(nullptr) = 1;
        else if (howText == "abort")
            abort();
        else
            recurse(0);
        _exit(92);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QVERIFY2(WIFSIGNALED(status), qPrintable(QString("exit status %1").arg(WEXITSTATUS(status))));
    QCOMPARE(WTERMSIG(status), signal);  // the process still ends the way the crash would end it

    QFile errFile(QString::fromLocal8Bit(errPath));
    QVERIFY(errFile.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(errFile.readAll()).split('\n', Qt::SkipEmptyParts);
    QStringList errLines;
    for (const QString &line : lines) {
        // The marker may appear anywhere in a line, and only the text from the marker onward is
        // kept.
        const int at = line.indexOf(QRegularExpression("err(Code|Addr|Flag|Para): "));
        if (at >= 0)
            errLines << line.mid(at);
    }
    QCOMPARE(errLines.size(), 4);
    // arg(signal, 0, 16) writes the signal number in lowercase hex, with no padding and no 0x
    // prefix.
    QCOMPARE(errLines[0], QString("errCode: %1").arg(signal, 0, 16));
    QVERIFY2(QRegularExpression("^errAddr: [0-9a-f]{1,8}$").match(errLines[1]).hasMatch(), qPrintable(errLines[1]));
    if (errFlag != "*")
        QCOMPARE(errLines[2], "errFlag: " + errFlag);
    QCOMPARE(errLines[3], "errPara: " + errPara);

    const bool blocked = folder == "blocked";
    // The "hDumpFile == null" line appears exactly once when the dump cannot be created, and never
    // otherwise.
    QCOMPARE(lines.filter("hDumpFile == null").size(), blocked ? 1 : 0);
    if (blocked) {
        // In the blocked case the blocking file must still be a plain file, and no dump is looked
        // for.
        QVERIFY(QFileInfo(root.filePath("Kv")).isFile());
        return;
    }
    const QStringList dumps = QDir(root.filePath("Kv")).entryList(QDir::Files);
    QCOMPARE(dumps.size(), 1);
    QStringList allowed;
    // Expected names are built for every second from before to after, using the row's offset.
    for (qint64 t = before; t <= after; ++t)
        allowed << expectedName(t, offset);
    QVERIFY2(allowed.contains(dumps[0]), qPrintable(dumps[0] + " not in " + allowed.join(',')));
    QFile dump(root.filePath("Kv/" + dumps[0]));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QByteArray report = dump.readAll();
    QVERIFY(report.startsWith("Vantrel crash report\n"));
    QVERIFY(report.contains("signal: " + QByteArray::number(signal) + "\n"));
    QVERIFY(report.contains("memory map:\n"));
    // The memory map lists the mapped executable, so the test program's own name must appear in
    // the report.
    QVERIFY(report.contains("tst_shell_crash"));  // the map names our own program
}

QTEST_GUILESS_MAIN(TestShellCrash)
#include "tst_shell_crash.moc"
