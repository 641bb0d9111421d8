/*
 * Builds the input pages' panels (channel, equaliser, send, gate and compressor) and the sectioned
 * body they sit in, each builder returning a struct of the widgets and layouts it created. A page
 * calls buildSectionedBody, adds its panels to the body's panels layout, and only then calls
 * finishSectionedBody, which appends the scroll area beside the navigation column. The retranslate
 * functions set every text through the form's translation context; some of them reuse the row
 * specs or band specs stored in the panel at build time. The take functions copy the built
 * pointers into the form's member structs so that older code can reach the widgets by their member
 * names.
 */
#include "inputpanels.h"

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputsheets.h"

#include <QCoreApplication>
#include <algorithm>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace InputPanels {

using namespace InputStrips;

namespace {
// Font family passed to titleLabel for the send, gate and compressor titles.
constexpr char TitleFamily[] = "方正兰亭黑简体";

// One compressor row's slider object name, range, start value and steps; these are copied
// unchanged into the FaderRowSpec.
struct CompRowRange {
    const char *slider;
    int minimum, maximum, value, singleStep, pageStep;
};
// One gate row's readout and slider names, maximum and steps, plus the caption text that
// retranslateGatePanel translates; the minimum is always 0 in buildGatePanel.
struct GateRowRange {
    const char *readout, *slider;
    int maximum, singleStep, pageStep;
    const char *captionText;
};
// Indexed by gate row 0..3; only the first row has explicit steps (0 and 1), and the other rows
// pass -1.
const GateRowRange gateRanges[4] = {
    {"label_Start_time_Gate", "horizontalSlider_Start_time_Gate", 127, 0, 1, "启动时间："},
    {"label_release_Gate", "horizontalSlider_release_Gate", 127, -1, -1, "释放时间："},
    {"label_Limiter_Gate", "horizontalSlider_Limiter_Gate", 32, -1, -1, "阀值："},
    {"label_Hold", "horizontalSlider_Hold", 127, -1, -1, "保持时间："},
};

// Indexed by compressor row 0..4; only the first min(rowCount, 5) entries are used, and row 4
// alone starts at 190 with the range 190..250.
const CompRowRange compRanges[5] = {
    {"horizontalSlider_Start_time", 0, 127, 0, 0, 1},
    {"horizontalSlider_release", 0, 127, 0, -1, -1},
    {"horizontalSlider_Limiter", 0, 56, 0, -1, -1},
    {"horizontalSlider_ratio", 0, 100, 0, -1, -1},
    {"horizontalSlider_CompGain", 190, 250, 190, -1, -1},
};
}  // namespace

// With styled false the frame keeps QFrame's default shape and shadow, leaving its look to the
// style sheet.
QFrame *panelFrame(QWidget *parent, const char *name, bool styled)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    if (styled) {
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Raised);
    }
    return f;
}

// Preferred in both directions, so the navigation layout sizes the section buttons.
QPushButton *sectionButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    return b;
}

// ---- Sectioned body ----------------------------------------------------------

SectionedBody buildSectionedBody(QWidget *page, const char *navName, std::initializer_list<const char *> buttons)
{
    SectionedBody b;
    // The outer frame holds the navigation column and, after finishSectionedBody, the scroll area,
    // laid out side by side with no margins.
    b.frame = panelFrame(page, "frame_2", true);
    b.layout = hbox("horizontalLayout_Body", 0);
    b.frame->setLayout(b.layout);
    b.layout->setContentsMargins(0, 0, 0, 0);

    // The navigation column is held at exactly 92 px wide by equal minimum and maximum widths.
    b.nav = panelFrame(b.frame, navName, true);
    b.nav->setMinimumSize(92, 0);
    b.nav->setMaximumSize(92, NoLimit);
    b.nav->setStyleSheet(InputSheet::navigationColumn(navName));
    b.navLayout = vbox("verticalLayout_Nav", 15);
    b.nav->setLayout(b.navLayout);
    b.navLayout->setContentsMargins(2, 2, 0, 2);
    // At most five buttons are created, because b.buttons holds five; any further names in the
    // list are ignored.
    int n = 0;
    for (const char *name : buttons) {
        if (n == 5)
            break;
        b.buttons[n] = sectionButton(b.nav, name);
        b.navLayout->addWidget(b.buttons[n]);
        ++n;
    }
    b.layout->addWidget(b.nav);

    // The scroll area is a child of the frame but stays out of its layout until
    // finishSectionedBody, so it lands to the right of the navigation column.
    b.scrollArea = new QScrollArea(b.frame);
    b.scrollArea->setObjectName(QStringLiteral("scrollArea"));
    b.scrollArea->setStyleSheet(QLatin1String(InputSheet::GreyLabelText));
    b.scrollArea->setWidgetResizable(true);
    // Created without a parent; setWidget then gives the scroll area ownership of it.
    b.contents = new QWidget();
    b.contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    b.contents->setStyleSheet(QLatin1String(InputSheet::BlackCanvas));
    b.scrollArea->setWidget(b.contents);  // placed first: its children are styled once, where they stay
    // Callers add their panels to this layout, left to right, with 2 px spacing and margins.
    b.panels = hbox("horizontalLayout_Panels", 2);
    b.contents->setLayout(b.panels);
    b.panels->setContentsMargins(2, 2, 2, 2);
    return b;
}

