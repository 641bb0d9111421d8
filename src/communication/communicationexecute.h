#pragma once
// The program's one link to the console: a serial port or a TCP socket, owned
// by a worker thread of its own and driven by a 100 ms tick. Frames from the
// pages are sent one at a time with acknowledgement (SendQueue); bytes from the
// console are cut into frames and acknowledgements (FrameReceiver); each
// verified payload leaves through response().
//
// Status codes: InitStatus 1 serial open, -1 serial failed, 2 TCP connected,
// -2 TCP failed; exception_signals -2 a frame given up after five
// transmissions, -3 the serial device was lost.
//
// Seams for tests: the device factory (an in-memory pair instead of hardware),
// a tick the test drives itself (setManualTick + tick()), and a link object of
// the test's own instead of the process-wide one.

#include "commdevice.h"
#include "devicefactory.h"
#include "framereceiver.h"
#include "sendqueue.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <atomic>
#include <memory>

class QThread;
class QTimer;

namespace communication {

class CommunicationExecute : public QObject {
    Q_OBJECT
public:
    enum InitStatusCode { SerialOpen = 1, SerialFailed = -1, NetworkConnected = 2, NetworkFailed = -2 };
    enum CheckoutCode { AckGivenUp = -2, SerialLost = -3 };
    enum LinkKind { NoLinkYet = 0, SerialLink = 1, NetworkLink = 2 };
    static constexpr int TickMs = 100;
    static constexpr int ConnectTimeoutMs = 2000;
    static constexpr int BatchThreshold = Frame::BatchSliceSize;  // longer frames are sliced on serial

    // The process-wide link: created on the first call (from the GUI thread),
    // living in its own time-critical thread with the Qt devices.
    static CommunicationExecute *instance();

    // A link of one's own (tests): lives in the creating thread; without a
    // factory it uses the Qt devices.
    explicit CommunicationExecute(std::shared_ptr<DeviceFactory> factory = nullptr, QObject *parent = nullptr);
    ~CommunicationExecute() override;

    // -1 when no device is open, else 0. Safe from any thread.
    int deviceState() const { return open_.load() ? 0 : -1; }
    // True while a device is open. Safe from any thread.
    bool isOpen() const { return open_.load(); }
    // Counts the devices opened so far: a slot that waited on the user tells a
    // link closed and opened again from the one it saw. Safe from any thread.
    quint64 openings() const { return openings_.load(); }

    // Replaces the device factory; takes effect at the next init. Safe from any thread.
    void setDeviceFactory(std::shared_ptr<DeviceFactory> factory);
    // With a manual tick the poll timer never starts; the owner calls tick().
    void setManualTick(bool manual) { manualTick_ = manual; }
    bool pollTimerActive() const;

    // One tick: count the wait of the frame in flight, read and process what the
    // device holds, then re-send or give up. Does nothing without a device.
    void tick();
    // The receive step for newly read bytes (acknowledged as from the device).
    void processReceived(const QByteArray &data);
    // The acknowledgement the link writes for a console frame.
    static QByteArray ackFor(int sequence) { return FrameAssembly::ackCheckFor(sequence); }

    int linkKind() const { return linkKind_; }
    int deviceKind() const { return device_ ? device_->kind : CommDevice::None; }
    const SendQueue &sendQueue() const { return queue_; }
    const FrameReceiver &receiver() const { return receiver_; }

signals:
    void response(QByteArray payload);
    void sigCheck(QByteArray check);  // kept for the interface; not emitted
    void exception_signals(int code);
    void InitStatus(int status);

public slots:
    // Unqueued write (notices with sequence 0): written at once, never acknowledged.
    void onWrite(const QByteArray &data);
    // Queued, acknowledged write: check first, frame second.
    void onWrite(const QByteArray &check, const QByteArray &data);
    // -3 closes the link and reports the lost device; other values do nothing.
    void Exception_slot(int code);
    void Close();
    // A resource error, or a read or write error on a line that hung up, closes
    // the link and reports the lost device (-3); other errors do nothing.
    void SerialError(QSerialPort::SerialPortError error);
    void init(const QString &port);
    void init(const QString &ip, int port);
    // The joined bytes of one batch transfer from the console, read as frames
    // (never acknowledged again) in a buffer of their own.
    void dataBatches(const QByteArray &stream);
    // Sends one long frame as batch frames, each queued and acknowledged.
    void dataBatchesWrite(const QByteArray &data);

private slots:
    void timerReadData();

private:
    void enqueueWrite(const QByteArray &check, const QByteArray &frame);
    void resendOnTimeout();
    void serialLost();  // closes the link and reports the lost device
    void handleAck(const QByteArray &ack, bool fromDevice);
    void writeToDevice(const QByteArray &bytes);
    void adoptDevice(int kind, QIODevice *io);
    std::shared_ptr<DeviceFactory> factory();

    SendQueue queue_;
    FrameReceiver receiver_;
    std::unique_ptr<CommDevice> device_;
    QTimer *pollTimer_ = nullptr;
    int linkKind_ = NoLinkYet;
    bool manualTick_ = false;
    quint64 closeCount_ = 0;  // lets a loop notice a Close() from a connected slot
    std::atomic<bool> open_{false};
    std::atomic<quint64> openings_{0};

    mutable QMutex factoryMutex_;
    std::shared_ptr<DeviceFactory> factory_;
};

}  // namespace communication
