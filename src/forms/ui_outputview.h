#pragma once
// Form of the AUX bus page "OutputView": a top bar (copy, phase, routing to
// the main left/right bus, expander sends), a column of three tab buttons and
// a horizontally scrolling strip of the setting, EQ (15 band strips) and
// dynamics sections. The members the bus forms share and their setup steps
// come from busform.h.

#include "busform.h"

class Ui_OutputView : public BusForm::DelayMembers, public BusForm::ConsoleDynamicsMembers {
public:
    QVBoxLayout *verticalLayout;

    // Top bar: the routing buttons
    QFrame *frame_17;
    QHBoxLayout *horizontalLayout_10;
    QToolButton *toolButton_to_L;
    QToolButton *toolButton_to_R;

    // Tab column
    QFrame *frame_19;
    QHBoxLayout *horizontalLayout;
    QFrame *frame_18;
    QVBoxLayout *verticalLayout_29;
    QPushButton *pushButton_setting;
    QPushButton *pushButton_EQ;
    QPushButton *pushButton_comp;

    // Setting section: title and frequency shift (the delay rows are shared)
    QVBoxLayout *verticalLayout_2;
    QLabel *label_CH;
    QVBoxLayout *verticalLayout_31;
    QHBoxLayout *horizontalLayout_29;
    QLabel *label_T_MF;
    QLabel *label_MF;
    QSlider *horizontalSlider_MF;

    // EQ section
    BUS_BAND_STRIPS_1_15(BUS_BAND_MEMBERS)

    // Dynamics section layouts
    QVBoxLayout *verticalLayout_4;
    QSpacerItem *verticalSpacer_4;
    QHBoxLayout *horizontalLayout_3;
    QVBoxLayout *verticalLayout_3;
    QVBoxLayout *verticalLayout_32;
    QSpacerItem *verticalSpacer_5;
    QVBoxLayout *verticalLayout_23;

    void setupUi(QWidget *OutputView);
    void retranslateUi(QWidget *OutputView);

private:
    void setupTopBar(QWidget *page);
    void setupSettingSection();
    void setupDynamicsSection();
};

namespace Ui {
class OutputView : public Ui_OutputView {};
}
