#pragma once
// Builders of the bus page forms (AUX "OutputView", MAIN "MainOutputView",
// and any further bus page with the same sections): the row of EQ band
// strips, fed by a table of name runs; the EQ section's header column with
// the two cut-filter blocks; the caption column; and the dynamics section.
// Like the input strip builders they create, name, size and style, and set
// no translated text: each form's retranslateUi does that in its own context.

#include "inputstrips.h"

#include <QByteArray>
#include <QVector>

class QPushButton;
class QSlider;
class QSpacerItem;

namespace BusStrips {

// ---- EQ band strips ---------------------------------------------------------

// Bands firstBand..lastBand whose frame, strip layout and number label are
// numbered frame_<frame + i>, verticalLayout_<layout + i>, label_<label + i>.
struct BandRun {
    int firstBand;
    int lastBand;
    int frame;
    int layout;
    int label;
};

struct BandRowSpec {
    const BandRun *runs;
    int runCount;
    int bands;           // strips built: bands 1..bands
    bool gapAfterFirst;  // a plain QWidget "widget" between strips 1 and 2
};

// The runs of the console's bus forms (bands 1..31).
extern const BandRun consoleBandRuns[5];
constexpr BandRowSpec auxBandRow = {consoleBandRuns, 5, 15, false};
constexpr BandRowSpec mainBandRow = {consoleBandRuns, 5, 31, true};
constexpr BandRowSpec unitOutputBandRow = {consoleBandRuns, 5, 11, false};

struct BandNames {
    QByteArray frame;
    QByteArray layout;
    QByteArray label;
    bool isValid() const { return !frame.isEmpty(); }
};
// Names of band n (1-based); empty for a band the runs do not name.
BandNames bandNames(const BandRowSpec &spec, int band);

struct BandStrip {
    QFrame *frame = nullptr;
    QVBoxLayout *layout = nullptr;
    QLabel *number = nullptr;
    DSlider *slider = nullptr;
    QLineEdit *gain = nullptr;
    QLineEdit *freq = nullptr;
    DDoubleSpinBox *q = nullptr;
};

// One strip of band n: frame 60 x 260, number, gain fader 0..240 at 50, gain
// and frequency entries, Q box 0.3..15.0.
BandStrip buildBandStrip(QWidget *parent, const BandNames &names, int band);
// Strips 1..spec.bands appended to `row`; *gap receives the plain widget of
// a row with gapAfterFirst (else nullptr).
QVector<BandStrip> buildBandRow(QWidget *parent, QBoxLayout *row, const BandRowSpec &spec, QWidget **gap);
// Band numbers "1".. through `context`; both entries emptied.
void retranslateBandRow(const QVector<BandStrip> &strips, const char *context);

// ---- EQ section header and captions -----------------------------------------

// verticalLayout_18: title and EQ switch, spacer, high-pass block
// (verticalLayout_16) and low-pass block (verticalLayout_17).
struct EqHeader {
    QVBoxLayout *column = nullptr;
    QHBoxLayout *titleLine = nullptr;
    QLabel *title = nullptr;
    QToolButton *eqSwitch = nullptr;
    QSpacerItem *spacer = nullptr;
    InputStrips::CutBlock low;
    InputStrips::CutBlock high;
};
EqHeader buildEqHeader(QWidget *frameEq);
void retranslateEqHeader(const EqHeader &header, const char *context);

// verticalLayout_12: a spacer, then the captions of the strips' three fields.
struct CaptionColumn {
    QVBoxLayout *column = nullptr;
    QSpacerItem *spacer = nullptr;
    QLabel *gain = nullptr;
    QLabel *freq = nullptr;
    QLabel *q = nullptr;
};
CaptionColumn buildCaptionColumn(QWidget *frameEq);
void retranslateCaptionColumn(const CaptionColumn &captions, const char *context);

// ---- Dynamics section ---------------------------------------------------------

// Layout names that differ between the forms.
struct DynamicsNames {
    const char *outer;    // the section's layout
    int margin;
    const char *columns;  // the two columns' row
    const char *left;     // attack, release, threshold, ratio
    const char *right;    // spacer and output gain
    const char *gainRow;
};

enum DynamicsRow { RowAttack, RowRelease, RowThreshold, RowRatio, RowOutGain, DynamicsRowCount };

struct DynamicsSection {
    QVBoxLayout *outer = nullptr;
    QHBoxLayout *header = nullptr;
    QLabel *title = nullptr;
    QToolButton *knee[3] = {};
    QSpacerItem *headerSpacer = nullptr;
    QToolButton *compSwitch = nullptr;
    QSpacerItem *topSpacer = nullptr;
    QHBoxLayout *columns = nullptr;
    QVBoxLayout *left = nullptr;
    QVBoxLayout *right = nullptr;
    QSpacerItem *rightSpacer = nullptr;
    InputStrips::FaderRow rows[DynamicsRowCount];
};
DynamicsSection buildDynamics(QWidget *frameLimiter, const DynamicsNames &names);
void retranslateDynamics(const DynamicsSection &section, const char *context);

// Limiter section of a bus page without knee or output gain (the expander
// output page): title and switch, spacer, the attack, release, threshold
// and ratio rows of the dynamics section under the given outer layout.
struct LimiterSection {
    QVBoxLayout *outer = nullptr;
    QHBoxLayout *header = nullptr;
    QLabel *title = nullptr;
    QToolButton *compSwitch = nullptr;
    QSpacerItem *topSpacer = nullptr;
    InputStrips::FaderRow rows[RowOutGain];
};
LimiterSection buildLimiter(QWidget *frameLimiter, const char *outer, const char *header, int margin);
void retranslateLimiter(const LimiterSection &section, const char *context);

// ---- Setting rows ----------------------------------------------------------------

// Caption and read-out above a plain slider (delay and frequency-shift rows).
struct SettingRow {
    QVBoxLayout *layout = nullptr;
    QHBoxLayout *line = nullptr;
    QLabel *caption = nullptr;
    QLabel *readout = nullptr;
    QSlider *slider = nullptr;
};
SettingRow settingRow(QWidget *parent, const char *layout, const char *line, const char *caption,
                      const char *readout, const char *slider, int maximum, int value, bool sheetBreak);

// ---- Small pieces --------------------------------------------------------------

QSpacerItem *hSpacer(int width, int height);
QSpacerItem *vSpacer(int width, int height);
// Plain QSlider (no one-step wheel, no double-click): the delay and
// frequency-shift sliders.
QSlider *plainSlider(QWidget *parent, const char *name, int minimum, int maximum, int value, QSize minimumSize,
                     QSize maximumSize, const QString &sheet);
// Tab column button: Preferred both ways, so the buttons share the column.
QPushButton *tabButton(QWidget *parent, const char *name);
QFrame *styledFrame(QWidget *parent, const char *name);

}  // namespace BusStrips

