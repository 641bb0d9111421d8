#pragma once
// Fixture of the stereo and digital input page tests: a host window with the
// shared chart and one page, a recorder of the frames it emits, and the
// payload helpers and distinctive record of the mono page's tests.

#include "tst_inputview_common.h"

#include "digitalview.h"
#include "stereoview.h"

#define STEREOVIEW_FORM_HEADER "ui_stereoview.h"
#include STEREOVIEW_FORM_HEADER
#define DIGITALVIEW_FORM_HEADER "ui_digitalview.h"
#include DIGITALVIEW_FORM_HEADER

namespace InputPagesTest {

using InputViewTest::bytes;
using InputViewTest::fillRecord;
using InputViewTest::payloadOf;
using InputViewTest::resetStore;
using InputViewTest::u;

template <typename Page>
struct PageFixture {
    QWidget host;
    Chartview *chart;
    Page *page;
    decltype(page->form()) ui;
    QSignalSpy frames;
    QSignalSpy relayed;
    RecordingUiServices services;
    ScopedUiServices scope{&services};

    PageFixture()
        : chart(new Chartview(&host)),
          page(new Page(chart, &host)),
          ui(page->form()),
          frames(page, SIGNAL(CommunicationWrite(QByteArray, QByteArray))),
          relayed(page, SIGNAL(synchronized(int, int, int)))
    {
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(chart);
        layout->addWidget(page);
        chart->setMinimumHeight(150);
        host.resize(1200, 560);
    }

    void load(int item)
    {
        selectedItem = item;
        page->LoadChannel(item);
        frames.clear();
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

using StereoFixture = PageFixture<StereoView>;
using DigitalFixture = PageFixture<DigitalView>;

inline QByteArray tables()
{
    return QByteArray(reinterpret_cast<const char *>(channelTable), sizeof channelTable);
}

// The channel tables with one item's record taken from `other`.
inline QByteArray withRecordFrom(const QByteArray &now, const QByteArray &other, int item)
{
    QByteArray out = now;
    ChannelRecord *rec = reinterpret_cast<ChannelRecord *>(out.data()) + item;
    *rec = *(reinterpret_cast<const ChannelRecord *>(other.constData()) + item);
    return out;
}

}  // namespace InputPagesTest

#include <QAbstractSlider>
#include <QDoubleSpinBox>

namespace InputPagesTest {

// One object of a form census: its class, and for sliders and spin boxes
// the range and value; for texts the form's (untranslated) text.
struct CensusRow {
    const char *object;
    const char *className;
    double minimum;
    double maximum;
    double value;
    const char *text;  // nullptr: not checked
};

// With VANTREL_SHOT_DIR set, a picture of the widget for looking at.
inline void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("VANTREL_SHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

inline void checkCensus(QWidget *page, const CensusRow &row)
{
    QObject *o = page->findChild<QObject *>(QLatin1String(row.object));
    QVERIFY2(o, row.object);
    QVERIFY2(o->inherits(row.className), row.object);
    if (auto *s = qobject_cast<QAbstractSlider *>(o)) {
        QCOMPARE(double(s->minimum()), row.minimum);
        QCOMPARE(double(s->maximum()), row.maximum);
        QCOMPARE(double(s->value()), row.value);
    } else if (auto *d = qobject_cast<QDoubleSpinBox *>(o)) {
        QCOMPARE(d->minimum(), row.minimum);
        QCOMPARE(d->maximum(), row.maximum);
        QCOMPARE(d->value(), row.value);
    }
    if (row.text) {
        const QVariant text = o->property("text");
        QVERIFY2(text.isValid(), row.object);
        QCOMPARE(text.toString(), QString::fromUtf8(row.text));
    }
}

}  // namespace InputPagesTest
