// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define SLAVEINPUTVIEW_FORM_HEADER "ui_slaveinputview.h"
#include SLAVEINPUTVIEW_FORM_HEADER

#include "bussheets.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputsheets.h"
#include "mainviewsheets.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace InputStrips;

namespace {
constexpr char Context[] = "SlaveInputView";
constexpr char TitleFamily[] = "方正兰亭黑简体";

QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

// ---- Channel panel ---------------------------------------------------------
// Captions up to 60 wide: the English "Delay：" does not fit in 40.
const FaderRowLook channelLook = {QSize(), QSize(60, 20), QSize(0, 20), QSize(NoLimit, 20),
                                  InputSheet::TransparentLabel, InputSheet::TransparentLabel, 1,
                                  QSize(200, 20), QSize(300, 20), InputSheet::HorizontalFader, false};
struct CaptionedRow {
    FaderRowSpec spec;
    const char *captionText;
};
const CaptionedRow channelRowTable[2] = {
    {{"label_T_GAIN_2", "label_Gain", "horizontalSlider_Gain", 0, 63, 0, -1, -1, "100dB"}, "增益："},
    {{"label_T_Delay", "label_Delay", "horizontalSlider_Delay", 0, 100, 0, -1, -1, "100dB"}, "延时："},
};

// ---- Equaliser panel -------------------------------------------------------
const CutBlockLook cutLook = {InputSheet::TransparentLabel, InputSheet::HorizontalFader, false, true};
const CutBlockSpec cutBlockTable[2] = {
    {"verticalLayout_16", "label_T_HPF", "label_LCut", "comboBox_L", "horizontalSlider_LCut", 0, true, -1},
    {"verticalLayout_17", "label_T_LPF", "label_HCut", "comboBox_H", "horizontalSlider_HCut", 0, false, 0},
};
const char *const cutCaptionText[2] = {"高通：", "低通："};

const BandFrameSpec bandTable[5] = {
    {1, "label_18", false}, {2, "label_19", false}, {3, "label_20", false}, {4, "label_21", false},
    {5, "label_26", false},
};

// ---- Send panel ------------------------------------------------------------
const SendRowLook sendLook = {false};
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
const FaderRowLook dynamicsLook = {QSize(80, 0), QSize(80, 20), QSize(0, 20), QSize(NoLimit, 20), nullptr, nullptr, 1,
                                   QSize(250, 20), QSize(300, 20), nullptr, false};
const CaptionedRow gateRowTable[4] = {
    {{"label_T_ATTACK", "label_Start_time_Gate", "horizontalSlider_Start_time_Gate", 0, 127, 0, 0, 1, "100Hz"},
     "启动时间："},
    {{"label_T_RELEASE", "label_release_Gate", "horizontalSlider_release_Gate", 0, 127, 0, -1, -1, "100Hz"},
     "释放时间："},
    {{"label_T_LIMIT", "label_Limiter_Gate", "horizontalSlider_Limiter_Gate", 0, 32, 0, -1, -1, "100Hz"}, "阀值："},
    {{"label_T_HOLD", "label_Hold", "horizontalSlider_Hold", 0, 127, 0, -1, -1, "100Hz"}, "保持时间："},
};
const CaptionedRow compRowTable[4] = {
    {{"label_T_ATTACK_2", "label_Start_time_Comp", "horizontalSlider_Start_time", 0, 127, 0, 0, 1, "100Hz"},
     "启动时间："},
    {{"label_T_RELEASE_2", "label_release_Comp", "horizontalSlider_release", 0, 127, 0, -1, -1, "100Hz"},
     "释放时间："},
    {{"label_T_LIMIT_2", "label_Limiter_Comp", "horizontalSlider_Limiter", 0, 56, 0, -1, -1, "100Hz"}, "阀值："},
    {{"label_T_RATIO", "label_ratio_Comp", "horizontalSlider_ratio", 0, 100, 0, -1, -1, "100Hz"}, "比率："},
};

QFrame *frameNamed(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    return f;
}

QFrame *styledFrame(QWidget *parent, const char *name, QFrame::Shadow shadow)
{
    QFrame *f = frameNamed(parent, name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(shadow);
    return f;
}

QFrame *separator(QWidget *parent, const char *name)
{
    QFrame *f = frameNamed(parent, name);
    f->setMinimumSize(0, 3);
    f->setMaximumSize(NoLimit, 3);
    f->setStyleSheet(QLatin1String(MainViewSheet::BlackLine));
    f->setFrameShadow(QFrame::Plain);
    f->setLineWidth(3);
    f->setMidLineWidth(3);
    f->setFrameShape(QFrame::HLine);
    return f;
}

// Panel frame of the scrolling strip: fixed width, 275..295 high.
QFrame *panel(QWidget *parent, const char *name, int minWidth, int maxWidth, const QString &sheet)
{
    QFrame *f = frameNamed(parent, name);
    f->setMinimumSize(minWidth, 275);
    f->setMaximumSize(maxWidth, 295);
    f->setStyleSheet(sheet);
    return f;
}

template <std::size_t N>
void takeRows(const FaderRow (&rows)[N], QLabel **const (&captions)[N], QLabel **const (&readouts)[N],
              DSlider **const (&sliders)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        *captions[i] = rows[i].caption;
        *readouts[i] = rows[i].readout;
        *sliders[i] = rows[i].slider;
    }
}
}  // namespace

