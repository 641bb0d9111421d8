/*
 * Styles and labels Qt buttons, labels and windows for on/off, send-position and level displays,
 * and wires click signals to a QSignalMapper. Each helper returns early on a null pointer, and the
 * text goes through the "QLabel" translation context.
 */
#include "widgethelpers.h"

#include "stylesheets.h"
#include "valuetext.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QSignalMapper>
#include <QWidget>

namespace {
QString labelText(const char *source) { return QCoreApplication::translate("QLabel", source); }
}  // namespace

// Returns !on in every branch, so a null button yields the same result as a styled one: on=1 gives
// false, on=0 gives true.
bool WidgetHelpers::setSwitchStyle(int on, QAbstractButton *button)
{
    if (!button)
        return on == 0;
    if (on) {
        button->setStyleSheet(QLatin1String(StyleSheet::SwitchOn));
        button->setText(labelText("开"));
        return false;
    }
    button->setStyleSheet(QLatin1String(StyleSheet::SwitchOff));
    button->setText(labelText("关"));
    return true;
}

bool WidgetHelpers::setSwitchStyleForward(int on, QAbstractButton *button) { return setSwitchStyle(on, button); }

void WidgetHelpers::setToggleStyle(int on, QWidget *widget)
{
    if (widget)
        widget->setStyleSheet(QLatin1String(on ? StyleSheet::ToggleOn : StyleSheet::ToggleOff));
}

void WidgetHelpers::setSendSwitchStyle(int pre, QAbstractButton *button)
{
    if (!button)
        return;
    if (pre) {
        button->setStyleSheet(QLatin1String(StyleSheet::SendPre));
        button->setText(labelText("推子前"));
    } else {
        button->setStyleSheet(QLatin1String(StyleSheet::SendPost));
        button->setText(labelText("推子后"));
    }
}

void WidgetHelpers::setLevelLabel(QLabel *label, int level)
{
    if (!label)
        return;
    QFont font;
    // Level 0 shows the minus-infinity text at 12 points, and any other level shows
    // ValueText::levelText at 9. The new default QFont replaces any font the label had.
    font.setPointSize(level == 0 ? 12 : 9);
    label->setFont(font);
    label->setText(level == 0 ? QStringLiteral("- ∞") : ValueText::levelText(level));
}

void WidgetHelpers::mapClicked(QWidget *widget, QSignalMapper *mapper, int id)
{
    if (!widget || !mapper)
        return;
    mapper->setMapping(widget, id);
    QObject::connect(widget, SIGNAL(clicked()), mapper, SLOT(map()));
}

bool WidgetHelpers::bringToFront(QWidget *window)
{
    if (!window)
        return false;
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

bool WidgetHelpers::isInView(const QWidget *page)
{
    // A top-level page counts even while hidden. A child counts when it is visible relative to its
    // window, whether or not that window is shown.
    return page && (page->isWindow() || page->isVisibleTo(page->window()));
}
