// Cost of the EQ chart's redraws with the MAIN bus's 31 bands: a full redraw,
// a selection change, one band report and one drag step, at the default size
// and at a large one. A drag step has to stay well inside one 60 Hz frame.
#include "chartview.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

EqCurveParams mainBusCurve()
{
    EqCurveParams c;
    c.bandCount = EqMaxBands;
    for (int i = 0; i < EqMaxBands; ++i) {
        c.freq[i] = float(20.0 * std::pow(1000.0, (i + 0.5) / EqMaxBands));
        c.gain[i] = float(6.0 * std::sin(i * 0.7));
        c.q[i] = 2.0f + float(i % 4);
    }
    c.lowCutFreq = 40.0f;
    c.highCutFreq = 16000.0f;
    c.lowCutType = CutButterworth24;
    c.highCutType = CutLinkwitz24;
    return c;
}

std::unique_ptr<Chartview> makeChart(int w, int h)
{
    auto chart = std::make_unique<Chartview>();
    chart->resize(w, h);
    chart->show();
    for (int i = 0; i < 50 && chart->frame().size() != QSize(w, h); ++i)
        QApplication::processEvents();
    chart->setCutHandlesEnabled(true);
    chart->setParams(mainBusCurve());
    return chart;
}

void send(Chartview *chart, QEvent::Type type, const QPoint &p, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(p), QPointF(chart->mapToGlobal(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(chart, &e);
}

void sizeLabel(benchmark::State &state)
{
    state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)));
}

void BM_RedrawAll(benchmark::State &state)
{
    auto chart = makeChart(int(state.range(0)), int(state.range(1)));
    chart->setSelectedBand(-1);
    for (auto _ : state) {
        chart->redrawAll();
        benchmark::DoNotOptimize(chart->sumCurvePoints().constData());
    }
    sizeLabel(state);
}

// A band report from the console as a page applies it: the whole curve
// handed over again with one band's gain changed, band 3 selected.
void BM_BandReport(benchmark::State &state)
{
    auto chart = makeChart(int(state.range(0)), int(state.range(1)));
    chart->setSelectedBand(3);
    EqCurveParams curve = mainBusCurve();
    int step = 0;
    for (auto _ : state) {
        curve.gain[7] = float(step % 24) * 0.5f - 6.0f;
        chart->setParams(curve);
        chart->setSelectedBand(3);
        ++step;
    }
    sizeLabel(state);
}

void BM_SelectBand(benchmark::State &state)
{
    auto chart = makeChart(int(state.range(0)), int(state.range(1)));
    int band = 0;
    for (auto _ : state) {
        chart->setSelectedBand(band);
        band = (band + 7) % EqMaxBands;
    }
    sizeLabel(state);
}

// One mouse move while a band is held: recomputes that band's fill and the
// summed curve on the cached base and redraws the handles. With `repaint`
// the copy to the screen (paintEvent) is included as well.
void dragStep(benchmark::State &state, bool repaint)
{
    auto chart = makeChart(int(state.range(0)), int(state.range(1)));
    chart->setSelectedBand(-1);
    const QPoint handle = chart->bandHitRect(15).center().toPoint();
    send(chart.get(), QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton);
    if (Chartview::selectedBand() != 15) {
        state.SkipWithError("band 15 not grabbed");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        const QPoint p = handle + QPoint((step % 40) - 20, (step % 24) - 12);
        send(chart.get(), QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        if (repaint)
            chart->repaint();
        ++step;
    }
    send(chart.get(), QEvent::MouseButtonRelease, handle, Qt::LeftButton, Qt::NoButton);
    sizeLabel(state);
}

void BM_DragStep(benchmark::State &state)
{
    dragStep(state, false);
}

void BM_DragStepWithRepaint(benchmark::State &state)
{
    dragStep(state, true);
}

// The response math alone: the 717 samples of the summed curve.
void BM_SumCurveSamples(benchmark::State &state)
{
    ChartGeometry geo;
    geo.compute(670.0f, 210.0f);
    const EqCurveParams curve = mainBusCurve();
    EqResponse::CutState cuts;
    EqResponse::cutSections(curve.lowCutType, cuts.lowCutQ);
    EqResponse::cutSections(curve.highCutType, cuts.highCutQ);
    QVector<QPointF> points;
    for (auto _ : state) {
        EqResponse::sampleSumCurve(geo, curve, cuts, points);
        benchmark::DoNotOptimize(points.data());
    }
}
BENCHMARK(BM_SumCurveSamples)->Unit(benchmark::kMicrosecond);

void sizes(benchmark::internal::Benchmark *b)
{
    b->Args({670, 210})->Args({1920, 600})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_RedrawAll)->Apply(sizes);
BENCHMARK(BM_SelectBand)->Apply(sizes);
BENCHMARK(BM_BandReport)->Apply(sizes);
BENCHMARK(BM_DragStep)->Apply(sizes);
BENCHMARK(BM_DragStepWithRepaint)->Apply(sizes);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
