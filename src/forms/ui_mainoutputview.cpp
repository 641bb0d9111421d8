// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define MAINOUTPUTVIEW_FORM_HEADER "ui_mainoutputview.h"
#include MAINOUTPUTVIEW_FORM_HEADER

#include "bussheets.h"
#include "dslider.h"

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
// Translation context for every text on this page: tr below passes it to
// QCoreApplication::translate, and retranslateUi hands it to retranslateBus and
// retranslateDynamics, so the shared bus members are looked up under the same context as this
// page's own labels.
constexpr char Context[] = "MainOutputView";

// Gives this file a tr like a QObject's, bound to this page's context, so retranslateUi reads like
// uic output.
QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

// Caption and read-out of the top strip, centred and grey.
QLabel *stripLabel(QWidget *parent, const char *name)
{
    // The minimum of 50x15 and the maximum of 2000x15 fix the height at 15 while the width can
    // grow from 50 to 2000 with the strip.
    QLabel *l = InputStrips::label(parent, name, QSize(50, 15), QSize(2000, 15), BusSheet::GreyLabel);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// One column of the top strip: caption and read-out above the slider.
void stripColumn(QHBoxLayout *parentLayout, QVBoxLayout *&column, const char *columnName, QHBoxLayout *&line,
                 const char *lineName, QLabel *caption, QLabel *readout, QWidget *slider)
{
    // column and line are references, so the caller's members receive the new layouts. Caption and
    // read-out sit side by side in line, line sits above the slider in column, and column is
    // appended to parentLayout, so the columns appear left to right in call order.
    column = vbox(columnName, 0);
    line = hbox(lineName, 0);
    line->addWidget(caption);
    line->addWidget(readout);
    column->addLayout(line);
    column->addWidget(slider);
    parentLayout->addLayout(column);
}

// A delay column of the top strip: a plain slider 0..300 at 150.
SettingRow delayColumn(QFrame *bar, QHBoxLayout *parentLayout, const char *columnName, const char *lineName,
                       const char *caption, const char *readout, const char *sliderName)
{
    // Only caption, readout and slider are set here; layout and line are filled through the
    // references that stripColumn takes.
    SettingRow r;
    r.caption = stripLabel(bar, caption);
    r.readout = stripLabel(bar, readout);
    // Range 0 to 300 starting at the midpoint 150; it uses fader(false), unlike the pan slider's
    // fader(true).
    r.slider = plainSlider(bar, sliderName, 0, 300, 150, QSize(150, 0), QSize(208, NoLimit), BusSheet::fader(false));
    stripColumn(parentLayout, r.layout, columnName, r.line, lineName, r.caption, r.readout, r.slider);
    return r;
}
}  // namespace

void Ui_MainOutputView::setupUi(QWidget *MainOutputView)
{
    // An object name the caller has already set is kept; connectSlotsByName matches slots against
    // these names.
    if (MainOutputView->objectName().isEmpty())
        MainOutputView->setObjectName(QStringLiteral("MainOutputView"));
    MainOutputView->resize(939, 345);
    MainOutputView->setMinimumSize(769, 0);
    MainOutputView->setMaximumSize(NoLimit, NoLimit);

    // Zero spacing and margins let the top strip and the row below it fill the page edge to edge.
    verticalLayout = new QVBoxLayout(MainOutputView);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    // Runs first so its columns and its button bar land in verticalLayout before
    // horizontalLayout_5 is added at the bottom.
    setupTopStrip(MainOutputView);

    horizontalLayout_5 = hbox("horizontalLayout_5");
    // The buttons come back in the order their names are given, so index 0 is the EQ tab and index
    // 1 the dynamics tab.
    const TabColumn tabs =
        buildTabColumn(MainOutputView, "frame_17", "verticalLayout_32", {"pushButton_EQ", "pushButton_comp"});
    frame_17 = tabs.frame;
    verticalLayout_32 = tabs.column;
    pushButton_EQ = tabs.buttons[0];
    pushButton_comp = tabs.buttons[1];
    horizontalLayout_5->addWidget(frame_17);

    // The returned layout becomes horizontalLayout, which both section builders below append to,
    // so this call has to come before them.
    horizontalLayout = setupScrolledRow(MainOutputView, QRect(-2233, 0, 3070, 291), "horizontalLayout");

    // EQ is built before dynamics, so the limiter frame ends up to the right of the 31 band strips
    // in the scrolled row.
    setupEqSection();
    setupDynamicsSection();

    horizontalLayout_5->addWidget(scrollArea);
    verticalLayout->addLayout(horizontalLayout_5);

    // Comes after every widget exists because it dereferences the label and button members;
    // connecting slots last means every named child can be found.
    retranslateUi(MainOutputView);
    QMetaObject::connectSlotsByName(MainOutputView);
}

