#pragma once
// Builders shared by the forms of the page containers (the console page and
// the expander unit pages): the item strip (chooser, enter, mute, PFL, level
// readout, fader, two meter columns) and the LED display (two columns of three
// bars). Each form gives them a table of object names; the builders set every
// fixed property, the forms keep the pointers.

#include <QString>

class DComboBox;
class DSlider;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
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

// Shows one level 0..127 on a column: green 0..90, yellow 90..120, red
// 120..127, each bar given the level limited to its own range. Levels outside
// 0..127 change nothing.
void setLedLevel(QProgressBar *green, QProgressBar *yellow, QProgressBar *red, int level);

}  // namespace ContainerForm
