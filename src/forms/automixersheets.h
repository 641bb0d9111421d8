/*
 * Holds the automatic mixer dialog's style sheet texts as compile-time character arrays, for its
 * form and the dialog to set. Being inline constexpr, each array has one definition however many
 * files include the header.
 */
#pragma once
// Style sheets of the automatic mixer dialog: those its form sets, then those
// the dialog sets at run time. The blanks, tabs and line breaks belong to them.

namespace AutoMixerSheet {

// ---- The form's --------------------------------------------------------------
inline constexpr char DialogSheet[] =
    "QDialog#Auto_Mixer{\n\t\n\tbackground-color: rgb(60, 60, 60);\n"
    "\tborder:0px;\n}";

// Makes the scroll area transparent over the dialog's grey, with white labels and a 12 px
// horizontal bar whose brown handle darkens on hover. The closing QScrollArea rule repeats the
// selector; as the later rule of equal specificity, its black background takes precedence over the
// transparent one above.
inline constexpr char ScrollAreaSheet[] =
    "QScrollArea\n{\n\tbackground-color: rgba(60, 60, 60,0);\n\tborder:0px;\n"
    "}\n\nQLabel\n{\n\tcolor: rgb(255, 255, 255);\n}\n\nQScrollBar:horizontal {\n"
    "\n\tborder: 0px;\n\tbackground-color: rgb(60, 60,60);\n\theight: 12px;\n"
    "}\n\nQScrollBar::handle:horizontal {\n\tbackground: rgb(125,75,53);\n"
    "\tmargin: 1px 0px 0px 0px;\n\tborder:1px solid rgb(20,20,20);\n"
    "\tborder-radius:2px;\n}\n\nQScrollBar::handle:horizontal:hover{\n"
    "\tbackground: rgb(105,65,40);\n}\n\nQScrollBar::add-line:horizontal {\n"
    "\tborder: 0px;\n\tbackground-color: rgba(255, 255, 255,0);\n\twidth: 10px;\n"
    "\tsubcontrol-position: bottom;\n\tsubcontrol-origin: margin;\n"
    "}\n\nQScrollBar::AUX-line:horizontal {\n\tborder:0px;\n\tbackground-color: rgba(255, 255, 255,0);"
    "\n\twidth: 20px;\n\tsubcontrol-position: top;\n\tsubcontrol-origin: margin;\n"
    "}\n\nQScrollBar:top-arrow:horizontal, QScrollBar::bottom-arrow:horizontal {\n"
    "\tborder: 0px;\n\twidth: 3px;\n\theight: 3px;\n}\n\nQScrollBar::add-page:horizontal, QScrollBar:"
    ":AUX-page:horizontal {\n\tbackground: none;\n}\n\n\n\nQScrollArea\n"
    "{\n\tborder-color: rgb(0, 0, 0);\n\tbackground-color: rgb(0, 0, 0);\n"
    "}\n";

// A bare property list with no selector, so it styles the widget it is set on: opaque grey behind
// white text.
inline constexpr char ListSheet[] =
    "background-color: rgba(60, 60, 60,255);\ncolor: rgb(255, 255, 255);";

// A yellow tool button that lightens on hover. While pressed its background alpha is 0, so the
// button shows through as transparent.
inline constexpr char ClearSheet[] =
    "QToolButton\n{\n\tborder: 1px solid gray;\n    border-radius: 3px;\n"
    "\tcolor: rgb(0,0,0);\n\tbackground-color: rgb(223, 223, 89);\t\n"
    "}\n\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(241, 241, 96);\n"
    "}\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(221, 242, 255,0);\n"
    "}";

// ---- Set by the dialog ------------------------------------------------------
// Every slot button; the selected slot takes the orange sheet.
inline constexpr char SlotSheet[] =
    "QToolButton{    border:1px solid rgb(0,0,0);    border-radius:6px;    color: rgb(100, 100, 100);"
    "    background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0, 0, 2"
    "55), stop:0.995261 rgba(74, 75, 67, 255));}";

// Same radius, border width and gradient as SlotSheet; only the border and text colour differ.
// Swapping one sheet for the other therefore changes the highlight without changing the button's
// size.
inline constexpr char SelectedSlotSheet[] =
    "QToolButton{    border:1px solid rgb(197, 115, 33);    color: rgb(197, 115, 33);    border-radiu"
    "s:6px;    background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0"
    ", 0, 255), stop:0.995261 rgba(74, 75, 67, 255));}";

// The list's scroll area, vertical bar.
inline constexpr char VerticalScrollBarSheet[] =
    "QScrollBar:vertical {border: 0px;background-color: rgb(60, 60,60);width: 12px;}QScrollBar::handl"
    "e:vertical {background: rgb(125,75,53);margin: 1px 0px 0px 0px;border:1px solid rgb(20,20,20);bo"
    "rder-radius:2px;min-height: 20px;}QScrollBar::handle:vertical:hover{background: rgb(105,65,40);}"
    "QScrollBar::add-line:vertical {border: 0px;background-color: rgba(255, 255, 255,0);height: 10px;s"
    "ubcontrol-position: bottom;subcontrol-origin: margin;}QScrollBar::AUX-line:vertical {border:0px;"
    "background-color: rgba(255, 255, 255,0);height: 20px;subcontrol-position: top;subcontrol-origin: "
    "margin;}QScrollBar:top-arrow:vertical, QScrollBar::bottom-arrow:vertical {border: 0px;height: 3p"
    "x;width: 3px;}QScrollBar::add-page:vertical, QScrollBar::AUX-page:vertical {background: none;}";

}  // namespace AutoMixerSheet
