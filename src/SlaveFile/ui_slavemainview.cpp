// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define SLAVEMAINVIEW_FORM_HEADER "ui_slavemainview.h"
#include SLAVEMAINVIEW_FORM_HEADER

#include "chartview.h"
#include "containersheets.h"
#include "containerstrips.h"
#include "dcombobox.h"
#include "dslider.h"
#include "vumeter2.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Translation context for every text of this form: tr() below passes it to
// QCoreApplication::translate.
constexpr char Context[] = "Slavemainview";
// Same value as Qt's QWIDGETSIZE_MAX, so using it as a maximum width lifts the width cap.
constexpr int NoLimit = 16777215;

QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

using ContainerForm::Height;
using ContainerForm::named;

// Names and settings of the input strip's widgets and layouts, handed to
// ContainerForm::buildStripRow. The layout and grid names here reappear in the members that
// setupUi copies back from the built row.
const ContainerForm::StripNames InputStrip = {
    "frame", ContainerSheet::InputStripFrame, Height::Fixed, "verticalLayout_4", "horizontalLayout_3", "verticalLayout",
    "gridLayout_74", 0, 17, "comboBox_INCH", 18, "toolButton_Input_enter", "toolButton_Mute_Input",
    "toolButton_PFL_Input", "label_Input_Vol", "horizontalSlider_Input",
    {{"gridWidget_54", "gridLayout_91", "widget_157", "vumeter_in_L", "widget_159"},
     {"gridWidget_55", "gridLayout_92", "widget_160", "vumeter_in_R", "widget_162"}}};

// Same shape as InputStrip for the output strip. Its frame takes the StripPanel sheet instead of
// InputStripFrame.
const ContainerForm::StripNames OutputStrip = {
    "frame_3", ContainerSheet::StripPanel, Height::Fixed, "verticalLayout_5", "horizontalLayout_4", "verticalLayout_2",
    "gridLayout_75", 0, 20, "comboBox_OUTCH", 8, "toolButton_Output_enter", "toolButton_Mute_Output",
    "toolButton_PFL_Output", "label_Output_Vol", "horizontalSlider_Output",
    {{"gridWidget_56", "gridLayout_93", "widget_163", "vumeter_out_L", "widget_165"},
     {"gridWidget_57", "gridLayout_94", "widget_166", "vumeter_out_R", "widget_168"}}};

// Two frames, L and R, each with its own vertical layout and three bars. These six bars are the
// ones whose format retranslateUi clears.
const ContainerForm::LedPanelNames LedPanel = {
    "frame_LR",
    ContainerSheet::StripPanel,
    "horizontalLayout_17",
    Height::Fixed,
    {"progressBar_L", "progressBar_R"},
    {"verticalLayout_7", "verticalLayout_8"},
    {{"progressBar_L3", "progressBar_L2", "progressBar_L1"}, {"progressBar_R3", "progressBar_R2", "progressBar_R1"}}};

// Placeholder rows; the container refills both choosers for its unit.
const char *const InputRows[18] = {"通道1",  "通道2",  "通道3",   "通道4",   "通道5",   "通道6",
                                   "通道7",  "通道8",  "通道9",   "通道10",  "通道11",  "通道12",
                                   "立体声1", "立体声2", "立体声3", "数字",    "效果1",   "效果2"};
// Eight placeholder texts for comboBox_OUTCH. retranslateUi writes only the rows that the chooser
// actually has.
const char *const OutputRows[8] = {"编组1", "编组2", "编组3", "编组4", "编组5", "编组6", "编组7", "编组8"};

}  // namespace

