/*
 * Evaluates the EQ chart's responses and converts between frequency, gain, pixels and cut-slider
 * positions. Bands and cut sections are computed as squared magnitudes, so a combined response is
 * a product that takes one logarithm per sample. ChartGeometry::compute must run before the other
 * conversions, because they use the scales it sets. The samplers walk fixed index grids through
 * sampleFreq and either build plot points or fill factor arrays.
 */
#include "eqresponse.h"

#include <algorithm>
#include <cmath>

namespace {

// Base and offset of the pixel-to-frequency rule. They are not e and ln 20
// exactly; together they decide which whole-hertz value a pixel gives.
constexpr float PixelFreqBase = 2.71828f;
constexpr float PixelFreqOffset = 2.9957323f;

constexpr float MinQ = 0.01f;

// Zero, negative and NaN Q all fail the comparison and become 0.01, which keeps the divisions by Q
// finite.
inline double safeQ(float q)
{
    return (q > MinQ) ? double(q) : double(MinQ);
}

// 10*log10 of a squared magnitude, i.e. 20*log10 |H|.
inline float dbOfSquared(double mag2)
{
    return float(10.0 * std::log10(mag2));
}

// NaN and non-positive values give 0, and the 1e9 cap keeps the int conversion from overflowing;
// everything else is truncated.
int truncToHz(float hz)
{
    if (!(hz > 0.0f))
        return 0;
    if (hz > 1.0e9f)
        return 1000000000;
    return int(hz);
}

// Frequency at `dx` pixels right of the plot's left edge.
int freqAtOffset(const ChartGeometry &geo, float dx)
{
    // dx 0 gives about 20 Hz and dx equal to plotWidth gives about 20 kHz, because freqScale fits
    // ln 1000 across the plot.
    return truncToHz(std::pow(PixelFreqBase, dx / geo.freqScale + PixelFreqOffset));
}

// 15.625 Hz * 2^(i/perOctave), split into whole octaves and a fraction.
float sampleFreq(int i, int perOctave)
{
    // On the 72 grid, i 27 gives 15.625 * 2^(27/72), about 20.26 Hz. On the 24 grid, samples 248
    // to 252 all exceed 20 kHz and are clamped to it.
    const double octaves = std::ldexp(1.0, i / perOctave);
    const double fraction = std::pow(2.0, double(i % perOctave) / perOctave);
    return float(std::min(15.625 * octaves * fraction, 20000.0));
}

} // namespace

// For a 400 x 200 widget the plot sits at (25, 15) and is 360 x 165, so dbScale is 165/36, about
// 4.58. zeroDbY and readoutY sit 12 and 33 dB below the +12 dB top.
void ChartGeometry::compute(float widgetWidth, float widgetHeight)
{
    plotX0 = marginLeft + 5.0f;
    plotY0 = marginTop + 5.0f;
    plotWidth = std::max(1.0f, widgetWidth - marginLeft - marginRight - 10.0f);
    plotHeight = std::max(1.0f, widgetHeight - marginTop - marginBottom - 10.0f);
    plotRight = int(plotX0 + plotWidth);
    plotBottom = int(plotY0 + plotHeight);
    dbScale = plotHeight / float(std::abs(maxDb) + std::abs(minDb));
    freqScale = float(plotWidth / 3.0 / EqResponse::Ln10);
    zeroDbY = plotY0 + 12.0f * dbScale;
    readoutY = plotY0 + 33.0f * dbScale;
}

float ChartGeometry::freqToX(float hz) const
{
    const double f = (hz >= 1.0f) ? double(hz) : 1.0;
    return float((std::log(f) - EqResponse::Ln20) * freqScale + plotX0);
}

float ChartGeometry::gainToY(float db) const
{
    return (12.0f - db) * dbScale + plotY0;
}

int ChartGeometry::xToFreq(float x) const
{
    return freqAtOffset(*this, x - plotX0);
}

float ChartGeometry::yToGain(float y) const
{
    return 12.0f - (y - plotY0) / dbScale;
}

int ChartGeometry::freqToSliderPos(float hz) const
{
    if (!(hz > 0.0f))
        return 0;
    // plotWidth cancels out, leaving (ln hz - ln 20) * 1000 / ln 1000. So 200 Hz gives 333.3,
    // truncated to 333. Anything under 20 Hz, zero and NaN give 0.
    const float pos = (std::log(hz) - float(EqResponse::Ln20)) * freqScale / (plotWidth / 1000.0f);
    if (!(pos > 0.0f))
        return 0;
    return pos >= 1000.0f ? 1000 : int(pos);
}

int ChartGeometry::sliderPosToFreq(int pos) const
{
    // The two ends are returned exactly. Inside them, 333 comes back as about 199.5 Hz, truncated
    // to 199, so a round trip can lose a hertz.
    if (pos <= 0)
        return 20;
    if (pos >= 1000)
        return 20000;
    return freqAtOffset(*this, float(pos) * (plotWidth / 1000.0f));
}

