#include "communicationexecute.h"

#include "debuglog.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

namespace communication {

namespace {
QString hex(const QByteArray &bytes) { return QString::fromLatin1(bytes.toHex()); }

QThread *linkThread = nullptr;

// Stops the link thread when the application object goes away, so nothing of
// the link runs while the process tears down.
void stopLinkThread()
{
    if (linkThread) {
        linkThread->quit();
        linkThread->wait(3000);
    }
}
}  // namespace

CommunicationExecute *CommunicationExecute::instance()
{
    static CommunicationExecute *const self = [] {
        auto *link = new CommunicationExecute(std::make_shared<QtDeviceFactory>());
        linkThread = new QThread;
        linkThread->setObjectName(QStringLiteral("link"));
        link->moveToThread(linkThread);  // the poll timer is a child and moves along
        linkThread->start(QThread::TimeCriticalPriority);
        qAddPostRoutine(stopLinkThread);
        return link;
    }();
    return self;
}

CommunicationExecute::CommunicationExecute(std::shared_ptr<DeviceFactory> factory, QObject *parent)
    : QObject(parent), factory_(factory ? std::move(factory) : std::make_shared<QtDeviceFactory>())
{
    pollTimer_ = new QTimer(this);
    pollTimer_->setInterval(TickMs);
    connect(pollTimer_, SIGNAL(timeout()), this, SLOT(timerReadData()));
}

CommunicationExecute::~CommunicationExecute()
{
    device_.reset();
    open_ = false;
}

void CommunicationExecute::setDeviceFactory(std::shared_ptr<DeviceFactory> factory)
{
    QMutexLocker lock(&factoryMutex_);
    factory_ = factory ? std::move(factory) : std::make_shared<QtDeviceFactory>();
}

std::shared_ptr<DeviceFactory> CommunicationExecute::factory()
{
    QMutexLocker lock(&factoryMutex_);
    return factory_;
}

bool CommunicationExecute::pollTimerActive() const { return pollTimer_->isActive(); }

void CommunicationExecute::adoptDevice(int kind, QIODevice *io)
{
    device_ = std::make_unique<CommDevice>();
    device_->setDevice(kind, io);
    ++openings_;
    open_ = true;
    if (!manualTick_)
        pollTimer_->start();
}

void CommunicationExecute::init(const QString &port)
{
    if (device_)
        Close();
    QIODevice *io = factory()->openSerial(port);
    if (!io) {
        emit InitStatus(SerialFailed);
        return;
    }
    adoptDevice(CommDevice::Serial, io);
    if (auto *serial = qobject_cast<QSerialPort *>(io))
        connect(serial, &QSerialPort::errorOccurred, this, &CommunicationExecute::SerialError);
    linkKind_ = SerialLink;
    emit InitStatus(SerialOpen);
    VLOG(QStringLiteral("serialPort Init "));
}

void CommunicationExecute::init(const QString &ip, int port)
{
    if (device_)
        Close();
    VLOG(QStringLiteral("ip") + ip + QStringLiteral("port") + QString::number(port));
    QIODevice *io = factory()->connectTcp(ip, quint16(port), ConnectTimeoutMs);
    if (!io) {
        VLOG(QStringLiteral("can not  connect to network "));
        emit InitStatus(NetworkFailed);
        return;
    }
    adoptDevice(CommDevice::Tcp, io);
    VLOG(QStringLiteral("Network Init "));
    linkKind_ = NetworkLink;
    emit InitStatus(NetworkConnected);
}

void CommunicationExecute::Close()
{
    if (device_) {
        device_->close();
        pollTimer_->stop();
        device_.reset();
        open_ = false;
    }
    queue_.clear();
    receiver_.clear();
    ++closeCount_;
    VLOG(QStringLiteral("comm Close"));
}

void CommunicationExecute::SerialError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ResourceError:
        break;
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::UnknownError:
        // A hung-up line reads as end of file, without an error number of its own:
        // the port classifies whatever number an earlier call left behind, mostly
        // as a read error, and keeps reporting it. Only the line can tell.
        if (device_ && device_->lineHungUp())
            break;
        return;
    default:
        return;
    }
    serialLost();
}

void CommunicationExecute::serialLost()
{
    Close();
    emit exception_signals(SerialLost);
}

void CommunicationExecute::Exception_slot(int code)
{
    if (code != SerialLost)
        return;
    serialLost();
}

