#pragma once
// Form of the digital input page "DigitalView": a top bar with the pan
// fader, phase, L/R and expander buttons, a column of three section buttons
// and a scrolling strip of the equaliser, send and compressor panels, built
// by the panel builders the stereo form shares.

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

class Ui_DigitalView {
public:
    QVBoxLayout *verticalLayout;

    // Top bar
    QFrame *frame;
    QHBoxLayout *horizontalLayout_Top;
    QVBoxLayout *verticalLayout_Pan;
    QHBoxLayout *horizontalLayout_PanLine;
    QLabel *label_T_PAN;
    QLabel *label_PAN;
    DSlider *horizontalSlider_Pan;
    QToolButton *toolButton_Phase;
    QFrame *frame_send_2;
    QHBoxLayout *horizontalLayout_Tray;
    QToolButton *toolButton_to_L;
    QToolButton *toolButton_to_R;
    QToolButton *toolButton_ExpandA;
    QToolButton *toolButton_ExpandB;

    // Body and navigation
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout_Body;
    QFrame *frame_3;
    QVBoxLayout *verticalLayout_Nav;
    QPushButton *pushButton_EQ;
    QPushButton *pushButton_send;
    QPushButton *pushButton_comp;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_Panels;

    // Equaliser panel
    QFrame *frame_EQ;
    QLabel *label_EQ_T;
    QToolButton *toolButton_eq_sw;
    QLabel *label_HPF_T, *label_LCut;
    DComboBox *comboBox_L;
    DSlider *horizontalSlider_LCut;
    QLabel *label_LPF_T, *label_HCut;
    DComboBox *comboBox_H;
    DSlider *horizontalSlider_HCut;
    QLabel *label_GAIN_T, *label_FREQ_T, *label_Q_T;
    QFrame *frame_EQ1, *frame_EQ2, *frame_EQ3, *frame_EQ4, *frame_EQ5;
    QLabel *label_18, *label_19, *label_20, *label_21, *label_22;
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

    // Compressor panel
    QFrame *frame_limiter;
    QLabel *label_COMP_T;
    QToolButton *toolButton_compType1, *toolButton_compType2, *toolButton_compType3;
    QToolButton *toolButton_comp_sw;
    QLabel *label_Attack_T, *label_Start_time;
    DSlider *horizontalSlider_Start_time;
    QLabel *label_Release_T, *label_release;
    DSlider *horizontalSlider_release;
    QLabel *label_Limit_T, *label_Limiter;
    DSlider *horizontalSlider_Limiter;
    QLabel *label_Ratio_T, *label_ratio;
    DSlider *horizontalSlider_ratio;
    QLabel *label_T_GAIN_3, *label_Gain_Comp;
    DSlider *horizontalSlider_CompGain;

    // The panels as built.
    InputPanels::EqPanel eq;
    InputPanels::SendPanel sends;
    InputPanels::CompPanel comp;

    void setupUi(QWidget *DigitalView);
    void retranslateUi(QWidget *DigitalView);

private:
    void setupTopBar(QWidget *page);
    void setupBody(QWidget *page);
};

namespace Ui {
class DigitalView : public Ui_DigitalView {};
}
