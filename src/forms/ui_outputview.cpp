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

    const TabColumn tabs = buildTabColumn(frame_19, "frame_18", "verticalLayout_29",
                                          {"pushButton_setting", "pushButton_EQ", "pushButton_comp"});
    frame_18 = tabs.frame;
    verticalLayout_29 = tabs.column;
    pushButton_setting = tabs.buttons[0];
    pushButton_EQ = tabs.buttons[1];
    pushButton_comp = tabs.buttons[2];
    horizontalLayout->addWidget(frame_18);

    const ScrolledRow scrolled = buildScrolledRow(frame_19, QRect(0, 0, 2182, 285), "horizontalLayout_24");
    scrollArea = scrolled.area;
    scrollAreaWidgetContents = scrolled.contents;
    horizontalLayout_24 = scrolled.row;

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
    const ButtonBar bar = buildButtonBar(page, 20);
    frame = bar.frame;
    horizontalLayout_2 = bar.row;
    const CopyPhase buttons = addCopyPhase(bar, true);
    toolButton_Copy = buttons.copy;
    toolButton_Phase = buttons.phase;
    horizontalSpacer = buttons.spacer;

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
    frame_CH = sectionFrame(scrollAreaWidgetContents, "frame_CH", QSize(230, 0), QSize(230, NoLimit),
                            InputSheet::sectionPanel("frame_CH") + QLatin1Char('\n'));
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
    eq = buildEqSection(scrollAreaWidgetContents, horizontalLayout_24,
                        {"horizontalLayout_5", QSize(1400, 0), QSize(1400, NoLimit), auxBandRow}, nullptr);
    takeEqSection(*this, eq);
    horizontalLayout_5 = eq.row;
    verticalSpacer_2 = eq.header.spacer;
    verticalSpacer_3 = eq.captions.spacer;
    bands = eq.bands;
    BUS_BAND_STRIPS_1_15(BUS_BAND_ASSIGN)
}

void Ui_OutputView::setupDynamicsSection()
{
    frame_limiter = sectionFrame(scrollAreaWidgetContents, "frame_limiter", QSize(544, 0), QSize(272, NoLimit),
                                 InputSheet::faderSection("frame_limiter"));

    dynamics = buildDynamics(frame_limiter, {"verticalLayout_4", 5, "horizontalLayout_3", "verticalLayout_3",
                                             "verticalLayout_32", "verticalLayout_23"});
    takeDynamics(*this, dynamics);
    verticalLayout_4 = dynamics.outer;
    verticalSpacer_4 = dynamics.topSpacer;
    horizontalLayout_3 = dynamics.columns;
    verticalLayout_3 = dynamics.left;
    verticalLayout_32 = dynamics.right;
    verticalSpacer_5 = dynamics.rightSpacer;
    verticalLayout_23 = dynamics.rows[RowOutGain].layout;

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

    retranslateEqSection(eq, Context);
    retranslateDynamics(dynamics, Context);
}
