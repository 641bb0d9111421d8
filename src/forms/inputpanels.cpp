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
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace InputPanels {

using namespace InputStrips;

namespace {
constexpr char TitleFamily[] = "方正兰亭黑简体";

struct CompRowRange {
    const char *slider;
    int minimum, maximum, value, singleStep, pageStep;
};
const CompRowRange compRanges[5] = {
    {"horizontalSlider_Start_time", 0, 127, 0, 0, 1},
    {"horizontalSlider_release", 0, 127, 0, -1, -1},
    {"horizontalSlider_Limiter", 0, 56, 0, -1, -1},
    {"horizontalSlider_ratio", 0, 100, 0, -1, -1},
    {"horizontalSlider_CompGain", 190, 250, 190, -1, -1},
};
}  // namespace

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
    b.frame = panelFrame(page, "frame_2", true);
    b.layout = hbox("horizontalLayout_Body", 0);
    b.frame->setLayout(b.layout);
    b.layout->setContentsMargins(0, 0, 0, 0);

    b.nav = panelFrame(b.frame, navName, true);
    b.nav->setMinimumSize(92, 0);
    b.nav->setMaximumSize(92, NoLimit);
    b.nav->setStyleSheet(InputSheet::navigationColumn(navName));
    b.navLayout = vbox("verticalLayout_Nav", 15);
    b.nav->setLayout(b.navLayout);
    b.navLayout->setContentsMargins(2, 2, 0, 2);
    int n = 0;
    for (const char *name : buttons) {
        if (n == 5)
            break;
        b.buttons[n] = sectionButton(b.nav, name);
        b.navLayout->addWidget(b.buttons[n]);
        ++n;
    }
    b.layout->addWidget(b.nav);

    b.scrollArea = new QScrollArea(b.frame);
    b.scrollArea->setObjectName(QStringLiteral("scrollArea"));
    b.scrollArea->setStyleSheet(QLatin1String(InputSheet::GreyLabelText));
    b.scrollArea->setWidgetResizable(true);
    b.contents = new QWidget();
    b.contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    b.contents->setStyleSheet(QLatin1String(InputSheet::BlackCanvas));
    b.scrollArea->setWidget(b.contents);  // placed first: its children are styled once, where they stay
    b.panels = hbox("horizontalLayout_Panels", 2);
    b.contents->setLayout(b.panels);
    b.panels->setContentsMargins(2, 2, 2, 2);
    return b;
}

void finishSectionedBody(const SectionedBody &body)
{
    body.layout->addWidget(body.scrollArea);
}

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

void takeCompCaptions(const CompPanel &p, const CompCaptions &to)
{
    to.title = p.title;
    to.attack = p.rows[0].caption;
    to.release = p.rows[1].caption;
    to.threshold = p.rows[2].caption;
    to.ratio = p.rows[3].caption;
}

// ---- Equaliser panel -------------------------------------------------------

