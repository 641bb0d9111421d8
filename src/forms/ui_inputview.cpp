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

namespace {
constexpr char Context[] = "InputView";
constexpr char TitleFamily[] = "方正兰亭黑简体";

QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

// ---- Channel panel rows ----------------------------------------------------
const FaderRowLook channelLookTight = {QSize(), QSize(60, 20), QSize(0, 20), QSize(NoLimit, 20),
                                       InputSheet::TransparentLabel, InputSheet::TransparentLabel, 1,
                                       QSize(200, 20), QSize(300, 20), InputSheet::HorizontalFader, true};
const FaderRowLook channelLookPan = {QSize(), QSize(60, 20), QSize(0, 20), QSize(NoLimit, 20),
                                     InputSheet::TransparentLabel, InputSheet::TransparentLabel, 0,
                                     QSize(200, 0), QSize(), InputSheet::HorizontalFader, true};
const FaderRowLook channelLookShift = {QSize(), QSize(60, 20), QSize(0, 20), QSize(NoLimit, 20),
                                       InputSheet::TransparentLabel, InputSheet::TransparentLabel, 0,
                                       QSize(200, 20), QSize(300, 20), InputSheet::HorizontalFader, true};

struct ChannelRow {
    const FaderRowLook *look;
    FaderRowSpec spec;
    const char *captionText;
};
const ChannelRow channelRowTable[4] = {
    {&channelLookTight, {"label_T_GAIN_2", "label_Gain", "horizontalSlider_Gain", 0, 63, 0, -1, -1, "100dB"}, "增益："},
    {&channelLookTight, {"label_T_Delay", "label_Delay", "horizontalSlider_Delay", 0, 100, 0, -1, -1, "100dB"},
     "延时："},
    {&channelLookPan, {"label_T_PAN", "label_PAN", "horizontalSlider_Pan", 0, 200, 50, -1, -1, "L = R"}, "声像："},
    {&channelLookShift, {"label_T_MFX", "label_MFX", "horizontalSlider_MFX", 0, 5, 5, -1, 1, "R"}, "移频："},
};

// ---- Equaliser panel -------------------------------------------------------
const CutBlockLook cutLook[2] = {
    {InputSheet::TransparentLabel, InputSheet::HorizontalFader, true, true},
    {InputSheet::TransparentLabel, InputSheet::HorizontalFader, false, true},
};
const CutBlockSpec cutBlockTable[2] = {
    {"verticalLayout_16", "label_T_HPF", "label_LCut", "comboBox_L", "horizontalSlider_LCut", 20, true, -1},
    {"verticalLayout_17", "label_T_LPF", "label_HCut", "comboBox_H", "horizontalSlider_HCut", 0, false, 0},
};
const char *const cutCaptionText[2] = {"高通：", "低通："};

const BandFrameSpec bandTable[5] = {
    {1, "label_18", false}, {2, "label_19", true}, {3, "label_20", true}, {4, "label_21", true}, {5, "label_26", true},
};

// ---- Send panel ------------------------------------------------------------
const SendRowLook sendLook = {true};
const SendRowSpec fxRowTable[4] = {
    {"label_T_Fx1", "label_EFF_VOL_SEND", nullptr, "horizontalSlider_EFF1_VOL_SEND", "效果1：", nullptr, 160, true},
    {"label_T_Fx2", "label_EFF2_VOL_SEND", nullptr, "horizontalSlider_EFF2_VOL_SEND", "效果2：", nullptr, 160, true},
    {"label_T_Fx3", "label_EFF3_VOL_SEND", nullptr, "horizontalSlider_EFF3_VOL_SEND", "效果3：", nullptr, 160, true},
    {"label_T_Fx4", "label_EFF4_VOL_SEND", nullptr, "horizontalSlider_EFF4_VOL_SEND", "效果4：", nullptr, 160, true},
};
#define AUX_ROW(s, caption, button, transparent)                                                               \
    {"label_T_AUX" s, "label_AUX" s "_VOL", "toolButton_auxiliary_Fader" s, "horizontalSlider_AUX" s "_VOL_SEND", \
     caption, button, 110, transparent}
const SendRowSpec auxRowTable[12] = {
    AUX_ROW("1", "辅助1：", "推子前", true),  AUX_ROW("2", "辅助2：", "推子后", true),
    AUX_ROW("3", "辅助3：", "推子前", false), AUX_ROW("4", "辅助4：", "推子后", true),
    AUX_ROW("5", "辅助5：", "推子前", false), AUX_ROW("6", "辅助6：", "推子前", false),
    AUX_ROW("7", "辅助7：", "推子前", false), AUX_ROW("8", "辅助8：", "推子前", false),
    AUX_ROW("9", "辅助9：", "推子前", false), AUX_ROW("A", "辅助A：", "推子前", false),
    AUX_ROW("B", "辅助B：", "推子前", false), AUX_ROW("C", "辅助C：", "推子前", false),
};
#undef AUX_ROW

// ---- Gate and compressor panels --------------------------------------------
const FaderRowLook dynamicsLook = {QSize(100, 0), QSize(100, 20), QSize(0, 20), QSize(NoLimit, 20), "", "", 1,
                                   QSize(250, 20), QSize(300, 20), "", false};
const FaderRowLook compGainLook = {QSize(80, 0), QSize(80, 20), QSize(0, 20), QSize(NoLimit, 20), "", "", 1,
                                   QSize(250, 20), QSize(300, 20), "", false};

struct DynamicsRow {
    FaderRowSpec spec;
    const char *captionText;
};
const DynamicsRow gateRowTable[4] = {
    {{"label_T_ATTACK", "label_Start_time_Gate", "horizontalSlider_Start_time_Gate", 0, 127, 0, 0, 1, "100Hz"},
     "启动时间："},
    {{"label_T_RELEASE", "label_release_Gate", "horizontalSlider_release_Gate", 0, 127, 0, -1, -1, "100Hz"},
     "释放时间："},
    {{"label_T_LIMIT", "label_Limiter_Gate", "horizontalSlider_Limiter_Gate", 0, 32, 0, -1, -1, "100Hz"}, "阀值："},
    {{"label_T_HOLD", "label_Hold", "horizontalSlider_Hold", 0, 127, 0, -1, -1, "100Hz"}, "保持时间："},
};
const DynamicsRow compRowTable[5] = {
    {{"label_T_ATTACK_2", "label_Start_time_Comp", "horizontalSlider_Start_time", 0, 127, 0, 0, 1, "100Hz"},
     "启动时间："},
    {{"label_T_RELEASE_2", "label_release_Comp", "horizontalSlider_release", 0, 127, 0, -1, -1, "100Hz"},
     "释放时间："},
    {{"label_T_LIMIT_2", "label_Limiter_Comp", "horizontalSlider_Limiter", 0, 56, 0, -1, -1, "100Hz"},
     "压缩阀值："},
    {{"label_T_RATIO", "label_ratio_Comp", "horizontalSlider_ratio", 0, 100, 0, -1, -1, "100Hz"}, "压缩比率："},
    {{"label_T_GAIN_3", "label_Gain_Comp", "horizontalSlider_CompGain", 190, 250, 190, -1, -1, "100Hz"},
     "输出增益："},
};

QFrame *panelFrame(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    return f;
}

QFrame *styledFrame(QWidget *parent, const char *name, QFrame::Shadow shadow)
{
    QFrame *f = panelFrame(parent, name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(shadow);
    return f;
}

QPushButton *sectionButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    b->setSizePolicy(policy);
    return b;
}
}  // namespace

