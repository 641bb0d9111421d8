/*
 * Pairs two QIODevice ends over one shared, mutex-guarded pipe: each end's writes land in the
 * other end's inbox, and its reads drain its own. The factory builds a pair for every open it
 * allows, returns one end and keeps the other. Closing or deleting an end marks its side closed,
 * so the other end's writes are dropped while its inbox still drains.
 */
#include "memorydevice.h"

#include <QMutex>
#include <QMutexLocker>
#include <cstring>

namespace communication {

// inbox[s] holds the bytes end s has not read yet.
struct MemoryDevice::Pipe {
    mutable QMutex mutex;
    QByteArray inbox[2];
    bool open[2] = {true, true};
};

std::pair<MemoryDevice *, MemoryDevice *> MemoryDevice::createPair()
{
    // Shared by both ends, so the pipe outlives whichever end is deleted first.
    auto pipe = std::make_shared<Pipe>();
    auto *a = new MemoryDevice(pipe, 0);
    auto *b = new MemoryDevice(pipe, 1);
    return {a, b};
}

MemoryDevice::MemoryDevice(std::shared_ptr<Pipe> pipe, int side) : pipe_(std::move(pipe)), side_(side)
{
    QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

MemoryDevice::~MemoryDevice()
{
    QMutexLocker lock(&pipe_->mutex);
    pipe_->open[side_] = false;
}

void MemoryDevice::close()
{
    {
        QMutexLocker lock(&pipe_->mutex);
        pipe_->open[side_] = false;
    }
    QIODevice::close();
}

bool MemoryDevice::peerOpen() const
{
    QMutexLocker lock(&pipe_->mutex);
    return pipe_->open[1 - side_];
}

qint64 MemoryDevice::bytesAvailable() const
{
    QMutexLocker lock(&pipe_->mutex);
    return pipe_->inbox[side_].size() + QIODevice::bytesAvailable();
}

qint64 MemoryDevice::readData(char *data, qint64 maxSize)
{
    QMutexLocker lock(&pipe_->mutex);
    QByteArray &in = pipe_->inbox[side_];
    const int n = int(qMin<qint64>(maxSize, in.size()));
    std::memcpy(data, in.constData(), size_t(n));
    in.remove(0, n);
    // An empty inbox yields 0, never -1, even after the peer has closed.
    return n;
}

qint64 MemoryDevice::writeData(const char *data, qint64 size)
{
    QMutexLocker lock(&pipe_->mutex);
    if (pipe_->open[1 - side_])
        pipe_->inbox[1 - side_].append(data, int(size));
    // Reports every byte as written even when the peer is closed and they were dropped.
    return size;
}

MemoryDeviceFactory::MemoryDeviceFactory() = default;
MemoryDeviceFactory::~MemoryDeviceFactory() = default;

QIODevice *MemoryDeviceFactory::newPair()
{
    auto ends = MemoryDevice::createPair();
    peers_.emplace_back(ends.second);
    return ends.first;
}

QIODevice *MemoryDeviceFactory::openSerial(const QString &portName)
{
    lastSerialPort_ = portName;
    // An empty port list lets any name open; the name is recorded before this check, so a refused
    // open shows too.
    if (!serialAvailable_ || (!serialPorts_.isEmpty() && !serialPorts_.contains(portName)))
        return nullptr;
    return newPair();
}

QIODevice *MemoryDeviceFactory::connectTcp(const QString &host, quint16 port, int)
{
    lastHost_ = host;
    lastPort_ = port;
    if (!tcpAvailable_)
        return nullptr;
    return newPair();
}

}  // namespace communication
