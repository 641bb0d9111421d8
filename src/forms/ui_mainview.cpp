// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define MAINVIEW_FORM_HEADER "ui_mainview.h"
#include MAINVIEW_FORM_HEADER

#include "chartview.h"
#include "dcombobox.h"
#include "dslider.h"
#include "containersheets.h"
#include "containerstrips.h"
#include "mainviewsheets.h"
#include "vumeter2.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Translation context for this page's own texts, used by tr below.
constexpr char Context[] = "MainView";
// Same value as Qt's QWIDGETSIZE_MAX, the largest widget size, used here to lift a maximum width.
constexpr int NoLimit = 16777215;

QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

// ---- Tables of names -------------------------------------------------------

using ContainerForm::Height;
using ContainerForm::named;

// The same builder creates both strips, so the two strips differ only in the entries of these
// tables: frame name and sheet, layout names, numbers, chooser, buttons, volume label, slider and
// the names of the two VU meter cells. The strings become object names, which connectSlotsByName
// and findChild go by.
const ContainerForm::StripNames InputStrip = {
    "frame", ContainerSheet::InputStripFrame, Height::UpTo, "verticalLayout_frame", "horizontalLayout_frame",
    "verticalLayout_column_frame", "gridLayout_frame", -1, 17, "comboBox_INCH", 18, "toolButton_Input_enter",
    "toolButton_Mute_Input", "toolButton_PFL_Input", "label_Input_Vol", "horizontalSlider_Input",
    {{"gridWidget_54", "gridLayout_gridWidget_54", "widget_157", "vumeter_in_L", "widget_159"},
     {"gridWidget_55", "gridLayout_gridWidget_55", "widget_160", "vumeter_in_R", "widget_162"}}};

// Unlike InputStrip, the output strip's frame uses the StripPanel sheet, the same one as the LED
// panel.
const ContainerForm::StripNames OutputStrip = {
    "frame_3", ContainerSheet::StripPanel, Height::UpTo, "verticalLayout_frame_3", "horizontalLayout_frame_3",
    "verticalLayout_column_frame_3", "gridLayout_frame_3", -1, 20, "comboBox_OUTCH", 13, "toolButton_Output_enter",
    "toolButton_Mute_Output", "toolButton_PFL_Output", "label_Output_Vol", "horizontalSlider_Output",
    {{"gridWidget_56", "gridLayout_gridWidget_56", "widget_163", "vumeter_out_L", "widget_165"},
     {"gridWidget_57", "gridLayout_gridWidget_57", "widget_166", "vumeter_out_R", "widget_168"}}};

// Names of both LED columns: each has a frame, a layout and three bars, and retranslateUi later
// clears the text format of all six bars.
const ContainerForm::LedPanelNames LedPanel = {
    "frame_LR",
    ContainerSheet::StripPanel,
    "horizontalLayout_LR",
    Height::UpTo,
    {"progressBar_L", "progressBar_R"},
    {"verticalLayout_progressBar_L", "verticalLayout_progressBar_R"},
    {{"progressBar_L3", "progressBar_L2", "progressBar_L1"}, {"progressBar_R3", "progressBar_R2", "progressBar_R1"}}};

// ---- Builders of the console form's own parts ------------------------------

QFrame *blackLine(QWidget *parent, const char *name)
{
    // Draws a plain horizontal rule 3 pixels thick: the line and mid-line widths are 3 and the
    // height is fixed at 3, while the NoLimit maximum lets it stretch across its layout cell.
    QFrame *line = named(new QFrame(parent), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(3);
    line->setMidLineWidth(3);
    line->setFixedHeight(3);
    line->setMaximumWidth(NoLimit);
    line->setStyleSheet(QString::fromUtf8(MainViewSheet::BlackLine));
    return line;
}

}  // namespace

