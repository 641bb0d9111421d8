#pragma once
// Form of the mono input channel page "InputView": a top bar of switches, a
// column of five section buttons and a horizontally scrolling strip of the
// channel, equaliser, send, gate and compressor panels. The band frames,
// send rows, fader rows and cut-filter blocks come from the shared strip
// builders (inputstrips.h) and the tables in ui_inputview.cpp.

#include "inputstrips.h"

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

class Ui_InputView {
public:
    // Page
    QVBoxLayout *verticalLayout_12;

    // Top bar
    QFrame *frame;
    QHBoxLayout *horizontalLayout_19;
    QToolButton *toolButton_Copy;
    QToolButton *toolButton_48V;
    QToolButton *toolButton_Link;
    QToolButton *toolButton_Phase;
    QToolButton *toolButton_PAD;
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout_10;
    QToolButton *toolButton_to_L;
    QToolButton *toolButton_to_R;
    QToolButton *toolButton_ExpandA;
    QToolButton *toolButton_ExpandB;

    // Body and navigation
    QFrame *frame_4;
    QHBoxLayout *horizontalLayout_8;
    QFrame *frame_3;
    QVBoxLayout *verticalLayout_6;
    QPushButton *pushButton_setting;
    QPushButton *pushButton_EQ;
    QPushButton *pushButton_send;
    QPushButton *pushButton_gate;
    QPushButton *pushButton_comp;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // Channel panel
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_3;
    QLabel *label_CH;
    QLabel *label_T_GAIN_2;
    QLabel *label_Gain;
    DSlider *horizontalSlider_Gain;
    QLabel *label_T_Delay;
    QLabel *label_Delay;
    DSlider *horizontalSlider_Delay;
    QLabel *label_T_PAN;
    QLabel *label_PAN;
    DSlider *horizontalSlider_Pan;
    QLabel *label_T_MFX;
    QLabel *label_MFX;
    DSlider *horizontalSlider_MFX;

    // Equaliser panel
    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_28;
    QVBoxLayout *verticalLayout_18;
    QHBoxLayout *horizontalLayout_EQHeader;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QVBoxLayout *verticalLayout_16;
    QLabel *label_T_HPF;
    QLabel *label_LCut;
    DComboBox *comboBox_L;
    DSlider *horizontalSlider_LCut;
    QVBoxLayout *verticalLayout_17;
    QLabel *label_T_LPF;
    QLabel *label_HCut;
    DComboBox *comboBox_H;
    DSlider *horizontalSlider_HCut;
    QHBoxLayout *horizontalLayout_23;
    QVBoxLayout *verticalLayout_14;
    QLabel *label_T_GAIN;
    QLabel *label_T_FREQ;
    QLabel *label_T_Q;
    QFrame *frame_EQ1, *frame_EQ2, *frame_EQ3, *frame_EQ4, *frame_EQ5;
    QLabel *label_18, *label_19, *label_20, *label_21, *label_26;
    QToolButton *toolButton_pass1, *toolButton_ls1, *toolButton_pass5, *toolButton_ls5;
    QLineEdit *lineEdit_EQ_DB1, *lineEdit_EQ_DB2, *lineEdit_EQ_DB3, *lineEdit_EQ_DB4, *lineEdit_EQ_DB5;
    QLineEdit *lineEdit_EQ_Freq1, *lineEdit_EQ_Freq2, *lineEdit_EQ_Freq3, *lineEdit_EQ_Freq4, *lineEdit_EQ_Freq5;
    DDoubleSpinBox *doubleSpinBox_Q1, *doubleSpinBox_Q2, *doubleSpinBox_Q3, *doubleSpinBox_Q4, *doubleSpinBox_Q5;
    DSlider *horizontalSlider_DB1, *horizontalSlider_DB2, *horizontalSlider_DB3, *horizontalSlider_DB4,
        *horizontalSlider_DB5;

    // Send panel
    QFrame *frame_send;
    QVBoxLayout *verticalLayout_32;
    QLabel *label_T_SEND;
    QHBoxLayout *horizontalLayout_2;
    QLabel *label_T_Fx1, *label_T_Fx2, *label_T_Fx3, *label_T_Fx4;
    QLabel *label_EFF_VOL_SEND, *label_EFF2_VOL_SEND, *label_EFF3_VOL_SEND, *label_EFF4_VOL_SEND;
    DSlider *horizontalSlider_EFF1_VOL_SEND, *horizontalSlider_EFF2_VOL_SEND, *horizontalSlider_EFF3_VOL_SEND,
        *horizontalSlider_EFF4_VOL_SEND;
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
    QVBoxLayout *verticalLayout_26;
    QHBoxLayout *horizontalLayout_GateHeader;
    QLabel *label_T_GATE;
    QToolButton *toolButton_gate_sw;
    QLabel *label_T_ATTACK, *label_Start_time_Gate;
    DSlider *horizontalSlider_Start_time_Gate;
    QLabel *label_T_RELEASE, *label_release_Gate;
    DSlider *horizontalSlider_release_Gate;
    QLabel *label_T_LIMIT, *label_Limiter_Gate;
    DSlider *horizontalSlider_Limiter_Gate;
    QLabel *label_T_HOLD, *label_Hold;
    DSlider *horizontalSlider_Hold;

    // Compressor panel
    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_25;
    QHBoxLayout *horizontalLayout_CompHeader;
    QLabel *label_T_COMP;
    QToolButton *toolButton_compType1, *toolButton_compType2, *toolButton_compType3;
    QToolButton *toolButton_comp_sw;
    QHBoxLayout *horizontalLayout_CompColumns;
    QVBoxLayout *verticalLayout_CompLeft;
    QVBoxLayout *verticalLayout_CompRight;
    QLabel *label_T_ATTACK_2, *label_Start_time_Comp;
    DSlider *horizontalSlider_Start_time;
    QLabel *label_T_RELEASE_2, *label_release_Comp;
    DSlider *horizontalSlider_release;
    QLabel *label_T_LIMIT_2, *label_Limiter_Comp;
    DSlider *horizontalSlider_Limiter;
    QLabel *label_T_RATIO, *label_ratio_Comp;
    DSlider *horizontalSlider_ratio;
    QLabel *label_T_GAIN_3, *label_Gain_Comp;
    DSlider *horizontalSlider_CompGain;

    // The strips as built, in table order.
    InputStrips::FaderRow channelRows[4];  // gain, delay, pan, frequency shift
    InputStrips::CutBlock cutBlocks[2];    // low cut, high cut
    InputStrips::BandFrame bands[5];
    InputStrips::SendRow fxRows[4];
    InputStrips::SendRow auxRows[12];      // 1..9, A, B, C
    InputStrips::FaderRow gateRows[4];     // attack, release, threshold, hold
    InputStrips::FaderRow compRows[5];     // attack, release, threshold, ratio, output gain

    void setupUi(QWidget *InputView);
    void retranslateUi(QWidget *InputView);

private:
    void setupTopBar(QWidget *page);
    void setupBody(QWidget *page);
    void setupChannelPanel();
    void setupEqPanel();
    void setupSendPanel();
    void setupGatePanel();
    void setupCompPanel();
};

namespace Ui {
class InputView : public Ui_InputView {};
}
