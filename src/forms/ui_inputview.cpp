// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define INPUTVIEW_FORM_HEADER "ui_inputview.h"
#include INPUTVIEW_FORM_HEADER

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputsheets.h"

#include <QCoreApplication>
#include <QFont>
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
// One translation context for every text on this page; it is also the first field of the strip
// profile, so the strip's texts are looked up under the same context.
constexpr char Context[] = "InputView";

// A file-local tr, needed because the form class is not a QObject; with no translator loaded for
// this context, QCoreApplication::translate returns the source text unchanged.
QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

// ---- Channel panel rows ----------------------------------------------------
const FaderRowLook channelLookTight = {QSize(), QSize(60, 20), QSize(0, 20), QSize(NoLimit, 20),
                                       InputSheet::TransparentLabel, InputSheet::TransparentLabel, 1,
                                       QSize(200, 20), QSize(300, 20), InputSheet::HorizontalFader, true};
// The same as channelLookTight except for three fields: the integer after the two label styles is
// 0, and the next two sizes are QSize(200, 0) and an empty QSize().
const FaderRowLook channelLookPan = {QSize(), QSize(60, 20), QSize(0, 20), QSize(NoLimit, 20),
                                     InputSheet::TransparentLabel, InputSheet::TransparentLabel, 0,
                                     QSize(200, 0), QSize(), InputSheet::HorizontalFader, true};
// The same as channelLookTight except that the integer after the two label styles is 0 instead of
// 1.
const FaderRowLook channelLookShift = {QSize(), QSize(60, 20), QSize(0, 20), QSize(NoLimit, 20),
                                       InputSheet::TransparentLabel, InputSheet::TransparentLabel, 0,
                                       QSize(200, 20), QSize(300, 20), InputSheet::HorizontalFader, true};

// The order is fixed at gain, delay, pan, shift: setupBody takes channel.rows + 2 as the pan row
// and the one after it as the shift row, so reordering this table would hand the wrong widgets to
// label_T_PAN, horizontalSlider_MFX and their neighbours. The object names here are what
// QMetaObject::connectSlotsByName matches slot names against.
const ChannelRow channelRowTable[4] = {
    {&channelLookTight, {"label_T_GAIN_2", "label_Gain", "horizontalSlider_Gain", 0, 63, 0, -1, -1, "100dB"}, "增益："},
    {&channelLookTight, {"label_T_Delay", "label_Delay", "horizontalSlider_Delay", 0, 100, 0, -1, -1, "100dB"},
     "延时："},
    {&channelLookPan, {"label_T_PAN", "label_PAN", "horizontalSlider_Pan", 0, 200, 50, -1, -1, "L = R"}, "声像："},
    {&channelLookShift, {"label_T_MFX", "label_MFX", "horizontalSlider_MFX", 0, 5, 5, -1, 1, "R"}, "移频："},
};

// Five captions, one for each compressor row and in the same order as the five label names in the
// comp entry of strip; setupBody relies on index 4 of those rows being the output-gain row.
const char *const compCaptions[5] = {"启动时间：", "释放时间：", "压缩阀值：", "压缩比率：", "输出增益："};

// The whole strip is given to setupStrip in a single object. The layout names listed here, such as
// verticalLayout_32 and horizontalLayout_EQHeader, match the members that setupBody copies back
// out of sends, eq, gate and comp.
const InputStripProfile strip = {
    Context,
    QRect(0, 0, 2812, 287),
    0,
    0,
    {QSize(230, 0), QSize(230, NoLimit), "\n", "verticalLayout_3", -1, true},
    channelRowTable,
    4,
    {"label_T_EQ", "label_T_HPF", "label_T_LPF", "label_T_GAIN", "label_T_FREQ", "label_T_Q", "label_26", 858, 20, true,
     InputSheet::HorizontalFader, InputSheet::TransparentLabel, false, 15, 12, 0x1e,
     {"horizontalLayout_28", "verticalLayout_18", "horizontalLayout_EQHeader", "verticalLayout_16",
      "verticalLayout_17", "horizontalLayout_23", "verticalLayout_14"},
     0, NoLimit, -1, 100, true},
    {QSize(896, 0), QSize(672, NoLimit), false, "verticalLayout_32", 400, 54, "horizontalLayout_2",
     "verticalLayout_FxColumn", {"verticalLayout_AuxColumn1", "verticalLayout_AuxColumn2", "verticalLayout_AuxColumn3"},
     {QSize(20, 40), QSize(211, 13), QSize(20, 13), QSize(20, 13)}, false},
    {true},
    {{"label_T_ATTACK", "label_T_RELEASE", "label_T_LIMIT", "label_T_HOLD"}, 100, "", "", QSize(272, 0),
     QSize(272, NoLimit), "verticalLayout_26", -1, "horizontalLayout_GateHeader"},
    {"label_T_COMP",
     {"label_T_ATTACK_2", "label_T_RELEASE_2", "label_T_LIMIT_2", "label_T_RATIO", "label_T_GAIN_3"},
     {"label_Start_time_Comp", "label_release_Comp", "label_Limiter_Comp", "label_ratio_Comp", "label_Gain_Comp"},
     80, "", 5, true, "", 100, QSize(544, 0), QSize(272, NoLimit), "verticalLayout_25", -1,
     "horizontalLayout_CompHeader", true},
    compCaptions,
};

}  // namespace