// Must run once, after buildSectionedBody; without it the scroll area is never placed in the
// body's layout.
void finishSectionedBody(const SectionedBody &body)
{
    body.layout->addWidget(body.scrollArea);
}

// Fills the caption pointers that `to` refers to; band 5's number label goes here, while bands
// 1..4 go through takeBandMembers.
void takeEqCaptions(const EqPanel &p, const EqCaptions &to)
{
    to.title = p.title;
    to.lowCut = p.cut[0].caption;
    to.highCut = p.cut[1].caption;
    to.gain = p.gainCaption;
    to.freq = p.freqCaption;
    to.q = p.qCaption;
    to.band5Number = p.bands[4].number;
}

// Only rows 0..3 have a caption target; the compressor's fifth row, when it exists, is not handed
// over.
void takeCompCaptions(const CompPanel &p, const CompCaptions &to)
{
    to.title = p.title;
    to.attack = p.rows[0].caption;
    to.release = p.rows[1].caption;
    to.threshold = p.rows[2].caption;
    to.ratio = p.rows[3].caption;
}

// Maps the panel's arrays onto the form's numbered members: bands[b] feeds the members ending in
// b+1. The pass and shelf buttons are taken only for the first and last band (pass1/ls1 and
// pass5/ls5).
void takeBandMembers(EqBandMembers &f, const EqPanel &p)
{
    f.frame_EQ = p.frame;
    f.toolButton_eq_sw = p.eqSwitch;
    f.label_LCut = p.cut[0].readout;
    f.comboBox_L = p.cut[0].combo;
    f.horizontalSlider_LCut = p.cut[0].slider;
    f.label_HCut = p.cut[1].readout;
    f.comboBox_H = p.cut[1].combo;
    f.horizontalSlider_HCut = p.cut[1].slider;
    QFrame **frames[5] = {&f.frame_EQ1, &f.frame_EQ2, &f.frame_EQ3, &f.frame_EQ4, &f.frame_EQ5};
    QLineEdit **gains[5] = {&f.lineEdit_EQ_DB1, &f.lineEdit_EQ_DB2, &f.lineEdit_EQ_DB3, &f.lineEdit_EQ_DB4,
                            &f.lineEdit_EQ_DB5};
    QLineEdit **freqs[5] = {&f.lineEdit_EQ_Freq1, &f.lineEdit_EQ_Freq2, &f.lineEdit_EQ_Freq3, &f.lineEdit_EQ_Freq4,
                            &f.lineEdit_EQ_Freq5};
    DDoubleSpinBox **qs[5] = {&f.doubleSpinBox_Q1, &f.doubleSpinBox_Q2, &f.doubleSpinBox_Q3, &f.doubleSpinBox_Q4,
                              &f.doubleSpinBox_Q5};
    DSlider **faders[5] = {&f.horizontalSlider_DB1, &f.horizontalSlider_DB2, &f.horizontalSlider_DB3,
                           &f.horizontalSlider_DB4, &f.horizontalSlider_DB5};
    for (int b = 0; b < 5; ++b) {
        *frames[b] = p.bands[b].frame;
        *gains[b] = p.bands[b].gain;
        *freqs[b] = p.bands[b].freq;
        *qs[b] = p.bands[b].q;
        *faders[b] = p.bands[b].slider;
    }
    f.label_18 = p.bands[0].number;
    f.label_19 = p.bands[1].number;
    f.label_20 = p.bands[2].number;
    f.label_21 = p.bands[3].number;
    f.toolButton_pass1 = p.bands[0].pass;
    f.toolButton_ls1 = p.bands[0].shelf;
    f.toolButton_pass5 = p.bands[4].pass;
    f.toolButton_ls5 = p.bands[4].shelf;
}

