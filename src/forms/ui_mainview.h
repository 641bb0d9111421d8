#pragma once
// Form of the console page "MainView": the EQ chart with its two corner
// buttons on top; below it the input strip, the centre panel (title bar and
// the host of the detail-page stack), the output strip and the LED display.
// The two strips are one builder fed by a table of names, as are the two LED
// columns.

class Chartview;
class DComboBox;
class DSlider;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;
class Vumeter2;

class Ui_MainView {
public:
    QVBoxLayout *verticalLayout;

    // Chart
    QWidget *widget_EQ_Frame;
    QHBoxLayout *horizontalLayout_EQ;
    Chartview *widget_EQ_View;
    QHBoxLayout *horizontalLayout_EQ_View;
    QToolButton *toolButton_RTA;
    QToolButton *toolButton_Reset;

    QHBoxLayout *horizontalLayout_strips;

    // Input strip
    QFrame *frame;
    DComboBox *comboBox_INCH;
    QToolButton *toolButton_Input_enter;
    QToolButton *toolButton_Mute_Input;
    QToolButton *toolButton_PFL_Input;
    QLabel *label_Input_Vol;
    DSlider *horizontalSlider_Input;
    QWidget *gridWidget_54;
    QWidget *widget_157;
    Vumeter2 *vumeter_in_L;
    QWidget *widget_159;
    QWidget *gridWidget_55;
    QWidget *widget_160;
    Vumeter2 *vumeter_in_R;
    QWidget *widget_162;

    // Centre panel
    QWidget *widget_view;
    QVBoxLayout *verticalLayout_view;
    QWidget *widget;
    QHBoxLayout *horizontalLayout_title;
    QFrame *line_9;
    QFrame *line_10;
    QFrame *line_11;
    QPushButton *pushButton_home;
    QLabel *label_title;
    QFrame *line_12;
    QFrame *line_13;
    QFrame *line_14;
    QWidget *widget_2;
    QGridLayout *gridLayout_control;
    QWidget *widget_control;

    // Output strip
    QFrame *frame_3;
    DComboBox *comboBox_OUTCH;
    QToolButton *toolButton_Output_enter;
    QToolButton *toolButton_Mute_Output;
    QToolButton *toolButton_PFL_Output;
    QLabel *label_Output_Vol;
    DSlider *horizontalSlider_Output;
    QWidget *gridWidget_56;
    QWidget *widget_163;
    Vumeter2 *vumeter_out_L;
    QWidget *widget_165;
    QWidget *gridWidget_57;
    QWidget *widget_166;
    Vumeter2 *vumeter_out_R;
    QWidget *widget_168;

    // LED display
    QFrame *frame_LR;
    QHBoxLayout *horizontalLayout_LR;
    QFrame *progressBar_L;
    QProgressBar *progressBar_L3;
    QProgressBar *progressBar_L2;
    QProgressBar *progressBar_L1;
    QFrame *progressBar_R;
    QProgressBar *progressBar_R3;
    QProgressBar *progressBar_R2;
    QProgressBar *progressBar_R1;

    void setupUi(QWidget *MainView);
    void retranslateUi(QWidget *MainView);

private:
    QWidget *setupCentre(QWidget *MainView);
};

namespace Ui {
class MainView : public Ui_MainView {};
}