void Ui_SlaveInputView::setupUi(QWidget *SlaveInputView)
{
    if (SlaveInputView->objectName().isEmpty())
        SlaveInputView->setObjectName(QStringLiteral("SlaveInputView"));
    SlaveInputView->resize(893, 380);
    SlaveInputView->setMinimumSize(690, 380);
    SlaveInputView->setMaximumSize(NoLimit, 380);
    SlaveInputView->setStyleSheet(QString());

    verticalLayout_25 = new QVBoxLayout(SlaveInputView);
    verticalLayout_25->setObjectName(QStringLiteral("verticalLayout_25"));
    verticalLayout_25->setSpacing(2);
    verticalLayout_25->setContentsMargins(5, 5, 5, 2);

    setupTitleRow(SlaveInputView);
    setupControlBar(SlaveInputView);

    scrollArea = new QScrollArea(SlaveInputView);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    scrollArea->setMinimumSize(0, 295);
    scrollArea->setMaximumSize(NoLimit, 295);
    scrollArea->setStyleSheet(QLatin1String(InputSheet::GreyLabelText));
    scrollArea->setFrameShape(QFrame::StyledPanel);
    scrollArea->setFrameShadow(QFrame::Sunken);
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignCenter);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 2540, 276));
    scrollAreaWidgetContents->setMinimumSize(0, 275);
    scrollAreaWidgetContents->setMaximumSize(NoLimit, NoLimit);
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

    verticalLayout_25->addWidget(scrollArea);

    retranslateUi(SlaveInputView);
    QMetaObject::connectSlotsByName(SlaveInputView);
}

void Ui_SlaveInputView::setupTitleRow(QWidget *page)
{
    horizontalLayout_8 = hbox("horizontalLayout_8");
    verticalLayout_12 = vbox("verticalLayout_12", 10);
    line_3 = separator(page, "line_3");
    line_4 = separator(page, "line_4");
    line_5 = separator(page, "line_5");
    for (QFrame *l : {line_3, line_4, line_5})
        verticalLayout_12->addWidget(l);
    horizontalLayout_8->addLayout(verticalLayout_12);

    label_title = label(page, "label_title", QSize(150, 30), QSize(150, 30), MainViewSheet::Title);
    QFont font;
    font.setFamily(QString::fromUtf8(TitleFamily));
    font.setPointSize(12);
    font.setBold(true);
    label_title->setFont(font);
    label_title->setAlignment(Qt::AlignCenter);
    horizontalLayout_8->addWidget(label_title);

    verticalLayout_24 = vbox("verticalLayout_24", 10);
    line_6 = separator(page, "line_6");
    line_7 = separator(page, "line_7");
    line_8 = separator(page, "line_8");
    for (QFrame *l : {line_6, line_7, line_8})
        verticalLayout_24->addWidget(l);
    horizontalLayout_8->addLayout(verticalLayout_24);

    verticalLayout_25->addLayout(horizontalLayout_8);
}

