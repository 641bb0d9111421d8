#pragma once
// Form of the DCA group dialog "DCA": a strip of eight group tabs, a column
// with the group's mute, clear, level read-out and fader, and two boxes of
// item buttons (inputs; MAIN and the AUX buses). The button families are
// built from name tables; the dialog reaches them by item through the
// lookups below.

class DSlider;
class QDialog;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class QWidget;

class Ui_DCA {
public:
    QGridLayout *gridLayout_10;
    QFrame *frame;

    // Group tabs
    QFrame *frame_DCA;
    QHBoxLayout *horizontalLayout_2;
    QToolButton *toolButton_DCA1, *toolButton_DCA2, *toolButton_DCA3, *toolButton_DCA4, *toolButton_DCA5,
        *toolButton_DCA6, *toolButton_DCA7, *toolButton_DCA8;

    QWidget *layoutWidget;
    QGridLayout *gridLayout_8;

    // Left column
    QVBoxLayout *verticalLayout_2;
    QToolButton *toolButton_DCA_Mute;
    QToolButton *toolButton_Clean;
    QLabel *label_DCA_Vol;
    QGridLayout *gridLayout_75;
    DSlider *horizontalSlider_DCA;

    // Input box
    QGroupBox *groupBox_Input;
    QGridLayout *gridLayout;
    QWidget *widget_CH1_CH8, *widget_CH9_CH16, *widget_CH17_CH24, *widget_CH25_CH32;
    QGridLayout *gridLayout_2, *gridLayout_3, *gridLayout_4, *gridLayout_5;
    QToolButton *toolButton_CH1, *toolButton_CH2, *toolButton_CH3, *toolButton_CH4, *toolButton_CH5,
        *toolButton_CH6, *toolButton_CH7, *toolButton_CH8, *toolButton_CH9, *toolButton_CH10, *toolButton_CH11,
        *toolButton_CH12, *toolButton_CH13, *toolButton_CH14, *toolButton_CH15, *toolButton_CH16, *toolButton_CH17,
        *toolButton_CH18, *toolButton_CH19, *toolButton_CH20, *toolButton_CH21, *toolButton_CH22, *toolButton_CH23,
        *toolButton_CH24, *toolButton_CH25, *toolButton_CH26, *toolButton_CH27, *toolButton_CH28, *toolButton_CH29,
        *toolButton_CH30, *toolButton_CH31, *toolButton_CH32;
    QWidget *widget;
    QGridLayout *gridLayout_7;
    QWidget *widget_6, *widget_3, *widget_4, *widget_5, *widget_8, *widget_9, *widget_18, *widget_19;
    QGridLayout *gridLayout_12, *gridLayout_9, *gridLayout_11;
    QVBoxLayout *verticalLayout_4;
    QToolButton *toolButton_FX1, *toolButton_FX2, *toolButton_FX3, *toolButton_FX4;
    QToolButton *toolButton_ST1, *toolButton_ST2, *toolButton_DIG;

    // Output box
    QGroupBox *groupBox_Output;
    QGridLayout *gridLayout_6;
    QToolButton *toolButton_MAIN;
    QToolButton *toolButton_AUX1, *toolButton_AUX2, *toolButton_AUX3, *toolButton_AUX4, *toolButton_AUX5,
        *toolButton_AUX6, *toolButton_AUX7, *toolButton_AUX8, *toolButton_AUX9, *toolButton_AUXA, *toolButton_AUXB,
        *toolButton_AUXC;

    static constexpr int GroupTabs = 8;
    static constexpr int ChannelButtons = 32;
    static constexpr int FxButtons = 4;
    static constexpr int AuxButtons = 12;

    void setupUi(QDialog *DCA);
    void retranslateUi(QDialog *DCA);

    // The button families by position; nullptr outside a family.
    QToolButton *groupTab(int k) const;       // 0..7: toolButton_DCA1..8
    QToolButton *channelButton(int k) const;  // 0..31: toolButton_CH1..32
    QToolButton *fxButton(int k) const;       // 0..3: toolButton_FX1..4
    QToolButton *auxButton(int k) const;      // 0..11: toolButton_AUX1..9, AUXA..C

private:
    void setupTabs();
    void setupLeftColumn();
    void setupInputBox();
    void setupOutputBox();
};
