// Builds the expander's channel overview page: a scrolling row of sixteen mono channel strips, a
// separator, a digital strip and the effect-return strips, and beside it a stack of ten output
// strips with a selector column and level bars. Static name tables give each strip the object
// names of its containers, while its controls' names are derived from the channel or output
// number. The namesOf helpers turn a table entry into a names struct and the lookOf helpers choose
// its look, and both are handed to the shared builders. setupUi builds the strip row and the
// output section before retranslateUi, which writes into the strip structs they fill, and runs
// connectSlotsByName last, over the named children.
#define SLAVESELECTVIEW_FORM_HEADER "ui_slaveselectview.h"
#include SLAVESELECTVIEW_FORM_HEADER

#include "dslider.h"
#include "selectsheets.h"
#include "vumeter2.h"
#include "pagestack.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SelectStrips;

namespace {

// The page's own background; every other sheet of the form is one the
// channel overview already has (selectsheets.h), which the builders set.
constexpr char PageSheet[] = "QWidget#Slaveselectview\n{\n\tbackground-color: rgb(60, 60, 60);\n}";

// Wraps a Latin-1 literal as a QString for the names structs.
QString s(const char *text) { return QLatin1String(text); }

// ---- Name tables -------------------------------------------------------------------

// Containers of channel strips CH1 to CH16; the controls follow the channel
// number (namesOfChannel).
struct ChannelSerial {
    // Per-channel names of the containers that the channel number alone does not give: the strip
    // frame and layout, the send frame, its layout and its four button rows, the fader grid, and
    // the meter holder with its grid and its upper and lower fillers.
    const char *frame, *layout, *sendFrame, *sendLayout, *rows[4], *faderGrid, *holder, *meterGrid, *upper, *lower;
};
// Entry n - 1 belongs to CHn, so the order of the entries must follow the channels.
const ChannelSerial channelSerial[Ui_Slaveselectview::Channels] = {
    {"frame_3", "verticalLayout", "frame_sned", "verticalLayout_20", {"horizontalLayout_11", "horizontalLayout_16", "horizontalLayout_18", "horizontalLayout_19"}, "gridLayout", "gridWidget_5", "gridLayout_7", "widget_8", "widget_9"},
    {"frame_4", "verticalLayout_6", "frame_sned_2", "verticalLayout_44", {"horizontalLayout_51", "horizontalLayout_52", "horizontalLayout_53", "horizontalLayout_54"}, "gridLayout_3", "gridWidget_3", "gridLayout_5", "widget_4", "widget_5"},
    {"frame_6", "verticalLayout_7", "frame_sned_3", "verticalLayout_79", {"horizontalLayout_55", "horizontalLayout_56", "horizontalLayout_57", "horizontalLayout_58"}, "gridLayout_4", "gridWidget_4", "gridLayout_6", "widget_6", "widget_7"},
    {"frame_5", "verticalLayout_8", "frame_sned_4", "verticalLayout_102", {"horizontalLayout_60", "horizontalLayout_61", "horizontalLayout_62", "horizontalLayout_64"}, "gridLayout_2", "gridWidget_6", "gridLayout_17", "widget_10", "widget_11"},
    {"frame_8", "verticalLayout_9", "frame_sned_5", "verticalLayout_103", {"horizontalLayout_63", "horizontalLayout_65", "horizontalLayout_67", "horizontalLayout_68"}, "gridLayout_8", "gridWidget_7", "gridLayout_18", "widget_12", "widget_13"},
    {"frame_9", "verticalLayout_10", "frame_sned_6", "verticalLayout_106", {"horizontalLayout_66", "horizontalLayout_70", "horizontalLayout_71", "horizontalLayout_73"}, "gridLayout_9", "gridWidget_8", "gridLayout_19", "widget_14", "widget_15"},
    {"frame_10", "verticalLayout_11", "frame_sned_7", "verticalLayout_107", {"horizontalLayout_69", "horizontalLayout_74", "horizontalLayout_76", "horizontalLayout_77"}, "gridLayout_10", "gridWidget_9", "gridLayout_20", "widget_16", "widget_17"},
    {"frame_11", "verticalLayout_12", "frame_sned_8", "verticalLayout_108", {"horizontalLayout_72", "horizontalLayout_79", "horizontalLayout_80", "horizontalLayout_82"}, "gridLayout_11", "gridWidget_10", "gridLayout_21", "widget_18", "widget_19"},
    {"frame_12", "verticalLayout_14", "frame_sned_9", "verticalLayout_109", {"horizontalLayout_75", "horizontalLayout_83", "horizontalLayout_85", "horizontalLayout_87"}, "gridLayout_12", "gridWidget_11", "gridLayout_22", "widget_20", "widget_21"},
    {"frame_13", "verticalLayout_15", "frame_sned_10", "verticalLayout_110", {"horizontalLayout_78", "horizontalLayout_89", "horizontalLayout_91", "horizontalLayout_93"}, "gridLayout_13", "gridWidget_12", "gridLayout_23", "widget_22", "widget_23"},
    {"frame_14", "verticalLayout_16", "frame_sned_11", "verticalLayout_111", {"horizontalLayout_81", "horizontalLayout_94", "horizontalLayout_95", "horizontalLayout_96"}, "gridLayout_15", "gridWidget_13", "gridLayout_24", "widget_24", "widget_25"},
    {"frame_15", "verticalLayout_17", "frame_sned_12", "verticalLayout_116", {"horizontalLayout_84", "horizontalLayout_97", "horizontalLayout_98", "horizontalLayout_99"}, "gridLayout_14", "gridWidget_14", "gridLayout_25", "widget_26", "widget_27"},
    {"frame_17", "verticalLayout_28", "frame_sned_13", "verticalLayout_117", {"horizontalLayout_86", "horizontalLayout_100", "horizontalLayout_101", "horizontalLayout_102"}, "gridLayout_37", "gridWidget_21", "gridLayout_38", "widget_40", "widget_41"},
    {"frame_25", "verticalLayout_29", "frame_sned_14", "verticalLayout_118", {"horizontalLayout_88", "horizontalLayout_103", "horizontalLayout_104", "horizontalLayout_105"}, "gridLayout_39", "gridWidget_22", "gridLayout_44", "widget_42", "widget_43"},
    {"frame_26", "verticalLayout_52", "frame_sned_15", "verticalLayout_119", {"horizontalLayout_90", "horizontalLayout_106", "horizontalLayout_107", "horizontalLayout_108"}, "gridLayout_56", "gridWidget_23", "gridLayout_57", "widget_44", "widget_45"},
    {"frame_29", "verticalLayout_54", "frame_sned_16", "verticalLayout_120", {"horizontalLayout_92", "horizontalLayout_109", "horizontalLayout_110", "horizontalLayout_111"}, "gridLayout_58", "gridWidget_34", "gridLayout_59", "widget_52", "widget_53"},
};

// n counts from 1, so it must lie in 1..Channels. For n = 3 the strip is frame_6, the title is
// label_T_CH3, the first send is toolButton_CH3_SUB1 and the meter is vumeter_in_L_2.
InputStripNames namesOfChannel(int n)
{
    const ChannelSerial &c = channelSerial[n - 1];
    const QString ch = QStringLiteral("CH%1").arg(n);
    InputStripNames r;
    r.frame = s(c.frame);
    r.layout = s(c.layout);
    r.title = QLatin1String("label_T_") + ch;
    r.enter = QLatin1String("toolButton_enter_") + ch;
    r.mute = QLatin1String("toolButton_mute_") + ch;
    r.pfl = QLatin1String("toolButton_PFL_") + ch;
    r.phantom = QLatin1String("toolButton_48V_") + ch;
    r.sendFrame = s(c.sendFrame);
    r.sendLayout = s(c.sendLayout);
    for (int row = 0; row < 4; ++row)
        r.sendRows[row] = s(c.rows[row]);
    for (int k = 0; k < Ui_Slaveselectview::Sends; ++k)
        r.sends[k] = QStringLiteral("toolButton_%1_SUB%2").arg(ch).arg(k + 1);
    r.level = QLatin1String("label_") + ch;
    r.faderGrid = s(c.faderGrid);
    r.fader = QLatin1String("horizontalSlider_") + ch;
    // Only the left meter is named. Its suffix is n - 1, so CH1 owns vumeter_in_L_0.
    r.left = {s(c.holder), s(c.meterGrid), s(c.upper), QStringLiteral("vumeter_in_L_%1").arg(n - 1), s(c.lower)};
    return r;
}

// Channel strips without pan and with four rows of send buttons; CH1 and CH2
// start in looks of their own.
InputStripLook lookOfChannel(int n)
{
    // Every channel drops the pan and uses a 101-pixel send frame; the branches below change only
    // CH1 and CH2.
    InputStripLook look;
    look.pan = false;
    look.sendFrameHeight = 101;
    look.fixedFaderPolicy = false;
    // Only CH1 gets the dark mute, PFL and phantom sheets and a stretch of 10 on fader column 0;
    // CH2 changes only its mute sheet.
    if (n == 1) {
        look.muteSheet = SelectSheet::MuteDark;
        look.pflSheet = SelectSheet::PflDark;
        look.phantomSheet = SelectSheet::PhantomDark;
        look.faderColumnStretch[0] = 10;
    } else if (n == 2) {
        look.muteSheet = SelectSheet::MuteOutline;
    }
    return look;
}

// Digital, FX1, FX2: the 30-pixel placeholder, the send frame (buttons on
// the digital strip only) and two meters, the right holder made first.
struct TwoMeterRow {
    // Holds the full names of a strip with two meters. right and left each list the holder, grid,
    // upper filler, meter and lower filler, the order in which namesOfTwoMeter copies them.
    const char *frame, *layout, *title, *enter, *mute, *pfl, *placeholder, *sendFrame, *sendLayout, *level,
        *faderGrid, *fader, *right[5], *left[5];
};
// Entry 0 is the digital strip and entries 1 and 2 are the effect returns; buildStripRow uses them
// in that order.
const TwoMeterRow twoMeterRows[3] = {
    {"frame_18", "verticalLayout_21", "label_T_Digital", "toolButton_enter_digital", "toolButton_mute_digital", "toolButton_PFL_Digital", "label_18", "frame_sned_34", "verticalLayout_138", "label_digital", "gridLayout_27", "horizontalSlider_Digital",
     {"gridWidget_16", "gridLayout_31", "widget_30", "vumeter_in_R_1", "widget_31"}, {"gridWidget_31", "gridLayout_53", "widget_62", "vumeter_in_L_16", "widget_63"}},
    {"frame_20", "verticalLayout_25", "label_T_Fx1", "toolButton_enter_EFF1", "toolButton_mute_EFF1", "toolButton_PFL_EFF1", "label_32", "frame_sned_35", "verticalLayout_139", "label_EFF1", "gridLayout_28", "horizontalSlider_EFF1",
     {"gridWidget_17", "gridLayout_32", "widget_32", "vumeter_in_R_2", "widget_33"}, {"gridWidget_32", "gridLayout_54", "widget_64", "vumeter_in_L_17", "widget_65"}},
    {"frame_21", "verticalLayout_62", "label_T_Fx2", "toolButton_enter_EFF2", "toolButton_mute_EFF2", "toolButton_PFL_EFF2", "label_33", "frame_sned_36", "verticalLayout_141", "label_EFF2", "gridLayout_29", "horizontalSlider_EFF2",
     {"gridWidget_18", "gridLayout_33", "widget_34", "vumeter_in_R_3", "widget_35"}, {"gridWidget_33", "gridLayout_55", "widget_66", "vumeter_in_L_18", "widget_67"}},
};
// Send button rows of the digital strip; the effect returns use none.
const char *const digitalRows[4] = {"horizontalLayout_150", "horizontalLayout_151", "horizontalLayout_152",
                                    "horizontalLayout_153"};

// When withSends is false, sendRows and sends stay as a default InputStripNames has them. Only the
// digital strip passes true, and its send buttons are named toolButton_DIG_SUB1 upward.
InputStripNames namesOfTwoMeter(const TwoMeterRow &r, bool withSends)
{
    InputStripNames n;
    n.frame = s(r.frame);
    n.layout = s(r.layout);
    n.title = s(r.title);
    n.enter = s(r.enter);
    n.mute = s(r.mute);
    n.pfl = s(r.pfl);
    n.placeholder = s(r.placeholder);
    n.sendFrame = s(r.sendFrame);
    n.sendLayout = s(r.sendLayout);
    if (withSends) {
        for (int row = 0; row < 4; ++row)
            n.sendRows[row] = s(digitalRows[row]);
        for (int k = 0; k < Ui_Slaveselectview::Sends; ++k)
            n.sends[k] = QStringLiteral("toolButton_DIG_SUB%1").arg(k + 1);
    }
    n.level = s(r.level);
    n.faderGrid = s(r.faderGrid);
    n.fader = s(r.fader);
    n.right = {s(r.right[0]), s(r.right[1]), s(r.right[2]), s(r.right[3]), s(r.right[4])};
    n.left = {s(r.left[0]), s(r.left[1]), s(r.left[2]), s(r.left[3]), s(r.left[4])};
    return n;
}

// One look shared by the digital strip and both effect strips: no pan, a 101-pixel send frame, and
// the right meter built first.
InputStripLook lookOfTwoMeter()
{
    InputStripLook look;
    look.pan = false;
    look.sendFrameHeight = 101;
    look.rightMeterFirst = true;
    look.faderGridRightMargin = false;
    return look;
}

// Output pages by stack index: containers, then the left and right meter
// holders (holder, grid, upper and lower filler; no right holder on
// one-meter pages).
struct OutputSerial {
    // Per-page names that the page index does not give; an empty right holder marks a page with
    // one meter.
    const char *page, *pageLayout, *frame, *layout, *faderGrid, *left[4], *right[4];
};
// Indexed by stack position, with the MAIN page last. Only SUB4, SUB6, SUB8, SUB9 and MAIN carry a
// right holder.
const OutputSerial outputSerial[Ui_Slaveselectview::OutputPages] = {
    {"page_SUB1", "verticalLayout_46", "frame_23", "verticalLayout_26", "gridLayout_35", {"gridWidget_20", "gridLayout_36", "widget_38", "widget_39"}, {"", "", "", ""}},
    {"page_SUB2", "verticalLayout_47", "frame_24", "verticalLayout_27", "gridLayout_42", {"gridWidget_26", "gridLayout_43", "widget_50", "widget_51"}, {"", "", "", ""}},
    {"page_SUB3", "verticalLayout_51", "frame_27", "verticalLayout_30", "gridLayout_45", {"gridWidget_27", "gridLayout_46", "widget_54", "widget_55"}, {"", "", "", ""}},
    {"page_SUB4", "verticalLayout_50", "frame_28", "verticalLayout_5", "gridLayout_74", {"gridWidget_54", "gridLayout_91", "widget_157", "widget_159"}, {"gridWidget_55", "gridLayout_92", "widget_160", "widget_162"}},
    {"page_SUB5", "verticalLayout_19", "frame_51", "verticalLayout_42", "gridLayout_49", {"gridWidget_29", "gridLayout_50", "widget_58", "widget_59"}, {"", "", "", ""}},
    {"page_SUB6", "verticalLayout_4", "frame_52", "verticalLayout_13", "gridLayout_75", {"gridWidget_56", "gridLayout_93", "widget_158", "widget_161"}, {"gridWidget_57", "gridLayout_94", "widget_163", "widget_164"}},
    {"page_SUB7", "verticalLayout_76", "frame_63", "verticalLayout_142", "gridLayout_79", {"gridWidget_46", "gridLayout_80", "widget_90", "widget_91"}, {"", "", "", ""}},
    {"page_SUB8", "verticalLayout_3", "frame_65", "verticalLayout_18", "gridLayout_76", {"gridWidget_58", "gridLayout_95", "widget_165", "widget_166"}, {"gridWidget_59", "gridLayout_96", "widget_167", "widget_168"}},
    {"page_SUB9", "verticalLayout_23", "frame_66", "verticalLayout_22", "gridLayout_77", {"gridWidget_60", "gridLayout_97", "widget_169", "widget_170"}, {"gridWidget_61", "gridLayout_98", "widget_171", "widget_172"}},
    {"page_MAIN", "verticalLayout_31", "frame_67", "verticalLayout_24", "gridLayout_78", {"gridWidget_62", "gridLayout_99", "widget_173", "widget_174"}, {"gridWidget_63", "gridLayout_100", "widget_175", "widget_176"}},
};

// The page index counts from 0, and control names count from 1 while meter names do not: index 2
// gives toolButton_enter_SUB3 and vumeter_out_L_2. For MainPage the controls use Main, while the
// title and meters use MAIN.
OutputStripNames namesOfOutput(int index)
{
    const OutputSerial &o = outputSerial[index];
    const bool main = index == Ui_Slaveselectview::MainPage;
    const QString q = main ? QStringLiteral("Main") : QStringLiteral("SUB%1").arg(index + 1);
    const QString meter = main ? QStringLiteral("MAIN") : QString::number(index);
    OutputStripNames n;
    n.page = s(o.page);
    n.pageLayout = s(o.pageLayout);
    n.frame = s(o.frame);
    n.layout = s(o.layout);
    n.title = QLatin1String("label_T_") + (main ? QStringLiteral("MAIN") : q);
    n.enter = QLatin1String("toolButton_enter_") + q;
    n.mute = QLatin1String("toolButton_mute_") + q;
    n.pfl = QLatin1String("toolButton_PFL_") + q;
    n.level = QLatin1String("label_") + q;
    n.faderGrid = s(o.faderGrid);
    n.fader = QLatin1String("horizontalSlider_") + q;
    n.left = {s(o.left[0]), s(o.left[1]), s(o.left[2]), QLatin1String("vumeter_out_L_") + meter, s(o.left[3])};
    // A right holder name with at least one character also yields the right meter names. An empty
    // one leaves n.right untouched, and lookOfOutput tests for that.
    if (*o.right[0])
        n.right = {s(o.right[0]), s(o.right[1]), s(o.right[2]), QLatin1String("vumeter_out_R_") + meter, s(o.right[3])};
    return n;
}

// No send frame; the fader grid of a one-meter page keeps its spacing and
// has no top margin, that of a two-meter page no spacing and no right margin.
OutputStripLook lookOfOutput(const OutputStripNames &names)
{
    // The branch follows the names: page_SUB1 has no right holder and gets FaderLeft, while
    // page_SUB4 has one and gets FaderLeftRight with a grid spacing of 0.
    OutputStripLook look;
    look.minHeight = 280;
    look.gridMargins = true;
    if (names.right.holder.isEmpty()) {
        look.cells = FaderCells::FaderLeft;
        look.gridMargin = QMargins(-1, 0, -1, -1);
    } else {
        look.cells = FaderCells::FaderLeftRight;
        look.gridSpacing = 0;
        look.gridMargin = QMargins(-1, -1, 0, -1);
    }
    return look;
}

// Declared after the name helpers, which do not translate; only retranslateUi uses tr.
constexpr char Context[] = "Slaveselectview";

QString tr(const char *text) { return QCoreApplication::translate(Context, text); }

}  // namespace

