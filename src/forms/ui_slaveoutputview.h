#pragma once
// Form of the expander unit's output page "SlaveOutputView": a title between
// two stacks of rules, a button bar (copy, phase, unit monitor, expand) and a
// horizontally scrolling strip of the delay, EQ (11 band strips) and limiter
// sections. The EQ header, captions, band strips, limiter rows and delay rows
// come from the bus builders (busstrips.h).

#include "busstrips.h"

class DComboBox;
class DDoubleSpinBox;
class DSlider;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSlider;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;

class Ui_SlaveOutputView : public InputStrips::TitleRowMembers {
public:
    QVBoxLayout *verticalLayout_3;
    // Title row (its rules and caption: TitleRowMembers)
    QHBoxLayout *horizontalLayout;
    QVBoxLayout *verticalLayout, *verticalLayout_2;
    // Button bar
    QFrame *frame;
    QHBoxLayout *horizontalLayout_2;
    QToolButton *toolButton_Copy;
    QToolButton *toolButton_Phase;
    QSpacerItem *horizontalSpacer;
    QToolButton *toolButton_ToPFLS_SW;
    QToolButton *toolButton_Expand;
    // Scrolled strip
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;
    // Delay section
    QFrame *frame_CH;
    QVBoxLayout *verticalLayout_33;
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
    // EQ section
    BUS_EQ_SECTION_MEMBERS
    // The section's row, the header column's and the caption column's spacers.
    QHBoxLayout *horizontalLayout_5;
    QSpacerItem *verticalSpacer_2;
    QSpacerItem *verticalSpacer_3;
    BUS_BAND_STRIPS_1_11(BUS_BAND_MEMBERS)
    // Limiter section
    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_23;
    QHBoxLayout *horizontalLayout_26;
    QLabel *label_T_COMP;
    QToolButton *toolButton_comp_sw;
    QSpacerItem *verticalSpacer_4;
    BUS_LIMITER_ROW_MEMBERS

    // Builder results kept for retranslateUi.
    BusStrips::EqSection eq;
    QVector<BusStrips::BandStrip> bands;
    BusStrips::LimiterSection limiter;

    void setupUi(QWidget *SlaveOutputView);
    void retranslateUi(QWidget *SlaveOutputView);

private:
    void setupTitleRow(QWidget *page);
    void setupButtonBar(QWidget *page);
    void setupDelaySection();
    void setupEqSection();
    void setupLimiterSection();
};
