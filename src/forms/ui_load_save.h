#pragma once
// Form of the scene storage dialog "Load_Save": a fixed dark box with a
// bordered frame holding a vertically scrolling grid of the 100 scene buttons
// (five per row, twenty rows) above one wide file button, Mode_PC. The rows
// are built in a loop; the repeated objects live in arrays indexed from the
// top left (button n - 1 is Mode<n>), each named as its object.

class QDialog;
class QFrame;
class QGridLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace LoadSaveSheet {
// No selector: the dialog and everything no nearer rule covers is dark grey.
extern const char *const Dialog;
// The frame's own border by object name, and the look of every button.
extern const char *const Frame;
}

class Ui_Load_Save {
public:
    enum { SceneCount = 100, Columns = 5, Rows = SceneCount / Columns };

    QGridLayout *gridLayout_4;
    QFrame *frame_content;
    QGridLayout *gridLayout_3;
    QGridLayout *gridLayout_2;
    QWidget *Ch4_BtnWidget_5;
    QGridLayout *gridLayout_22;
    QPushButton *Mode_PC;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QGridLayout *gridLayout;
    QVBoxLayout *verticalLayout;

    // widget_CH1_CH8_01 .. widget_CH1_CH8_20 from the top, with their grids.
    QWidget *rowWidgets[Rows];
    QGridLayout *rowGrids[Rows];
    // Per scene button: its holder, the holder's grid and the button Mode<n>.
    QWidget *holders[SceneCount];
    QGridLayout *holderGrids[SceneCount];
    QPushButton *modeButtons[SceneCount];

    // Mode<n> for n in 1 .. 100, nullptr otherwise.
    QPushButton *mode(int n) const;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
