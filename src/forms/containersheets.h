/*
 * Holds the Qt style sheet texts of the page containers' forms as inline constexpr char arrays, so
 * every file that includes this header shares one definition of each. Builders such as those in
 * containerstrips.cpp pass them through QString::fromUtf8 to setStyleSheet. Some sheets are scoped
 * by an object name selector and only take effect on a widget with exactly that name. MonitorOn is
 * a pointer to PflOn, so the two looks always share one text.
 */
#pragma once
// Style sheets of the page containers' forms (the console page and the expander
// unit pages): chart panel, item strips, LED columns and the strip switch looks,
// each written once.

namespace ContainerSheet {

// Line edits of the detail pages placed in a container.
inline constexpr char LineEdits[] =
    "QLineEdit\n{\n    border:1px solid rgb(194, 194, 194);\n\tborder-radius:2px;\n}\n\nQLineEdit:hover,QLineEdit:focus\n{\n"
    "    border:1px solid rgb(0, 179, 255);\n\tborder-radius:2px;\n}\n\n\n\n";

// The id selector matches only the widget named widget_EQ_Frame, which buildChartFrame gives its
// frame. If that widget is renamed, the rounded panel look is lost without any error.
inline constexpr char ChartFrame[] =
    "QWidget#widget_EQ_Frame{\n\tbackground-color: rgb(60, 60,60);\n\tborder:1px solid rgb(100,100,100);\n\tborder-"
    "radius:6px;\n}";

// These are bare declarations with no selector. They apply to whichever widget receives the sheet,
// here the chart view in buildChartFrame, and to its children.
inline constexpr char ChartBackground[] = "background-color: rgb(0, 0, 0);";

// Reset and RTA, over the chart.
inline constexpr char ChartButton[] =
    "QToolButton\n{\n\tborder: 1px solid rgba(255,255,255,30);\n    border-radius: 3px;\n\tcolor: "
    "rgba(255,255,255,180);\n\tbackground-color: rgba(255,255,255,30);\n}\n\nQToolButton:hover\n{\n\tborder: 1px solid "
    "rgba(255,255,255,180);\n\tbackground-color: rgba(255,255,255,200);\n\tcolor: rgb(0, 0, "
    "0);\n}\n\nQToolButton:pressed\n{\n\tborder: 1px solid rgba(255,255,255,180);\n\tbackground-color: "
    "rgba(255,255,255,200);\n\tcolor: rgb(0,0,0);\n}";

// Only a QFrame whose object name is exactly "frame" gets this panel look. Other frames inside it
// keep their own styles.
inline constexpr char InputStripFrame[] =
    "QFrame#frame{\n    background-color: rgb(60, 60,60);\n\tborder:1px solid rgb(100,100,100);\n\tborder-"
    "radius:6px;\n}\n\n\n\n";

// Output strip and LED display.
inline constexpr char StripPanel[] =
    "QFrame{\n\tbackground-color: rgb(60, 60,60);\n\tborder:1px solid rgb(100,100,100);\n\tborder-radius:6px;\n}";

// The item choosers; the page area repeats it for the combo boxes of its pages.
inline constexpr char ItemChooser[] =
    "QComboBox {\n    border-radius:4px;\n    padding: 1px 2px 1px 2px;  \n\tcolor: rgb(150,150, 150);\n\tborder: 1px "
    "solid rgb(50,50,50);\n}\n\n  QComboBox:!editable {\n       background-color: rgb(0, 47, 83);\n  }\n\n  "
    "QComboBox:!editable:hover {\n      background-color: rgb(0, 56, 100);\n  }\n\n  /* QComboBox gets the \"on\" "
    "state when the popup is open */\n  QComboBox:!editable:on {\n      background-color: rgb(0, 47, 83);\n  }\n\n  "
    "QComboBox:on { /* shift the text when the popup opens */\n      padding-top: 3px;\n      padding-left: 4px;\n  "
    "}\nQComboBox::down-arrow:on { /* shift the arrow when popup is open */\n      top: 1px;\n      left: 1px;\n  "
    "}\n\nQComboBox::drop-down {\n    subcontrol-origin: padding;\n    subcontrol-position: top right;\n    width: "
    "20px;\n \n    border-top-right-radius: 3px; /* same radius as the QComboBox */\n    border-bottom-right-radius: "
    "3px;\n}\n \nQComboBox::down-arrow {\n\tborder-image: url(:/new/prefix1/image/arrow_sans_down_black.png);\n}\n\n"
    "QComboBox QAbstractItemView {\n      border: 2px solid darkgray;\n      selection-background-color: "
    "lightgray;\n\t  border-radius:3px;\n  }\n";

// This is the strip's enter button, applied by stripButton. Its resting and hover fills are the
// same blues as the non-editable item chooser, so the button and the combo above it read as one
// control group.
inline constexpr char EnterButton[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n\tcolor: rgb(150,150, "
    "150);\n\tbackground-color: rgb(0, 47, 83);\n}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(0, 56, "
    "100);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(0, 56, 100);\n}";

// This is the mute button's resting look, set when the strip is built. In the pressed state the
// background becomes fully transparent (alpha 0).
inline constexpr char StripMute[] =
    "QToolButton\n{\n\tborder: 1px solid gray;\n    border-radius: 3px;\n\tcolor: rgb(0, 0,0);\n\t\n\tbackground-color: "
    "rgb(229, 74, 74);\n}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(255, 79, "
    "79);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(221, 242, 255,0);\n}";

// This is the PFL button's resting look. Like StripMute, its pressed state clears the background
// to alpha 0.
inline constexpr char StripPfl[] =
    "QToolButton\n{\n\tborder: 1px solid gray;\n    border-radius: 3px;\n\tcolor: rgb(0,0,0);\n\tbackground-color: "
    "rgb(223, 223, 89);\t\n}\n\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(241, 241, "
    "96);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(221, 242, 255,0);\n}";

// This is the strip's level read-out label, fixed at 60 by 20 in buildStrip, with a light outline
// and white text.
inline constexpr char LevelReadout[] =
    "QLabel\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tcolor:rgb(255,255,255);\n\tborder-radius:2px;\n}";

// This styles the vertical strip fader. The groove's vertical margin of 20 and the handle's
// negative margins let the 40-high, 10-wide handle overhang the 4-wide groove at both ends and
// both sides.
inline constexpr char StripFader[] =
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n\t\t\tborder-"
    "radius:2px;\n\tmargin: 20 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:40px;\n    width:10px;\n\tmargin: -20 "
    "-11px;\n\tborder-image: url(:/new/prefix1/image/Fader.png);\n }\n\nQSlider::handle:vertical:focus\n{\n\tborder-"
    "image: url(:/new/prefix1/image/Fader_hover .png);\n}\n\nQSlider::handle:vertical:hover\n{\n\tborder-image: "
    "url(:/new/prefix1/image/Fader_hover .png);\n}\n\n\n";

// This removes the border from the LED columns (buildLedColumn), so the LED panel's own outline is
// not drawn again inside it.
inline constexpr char Borderless[] = "QFrame\n{\n\tborder:0px;\n}";

// This is the top bar of an LED column. Only its top corners are rounded and it has no bottom
// border, so it joins the yellow bar below it.
inline constexpr char LedRed[] =
    "QProgressBar {\n\t\ntext-align: center;\nborder: 1px solid grey;\nborder-top-right-radius: 7px;\nborder-top-left-"
    "radius: 7px;\nborder-bottom:0px;\nbackground-color: rgba(255, 0, 0,50);\n}\nQProgressBar::chunk\n{   "
    "\n\tbackground-color: rgb(220, 0, 0);\n\tborder-top-right-radius: 6px;\n   border-top-left-radius: 6px;\n}";

// This is the middle bar. It has no top or bottom border, so the red and green bars' outlines
// close the column.
inline constexpr char LedYellow[] =
    "QProgressBar {\ntext-align: center;\nborder: 1px solid grey;\nborder-top:0px;\nborder-bottom:0px;\nborder-radius: "
    "0px;\nbackground-color: rgba(255, 255, 0,50);\n}\nQProgressBar::chunk\n{   \n\tbackground-color: rgb(220, 220, "
    "0);\n}\n";

// This is the bottom bar. It has no top border, so the stacked red, yellow and green bars draw as
// one outlined column. Each bar's empty part shows a translucent tint of its chunk colour.
inline constexpr char LedGreen[] =
    "QProgressBar {\t\ntext-align: center;\nborder: 1px solid grey;\nborder-radius: 0px;\nborder-top:0px;\nbackground-"
    "color: rgba(0, 255, 0 , 50);\n}\nQProgressBar::chunk\n{   \n\tbackground-color: rgb(0, 220, 0);\n}\n";

// Strip switch looks set by the containers: PFL (monitor) on, mute on; off is
// StyleSheet::SwitchOff.
inline constexpr char PflOn[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(255,255,255);    "
    "background-color: rgb(160,160,50);}QToolButton:hover{    background-color: rgb(180, 180, "
    "56);}QToolButton:pressed{    background-color: rgb(180, 180, 56);}";

// This is the mute look a container sets while mute is on. It uses the same border and white text
// as PflOn, in red.
inline constexpr char MuteOn[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(255,255,255);    "
    "background-color: rgb(160, 51, 51);}QToolButton:hover{    background-color: rgb(180, 58, "
    "58);}QToolButton:pressed{    background-color: rgb(180, 58, 58);}";

// The expander unit form's panel rule under the page area's selector.
inline constexpr char UnitPageArea[] =
    "QWidget#widget_control{\n\tbackground-color: rgb(60, 60,60);\n\tborder:1px solid rgb(100,100,100);\n\tborder-"
    "radius:6px;\n}\n\n";

// The unit send dialog's monitor switch on: the strips' PFL look.
inline constexpr const char *MonitorOn = PflOn;

}  // namespace ContainerSheet
