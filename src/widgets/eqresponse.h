#pragma once
// Response math and plot geometry of the EQ chart, kept free of widgets and
// painting so that every number the chart draws can be checked on its own.

#include "eqtypes.h"

#include <QPointF>
#include <QVector>

// Frequency and gain axes of the plot. Members are single precision like the
// values they are computed from; the conversions follow the chart's rules
// exactly, because they decide which whole-hertz value a pixel gives.
struct ChartGeometry {
    float marginLeft = 20.0f;
    float marginRight = 10.0f;
    float marginBottom = 15.0f;
    float marginTop = 10.0f;
    int maxDb = 12;
    int minDb = -24;

    float plotX0 = 0.0f;
    float plotY0 = 0.0f;
    float plotWidth = 0.0f;
    float plotHeight = 0.0f;
    int plotRight = 0;
    int plotBottom = 0;
    float dbScale = 0.0f;   // pixels per dB
    float freqScale = 0.0f; // pixels per unit of ln(frequency)
    float zeroDbY = 0.0f;
    float readoutY = 0.0f;  // the -21 dB line

    // Lays the plot out in a widget of the given size. A widget too small for
    // the margins still gets a plot of at least one pixel each way, so the
    // scales never become zero or negative.
    void compute(float widgetWidth, float widgetHeight);

    float freqToX(float hz) const;
    float gainToY(float db) const;
    // Whole hertz at pixel column x (no range limit applied).
    int xToFreq(float x) const;
    float yToGain(float y) const;
    // The 0..1000 cut-slider scale.
    int freqToSliderPos(float hz) const;
    int sliderPosToFreq(int pos) const;
};

namespace EqResponse {

constexpr double Ln10 = 2.302585092994046;
constexpr double Ln20 = 2.995732273553991;

// Linear factor A of a band gain: 10^(dB/40).
double linearFactor(float gainDb);

// Magnitudes in dB. A Q of zero or less is taken as a very small positive Q
// instead of dividing by zero.
float peakingResponse(float f, float f0, float q, float a);
float lowShelfResponse(float f, float f0, float q, float a);
float highShelfResponse(float f, float f0, float q, float a);
float highPassSectionResponse(float f, float fc, float q);
float lowPassSectionResponse(float f, float fc, float q);

// Section Q values of a cut-filter type, padded with zeros (0 marks an
// unused section). Returns false and leaves `out` untouched for a type
// outside 0..9.
bool cutSections(int type, float out[4]);

// Sections of both cut filters as the chart holds them.
struct CutState {
    float lowCutQ[4] = {0, 0, 0, 0};
    float highCutQ[4] = {0, 0, 0, 0};
};

float cutResponse(float f, const EqCurveParams &curve, const CutState &cuts);
// Response of one band (shelf or peaking by its shape word); 0 for an index
// outside the bands in use.
float bandResponse(float f, const EqCurveParams &curve, int band);
float sumResponse(float f, const EqCurveParams &curve, const CutState &cuts);

// Number of bands of `curve` that take part, 0..31.
int usedBands(const EqCurveParams &curve);

// Sampling grids: the summed curve at 72 points per octave (717 samples),
// one band's fill at 24 per octave (245 samples), both capped at 20 kHz.
constexpr int SumFirstSample = 27;
constexpr int SumLastSample = 743;
constexpr int BandFirstSample = 8;
constexpr int BandLastSample = 252;
float sumSampleFreq(int i);
float bandSampleFreq(int i);

void sampleSumCurve(const ChartGeometry &geo, const EqCurveParams &curve, const CutState &cuts,
                    QVector<QPointF> &out);

// The summed curve's factors one by one: the squared magnitude of one band
// (1 for a band not in use) and of both cut filters at each of the
// SumSampleCount samples. The summed curve is the cut filters' factor times
// the bands' factors in band order, so a chart can keep the factors and
// recompute only those whose parameters changed.
constexpr int SumSampleCount = SumLastSample - SumFirstSample + 1;
void sampleBandMag2(const EqCurveParams &curve, int band, double *out);
void sampleCutMag2(const EqCurveParams &curve, const CutState &cuts, double *out);
float dbOfMag2(double mag2);
void sampleBandCurve(const ChartGeometry &geo, const EqCurveParams &curve, int band,
                     QVector<QPointF> &out);

// Gain as the readout shows it: passed through the store's 0.1 dB index.
float readoutGain(float gainDb);

} // namespace EqResponse
