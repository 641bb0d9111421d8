#pragma once
// Builders shared by the forms of the page containers (the console page and
// the expander unit pages): the chart frame with its corner buttons, the item
// strip (chooser, enter, mute, PFL, level readout, fader, two meter columns),
// the LED display (two columns of three bars) and the strip row that holds
// them around the form's centre panel. Each form gives them a table of object
// names; the builders set every fixed property, the forms keep the pointers
// (takeStripRow fills the members both forms name alike).

#include <QString>

#include <functional>

class Chartview;
class DComboBox;
class DSlider;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;
class Vumeter2;

namespace ContainerForm {

// Registers the compiled-in images the strip sheets name (fader handle, chooser arrow).
void initImages();

template <class T>
T *named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// How tall a panel may be: a form either fixes the height or only caps it.
enum class Height { UpTo, Fixed };

struct MeterColumnNames {
    const char *column;
    const char *grid;
    const char *top;
    const char *meter;
    const char *bottom;
};

struct StripNames {
    const char *frame;
    const char *frameSheet;
    Height height;          // of the frame, 380 px
    const char *outerLayout;
    const char *bodyLayout;
    const char *columnLayout;
    const char *faderGrid;
    int bodySpacing;        // -1: the style's default
    int spacerHeight;
    const char *combo;
    int comboRows;          // empty placeholder rows; the form's text pass names them
    const char *enter;
    const char *mute;
    const char *pfl;
    const char *readout;
    const char *fader;
    MeterColumnNames columns[2];
};

struct StripWidgets {
    QFrame *frame = nullptr;
    QVBoxLayout *outerLayout = nullptr;
    QHBoxLayout *bodyLayout = nullptr;
    QVBoxLayout *columnLayout = nullptr;
    QGridLayout *faderGrid = nullptr;
    DComboBox *combo = nullptr;
    QToolButton *enter = nullptr, *mute = nullptr, *pfl = nullptr;
    QLabel *readout = nullptr;
    DSlider *fader = nullptr;
    QWidget *column[2] = {};
    QGridLayout *columnGrid[2] = {};
    QWidget *top[2] = {};
    Vumeter2 *meter[2] = {};
    QWidget *bottom[2] = {};
};

StripWidgets buildStrip(QWidget *parent, const StripNames &names);

struct LedPanelNames {
    const char *panel;
    const char *panelSheet;
    const char *panelLayout;
    Height height;                // of the panel, the columns and the bars
    const char *column[2];        // left, right
    const char *columnLayout[2];
    const char *bars[2][3];       // per column, top to bottom: red, yellow, green
};

struct LedPanelWidgets {
    QFrame *panel = nullptr;
    QHBoxLayout *panelLayout = nullptr;
    QFrame *column[2] = {};
    QVBoxLayout *columnLayout[2] = {};
    QProgressBar *bars[2][3] = {};  // as in LedPanelNames
};

LedPanelWidgets buildLedPanel(QWidget *parent, const LedPanelNames &names);

// The chart frame widget_EQ_Frame holding the chart widget_EQ_View; the
// chart's own row ends with an expanding spacer, after which the form adds
// its corner buttons.
struct ChartFrame {
    QWidget *frame = nullptr;
    QHBoxLayout *frameLayout = nullptr;
    Chartview *view = nullptr;
    QHBoxLayout *viewLayout = nullptr;
    QSpacerItem *spacer = nullptr;
};
ChartFrame buildChartFrame(QWidget *page, const char *frameLayout, const char *viewLayout);
// A corner button of the chart: bold 11 pt, the chart button look.
QToolButton *chartButton(QWidget *parent, const char *name);
// The button at the bottom of a column `name` under an expanding spacer,
// added to the chart's row; *spacer receives the spacer when asked.
QVBoxLayout *addChartButtonColumn(const ChartFrame &chart, QToolButton *button, const char *name,
                                  QSpacerItem **spacer = nullptr);

// The strip row of a page container, left to right: the input strip, the
// form's centre panel, the output strip and the LED display, each added to
// `row`. `centre` builds the centre panel between the strips, so that the
// page's children (and its focus chain) run in that order.
struct StripRow {
    StripWidgets input;
    QWidget *centre = nullptr;
    StripWidgets output;
    LedPanelWidgets leds;
};
StripRow buildStripRow(QWidget *page, QHBoxLayout *row, const StripNames &input, const StripNames &output,
                       const LedPanelNames &leds, const std::function<QWidget *()> &centre);

// The strip row's members both container forms name alike (the strips' and
// the LED columns' layouts are the form's own).
template <class Form>
void takeStripRow(Form &f, const StripRow &r)
{
    f.frame = r.input.frame;
    f.comboBox_INCH = r.input.combo;
    f.toolButton_Input_enter = r.input.enter;
    f.toolButton_Mute_Input = r.input.mute;
    f.toolButton_PFL_Input = r.input.pfl;
    f.label_Input_Vol = r.input.readout;
    f.horizontalSlider_Input = r.input.fader;
    f.gridWidget_54 = r.input.column[0];
    f.widget_157 = r.input.top[0];
    f.vumeter_in_L = r.input.meter[0];
    f.widget_159 = r.input.bottom[0];
    f.gridWidget_55 = r.input.column[1];
    f.widget_160 = r.input.top[1];
    f.vumeter_in_R = r.input.meter[1];
    f.widget_162 = r.input.bottom[1];

    f.frame_3 = r.output.frame;
    f.comboBox_OUTCH = r.output.combo;
    f.toolButton_Output_enter = r.output.enter;
    f.toolButton_Mute_Output = r.output.mute;
    f.toolButton_PFL_Output = r.output.pfl;
    f.label_Output_Vol = r.output.readout;
    f.horizontalSlider_Output = r.output.fader;
    f.gridWidget_56 = r.output.column[0];
    f.widget_163 = r.output.top[0];
    f.vumeter_out_L = r.output.meter[0];
    f.widget_165 = r.output.bottom[0];
    f.gridWidget_57 = r.output.column[1];
    f.widget_166 = r.output.top[1];
    f.vumeter_out_R = r.output.meter[1];
    f.widget_168 = r.output.bottom[1];

    f.frame_LR = r.leds.panel;
    f.progressBar_L = r.leds.column[0];
    f.progressBar_R = r.leds.column[1];
    f.progressBar_L3 = r.leds.bars[0][0];
    f.progressBar_L2 = r.leds.bars[0][1];
    f.progressBar_L1 = r.leds.bars[0][2];
    f.progressBar_R3 = r.leds.bars[1][0];
    f.progressBar_R2 = r.leds.bars[1][1];
    f.progressBar_R1 = r.leds.bars[1][2];
}

// Shows one level 0..127 on a column: green 0..90, yellow 90..120, red
// 120..127, each bar given the level limited to its own range. Levels outside
// 0..127 change nothing.
void setLedLevel(QProgressBar *green, QProgressBar *yellow, QProgressBar *red, int level);

}  // namespace ContainerForm