void Ui_InputView::setupUi(QWidget *InputView)
{
    if (InputView->objectName().isEmpty())
        InputView->setObjectName(QStringLiteral("InputView"));
    InputView->resize(882, 341);
    InputView->setMinimumSize(690, 0);
    InputView->setMaximumSize(NoLimit, NoLimit);
    InputView->setStyleSheet(QString());

    verticalLayout_12 = new QVBoxLayout(InputView);
    verticalLayout_12->setObjectName(QStringLiteral("verticalLayout_12"));
    verticalLayout_12->setSpacing(0);
    verticalLayout_12->setContentsMargins(0, 0, 0, 0);

    setupTopBar(InputView);
    setupBody(InputView);

    retranslateUi(InputView);
    QMetaObject::connectSlotsByName(InputView);
}

void Ui_InputView::setupTopBar(QWidget *page)
{
    frame = styledFrame(page, "frame", QFrame::Raised);
    frame->setMinimumSize(0, 36);
    frame->setMaximumSize(NoLimit, 36);
    horizontalLayout_19 = new QHBoxLayout(frame);
    horizontalLayout_19->setObjectName(QStringLiteral("horizontalLayout_19"));
    horizontalLayout_19->setSpacing(20);
    horizontalLayout_19->setContentsMargins(10, 0, 10, 0);

    const QString blue = QLatin1String(InputSheet::BlueButton);
    const QString sw = QLatin1String(InputSheet::Switch);
    toolButton_Copy = toolButton(frame, "toolButton_Copy", QSize(80, 30), blue);
    toolButton_48V = toolButton(frame, "toolButton_48V", QSize(80, 30), sw);
    toolButton_Link = toolButton(frame, "toolButton_Link", QSize(220, 30), sw);
    toolButton_Phase = toolButton(frame, "toolButton_Phase", QSize(60, 30), sw);
    toolButton_PAD = toolButton(frame, "toolButton_PAD", QSize(60, 30), sw);
    for (QToolButton *b : {toolButton_Copy, toolButton_48V, toolButton_Link, toolButton_Phase, toolButton_PAD})
        horizontalLayout_19->addWidget(b);
    addHSpacer(horizontalLayout_19, 0, 20);

    frame_2 = styledFrame(frame, "frame_2", QFrame::Raised);
    frame_2->setMinimumSize(60, 30);
    frame_2->setMaximumSize(120, 35);
    frame_2->setStyleSheet(QLatin1String(InputSheet::ButtonTray));
    horizontalLayout_10 = new QHBoxLayout(frame_2);
    horizontalLayout_10->setObjectName(QStringLiteral("horizontalLayout_10"));
    horizontalLayout_10->setSpacing(1);
    horizontalLayout_10->setContentsMargins(1, 1, 1, 1);
    toolButton_to_L = toolButton(frame_2, "toolButton_to_L", QSize(50, 30), sw);
    toolButton_to_R = toolButton(frame_2, "toolButton_to_R", QSize(50, 30), sw);
    horizontalLayout_10->addWidget(toolButton_to_L);
    horizontalLayout_10->addWidget(toolButton_to_R);
    horizontalLayout_19->addWidget(frame_2);

    toolButton_ExpandA = toolButton(frame, "toolButton_ExpandA", QSize(60, 30), blue);
    toolButton_ExpandB = toolButton(frame, "toolButton_ExpandB", QSize(60, 30), blue);
    horizontalLayout_19->addWidget(toolButton_ExpandA);
    horizontalLayout_19->addWidget(toolButton_ExpandB);

    verticalLayout_12->addWidget(frame);
}

