/*
 * Test helpers that put one expander unit's input page on a host widget beside a chart, seed a
 * channel's record and byte block with non-default values, and capture the global tables before
 * and after an action. A Fixture is built per unit, and load selects and draws a channel. A test
 * then drives widgets with typeInto and reads the emitted frames through payloads, or checks them
 * against unitFrame. addUnitColumn makes each data-driven test run once for unit 1 and once for
 * unit 2.
 */
#pragma once
// Shared by the tests of the expander units' input channel page: a page of
// either unit on a host with its chart, channels filled so that nobody would
// mistake them for the defaults, and whole-table snapshots.

#include "tst_inputview_common.h"

#include "SlaveFile/slaveA_InputView.h"
#include "SlaveFile/slaveA_mainview.h"
#include "SlaveFile/slaveB_InputView.h"
#include "SlaveFile/slaveB_mainview.h"
#include "SlaveFile/slavesend.h"
#include "containersheets.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputsheets.h"
#include "linkfixture.h"
#include "stylesheets.h"
#define SLAVEINPUTVIEW_FORM_HEADER "ui_slaveinputview.h"
#include SLAVEINPUTVIEW_FORM_HEADER
#define SLAVE_SEND_FORM_HEADER "ui_slave_send.h"
#include SLAVE_SEND_FORM_HEADER

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QTranslator>

#include <cstring>
#include <functional>
#include <memory>

using InputViewTest::bytes;
using InputViewTest::payloadOf;
using InputViewTest::u;


namespace SlaveInputViewTest {

// Units are numbered from 1, so unit 1 reads unitTables[0] and unit 2 reads unitTables[1];
// Snapshot copies exactly two tables, so only 1 and 2 fit.
inline ChannelRecord &unitRecord(int unit, int channel) { return unitTables[unit - 1].channel[channel]; }
inline UnitByteBlock &unitBlock(int unit) { return unitTables[unit - 1].block; }

// A channel nobody would mistake for the defaults, in the record and the block.
inline void fillChannel(int unit, int c)
{
    ChannelRecord &r = unitRecord(unit, c);
    r[ChannelWord::Mute] = 127;
    r[ChannelWord::Pfl] = 0;
    r[ChannelWord::Fader] = 200;
    r[ChannelWord::Phantom] = 127;
    r[ChannelWord::Gain] = 47;
    r[ChannelWord::LowCutFreq] = 80;
    r[ChannelWord::HighCutFreq] = 18000;
    r[ChannelWord::LowCutType] = 2;
    r[ChannelWord::HighCutType] = 9;  // no combo item: drawn as stored, no entry chosen
    r[ChannelWord::EqOn] = 0;
    const int gains[5] = {0, 110, 120, 130, 240};
    const int qs[5] = {7, 20, 30, 40, 150};
    const int freqs[5] = {60, 250, 1000, 4000, 10000};
    for (int b = 0; b < 5; ++b) {
        r[ChannelWord::EqGain + b] = gains[b];
        r[ChannelWord::EqQ + b] = qs[b];
        r[ChannelWord::EqFreq + b] = freqs[b];
    }
    r[ChannelWord::Band1Shape] = 127;
    r[ChannelWord::Band5Shape] = 0;
    r[ChannelWord::GateThreshold] = 32;
    r[ChannelWord::GateAttack] = 20;
    r[ChannelWord::GateHold] = 30;
    r[ChannelWord::GateRelease] = 127;
    r[ChannelWord::GateOn] = 5;  // any non-zero value is on
    r[ChannelWord::CompThreshold] = 56;
    r[ChannelWord::CompRatio] = 50;
    r[ChannelWord::CompAttack] = 1;
    r[ChannelWord::CompRelease] = 127;
    r[ChannelWord::CompOn] = 0;
    r[ChannelWord::Delay] = 7;
    UnitByteBlock &b = unitBlock(unit);
    const int fx[4] = {190, 0, 100, 250};
    for (int k = 0; k < 4; ++k)
        b.effSend(k, c) = uint8_t(fx[k]);
    for (int k = 0; k < 12; ++k) {
        // Even aux buses are switched on and odd ones off; levels follow 10k+5, so bus 3 holds 35
        // and bus 11 holds 115, while bus 0 stays at 0.
        b.auxSwitch(k, c) = (k % 2) ? 0 : 127;
        b.auxLevel(k, c) = uint8_t(k == 0 ? 0 : 10 * k + 5);
    }
    b.monitor(c) = 127;
    b.routeLeft(c) = 127;
    b.routeRight(c) = 0;
    b.pan(c) = 100;
}

// Both units' tables and the console's channel table, for whole-table comparisons.
struct Snapshot {
    UnitTables units[2];
    ChannelRecord console[StoreSize::Channels];
    // The copies are taken when the object is built, so a snapshot made before an action equals
    // one made after only if no byte of either table changed.
    Snapshot()
    {
        std::memcpy(units, unitTables, sizeof units);
        std::memcpy(console, channelTable, sizeof console);
    }
    bool operator==(const Snapshot &o) const
    {
        return std::memcmp(units, o.units, sizeof units) == 0 && std::memcmp(console, o.console, sizeof console) == 0;
    }
};

inline SlaveInputViewBase *makePage(int unit, Chartview *chart, QWidget *parent)
{
    // Any unit other than 1 gets the B page.
    if (unit == 1)
        return new SlaveAInputView(chart, parent);
    return new SlaveBInputView(chart, parent);
}

struct Fixture {
    QWidget host;
    Chartview *chart;
    SlaveInputViewBase *page;
    Ui_SlaveInputView *ui;
    std::unique_ptr<QSignalSpy> frames;
    std::unique_ptr<QSignalSpy> relayed;
    RecordingUiServices services;
    // Declared after services, so it is built once services exists and destroyed before it.
    ScopedUiServices scope{&services};

    // host is declared first and so destroyed last; chart and page are its children and go with
    // it, after the spies are gone.
    explicit Fixture(int unit) : chart(new Chartview(&host))
    {
        page = makePage(unit, chart, &host);
        ui = page->form();
        frames.reset(new QSignalSpy(page, SIGNAL(CommunicationWrite(QByteArray, QByteArray))));
        relayed.reset(new QSignalSpy(page, SIGNAL(synchronized(int, int, int))));
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(chart);
        layout->addWidget(page);
        chart->setMinimumHeight(150);
        host.resize(1200, 560);
    }

    void load(int channel)
    {
        selectedItem = channel;
        page->LoadChannel(channel);
        // Clearing here drops frames sent while loading, so payloads sees only what the test
        // caused afterwards.
        frames->clear();
    }

    QList<QByteArray> payloads() const
    {
        QList<QByteArray> list;
        for (const QList<QVariant> &args : *frames)
            list << payloadOf(args.at(1).toByteArray());
        return list;
    }
};

inline void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    // setText does not emit editingFinished, so the signal is raised by hand to reach whatever is
    // connected to it, as if the user had finished typing.
    emit edit->editingFinished();
}

// The unit's wrapper, then the message.
inline QByteArray unitFrame(int unit, std::initializer_list<int> rest)
{
    // For example unitFrame(2, {x, y}) yields MsgByte::Unit, 2, x, y.
    return bytes({MsgByte::Unit, unit}) + bytes(rest);
}

inline void addUnitColumn()
{
    QTest::addColumn<int>("unit");
    QTest::newRow("A") << 1;
    QTest::newRow("B") << 2;
}

}  // namespace SlaveInputViewTest