// Builds top-down: root layout, chart frame, strip row, then the texts and the by-name slot
// connections. The connections come last because connectSlotsByName only finds children that
// already exist with their names set.
void Ui_Slavemainview::setupUi(QWidget *Slavemainview)
{
    ContainerForm::initImages();
    // A widget that already has a name keeps it; only an unnamed one gets the default.
    if (Slavemainview->objectName().isEmpty())
        Slavemainview->setObjectName(QStringLiteral("Slavemainview"));
    Slavemainview->resize(958, 656);
    // Set on the top widget, so the sheet cascades to every child built below.
    Slavemainview->setStyleSheet(QString::fromUtf8(ContainerSheet::LineEdits));
    verticalLayout_3 = new QVBoxLayout(Slavemainview);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(2);
    verticalLayout_3->setContentsMargins(5, 5, 5, 5);

    // ---- Chart with the reset button in its bottom-right corner
    const ContainerForm::ChartFrame chart =
        ContainerForm::buildChartFrame(Slavemainview, "horizontalLayout", "horizontalLayout_5");
    // The chart builder's pieces are copied into the form's members so that code using the member
    // names reaches them.
    widget_EQ_Frame = chart.frame;
    horizontalLayout = chart.frameLayout;
    widget_EQ_View = chart.view;
    horizontalLayout_5 = chart.viewLayout;
    horizontalSpacer = chart.spacer;
    // The reset button is a child of the chart view, so it sits inside the chart.
    // addChartButtonColumn then stacks it with a spacer it stores through &verticalSpacer.
    toolButton_Reset = ContainerForm::chartButton(widget_EQ_View, "toolButton_Reset");
    toolButton_Reset->setFixedSize(50, 25);
    toolButton_Reset->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    verticalLayout_6 = ContainerForm::addChartButtonColumn(chart, toolButton_Reset, "verticalLayout_6", &verticalSpacer);
    verticalLayout_3->addWidget(widget_EQ_Frame);

    // ---- Strip row: input strip, page area, output strip, LED display
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(2);

    // The lambda builds the page area when the builder asks for it. It captures by reference, so
    // it writes the form's widget_control member.
    const ContainerForm::StripRow strips =
        ContainerForm::buildStripRow(Slavemainview, horizontalLayout_2, InputStrip, OutputStrip, LedPanel, [&] {
            widget_control = named(new QWidget(Slavemainview), "widget_control");
            // At least 690 px wide with no upper limit, and a fixed 380 px high. The two sheets
            // are concatenated so both apply to the area and its children.
            widget_control->setMinimumWidth(690);
            widget_control->setMaximumWidth(NoLimit);
            widget_control->setFixedHeight(380);
            widget_control->setStyleSheet(QString::fromUtf8(ContainerSheet::UnitPageArea)
                                          + QString::fromUtf8(ContainerSheet::ItemChooser));
            return widget_control;
        });
    // The widget members used by retranslateUi, such as comboBox_INCH and the progress bars, are
    // set nowhere else in setupUi, so they come from this call.
    ContainerForm::takeStripRow(*this, strips);
    // The layouts this form names too.
    verticalLayout_4 = strips.input.outerLayout;
    horizontalLayout_3 = strips.input.bodyLayout;
    verticalLayout = strips.input.columnLayout;
    gridLayout_74 = strips.input.faderGrid;
    // Index 0 is the left meter column's grid and index 1 the right, in the order of the L and R
    // entries in the strip names.
    gridLayout_91 = strips.input.columnGrid[0];
    gridLayout_92 = strips.input.columnGrid[1];
    verticalLayout_5 = strips.output.outerLayout;
    horizontalLayout_4 = strips.output.bodyLayout;
    verticalLayout_2 = strips.output.columnLayout;
    gridLayout_75 = strips.output.faderGrid;
    gridLayout_93 = strips.output.columnGrid[0];
    gridLayout_94 = strips.output.columnGrid[1];
    horizontalLayout_17 = strips.leds.panelLayout;
    verticalLayout_7 = strips.leds.columnLayout[0];
    verticalLayout_8 = strips.leds.columnLayout[1];

    // Added after the chart frame, so the strip row sits below the chart in verticalLayout_3.
    verticalLayout_3->addLayout(horizontalLayout_2);

    // Must follow takeStripRow: retranslateUi dereferences the choosers, buttons and bars it
    // filled in.
    retranslateUi(Slavemainview);
    QMetaObject::connectSlotsByName(Slavemainview);
}

void Ui_Slavemainview::retranslateUi(QWidget *Slavemainview)
{
    Slavemainview->setWindowTitle(tr("Form"));
    toolButton_Reset->setText(tr("重置"));
    // Bounded by both the table size and the chooser's row count. For example, a chooser with 12
    // rows gets only rows 0–11 rewritten, and one with more than 18 keeps its extra rows.
    for (int row = 0; row < 18 && row < comboBox_INCH->count(); ++row)
        comboBox_INCH->setItemText(row, tr(InputRows[row]));
    for (int row = 0; row < 8 && row < comboBox_OUTCH->count(); ++row)
        comboBox_OUTCH->setItemText(row, tr(OutputRows[row]));
    toolButton_Input_enter->setText(tr("进入"));
    toolButton_Mute_Input->setText(tr("静音"));
    toolButton_PFL_Input->setText(tr("监听"));
    toolButton_Output_enter->setText(tr("进入"));
    toolButton_Mute_Output->setText(tr("静音"));
    toolButton_PFL_Output->setText(tr("监听"));
    // An empty label text and an empty bar format show nothing until other code writes a value.
    label_Input_Vol->setText(QString());
    label_Output_Vol->setText(QString());
    for (QProgressBar *bar : {progressBar_L3, progressBar_L2, progressBar_L1, progressBar_R3, progressBar_R2,
                              progressBar_R1})
        bar->setFormat(QString());
}
