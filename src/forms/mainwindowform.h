#pragma once
// Form of the main window "MainWindow": the level title strip area with the
// unit selector beside it above the page area, a menu bar and a status bar.

class QGridLayout;
class QMainWindow;
class QMenuBar;
class QStatusBar;
class QToolButton;
class QWidget;

namespace MainWindowSheet {
// The window's own style sheet: central area, menu bar, status bar, edits, menus.
extern const char Window[];
// The unit selector beside the title strip.
extern const char UnitSelector[];
}  // namespace MainWindowSheet

class Ui_MainWindow {
public:
    QWidget *centralwidget = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QGridLayout *gridLayout = nullptr;
    QWidget *widget_titelLevel = nullptr;
    QToolButton *toolButton_MAIN_SLAVE = nullptr;
    QWidget *widget_mainView = nullptr;
    QMenuBar *menubar = nullptr;
    QStatusBar *statusbar = nullptr;

    void setupUi(QMainWindow *MainWindow);
    void retranslateUi(QMainWindow *MainWindow);
};

namespace Ui {
class MainWindow : public Ui_MainWindow {};
}  // namespace Ui
