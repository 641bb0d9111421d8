#pragma once
// Form of the copy dialog (Copyview): a stack of two pages, the input
// channels' target buttons CH1..CH32 in four rows of eight and the AUX buses'
// twelve target buttons, with the OK button below. The dialog chooses the
// page, relabels and hides buttons per model and restyles chosen targets.
//
// Two quirks of the form are kept: the cells of CH30 and CH31 carry each
// other's container names (the buttons still run CH25..CH32 from left to
// right), and page_Output, not page_Input, is current after setupUi.

class QDialog;
class QGridLayout;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

class Ui_Copyview {
public:
    static constexpr int ChannelButtons = 32;
    static constexpr int AuxButtons = 12;

    QGridLayout *gridLayout;
    QStackedWidget *stackedWidget;
    QPushButton *PushButton_OK;

    QWidget *page_Input;
    QVBoxLayout *verticalLayout;
    QWidget *widget_CH1_CH8, *widget_CH9_CH16, *widget_CH17_CH24, *widget_CH25_CH32;
    QGridLayout *gridLayout_43, *gridLayout_44, *gridLayout_50, *gridLayout_56;
    QWidget *Ch1_BtnWidget, *Ch2_BtnWidget, *Ch3_BtnWidget, *Ch4_BtnWidget, *Ch5_BtnWidget, *Ch6_BtnWidget,
        *Ch7_BtnWidget, *Ch8_BtnWidget, *Ch9_BtnWidget, *Ch10_BtnWidget, *Ch11_BtnWidget, *Ch12_BtnWidget,
        *Ch13_BtnWidget, *Ch14_BtnWidget, *Ch15_BtnWidget, *Ch16_BtnWidget, *Ch17_BtnWidget, *Ch18_BtnWidget,
        *Ch19_BtnWidget, *Ch20_BtnWidget, *Ch21_BtnWidget, *Ch22_BtnWidget, *Ch23_BtnWidget, *Ch24_BtnWidget,
        *Ch25_BtnWidget, *Ch26_BtnWidget, *Ch27_BtnWidget, *Ch28_BtnWidget, *Ch29_BtnWidget, *Ch30_BtnWidget,
        *Ch31_BtnWidget, *Ch32_BtnWidget;
    QGridLayout *gridLayout_39, *gridLayout_42, *gridLayout_40, *gridLayout_14, *gridLayout_15, *gridLayout_32,
        *gridLayout_37, *gridLayout_38, *gridLayout_45, *gridLayout_46, *gridLayout_47, *gridLayout_17,
        *gridLayout_18, *gridLayout_33, *gridLayout_48, *gridLayout_49, *gridLayout_51, *gridLayout_52,
        *gridLayout_53, *gridLayout_19, *gridLayout_20, *gridLayout_34, *gridLayout_54, *gridLayout_55,
        *gridLayout_57, *gridLayout_58, *gridLayout_59, *gridLayout_21, *gridLayout_22, *gridLayout_60,
        *gridLayout_35, *gridLayout_61;
    QPushButton *Ch1_Btn, *Ch2_Btn, *Ch3_Btn, *Ch4_Btn, *Ch5_Btn, *Ch6_Btn, *Ch7_Btn, *Ch8_Btn, *Ch9_Btn, *Ch10_Btn,
        *Ch11_Btn, *Ch12_Btn, *Ch13_Btn, *Ch14_Btn, *Ch15_Btn, *Ch16_Btn, *Ch17_Btn, *Ch18_Btn, *Ch19_Btn,
        *Ch20_Btn, *Ch21_Btn, *Ch22_Btn, *Ch23_Btn, *Ch24_Btn, *Ch25_Btn, *Ch26_Btn, *Ch27_Btn, *Ch28_Btn,
        *Ch29_Btn, *Ch30_Btn, *Ch31_Btn, *Ch32_Btn;

    QWidget *page_Output;
    QGridLayout *gridLayout_2;
    QPushButton *Aux1Btn, *Aux2Btn, *Aux3Btn, *Aux4Btn, *Aux56Btn, *Aux78Btn, *Aux9ABtn, *AuxBCBtn, *AuxDEBtn,
        *AuxFBtn, *AuxGBtn, *AuxHBtn;

    void setupUi(QDialog *Copyview);
    void retranslateUi(QDialog *Copyview);

    // Input target n (0..31) is CH(n + 1); AUX target k (0..11) the k-th AUX
    // button in the order above. nullptr outside the range.
    QPushButton *channelButton(int n) const;
    QPushButton *auxButton(int k) const;
};