void Ui_SlaveInputView::setupControlBar(QWidget *page)
{
    frame = styledFrame(page, "frame", QFrame::Raised);
    frame->setMinimumSize(0, 36);
    frame->setMaximumSize(NoLimit, 36);
    horizontalLayout_2 = new QHBoxLayout(frame);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(20);
    horizontalLayout_2->setContentsMargins(10, 0, 10, 0);

    const QString blue = QLatin1String(InputSheet::BlueButton);
    const QString grey = QLatin1String(InputSheet::ShelfButton);
    toolButton_Copy = toolButton(frame, "toolButton_Copy", QSize(80, 30), blue);
    toolButton_48V = toolButton(frame, "toolButton_48V", QSize(80, 30), QLatin1String(InputSheet::Switch));
    horizontalLayout_2->addWidget(toolButton_Copy);
    horizontalLayout_2->addWidget(toolButton_48V);
    addHSpacer(horizontalLayout_2, 100, 20);

    // The routing tray is 480 wide while the bar has room; on a narrower page
    // it gives way (to its layout's minimum) before the buttons beside it
    // would be drawn over it.
    frame_2 = styledFrame(frame, "frame_2", QFrame::Raised);
    frame_2->setMaximumSize(480, 35);
    frame_2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    frame_2->setStyleSheet(QLatin1String(InputSheet::ButtonTray));
    horizontalLayout_11 = new QHBoxLayout(frame_2);
    horizontalLayout_11->setObjectName(QStringLiteral("horizontalLayout_11"));
    horizontalLayout_11->setContentsMargins(0, 0, 5, 0);
    verticalLayout_11 = vbox("verticalLayout_11", 0);
    horizontalLayout_27 = hbox("horizontalLayout_27", 0);
    label_T_PAN = label(frame_2, "label_T_PAN", QSize(40, 15), QSize(150, 15), BusSheet::GreyLabel);
    label_PAN = label(frame_2, "label_PAN", QSize(40, 15), QSize(150, 15), BusSheet::GreyLabel);
    label_T_PAN->setAlignment(Qt::AlignCenter);
    label_PAN->setAlignment(Qt::AlignCenter);
    horizontalLayout_27->addWidget(label_T_PAN);
    horizontalLayout_27->addWidget(label_PAN);
    verticalLayout_11->addLayout(horizontalLayout_27);
    horizontalSlider_Pan = slider(frame_2, "horizontalSlider_Pan", Qt::Horizontal, 0, 200, 50, QSize(150, 0),
                                  QSize(208, NoLimit), QLatin1String(InputSheet::HorizontalFader));
    verticalLayout_11->addWidget(horizontalSlider_Pan);
    horizontalLayout_11->addLayout(verticalLayout_11);

    toolButton_L = toolButton(frame_2, "toolButton_L", QSize(75, 30), grey);
    toolButton_R = toolButton(frame_2, "toolButton_R", QSize(75, 30), grey);
    toolButton_ToPFLM_SW = toolButton(frame_2, "toolButton_ToPFLM_SW", QSize(80, 30), grey);
    for (QToolButton *b : {toolButton_L, toolButton_R, toolButton_ToPFLM_SW}) {
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        b->setMinimumWidth(50);
        horizontalLayout_11->addWidget(b);
    }
    horizontalLayout_2->addWidget(frame_2);

    toolButton_ExpandA = toolButton(frame, "toolButton_ExpandA", QSize(50, 30), blue);
    toolButton_ExpandB = toolButton(frame, "toolButton_ExpandB", QSize(50, 30), blue);
    horizontalLayout_2->addWidget(toolButton_ExpandA);
    horizontalLayout_2->addWidget(toolButton_ExpandB);

    verticalLayout_25->addWidget(frame);
}

