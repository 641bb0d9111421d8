#pragma once
// Form of an expander unit's input channel page "SlaveInputView": a title
// row, a control bar (copy, 48V, pan, L/R, monitor, the two send-dialog
// buttons) and a horizontally scrolling strip of the channel, equaliser,
// send, gate and compressor panels, the strip the mono input form shares
// (inputstripform.h), described in ui_slaveinputview.cpp.

#include "inputstripform.h"

class DComboBox;
class DDoubleSpinBox;
class DSlider;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;

class Ui_SlaveInputView : public InputStripForm, public InputStrips::TitleRowMembers {
public:
    QVBoxLayout *verticalLayout_25;

    // Title row
    QHBoxLayout *horizontalLayout_8;
    QVBoxLayout *verticalLayout_12, *verticalLayout_24;

    // Control bar
    QFrame *frame;
    QHBoxLayout *horizontalLayout_2;
    QToolButton *toolButton_Copy;
    QToolButton *toolButton_48V;
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout_11;
    QVBoxLayout *verticalLayout_11;
    QHBoxLayout *horizontalLayout_27;
    QLabel *label_T_PAN;
    QLabel *label_PAN;
    DSlider *horizontalSlider_Pan;
    QToolButton *toolButton_L;
    QToolButton *toolButton_R;
    QToolButton *toolButton_ToPFLM_SW;
    QToolButton *toolButton_ExpandA;
    QToolButton *toolButton_ExpandB;

    // This form's names of the strip's layouts, and the frame closing the
    // equaliser panel.
    QHBoxLayout *horizontalLayout_3;
    QFrame *frame_3;
    QVBoxLayout *verticalLayout_6;
    QHBoxLayout *horizontalLayout_10;
    QVBoxLayout *verticalLayout_36, *verticalLayout_4, *verticalLayout_2, *verticalLayout_31;
    QHBoxLayout *horizontalLayout_29;
    QVBoxLayout *verticalLayout_23;
    QHBoxLayout *horizontalLayout_26;

    void setupUi(QWidget *SlaveInputView);
    void retranslateUi(QWidget *SlaveInputView);

private:
    void setupTitleRow(QWidget *page);
    void setupControlBar(QWidget *page);
};

namespace Ui {
class SlaveInputView : public Ui_SlaveInputView {};
}
