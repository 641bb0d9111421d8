#pragma once
// Builders of the bus page forms (AUX "OutputView", MAIN "MainOutputView",
// the expander "SlaveOutputView", and any further bus page with the same
// sections): the button bar, the tab column and the scrolled row of sections;
// the row of EQ band strips, fed by a table of name runs; the EQ section with
// its header column (the two cut-filter blocks) and caption column; and the
// dynamics section. The take* templates fill the members the bus forms name
// alike from what a builder returned.
// Like the input strip builders they create, name, size and style, and set
// no translated text: each form's retranslateUi does that in its own context.

#include "inputstrips.h"

#include <QByteArray>
#include <QRect>
#include <QVector>

#include <initializer_list>

class QPushButton;
class QScrollArea;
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

// ---- Page frame ----------------------------------------------------------------

// The button bar `frame` (36 high) with its row horizontalLayout_2.
struct ButtonBar {
    QFrame *frame = nullptr;
    QHBoxLayout *row = nullptr;
};
ButtonBar buildButtonBar(QWidget *page, int spacing);
// The bar's copy and phase buttons, then its spacer horizontalSpacer.
struct CopyPhase {
    QToolButton *copy = nullptr;
    QToolButton *phase = nullptr;
    QSpacerItem *spacer = nullptr;
};
// copy false: the phase button and the spacer only.
CopyPhase addCopyPhase(const ButtonBar &bar, bool copy);

// The tab column: a frame 92 wide with one tab button per name, top down.
struct TabColumn {
    QFrame *frame = nullptr;
    QVBoxLayout *column = nullptr;
    QVector<QPushButton *> buttons;
};
TabColumn buildTabColumn(QWidget *parent, const char *frame, const char *column,
                         std::initializer_list<const char *> buttons);

// The scroll area with its contents and the contents' row of sections.
struct ScrolledRow {
    QScrollArea *area = nullptr;
    QWidget *contents = nullptr;
    QHBoxLayout *row = nullptr;
};
ScrolledRow buildScrolledRow(QWidget *parent, QRect contentsGeometry, const char *row);

// A section frame on the scrolled contents (frame_CH, frame_EQ, frame_limiter).
QFrame *sectionFrame(QWidget *contents, const char *name, QSize minimum, QSize maximum, const QString &sheet);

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

// frame_EQ: the header column, a spacer horizontalSpacer_2, the caption column
// and the band row, side by side in the section's row.
struct EqSectionSpec {
    const char *row;  // the section's row layout
    QSize minimum;
    QSize maximum;
    BandRowSpec bands;
};
struct EqSection {
    QFrame *frame = nullptr;
    QHBoxLayout *row = nullptr;
    EqHeader header;
    QSpacerItem *spacer = nullptr;
    CaptionColumn captions;
    QVector<BandStrip> bands;
};
// Added to `contents`' row; *gap as for buildBandRow.
EqSection buildEqSection(QWidget *contents, QBoxLayout *contentsRow, const EqSectionSpec &spec, QWidget **gap);
// Header, captions and band numbers through `context`.
void retranslateEqSection(const EqSection &section, const char *context);

// The EQ section's members that the bus forms name alike (the section's row,
// the two spacers in its columns and the band strips are the form's own).
template <class Form>
void takeEqSection(Form &f, const EqSection &s)
{
    f.frame_EQ = s.frame;
    f.verticalLayout_18 = s.header.column;
    f.horizontalLayout_4 = s.header.titleLine;
    f.label_T_EQ = s.header.title;
    f.toolButton_eq_sw = s.header.eqSwitch;
    f.verticalLayout_16 = s.header.low.layout;
    f.horizontalLayout_21 = s.header.low.line;
    f.label_T_HPF = s.header.low.caption;
    f.label_LCut = s.header.low.readout;
    f.comboBox_L = s.header.low.combo;
    f.horizontalSlider_LCut = s.header.low.slider;
    f.verticalLayout_17 = s.header.high.layout;
    f.horizontalLayout_22 = s.header.high.line;
    f.label_T_LPF = s.header.high.caption;
    f.label_HCut = s.header.high.readout;
    f.comboBox_H = s.header.high.combo;
    f.horizontalSlider_HCut = s.header.high.slider;
    f.horizontalSpacer_2 = s.spacer;
    f.verticalLayout_12 = s.captions.column;
    f.label_T_GAIN = s.captions.gain;
    f.label_T_FREQ = s.captions.freq;
    f.label_T_Q = s.captions.q;
}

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

