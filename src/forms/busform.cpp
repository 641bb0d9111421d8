/*
 * Fills the shared bus-form members from the BusStrips builders: each step builds a piece, copies
 * the returned pointers into the members the forms name, and places the piece. Order matters:
 * setupButtonBar before closeButtonBar, which uses frame and horizontalLayout_2; setupScrolledRow
 * before setupEqSection, setupLimiterFrame and setupDelayFrame, which parent into
 * scrollAreaWidgetContents; setupDelayFrame before addDelayRows. The retranslate steps only set
 * texts, so they need every labelled widget already built.
 */
#include "busform.h"

#include "inputsheets.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

using namespace InputStrips;
using namespace BusStrips;

namespace BusForm {

// Copies the five pointers only; nothing is created, reparented or added to a layout here.
void takeSettingRow(const SettingRow &r, QVBoxLayout *&layout, QHBoxLayout *&line, QLabel *&caption,
                    QLabel *&readout, QSlider *&slider)
{
    layout = r.layout;
    line = r.line;
    caption = r.caption;
    readout = r.readout;
    slider = r.slider;
}

QToolButton *Members::setupButtonBar(QWidget *page, int spacing, bool copy)
{
    const ButtonBar bar = buildButtonBar(page, spacing);
    frame = bar.frame;
    horizontalLayout_2 = bar.row;
    // The bar now holds the copy button when asked for, then phase, then an expanding spacer.
    const CopyPhase buttons = addCopyPhase(bar, copy);
    toolButton_Phase = buttons.phase;
    horizontalSpacer = buttons.spacer;
    return buttons.copy;
}

void Members::closeButtonBar(QBoxLayout *pageLayout, int expandWidth)
{
    // Added after the expanding spacer, so the expand button sits at the bar's right end. The
    // finished bar then goes into the page layout.
    toolButton_Expand =
        toolButton(frame, "toolButton_Expand", QSize(expandWidth, 30), QLatin1String(InputSheet::BlueButton));
    horizontalLayout_2->addWidget(toolButton_Expand);
    pageLayout->addWidget(frame);
}

QHBoxLayout *Members::setupScrolledRow(QWidget *parent, QRect contentsGeometry, const char *row)
{
    const ScrolledRow scrolled = buildScrolledRow(parent, contentsGeometry, row);
    scrollArea = scrolled.area;
    scrollAreaWidgetContents = scrolled.contents;
    return scrolled.row;
}

void Members::setupEqSection(QBoxLayout *contentsRow, const EqSectionSpec &spec, QWidget **gap)
{
    // buildEqSection already adds the frame to contentsRow. takeEqSection copies its parts into
    // the macro-declared members, while eq keeps the whole section for retranslateEqSection.
    eq = buildEqSection(scrollAreaWidgetContents, contentsRow, spec, gap);
    takeEqSection(*this, eq);
    bands = eq.bands;
}

void Members::setupLimiterFrame(QSize minimum, QSize maximum)
{
    // The frame is created but not put into any layout here; the form places it.
    frame_limiter = sectionFrame(scrollAreaWidgetContents, "frame_limiter", minimum, maximum,
                                 InputSheet::faderSection("frame_limiter"));
}

void Members::retranslateBus(const char *context)
{
    // Every source text is looked up under the form's own context, so each form keeps separate
    // translations of the same captions.
    auto tr = [context](const char *s) { return QCoreApplication::translate(context, s); };
    toolButton_Phase->setText(tr("正相"));
    toolButton_Expand->setText(tr("扩展"));
    retranslateEqSection(eq, context);
}

void DelayMembers::setupCopyBar(QWidget *page, int spacing)
{
    // copy is true, so the bar reads copy, phase, spacer, expand.
    toolButton_Copy = setupButtonBar(page, spacing, true);
}

void DelayMembers::setupScrolledRow(QWidget *parent, QRect contentsGeometry)
{
    horizontalLayout_24 = Members::setupScrolledRow(parent, contentsGeometry, "horizontalLayout_24");
}

QVBoxLayout *DelayMembers::setupDelayFrame(const DelaySectionLook &look)
{
    // sheetBreak only appends a line break to the sheet text.
    QString sheet = InputSheet::sectionPanel("frame_CH");
    if (look.sheetBreak)
        sheet += QLatin1Char('\n');
    // Fixed at 230 wide; the height has a minimum from look but no upper limit.
    frame_CH = sectionFrame(scrollAreaWidgetContents, "frame_CH", QSize(230, look.minimumHeight),
                            QSize(230, NoLimit), sheet);
    auto *layout = new QVBoxLayout(frame_CH);
    layout->setObjectName(QLatin1String(look.layout));
    layout->setContentsMargins(5, 5, 5, 5);
    // Needs horizontalLayout_24, so DelayMembers::setupScrolledRow must have run first.
    horizontalLayout_24->addWidget(frame_CH);
    return layout;
}

void DelayMembers::addDelayRows(QVBoxLayout *layout, const DelaySectionLook &look)
{
    // This vertically expanding spacer comes before both rows, so it pushes them to the bottom of
    // frame_CH, below anything the form added first.
    verticalSpacer = vSpacer(20, 74);
    layout->addItem(verticalSpacer);

    const SettingRow right = settingRow(frame_CH, "verticalLayout_34", "horizontalLayout_30", "label_T_DELAY_R",
                                        "label_Delay_R", "horizontalSlider_Delay_R", look.rightMaximum,
                                        look.rightValue, false);
    const SettingRow left = settingRow(frame_CH, "verticalLayout_30", "horizontalLayout_28", "label_T_DELAY",
                                       "label_Delay", "horizontalSlider_Delay", look.leftMaximum, look.leftValue,
                                       false);
    // The right row is added first, so it sits above the left row.
    for (const SettingRow *r : {&right, &left}) {
        // With no labelSheet, both labels keep the ValueLabel sheet settingRow gave them.
        if (look.labelSheet) {
            r->caption->setStyleSheet(QLatin1String(look.labelSheet));
            r->readout->setStyleSheet(QLatin1String(look.labelSheet));
        }
        layout->addLayout(r->layout);
    }
    takeSettingRow(right, verticalLayout_34, horizontalLayout_30, label_T_DELAY_R, label_Delay_R,
                   horizontalSlider_Delay_R);
    takeSettingRow(left, verticalLayout_30, horizontalLayout_28, label_T_DELAY, label_Delay, horizontalSlider_Delay);
}

void DelayMembers::setupDelayEq(QSize minimum, QSize maximum, const BandRowSpec &bandRow)
{
    // No gap widget is requested. The section's row is named horizontalLayout_5, and its row and
    // the two column spacers are then copied out of eq.
    setupEqSection(horizontalLayout_24, {"horizontalLayout_5", minimum, maximum, bandRow}, nullptr);
    horizontalLayout_5 = eq.row;
    verticalSpacer_2 = eq.header.spacer;
    verticalSpacer_3 = eq.captions.spacer;
}

void DelayMembers::retranslateDelay(const char *context)
{
    auto tr = [context](const char *s) { return QCoreApplication::translate(context, s); };
    // Sets the delay section's own texts, then leaves phase, expand and the EQ section to
    // retranslateBus.
    toolButton_Copy->setText(tr("复制"));
    label_T_DELAY_R->setText(tr("延时:"));
    label_Delay_R->setText(tr("L"));
    label_T_DELAY->setText(tr("延时:"));
    label_Delay->setText(tr("R"));
    retranslateBus(context);
}

void ConsoleDynamicsMembers::setupDynamics(QWidget *frameLimiter, const DynamicsNames &names)
{
    // Builds into frameLimiter, so the limiter frame must exist first. takeDynamics copies the
    // parts into the macro-declared members.
    dynamics = buildDynamics(frameLimiter, names);
    takeDynamics(*this, dynamics);
}

void ConsoleDynamicsMembers::takeDynamicsLayouts(QVBoxLayout *&outer, QSpacerItem *&topSpacer, QHBoxLayout *&columns,
                                                 QVBoxLayout *&left, QVBoxLayout *&right, QSpacerItem *&rightSpacer,
                                                 QVBoxLayout *&gainRow) const
{
    outer = dynamics.outer;
    topSpacer = dynamics.topSpacer;
    columns = dynamics.columns;
    left = dynamics.left;
    right = dynamics.right;
    rightSpacer = dynamics.rightSpacer;
    // The output-gain row's layout, which buildDynamics named after names.gainRow.
    gainRow = dynamics.rows[RowOutGain].layout;
}

}  // namespace BusForm
