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

class Ui_StereoView : public InputPanels::EqBandMembers, public InputPanels::AuxSendMembers {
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
    QLabel *label_CH, *label_T_GAIN_2, *label_Gain;
    DSlider *horizontalSlider_Gain;
    QLabel *label_T_PAN, *label_PAN;
    DSlider *horizontalSlider_Pan;

    // Equaliser panel
    QLabel *label_T_EQ, *label_T_HPF, *label_T_LPF, *label_T_GAIN, *label_T_FREQ, *label_T_Q, *label_31;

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
