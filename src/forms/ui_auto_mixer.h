#pragma once
// Form of the automatic mixer dialog "Auto_Mixer": two blocks of slot
// buttons (group X above, group Y below), a clear button per group, the
// on/off switch and the list of channels to place. Every widget but the list
// sits at a fixed place on the dialog; the slot buttons come from a table.

class QDialog;
class QGridLayout;
class QLabel;
class QListWidget;
class QScrollArea;
class QToolButton;
class QWidget;

class Ui_Auto_Mixer {
public:
    QLabel *label;
    QLabel *label_2;
    QToolButton *toolButton_Mix1, *toolButton_Mix2, *toolButton_Mix3, *toolButton_Mix4, *toolButton_Mix5,
        *toolButton_Mix6, *toolButton_Mix7, *toolButton_Mix8, *toolButton_Mix9, *toolButton_Mix10,
        *toolButton_Mix11, *toolButton_Mix12, *toolButton_Mix13, *toolButton_Mix14, *toolButton_Mix15,
        *toolButton_Mix16, *toolButton_Mix17, *toolButton_Mix18, *toolButton_Mix19, *toolButton_Mix20,
        *toolButton_Mix21, *toolButton_Mix22, *toolButton_Mix23, *toolButton_Mix24, *toolButton_Mix25,
        *toolButton_Mix26, *toolButton_Mix27, *toolButton_Mix28, *toolButton_Mix29, *toolButton_Mix30,
        *toolButton_Mix31, *toolButton_Mix32;
    QToolButton *toolButton_Clear_X;
    QToolButton *toolButton_Clear_Y;
    QToolButton *toolButton_Switch;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QGridLayout *gridLayout;
    QListWidget *listWidget_CH;

    static constexpr int MixButtons = 32;
    static constexpr int ButtonsPerGroup = 16;

    void setupUi(QDialog *Auto_Mixer);
    void retranslateUi(QDialog *Auto_Mixer);

    // toolButton_Mix1..32 by position 0..31; nullptr outside.
    QToolButton *mixButton(int k) const;
};
