#pragma once
// Builder of the effect-block panel `frame_limiter` of the effects pages: the
// preset caption row, one row per effect block (name, on switch, type
// control) and the tab widget with one tab of parameter sliders per block, in
// the tab order Distortion, Wah-Wah, Pitch-shift, Reverb/Delay, Mod-Fx. The
// console effects page and the expander effects pages build it alike; the
// few containers they name differently and the preset control are
// parameters. The panel has no layout: its children sit at fixed geometry.
// Texts are set by retranslateFxBlockPanel through the form's context.

#include "fxparams.h"
#include "inputstrips.h"

#include <QRect>

class DComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QSpacerItem;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace FxBlockPanel {

struct Names {
    const char *presetRow;       // container of the preset caption row
    QRect presetRowGeometry;
    const char *blockRows;       // container of the block rows
    const char *tabRows[3];      // containers inside the Distortion, Wah-Wah and Pitch-shift tabs
    const char *presetButton;    // the preset tool button; nullptr: a combo box instead
    const char *presetCombo;     // the preset combo box (when presetButton is nullptr)
};
// The console effects page's names.
Names consoleNames();

// Tabs in tab order.
enum Tab : int { DistortionTab = 0, WahTab = 1, PitchTab = 2, DelayReverbTab = 3, ModTab = 4, TabCount = 5 };

struct Panel {
    QFrame *frame = nullptr;  // frame_limiter
    QTabWidget *tabWidget = nullptr;
    QWidget *tabs[TabCount] = {};  // tab_2, tab, tab_3, tab_4, tab_5
    // groupBox_8, groupBox_5, groupBox_9, groupBox, groupBox_2, groupBox_10, groupBox_11
    QGroupBox *groups[7] = {};
    QWidget *tabRows[3] = {};
    QHBoxLayout *horizontalLayout_9 = nullptr, *horizontalLayout_11 = nullptr, *horizontalLayout_8 = nullptr;
    QVBoxLayout *verticalLayout_6 = nullptr, *verticalLayout_19 = nullptr, *verticalLayout_20 = nullptr;
    QVBoxLayout *verticalLayout_11 = nullptr, *verticalLayout_12 = nullptr, *verticalLayout_4 = nullptr;
    QVBoxLayout *verticalLayout_5 = nullptr;
    QGridLayout *gridLayout = nullptr, *gridLayout_4 = nullptr, *gridLayout_3 = nullptr;
    QSpacerItem *pitchSpacer = nullptr;
    QGroupBox *distortionTypeBox = nullptr;  // groupBox_7
    QGroupBox *wahTypeBox = nullptr;         // groupBox_6
    // By type value: Raw, Hyperbolic, Tube1, Tube2, Tube3, Parabolic1, Parabolic2.
    QRadioButton *distortionTypes[FxParams::DistortionTypeCount] = {};
    // LPF, BPF.
    QRadioButton *wahTypes[FxParams::WahTypeCount] = {};
    // Parameter rows in the order of FxParams::params().
    InputStrips::FaderRow rows[FxParams::ParamCount];

    QFrame *line = nullptr;  // line_9
    QWidget *blockRows = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QHBoxLayout *blockNameLayouts[5] = {};  // in tab order
    QLabel *blockNames[5] = {};             // in tab order
    QLabel *blockColons[5] = {};            // in tab order
    QToolButton *blockSwitch[FxParams::BlockCount] = {};  // by FxParams::Block
    QLabel *typeLabels[3] = {};  // Distortion, Wah-Wah, Pitch-shift (label_5, label_3, label_4)
    DComboBox *comboReverb = nullptr;
    DComboBox *comboMode = nullptr;

    QWidget *presetRow = nullptr;
    QHBoxLayout *horizontalLayout_10 = nullptr;
    QLabel *label_FxMode_T = nullptr;
    QLabel *label_37 = nullptr;
    QToolButton *presetButton = nullptr;
    DComboBox *presetCombo = nullptr;
};

// Builds the panel on `parent` (the scrolled contents), not yet in a layout.
Panel build(QWidget *parent, const Names &names);
// Every text of the panel through `context`; combo items by index and tab
// titles by page, so neither the current index nor the tab order moves.
void retranslate(const Panel &panel, const char *context);

// The row of a parameter, or nullptr.
const InputStrips::FaderRow *row(const Panel &panel, int block, int k);

}  // namespace FxBlockPanel
