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

constexpr char Context[] = "Slavemainview";
constexpr int NoLimit = 16777215;

QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

using ContainerForm::Height;
using ContainerForm::named;

const ContainerForm::StripNames InputStrip = {
    "frame", ContainerSheet::InputStripFrame, Height::Fixed, "verticalLayout_4", "horizontalLayout_3", "verticalLayout",
    "gridLayout_74", 0, 17, "comboBox_INCH", 18, "toolButton_Input_enter", "toolButton_Mute_Input",
    "toolButton_PFL_Input", "label_Input_Vol", "horizontalSlider_Input",
    {{"gridWidget_54", "gridLayout_91", "widget_157", "vumeter_in_L", "widget_159"},
     {"gridWidget_55", "gridLayout_92", "widget_160", "vumeter_in_R", "widget_162"}}};

const ContainerForm::StripNames OutputStrip = {
    "frame_3", ContainerSheet::StripPanel, Height::Fixed, "verticalLayout_5", "horizontalLayout_4", "verticalLayout_2",
    "gridLayout_75", 0, 20, "comboBox_OUTCH", 8, "toolButton_Output_enter", "toolButton_Mute_Output",
    "toolButton_PFL_Output", "label_Output_Vol", "horizontalSlider_Output",
    {{"gridWidget_56", "gridLayout_93", "widget_163", "vumeter_out_L", "widget_165"},
     {"gridWidget_57", "gridLayout_94", "widget_166", "vumeter_out_R", "widget_168"}}};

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
const char *const OutputRows[8] = {"编组1", "编组2", "编组3", "编组4", "编组5", "编组6", "编组7", "编组8"};

}  // namespace