// The 11 bands of the expander output page: bands 1..11 of the console forms.
#define BUS_BAND_STRIPS_1_11(X)                                                                              \
    X(1, 2, 5, 18) X(2, 3, 6, 19) X(3, 4, 7, 20) X(4, 5, 8, 21) X(5, 6, 9, 27) X(6, 7, 10, 28) X(7, 8, 11, 29) \
    X(8, 9, 13, 30) X(9, 10, 14, 31) X(10, 11, 15, 32) X(11, 12, 24, 33)
// Form members of the band strips, by band: (band, frame, layout, label).
#define BUS_BAND_STRIPS_1_15(X)                                                                              \
    X(1, 2, 5, 18) X(2, 3, 6, 19) X(3, 4, 7, 20) X(4, 5, 8, 21) X(5, 6, 9, 27) X(6, 7, 10, 28) X(7, 8, 11, 29) \
    X(8, 9, 13, 30) X(9, 10, 14, 31) X(10, 11, 15, 32) X(11, 12, 24, 33) X(12, 13, 25, 34) X(13, 14, 26, 35)    \
    X(14, 15, 27, 36) X(15, 16, 28, 37)
#define BUS_BAND_STRIPS_16_31(X)                                                                                 \
    X(16, 18, 35, 40) X(17, 19, 36, 41) X(18, 20, 37, 42) X(19, 21, 38, 43) X(20, 22, 39, 44) X(21, 23, 40, 45) \
    X(22, 24, 41, 46) X(23, 25, 42, 47) X(24, 26, 43, 48) X(25, 27, 44, 49) X(26, 28, 45, 50) X(27, 29, 46, 51) \
    X(28, 30, 47, 52) X(29, 31, 48, 53) X(30, 32, 49, 54) X(31, 33, 50, 55)
#define BUS_BAND_MEMBERS(n, f, v, l)                                                                    \
    QFrame *frame_##f;                                                                                  \
    QVBoxLayout *verticalLayout_##v;                                                                    \
    QLabel *label_##l;                                                                                  \
    DSlider *horizontalSlider_DB##n;                                                                    \
    QLineEdit *lineEdit_EQ_DB##n;                                                                       \
    QLineEdit *lineEdit_EQ_Freq##n;                                                                     \
    DDoubleSpinBox *doubleSpinBox_Q##n;
#define BUS_BAND_ASSIGN(n, f, v, l)                    \
    frame_##f = bands[n - 1].frame;                    \
    verticalLayout_##v = bands[n - 1].layout;          \
    label_##l = bands[n - 1].number;                   \
    horizontalSlider_DB##n = bands[n - 1].slider;      \
    lineEdit_EQ_DB##n = bands[n - 1].gain;             \
    lineEdit_EQ_Freq##n = bands[n - 1].freq;           \
    doubleSpinBox_Q##n = bands[n - 1].q;