void Ui_MainView::setupUi(QWidget *MainView)
{
    if (MainView->objectName().isEmpty())
        MainView->setObjectName(QStringLiteral("MainView"));
    MainView->resize(958, 656);
    // The page sheet and the container's line-edit sheet are joined into one sheet so both cascade
    // to every child of the page.
    MainView->setStyleSheet(QString::fromUtf8(MainViewSheet::Page) + QString::fromUtf8(ContainerSheet::LineEdits));
    verticalLayout = new QVBoxLayout(MainView);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(5, 5, 5, 5);

    // ---- Chart with its corner buttons
    const ContainerForm::ChartFrame chart =
        ContainerForm::buildChartFrame(MainView, "horizontalLayout_EQ", "horizontalLayout_EQ_View");
    // The chart builder returns its frame, its view and their layouts together; they are copied
    // into members here because retranslateUi and the page code use them by name.
    widget_EQ_Frame = chart.frame;
    horizontalLayout_EQ = chart.frameLayout;
    widget_EQ_View = chart.view;
    horizontalLayout_EQ_View = chart.viewLayout;
    // Sets a height step of 300 and no width step for the view.
    widget_EQ_View->setSizeIncrement(0, 300);
    // The RTA button is fixed at 50x25, while the reset button below may grow from 50 to 70 wide
    // at a fixed height of 25. Each goes into its own column, and RTA comes first.
    toolButton_RTA = ContainerForm::chartButton(widget_EQ_View, "toolButton_RTA");
    toolButton_RTA->setFixedSize(50, 25);
    toolButton_RTA->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ContainerForm::addChartButtonColumn(chart, toolButton_RTA, "verticalLayout_RTA");
    toolButton_Reset = ContainerForm::chartButton(widget_EQ_View, "toolButton_Reset");
    toolButton_Reset->setMinimumSize(50, 25);
    toolButton_Reset->setMaximumSize(70, 25);
    toolButton_Reset->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ContainerForm::addChartButtonColumn(chart, toolButton_Reset, "verticalLayout_Reset");
    verticalLayout->addWidget(widget_EQ_Frame);

    // ---- Strip row
    horizontalLayout_strips = new QHBoxLayout();
    horizontalLayout_strips->setObjectName(QStringLiteral("horizontalLayout_strips"));
    horizontalLayout_strips->setSpacing(2);
    // SetFixedSize holds the row at its size hint, so the strips and the centre panel keep their
    // natural widths instead of stretching with the page.
    horizontalLayout_strips->setSizeConstraint(QLayout::SetFixedSize);

    // The lambda captures this and MainView by reference and builds the centre panel only when
    // buildStripRow calls it, so the centre members are unset until then.
    const ContainerForm::StripRow strips = ContainerForm::buildStripRow(
        MainView, horizontalLayout_strips, InputStrip, OutputStrip, LedPanel, [&] { return setupCentre(MainView); });
    // Copies the strips, choosers, buttons, meters and LED bars into this form's members; the LED
    // panel's layout is taken separately below.
    ContainerForm::takeStripRow(*this, strips);
    horizontalLayout_LR = strips.leds.panelLayout;

    verticalLayout->addLayout(horizontalLayout_strips);

    // Must follow takeStripRow because it writes texts into the strip buttons, the choosers and
    // the LED bars.
    retranslateUi(MainView);
    QMetaObject::connectSlotsByName(MainView);
}

