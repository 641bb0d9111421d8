// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define MAINOUTPUTVIEW_FORM_HEADER "ui_mainoutputview.h"
#include MAINOUTPUTVIEW_FORM_HEADER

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
constexpr char Context[] = "MainOutputView";

QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

// Caption and read-out of the top strip, centred and grey.
QLabel *stripLabel(QWidget *parent, const char *name)
{
    QLabel *l = InputStrips::label(parent, name, QSize(50, 15), QSize(2000, 15), BusSheet::GreyLabel);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// One column of the top strip: caption and read-out above the slider.
void stripColumn(QHBoxLayout *parentLayout, QVBoxLayout *&column, const char *columnName, QHBoxLayout *&line,
                 const char *lineName, QLabel *caption, QLabel *readout, QWidget *slider)
{
    column = vbox(columnName, 0);
    line = hbox(lineName, 0);
    line->addWidget(caption);
    line->addWidget(readout);
    column->addLayout(line);
    column->addWidget(slider);
    parentLayout->addLayout(column);
}
}  // namespace

void Ui_MainOutputView::setupUi(QWidget *MainOutputView)
{
    if (MainOutputView->objectName().isEmpty())
        MainOutputView->setObjectName(QStringLiteral("MainOutputView"));
    MainOutputView->resize(939, 345);
    MainOutputView->setMinimumSize(769, 0);
    MainOutputView->setMaximumSize(NoLimit, NoLimit);

    verticalLayout = new QVBoxLayout(MainOutputView);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    setupTopStrip(MainOutputView);

    horizontalLayout_5 = hbox("horizontalLayout_5");
    frame_17 = styledFrame(MainOutputView, "frame_17");
    frame_17->setMinimumSize(92, 0);
    frame_17->setMaximumSize(92, NoLimit);
    frame_17->setStyleSheet(InputSheet::navigationColumn("frame_17"));
    verticalLayout_32 = new QVBoxLayout(frame_17);
    verticalLayout_32->setObjectName(QStringLiteral("verticalLayout_32"));
    verticalLayout_32->setSpacing(15);
    verticalLayout_32->setContentsMargins(2, 2, 0, 2);
    pushButton_EQ = tabButton(frame_17, "pushButton_EQ");
    pushButton_comp = tabButton(frame_17, "pushButton_comp");
    verticalLayout_32->addWidget(pushButton_EQ);
    verticalLayout_32->addWidget(pushButton_comp);
    horizontalLayout_5->addWidget(frame_17);

    scrollArea = new QScrollArea(MainOutputView);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QLatin1String(InputSheet::GreyLabelText));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(-2233, 0, 3070, 291));
    scrollAreaWidgetContents->setStyleSheet(QLatin1String(InputSheet::BlackCanvas));
    scrollArea->setWidget(scrollAreaWidgetContents);  // placed first: its children are styled once, where they stay
    horizontalLayout = new QHBoxLayout(scrollAreaWidgetContents);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);
    horizontalLayout->setContentsMargins(2, 2, 2, 2);

    setupEqSection();
    setupDynamicsSection();

    horizontalLayout_5->addWidget(scrollArea);
    verticalLayout->addLayout(horizontalLayout_5);

    retranslateUi(MainOutputView);
    QMetaObject::connectSlotsByName(MainOutputView);
}

void Ui_MainOutputView::setupTopStrip(QWidget *page)
{
    frame = styledFrame(page, "frame");
    frame->setMinimumSize(0, 36);
    frame->setMaximumSize(NoLimit, 36);
    horizontalLayout_2 = new QHBoxLayout(frame);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(20);
    horizontalLayout_2->setContentsMargins(10, 0, 10, 0);

    toolButton_Phase = toolButton(frame, "toolButton_Phase", QSize(60, 30), QLatin1String(InputSheet::Switch));
    horizontalLayout_2->addWidget(toolButton_Phase);
    horizontalSpacer = hSpacer(100, 20);
    horizontalLayout_2->addItem(horizontalSpacer);

    label_T_PAN = stripLabel(frame, "label_T_PAN");
    label_PAN = stripLabel(frame, "label_PAN");
    horizontalSlider_Pan = slider(frame, "horizontalSlider_Pan", Qt::Horizontal, 0, 200, 100, QSize(150, 0),
                                  QSize(208, NoLimit), BusSheet::fader(true));
    stripColumn(horizontalLayout_2, verticalLayout_29, "verticalLayout_29", horizontalLayout_27,
                "horizontalLayout_27", label_T_PAN, label_PAN, horizontalSlider_Pan);

    label_T_DELAY_L = stripLabel(frame, "label_T_DELAY_L");
    label_Delay_L = stripLabel(frame, "label_Delay_L");
    horizontalSlider_Delay_L = plainSlider(frame, "horizontalSlider_Delay_L", 0, 300, 150, QSize(150, 0),
                                           QSize(208, NoLimit), BusSheet::fader(false));
    stripColumn(horizontalLayout_2, verticalLayout_30, "verticalLayout_30", horizontalLayout_28,
                "horizontalLayout_28", label_T_DELAY_L, label_Delay_L, horizontalSlider_Delay_L);

    label_T_DELAY_R = stripLabel(frame, "label_T_DELAY_R");
    label_Delay_R = stripLabel(frame, "label_Delay_R");
    horizontalSlider_Delay_R = plainSlider(frame, "horizontalSlider_Delay_R", 0, 300, 150, QSize(150, 0),
                                           QSize(208, NoLimit), BusSheet::fader(false));
    stripColumn(horizontalLayout_2, verticalLayout_31, "verticalLayout_31", horizontalLayout_29,
                "horizontalLayout_29", label_T_DELAY_R, label_Delay_R, horizontalSlider_Delay_R);

    toolButton_Expand = toolButton(frame, "toolButton_Expand", QSize(60, 30), QLatin1String(InputSheet::BlueButton));
    horizontalLayout_2->addWidget(toolButton_Expand);
    verticalLayout->addWidget(frame);
}