void Ui_InputView::setupBody(QWidget *page)
{
    frame_4 = styledFrame(page, "frame_4", QFrame::Raised);
    horizontalLayout_8 = new QHBoxLayout(frame_4);
    horizontalLayout_8->setObjectName(QStringLiteral("horizontalLayout_8"));
    horizontalLayout_8->setSpacing(0);
    horizontalLayout_8->setContentsMargins(0, 0, 0, 0);

    frame_3 = styledFrame(frame_4, "frame_3", QFrame::Raised);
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
    pushButton_setting->setStyleSheet(QString());
    pushButton_EQ = sectionButton(frame_3, "pushButton_EQ");
    pushButton_send = sectionButton(frame_3, "pushButton_send");
    pushButton_gate = sectionButton(frame_3, "pushButton_gate");
    pushButton_comp = sectionButton(frame_3, "pushButton_comp");
    for (QPushButton *b : {pushButton_setting, pushButton_EQ, pushButton_send, pushButton_gate, pushButton_comp})
        verticalLayout_6->addWidget(b);
    horizontalLayout_8->addWidget(frame_3);

    scrollArea = new QScrollArea(frame_4);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::StyledPanel);
    scrollArea->setFrameShadow(QFrame::Sunken);
    scrollArea->setStyleSheet(QLatin1String(InputSheet::GreyLabelText));
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignCenter);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 2812, 287));
    scrollAreaWidgetContents->setStyleSheet(QLatin1String(InputSheet::BlackCanvas));
    scrollArea->setWidget(scrollAreaWidgetContents);  // placed first: its children are styled once, where they stay
    horizontalLayout_24 = new QHBoxLayout(scrollAreaWidgetContents);
    horizontalLayout_24->setObjectName(QStringLiteral("horizontalLayout_24"));
    horizontalLayout_24->setSpacing(2);
    horizontalLayout_24->setContentsMargins(2, 2, 2, 2);

    setupChannelPanel();
    setupEqPanel();
    setupSendPanel();
    setupGatePanel();
    setupCompPanel();

    horizontalLayout_8->addWidget(scrollArea);
    verticalLayout_12->addWidget(frame_4);
}

