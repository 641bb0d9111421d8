#pragma once
// Builders of the channel overview's strips: input strips (mono, stereo,
// digital, effect return, DCA), link frames, output strips, the bus selector
// column and the three-segment level bars. A form describes each strip by a
// table of object names and a few settings and hands it to the builder; the
// builder creates, names, sizes, styles and nests the widgets and layouts but
// sets no text and makes no connection. The expander units' overview pages
// build their strips with the same builders and their own names.

#include <QColor>
#include <QMargins>
#include <QRect>
#include <QString>

class DSlider;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QScrollArea;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;
class Vumeter2;

namespace SelectStrips {

constexpr int NoLimit = 16777215;  // Qt's largest widget size
constexpr int StripWidth = 80;
constexpr int WideStripWidth = 100;
constexpr int MeterHeight = 160;

// ---- Meter holders ---------------------------------------------------------------

// A narrow holder beside a fader: fillers above and below a 160-pixel meter,
// sharing the spare height 2 to 1. Without a meter name only the upper
// filler is made (DCA strips).
struct MeterHolderNames {
    QString holder, grid, upper, meter, lower;
};

struct MeterHolder {
    QWidget *holder = nullptr;
    QGridLayout *grid = nullptr;
    QWidget *upper = nullptr;
    Vumeter2 *meter = nullptr;
    QWidget *lower = nullptr;
};

// `backdrop` is the background of the strip the holder stands in: the meter
// paints it itself and so repaints alone when its level moves.
MeterHolder buildMeterHolder(QWidget *parent, const MeterHolderNames &names, const QColor &backdrop);

// Backgrounds of the input strips and of the output strips (their frame sheets).
QColor stripBackdrop();
QColor outputBackdrop();

// ---- Input strips ----------------------------------------------------------------

// What stands between the PFL button and the send frame, and what the fourth
// button is.
enum class StripKind {
    Mono,     // 48V button, pan label and slider, send pair; one meter
    Stereo,   // 30-pixel placeholder, pan (stretching), send pair; two meters
    Digital,  // as Stereo with a fixed 60-pixel pan
    FxReturn, // placeholder layout and label, empty send frame; two meters
    Dca       // as FxReturn with a Clear button for PFL; no meter
};

struct InputStripNames {
    QString frame, layout, title, enter, mute;
    QString pfl;          // PFL button, or the Clear button of a DCA strip
    QString phantom;      // Mono
    QString placeholder;  // 30 pixels high: Stereo, Digital, FxReturn, Dca
    QString placeholderLayout, placeholderUpper, placeholderLower;  // FxReturn, Dca
    QString panLayout, panLabel, pan;                                // Mono, Stereo, Digital
    QString sendFrame, sendLayout, sendRow, sendL, sendR;            // send row only where there are buttons
    // Expander strips: rows of two send buttons in place of the L/R pair.
    QString sendRows[4];
    QString sends[8];
    QString level, faderGrid, fader;
    MeterHolderNames left, right;
    QString rightFiller;  // Dca
};

struct InputStripLook {
    int maxWidth = StripWidth;
    const char *muteSheet = nullptr;     // nullptr: the bright sheet of its kind
    const char *pflSheet = nullptr;
    const char *phantomSheet = nullptr;
    int panValue = 50;
    int faderValue = 50;
    bool widePanLabel = false;           // Mono: 20..2000 wide instead of fixed 60
    int faderGridSpacing = -1;           // Mono: -1 leaves Qt's default
    int faderColumnStretch[2] = {0, 0};  // Mono: fader and meter columns
    // Expander strips differ from the console's in these.
    bool pan = true;                     // Mono, Stereo, Digital: false leaves the pan out
    int sendFrameHeight = 28;            // 101 holds four rows of send buttons
    bool fixedFaderPolicy = true;        // Mono: the fader's width policy is Fixed
    bool rightMeterFirst = false;        // two meters: the right holder is made first (still column 2)
    bool faderGridRightMargin = true;    // two meters: no margin right of the meters
};

struct InputStrip {
    QFrame *frame = nullptr;
    QVBoxLayout *layout = nullptr;
    QLabel *title = nullptr;
    QToolButton *enter = nullptr;
    QToolButton *mute = nullptr;
    QToolButton *pfl = nullptr;
    QToolButton *clear = nullptr;
    QToolButton *phantom = nullptr;
    QLabel *placeholder = nullptr;
    QVBoxLayout *placeholderLayout = nullptr;
    QLabel *placeholderUpper = nullptr;
    QLabel *placeholderLower = nullptr;
    QVBoxLayout *panLayout = nullptr;
    QLabel *panLabel = nullptr;
    DSlider *pan = nullptr;
    QFrame *sendFrame = nullptr;
    QVBoxLayout *sendLayout = nullptr;
    QHBoxLayout *sendRow = nullptr;
    QToolButton *sendL = nullptr;
    QToolButton *sendR = nullptr;
    QHBoxLayout *sendRows[4] = {};
    QToolButton *sends[8] = {};
    QLabel *level = nullptr;
    QGridLayout *faderGrid = nullptr;
    DSlider *fader = nullptr;
    MeterHolder left;
    MeterHolder right;
    QWidget *rightFiller = nullptr;
};

InputStrip buildInputStrip(QWidget *parent, StripKind kind, const InputStripNames &names,
                           const InputStripLook &look = InputStripLook());

// ---- Link frames -----------------------------------------------------------------

// Two mono strips under a pair label, 162 pixels wide.
struct LinkFrame {
    QFrame *frame = nullptr;
    QGridLayout *grid = nullptr;
    QLabel *label = nullptr;
};

struct LinkFrameNames {
    QString frame, grid, label;
};

// Builds the frame and its grid; the caller builds the two strips into
// `frame` and hands them to addLinkStrips, which adds the pair label last.
// Without a fixed width the frame widens when the row has spare width: its
// strips' send buttons expand, and so the frame counts as expanding.
LinkFrame buildLinkFrame(QWidget *parent, const LinkFrameNames &names, bool amber, bool fixedWidth);
void addLinkStrips(LinkFrame &link, QFrame *left, QFrame *right, const QString &labelName);

// A black bar between groups of strips.
QLabel *buildSeparator(QWidget *parent, const QString &name);

// ---- Output strips ------------------------------------------------------------------

// Order in which the fader and the meter holders are created in the fader
// grid: siblings stack in creation order.
enum class FaderCells { FaderLeft, FaderLeftRight, RightLeftFader, LeftRightFader };

struct OutputStripNames {
    QString page, pageLayout, frame, layout, title, enter, mute, pfl;
    QString sendFrame, sendLayout, sendL, sendR;  // strips without pan; no send frame without a name
    QString panLayout, panLabel, pan;             // the strip with pan
    QString level, faderGrid, fader;
    MeterHolderNames left, right;                 // right.holder empty: no right meter
};

struct OutputStripLook {
    bool pan = false;               // pan layout in place of the send frame
    FaderCells cells = FaderCells::FaderLeftRight;
    int gridSpacing = -1;           // -1: not set
    bool gridMargins = false;       // set gridMargin (-1 keeps a side at its default)
    QMargins gridMargin;
    int minHeight = 380;            // of the strip frame
};

struct OutputStrip {
    QWidget *page = nullptr;
    QVBoxLayout *pageLayout = nullptr;
    QFrame *frame = nullptr;
    QVBoxLayout *layout = nullptr;
    QLabel *title = nullptr;
    QToolButton *enter = nullptr;
    QToolButton *mute = nullptr;
    QToolButton *pfl = nullptr;
    QFrame *sendFrame = nullptr;
    QHBoxLayout *sendLayout = nullptr;
    QToolButton *sendL = nullptr;
    QToolButton *sendR = nullptr;
    QVBoxLayout *panLayout = nullptr;
    QLabel *panLabel = nullptr;
    DSlider *pan = nullptr;
    QSpacerItem *spacer = nullptr;
    QLabel *level = nullptr;
    QGridLayout *faderGrid = nullptr;
    DSlider *fader = nullptr;
    MeterHolder left;
    MeterHolder right;
};

// The page is made without parent; the caller hands it to its stack.
// `stack` is the widget that shows the page: built inside it, the page is not
// re-parented (and re-styled) when the stack takes it.
OutputStrip buildOutputStrip(const OutputStripNames &names, const OutputStripLook &look, QWidget *stack);

// ---- Bus selector column ----------------------------------------------------------

struct SelectorColumn {
    QScrollArea *area = nullptr;
    QWidget *contents = nullptr;
    QVBoxLayout *layout = nullptr;
    QToolButton *button[16] = {};
    int count = 0;
    QSpacerItem *spacer = nullptr;
};

// Buttons top to bottom, at most 16. The contents sheet names the contents
// widget, so it comes with the contents' object name.
SelectorColumn buildSelectorColumn(QWidget *parent, const QString &areaName, const QString &contentsName,
                                   const QString &layoutName, const QString *buttonNames, int count,
                                   const QString &contentsSheet);

// ---- Strip area -------------------------------------------------------------

// The scroll area "scrollArea" whose contents lay the input strips out in a row.
struct StripArea {
    QScrollArea *area = nullptr;
    QWidget *contents = nullptr;
    QHBoxLayout *layout = nullptr;
};

StripArea buildStripArea(QWidget *form, const QRect &contentsGeometry);

// ---- Texts ---------------------------------------------------------------------

// The button texts and the emptied read-outs of a strip, through `context`;
// the title is the form's.
void retranslateInputStrip(const InputStrip &strip, const char *context);
void retranslateOutputStrip(const OutputStrip &strip, const char *title, const char *context);

// ---- Level bars -------------------------------------------------------------------

// One bar: red 120..127 on top, yellow 90..120, green 0..90 at the foot.
struct LevelBar {
    QFrame *frame = nullptr;
    QVBoxLayout *layout = nullptr;
    QProgressBar *red = nullptr;
    QProgressBar *yellow = nullptr;
    QProgressBar *green = nullptr;
};

struct LevelBarNames {
    QString frame, layout, red, yellow, green;
};

struct LevelBars {
    QFrame *frame = nullptr;
    QHBoxLayout *layout = nullptr;
    LevelBar bar[2];
};

// The master bars beside the output strips: frame_LR holding the L and R bars.
LevelBars buildLevelBars(QWidget *parent);
void clearLevelBarTexts(const LevelBars &bars);

// Shows a level 0..127 on a bar's segments; 128 and above change nothing.
void setBarLevel(const LevelBar &bar, int level);

}  // namespace SelectStrips
