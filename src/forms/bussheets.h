#pragma once
// Style sheets of the two bus page forms that no input form shares; the rest
// (buttons, switches, tab column, section panels, faders) are the input
// pages' sheets of inputsheets.h, whose texts are the same.

#include "inputsheets.h"

#include <QString>

namespace BusSheet {

// Captions and read-outs of the AUX page's setting section.
inline constexpr char ValueLabel[] = "QLabel{\n\tborder:0px;\n\tcolor:rgb(150,150,150);\n\tborder-radius:0px;\n}\n";

// Captions and read-outs of the MAIN page's top strip.
inline constexpr char GreyLabel[] = "QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(150,150,150);\n}\n";

// Frame of one EQ band strip; the second rule keeps the band number free of
// the frame's border.
inline constexpr char BandStrip[] =
    "QFrame\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:6px;\n}\n\n\nQLabel\n{\n\tborder:0px ;\n}";

// The horizontal fader on its own: the input pages' fader text without its
// leading line break, with one more line break at its end (cut, pan and
// frequency-shift sliders) or without it (delay sliders).
inline QString fader(bool extraBreak)
{
    QString s = QLatin1String(InputSheet::HorizontalFader).mid(1);
    if (extraBreak)
        s += QLatin1Char('\n');
    return s;
}

}  // namespace BusSheet
