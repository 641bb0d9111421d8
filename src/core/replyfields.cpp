/*
 * Defines the simple parameter rows and applies one of them. For each item class, a row names the
 * word or byte that takes the value, or -1 where the class has no field. consoleFieldRow and
 * unitFieldRow look a row up by its code, and applyFieldRow writes the value into the first class
 * that holds the item. The console table adds DCA bytes and stereo-partner copies. The unit table
 * has neither, narrows phantom and gain to inputs 1-16, gives row 24 no channel field and has no
 * rows 23 or 58.
 */
#include "replytargets.h"

namespace ReplyTargets {
namespace {
namespace CW = ChannelWord;
namespace FW = FxWord;
namespace OW = OutputWord;
// Marks a class that has no field in the row; applyFieldRow skips such classes.
constexpr int None = -1;

// id, channel word, mono/inputs 1-16 only, FX word, output word, AUX only, DCA byte, 16-bit, partner copy
const FieldRow consoleRows[] = {
    {1, CW::Fader, false, FW::Fader, OW::Fader, false, DcaByte::Fader, false, true},
    {2, CW::Mute, false, FW::Mute, OW::Mute, false, DcaByte::Mute, false, true},
    {3, CW::Pfl, false, FW::Pfl, OW::Pfl, false, None, false, true},
    {4, CW::LowCutFreq, false, FW::LowCutFreq, OW::LowCutFreq, false, None, true, true},
    {5, CW::HighCutFreq, false, FW::HighCutFreq, OW::HighCutFreq, false, None, true, true},
    {6, CW::LowCutType, false, FW::LowCutType, OW::LowCutType, false, None, false, true},
    {7, CW::HighCutType, false, FW::HighCutType, OW::HighCutType, false, None, false, true},
    {8, CW::EqOn, false, FW::EqOn, OW::EqOn, false, None, false, true},
    {10, CW::CompOn, false, None, OW::LimOn, false, None, false, true},
    {12, CW::GateOn, false, None, None, false, None, false, true},
    {16, CW::Pan, false, None, OW::Pan, false, None, false, false},
    {22, CW::Phantom, false, None, None, false, None, false, true},
    {23, CW::FreqShift, true, None, OW::FreqShift, true, None, false, false},
    {24, CW::Phase, false, None, OW::Phase, false, None, false, false},
    {25, CW::Gain, false, None, None, false, None, false, true},
    {58, CW::Pad, true, None, None, false, None, false, false},
};

const FieldRow unitRows[] = {
    {1, CW::Fader, false, FW::Fader, OW::Fader, false, None, false, false},
    {2, CW::Mute, false, FW::Mute, OW::Mute, false, None, false, false},
    {3, CW::Pfl, false, FW::Pfl, OW::Pfl, false, None, false, false},
    {4, CW::LowCutFreq, false, FW::LowCutFreq, OW::LowCutFreq, false, None, true, false},
    {5, CW::HighCutFreq, false, FW::HighCutFreq, OW::HighCutFreq, false, None, true, false},
    {6, CW::LowCutType, false, FW::LowCutType, OW::LowCutType, false, None, false, false},
    {7, CW::HighCutType, false, FW::HighCutType, OW::HighCutType, false, None, false, false},
    {8, CW::EqOn, false, FW::EqOn, OW::EqOn, false, None, false, false},
    {10, CW::CompOn, false, None, OW::LimOn, false, None, false, false},
    {12, CW::GateOn, false, None, None, false, None, false, false},
    {16, CW::Pan, false, None, OW::Pan, false, None, false, false},
    {22, CW::Phantom, true, None, None, false, None, false, false},
    {24, None, false, None, OW::Phase, false, None, false, false},
    {25, CW::Gain, true, None, None, false, None, false, false},
};

// A linear search that returns the first row with the id, or null. A null from consoleFieldRow
// tells the echo path that the code is not a simple row.
template <int N>
const FieldRow *find(const FieldRow (&rows)[N], int id)
{
    for (const FieldRow &r : rows)
        if (r.id == id)
            return &r;
    return nullptr;
}
}  // namespace

const FieldRow *consoleFieldRow(int id) { return find(consoleRows, id); }
const FieldRow *unitFieldRow(int id) { return find(unitRows, id); }

bool applyFieldRow(const FieldRow &row, int unit, int item, int value)
{
    // Classes are tried in the order channel, effect return, output, DCA. The first one with a
    // record for the item takes the value and ends the call, so later classes are not written.
    if (row.channelWord != None) {
        if (ChannelRecord *c = channel(unit, item, row.channelNarrow)) {
            (*c)[row.channelWord] = value;
            // Partner copies apply to console inputs only; the unit rows also carry partner false.
            if (row.partner && unit == 0)
                if (ChannelRecord *p = partnerOf(item))
                    (*p)[row.channelWord] = value;
            return true;
        }
    }
    if (row.fxWord != None)
        if (FxReturnRecord *f = fx(unit, item)) {
            (*f)[row.fxWord] = value;
            return true;
        }
    if (row.outputWord != None)
        if (OutputRecord *o = output(unit, item, row.outputNarrow)) {
            (*o)[row.outputWord] = value;
            return true;
        }
    if (row.dcaByte != None && unit == 0)
        if (DcaRecord *d = Store::dca(item)) {
            // DCA fields are bytes, so the value is truncated: 300 is stored as 44.
            d->b[row.dcaByte] = static_cast<uint8_t>(value);
            return true;
        }
    return false;
}

}  // namespace ReplyTargets
