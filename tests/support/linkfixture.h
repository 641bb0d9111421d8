#pragma once
// The process-wide link, open over an in-memory device that never ticks
// (nothing is resent or given up behind a test's back): for pages and dialogs
// that edit only while the link is up.
#include "communicationexecute.h"
#include "memorydevice.h"

#include <QMetaObject>
#include <QString>

#include <memory>

namespace LinkFixture {

inline communication::CommunicationExecute *link() { return communication::CommunicationExecute::instance(); }

inline void open()
{
    if (link()->isOpen())
        return;
    link()->setDeviceFactory(std::make_shared<communication::MemoryDeviceFactory>());
    link()->setManualTick(true);
    QMetaObject::invokeMethod(link(), "init", Qt::BlockingQueuedConnection, Q_ARG(QString, QStringLiteral("127.0.0.1")),
                              Q_ARG(int, 18080));
}

inline void close() { QMetaObject::invokeMethod(link(), "Close", Qt::BlockingQueuedConnection); }

}  // namespace LinkFixture
