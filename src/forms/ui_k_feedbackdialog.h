#pragma once
// Form of the feedback suppressor dialog "K_FeedBackDialog": the source panel
// (32 input buttons, column by column), the send panel (MAIN and twelve AUX
// buttons) and the band panel under a header strip with the caption and the
// AUTO switch: six band frames, each with its number, switch, three value
// buttons (gain, frequency, Q) and a vertical slider.

class DSlider;
class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;

class Ui_K_FeedBackDialog {
public:
    QGridLayout *gridLayout_2;
    QLabel *label_CH;

    // Send panel
    QVBoxLayout *verticalLayout_5;
    QLabel *label_OUT;
    QWidget *widget_out;
    QVBoxLayout *verticalLayout_3;
    QGridLayout *gridLayout;
    QToolButton *toolButton_MAIN;
    QToolButton *toolButton_AUX1, *toolButton_AUX2, *toolButton_AUX3, *toolButton_AUX4, *toolButton_AUX5,
        *toolButton_AUX6, *toolButton_AUX7, *toolButton_AUX8, *toolButton_AUX9, *toolButton_AUXA, *toolButton_AUXB,
        *toolButton_AUXC;

    // Header strip and band panel
    QVBoxLayout *verticalLayout_2;
    QWidget *widget;
    QHBoxLayout *horizontalLayout_3;
    QSpacerItem *horizontalSpacer;
    QLabel *label_FB;
    QToolButton *toolButton_SW_7;
    QSpacerItem *horizontalSpacer_2;
    QWidget *widget_fb;
    QHBoxLayout *horizontalLayout;
    QFrame *frame_EQ1_2;
    QVBoxLayout *verticalLayout;
    QSpacerItem *verticalSpacer;
    QLabel *label_T_GAIN, *label_T_FREQ, *label_T_Q;

    // Band frames 1..6
    QFrame *frame_EQ1, *frame_EQ2, *frame_EQ3, *frame_EQ4, *frame_EQ5, *frame_EQ6;
    QHBoxLayout *horizontalLayout_17, *horizontalLayout_5, *horizontalLayout_6, *horizontalLayout_20,
        *horizontalLayout_21, *horizontalLayout_22;
    QVBoxLayout *verticalLayout_7, *verticalLayout_8, *verticalLayout_9, *verticalLayout_10, *verticalLayout_11,
        *verticalLayout_12;
    QHBoxLayout *horizontalLayout_4, *horizontalLayout_7, *horizontalLayout_8, *horizontalLayout_9,
        *horizontalLayout_10, *horizontalLayout_11;
    QLabel *label_EQ_1, *label_EQ_2, *label_EQ_3, *label_EQ_4, *label_EQ_5, *label_EQ_6;
    QToolButton *toolButton_SW_1, *toolButton_SW_2, *toolButton_SW_3, *toolButton_SW_4, *toolButton_SW_5,
        *toolButton_SW_6;
    QPushButton *lineEdit_EQ_DB_1, *lineEdit_EQ_DB_2, *lineEdit_EQ_DB_3, *lineEdit_EQ_DB_4, *lineEdit_EQ_DB_5,
        *lineEdit_EQ_DB_6;
    QPushButton *lineEdit_EQ_Freq_1, *lineEdit_EQ_Freq_2, *lineEdit_EQ_Freq_3, *lineEdit_EQ_Freq_4,
        *lineEdit_EQ_Freq_5, *lineEdit_EQ_Freq_6;
    QPushButton *lineEdit_EQ_Q_1, *lineEdit_EQ_Q_2, *lineEdit_EQ_Q_3, *lineEdit_EQ_Q_4, *lineEdit_EQ_Q_5,
        *lineEdit_EQ_Q_6;
    DSlider *horizontalSlider_DB1, *horizontalSlider_DB2, *horizontalSlider_DB3, *horizontalSlider_DB4,
        *horizontalSlider_DB5, *horizontalSlider_DB6;
    // Per band: the spacer above the switch row, the two beside the switch and the one below.
    QSpacerItem *bandTopSpacer[6], *bandSwitchLeftSpacer[6], *bandSwitchRightSpacer[6], *bandValueSpacer[6];

    // Source panel
    QWidget *widget_in;
    QGridLayout *gridLayout_6;
    QToolButton *toolButton_CH_1, *toolButton_CH_2, *toolButton_CH_3, *toolButton_CH_4, *toolButton_CH_5,
        *toolButton_CH_6, *toolButton_CH_7, *toolButton_CH_8, *toolButton_CH_9, *toolButton_CH_10, *toolButton_CH_11,
        *toolButton_CH_12, *toolButton_CH_13, *toolButton_CH_14, *toolButton_CH_15, *toolButton_CH_16,
        *toolButton_CH_17, *toolButton_CH_18, *toolButton_CH_19, *toolButton_CH_20, *toolButton_CH_21,
        *toolButton_CH_22, *toolButton_CH_23, *toolButton_CH_24, *toolButton_CH_25, *toolButton_CH_26,
        *toolButton_CH_27, *toolButton_CH_28, *toolButton_CH_29, *toolButton_CH_30, *toolButton_CH_31,
        *toolButton_CH_32;

    void setupUi(QDialog *K_FeedBackDialog);
    void retranslateUi(QDialog *K_FeedBackDialog);

    // The repeated widgets by index, in the order the dialog numbers them.
    static constexpr int SourceCount = 32;
    static constexpr int SendCount = 13;  // AUX1..AUX9, AUXA, AUXB, AUXC, MAIN
    static constexpr int BandCount = 6;
    QToolButton *sourceButton(int id) const;   // toolButton_CH_<id + 1>
    QToolButton *sendButton(int id) const;     // 0..11 the AUX buttons, 12 toolButton_MAIN
    QToolButton *switchButton(int id) const;   // 0..5 toolButton_SW_<id + 1>, 6 AUTO
    QPushButton *gainButton(int band) const;
    QPushButton *freqButton(int band) const;
    QPushButton *qButton(int band) const;
    DSlider *bandSlider(int band) const;

private:
    void setupSendPanel(QWidget *dialog);
    void setupBandPanel(QWidget *dialog);
    void setupBand(int band);
    void setupSourcePanel(QWidget *dialog);
};