// Rows 0..11 map to the members suffixed 1..9, A, B, C in that order.
void takeAuxMembers(AuxSendMembers &f, const SendPanel &p)
{
    f.frame_send = p.frame;
    f.label_T_SEND = p.title;
    QLabel **captions[12] = {&f.label_T_AUX1, &f.label_T_AUX2, &f.label_T_AUX3, &f.label_T_AUX4,
                             &f.label_T_AUX5, &f.label_T_AUX6, &f.label_T_AUX7, &f.label_T_AUX8,
                             &f.label_T_AUX9, &f.label_T_AUXA, &f.label_T_AUXB, &f.label_T_AUXC};
    QLabel **levels[12] = {&f.label_AUX1_VOL, &f.label_AUX2_VOL, &f.label_AUX3_VOL, &f.label_AUX4_VOL,
                           &f.label_AUX5_VOL, &f.label_AUX6_VOL, &f.label_AUX7_VOL, &f.label_AUX8_VOL,
                           &f.label_AUX9_VOL, &f.label_AUXA_VOL, &f.label_AUXB_VOL, &f.label_AUXC_VOL};
    QToolButton **switches[12] = {
        &f.toolButton_auxiliary_Fader1, &f.toolButton_auxiliary_Fader2, &f.toolButton_auxiliary_Fader3,
        &f.toolButton_auxiliary_Fader4, &f.toolButton_auxiliary_Fader5, &f.toolButton_auxiliary_Fader6,
        &f.toolButton_auxiliary_Fader7, &f.toolButton_auxiliary_Fader8, &f.toolButton_auxiliary_Fader9,
        &f.toolButton_auxiliary_FaderA, &f.toolButton_auxiliary_FaderB, &f.toolButton_auxiliary_FaderC};
    DSlider **sliders[12] = {
        &f.horizontalSlider_AUX1_VOL_SEND, &f.horizontalSlider_AUX2_VOL_SEND, &f.horizontalSlider_AUX3_VOL_SEND,
        &f.horizontalSlider_AUX4_VOL_SEND, &f.horizontalSlider_AUX5_VOL_SEND, &f.horizontalSlider_AUX6_VOL_SEND,
        &f.horizontalSlider_AUX7_VOL_SEND, &f.horizontalSlider_AUX8_VOL_SEND, &f.horizontalSlider_AUX9_VOL_SEND,
        &f.horizontalSlider_AUXA_VOL_SEND, &f.horizontalSlider_AUXB_VOL_SEND, &f.horizontalSlider_AUXC_VOL_SEND};
    for (int r = 0; r < 12; ++r) {
        *captions[r] = p.rows[r].caption;
        *levels[r] = p.rows[r].readout;
        *switches[r] = p.rows[r].prePost;
        *sliders[r] = p.rows[r].slider;
    }
}

// Walks rows in step with `to`; rows must hold at least as many entries as `to` has members, or it
// reads past the array.
void takeRows(const FaderRow *rows, std::initializer_list<RowMembers> to)
{
    for (const RowMembers &m : to) {
        m.caption = rows->caption;
        m.readout = rows->readout;
        m.slider = rows->slider;
        ++rows;
    }
}

// ---- Channel panel -----------------------------------------------------------

