#pragma once
// Section panels that the stereo and digital input forms share: the
// equaliser panel, the AUX send panel and the compressor panel. The two forms
// build the same panels under partly different object names; each describes
// its names in a table and gets the built widgets back. Texts are set by the
// forms' retranslateUi through their own translation context.

#include "inputstrips.h"

#include <initializer_list>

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
// The band and AUX widgets carry the same object names on both forms; these
// fill a form's members of those names from the built panels.
template <typename Form>
void takeBandMembers(Form &f, const EqPanel &p)
{
    f.frame_EQ = p.frame;
    f.toolButton_eq_sw = p.eqSwitch;
    f.label_LCut = p.cut[0].readout;
    f.comboBox_L = p.cut[0].combo;
    f.horizontalSlider_LCut = p.cut[0].slider;
    f.label_HCut = p.cut[1].readout;
    f.comboBox_H = p.cut[1].combo;
    f.horizontalSlider_HCut = p.cut[1].slider;
    QFrame **frames[5] = {&f.frame_EQ1, &f.frame_EQ2, &f.frame_EQ3, &f.frame_EQ4, &f.frame_EQ5};
    QLineEdit **gains[5] = {&f.lineEdit_EQ_DB1, &f.lineEdit_EQ_DB2, &f.lineEdit_EQ_DB3, &f.lineEdit_EQ_DB4,
                            &f.lineEdit_EQ_DB5};
    QLineEdit **freqs[5] = {&f.lineEdit_EQ_Freq1, &f.lineEdit_EQ_Freq2, &f.lineEdit_EQ_Freq3, &f.lineEdit_EQ_Freq4,
                            &f.lineEdit_EQ_Freq5};
    DDoubleSpinBox **qs[5] = {&f.doubleSpinBox_Q1, &f.doubleSpinBox_Q2, &f.doubleSpinBox_Q3, &f.doubleSpinBox_Q4,
                              &f.doubleSpinBox_Q5};
    DSlider **faders[5] = {&f.horizontalSlider_DB1, &f.horizontalSlider_DB2, &f.horizontalSlider_DB3,
                           &f.horizontalSlider_DB4, &f.horizontalSlider_DB5};
    for (int b = 0; b < 5; ++b) {
        *frames[b] = p.bands[b].frame;
        *gains[b] = p.bands[b].gain;
        *freqs[b] = p.bands[b].freq;
        *qs[b] = p.bands[b].q;
        *faders[b] = p.bands[b].slider;
    }
    f.label_18 = p.bands[0].number;
    f.label_19 = p.bands[1].number;
    f.label_20 = p.bands[2].number;
    f.label_21 = p.bands[3].number;
    f.toolButton_pass1 = p.bands[0].pass;
    f.toolButton_ls1 = p.bands[0].shelf;
    f.toolButton_pass5 = p.bands[4].pass;
    f.toolButton_ls5 = p.bands[4].shelf;
}

template <typename Form>
void takeAuxMembers(Form &f, const SendPanel &p)
{
    f.frame_send = p.frame;
    f.label_T_SEND = p.title;
    QLabel **captions[12] = {&f.label_T_AUX1, &f.label_T_AUX2, &f.label_T_AUX3, &f.label_T_AUX4,
                             &f.label_T_AUX5, &f.label_T_AUX6, &f.label_T_AUX7, &f.label_T_AUX8,
                             &f.label_T_AUX9, &f.label_T_AUXA, &f.label_T_AUXB, &f.label_T_AUXC};
    QLabel **levels[12] = {&f.label_AUX1_VOL, &f.label_AUX2_VOL, &f.label_AUX3_VOL, &f.label_AUX4_VOL,
                           &f.label_AUX5_VOL, &f.label_AUX6_VOL, &f.label_AUX7_VOL, &f.label_AUX8_VOL,
                           &f.label_AUX9_VOL, &f.label_AUXA_VOL, &f.label_AUXB_VOL, &f.label_AUXC_VOL};
    QToolButton **switches[12] = {
        &f.toolButton_auxiliary_Fader1, &f.toolButton_auxiliary_Fader2, &f.toolButton_auxiliary_Fader3,
        &f.toolButton_auxiliary_Fader4, &f.toolButton_auxiliary_Fader5, &f.toolButton_auxiliary_Fader6,
        &f.toolButton_auxiliary_Fader7, &f.toolButton_auxiliary_Fader8, &f.toolButton_auxiliary_Fader9,
        &f.toolButton_auxiliary_FaderA, &f.toolButton_auxiliary_FaderB, &f.toolButton_auxiliary_FaderC};
    DSlider **sliders[12] = {
        &f.horizontalSlider_AUX1_VOL_SEND, &f.horizontalSlider_AUX2_VOL_SEND, &f.horizontalSlider_AUX3_VOL_SEND,
        &f.horizontalSlider_AUX4_VOL_SEND, &f.horizontalSlider_AUX5_VOL_SEND, &f.horizontalSlider_AUX6_VOL_SEND,
        &f.horizontalSlider_AUX7_VOL_SEND, &f.horizontalSlider_AUX8_VOL_SEND, &f.horizontalSlider_AUX9_VOL_SEND,
        &f.horizontalSlider_AUXA_VOL_SEND, &f.horizontalSlider_AUXB_VOL_SEND, &f.horizontalSlider_AUXC_VOL_SEND};
    for (int r = 0; r < 12; ++r) {
        *captions[r] = p.rows[r].caption;
        *levels[r] = p.rows[r].readout;
        *switches[r] = p.rows[r].prePost;
        *sliders[r] = p.rows[r].slider;
    }
}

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
