#pragma once
// Members and setup steps that the bus page forms share. BusForm carries
// what every bus form has (the button bar's phase and expand buttons, the
// scroll area, the EQ section, the limiter frame); DelayBusForm adds what
// the AUX and expander output forms have alike (the copy button and the
// section of delay rows); ConsoleDynamicsMembers are the console forms'
// dynamics section with knee and output gain. Each form keeps its own
// translation context, its own differently named layouts and its setupUi.

#include "busstrips.h"

namespace BusForm {

// A delay section (frame_CH): sizes and the two rows' slider ranges.
struct DelaySectionLook {
    int minimumHeight;
    bool sheetBreak;            // the section sheet ends in a line break
    const char *layout;         // frame_CH's layout
    int rightMaximum, rightValue;
    int leftMaximum, leftValue;
    const char *labelSheet;     // nullptr: the rows' own sheet
};

// The parts of a setting row into the form members named after them.
void takeSettingRow(const BusStrips::SettingRow &r, QVBoxLayout *&layout, QHBoxLayout *&line, QLabel *&caption,
                    QLabel *&readout, QSlider *&slider);

class Members {
public:
    // Button bar
    QFrame *frame;
    QHBoxLayout *horizontalLayout_2;
    QToolButton *toolButton_Phase;
    QSpacerItem *horizontalSpacer;
    QToolButton *toolButton_Expand;

    // Scrolled strip
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;

    // EQ section
    BUS_EQ_SECTION_MEMBERS

    // Dynamics or limiter section
    QFrame *frame_limiter;

    // The EQ section as built, and its band strips in band order (band index
    // 0 is band 1).
    BusStrips::EqSection eq;
    QVector<BusStrips::BandStrip> bands;

protected:
    // The button bar with its phase button (and copy button: returned, else
    // nullptr) and spacer.
    QToolButton *setupButtonBar(QWidget *page, int spacing, bool copy);
    // The expand button closes the bar, and the bar goes into the page.
    void closeButtonBar(QBoxLayout *pageLayout, int expandWidth);
    // The scroll area and its contents; returns the contents' row.
    QHBoxLayout *setupScrolledRow(QWidget *parent, QRect contentsGeometry, const char *row);
    void setupEqSection(QBoxLayout *contentsRow, const BusStrips::EqSectionSpec &spec, QWidget **gap);
    void setupLimiterFrame(QSize minimum, QSize maximum);
    // The bar's captions and the EQ section's.
    void retranslateBus(const char *context);
};

class DelayMembers : public Members {
public:
    QToolButton *toolButton_Copy;
    QHBoxLayout *horizontalLayout_24;

    // Delay section
    QFrame *frame_CH;
    QSpacerItem *verticalSpacer;
    QVBoxLayout *verticalLayout_34;
    QHBoxLayout *horizontalLayout_30;
    QLabel *label_T_DELAY_R;
    QLabel *label_Delay_R;
    QSlider *horizontalSlider_Delay_R;
    QVBoxLayout *verticalLayout_30;
    QHBoxLayout *horizontalLayout_28;
    QLabel *label_T_DELAY;
    QLabel *label_Delay;
    QSlider *horizontalSlider_Delay;

    // The EQ section's row, the header column's and the caption column's
    // spacers.
    QHBoxLayout *horizontalLayout_5;
    QSpacerItem *verticalSpacer_2;
    QSpacerItem *verticalSpacer_3;

protected:
    void setupCopyBar(QWidget *page, int spacing);
    void setupScrolledRow(QWidget *parent, QRect contentsGeometry);
    // frame_CH on the scrolled row; returns its layout, to which the form
    // adds what comes before addDelayRows.
    QVBoxLayout *setupDelayFrame(const DelaySectionLook &look);
    // The spacer and the two delay rows, into frame_CH's layout.
    void addDelayRows(QVBoxLayout *layout, const DelaySectionLook &look);
    void setupDelayEq(QSize minimum, QSize maximum, const BusStrips::BandRowSpec &bands);
    void retranslateDelay(const char *context);
};

// The console forms' dynamics section (knee, limiter rows, output gain).
class ConsoleDynamicsMembers {
public:
    BUS_DYNAMICS_MEMBERS
    BusStrips::DynamicsSection dynamics;

protected:
    void setupDynamics(QWidget *frameLimiter, const BusStrips::DynamicsNames &names);
    // The section's layouts and spacers, which each form names its own way.
    void takeDynamicsLayouts(QVBoxLayout *&outer, QSpacerItem *&topSpacer, QHBoxLayout *&columns, QVBoxLayout *&left,
                             QVBoxLayout *&right, QSpacerItem *&rightSpacer, QVBoxLayout *&gainRow) const;
};

}  // namespace BusForm