void Ui_Slavemainview::setupUi(QWidget *Slavemainview)
{
    ContainerForm::initImages();
    if (Slavemainview->objectName().isEmpty())
        Slavemainview->setObjectName(QStringLiteral("Slavemainview"));
    Slavemainview->resize(958, 656);
    Slavemainview->setStyleSheet(QString::fromUtf8(ContainerSheet::LineEdits));
    verticalLayout_3 = new QVBoxLayout(Slavemainview);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(2);
    verticalLayout_3->setContentsMargins(5, 5, 5, 5);

    // ---- Chart with the reset button in its bottom-right corner
    widget_EQ_Frame = named(new QWidget(Slavemainview), "widget_EQ_Frame");
    widget_EQ_Frame->setMinimumHeight(200);
    widget_EQ_Frame->setStyleSheet(QString::fromUtf8(ContainerSheet::ChartFrame));
    horizontalLayout = new QHBoxLayout(widget_EQ_Frame);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);
    widget_EQ_View = named(new Chartview(widget_EQ_Frame), "widget_EQ_View");
    widget_EQ_View->setMinimumSize(0, 0);
    widget_EQ_View->setMaximumSize(NoLimit, NoLimit);
    widget_EQ_View->setStyleSheet(QString::fromUtf8(ContainerSheet::ChartBackground));
    horizontalLayout_5 = new QHBoxLayout(widget_EQ_View);
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout_5->setContentsMargins(-1, -1, 20, 25);
    horizontalSpacer = new QSpacerItem(840, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_5->addItem(horizontalSpacer);
    verticalLayout_6 = new QVBoxLayout();
    verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_6->addItem(verticalSpacer);
    toolButton_Reset = named(new QToolButton(widget_EQ_View), "toolButton_Reset");
    toolButton_Reset->setFixedSize(50, 25);
    toolButton_Reset->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont resetFont;
    resetFont.setPointSize(11);
    resetFont.setBold(true);
    toolButton_Reset->setFont(resetFont);
    toolButton_Reset->setStyleSheet(QString::fromUtf8(ContainerSheet::ChartButton));
    verticalLayout_6->addWidget(toolButton_Reset);
    horizontalLayout_5->addLayout(verticalLayout_6);
    horizontalLayout->addWidget(widget_EQ_View);
    verticalLayout_3->addWidget(widget_EQ_Frame);

    // ---- Strip row: input strip, page area, output strip, LED display
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(2);

    const ContainerForm::StripWidgets in = ContainerForm::buildStrip(Slavemainview, InputStrip);
    frame = in.frame;
    verticalLayout_4 = in.outerLayout;
    comboBox_INCH = in.combo;
    horizontalLayout_3 = in.bodyLayout;
    verticalLayout = in.columnLayout;
    toolButton_Input_enter = in.enter;
    toolButton_Mute_Input = in.mute;
    toolButton_PFL_Input = in.pfl;
    label_Input_Vol = in.readout;
    gridLayout_74 = in.faderGrid;
    horizontalSlider_Input = in.fader;
    gridWidget_54 = in.column[0];
    gridLayout_91 = in.columnGrid[0];
    widget_157 = in.top[0];
    vumeter_in_L = in.meter[0];
    widget_159 = in.bottom[0];
    gridWidget_55 = in.column[1];
    gridLayout_92 = in.columnGrid[1];
    widget_160 = in.top[1];
    vumeter_in_R = in.meter[1];
    widget_162 = in.bottom[1];
    horizontalLayout_2->addWidget(frame);

    widget_control = named(new QWidget(Slavemainview), "widget_control");
    widget_control->setMinimumWidth(690);
    widget_control->setMaximumWidth(NoLimit);
    widget_control->setFixedHeight(380);
    widget_control->setStyleSheet(QString::fromUtf8(ContainerSheet::UnitPageArea)
                                  + QString::fromUtf8(ContainerSheet::ItemChooser));
    horizontalLayout_2->addWidget(widget_control);

    const ContainerForm::StripWidgets out = ContainerForm::buildStrip(Slavemainview, OutputStrip);
    frame_3 = out.frame;
    verticalLayout_5 = out.outerLayout;
    comboBox_OUTCH = out.combo;
    horizontalLayout_4 = out.bodyLayout;
    verticalLayout_2 = out.columnLayout;
    toolButton_Output_enter = out.enter;
    toolButton_Mute_Output = out.mute;
    toolButton_PFL_Output = out.pfl;
    label_Output_Vol = out.readout;
    gridLayout_75 = out.faderGrid;
    horizontalSlider_Output = out.fader;
    gridWidget_56 = out.column[0];
    gridLayout_93 = out.columnGrid[0];
    widget_163 = out.top[0];
    vumeter_out_L = out.meter[0];
    widget_165 = out.bottom[0];
    gridWidget_57 = out.column[1];
    gridLayout_94 = out.columnGrid[1];
    widget_166 = out.top[1];
    vumeter_out_R = out.meter[1];
    widget_168 = out.bottom[1];
    horizontalLayout_2->addWidget(frame_3);

    const ContainerForm::LedPanelWidgets leds = ContainerForm::buildLedPanel(Slavemainview, LedPanel);
    frame_LR = leds.panel;
    horizontalLayout_17 = leds.panelLayout;
    progressBar_L = leds.column[0];
    verticalLayout_7 = leds.columnLayout[0];
    progressBar_R = leds.column[1];
    verticalLayout_8 = leds.columnLayout[1];
    progressBar_L3 = leds.bars[0][0];
    progressBar_L2 = leds.bars[0][1];
    progressBar_L1 = leds.bars[0][2];
    progressBar_R3 = leds.bars[1][0];
    progressBar_R2 = leds.bars[1][1];
    progressBar_R1 = leds.bars[1][2];
    horizontalLayout_2->addWidget(frame_LR);

    verticalLayout_3->addLayout(horizontalLayout_2);

    retranslateUi(Slavemainview);
    QMetaObject::connectSlotsByName(Slavemainview);
}

void Ui_Slavemainview::retranslateUi(QWidget *Slavemainview)
{
    Slavemainview->setWindowTitle(tr("Form"));
    toolButton_Reset->setText(tr("重置"));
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
    label_Input_Vol->setText(QString());
    label_Output_Vol->setText(QString());
    for (QProgressBar *bar : {progressBar_L3, progressBar_L2, progressBar_L1, progressBar_R3, progressBar_R2,
                              progressBar_R1})
        bar->setFormat(QString());
}
