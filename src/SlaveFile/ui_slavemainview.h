#pragma once
// Form of the expander unit page container "Slavemainview", used by both
// units' containers: the unit's EQ chart with the reset button in its corner
// on top; below it the input strip, the page area, the output strip and the
// LED display. The strips and the LED display come from the builders the
// console page's form uses too.

class Chartview;
class DComboBox;
class DSlider;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;
class Vumeter2;

class Ui_Slavemainview {
public:
    QVBoxLayout *verticalLayout_3;

    // Chart
    QWidget *widget_EQ_Frame;
    QHBoxLayout *horizontalLayout;
    Chartview *widget_EQ_View;
    QHBoxLayout *horizontalLayout_5;
    QSpacerItem *horizontalSpacer;
    QVBoxLayout *verticalLayout_6;
    QSpacerItem *verticalSpacer;
    QToolButton *toolButton_Reset;

    QHBoxLayout *horizontalLayout_2;

    // Input strip
    QFrame *frame;
    QVBoxLayout *verticalLayout_4;
    DComboBox *comboBox_INCH;
    QHBoxLayout *horizontalLayout_3;
    QVBoxLayout *verticalLayout;
    QToolButton *toolButton_Input_enter;
    QToolButton *toolButton_Mute_Input;
    QToolButton *toolButton_PFL_Input;
    QLabel *label_Input_Vol;
    QGridLayout *gridLayout_74;
    DSlider *horizontalSlider_Input;
    QWidget *gridWidget_54;
    QGridLayout *gridLayout_91;
    QWidget *widget_157;
    Vumeter2 *vumeter_in_L;
    QWidget *widget_159;
    QWidget *gridWidget_55;
    QGridLayout *gridLayout_92;
    QWidget *widget_160;
    Vumeter2 *vumeter_in_R;
    QWidget *widget_162;

    // Page area
    QWidget *widget_control;

    // Output strip
    QFrame *frame_3;
    QVBoxLayout *verticalLayout_5;
    DComboBox *comboBox_OUTCH;
    QHBoxLayout *horizontalLayout_4;
    QVBoxLayout *verticalLayout_2;
    QToolButton *toolButton_Output_enter;
    QToolButton *toolButton_Mute_Output;
    QToolButton *toolButton_PFL_Output;
    QLabel *label_Output_Vol;
    QGridLayout *gridLayout_75;
    DSlider *horizontalSlider_Output;
    QWidget *gridWidget_56;
    QGridLayout *gridLayout_93;
    QWidget *widget_163;
    Vumeter2 *vumeter_out_L;
    QWidget *widget_165;
    QWidget *gridWidget_57;
    QGridLayout *gridLayout_94;
    QWidget *widget_166;
    Vumeter2 *vumeter_out_R;
    QWidget *widget_168;

    // LED display
    QFrame *frame_LR;
    QHBoxLayout *horizontalLayout_17;
    QFrame *progressBar_L;
    QVBoxLayout *verticalLayout_7;
    QProgressBar *progressBar_L3;
    QProgressBar *progressBar_L2;
    QProgressBar *progressBar_L1;
    QFrame *progressBar_R;
    QVBoxLayout *verticalLayout_8;
    QProgressBar *progressBar_R3;
    QProgressBar *progressBar_R2;
    QProgressBar *progressBar_R1;

    void setupUi(QWidget *Slavemainview);
    void retranslateUi(QWidget *Slavemainview);
};

namespace Ui {
class Slavemainview : public Ui_Slavemainview {};
}
