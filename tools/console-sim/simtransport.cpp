#include "simtransport.h"

#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace consolesim {

// ---- TCP on 127.0.0.1 ---------------------------------------------------------

TcpTransport::TcpTransport(int port, QObject *parent) : SimTransport(parent), port_(port) {}

bool TcpTransport::open(QString *error)
{
    server_ = new QTcpServer(this);
    // Loopback only, by construction: there is no option to choose another address.
    if (!server_->listen(QHostAddress::LocalHost, quint16(port_))) {
        *error = server_->errorString();
        return false;
    }
    connect(server_, &QTcpServer::newConnection, this, &TcpTransport::adopt);
    return true;
}

QString TcpTransport::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(server_ ? server_->serverPort() : 0);
}

void TcpTransport::adopt()
{
    while (QTcpSocket *s = server_->nextPendingConnection()) {
        if (peer_)
            dropPeer(true);  // the newest connection wins: a reconnecting program
        peer_ = s;
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(s, &QTcpSocket::readyRead, this, [this, s] {
            if (s == peer_)
                emit bytesIn(s->readAll());
        });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            if (s == peer_) {
                peer_ = nullptr;
                emit peerDisconnected();
            }
            s->deleteLater();
        });
        emit peerConnected(false, QStringLiteral("%1:%2").arg(s->peerAddress().toString()).arg(s->peerPort()));
    }
}

void TcpTransport::dropPeer(bool abort)
{
    QTcpSocket *s = peer_;
    if (!s)
        return;
    peer_ = nullptr;
    emit peerDisconnected();
    if (abort)
        s->abort();
    else
        s->disconnectFromHost();  // writes what is pending first
    if (s->state() == QAbstractSocket::UnconnectedState)
        s->deleteLater();
}

void TcpTransport::write(const QByteArray &bytes)
{
    if (peer_)
        peer_->write(bytes);
}

// The frame that triggers the cut still goes out: an abort would throw away
// what is buffered and make the peer's stack discard what it has not read.
void TcpTransport::cut()
{
    if (peer_)
        peer_->flush();
    dropPeer(false);
}

void TcpTransport::closePeer() { dropPeer(false); }

// ---- Pseudo-terminal -----------------------------------------------------------

namespace {
constexpr int MaxPending = 64 * 1024;
}

PtyTransport::PtyTransport(QObject *parent) : SimTransport(parent) {}

PtyTransport::~PtyTransport()
{
    if (slaveKeeper_ >= 0)
        ::close(slaveKeeper_);
    if (master_ >= 0)
        ::close(master_);
}

bool PtyTransport::open(QString *error)
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    path_ = QString::fromLocal8Bit(ptsname(master_));
    // Raw bytes both ways: no echo, no line editing, no CR/LF translation.
    termios t;
    if (tcgetattr(master_, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(master_, TCSANOW, &t);
    }
    // While nobody holds the other end open, reading the master fails with EIO
    // at once; holding it here keeps the line quiet until the program opens it.
    slaveKeeper_ = ::open(path_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    readNotifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(readNotifier_, &QSocketNotifier::activated, this, &PtyTransport::readMaster);
    writeNotifier_ = new QSocketNotifier(master_, QSocketNotifier::Write, this);
    writeNotifier_->setEnabled(false);
    connect(writeNotifier_, &QSocketNotifier::activated, this, &PtyTransport::flushPending);
    return true;
}

void PtyTransport::announce() { emit peerConnected(true, path_); }

void PtyTransport::readMaster()
{
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) {
            emit bytesIn(QByteArray(buf, int(n)));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        // EIO without our own keeper cannot happen; treat anything else as the end.
        hangUp();
        return;
    }
}

void PtyTransport::write(const QByteArray &bytes)
{
    if (master_ < 0)
        return;
    // Nobody reads a line the program has closed: beyond a bound the bytes are
    // lost, as they would be on a real serial line, instead of piling up here.
    if (pending_.size() + bytes.size() > MaxPending)
        return;
    pending_.append(bytes);
    flushPending();
}

void PtyTransport::flushPending()
{
    while (!pending_.isEmpty() && master_ >= 0) {
        const ssize_t n = ::write(master_, pending_.constData(), size_t(pending_.size()));
        if (n > 0) {
            pending_.remove(0, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;  // the line is full: wait until it drains
    }
    if (writeNotifier_)
        writeNotifier_->setEnabled(!pending_.isEmpty());
}

void PtyTransport::hangUp()
{
    if (master_ < 0)
        return;
    readNotifier_->setEnabled(false);
    writeNotifier_->setEnabled(false);
    if (slaveKeeper_ >= 0) {
        ::close(slaveKeeper_);
        slaveKeeper_ = -1;
    }
    ::close(master_);
    master_ = -1;
    pending_.clear();
    emit peerDisconnected();
    emit finished();
}

void PtyTransport::cut() { hangUp(); }

}  // namespace consolesim