// The attack, release, threshold and ratio rows' members, named alike by
// every bus form.
template <class Form>
void takeLimiterRows(Form &f, const InputStrips::FaderRow *rows)
{
    f.verticalLayout_19 = rows[RowAttack].layout;
    f.horizontalLayout_13 = rows[RowAttack].line;
    f.label_T_ATTACK = rows[RowAttack].caption;
    f.label_Start_time = rows[RowAttack].readout;
    f.horizontalSlider_Start_time = rows[RowAttack].slider;
    f.verticalLayout_20 = rows[RowRelease].layout;
    f.horizontalLayout_14 = rows[RowRelease].line;
    f.label_T_RELEASE = rows[RowRelease].caption;
    f.label_release = rows[RowRelease].readout;
    f.horizontalSlider_release = rows[RowRelease].slider;
    f.verticalLayout_21 = rows[RowThreshold].layout;
    f.horizontalLayout_15 = rows[RowThreshold].line;
    f.label_T_LIMIT = rows[RowThreshold].caption;
    f.label_Limiter = rows[RowThreshold].readout;
    f.horizontalSlider_Limiter = rows[RowThreshold].slider;
    f.verticalLayout_22 = rows[RowRatio].layout;
    f.horizontalLayout_16 = rows[RowRatio].line;
    f.label_T_RATIO = rows[RowRatio].caption;
    f.label_ratio = rows[RowRatio].readout;
    f.horizontalSlider_ratio = rows[RowRatio].slider;
}

// The dynamics section's members that the console bus forms name alike (the
// layouts named by DynamicsNames and the top spacer are the form's own).
template <class Form>
void takeDynamics(Form &f, const DynamicsSection &d)
{
    f.horizontalLayout_12 = d.header;
    f.label_T_COMP = d.title;
    f.toolButton_compType1 = d.knee[0];
    f.toolButton_compType2 = d.knee[1];
    f.toolButton_compType3 = d.knee[2];
    f.horizontalSpacer_3 = d.headerSpacer;
    f.toolButton_comp_sw = d.compSwitch;
    takeLimiterRows(f, d.rows);
    f.horizontalLayout_18 = d.rows[RowOutGain].line;
    f.label_T_GAIN_3 = d.rows[RowOutGain].caption;
    f.label_Gain_Comp = d.rows[RowOutGain].readout;
    f.horizontalSlider_CompGain = d.rows[RowOutGain].slider;
}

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

// Form members that takeEqSection fills.
#define BUS_EQ_SECTION_MEMBERS             \
    QFrame *frame_EQ;                      \
    QVBoxLayout *verticalLayout_18;        \
    QHBoxLayout *horizontalLayout_4;       \
    QLabel *label_T_EQ;                    \
    QToolButton *toolButton_eq_sw;         \
    QVBoxLayout *verticalLayout_16;        \
    QHBoxLayout *horizontalLayout_21;      \
    QLabel *label_T_HPF;                   \
    QLabel *label_LCut;                    \
    DComboBox *comboBox_L;                 \
    DSlider *horizontalSlider_LCut;        \
    QVBoxLayout *verticalLayout_17;        \
    QHBoxLayout *horizontalLayout_22;      \
    QLabel *label_T_LPF;                   \
    QLabel *label_HCut;                    \
    DComboBox *comboBox_H;                 \
    DSlider *horizontalSlider_HCut;        \
    QSpacerItem *horizontalSpacer_2;       \
    QVBoxLayout *verticalLayout_12;        \
    QLabel *label_T_GAIN;                  \
    QLabel *label_T_FREQ;                  \
    QLabel *label_T_Q;
// Form members that takeLimiterRows fills.
#define BUS_LIMITER_ROW_MEMBERS            \
    QVBoxLayout *verticalLayout_19;        \
    QHBoxLayout *horizontalLayout_13;      \
    QLabel *label_T_ATTACK;                \
    QLabel *label_Start_time;              \
    DSlider *horizontalSlider_Start_time;  \
    QVBoxLayout *verticalLayout_20;        \
    QHBoxLayout *horizontalLayout_14;      \
    QLabel *label_T_RELEASE;               \
    QLabel *label_release;                 \
    DSlider *horizontalSlider_release;     \
    QVBoxLayout *verticalLayout_21;        \
    QHBoxLayout *horizontalLayout_15;      \
    QLabel *label_T_LIMIT;                 \
    QLabel *label_Limiter;                 \
    DSlider *horizontalSlider_Limiter;     \
    QVBoxLayout *verticalLayout_22;        \
    QHBoxLayout *horizontalLayout_16;      \
    QLabel *label_T_RATIO;                 \
    QLabel *label_ratio;                   \
    DSlider *horizontalSlider_ratio;
// Form members that takeDynamics fills.
#define BUS_DYNAMICS_MEMBERS               \
    QHBoxLayout *horizontalLayout_12;      \
    QLabel *label_T_COMP;                  \
    QToolButton *toolButton_compType1;     \
    QToolButton *toolButton_compType2;     \
    QToolButton *toolButton_compType3;     \
    QSpacerItem *horizontalSpacer_3;       \
    QToolButton *toolButton_comp_sw;       \
    BUS_LIMITER_ROW_MEMBERS                \
    QHBoxLayout *horizontalLayout_18;      \
    QLabel *label_T_GAIN_3;                \
    QLabel *label_Gain_Comp;               \
    DSlider *horizontalSlider_CompGain;
