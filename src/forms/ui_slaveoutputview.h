#pragma once
// Form of the expander unit's output page "SlaveOutputView": a title between
// two stacks of rules, a button bar (copy, phase, unit monitor, expand) and a
// horizontally scrolling strip of the delay, EQ (11 band strips) and limiter
// sections. The members the bus forms share and their setup steps come from
// busform.h.

#include "busform.h"

class Ui_SlaveOutputView : public BusForm::DelayMembers, public InputStrips::TitleRowMembers {
public:
    QVBoxLayout *verticalLayout_3;
    // Title row (its rules and caption: TitleRowMembers)
    QHBoxLayout *horizontalLayout;
    QVBoxLayout *verticalLayout, *verticalLayout_2;
    // Button bar: the unit monitor
    QToolButton *toolButton_ToPFLS_SW;
    // Delay section layout
    QVBoxLayout *verticalLayout_33;
    // EQ section
    BUS_BAND_STRIPS_1_11(BUS_BAND_MEMBERS)
    // Limiter section
    QVBoxLayout *verticalLayout_23;
    QHBoxLayout *horizontalLayout_26;
    QLabel *label_T_COMP;
    QToolButton *toolButton_comp_sw;
    QSpacerItem *verticalSpacer_4;
    BUS_LIMITER_ROW_MEMBERS

    // Kept for retranslateUi.
    BusStrips::LimiterSection limiter;

    void setupUi(QWidget *SlaveOutputView);
    void retranslateUi(QWidget *SlaveOutputView);

private:
    void setupTitleRow(QWidget *page);
    void setupButtonBar(QWidget *page);
    void setupLimiterSection();
};
