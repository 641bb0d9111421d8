#pragma once
// Shared fixture of the bus page tests: a host window holding the shared
// chart and one bus page, a recorder of the frames it emits and of the echoes
// it relays, and an output record filled with distinctive values.

#include "alldata.h"
#include "bridge.h"
#include "buildcodes.h"
#include "chartview.h"
#include "copyview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputsheets.h"
#include "mainoutputview.h"
#include "outputview.h"
#include "pagetesting.h"
#include "storefixture.h"
#include "stylesheets.h"
#include "uiservices.h"

#define OUTPUTVIEW_FORM_HEADER "ui_outputview.h"
#include OUTPUTVIEW_FORM_HEADER
#define MAINOUTPUTVIEW_FORM_HEADER "ui_mainoutputview.h"
#include MAINOUTPUTVIEW_FORM_HEADER

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace BusPageTest {

using PageTesting::bytes;
using PageTesting::payloadOf;
using PageTesting::saveShot;
using PageTesting::u;

// Store as the main window leaves it after building its pages.
inline void resetStore(int model)
{
    StoreFixture::reset(model);
    AllData::loadConsoleDefaults();
    generationFlag = 0;
}

// A record nobody would mistake for the defaults.
inline void fillBus(int item)
{
    OutputRecord &r = *Store::output(item);
    r[OutputWord::Pan] = 150;
    r[OutputWord::LowCutFreq] = 100;
    r[OutputWord::HighCutFreq] = 12000;
    r[OutputWord::LowCutType] = 2;
    r[OutputWord::HighCutType] = 4;
    r[OutputWord::EqOn] = 127;
    for (int b = 0; b < OutputWord::MaxBands; ++b) {
        r[OutputWord::EqGain + b] = 90 + 3 * b;
        r[OutputWord::EqQ + b] = 10 + b;
        r[OutputWord::EqFreq + b] = 40 + 500 * b;
    }
    r[OutputWord::Phase] = 0;
    r[OutputWord::DelayLeft] = 80;
    r[OutputWord::DelayRight] = 90;
    r[OutputWord::LimThreshold] = 40;
    r[OutputWord::LimRatio] = 50;
    r[OutputWord::LimAttack] = 127;
    r[OutputWord::LimRelease] = 60;
    r[OutputWord::LimOn] = 0;
    r[OutputWord::LimOutGain] = 215;
    r[OutputWord::LimKnee] = 1;
    r[OutputWord::FreqShift] = 3;
    r[OutputWord::ToLeft] = 127;
    r[OutputWord::ToRight] = 0;
}

inline QByteArray outputTables()
{
    return QByteArray(reinterpret_cast<const char *>(outputTable), sizeof outputTable);
}

// A bus page on the shared chart; a load leaves the recorders empty.
template <typename Page>
struct Fixture : PageTesting::ChartPageHost<Page> {
    void load(int item)
    {
        selectedItem = item;
        this->page->LoadChannel(item);
        this->frames.clear();
        this->relayed.clear();
    }

    // Every frame's check must carry that frame's own sequence byte.
    bool checksMatch() const
    {
        for (const QList<QVariant> &args : this->frames) {
            const QByteArray check = args.at(0).toByteArray();
            const QByteArray frame = args.at(1).toByteArray();
            if (check.size() != Frame::AckSize || frame.size() < Frame::Overhead)
                return false;
            if (check.left(3) != bytes({0x65, 0x82, 0x48}) || check[3] != frame[Frame::SequenceOffset])
                return false;
        }
        return true;
    }

    QString text(const char *name) const
    {
        QObject *o = this->page->template findChild<QObject *>(QLatin1String(name));
        return o ? o->property("text").toString() : QStringLiteral("<no object>");
    }
};

using AuxFixture = Fixture<OutputView>;
using MainFixture = Fixture<MainOutputView>;

}  // namespace BusPageTest