void Ui_SlaveInputView::setupChannelPanel()
{
    frame_CH = panel(scrollAreaWidgetContents, "frame_CH", 230, 230, InputSheet::sectionPanel("frame_CH"));
    verticalLayout_3 = new QVBoxLayout(frame_CH);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(6);
    verticalLayout_3->setContentsMargins(5, 5, 5, 5);
    addVSpacer(verticalLayout_3, 20, 74);
    for (int i = 0; i < 2; ++i) {
        channelRows[i] = buildFaderRow(frame_CH, channelLook, channelRowTable[i].spec);
        verticalLayout_3->addLayout(channelRows[i].layout);
    }
    takeRows(channelRows, {&label_T_GAIN_2, &label_T_Delay}, {&label_Gain, &label_Delay},
             {&horizontalSlider_Gain, &horizontalSlider_Delay});
    horizontalLayout_24->addWidget(frame_CH);
}

void Ui_SlaveInputView::setupEqPanel()
{
    frame_EQ = panel(scrollAreaWidgetContents, "frame_EQ", 858, 858, InputSheet::sectionPanel("frame_EQ"));
    horizontalLayout_28 = new QHBoxLayout(frame_EQ);
    horizontalLayout_28->setObjectName(QStringLiteral("horizontalLayout_28"));
    horizontalLayout_28->setSpacing(6);
    horizontalLayout_28->setContentsMargins(5, 5, 5, 5);

    verticalLayout_18 = vbox("verticalLayout_18");
    horizontalLayout_3 = hbox("horizontalLayout_3");
    label_T_EQ = titleLabel(frame_EQ, "label_T_EQ", QSize(80, 30), QSize(40, 30), nullptr, nullptr);
    toolButton_eq_sw = toolButton(frame_EQ, "toolButton_eq_sw", QSize(50, 30), QLatin1String(InputSheet::Switch));
    horizontalLayout_3->addWidget(label_T_EQ);
    horizontalLayout_3->addWidget(toolButton_eq_sw);
    verticalLayout_18->addLayout(horizontalLayout_3);
    addVSpacer(verticalLayout_18, 20, 40);
    for (int i = 0; i < 2; ++i) {
        cutBlocks[i] = buildCutBlock(frame_EQ, cutLook, cutBlockTable[i]);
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

    horizontalLayout_23 = hbox("horizontalLayout_23", 6);
    verticalLayout_14 = vbox("verticalLayout_14", 15);
    verticalLayout_14->setContentsMargins(0, 0, 0, 12);
    addVSpacer(verticalLayout_14, 20, 40);
    label_T_GAIN = label(frame_EQ, "label_T_GAIN", QSize(), QSize(), nullptr);
    label_T_FREQ = label(frame_EQ, "label_T_FREQ", QSize(), QSize(), nullptr);
    label_T_Q = label(frame_EQ, "label_T_Q", QSize(), QSize(), nullptr);
    for (QLabel *l : {label_T_GAIN, label_T_FREQ, label_T_Q})
        verticalLayout_14->addWidget(l);
    horizontalLayout_23->addLayout(verticalLayout_14);
    for (int i = 0; i < 5; ++i) {
        bands[i] = buildBandFrame(frame_EQ, bandTable[i]);
        horizontalLayout_23->addWidget(bands[i].frame);
    }
    horizontalLayout_28->addLayout(horizontalLayout_23);

    frame_3 = styledFrame(frame_EQ, "frame_3", QFrame::Raised);
    horizontalLayout_28->addWidget(frame_3);

    QFrame **frames[5] = {&frame_EQ1, &frame_EQ2, &frame_EQ3, &frame_EQ4, &frame_EQ5};
    QLabel **numbers[5] = {&label_18, &label_19, &label_20, &label_21, &label_26};
    QLineEdit **gains[5] = {&lineEdit_EQ_DB1, &lineEdit_EQ_DB2, &lineEdit_EQ_DB3, &lineEdit_EQ_DB4, &lineEdit_EQ_DB5};
    QLineEdit **freqs[5] = {&lineEdit_EQ_Freq1, &lineEdit_EQ_Freq2, &lineEdit_EQ_Freq3, &lineEdit_EQ_Freq4,
                            &lineEdit_EQ_Freq5};
    DDoubleSpinBox **qs[5] = {&doubleSpinBox_Q1, &doubleSpinBox_Q2, &doubleSpinBox_Q3, &doubleSpinBox_Q4,
                              &doubleSpinBox_Q5};
    DSlider **faders[5] = {&horizontalSlider_DB1, &horizontalSlider_DB2, &horizontalSlider_DB3, &horizontalSlider_DB4,
                           &horizontalSlider_DB5};
    for (int i = 0; i < 5; ++i) {
        *frames[i] = bands[i].frame;
        *numbers[i] = bands[i].number;
        *gains[i] = bands[i].gain;
        *freqs[i] = bands[i].freq;
        *qs[i] = bands[i].q;
        *faders[i] = bands[i].slider;
    }
    toolButton_pass1 = bands[0].pass;
    toolButton_ls1 = bands[0].shelf;
    toolButton_pass5 = bands[4].pass;
    toolButton_ls5 = bands[4].shelf;

    horizontalLayout_24->addWidget(frame_EQ);
}

void Ui_SlaveInputView::setupSendPanel()
{
    frame_send = styledFrame(scrollAreaWidgetContents, "frame_send", QFrame::Raised);
    frame_send->setMinimumSize(896, 275);
    frame_send->setMaximumSize(896, NoLimit);
    frame_send->setStyleSheet(InputSheet::faderSection("frame_send"));
    verticalLayout_6 = new QVBoxLayout(frame_send);
    verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));
    label_T_SEND = titleLabel(frame_send, "label_T_SEND", QSize(200, 30), QSize(800, 30), TitleFamily,
                              InputSheet::BorderlessLabel);
    verticalLayout_6->addWidget(label_T_SEND);
    addVSpacer(verticalLayout_6, 20, 13);

    horizontalLayout_10 = hbox("horizontalLayout_10");
    verticalLayout_36 = vbox("verticalLayout_36");
    verticalLayout_4 = vbox("verticalLayout_4");
    verticalLayout_2 = vbox("verticalLayout_2");
    verticalLayout_31 = vbox("verticalLayout_31");
    QVBoxLayout *columns[4] = {verticalLayout_36, verticalLayout_4, verticalLayout_2, verticalLayout_31};
    addVSpacer(verticalLayout_4, 211, 13);
    addVSpacer(verticalLayout_2, 20, 13);
    addVSpacer(verticalLayout_31, 20, 13);
    for (int i = 0; i < 4; ++i) {
        fxRows[i] = buildSendRow(frame_send, sendLook, fxRowTable[i]);
        if (i == 0)
            fxRows[i].layout->insertSpacerItem(0, new QSpacerItem(20, 40, QSizePolicy::Minimum,
                                                                  QSizePolicy::Expanding));
        verticalLayout_36->addLayout(fxRows[i].layout);
    }
    for (int i = 0; i < 12; ++i) {
        auxRows[i] = buildSendRow(frame_send, sendLook, auxRowTable[i]);
        columns[1 + i / 4]->addLayout(auxRows[i].layout);
    }
    for (QVBoxLayout *c : columns)
        horizontalLayout_10->addLayout(c);
    verticalLayout_6->addLayout(horizontalLayout_10);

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