ChannelPanel buildChannelPanel(QWidget *parent, const ChannelPanelLook &look, const ChannelRow *rows, int count)
{
    ChannelPanel p;
    p.frame = panelFrame(parent, "frame_CH", false);
    // The maximum size is applied only when look.maximum is valid; otherwise the frame keeps
    // QWidget's default maximum.
    p.frame->setMinimumSize(look.minimum);
    if (look.maximum.isValid())
        p.frame->setMaximumSize(look.maximum);
    p.frame->setStyleSheet(InputSheet::sectionPanel("frame_CH") + QLatin1String(look.sheetTail));
    p.layout = new QVBoxLayout(p.frame);
    p.layout->setObjectName(QLatin1String(look.layout));
    // A negative spacing leaves the layout's default spacing.
    if (look.spacing >= 0)
        p.layout->setSpacing(look.spacing);
    p.layout->setContentsMargins(5, 5, 5, 5);
    // The title is optional; without it p.title stays nullptr, and retranslateChannelPanel checks
    // for that.
    if (look.title) {
        p.title = titleLabel(p.frame, "label_CH", QSize(0, 30), QSize(NoLimit, 30), nullptr, nullptr);
        p.layout->addWidget(p.title);
    }
    addVSpacer(p.layout, 20, 74);
    // At most four rows are built; a larger count is capped at 4, and rows must hold at least
    // min(count, 4) entries.
    for (int i = 0; i < std::min(count, 4); ++i) {
        p.rows[i] = buildFaderRow(p.frame, *rows[i].look, rows[i].spec);
        p.layout->addLayout(p.rows[i].layout);
    }
    return p;
}

// Must get the same rows and count as the build call, since row i's caption and readout texts come
// from rows[i].
void retranslateChannelPanel(const ChannelPanel &panel, const ChannelRow *rows, int count, const char *context)
{
    if (panel.title)
        panel.title->setText(QCoreApplication::translate(context, "通道设定"));
    for (int i = 0; i < std::min(count, 4); ++i) {
        panel.rows[i].caption->setText(QCoreApplication::translate(context, rows[i].captionText));
        panel.rows[i].readout->setText(QCoreApplication::translate(context, rows[i].spec.readoutText));
    }
}

// ---- Equaliser panel -------------------------------------------------------

EqPanel buildEqPanel(QWidget *parent, const EqPanelNames &names)
{
    const EqLayoutNames &n = names.layouts;
    EqPanel p;
    p.frame = panelFrame(parent, "frame_EQ", false);
    // The minimum width is fixed at 858 whatever the names give; the height limits and the maximum
    // width come from names.
    p.frame->setMinimumSize(858, names.minimumHeight);
    p.frame->setMaximumSize(names.maximumWidth, names.maximumHeight);
    p.frame->setStyleSheet(names.panelFaderSheet ? InputSheet::faderSection("frame_EQ")
                                                 : InputSheet::sectionPanel("frame_EQ"));
    p.layout = new QHBoxLayout(p.frame);
    p.layout->setObjectName(QLatin1String(n.panel));
    if (names.spacing >= 0)
        p.layout->setSpacing(names.spacing);
    p.layout->setContentsMargins(5, 5, 5, 5);

    p.filters = vbox(n.filters);
    p.header = hbox(n.header);
    p.title = titleLabel(p.frame, names.title, QSize(80, 30), QSize(40, 30), nullptr, nullptr);
    p.eqSwitch = toolButton(p.frame, "toolButton_eq_sw", QSize(50, 30), QLatin1String(InputSheet::Switch));
    p.header->addWidget(p.title);
    p.header->addWidget(p.eqSwitch);
    p.filters->addLayout(p.header);
    addVSpacer(p.filters, 20, 40);

    // Only the low-cut block can take the sheet break; the high-cut block always gets false there.
    const CutBlockLook looks[2] = {{names.cutLabelSheet, names.cutSheet, names.lowCutSheetBreak, names.cutWheelFocus},
                                   {names.cutLabelSheet, names.cutSheet, false, names.cutWheelFocus}};
    const CutBlockSpec blocks[2] = {
        {n.lowCut, names.lowCaption, "label_LCut", "comboBox_L", "horizontalSlider_LCut", names.lowCutValue, true, -1},
        {n.highCut, names.highCaption, "label_HCut", "comboBox_H", "horizontalSlider_HCut", 0, false, 0},
    };
    for (int i = 0; i < 2; ++i) {
        p.cut[i] = buildCutBlock(p.frame, looks[i], blocks[i]);
        p.filters->addLayout(p.cut[i].layout);
    }
    p.layout->addLayout(p.filters);
    addHSpacer(p.layout, names.filterGap, 20);

    p.bandRow = hbox(n.bands, 6);
    p.legend = vbox(n.legend, names.legendSpacing);
    p.legend->setContentsMargins(0, 0, 0, names.legendBottomMargin);
    addVSpacer(p.legend, 20, 40);
    p.gainCaption = label(p.frame, names.gainCaption, QSize(), QSize(), nullptr);
    p.freqCaption = label(p.frame, names.freqCaption, QSize(), QSize(), nullptr);
    p.qCaption = label(p.frame, names.qCaption, QSize(), QSize(), nullptr);
    p.legend->addWidget(p.gainCaption);
    p.legend->addWidget(p.freqCaption);
    p.legend->addWidget(p.qCaption);
    p.bandRow->addLayout(p.legend);
    // Bands 1..4 have fixed number label names; only band 5's name comes from names.
    const char *numbers[5] = {"label_18", "label_19", "label_20", "label_21", names.band5Number};
    for (int b = 0; b < 5; ++b) {
        // Bit b of bandSheetBreaks flags band b+1; e.g. 0b00101 flags bands 1 and 3. The spec is
        // kept in p.bandSpecs, because retranslateEqPanel needs it again.
        p.bandSpecs[b] = {b + 1, numbers[b], (names.bandSheetBreaks >> b & 1u) != 0};
        p.bands[b] = buildBandFrame(p.frame, p.bandSpecs[b]);
        p.bandRow->addWidget(p.bands[b].frame);
    }
    p.layout->addLayout(p.bandRow);
    return p;
}