namespace EqResponse {

double linearFactor(float gainDb)
{
    // The divisor is 40 because the band formulas raise A to the fourth power at full gain. For
    // example, +6 dB gives A of about 1.413.
    return std::pow(10.0, double(gainDb) / 40.0);
}

namespace {
// Squared magnitudes |H|^2; the dB functions and the summed response are
// built on them, so a sum of many bands takes one logarithm per sample.
double peakingMag2(double f, double f0, float q, double a)
{
    // Here w is f/f0. At f0, u is 0 and the ratio is a^4, so the response there is 40*log10 a, the
    // band's gain. Far from f0 the ratio tends to 1, which is 0 dB.
    const double w = f / f0;
    const double u = 1.0 - w * w;
    const double qq = safeQ(q);
    const double numIm = w * a / qq;
    const double denIm = w / (a * qq);
    return (u * u + numIm * numIm) / (u * u + denIm * denIm);
}

// At w 0 this is a^4, the full gain. As w grows it tends to 1. At w 1 it is a^2, which is half the
// gain in dB. The high shelf passes f0/f to mirror this.
double shelfMag2(double w, float q, double a)
{
    const double im = w * std::sqrt(a) / safeQ(q);
    const double numRe = a - w * w;
    const double denRe = 1.0 - a * w * w;
    return a * a * (numRe * numRe + im * im) / (denRe * denRe + im * im);
}

// At w 1 this equals q^2, so a 0.707 section is -3 dB at its corner and a 0.5 section is about -6
// dB. The high-pass passes fc/f.
double sectionMag2(double w, float q)
{
    const double re = 1.0 - w * w;
    const double im = w / safeQ(q);
    return 1.0 / (re * re + im * im);
}

// One band reduced to what its response needs at any frequency.
struct BandTerms {
    // With a = 1 the peaking ratio is exactly 1, so a default BandTerms is flat at 0 dB. The
    // samplers use this for unused bands.
    enum Kind { Peaking, LowShelf, HighShelf } kind = Peaking;
    double f0 = 1000.0;
    double a = 1.0;
    float q = 1.0f;
};

// The shelf shape counts only on band 0 (low shelf) and band 4 (high shelf); any other band stays
// peaking. band is not range-checked here.
BandTerms bandTerms(const EqCurveParams &curve, int band)
{
    BandTerms t;
    t.a = linearFactor(curve.gain[band]);
    t.f0 = curve.freq[band];
    t.q = curve.q[band];
    if (curve.shape[band] == EqShelfShape) {
        if (band == 0)
            t.kind = BandTerms::LowShelf;
        else if (band == 4)
            t.kind = BandTerms::HighShelf;
    }
    return t;
}

double bandMag2(double f, const BandTerms &t)
{
    switch (t.kind) {
    case BandTerms::LowShelf:
        return shelfMag2(f / t.f0, t.q, t.a);
    case BandTerms::HighShelf:
        return shelfMag2(t.f0 / f, t.q, t.a);
    case BandTerms::Peaking:
        break;
    }
    return peakingMag2(f, t.f0, t.q, t.a);
}

// Each non-zero Q multiplies in one section and zeros are skipped, so an all-zero CutState gives
// 1. The curve's cut-type fields are not read here.
double cutMag2(double f, const EqCurveParams &curve, const CutState &cuts)
{
    double mag2 = 1.0;
    for (float q : cuts.lowCutQ)
        if (q != 0.0f)
            mag2 *= sectionMag2(double(curve.lowCutFreq) / f, q);
    for (float q : cuts.highCutQ)
        if (q != 0.0f)
            mag2 *= sectionMag2(f / double(curve.highCutFreq), q);
    return mag2;
}
} // namespace

float peakingResponse(float f, float f0, float q, float a)
{
    return dbOfSquared(peakingMag2(f, f0, q, a));
}

float lowShelfResponse(float f, float f0, float q, float a)
{
    return dbOfSquared(shelfMag2(double(f) / f0, q, a));
}

float highShelfResponse(float f, float f0, float q, float a)
{
    return dbOfSquared(shelfMag2(double(f0) / f, q, a));
}

float highPassSectionResponse(float f, float fc, float q)
{
    return dbOfSquared(sectionMag2(double(fc) / f, q));
}

float lowPassSectionResponse(float f, float fc, float q)
{
    return dbOfSquared(sectionMag2(double(f) / fc, q));
}

bool cutSections(int type, float out[4])
{
    static const float table[CutFilterTypeCount][4] = {
        {0, 0, 0, 0},
        {0.707f, 0, 0, 0},
        {0.577f, 0, 0, 0},
        {0.5f, 0, 0, 0},
        {1.306f, 0.5412f, 0, 0},
        {0.577f, 0.577f, 0, 0},
        {0.707f, 0.707f, 0, 0},
        {2.536f, 0.9f, 0.601f, 0.51f},
        {0.577f, 0.577f, 0.577f, 0.577f},
        {0.5412f, 1.306f, 0.5412f, 1.306f},
    };
    if (type < 0 || type >= CutFilterTypeCount)
        return false;
    std::copy(table[type], table[type] + 4, out);
    return true;
}

float cutResponse(float f, const EqCurveParams &curve, const CutState &cuts)
{
    return dbOfSquared(cutMag2(f, curve, cuts));
}

// A bandCount of -1 (no curve) gives 0, and values over 31 give 31.
int usedBands(const EqCurveParams &curve)
{
    return std::clamp(int(curve.bandCount), 0, EqMaxBands);
}

float bandResponse(float f, const EqCurveParams &curve, int band)
{
    if (band < 0 || band >= usedBands(curve))
        return 0.0f;
    return dbOfSquared(bandMag2(f, bandTerms(curve, band)));
}

float sumResponse(float f, const EqCurveParams &curve, const CutState &cuts)
{
    // Factors multiply, so their dB values add: two +6 dB peaks at the same f0 give +12 dB there.
    double mag2 = cutMag2(f, curve, cuts);
    const int n = usedBands(curve);
    for (int band = 0; band < n; ++band)
        mag2 *= bandMag2(f, bandTerms(curve, band));
    return dbOfSquared(mag2);
}

float sumSampleFreq(int i)
{
    return sampleFreq(i, 72);
}

float bandSampleFreq(int i)
{
    return sampleFreq(i, 24);
}

void sampleSumCurve(const ChartGeometry &geo, const EqCurveParams &curve, const CutState &cuts,
                    QVector<QPointF> &out)
{
    out.clear();
    out.reserve(SumLastSample - SumFirstSample + 1);
    // The bands' linear factors are worked out once per pass, not per sample.
    const int n = usedBands(curve);
    BandTerms terms[EqMaxBands];
    for (int band = 0; band < n; ++band)
        terms[band] = bandTerms(curve, band);
    for (int i = SumFirstSample; i <= SumLastSample; ++i) {
        const float f = sumSampleFreq(i);
        double mag2 = cutMag2(f, curve, cuts);
        for (int band = 0; band < n; ++band)
            mag2 *= bandMag2(f, terms[band]);
        out.append(QPointF(geo.freqToX(f), geo.gainToY(dbOfSquared(mag2))));
    }
}

void sampleBandCurve(const ChartGeometry &geo, const EqCurveParams &curve, int band,
                     QVector<QPointF> &out)
{
    out.clear();
    out.reserve(BandLastSample - BandFirstSample + 1);
    const bool used = band >= 0 && band < usedBands(curve);
    const BandTerms terms = used ? bandTerms(curve, band) : BandTerms();
    for (int i = BandFirstSample; i <= BandLastSample; ++i) {
        const float f = bandSampleFreq(i);
        const float db = used ? dbOfSquared(bandMag2(f, terms)) : 0.0f;
        out.append(QPointF(geo.freqToX(f), geo.gainToY(db)));
    }
}

// out must hold SumSampleCount doubles, with sample i stored at i - SumFirstSample. An unused band
// writes 1, which leaves a product of factors unchanged.
void sampleBandMag2(const EqCurveParams &curve, int band, double *out)
{
    const bool used = band >= 0 && band < usedBands(curve);
    const BandTerms terms = used ? bandTerms(curve, band) : BandTerms();
    for (int i = SumFirstSample; i <= SumLastSample; ++i)
        out[i - SumFirstSample] = used ? bandMag2(sumSampleFreq(i), terms) : 1.0;
}

void sampleCutMag2(const EqCurveParams &curve, const CutState &cuts, double *out)
{
    for (int i = SumFirstSample; i <= SumLastSample; ++i)
        out[i - SumFirstSample] = cutMag2(sumSampleFreq(i), curve, cuts);
}

float dbOfMag2(double mag2)
{
    return dbOfSquared(mag2);
}

float readoutGain(float gainDb)
{
    // The index is truncated toward zero. So 3.47 becomes 154.7, then 154, then 3.4 dB, while
    // -15.55 becomes -35.5, then -35, then -15.5 dB. The clamp keeps the int conversion in range,
    // and NaN gives index 120, which is 0 dB.
    const float scaled = std::clamp(gainDb * 10.0f + 120.0f, -1.0e6f, 1.0e6f);
    const int index = std::isnan(scaled) ? 120 : int(scaled);
    return float(index - 120) / 10.0f;
}

} // namespace EqResponse
