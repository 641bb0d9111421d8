#pragma once
// What a page shows, as text to compare: every named widget that shows a
// value (button text, sheet and check; label text; slider value; combo row;
// field text; spin value), and the curve a chart draws. Tests compare a page
// after some path with the same page freshly loaded from the same store.
#include "chartview.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace PageLooks {

inline QString look(const QWidget *w)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text() + QLatin1Char('|') + b->styleSheet() + QLatin1Char('|') + QString::number(b->isChecked());
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *s = qobject_cast<const QAbstractSlider *>(w))
        return QString::number(s->value());
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return QString::number(c->currentIndex());
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *d = qobject_cast<const QDoubleSpinBox *>(w))
        return QString::number(d->value());
    return QString();
}

// The named widgets of `root` that show a value, by name; `skip` and its children left out.
inline void addLooks(QStringList &out, const QWidget *root, const QWidget *skip = nullptr)
{
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || (skip && (w == skip || skip->isAncestorOf(w))))
            continue;
        const QString l = look(w);
        if (!l.isNull())
            out << w->objectName() + QLatin1Char('=') + l;
    }
}

inline void addChart(QStringList &out, const Chartview *chart)
{
    const EqCurveParams p = chart->params();
    QString c = QStringLiteral("chart bands %1 bypassed %2 low %3 %4 high %5 %6")
                    .arg(p.bandCount)
                    .arg(chart->isBypassed())
                    .arg(double(p.lowCutFreq))
                    .arg(p.lowCutType)
                    .arg(double(p.highCutFreq))
                    .arg(p.highCutType);
    for (int b = 0; b < p.bandCount && b < EqMaxBands; ++b)
        c += QStringLiteral(" [%1 %2 %3 %4]")
                 .arg(double(p.freq[b]))
                 .arg(double(p.gain[b]))
                 .arg(double(p.q[b]))
                 .arg(p.shape[b]);
    out << c;
}

// The first entry where `shown` and `loaded` differ, empty when they agree.
inline QString firstDifference(const QStringList &shown, const QStringList &loaded)
{
    for (int i = 0; i < shown.size() && i < loaded.size(); ++i)
        if (shown.at(i) != loaded.at(i))
            return QStringLiteral("shown %1, loaded %2").arg(shown.at(i), loaded.at(i));
    if (shown.size() != loaded.size())
        return QStringLiteral("%1 looks shown, %2 loaded").arg(shown.size()).arg(loaded.size());
    return QString();
}

}  // namespace PageLooks
