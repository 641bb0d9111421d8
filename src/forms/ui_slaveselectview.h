#pragma once
// Form of an expander unit's overview "Slaveselectview", shared by both
// units: a horizontally scrolling row of strips (input channels 1 to 16, a
// separator, the digital input, effect returns 1 and 2), beside it a stack of
// ten output strips (outputs 1 to 9, MAIN), the output selector column and
// the two level bars. The strips come from the overview strip builders
// (selectstrips.h) with the unit's name tables in ui_slaveselectview.cpp.

#include "selectstrips.h"

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QSpacerItem;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

class Ui_Slaveselectview {
public:
    static constexpr int Channels = 16;
    static constexpr int Sends = 8;        // send buttons per strip, one per unit output
    static constexpr int FxStrips = 2;
    static constexpr int OutputPages = 10; // stack index: 0..8 outputs 1..9, 9 MAIN
    static constexpr int NinthPage = 8;
    static constexpr int MainPage = 9;
    static constexpr int Selectors = 8;    // selector i shows stack index i
    static constexpr int InitialPage = 7;  // the stack's index when setupUi ends

    // Page frame
    QHBoxLayout *horizontalLayout_7 = nullptr;

    // Strip row
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    SelectStrips::InputStrip channel[Channels];  // channel[n - 1] is CHn
    QLabel *label_13 = nullptr;
    SelectStrips::InputStrip digital;
    SelectStrips::InputStrip fx[FxStrips];
    QSpacerItem *rowSpacer = nullptr;

    // Output section
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    SelectStrips::OutputStrip output[OutputPages];  // by stack index
    QVBoxLayout *verticalLayout_2 = nullptr;
    SelectStrips::SelectorColumn selectors;
    QScrollArea *scrollArea_send = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    SelectStrips::LevelBars levelBars;              // bar[0] left, bar[1] right
    QFrame *frame_LR = nullptr;

    void setupUi(QWidget *Slaveselectview);
    void retranslateUi(QWidget *Slaveselectview);

private:
    void buildStripRow(QWidget *form);
    void buildOutputSection(QWidget *form);
};