// The steps must run in this order: the root layout first, because both setup helpers add to it;
// then the top bar and the body; then retranslateUi, which dereferences every button; and
// connectSlotsByName last, once every named child exists.
void Ui_InputView::setupUi(QWidget *InputView)
{
    // A name the caller has already set is kept, so the object name only defaults to "InputView"
    // when it is empty.
    if (InputView->objectName().isEmpty())
        InputView->setObjectName(QStringLiteral("InputView"));
    InputView->resize(882, 341);
    InputView->setMinimumSize(690, 0);
    InputView->setMaximumSize(NoLimit, NoLimit);
    InputView->setStyleSheet(QString());

    // No margins and no spacing, so the top bar and the body fill the page edge to edge.
    verticalLayout_12 = new QVBoxLayout(InputView);
    verticalLayout_12->setObjectName(QStringLiteral("verticalLayout_12"));
    verticalLayout_12->setSpacing(0);
    verticalLayout_12->setContentsMargins(0, 0, 0, 0);

    // setupTopBar adds frame to verticalLayout_12 before setupBody adds frame_4, which puts the
    // bar above the body.
    setupTopBar(InputView);
    setupBody(InputView);

    retranslateUi(InputView);
    QMetaObject::connectSlotsByName(InputView);
}

// Builds the 36-pixel bar, with equal minimum and maximum heights: five switches, a spacer, the
// L/R tray and then the two expander buttons, from left to right in the order they are added.
void Ui_InputView::setupTopBar(QWidget *page)
{
    frame = panelFrame(page, "frame", true);
    frame->setMinimumSize(0, 36);
    frame->setMaximumSize(NoLimit, 36);
    horizontalLayout_19 = new QHBoxLayout(frame);
    horizontalLayout_19->setObjectName(QStringLiteral("horizontalLayout_19"));
    horizontalLayout_19->setSpacing(20);
    horizontalLayout_19->setContentsMargins(10, 0, 10, 0);

    // Converted once and shared, so every switch gets an identical sheet string.
    const QString blue = QLatin1String(InputSheet::BlueButton);
    const QString sw = QLatin1String(InputSheet::Switch);
    toolButton_Copy = toolButton(frame, "toolButton_Copy", QSize(80, 30), blue);
    toolButton_48V = toolButton(frame, "toolButton_48V", QSize(80, 30), sw);
    toolButton_Link = toolButton(frame, "toolButton_Link", QSize(220, 30), sw);
    toolButton_Phase = toolButton(frame, "toolButton_Phase", QSize(60, 30), sw);
    toolButton_PAD = toolButton(frame, "toolButton_PAD", QSize(60, 30), sw);
    for (QToolButton *b : {toolButton_Copy, toolButton_48V, toolButton_Link, toolButton_Phase, toolButton_PAD})
        horizontalLayout_19->addWidget(b);
    // The spacer sits between the five switches and the L/R tray, after those switches and before
    // the tray in the row.
    addHSpacer(horizontalLayout_19, 0, 20);

    // The tray is a child of frame, not of the page, so it is placed inside the bar's row.
    frame_2 = panelFrame(frame, "frame_2", true);
    frame_2->setMinimumSize(60, 30);
    frame_2->setMaximumSize(120, 35);
    frame_2->setStyleSheet(QLatin1String(InputSheet::ButtonTray));
    horizontalLayout_10 = new QHBoxLayout(frame_2);
    horizontalLayout_10->setObjectName(QStringLiteral("horizontalLayout_10"));
    horizontalLayout_10->setSpacing(1);
    horizontalLayout_10->setContentsMargins(1, 1, 1, 1);
    // Two 50-pixel buttons with 1 pixel of spacing and 1-pixel margins need 50 + 1 + 50 + 2 = 103
    // pixels, which fits inside the tray's 120-pixel maximum width.
    toolButton_to_L = toolButton(frame_2, "toolButton_to_L", QSize(50, 30), sw);
    toolButton_to_R = toolButton(frame_2, "toolButton_to_R", QSize(50, 30), sw);
    horizontalLayout_10->addWidget(toolButton_to_L);
    horizontalLayout_10->addWidget(toolButton_to_R);
    horizontalLayout_19->addWidget(frame_2);

    toolButton_ExpandA = toolButton(frame, "toolButton_ExpandA", QSize(60, 30), blue);
    toolButton_ExpandB = toolButton(frame, "toolButton_ExpandB", QSize(60, 30), blue);
    horizontalLayout_19->addWidget(toolButton_ExpandA);
    horizontalLayout_19->addWidget(toolButton_ExpandB);

    // The bar is only added to the page after all its children are placed; setupBody adds frame_4
    // below it.
    verticalLayout_12->addWidget(frame);
}

