/*
 * Collects the Qt style sheets of the channel overview page as string constants and small
 * builders. They cover the strip row and its scroll bar, the input strips' buttons, pan and send
 * parts, and the output section with its bus selectors and level bars. The last group holds the
 * looks the page switches between for on and off states. Constants equal to another page's sheet
 * are aliases of that page's constant, so a change there changes this page too. Link-frame sheets
 * come in two forms: whole sheets built from an object name, and tails the page appends to "#" and
 * the name.
 */
#pragma once
// Style sheets of the channel overview and of its strips, each written once.
// Where the overview shows a sheet that another page already uses, the
// constant of that page is named here instead of a copy. Sheets that differ
// only in line breaks or blanks after their last rule render alike and are
// kept once.

#include "inputsheets.h"
#include "containersheets.h"
#include "stylesheets.h"

#include <QString>

namespace SelectSheet {

// The object-name selector paints only the page widget itself, not its children.
inline constexpr char Page[] = "QWidget#K_SelectView\n{\n\tbackground-color: rgb(60, 60, 60);\n}";

// ---- Strip row -------------------------------------------------------------

inline constexpr char ScrollArea[] =
    "QScrollArea\n{\n\tbackground-color: rgba(60, 60, 60,0);\n\tborder:0px;\n}\n\nQLabel\n{\n\tcolor: rgb(255, 255, "
    "255);\n}\n\nQScrollBar:horizontal {\n     border: 0px;\n\t background-color: rgba(255, 255, 255,0);\n     height: "
    "10px;\n     margin: 0px 0px 0 0px;\n }\n QScrollBar::handle:horizontal {\n     background: rgba(0, 0, "
    "0,80);\n\t border-radius:5px;\n     min-width: 20px;\n }\n QScrollBar::add-line:horizontal {\n     border: "
    "0px;\n     background-color: rgba(255, 255, 255,0);\n     width: 10px;\n     subcontrol-position: right;\n     "
    "subcontrol-origin: margin;\n }\n\n QScrollBar::sub-line:horizontal {\n     border:0px;\n     background-color: "
    "rgba(255, 255, 255,0);\n     width: 20px;\n     subcontrol-position: left;\n     subcontrol-origin: margin;\n "
    "}\n\n QScrollBar:left-arrow:horizontal, QScrollBar::right-arrow:horizontal {\n     border: 0px;\n     width: "
    "3px;\n     height: 3px;\n     \n }\n\n QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {\n     "
    "background: none;\n }";

// Alpha 0 makes the row's contents transparent, so the page's grey shows behind the strips.
inline constexpr char RowContents[] = "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgba(60, 60, 60,0);\n}";

// The page restyles the row's scroll bar once it is built.
inline constexpr const char *RowScrollBar = InputSheet::SectionScrollBar;

// A black rounded label used as a divider between strip groups; buildSeparator pins it to 20 px
// wide.
inline constexpr char Separator[] =
    "QLabel{\n\t\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px solid rgb(100, 100, 100);\n\tborder-"
    "radius:20px;\n}\n\n\n\n";

// Link frames as the form builds them: amber (linked look) or clear.
inline QString linkFrameAmber(const QString &objectName)
{
    // The ID selector limits the rule to the frame itself, so the strips inside keep their own
    // sheets. A frame named link1 gets "#link1{...}" with an opaque amber fill.
    return QLatin1Char('#') + objectName
           + QLatin1String("{\n\tborder:0px;\n\tbackground-color: rgb(185, 107, 28);\n} ");
}
// Same rule with alpha 0: the frame keeps its place but shows no colour.
inline QString linkFrameClear(const QString &objectName)
{
    return QLatin1Char('#') + objectName
           + QLatin1String("{\n\tborder:0px;\n\tbackground-color: rgba(185, 107, 28,0);\n} ");
}

// Link frames as the page sets them from the link state: "#" and the frame's
// object name, then one of these tails.
inline constexpr char LinkedTail[] =
    "{                            border:0px;                            background-color: rgb(185, 107, 28);       "
    "                 }";
// The same colour as LinkedTail but with alpha 0, so an unlinked pair's frame is invisible.
inline constexpr char UnlinkedTail[] =
    "{                            border:0px;                            background-color: rgba(185, 107, 28, 0);    "
    "                    }";
// Renders like UnlinkedTail; only the blanks inside the rule differ.
inline constexpr char HalvesTail[] =
    "{                        border:0px;                        background-color: rgba(185, 107, 28, 0);            "
    "        }";

// ---- Strips ------------------------------------------------------------------

inline constexpr const char *StripFrame = ContainerSheet::StripPanel;

// The comma before the last 0 is a full-width comma, as the sheet has always
// been written; the rule is invalid and so the title stays transparent.
inline QString title() { return QString::fromUtf8("QLabel{\n\tbackground-color: rgb(255, 255, 255\xef\xbc\x8c" "0);\n\tborder:0px;\n} "); }

// Aliases of the container page's strip sheets, so both pages change together.
inline constexpr const char *Enter = ContainerSheet::EnterButton;
inline constexpr const char *Mute = ContainerSheet::StripMute;
inline constexpr const char *Pfl = ContainerSheet::StripPfl;

// Dimmed mute look: dark red fill and grey text, a lighter red on hover and press.
inline constexpr char MuteDark[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius: 3px;\n\tcolor: "
    "rgb(150,150,150);\n\tbackground-color: rgb(83, 26, 26);\n}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(100, "
    "31, 31);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(100, 31, 31);\n}";

// Mute with a transparent fill; hover and press only lighten the border.
inline constexpr char MuteOutline[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius: 3px;\n\tcolor: "
    "rgb(150,150,150);\n\tbackground-color: rgba(83, 26, 26,0);\n}\n\nQToolButton:hover\n{\n\tborder: 1px solid "
    "rgb(150,150,150);\n}\n\nQToolButton:pressed\n{\n\tborder: 1px solid rgb(150,150,150);\n}";

// Dimmed PFL look in dark olive, lighter on hover and press.
inline constexpr char PflDark[] =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius: 3px;\n\tcolor: "
    "rgb(150,150,150);\n\tbackground-color: rgb(83, 83, 33);\n}\n\nQToolButton:hover\n{\n\n\tbackground-color: "
    "rgb(100, 100, 39);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(100, 100, 39);\n}";

// Bright green phantom switch; pressing turns its fill transparent.
inline constexpr char Phantom[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, "
    "118);\n}\n\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, "
    "123);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(230, 230, 230,0);\n}";

// Dimmed phantom switch: dark green fill, grey text and a dark border.
inline constexpr char PhantomDark[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tcolor:rgb(150,150,150);\n\tborder: 1px solid "
    "rgb(50,50,50);\n\tbackground-color: rgb(41, 83, 41);\n}\n\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(49, "
    "100, 49);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(49, 100, 49);\n}";

// Thin light frame around the pan read-out, with a transparent fill.
inline constexpr char PanLabel[] =
    "QLabel{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:2px;\n\tbackground-color: rgba(206, 206, "
    "206,0);\n}\n";

// The groove is transparent, and the add-page and sub-page fills draw the visible track. Their 9
// and 10 px margins leave a gap under the image handle, and the handle's negative vertical margin
// lets it overhang the 5 px groove.
inline constexpr char Pan[] =
    "QSlider::groove:horizontal {\n        height:5px;\n\t\t\n\tbackground-color: rgba(255, 255, "
    "255,0);\n}\n\nQSlider::handle:horizontal\n{\n        height:13px;\n        width:15px;\n\t\tmargin:-5px "
    "0px;\n\tborder-image: url(:/new/prefix1/image/button2.png);\n }\n\n QSlider::add-page:horizontal {\n    "
    "margin-left:9px; \n\tbackground-color: rgb(100, 100,100);\n \tborder-radius:2px;\n }\n\n "
    "QSlider::sub-page:horizontal {\n      margin-right:10px; \n\t\tbackground-color: rgb(100, 100,100);\n     "
    "border-radius:2px;\n } \n";

// Dark panel behind the send buttons. buildInputStrip uses the Clear variant, the same panel at
// alpha 0, on strips without pan so the empty frame keeps its height unseen.
inline constexpr char SendFrame[] = "QFrame{\n\tbackground-color: rgb(50,50,50);\n\tborder:0px;\n\tborder-radius:3px;\n}";
inline constexpr char SendFrameClear[] =
    "QFrame{\n\tbackground-color: rgba(50,50,50,0);\n\tborder:0px;\n\tborder-radius:3px;\n}";

// Send button: grey text on dark grey, turning green on hover and press.
inline constexpr char SendButton[] =
    "QToolButton\n{\n\tborder-radius: 3px;\n\tcolor: rgb(150,150,150);\n\tbackground-color: rgb(60, "
    "60,60);\n}\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(49, 100, "
    "49);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(49, 100, 49);\n}";

// Red text on a transparent fill, for the labels that stand in for controls a strip kind lacks so
// that row heights line up.
inline constexpr char Placeholder[] =
    "QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(189, 0, 0);\n\tbackground-color: rgba(206, 206, "
    "206,0);\n}\n";

// Frame of the level read-out; its text colour comes from the surrounding sheets.
inline constexpr char LevelLabel[] = "QLabel\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:2px;\n}";

// Fader sheet shared with the container page's strips.
inline constexpr const char *Fader = ContainerSheet::StripFader;

// ---- Output section ------------------------------------------------------------

inline constexpr char OutputStack[] = "QFrame{\n\tborder:0px;\n}\n\nQLabel\n{\ncolor: rgb(255, 255, 255);\n}\n\n";

// Output strip frame: a darker fill with a 2 px rule on the left edge and none on top.
inline constexpr char OutputFrame[] =
    "QFrame{\n\tbackground-color: rgb(40,40,40);\n\tborder-top:0px;\n\tborder-left:2px solid rgb(80,80,80);\n}";

// Left half of a joined L/R pair. It has no right border and meets SendRight, which drops its left
// border, so the two read as one control.
inline constexpr char SendLeft[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tborder-right:0px;\n\tbackground-color: "
    "rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, "
    "123);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(230, 230, 230,0);\n}";

// Right half of the pair; the same look as SendLeft, mirrored.
inline constexpr char SendRight[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tborder-left:0px;\n\tbackground-color: "
    "rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, "
    "123);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(230, 230, 230,0);\n}";

// Bus selector column: dark fill with a 1 px rule on its left.
inline constexpr char SelectorArea[] =
    "QScrollArea\n{\n\tbackground-color: rgb(40,40,40);\n\tborder:0px;\n\tborder-left:1px solid "
    "rgb(80,80,80);\n\n}";

// The first rule names one widget by object name. The QToolButton rule then styles every selector
// button inside it, which is why buildSelectorColumn gives the buttons no sheet of their own.
inline constexpr char SelectorContents[] =
    "QWidget#scrollAreaWidgetContents_2\n{\n    background-color: rgb(40,40,40);\n\tborder:0px;\n}\n\n\nQToolButton\n{"
    "\n\tborder: 0px;\n\tborder-bottom:1px solid  rgb(80,80,80);\n\tcolor: rgb(150,150, 150);\n\tbackground-color: "
    "rgb(0, 47, 83);\n}\n\nQToolButton:hover\n{\n\tcolor: rgb(220,220, 220);\n\tborder-bottom:2px solid  rgb(220,220, "
    "220);\n}";

// The selector of the shown bus.
inline constexpr char SelectorMarked[] =
    "QToolButton    {        border: 0px;        border-bottom:1px solid  rgb(80,80,80);        color: rgb(220,220, "
    "220);        background-color: rgba(0, 47, 83,0);    }";

// Thin 5 px vertical scroll bar for the selector column, with a brown handle that darkens on
// hover.
inline constexpr char SelectorScrollBar[] =
    "    QScrollBar:vertical {     border-left:1px solid rgb(80,80,80);     background-color: rgb(60,60,60);     "
    "width: 5px;     margin: 0px 0px 0px 0px;    }    QScrollBar::handle:vertical {     background: rgb(125,75,53);  "
    "   min-height: 20px;    }    QScrollBar::handle:vertical:hover{    background: rgb(105,65,40);    }    "
    "QScrollBar::add-line:vertical {     border: 0px;     background-color: rgba(255, 255, 255,0);     height: 10px;  "
    "   subcontrol-position: right;     subcontrol-origin: margin;    }    QScrollBar::sub-line:vertical {     "
    "border:0px;     background-color: rgba(255, 255, 255,0);     height: 20px;     subcontrol-position: left;     "
    "subcontrol-origin: margin;    }    QScrollBar:left-arrow:vertical, QScrollBar::right-arrow:vertical {     "
    "border: 0px;     height: 3px;     width: 3px;    }    QScrollBar::add-page:vertical, "
    "QScrollBar::sub-page:vertical {     background: none;    }    ";

// Frame of the master level bars: dark fill with rules on top and left.
inline constexpr char LevelFrame[] =
    "QFrame{\n\tbackground-color: rgb(40,40,40);\n\tborder:0px;\n\tborder-top:1px solid rgb(80,80,80);\n\tborder-"
    "left:1px solid rgb(80,80,80);\n}";

// The level bars reuse the container page's borderless frame and its LED segment colours.
inline constexpr const char *BarFrame = ContainerSheet::Borderless;
inline constexpr const char *SegmentRed = ContainerSheet::LedRed;
inline constexpr const char *SegmentYellow = ContainerSheet::LedYellow;
inline constexpr const char *SegmentGreen = ContainerSheet::LedGreen;

// ---- Looks the page sets ---------------------------------------------------------

inline constexpr const char *MuteOn = ContainerSheet::MuteOn;
// Run-time looks: the page swaps a button's sheet to these to show on and off. Phantom and send
// reuse the generic switch sheets and the input page's route sheets.
inline constexpr const char *PflOn = ContainerSheet::PflOn;
inline constexpr const char *PhantomOn = StyleSheet::SwitchOn;
inline constexpr const char *SwitchOff = StyleSheet::SwitchOff;
inline constexpr const char *SendOn = InputSheet::RouteOn;
inline constexpr const char *SendOff = InputSheet::RouteOff;

}  // namespace SelectSheet
