// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define STEREOVIEW_FORM_HEADER "ui_stereoview.h"
#include STEREOVIEW_FORM_HEADER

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
// Every caption of this form is looked up under this one translation context: the local tr below
// and each retranslate*Panel call in retranslateUi all pass it.
constexpr char Context[] = "StereoView";

// Ui_StereoView is not a QObject, so this file-local tr stands in for QObject::tr. It resolves
// each source text through QCoreApplication::translate under Context and gives back the source
// text when no translation is installed.
QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

// ---- Channel panel -----------------------------------------------------------
const FaderRowLook gainLook = {QSize(), QSize(60, 20), QSize(0, 20), QSize(NoLimit, 20), nullptr, nullptr, 1,
                               QSize(200, 20), QSize(300, 20), InputSheet::HorizontalFader, false};
// Each look is referenced by address from channelRowTable, so gainLook and panLook stay
// namespace-scope constants that outlive the table and the panel built from it.
const FaderRowLook panLook = {QSize(), QSize(60, 20), QSize(0, 20), QSize(NoLimit, 20), nullptr, nullptr, 0,
                              QSize(200, 0), QSize(), InputSheet::HorizontalFader, false};
// The two rows are listed in display order. The count 2 appears again as a literal in
// setupChannelPanel and retranslateUi. The object names must line up with the member triples given
// to takeRows, so adding or reordering a row means changing all four places.
const ChannelRow channelRowTable[2] = {
    {&gainLook, {"label_T_GAIN_2", "label_Gain", "horizontalSlider_Gain", 0, 63, 0, -1, -1, "100dB"}, "增益："},
    {&panLook, {"label_T_PAN", "label_PAN", "horizontalSlider_Pan", 0, 200, 50, -1, -1, "L = R"}, "声像："},
};
const ChannelPanelLook channelLook = {QSize(230, 0), QSize(), "\n\n", "verticalLayout_CH", -1, true};

// ---- Equaliser panel -------------------------------------------------------------
const EqPanelNames eqNames = {"label_T_EQ", "label_T_HPF", "label_T_LPF", "label_T_GAIN", "label_T_FREQ", "label_T_Q",
                              "label_31", 858, 0, true, nullptr, nullptr, true, 13, 9, 0x14};

// ---- Send panel ------------------------------------------------------------------
#define AUX_ROW(s, caption, button, transparent)                                                               \
    {"label_T_AUX" s, "label_AUX" s "_VOL", "toolButton_auxiliary_Fader" s, "horizontalSlider_AUX" s "_VOL_SEND", \
     caption, button, 110, transparent}
// AUX_ROW pastes the suffix into every object name. For example, "3" yields label_T_AUX3,
// label_AUX3_VOL, toolButton_auxiliary_Fader3 and horizontalSlider_AUX3_VOL_SEND. Every row shares
// the literal 110, and only rows 1 and 2 pass true as the last argument.
const SendRowSpec auxRowTable[12] = {
    AUX_ROW("1", "辅助1：", "推子前", true),  AUX_ROW("2", "辅助2：", "推子后", true),
    AUX_ROW("3", "辅助3：", "推子前", false), AUX_ROW("4", "辅助4：", "推子前", false),
    AUX_ROW("5", "辅助5：", "推子前", false), AUX_ROW("6", "辅助6：", "推子前", false),
    AUX_ROW("7", "辅助7：", "推子前", false), AUX_ROW("8", "辅助8：", "推子前", false),
    AUX_ROW("9", "辅助9：", "推子前", false), AUX_ROW("A", "辅助A：", "推子前", false),
    AUX_ROW("B", "辅助B：", "推子前", false), AUX_ROW("C", "辅助C：", "推子前", false),
};
#undef AUX_ROW
const SendRowLook sendLook = {true};

// ---- Gate and compressor panels --------------------------------------------------
const GatePanelNames gateNames = {{"label_T_ATTACK_2", "label_T_RELEASE_2", "label_T_LIMIT_2", "label_T_HOLD"},
                                  100,
                                  nullptr,
                                  nullptr,
                                  QSize(272, 0),
                                  QSize(272, NoLimit),
                                  "verticalLayout_Gate",
                                  -1,
                                  "horizontalLayout_GateHeader"};

// The second and third lists pair up by position: label_T_ATTACK goes with label_Start_time, and
// label_T_GAIN_3 goes with label_Gain_Comp. They must also stay in the order of compCaptions, so
// reordering one list means reordering all three.
const CompPanelNames compNames = {
    "label_T_COMP",
    {"label_T_ATTACK", "label_T_RELEASE", "label_T_LIMIT", "label_T_RATIO", "label_T_GAIN_3"},
    {"label_Start_time", "label_release", "label_Limiter", "label_ratio", "label_Gain_Comp"},
    100,
    nullptr};
