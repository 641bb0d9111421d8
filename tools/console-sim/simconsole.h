#pragma once
// The simulated console's protocol: reads the program's bytes, acknowledges
// its frames, answers the identity query, the connect and disconnect commands
// and the state requests, applies every edit to its own state and reports it
// back where the console does, stores and recalls scene memories, serves the
// expander units and sends meter frames while connected. It knows nothing of
// sockets or terminals: bytes come in through receive() and leave through
// bytesOut(), so it runs in a test as well as behind a transport.

#include "batchjoiner.h"
#include "framereceiver.h"
#include "simlog.h"
#include "simmeters.h"
#include "simoptions.h"
#include "simstate.h"
#include "simwire.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace consolesim {

class SimConsole : public QObject {
    Q_OBJECT
public:
    explicit SimConsole(const SimOptions &options, SimLog *log, QObject *parent = nullptr);

    // Sets up the state for the options; false with *error when that fails.
    bool start(QString *error = nullptr);

    // A peer appeared (serial: long messages go out as batch frames) or left.
    void peerConnected(bool serial, const QString &peer = QString());
    void peerDisconnected();
    // Bytes from the program.
    void receive(const QByteArray &bytes);
    // A change made at the console itself: the payload goes out as the
    // console's own frame while connected. False when not connected.
    bool report(const QByteArray &payload);

    // Accepted by the connect command and not yet disconnected.
    bool connected() const { return connected_; }
    bool metersRunning() const { return meterTimer_.isActive(); }
    SimWire &wire() { return wire_; }
    SimState &state() { return state_; }
    SimMeters &meters() { return meters_; }
    const SimOptions &options() const { return options_; }

signals:
    void bytesOut(QByteArray bytes);
    // The connection is to be cut (fault) or closed (disconnect command).
    void cutRequested();
    void closeRequested();

private:
    void handleFrame(int sequence, const QByteArray &payload, bool joined);
    void handleMessage(const QByteArray &p);
    void handleSystemF2(const QByteArray &p);
    void handleUnitMessage(const QByteArray &p);
    void handleEdit(const QByteArray &p);
    void noteRejectedBytes(const communication::FrameReceiver &receiver, communication::FrameReceiver::Stats &seen);
    void sendDump();
    void sendMeters();
    void updateMeterTimer();
    void send(const QByteArray &payload) { wire_.send(payload); }

    SimOptions options_;
    SimLog *log_;
    SimState state_;
    SimWire wire_;
    SimMeters meters_;
    communication::FrameReceiver receiver_;
    communication::FrameReceiver joinedReceiver_;  // frames inside joined batch slices
    communication::FrameReceiver::Stats seen_, joinedSeen_;
    communication::BatchJoiner joiner_;
    QTimer meterTimer_;
    QElapsedTimer clock_;
    bool peer_ = false;
    bool connected_ = false;
    bool metersOff_ = false;   // F5 00 until F5 7F
    int lastSequence_ = -1;
    QByteArray lastPayload_;
};

}  // namespace consolesim
