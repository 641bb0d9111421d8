#pragma once
// Section panels that the stereo and digital input forms share: the
// equaliser panel, the AUX send panel and the compressor panel. The two forms
// build the same panels under partly different object names; each describes
// its names in a table and gets the built widgets back. Texts are set by the
// forms' retranslateUi through their own translation context.

#include "inputstrips.h"

#include <initializer_list>

class DComboBox;
class DDoubleSpinBox;
class DSlider;
class QLineEdit;

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace InputPanels {

// ---- Channel panel -----------------------------------------------------------
// Fader rows below an optional "通道设定" title.
struct ChannelRow {
    const InputStrips::FaderRowLook *look;
    InputStrips::FaderRowSpec spec;
    const char *captionText;
};

struct ChannelPanelLook {
    QSize minimum;
    QSize maximum;          // invalid: none set
    const char *sheetTail;  // line breaks after the panel sheet
    const char *layout;
    int spacing;            // -1: the style's
    bool title;             // label_CH above the rows
};

struct ChannelPanel {
    QFrame *frame = nullptr;
    QVBoxLayout *layout = nullptr;
    QLabel *title = nullptr;
    InputStrips::FaderRow rows[4];
};

ChannelPanel buildChannelPanel(QWidget *parent, const ChannelPanelLook &look, const ChannelRow *rows, int count);
void retranslateChannelPanel(const ChannelPanel &panel, const ChannelRow *rows, int count, const char *context);

// ---- Equaliser panel -------------------------------------------------------
struct EqLayoutNames {
    const char *panel, *filters, *header, *lowCut, *highCut, *bands, *legend;
};
inline constexpr EqLayoutNames EqPanelLayouts = {"horizontalLayout_EQ",    "verticalLayout_EQFilters",
                                                 "horizontalLayout_EQHeader", "verticalLayout_LowCut",
                                                 "verticalLayout_HighCut", "horizontalLayout_Bands",
                                                 "verticalLayout_BandLegend"};

struct EqPanelNames {
    const char *title;        // label_T_EQ / label_EQ_T
    const char *lowCaption;   // HPF caption
    const char *highCaption;  // LPF caption
    const char *gainCaption;
    const char *freqCaption;
    const char *qCaption;
    const char *band5Number;  // label_31 / label_22
    int maximumWidth;         // NoLimit: none
    int lowCutValue;          // initial value of horizontalSlider_LCut
    bool cutWheelFocus;       // the cut faders take the wheel focus
    const char *cutSheet;     // nullptr: the panel's sheet styles the cut faders
    const char *cutLabelSheet;
    bool panelFaderSheet;     // panel sheet with the horizontal slider rules
    int legendSpacing;        // caption column beside the bands
    int legendBottomMargin;
    unsigned bandSheetBreaks; // bit b: band b+1's fader sheet ends in one more line break
    EqLayoutNames layouts = EqPanelLayouts;
    int minimumHeight = 0;
    int maximumHeight = InputStrips::NoLimit;
    int spacing = -1;         // of the panel's layout; -1: the style's
    int filterGap = 40;       // spacer between the filter column and the bands
    bool lowCutSheetBreak = false;
};

struct EqPanel {
    QFrame *frame = nullptr;
    QHBoxLayout *layout = nullptr;
    QVBoxLayout *filters = nullptr;
    QHBoxLayout *header = nullptr;
    QLabel *title = nullptr;
    QToolButton *eqSwitch = nullptr;
    InputStrips::CutBlock cut[2];  // low cut, high cut
    QHBoxLayout *bandRow = nullptr;
    QVBoxLayout *legend = nullptr;
    QLabel *gainCaption = nullptr, *freqCaption = nullptr, *qCaption = nullptr;
    InputStrips::BandFrame bands[5];
    InputStrips::BandFrameSpec bandSpecs[5];
};

EqPanel buildEqPanel(QWidget *parent, const EqPanelNames &names);
// Title, switch, cut captions, read-outs, filter types, band legend and band frames.
void retranslateEqPanel(const EqPanel &panel, const char *context);

// ---- Send panel ----------------------------------------------------------------
// Four effect rows (on the mono and unit forms) in a column of their own, then
// twelve AUX rows (1..9, A, B, C) in three columns of four, below the title.
struct SendPanelLook {
    QSize minimum;
    QSize maximum;
    bool styledFrame;
    const char *layout;
    int titleMinWidth;
    int titleGap;                // height of the spacer below the title
    const char *columnsLayout;
    const char *fxColumn;        // nullptr: no effect rows
    const char *auxColumns[3];
    QSize columnSpacers[4];      // effect column, AUX columns; invalid: none
    bool fxSpacerInFirstRow;     // the effect column's spacer sits in its first row
};

// Columns and spacing of the stereo and digital forms' panel (AUX rows only).
SendPanelLook auxOnlyLook(QSize firstColumnSpacer);

struct SendPanel {
    QFrame *frame = nullptr;
    QVBoxLayout *layout = nullptr;
    QLabel *title = nullptr;
    QHBoxLayout *columnsLayout = nullptr;
    QVBoxLayout *columns[4] = {};  // effect column (or none), AUX columns
    InputStrips::SendRow fx[4];
    InputStrips::SendRow rows[12];
    const InputStrips::SendRowSpec *auxSpecs = nullptr;
};

// The effect and AUX rows the forms share (the stereo form's AUX 4 differs).
extern const InputStrips::SendRowSpec EffectSendRows[4];
extern const InputStrips::SendRowSpec AuxSendRows[12];

// `aux`: the form's table of the twelve rows, kept for retranslateSendPanel.
SendPanel buildSendPanel(QWidget *parent, const SendPanelLook &look, const InputStrips::SendRowLook &rowLook,
                         const InputStrips::SendRowSpec *aux);
void retranslateSendPanel(const SendPanel &panel, const char *context);

// ---- Gate panel ------------------------------------------------------------------
struct GatePanelNames {
    const char *caption[4];  // attack, release, threshold, hold
    int captionWidth;
    const char *labelSheet;  // nullptr: none set
    const char *sliderSheet;
    QSize minimum;
    QSize maximum;
    const char *layout;
    int spacing;             // -1: the style's
    const char *header;
};

struct GatePanel {
    QFrame *frame = nullptr;
    QVBoxLayout *layout = nullptr;
    QHBoxLayout *header = nullptr;
    QLabel *title = nullptr;
    QToolButton *gateSwitch = nullptr;
    InputStrips::FaderRow rows[4];
};

GatePanel buildGatePanel(QWidget *parent, const GatePanelNames &names);
void retranslateGatePanel(const GatePanel &panel, const char *context);

// ---- Compressor panel --------------------------------------------------------
struct CompPanelNames {
    const char *title;
    const char *caption[5];   // attack, release, threshold, ratio, output gain
    const char *readout[5];
    int outGainCaptionWidth;
    const char *labelSheet;   // on the four left rows; nullptr: none set
    int rowCount = 5;         // 4: a limiter without the output gain row
    bool kneeButtons = true;  // the three knee buttons in the header
    const char *sliderSheet = "";
    int captionWidth = 100;   // the four left rows
    QSize minimum{544, 0};
    QSize maximum{272, InputStrips::NoLimit};
    const char *layout = "verticalLayout_Comp";
    int spacing = -1;
    const char *header = "horizontalLayout_CompHeader";
    bool columns = true;      // false: the rows stand in the panel's layout itself
};

struct CompPanel {
    QFrame *frame = nullptr;
    QVBoxLayout *layout = nullptr;
    QHBoxLayout *header = nullptr;
    QLabel *title = nullptr;
    QToolButton *knee[3] = {};
    QToolButton *compSwitch = nullptr;
    QHBoxLayout *columns = nullptr;
    QVBoxLayout *left = nullptr, *right = nullptr;
    InputStrips::FaderRow rows[5];
};

CompPanel buildCompPanel(QWidget *parent, const CompPanelNames &names);
// `captions` in row order (the panel's rows only).
void retranslateCompPanel(const CompPanel &panel, const char *const captions[5], const char *context);

// ---- Small parts ----------------------------------------------------------------
QFrame *panelFrame(QWidget *parent, const char *name, bool styled);
QPushButton *sectionButton(QWidget *parent, const char *name);

// ---- Sectioned body ----------------------------------------------------------------
// The body of a form with section buttons: frame_2 holding the navigation
// column (its buttons in order) and the scroll area whose contents lay the
// panels out in a row. The form adds its panels to `panels`, then calls
// finishSectionedBody.
struct SectionedBody {
    QFrame *frame = nullptr;
    QHBoxLayout *layout = nullptr;
    QFrame *nav = nullptr;
    QVBoxLayout *navLayout = nullptr;
    QPushButton *buttons[5] = {};
    QScrollArea *scrollArea = nullptr;
    QWidget *contents = nullptr;
    QHBoxLayout *panels = nullptr;
};
SectionedBody buildSectionedBody(QWidget *page, const char *navName, std::initializer_list<const char *> buttons);
// Puts the scroll area into the body.
void finishSectionedBody(const SectionedBody &body);

// Captions of the equaliser and compressor panels, which the forms name apart.
struct EqCaptions {
    QLabel *&title, *&lowCut, *&highCut, *&gain, *&freq, *&q, *&band5Number;
};
void takeEqCaptions(const EqPanel &p, const EqCaptions &to);
struct CompCaptions {
    QLabel *&title, *&attack, *&release, *&threshold, *&ratio;
};
void takeCompCaptions(const CompPanel &p, const CompCaptions &to);
// Captions, read-outs and faders of the first rows of a fader panel.
struct RowMembers {
    QLabel *&caption, *&readout;
    DSlider *&slider;
};
void takeRows(const InputStrips::FaderRow *rows, std::initializer_list<RowMembers> to);

// ---- Form members ----------------------------------------------------------------
// The band and AUX widgets carry the same object names on every form that has
// them. A form inherits these members; takeBandMembers and takeAuxMembers fill
// them from the built panels.
struct EqBandMembers {
    QFrame *frame_EQ;
    QToolButton *toolButton_eq_sw;
    QLabel *label_LCut, *label_HCut;
    DComboBox *comboBox_L, *comboBox_H;
    DSlider *horizontalSlider_LCut, *horizontalSlider_HCut;
    QFrame *frame_EQ1, *frame_EQ2, *frame_EQ3, *frame_EQ4, *frame_EQ5;
    QLabel *label_18, *label_19, *label_20, *label_21;
    QToolButton *toolButton_pass1, *toolButton_ls1, *toolButton_pass5, *toolButton_ls5;
    QLineEdit *lineEdit_EQ_DB1, *lineEdit_EQ_DB2, *lineEdit_EQ_DB3, *lineEdit_EQ_DB4, *lineEdit_EQ_DB5;
    QLineEdit *lineEdit_EQ_Freq1, *lineEdit_EQ_Freq2, *lineEdit_EQ_Freq3, *lineEdit_EQ_Freq4, *lineEdit_EQ_Freq5;
    DDoubleSpinBox *doubleSpinBox_Q1, *doubleSpinBox_Q2, *doubleSpinBox_Q3, *doubleSpinBox_Q4, *doubleSpinBox_Q5;
    DSlider *horizontalSlider_DB1, *horizontalSlider_DB2, *horizontalSlider_DB3, *horizontalSlider_DB4,
        *horizontalSlider_DB5;
};

struct AuxSendMembers {
    QFrame *frame_send;
    QLabel *label_T_SEND;
    QLabel *label_T_AUX1, *label_T_AUX2, *label_T_AUX3, *label_T_AUX4, *label_T_AUX5, *label_T_AUX6, *label_T_AUX7,
        *label_T_AUX8, *label_T_AUX9, *label_T_AUXA, *label_T_AUXB, *label_T_AUXC;
    QLabel *label_AUX1_VOL, *label_AUX2_VOL, *label_AUX3_VOL, *label_AUX4_VOL, *label_AUX5_VOL, *label_AUX6_VOL,
        *label_AUX7_VOL, *label_AUX8_VOL, *label_AUX9_VOL, *label_AUXA_VOL, *label_AUXB_VOL, *label_AUXC_VOL;
    QToolButton *toolButton_auxiliary_Fader1, *toolButton_auxiliary_Fader2, *toolButton_auxiliary_Fader3,
        *toolButton_auxiliary_Fader4, *toolButton_auxiliary_Fader5, *toolButton_auxiliary_Fader6,
        *toolButton_auxiliary_Fader7, *toolButton_auxiliary_Fader8, *toolButton_auxiliary_Fader9,
        *toolButton_auxiliary_FaderA, *toolButton_auxiliary_FaderB, *toolButton_auxiliary_FaderC;
    DSlider *horizontalSlider_AUX1_VOL_SEND, *horizontalSlider_AUX2_VOL_SEND, *horizontalSlider_AUX3_VOL_SEND,
        *horizontalSlider_AUX4_VOL_SEND, *horizontalSlider_AUX5_VOL_SEND, *horizontalSlider_AUX6_VOL_SEND,
        *horizontalSlider_AUX7_VOL_SEND, *horizontalSlider_AUX8_VOL_SEND, *horizontalSlider_AUX9_VOL_SEND,
        *horizontalSlider_AUXA_VOL_SEND, *horizontalSlider_AUXB_VOL_SEND, *horizontalSlider_AUXC_VOL_SEND;
};

void takeBandMembers(EqBandMembers &f, const EqPanel &p);
void takeAuxMembers(AuxSendMembers &f, const SendPanel &p);

template <typename Form>
void takeFxMembers(Form &f, const SendPanel &p)
{
    QLabel **captions[4] = {&f.label_T_Fx1, &f.label_T_Fx2, &f.label_T_Fx3, &f.label_T_Fx4};
    QLabel **levels[4] = {&f.label_EFF_VOL_SEND, &f.label_EFF2_VOL_SEND, &f.label_EFF3_VOL_SEND,
                          &f.label_EFF4_VOL_SEND};
    DSlider **sliders[4] = {&f.horizontalSlider_EFF1_VOL_SEND, &f.horizontalSlider_EFF2_VOL_SEND,
                            &f.horizontalSlider_EFF3_VOL_SEND, &f.horizontalSlider_EFF4_VOL_SEND};
    for (int r = 0; r < 4; ++r) {
        *captions[r] = p.fx[r].caption;
        *levels[r] = p.fx[r].readout;
        *sliders[r] = p.fx[r].slider;
    }
}

// The gate's read-outs and faders; its captions go by GateCaptions.
template <typename Form>
void takeGateMembers(Form &f, const GatePanel &p)
{
    f.frame_Gate = p.frame;
    f.label_T_GATE = p.title;
    f.toolButton_gate_sw = p.gateSwitch;
    f.label_Start_time_Gate = p.rows[0].readout;
    f.horizontalSlider_Start_time_Gate = p.rows[0].slider;
    f.label_release_Gate = p.rows[1].readout;
    f.horizontalSlider_release_Gate = p.rows[1].slider;
    f.label_Limiter_Gate = p.rows[2].readout;
    f.horizontalSlider_Limiter_Gate = p.rows[2].slider;
    f.label_Hold = p.rows[3].readout;
    f.horizontalSlider_Hold = p.rows[3].slider;
}

template <typename Form>
void takeCompMembers(Form &f, const CompPanel &p)
{
    f.frame_limiter = p.frame;
    f.toolButton_compType1 = p.knee[0];
    f.toolButton_compType2 = p.knee[1];
    f.toolButton_compType3 = p.knee[2];
    f.toolButton_comp_sw = p.compSwitch;
    f.label_Start_time = p.rows[0].readout;
    f.horizontalSlider_Start_time = p.rows[0].slider;
    f.label_release = p.rows[1].readout;
    f.horizontalSlider_release = p.rows[1].slider;
    f.label_Limiter = p.rows[2].readout;
    f.horizontalSlider_Limiter = p.rows[2].slider;
    f.label_ratio = p.rows[3].readout;
    f.horizontalSlider_ratio = p.rows[3].slider;
    f.label_T_GAIN_3 = p.rows[4].caption;
    f.label_Gain_Comp = p.rows[4].readout;
    f.horizontalSlider_CompGain = p.rows[4].slider;
}

}  // namespace InputPanels
