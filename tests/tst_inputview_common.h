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
#include "pagetesting.h"
#include "storefixture.h"
#include "uiservices.h"

#define INPUTVIEW_FORM_HEADER "ui_inputview.h"
#include INPUTVIEW_FORM_HEADER

#include <QtTest>

namespace InputViewTest {

using PageTesting::bytes;
using PageTesting::payloadOf;
using PageTesting::u;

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

// An input page on the shared chart; a load leaves the recorders empty.
template <typename Page>
struct PageFixture : PageTesting::ChartPageHost<Page> {
    void load(int item)
    {
        selectedItem = item;
        this->page->LoadChannel(item);
        this->frames.clear();
    }
};

using Fixture = PageFixture<InputView>;

// Store as the main window leaves it after building its pages.
inline void resetStore(int model)
{
    StoreFixture::reset(model);
    AllData::loadConsoleDefaults();
}

}  // namespace InputViewTest
