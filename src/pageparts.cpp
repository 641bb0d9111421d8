/*
 * Carries out the helpers the input and bus pages share. ReportGate's own stale flag records
 * reports a page could not show, so the page reloads when it is shown again. The chart helpers
 * always select a band or cut handle before handing it a value, so the value goes to that handle.
 * SectionStrip keeps every section button enabled but the current one, both when a button scrolls
 * the area and when the scroll bar moves.
 */
#include "pageparts.h"

#include "chartview.h"
#include "dslider.h"
#include "eqtypes.h"
#include "store.h"
#include "widgethelpers.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace PageParts {

ReportGate::Reach ReportGate::reach(const QWidget *page, int shown, bool ofKind)
{
    Reach r;
    // With no load yet, or a report naming another kind's item, the reach stays all false and the
    // stale flag is left as it was.
    if (shown < 0 || !ofKind)
        return r;
    r.relay = shown == selectedItem;
    r.now = r.relay && WidgetHelpers::isInView(page);
    // A report the page concerns but cannot show now marks it stale, so reloadWhenShown asks for a
    // reload later.
    if (!r.now)
        m_stale = true;
    return r;
}

bool ReportGate::reloadWhenShown(const QWidget *page, const Chartview *chart) const
{
    return m_stale || !chart->curveIsOf(page);
}

void setText(QWidget *page, const char *object, const char *source)
{
    // Found by object name; a widget that is neither a label nor a button, or no widget at all,
    // keeps its text.
    QWidget *w = page->findChild<QWidget *>(QLatin1String(object));
    const QString text = QCoreApplication::translate("QLabel", source);
    if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(text);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setText(text);
}

QString msText(int value) { return QString::number(value) + QStringLiteral("ms"); }

void selectFocusedBand(Chartview *chart, QObject *watched, QEvent *event, DSlider *const *bandSliders, int bands,
                       QObject *lowCutSlider)
{
    if (event->type() != QEvent::FocusIn || !chart)
        return;
    int select = -1;
    // The low-cut slider is checked after the bands, so a match on it overrides any band match.
    for (int b = 0; b < bands; ++b)
        if (watched == bandSliders[b])
            select = b;
    if (watched == lowCutSlider)
        select = EqLowCutHandle;
    if (select >= 0)
        selectBand(chart, select);
}

void selectBand(Chartview *chart, int band)
{
    if (Chartview::selectedBand() != band)
        chart->setSelectedBand(band);
}

void editBandOnChart(Chartview *chart, int band, BandValue what, float value, bool move)
{
    selectBand(chart, band);
    // Without `move` only the selection changes and the chart gets no value.
    if (!move)
        return;
    if (what == BandValue::Gain)
        chart->setSelectedBandGain(value);
    else if (what == BandValue::Freq)
        chart->setSelectedBandFreq(value);
    else
        chart->setSelectedBandQ(value);
}

int moveCutOnChart(Chartview *chart, int which, int position, QLabel *label)
{
    selectBand(chart, which == 0 ? EqLowCutHandle : EqHighCutHandle);
    // The chart turns the slider position into a frequency; a returned 80 reads "80Hz" on the
    // label.
    const int hz = chart->setCutFilterSliderPos(which, position);
    if (label)
        label->setText(QString::number(hz) + QStringLiteral("Hz"));
    return hz;
}

void setCutTypeOnChart(Chartview *chart, int which, int type)
{
    if (which == 0)
        chart->setLowCutType(type);
    else
        chart->setHighCutType(type);
}

void setChartActive(Chartview *chart, bool active) { chart->setActive(active); }

int leftMargin(const QWidget *contents)
{
    return (contents && contents->layout()) ? contents->layout()->contentsMargins().left() : 0;
}

int uniformMargin(const QWidget *contents)
{
    if (!contents || !contents->layout())
        return 0;
    const QMargins m = contents->layout()->contentsMargins();
    // As the toolkit's single margin: -1 when the four differ.
    return (m.left() == m.top() && m.left() == m.right() && m.left() == m.bottom()) ? m.left() : -1;
}

int SectionStrip::frameX(int index) const
{
    // An index out of range reads as a null frame and gives 0, the same as a strip-start entry.
    QWidget *frame = (index >= 0 && index < count) ? frames[index] : nullptr;
    return frame ? frame->x() : 0;
}

void SectionStrip::mark(int index) const
{
    for (int i = 0; i < count; ++i)
        if (buttons[i])
            buttons[i]->setEnabled(true);
    // An index out of range leaves every button enabled.
    if (index >= 0 && index < count && buttons[index])
        buttons[index]->setEnabled(false);
}

void SectionStrip::scrollTo(int index) const
{
    mark(index);
    QScrollBar *bar = area->horizontalScrollBar();
    const int max = bar->maximum();
    int target = 0;
    // A null frame scrolls to 0, the strip's start; frames[index] is read unchecked, so `index`
    // must be in range.
    if (frames[index]) {
        const int x = frameX(index);
        // A panel short of the maximum lands `margin` from the left edge; e.g. x 500, margin 9,
        // max 1200 gives 491; a panel at or past the maximum pins the bar at its end.
        target = x < max ? x - margin : max;
    }
    bar->setValue(target);
}

void SectionStrip::follow(int value, int checked) const
{
    if (value == area->horizontalScrollBar()->maximum()) {
        mark(count - 1);
        return;
    }
    for (int i = 0; i < checked; ++i) {
        // Section i stays current while the value is left of panel i+1 less the margin: with
        // margin 9 and panel 1 at x 400, 390 marks 0 and 391 moves on.
        if (value < frameX(i + 1) - margin) {
            mark(i);
            return;
        }
    }
    mark(checked);
}
}  // namespace PageParts
