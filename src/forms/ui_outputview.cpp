// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define OUTPUTVIEW_FORM_HEADER "ui_outputview.h"
#include OUTPUTVIEW_FORM_HEADER

#include "bussheets.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

using namespace InputStrips;
using namespace BusStrips;

namespace {
constexpr char Context[] = "OutputView";

QString tr(const char *source) { return QCoreApplication::translate(Context, source); }
}  // namespace

void Ui_OutputView::setupUi(QWidget *OutputView)
{
    if (OutputView->objectName().isEmpty())
        OutputView->setObjectName(QStringLiteral("OutputView"));
    OutputView->resize(858, 339);
    OutputView->setMinimumSize(769, 0);
    OutputView->setMaximumSize(NoLimit, NoLimit);

    verticalLayout = new QVBoxLayout(OutputView);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    setupTopBar(OutputView);

    frame_19 = styledFrame(OutputView, "frame_19");
    horizontalLayout = new QHBoxLayout(frame_19);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    frame_18 = styledFrame(frame_19, "frame_18");
    frame_18->setMinimumWidth(92);
    frame_18->setMaximumWidth(92);
    frame_18->setStyleSheet(InputSheet::navigationColumn("frame_18"));
    verticalLayout_29 = new QVBoxLayout(frame_18);
    verticalLayout_29->setObjectName(QStringLiteral("verticalLayout_29"));
    verticalLayout_29->setSpacing(15);
    verticalLayout_29->setContentsMargins(2, 2, 0, 2);
    pushButton_setting = tabButton(frame_18, "pushButton_setting");
    pushButton_EQ = tabButton(frame_18, "pushButton_EQ");
    pushButton_comp = tabButton(frame_18, "pushButton_comp");
    for (QPushButton *b : {pushButton_setting, pushButton_EQ, pushButton_comp})
        verticalLayout_29->addWidget(b);
    horizontalLayout->addWidget(frame_18);

    scrollArea = new QScrollArea(frame_19);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QLatin1String(InputSheet::GreyLabelText));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 2182, 285));
    scrollAreaWidgetContents->setStyleSheet(QLatin1String(InputSheet::BlackCanvas));
    scrollArea->setWidget(scrollAreaWidgetContents);  // placed first: its children are styled once, where they stay
    horizontalLayout_24 = new QHBoxLayout(scrollAreaWidgetContents);
    horizontalLayout_24->setObjectName(QStringLiteral("horizontalLayout_24"));
    horizontalLayout_24->setSpacing(2);
    horizontalLayout_24->setContentsMargins(2, 2, 2, 2);

    setupSettingSection();
    setupEqSection();
    setupDynamicsSection();

    horizontalLayout->addWidget(scrollArea);
    verticalLayout->addWidget(frame_19);

    retranslateUi(OutputView);
    QMetaObject::connectSlotsByName(OutputView);
}

void Ui_OutputView::setupTopBar(QWidget *page)
{
    frame = styledFrame(page, "frame");
    frame->setMinimumHeight(36);
    frame->setMaximumHeight(36);
    horizontalLayout_2 = new QHBoxLayout(frame);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(20);
    horizontalLayout_2->setContentsMargins(10, 0, 10, 0);

    toolButton_Copy = toolButton(frame, "toolButton_Copy", QSize(80, 30), QLatin1String(InputSheet::BlueButton));
    horizontalLayout_2->addWidget(toolButton_Copy);
    toolButton_Phase = toolButton(frame, "toolButton_Phase", QSize(60, 30), QLatin1String(InputSheet::Switch));
    horizontalLayout_2->addWidget(toolButton_Phase);
    horizontalSpacer = hSpacer(100, 20);
    horizontalLayout_2->addItem(horizontalSpacer);

    frame_17 = styledFrame(frame, "frame_17");
    frame_17->setMinimumSize(60, 30);
    frame_17->setMaximumSize(120, 35);
    frame_17->setStyleSheet(QLatin1String(InputSheet::ButtonTray));
    horizontalLayout_10 = new QHBoxLayout(frame_17);
    horizontalLayout_10->setObjectName(QStringLiteral("horizontalLayout_10"));
    horizontalLayout_10->setSpacing(1);
    horizontalLayout_10->setContentsMargins(1, 1, 1, 1);
    toolButton_to_L = toolButton(frame_17, "toolButton_to_L", QSize(50, 30), QLatin1String(InputSheet::Switch));
    toolButton_to_R = toolButton(frame_17, "toolButton_to_R", QSize(50, 30), QLatin1String(InputSheet::Switch));
    horizontalLayout_10->addWidget(toolButton_to_L);
    horizontalLayout_10->addWidget(toolButton_to_R);
    horizontalLayout_2->addWidget(frame_17);

    toolButton_Expand = toolButton(frame, "toolButton_Expand", QSize(50, 30), QLatin1String(InputSheet::BlueButton));
    horizontalLayout_2->addWidget(toolButton_Expand);
    verticalLayout->addWidget(frame);
}

