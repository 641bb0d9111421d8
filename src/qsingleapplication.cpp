/*
 * Keeps one instance per user. The constructor first probes for a listening instance over a local
 * socket and sends it the last argument. If one answers, it only flags itself to end. Otherwise it
 * listens under the same name, and each later start that connects makes it emit activateWindow.
 */
#include "qsingleapplication.h"

#include "debuglog.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>

namespace {
const int kProbeTimeoutMs = 1000;
const int kWriteTimeoutMs = 30000;
const int kReadTimeoutMs = 1000;
}  // namespace

QSingleApplication::QSingleApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("lumora"));
    setApplicationName(QStringLiteral("Vantrel"));

    const QStringList args = arguments();
    // With no argument beyond the program's own name, an empty message is sent.
    const QString message = args.size() >= 2 ? args.last() : QString();
    if (notifyRunningInstance(message, kProbeTimeoutMs)) {
        m_isRunning = true;
        return;
    }

    m_localServer = new QLocalServer(this);
    connect(m_localServer, SIGNAL(newConnection()), this, SLOT(newLocalConnection()));
    const QString name = serverName();
    if (m_localServer->listen(name))
        return;
    if (m_localServer->serverError() != QAbstractSocket::AddressInUseError)
        return;
    // The name is taken. Either an instance began listening after our probe (then
    // it is the running one), or a crashed instance left its socket file behind.
    if (notifyRunningInstance(message, kProbeTimeoutMs)) {
        delete m_localServer;
        m_localServer = nullptr;
        m_isRunning = true;
        return;
    }
    // Listening is retried only once the leftover name could be removed.
    if (QLocalServer::removeServer(name)) {
        VLOG(QStringLiteral("removed stale instance socket %1").arg(name));
        m_localServer->listen(name);
    }
}

bool QSingleApplication::isRunning() const
{
    return m_isRunning;
}

QString QSingleApplication::serverName() const
{
    return organizationName() + applicationName();
}

bool QSingleApplication::notifyRunningInstance(const QString &message, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName(), QIODevice::ReadWrite);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QTextStream stream(&socket);
    stream << message;
    stream.flush();
    // The result rests on the connection alone; waiting up to 30 s lets the message leave before
    // the socket is destroyed at return.
    socket.waitForBytesWritten(kWriteTimeoutMs);
    return true;
}

void QSingleApplication::newLocalConnection()
{
    QLocalSocket *socket = m_localServer ? m_localServer->nextPendingConnection() : nullptr;
    if (!socket)
        return;
    // The later instance's argument is read and ignored: any start only raises us.
    socket->waitForReadyRead(kReadTimeoutMs);
    QTextStream stream(socket);
    QString word;
    stream >> word;
    emit activateWindow();
    socket->close();
    socket->deleteLater();
}
