/*
 * Builds the main window once: a black central area whose grid stacks a top row (title strip plus
 * unit selector) above the page area, with a menu bar and a status bar. setupUi creates, names,
 * sizes and styles every widget and then calls retranslateUi. retranslateUi only sets texts, so it
 * must run after the widgets exist.
 */
#include "mainwindowform.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <QWidget>

namespace MainWindowSheet {
// One sheet on the window styles its descendants by type: menu bar, menus, status bar and every
// line edit and double spin box. Pages get these looks unless their own sheets override them.
const char Window[] =
    "#centralwidget{background-color:rgb(0,0,0);color:rgb(255,255,255);}"
    "QMenuBar{background-color:rgb(40,40,40);color:rgb(255,255,255);border-bottom:1px solid rgb(80,80,80);"
    "spacing:8px;}"
    "QMenuBar::item{padding:1px 4px;background:transparent;}"
    "QMenuBar::item:selected{background-color:rgb(106, 95, 92);}"
    "QMenuBar::item:pressed{background-color:rgb(106, 95, 92);}"
    "QStatusBar{background-color:rgb(40,40,40);border-top:1px solid rgb(80,80,80);}"
    "QStatusBar::item{padding:1px 10px;}"
    "QLineEdit,QDoubleSpinBox{border:1px solid rgb(194, 194, 194);border-radius:2px;}"
    "QLineEdit:hover,QLineEdit:focus,QDoubleSpinBox:hover,QDoubleSpinBox:focus{border:1px solid rgb(0, 179, 255);}"
    "QMenu{background-color:rgb(40, 40, 40);border:1px solid rgb(80,80,80);color:rgb(255,255,255);}"
    "QMenu::item{padding:2px 25px 2px 20px;}"
    "QMenu::item:disabled{color:rgb(80,80,80);}"
    "QMenu::item:selected{background-color:rgb(106, 95, 92);}"
    "QMenu::separator{height:2px;background:lightblue;margin-left:10px;margin-right:5px;}"
    "QMenu::indicator{width:13px;height:13px;}";

// Unit selector: grey text on dark grey, with rules on its bottom and left edges; hovering
// lightens the fill.
const char UnitSelector[] =
    "QToolButton{background-color:rgb(40, 40,40);border:none;border-bottom:2px solid rgb(100, 100, 100);"
    "border-left:2px solid rgb(100, 100, 100);color:rgb(150,150,150);}"
    "QToolButton:hover{background-color:rgb(80, 80,80);}";
}  // namespace MainWindowSheet

void Ui_MainWindow::setupUi(QMainWindow *MainWindow)
{
    // A name the caller already set is kept. connectSlotsByName below matches slots against these
    // object names.
    if (MainWindow->objectName().isEmpty())
        MainWindow->setObjectName(QStringLiteral("MainWindow"));
    MainWindow->setWindowModality(Qt::NonModal);
    MainWindow->resize(1050, 750);
    // The window can grow without bound but never shrinks below 1050 x 700; it opens at 1050 x
    // 750.
    MainWindow->setMinimumSize(1050, 700);
    MainWindow->setMaximumSize(16777215, 16777215);
    MainWindow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    MainWindow->setFocusPolicy(Qt::StrongFocus);
    MainWindow->setStyleSheet(QLatin1String(MainWindowSheet::Window));

    centralwidget = new QWidget(MainWindow);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    gridLayout_2 = new QGridLayout(centralwidget);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    // No margins or spacing, so the top row and the page area meet edge to edge.
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    gridLayout_2->setSpacing(0);

    // Inner grid for the top row: the title strip sits in column 0 and the selector, pinned to 100
    // px, in column 1.
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    widget_titelLevel = new QWidget(centralwidget);
    widget_titelLevel->setObjectName(QStringLiteral("widget_titelLevel"));
    gridLayout->addWidget(widget_titelLevel, 0, 0);

    toolButton_MAIN_SLAVE = new QToolButton(centralwidget);
    toolButton_MAIN_SLAVE->setObjectName(QStringLiteral("toolButton_MAIN_SLAVE"));
    toolButton_MAIN_SLAVE->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    toolButton_MAIN_SLAVE->setMinimumWidth(100);
    toolButton_MAIN_SLAVE->setMaximumWidth(100);
    toolButton_MAIN_SLAVE->setStyleSheet(QLatin1String(MainWindowSheet::UnitSelector));
    gridLayout->addWidget(toolButton_MAIN_SLAVE, 0, 1);
    // Only column 0 has a stretch, so all spare width goes to the title strip and the selector
    // stays 100 px wide.
    gridLayout->setColumnStretch(0, 7);
    gridLayout_2->addLayout(gridLayout, 0, 0);

    widget_mainView = new QWidget(centralwidget);
    widget_mainView->setObjectName(QStringLiteral("widget_mainView"));
    gridLayout_2->addWidget(widget_mainView, 1, 0);
    // Spare height is split 1:8 between the top row and the page area. For example, 900 spare
    // pixels give about 100 and 800, within each item's size limits.
    gridLayout_2->setRowStretch(0, 1);
    gridLayout_2->setRowStretch(1, 8);
    MainWindow->setCentralWidget(centralwidget);

    menubar = new QMenuBar(MainWindow);
    menubar->setObjectName(QStringLiteral("menubar"));
    menubar->setGeometry(QRect(0, 0, 1050, 20));
    MainWindow->setMenuBar(menubar);
    statusbar = new QStatusBar(MainWindow);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    // The status bar shows no resize grip in its corner.
    statusbar->setSizeGripEnabled(false);
    MainWindow->setStatusBar(statusbar);

    // Texts come last because retranslateUi writes into the widgets created above.
    retranslateUi(MainWindow);
    QMetaObject::connectSlotsByName(MainWindow);
}

void Ui_MainWindow::retranslateUi(QMainWindow *MainWindow)
{
    MainWindow->setWindowTitle(QCoreApplication::translate("MainWindow", "MainWindow"));
    // The selector's text is emptied on every retranslation.
    toolButton_MAIN_SLAVE->setText(QString());
}
