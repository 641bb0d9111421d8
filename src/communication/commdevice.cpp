#include "commdevice.h"

#include <QAbstractSocket>
#include <QSerialPort>

namespace communication {

void CommDevice::setDevice(int k, QIODevice *device)
{
    close();
    kind = k;
    io = device;
}

void CommDevice::close()
{
    if (!io)
        return;
    if (auto *socket = qobject_cast<QAbstractSocket *>(io))
        socket->flush();
    else if (auto *port = qobject_cast<QSerialPort *>(io))
        port->flush();
    io->disconnect();
    io->close();
    // Deferred: close() may run inside one of the device's own signals (a lost
    // serial adapter reports itself that way).
    io->deleteLater();
    io = nullptr;
}

}  // namespace communication