void Ui_OutputView::setupSettingSection()
{
    frame_CH = new QFrame(scrollAreaWidgetContents);
    frame_CH->setObjectName(QStringLiteral("frame_CH"));
    frame_CH->setMinimumWidth(230);
    frame_CH->setMaximumWidth(230);
    frame_CH->setStyleSheet(InputSheet::sectionPanel("frame_CH") + QLatin1Char('\n'));
    verticalLayout_2 = new QVBoxLayout(frame_CH);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(5, 5, 5, 5);

    label_CH = titleLabel(frame_CH, "label_CH", QSize(80, 30), QSize(NoLimit, 30), "", nullptr);
    verticalLayout_2->addWidget(label_CH);
    verticalSpacer = vSpacer(20, 74);
    verticalLayout_2->addItem(verticalSpacer);

    const SettingRow right = settingRow(frame_CH, "verticalLayout_34", "horizontalLayout_30", "label_T_DELAY_R",
                                        "label_Delay_R", "horizontalSlider_Delay_R", 360, 180, false);
    const SettingRow delay = settingRow(frame_CH, "verticalLayout_30", "horizontalLayout_28", "label_T_DELAY",
                                        "label_Delay", "horizontalSlider_Delay", 360, 180, false);
    const SettingRow shift = settingRow(frame_CH, "verticalLayout_31", "horizontalLayout_29", "label_T_MF", "label_MF",
                                        "horizontalSlider_MF", 5, 5, true);
    shift.slider->setPageStep(1);
    for (const SettingRow *r : {&right, &delay, &shift})
        verticalLayout_2->addLayout(r->layout);

    verticalLayout_34 = right.layout;
    horizontalLayout_30 = right.line;
    label_T_DELAY_R = right.caption;
    label_Delay_R = right.readout;
    horizontalSlider_Delay_R = right.slider;
    verticalLayout_30 = delay.layout;
    horizontalLayout_28 = delay.line;
    label_T_DELAY = delay.caption;
    label_Delay = delay.readout;
    horizontalSlider_Delay = delay.slider;
    verticalLayout_31 = shift.layout;
    horizontalLayout_29 = shift.line;
    label_T_MF = shift.caption;
    label_MF = shift.readout;
    horizontalSlider_MF = shift.slider;

    horizontalLayout_24->addWidget(frame_CH);
}

void Ui_OutputView::setupEqSection()
{
    frame_EQ = new QFrame(scrollAreaWidgetContents);
    frame_EQ->setObjectName(QStringLiteral("frame_EQ"));
    frame_EQ->setMinimumWidth(1400);
    frame_EQ->setMaximumWidth(1400);
    frame_EQ->setStyleSheet(InputSheet::sectionPanel("frame_EQ"));
    horizontalLayout_5 = new QHBoxLayout(frame_EQ);
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout_5->setSpacing(10);
    horizontalLayout_5->setContentsMargins(5, 5, 5, 5);

    eqHeader = buildEqHeader(frame_EQ);
    verticalLayout_18 = eqHeader.column;
    horizontalLayout_4 = eqHeader.titleLine;
    label_T_EQ = eqHeader.title;
    toolButton_eq_sw = eqHeader.eqSwitch;
    verticalSpacer_2 = eqHeader.spacer;
    verticalLayout_16 = eqHeader.low.layout;
    horizontalLayout_21 = eqHeader.low.line;
    label_T_HPF = eqHeader.low.caption;
    label_LCut = eqHeader.low.readout;
    comboBox_L = eqHeader.low.combo;
    horizontalSlider_LCut = eqHeader.low.slider;
    verticalLayout_17 = eqHeader.high.layout;
    horizontalLayout_22 = eqHeader.high.line;
    label_T_LPF = eqHeader.high.caption;
    label_HCut = eqHeader.high.readout;
    comboBox_H = eqHeader.high.combo;
    horizontalSlider_HCut = eqHeader.high.slider;
    horizontalLayout_5->addLayout(verticalLayout_18);

    horizontalSpacer_2 = hSpacer(40, 20);
    horizontalLayout_5->addItem(horizontalSpacer_2);

    captions = buildCaptionColumn(frame_EQ);
    verticalLayout_12 = captions.column;
    verticalSpacer_3 = captions.spacer;
    label_T_GAIN = captions.gain;
    label_T_FREQ = captions.freq;
    label_T_Q = captions.q;
    horizontalLayout_5->addLayout(verticalLayout_12);

    bands = buildBandRow(frame_EQ, horizontalLayout_5, auxBandRow, nullptr);
    BUS_BAND_STRIPS_1_15(BUS_BAND_ASSIGN)

    horizontalLayout_24->addWidget(frame_EQ);
}

