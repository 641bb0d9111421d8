#pragma once
// Form of the analyser settings dialog "RTA_Set": the switch row, the dialog's
// own response chart and a stack of three pages: the settings page (source,
// pre/post and colour buttons with the colour chooser above them) and the
// source pages laid out for K24 and for K32. Page children sit at fixed places.

class Chartview;
class DCheckBox;
class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

class Ui_RTA_Set {
public:
    QGridLayout *gridLayout;
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer;
    QLabel *label_4;
    QToolButton *toolButton_RTA;
    QSpacerItem *horizontalSpacer_2;
    Chartview *widget_EQ;
    QStackedWidget *stackedWidget_RTA;

    // Settings page
    QWidget *page_RTA_SW;
    QToolButton *toolButton_Rta_CH;
    QLabel *label_Rta_CH;
    QWidget *widget_Rta_clor_SW;
    QToolButton *toolButton_Rta_color;
    QLabel *label_Rta_clor;
    QToolButton *toolButton_Rta_Pre;
    QWidget *widget_Rta_Color;
    QLabel *label_5, *label_6, *label_30;
    DCheckBox *radioButton_color1, *radioButton_color2, *radioButton_color3;

    // K24 source page
    QWidget *page_RTA_CH;
    QToolButton *toolButton_CH1_RT, *toolButton_CH2_RT, *toolButton_CH3_RT, *toolButton_CH4_RT, *toolButton_CH5_RT,
        *toolButton_CH6_RT, *toolButton_CH7_RT, *toolButton_CH8_RT, *toolButton_CH9_RT, *toolButton_CH10_RT,
        *toolButton_CH11_RT, *toolButton_CH12_RT, *toolButton_CH13_RT, *toolButton_CH14_RT, *toolButton_CH15_RT,
        *toolButton_CH16_RT, *toolButton_CH17_RT, *toolButton_CH18_RT, *toolButton_CH19_RT, *toolButton_CH20_RT,
        *toolButton_CH21_RT, *toolButton_CH22_RT, *toolButton_CH23_RT, *toolButton_CH24_RT, *toolButton_RT_DIG,
        *toolButton_RT_ST1, *toolButton_RT_ST2, *toolButton_RT_AUX1, *toolButton_RT_AUX2, *toolButton_RT_AUX3,
        *toolButton_RT_AUX4, *toolButton_RT_AUX5, *toolButton_RT_AUX6, *toolButton_RT_AUX7, *toolButton_RT_AUX8,
        *toolButton_RT_AUX9, *toolButton_RT_MAIN;
    QToolButton *toolButton_RT_Close;

    // K32 source page
    QWidget *page_RTA_CH_K32;
    QToolButton *toolButton_CH1_RT_K32, *toolButton_CH2_RT_K32, *toolButton_CH3_RT_K32, *toolButton_CH4_RT_K32,
        *toolButton_CH5_RT_K32, *toolButton_CH6_RT_K32, *toolButton_CH7_RT_K32, *toolButton_CH8_RT_K32,
        *toolButton_CH9_RT_K32, *toolButton_CH10_RT_K32, *toolButton_CH11_RT_K32, *toolButton_CH12_RT_K32,
        *toolButton_CH13_RT_K32, *toolButton_CH14_RT_K32, *toolButton_CH15_RT_K32, *toolButton_CH16_RT_K32,
        *toolButton_CH17_RT_K32, *toolButton_CH18_RT_K32, *toolButton_CH19_RT_K32, *toolButton_CH20_RT_K32,
        *toolButton_CH21_RT_K32, *toolButton_CH22_RT_K32, *toolButton_CH23_RT_K32, *toolButton_CH24_RT_K32,
        *toolButton_CH25_RT_K32, *toolButton_CH26_RT_K32, *toolButton_CH27_RT_K32, *toolButton_CH28_RT_K32,
        *toolButton_CH29_RT_K32, *toolButton_CH30_RT_K32, *toolButton_CH31_RT_K32, *toolButton_CH32_RT_K32,
        *toolButton_RT_DIG_K32, *toolButton_RT_ST1_K32, *toolButton_RT_ST2_K32, *toolButton_RT_AUX1_K32,
        *toolButton_RT_AUX2_K32, *toolButton_RT_AUX3_K32, *toolButton_RT_AUX4_K32, *toolButton_RT_AUX5_K32,
        *toolButton_RT_AUX6_K32, *toolButton_RT_AUX7_K32, *toolButton_RT_AUX8_K32, *toolButton_RT_AUX9_K32,
        *toolButton_RT_AUXA_K32, *toolButton_RT_AUXB_K32, *toolButton_RT_AUXC_K32, *toolButton_RT_MAIN_K32;
    QToolButton *toolButton_RT_Close_K32;

    void setupUi(QDialog *RTA_Set);
    void retranslateUi(QDialog *RTA_Set);

    // The source buttons of a page in the order of their items (channels, the
    // digital input, the stereo inputs, the AUX buses, MAIN), or nullptr.
    static constexpr int K24SourceCount = 37;
    static constexpr int K32SourceCount = 48;
    QToolButton *k24Source(int index) const;
    QToolButton *k32Source(int index) const;

private:
    void setupSettingsPage();
};
