#pragma once
// Form of the expander unit effects page "SlaveEFF_View": a title row, a tool
// bar (PFL, expand and save buttons) and a horizontally scrolling strip of the
// return-EQ panel, the send panel (eight unit outputs) and the effect-block
// panel. The EQ panel and send rows come from the input pages' builders, the
// effect-block panel from the builder the console effects page shares.

#include "fxblockpanel.h"
#include "inputpanels.h"

class DComboBox;
class DDoubleSpinBox;
class DSlider;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

class Ui_SlaveEFF_View {
public:
    static constexpr int SendCount = 8;

    QVBoxLayout *verticalLayout_3;

    // Title row and tool bar
    QHBoxLayout *horizontalLayout;
    QLabel *label_title;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_25;
    QToolButton *toolButton_ToPFLS_SW;
    QToolButton *toolButton_Expand;
    QToolButton *toolButton_Save;

    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // Return EQ
    InputPanels::EqPanel eqPanel;
    QFrame *frame_EQ;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QLabel *label_T_HPF, *label_LCut, *label_T_LPF, *label_HCut;
    DComboBox *comboBox_L, *comboBox_H;
    DSlider *horizontalSlider_LCut, *horizontalSlider_HCut;
    QLabel *label_T_GAIN, *label_T_FREQ, *label_T_Q;
    QFrame *frame_EQ1, *frame_EQ2, *frame_EQ3, *frame_EQ4, *frame_EQ5;
    QLabel *label_18, *label_19, *label_20, *label_21, *label_26;
    QToolButton *toolButton_pass1, *toolButton_ls1, *toolButton_pass5, *toolButton_ls5;
    QLineEdit *lineEdit_EQ_DB1, *lineEdit_EQ_DB2, *lineEdit_EQ_DB3, *lineEdit_EQ_DB4, *lineEdit_EQ_DB5;
    QLineEdit *lineEdit_EQ_Freq1, *lineEdit_EQ_Freq2, *lineEdit_EQ_Freq3, *lineEdit_EQ_Freq4, *lineEdit_EQ_Freq5;
    DDoubleSpinBox *doubleSpinBox_Q1, *doubleSpinBox_Q2, *doubleSpinBox_Q3, *doubleSpinBox_Q4, *doubleSpinBox_Q5;
    DSlider *horizontalSlider_DB1, *horizontalSlider_DB2, *horizontalSlider_DB3, *horizontalSlider_DB4,
        *horizontalSlider_DB5;

    // Sends to the unit's outputs 1..8: label_OUT_n, label_OUT_VOL_n, horizontalSlider_OUT_VOL_n
    QFrame *frame_send;
    QVBoxLayout *verticalLayout_15;
    QLabel *label_T_SEND;
    QHBoxLayout *horizontalLayout_38;
    QVBoxLayout *verticalLayout_36, *verticalLayout_41;
    InputStrips::SendRow sendRows[SendCount];

    // Effect blocks
    FxBlockPanel::Panel fxPanel;
    QFrame *frame_limiter;
    QTabWidget *tabWidget;
    DComboBox *comboBox_UserMode;
    DComboBox *comboBox_Reverb, *comboBox_Mode;

    void setupUi(QWidget *SlaveEFF_View);
    void retranslateUi(QWidget *SlaveEFF_View);

    // The expander panel's names for the shared effect-block builder.
    static FxBlockPanel::Names fxNames();

private:
    void setupTitle(QWidget *page);
    void setupSends();
};
