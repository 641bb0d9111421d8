/*
 * Builds the widget pieces of the bus page forms and returns each as a struct of plain pointers,
 * so a form can copy them into its own named members. Widgets are parented to the frame or page
 * passed in. Most builders leave placing their result to the caller; buildEqSection and
 * buildBandRow add theirs to the row they are given. Band strips take their names from a run table
 * through bandNames. The dynamics and limiter sections share one row table, dynamicsRows, so their
 * names, captions and ranges match. Each retranslate function only sets texts on a section already
 * built.
 */
#include "busstrips.h"

#include "bussheets.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace BusStrips {

using namespace InputStrips;

// Each run maps a span of bands to starting numbers for its frame, layout and label names, so
// names stay consecutive within a run and may jump between runs.
const BandRun consoleBandRuns[5] = {
    {1, 4, 2, 5, 18}, {5, 7, 6, 9, 27}, {8, 10, 9, 13, 30}, {11, 15, 12, 24, 33}, {16, 31, 18, 35, 40},
};

BandNames bandNames(const BandRowSpec &spec, int band)
{
    // Outside 1..spec.bands, or in no run, the result is a default BandNames; buildBandRow stops
    // at the first band whose names are not valid.
    if (band < 1 || band > spec.bands)
        return {};
    // Runs are searched in order, so where runs overlap the earlier one wins.
    for (int r = 0; r < spec.runCount; ++r) {
        const BandRun &run = spec.runs[r];
        if (band < run.firstBand || band > run.lastBand)
            continue;
        // Example: a run starting at band 5 gives band 6 the offset i = 1, so each of the three
        // names takes its run's base number plus one.
        const int i = band - run.firstBand;
        return {"frame_" + QByteArray::number(run.frame + i), "verticalLayout_" + QByteArray::number(run.layout + i),
                "label_" + QByteArray::number(run.label + i)};
    }
    return {};
}

// The slider, gain, frequency and Q object names use the band number itself, not the run numbers;
// band 6 gets horizontalSlider_DB6 whatever its frame is called. Every widget is a child of the
// strip's fixed 60 by 260 frame.
BandStrip buildBandStrip(QWidget *parent, const BandNames &names, int band)
{
    const QByteArray n = QByteArray::number(band);
    BandStrip s;
    s.frame = new QFrame(parent);
    s.frame->setObjectName(QLatin1String(names.frame));
    s.frame->setMinimumSize(60, 260);
    s.frame->setMaximumSize(60, 260);
    s.frame->setFrameShape(QFrame::StyledPanel);
    s.frame->setFrameShadow(QFrame::Raised);
    s.frame->setStyleSheet(QLatin1String(BusSheet::BandStrip));

    s.layout = new QVBoxLayout(s.frame);
    s.layout->setObjectName(QLatin1String(names.layout));
    s.layout->setContentsMargins(4, 4, 4, 4);

    s.number = label(s.frame, names.label.constData(), QSize(30, 20), QSize(100, 20), nullptr);
    s.number->setAlignment(Qt::AlignCenter);
    s.layout->addWidget(s.number);

    s.slider = new DSlider(s.frame);
    s.slider->setObjectName(QLatin1String("horizontalSlider_DB" + n));
    s.slider->setMinimumSize(0, 150);
    s.slider->setMaximumSize(100, 150);
    s.slider->setFocusPolicy(Qt::WheelFocus);
    s.slider->setStyleSheet(QLatin1String(InputSheet::BandFader));
    // Vertical range 0 to 240, starting at 50.
    s.slider->setMinimum(0);
    s.slider->setMaximum(240);
    s.slider->setValue(50);
    s.slider->setOrientation(Qt::Vertical);
    s.layout->addWidget(s.slider);

    s.gain = new QLineEdit(s.frame);
    s.gain->setObjectName(QLatin1String("lineEdit_EQ_DB" + n));
    s.gain->setMinimumSize(50, 20);
    s.gain->setMaximumSize(50, 20);
    // At most five characters of gain text.
    s.gain->setMaxLength(5);
    s.gain->setAlignment(Qt::AlignCenter);
    s.layout->addWidget(s.gain);

    s.freq = new QLineEdit(s.frame);
    s.freq->setObjectName(QLatin1String("lineEdit_EQ_Freq" + n));
    s.freq->setMinimumSize(50, 20);
    s.freq->setMaximumSize(50, 20);
    s.freq->setAlignment(Qt::AlignCenter);
    s.layout->addWidget(s.freq);

    s.q = new DDoubleSpinBox(s.frame);
    s.q->setObjectName(QLatin1String("doubleSpinBox_Q" + n));
    s.q->setMinimumSize(50, 0);
    s.q->setMaximumSize(50, NoLimit);
    s.q->setFocusPolicy(Qt::StrongFocus);
    s.q->setDecimals(1);
    // Q runs from 0.3 to 15.0 in steps of 0.1, shown with one decimal.
    s.q->setMinimum(0.3);
    s.q->setMaximum(15.0);
    s.q->setSingleStep(0.1);
    s.layout->addWidget(s.q);
    return s;
}

