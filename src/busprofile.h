#pragma once
// What the bus page profiles (AUX, MAIN, unit output) start from: the
// limiter and delay edits, the EQ, limiter and phase switches, the echoes of
// the filters, EQ and limiter, and the captions of those sections. Each page
// then adds or replaces what is its own.

#include "buspage.h"

BusPage::Profile baseBusProfile(BusPage::BusKind kind, int bands, int newerDelayMax);
// The captions the console's own bus pages (AUX and MAIN) add: the EQ and
// limiter tabs, the output gain and the knee buttons.
void addConsoleBusTexts(BusPage::Profile &p);
