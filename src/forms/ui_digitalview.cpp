// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define DIGITALVIEW_FORM_HEADER "ui_digitalview.h"
#include DIGITALVIEW_FORM_HEADER

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputsheets.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace InputStrips;
using namespace InputPanels;

namespace {
// Translation context for every caption of this page, including the panel captions retranslated
// below.
constexpr char Context[] = "DigitalView";

// Shadows QObject::tr for this file; texts are looked up under Context.
QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

// The pan caption and read-out of the top bar: grey, borderless.
constexpr char GreyCaption[] = "QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(150,150,150);\n}\n";

// The seven caption object names must follow the same order as the label list that setupBody
// passes to takeEqCaptions (title, HPF, LPF, gain, frequency, Q, then label_22). The remaining
// fields are panel options handed to buildEqPanel unchanged.
const EqPanelNames eqNames = {"label_EQ_T", "label_HPF_T", "label_LPF_T", "label_GAIN_T", "label_FREQ_T", "label_Q_T",
                              "label_22", NoLimit, 0, false, InputSheet::HorizontalFader, InputSheet::TransparentLabel,
                              false, 15, 12, 0};

// Aggregate initialisation: the first field is false and every later field keeps its default.
const SendRowLook sendLook = {false};

// The title name, then five caption names and five read-out names in the same row order as
// compCaptions, then a number and a label sheet passed to buildCompPanel.
const CompPanelNames compNames = {
    "label_COMP_T",
    {"label_Attack_T", "label_Release_T", "label_Limit_T", "label_Ratio_T", "label_T_GAIN_3"},
    {"label_Start_time", "label_release", "label_Limiter", "label_ratio", "label_Gain_Comp"},
    100,
    InputSheet::TransparentLabel};
// Caption source texts for the five compressor rows, in the row order of compNames.
const char *const compCaptions[5] = {"启动时间：", "释放时间：", "阀值：", "比率：", "输出增益："};
}  // namespace

// Width never drops below 690 and has no cap. The top bar is added to verticalLayout before the
// body, which fixes their stacking, and retranslateUi runs after both because it writes into
// widgets from each.
void Ui_DigitalView::setupUi(QWidget *DigitalView)
{
    if (DigitalView->objectName().isEmpty())
        DigitalView->setObjectName(QStringLiteral("DigitalView"));
    DigitalView->resize(939, 340);
    DigitalView->setMinimumSize(690, 0);
    DigitalView->setMaximumSize(NoLimit, NoLimit);

    verticalLayout = new QVBoxLayout(DigitalView);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    setupTopBar(DigitalView);
    setupBody(DigitalView);

    retranslateUi(DigitalView);
    QMetaObject::connectSlotsByName(DigitalView);
}

void Ui_DigitalView::setupTopBar(QWidget *page)
{
    // The bar's height is pinned at 36 through an equal minimum and maximum height.
    frame = panelFrame(page, "frame", true);
    frame->setMinimumSize(0, 36);
    frame->setMaximumSize(NoLimit, 36);
    // The row is made without a parent and then installed on frame; its margins are set
    // afterwards, giving 10 px at each side and none above or below.
    horizontalLayout_Top = hbox("horizontalLayout_Top", 20);
    frame->setLayout(horizontalLayout_Top);
    horizontalLayout_Top->setContentsMargins(10, 0, 10, 0);

    // Pan column: caption and read-out side by side above the fader.
    verticalLayout_Pan = vbox("verticalLayout_Pan", 0);
    horizontalLayout_PanLine = hbox("horizontalLayout_PanLine", 0);
    label_T_PAN = label(frame, "label_T_PAN", QSize(40, 15), QSize(150, 15), GreyCaption);
    label_T_PAN->setAlignment(Qt::AlignCenter);
    label_PAN = label(frame, "label_PAN", QSize(40, 15), QSize(150, 15), GreyCaption);
    label_PAN->setAlignment(Qt::AlignCenter);
    horizontalLayout_PanLine->addWidget(label_T_PAN);
    horizontalLayout_PanLine->addWidget(label_PAN);
    verticalLayout_Pan->addLayout(horizontalLayout_PanLine);
    // Range 0..200, starting at 50, with width between 150 and 208.
    horizontalSlider_Pan = slider(frame, "horizontalSlider_Pan", Qt::Horizontal, 0, 200, 50, QSize(150, 0),
                                  QSize(208, NoLimit), QLatin1String(InputSheet::HorizontalFader));
    verticalLayout_Pan->addWidget(horizontalSlider_Pan);
    horizontalLayout_Top->addLayout(verticalLayout_Pan);

    const QString sw = QLatin1String(InputSheet::Switch);
    const QString blue = QLatin1String(InputSheet::BlueButton);
    toolButton_Phase = toolButton(frame, "toolButton_Phase", QSize(60, 30), sw);
    horizontalLayout_Top->addWidget(toolButton_Phase);
    // A 100x20 spacer between the phase button and the L/R tray.
    addHSpacer(horizontalLayout_Top, 100, 20);

    // The L and R buttons sit in their own tray frame, 1 px apart with 1 px margins.
    frame_send_2 = panelFrame(frame, "frame_send_2", true);
    frame_send_2->setMinimumSize(60, 30);
    frame_send_2->setMaximumSize(120, 35);
    frame_send_2->setStyleSheet(QLatin1String(InputSheet::ButtonTray));
    horizontalLayout_Tray = hbox("horizontalLayout_Tray", 1);
    frame_send_2->setLayout(horizontalLayout_Tray);
    horizontalLayout_Tray->setContentsMargins(1, 1, 1, 1);
    toolButton_to_L = toolButton(frame_send_2, "toolButton_to_L", QSize(50, 30), sw);
    toolButton_to_R = toolButton(frame_send_2, "toolButton_to_R", QSize(50, 30), sw);
    horizontalLayout_Tray->addWidget(toolButton_to_L);
    horizontalLayout_Tray->addWidget(toolButton_to_R);
    horizontalLayout_Top->addWidget(frame_send_2);

    toolButton_ExpandA = toolButton(frame, "toolButton_ExpandA", QSize(50, 30), blue);
    toolButton_ExpandB = toolButton(frame, "toolButton_ExpandB", QSize(50, 30), blue);
    horizontalLayout_Top->addWidget(toolButton_ExpandA);
    horizontalLayout_Top->addWidget(toolButton_ExpandB);

    verticalLayout->addWidget(frame);
}