QVector<BandStrip> buildBandRow(QWidget *parent, QBoxLayout *row, const BandRowSpec &spec, QWidget **gap)
{
    QVector<BandStrip> strips;
    strips.reserve(spec.bands);
    // Cleared first, so the caller sees null when gapAfterFirst is off or no strip is built.
    if (gap)
        *gap = nullptr;
    for (int band = 1; band <= spec.bands; ++band) {
        const BandNames names = bandNames(spec, band);
        // Stops rather than skips, so a band after a missing one is never built and the strips
        // stay gapless from band 1.
        if (!names.isValid())
            break;  // a table that names fewer bands builds fewer strips
        strips << buildBandStrip(parent, names, band);
        row->addWidget(strips.last().frame);
        // The spacer widget goes only between the first and second strips.
        if (band == 1 && spec.gapAfterFirst) {
            auto *w = new QWidget(parent);
            w->setObjectName(QStringLiteral("widget"));
            row->addWidget(w);
            if (gap)
                *gap = w;
        }
    }
    return strips;
}

void retranslateBandRow(const QVector<BandStrip> &strips, const char *context)
{
    for (int i = 0; i < strips.size(); ++i) {
        // Numbers come from position, i + 1. This matches the band because strips start at band 1
        // without gaps. The gain and frequency fields are cleared.
        strips[i].number->setText(QCoreApplication::translate(context, QByteArray::number(i + 1).constData()));
        strips[i].gain->setText(QString());
        strips[i].freq->setText(QString());
    }
}

// ---- EQ section header and captions -----------------------------------------

EqHeader buildEqHeader(QWidget *frameEq)
{
    EqHeader h;
    // The column stacks the title line, an expanding spacer, then the low and high cut blocks.
    h.column = vbox("verticalLayout_18");
    h.titleLine = hbox("horizontalLayout_4");
    h.title = titleLabel(frameEq, "label_T_EQ", QSize(80, 30), QSize(40, 30), "", nullptr);
    h.titleLine->addWidget(h.title);
    h.eqSwitch = toolButton(frameEq, "toolButton_eq_sw", QSize(50, 30), QLatin1String(InputSheet::Switch));
    h.titleLine->addWidget(h.eqSwitch);
    h.column->addLayout(h.titleLine);
    h.spacer = vSpacer(20, 40);
    h.column->addItem(h.spacer);

    const CutBlockLook look = {nullptr, nullptr, false, true};
    const CutBlockSpec specs[2] = {
        {"verticalLayout_16", "label_T_HPF", "label_LCut", "comboBox_L", "horizontalSlider_LCut", 0, false, -1},
        {"verticalLayout_17", "label_T_LPF", "label_HCut", "comboBox_H", "horizontalSlider_HCut", 0, false, 0},
    };
    const char *lines[2] = {"horizontalLayout_21", "horizontalLayout_22"};
    CutBlock *blocks[2] = {&h.low, &h.high};
    // Low block first, then high. Each line layout is renamed after building, and the slider's
    // sheet is replaced with the bus fader text plus one trailing line break.
    for (int i = 0; i < 2; ++i) {
        *blocks[i] = buildCutBlock(frameEq, look, specs[i]);
        blocks[i]->line->setObjectName(QLatin1String(lines[i]));
        blocks[i]->slider->setStyleSheet(BusSheet::fader(true));
        h.column->addLayout(blocks[i]->layout);
    }
    return h;
}

