#pragma once
// Form of the stereo input page "StereoView": the mono form's design without
// the mono-only controls. Top bar (48V, phase, L/R, expander buttons), a
// column of five section buttons and a scrolling strip of the channel,
// equaliser, send, gate and compressor panels. The equaliser, send and
// compressor panels come from the builders the digital form shares.

#include "inputpanels.h"

class DComboBox;
class DDoubleSpinBox;
class DSlider;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;

class Ui_StereoView {
public:
    QVBoxLayout *verticalLayout;

    // Top bar
    QFrame *frame;
    QHBoxLayout *horizontalLayout_Top;
    QToolButton *toolButton_48V;
    QToolButton *toolButton_Phase;
    QFrame *frame_3;
    QHBoxLayout *horizontalLayout_Tray;
    QToolButton *toolButton_to_L;
    QToolButton *toolButton_to_R;
    QToolButton *toolButton_ExpandA;
    QToolButton *toolButton_ExpandB;

    // Body and navigation
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout_Body;
    QFrame *frame_4;
    QVBoxLayout *verticalLayout_Nav;
    QPushButton *pushButton_setting;
    QPushButton *pushButton_EQ;
    QPushButton *pushButton_send;
    QPushButton *pushButton_gate;
    QPushButton *pushButton_comp;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_Panels;

    // Channel panel
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_CH;
    QLabel *label_CH;
    QLabel *label_T_GAIN_2, *label_Gain;
    DSlider *horizontalSlider_Gain;
    QLabel *label_T_PAN, *label_PAN;
    DSlider *horizontalSlider_Pan;

    // Equaliser panel
    QFrame *frame_EQ;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QLabel *label_T_HPF, *label_LCut;
    DComboBox *comboBox_L;
    DSlider *horizontalSlider_LCut;
    QLabel *label_T_LPF, *label_HCut;
    DComboBox *comboBox_H;
    DSlider *horizontalSlider_HCut;
    QLabel *label_T_GAIN, *label_T_FREQ, *label_T_Q;
    QFrame *frame_EQ1, *frame_EQ2, *frame_EQ3, *frame_EQ4, *frame_EQ5;
    QLabel *label_18, *label_19, *label_20, *label_21, *label_31;
    QToolButton *toolButton_pass1, *toolButton_ls1, *toolButton_pass5, *toolButton_ls5;
    QLineEdit *lineEdit_EQ_DB1, *lineEdit_EQ_DB2, *lineEdit_EQ_DB3, *lineEdit_EQ_DB4, *lineEdit_EQ_DB5;
    QLineEdit *lineEdit_EQ_Freq1, *lineEdit_EQ_Freq2, *lineEdit_EQ_Freq3, *lineEdit_EQ_Freq4, *lineEdit_EQ_Freq5;
    DDoubleSpinBox *doubleSpinBox_Q1, *doubleSpinBox_Q2, *doubleSpinBox_Q3, *doubleSpinBox_Q4, *doubleSpinBox_Q5;
    DSlider *horizontalSlider_DB1, *horizontalSlider_DB2, *horizontalSlider_DB3, *horizontalSlider_DB4,
        *horizontalSlider_DB5;

    // Send panel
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

    // Gate panel
    QFrame *frame_Gate;
    QVBoxLayout *verticalLayout_Gate;
    QLabel *label_T_GATE;
    QToolButton *toolButton_gate_sw;
    QLabel *label_T_ATTACK_2, *label_Start_time_Gate;
    DSlider *horizontalSlider_Start_time_Gate;
    QLabel *label_T_RELEASE_2, *label_release_Gate;
    DSlider *horizontalSlider_release_Gate;
    QLabel *label_T_LIMIT_2, *label_Limiter_Gate;
    DSlider *horizontalSlider_Limiter_Gate;
    QLabel *label_T_HOLD, *label_Hold;
    DSlider *horizontalSlider_Hold;

    // Compressor panel
    QFrame *frame_limiter;
    QLabel *label_T_COMP;
    QToolButton *toolButton_compType1, *toolButton_compType2, *toolButton_compType3;
    QToolButton *toolButton_comp_sw;
    QLabel *label_T_ATTACK, *label_Start_time;
    DSlider *horizontalSlider_Start_time;
    QLabel *label_T_RELEASE, *label_release;
    DSlider *horizontalSlider_release;
    QLabel *label_T_LIMIT, *label_Limiter;
    DSlider *horizontalSlider_Limiter;
    QLabel *label_T_RATIO, *label_ratio;
    DSlider *horizontalSlider_ratio;
    QLabel *label_T_GAIN_3, *label_Gain_Comp;
    DSlider *horizontalSlider_CompGain;

    // The panels and strips as built.
    InputPanels::ChannelPanel channel;
    InputPanels::GatePanel gate;
    InputPanels::EqPanel eq;
    InputPanels::SendPanel sends;
    InputPanels::CompPanel comp;

    void setupUi(QWidget *StereoView);
    void retranslateUi(QWidget *StereoView);

private:
    void setupTopBar(QWidget *page);
    void setupBody(QWidget *page);
    void setupChannelPanel();
    void takeGateCaptions();
};

namespace Ui {
class StereoView : public Ui_StereoView {};
}
