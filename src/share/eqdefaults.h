#pragma once
// The built-in EQ put back on one item, and the frames that tell the item's
// side of it. The console has a message of its own for this: its EQ reset
// names the item, and the console answers with the same bytes. An expander
// unit has none that its wrapper carries (the reset names a console item
// whoever sends it), so a unit is told as a user would tell it by hand: one
// band frame, wrapped for the unit, for each band the defaults changed.

#include "framebuilder.h"

#include <QVector>

class EqDefaults {
public:
    // The three EQ word arrays of one record and its number of bands (0: the
    // side has no EQ record for the item, and the pointers are null).
    struct Arrays {
        int *gains = nullptr;
        int *freqs = nullptr;
        int *qs = nullptr;
        int bands = 0;
    };
    // `item`'s EQ on `side`: 5 bands for inputs and effect returns, 15 for
    // the console's AUX buses, 31 for MAIN, 11 for a unit's outputs.
    static Arrays of(Side side, int item);

    // Loads the built-in EQ into `item`'s record on `side`. False (and
    // nothing written) when the side has no EQ record for the item.
    static bool load(Side side, int item);

    // Loads as `load` does and returns what tells the side, in order:
    // - the console: its reset message, always, as the reset button sends it
    //   (the frame names `selectedItem`, the item the button acts on);
    // - a unit: the band frames of the bands whose gain, Q or frequency the
    //   defaults changed, in band order, each wrapped for the unit; none when
    //   the record held the defaults already or the unit has no such item.
    static QVector<BuiltFrame> reset(Side side, int item);
};
