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

class Ui_DigitalView : public InputPanels::EqBandMembers, public InputPanels::AuxSendMembers {
public:
    QVBoxLayout *verticalLayout;

    // Top bar
    QFrame *frame;
    QHBoxLayout *horizontalLayout_Top;
    QVBoxLayout *verticalLayout_Pan;
    QHBoxLayout *horizontalLayout_PanLine;
    QLabel *label_T_PAN, *label_PAN;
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
    QLabel *label_EQ_T, *label_HPF_T, *label_LPF_T, *label_GAIN_T, *label_FREQ_T, *label_Q_T, *label_22;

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
