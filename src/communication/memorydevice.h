#pragma once
// An in-memory byte pipe with two ends, for driving the link without hardware:
// what one end writes, the other end reads. Both ends are polled (the link reads
// on its tick), so no readyRead is emitted. Either end may be deleted first;
// the other then reads what is left and writes into nothing.

#include "devicefactory.h"

#include <QIODevice>
#include <QStringList>
#include <memory>
#include <vector>

namespace communication {

class MemoryDevice : public QIODevice {
    Q_OBJECT
public:
    // Two connected ends, both open for reading and writing, without parents.
    static std::pair<MemoryDevice *, MemoryDevice *> createPair();
    ~MemoryDevice() override;

    bool isSequential() const override { return true; }
    void close() override;
    qint64 bytesAvailable() const override;
    // True while the other end exists and is open.
    bool peerOpen() const;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    struct Pipe;
    MemoryDevice(std::shared_ptr<Pipe> pipe, int side);
    std::shared_ptr<Pipe> pipe_;
    int side_;
};

// Hands the link one end of a fresh pair for every open and keeps the other end
// (the console's) for the test.
class MemoryDeviceFactory : public DeviceFactory {
public:
    MemoryDeviceFactory();
    ~MemoryDeviceFactory() override;

    QIODevice *openSerial(const QString &portName) override;
    QIODevice *connectTcp(const QString &host, quint16 port, int timeoutMs) override;

    // Serial port names that open; empty means every name opens.
    void setSerialPorts(const QStringList &names) { serialPorts_ = names; }
    void setSerialAvailable(bool on) { serialAvailable_ = on; }
    void setTcpAvailable(bool on) { tcpAvailable_ = on; }

    // The console's end of the most recent pair (owned by the factory), or null.
    MemoryDevice *peer() const { return peers_.empty() ? nullptr : peers_.back().get(); }
    int opens() const { return int(peers_.size()); }
    QString lastSerialPort() const { return lastSerialPort_; }
    QString lastHost() const { return lastHost_; }
    quint16 lastPort() const { return lastPort_; }

private:
    QIODevice *newPair();

    std::vector<std::unique_ptr<MemoryDevice>> peers_;
    QStringList serialPorts_;
    bool serialAvailable_ = true;
    bool tcpAvailable_ = true;
    QString lastSerialPort_;
    QString lastHost_;
    quint16 lastPort_ = 0;
};

}  // namespace communication