void Ui_DigitalView::setupBody(QWidget *page)
{
    // buttons[i] follows the order of the name list, so index 0 is EQ, 1 send and 2 comp. Every
    // part of the body comes back in one struct and is copied into the named members below.
    const SectionedBody body = buildSectionedBody(page, "frame_3", {"pushButton_EQ", "pushButton_send", "pushButton_comp"});
    frame_2 = body.frame;
    horizontalLayout_Body = body.layout;
    frame_3 = body.nav;
    verticalLayout_Nav = body.navLayout;
    pushButton_EQ = body.buttons[0];
    pushButton_send = body.buttons[1];
    pushButton_comp = body.buttons[2];
    scrollArea = body.scrollArea;
    scrollArea->setMinimumSize(0, 0);
    scrollArea->setMaximumSize(NoLimit, NoLimit);
    scrollAreaWidgetContents = body.contents;
    scrollAreaWidgetContents->setGeometry(QRect(-1241, 0, 2084, 286));
    scrollAreaWidgetContents->setMinimumSize(0, 275);
    horizontalLayout_Panels = body.panels;

    // Each panel goes into the scroll contents and is added left to right: equaliser, sends,
    // compressor, then a trailing spacer.
    eq = buildEqPanel(scrollAreaWidgetContents, eqNames);
    // takeBandMembers copies the band widgets into the EqBandMembers base, and takeAuxMembers
    // below does the same for AuxSendMembers.
    takeBandMembers(*this, eq);
    takeEqCaptions(eq, {label_EQ_T, label_HPF_T, label_LPF_T, label_GAIN_T, label_FREQ_T, label_Q_T, label_22});
    horizontalLayout_Panels->addWidget(eq.frame);

    sends = buildSendPanel(scrollAreaWidgetContents, auxOnlyLook(QSize(209, 13)), sendLook, AuxSendRows);
    takeAuxMembers(*this, sends);
    horizontalLayout_Panels->addWidget(sends.frame);

    comp = buildCompPanel(scrollAreaWidgetContents, compNames);
    takeCompMembers(*this, comp);
    takeCompCaptions(comp, {label_COMP_T, label_Attack_T, label_Release_T, label_Limit_T, label_Ratio_T});
    horizontalLayout_Panels->addWidget(comp.frame);
    addHSpacer(horizontalLayout_Panels, 40, 20);

    // Called only after every panel and the spacer are in horizontalLayout_Panels.
    finishSectionedBody(body);
    verticalLayout->addWidget(frame_2);
}

void Ui_DigitalView::retranslateUi(QWidget *DigitalView)
{
    DigitalView->setWindowTitle(tr("Form"));
    label_T_PAN->setText(tr("声像："));
    label_PAN->setText(tr("L = R"));
    toolButton_Phase->setText(tr("正相"));
    toolButton_to_L->setText(tr("L"));
    toolButton_to_R->setText(tr("R"));
    toolButton_ExpandA->setText(tr("扩展A"));
    toolButton_ExpandB->setText(tr("扩展B"));

    pushButton_EQ->setText(tr("均衡器"));
    pushButton_send->setText(tr("音量发送"));
    pushButton_comp->setText(tr("压限器"));

    // The shared panels retranslate their own captions under this page's Context.
    retranslateEqPanel(eq, Context);
    retranslateSendPanel(sends, Context);
    retranslateCompPanel(comp, compCaptions, Context);
}
