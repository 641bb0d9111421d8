// console-sim: the console's side of the link, on 127.0.0.1 or a pseudo-terminal.
#include "debuglog.h"
#include "simconsole.h"
#include "simlog.h"
#include "simoptions.h"
#include "simstate.h"
#include "simtransport.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>
#include <memory>

using namespace consolesim;

// Runs the simulator in a fixed order: parse options, open the log, start the console, open the
// transport, connect signals, then optionally read commands from standard input. It exits with 2
// when the options are refused, 1 when the log, the console or the listener cannot be started, and
// 0 when the options ask to stop at once.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("console-sim"));

    SimOptions options;
    QString message;
    bool exitNow = false;
    if (!parseOptions(QCoreApplication::arguments(), &options, &message, &exitNow)) {
        std::fprintf(stderr, "console-sim: %s\n(see --help)\n", qPrintable(message));
        return 2;
    }
    // The options were accepted but ask to stop at once; `message` then holds the text to print,
    // which goes to standard output rather than to the error stream.
    if (exitNow) {
        std::fputs(message.toLocal8Bit().constData(), stdout);
        return 0;
    }
    DebugLog::setEnabled(options.verbose);

    SimLog log;
    if (!options.logFile.isEmpty()) {
        QString why;
        if (!log.open(options.logFile, &why)) {
            std::fprintf(stderr, "console-sim: cannot write the log %s: %s\n", qPrintable(options.logFile), qPrintable(why));
            return 1;
        }
    }

    SimConsole console(options, &log);
    QString error;
    if (!console.start(&error)) {
        std::fprintf(stderr, "console-sim: %s\n", qPrintable(error));
        return 1;
    }

    // `pty` is a second, non-owning pointer to the same object, so that `announce()` can be called
    // once the listening line is out; `transport` alone owns and deletes it.
    std::unique_ptr<SimTransport> transport;
    PtyTransport *pty = nullptr;
    if (options.pty) {
        pty = new PtyTransport;
        transport.reset(pty);
    } else {
        transport.reset(new TcpTransport(options.port));
    }
    if (!transport->open(&error)) {
        std::fprintf(stderr, "console-sim: cannot listen: %s\n", qPrintable(error));
        return 1;
    }

    QObject::connect(transport.get(), &SimTransport::bytesIn, &console, &SimConsole::receive);
    QObject::connect(transport.get(), &SimTransport::peerConnected, &console,
                     [&console](bool serial, const QString &peer) { console.peerConnected(serial, peer); });
    QObject::connect(transport.get(), &SimTransport::peerDisconnected, &console, &SimConsole::peerDisconnected);
    QObject::connect(&console, &SimConsole::bytesOut, transport.get(), &SimTransport::write);
    // Cut and close after the frame being handled is done with.
    QObject::connect(&console, &SimConsole::cutRequested, transport.get(), &SimTransport::cut, Qt::QueuedConnection);
    QObject::connect(&console, &SimConsole::closeRequested, transport.get(), &SimTransport::closePeer,
                     Qt::QueuedConnection);
    // Only the transport's `finished` signal ends the event loop, so `app.exec()` returns when the
    // line hangs up.
    QObject::connect(transport.get(), &SimTransport::finished, &app, [] {
        std::fprintf(stderr, "console-sim: line hung up\n");
        QCoreApplication::quit();
    });

    // The units part is built from two arguments: A alone gives "units A", B alone gives "units
    // B", both give "units A B", and neither gives "units none".
    log.note(QStringLiteral("%1 generation %2, units%3%4, listening on %5")
                 .arg(SimOptions::modelName(options.model))
                 .arg(options.generation)
                 .arg(options.unitA ? QStringLiteral(" A") : QString())
                 .arg(options.unitB ? QStringLiteral(" B") : (options.unitA ? QString() : QStringLiteral(" none")))
                 .arg(transport->address()));
    // Commands on standard input: a test plays the console's own hand with them.
    QByteArray pendingInput;
    // The lambda captures main's locals by reference; they stay alive because `app.exec()` runs
    // inside main and returns before they are destroyed.
    std::unique_ptr<QSocketNotifier> input;
    if (options.commands) {
        input.reset(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read));
        QObject::connect(input.get(), &QSocketNotifier::activated, &console, [&] {
            char buffer[4096];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            // `read` returns 0 at end of input and -1 on error, and either case turns the notifier
            // off. Any unfinished line left in `pendingInput` is then never handled.
            if (n <= 0) {  // end of input: no more commands
                input->setEnabled(false);
                return;
            }
            pendingInput.append(buffer, static_cast<int>(n));
            int end;
            // Only complete lines are handled here; bytes after the last newline wait in
            // `pendingInput` for the next read.
            while ((end = pendingInput.indexOf('\n')) >= 0) {
                const QByteArray line = pendingInput.left(end).trimmed();
                pendingInput.remove(0, end + 1);
                const QList<QByteArray> words = line.simplified().split(' ');
                if (words.size() == 2 && words[0] == "report") {
                    // The payload must decode to exactly half the word's length, so a word that
                    // `fromHex` cannot decode in full is refused, as is any payload that
                    // `console.report` rejects.
                    const QByteArray payload = QByteArray::fromHex(words[1]);
                    if (payload.size() * 2 != words[1].size() || !console.report(payload))
                        log.note(QStringLiteral("command refused: %1").arg(QString::fromLatin1(line)));
                } else if (words.size() == 3 && words[0] == "eq") {
                    bool unitOk = false, itemOk = false;
                    const int unit = words[1].toInt(&unitOk), item = words[2].toInt(&itemOk);
                    // `eqText` is called only when both words parse as integers; an empty answer,
                    // for either reason, refuses the command.
                    const QString eq = unitOk && itemOk ? SimState::eqText(unit, item) : QString();
                    if (eq.isEmpty())
                        log.note(QStringLiteral("command refused: %1").arg(QString::fromLatin1(line)));
                    else
                        log.note(QStringLiteral("eq unit=%1 item=%2 %3").arg(unit).arg(item).arg(eq));
                } else if (!line.isEmpty()) {
                    log.note(QStringLiteral("unknown command: %1").arg(QString::fromLatin1(line)));
                }
            }
            // Unterminated input is capped at 64 KiB; when the cap is passed, the partial line is
            // dropped.
            if (pendingInput.size() > 65536)  // no line end in sight: drop it
                pendingInput.clear();
        });
    }

    // The listening line is flushed at once so that a reader on a pipe sees it before the event
    // loop starts.
    std::printf("console-sim listening on %s\n", qPrintable(transport->address()));
    std::fflush(stdout);
    if (pty)
        pty->announce();
    return app.exec();
}
