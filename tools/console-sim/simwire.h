#pragma once
// The simulator's sending side: turns its messages into frames with sequence
// bytes (batch frames for long messages on a serial line), writes the
// acknowledgements of the program's frames, notes the program's
// acknowledgements of its own, and injects the faults the options ask for:
// dropped or late acknowledgements, junk between frames, one malformed frame,
// and a cut of the connection.

#include "simoptions.h"

#include <QByteArray>
#include <QObject>
#include <QSet>

namespace consolesim {

class SimLog;

class SimWire : public QObject {
    Q_OBJECT
public:
    SimWire(const SimOptions &options, SimLog *log, QObject *parent = nullptr);

    // A new peer: per-connection counters start again. `serial` sends long
    // messages as batch frames.
    void beginConnection(bool serial);
    void endConnection();
    bool active() const { return active_; }
    bool serial() const { return serial_; }

    // Sends one message (payload) as a frame with the next sequence byte.
    void send(const QByteArray &payload);
    // Acknowledges the program's frame with this sequence byte (subject to
    // --drop-acks and --ack-delay).
    void acknowledge(int sequence);
    // The program acknowledged one of our frames.
    void acknowledged(int sequence);

    int framesSent() const { return framesSent_; }
    int awaitingAcks() const { return awaiting_.size(); }
    bool cutDone() const { return cutDone_; }

signals:
    void bytesOut(QByteArray bytes);
    // The connection must be cut now (after the frame just written).
    void cutRequested();

private:
    void writeFrame(int sequence, const QByteArray &payload);
    void cut(const QString &note);
    QByteArray junk(int n);
    QByteArray malformedFrame();
    void writeAck(int sequence, const QString &note);

    SimOptions options_;
    SimLog *log_;
    bool active_ = false;
    bool serial_ = false;
    int connection_ = 0;
    int framesSent_ = 0;
    int acksSeen_ = 0;     // frames of the program that asked for an acknowledgement
    int acksDropped_ = 0;
    bool cutDone_ = false;
    quint32 junkState_ = 0x2545F491u;
    QSet<int> awaiting_;
};

}  // namespace consolesim