// Centre panel: title bar above the page host.
QWidget *Ui_MainView::setupCentre(QWidget *MainView)
{
    // At least 690 wide and at most 380 tall; its sheet joins the centre-panel look with the
    // item-chooser look.
    widget_view = named(new QWidget(MainView), "widget_view");
    widget_view->setMinimumWidth(690);
    widget_view->setMaximumHeight(380);
    widget_view->setStyleSheet(QString::fromUtf8(MainViewSheet::CentrePanel) + QString::fromUtf8(ContainerSheet::ItemChooser));
    // Zero spacing puts the title bar directly on top of the control area.
    verticalLayout_view = new QVBoxLayout(widget_view);
    verticalLayout_view->setObjectName(QStringLiteral("verticalLayout_view"));
    verticalLayout_view->setSpacing(0);
    verticalLayout_view->setContentsMargins(0, 0, 0, 0);

    // The title bar is 30 to 36 tall and holds, left to right, three rules, the home button, the
    // title and three more rules, 10 pixels apart with 3-pixel margins at top and bottom.
    widget = named(new QWidget(widget_view), "widget");
    widget->setMinimumHeight(30);
    widget->setMaximumHeight(36);
    horizontalLayout_title = new QHBoxLayout(widget);
    horizontalLayout_title->setObjectName(QStringLiteral("horizontalLayout_title"));
    horizontalLayout_title->setSpacing(10);
    horizontalLayout_title->setContentsMargins(0, 3, 0, 3);
    // Kept only as a local: once addLayout runs, horizontalLayout_title owns it, and no member
    // refers to it.
    auto *linesLeft = new QVBoxLayout();
    linesLeft->setObjectName(QStringLiteral("verticalLayout_lines_left"));
    linesLeft->setSpacing(10);
    line_9 = blackLine(widget, "line_9");
    line_10 = blackLine(widget, "line_10");
    line_11 = blackLine(widget, "line_11");
    linesLeft->addWidget(line_9);
    linesLeft->addWidget(line_10);
    linesLeft->addWidget(line_11);
    horizontalLayout_title->addLayout(linesLeft);
    // At most 30x30 with a 30x30 icon; retranslateUi clears its text so only the icon shows.
    pushButton_home = named(new QPushButton(widget), "pushButton_home");
    pushButton_home->setMinimumHeight(30);
    pushButton_home->setMaximumSize(30, 30);
    pushButton_home->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    pushButton_home->setIconSize(QSize(30, 30));
    pushButton_home->setStyleSheet(QString::fromUtf8(MainViewSheet::HomeButton));
    horizontalLayout_title->addWidget(pushButton_home);
    label_title = named(new QLabel(widget), "label_title");
    // Fixed at 150x30 with a 12-point font of weight 75, which is bold on Qt 5's weight scale; if
    // the named family is not installed, Qt substitutes another font.
    label_title->setFixedSize(150, 30);
    QFont titleFont;
    titleFont.setFamily(QString::fromUtf8("方正兰亭黑简体"));
    titleFont.setPointSize(12);
    titleFont.setWeight(75);
    label_title->setFont(titleFont);
    label_title->setAlignment(Qt::AlignCenter);
    label_title->setStyleSheet(QString::fromUtf8(MainViewSheet::Title));
    horizontalLayout_title->addWidget(label_title);
    auto *linesRight = new QVBoxLayout();
    linesRight->setObjectName(QStringLiteral("verticalLayout_lines_right"));
    linesRight->setSpacing(10);
    line_12 = blackLine(widget, "line_12");
    line_13 = blackLine(widget, "line_13");
    line_14 = blackLine(widget, "line_14");
    linesRight->addWidget(line_12);
    linesRight->addWidget(line_13);
    linesRight->addWidget(line_14);
    horizontalLayout_title->addLayout(linesRight);
    verticalLayout_view->addWidget(widget);

    widget_2 = named(new QWidget(widget_view), "widget_2");
    // A one-cell grid with 3-pixel margins; widget_control fills cell 0,0 and is left empty here.
    gridLayout_control = new QGridLayout(widget_2);
    gridLayout_control->setObjectName(QStringLiteral("gridLayout_control"));
    gridLayout_control->setHorizontalSpacing(2);
    gridLayout_control->setVerticalSpacing(0);
    gridLayout_control->setContentsMargins(3, 3, 3, 3);
    widget_control = named(new QWidget(widget_2), "widget_control");
    gridLayout_control->addWidget(widget_control, 0, 0);
    verticalLayout_view->addWidget(widget_2);
    // Returned to the lambda in setupUi, which passes it on to buildStripRow for placing in the
    // row.
    return widget_view;
}

void Ui_MainView::retranslateUi(QWidget *MainView)
{
    MainView->setWindowTitle(tr("Form"));
    toolButton_RTA->setText(tr("RTA"));
    toolButton_Reset->setText(tr("重置"));
    toolButton_Input_enter->setText(tr("进入"));
    toolButton_Output_enter->setText(tr("进入"));
    toolButton_Mute_Input->setText(tr("静音"));
    toolButton_Mute_Output->setText(tr("静音"));
    toolButton_PFL_Input->setText(tr("监听"));
    toolButton_PFL_Output->setText(tr("监听"));
    // The source text ends in a space; translation lookup needs an exact match, so keep the string
    // exactly as it is.
    label_title->setText(tr("通道 "));
    // The volume labels and the home button start with no text.
    label_Input_Vol->setText(QString());
    label_Output_Vol->setText(QString());
    pushButton_home->setText(QString());

    // Placeholder rows; the page refills both choosers per model.
    static const char *const inputRows[18] = {"通道1",   "通道2",   "通道3",   "通道4",   "通道5",   "通道6",
                                              "通道7",   "通道8",   "通道9",   "通道10",  "通道11",  "通道12",
                                              "立体声1", "立体声2", "立体声3", "数字",    "效果1",   "效果2"};
    // Both loops stop at the smaller of the table size and the chooser's item count: with 12 input
    // items only rows 0 to 11 get text, items past row 17 keep theirs, and an empty chooser is
    // left untouched.
    static const char *const outputRows[13] = {"主通道", "辅助1", "辅助2", "辅助3",  "辅助4",  "辅助5", "辅助6",
                                               "辅助7",  "辅助8", "辅助9", "辅助10", "辅助11", "辅助12"};
    for (int row = 0; row < 18 && row < comboBox_INCH->count(); ++row)
        comboBox_INCH->setItemText(row, tr(inputRows[row]));
    for (int row = 0; row < 13 && row < comboBox_OUTCH->count(); ++row)
        comboBox_OUTCH->setItemText(row, tr(outputRows[row]));

    // An empty format hides the percentage text that a progress bar draws by default.
    for (QProgressBar *bar : {progressBar_L3, progressBar_L2, progressBar_L1, progressBar_R3, progressBar_R2,
                              progressBar_R1})
        bar->setFormat(QString());
}
