#pragma once
// What the page tests share: texts and frame payloads as the tests write
// them, a picture for looking at, and the host window the console page
// container gives a page on the shared chart, with a recorder of the frames
// the page emits and of the echoes it relays.
#include "chartview.h"
#include "frame.h"
#include "uiservices.h"

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <initializer_list>

namespace PageTesting {

inline QString u(const char *text) { return QString::fromUtf8(text); }

// The payload of a console frame (between the length and the sum).
inline QByteArray payloadOf(const QByteArray &frame)
{
    if (frame.size() < Frame::Overhead)
        return QByteArray();
    const int length = (uint8_t(frame[Frame::LengthOffset]) << 8) | uint8_t(frame[Frame::LengthOffset + 1]);
    return frame.mid(Frame::PayloadOffset, length - 1);
}

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v & 0xFF));
    return b;
}

// With VANTREL_SHOT_DIR set, a picture of the widget for looking at.
inline void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Host window, chart and page, like the console page container holds them.
template <typename Page>
struct ChartPageHost {
    QWidget host;
    Chartview *chart;
    Page *page;
    decltype(page->form()) ui;
    QSignalSpy frames;
    QSignalSpy relayed;
    RecordingUiServices services;
    ScopedUiServices scope{&services};

    ChartPageHost() : ChartPageHost([](Chartview *c, QWidget *h) { return new Page(c, h); }) {}

    // `make` builds the page on the chart as a child of the host; the page
    // relays its echoes through `relaySignal`.
    template <typename Make>
    explicit ChartPageHost(Make make, const char *relaySignal = SIGNAL(synchronized(int, int, int)),
                           const QSize &size = QSize(1200, 560))
        : chart(new Chartview(&host)),
          page(make(chart, &host)),
          ui(page->form()),
          frames(page, SIGNAL(CommunicationWrite(QByteArray, QByteArray))),
          relayed(page, relaySignal)
    {
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(chart);
        layout->addWidget(page);
        chart->setMinimumHeight(150);
        host.resize(size);
    }

    // Shows the window and makes it active, for focus and layout tests.
    bool showActive()
    {
        host.show();
        QApplication::setActiveWindow(&host);
        return QTest::qWaitForWindowActive(&host);
    }

    QList<QByteArray> payloads() const
    {
        QList<QByteArray> list;
        for (const QList<QVariant> &args : frames)
            list << payloadOf(args.at(1).toByteArray());
        return list;
    }
    QByteArray lastPayload() const { return frames.isEmpty() ? QByteArray() : payloads().last(); }

    template <typename T>
    T *get(const char *name) const
    {
        return page->template findChild<T *>(QLatin1String(name));
    }
};

}  // namespace PageTesting
