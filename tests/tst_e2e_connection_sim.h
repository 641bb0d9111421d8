#pragma once
// End-to-end helpers: the console-sim executable on 127.0.0.1 or on a
// pseudo-terminal, its traffic log, and a working directory whose settings file
// points the program at the simulator (never at the console's own address).

#include "connectiontiming.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Waits short enough for a run against the simulator on loopback.
inline ConnectionTiming e2eTiming(int downloadMs = 4000)
{
    ConnectionTiming t;
    t.identifyMs = 1500;
    t.connectMs = 1500;
    t.downloadMs = downloadMs;
    t.consoleDownloadMs = downloadMs;
    t.heartbeatMs = 300;
    return t;
}

class E2eSim {
public:
    ~E2eSim() { stop(); }

    // Starts the simulator; an empty args list gives a K32 on a free TCP port.
    bool start(QStringList args, bool pty = false)
    {
        logPath_ = dir_.filePath(QStringLiteral("sim.log"));
        args << QStringLiteral("--log") << logPath_;
        if (pty)
            args << QStringLiteral("--pty");
        else
            args << QStringLiteral("--port") << QStringLiteral("0");
        proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc_.start(QStringLiteral(VANTREL_BIN_DIR "/console-sim"), args);
        if (!proc_.waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            if (!proc_.canReadLine() && !proc_.waitForReadyRead(100))
                continue;
            const QString line = QString::fromLocal8Bit(proc_.readLine()).trimmed();
            static const QString prefix = QStringLiteral("console-sim listening on ");
            if (line.startsWith(prefix)) {
                address_ = line.mid(prefix.size());
                return true;
            }
        }
        return false;
    }
    void stop()
    {
        if (proc_.state() != QProcess::NotRunning) {
            proc_.kill();
            proc_.waitForFinished(3000);
        }
    }
    // "127.0.0.1:<port>" or the pseudo-terminal's path.
    QString address() const { return address_; }
    QString port() const { return address_.section(QLatin1Char(':'), 1); }

    QStringList log() const
    {
        QFile f(logPath_);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Lines matching a regular expression.
    QStringList lines(const QString &pattern) const
    {
        const QRegularExpression re(pattern);
        QStringList out;
        for (const QString &l : log())
            if (re.match(l).hasMatch())
                out.append(l);
        return out;
    }
    int count(const QString &pattern) const { return lines(pattern).size(); }
    // One line on the simulator's standard input (started with --commands).
    bool command(const QByteArray &line)
    {
        return proc_.write(line + '\n') == line.size() + 1 && proc_.waitForBytesWritten(1000);
    }
    // Frames the simulator received with this payload (hex, lower case).
    int received(const char *payloadHex) const
    {
        return count(QStringLiteral(" RX frame seq=\\d+ %1( |$)").arg(QLatin1String(payloadHex)));
    }
    // The log's millisecond stamp of a line.
    static qint64 stamp(const QString &line) { return line.section(QLatin1Char(' '), 0, 0).toLongLong(); }

private:
    QTemporaryDir dir_;
    QString logPath_;
    QString address_;
    QProcess proc_;
};

// A temporary working directory with ./translations/user.ini; the previous
// working directory comes back when it goes.
class E2eWorkDir {
public:
    E2eWorkDir() : previous_(QDir::currentPath())
    {
        QDir(dir_.path()).mkpath(QStringLiteral("translations"));
        QDir::setCurrent(dir_.path());
    }
    ~E2eWorkDir() { QDir::setCurrent(previous_); }
    // Only loopback addresses are ever written.
    void pointAt(const QString &port)
    {
        QSettings ini(QStringLiteral("./translations/user.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("config/IP"), QStringLiteral("127.0.0.1"));
        ini.setValue(QStringLiteral("config/PORT"), port);
        ini.sync();
    }
    QString path() const { return dir_.path(); }

private:
    QString previous_;
    QTemporaryDir dir_;
};
