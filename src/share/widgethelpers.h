#pragma once
// Widget helpers of the store (button looks, level labels, signal-mapper
// wiring, raising a window). Declared here so they read as AllData::...,
// defined in the GUI library (widgets/widgethelpers.cpp): the core library
// never touches widgets.

class QWidget;
class QLabel;
class QAbstractButton;
class QSignalMapper;

class WidgetHelpers {
public:
    // On/off switch: on (not 0) the green look and "开", off the dark look and
    // "关". Returns false after showing on, true after showing off (true = off,
    // which the EQ pages pass on as the chart's bypass state).
    static bool setSwitchStyle(int on, QAbstractButton *button);
    static bool setSwitchStyleForward(int on, QAbstractButton *button);
    // Toggle look only (the text is not changed): green when on, light when off.
    static void setToggleStyle(int on, QWidget *widget);
    // Send pre/post switch: pre (not 0) transparent and "推子前", post green and "推子后".
    static void setSendSwitchStyle(int pre, QAbstractButton *button);
    // A level on a label: 0 shows "- ∞" in 12 points, any other level its
    // levelText in 9 points.
    static void setLevelLabel(QLabel *label, int level);
    // Registers the widget with the mapper under id and connects its clicked()
    // to the mapper's map().
    static void mapClicked(QWidget *widget, QSignalMapper *mapper, int id);
    // Shows, raises and activates the window so it gets the keyboard focus.
    // Returns false for a null window.
    static bool bringToFront(QWidget *window);
    // Whether `page` is in view: it and every widget between it and its
    // window stand shown (a stack hides all but its current page, the
    // window's stack all but its current container). A page that is its own
    // window, or a page of a window not shown yet, counts as in view.
    static bool isInView(const QWidget *page);
};