void retranslateEqHeader(const EqHeader &h, const char *context)
{
    auto tr = [context](const char *s) { return QCoreApplication::translate(context, s); };
    h.title->setText(tr("均衡器"));
    h.eqSwitch->setText(tr("开"));
    h.low.caption->setText(tr("高通："));
    h.low.readout->setText(tr("100Hz"));
    h.high.caption->setText(tr("低通："));
    h.high.readout->setText(tr("100Hz"));
    retranslateCutTypes(h.low.combo, context);
    retranslateCutTypes(h.high.combo, context);
}

namespace {
// The fixed width of the gain, frequency and Q captions.
constexpr int CaptionColumnWidth = 95;
}

CaptionColumn buildCaptionColumn(QWidget *frameEq)
{
    CaptionColumn c;
    c.column = vbox("verticalLayout_12", 6);
    // Only the bottom margin changes, to 5; the others keep what vbox set.
    QMargins m = c.column->contentsMargins();
    m.setBottom(5);
    c.column->setContentsMargins(m);
    c.spacer = vSpacer(20, 40);
    c.column->addItem(c.spacer);
    // Wide enough for the English captions ("Gain(dB)：") as well.
    const QSize size(CaptionColumnWidth, 20);
    // The minimum size equals the maximum, so each caption is fixed at 95 by 20.
    c.gain = label(frameEq, "label_T_GAIN", size, size, nullptr);
    c.freq = label(frameEq, "label_T_FREQ", size, size, nullptr);
    c.q = label(frameEq, "label_T_Q", size, size, nullptr);
    for (QLabel *l : {c.gain, c.freq, c.q})
        c.column->addWidget(l);
    return c;
}

void retranslateCaptionColumn(const CaptionColumn &c, const char *context)
{
    c.gain->setText(QCoreApplication::translate(context, "增益(dB)："));
    c.freq->setText(QCoreApplication::translate(context, "频率(Hz)："));
    c.q->setText(QCoreApplication::translate(context, "Q值："));
}

// ---- Dynamics section ---------------------------------------------------------

namespace {
struct DynamicsRowSpec {
    FaderRowSpec spec;
    const char *layout;
    const char *line;
    const char *captionText;
};
// The entry with no layout name is the one buildDynamics names from DynamicsNames::gainRow. The
// entries before RowOutGain are also reused by buildLimiter.
const DynamicsRowSpec dynamicsRows[DynamicsRowCount] = {
    {{"label_T_ATTACK", "label_Start_time", "horizontalSlider_Start_time", 0, 127, 0, 0, 1, "100Hz"},
     "verticalLayout_19", "horizontalLayout_13", "启动时间："},
    {{"label_T_RELEASE", "label_release", "horizontalSlider_release", 0, 127, 0, -1, -1, "100Hz"},
     "verticalLayout_20", "horizontalLayout_14", "释放时间："},
    {{"label_T_LIMIT", "label_Limiter", "horizontalSlider_Limiter", 0, 56, 0, -1, -1, "100Hz"}, "verticalLayout_21",
     "horizontalLayout_15", "阀值："},
    {{"label_T_RATIO", "label_ratio", "horizontalSlider_ratio", 0, 100, 0, -1, -1, "100Hz"}, "verticalLayout_22",
     "horizontalLayout_16", "比率："},
    {{"label_T_GAIN_3", "label_Gain_Comp", "horizontalSlider_CompGain", 190, 250, 190, -1, -1, "100Hz"}, nullptr,
     "horizontalLayout_18", "输出增益："},
};
// The section's sheet styles the sliders; the labels take the scroll area's grey.
const FaderRowLook dynamicsLook = {QSize(100, 0), QSize(100, 20), QSize(0, 20), QSize(NoLimit, 20), nullptr, nullptr,
                                   1, QSize(250, 20), QSize(300, 20), nullptr, false};
}  // namespace