void Ui_SlaveInputView::setupGatePanel()
{
    frame_Gate = panel(scrollAreaWidgetContents, "frame_Gate", 272, 295, InputSheet::faderSection("frame_Gate"));
    verticalLayout_26 = new QVBoxLayout(frame_Gate);
    verticalLayout_26->setObjectName(QStringLiteral("verticalLayout_26"));
    verticalLayout_26->setSpacing(6);
    verticalLayout_26->setContentsMargins(5, 5, 5, 5);
    horizontalLayout_29 = hbox("horizontalLayout_29");
    label_T_GATE = titleLabel(frame_Gate, "label_T_GATE", QSize(150, 30), QSize(300, 30), TitleFamily,
                              InputSheet::BorderlessLabel);
    toolButton_gate_sw =
        toolButton(frame_Gate, "toolButton_gate_sw", QSize(50, 30), QLatin1String(InputSheet::SmallSwitch));
    horizontalLayout_29->addWidget(label_T_GATE);
    horizontalLayout_29->addWidget(toolButton_gate_sw);
    verticalLayout_26->addLayout(horizontalLayout_29);
    addVSpacer(verticalLayout_26, 20, 54);
    for (int i = 0; i < 4; ++i) {
        gateRows[i] = buildFaderRow(frame_Gate, dynamicsLook, gateRowTable[i].spec);
        verticalLayout_26->addLayout(gateRows[i].layout);
    }
    takeRows(gateRows, {&label_T_ATTACK, &label_T_RELEASE, &label_T_LIMIT, &label_T_HOLD},
             {&label_Start_time_Gate, &label_release_Gate, &label_Limiter_Gate, &label_Hold},
             {&horizontalSlider_Start_time_Gate, &horizontalSlider_release_Gate, &horizontalSlider_Limiter_Gate,
              &horizontalSlider_Hold});
    horizontalLayout_24->addWidget(frame_Gate);
}

