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
    BUS_EQ_SECTION_MEMBERS
    // The section's row, the header column's and the caption column's spacers.
    QHBoxLayout *horizontalLayout_5;
    QSpacerItem *verticalSpacer_2;
    QSpacerItem *verticalSpacer_3;
    BUS_BAND_STRIPS_1_15(BUS_BAND_MEMBERS)

    // Dynamics section
    QFrame *frame_limiter;
    QVBoxLayout *verticalLayout_4;
    BUS_DYNAMICS_MEMBERS
    QSpacerItem *verticalSpacer_4;
    QHBoxLayout *horizontalLayout_3;
    QVBoxLayout *verticalLayout_3;
    QVBoxLayout *verticalLayout_32;
    QSpacerItem *verticalSpacer_5;
    QVBoxLayout *verticalLayout_23;

    // The band strips in band order (band index 0 is band 1).
    QVector<BusStrips::BandStrip> bands;

    void setupUi(QWidget *OutputView);
    void retranslateUi(QWidget *OutputView);

private:
    void setupTopBar(QWidget *page);
    void setupSettingSection();
    void setupEqSection();
    void setupDynamicsSection();

    BusStrips::EqSection eq;
    BusStrips::DynamicsSection dynamics;
};

namespace Ui {
class OutputView : public Ui_OutputView {};
}
