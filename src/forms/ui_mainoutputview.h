#pragma once
// Form of the MAIN bus page "MainOutputView": a top strip (phase, pan, left
// and right delay, expander sends), a column of two tab buttons and a
// horizontally scrolling strip of the EQ section (31 band strips) and the
// dynamics section, built with the same bus builders as the AUX page form.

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

class Ui_MainOutputView {
public:
    QVBoxLayout *verticalLayout;

    // Top strip
    QFrame *frame;
    QHBoxLayout *horizontalLayout_2;
    QToolButton *toolButton_Phase;
    QSpacerItem *horizontalSpacer;
    QVBoxLayout *verticalLayout_29;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_T_PAN;
    QLabel *label_PAN;
    DSlider *horizontalSlider_Pan;
    QVBoxLayout *verticalLayout_30;
    QHBoxLayout *horizontalLayout_28;
    QLabel *label_T_DELAY_L;
    QLabel *label_Delay_L;
    QSlider *horizontalSlider_Delay_L;
    QVBoxLayout *verticalLayout_31;
    QHBoxLayout *horizontalLayout_29;
    QLabel *label_T_DELAY_R;
    QLabel *label_Delay_R;
    QSlider *horizontalSlider_Delay_R;
    QToolButton *toolButton_Expand;

    // Tab column and scrolled strip
    QHBoxLayout *horizontalLayout_5;
    QFrame *frame_17;
    QVBoxLayout *verticalLayout_32;
    QPushButton *pushButton_EQ;
    QPushButton *pushButton_comp;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout;

    // EQ section
    QFrame *frame_EQ;
    QHBoxLayout *horizontalLayout_3;
    QVBoxLayout *verticalLayout_18;
    QHBoxLayout *horizontalLayout_4;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QSpacerItem *verticalSpacer;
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
    QSpacerItem *verticalSpacer_2;
    QLabel *label_T_GAIN;
    QLabel *label_T_FREQ;
    QLabel *label_T_Q;
    QWidget *widget;
    BUS_BAND_STRIPS_1_15(BUS_BAND_MEMBERS)
    BUS_BAND_STRIPS_16_31(BUS_BAND_MEMBERS)

    // Dynamics section
    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_3;
    QHBoxLayout *horizontalLayout_12;
    QLabel *label_T_COMP;
    QToolButton *toolButton_compType1;
    QToolButton *toolButton_compType2;
    QToolButton *toolButton_compType3;
    QSpacerItem *horizontalSpacer_3;
    QToolButton *toolButton_comp_sw;
    QSpacerItem *verticalSpacer_3;
    QHBoxLayout *horizontalLayout_6;
    QVBoxLayout *verticalLayout_2;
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
    QVBoxLayout *verticalLayout_33;
    QSpacerItem *verticalSpacer_4;
    QVBoxLayout *verticalLayout_34;
    QHBoxLayout *horizontalLayout_18;
    QLabel *label_T_GAIN_3;
    QLabel *label_Gain_Comp;
    DSlider *horizontalSlider_CompGain;

    // The band strips in band order (band index 0 is band 1).
    QVector<BusStrips::BandStrip> bands;

    void setupUi(QWidget *MainOutputView);
    void retranslateUi(QWidget *MainOutputView);

private:
    void setupTopStrip(QWidget *page);
    void setupEqSection();
    void setupDynamicsSection();

    BusStrips::EqHeader eqHeader;
    BusStrips::CaptionColumn captions;
    BusStrips::DynamicsSection dynamics;
};

namespace Ui {
class MainOutputView : public Ui_MainOutputView {};
}
