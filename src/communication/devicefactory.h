#pragma once
// Where the link gets its device from. The program uses the Qt devices; tests
// hand the link one end of an in-memory pair (memorydevice.h).

#include <QIODevice>
#include <QString>

namespace communication {

class DeviceFactory {
public:
    virtual ~DeviceFactory() = default;
    // An open serial port at 115200 baud, 8 data bits, no parity, one stop bit,
    // no flow control; null when the port cannot be opened.
    virtual QIODevice *openSerial(const QString &portName) = 0;
    // A connected TCP socket; null when the connection is not made within
    // `timeoutMs` (the call blocks that long at most).
    virtual QIODevice *connectTcp(const QString &host, quint16 port, int timeoutMs) = 0;
};

class QtDeviceFactory : public DeviceFactory {
public:
    static constexpr qint32 BaudRate = 115200;

    QIODevice *openSerial(const QString &portName) override;
    QIODevice *connectTcp(const QString &host, quint16 port, int timeoutMs) override;
};

}  // namespace communication