void Ui_InputView::setupChannelPanel()
{
    frame_CH = panelFrame(scrollAreaWidgetContents, "frame_CH");
    frame_CH->setMinimumSize(230, 0);
    frame_CH->setMaximumSize(230, NoLimit);
    frame_CH->setStyleSheet(InputSheet::sectionPanel("frame_CH") + QLatin1Char('\n'));
    verticalLayout_3 = new QVBoxLayout(frame_CH);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setContentsMargins(5, 5, 5, 5);

    label_CH = titleLabel(frame_CH, "label_CH", QSize(0, 30), QSize(NoLimit, 30), nullptr, nullptr);
    verticalLayout_3->addWidget(label_CH);
    addVSpacer(verticalLayout_3, 20, 74);

    for (int i = 0; i < 4; ++i) {
        channelRows[i] = buildFaderRow(frame_CH, *channelRowTable[i].look, channelRowTable[i].spec);
        verticalLayout_3->addLayout(channelRows[i].layout);
    }
    label_T_GAIN_2 = channelRows[0].caption;
    label_Gain = channelRows[0].readout;
    horizontalSlider_Gain = channelRows[0].slider;
    label_T_Delay = channelRows[1].caption;
    label_Delay = channelRows[1].readout;
    horizontalSlider_Delay = channelRows[1].slider;
    label_T_PAN = channelRows[2].caption;
    label_PAN = channelRows[2].readout;
    horizontalSlider_Pan = channelRows[2].slider;
    label_T_MFX = channelRows[3].caption;
    label_MFX = channelRows[3].readout;
    horizontalSlider_MFX = channelRows[3].slider;

    horizontalLayout_24->addWidget(frame_CH);
}

