/*
 * Declares the form class for the effects page, holding only raw widget and layout pointers plus
 * three value members: the EQ panel, the send rows and the effect-block panel. The pointers have
 * no initialisers, so none of them refers to a widget until setupUi has run; retranslateUi can
 * only follow it. The two base classes put the EQ-band and send members straight onto this form.
 * EFF_VIEW_PARAM_WIDGETS is an X-macro that lists each parameter slider with its value label, so
 * one list can produce declarations here and any other per-pair code wherever it is expanded with
 * a different X.
 */
#pragma once
// Form of the effects page "EFF_View": a top bar (foot switch, expander
// buttons, save menu button), a column of three section buttons and a
// horizontally scrolling strip of the return-EQ panel, the send panel (MAIN
// and twelve AUX rows) and the effect-block panel. The EQ panel and the rows
// come from the input pages' builders, the effect-block panel from its own
// builder, which the expander effects pages share.

#include "fxblockpanel.h"
#include "inputpanels.h"

// Forward declarations are enough because the class stores only pointers to these types; any code
// that dereferences a member needs the full Qt or D-widget header.
class DComboBox;
class DDoubleSpinBox;
class DSlider;
class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The effect parameter sliders and value labels, by object name.
#define EFF_VIEW_PARAM_WIDGETS(X)                                                                  \
    X(horizontalSlider_WahWah_Filter, label_WahWah_Filter_V)                                       \
    X(horizontalSlider_WahWah_AutoWah, label_WahWah_AutoWah_V)                                     \
    X(horizontalSlider_WahWah_Resonance, label_WahWah_Resonance_V)                                 \
    X(horizontalSlider_Pitch_Tone, label_Pitch_Tone_V)                                             \
    X(horizontalSlider_Pitch_FineOne, label_Pitch_FineOne_V)                                       \
    X(horizontalSlider_Pitch_Filter, label_Pitch_Filter_V)                                         \
    X(horizontalSlider_Pitch_Resonance, label_Pitch_Resonance_V)                                   \
    X(horizontalSlider_Pitch_Dry_Wat_Mix, label_Pitch_Dry_V)                                       \
    X(horizontalSlider_Mod_Level, label_Mode_Level_V)                                              \
    X(horizontalSlider_Mod_DelTime, label_Mode_DelTime_V)                                          \
    X(horizontalSlider_Mod_Feedback, label_Mode_Feedback_V)                                        \
    X(horizontalSlider_Mod_PreHP, label_Mode_PreHP_V)                                              \
    X(horizontalSlider_Mod_HDamp, label_Mode_HDamp_V)                                              \
    X(horizontalSlider_Mod_Rate, label_Mode_Rate_V)                                                \
    X(horizontalSlider_Mod_Depth, label_Mode_Depth_V)                                              \
    X(horizontalSlider_Mod_TremShape, label_Mode_TremShape_V)                                      \
    X(horizontalSlider_Distortion_PreGain, label_Distortion_PreGain_V)                             \
    X(horizontalSlider_Distortion_Filter, label_Distortion_Filter_V)                               \
    X(horizontalSlider_Distortion_Resonance, label_Distortion_Resonance_V)                         \
    X(horizontalSlider_Distortion_RC_LPF, label_Distortion_RC_LPF_V)                               \
    X(horizontalSlider_Distortion_PostGain, label_Distortion_PostGain_V)                           \
    X(horizontalSlider_Reverb_LevelRev, label_Reverb_LevelRev_V)                                   \
    X(horizontalSlider_Reverb_PreHP, label_Reverb_PreHP_V)                                         \
    X(horizontalSlider_Reverb_PreDelay, label_Reverb_PreDelay_V)                                   \
    X(horizontalSlider_Reverb_TimeRev, label_Reverb_TimeRev_V)                                     \
    X(horizontalSlider_Reverb_HDamp, label_Reverb_HDamp_V)                                         \
    X(horizontalSlider_Reverb_Tone, label_Reverb_Tone_V)                                           \
    X(horizontalSlider_Reverb_ToneFreq, label_Reverb_ToneFreq_V)                                   \
    X(horizontalSlider_Reverb_LevelDel, label_Reverb_LevelDel_V)                                   \
    X(horizontalSlider_Reverb_PreLP, label_Reverb_PreLP_V)                                         \
    X(horizontalSlider_Reverb_TimeDel, label_Reverb_TimeDel_V)                                     \
    X(horizontalSlider_Reverb_Feedback, label_Reverb_Feedback_V)

