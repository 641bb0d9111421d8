#pragma once
// Value types exchanged between the EQ response chart and the pages that
// drive it. Plain data, passed by value; no widgets here.

#include <QMetaType>
#include <cstdint>

// Largest number of bands one equaliser can have (the MAIN bus).
constexpr int EqMaxBands = 31;

// Elements a chart edit can name besides a band index 0..30.
constexpr int EqLowCutHandle = 100;
constexpr int EqHighCutHandle = 200;

// One edit made on the chart. `bandAndFreq` holds the element in its high
// 16 bits and the frequency in whole hertz in its low 16 bits; receivers read
// both halves as signed 16-bit numbers.
struct GEQ_Param {
    float gainDb = 0.0f;
    float q = 0.0f;
    std::int32_t bandAndFreq = 0;

    static std::int32_t pack(int element, int hz)
    {
        return static_cast<std::int32_t>((static_cast<std::uint32_t>(element & 0xFFFF) << 16)
                                         | (static_cast<std::uint32_t>(hz) & 0xFFFFu));
    }
    int element() const { return bandAndFreq >> 16; }
    int freqHz() const { return static_cast<std::int16_t>(bandAndFreq & 0xFFFF); }
};
Q_DECLARE_METATYPE(GEQ_Param)

// The type of a cut filter. 0..6 are offered by the pages' combo boxes;
// 7..9 are four-section filters the chart draws but no page offers.
enum CutFilterType : int {
    CutBypass = 0,
    CutButterworth12 = 1,
    CutBessel12 = 2,
    CutLinkwitz12 = 3,
    CutButterworth24 = 4,
    CutBessel24 = 5,
    CutLinkwitz24 = 6,
    CutFourSectionA = 7,
    CutFourSectionB = 8,
    CutFourSectionC = 9,
    CutFilterTypeCount = 10
};

// How a page shows a stored cut-filter type (the store keeps whatever the
// console sent). The chart draws every type it knows as stored; anything else
// is drawn as Bypass.
inline int chartCutType(int stored)
{
    return (stored >= CutBypass && stored < CutFilterTypeCount) ? stored : CutBypass;
}
// The combo entry of a stored type: the combos offer 0..6; a four-section type
// selects no entry (-1), so that choosing any entry, Bypass too, sends it.
inline int cutComboIndex(int stored)
{
    const int type = chartCutType(stored);
    return type <= CutLinkwitz24 ? type : -1;
}

// Combo text of a cut-filter type; empty for 7..9 and anything out of range.
inline const char *cutFilterTypeText(int type)
{
    static const char *const texts[] = {"Bypass",      "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
                                        "Bwoth-24dB",  "Bessel-24dB", "Lnkwtz-24dB"};
    return (type >= 0 && type < 7) ? texts[type] : "";
}

// The complete description of one equaliser as the chart draws it.
// Only the first `bandCount` entries of the arrays take part; -1 means the
// chart holds no curve.
struct EqCurveParams {
    float freq[EqMaxBands] = {};
    float gain[EqMaxBands] = {};
    float q[EqMaxBands] = {};
    std::int32_t shape[EqMaxBands] = {};
    float lowCutFreq = 20.0f;
    float highCutFreq = 20000.0f;
    std::int32_t lowCutType = CutBypass;
    std::int32_t highCutType = CutBypass;
    std::int32_t bandCount = -1;
};
Q_DECLARE_METATYPE(EqCurveParams)

// Shape word that turns band 0 into a low shelf and band 4 into a high shelf.
constexpr int EqShelfShape = 127;

// Both types are exchanged word for word with the pages.
static_assert(sizeof(GEQ_Param) == 12, "GEQ_Param is three 32-bit fields");
static_assert(sizeof(EqCurveParams) == 129 * 4, "EqCurveParams is 129 32-bit words");
