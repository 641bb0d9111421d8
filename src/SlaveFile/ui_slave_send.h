#pragma once
// Form of the expander unit send dialog "Slave_Send", used by both units'
// dialogs: the heading, the monitor switch, eight output switches in two rows
// and the two effect-send faders with their captions and level read-outs.

class DSlider;
class QDialog;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;

class Ui_Slave_Send {
public:
    QVBoxLayout *verticalLayout_2;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer;
    QLabel *label_T_SEND;
    QSpacerItem *horizontalSpacer_2;
    QVBoxLayout *verticalLayout;
    QSpacerItem *verticalSpacer;
    QHBoxLayout *horizontalLayout_20;
    QToolButton *toolButton_ToPFLS_SW;
    QSpacerItem *horizontalSpacer_3;
    QHBoxLayout *horizontalLayout_14;
    QToolButton *toolButton_to_SUB1;
    QToolButton *toolButton_to_SUB2;
    QToolButton *toolButton_to_SUB3;
    QToolButton *toolButton_to_SUB4;
    QHBoxLayout *horizontalLayout_15;
    QToolButton *toolButton_to_SUB5;
    QToolButton *toolButton_to_SUB6;
    QToolButton *toolButton_to_SUB7;
    QToolButton *toolButton_to_SUB8;
    QVBoxLayout *verticalLayout_37;
    QHBoxLayout *horizontalLayout_39;
    QLabel *label_T_Fx1;
    QLabel *label_EFF1_VOL_SEND;
    DSlider *horizontalSlider_EFF1_VOL_SEND;
    QVBoxLayout *verticalLayout_38;
    QHBoxLayout *horizontalLayout_40;
    QLabel *label_T_Fx2;
    QLabel *label_EFF2_VOL_SEND;
    DSlider *horizontalSlider_EFF2_VOL_SEND;

    // The output switches OUT1..OUT8 in order.
    QToolButton *outputSwitch(int k) const;

    void setupUi(QDialog *Slave_Send);
    void retranslateUi(QDialog *Slave_Send);
};

namespace Ui {
class Slave_Send : public Ui_Slave_Send {};
}