// ---- setupUi ---------------------------------------------------------------------

void Ui_Slaveselectview::setupUi(QWidget *Slaveselectview)
{
    if (Slaveselectview->objectName().isEmpty())
        Slaveselectview->setObjectName(QStringLiteral("Slaveselectview"));
    Slaveselectview->resize(1321, 653);
    // PageSheet selects QWidget#Slaveselectview, so its background holds only while the page
    // carries that object name.
    Slaveselectview->setStyleSheet(QLatin1String(PageSheet));
    horizontalLayout_7 = new QHBoxLayout(Slaveselectview);
    horizontalLayout_7->setSpacing(0);
    horizontalLayout_7->setObjectName(QStringLiteral("horizontalLayout_7"));
    horizontalLayout_7->setContentsMargins(0, 0, 0, 0);

    // The strip row fills the left of horizontalLayout_7. The output stack and the selector column
    // follow to its right through horizontalLayout_2, which must exist before buildOutputSection
    // adds to it.
    buildStripRow(Slaveselectview);
    horizontalLayout_7->addWidget(scrollArea);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    buildOutputSection(Slaveselectview);
    horizontalLayout_7->addLayout(horizontalLayout_2);

    retranslateUi(Slaveselectview);
    // The initial page is chosen only after every page has been added and the texts have been set.
    PageStack::setCurrent(stackedWidget, InitialPage);
    QMetaObject::connectSlotsByName(Slaveselectview);
}

