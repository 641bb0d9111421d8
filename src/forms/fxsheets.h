#pragma once
// Style sheets of the effects pages' forms, each written once. The sheets the
// effects page shares with the input pages (blue buttons, switches, band
// frames, panels) are taken from inputsheets.h.

namespace FxSheet {

// Horizontal sliders of the return EQ and the sends, and the Distortion sliders.
inline constexpr char Slider[] =
    "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n"
    "\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n        height:10px;\n"
    "        width:30px;\n\t\tmargin: -7 -15px;\n\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);\n }\n\n";

// The effect-block panel.
inline constexpr char BlockFrame[] =
    "QFrame#frame_limiter{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
    "\tborder:1px solid rgb(100,100,100);\n}";

// The tab widget; its radio-button and slider rules reach the controls in the tabs
// (a disabled slider shows no handle).
inline constexpr char Tabs[] =
    "  QTabWidget::pane { /* The tab widget frame */\n\tborder:0px;\n\tbackground-color: rgb(50, 50,50);\n  }\n\n"
    "QRadioButton\n{\n\tcolor: rgb(150,150, 150);\n}\n\n"
    "  /* Style the tab using the tab sub-control. Note that\n      it reads QTabBar _not_ QTabWidget */\n"
    "  QTabBar::tab {\n      border: 0px;;\n\t  color: rgb(150,150, 150);\n\t  background-color: rgba(0, 47, 83,0);\n"
    "      border-top-left-radius: 4px;\n      border-top-right-radius: 4px;\n      min-width: 35ex;\n"
    "\t  min-height:8ex;\n  }\n\n   QTabBar::tab:hover {\n\t  font-weight:bold;\n      color: rgb(200,200, 200);\n"
    "  }\n\n  QTabBar::tab:selected {\n      background-color: rgb(50, 50,50);\n      color: rgb(200,200, 200);\n"
    "\t  font-weight:bold;\n  }\n\n  QTabBar::tab:!selected {\n"
    "      margin-top: 0px; /* make non-selected tabs look smaller */\n  }\n\n\n\n"
    "QSlider::groove:horizontal{\n            height: 4px;\n            background: rgb(0,0,0);\n"
    "\t\t\tborder-radius:2px;\n\t\t\tmargin: 0 15px;\n}\n\nQSlider::handle:enabled:horizontal\n{\n"
    "        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n"
    "\t    border-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);\n}\n\n"
    "QSlider::handle:!enabled:horizontal{\nbackground-color: rgba(150, 150, 150,0);\n}\n ";

// The parameter group boxes.
inline constexpr char Group[] =
    "\n QGroupBox {\n      border:1px solid rgb(100,100,100);\n      border-radius: 3px;\n"
    "      margin-top: 2ex; /* leave space at the top for the title */\n  }\n\n  QGroupBox::title {\n"
    "      subcontrol-origin: margin;\n      subcontrol-position: top center; \n\t  color:rgb(150,150,150);\n  }";

// The separator under the preset caption.
inline constexpr char Line[] = "color: rgb(100,100,100);";

// The fixed type displays of the Distortion, Wah-Wah and Pitch-shift rows.
inline constexpr char TypeBox[] =
    "QLabel\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n\tcolor: rgb(150,150, 150);\n"
    "\tbackground-color: rgb(0, 47, 83);\n}";

// The foot-switch caption.
inline constexpr char GreyText[] = "color: rgb(150, 150, 150);";

}  // namespace FxSheet