// The header holds the title, three knee buttons named toolButton_compType1 to 3, an expanding
// spacer and the compressor switch. Below come a spacer and two columns. Every row except
// RowOutGain stacks in the left column; the output gain sits in the right column under its own
// spacer.
DynamicsSection buildDynamics(QWidget *frameLimiter, const DynamicsNames &names)
{
    DynamicsSection d;
    d.outer = new QVBoxLayout(frameLimiter);
    d.outer->setObjectName(QLatin1String(names.outer));
    d.outer->setContentsMargins(names.margin, names.margin, names.margin, names.margin);

    d.header = hbox("horizontalLayout_12");
    d.title = titleLabel(frameLimiter, "label_T_COMP", QSize(150, 30), QSize(300, 30), "方正兰亭黑简体",
                         InputSheet::BorderlessLabel);
    d.header->addWidget(d.title);
    for (int k = 0; k < 3; ++k) {
        d.knee[k] = toolButton(frameLimiter, ("toolButton_compType" + QByteArray::number(k + 1)).constData(),
                               QSize(50, 30), QLatin1String(InputSheet::SmallSwitch));
        d.header->addWidget(d.knee[k]);
    }
    d.headerSpacer = hSpacer(40, 20);
    d.header->addItem(d.headerSpacer);
    d.compSwitch = toolButton(frameLimiter, "toolButton_comp_sw", QSize(50, 30), QLatin1String(InputSheet::SmallSwitch));
    d.header->addWidget(d.compSwitch);
    d.outer->addLayout(d.header);

    d.topSpacer = vSpacer(20, 54);
    d.outer->addItem(d.topSpacer);

    d.columns = hbox(names.columns);
    d.left = vbox(names.left);
    d.right = vbox(names.right);
    for (int r = 0; r < DynamicsRowCount; ++r) {
        FaderRow &row = d.rows[r];
        row = buildFaderRow(frameLimiter, dynamicsLook, dynamicsRows[r].spec);
        // Rows whose table entry has a layout name keep it; the one without takes names.gainRow.
        row.layout->setObjectName(QLatin1String(dynamicsRows[r].layout ? dynamicsRows[r].layout : names.gainRow));
        row.line->setObjectName(QLatin1String(dynamicsRows[r].line));
        if (r == RowOutGain) {
            d.rightSpacer = vSpacer(20, 54);
            d.right->addItem(d.rightSpacer);
            d.right->addLayout(row.layout);
        } else {
            d.left->addLayout(row.layout);
        }
    }
    d.columns->addLayout(d.left);
    d.columns->addLayout(d.right);
    d.outer->addLayout(d.columns);
    return d;
}

void retranslateDynamics(const DynamicsSection &d, const char *context)
{
    auto tr = [context](const char *s) { return QCoreApplication::translate(context, s); };
    d.title->setText(tr("压限器"));
    d.knee[0]->setText(tr("硬压"));
    d.knee[1]->setText(tr("中等"));
    d.knee[2]->setText(tr("软压"));
    d.compSwitch->setText(tr("开"));
    for (int r = 0; r < DynamicsRowCount; ++r) {
        d.rows[r].caption->setText(tr(dynamicsRows[r].captionText));
        d.rows[r].readout->setText(tr("100Hz"));
    }
}

// Same header without knee buttons. Only the rows before RowOutGain are built, stacked straight
// into outer with no columns, from the same table and look as the dynamics section.
LimiterSection buildLimiter(QWidget *frameLimiter, const char *outer, const char *header, int margin)
{
    LimiterSection l;
    l.outer = new QVBoxLayout(frameLimiter);
    l.outer->setObjectName(QLatin1String(outer));
    l.outer->setContentsMargins(margin, margin, margin, margin);
    l.header = hbox(header);
    l.title = titleLabel(frameLimiter, "label_T_COMP", QSize(150, 30), QSize(300, 30), "方正兰亭黑简体",
                         InputSheet::BorderlessLabel);
    l.header->addWidget(l.title);
    l.compSwitch = toolButton(frameLimiter, "toolButton_comp_sw", QSize(50, 30), QLatin1String(InputSheet::SmallSwitch));
    l.header->addWidget(l.compSwitch);
    l.outer->addLayout(l.header);
    l.topSpacer = vSpacer(20, 54);
    l.outer->addItem(l.topSpacer);
    for (int r = 0; r < RowOutGain; ++r) {
        FaderRow &row = l.rows[r];
        row = buildFaderRow(frameLimiter, dynamicsLook, dynamicsRows[r].spec);
        row.layout->setObjectName(QLatin1String(dynamicsRows[r].layout));
        row.line->setObjectName(QLatin1String(dynamicsRows[r].line));
        l.outer->addLayout(row.layout);
    }
    return l;
}