void Ui_Slaveselectview::buildStripRow(QWidget *form)
{
    // The strip area's contents start at 1586 by 636.
    const StripArea row = buildStripArea(form, QRect(0, 0, 1586, 636));
    scrollArea = row.area;
    scrollAreaWidgetContents = row.contents;
    horizontalLayout = row.layout;

    // n runs from 1, as namesOfChannel and lookOfChannel expect, and indexes channel[] as n - 1.
    for (int n = 1; n <= Channels; ++n) {
        channel[n - 1] = buildInputStrip(scrollAreaWidgetContents, StripKind::Mono, namesOfChannel(n), lookOfChannel(n));
        horizontalLayout->addWidget(channel[n - 1].frame);
    }
    // Separator between the sixteen channels and the digital strip; retranslateUi clears its text.
    label_13 = buildSeparator(scrollAreaWidgetContents, QStringLiteral("label_13"));
    horizontalLayout->addWidget(label_13);

    digital = buildInputStrip(scrollAreaWidgetContents, StripKind::Digital, namesOfTwoMeter(twoMeterRows[0], true),
                              lookOfTwoMeter());
    horizontalLayout->addWidget(digital.frame);
    // fx[i] takes table entry i + 1, because entry 0 is the digital strip.
    for (int i = 0; i < FxStrips; ++i) {
        fx[i] = buildInputStrip(scrollAreaWidgetContents, StripKind::FxReturn, namesOfTwoMeter(twoMeterRows[i + 1], false),
                                lookOfTwoMeter());
        horizontalLayout->addWidget(fx[i].frame);
    }
    // The expanding spacer takes any width the strips leave, keeping them packed at the left.
    rowSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(rowSpacer);
}

