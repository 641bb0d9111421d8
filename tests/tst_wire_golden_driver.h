#pragma once
// The user's side of the wire session: every control under a page or dialog,
// found in a fixed order and named by its object path, and the one edit the
// session makes on each (a click, a slider step, the next combo entry, a spin
// step, a typed number, a menu entry, a drag on the EQ chart, a double-click
// on a list row). Also the golden file's comparison.
#include "chartview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace WireGolden {

enum class Kind { Button, MenuEntry, Slider, Combo, SpinBox, LineEdit, ChartHandle, ListRow, Tab };

struct Control {
    QString key;
    Kind kind;
    QPointer<QWidget> widget;
    int index = -1;  // menu entry, chart handle, list row or tab
};

// ---- Finding the controls -------------------------------------------------------

// The menu a button opens instead of clicking.
inline QMenu *menuOf(QWidget *w)
{
    if (auto *tool = qobject_cast<QToolButton *>(w))
        return tool->menu();
    if (auto *push = qobject_cast<QPushButton *>(w))
        return push->menu();
    return nullptr;
}

// One step of an object path: the object's name, or its class and its place
// among its parent's children of that class.
inline QString pathStep(const QObject *o)
{
    if (!o->objectName().isEmpty())
        return o->objectName();
    int place = 0;
    if (const QObject *parent = o->parent())
        for (const QObject *sibling : parent->children()) {
            if (sibling == o)
                break;
            if (sibling->metaObject() == o->metaObject() && sibling->objectName().isEmpty())
                ++place;
        }
    return QStringLiteral("%1[%2]").arg(QLatin1String(o->metaObject()->className())).arg(place);
}

inline QStringList pathOf(const QObject *o, const QObject *root)
{
    QStringList steps;
    for (; o && o != root; o = o->parent())
        steps.prepend(pathStep(o));
    return steps;
}

// The chart's handles: every band it draws, then the two cut handles.
inline QList<int> chartHandles(const Chartview *chart)
{
    QList<int> handles;
    for (int band = 0; band < chart->params().bandCount && band < EqMaxBands; ++band)
        if (chart->bandHitRect(band).isValid() && !chart->bandHitRect(band).isEmpty())
            handles << band;
    for (int which : {0, 1})
        if (chart->cutHitRect(which).isValid() && !chart->cutHitRect(which).isEmpty())
            handles << (which == 0 ? EqLowCutHandle : EqHighCutHandle);
    return handles;
}

inline QString chartHandleName(int handle)
{
    if (handle == EqLowCutHandle)
        return QStringLiteral("low cut");
    if (handle == EqHighCutHandle)
        return QStringLiteral("high cut");
    return QStringLiteral("band %1").arg(handle + 1);
}

inline bool isControlType(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const Chartview *>(w) || qobject_cast<const QListWidget *>(w)
           || qobject_cast<const QTabBar *>(w)
           || (qobject_cast<const QAbstractSlider *>(w) && !qobject_cast<const QScrollBar *>(w));
}

// Depth first in child order. Windows of their own (dialogs, menus, pop-up
// lists) do not belong to the page; the insides of combo and spin boxes and
// the scroll bars only scroll.
inline void collectWidgets(QWidget *w, const QWidget *exclude, QList<QWidget *> *out)
{
    for (QObject *child : w->children()) {
        auto *cw = qobject_cast<QWidget *>(child);
        if (!cw || cw == exclude || cw->isWindow() || qobject_cast<QScrollBar *>(cw))
            continue;
        if (isControlType(cw))
            out->append(cw);
        const bool closed = qobject_cast<QComboBox *>(cw) || qobject_cast<QAbstractSpinBox *>(cw)
                            || qobject_cast<QAbstractItemView *>(cw) || qobject_cast<QTabBar *>(cw);
        if (!closed)
            collectWidgets(cw, exclude, out);
    }
}

// A widget's key: its name when no other control of the section has it,
// else the name under the outermost ancestor that tells it apart (the page
// it is on, mostly), else its whole path. Widgets whose whole paths agree
// (made alike without names) are numbered in order.
inline QStringList widgetKeys(const QList<QWidget *> &widgets, QWidget *root)
{
    std::vector<QStringList> paths;
    QHash<QString, QList<int>> byName;
    for (QWidget *w : widgets) {
        paths.push_back(pathOf(w, root));
        byName[paths.back().last()] << int(paths.size() - 1);
    }
    auto count = [&](const QString &ancestor, const QString &name) {
        int n = 0;
        for (int i : byName.value(name)) {
            const int at = paths[i].indexOf(ancestor);
            n += ancestor.isEmpty() || (at >= 0 && at < paths[i].size() - 1);
        }
        return n;
    };
    QStringList keys;
    QHash<QString, int> seen;
    for (const QStringList &path : paths) {
        const QString name = path.last();
        QString key = path.join(QLatin1Char('/'));
        if (count(QString(), name) == 1) {
            key = name;
        } else {
            for (int i = 0; i + 1 < path.size(); ++i)
                if (count(path.at(i), name) == 1) {
                    key = path.at(i) + QLatin1Char('/') + name;
                    break;
                }
        }
        const int same = seen[key]++;
        keys << (same == 0 ? key : key + QStringLiteral(" #%1").arg(same + 1));
    }
    return keys;
}