// Builds the body: a navigation column of five section buttons fixed at 92 pixels wide, then the
// strip that setupStrip creates inside frame_4.
void Ui_InputView::setupBody(QWidget *page)
{
    frame_4 = panelFrame(page, "frame_4", true);
    horizontalLayout_8 = new QHBoxLayout(frame_4);
    horizontalLayout_8->setObjectName(QStringLiteral("horizontalLayout_8"));
    horizontalLayout_8->setSpacing(0);
    horizontalLayout_8->setContentsMargins(0, 0, 0, 0);

    frame_3 = panelFrame(frame_4, "frame_3", true);
    frame_3->setEnabled(true);
    frame_3->setMinimumSize(92, 0);
    frame_3->setMaximumSize(92, NoLimit);
    frame_3->setStyleSheet(InputSheet::navigationColumn("frame_3"));
    verticalLayout_6 = new QVBoxLayout(frame_3);
    verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));
    verticalLayout_6->setSpacing(15);
    verticalLayout_6->setContentsMargins(2, 2, 0, 2);
    pushButton_setting = sectionButton(frame_3, "pushButton_setting");
    pushButton_setting->setEnabled(true);
    // An empty string leaves this one button with no style sheet of its own, unlike the other
    // section buttons.
    pushButton_setting->setStyleSheet(QString());
    pushButton_EQ = sectionButton(frame_3, "pushButton_EQ");
    pushButton_send = sectionButton(frame_3, "pushButton_send");
    pushButton_gate = sectionButton(frame_3, "pushButton_gate");
    pushButton_comp = sectionButton(frame_3, "pushButton_comp");
    for (QPushButton *b : {pushButton_setting, pushButton_EQ, pushButton_send, pushButton_gate, pushButton_comp})
        verticalLayout_6->addWidget(b);
    horizontalLayout_8->addWidget(frame_3);

    // Must come before the copies below, which read pointers out of channel, eq, sends, gate and
    // comp.
    setupStrip(frame_4, strip);
    label_CH = channel.title;
    // Hands over the third and fourth channel rows, pan then shift, each as caption, value label
    // and slider, in the same name order the rows have in channelRowTable.
    takeRows(channel.rows + 2, {{label_T_PAN, label_PAN, horizontalSlider_Pan},
                                {label_T_MFX, label_MFX, horizontalSlider_MFX}});
    horizontalLayout_EQHeader = eq.header;
    verticalLayout_32 = sends.layout;
    horizontalLayout_2 = sends.columnsLayout;
    horizontalLayout_GateHeader = gate.header;
    verticalLayout_25 = comp.layout;
    horizontalLayout_CompHeader = comp.header;
    // The three knee buttons are mapped by position: knee[0] to compType1, knee[1] to compType2
    // and knee[2] to compType3.
    toolButton_compType1 = comp.knee[0];
    toolButton_compType2 = comp.knee[1];
    toolButton_compType3 = comp.knee[2];
    horizontalLayout_CompColumns = comp.columns;
    verticalLayout_CompLeft = comp.left;
    verticalLayout_CompRight = comp.right;
    // comp.rows[4] is the fifth compressor row, the one named label_T_GAIN_3 and label_Gain_Comp
    // in the comp entry of strip.
    label_T_GAIN_3 = comp.rows[4].caption;
    label_Gain_Comp = comp.rows[4].readout;
    horizontalSlider_CompGain = comp.rows[4].slider;

    // Added after frame_3, so the scrolling strip sits to the right of the navigation column.
    horizontalLayout_8->addWidget(scrollArea);
    verticalLayout_12->addWidget(frame_4);
}

// Sets only texts, so it can be called again to change language; the strip's own texts come from
// retranslateStrip at the end, not from the lines above.
void Ui_InputView::retranslateUi(QWidget *InputView)
{
    InputView->setWindowTitle(tr("Form"));
    toolButton_Copy->setText(tr("复制"));
    toolButton_48V->setText(tr("48V"));
    toolButton_Link->setText(tr("CH0 < - > CH0 Linked"));
    toolButton_Phase->setText(tr("正相"));
    toolButton_PAD->setText(tr("PAD"));
    toolButton_to_L->setText(tr("L"));
    toolButton_to_R->setText(tr("R"));
    toolButton_ExpandA->setText(tr("扩展A"));
    toolButton_ExpandB->setText(tr("扩展B"));

    pushButton_setting->setText(tr("通道设定"));
    pushButton_EQ->setText(tr("均衡器"));
    pushButton_send->setText(tr("音量发送"));
    pushButton_gate->setText(tr("噪声门"));
    pushButton_comp->setText(tr("压限器"));

    retranslateStrip();
}