void Ui_Slaveselectview::buildOutputSection(QWidget *form)
{
    stackedWidget = new QStackedWidget(form);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // The stack is held to exactly one strip width.
    stackedWidget->setMinimumSize(QSize(StripWidth, 0));
    stackedWidget->setMaximumSize(QSize(StripWidth, NoLimit));
    stackedWidget->setStyleSheet(QLatin1String(SelectSheet::OutputStack));
    for (int i = 0; i < OutputPages; ++i) {
        // lookOfOutput reads the names just built, so the names and the look of a page come from
        // the same index.
        const OutputStripNames names = namesOfOutput(i);
        output[i] = buildOutputStrip(names, lookOfOutput(names), stackedWidget);
        PageStack::add(stackedWidget, output[i].page);
    }
    horizontalLayout_2->addWidget(stackedWidget);

    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    QString selectorNames[Selectors];
    // Selector i is named toolButton_SUB{i+1}_S, so the first is toolButton_SUB1_S.
    for (int i = 0; i < Selectors; ++i)
        selectorNames[i] = QStringLiteral("toolButton_SUB%1_S").arg(i + 1);
    // The column's scroll area, contents and layout take the names given here; the area and
    // contents are kept in scrollArea_send and scrollAreaWidgetContents_2.
    selectors = buildSelectorColumn(form, QStringLiteral("scrollArea_send"), QStringLiteral("scrollAreaWidgetContents_2"),
                                    QStringLiteral("verticalLayout_34"), selectorNames, Selectors,
                                    QLatin1String(SelectSheet::SelectorContents));
    scrollArea_send = selectors.area;
    scrollAreaWidgetContents_2 = selectors.contents;
    scrollAreaWidgetContents_2->setGeometry(QRect(0, 0, 46, 289));
    // The two-digit pair captions of K20 need the lower selectors wider.
    for (int i = 5; i < Selectors; ++i)
        selectors.button[i]->setMinimumSize(QSize(46, 33));
    verticalLayout_2->addWidget(scrollArea_send);

    // The level bars sit under the selector column in verticalLayout_2.
    levelBars = buildLevelBars(form);
    frame_LR = levelBars.frame;
    verticalLayout_2->addWidget(frame_LR);
    horizontalLayout_2->addLayout(verticalLayout_2);
}