void retranslateEqPanel(const EqPanel &panel, const char *context)
{
    // Translates each literal in the form's context, so the same text can get a different
    // translation on each page.
    auto tr = [context](const char *s) { return QCoreApplication::translate(context, s); };
    panel.title->setText(tr("均衡器"));
    panel.eqSwitch->setText(tr("开"));
    // Index 0 is the low-cut block's caption and index 1 the high-cut block's, matching p.cut's
    // order.
    const char *cutCaptions[2] = {"高通：", "低通："};
    for (int i = 0; i < 2; ++i) {
        panel.cut[i].caption->setText(tr(cutCaptions[i]));
        panel.cut[i].readout->setText(tr("100Hz"));
        retranslateCutTypes(panel.cut[i].combo, context);
    }
    panel.gainCaption->setText(tr("增益（dB）："));
    panel.freqCaption->setText(tr("频率（Hz）："));
    panel.qCaption->setText(tr("Q值："));
    for (int b = 0; b < 5; ++b)
        retranslateBandFrame(panel.bands[b], panel.bandSpecs[b], context);
}

// ---- Send panel ------------------------------------------------------------------

const SendRowSpec EffectSendRows[4] = {
    {"label_T_Fx1", "label_EFF_VOL_SEND", nullptr, "horizontalSlider_EFF1_VOL_SEND", "效果1：", nullptr, 160, true},
    {"label_T_Fx2", "label_EFF2_VOL_SEND", nullptr, "horizontalSlider_EFF2_VOL_SEND", "效果2：", nullptr, 160, true},
    {"label_T_Fx3", "label_EFF3_VOL_SEND", nullptr, "horizontalSlider_EFF3_VOL_SEND", "效果3：", nullptr, 160, true},
    {"label_T_Fx4", "label_EFF4_VOL_SEND", nullptr, "horizontalSlider_EFF4_VOL_SEND", "效果4：", nullptr, 160, true},
};
// Builds a row spec by string-literal concatenation; e.g. AUX_ROW("A", ...) gives label_T_AUXA,
// label_AUXA_VOL, toolButton_auxiliary_FaderA and horizontalSlider_AUXA_VOL_SEND, with 110 where
// the effect rows have 160.
#define AUX_ROW(s, caption, button, transparent)                                                               \
    {"label_T_AUX" s, "label_AUX" s "_VOL", "toolButton_auxiliary_Fader" s, "horizontalSlider_AUX" s "_VOL_SEND", \
     caption, button, 110, transparent}