// Every control under `root` but those under `exclude`, in child order; a
// menu button gives one control per entry, the chart one per handle, a list
// one per row, a tab bar one per tab.
inline std::vector<Control> controlsOf(QWidget *root, const QWidget *exclude = nullptr)
{
    QList<QWidget *> widgets;
    collectWidgets(root, exclude, &widgets);
    QList<QWidget *> kept;
    for (QWidget *w : widgets) {
        auto *edit = qobject_cast<QLineEdit *>(w);
        if (!edit || !edit->isReadOnly())
            kept << w;
    }
    const QStringList keys = widgetKeys(kept, root);
    std::vector<Control> controls;
    for (int n = 0; n < kept.size(); ++n) {
        QWidget *w = kept.at(n);
        const QString &key = keys.at(n);
        auto add = [&](Kind kind, int index, const QString &detail) {
            controls.push_back(Control{detail.isEmpty() ? key : key + QLatin1Char(' ') + detail, kind, w, index});
        };
        if (qobject_cast<QAbstractButton *>(w)) {
            QMenu *menu = menuOf(w);
            if (!menu) {
                add(Kind::Button, -1, QString());
                continue;
            }
            const QList<QAction *> entries = menu->actions();
            for (int i = 0; i < entries.size(); ++i)
                if (!entries.at(i)->isSeparator())
                    add(Kind::MenuEntry, i, QStringLiteral("menu %1").arg(i + 1));
        } else if (auto *chart = qobject_cast<Chartview *>(w)) {
            for (int handle : chartHandles(chart))
                add(Kind::ChartHandle, handle, chartHandleName(handle));
        } else if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int row = 0; row < list->count(); ++row)
                add(Kind::ListRow, row, QStringLiteral("row %1").arg(row + 1));
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(Kind::Tab, i, QStringLiteral("tab %1").arg(i + 1));
        } else if (qobject_cast<QAbstractSlider *>(w)) {
            add(Kind::Slider, -1, QString());
        } else if (qobject_cast<QComboBox *>(w)) {
            add(Kind::Combo, -1, QString());
        } else if (qobject_cast<QAbstractSpinBox *>(w)) {
            add(Kind::SpinBox, -1, QString());
        } else if (qobject_cast<QLineEdit *>(w)) {
            add(Kind::LineEdit, -1, QString());
        }
    }
    return controls;
}

inline const Control *findControl(const std::vector<Control> &controls, const QString &key)
{
    for (const Control &c : controls)
        if (c.key == key)
            return &c;
    return nullptr;
}

// ---- The edits --------------------------------------------------------------------

// The user's window is the active one and the control takes the focus a
// click would give it: pages send from a moved slider only while it has it.
inline void takeFocus(QWidget *w)
{
    QWidget *top = w->window();
    if (QApplication::activeWindow() != top)
        QApplication::setActiveWindow(top);
    if (w->focusPolicy() & Qt::ClickFocus)
        w->setFocus(Qt::MouseFocusReason);
}

// A step of an eighth of the range (at least one), down when up would leave it.
inline int steppedValue(int value, int minimum, int maximum)
{
    const int step = std::max(1, (maximum - minimum) / 8);
    return value + step <= maximum ? value + step : std::max(minimum, value - step);
}

// The number a field shows, one up, written with as many decimals.
inline QString nextNumberText(const QString &text, bool *ok)
{
    QString number = text.trimmed();
    while (!number.isEmpty() && !number.back().isDigit())
        number.chop(1);
    const double value = number.toDouble(ok);
    if (!*ok)
        return QString();
    const int dot = number.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : number.size() - dot - 1;
    return QString::number(value + 1.0, 'f', decimals);
}

