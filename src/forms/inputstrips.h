#pragma once
// Builders of the repeated strips of the input page forms (mono, stereo and
// digital): EQ band frames, send rows, fader rows (caption and read-out above
// a slider) and cut-filter blocks. Each form describes its strips in a table
// of names and hands the rows to these builders; the builders create, name,
// size and style the widgets and layouts, but set no translated text: the
// forms' retranslateUi does that through their own translation context.

#include <QSize>

class DComboBox;
class DDoubleSpinBox;
class DSlider;
class QAbstractButton;
class QBoxLayout;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QString;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace InputStrips {

constexpr int NoLimit = 16777215;  // Qt's largest widget size

// ---- Small widgets ---------------------------------------------------------

QToolButton *toolButton(QWidget *parent, const char *name, QSize fixed, const QString &sheet);
// After a text change: the button's font shrinks until the text fits its
// fixed width, not below 7 pt; a text that fits gets the inherited font.
void fitButtonText(QAbstractButton *button);
// The same from the button's own font (its family kept); a text that fits keeps it.
void fitButtonTextInOwnFont(QAbstractButton *button);
QLabel *label(QWidget *parent, const char *name, QSize minimum, QSize maximum, const char *sheet);
// Section title: bold 11 pt, centred; family empty for the style's own.
QLabel *titleLabel(QWidget *parent, const char *name, QSize minimum, QSize maximum, const char *family,
                   const char *sheet);
// Horizontal (or vertical) slider with range, start value and size limits.
DSlider *slider(QWidget *parent, const char *name, Qt::Orientation orientation, int minimum, int maximum, int value,
                QSize minimumSize, QSize maximumSize, const QString &sheet);
// Layouts get an object name like every other object of a form.
QVBoxLayout *vbox(const char *name, int spacing = -1);
QHBoxLayout *hbox(const char *name, int spacing = -1);
void addVSpacer(QBoxLayout *layout, int width, int height);
void addHSpacer(QBoxLayout *layout, int width, int height);

// ---- Title row -------------------------------------------------------------

// The expander unit pages' title: three black rules either side of a bold
// 12 pt caption label_title, the rules line_3..5 left and line_6..8 right.
struct TitleRowNames {
    const char *row, *left, *right;  // the row and the two rule columns
    const char *ruleSheet;
    const char *titleSheet;
};

struct TitleRow {
    QHBoxLayout *row = nullptr;
    QVBoxLayout *left = nullptr, *right = nullptr;
    QFrame *lines[6] = {};
    QLabel *title = nullptr;
};

TitleRow buildTitleRow(QWidget *page, const TitleRowNames &names);

// The title row's members on the forms that name its rules.
struct TitleRowMembers {
    QFrame *line_3, *line_4, *line_5, *line_6, *line_7, *line_8;
    QLabel *label_title;
};
void takeTitleRow(TitleRowMembers &f, const TitleRow &t);

// ---- Fader rows ----------------------------------------------------------

// Sizes and sheets that the rows of one panel share.
struct FaderRowLook {
    QSize captionMin;
    QSize captionMax;
    QSize readoutMin;
    QSize readoutMax;
    const char *captionSheet;  // nullptr: the form sets none
    const char *readoutSheet;
    int spacing;               // of the row's vertical layout
    QSize sliderMin;
    QSize sliderMax;
    const char *sliderSheet;
    bool sliderSheetBreak;     // one more line break at the end of the slider sheet
};

struct FaderRowSpec {
    const char *caption;
    const char *readout;
    const char *slider;
    int minimum;
    int maximum;
    int value;
    int singleStep;  // -1: Qt's default
    int pageStep;    // -1: Qt's default
    const char *readoutText;  // placeholder the page overwrites on load
};

struct FaderRow {
    QVBoxLayout *layout = nullptr;
    QHBoxLayout *line = nullptr;
    QLabel *caption = nullptr;
    QLabel *readout = nullptr;
    DSlider *slider = nullptr;
};

FaderRow buildFaderRow(QWidget *parent, const FaderRowLook &look, const FaderRowSpec &spec);

// ---- EQ band frames ------------------------------------------------------

// Band n (1..5): frame_EQn with its number label, the pass and shelf
// switches (bands 1 and 5), the gain and frequency fields, the Q box and the
// vertical gain fader horizontalSlider_DBn.
struct BandFrameSpec {
    int band;                  // 1..5
    const char *numberLabel;   // label_18 ...
    bool faderSheetBreak;      // one more line break at the end of the fader sheet
};

struct BandFrame {
    QFrame *frame = nullptr;
    QHBoxLayout *layout = nullptr;
    QVBoxLayout *column = nullptr;
    QLabel *number = nullptr;
    QToolButton *pass = nullptr;   // bands 1 and 5 only
    QToolButton *shelf = nullptr;  // bands 1 and 5 only
    QLineEdit *gain = nullptr;
    QLineEdit *freq = nullptr;
    DDoubleSpinBox *q = nullptr;
    DSlider *slider = nullptr;
};

BandFrame buildBandFrame(QWidget *parent, const BandFrameSpec &spec);
// Number label, "P", "LS"/"HS" and empty fields, through `context`.
void retranslateBandFrame(const BandFrame &band, const BandFrameSpec &spec, const char *context);

// ---- Send rows -------------------------------------------------------------

// Caption and level read-out (and, on AUX rows, the pre/post switch) above
// a 210 x 20 send fader 0..250.
struct SendRowSpec {
    const char *caption;
    const char *readout;
    const char *prePost;        // nullptr on effect rows
    const char *slider;
    const char *captionText;    // source text, translated by the form
    const char *prePostText;
    int readoutMaxWidth;        // 160 effect rows, 110 AUX rows
    bool readoutTransparent;    // transparent label sheet on the read-out
};

struct SendRowLook {
    bool prePostSheetBreak;     // one line break in front of the small switch sheet
    QSize readoutMin{20, 20};
    QSize sliderMin{210, 20};   // the slider is at most 210 x 20
    const char *sliderSheet = nullptr;  // nullptr: the panel's sheet styles the slider
};

struct SendRow {
    QVBoxLayout *layout = nullptr;
    QHBoxLayout *line = nullptr;
    QLabel *caption = nullptr;
    QLabel *readout = nullptr;
    QToolButton *prePost = nullptr;
    DSlider *slider = nullptr;
};

SendRow buildSendRow(QWidget *parent, const SendRowLook &look, const SendRowSpec &spec);
void retranslateSendRow(const SendRow &row, const SendRowSpec &spec, const char *context);

// ---- Cut-filter blocks -----------------------------------------------------

// Caption, frequency read-out and filter-type combo on one row, the cut
// frequency slider 0..1000 below.
struct CutBlockSpec {
    const char *layout;
    const char *caption;
    const char *readout;
    const char *combo;
    const char *slider;
    int sliderValue;
    bool comboExtras;         // layout direction, insert and size-adjust policies
    int bottomMargin;         // -1: the style's
};

struct CutBlockLook {
    const char *labelSheet;   // caption and read-out
    const char *sliderSheet;  // nullptr: the panel's sheet styles the slider
    bool sliderSheetBreak;
    bool sliderWheelFocus;
};

struct CutBlock {
    QVBoxLayout *layout = nullptr;
    QHBoxLayout *line = nullptr;
    QLabel *caption = nullptr;
    QLabel *readout = nullptr;
    DComboBox *combo = nullptr;
    DSlider *slider = nullptr;
};

CutBlock buildCutBlock(QWidget *parent, const CutBlockLook &look, const CutBlockSpec &spec);
// The seven cut-filter types, index = CutFilterType (texts set by retranslate).
void addCutTypeItems(QComboBox *combo);
void retranslateCutTypes(QComboBox *combo, const char *context);

}  // namespace InputStrips