void Ui_MainOutputView::setupEqSection()
{
    frame_EQ = new QFrame(scrollAreaWidgetContents);
    frame_EQ->setObjectName(QStringLiteral("frame_EQ"));
    frame_EQ->setMinimumSize(2520, 0);
    frame_EQ->setMaximumSize(1400, NoLimit);
    frame_EQ->setStyleSheet(InputSheet::sectionPanel("frame_EQ"));
    horizontalLayout_3 = new QHBoxLayout(frame_EQ);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(10);
    horizontalLayout_3->setContentsMargins(5, 5, 5, 5);

    eqHeader = buildEqHeader(frame_EQ);
    verticalLayout_18 = eqHeader.column;
    horizontalLayout_4 = eqHeader.titleLine;
    label_T_EQ = eqHeader.title;
    toolButton_eq_sw = eqHeader.eqSwitch;
    verticalSpacer = eqHeader.spacer;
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
    horizontalLayout_3->addLayout(verticalLayout_18);

    horizontalSpacer_2 = hSpacer(40, 20);
    horizontalLayout_3->addItem(horizontalSpacer_2);

    captions = buildCaptionColumn(frame_EQ);
    verticalLayout_12 = captions.column;
    verticalSpacer_2 = captions.spacer;
    label_T_GAIN = captions.gain;
    label_T_FREQ = captions.freq;
    label_T_Q = captions.q;
    horizontalLayout_3->addLayout(verticalLayout_12);

    bands = buildBandRow(frame_EQ, horizontalLayout_3, mainBandRow, &widget);
    BUS_BAND_STRIPS_1_15(BUS_BAND_ASSIGN)
    BUS_BAND_STRIPS_16_31(BUS_BAND_ASSIGN)

    horizontalLayout->addWidget(frame_EQ);
}

void Ui_MainOutputView::setupDynamicsSection()
{
    frame_limiter = new QFrame(scrollAreaWidgetContents);
    frame_limiter->setObjectName(QStringLiteral("frame_limiter"));
    frame_limiter->setMinimumSize(544, 0);
    frame_limiter->setMaximumSize(272, NoLimit);
    frame_limiter->setStyleSheet(InputSheet::faderSection("frame_limiter"));

    dynamics = buildDynamics(frame_limiter, {"verticalLayout_3", 6, "horizontalLayout_6", "verticalLayout_2",
                                             "verticalLayout_33", "verticalLayout_34"});
    verticalLayout_3 = dynamics.outer;
    horizontalLayout_12 = dynamics.header;
    label_T_COMP = dynamics.title;
    toolButton_compType1 = dynamics.knee[0];
    toolButton_compType2 = dynamics.knee[1];
    toolButton_compType3 = dynamics.knee[2];
    horizontalSpacer_3 = dynamics.headerSpacer;
    toolButton_comp_sw = dynamics.compSwitch;
    verticalSpacer_3 = dynamics.topSpacer;
    horizontalLayout_6 = dynamics.columns;
    verticalLayout_2 = dynamics.left;
    verticalLayout_33 = dynamics.right;
    verticalSpacer_4 = dynamics.rightSpacer;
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
    verticalLayout_34 = rows[RowOutGain].layout;
    horizontalLayout_18 = rows[RowOutGain].line;
    label_T_GAIN_3 = rows[RowOutGain].caption;
    label_Gain_Comp = rows[RowOutGain].readout;
    horizontalSlider_CompGain = rows[RowOutGain].slider;

    horizontalLayout->addWidget(frame_limiter);
}

void Ui_MainOutputView::retranslateUi(QWidget *MainOutputView)
{
    MainOutputView->setWindowTitle(tr("Form"));
    toolButton_Phase->setText(tr("正相"));
    label_T_PAN->setText(tr("声像："));
    label_PAN->setText(tr("L-R"));
    label_T_DELAY_L->setText(tr("延时左："));
    label_Delay_L->setText(tr("L"));
    label_T_DELAY_R->setText(tr("延时右："));
    label_Delay_R->setText(tr("R"));
    toolButton_Expand->setText(tr("扩展"));
    pushButton_EQ->setText(tr("均衡器"));
    pushButton_comp->setText(tr("压限器"));

    retranslateEqHeader(eqHeader, Context);
    retranslateCaptionColumn(captions, Context);
    retranslateBandRow(bands, Context);
    retranslateDynamics(dynamics, Context);
}
