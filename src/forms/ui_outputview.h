#pragma once
// Form of the AUX bus page "OutputView": a top bar (copy, phase, routing to
// the main left/right bus, expander sends), a column of three tab buttons and
// a horizontally scrolling strip of the setting, EQ (15 band strips) and
// dynamics sections. The EQ header, captions, band strips and dynamics come
// from the bus builders (busstrips.h).

#include "busstrips.h"

class DComboBox;
class DDoubleSpinBox;
class DSlider;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;

class Ui_OutputView {
public:
    QVBoxLayout *verticalLayout;

    // Top bar
    QFrame *frame;
    QHBoxLayout *horizontalLayout_2;
    QToolButton *toolButton_Copy;
    QToolButton *toolButton_Phase;
    QSpacerItem *horizontalSpacer;
    QFrame *frame_17;
    QHBoxLayout *horizontalLayout_10;
    QToolButton *toolButton_to_L;
    QToolButton *toolButton_to_R;
    QToolButton *toolButton_Expand;

    // Tab column and scrolled strip
    QFrame *frame_19;
    QHBoxLayout *horizontalLayout;
    QFrame *frame_18;
    QVBoxLayout *verticalLayout_29;
    QPushButton *pushButton_setting;
    QPushButton *pushButton_EQ;
    QPushButton *pushButton_comp;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // Setting section
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_2;
    QLabel *label_CH;
    QSpacerItem *verticalSpacer;
    QVBoxLayout *verticalLayout_34;
    QHBoxLayout *horizontalLayout_30;
    QLabel *label_T_DELAY_R;
    QLabel *label_Delay_R;
    QSlider *horizontalSlider_Delay_R;
    QVBoxLayout *verticalLayout_30;
    QHBoxLayout *horizontalLayout_28;
    QLabel *label_T_DELAY;
    QLabel *label_Delay;
    QSlider *horizontalSlider_Delay;
    QVBoxLayout *verticalLayout_31;
    QHBoxLayout *horizontalLayout_29;
    QLabel *label_T_MF;
    QLabel *label_MF;
    QSlider *horizontalSlider_MF;

    // EQ section
    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_5;
    QVBoxLayout *verticalLayout_18;
    QHBoxLayout *horizontalLayout_4;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QSpacerItem *verticalSpacer_2;
    QVBoxLayout *verticalLayout_16;
    QHBoxLayout *horizontalLayout_21;
    QLabel *label_T_HPF;
    QLabel *label_LCut;
    DComboBox *comboBox_L;
    DSlider *horizontalSlider_LCut;
    QVBoxLayout *verticalLayout_17;
    QHBoxLayout *horizontalLayout_22;
    QLabel *label_T_LPF;
    QLabel *label_HCut;
    DComboBox *comboBox_H;
    DSlider *horizontalSlider_HCut;
    QSpacerItem *horizontalSpacer_2;
    QVBoxLayout *verticalLayout_12;
    QSpacerItem *verticalSpacer_3;
    QLabel *label_T_GAIN;
    QLabel *label_T_FREQ;
    QLabel *label_T_Q;
    BUS_BAND_STRIPS_1_15(BUS_BAND_MEMBERS)

    // Dynamics section
    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_4;
    QHBoxLayout *horizontalLayout_12;
    QLabel *label_T_COMP;
    QToolButton *toolButton_compType1;
    QToolButton *toolButton_compType2;
    QToolButton *toolButton_compType3;
    QSpacerItem *horizontalSpacer_3;
    QToolButton *toolButton_comp_sw;
    QSpacerItem *verticalSpacer_4;
    QHBoxLayout *horizontalLayout_3;
    QVBoxLayout *verticalLayout_3;
    QVBoxLayout *verticalLayout_19;
    QHBoxLayout *horizontalLayout_13;
    QLabel *label_T_ATTACK;
    QLabel *label_Start_time;
    DSlider *horizontalSlider_Start_time;
    QVBoxLayout *verticalLayout_20;
    QHBoxLayout *horizontalLayout_14;
    QLabel *label_T_RELEASE;
    QLabel *label_release;
    DSlider *horizontalSlider_release;
    QVBoxLayout *verticalLayout_21;
    QHBoxLayout *horizontalLayout_15;
    QLabel *label_T_LIMIT;
    QLabel *label_Limiter;
    DSlider *horizontalSlider_Limiter;
    QVBoxLayout *verticalLayout_22;
    QHBoxLayout *horizontalLayout_16;
    QLabel *label_T_RATIO;
    QLabel *label_ratio;
    DSlider *horizontalSlider_ratio;
    QVBoxLayout *verticalLayout_32;
    QSpacerItem *verticalSpacer_5;
    QVBoxLayout *verticalLayout_23;
    QHBoxLayout *horizontalLayout_18;
    QLabel *label_T_GAIN_3;
    QLabel *label_Gain_Comp;
    DSlider *horizontalSlider_CompGain;

    // The band strips in band order (band index 0 is band 1).
    QVector<BusStrips::BandStrip> bands;

    void setupUi(QWidget *OutputView);
    void retranslateUi(QWidget *OutputView);

private:
    void setupTopBar(QWidget *page);
    void setupSettingSection();
    void setupEqSection();
    void setupDynamicsSection();

    BusStrips::EqHeader eqHeader;
    BusStrips::CaptionColumn captions;
    BusStrips::DynamicsSection dynamics;
};

namespace Ui {
class OutputView : public Ui_OutputView {};
}
