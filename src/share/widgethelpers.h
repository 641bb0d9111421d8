#pragma once
// Widget helpers of the store (button looks, level labels, signal-mapper
// wiring). Declared here so they read as AllData::..., defined in the GUI
// library (widgets/widgethelpers.cpp): the core library never touches widgets.

class QWidget;
class QLabel;
class QSignalMapper;

class WidgetHelpers {
public:
};
