#pragma once
// Where the simulated console meets the program: a TCP server on 127.0.0.1
// (one peer at a time; a new connection replaces the old one) or a
// pseudo-terminal whose other end the program opens as a serial port.
// Nothing here ever binds or connects to anything but the loopback address.

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;

namespace consolesim {

class SimTransport : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SimTransport() override = default;

    virtual bool open(QString *error) = 0;
    // What the start line prints after "listening on ".
    virtual QString address() const = 0;
    virtual bool serial() const = 0;
    virtual void write(const QByteArray &bytes) = 0;
    // Abrupt end of the current connection (fault injection).
    virtual void cut() = 0;
    // Orderly end of the current connection (the disconnect command).
    virtual void closePeer() = 0;

signals:
    void peerConnected(bool serial, QString peer);
    void peerDisconnected();
    void bytesIn(QByteArray bytes);
    // The transport cannot serve any more (the terminal was hung up).
    void finished();
};

class TcpTransport : public SimTransport {
    Q_OBJECT
public:
    explicit TcpTransport(int port, QObject *parent = nullptr);
    bool open(QString *error) override;
    QString address() const override;
    bool serial() const override { return false; }
    void write(const QByteArray &bytes) override;
    void cut() override;
    void closePeer() override;

private:
    void adopt();
    void dropPeer(bool abort);

    int port_;
    QTcpServer *server_ = nullptr;
    QTcpSocket *peer_ = nullptr;
};

class PtyTransport : public SimTransport {
    Q_OBJECT
public:
    explicit PtyTransport(QObject *parent = nullptr);
    ~PtyTransport() override;
    bool open(QString *error) override;
    QString address() const override { return path_; }
    bool serial() const override { return true; }
    void write(const QByteArray &bytes) override;
    void cut() override;
    void closePeer() override {}  // a serial line has no connection to close
    // Announces the line's peer; call once the signals are connected.
    void announce();

private:
    void readMaster();
    void flushPending();
    void hangUp();

    int master_ = -1;
    int slaveKeeper_ = -1;  // keeps the line up while the program has it closed
    QString path_;
    QByteArray pending_;
    QSocketNotifier *readNotifier_ = nullptr;
    QSocketNotifier *writeNotifier_ = nullptr;
};

}  // namespace consolesim
