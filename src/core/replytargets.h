#pragma once
// Shared look-ups of the reply handlers: which record a message's item reaches,
// in the console's tables (unit 0) or in an expander unit's (1 = A, 2 = B), and
// checked byte access to a payload. Internal to the dispatcher.

#include "store.h"

#include <QByteArray>
#include <QString>

namespace ReplyTargets {

inline int u8(const QByteArray &p, int i) { return static_cast<uint8_t>(p.at(i)); }
inline int u16(const QByteArray &p, int i) { return (u8(p, i) << 8) | u8(p, i + 1); }
inline QString hex(const QByteArray &p) { return QString::fromLatin1(p.toHex()); }

// narrow: the console's mono inputs, or a unit's inputs 1-16 (without the digital input).
inline ChannelRecord *channel(int unit, int item, bool narrow)
{
    if (unit == 0)
        return (narrow ? Store::isMonoItem(item) : Store::isInputItem(item)) ? &channelTable[item] : nullptr;
    if (narrow && !(item >= unitInputItem && item < unitDigitalItem))
        return nullptr;
    return Store::unitChannel(unit, item);
}
inline FxReturnRecord *fx(int unit, int item)
{
    return unit == 0 ? Store::fxReturn(item) : Store::unitFxReturn(unit, item);
}
// narrow: the console's AUX buses (MAIN excluded); a unit has no narrow class.
inline OutputRecord *output(int unit, int item, bool narrow)
{
    if (unit == 0)
        return (narrow && !Store::isAuxItem(item)) ? nullptr : Store::output(item);
    return Store::unitOutput(unit, item);
}
inline FeedbackRecord *feedback(int unit, int item)
{
    return unit == 0 ? Store::feedback(item) : Store::unitFeedback(unit, item);
}
// The stereo-link partner of a console input, when it names another input row.
inline ChannelRecord *partnerOf(int item)
{
    if (!Store::isInputItem(item))
        return nullptr;
    const int p = channelTable[item][ChannelWord::LinkPartner];
    return (p != 100 && p != item && Store::isInputItem(p)) ? &channelTable[p] : nullptr;
}
// Unit B's effect return for a top-level item 17 or 18 that is no console effect item.
inline FxReturnRecord *expanderFx(int item)
{
    if (Store::isFxItem(item) || !Store::isUnitFxItem(item))
        return nullptr;
    return Store::unitFxReturn(2, item);
}
// Word numbers of the compressor (echo 11 on an input), the limiter (echo 11 on an
// output) and the gate (echo 13), in message order.
constexpr int compWords[6] = {ChannelWord::CompThreshold, ChannelWord::CompRatio,   ChannelWord::CompAttack,
                              ChannelWord::CompRelease,   ChannelWord::CompOutGain, ChannelWord::CompKnee};
constexpr int limWords[6] = {OutputWord::LimThreshold, OutputWord::LimRatio,   OutputWord::LimAttack,
                             OutputWord::LimRelease,   OutputWord::LimOutGain, OutputWord::LimKnee};
constexpr int gateWords[4] = {ChannelWord::GateThreshold, ChannelWord::GateAttack, ChannelWord::GateHold,
                              ChannelWord::GateRelease};

inline bool isUnitColumn(int item) { return item >= 0 && item <= unitLastOutputItem && item < UnitBlock::UnitItems; }

// Parameter rows that write one value (or one 16-bit frequency) into one field per
// item class. A word of -1 means the class is not part of the row.
struct FieldRow {
    int id;
    int channelWord;
    bool channelNarrow;
    int fxWord;
    int outputWord;
    bool outputNarrow;
    int dcaByte;
    bool wide;
    bool partner;
};
const FieldRow *consoleFieldRow(int id);
const FieldRow *unitFieldRow(int id);
// Writes the row's field for the item; false when no class of the row holds it.
bool applyFieldRow(const FieldRow &row, int unit, int item, int value);

}  // namespace ReplyTargets