void Ui_InputView::setupEqPanel()
{
    frame_EQ = panelFrame(scrollAreaWidgetContents, "frame_EQ");
    frame_EQ->setMinimumSize(858, 0);
    frame_EQ->setMaximumSize(858, NoLimit);
    frame_EQ->setStyleSheet(InputSheet::sectionPanel("frame_EQ"));
    horizontalLayout_28 = new QHBoxLayout(frame_EQ);
    horizontalLayout_28->setObjectName(QStringLiteral("horizontalLayout_28"));
    horizontalLayout_28->setContentsMargins(5, 5, 5, 5);

    // Filter column: title and EQ switch, then the two cut-filter blocks.
    verticalLayout_18 = vbox("verticalLayout_18");
    horizontalLayout_EQHeader = hbox("horizontalLayout_EQHeader");
    label_T_EQ = titleLabel(frame_EQ, "label_T_EQ", QSize(80, 30), QSize(40, 30), nullptr, nullptr);
    toolButton_eq_sw = toolButton(frame_EQ, "toolButton_eq_sw", QSize(50, 30), QLatin1String(InputSheet::Switch));
    horizontalLayout_EQHeader->addWidget(label_T_EQ);
    horizontalLayout_EQHeader->addWidget(toolButton_eq_sw);
    verticalLayout_18->addLayout(horizontalLayout_EQHeader);
    addVSpacer(verticalLayout_18, 20, 40);
    for (int i = 0; i < 2; ++i) {
        cutBlocks[i] = buildCutBlock(frame_EQ, cutLook[i], cutBlockTable[i]);
        verticalLayout_18->addLayout(cutBlocks[i].layout);
    }
    verticalLayout_16 = cutBlocks[0].layout;
    label_T_HPF = cutBlocks[0].caption;
    label_LCut = cutBlocks[0].readout;
    comboBox_L = cutBlocks[0].combo;
    horizontalSlider_LCut = cutBlocks[0].slider;
    verticalLayout_17 = cutBlocks[1].layout;
    label_T_LPF = cutBlocks[1].caption;
    label_HCut = cutBlocks[1].readout;
    comboBox_H = cutBlocks[1].combo;
    horizontalSlider_HCut = cutBlocks[1].slider;
    horizontalLayout_28->addLayout(verticalLayout_18);

    addHSpacer(horizontalLayout_28, 100, 20);

    // Band area: the caption column beside the five band frames.
    horizontalLayout_23 = hbox("horizontalLayout_23", 6);
    verticalLayout_14 = vbox("verticalLayout_14", 15);
    verticalLayout_14->setContentsMargins(0, 0, 0, 12);
    addVSpacer(verticalLayout_14, 20, 40);
    label_T_GAIN = label(frame_EQ, "label_T_GAIN", QSize(), QSize(), nullptr);
    label_T_FREQ = label(frame_EQ, "label_T_FREQ", QSize(), QSize(), nullptr);
    label_T_Q = label(frame_EQ, "label_T_Q", QSize(), QSize(), nullptr);
    verticalLayout_14->addWidget(label_T_GAIN);
    verticalLayout_14->addWidget(label_T_FREQ);
    verticalLayout_14->addWidget(label_T_Q);
    horizontalLayout_23->addLayout(verticalLayout_14);
    for (int i = 0; i < 5; ++i) {
        bands[i] = buildBandFrame(frame_EQ, bandTable[i]);
        horizontalLayout_23->addWidget(bands[i].frame);
    }
    horizontalLayout_28->addLayout(horizontalLayout_23);

    frame_EQ1 = bands[0].frame;
    frame_EQ2 = bands[1].frame;
    frame_EQ3 = bands[2].frame;
    frame_EQ4 = bands[3].frame;
    frame_EQ5 = bands[4].frame;
    label_18 = bands[0].number;
    label_19 = bands[1].number;
    label_20 = bands[2].number;
    label_21 = bands[3].number;
    label_26 = bands[4].number;
    toolButton_pass1 = bands[0].pass;
    toolButton_ls1 = bands[0].shelf;
    toolButton_pass5 = bands[4].pass;
    toolButton_ls5 = bands[4].shelf;
    lineEdit_EQ_DB1 = bands[0].gain;
    lineEdit_EQ_DB2 = bands[1].gain;
    lineEdit_EQ_DB3 = bands[2].gain;
    lineEdit_EQ_DB4 = bands[3].gain;
    lineEdit_EQ_DB5 = bands[4].gain;
    lineEdit_EQ_Freq1 = bands[0].freq;
    lineEdit_EQ_Freq2 = bands[1].freq;
    lineEdit_EQ_Freq3 = bands[2].freq;
    lineEdit_EQ_Freq4 = bands[3].freq;
    lineEdit_EQ_Freq5 = bands[4].freq;
    doubleSpinBox_Q1 = bands[0].q;
    doubleSpinBox_Q2 = bands[1].q;
    doubleSpinBox_Q3 = bands[2].q;
    doubleSpinBox_Q4 = bands[3].q;
    doubleSpinBox_Q5 = bands[4].q;
    horizontalSlider_DB1 = bands[0].slider;
    horizontalSlider_DB2 = bands[1].slider;
    horizontalSlider_DB3 = bands[2].slider;
    horizontalSlider_DB4 = bands[3].slider;
    horizontalSlider_DB5 = bands[4].slider;

    horizontalLayout_24->addWidget(frame_EQ);
}

