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
    BUS_EQ_SECTION_MEMBERS
    // The section's row, the header column's and the caption column's spacers.
    QHBoxLayout *horizontalLayout_3;
    QSpacerItem *verticalSpacer;
    QSpacerItem *verticalSpacer_2;
    QWidget *widget;
    BUS_BAND_STRIPS_1_15(BUS_BAND_MEMBERS)
    BUS_BAND_STRIPS_16_31(BUS_BAND_MEMBERS)

    // Dynamics section
    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_3;
    BUS_DYNAMICS_MEMBERS
    QSpacerItem *verticalSpacer_3;
    QHBoxLayout *horizontalLayout_6;
    QVBoxLayout *verticalLayout_2;
    QVBoxLayout *verticalLayout_33;
    QSpacerItem *verticalSpacer_4;
    QVBoxLayout *verticalLayout_34;

    // The band strips in band order (band index 0 is band 1).
    QVector<BusStrips::BandStrip> bands;

    void setupUi(QWidget *MainOutputView);
    void retranslateUi(QWidget *MainOutputView);

private:
    void setupTopStrip(QWidget *page);
    void setupEqSection();
    void setupDynamicsSection();

    BusStrips::EqSection eq;
    BusStrips::DynamicsSection dynamics;
};

namespace Ui {
class MainOutputView : public Ui_MainOutputView {};
}