void Ui_MainOutputView::setupTopStrip(QWidget *page)
{
    // The three columns below are built into frame and horizontalLayout_2 of the bar that this
    // call opens.
    setupButtonBar(page, 20, false);

    label_T_PAN = stripLabel(frame, "label_T_PAN");
    label_PAN = stripLabel(frame, "label_PAN");
    // Pan runs from 0 to 200 and starts at the centre value 100.
    horizontalSlider_Pan = slider(frame, "horizontalSlider_Pan", Qt::Horizontal, 0, 200, 100, QSize(150, 0),
                                  QSize(208, NoLimit), BusSheet::fader(true));
    stripColumn(horizontalLayout_2, verticalLayout_29, "verticalLayout_29", horizontalLayout_27,
                "horizontalLayout_27", label_T_PAN, label_PAN, horizontalSlider_Pan);

    // The delay columns are built into a SettingRow and then copied into this page's own members
    // by takeSettingRow.
    const SettingRow left = delayColumn(frame, horizontalLayout_2, "verticalLayout_30", "horizontalLayout_28",
                                        "label_T_DELAY_L", "label_Delay_L", "horizontalSlider_Delay_L");
    BusForm::takeSettingRow(left, verticalLayout_30, horizontalLayout_28, label_T_DELAY_L, label_Delay_L,
                            horizontalSlider_Delay_L);
    const SettingRow right = delayColumn(frame, horizontalLayout_2, "verticalLayout_31", "horizontalLayout_29",
                                         "label_T_DELAY_R", "label_Delay_R", "horizontalSlider_Delay_R");
    BusForm::takeSettingRow(right, verticalLayout_31, horizontalLayout_29, label_T_DELAY_R, label_Delay_R,
                            horizontalSlider_Delay_R);

    closeButtonBar(verticalLayout, 60);
}

void Ui_MainOutputView::setupEqSection()
{
    // Qualified with Members:: because this class's own setupEqSection has the same name and would
    // otherwise hide the base version. widget receives the gap after band 1, and the results in eq
    // are then copied into this page's members.
    Members::setupEqSection(horizontalLayout,
                            {"horizontalLayout_3", QSize(2520, 0), QSize(1400, NoLimit), mainBandRow}, &widget);
    horizontalLayout_3 = eq.row;
    verticalSpacer = eq.header.spacer;
    verticalSpacer_2 = eq.captions.spacer;
    // Applied to bands 1 to 15 and 16 to 31, so all 31 strips are assigned; it must follow the
    // setupEqSection call that fills eq.
    BUS_BAND_STRIPS_1_15(BUS_BAND_ASSIGN)
    BUS_BAND_STRIPS_16_31(BUS_BAND_ASSIGN)
}

void Ui_MainOutputView::setupDynamicsSection()
{
    // The limiter frame has to exist before setupDynamics builds into frame_limiter.
    setupLimiterFrame(QSize(544, 0), QSize(272, NoLimit));
    setupDynamics(frame_limiter, {"verticalLayout_3", 6, "horizontalLayout_6", "verticalLayout_2",
                                  "verticalLayout_33", "verticalLayout_34"});
    takeDynamicsLayouts(verticalLayout_3, verticalSpacer_3, horizontalLayout_6, verticalLayout_2, verticalLayout_33,
                        verticalSpacer_4, verticalLayout_34);

    horizontalLayout->addWidget(frame_limiter);
}

void Ui_MainOutputView::retranslateUi(QWidget *MainOutputView)
{
    // The arguments are translation source texts; changing one breaks its lookup in existing
    // translations.
    MainOutputView->setWindowTitle(tr("Form"));
    label_T_PAN->setText(tr("声像："));
    label_PAN->setText(tr("L-R"));
    label_T_DELAY_L->setText(tr("延时左："));
    label_Delay_L->setText(tr("L"));
    label_T_DELAY_R->setText(tr("延时右："));
    label_Delay_R->setText(tr("R"));
    pushButton_EQ->setText(tr("均衡器"));
    pushButton_comp->setText(tr("压限器"));

    retranslateBus(Context);
    retranslateDynamics(dynamics, Context);
}
