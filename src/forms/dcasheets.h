/*
 * Keeps the Qt style sheets of the DCA group dialog as compile-time character arrays in namespace
 * DcaSheet. There are ten from the form and two that the dialog swaps in while it runs. Each is
 * plain null-terminated text. Selectors decide which widgets a sheet reaches, so a sheet with an
 * object-name selector such as QDialog#DCA or QFrame#frame only takes effect on a widget carrying
 * that exact object name. The combo rules in DialogSheet set the blue fill and grey text that
 * ClearSheet repeats for its button, so the two stay alike only while both are edited together.
 */
#pragma once
// Style sheets of the DCA group dialog: those its form sets, then those the
// dialog sets at run time. The blanks, tabs and line breaks belong to them.

namespace DcaSheet {

// ---- The form's --------------------------------------------------------------
inline constexpr char DialogSheet[] =
    "QDialog#DCA{\n\tbackground-color: rgb(70, 70,70);\n\tborder:1px solid rgb(100,100,100);\n"
    "\tborder-radius:6px;\n}\n\nQComboBox {\n    border-radius:4px;\n"
    "    padding: 1px 2px 1px 2px;  \n\tcolor: rgb(150,150, 150);\n"
    "\tborder: 1px solid rgb(50,50,50);\n}\n\n  QComboBox:!editable {\n"
    "       background-color: rgb(0, 47, 83);\n  }\n\n  QComboBox:!editable:hover {\n"
    "      background-color: rgb(0, 56, 100);\n  }\n\n  /* QComboBox gets the \"on\" state when the p"
    "opup is open */\n  QComboBox:!editable:on {\n      background-color: rgb(0, 47, 83);\n"
    "  }\n\n  QComboBox:on { /* shift the text when the popup opens */\n"
    "      padding-top: 3px;\n      padding-left: 4px;\n  }\nQComboBox::down-arrow:on { /* shift the "
    "arrow when popup is open */\n      top: 1px;\n      left: 1px;\n"
    "  }\n\nQComboBox::drop-down {\n    subcontrol-origin: padding;\n"
    "    subcontrol-position: top right;\n    width: 20px;\n \n    border-top-right-radius: 3px; /* s"
    "ame radius as the QComboBox */\n    border-bottom-right-radius: 3px;\n"
    "}\n \nQComboBox::down-arrow {\n\tborder-image: url(:/new/prefix1/image/arrow_sans_down_black.png"
    ");\n}\n\nQComboBox QAbstractItemView {\n      border: 2px solid darkgray;\n"
    "      selection-background-color: lightgray;\n\t  border-radius:3px;\n"
    "  }\n";

// The selector QFrame#frame matches only a frame whose object name is exactly frame, so other
// frames under the same widget keep their own look. That one frame gets 6 px corners, a dark fill
// and a 2 px grey border.
inline constexpr char FrameSheet[] =
    "QFrame#frame{\n\tborder-radius:6px;\n    background-color: rgb(50,50,50);\n"
    "\tborder:2px solid rgb(100,100,100);\n}\n";

// Removes every QFrame border inside the widget and gives each tool button a two-tone fill. The
// conical gradient jumps from one colour to the other between stops 0.49999 and 0.50001, so the
// button shows two flat halves instead of a blend. On hover both halves brighten by 10 per
// channel: 48 becomes 58 and 64 becomes 74.
inline constexpr char TabStripSheet[] =
    "QFrame\n{\n\tborder:0px;\n}\n\nQToolButton { /* all types of tool button */\n"
    "\t    background-color: qconicalgradient(cx:0.5, cy:0.5, angle:180, stop:0.49999 rgba(48,48,48, "
    "255), stop:0.50001 rgba(64, 64, 64, 255));\n\tcolor: rgb(185, 89,43);\n"
    "\tfont-weight: Bold ;\n\tmargin:1,0;\n\tborder: 1px solid rgb(100,100,100);\n"
    "\tborder-radius:1px;\n  }\n\nQToolButton:hover\n{\n\tbackground-color: qconicalgradient(cx:0.5, "
    "cy:0.5, angle:180, stop:0.49999 rgba(58,58,58, 255), stop:0.50001 rgba(74, 74, 74, 255));\n"
    "}";

// The look of the chosen tab uses the same hard-edged gradient, but centred at 0.2 instead of 0.5.
// Its 2 px border has alpha 0, so the outline is invisible, and the top border is dropped. The
// hover rule repeats the normal colours, so the tab does not change under the pointer.
inline constexpr char SelectedTabSheet[] =
    "QToolButton {\n    background-color: qconicalgradient(cx:0.2, cy:0.2, angle:180, stop:0.49999 rg"
    "ba(50,50,50, 255), stop:0.50001 rgba(100,100,100, 255));\n    color: rgb(185, 89,43);\n"
    "    border: 2px solid rgba(255,100,100,0);\n    border-top: 0px ;\n"
    "  }\nQToolButton:hover\n{\n    background-color: qconicalgradient(cx:0.2, cy:0.2, angle:180, sto"
    "p:0.49999 rgba(50,50,50, 255), stop:0.50001 rgba(100,100,100, 255));\n"
    "    color: rgb(185, 89,43);\n}";

// Gives the mute button a red fill that turns brighter red on hover. While pressed, the background
// alpha is 0, so the button shows the parent behind it.
inline constexpr char MuteSheet[] =
    "QToolButton\n{\n\tborder: 1px solid gray;\n    border-radius: 3px;\n"
    "\tcolor: rgb(0, 0,0);\n\t\n\tbackground-color: rgb(229, 74, 74);\n"
    "}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(255, 79, 79);\n"
    "}\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(221, 242, 255,0);\n"
    "}";

// Gives this button the blue fill and grey text of the non-editable combo boxes in DialogSheet.
// Hover and pressed share the lighter blue that the combos use on hover.
inline constexpr char ClearSheet[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n"
    "\tcolor: rgb(150,150, 150);\n\tbackground-color: rgb(0, 47, 83);\n"
    "}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(0, 56, 100);\n"
    "}\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(0, 56, 100);\n"
    "}";

// Level readout label: white text inside a 1 px light grey border with 2 px corners and no fill of
// its own.
inline constexpr char LevelLabelSheet[] =
    "QLabel\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tcolor:rgb(255,255,255);\n"
    "\tborder-radius:2px;\n}";

// Vertical fader. The groove is a 4 px black bar with a 20 px margin at each end, which equals
// half of the 40 px handle height. The handle's negative margins let its image extend past the
// narrow groove, and focus or hover swap in a second handle image.
inline constexpr char FaderSheet[] =
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n"
    "\t\t\tborder-radius:2px;\n\tmargin: 20 0px;\n}\n\nQSlider::handle:vertical\n"
    "{\n    height:40px;\n    width:10px;\n\tmargin: -20 -11px;\n\tborder-image: url(:/new/prefix1/im"
    "age/Fader.png);\n }\n\nQSlider::handle:vertical:focus\n{\n\tborder-image: url(:/new/prefix1/imag"
    "e/Fader_hover .png);\n}\n\nQSlider::handle:vertical:hover\n{\n"
    "\tborder-image: url(:/new/prefix1/image/Fader_hover .png);\n}";

// Group box drawn as a dark panel with a grey rounded border. Its 8 px top margin leaves space for
// the title, which sits in the margin area 15 px from the left and is raised 5 px by its negative
// margin-top. The title text is orange and bold.
inline constexpr char GroupBoxSheet[] =
    "QGroupBox {\n   color: rgb(239, 239, 28);\n   font-weight: Bold ;\n"
    "   border-width:3px;   \n   border-style:solid;\n   border-radius:6px;\n"
    "   margin-top: 8px; \n    background-color: rgb(50,50,50);\n\tborder:2px solid rgb(100,100,100);"
    "\n}\nQGroupBox::title {\n     subcontrol-origin: margin;\n     subcontrol-position: top left;\n"
    "      left:15px; \n     margin-top:-5px;   \n     margin-left: 0px;\n"
    "     padding:0 1px; \n     color: rgb(185, 107, 28);\n}\n";

// Light grey button with grey text. Hover lightens the fill slightly, and pressed sets alpha 0 so
// the background disappears.
inline constexpr char ItemSheet[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n"
    "\tcolor:rgb(180,180,180);\n\tbackground-color: rgb(222, 222, 222);\n"
    "}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(230, 230, 230);\n"
    "}\n\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(230, 230, 230,0);\n"
    "}\n";

// ---- Set by the dialog ------------------------------------------------------
// The mute button while the group is muted (unmuted it takes StyleSheet::SwitchOff).
inline constexpr char MuteOnSheet[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(255,255,25"
    "5);    background-color: rgb(160, 51, 51);}QToolButton:hover{    background-color: rgb(180, 58, "
    "58);}QToolButton:pressed{    background-color: rgb(180, 58, 58);}";

// The tab of the shown group; the other tabs carry no sheet of their own.
inline constexpr char CurrentTabSheet[] =
    "QToolButton {    background-color: qconicalgradient(cx:0.2, cy:0.2, angle:180, stop:0.49999 rgba"
    "(50,50,50, 255), stop:0.50001 rgba(100,100,100, 255));    color: rgb(185, 89,43);    border: 2px"
    " solid rgba(100,100,100,0);    border-top: 0px ;  }QToolButton:hover{    background-color: qconic"
    "algradient(cx:0.2, cy:0.2, angle:180, stop:0.49999 rgba(50,50,50, 255), stop:0.50001 rgba(100,10"
    "0,100, 255));    color: rgb(185, 89,43);}";

}  // namespace DcaSheet