// These are translation source texts under Context, handed to retranslateCompPanel. Index 0 is the
// caption for label_T_ATTACK and index 4 the one for label_T_GAIN_3. Editing a text breaks the
// existing translations of that text.
const char *const compCaptions[5] = {"启动时间：", "释放时间：", "阀值：", "比率：", "输出增益："};
}  // namespace

// The top bar is built before the body, so both land in verticalLayout with the bar on top.
// retranslateUi runs only after every member it dereferences exists. connectSlotsByName runs last
// so that all object names are already set when it auto-connects slots.
void Ui_StereoView::setupUi(QWidget *StereoView)
{
    // A name the caller already gave the page is kept; only an unnamed page gets "StereoView".
    if (StereoView->objectName().isEmpty())
        StereoView->setObjectName(QStringLiteral("StereoView"));
    StereoView->resize(900, 331);
    StereoView->setMinimumSize(690, 0);
    StereoView->setStyleSheet(QString());

    // Zero spacing and zero margins let the top bar and the body sit flush against each other and
    // against the page edges.
    verticalLayout = new QVBoxLayout(StereoView);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    setupTopBar(StereoView);
    setupBody(StereoView);

    retranslateUi(StereoView);
    QMetaObject::connectSlotsByName(StereoView);
}

// The left-to-right order of the bar follows the addWidget calls: 48V and phase switches, a 100x20
// spacer, the L/R tray, then the two expander buttons.
void Ui_StereoView::setupTopBar(QWidget *page)
{
    frame = panelFrame(page, "frame", true);
    // The equal minimum and maximum heights pin the bar at 36 pixels whatever the page height.
    frame->setMinimumSize(0, 36);
    frame->setMaximumSize(NoLimit, 36);
    horizontalLayout_Top = hbox("horizontalLayout_Top", 20);
    frame->setLayout(horizontalLayout_Top);
    horizontalLayout_Top->setContentsMargins(10, 0, 10, 0);

    // Each style sheet text is converted once here and then reused for every button that takes it.
    const QString sw = QLatin1String(InputSheet::Switch);
    const QString blue = QLatin1String(InputSheet::BlueButton);
    toolButton_48V = toolButton(frame, "toolButton_48V", QSize(80, 30), sw);
    toolButton_Phase = toolButton(frame, "toolButton_Phase", QSize(60, 30), sw);
    horizontalLayout_Top->addWidget(toolButton_48V);
    horizontalLayout_Top->addWidget(toolButton_Phase);
    addHSpacer(horizontalLayout_Top, 100, 20);

    // frame_3 is a child of the bar and holds only the L and R switches, in a tray 60 to 120
    // pixels wide with its own style sheet and 1 pixel margins.
    frame_3 = panelFrame(frame, "frame_3", true);
    frame_3->setMinimumSize(60, 30);
    frame_3->setMaximumSize(120, 35);
    frame_3->setStyleSheet(QLatin1String(InputSheet::ButtonTray));
    horizontalLayout_Tray = hbox("horizontalLayout_Tray", 1);
    frame_3->setLayout(horizontalLayout_Tray);
    horizontalLayout_Tray->setContentsMargins(1, 1, 1, 1);
    toolButton_to_L = toolButton(frame_3, "toolButton_to_L", QSize(50, 30), sw);
    toolButton_to_R = toolButton(frame_3, "toolButton_to_R", QSize(50, 30), sw);
    horizontalLayout_Tray->addWidget(toolButton_to_L);
    horizontalLayout_Tray->addWidget(toolButton_to_R);
    horizontalLayout_Top->addWidget(frame_3);

    // The expander buttons take the blue button style rather than the switch style used by the
    // other top bar buttons.
    toolButton_ExpandA = toolButton(frame, "toolButton_ExpandA", QSize(50, 30), blue);
    toolButton_ExpandB = toolButton(frame, "toolButton_ExpandB", QSize(50, 30), blue);
    horizontalLayout_Top->addWidget(toolButton_ExpandA);
    horizontalLayout_Top->addWidget(toolButton_ExpandB);

    verticalLayout->addWidget(frame);
}

