#pragma once
// Form of the channel overview "K_SelectView": on the left a horizontally
// scrolling row of strips (sixteen link frames of two mono strips each, ST1,
// ST2, digital, FX1 to FX4, DCA1 to DCA8), on the right a stack of thirteen
// output strips (MAIN, AUX1 to AUXC), the bus selector column and the two
// level bars. The strips come from the overview's strip builders
// (selectstrips.h) and the name tables in ui_selectview.cpp.

#include "selectstrips.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QSpacerItem;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

class Ui_K_SelectView {
public:
    static constexpr int MonoStrips = 32;
    static constexpr int LinkFrames = 16;
    static constexpr int FxStrips = 4;
    static constexpr int DcaStrips = 8;
    static constexpr int OutputPages = 13;  // stack index: 0 MAIN, 1..12 AUX1..AUXC
    static constexpr int MainPage = 0;
    static constexpr int InitialPage = 8;   // the stack's index when setupUi ends

    // Page frame
    QGridLayout *gridLayout_78 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;

    // Output section
    QStackedWidget *stackedWidget = nullptr;
    SelectStrips::OutputStrip output[OutputPages];  // by stack index
    QVBoxLayout *verticalLayout_2 = nullptr;
    SelectStrips::SelectorColumn selectors;         // button[i] shows stack index i
    QScrollArea *scrollArea_send = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    SelectStrips::LevelBars levelBars;              // bar[0] left, bar[1] right
    QFrame *frame_LR = nullptr;

    // Strip row
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    SelectStrips::LinkFrame link[LinkFrames];       // link[k - 1] is frame_Link_k
    SelectStrips::InputStrip mono[MonoStrips];      // mono[n - 1] is CHn
    QLabel *label_13 = nullptr;
    SelectStrips::InputStrip stereo[2];             // ST1, ST2
    SelectStrips::InputStrip digital;
    SelectStrips::InputStrip fx[FxStrips];
    QLabel *label = nullptr;
    QSpacerItem *dcaSpacer = nullptr;
    SelectStrips::InputStrip dca[DcaStrips];

    void setupUi(QWidget *K_SelectView);
    void retranslateUi(QWidget *K_SelectView);

    // Output page and selector of bus n: 0..11 AUX1..AUXC, 12 MAIN; nullptr
    // for any other n.
    static constexpr int MainBus = 12;
    static int pageOfBus(int n) { return n == MainBus ? MainPage : (n >= 0 && n < MainBus ? n + 1 : -1); }
    SelectStrips::OutputStrip *bus(int n) { const int p = pageOfBus(n); return p < 0 ? nullptr : &output[p]; }
    QToolButton *selector(int n) { const int p = pageOfBus(n); return p < 0 ? nullptr : selectors.button[p]; }

private:
    void buildOutputSection(QWidget *form);
    void buildStripRow(QWidget *form);
};