void Ui_InputView::setupSendPanel()
{
    frame_send = panelFrame(scrollAreaWidgetContents, "frame_send");
    frame_send->setMinimumSize(896, 0);
    frame_send->setMaximumSize(672, NoLimit);
    frame_send->setStyleSheet(InputSheet::faderSection("frame_send"));
    verticalLayout_32 = new QVBoxLayout(frame_send);
    verticalLayout_32->setObjectName(QStringLiteral("verticalLayout_32"));
    label_T_SEND = titleLabel(frame_send, "label_T_SEND", QSize(400, 30), QSize(800, 30), TitleFamily,
                              InputSheet::BorderlessLabel);
    verticalLayout_32->addWidget(label_T_SEND);
    addVSpacer(verticalLayout_32, 20, 54);

    horizontalLayout_2 = hbox("horizontalLayout_2");
    // Four columns: the effect sends, then AUX 1-4, 5-8 and 9, A, B, C.
    const char *columnNames[4] = {"verticalLayout_FxColumn", "verticalLayout_AuxColumn1", "verticalLayout_AuxColumn2",
                                  "verticalLayout_AuxColumn3"};
    const QSize columnSpacer[4] = {QSize(20, 40), QSize(211, 13), QSize(20, 13), QSize(20, 13)};
    QVBoxLayout *columns[4];
    for (int c = 0; c < 4; ++c) {
        columns[c] = vbox(columnNames[c]);
        addVSpacer(columns[c], columnSpacer[c].width(), columnSpacer[c].height());
        horizontalLayout_2->addLayout(columns[c]);
    }
    for (int i = 0; i < 4; ++i) {
        fxRows[i] = buildSendRow(frame_send, sendLook, fxRowTable[i]);
        columns[0]->addLayout(fxRows[i].layout);
    }
    for (int i = 0; i < 12; ++i) {
        auxRows[i] = buildSendRow(frame_send, sendLook, auxRowTable[i]);
        columns[1 + i / 4]->addLayout(auxRows[i].layout);
    }
    verticalLayout_32->addLayout(horizontalLayout_2);

    QLabel **fxCaptions[4] = {&label_T_Fx1, &label_T_Fx2, &label_T_Fx3, &label_T_Fx4};
    QLabel **fxLevels[4] = {&label_EFF_VOL_SEND, &label_EFF2_VOL_SEND, &label_EFF3_VOL_SEND, &label_EFF4_VOL_SEND};
    DSlider **fxSliders[4] = {&horizontalSlider_EFF1_VOL_SEND, &horizontalSlider_EFF2_VOL_SEND,
                              &horizontalSlider_EFF3_VOL_SEND, &horizontalSlider_EFF4_VOL_SEND};
    for (int i = 0; i < 4; ++i) {
        *fxCaptions[i] = fxRows[i].caption;
        *fxLevels[i] = fxRows[i].readout;
        *fxSliders[i] = fxRows[i].slider;
    }
    QLabel **auxCaptions[12] = {&label_T_AUX1, &label_T_AUX2, &label_T_AUX3, &label_T_AUX4,
                                &label_T_AUX5, &label_T_AUX6, &label_T_AUX7, &label_T_AUX8,
                                &label_T_AUX9, &label_T_AUXA, &label_T_AUXB, &label_T_AUXC};
    QLabel **auxLevels[12] = {&label_AUX1_VOL, &label_AUX2_VOL, &label_AUX3_VOL, &label_AUX4_VOL,
                              &label_AUX5_VOL, &label_AUX6_VOL, &label_AUX7_VOL, &label_AUX8_VOL,
                              &label_AUX9_VOL, &label_AUXA_VOL, &label_AUXB_VOL, &label_AUXC_VOL};
    QToolButton **auxSwitches[12] = {
        &toolButton_auxiliary_Fader1, &toolButton_auxiliary_Fader2, &toolButton_auxiliary_Fader3,
        &toolButton_auxiliary_Fader4, &toolButton_auxiliary_Fader5, &toolButton_auxiliary_Fader6,
        &toolButton_auxiliary_Fader7, &toolButton_auxiliary_Fader8, &toolButton_auxiliary_Fader9,
        &toolButton_auxiliary_FaderA, &toolButton_auxiliary_FaderB, &toolButton_auxiliary_FaderC};
    DSlider **auxSliders[12] = {
        &horizontalSlider_AUX1_VOL_SEND, &horizontalSlider_AUX2_VOL_SEND, &horizontalSlider_AUX3_VOL_SEND,
        &horizontalSlider_AUX4_VOL_SEND, &horizontalSlider_AUX5_VOL_SEND, &horizontalSlider_AUX6_VOL_SEND,
        &horizontalSlider_AUX7_VOL_SEND, &horizontalSlider_AUX8_VOL_SEND, &horizontalSlider_AUX9_VOL_SEND,
        &horizontalSlider_AUXA_VOL_SEND, &horizontalSlider_AUXB_VOL_SEND, &horizontalSlider_AUXC_VOL_SEND};
    for (int i = 0; i < 12; ++i) {
        *auxCaptions[i] = auxRows[i].caption;
        *auxLevels[i] = auxRows[i].readout;
        *auxSwitches[i] = auxRows[i].prePost;
        *auxSliders[i] = auxRows[i].slider;
    }

    horizontalLayout_24->addWidget(frame_send);
}