EqPanel buildEqPanel(QWidget *parent, const EqPanelNames &names)
{
    EqPanel p;
    p.frame = panelFrame(parent, "frame_EQ", false);
    p.frame->setMinimumSize(858, 0);
    p.frame->setMaximumSize(names.maximumWidth, NoLimit);
    p.frame->setStyleSheet(names.panelFaderSheet ? InputSheet::faderSection("frame_EQ")
                                                 : InputSheet::sectionPanel("frame_EQ"));
    p.layout = new QHBoxLayout(p.frame);
    p.layout->setObjectName(QStringLiteral("horizontalLayout_EQ"));
    p.layout->setContentsMargins(5, 5, 5, 5);

    QVBoxLayout *filters = vbox("verticalLayout_EQFilters");
    QHBoxLayout *header = hbox("horizontalLayout_EQHeader");
    p.title = titleLabel(p.frame, names.title, QSize(80, 30), QSize(40, 30), nullptr, nullptr);
    p.eqSwitch = toolButton(p.frame, "toolButton_eq_sw", QSize(50, 30), QLatin1String(InputSheet::Switch));
    header->addWidget(p.title);
    header->addWidget(p.eqSwitch);
    filters->addLayout(header);
    addVSpacer(filters, 20, 40);

    const CutBlockLook look = {names.cutLabelSheet, names.cutSheet, false, names.cutWheelFocus};
    const CutBlockSpec blocks[2] = {
        {"verticalLayout_LowCut", names.lowCaption, "label_LCut", "comboBox_L", "horizontalSlider_LCut",
         names.lowCutValue, true, -1},
        {"verticalLayout_HighCut", names.highCaption, "label_HCut", "comboBox_H", "horizontalSlider_HCut", 0, false,
         0},
    };
    for (int i = 0; i < 2; ++i) {
        p.cut[i] = buildCutBlock(p.frame, look, blocks[i]);
        filters->addLayout(p.cut[i].layout);
    }
    p.layout->addLayout(filters);
    addHSpacer(p.layout, 40, 20);

    QHBoxLayout *bandRow = hbox("horizontalLayout_Bands", 6);
    QVBoxLayout *legend = vbox("verticalLayout_BandLegend", names.legendSpacing);
    legend->setContentsMargins(0, 0, 0, names.legendBottomMargin);
    addVSpacer(legend, 20, 40);
    p.gainCaption = label(p.frame, names.gainCaption, QSize(), QSize(), nullptr);
    p.freqCaption = label(p.frame, names.freqCaption, QSize(), QSize(), nullptr);
    p.qCaption = label(p.frame, names.qCaption, QSize(), QSize(), nullptr);
    legend->addWidget(p.gainCaption);
    legend->addWidget(p.freqCaption);
    legend->addWidget(p.qCaption);
    bandRow->addLayout(legend);
    const char *numbers[5] = {"label_18", "label_19", "label_20", "label_21", names.band5Number};
    for (int b = 0; b < 5; ++b) {
        // Bands 3 and 5 carry one more line break in their fader sheet.
        p.bandSpecs[b] = {b + 1, numbers[b], names.bandSheetBreaks && (b == 2 || b == 4)};
        p.bands[b] = buildBandFrame(p.frame, p.bandSpecs[b]);
        bandRow->addWidget(p.bands[b].frame);
    }
    p.layout->addLayout(bandRow);
    return p;
}

void retranslateEqPanel(const EqPanel &panel, const char *const texts[6], const char *context)
{
    auto tr = [context](const char *s) { return QCoreApplication::translate(context, s); };
    panel.title->setText(tr(texts[0]));
    panel.eqSwitch->setText(tr("开"));
    for (int i = 0; i < 2; ++i) {
        panel.cut[i].caption->setText(tr(texts[1 + i]));
        panel.cut[i].readout->setText(tr("100Hz"));
        retranslateCutTypes(panel.cut[i].combo, context);
    }
    panel.gainCaption->setText(tr(texts[3]));
    panel.freqCaption->setText(tr(texts[4]));
    panel.qCaption->setText(tr(texts[5]));
    for (int b = 0; b < 5; ++b)
        retranslateBandFrame(panel.bands[b], panel.bandSpecs[b], context);
}

// ---- AUX send panel ------------------------------------------------------------

AuxPanel buildAuxPanel(QWidget *parent, QSize firstColumnSpacer, const SendRowLook &look, const SendRowSpec *rows)
{
    AuxPanel p;
    p.frame = panelFrame(parent, "frame_send", false);
    p.frame->setMinimumSize(672, 0);
    p.frame->setMaximumSize(448, NoLimit);
    p.frame->setStyleSheet(InputSheet::faderSection("frame_send"));
    p.layout = new QVBoxLayout(p.frame);
    p.layout->setObjectName(QStringLiteral("verticalLayout_Send"));
    p.title = titleLabel(p.frame, "label_T_SEND", QSize(400, 30), QSize(800, 30), TitleFamily,
                         InputSheet::BorderlessLabel);
    p.layout->addWidget(p.title);
    addVSpacer(p.layout, 20, 54);

    QHBoxLayout *columns = hbox("horizontalLayout_SendColumns");
    const char *columnNames[3] = {"verticalLayout_AuxColumn1", "verticalLayout_AuxColumn2",
                                  "verticalLayout_AuxColumn3"};
    QVBoxLayout *column[3];
    for (int c = 0; c < 3; ++c) {
        column[c] = vbox(columnNames[c]);
        if (c == 0)
            addVSpacer(column[c], firstColumnSpacer.width(), firstColumnSpacer.height());
        else
            addVSpacer(column[c], 20, 13);
        columns->addLayout(column[c]);
    }
    for (int r = 0; r < 12; ++r) {
        p.rows[r] = buildSendRow(p.frame, look, rows[r]);
        column[r / 4]->addLayout(p.rows[r].layout);
    }
    p.layout->addLayout(columns);
    return p;
}

