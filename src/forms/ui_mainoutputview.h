#pragma once
// Form of the MAIN bus page "MainOutputView": a top strip (phase, pan, left
// and right delay, expander sends), a column of two tab buttons and a
// horizontally scrolling strip of the EQ section (31 band strips) and the
// dynamics section. The members the bus forms share and their setup steps
// come from busform.h.

#include "busform.h"

class Ui_MainOutputView : public BusForm::Members, public BusForm::ConsoleDynamicsMembers {
public:
    QVBoxLayout *verticalLayout;

    // Top strip: pan and the left and right delay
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

    // Tab column and the scrolled strip's row
    QHBoxLayout *horizontalLayout_5;
    QFrame *frame_17;
    QVBoxLayout *verticalLayout_32;
    QPushButton *pushButton_EQ;
    QPushButton *pushButton_comp;
    QHBoxLayout *horizontalLayout;

    // EQ section: its row, the header column's and the caption column's
    // spacers, the gap after band 1 and the band strips
    QHBoxLayout *horizontalLayout_3;
    QSpacerItem *verticalSpacer;
    QSpacerItem *verticalSpacer_2;
    QWidget *widget;
    BUS_BAND_STRIPS_1_15(BUS_BAND_MEMBERS)
    BUS_BAND_STRIPS_16_31(BUS_BAND_MEMBERS)

    // Dynamics section layouts
    QVBoxLayout *verticalLayout_3;
    QSpacerItem *verticalSpacer_3;
    QHBoxLayout *horizontalLayout_6;
    QVBoxLayout *verticalLayout_2;
    QVBoxLayout *verticalLayout_33;
    QSpacerItem *verticalSpacer_4;
    QVBoxLayout *verticalLayout_34;

    void setupUi(QWidget *MainOutputView);
    void retranslateUi(QWidget *MainOutputView);

private:
    void setupTopStrip(QWidget *page);
    void setupEqSection();
    void setupDynamicsSection();
};

namespace Ui {
class MainOutputView : public Ui_MainOutputView {};
}
