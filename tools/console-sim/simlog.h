#pragma once
// The simulator's traffic log: one line per frame, acknowledgement or fault,
// written and flushed at once so that a test can read it while the simulator
// runs. Line format (documented in --help):
//   <ms> RX|TX frame seq=<n> <payload hex> <name> [details]
//   <ms> RX|TX ack seq=<n> [dropped|delayed=<ms>|unmatched]
//   <ms> RX bad <n> bytes (<why>)
//   <ms> TX junk <n> bytes
//   <ms> TX malformed <kind> <hex>
//   <ms> -- <note>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

namespace consolesim {

// Short names of the messages, for the log.
namespace SimDecode {
// fromConsole: the payload travels from the console to the program.
QString describe(const QByteArray &payload, bool fromConsole);
QString paramName(int code);
}

class SimLog {
public:
    enum Direction { Rx, Tx };

    SimLog();
    // Opens (truncates) the log file; false when it cannot be written.
    bool open(const QString &path, QString *error = nullptr);
    bool isOpen() const { return file_.isOpen(); }

    void frame(Direction d, int sequence, const QByteArray &payload, const QString &extra = QString());
    void ack(Direction d, int sequence, const QString &extra = QString());
    void note(const QString &text);
    void raw(Direction d, const QString &text);

    // The lines written so far (kept in memory too, for in-process tests).
    const QStringList &lines() const { return lines_; }
    void setKeepLines(bool keep) { keep_ = keep; }

private:
    void write(const QString &text);

    QFile file_;
    QElapsedTimer clock_;
    QStringList lines_;
    bool keep_ = false;
};

}  // namespace consolesim