// buildSectionedBody creates the frame, the navigation column and the scroll area in one go. Its
// buttons array follows the order of the name list, so buttons[4] is pushButton_comp.
void Ui_StereoView::setupBody(QWidget *page)
{
    const SectionedBody body = buildSectionedBody(
        page, "frame_4", {"pushButton_setting", "pushButton_EQ", "pushButton_send", "pushButton_gate", "pushButton_comp"});
    frame_2 = body.frame;
    horizontalLayout_Body = body.layout;
    frame_4 = body.nav;
    verticalLayout_Nav = body.navLayout;
    pushButton_setting = body.buttons[0];
    pushButton_EQ = body.buttons[1];
    pushButton_send = body.buttons[2];
    pushButton_gate = body.buttons[3];
    pushButton_comp = body.buttons[4];
    scrollArea = body.scrollArea;
    scrollAreaWidgetContents = body.contents;
    horizontalLayout_Panels = body.panels;

    // Panels appear left to right in the order they are added: channel, equaliser, send, gate,
    // compressor.
    setupChannelPanel();

    eq = buildEqPanel(scrollAreaWidgetContents, eqNames);
    // takeBandMembers copies the equaliser's band widgets into the EqBandMembers base, and
    // takeEqCaptions copies its caption labels into the members listed, in eqNames' order.
    takeBandMembers(*this, eq);
    takeEqCaptions(eq, {label_T_EQ, label_T_HPF, label_T_LPF, label_T_GAIN, label_T_FREQ, label_T_Q, label_31});
    horizontalLayout_Panels->addWidget(eq.frame);

    sends = buildSendPanel(scrollAreaWidgetContents, auxOnlyLook(QSize(20, 40)), sendLook, auxRowTable);
    takeAuxMembers(*this, sends);
    horizontalLayout_Panels->addWidget(sends.frame);

    // This file sets frame_Gate only through takeGateMembers(*this, gate), so that call must come
    // before frame_Gate is added to the layout.
    gate = buildGatePanel(scrollAreaWidgetContents, gateNames);
    takeGateMembers(*this, gate);
    verticalLayout_Gate = gate.layout;
    takeGateCaptions();
    horizontalLayout_Panels->addWidget(frame_Gate);

    comp = buildCompPanel(scrollAreaWidgetContents, compNames);
    takeCompMembers(*this, comp);
    takeCompCaptions(comp, {label_T_COMP, label_T_ATTACK, label_T_RELEASE, label_T_LIMIT, label_T_RATIO});
    horizontalLayout_Panels->addWidget(comp.frame);

    // finishSectionedBody runs only after all five panels are in horizontalLayout_Panels.
    finishSectionedBody(body);
    verticalLayout->addWidget(frame_2);
}

void Ui_StereoView::setupChannelPanel()
{
    // The count 2 must equal the size of channelRowTable, or rows are skipped or read past the
    // table.
    channel = buildChannelPanel(scrollAreaWidgetContents, channelLook, channelRowTable, 2);
    frame_CH = channel.frame;
    verticalLayout_CH = channel.layout;
    label_CH = channel.title;
    // takeRows assigns by position, so the triples follow channelRowTable's order: gain first,
    // then pan.
    takeRows(channel.rows, {{label_T_GAIN_2, label_Gain, horizontalSlider_Gain},
                            {label_T_PAN, label_PAN, horizontalSlider_Pan}});
    // The channel panel takes the width the other panels leave.
    horizontalLayout_Panels->addWidget(frame_CH, 1);
}

// The row order follows gateNames' caption list: attack, release, limit, hold. The other gate
// members come from takeGateMembers.
void Ui_StereoView::takeGateCaptions()
{
    label_T_ATTACK_2 = gate.rows[0].caption;
    label_T_RELEASE_2 = gate.rows[1].caption;
    label_T_LIMIT_2 = gate.rows[2].caption;
    label_T_HOLD = gate.rows[3].caption;
}

// This sets every visible text and may run again after a language change, because it only calls
// setText on widgets that setupUi already created.
void Ui_StereoView::retranslateUi(QWidget *StereoView)
{
    StereoView->setWindowTitle(tr("Form"));
    toolButton_48V->setText(tr("48V"));
    toolButton_Phase->setText(tr("正相"));
    toolButton_to_L->setText(tr("L"));
    toolButton_to_R->setText(tr("R"));
    toolButton_ExpandA->setText(tr("扩展A"));
    toolButton_ExpandB->setText(tr("扩展B"));

    pushButton_setting->setText(tr("通道设定"));
    pushButton_EQ->setText(tr("均衡器"));
    pushButton_send->setText(tr("信号发送"));
    pushButton_gate->setText(tr("噪声门"));
    pushButton_comp->setText(tr("压限器"));

    // Each panel keeps its own captions and retranslates them under the same Context. The
    // compressor panel also needs compCaptions in caption order.
    retranslateChannelPanel(channel, channelRowTable, 2, Context);
    retranslateEqPanel(eq, Context);
    retranslateSendPanel(sends, Context);
    retranslateGatePanel(gate, Context);
    retranslateCompPanel(comp, compCaptions, Context);
}
