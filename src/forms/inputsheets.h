#pragma once
// Style sheets of the three input pages (mono, stereo, digital) and their
// forms, each written once. Sheets that carry an object name after the '#'
// are functions of that name. The on/off sheets that the store's switch
// helper applies live in stylesheets.h (StyleSheet::SwitchOn / SwitchOff).

#include <QString>

namespace InputSheet {

// ---- Form sheets ---------------------------------------------------------

// Copy and expander buttons.
inline constexpr char BlueButton[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n\tcolor: rgb(150,150, 150);\n"
    "\tbackground-color: rgb(0, 47, 83);\n}\n\nQToolButton::menu-indicator{image:None;}\n\nQToolButton:hover\n{\n"
    "\tbackground-color: rgb(0, 56, 100);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(0, 56, 100);\n}";

// Top-bar switches (48V, link, phase, PAD, L, R) and the EQ switch.
inline constexpr char Switch[] =
    "QToolButton\n{\n    border-radius: 6px;\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}\n\n"
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n"
    "\tbackground-color: rgba(230, 230, 230,0);\n}";

// Pass, gate, knee and compressor switches; with one leading line break on
// the AUX pre/post switches.
inline constexpr char SmallSwitch[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}\n\n"
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n"
    "\tbackground-color: rgba(230, 230, 230,0);\n}";

// Shelf switches of bands 1 and 5.
inline constexpr char ShelfButton[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tcolor:rgb(180,180,180);\n"
    "\tbackground-color: rgb(222, 222, 222);\n}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(230, 230, 230);\n}"
    "\n\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(230, 230, 230,0);\n}\n";

// The L/R button tray.
inline constexpr char ButtonTray[] =
    "QFrame{\n\tbackground-color: rgb(50,50,50);\n\tborder:0px;\n\tborder-radius:3px;\n}";

// The scroll area: grey label texts.
inline constexpr char GreyLabelText[] = "QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n";

// The scroll area's contents.
inline constexpr char BlackCanvas[] =
    "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px rgb(0, 0, 0);\n}";

// Captions and read-outs on the panels.
inline constexpr char TransparentLabel[] = "background-color: rgba(211, 211, 211,0);";

// Section titles.
inline constexpr char BorderlessLabel[] = "QLabel{\n\tborder:0px;\n}";

// Horizontal faders (also the slider part of the fader section sheet).
inline constexpr char HorizontalFader[] =
    "\nQSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n"
    "\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n        height:10px;\n"
    "        width:30px;\n\t\tmargin: -7 -15px;\n\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);\n }\n";

// Band gain faders.
inline constexpr char BandFader[] =
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n"
    "\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:30px;\n"
    "    width:10px;\n\tmargin: -15 -7px;\n\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);\n }";

// Navigation column of the section buttons; a disabled button (the section
// in view) is drawn orange.
inline QString navigationColumn(const char *objectName)
{
    return QStringLiteral("QFrame#%1{\n    background-color: rgb(60, 60,60);\n\tborder:1px solid rgb(130,135,144);\n"
                          "\tborder-right-width: 0px;\n}\n\nQPushButton\n{\n    border-radius:4px;\n"
                          "\tcolor: rgb(200,200, 200);\n}\n\nQPushButton:hover\n{\n\tcolor: rgb(255, 127, 39);\n}\n\n"
                          "QPushButton:pressed\n{\n\tcolor: rgb(255, 127, 39);\n\tfont: bold\n}\n\n"
                          "QPushButton:!enabled\n{\n\tcolor: rgb(255, 127, 39);\n} \n")
        .arg(QLatin1String(objectName));
}

// Section panel.
inline QString sectionPanel(const char *objectName)
{
    return QStringLiteral("QFrame#%1{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                          "\tborder:1px solid rgb(100,100,100);\n}")
        .arg(QLatin1String(objectName));
}

// Section panel whose horizontal sliders take their look from the panel.
inline QString faderSection(const char *objectName)
{
    return sectionPanel(objectName) + QLatin1Char('\n') + QLatin1String(HorizontalFader);
}

// Frame of one EQ band.
inline QString bandFrame(const char *objectName)
{
    return QStringLiteral("QFrame#%1\n{\n\tborder:1px solid rgb(180,180,180);\n\tborder-radius:4px;\n}")
        .arg(QLatin1String(objectName));
}

// ---- Sheets the pages apply at run time -----------------------------------

// L / R assignment.
inline constexpr char RouteOn[] =
    "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    background-color: rgb(41, 83, 41);}"
    "QToolButton:hover{    background-color: rgb(49, 100, 49);}QToolButton:pressed{    background-color: rgb(49, "
    "100, 49);}";
inline constexpr char RouteOff[] =
    "QToolButton{    border-radius: 3px;    color: rgb(150,150,150);    background-color: rgb(60, 60,60);}"
    "QToolButton:hover{    background-color: rgb(80, 80,80);    border-right:0px;}QToolButton:pressed{    "
    "background-color: rgb(80, 80,80);    border-right:0px;}";

// Shelf / peak pair of bands 1 and 5.
inline constexpr char ShapeOn[] =
    "QToolButton{    border-radius: 4px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, "
    "49);}QToolButton:pressed{    background-color: rgb(49, 100, 49);}";
inline constexpr char ShapeOff[] =
    "QToolButton{    border-radius: 4px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgba(222, 222, 222,0);}QToolButton:hover{    border: 1px solid "
    "rgb(150,150,150);}QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";

// Compressor knee buttons: every button, then the chosen one.
inline constexpr char KneeNormal[] =
    "QToolButton{    border:1px solid rgb(0,0,0);    border-radius:6px;    color: rgb(100, 100, 100);    "
    "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0, 0, 255), "
    "stop:0.995261 rgba(74, 75, 67, 255));}";
inline constexpr char KneeChosen[] =
    "QToolButton{    border:1px solid rgb(197, 115, 33);    color: rgb(197, 115, 33);    border-radius:6px;    "
    "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0, 0, 255), "
    "stop:0.995261 rgba(74, 75, 67, 255));}";

// Pop-up list of the filter-type combos.
inline constexpr char PopupList[] =
    "QListView{border:1px solid rgb(0, 160, 230); background-color: rgba(0, 160, 230,230);color:rgb(255,255,255)}";

// Horizontal scroll bar of the section strip.
inline constexpr char SectionScrollBar[] =
    "QScrollBar:horizontal {border: 0px;background-color: rgb(60, 60,60);height: 12px;}"
    "QScrollBar::handle:horizontal {background: rgb(125,75,53);margin: 1px 0px 0px 0px;border:1px solid "
    "rgb(20,20,20);border-radius:2px;min-width: 20px;}QScrollBar::handle:horizontal:hover{background: "
    "rgb(105,65,40);}QScrollBar::add-line:horizontal {border: 0px;background-color: rgba(255, 255, 255,0);width: "
    "10px;subcontrol-position: right;subcontrol-origin: margin;}QScrollBar::sub-line:horizontal "
    "{border:0px;background-color: rgba(255, 255, 255,0);width: 20px;subcontrol-position: left;subcontrol-origin: "
    "margin;}QScrollBar:left-arrow:horizontal, QScrollBar::right-arrow:horizontal {border: 0px;width: 3px;height: "
    "3px;}QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {background: none;}";

}  // namespace InputSheet
