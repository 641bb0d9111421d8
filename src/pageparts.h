#pragma once
// What the input and bus page machineries share: whether a report reaches
// the page, re-labelling from a text table, the chart band a focused slider
// selects, and the section strip (its buttons scroll the page to their panels
// and follow the scroll bar).

#include <QString>
#include <QVector>

class Chartview;
class DSlider;
class QEvent;
class QLabel;
class QObject;
class QPushButton;
class QScrollArea;
class QWidget;

namespace PageParts {
// Whether a report reaches a detail page, decided alike for every page of a
// container. A report concerns the page once it shows an item and the report
// names an item of the page's kind, whatever the container shows. The page
// takes it at once only in front of its container (it shows the selected
// item) and in view; any other page it concerns takes nothing, not even the
// shared chart, and reloads from the store when it is shown. The shared chart
// belongs to the page that drew its curve last.
class ReportGate {
public:
    struct Reach {
        bool relay = false;  // in front: the page's dialogs hear the report
        bool now = false;    // in front and in view: the page shows it at once
    };
    // `shown`: the item the page shows, -1 before its first load; `ofKind`:
    // the report names an item of the page's kind.
    Reach reach(const QWidget *page, int shown, bool ofKind);
    // Set while reports passed the page by; a load clears it.
    bool stale() const { return m_stale; }
    void loaded() { m_stale = false; }
    // The page shown again, however: it reloads when reports passed it by or
    // when the container's shared chart shows another page's curve.
    bool reloadWhenShown(const QWidget *page, const Chartview *chart) const;

private:
    bool m_stale = false;
};

// Sets `source` (context "QLabel") on the page's label or button `object`.
void setText(QWidget *page, const char *object, const char *source);
template <typename Entry>
void applyTexts(QWidget *page, const QVector<Entry> &texts)
{
    for (const Entry &t : texts)
        setText(page, t.object, t.source);
}

// A read-out in milliseconds.
QString msText(int value);

// On a focus-in of a band slider or the low-cut slider, the chart selects
// that band (or the low-cut handle).
void selectFocusedBand(Chartview *chart, QObject *watched, QEvent *event, DSlider *const *bandSliders, int bands,
                       QObject *lowCutSlider);

// The chart selects `band` (a band or a cut handle) unless it has it already.
void selectBand(Chartview *chart, int band);
// An edited band: the chart selects it and, when `move`, takes the value.
enum class BandValue { Gain, Freq, Q };
void editBandOnChart(Chartview *chart, int band, BandValue what, float value, bool move);
// A cut-filter slider moved (0 low, 1 high): the chart selects its handle and
// takes the position; the frequency that gives is shown on `label` and
// returned.
int moveCutOnChart(Chartview *chart, int which, int position, QLabel *label);
// A cut filter's type chosen (0 low, 1 high).
void setCutTypeOnChart(Chartview *chart, int which, int type);
// Rebuilds with the chart held inactive and the page's ready flag down, so
// nothing the rebuild moves is sent; the flag comes back as it was.
template <typename Rebuild>
void rebuildQuietly(Chartview *chart, bool &ready, Rebuild rebuild);
void setChartActive(Chartview *chart, bool active);

// The layout margin of the scrolled contents: its left one, or the single
// margin (-1 when the four differ).
int leftMargin(const QWidget *contents);
int uniformMargin(const QWidget *contents);

// A page's section buttons with the panel each scrolls to (nullptr: the
// strip's start), over its scroll area.
struct SectionStrip {
    QPushButton *const *buttons = nullptr;
    QWidget *const *frames = nullptr;
    int count = 0;
    QScrollArea *area = nullptr;
    int margin = 0;

    int frameX(int index) const;
    // Every button enabled but the marked one.
    void mark(int index) const;
    // Marks `index` (in range) and scrolls its panel into view.
    void scrollTo(int index) const;
    // Marks the section the scroll position shows: the last at the end,
    // else the first of the `checked` sections whose panel is not yet
    // reached, else section `checked`.
    void follow(int value, int checked) const;
};
template <typename Rebuild>
void rebuildQuietly(Chartview *chart, bool &ready, Rebuild rebuild)
{
    const bool wasReady = ready;
    ready = false;
    setChartActive(chart, false);
    rebuild();
    setChartActive(chart, true);
    ready = wasReady;
}
}  // namespace PageParts
