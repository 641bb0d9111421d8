#include "commdevice.h"

#include <QAbstractSocket>
#include <QSerialPort>

#ifndef _WIN32
#include <cerrno>
#include <poll.h>
#endif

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

bool CommDevice::lineHungUp() const
{
#ifndef _WIN32
    auto *port = qobject_cast<QSerialPort *>(io);
    if (!port || !port->isOpen() || port->handle() < 0)
        return false;
    pollfd line{int(port->handle()), POLLIN, 0};
    int ready;
    do
        ready = ::poll(&line, 1, 0);
    while (ready < 0 && errno == EINTR);
    return ready > 0 && (line.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
#else
    return false;  // the port reports a lost adapter as a resource error there
#endif
}

}  // namespace communication