// Because of public inheritance, this form converts implicitly to either base, so any code written
// against InputPanels::EqBandMembers or InputPanels::AuxSendMembers also accepts this form.
class Ui_EFF_View : public InputPanels::EqBandMembers, public InputPanels::AuxSendMembers {
public:
    // The root layout of the page that the top bar and the body are placed in.
    QVBoxLayout *verticalLayout;

    // Top bar
    QFrame *frame;
    QHBoxLayout *horizontalLayout_13;
    QHBoxLayout *horizontalLayout_12;
    QLabel *label_FootSW;
    QComboBox *comboBox_FootSW;
    QToolButton *toolButton_ExpandA;
    QToolButton *toolButton_ExpandB;
    QToolButton *toolButton_Save;

    // Body and navigation
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout;
    QFrame *frame_4;
    QVBoxLayout *verticalLayout_21;
    QPushButton *pushButton_EQ;
    QPushButton *pushButton_send;
    QPushButton *pushButton_Fx;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // Return EQ
    InputPanels::EqPanel eqPanel;
    // The EQ header labels are declared on this form itself, not inside eqPanel, so they carry the
    // same object names as on the input page.
    QLabel *label_T_EQ, *label_T_HPF, *label_T_LPF, *label_T_GAIN, *label_T_FREQ, *label_T_Q, *label_26;

    // Sends
    QVBoxLayout *verticalLayout_2;
    QHBoxLayout *horizontalLayout_15;
    QVBoxLayout *verticalLayout_3, *verticalLayout_29, *verticalLayout_33, *verticalLayout_26;
    // Held by value with a fixed count of 13, so valid indices run from 0 to 12, and the trailing
    // comment gives the index order every loop and lookup must follow.
    InputStrips::SendRow sendRows[13];  // MAIN, AUX1..9, A, B, C
    QLabel *label_T_MAIN, *label_MAIN_VOL_SEND;
    // The MAIN send fader and its labels are separate pointers, not part of sendRows[0].
    DSlider *horizontalSlider_MAIN_VOL_SEND;

    // Effect blocks
    FxBlockPanel::Panel fxPanel;
    QFrame *frame_limiter;
    QTabWidget *tabWidget;
    QWidget *tab_2, *tab, *tab_3, *tab_4, *tab_5;
    QLabel *label_FxMode_T;
    QToolButton *toolButton_LoadMode;
    QToolButton *toolButton_WahWah_SW, *toolButton_Distortion_SW, *toolButton_Pitch_SW, *toolButton_Reverb_SW,
        *toolButton_Mode_SW;
    DComboBox *comboBox_Reverb, *comboBox_Mode;
    QRadioButton *radioButton_Raw, *radioButton_Hyperbolic, *radioButton_Tubel1, *radioButton_Tubel2,
        *radioButton_Tubel3, *radioButton_Parabolic1, *radioButton_Parabolic2;
    QRadioButton *radioButton_LPF, *radioButton_BPF;
// Each X(slider, value) pair expands to one DSlider pointer and one QLabel pointer; for example,
// X(horizontalSlider_Pitch_Tone, label_Pitch_Tone_V) becomes "DSlider
// *horizontalSlider_Pitch_Tone; QLabel *label_Pitch_Tone_V;", which gives 32 pairs in all. The
// #undef right after keeps the helper name free for later expansions.
#define EFF_VIEW_DECLARE(slider, value) DSlider *slider; QLabel *value;
    EFF_VIEW_PARAM_WIDGETS(EFF_VIEW_DECLARE)
#undef EFF_VIEW_DECLARE

    void setupUi(QWidget *EFF_View);
    void retranslateUi(QWidget *EFF_View);

private:
    // setupTopBar and setupBody are given the page as a parent, while setupSends and takeFxMembers
    // get no widget, so they can only work on members that are already set on this form.
    void setupTopBar(QWidget *page);
    void setupBody(QWidget *page);
    void setupSends();
    void takeFxMembers();
};
