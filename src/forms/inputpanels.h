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

// ---- Equaliser panel -------------------------------------------------------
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
    bool bandSheetBreaks;     // bands 2..5 faders: one more line break (as the mono form)
};

struct EqPanel {
    QFrame *frame = nullptr;
    QHBoxLayout *layout = nullptr;
    QLabel *title = nullptr;
    QToolButton *eqSwitch = nullptr;
    InputStrips::CutBlock cut[2];  // low cut, high cut
    QLabel *gainCaption = nullptr, *freqCaption = nullptr, *qCaption = nullptr;
    InputStrips::BandFrame bands[5];
    InputStrips::BandFrameSpec bandSpecs[5];
};

EqPanel buildEqPanel(QWidget *parent, const EqPanelNames &names);
// Cut captions, read-outs, filter types and band frames; `texts` holds the
// title, HPF, LPF, gain, frequency and Q captions in this order.
void retranslateEqPanel(const EqPanel &panel, const char *const texts[6], const char *context);

// ---- AUX send panel ----------------------------------------------------------
// Twelve AUX rows (1..9, A, B, C) in three columns of four below the title.
struct AuxPanel {
    QFrame *frame = nullptr;
    QVBoxLayout *layout = nullptr;
    QLabel *title = nullptr;
    InputStrips::SendRow rows[12];
};

// `rows`: the form's table of the twelve rows, kept for retranslateAuxPanel.
AuxPanel buildAuxPanel(QWidget *parent, QSize firstColumnSpacer, const InputStrips::SendRowLook &look,
                       const InputStrips::SendRowSpec *rows);
void retranslateAuxPanel(const AuxPanel &panel, const InputStrips::SendRowSpec *rows, const char *context);

// ---- Compressor panel --------------------------------------------------------
struct CompPanelNames {
    const char *title;
    const char *caption[5];   // attack, release, threshold, ratio, output gain
    const char *readout[5];
    int outGainCaptionWidth;
    bool transparentLabels;   // transparent label sheet on the four left rows
    int rowCount = 5;         // 4: a limiter without the output gain row
    bool kneeButtons = true;  // the three knee buttons in the header
};

struct CompPanel {
    QFrame *frame = nullptr;
    QVBoxLayout *layout = nullptr;
    QLabel *title = nullptr;
    QToolButton *knee[3] = {};
    QToolButton *compSwitch = nullptr;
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
void takeAuxMembers(Form &f, const AuxPanel &p)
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
