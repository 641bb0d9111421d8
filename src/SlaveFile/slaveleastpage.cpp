/*
 * Holds the common body of the expander unit's placeholder detail pages, which show an item's
 * title and draw its stored EQ curve but edit nothing. The constructor builds a centred bold title
 * label above a stretch. showItem lets through only items of the page's kind (accepts), remembers
 * the item, then rewrites the title and redraws the curve. The curve comes from the item's store
 * record through curveOf, which reads the words listed in the kind's CurveWords. A language change
 * only rebuilds the title, since the curve does not depend on language.
 */
#include "slaveleastpage.h"

#include "alldata.h"
#include "chartview.h"
#include "store.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString labelText(const char *source) { return QCoreApplication::translate("QLabel", source); }

// Indexed by Kind, so the order must stay Input, Digital, Effects, Output.
constexpr const char *ObjectNames[4] = {"SlaveInputView", "SlaveDigitalView", "SlaveEFF_View", "SlaveOutputView"};

// The words of one kind of record that make its curve.
struct CurveWords {
    // Word offsets into a record; the EQ fields are the first of `bands` consecutive words, and a
    // shape offset of -1 means the record stores no band shapes.
    int gain, q, freq, lowCutFreq, highCutFreq, lowCutType, highCutType, shape1, shape5, bands;
};
constexpr CurveWords ChannelCurve = {ChannelWord::EqGain,      ChannelWord::EqQ,        ChannelWord::EqFreq,
                                     ChannelWord::LowCutFreq,  ChannelWord::HighCutFreq, ChannelWord::LowCutType,
                                     ChannelWord::HighCutType, ChannelWord::Band1Shape,  ChannelWord::Band5Shape, 5};
constexpr CurveWords FxCurve = {FxWord::EqGain,      FxWord::EqQ,        FxWord::EqFreq,     FxWord::LowCutFreq,
                                FxWord::HighCutFreq, FxWord::LowCutType, FxWord::HighCutType, FxWord::Band1Shape,
                                FxWord::Band5Shape,  5};
constexpr CurveWords OutputCurve = {OutputWord::EqGain,     OutputWord::EqQ,         OutputWord::EqFreq,
                                    OutputWord::LowCutFreq, OutputWord::HighCutFreq, OutputWord::LowCutType,
                                    OutputWord::HighCutType, -1,                     -1,
                                    11};

// Band b reads the words freq+b, gain+b and q+b; Q is kept in tenths, so a stored 15 becomes 1.5,
// and the gain word is an index turned into dB.
template <class Record>
EqCurveParams curveOf(const Record &r, const CurveWords &w)
{
    EqCurveParams curve;
    for (int b = 0; b < w.bands; ++b) {
        curve.freq[b] = float(r.get(w.freq + b));
        curve.gain[b] = AllData::gainIndexToDb(r.get(w.gain + b));
        curve.q[b] = float(r.get(w.q + b)) / 10.0f;
    }
    // Only the first and last bands carry a stored shape, written to slots 0 and bands-1; output
    // records skip this and keep the default shapes.
    if (w.shape1 >= 0) {
        curve.shape[0] = r.get(w.shape1);
        curve.shape[w.bands - 1] = r.get(w.shape5);
    }
    curve.lowCutFreq = float(r.get(w.lowCutFreq));
    curve.highCutFreq = float(r.get(w.highCutFreq));
    curve.lowCutType = chartCutType(r.get(w.lowCutType));
    curve.highCutType = chartCutType(r.get(w.highCutType));
    curve.bandCount = w.bands;
    return curve;
}

}  // namespace

SlaveLeastPage::SlaveLeastPage(Kind kind, int unit, Chartview *chart, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_unit(unit), m_chart(chart), m_title(new QLabel(this))
{
    setObjectName(QString::fromLatin1(ObjectNames[kind]));
    m_title->setObjectName(QStringLiteral("label_title"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("QLabel{border:0px;color: rgb(255, 255, 255);}"));
    QFont font;
    font.setPointSize(12);
    font.setBold(true);
    m_title->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addStretch(1);
}

// Input pages take the 16 channel items from unitInputItem, and digital pages take the single
// digital item; effects and output items are decided by the store.
bool SlaveLeastPage::accepts(int item) const
{
    switch (m_kind) {
    case Input: return item >= unitInputItem && item < unitInputItem + 16;
    case Digital: return item == unitDigitalItem;
    case Effects: return Store::isUnitFxItem(item);
    case Output: return Store::isUnitOutputItem(item);
    }
    return false;
}

bool SlaveLeastPage::showItem(int item)
{
    if (!accepts(item))
        return false;
    m_item = item;
    retitle();
    drawCurve();
    return true;
}

QString SlaveLeastPage::title() const
{
    if (m_item < 0)
        return QString();
    switch (m_kind) {
    // Numbers are 1-based, so unitInputItem itself is titled as channel 1.
    case Input: return labelText("（从机）通道%1").arg(m_item - unitInputItem + 1);
    case Digital: return labelText("（从机）数字通道");
    case Effects: return labelText("（从机）效果通道%1").arg(m_item - unitFx1Item + 1);
    case Output: {
        const int n = m_item - unitOutputItem[0] + 1;
        // On K20, outputs from the 3rd on are titled by pair: n=3 or 4 gives (3-3)/2=0 or
        // (4-3)/2=0, the 3/4 title, and n=7 or 8 gives index 2, the 7/8 title.
        if (modelIndex == Store::K20 && n >= 3) {
            static const char *const pairs[3] = {"（从机）输出3/4", "（从机）输出5/6", "（从机）输出7/8"};
            return labelText(pairs[(n - 3) / 2]);
        }
        return labelText("（从机）输出%1").arg(n);
    }
    }
    return QString();
}

void SlaveLeastPage::retitle() { m_title->setText(title()); }

void SlaveLeastPage::drawCurve()
{
    if (!m_chart)
        return;
    EqCurveParams curve;
    // The record is looked up by page kind; if the store has no record for the item, the chart is
    // left as it was.
    if (const ChannelRecord *c = m_kind == Input || m_kind == Digital ? Store::unitChannel(m_unit, m_item) : nullptr)
        curve = curveOf(*c, ChannelCurve);
    else if (const FxReturnRecord *f = m_kind == Effects ? Store::unitFxReturn(m_unit, m_item) : nullptr)
        curve = curveOf(*f, FxCurve);
    else if (const OutputRecord *o = m_kind == Output ? Store::unitOutput(m_unit, m_item) : nullptr)
        curve = curveOf(*o, OutputCurve);
    else
        return;
    m_chart->setActive(false);
    m_chart->setParams(curve);
    m_chart->setActive(true);
}

// Band focus and curve edits from the chart are ignored, because these pages write nothing back.
void SlaveLeastPage::FocusBand(int) {}

void SlaveLeastPage::OnCurveChanged(GEQ_Param) {}

void SlaveLeastPage::changeEvent(QEvent *event)
{
    // The title text comes from translated sources, so a language change must rebuild it.
    if (event->type() == QEvent::LanguageChange)
        retitle();
    QWidget::changeEvent(event);
}
