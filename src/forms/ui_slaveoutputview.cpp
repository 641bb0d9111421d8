// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define SLAVEOUTPUTVIEW_FORM_HEADER "ui_slaveoutputview.h"
#include SLAVEOUTPUTVIEW_FORM_HEADER

#include "bussheets.h"
#include "containersheets.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

using namespace InputStrips;
using namespace BusStrips;

namespace {
constexpr char Context[] = "SlaveOutputView";

QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

constexpr char RuleLook[] = "color: rgb(0, 0, 0);";
constexpr char TitleLook[] = "QLabel\n{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n}";
constexpr char DelayLabelLook[] = "QLabel{\n\tborder:0px;\n\tcolor:rgb(150,150,150);\n\tborder-radius:0px;\n}\n";

}  // namespace

void Ui_SlaveOutputView::setupUi(QWidget *SlaveOutputView)
{
    if (SlaveOutputView->objectName().isEmpty())
        SlaveOutputView->setObjectName(QStringLiteral("SlaveOutputView"));
    SlaveOutputView->resize(859, 380);
    SlaveOutputView->setMinimumSize(769, 380);
    SlaveOutputView->setMaximumSize(NoLimit, 380);

    verticalLayout_3 = new QVBoxLayout(SlaveOutputView);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(2);
    verticalLayout_3->setContentsMargins(5, 5, 5, 2);

    setupTitleRow(SlaveOutputView);
    setupButtonBar(SlaveOutputView);

    const ScrolledRow scrolled = buildScrolledRow(SlaveOutputView, QRect(0, 0, 1660, 276), "horizontalLayout_24");
    scrollArea = scrolled.area;
    scrollAreaWidgetContents = scrolled.contents;
    horizontalLayout_24 = scrolled.row;
    scrollArea->setMinimumSize(0, 295);
    scrollArea->setMaximumSize(NoLimit, 295);
    scrollAreaWidgetContents->setMinimumSize(0, 275);

    setupDelaySection();
    setupEqSection();
    setupLimiterSection();

    verticalLayout_3->addWidget(scrollArea);

    retranslateUi(SlaveOutputView);
    QMetaObject::connectSlotsByName(SlaveOutputView);
}

void Ui_SlaveOutputView::setupTitleRow(QWidget *page)
{
    const TitleRow t = buildTitleRow(page, {"horizontalLayout", "verticalLayout", "verticalLayout_2", RuleLook, TitleLook});
    horizontalLayout = t.row;
    verticalLayout = t.left;
    verticalLayout_2 = t.right;
    takeTitleRow(*this, t);
    verticalLayout_3->addLayout(horizontalLayout);
}

void Ui_SlaveOutputView::setupButtonBar(QWidget *page)
{
    const ButtonBar bar = buildButtonBar(page, 5);
    frame = bar.frame;
    horizontalLayout_2 = bar.row;
    const CopyPhase buttons = addCopyPhase(bar, true);
    toolButton_Copy = buttons.copy;
    toolButton_Phase = buttons.phase;
    horizontalSpacer = buttons.spacer;
    toolButton_ToPFLS_SW =
        toolButton(frame, "toolButton_ToPFLS_SW", QSize(75, 30), QLatin1String(ContainerSheet::StripPfl));
    toolButton_ToPFLS_SW->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    horizontalLayout_2->addWidget(toolButton_ToPFLS_SW);
    toolButton_Expand = toolButton(frame, "toolButton_Expand", QSize(50, 30), QLatin1String(InputSheet::BlueButton));
    horizontalLayout_2->addWidget(toolButton_Expand);
    verticalLayout_3->addWidget(frame);
}

void Ui_SlaveOutputView::setupDelaySection()
{
    frame_CH = sectionFrame(scrollAreaWidgetContents, "frame_CH", QSize(230, 275), QSize(230, NoLimit),
                            InputSheet::sectionPanel("frame_CH"));
    verticalLayout_33 = new QVBoxLayout(frame_CH);
    verticalLayout_33->setObjectName(QStringLiteral("verticalLayout_33"));
    verticalLayout_33->setContentsMargins(5, 5, 5, 5);
    verticalSpacer = vSpacer(20, 74);
    verticalLayout_33->addItem(verticalSpacer);

    const SettingRow right = settingRow(frame_CH, "verticalLayout_34", "horizontalLayout_30", "label_T_DELAY_R",
                                        "label_Delay_R", "horizontalSlider_Delay_R", 100, 50, false);
    const SettingRow delay = settingRow(frame_CH, "verticalLayout_30", "horizontalLayout_28", "label_T_DELAY",
                                        "label_Delay", "horizontalSlider_Delay", 100, 10, false);
    for (const SettingRow *r : {&right, &delay}) {
        r->caption->setStyleSheet(QLatin1String(DelayLabelLook));
        r->readout->setStyleSheet(QLatin1String(DelayLabelLook));
        verticalLayout_33->addLayout(r->layout);
    }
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

    horizontalLayout_24->addWidget(frame_CH);
}

void Ui_SlaveOutputView::setupEqSection()
{
    eq = buildEqSection(scrollAreaWidgetContents, horizontalLayout_24,
                        {"horizontalLayout_5", QSize(1150, 275), QSize(1150, NoLimit), unitOutputBandRow}, nullptr);
    takeEqSection(*this, eq);
    horizontalLayout_5 = eq.row;
    verticalSpacer_2 = eq.header.spacer;
    verticalSpacer_3 = eq.captions.spacer;
    bands = eq.bands;
    BUS_BAND_STRIPS_1_11(BUS_BAND_ASSIGN)
}

void Ui_SlaveOutputView::setupLimiterSection()
{
    frame_limiter = sectionFrame(scrollAreaWidgetContents, "frame_limiter", QSize(272, 275), QSize(292, NoLimit),
                                 InputSheet::faderSection("frame_limiter"));

    limiter = buildLimiter(frame_limiter, "verticalLayout_23", "horizontalLayout_26", 5);
    verticalLayout_23 = limiter.outer;
    horizontalLayout_26 = limiter.header;
    label_T_COMP = limiter.title;
    toolButton_comp_sw = limiter.compSwitch;
    verticalSpacer_4 = limiter.topSpacer;
    takeLimiterRows(*this, limiter.rows);

    horizontalLayout_24->addWidget(frame_limiter);
}

void Ui_SlaveOutputView::retranslateUi(QWidget *SlaveOutputView)
{
    SlaveOutputView->setWindowTitle(tr("Form"));
    label_title->setText(tr("输出"));
    toolButton_Copy->setText(tr("复制"));
    toolButton_Phase->setText(tr("正相"));
    toolButton_ToPFLS_SW->setText(tr("从机监听"));
    toolButton_Expand->setText(tr("扩展"));
    label_T_DELAY_R->setText(tr("延时:"));
    label_Delay_R->setText(tr("L"));
    label_T_DELAY->setText(tr("延时:"));
    label_Delay->setText(tr("R"));
    retranslateEqSection(eq, Context);
    retranslateLimiter(limiter, Context);
}
