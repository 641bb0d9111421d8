#pragma once
// Form of the mono input channel page "InputView": a top bar of switches, a
// column of five section buttons and a horizontally scrolling strip of the
// channel, equaliser, send, gate and compressor panels, the strip the unit
// input form shares (inputstripform.h), described in ui_inputview.cpp.

#include "inputstripform.h"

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

class Ui_InputView : public InputStripForm {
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

    // Strip parts the unit form has not (the pan and frequency shift rows,
    // the knee buttons, the output gain row) and this form's layout names.
    QLabel *label_CH;
    QLabel *label_T_PAN, *label_PAN;
    DSlider *horizontalSlider_Pan;
    QLabel *label_T_MFX, *label_MFX;
    DSlider *horizontalSlider_MFX;
    QHBoxLayout *horizontalLayout_EQHeader;
    QVBoxLayout *verticalLayout_32;
    QHBoxLayout *horizontalLayout_2;
    QHBoxLayout *horizontalLayout_GateHeader;
    QVBoxLayout *verticalLayout_25;
    QHBoxLayout *horizontalLayout_CompHeader;
    QToolButton *toolButton_compType1, *toolButton_compType2, *toolButton_compType3;
    QHBoxLayout *horizontalLayout_CompColumns;
    QVBoxLayout *verticalLayout_CompLeft;
    QVBoxLayout *verticalLayout_CompRight;
    QLabel *label_T_GAIN_3, *label_Gain_Comp;
    DSlider *horizontalSlider_CompGain;

    void setupUi(QWidget *InputView);
    void retranslateUi(QWidget *InputView);

private:
    void setupTopBar(QWidget *page);
    void setupBody(QWidget *page);
};

namespace Ui {
class InputView : public Ui_InputView {};
}
