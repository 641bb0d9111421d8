// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define OUTPUTVIEW_FORM_HEADER "ui_outputview.h"
#include OUTPUTVIEW_FORM_HEADER

#include "inputsheets.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

using namespace InputStrips;
using namespace BusStrips;

namespace {
// Translation context for this page, used by tr and passed to retranslateDelay and
// retranslateDynamics.
constexpr char Context[] = "OutputView";

QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

// One look is shared by setupDelayFrame and addDelayRows, so the frame and its rows are built from
// the same values; "verticalLayout_2" is the name of the layout that setupSettingSection keeps.
const BusForm::DelaySectionLook delayLook = {0, true, "verticalLayout_2", 360, 180, 360, 180, nullptr};
}  // namespace

void Ui_OutputView::setupUi(QWidget *OutputView)
{
    if (OutputView->objectName().isEmpty())
        OutputView->setObjectName(QStringLiteral("OutputView"));
    // Same minimum width of 769 as the MAIN page, with no minimum height and no maximum.
    OutputView->resize(858, 339);
    OutputView->setMinimumSize(769, 0);
    OutputView->setMaximumSize(NoLimit, NoLimit);

    verticalLayout = new QVBoxLayout(OutputView);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    setupTopBar(OutputView);

    // frame_19 holds the tab column and the scroll area side by side, with zero spacing and
    // margins between them.
    frame_19 = styledFrame(OutputView, "frame_19");
    horizontalLayout = new QHBoxLayout(frame_19);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    // The buttons come back in the order their names are given: 0 is settings, 1 EQ and 2
    // dynamics.
    const TabColumn tabs = buildTabColumn(frame_19, "frame_18", "verticalLayout_29",
                                          {"pushButton_setting", "pushButton_EQ", "pushButton_comp"});
    frame_18 = tabs.frame;
    verticalLayout_29 = tabs.column;
    pushButton_setting = tabs.buttons[0];
    pushButton_EQ = tabs.buttons[1];
    pushButton_comp = tabs.buttons[2];
    horizontalLayout->addWidget(frame_18);

    // Unlike the MAIN page, the returned layout is not kept; the sections below are built into the
    // scrolled row's own layouts, so this call must come before them.
    setupScrolledRow(frame_19, QRect(0, 0, 2182, 285));

    // Section order gives the left-to-right order in the scrolled row: settings, delay with EQ,
    // then dynamics.
    setupSettingSection();
    // The AUX bus has 15 band strips, so only bands 1 to 15 are assigned, and only after
    // setupDelayEq has built them.
    setupDelayEq(QSize(1400, 0), QSize(1400, NoLimit), auxBandRow);
    BUS_BAND_STRIPS_1_15(BUS_BAND_ASSIGN)
    setupDynamicsSection();

    horizontalLayout->addWidget(scrollArea);
    verticalLayout->addWidget(frame_19);

    retranslateUi(OutputView);
    QMetaObject::connectSlotsByName(OutputView);
}

void Ui_OutputView::setupTopBar(QWidget *page)
{
    // Opens the top bar; the routing frame below is placed in its frame and horizontalLayout_2.
    setupCopyBar(page, 20);

    // The routing frame is 60x30 to 120x35 and holds two 50x30 switch buttons, with 1 pixel of
    // spacing and margin.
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

    closeButtonBar(verticalLayout, 50);
}

void Ui_OutputView::setupSettingSection()
{
    // The title is added before addDelayRows and the shift row after it, so the section reads top
    // to bottom as title, delay rows, then frequency shift.
    verticalLayout_2 = setupDelayFrame(delayLook);
    // At least 80 wide with no width limit and a fixed height of 30; its text is left empty here
    // and set in retranslateUi.
    label_CH = titleLabel(frame_CH, "label_CH", QSize(80, 30), QSize(NoLimit, 30), "", nullptr);
    verticalLayout_2->addWidget(label_CH);
    addDelayRows(verticalLayout_2, delayLook);

    const SettingRow shift = settingRow(frame_CH, "verticalLayout_31", "horizontalLayout_29", "label_T_MF", "label_MF",
                                        "horizontalSlider_MF", 5, 5, true);
    // A page step of 1 makes a groove click or PageUp/PageDown move the shift by a single step.
    shift.slider->setPageStep(1);
    verticalLayout_2->addLayout(shift.layout);
    BusForm::takeSettingRow(shift, verticalLayout_31, horizontalLayout_29, label_T_MF, label_MF, horizontalSlider_MF);
}

void Ui_OutputView::setupDynamicsSection()
{
    setupLimiterFrame(QSize(544, 0), QSize(272, NoLimit));
    setupDynamics(frame_limiter, {"verticalLayout_4", 5, "horizontalLayout_3", "verticalLayout_3",
                                  "verticalLayout_32", "verticalLayout_23"});
    takeDynamicsLayouts(verticalLayout_4, verticalSpacer_4, horizontalLayout_3, verticalLayout_3, verticalLayout_32,
                        verticalSpacer_5, verticalLayout_23);

    // The limiter frame goes into horizontalLayout_24, not horizontalLayout, which here holds the
    // tab column and the scroll area.
    horizontalLayout_24->addWidget(frame_limiter);
}

void Ui_OutputView::retranslateUi(QWidget *OutputView)
{
    OutputView->setWindowTitle(tr("Form"));
    toolButton_to_L->setText(tr("L"));
    toolButton_to_R->setText(tr("R"));
    pushButton_setting->setText(tr("通道设定"));
    pushButton_EQ->setText(tr("均衡器"));
    pushButton_comp->setText(tr("压限器"));

    // Same source text as the settings tab button, so one translation serves both.
    label_CH->setText(tr("通道设定"));
    label_T_MF->setText(tr("移频:"));
    label_MF->setText(tr("R"));

    retranslateDelay(Context);
    retranslateDynamics(dynamics, Context);
}