void Ui_InputView::setupGatePanel()
{
    frame_Gate = panelFrame(scrollAreaWidgetContents, "frame_Gate");
    frame_Gate->setMinimumSize(272, 0);
    frame_Gate->setMaximumSize(272, NoLimit);
    frame_Gate->setStyleSheet(InputSheet::faderSection("frame_Gate"));
    verticalLayout_26 = new QVBoxLayout(frame_Gate);
    verticalLayout_26->setObjectName(QStringLiteral("verticalLayout_26"));
    verticalLayout_26->setContentsMargins(5, 5, 5, 5);

    horizontalLayout_GateHeader = hbox("horizontalLayout_GateHeader");
    label_T_GATE = titleLabel(frame_Gate, "label_T_GATE", QSize(150, 30), QSize(300, 30), TitleFamily,
                              InputSheet::BorderlessLabel);
    toolButton_gate_sw =
        toolButton(frame_Gate, "toolButton_gate_sw", QSize(50, 30), QLatin1String(InputSheet::SmallSwitch));
    horizontalLayout_GateHeader->addWidget(label_T_GATE);
    horizontalLayout_GateHeader->addWidget(toolButton_gate_sw);
    verticalLayout_26->addLayout(horizontalLayout_GateHeader);
    addVSpacer(verticalLayout_26, 20, 54);

    for (int i = 0; i < 4; ++i) {
        gateRows[i] = buildFaderRow(frame_Gate, dynamicsLook, gateRowTable[i].spec);
        verticalLayout_26->addLayout(gateRows[i].layout);
    }
    label_T_ATTACK = gateRows[0].caption;
    label_Start_time_Gate = gateRows[0].readout;
    horizontalSlider_Start_time_Gate = gateRows[0].slider;
    label_T_RELEASE = gateRows[1].caption;
    label_release_Gate = gateRows[1].readout;
    horizontalSlider_release_Gate = gateRows[1].slider;
    label_T_LIMIT = gateRows[2].caption;
    label_Limiter_Gate = gateRows[2].readout;
    horizontalSlider_Limiter_Gate = gateRows[2].slider;
    label_T_HOLD = gateRows[3].caption;
    label_Hold = gateRows[3].readout;
    horizontalSlider_Hold = gateRows[3].slider;

    horizontalLayout_24->addWidget(frame_Gate);
}