void CommunicationExecute::writeToDevice(const QByteArray &bytes)
{
    if (device_ && device_->io && !bytes.isEmpty())
        device_->io->write(bytes);
}

void CommunicationExecute::onWrite(const QByteArray &data)
{
    VLOG(QStringLiteral("发送的数据：") + hex(data));
    writeToDevice(data);
}

void CommunicationExecute::onWrite(const QByteArray &check, const QByteArray &data)
{
    if (data.size() > BatchThreshold && linkKind_ == SerialLink) {
        dataBatchesWrite(data);
        return;
    }
    enqueueWrite(check, data);
}

void CommunicationExecute::enqueueWrite(const QByteArray &check, const QByteArray &frame)
{
    if (!device_)
        return;
    QByteArray toWrite;
    if (!queue_.enqueue(check, frame, &toWrite)) {
        VLOG(QStringLiteral("empty frame not queued"));
        return;
    }
    writeToDevice(toWrite);
}

void CommunicationExecute::dataBatchesWrite(const QByteArray &data)
{
    if (!device_)
        return;
    const QVector<BuiltFrame> slices = FrameAssembly::batchFrames(data);
    if (slices.isEmpty()) {
        VLOG(QStringLiteral("frame too long for batch frames: ") + QString::number(data.size()));
        return;
    }
    for (const BuiltFrame &slice : slices)
        enqueueWrite(slice.check, slice.frame);
}

void CommunicationExecute::handleAck(const QByteArray &ack, bool fromDevice)
{
    QByteArray next;
    if (!queue_.acknowledge(ack, &next))
        return;  // late, repeated or for another frame
    if (next.isEmpty())
        return;
    if (fromDevice)
        VLOG(QStringLiteral("数据写入") + hex(next));
    writeToDevice(next);
}

void CommunicationExecute::processReceived(const QByteArray &data)
{
    if (data.isEmpty())
        return;
    const quint64 closes = closeCount_;
    const QVector<ReceivedItem> items = receiver_.feed(data);
    for (const ReceivedItem &item : items) {
        if (closeCount_ != closes)
            return;  // closed by a slot connected to response()
        if (item.kind == ReceivedItem::Ack) {
            handleAck(item.bytes, true);
            continue;
        }
        if (item.sequence != 0)
            writeToDevice(ackFor(item.sequence));  // before the payload is handed on
        emit response(item.bytes);
    }
}

void CommunicationExecute::dataBatches(const QByteArray &stream)
{
    VLOG(QStringLiteral("分批粘合后：") + hex(stream));
    if (stream.isEmpty())
        return;
    // A buffer of its own: a partial frame in the live receive buffer is left alone,
    // and nothing of this stream is left behind. Its slices were acknowledged when
    // they arrived, and acknowledgement bytes inside it are data, not answers.
    FrameReceiver joined;
    const quint64 closes = closeCount_;
    const QVector<ReceivedItem> items = joined.feed(stream);
    for (const ReceivedItem &item : items) {
        if (closeCount_ != closes)
            return;
        if (item.kind != ReceivedItem::Frame)
            continue;
        VLOG(QStringLiteral("经过分批处理处"));
        emit response(item.bytes);
    }
    if (joined.pending() > 0)
        VLOG(QStringLiteral("incomplete frame at the end of a batch: ") + QString::number(joined.pending()));
}

void CommunicationExecute::tick()
{
    if (!device_)
        return;
    queue_.beginTick();
    // Only what is there: readAll() would allocate a 16 KB chunk on every tick.
    const qint64 available = device_->io->bytesAvailable();
    if (available > 0)
        processReceived(device_->io->read(available));
    // Also asked here, not only when the port reports an error: a hang-up must
    // not wait for a read or write that may never come.
    if (device_ && device_->kind == CommDevice::Serial && device_->lineHungUp()) {
        serialLost();
        return;
    }
    resendOnTimeout();
}

void CommunicationExecute::timerReadData() { tick(); }

void CommunicationExecute::resendOnTimeout()
{
    if (!device_)
        return;
    QByteArray frame;
    switch (queue_.endTick(&frame)) {
    case SendQueue::Step::None:
        break;
    case SendQueue::Step::Resend:
        writeToDevice(frame);
        VLOG(QStringLiteral("数据重发：") + hex(frame));
        break;
    case SendQueue::Step::GiveUp:
        VLOG(QStringLiteral("超时数据：") + hex(frame));
        Close();
        emit exception_signals(AckGivenUp);
        break;
    }
}

}  // namespace communication