void retranslateAuxPanel(const AuxPanel &panel, const SendRowSpec *rows, const char *context)
{
    panel.title->setText(QCoreApplication::translate(context, "音量派送"));
    for (int r = 0; r < 12; ++r)
        retranslateSendRow(panel.rows[r], rows[r], context);
}

// ---- Compressor panel ------------------------------------------------------------

CompPanel buildCompPanel(QWidget *parent, const CompPanelNames &names)
{
    CompPanel p;
    p.frame = panelFrame(parent, "frame_limiter", false);
    p.frame->setMinimumSize(544, 0);
    p.frame->setMaximumSize(272, NoLimit);
    p.frame->setStyleSheet(InputSheet::faderSection("frame_limiter"));
    p.layout = new QVBoxLayout(p.frame);
    p.layout->setObjectName(QStringLiteral("verticalLayout_Comp"));
    p.layout->setContentsMargins(5, 5, 5, 5);

    const QString small = QLatin1String(InputSheet::SmallSwitch);
    QHBoxLayout *header = hbox("horizontalLayout_CompHeader");
    p.title = titleLabel(p.frame, names.title, QSize(150, 30), QSize(300, 30), TitleFamily,
                         InputSheet::BorderlessLabel);
    header->addWidget(p.title);
    const char *kneeNames[3] = {"toolButton_compType1", "toolButton_compType2", "toolButton_compType3"};
    for (int k = 0; k < 3 && names.kneeButtons; ++k) {
        p.knee[k] = toolButton(p.frame, kneeNames[k], QSize(50, 30), small);
        header->addWidget(p.knee[k]);
    }
    if (names.kneeButtons)
        addHSpacer(header, 40, 20);
    p.compSwitch = toolButton(p.frame, "toolButton_comp_sw", QSize(50, 30), small);
    header->addWidget(p.compSwitch);
    p.layout->addLayout(header);
    addVSpacer(p.layout, 20, 54);

    const char *labelSheet = names.transparentLabels ? InputSheet::TransparentLabel : nullptr;
    const FaderRowLook left = {QSize(100, 0), QSize(100, 20), QSize(0, 20), QSize(NoLimit, 20), labelSheet,
                               labelSheet, 1, QSize(250, 20), QSize(300, 20), "", false};
    const int w = names.outGainCaptionWidth;
    const FaderRowLook right = {QSize(w, 0), QSize(w, 20), QSize(0, 20), QSize(NoLimit, 20), "", "", 1,
                                QSize(250, 20), QSize(300, 20), "", false};
    QHBoxLayout *columns = hbox("horizontalLayout_CompColumns");
    QVBoxLayout *leftColumn = vbox("verticalLayout_CompLeft");
    QVBoxLayout *rightColumn = vbox("verticalLayout_CompRight");
    const int rows = std::clamp(names.rowCount, 0, 5);
    for (int i = 0; i < rows; ++i) {
        const CompRowRange &r = compRanges[i];
        const FaderRowSpec spec = {names.caption[i], names.readout[i], r.slider, r.minimum, r.maximum,
                                   r.value, r.singleStep, r.pageStep, "100Hz"};
        p.rows[i] = buildFaderRow(p.frame, i < 4 ? left : right, spec);
        if (i < 4) {
            leftColumn->addLayout(p.rows[i].layout);
        } else {
            addVSpacer(rightColumn, 20, 54);
            rightColumn->addLayout(p.rows[i].layout);
        }
    }
    columns->addLayout(leftColumn);
    if (rows > 4)
        columns->addLayout(rightColumn);
    else
        delete rightColumn;
    p.layout->addLayout(columns);
    return p;
}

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
