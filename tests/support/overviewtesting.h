#pragma once
// What the overview page tests (the console's and the expander units') share:
// the page in a host window with a recorder of what it emits and services
// that answer questions without blocking, the switch looks, and a data
// column over the models.
#include "pagetesting.h"
#include "selectsheets.h"
#include "store.h"

#include <QToolButton>

namespace OverviewTesting {

using PageTesting::bytes;
using PageTesting::payloadOf;
using PageTesting::u;

template <typename Page>
struct OverviewHost {
    QWidget host;
    Page *page;
    decltype(page->form()) ui;
    QSignalSpy frames;
    QSignalSpy entered;
    RecordingUiServices services;
    ScopedUiServices scope{&services};

    // `make` builds the page on the host after preparing the store.
    template <typename Make>
    OverviewHost(Make make, const QSize &size)
        : page(make(&host)),
          ui(page->form()),
          frames(page, SIGNAL(CommunicationWrite(QByteArray, QByteArray))),
          entered(page, SIGNAL(enterInterface(int)))
    {
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        host.resize(size);
    }

    QList<QByteArray> payloads() const
    {
        QList<QByteArray> list;
        for (const QList<QVariant> &args : frames)
            list << payloadOf(args.at(1).toByteArray());
        return list;
    }
    template <typename T>
    T *get(const QString &name) const { return page->template findChild<T *>(name); }
    QString sheet(const QString &name) const { return get<QWidget>(name)->styleSheet(); }
};

const QString MuteOn = QLatin1String(SelectSheet::MuteOn);
const QString PflOn = QLatin1String(SelectSheet::PflOn);
const QString Off = QLatin1String(SelectSheet::SwitchOff);

inline void addModels()
{
    QTest::addColumn<int>("model");
    QTest::newRow("K32") << int(Store::K32);
    QTest::newRow("K24") << int(Store::K24);
    QTest::newRow("K20") << int(Store::K20);
}

}  // namespace OverviewTesting