void Ui_SlaveInputView::setupCompPanel()
{
    frame_limiter =
        panel(scrollAreaWidgetContents, "frame_limiter", 272, 295, InputSheet::faderSection("frame_limiter"));
    verticalLayout_23 = new QVBoxLayout(frame_limiter);
    verticalLayout_23->setObjectName(QStringLiteral("verticalLayout_23"));
    verticalLayout_23->setSpacing(6);
    verticalLayout_23->setContentsMargins(5, 5, 5, 5);
    horizontalLayout_26 = hbox("horizontalLayout_26");
    label_T_COMP = titleLabel(frame_limiter, "label_T_COMP", QSize(150, 30), QSize(300, 30), TitleFamily,
                              InputSheet::BorderlessLabel);
    toolButton_comp_sw =
        toolButton(frame_limiter, "toolButton_comp_sw", QSize(50, 30), QLatin1String(InputSheet::SmallSwitch));
    horizontalLayout_26->addWidget(label_T_COMP);
    horizontalLayout_26->addWidget(toolButton_comp_sw);
    verticalLayout_23->addLayout(horizontalLayout_26);
    addVSpacer(verticalLayout_23, 20, 54);
    for (int i = 0; i < 4; ++i) {
        compRows[i] = buildFaderRow(frame_limiter, dynamicsLook, compRowTable[i].spec);
        verticalLayout_23->addLayout(compRows[i].layout);
    }
    takeRows(compRows, {&label_T_ATTACK_2, &label_T_RELEASE_2, &label_T_LIMIT_2, &label_T_RATIO},
             {&label_Start_time_Comp, &label_release_Comp, &label_Limiter_Comp, &label_ratio_Comp},
             {&horizontalSlider_Start_time, &horizontalSlider_release, &horizontalSlider_Limiter,
              &horizontalSlider_ratio});
    horizontalLayout_24->addWidget(frame_limiter);
}

void Ui_SlaveInputView::retranslateUi(QWidget *SlaveInputView)
{
    SlaveInputView->setWindowTitle(tr("Form"));
    label_title->setText(tr("数字通道 "));
    toolButton_Copy->setText(tr("复制"));
    toolButton_48V->setText(tr("48V"));
    label_T_PAN->setText(tr("声像："));
    label_PAN->setText(tr("L = R"));
    toolButton_L->setText(tr("L"));
    toolButton_R->setText(tr("R"));
    toolButton_ToPFLM_SW->setText(tr("主机监听"));
    toolButton_ExpandA->setText(tr("扩展A"));
    toolButton_ExpandB->setText(tr("扩展B"));
    // The 50-px expander buttons are narrower than their English text.
    fitButtonText(toolButton_ExpandA);
    fitButtonText(toolButton_ExpandB);

    for (int i = 0; i < 2; ++i) {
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
    toolButton_comp_sw->setText(tr("开"));
    for (int i = 0; i < 4; ++i) {
        compRows[i].caption->setText(tr(compRowTable[i].captionText));
        compRows[i].readout->setText(tr("100Hz"));
    }
}
