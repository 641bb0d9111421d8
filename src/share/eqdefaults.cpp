/*
 * Finds an item's EQ gain, frequency and Q arrays on the console or on an expander unit, loads the
 * built-in defaults into them, and builds the frames that report the reset. `of` locates the
 * record, and `load` and `reset` both go through it, so an item with no EQ record gives false or
 * no frames.
 */
#include "eqdefaults.h"

#include "buildcodes.h"
#include "recordlayout.h"
#include "store.h"
#include "storedefaults.h"

#include <algorithm>

namespace {

constexpr int InputBands = 5;
constexpr int AuxBands = 15;
constexpr int UnitOutputBands = 11;

template <class Record>
EqDefaults::Arrays arraysOf(Record &r, int gain, int freq, int q, int bands)
{
    // Pointers to the first band word of each array; the later bands sit at the following words,
    // as `r[EqGain + b]` elsewhere assumes.
    return {&r[gain], &r[freq], &r[q], bands};
}

}  // namespace

EqDefaults::Arrays EqDefaults::of(Side side, int item)
{
    // The side maps to 0 for the console and to 1 or 2 for a unit; any other value has no record.
    const int unit = static_cast<int>(side);
    if (unit < 0 || unit > 2)
        return {};
    // The kinds are tried in this order: channel, effect return, output. The first record found
    // decides the band count.
    if (ChannelRecord *c = unit ? Store::unitChannel(unit, item) : Store::channel(item))
        return arraysOf(*c, ChannelWord::EqGain, ChannelWord::EqFreq, ChannelWord::EqQ, InputBands);
    if (FxReturnRecord *f = unit ? Store::unitFxReturn(unit, item) : Store::fxReturn(item))
        return arraysOf(*f, FxWord::EqGain, FxWord::EqFreq, FxWord::EqQ, InputBands);
    if (OutputRecord *o = unit ? Store::unitOutput(unit, item) : Store::output(item)) {
        // A unit output has 11 bands; on the console, MAIN has MaxBands and an AUX bus has 15.
        const int bands = unit ? UnitOutputBands : (item == mainItem ? int(OutputWord::MaxBands) : AuxBands);
        return arraysOf(*o, OutputWord::EqGain, OutputWord::EqFreq, OutputWord::EqQ, bands);
    }
    return {};
}

bool EqDefaults::load(Side side, int item)
{
    const Arrays eq = of(side, item);
    if (!eq.bands)
        return false;
    StoreDefaults::loadDefaultEq(eq.gains, eq.freqs, eq.qs, eq.bands);
    return true;
}

QVector<BuiltFrame> EqDefaults::reset(Side side, int item)
{
    QVector<BuiltFrame> frames;
    if (side == Side::Console) {
        load(side, item);
        const BuiltFrame built = FrameBuilder::buildFrame(side, BuildCode::EqReset, MsgByte::EqReset, item, -1);
        if (!built.frame.isEmpty())
            frames.append(built);
        return frames;
    }

    const Arrays eq = of(side, item);
    if (!eq.bands)
        return frames;
    // Snapshot of the old values, so that only bands the defaults actually changed produce frames.
    int gains[OutputWord::MaxBands], freqs[OutputWord::MaxBands], qs[OutputWord::MaxBands];
    std::copy(eq.gains, eq.gains + eq.bands, gains);
    std::copy(eq.freqs, eq.freqs + eq.bands, freqs);
    std::copy(eq.qs, eq.qs + eq.bands, qs);
    StoreDefaults::loadDefaultEq(eq.gains, eq.freqs, eq.qs, eq.bands);
    for (int band = 0; band < eq.bands; ++band) {
        if (eq.gains[band] == gains[band] && eq.freqs[band] == freqs[band] && eq.qs[band] == qs[band])
            continue;
        const BuiltFrame built = FrameBuilder::buildFrame(side, BuildCode::EqBand, item, band, -1);
        if (!built.frame.isEmpty())
            frames.append(built);
    }
    return frames;
}