void retranslateLimiter(const LimiterSection &l, const char *context)
{
    auto tr = [context](const char *s) { return QCoreApplication::translate(context, s); };
    l.title->setText(tr("压限器"));
    l.compSwitch->setText(tr("开"));
    // Covers exactly the rows buildLimiter built, so no output-gain row is touched.
    for (int r = 0; r < RowOutGain; ++r) {
        l.rows[r].caption->setText(tr(dynamicsRows[r].captionText));
        l.rows[r].readout->setText(tr("100Hz"));
    }
}

// The caption and readout share one line above a plain slider that runs from 0 to maximum and
// starts at value. Both labels take the ValueLabel sheet.
SettingRow settingRow(QWidget *parent, const char *layout, const char *line, const char *caption,
                      const char *readout, const char *slider, int maximum, int value, bool sheetBreak)
{
    SettingRow r;
    r.layout = vbox(layout, 0);
    r.line = hbox(line, 0);
    r.caption = InputStrips::label(parent, caption, QSize(), QSize(70, 15), BusSheet::ValueLabel);
    // The caption gets no minimum size from label(); its minimum height of 15 is set here instead.
    r.caption->setMinimumHeight(15);
    r.caption->setAlignment(Qt::AlignCenter);
    r.readout = InputStrips::label(parent, readout, QSize(50, 15), QSize(2000, 15), BusSheet::ValueLabel);
    r.readout->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    r.line->addWidget(r.caption);
    r.line->addWidget(r.readout);
    r.layout->addLayout(r.line);
    // sheetBreak chooses the fader sheet with or without its trailing line break.
    r.slider = plainSlider(parent, slider, 0, maximum, value, QSize(200, 20), QSize(300, 20),
                           BusSheet::fader(sheetBreak));
    r.layout->addWidget(r.slider);
    return r;
}

// ---- Small pieces --------------------------------------------------------------

ButtonBar buildButtonBar(QWidget *page, int spacing)
{
    // A fixed 36 px high bar with 10 px side margins and no vertical margins.
    ButtonBar b;
    b.frame = styledFrame(page, "frame");
    b.frame->setMinimumHeight(36);
    b.frame->setMaximumHeight(36);
    b.row = new QHBoxLayout(b.frame);
    b.row->setObjectName(QStringLiteral("horizontalLayout_2"));
    b.row->setSpacing(spacing);
    b.row->setContentsMargins(10, 0, 10, 0);
    return b;
}

CopyPhase addCopyPhase(const ButtonBar &bar, bool copy)
{
    CopyPhase c;
    // The copy button exists only when asked for, and it comes before phase and the spacer.
    if (copy) {
        c.copy = toolButton(bar.frame, "toolButton_Copy", QSize(80, 30), QLatin1String(InputSheet::BlueButton));
        bar.row->addWidget(c.copy);
    }
    c.phase = toolButton(bar.frame, "toolButton_Phase", QSize(60, 30), QLatin1String(InputSheet::Switch));
    bar.row->addWidget(c.phase);
    c.spacer = hSpacer(100, 20);
    bar.row->addItem(c.spacer);
    return c;
}

// A fixed 92 px wide frame with one push button per name, created and added in list order and kept
// in t.buttons.
TabColumn buildTabColumn(QWidget *parent, const char *frame, const char *column,
                         std::initializer_list<const char *> buttons)
{
    TabColumn t;
    t.frame = styledFrame(parent, frame);
    t.frame->setMinimumWidth(92);
    t.frame->setMaximumWidth(92);
    t.frame->setStyleSheet(InputSheet::navigationColumn(frame));
    t.column = new QVBoxLayout(t.frame);
    t.column->setObjectName(QLatin1String(column));
    t.column->setSpacing(15);
    t.column->setContentsMargins(2, 2, 0, 2);
    for (const char *name : buttons)
        t.buttons.append(tabButton(t.frame, name));
    for (QPushButton *b : t.buttons)
        t.column->addWidget(b);
    return t;
}