// Twelve rows in the order 1..9, A, B, C. Rows 2 and 4 carry a different button text from the
// rest, and only rows 1, 2 and 4 pass true as the last field.
const SendRowSpec AuxSendRows[12] = {
    AUX_ROW("1", "辅助1：", "推子前", true),  AUX_ROW("2", "辅助2：", "推子后", true),
    AUX_ROW("3", "辅助3：", "推子前", false), AUX_ROW("4", "辅助4：", "推子后", true),
    AUX_ROW("5", "辅助5：", "推子前", false), AUX_ROW("6", "辅助6：", "推子前", false),
    AUX_ROW("7", "辅助7：", "推子前", false), AUX_ROW("8", "辅助8：", "推子前", false),
    AUX_ROW("9", "辅助9：", "推子前", false), AUX_ROW("A", "辅助A：", "推子前", false),
    AUX_ROW("B", "辅助B：", "推子前", false), AUX_ROW("C", "辅助C：", "推子前", false),
};
#undef AUX_ROW

// A look with no effect column: the nullptr entry makes buildSendPanel skip that column and its
// four rows. Only the first aux column gets the caller's spacer size, and the other two get 20×13.
SendPanelLook auxOnlyLook(QSize firstColumnSpacer)
{
    return {QSize(672, 0),
            QSize(448, NoLimit),
            false,
            "verticalLayout_Send",
            400,
            54,
            "horizontalLayout_SendColumns",
            nullptr,
            {"verticalLayout_AuxColumn1", "verticalLayout_AuxColumn2", "verticalLayout_AuxColumn3"},
            {QSize(), firstColumnSpacer, QSize(20, 13), QSize(20, 13)},
            false};
}