void Ui_InputView::setupCompPanel()
{
    frame_limiter = panelFrame(scrollAreaWidgetContents, "frame_limiter");
    frame_limiter->setMinimumSize(544, 0);
    frame_limiter->setMaximumSize(272, NoLimit);
    frame_limiter->setStyleSheet(InputSheet::faderSection("frame_limiter"));
    verticalLayout_25 = new QVBoxLayout(frame_limiter);
    verticalLayout_25->setObjectName(QStringLiteral("verticalLayout_25"));
    verticalLayout_25->setContentsMargins(5, 5, 5, 5);

    const QString small = QLatin1String(InputSheet::SmallSwitch);
    horizontalLayout_CompHeader = hbox("horizontalLayout_CompHeader");
    label_T_COMP = titleLabel(frame_limiter, "label_T_COMP", QSize(150, 30), QSize(300, 30), TitleFamily,
                              InputSheet::BorderlessLabel);
    toolButton_compType1 = toolButton(frame_limiter, "toolButton_compType1", QSize(50, 30), small);
    toolButton_compType2 = toolButton(frame_limiter, "toolButton_compType2", QSize(50, 30), small);
    toolButton_compType3 = toolButton(frame_limiter, "toolButton_compType3", QSize(50, 30), small);
    toolButton_comp_sw = toolButton(frame_limiter, "toolButton_comp_sw", QSize(50, 30), small);
    horizontalLayout_CompHeader->addWidget(label_T_COMP);
    horizontalLayout_CompHeader->addWidget(toolButton_compType1);
    horizontalLayout_CompHeader->addWidget(toolButton_compType2);
    horizontalLayout_CompHeader->addWidget(toolButton_compType3);
    addHSpacer(horizontalLayout_CompHeader, 40, 20);
    horizontalLayout_CompHeader->addWidget(toolButton_comp_sw);
    verticalLayout_25->addLayout(horizontalLayout_CompHeader);
    addVSpacer(verticalLayout_25, 20, 54);

    horizontalLayout_CompColumns = hbox("horizontalLayout_CompColumns");
    verticalLayout_CompLeft = vbox("verticalLayout_CompLeft");
    verticalLayout_CompRight = vbox("verticalLayout_CompRight");
    for (int i = 0; i < 4; ++i) {
        compRows[i] = buildFaderRow(frame_limiter, dynamicsLook, compRowTable[i].spec);
        verticalLayout_CompLeft->addLayout(compRows[i].layout);
    }
    addVSpacer(verticalLayout_CompRight, 20, 54);
    compRows[4] = buildFaderRow(frame_limiter, compGainLook, compRowTable[4].spec);
    verticalLayout_CompRight->addLayout(compRows[4].layout);
    horizontalLayout_CompColumns->addLayout(verticalLayout_CompLeft);
    horizontalLayout_CompColumns->addLayout(verticalLayout_CompRight);
    verticalLayout_25->addLayout(horizontalLayout_CompColumns);

    label_T_ATTACK_2 = compRows[0].caption;
    label_Start_time_Comp = compRows[0].readout;
    horizontalSlider_Start_time = compRows[0].slider;
    label_T_RELEASE_2 = compRows[1].caption;
    label_release_Comp = compRows[1].readout;
    horizontalSlider_release = compRows[1].slider;
    label_T_LIMIT_2 = compRows[2].caption;
    label_Limiter_Comp = compRows[2].readout;
    horizontalSlider_Limiter = compRows[2].slider;
    label_T_RATIO = compRows[3].caption;
    label_ratio_Comp = compRows[3].readout;
    horizontalSlider_ratio = compRows[3].slider;
    label_T_GAIN_3 = compRows[4].caption;
    label_Gain_Comp = compRows[4].readout;
    horizontalSlider_CompGain = compRows[4].slider;

    horizontalLayout_24->addWidget(frame_limiter);
}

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

    label_CH->setText(tr("通道设定"));
    for (int i = 0; i < 4; ++i) {
        channelRows[i].caption->setText(tr(channelRowTable[i].captionText));
        channelRows[i].readout->setText(tr(channelRowTable[i].spec.readoutText));
    }

    label_T_EQ->setText(tr("均衡器"));
    toolButton_eq_sw->setText(tr("开"));
    for (int i = 0; i < 2; ++i) {
        cutBlocks[i].caption->setText(tr(cutCaptionText[i]));
        cutBlocks[i].readout->setText(tr("100Hz"));
        retranslateCutTypes(cutBlocks[i].combo, Context);
    }
    label_T_GAIN->setText(tr("增益（dB）："));
    label_T_FREQ->setText(tr("频率（Hz）："));
    label_T_Q->setText(tr("Q值："));
    for (int i = 0; i < 5; ++i)
        retranslateBandFrame(bands[i], bandTable[i], Context);

    label_T_SEND->setText(tr("音量派送"));
    for (int i = 0; i < 4; ++i)
        retranslateSendRow(fxRows[i], fxRowTable[i], Context);
    for (int i = 0; i < 12; ++i)
        retranslateSendRow(auxRows[i], auxRowTable[i], Context);

    label_T_GATE->setText(tr("噪声门"));
    toolButton_gate_sw->setText(tr("开"));
    for (int i = 0; i < 4; ++i) {
        gateRows[i].caption->setText(tr(gateRowTable[i].captionText));
        gateRows[i].readout->setText(tr("100Hz"));
    }

    label_T_COMP->setText(tr("压限器"));
    toolButton_compType1->setText(tr("硬压"));
    toolButton_compType2->setText(tr("中等"));
    toolButton_compType3->setText(tr("软压"));
    toolButton_comp_sw->setText(tr("开"));
    for (int i = 0; i < 5; ++i) {
        compRows[i].caption->setText(tr(compRowTable[i].captionText));
        compRows[i].readout->setText(tr("100Hz"));
    }
}
