#pragma once
// The effect unit's parameters as the effects pages show and edit them: one
// row per parameter (its byte in the FxReturnRecord, slider, value label,
// caption and text function) and the type masks that tell which parameters a
// Reverb/Delay or Mod-Fx type uses. The console effects page and the expander
// effects pages share these tables.

#include "recordlayout.h"

#include <QString>

namespace FxParams {

// Effect blocks in the console's order (the sub of the block messages).
enum Block : int { Wah = 0, Distortion = 1, Pitch = 2, DelayReverb = 3, Mod = 4, BlockCount = 5 };

// Type bytes: the Reverb/Delay and Mod-Fx type lie in the type row before
// the blocks, the Wah-Wah and Distortion types inside their blocks.
constexpr int WahTypeByte = FxByte::Wah + 4;
constexpr int DistortionTypeByte = FxByte::Distortion + 6;
constexpr int DelayReverbTypeByte = FxByte::BlockType + DelayReverb;
constexpr int ModTypeByte = FxByte::BlockType + Mod;

constexpr int WahTypeCount = 2;
constexpr int DistortionTypeCount = 7;
constexpr int DelayReverbTypeCount = 12;
constexpr int ModTypeCount = 8;

struct Param {
    int block;               // Block
    int k;                   // parameter number within the block, from 0
    const char *slider;
    const char *valueLabel;
    const char *caption;     // caption label object
    const char *captionText; // its text (form context)
    QString (*text)(int);    // the byte as the value label shows it
    int minimum;
    int maximum;
};

constexpr int ParamCount = 32;
// Every parameter, by block in the order Wah-Wah, Pitch-shift, Mod-Fx,
// Distortion, Reverb/Delay (byte order), k ascending within a block.
const Param *params();
// The parameter k of a block, or nullptr.
const Param *find(int block, int k);
// Number of parameters of a block (0 outside 0..4).
int paramCount(int block);

// The parameter's byte: the block's on byte, then its parameters.
inline int byteOf(const Param &p) { return FxByte::blockOnByte[p.block] + 1 + p.k; }
// Block on bytes in block order; -1 outside 0..4.
inline int onByte(int block) { return block >= 0 && block < BlockCount ? FxByte::blockOnByte[block] : -1; }

// Which parameters a type enables: bit k set = parameter k enabled. -1 for
// a block without types or a type outside its table (the enabled state then
// stays as it was).
int typeMask(int block, int type);

}  // namespace FxParams