ScrolledRow buildScrolledRow(QWidget *parent, QRect contentsGeometry, const char *row)
{
    ScrolledRow s;
    s.area = new QScrollArea(parent);
    s.area->setObjectName(QStringLiteral("scrollArea"));
    s.area->setStyleSheet(QLatin1String(InputSheet::GreyLabelText));
    s.area->setWidgetResizable(true);
    // Created without a parent; setWidget hands it to the scroll area.
    s.contents = new QWidget();
    s.contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    s.contents->setGeometry(contentsGeometry);
    s.contents->setStyleSheet(QLatin1String(InputSheet::BlackCanvas));
    s.area->setWidget(s.contents);  // placed first: its children are styled once, where they stay
    s.row = new QHBoxLayout(s.contents);
    s.row->setObjectName(QLatin1String(row));
    s.row->setSpacing(2);
    s.row->setContentsMargins(2, 2, 2, 2);
    return s;
}

// Creates the frame only. It is not added to any layout; the caller places it.
QFrame *sectionFrame(QWidget *contents, const char *name, QSize minimum, QSize maximum, const QString &sheet)
{
    auto *f = new QFrame(contents);
    f->setObjectName(QLatin1String(name));
    f->setMinimumSize(minimum);
    f->setMaximumSize(maximum);
    f->setStyleSheet(sheet);
    return f;
}

EqSection buildEqSection(QWidget *contents, QBoxLayout *contentsRow, const EqSectionSpec &spec, QWidget **gap)
{
    EqSection s;
    s.frame = sectionFrame(contents, "frame_EQ", spec.minimum, spec.maximum, InputSheet::sectionPanel("frame_EQ"));
    s.row = new QHBoxLayout(s.frame);
    s.row->setObjectName(QLatin1String(spec.row));
    s.row->setSpacing(10);
    s.row->setContentsMargins(5, 5, 5, 5);

    s.header = buildEqHeader(s.frame);
    s.row->addLayout(s.header.column);
    s.spacer = hSpacer(40, 20);
    s.row->addItem(s.spacer);
    s.captions = buildCaptionColumn(s.frame);
    s.row->addLayout(s.captions.column);
    // Strips come after the caption column, so the row reads header, spacer, captions, band
    // strips. The gap widget is passed through.
    s.bands = buildBandRow(s.frame, s.row, spec.bands, gap);

    // Placed here, so callers do not add the frame to a layout themselves.
    contentsRow->addWidget(s.frame);
    return s;
}

void retranslateEqSection(const EqSection &section, const char *context)
{
    retranslateEqHeader(section.header, context);
    retranslateCaptionColumn(section.captions, context);
    retranslateBandRow(section.bands, context);
}

// Expands horizontally. Whichever layout the item is added to owns it.
QSpacerItem *hSpacer(int width, int height)
{
    return new QSpacerItem(width, height, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// Expands vertically, the counterpart of hSpacer.
QSpacerItem *vSpacer(int width, int height)
{
    return new QSpacerItem(width, height, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// A plain horizontal QSlider, unlike the DSlider in the band strips.
QSlider *plainSlider(QWidget *parent, const char *name, int minimum, int maximum, int value, QSize minimumSize,
                     QSize maximumSize, const QString &sheet)
{
    auto *s = new QSlider(parent);
    s->setObjectName(QLatin1String(name));
    s->setMinimumSize(minimumSize);
    s->setMaximumSize(maximumSize);
    s->setFocusPolicy(Qt::WheelFocus);
    s->setStyleSheet(sheet);
    s->setMinimum(minimum);
    s->setMaximum(maximum);
    s->setValue(value);
    s->setOrientation(Qt::Horizontal);
    return s;
}

QPushButton *tabButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    b->setSizePolicy(policy);
    return b;
}

// A raised styled panel with no sheet; callers set their own.
QFrame *styledFrame(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

}  // namespace BusStrips
