#pragma once
// Form of an expander unit's input channel page "SlaveInputView": a title
// row, a control bar (copy, 48V, pan, L/R, monitor, the two send-dialog
// buttons) and a horizontally scrolling strip of the channel, equaliser,
// send, gate and compressor panels. The strips come from the shared input
// strip builders (inputstrips.h) and the tables in ui_slaveinputview.cpp.

#include "inputstrips.h"

class DComboBox;
class DDoubleSpinBox;
class DSlider;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;

class Ui_SlaveInputView {
public:
    QVBoxLayout *verticalLayout_25;

    // Title row
    QHBoxLayout *horizontalLayout_8;
    QVBoxLayout *verticalLayout_12, *verticalLayout_24;
    QFrame *line_3, *line_4, *line_5, *line_6, *line_7, *line_8;
    QLabel *label_title;

    // Control bar
    QFrame *frame;
    QHBoxLayout *horizontalLayout_2;
    QToolButton *toolButton_Copy;
    QToolButton *toolButton_48V;
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout_11;
    QVBoxLayout *verticalLayout_11;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_T_PAN;
    QLabel *label_PAN;
    DSlider *horizontalSlider_Pan;
    QToolButton *toolButton_L;
    QToolButton *toolButton_R;
    QToolButton *toolButton_ToPFLM_SW;
    QToolButton *toolButton_ExpandA;
    QToolButton *toolButton_ExpandB;

    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // Channel panel
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_3;
    QLabel *label_T_GAIN_2, *label_Gain;
    DSlider *horizontalSlider_Gain;
    QLabel *label_T_Delay, *label_Delay;
    DSlider *horizontalSlider_Delay;

    // Equaliser panel
    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_28;
    QVBoxLayout *verticalLayout_18;
    QHBoxLayout *horizontalLayout_3;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QVBoxLayout *verticalLayout_16, *verticalLayout_17;
    QLabel *label_T_HPF, *label_LCut, *label_T_LPF, *label_HCut;
    DComboBox *comboBox_L, *comboBox_H;
    DSlider *horizontalSlider_LCut, *horizontalSlider_HCut;
    QHBoxLayout *horizontalLayout_23;
    QVBoxLayout *verticalLayout_14;
    QLabel *label_T_GAIN, *label_T_FREQ, *label_T_Q;
    QFrame *frame_3;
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
    QVBoxLayout *verticalLayout_6;
    QLabel *label_T_SEND;
    QHBoxLayout *horizontalLayout_10;
    QVBoxLayout *verticalLayout_36, *verticalLayout_4, *verticalLayout_2, *verticalLayout_31;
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
    QHBoxLayout *horizontalLayout_29;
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
    QVBoxLayout *verticalLayout_23;
    QHBoxLayout *horizontalLayout_26;
    QLabel *label_T_COMP;
    QToolButton *toolButton_comp_sw;
    QLabel *label_T_ATTACK_2, *label_Start_time_Comp;
    DSlider *horizontalSlider_Start_time;
    QLabel *label_T_RELEASE_2, *label_release_Comp;
    DSlider *horizontalSlider_release;
    QLabel *label_T_LIMIT_2, *label_Limiter_Comp;
    DSlider *horizontalSlider_Limiter;
    QLabel *label_T_RATIO, *label_ratio_Comp;
    DSlider *horizontalSlider_ratio;

    // The strips as built, in table order.
    InputStrips::FaderRow channelRows[2];  // gain, delay
    InputStrips::CutBlock cutBlocks[2];    // low cut, high cut
    InputStrips::BandFrame bands[5];
    InputStrips::SendRow fxRows[4];
    InputStrips::SendRow auxRows[12];      // 1..9, A, B, C
    InputStrips::FaderRow gateRows[4];     // attack, release, threshold, hold
    InputStrips::FaderRow compRows[4];     // attack, release, threshold, ratio

    void setupUi(QWidget *SlaveInputView);
    void retranslateUi(QWidget *SlaveInputView);

private:
    void setupTitleRow(QWidget *page);
    void setupControlBar(QWidget *page);
    void setupChannelPanel();
    void setupEqPanel();
    void setupSendPanel();
    void setupGatePanel();
    void setupCompPanel();
};

namespace Ui {
class SlaveInputView : public Ui_SlaveInputView {};
}