void Ui_OutputView::setupDynamicsSection()
{
    frame_limiter = new QFrame(scrollAreaWidgetContents);
    frame_limiter->setObjectName(QStringLiteral("frame_limiter"));
    frame_limiter->setMinimumWidth(544);
    frame_limiter->setMaximumWidth(272);
    frame_limiter->setStyleSheet(InputSheet::faderSection("frame_limiter"));

    dynamics = buildDynamics(frame_limiter, {"verticalLayout_4", 5, "horizontalLayout_3", "verticalLayout_3",
                                             "verticalLayout_32", "verticalLayout_23"});
    verticalLayout_4 = dynamics.outer;
    horizontalLayout_12 = dynamics.header;
    label_T_COMP = dynamics.title;
    toolButton_compType1 = dynamics.knee[0];
    toolButton_compType2 = dynamics.knee[1];
    toolButton_compType3 = dynamics.knee[2];
    horizontalSpacer_3 = dynamics.headerSpacer;
    toolButton_comp_sw = dynamics.compSwitch;
    verticalSpacer_4 = dynamics.topSpacer;
    horizontalLayout_3 = dynamics.columns;
    verticalLayout_3 = dynamics.left;
    verticalLayout_32 = dynamics.right;
    verticalSpacer_5 = dynamics.rightSpacer;
    const FaderRow *rows = dynamics.rows;
    verticalLayout_19 = rows[RowAttack].layout;
    horizontalLayout_13 = rows[RowAttack].line;
    label_T_ATTACK = rows[RowAttack].caption;
    label_Start_time = rows[RowAttack].readout;
    horizontalSlider_Start_time = rows[RowAttack].slider;
    verticalLayout_20 = rows[RowRelease].layout;
    horizontalLayout_14 = rows[RowRelease].line;
    label_T_RELEASE = rows[RowRelease].caption;
    label_release = rows[RowRelease].readout;
    horizontalSlider_release = rows[RowRelease].slider;
    verticalLayout_21 = rows[RowThreshold].layout;
    horizontalLayout_15 = rows[RowThreshold].line;
    label_T_LIMIT = rows[RowThreshold].caption;
    label_Limiter = rows[RowThreshold].readout;
    horizontalSlider_Limiter = rows[RowThreshold].slider;
    verticalLayout_22 = rows[RowRatio].layout;
    horizontalLayout_16 = rows[RowRatio].line;
    label_T_RATIO = rows[RowRatio].caption;
    label_ratio = rows[RowRatio].readout;
    horizontalSlider_ratio = rows[RowRatio].slider;
    verticalLayout_23 = rows[RowOutGain].layout;
    horizontalLayout_18 = rows[RowOutGain].line;
    label_T_GAIN_3 = rows[RowOutGain].caption;
    label_Gain_Comp = rows[RowOutGain].readout;
    horizontalSlider_CompGain = rows[RowOutGain].slider;

    horizontalLayout_24->addWidget(frame_limiter);
}

void Ui_OutputView::retranslateUi(QWidget *OutputView)
{
    OutputView->setWindowTitle(tr("Form"));
    toolButton_Copy->setText(tr("复制"));
    toolButton_Phase->setText(tr("正相"));
    toolButton_to_L->setText(tr("L"));
    toolButton_to_R->setText(tr("R"));
    toolButton_Expand->setText(tr("扩展"));
    pushButton_setting->setText(tr("通道设定"));
    pushButton_EQ->setText(tr("均衡器"));
    pushButton_comp->setText(tr("压限器"));

    label_CH->setText(tr("通道设定"));
    label_T_DELAY_R->setText(tr("延时:"));
    label_Delay_R->setText(tr("L"));
    label_T_DELAY->setText(tr("延时:"));
    label_Delay->setText(tr("R"));
    label_T_MF->setText(tr("移频:"));
    label_MF->setText(tr("R"));

    retranslateEqHeader(eqHeader, Context);
    retranslateCaptionColumn(captions, Context);
    retranslateBandRow(bands, Context);
    retranslateDynamics(dynamics, Context);
}
