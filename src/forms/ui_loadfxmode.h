#pragma once
// Form of the effect-preset dialog "LoadFxMode": two boxes of four rows of
// five preset buttons (20 factory, 20 user presets) and the import button.
// The buttons come from one table of names and texts.

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;
class QDialog;

class Ui_LoadFxMode {
public:
    static constexpr int PresetCount = 40;
    static constexpr int FactoryCount = 20;

    QVBoxLayout *verticalLayout_4;
    QGroupBox *groupBox_2;  // factory presets
    QVBoxLayout *verticalLayout_3;
    QGroupBox *groupBox;    // user presets
    QVBoxLayout *verticalLayout;
    QHBoxLayout *rows[8];   // horizontalLayout_5..8, then horizontalLayout, _2.._4
    QPushButton *presets[PresetCount];  // by index: preset number - 1
    QWidget *Ch4_BtnWidget_9;
    QVBoxLayout *verticalLayout_2;
    QPushButton *Mode_PC;

    void setupUi(QDialog *LoadFxMode);
    void retranslateUi(QDialog *LoadFxMode);

    // Object name and form text of a preset button.
    static const char *presetName(int index);
    static const char *presetFormText(int index);
};
