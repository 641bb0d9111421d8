#pragma once
// Form of an expander unit's digital input page: title between black rules,
// the send bar (a hidden player button and OUT1..OUT8), and in a scroll area
// the equaliser panel and a four-row limiter. Built in code from the shared
// input panels; both units' pages use it.

#include "inputpanels.h"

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

class Ui_SlaveDigitalView : public InputPanels::EqBandMembers, public InputStrips::TitleRowMembers {
public:
    QVBoxLayout *verticalLayout_3;

    // Title row
    QHBoxLayout *horizontalLayout;
    QVBoxLayout *verticalLayout, *verticalLayout_2;

    // Send bar
    QFrame *frame;
    QHBoxLayout *horizontalLayout_8;
    QToolButton *MP3_USB;
    QFrame *frame_send_2;
    QHBoxLayout *horizontalLayout_11;
    QToolButton *toolButton_to_SUB1, *toolButton_to_SUB2, *toolButton_to_SUB3, *toolButton_to_SUB4,
        *toolButton_to_SUB5, *toolButton_to_SUB6, *toolButton_to_SUB7, *toolButton_to_SUB8;
    // OUT1..OUT8 in order (n = 0..7).
    QToolButton *sendButton(int n) const;

    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // Equaliser panel
    QLabel *label_EQ_T, *label_HPF_T, *label_LPF_T, *label_GAIN_T, *label_FREQ_T, *label_Q_T, *label_22;

    // Limiter panel (no knee buttons, no output gain)
    QFrame *frame_limiter;
    QLabel *label_COMP_T;
    QToolButton *toolButton_compType1 = nullptr, *toolButton_compType2 = nullptr, *toolButton_compType3 = nullptr;
    QToolButton *toolButton_comp_sw;
    QLabel *label_Attack_T, *label_Start_time;
    DSlider *horizontalSlider_Start_time;
    QLabel *label_Release_T, *label_release;
    DSlider *horizontalSlider_release;
    QLabel *label_Limit_T, *label_Limiter;
    DSlider *horizontalSlider_Limiter;
    QLabel *label_Ratio_T, *label_ratio;
    DSlider *horizontalSlider_ratio;
    QLabel *label_T_GAIN_3 = nullptr, *label_Gain_Comp = nullptr;
    DSlider *horizontalSlider_CompGain = nullptr;

    InputPanels::EqPanel eq;
    InputPanels::CompPanel comp;

    void setupUi(QWidget *SlaveDigitalView);
    void retranslateUi(QWidget *SlaveDigitalView);

private:
    void setupTitle(QWidget *page);
    void setupSendBar(QWidget *page);
};
