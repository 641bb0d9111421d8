/*
 * Holds the constant table of the 32 effect parameters and the masks for each effect type, and
 * answers lookups on them with linear scans. params() hands out the table itself. find() and
 * paramCount() search it by block, and typeMask() picks a mask from the Reverb/Delay or Mod-Fx
 * type table. All data is constant with static storage, so the functions keep no state and can be
 * called in any order.
 */
#include "fxparams.h"

#include "valuetext.h"

namespace FxParams {

namespace {
// Plain decimal text for the parameters whose byte is shown as it is (Fine one, TremShape,
// ToneFreq); e.g. 64 shows as "64".
QString numberText(int value) { return QString::number(value); }

using VT = ValueText;
// clang-format off
const Param table[ParamCount] = {
    {Wah, 0, "horizontalSlider_WahWah_Filter", "label_WahWah_Filter_V", "label_WahWah_Filter_T", "Filter：", &VT::fxHz8000Text, 0, 127},
    {Wah, 1, "horizontalSlider_WahWah_AutoWah", "label_WahWah_AutoWah_V", "label_WahWah_AutoWah_T", "Auto Wah：", &VT::fxPercentText, 0, 127},
    {Wah, 2, "horizontalSlider_WahWah_Resonance", "label_WahWah_Resonance_V", "label_WahWah_Resonance_T", "Resonance：", &VT::fxPercentText, 0, 127},
    {Pitch, 0, "horizontalSlider_Pitch_Tone", "label_Pitch_Tone_V", "label_Pitch_Tone_T", "1/2 Tone：", &VT::pitchText, 52, 76},
    {Pitch, 1, "horizontalSlider_Pitch_FineOne", "label_Pitch_FineOne_V", "label_Pitch_FineOne_T", "Fine one：", &numberText, 0, 127},
    {Pitch, 2, "horizontalSlider_Pitch_Filter", "label_Pitch_Filter_V", "label_Pitch_Filter_T", "Filter：", &VT::fxHz8000Text, 0, 127},
    {Pitch, 3, "horizontalSlider_Pitch_Resonance", "label_Pitch_Resonance_V", "label_Pitch_Resonance_T", "Resonance：", &VT::fxPercentText, 0, 127},
    {Pitch, 4, "horizontalSlider_Pitch_Dry_Wat_Mix", "label_Pitch_Dry_V", "label_Pitch_Dry_T", "Dry/Wet-Mix：", &VT::fxPercentText, 0, 127},
    {Mod, 0, "horizontalSlider_Mod_Level", "label_Mode_Level_V", "label_Mode_Level_T", "Level：", &VT::fxPercentText, 0, 127},
    {Mod, 1, "horizontalSlider_Mod_DelTime", "label_Mode_DelTime_V", "label_Mode_DelTime_T", "DelTime：", &VT::fxShortMsText, 0, 127},
    {Mod, 2, "horizontalSlider_Mod_Feedback", "label_Mode_Feedback_V", "label_Mode_Feedback_T", "Feedback：", &VT::fxPercentText, 0, 127},
    {Mod, 3, "horizontalSlider_Mod_PreHP", "label_Mode_PreHP_V", "label_Mode_PreHP_T", "PreHP：", &VT::fxHz1200Text, 0, 127},
    {Mod, 4, "horizontalSlider_Mod_HDamp", "label_Mode_HDamp_V", "label_Mode_HDamp_T", "HDamp：", &VT::fxPercentText, 0, 127},
    {Mod, 5, "horizontalSlider_Mod_Rate", "label_Mode_Rate_V", "label_Mode_Rate_T", "Rate：", &VT::fxRateText, 0, 127},
    {Mod, 6, "horizontalSlider_Mod_Depth", "label_Mode_Depth_V", "label_Mode_Depth_T", "Depth：", &VT::fxPercentText, 0, 127},
    {Mod, 7, "horizontalSlider_Mod_TremShape", "label_Mode_TremShape_V", "label_Mode_TremShape_T", "TremShape：", &numberText, 0, 127},
    {Distortion, 0, "horizontalSlider_Distortion_PreGain", "label_Distortion_PreGain_V", "label_Distortion_PreGain_T", "PreGain：", &VT::fxPercentText, 0, 127},
    {Distortion, 1, "horizontalSlider_Distortion_Filter", "label_Distortion_Filter_V", "label_Distortion_Filter_T", "Filter：", &VT::fxHz8000Text, 0, 127},
    {Distortion, 2, "horizontalSlider_Distortion_Resonance", "label_Distortion_Resonance_V", "label_Distortion_Resonance_T", "Resonance：", &VT::fxPercentText, 0, 127},
    {Distortion, 3, "horizontalSlider_Distortion_RC_LPF", "label_Distortion_RC_LPF_V", "label_Distortion_RC_LPF_T", "RC-LPF：", &VT::fxHz1500Text, 0, 127},
    {Distortion, 4, "horizontalSlider_Distortion_PostGain", "label_Distortion_PostGain_V", "label_Distortion_PostGain_T", "PostGain：", &VT::fxPercentText, 0, 127},
    {DelayReverb, 0, "horizontalSlider_Reverb_LevelRev", "label_Reverb_LevelRev_V", "label_Reverb_LevelRev_T", "LevelRev：", &VT::fxPercentText, 0, 127},
    {DelayReverb, 1, "horizontalSlider_Reverb_PreHP", "label_Reverb_PreHP_V", "label_Reverb_PreHP_T", "PreHP：", &VT::fxHz1200Text, 0, 127},
    {DelayReverb, 2, "horizontalSlider_Reverb_PreDelay", "label_Reverb_PreDelay_V", "label_Reverb_PreDelay_T", "PreDelay：", &VT::fxMsText, 0, 127},
    {DelayReverb, 3, "horizontalSlider_Reverb_TimeRev", "label_Reverb_TimeRev_V", "label_Reverb_TimeRev_T", "TimeRev：", &VT::fxPercent200Text, 0, 127},
    {DelayReverb, 4, "horizontalSlider_Reverb_HDamp", "label_Reverb_HDamp_V", "label_Reverb_HDamp_T", "HDamp：", &VT::fxPercentText, 0, 127},
    {DelayReverb, 5, "horizontalSlider_Reverb_Tone", "label_Reverb_Tone_V", "label_Reverb_Tone_T", "Tone：", &VT::fxDbText, 0, 127},
    {DelayReverb, 6, "horizontalSlider_Reverb_ToneFreq", "label_Reverb_ToneFreq_V", "label_Reverb_ToneFreq_T", "ToneFreq：", &numberText, 0, 127},
    {DelayReverb, 7, "horizontalSlider_Reverb_LevelDel", "label_Reverb_LevelDel_V", "label_Reverb_LevelDel_T", "LevelDel：", &VT::fxPercentText, 0, 127},
    {DelayReverb, 8, "horizontalSlider_Reverb_PreLP", "label_Reverb_PreLP_V", "label_Reverb_PreLP_T", "PreLP：", &VT::fxHz1500Text, 0, 127},
    {DelayReverb, 9, "horizontalSlider_Reverb_TimeDel", "label_Reverb_TimeDel_V", "label_Reverb_TimeDel_T", "TimeDel：", &VT::fxLongMsText, 0, 127},
    {DelayReverb, 10, "horizontalSlider_Reverb_Feedback", "label_Reverb_Feedback_V", "label_Reverb_Feedback_T", "Feedback：", &VT::fxPercentText, 0, 127},
};
// clang-format on

// Reverb/Delay: parameters 0..6 the reverb, 7..10 the delay.
constexpr int ReverbPart = 0x07F;
// Bits 7..10 (0x080|0x100|0x200|0x400) select the four delay parameters LevelDel, PreLP, TimeDel
// and Feedback; ReverbPart 0x07F selects bits 0..6, the seven reverb rows.
constexpr int DelayPart = 0x780;
// Indexed by the Reverb/Delay type byte value 0..11; types 8 and 9 combine both parts into 0x7FF,
// enabling all 11 parameters.
const int delayReverbMasks[DelayReverbTypeCount] = {
    ReverbPart, ReverbPart, ReverbPart, ReverbPart, ReverbPart, ReverbPart,  // halls, rooms, plate, spring
    DelayPart,  DelayPart,                                                 // ping-pong, tape
    ReverbPart | DelayPart, ReverbPart | DelayPart,                        // delay + reverb
    DelayPart,  DelayPart,                                                 // long, short delay
};

// Mod-Fx: 0 Level, 1 DelTime, 2 Feedback, 3 PreHP, 4 HDamp, 5 Rate, 6 Depth, 7 TremShape.
constexpr int Chorus = 0x7F;
// 0xE0 is bits 5, 6 and 7: Rate, Depth and TremShape only.
constexpr int Tremolo = 0xE0;
// 0x64 is bits 2, 5 and 6: Feedback, Rate and Depth.
constexpr int Phaser = 0x64;
// 0x60 is bits 5 and 6: Rate and Depth.
constexpr int Vibrato = 0x60;
// Indexed by the Mod-Fx type value 0..7; Chorus (0x7F, bits 0..6) enables every Mod-Fx parameter
// but TremShape and serves types 0, 1 and 4.
const int modMasks[ModTypeCount] = {Chorus, Chorus, Tremolo, Phaser, Chorus, Tremolo, Phaser, Vibrato};
}  // namespace

// Returns the static table itself, so the pointer stays valid for the program's whole run; callers
// index it 0..ParamCount-1.
const Param *params() { return table; }

// Linear scan that returns the first entry matching both block and k; e.g. find(Pitch, 0) yields
// the 1/2 Tone row, whose range is 52..76. An unknown block or k yields nullptr.
const Param *find(int block, int k)
{
    for (const Param &p : table)
        if (p.block == block && p.k == k)
            return &p;
    return nullptr;
}

// Counts the table entries of the block: Wah 3, Pitch 5, Mod 8, Distortion 5, DelayReverb 11. Any
// other value matches no entry and gives 0.
int paramCount(int block)
{
    int n = 0;
    for (const Param &p : table)
        n += p.block == block ? 1 : 0;
    return n;
}

// Only DelayReverb and Mod have mask tables. Wah and Distortion types, other blocks and
// out-of-range types all return -1; e.g. typeMask(Mod, 8) is -1 because ModTypeCount is 8.
int typeMask(int block, int type)
{
    if (block == DelayReverb && type >= 0 && type < DelayReverbTypeCount)
        return delayReverbMasks[type];
    if (block == Mod && type >= 0 && type < ModTypeCount)
        return modMasks[type];
    return -1;
}

}  // namespace FxParams