// ---- retranslateUi -------------------------------------------------------------------

void Ui_Slaveselectview::retranslateUi(QWidget *Slaveselectview)
{
    Slaveselectview->setWindowTitle(tr("Form"));
    const QString empty;
    // Titles are indexed like channel[], with CH1 first. Each goes through tr before
    // retranslateInputStrip is called for that strip.
    static const char *const channelTitles[Channels] = {"通道1",  "通道2",  "通道3",  "通道4",  "通道5",  "通道6",
                                                        "通道7",  "通道8",  "通道9",  "通道10", "通道11", "通道12",
                                                        "通道13", "通道14", "通道15", "通道16"};
    for (int n = 0; n < Channels; ++n) {
        channel[n].title->setText(tr(channelTitles[n]));
        retranslateInputStrip(channel[n], Context);
    }
    label_13->setText(empty);
    digital.title->setText(tr("数字通道"));
    retranslateInputStrip(digital, Context);
    fx[0].title->setText(tr("效果1"));
    fx[1].title->setText(tr("效果2"));
    for (const InputStrip &st : fx)
        retranslateInputStrip(st, Context);

    // Titles in stack order, passed untranslated along with Context to retranslateOutputStrip.
    static const char *const outputTitles[OutputPages] = {"输出1", "编组2", "编组3", "编组4", "编组5",
                                                          "编组6", "编组7", "编组8", "编组9", "主输出"};
    for (int i = 0; i < OutputPages; ++i)
        retranslateOutputStrip(output[i], outputTitles[i], Context);
    // Each selector text breaks onto two lines at the newline.
    static const char *const selectorTexts[Selectors] = {"输出\n1", "输出\n2", "输出\n3", "输出\n4",
                                                         "输出\n5", "输出\n6", "输出\n7", "输出\n8"};
    for (int i = 0; i < Selectors; ++i)
        selectors.button[i]->setText(tr(selectorTexts[i]));
    clearLevelBarTexts(levelBars);
}
