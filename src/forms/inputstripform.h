#pragma once
// The scrolling strip that the mono and unit input forms share: channel,
// equaliser, send, gate and compressor panels side by side in a scroll
// area. The two forms differ in sizes, a few captions and the names of
// some layouts; each describes its strip in an InputStripProfile. The
// members below carry the object names both forms give their widgets.

#include "inputpanels.h"

#include <QRect>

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

struct InputStripProfile {
    const char *context;        // the form's translation context
    QRect contentsGeometry;
    int height;                 // fixed height of the scroll area; 0: free
    int contentsMinHeight;      // with a fixed height
    InputPanels::ChannelPanelLook channel;
    const InputPanels::ChannelRow *channelRows;
    int channelRowCount;
    InputPanels::EqPanelNames eq;
    InputPanels::SendPanelLook send;
    InputStrips::SendRowLook sendRows;
    InputPanels::GatePanelNames gate;
    InputPanels::CompPanelNames comp;
    const char *const *compCaptions;
};

class InputStripForm {
public:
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
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QVBoxLayout *verticalLayout_16, *verticalLayout_17;
    QLabel *label_T_HPF, *label_LCut, *label_T_LPF, *label_HCut;
    DComboBox *comboBox_L, *comboBox_H;
    DSlider *horizontalSlider_LCut, *horizontalSlider_HCut;
    QHBoxLayout *horizontalLayout_23;
    QVBoxLayout *verticalLayout_14;
    QLabel *label_T_GAIN, *label_T_FREQ, *label_T_Q;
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
    QLabel *label_T_SEND;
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

    // The panels as built.
    InputPanels::ChannelPanel channel;
    InputPanels::EqPanel eq;
    InputPanels::SendPanel sends;
    InputPanels::GatePanel gate;
    InputPanels::CompPanel comp;

protected:
    // The scroll area (a child of `parent`) and its five panels; the form
    // puts scrollArea into its own layout.
    void setupStrip(QWidget *parent, const InputStripProfile &profile);
    void retranslateStrip();

private:
    const InputStripProfile *m_strip = nullptr;
};