SendPanel buildSendPanel(QWidget *parent, const SendPanelLook &look, const SendRowLook &rowLook,
                         const SendRowSpec *aux)
{
    SendPanel p;
    // The pointer is stored, not the rows, so the 12-entry array behind aux must outlive the panel
    // for retranslateSendPanel to read.
    p.auxSpecs = aux;
    p.frame = panelFrame(parent, "frame_send", look.styledFrame);
    p.frame->setMinimumSize(look.minimum);
    p.frame->setMaximumSize(look.maximum);
    p.frame->setStyleSheet(InputSheet::faderSection("frame_send"));
    p.layout = new QVBoxLayout(p.frame);
    p.layout->setObjectName(QLatin1String(look.layout));
    p.title = titleLabel(p.frame, "label_T_SEND", QSize(look.titleMinWidth, 30), QSize(800, 30), TitleFamily,
                         InputSheet::BorderlessLabel);
    p.layout->addWidget(p.title);
    addVSpacer(p.layout, 20, look.titleGap);

    p.columnsLayout = hbox(look.columnsLayout);
    const char *columnNames[4] = {look.fxColumn, look.auxColumns[0], look.auxColumns[1], look.auxColumns[2]};
    for (int c = 0; c < 4; ++c) {
        // A null column name skips that column entirely, leaving p.columns[c] nullptr.
        if (!columnNames[c])
            continue;
        p.columns[c] = vbox(columnNames[c]);
        if (look.columnSpacers[c].isValid())
            addVSpacer(p.columns[c], look.columnSpacers[c].width(), look.columnSpacers[c].height());
        p.columnsLayout->addLayout(p.columns[c]);
    }
    // The effect rows are built only when the look names an effect column; otherwise p.fx stays
    // empty, and retranslateSendPanel skips it by its null caption.
    for (int r = 0; r < 4 && look.fxColumn; ++r) {
        p.fx[r] = buildSendRow(p.frame, rowLook, EffectSendRows[r]);
        // The expanding spacer goes in front of the first effect row's widgets inside that row's
        // own layout.
        if (r == 0 && look.fxSpacerInFirstRow)
            p.fx[r].layout->insertSpacerItem(0, new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        p.columns[0]->addLayout(p.fx[r].layout);
    }
    // Aux row r goes to aux column r / 4; e.g. row 5 goes to p.columns[2], the second aux column,
    // so each aux column holds four rows.
    for (int r = 0; r < 12; ++r) {
        p.rows[r] = buildSendRow(p.frame, rowLook, aux[r]);
        p.columns[1 + r / 4]->addLayout(p.rows[r].layout);
    }
    p.layout->addLayout(p.columnsLayout);
    return p;
}

void retranslateSendPanel(const SendPanel &panel, const char *context)
{
    panel.title->setText(QCoreApplication::translate(context, "音量派送"));
    for (int r = 0; r < 4; ++r) {
        // Effect rows that were never built have a null caption and are skipped.
        if (panel.fx[r].caption)
            retranslateSendRow(panel.fx[r], EffectSendRows[r], context);
    }
    for (int r = 0; r < 12; ++r)
        retranslateSendRow(panel.rows[r], panel.auxSpecs[r], context);
}

// ---- Gate panel ------------------------------------------------------------------

namespace {
// The framed column the gate and the compressor panels stand in.
template <typename Names>
void faderSectionFrame(QWidget *parent, const char *frameName, const Names &names, QFrame **frame,
                       QVBoxLayout **layout)
{
    *frame = panelFrame(parent, frameName, false);
    (*frame)->setMinimumSize(names.minimum);
    (*frame)->setMaximumSize(names.maximum);
    (*frame)->setStyleSheet(InputSheet::faderSection(frameName));
    *layout = new QVBoxLayout(*frame);
    (*layout)->setObjectName(QLatin1String(names.layout));
    // A negative spacing leaves the layout's default spacing, as in the other panels.
    if (names.spacing >= 0)
        (*layout)->setSpacing(names.spacing);
    (*layout)->setContentsMargins(5, 5, 5, 5);
}
}  // namespace

GatePanel buildGatePanel(QWidget *parent, const GatePanelNames &names)
{
    GatePanel p;
    // Shares the frame, layout and frame sheet setup with the compressor panel through
    // faderSectionFrame.
    faderSectionFrame(parent, "frame_Gate", names, &p.frame, &p.layout);

    p.header = hbox(names.header);
    p.title = titleLabel(p.frame, "label_T_GATE", QSize(150, 30), QSize(300, 30), TitleFamily,
                         InputSheet::BorderlessLabel);
    p.gateSwitch = toolButton(p.frame, "toolButton_gate_sw", QSize(50, 30), QLatin1String(InputSheet::SmallSwitch));
    p.header->addWidget(p.title);
    p.header->addWidget(p.gateSwitch);
    p.layout->addLayout(p.header);
    addVSpacer(p.layout, 20, 54);

    // The caption width is both the minimum and the maximum, so the captions of all four rows line
    // up.
    const int w = names.captionWidth;
    const FaderRowLook look = {QSize(w, 0), QSize(w, 20), QSize(0, 20), QSize(NoLimit, 20), names.labelSheet,
                               names.labelSheet, 1, QSize(250, 20), QSize(300, 20), names.sliderSheet, false};
    for (int i = 0; i < 4; ++i) {
        const GateRowRange &r = gateRanges[i];
        // The caption object name comes from the caller's names, while the readout, slider,
        // maximum and steps come from gateRanges.
        const FaderRowSpec spec = {names.caption[i], r.readout, r.slider, 0, r.maximum, 0, r.singleStep,
                                   r.pageStep, "100Hz"};
        p.rows[i] = buildFaderRow(p.frame, look, spec);
        p.layout->addLayout(p.rows[i].layout);
    }
    return p;
}

// The caption texts come from gateRanges, not from the names given to buildGatePanel.
void retranslateGatePanel(const GatePanel &panel, const char *context)
{
    auto tr = [context](const char *s) { return QCoreApplication::translate(context, s); };
    panel.title->setText(tr("噪声门"));
    panel.gateSwitch->setText(tr("开"));
    for (int i = 0; i < 4; ++i) {
        panel.rows[i].caption->setText(tr(gateRanges[i].captionText));
        panel.rows[i].readout->setText(tr("100Hz"));
    }
}

// ---- Compressor panel ------------------------------------------------------------

CompPanel buildCompPanel(QWidget *parent, const CompPanelNames &names)
{
    CompPanel p;
    faderSectionFrame(parent, "frame_limiter", names, &p.frame, &p.layout);

    const QString small = QLatin1String(InputSheet::SmallSwitch);
    p.header = hbox(names.header);
    p.title = titleLabel(p.frame, names.title, QSize(150, 30), QSize(300, 30), TitleFamily,
                         InputSheet::BorderlessLabel);
    p.header->addWidget(p.title);
    const char *kneeNames[3] = {"toolButton_compType1", "toolButton_compType2", "toolButton_compType3"};
    // The three knee buttons are optional; without them p.knee stays nullptr, and
    // retranslateCompPanel tests knee[0] to skip their texts.
    for (int k = 0; k < 3 && names.kneeButtons; ++k) {
        p.knee[k] = toolButton(p.frame, kneeNames[k], QSize(50, 30), small);
        p.header->addWidget(p.knee[k]);
    }
    // The spacer keeps the knee buttons apart from the on switch and is only needed when they
    // exist.
    if (names.kneeButtons)
        addHSpacer(p.header, 40, 20);
    p.compSwitch = toolButton(p.frame, "toolButton_comp_sw", QSize(50, 30), small);
    p.header->addWidget(p.compSwitch);
    p.layout->addLayout(p.header);
    addVSpacer(p.layout, 20, 54);

    // Rows 0..3 use the left look, with the caller's sheets. Row 4 uses the right look, with its
    // own caption width and empty sheets.
    const int lw = names.captionWidth;
    const FaderRowLook left = {QSize(lw, 0), QSize(lw, 20), QSize(0, 20), QSize(NoLimit, 20), names.labelSheet,
                               names.labelSheet, 1, QSize(250, 20), QSize(300, 20), names.sliderSheet, false};
    const int w = names.outGainCaptionWidth;
    const FaderRowLook right = {QSize(w, 0), QSize(w, 20), QSize(0, 20), QSize(NoLimit, 20), "", "", 1,
                                QSize(250, 20), QSize(300, 20), "", false};
    // With columns, rows 0..3 stack in a left column and row 4 in a right column; without them,
    // rows 0..3 go straight into the frame's layout.
    if (names.columns) {
        p.columns = hbox("horizontalLayout_CompColumns");
        p.left = vbox("verticalLayout_CompLeft");
        p.right = vbox("verticalLayout_CompRight");
    }
    QVBoxLayout *leftColumn = names.columns ? p.left : p.layout;
    // rowCount is clamped into 0..5, the size of compRanges; e.g. 7 builds 5 rows and -1 builds
    // none.
    const int rows = std::clamp(names.rowCount, 0, 5);
    for (int i = 0; i < rows; ++i) {
        const CompRowRange &r = compRanges[i];
        const FaderRowSpec spec = {names.caption[i], names.readout[i], r.slider, r.minimum, r.maximum,
                                   r.value, r.singleStep, r.pageStep, "100Hz"};
        p.rows[i] = buildFaderRow(p.frame, i < 4 ? left : right, spec);
        if (i < 4) {
            leftColumn->addLayout(p.rows[i].layout);
        } else if (p.right) {
            addVSpacer(p.right, 20, 54);
            p.right->addLayout(p.rows[i].layout);
        }
    }
    if (names.columns) {
        p.columns->addLayout(p.left);
        // The right column is kept only when a fifth row was built. Otherwise it was never given a
        // parent, so it is deleted here and p.right reset to nullptr.
        if (rows > 4) {
            p.columns->addLayout(p.right);
        } else {
            delete p.right;
            p.right = nullptr;
        }
        p.layout->addLayout(p.columns);
    }
    return p;
}

// captions must hold five entries, but only the rows that were built are used; the rows past the
// clamped rowCount have a null caption and are skipped.
void retranslateCompPanel(const CompPanel &panel, const char *const captions[5], const char *context)
{
    auto tr = [context](const char *s) { return QCoreApplication::translate(context, s); };
    panel.title->setText(tr("压限器"));
    if (panel.knee[0]) {
        panel.knee[0]->setText(tr("硬压"));
        panel.knee[1]->setText(tr("中等"));
        panel.knee[2]->setText(tr("软压"));
    }
    panel.compSwitch->setText(tr("开"));
    for (int i = 0; i < 5; ++i) {
        if (!panel.rows[i].caption)
            continue;
        panel.rows[i].caption->setText(tr(captions[i]));
        panel.rows[i].readout->setText(tr("100Hz"));
    }
}

}  // namespace InputPanels
