#pragma once
// Pieces the input pages' profiles are built from: the text groups their
// forms share, the filter+EQ and dynamics echo rows, the section strip of the
// channel forms and the controls a page leaves out. A page starts from these
// and adds or adjusts what is its own.

#include "inputpagebase.h"

#include <initializer_list>

namespace InputProfiles {
using Profile = InputPageBase::Profile;
using Texts = QVector<InputPageBase::TextEntry>;
using Echoes = QVector<InputPageBase::EchoRow>;

// Re-labelling groups (context "QLabel"); texts() gives the entries of the
// groups a page names, in the table's order.
enum TextGroup : unsigned {
    SendRows = 1,         // expand buttons and the first two AUX captions: every page with send rows
    Console = 2,          // the console's own pages: AUX 3/4, section buttons, knee, out gain, pan
    ChannelForm = 4,      // mono, stereo and unit input forms: panel titles, band, gate and compressor captions
    ChannelSections = 8,  // the channel-setting and gate sections of the mono and stereo forms
    FxDelayCopy = 16,     // effect sends, delay and copy of the mono and unit input forms
    DigitalForm = 32,     // the digital forms' captions (console and unit)
};
Texts texts(unsigned groups);

// Cut filters, EQ switch and bands, all with one guard.
Echoes filterEqEchoes(InputPageBase::EchoGuard guard);
// Compressor switch and values, and the gate's when `gate`.
Echoes dynamicsEchoes(InputPageBase::EchoGuard guard, bool gate);

// The channel forms' five sections (setting, EQ, send, gate, compressor).
QVector<InputPageBase::NavSection> channelSections();

// Switch ids with the compressor and EQ switches, and L/R routing at 0 and 1
// when `sides`.
InputPageBase::SwitchIds switchIds(int eq, int comp, bool sides);

// The page has no slider and no read-out for these edits.
void dropEdits(InputPageBase::Names &names, std::initializer_list<InputPageBase::Edit> edits);
// The compressor read-outs of the stereo and digital forms.
void plainCompLabels(InputPageBase::Names &names);

// A page's profile, built once.
template <Profile (*Build)()>
const Profile &built()
{
    static const Profile profile = Build();
    return profile;
}
// A unit page's profile (1 unit A, 2 unit B), each built once.
template <Profile (*Build)(int)>
const Profile &builtForUnit(int unit)
{
    static const Profile a = Build(1);
    static const Profile b = Build(2);
    return unit == 2 ? b : a;
}
}  // namespace InputProfiles