inline void sendMouse(QWidget *w, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A drag of the handle's centre a sixteenth of the plot towards its middle
// and 3 dB up: the same change of value whatever size the chart was laid out at.
inline void dragHandle(Chartview *chart, int handle)
{
    const QRectF rect = handle == EqLowCutHandle    ? chart->cutHitRect(0)
                        : handle == EqHighCutHandle ? chart->cutHitRect(1)
                                                    : chart->bandHitRect(handle);
    if (!rect.isValid())
        return;
    const ChartGeometry &g = chart->geometryInfo();
    const QPoint from = rect.center().toPoint();
    const int dx = qRound(g.plotWidth / 16.0f);
    const QPoint to = from + QPoint(from.x() < g.plotX0 + g.plotWidth / 2.0f ? dx : -dx, -qRound(3.0f * g.dbScale));
    sendMouse(chart, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(chart, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(chart, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// A control on a tab page not in front: the user clicks its tab first.
// Returns whether a tab changed.
inline bool revealTab(QWidget *w, const QWidget *root)
{
    bool changed = false;
    for (QWidget *page = w; page && page != root; page = page->parentWidget()) {
        QWidget *stack = page->parentWidget();
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        const int index = tabs ? tabs->indexOf(page) : -1;
        if (index >= 0 && tabs->currentIndex() != index && tabs->isTabEnabled(index) && tabs->isVisible()) {
            tabs->setCurrentIndex(index);
            changed = true;
        }
    }
    return changed;
}

// Whether the control can be edited now: shown and enabled.
inline bool editable(const Control &c)
{
    QWidget *w = c.widget;
    if (!w || !w->isVisible() || !w->isEnabled())
        return false;
    switch (c.kind) {
    case Kind::MenuEntry: {
        QMenu *menu = menuOf(w);
        if (!menu || c.index >= menu->actions().size())
            return false;
        const QAction *entry = menu->actions().at(c.index);
        return entry->isVisible() && entry->isEnabled();
    }
    case Kind::ListRow: {
        auto *list = static_cast<QListWidget *>(w);
        return c.index < list->count() && !list->item(c.index)->isHidden();
    }
    case Kind::Tab:
        return static_cast<QTabBar *>(w)->isTabEnabled(c.index) && static_cast<QTabBar *>(w)->isTabVisible(c.index);
    case Kind::ChartHandle:
        return chartHandles(static_cast<Chartview *>(w)).contains(c.index);
    default:
        return true;
    }
}

// The one edit of a control. False when the control offers nothing to do
// (a combo with one entry, a field without a number).
inline bool editControl(const Control &c)
{
    QWidget *w = c.widget;
    takeFocus(w);
    switch (c.kind) {
    case Kind::Button:
        static_cast<QAbstractButton *>(w)->click();
        return true;
    case Kind::MenuEntry: {
        // Opened as the button would open it, without waiting in its loop.
        QMenu *menu = menuOf(w);
        menu->popup(w->mapToGlobal(QPoint(0, w->height())));
        menu->actions().at(c.index)->trigger();
        menu->hide();
        return true;
    }
    case Kind::Slider: {
        auto *s = static_cast<QAbstractSlider *>(w);
        s->setValue(steppedValue(s->value(), s->minimum(), s->maximum()));
        return true;
    }
    case Kind::Combo: {
        auto *combo = static_cast<QComboBox *>(w);
        if (combo->count() < 2)
            return false;
        const int index = (combo->currentIndex() + 1) % combo->count();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return true;
    }
    case Kind::SpinBox: {
        if (auto *d = qobject_cast<QDoubleSpinBox *>(w)) {
            if (d->maximum() <= d->minimum())
                return false;
            d->stepBy(d->value() < d->maximum() ? 1 : -1);
            return true;
        }
        if (auto *i = qobject_cast<QSpinBox *>(w)) {
            if (i->maximum() <= i->minimum())
                return false;
            i->stepBy(i->value() < i->maximum() ? 1 : -1);
            return true;
        }
        return false;
    }
    case Kind::LineEdit: {
        auto *edit = static_cast<QLineEdit *>(w);
        bool ok = false;
        const QString text = nextNumberText(edit->text(), &ok);
        if (!ok)
            return false;
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        return true;
    }
    case Kind::ChartHandle:
        dragHandle(static_cast<Chartview *>(w), c.index);
        return true;
    case Kind::ListRow: {
        auto *list = static_cast<QListWidget *>(w);
        QListWidgetItem *item = list->item(c.index);
        list->scrollToItem(item);
        // A double-click comes after the first click's press and release.
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return true;
    }
    case Kind::Tab:
        static_cast<QTabBar *>(w)->setCurrentIndex(c.index);
        return true;
    }
    return false;
}

// ---- The golden file ----------------------------------------------------------------

inline QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

inline bool writeLines(const QString &path, const QStringList &lines)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    f.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    return true;
}

// The key of a line: everything before its frames.
inline QString keyOf(const QString &line) { return line.section(QStringLiteral(" | "), 0, -2); }

// Lines that differ, by key: "- " what the golden file holds, "+ " what the
// session sent; at most `limit` of them.
inline QStringList differences(const QStringList &golden, const QStringList &now, int limit)
{
    QHash<QString, QString> before, after;
    for (const QString &l : golden)
        before.insert(keyOf(l), l);
    for (const QString &l : now)
        after.insert(keyOf(l), l);
    QStringList out;
    int shown = 0, total = 0;
    auto note = [&](const QString &text) {
        ++total;
        if (shown < limit) {
            out << text;
            ++shown;
        }
    };
    for (const QString &l : golden) {
        const QString now = after.value(keyOf(l));
        if (now.isNull())
            note(QStringLiteral("- ") + l);
        else if (now != l)
            note(QStringLiteral("- ") + l + QStringLiteral("\n+ ") + now);
    }
    for (const QString &l : now)
        if (!before.contains(keyOf(l)))
            note(QStringLiteral("+ ") + l);
    if (out.isEmpty() && golden != now)
        note(QStringLiteral("the same lines in another order"));
    if (shown < total)
        out << QStringLiteral("... %1 differences in all").arg(total);
    return out;
}

}  // namespace WireGolden
