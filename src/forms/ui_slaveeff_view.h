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

class Ui_SlaveEFF_View : public InputPanels::EqBandMembers {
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
    QLabel *label_T_EQ, *label_T_HPF, *label_T_LPF, *label_T_GAIN, *label_T_FREQ, *label_T_Q, *label_26;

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
