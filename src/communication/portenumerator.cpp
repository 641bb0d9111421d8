/*
 * Picks, from the system's serial ports, those whose description names the adapter, keeping the
 * system's order.
 */
#include "portenumerator.h"

#include <QSerialPortInfo>

namespace communication {

QStringList SystemPortEnumerator::matching(const QList<QPair<QString, QString>> &ports)
{
    QStringList names;
    for (const auto &port : ports) {
        // A substring match, so a longer description containing "CH340" matches, but "ch340" does
        // not.
        if (port.second.contains(QLatin1String(AdapterDescription), Qt::CaseSensitive))
            names.append(port.first);
    }
    return names;
}

QStringList SystemPortEnumerator::candidates() const
{
    QList<QPair<QString, QString>> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ports.append({info.portName(), info.description()});
    return matching(ports);
}

}  // namespace communication
