#pragma once
// Command-line options of the console simulator: who the console is, where it
// listens, and which faults it injects for tests.

#include <QString>
#include <QStringList>

namespace consolesim {

struct SimOptions {
    enum class MalformedKind { Sum, Length, Truncated };
    enum class UnitDumpForm { Wrapped, Console };

    // Where: TCP on 127.0.0.1 (port 0 = any free port) or a pseudo-terminal.
    int port = 8080;
    bool pty = false;

    // Who: model index 0 K32, 1 K24, 2 K20; generation 0 (identity byte 0x12) or 1 (0x13).
    int model = 0;
    int generation = 0;
    bool unitA = false;
    bool unitB = false;
    bool player = false;

    // What it sends on its own.
    int meterHz = 10;
    bool echo = true;
    bool refuse = false;
    QString sceneFile;
    int dumpChunk = 1024;
    UnitDumpForm unitDumpForm = UnitDumpForm::Wrapped;

    // Faults.
    int dropAcks = 0;
    int dropAcksAfter = 0;
    int ackDelayMs = 0;
    int junkBytes = 0;
    int junkEvery = 1;
    int cutAfter = 0;
    int cutBefore = 0;
    int malformedAt = 0;
    MalformedKind malformedKind = MalformedKind::Sum;

    QString logFile;
    bool verbose = false;
    bool commands = false;  // read 'report <hex>' lines on standard input

    bool unitPresent(int unit) const { return unit == 1 ? unitA : unit == 2 ? unitB : false; }
    static QString modelName(int model);
};

// Parses the arguments (argv[0] first). On success returns true; with --help
// or --version *exitNow is set and *message holds the text to print. On an
// error returns false with the reason in *message.
bool parseOptions(const QStringList &arguments, SimOptions *out, QString *message, bool *exitNow);

}  // namespace consolesim
