#pragma once
// Shared fixture of the mono input page tests: a host window holding the
// shared chart and the page, a recorder of the frames the page emits, and a
// channel record filled with distinctive values.

#include "alldata.h"
#include "bridge_a.h"
#include "bridge_b.h"
#include "buildcodes.h"
#include "copyview.h"
#include "chartview.h"
#include "inputview.h"
#include "storefixture.h"
#include "uiservices.h"

#define INPUTVIEW_FORM_HEADER "ui_inputview.h"
#include INPUTVIEW_FORM_HEADER

#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace InputViewTest {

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

// A record nobody would mistake for the defaults.
inline void fillRecord(int item)
{
    ChannelRecord &r = *Store::channel(item);
    r[ChannelWord::Phantom] = 127;
    r[ChannelWord::Gain] = 48;
    r[ChannelWord::Pad] = 0;
    r[ChannelWord::LowCutFreq] = 100;
    r[ChannelWord::HighCutFreq] = 12000;
    r[ChannelWord::LowCutType] = 2;
    r[ChannelWord::HighCutType] = 4;
    r[ChannelWord::EqOn] = 127;
    const int gains[5] = {100, 110, 120, 130, 140};
    const int qs[5] = {10, 20, 30, 40, 50};
    const int freqs[5] = {60, 250, 1000, 4000, 10000};
    for (int b = 0; b < 5; ++b) {
        r[ChannelWord::EqGain + b] = gains[b];
        r[ChannelWord::EqQ + b] = qs[b];
        r[ChannelWord::EqFreq + b] = freqs[b];
    }
    r[ChannelWord::Band1Shape] = 127;
    r[ChannelWord::Band5Shape] = 0;
    r[ChannelWord::GateThreshold] = 10;
    r[ChannelWord::GateAttack] = 20;
    r[ChannelWord::GateHold] = 30;
    r[ChannelWord::GateRelease] = 40;
    r[ChannelWord::GateOn] = 127;
    r[ChannelWord::CompThreshold] = 40;
    r[ChannelWord::CompRatio] = 50;
    r[ChannelWord::CompAttack] = 127;
    r[ChannelWord::CompRelease] = 60;
    r[ChannelWord::CompOn] = 0;
    r[ChannelWord::CompOutGain] = 215;
    r[ChannelWord::CompKnee] = 1;
    r[ChannelWord::FreqShift] = 3;
    r[ChannelWord::Delay] = 3;
    r[ChannelWord::Phase] = 0;
    r[ChannelWord::Pan] = 150;
    const int fx[4] = {190, 0, 100, 250};
    for (int k = 0; k < 4; ++k)
        r[ChannelWord::FxSend + k] = fx[k];
    for (int n = 0; n < 12; ++n) {
        r[ChannelWord::AuxPrePost + n] = (n % 2) ? 0 : 127;
        r[ChannelWord::AuxSend + n] = 10 * n + 5;
    }
    r[ChannelWord::ToLeft] = 127;
    r[ChannelWord::ToRight] = 0;
    r[ChannelWord::LinkPartner] = 100;
}

inline void link(int a, int b)
{
    (*Store::channel(a))[ChannelWord::LinkPartner] = b;
    (*Store::channel(b))[ChannelWord::LinkPartner] = a;
}

// Host window, chart and page, like the console page container holds them.
struct Fixture {
    QWidget host;
    Chartview *chart;
    InputView *page;
    Ui_InputView *ui;
    QSignalSpy frames;
    RecordingUiServices services;
    ScopedUiServices scope{&services};

    Fixture()
        : chart(new Chartview(&host)),
          page(new InputView(chart, &host)),
          ui(page->form()),
          frames(page, SIGNAL(CommunicationWrite(QByteArray, QByteArray)))
    {
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(chart);
        layout->addWidget(page);
        chart->setMinimumHeight(150);
        host.resize(1200, 560);
    }

    // Shows the window and makes it active, for focus tests.
    bool showActive()
    {
        host.show();
        QApplication::setActiveWindow(&host);
        return QTest::qWaitForWindowActive(&host);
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
        return page->findChild<T *>(QLatin1String(name));
    }
};

// Store as the main window leaves it after building its pages.
inline void resetStore(int model)
{
    StoreFixture::reset(model);
    AllData::loadConsoleDefaults();
}

}  // namespace InputViewTest
