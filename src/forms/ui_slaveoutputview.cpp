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

QFrame *rule(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setMinimumSize(0, 3);
    f->setMaximumSize(NoLimit, 3);
    f->setStyleSheet(QLatin1String(RuleLook));
    f->setFrameShadow(QFrame::Plain);
    f->setLineWidth(3);
    f->setMidLineWidth(3);
    f->setFrameShape(QFrame::HLine);
    return f;
}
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

    scrollArea = new QScrollArea(SlaveOutputView);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setMinimumSize(0, 295);
    scrollArea->setMaximumSize(NoLimit, 295);
    scrollArea->setStyleSheet(QLatin1String(InputSheet::GreyLabelText));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 1660, 276));
    scrollAreaWidgetContents->setMinimumSize(0, 275);
    scrollAreaWidgetContents->setStyleSheet(QLatin1String(InputSheet::BlackCanvas));
    scrollArea->setWidget(scrollAreaWidgetContents);  // placed first: its children are styled once, where they stay
    horizontalLayout_24 = new QHBoxLayout(scrollAreaWidgetContents);
    horizontalLayout_24->setObjectName(QStringLiteral("horizontalLayout_24"));
    horizontalLayout_24->setSpacing(2);
    horizontalLayout_24->setContentsMargins(2, 2, 2, 2);

    setupDelaySection();
    setupEqSection();
    setupLimiterSection();

    verticalLayout_3->addWidget(scrollArea);

    retranslateUi(SlaveOutputView);
    QMetaObject::connectSlotsByName(SlaveOutputView);
}

void Ui_SlaveOutputView::setupTitleRow(QWidget *page)
{
    horizontalLayout = hbox("horizontalLayout");
    verticalLayout = vbox("verticalLayout", 10);
    line_3 = rule(page, "line_3");
    line_4 = rule(page, "line_4");
    line_5 = rule(page, "line_5");
    for (QFrame *f : {line_3, line_4, line_5})
        verticalLayout->addWidget(f);
    horizontalLayout->addLayout(verticalLayout);

    label_title = new QLabel(page);
    label_title->setObjectName(QStringLiteral("label_title"));
    label_title->setMinimumSize(150, 30);
    label_title->setMaximumSize(150, 30);
    QFont font;
    font.setFamily(QStringLiteral("方正兰亭黑简体"));
    font.setPointSize(12);
    font.setBold(true);
    label_title->setFont(font);
    label_title->setStyleSheet(QLatin1String(TitleLook));
    label_title->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(label_title);

    verticalLayout_2 = vbox("verticalLayout_2", 10);
    line_6 = rule(page, "line_6");
    line_7 = rule(page, "line_7");
    line_8 = rule(page, "line_8");
    for (QFrame *f : {line_6, line_7, line_8})
        verticalLayout_2->addWidget(f);
    horizontalLayout->addLayout(verticalLayout_2);
    verticalLayout_3->addLayout(horizontalLayout);
}

void Ui_SlaveOutputView::setupButtonBar(QWidget *page)
{
    frame = styledFrame(page, "frame");
    frame->setMinimumHeight(36);
    frame->setMaximumHeight(36);
    horizontalLayout_2 = new QHBoxLayout(frame);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(5);
    horizontalLayout_2->setContentsMargins(10, 0, 10, 0);

    toolButton_Copy = toolButton(frame, "toolButton_Copy", QSize(80, 30), QLatin1String(InputSheet::BlueButton));
    horizontalLayout_2->addWidget(toolButton_Copy);
    toolButton_Phase = toolButton(frame, "toolButton_Phase", QSize(60, 30), QLatin1String(InputSheet::Switch));
    horizontalLayout_2->addWidget(toolButton_Phase);
    horizontalSpacer = hSpacer(100, 20);
    horizontalLayout_2->addItem(horizontalSpacer);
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
    frame_CH = new QFrame(scrollAreaWidgetContents);
    frame_CH->setObjectName(QStringLiteral("frame_CH"));
    frame_CH->setMinimumSize(230, 275);
    frame_CH->setMaximumSize(230, NoLimit);
    frame_CH->setStyleSheet(InputSheet::sectionPanel("frame_CH"));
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
    frame_EQ = new QFrame(scrollAreaWidgetContents);
    frame_EQ->setObjectName(QStringLiteral("frame_EQ"));
    frame_EQ->setMinimumSize(1150, 275);
    frame_EQ->setMaximumSize(1150, NoLimit);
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

    bands = buildBandRow(frame_EQ, horizontalLayout_5, unitOutputBandRow, nullptr);
    BUS_BAND_STRIPS_1_11(BUS_BAND_ASSIGN)

    horizontalLayout_24->addWidget(frame_EQ);
}

void Ui_SlaveOutputView::setupLimiterSection()
{
    frame_limiter = new QFrame(scrollAreaWidgetContents);
    frame_limiter->setObjectName(QStringLiteral("frame_limiter"));
    frame_limiter->setMinimumSize(272, 275);
    frame_limiter->setMaximumSize(292, NoLimit);
    frame_limiter->setStyleSheet(InputSheet::faderSection("frame_limiter"));

    limiter = buildLimiter(frame_limiter, "verticalLayout_23", "horizontalLayout_26", 5);
    verticalLayout_23 = limiter.outer;
    horizontalLayout_26 = limiter.header;
    label_T_COMP = limiter.title;
    toolButton_comp_sw = limiter.compSwitch;
    verticalSpacer_4 = limiter.topSpacer;
    const FaderRow *rows = limiter.rows;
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
    retranslateEqHeader(eqHeader, Context);
    retranslateCaptionColumn(captions, Context);
    retranslateBandRow(bands, Context);
    retranslateLimiter(limiter, Context);
}
