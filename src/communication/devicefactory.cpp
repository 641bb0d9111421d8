/*
 * Both functions create their Qt device on the heap without a parent and return it open. The
 * caller then owns it. If opening or connecting fails, the device is deleted and null is returned.
 */
#include "devicefactory.h"

#include <QSerialPort>
#include <QTcpSocket>

namespace communication {

QIODevice *QtDeviceFactory::openSerial(const QString &portName)
{
    auto *port = new QSerialPort;
    port->setPortName(portName);
    if (!port->open(QIODevice::ReadWrite)) {
        delete port;
        return nullptr;
    }
    // These settings are applied only after a successful open, and the results of the setter calls
    // are not checked.
    port->setBaudRate(BaudRate, QSerialPort::AllDirections);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    return port;
}

QIODevice *QtDeviceFactory::connectTcp(const QString &host, quint16 port, int timeoutMs)
{
    auto *socket = new QTcpSocket;
    socket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    // This call blocks the calling thread for up to timeoutMs.
    if (!socket->waitForConnected(timeoutMs)) {
        delete socket;
        return nullptr;
    }
    return socket;
}

}  // namespace communication
