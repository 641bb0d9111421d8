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
    QIODevice *device = io;
    if (!device)
        return;
    // Signals off before the flush: a hung-up serial line reports its error from
    // inside flush(), which would close the link again from within this close.
    io = nullptr;
    device->disconnect();
    if (auto *socket = qobject_cast<QAbstractSocket *>(device))
        socket->flush();
    else if (auto *port = qobject_cast<QSerialPort *>(device))
        port->flush();
    device->close();
    // Deferred: close() may run inside one of the device's own signals (a lost
    // serial adapter reports itself that way).
    device->deleteLater();
}

}  // namespace communication
