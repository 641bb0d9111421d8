/*
 * Declares, for each build code, how a parameter message is filled from an item's record, once in
 * a console table and once in an expander-unit table. Each spec names the code, the parameter
 * number, a sub-byte mode, a fourth value and a list of class sources, each with a sub count and
 * its field reads. The fourth value is -1 in every row except the two band-shape codes, which
 * share ParamId::BandShape and carry 1 (Band5Shape) and 0 (Band1Shape). consoleSpec and unitSpec
 * answer by code from an index built on first use, giving nullptr for codes a table lacks, such as
 * Pad, FreqShift and FeedbackBandOn in the unit table.
 */
#include "buildcodes.h"

#include "recordlayout.h"

namespace {
using C = ItemClass;
// NoSub and SendSub are the two sub-byte modes the tables' third field takes; every row uses one
// of them.
constexpr ParamCodeSpec::SubByte NoSub = ParamCodeSpec::NoSub;
constexpr ParamCodeSpec::SubByte SendSub = ParamCodeSpec::SendSub;

// Bounds of the arrays a `sub` indexes.
constexpr int InputBands = 5;
// Console outputs take their band count from the record layout, while unit outputs use the fixed
// 11 below.
constexpr int OutputBands = OutputWord::MaxBands;
constexpr int UnitOutputBands = 11;
// Sub count for AUX send and pre/post rows of inputs and FX, buses 0-11.
constexpr int AuxBuses = 12;
// Effect sends per input, subs 0-3.
constexpr int FxSends = 4;
// Output-assign switches, subs 0-7, for inputs, FX and unit feedback.
constexpr int OutSwitches = 8;
// Effect block types per FX record, subs 0-4.
constexpr int FxBlocks = 5;
// Code 46 reaches the six band switches and, right after them, the AUTO switch.
constexpr int FeedbackSwitches = FeedbackWord::AutoOn + 1;

// The same EQ-band triple in each record kind.
constexpr ClassSource channelBand(C cls) {
    // An input's five bands share one source: gain and Q come from indexed words and the frequency
    // from an indexed 16-bit word, so each band reads three fields.
    return {cls, InputBands, {wordAt(ChannelWord::EqGain), wordAt(ChannelWord::EqQ), word16At(ChannelWord::EqFreq)}};
}
// The same triple taken from the FX record layout.
constexpr ClassSource fxBand(C cls) {
    return {cls, InputBands, {wordAt(FxWord::EqGain), wordAt(FxWord::EqQ), word16At(FxWord::EqFreq)}};
}
// Outputs pass their own band count, since console and unit outputs differ.
constexpr ClassSource outputBand(C cls, int bands) {
    return {cls, bands, {wordAt(OutputWord::EqGain), wordAt(OutputWord::EqQ), word16At(OutputWord::EqFreq)}};
}
// Feedback units read their band triple from the feedback layout, bounded by FeedbackWord::Bands.
constexpr ClassSource feedbackBand(C cls) {
    return {cls, FeedbackWord::Bands,
            {wordAt(FeedbackWord::BandGain), wordAt(FeedbackWord::BandQ), word16At(FeedbackWord::BandFreq)}};
}
// The compressor and the output limiter list six plain reads in the same order, threshold, ratio,
// attack, release, output gain, knee, so one Dynamics code serves inputs and outputs alike.
constexpr ClassSource channelComp(C cls) {
    return {cls, 0, {word(ChannelWord::CompThreshold), word(ChannelWord::CompRatio), word(ChannelWord::CompAttack),
                     word(ChannelWord::CompRelease), word(ChannelWord::CompOutGain), word(ChannelWord::CompKnee)}};
}
constexpr ClassSource outputLimiter(C cls) {
    return {cls, 0, {word(OutputWord::LimThreshold), word(OutputWord::LimRatio), word(OutputWord::LimAttack),
                     word(OutputWord::LimRelease), word(OutputWord::LimOutGain), word(OutputWord::LimKnee)}};
}
// The gate reads four fields, threshold, attack, hold and release, with no ratio, gain or knee.
constexpr ClassSource gate(C cls) {
    return {cls, 0, {word(ChannelWord::GateThreshold), word(ChannelWord::GateAttack), word(ChannelWord::GateHold),
                     word(ChannelWord::GateRelease)}};
}
// One field read with an optional sub count; array fields pass their bound, so one(C::Input,
// wordAt(ChannelWord::AuxSend), AuxBuses) covers subs 0-11, while plain fields keep 0.
constexpr ClassSource one(C cls, FieldRead f, int subCount = 0) { return {cls, subCount, {f}}; }

// Console variants. Classes are tested in order; the first that holds the item wins.
const ParamCodeSpec kConsole[] = {
    {BuildCode::Mute, ParamId::Mute, NoSub, -1,
     {one(C::Input, word(ChannelWord::Mute)), one(C::Fx, word(FxWord::Mute)), one(C::Output, word(OutputWord::Mute)),
      one(C::Dca, byteField(DcaByte::Mute))}},
    {BuildCode::Pfl, ParamId::Pfl, NoSub, -1,
     {one(C::Input, word(ChannelWord::Pfl)), one(C::Fx, word(FxWord::Pfl)), one(C::Output, word(OutputWord::Pfl))}},
    {BuildCode::Fader, ParamId::Fader, NoSub, -1,
     {one(C::Input, word(ChannelWord::Fader)), one(C::Fx, word(FxWord::Fader)),
      one(C::Output, word(OutputWord::Fader)), one(C::Dca, byteField(DcaByte::Fader))}},
    {BuildCode::EqBand, ParamId::EqBand, SendSub, -1,
     {channelBand(C::Input), fxBand(C::Fx), outputBand(C::Output, OutputBands), feedbackBand(C::Feedback)}},
    {BuildCode::EqOn, ParamId::EqOn, NoSub, -1,
     {one(C::Input, word(ChannelWord::EqOn)), one(C::Fx, word(FxWord::EqOn)), one(C::Output, word(OutputWord::EqOn))}},
    {BuildCode::Gate, ParamId::Gate, NoSub, -1, {gate(C::Input)}},
    {BuildCode::GateOn, ParamId::GateOn, NoSub, -1, {one(C::Input, word(ChannelWord::GateOn))}},
    {BuildCode::Dynamics, ParamId::Dynamics, NoSub, -1, {channelComp(C::Input), outputLimiter(C::Output)}},
    {BuildCode::DynamicsOn, ParamId::DynamicsOn, NoSub, -1,
     {one(C::Input, word(ChannelWord::CompOn)), one(C::Output, word(OutputWord::LimOn))}},
    {BuildCode::HighCutFreq, ParamId::HighCutFreq, NoSub, -1,
     {one(C::Input, word16(ChannelWord::HighCutFreq)), one(C::Fx, word16(FxWord::HighCutFreq)),
      one(C::Output, word16(OutputWord::HighCutFreq))}},
    {BuildCode::LowCutFreq, ParamId::LowCutFreq, NoSub, -1,
     {one(C::Input, word16(ChannelWord::LowCutFreq)), one(C::Fx, word16(FxWord::LowCutFreq)),
      one(C::Output, word16(OutputWord::LowCutFreq))}},
    {BuildCode::HighCutType, ParamId::HighCutType, NoSub, -1,
     {one(C::Input, word(ChannelWord::HighCutType)), one(C::Fx, word(FxWord::HighCutType)),
      one(C::Output, word(OutputWord::HighCutType))}},
    {BuildCode::LowCutType, ParamId::LowCutType, NoSub, -1,
     {one(C::Input, word(ChannelWord::LowCutType)), one(C::Fx, word(FxWord::LowCutType)),
      one(C::Output, word(OutputWord::LowCutType))}},
    {BuildCode::Gain, ParamId::Gain, NoSub, -1, {one(C::Input, word(ChannelWord::Gain))}},
    {BuildCode::Phase, ParamId::Phase, NoSub, -1,
     {one(C::Input, word(ChannelWord::Phase)), one(C::Output, word(OutputWord::Phase))}},
    {BuildCode::Pad, ParamId::Pad, NoSub, -1, {one(C::Mono, word(ChannelWord::Pad))}},
    {BuildCode::Pan, ParamId::Pan, NoSub, -1,
     {one(C::Input, word(ChannelWord::Pan)), one(C::Main, word(OutputWord::Pan))}},
    {BuildCode::Phantom, ParamId::Phantom, NoSub, -1, {one(C::BelowStereo1, word(ChannelWord::Phantom))}},
    {BuildCode::Band5Shape, ParamId::BandShape, NoSub, 1,
     {one(C::Input, word(ChannelWord::Band5Shape)), one(C::Fx, word(FxWord::Band5Shape))}},
    {BuildCode::Band1Shape, ParamId::BandShape, NoSub, 0,
     {one(C::Input, word(ChannelWord::Band1Shape)), one(C::Fx, word(FxWord::Band1Shape))}},
    {BuildCode::ToLeft, ParamId::MainAssign, SendSub, -1,
     {one(C::Input, word(ChannelWord::ToLeft)), one(C::Fx, word(FxWord::MainSend)),
      one(C::Aux, word(OutputWord::ToLeft)), one(C::Feedback, word(FeedbackWord::MainOut))}},
    {BuildCode::ToRight, ParamId::MainAssign, SendSub, -1,
     {one(C::Input, word(ChannelWord::ToRight)), one(C::Aux, word(OutputWord::ToRight))}},
    {BuildCode::AuxSend, ParamId::AuxSend, SendSub, -1,
     {one(C::Input, wordAt(ChannelWord::AuxSend), AuxBuses), one(C::Fx, wordAt(FxWord::AuxSend), AuxBuses),
      one(C::Feedback, wordAt(FeedbackWord::BusOut), FeedbackWord::BusOutCount)}},
    {BuildCode::AuxPrePost, ParamId::AuxPrePost, SendSub, -1,
     {one(C::Input, wordAt(ChannelWord::AuxPrePost), AuxBuses), one(C::Fx, wordAt(FxWord::AuxPrePost), AuxBuses)}},
    {BuildCode::OutSwitch, ParamId::OutAssign, SendSub, -1,
     {one(C::Input, wordAt(ChannelWord::OutSwitch), OutSwitches), one(C::Fx, wordAt(FxWord::OutSwitch), OutSwitches),
      one(C::Feedback, wordAt(FeedbackWord::BusOut), FeedbackWord::BusOutCount)}},
    {BuildCode::FxSend, ParamId::FxSend, SendSub, -1, {one(C::Input, wordAt(ChannelWord::FxSend), FxSends)}},
    {BuildCode::FreqShift, ParamId::FreqShift, NoSub, -1,
     {one(C::Mono, word(ChannelWord::FreqShift)), one(C::Aux, word(OutputWord::FreqShift))}},
    {BuildCode::FxPreset, ParamId::FxPreset, NoSub, -1, {one(C::Fx, byteField(FxByte::Preset))}},
    {BuildCode::FxBlockType, ParamId::FxBlockType, SendSub, -1, {one(C::Fx, byteAt(FxByte::BlockType), FxBlocks)}},
    {BuildCode::FeedbackBandOn, ParamId::FeedbackBandOn, SendSub, -1,
     {one(C::Feedback, wordAt(FeedbackWord::BandOn), FeedbackSwitches)}},
};

// Expander-unit variants: the same parameter numbers and layouts, read from the
// unit in use. On K24 items 19 and 20 are both outputs 1-2 and feedback units:
// the EQ band row tests the output class first, since the unit pages send band
// edits only for outputs and the console's band report for them lands in the
// output record.
const ParamCodeSpec kUnit[] = {
    {BuildCode::Mute, ParamId::Mute, NoSub, -1,
     {one(C::UnitInput, word(ChannelWord::Mute)), one(C::UnitFx, word(FxWord::Mute)),
      one(C::UnitOutput, word(OutputWord::Mute))}},
    {BuildCode::Pfl, ParamId::Pfl, NoSub, -1,
     {one(C::UnitInput, word(ChannelWord::Pfl)), one(C::UnitFx, word(FxWord::Pfl)),
      one(C::UnitOutput, word(OutputWord::Pfl))}},
    {BuildCode::Fader, ParamId::Fader, NoSub, -1,
     {one(C::UnitInput, word(ChannelWord::Fader)), one(C::UnitFx, word(FxWord::Fader)),
      one(C::UnitOutput, word(OutputWord::Fader))}},
    {BuildCode::EqBand, ParamId::EqBand, SendSub, -1,
     {channelBand(C::UnitInput), fxBand(C::UnitFx), outputBand(C::UnitOutput, UnitOutputBands),
      feedbackBand(C::UnitFeedback)}},
    {BuildCode::EqOn, ParamId::EqOn, NoSub, -1,
     {one(C::UnitInput, word(ChannelWord::EqOn)), one(C::UnitFx, word(FxWord::EqOn)),
      one(C::UnitOutput, word(OutputWord::EqOn))}},
    {BuildCode::Gate, ParamId::Gate, NoSub, -1, {gate(C::UnitInput)}},
    {BuildCode::GateOn, ParamId::GateOn, NoSub, -1, {one(C::UnitInput, word(ChannelWord::GateOn))}},
    {BuildCode::Dynamics, ParamId::Dynamics, NoSub, -1, {channelComp(C::UnitInput), outputLimiter(C::UnitOutput)}},
    {BuildCode::DynamicsOn, ParamId::DynamicsOn, NoSub, -1,
     {one(C::UnitInput, word(ChannelWord::CompOn)), one(C::UnitOutput, word(OutputWord::LimOn))}},
    {BuildCode::HighCutFreq, ParamId::HighCutFreq, NoSub, -1,
     {one(C::UnitInput, word16(ChannelWord::HighCutFreq)), one(C::UnitFx, word16(FxWord::HighCutFreq)),
      one(C::UnitOutput, word16(OutputWord::HighCutFreq))}},
    {BuildCode::LowCutFreq, ParamId::LowCutFreq, NoSub, -1,
     {one(C::UnitInput, word16(ChannelWord::LowCutFreq)), one(C::UnitFx, word16(FxWord::LowCutFreq)),
      one(C::UnitOutput, word16(OutputWord::LowCutFreq))}},
    {BuildCode::HighCutType, ParamId::HighCutType, NoSub, -1,
     {one(C::UnitInput, word(ChannelWord::HighCutType)), one(C::UnitFx, word(FxWord::HighCutType)),
      one(C::UnitOutput, word(OutputWord::HighCutType))}},
    {BuildCode::LowCutType, ParamId::LowCutType, NoSub, -1,
     {one(C::UnitInput, word(ChannelWord::LowCutType)), one(C::UnitFx, word(FxWord::LowCutType)),
      one(C::UnitOutput, word(OutputWord::LowCutType))}},
    {BuildCode::Gain, ParamId::Gain, NoSub, -1, {one(C::UnitInput, word(ChannelWord::Gain))}},
    {BuildCode::Phase, ParamId::Phase, NoSub, -1, {one(C::UnitOutput, word(OutputWord::Phase))}},
    {BuildCode::Pan, ParamId::Pan, NoSub, -1, {one(C::UnitInput16, word(ChannelWord::Pan))}},
    {BuildCode::Phantom, ParamId::Phantom, NoSub, -1, {one(C::UnitInput, word(ChannelWord::Phantom))}},
    {BuildCode::Band5Shape, ParamId::BandShape, NoSub, 1,
     {one(C::UnitInput, word(ChannelWord::Band5Shape)), one(C::UnitFx, word(FxWord::Band5Shape))}},
    {BuildCode::Band1Shape, ParamId::BandShape, NoSub, 0,
     {one(C::UnitInput, word(ChannelWord::Band1Shape)), one(C::UnitFx, word(FxWord::Band1Shape))}},
    {BuildCode::ToLeft, ParamId::MainAssign, SendSub, -1, {one(C::UnitInput, word(ChannelWord::ToLeft))}},
    {BuildCode::ToRight, ParamId::MainAssign, SendSub, -1, {one(C::UnitInput, word(ChannelWord::ToRight))}},
    {BuildCode::AuxSend, ParamId::AuxSend, SendSub, -1,
     {one(C::UnitInput, wordAt(ChannelWord::AuxSend), AuxBuses), one(C::UnitFx, wordAt(FxWord::AuxSend), AuxBuses)}},
    {BuildCode::AuxPrePost, ParamId::AuxPrePost, SendSub, -1,
     {one(C::UnitInput16, wordAt(ChannelWord::AuxPrePost), AuxBuses)}},
    {BuildCode::OutSwitch, ParamId::OutAssign, SendSub, -1,
     {one(C::UnitInput, wordAt(ChannelWord::OutSwitch), OutSwitches),
      one(C::UnitFx, wordAt(FxWord::OutSwitch), OutSwitches),
      one(C::UnitFeedback, wordAt(FeedbackWord::OutSwitch), OutSwitches)}},
    {BuildCode::FxSend, ParamId::FxSend, SendSub, -1, {one(C::UnitInput, wordAt(ChannelWord::FxSend), FxSends)}},
    {BuildCode::FxPreset, ParamId::FxPreset, NoSub, -1, {one(C::UnitFx, byteField(FxByte::Preset))}},
    {BuildCode::FxBlockType, ParamId::FxBlockType, SendSub, -1, {one(C::UnitFx, byteAt(FxByte::BlockType), FxBlocks)}},
};

// Linear scan returning the first spec whose code matches; a duplicate code later in the table is
// never reached, and an absent code gives nullptr.
template <int N>
const ParamCodeSpec *find(const ParamCodeSpec (&table)[N], int code)
{
    for (const ParamCodeSpec &s : table)
        if (s.code == code)
            return &s;
    return nullptr;
}

// Lookup by code without a search on the edit path.
struct Index {
    // One slot per code 0..BuildCode::Last, zero-initialised, so codes without a row stay nullptr.
    const ParamCodeSpec *console[BuildCode::Last + 1] = {};
    const ParamCodeSpec *unit[BuildCode::Last + 1] = {};
    // Fills both arrays once with a full scan per code, so each later lookup is a single array
    // read.
    Index()
    {
        for (int c = 0; c <= BuildCode::Last; ++c) {
            // The console and unit rows for a code are looked up independently; either may be
            // missing.
            console[c] = find(kConsole, c);
            unit[c] = find(kUnit, c);
        }
    }
};
// The function-local static is built on the first call, and the language makes that initialisation
// run once even with concurrent callers.
const Index &index()
{
    static const Index idx;
    return idx;
}
}  // namespace

namespace BuildCodes {
// Range-checks before indexing: a negative code or one above BuildCode::Last gives nullptr without
// touching the array.
const ParamCodeSpec *consoleSpec(int code)
{
    return (code >= 0 && code <= BuildCode::Last) ? index().console[code] : nullptr;
}
// Same lookup against kUnit; unitSpec(BuildCode::Pad) gives nullptr, since only kConsole has a Pad
// row.
const ParamCodeSpec *unitSpec(int code)
{
    return (code >= 0 && code <= BuildCode::Last) ? index().unit[code] : nullptr;
}
}  // namespace BuildCodes
