#pragma once
// Form of the expander send dialogs (Bridge, Bridge_A, Bridge_B): a centred
// section title above a scroll area with the PFL button and ten send rows,
// eight for the unit's outputs and two for its effects. Each row is a name and
// a level read-out above a 0..250 send slider.
//
// The row names repeat the object names of the input pages' send rows
// (label_T_AUX1, horizontalSlider_AUX1_VOL_SEND, label_T_Fx1 ...). A page
// that looks its controls up by name (findChild) finds its own first only
// because its form is built before the page creates its dialogs, and only
// for names its own form has: a page must never look up a name its form
// lacks, or it reaches into a dialog.

class DSlider;
class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;

class Ui_Bridge {
public:
    static constexpr int OutputRows = 8;
    static constexpr int EffectRows = 2;

    QVBoxLayout *verticalLayout_2;
    QHBoxLayout *horizontalLayout;
    QLabel *label_T_SEND;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QVBoxLayout *verticalLayout;
    QGridLayout *gridLayout_5;
    QToolButton *toolButton_ToPFLS_SW;
    QGridLayout *gridLayout;

    // Output rows 1..8, then the two effect rows, in the order they stand.
    QVBoxLayout *verticalLayout_39, *verticalLayout_40, *verticalLayout_43, *verticalLayout_42, *verticalLayout_47,
        *verticalLayout_46, *verticalLayout_48, *verticalLayout_49, *verticalLayout_37, *verticalLayout_38;
    QHBoxLayout *horizontalLayout_41, *horizontalLayout_42, *horizontalLayout_45, *horizontalLayout_44,
        *horizontalLayout_49, *horizontalLayout_48, *horizontalLayout_50, *horizontalLayout_51, *horizontalLayout_39,
        *horizontalLayout_40;
    QLabel *label_T_AUX1, *label_T_AUX2, *label_T_AUX3, *label_T_AUX4, *label_T_AUX5, *label_T_AUX6, *label_T_AUX7,
        *label_T_AUX8, *label_T_Fx1, *label_T_Fx2;
    QLabel *label_AUX1_VOL, *label_AUX2_VOL, *label_AUX3_VOL, *label_AUX4_VOL, *label_AUX5_VOL, *label_AUX6_VOL,
        *label_AUX7_VOL, *label_AUX8_VOL, *label_EFF1_VOL_SEND, *label_EFF2_VOL_SEND;
    DSlider *horizontalSlider_AUX1_VOL_SEND, *horizontalSlider_AUX2_VOL_SEND, *horizontalSlider_AUX3_VOL_SEND,
        *horizontalSlider_AUX4_VOL_SEND, *horizontalSlider_AUX5_VOL_SEND, *horizontalSlider_AUX6_VOL_SEND,
        *horizontalSlider_AUX7_VOL_SEND, *horizontalSlider_AUX8_VOL_SEND, *horizontalSlider_EFF1_VOL_SEND,
        *horizontalSlider_EFF2_VOL_SEND;

    void setupUi(QDialog *Bridge);
    void retranslateUi(QDialog *Bridge);

    // Output row k (0..7) and effect row s (0, 1); nullptr outside the range.
    QLabel *outputLevel(int k) const;
    DSlider *outputSlider(int k) const;
    QLabel *effectCaption(int s) const;
    QLabel *effectLevel(int s) const;
    DSlider *effectSlider(int s) const;
};
