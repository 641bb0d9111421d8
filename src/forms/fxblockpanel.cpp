/*
 * Builds the effects panel: a 980 px wide frame with a five-page tab widget on the right and, on
 * the left, a preset caption row plus one row per effect block (name, on switch, type control).
 * The parameter fader rows come from FxParams. The placements table tells build, through its
 * addRows lambda, which group box, column or grid cell each row joins and what its two layouts are
 * called. Each row is stored in Panel::rows at the parameter's index in FxParams::params(), and
 * row() maps a block and parameter number back to that slot. build leaves all texts empty;
 * retranslate must run on the built Panel to fill titles, labels, radio texts and combo items.
 */
#include "fxblockpanel.h"

#include "dcombobox.h"
#include "dslider.h"
#include "fxsheets.h"
#include "inputsheets.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace FxBlockPanel {

using namespace InputStrips;
using FxParams::Block;

namespace {

// Indexes both groupSpecs and Panel::groups, so the enumerator order must match the rows of
// groupSpecs. Reverb and Delay share one tab, and so do Mod and Level.
enum Group : int { DistortionGroup, WahGroup, PitchGroup, ReverbGroup, DelayGroup, ModGroup, LevelGroup };

// Where each parameter row goes: its group box, the column or grid cell, and
// the names of its two layouts.
enum Column : int { InBox = 0, Left = 1, Right = 2 };
struct Placement {
    int group;
    Block block;
    // Parameter number within the block, as FxParams::find takes it. Rows are listed in creation
    // order rather than by k; for example, Wah's k 2 row is built before k 1, and Mod's k 0 goes
    // alone into the Level group.
    int k;
    int column;     // Left/Right column of a two-column box; InBox: the box's own layout
    int gridRow;    // grid boxes: the cell; -1 otherwise
    // Read together with gridRow, and only when the group's layout is a grid.
    int gridColumn;
    // Object names given to the fader row's outer layout and its line layout after buildFaderRow
    // returns.
    const char *rowLayout;
    const char *lineLayout;
};

// In creation order.
const Placement placements[FxParams::ParamCount] = {
    {DistortionGroup, FxParams::Distortion, 0, Left, -1, -1, "verticalLayout_78", "horizontalLayout_79"},
    {DistortionGroup, FxParams::Distortion, 1, Left, -1, -1, "verticalLayout_62", "horizontalLayout_63"},
    {DistortionGroup, FxParams::Distortion, 2, Left, -1, -1, "verticalLayout_64", "horizontalLayout_65"},
    {DistortionGroup, FxParams::Distortion, 3, Left, -1, -1, "verticalLayout_65", "horizontalLayout_66"},
    {DistortionGroup, FxParams::Distortion, 4, Right, -1, -1, "verticalLayout_63", "horizontalLayout_64"},
    {WahGroup, FxParams::Wah, 0, InBox, -1, -1, "verticalLayout_58", "horizontalLayout_59"},
    {WahGroup, FxParams::Wah, 2, InBox, -1, -1, "verticalLayout_57", "horizontalLayout_58"},
    {WahGroup, FxParams::Wah, 1, InBox, -1, -1, "verticalLayout_56", "horizontalLayout_57"},
    {PitchGroup, FxParams::Pitch, 0, Left, -1, -1, "verticalLayout_72", "horizontalLayout_73"},
    {PitchGroup, FxParams::Pitch, 1, Left, -1, -1, "verticalLayout_71", "horizontalLayout_72"},
    {PitchGroup, FxParams::Pitch, 2, Left, -1, -1, "verticalLayout_70", "horizontalLayout_71"},
    {PitchGroup, FxParams::Pitch, 3, Left, -1, -1, "verticalLayout_68", "horizontalLayout_69"},
    {PitchGroup, FxParams::Pitch, 4, Right, -1, -1, "verticalLayout_69", "horizontalLayout_70"},
    {ReverbGroup, FxParams::DelayReverb, 0, InBox, 0, 0, "verticalLayout_48", "horizontalLayout_49"},
    {ReverbGroup, FxParams::DelayReverb, 1, InBox, 1, 0, "verticalLayout_38", "horizontalLayout_40"},
    {ReverbGroup, FxParams::DelayReverb, 2, InBox, 2, 0, "verticalLayout_46", "horizontalLayout_47"},
    {ReverbGroup, FxParams::DelayReverb, 3, InBox, 3, 0, "verticalLayout_47", "horizontalLayout_48"},
    {ReverbGroup, FxParams::DelayReverb, 6, InBox, 3, 1, "verticalLayout_51", "horizontalLayout_52"},
    {ReverbGroup, FxParams::DelayReverb, 5, InBox, 2, 1, "verticalLayout_49", "horizontalLayout_50"},
    {ReverbGroup, FxParams::DelayReverb, 4, InBox, 1, 1, "verticalLayout_52", "horizontalLayout_53"},
    {DelayGroup, FxParams::DelayReverb, 7, InBox, -1, -1, "verticalLayout_50", "horizontalLayout_51"},
    {DelayGroup, FxParams::DelayReverb, 8, InBox, -1, -1, "verticalLayout_53", "horizontalLayout_54"},
    {DelayGroup, FxParams::DelayReverb, 9, InBox, -1, -1, "verticalLayout_54", "horizontalLayout_55"},
    {DelayGroup, FxParams::DelayReverb, 10, InBox, -1, -1, "verticalLayout_55", "horizontalLayout_56"},
    {ModGroup, FxParams::Mod, 1, InBox, 0, 0, "verticalLayout_59", "horizontalLayout_60"},
    {ModGroup, FxParams::Mod, 2, InBox, 1, 0, "verticalLayout_66", "horizontalLayout_67"},
    {ModGroup, FxParams::Mod, 3, InBox, 2, 0, "verticalLayout_67", "horizontalLayout_68"},
    {ModGroup, FxParams::Mod, 4, InBox, 3, 0, "verticalLayout_73", "horizontalLayout_74"},
    {ModGroup, FxParams::Mod, 7, InBox, 3, 1, "verticalLayout_74", "horizontalLayout_75"},
    {ModGroup, FxParams::Mod, 6, InBox, 2, 1, "verticalLayout_75", "horizontalLayout_76"},
    {ModGroup, FxParams::Mod, 5, InBox, 1, 1, "verticalLayout_76", "horizontalLayout_77"},
    {LevelGroup, FxParams::Mod, 0, InBox, -1, -1, "verticalLayout_80", "horizontalLayout_81"},
};

// Fixed geometry and size bounds of one effect group box, indexed by Group.
struct GroupSpec {
    const char *name;
    const char *title;
    QRect geometry;
    QSize minimum;  // invalid: Qt's default
    // Always applied. NoLimit leaves the width open while the height stays pinned, as in Reverb's
    // {NoLimit, 230}.
    QSize maximum;
};
// Rows follow the Group enum. Reverb, Delay, Mod and Level pass a default QSize as their minimum,
// which is invalid, so groupBox skips setMinimumSize for them. Delay and Level sit at x 440, to
// the right of the 421 px wide box at x 10, which ends at 431, in their shared tabs.
const GroupSpec groupSpecs[7] = {
    {"groupBox_8", "Distortion", {10, 5, 401, 230}, {50, 230}, {650, 230}},
    {"groupBox_5", "Parameter", {10, 5, 251, 230}, {200, 230}, {650, 230}},
    {"groupBox_9", "Parameters", {10, 5, 461, 230}, {200, 230}, {650, 230}},
    {"groupBox", "Reverb", {10, 5, 421, 230}, {}, {NoLimit, 230}},
    {"groupBox_2", "Delay", {440, 5, 221, 230}, {}, {NoLimit, 230}},
    {"groupBox_10", "Parameters", {10, 5, 421, 230}, {}, {NoLimit, 230}},
    {"groupBox_11", "Level", {440, 154, 221, 80}, {0, 80}, {NoLimit, 80}},
};

// Object name and untranslated title of a tab page, indexed by the tab constants such as
// DistortionTab. retranslate finds each page's position with indexOf rather than assuming it.
struct TabSpec {
    const char *name;
    const char *title;
};
const TabSpec tabSpecs[TabCount] = {
    {"tab_2", "Distortion"}, {"tab", "Wah-Wah"}, {"tab_3", "Pitch-shift"}, {"tab_4", "Reverb/Delay"}, {"tab_5", "Mod-Fx"}};

// Block rows on the left, in tab order.
struct BlockRowSpec {
    // Used as the index into Panel::blockSwitch, so switches are reached by FxParams block rather
    // than by row position.
    Block block;
    const char *layout;
    const char *name;
    const char *nameText;
    const char *colon;
    // Object name of the block's 30 by 30 on switch, placed in column 1 of the row.
    const char *onSwitch;
};
// Entry r becomes row r of gridLayout_2. The type control in column 2 is placed row by row in
// build, not taken from this table.
const BlockRowSpec blockRowSpecs[5] = {
    {FxParams::Distortion, "horizontalLayout_19", "label_2", "Distortion", "label_33", "toolButton_Distortion_SW"},
    {FxParams::Wah, "horizontalLayout_3", "label", "Wah-Wah", "label_32", "toolButton_WahWah_SW"},
    {FxParams::Pitch, "horizontalLayout_26", "label_6", "Pitch-shift", "label_34", "toolButton_Pitch_SW"},
    {FxParams::DelayReverb, "horizontalLayout_28", "label_7", "Reverb/Delay", "label_35", "toolButton_Reverb_SW"},
    {FxParams::Mod, "horizontalLayout_29", "label_8", "Mode-Fx", "label_36", "toolButton_Mode_SW"},
};

// Item texts of comboReverb in item order. build creates DelayReverbTypeCount empty items, and
// retranslate sets item i to entry i.
const char *const reverbTypes[FxParams::DelayReverbTypeCount] = {
    "Small Hall", "Large Hall", "Small Room", "Large Room", "Small Plate", "Spring 65", "ping-pong Delay",
    "Tape Delay", "Delay+Reverb", "Stereo Delay+Reverb", "Long Delay", "Short Delay"};
// Item texts of comboMode, matched to its ModTypeCount empty items by index in the same way.
const char *const modTypes[FxParams::ModTypeCount] = {"Chorus", "Flanger", "Paning", "Phaser",
                                                      "SineChorus", "Tremolo", "StepPhaser", "Vibrato"};

// Distortion radio buttons: object, text, grid cell, in creation order; the
// type value is the index in FxParams' order Raw, Hyperbolic, Tube1 ...
struct RadioSpec {
    const char *name;
    const char *text;
    int row, column;
    // Slot in Panel::distortionTypes or wahTypes. Buttons are therefore stored by type value while
    // creation follows the grid; for example, Tube1 at cell (0,0) lands in slot 2.
    int type;
};
// Created row by row across a two-column grid, with Raw alone at row 3. The seven type values 2,
// 1, 3, 5, 4, 6, 0 fill slots 0 to 6 once each.
const RadioSpec distortionRadios[FxParams::DistortionTypeCount] = {
    {"radioButton_Tubel1", "Tube1", 0, 0, 2},      {"radioButton_Hyperbolic", "Hyperbolic", 0, 1, 1},
    {"radioButton_Tubel2", "Tube2", 1, 0, 3},      {"radioButton_Parabolic1", "Parabolic1", 1, 1, 5},
    {"radioButton_Tubel3", "Tube3", 2, 0, 4},      {"radioButton_Parabolic2", "Parabolic2", 2, 1, 6},
    {"radioButton_Raw", "Raw", 3, 0, 0},
};
// The Wah buttons go into a horizontal layout in array order; build does not read their row and
// column fields.
const RadioSpec wahRadios[FxParams::WahTypeCount] = {{"radioButton_LPF", "LPF", 0, 0, 0},
                                                     {"radioButton_BPF", "BPF", 0, 1, 1}};

QFont boldFont()
{
    QFont f;
    f.setBold(true);
    // 75 is QFont::Bold on Qt 5's integer weight scale, so this agrees with setBold(true).
    f.setWeight(75);
    return f;
}

QFont pointFont(int size)
{
    QFont f;
    f.setPointSize(size);
    return f;
}

// Gives the parameter's position in FxParams::params() by subtracting the table start from the
// pointer that find returns; for example, params()+12 yields 12. When find returns null the result
// is -1.
int paramIndex(Block block, int k)
{
    const FxParams::Param *p = FxParams::find(block, k);
    return p ? int(p - FxParams::params()) : -1;
}

// Creates one effect group box from its spec, with a 10 pt font and FxSheet::Group. The title
// stays empty until retranslate sets it.
QGroupBox *groupBox(QWidget *parent, const GroupSpec &spec)
{
    auto *g = new QGroupBox(parent);
    g->setObjectName(QLatin1String(spec.name));
    g->setGeometry(spec.geometry);
    // A default QSize is invalid, so groups with no minimum keep Qt's default minimum size.
    if (spec.minimum.isValid())
        g->setMinimumSize(spec.minimum);
    g->setMaximumSize(spec.maximum);
    g->setFont(pointFont(10));
    g->setStyleSheet(QLatin1String(FxSheet::Group));
    return g;
}

// Plain child widget at a fixed geometry inside its parent. The layout that build later creates on
// it arranges its contents.
QWidget *container(QWidget *parent, const char *name, QRect geometry)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    return w;
}

QRadioButton *radio(QWidget *parent, const char *name)
{
    auto *r = new QRadioButton(parent);
    r->setObjectName(QLatin1String(name));
    return r;
}

}  // namespace

// Object names and preset row geometry for build. A preset button name is given, and build checks
// presetButton before presetCombo, so this panel gets the button and never a combo.
Names consoleNames()
{
    return {"layoutWidget", QRect(41, 10, 224, 32), "layoutWidget5",
            {"layoutWidget1", "layoutWidget2", "layoutWidget3"}, "toolButton_LoadMode", nullptr};
}

// Returns the stored row for the block and parameter number, or null when FxParams has no such
// parameter. The row's address points into panel, so it is only valid while that Panel is.
const InputStrips::FaderRow *row(const Panel &panel, int block, int k)
{
    const int i = paramIndex(Block(block), k);
    return i >= 0 ? &panel.rows[i] : nullptr;
}

// Builds the whole panel under parent and returns it by value. The tab pages are created without a
// parent, and addTab then makes them children of the tab widget. The pages are added in
// Distortion, Wah, Pitch, Reverb/Delay, Mod order, so tab positions follow the tab constants.
Panel build(QWidget *parent, const Names &names)
{
    Panel p;
    p.frame = new QFrame(parent);
    p.frame->setObjectName(QStringLiteral("frame_limiter"));
    // The width is pinned at 980 px from both sides while the height stays free.
    p.frame->setMinimumSize(980, 0);
    p.frame->setMaximumSize(980, NoLimit);
    p.frame->setStyleSheet(QLatin1String(FxSheet::BlockFrame));

    p.tabWidget = new QTabWidget(p.frame);
    p.tabWidget->setObjectName(QStringLiteral("tabWidget"));
    p.tabWidget->setGeometry(300, 5, 671, 265);
    p.tabWidget->setStyleSheet(QLatin1String(FxSheet::Tabs));
    p.tabWidget->setElideMode(Qt::ElideLeft);

    // The row look used for Distortion. Every other group gets the same look with an empty slider
    // sheet, as below.
    const FaderRowLook distortionLook = {QSize(80, 0),   QSize(80, 20), QSize(100, 20), QSize(100, 20),
                                         InputSheet::TransparentLabel, InputSheet::TransparentLabel, 1,
                                         QSize(100, 20), QSize(210, 20), FxSheet::Slider, false};
    FaderRowLook plainLook = distortionLook;
    plainLook.sliderSheet = "";  // the tab sheet styles these sliders

    // Builds the rows of one group into `target` (a box layout or a grid).
    auto addRows = [&](int group, QWidget *owner, QBoxLayout *left, QBoxLayout *right, QGridLayout *grid) {
        // Scans the whole placement table on every call and keeps only this group's rows. The
        // table order therefore sets both the order within each layout and the order in which
        // children are created.
        for (const Placement &pl : placements) {
            if (pl.group != group)
                continue;
            // Precondition: every placement names a parameter that FxParams::find knows. The index
            // is used below without checking for -1.
            const int i = paramIndex(pl.block, pl.k);
            const FxParams::Param &param = FxParams::params()[i];
            // Filled from the parameter's caption, value label, slider and range. The readout
            // starts as 100Hz, the same text retranslate writes.
            const FaderRowSpec spec = {param.caption, param.valueLabel, param.slider, param.minimum, param.maximum,
                                       param.minimum, -1, -1, "100Hz"};
            FaderRow r = buildFaderRow(owner, pl.block == FxParams::Distortion ? distortionLook : plainLook, spec);
            r.layout->setObjectName(QLatin1String(pl.rowLayout));
            r.line->setObjectName(QLatin1String(pl.lineLayout));
            // Grid groups place the row at its cell. Otherwise Right rows go to right, and both
            // Left and InBox rows go to left, which is why single-column groups pass the same
            // layout twice.
            if (grid)
                grid->addLayout(r.layout, pl.gridRow, pl.gridColumn);
            else
                (pl.column == Right ? right : left)->addLayout(r.layout);
            // Stored at the FxParams index, so p.rows follows FxParams order rather than creation
            // order.
            p.rows[i] = r;
        }
    };

    // Distortion tab: two columns, the type box above PostGain.
    p.tabs[DistortionTab] = new QWidget();
    p.tabs[DistortionTab]->setObjectName(QLatin1String(tabSpecs[DistortionTab].name));
    p.groups[DistortionGroup] = groupBox(p.tabs[DistortionTab], groupSpecs[DistortionGroup]);
    p.tabRows[0] = container(p.groups[DistortionGroup], names.tabRows[0], QRect(10, 20, 380, 202));
    p.horizontalLayout_9 = new QHBoxLayout(p.tabRows[0]);
    p.horizontalLayout_9->setObjectName(QStringLiteral("horizontalLayout_9"));
    p.horizontalLayout_9->setContentsMargins(0, 0, 0, 0);
    p.verticalLayout_19 = vbox("verticalLayout_19");
    p.verticalLayout_20 = vbox("verticalLayout_20");
    p.distortionTypeBox = new QGroupBox(p.tabRows[0]);
    p.distortionTypeBox->setObjectName(QStringLiteral("groupBox_7"));
    p.distortionTypeBox->setMinimumSize(0, 50);
    p.distortionTypeBox->setMaximumSize(NoLimit, 2000);
    p.gridLayout_3 = new QGridLayout(p.distortionTypeBox);
    p.gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    p.gridLayout_3->setHorizontalSpacing(13);
    p.gridLayout_3->setVerticalSpacing(16);
    for (const RadioSpec &r : distortionRadios) {
        QRadioButton *b = radio(p.distortionTypeBox, r.name);
        if (r.type == 6)
            b->setStyleSheet(QString());
        p.gridLayout_3->addWidget(b, r.row, r.column);
        // Stored by type value, not by creation order.
        p.distortionTypes[r.type] = b;
    }
    // The type box is added to verticalLayout_20 before addRows runs, which is what places it
    // above the Right row, Distortion k 4.
    p.verticalLayout_20->addWidget(p.distortionTypeBox);
    addRows(DistortionGroup, p.tabRows[0], p.verticalLayout_19, p.verticalLayout_20, nullptr);
    p.horizontalLayout_9->addLayout(p.verticalLayout_19);
    p.horizontalLayout_9->addLayout(p.verticalLayout_20);
    // The tab title stays empty here; retranslate sets it through indexOf.
    p.tabWidget->addTab(p.tabs[DistortionTab], QString());

    // Wah-Wah tab: the type box above three rows.
    p.tabs[WahTab] = new QWidget();
    p.tabs[WahTab]->setObjectName(QLatin1String(tabSpecs[WahTab].name));
    p.groups[WahGroup] = groupBox(p.tabs[WahTab], groupSpecs[WahGroup]);
    p.tabRows[1] = container(p.groups[WahGroup], names.tabRows[1], QRect(20, 20, 211, 205));
    p.verticalLayout_6 = new QVBoxLayout(p.tabRows[1]);
    p.verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));
    p.verticalLayout_6->setContentsMargins(0, 0, 0, 0);
    p.wahTypeBox = new QGroupBox(p.tabRows[1]);
    p.wahTypeBox->setObjectName(QStringLiteral("groupBox_6"));
    p.wahTypeBox->setMinimumSize(0, 50);
    p.wahTypeBox->setMaximumSize(NoLimit, 50);
    p.horizontalLayout_8 = new QHBoxLayout(p.wahTypeBox);
    p.horizontalLayout_8->setObjectName(QStringLiteral("horizontalLayout_8"));
    for (const RadioSpec &r : wahRadios) {
        QRadioButton *b = radio(p.wahTypeBox, r.name);
        p.horizontalLayout_8->addWidget(b);
        p.wahTypes[r.type] = b;
    }
    p.verticalLayout_6->addWidget(p.wahTypeBox);
    // Both column arguments are verticalLayout_6, so the three Wah rows stack below the type box
    // in placement order: k 0, then 2, then 1.
    addRows(WahGroup, p.tabRows[1], p.verticalLayout_6, p.verticalLayout_6, nullptr);
    p.tabWidget->addTab(p.tabs[WahTab], QString());

    // Pitch-shift tab: four rows left, Dry/Wet-Mix at the bottom right.
    p.tabs[PitchTab] = new QWidget();
    p.tabs[PitchTab]->setObjectName(QLatin1String(tabSpecs[PitchTab].name));
    p.groups[PitchGroup] = groupBox(p.tabs[PitchTab], groupSpecs[PitchGroup]);
    p.tabRows[2] = container(p.groups[PitchGroup], names.tabRows[2], QRect(10, 20, 441, 202));
    p.horizontalLayout_11 = new QHBoxLayout(p.tabRows[2]);
    p.horizontalLayout_11->setObjectName(QStringLiteral("horizontalLayout_11"));
    p.horizontalLayout_11->setContentsMargins(0, 0, 0, 0);
    p.verticalLayout_11 = vbox("verticalLayout_11");
    p.verticalLayout_12 = vbox("verticalLayout_12");
    // The spacer is added before the rows, so this expanding spacer pushes Pitch's only Right row,
    // k 4, to the bottom of verticalLayout_12.
    p.pitchSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    p.verticalLayout_12->addItem(p.pitchSpacer);
    addRows(PitchGroup, p.tabRows[2], p.verticalLayout_11, p.verticalLayout_12, nullptr);
    p.horizontalLayout_11->addLayout(p.verticalLayout_11);
    p.horizontalLayout_11->addLayout(p.verticalLayout_12);
    p.tabWidget->addTab(p.tabs[PitchTab], QString());

    // Reverb/Delay tab: the reverb grid and the delay column.
    p.tabs[DelayReverbTab] = new QWidget();
    p.tabs[DelayReverbTab]->setObjectName(QLatin1String(tabSpecs[DelayReverbTab].name));
    p.groups[ReverbGroup] = groupBox(p.tabs[DelayReverbTab], groupSpecs[ReverbGroup]);
    // The grid sits directly on the group box, and addRows receives the group as the rows' owner.
    p.gridLayout = new QGridLayout(p.groups[ReverbGroup]);
    p.gridLayout->setObjectName(QStringLiteral("gridLayout"));
    p.gridLayout->setSpacing(3);
    p.gridLayout->setContentsMargins(3, 3, 3, 3);
    // Reverb fills rows 0 to 3 of column 0 and rows 1 to 3 of column 1, so grid cell (0,1) stays
    // empty.
    addRows(ReverbGroup, p.groups[ReverbGroup], nullptr, nullptr, p.gridLayout);
    p.groups[DelayGroup] = groupBox(p.tabs[DelayReverbTab], groupSpecs[DelayGroup]);
    p.verticalLayout_4 = new QVBoxLayout(p.groups[DelayGroup]);
    p.verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    p.verticalLayout_4->setSpacing(3);
    p.verticalLayout_4->setContentsMargins(3, 3, 3, 3);
    addRows(DelayGroup, p.groups[DelayGroup], p.verticalLayout_4, p.verticalLayout_4, nullptr);
    p.tabWidget->addTab(p.tabs[DelayReverbTab], QString());

    // Mod-Fx tab: the parameter grid and the level box.
    p.tabs[ModTab] = new QWidget();
    p.tabs[ModTab]->setObjectName(QLatin1String(tabSpecs[ModTab].name));
    p.groups[ModGroup] = groupBox(p.tabs[ModTab], groupSpecs[ModGroup]);
    p.gridLayout_4 = new QGridLayout(p.groups[ModGroup]);
    p.gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    p.gridLayout_4->setSpacing(3);
    p.gridLayout_4->setContentsMargins(3, 3, 3, 3);
    // Mod parameters 1 to 7 follow the same grid pattern as Reverb. Parameter 0 goes to the Level
    // box below.
    addRows(ModGroup, p.groups[ModGroup], nullptr, nullptr, p.gridLayout_4);
    p.groups[LevelGroup] = groupBox(p.tabs[ModTab], groupSpecs[LevelGroup]);
    p.verticalLayout_5 = new QVBoxLayout(p.groups[LevelGroup]);
    p.verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    p.verticalLayout_5->setSpacing(3);
    p.verticalLayout_5->setContentsMargins(3, 8, 3, 3);
    addRows(LevelGroup, p.groups[LevelGroup], p.verticalLayout_5, p.verticalLayout_5, nullptr);
    p.tabWidget->addTab(p.tabs[ModTab], QString());

    // The separator under the preset caption.
    p.line = new QFrame(p.frame);
    p.line->setObjectName(QStringLiteral("line_9"));
    p.line->setGeometry(5, 55, 291, 3);
    p.line->setFrameShadow(QFrame::Plain);
    p.line->setLineWidth(2);
    p.line->setMidLineWidth(2);
    p.line->setFrameShape(QFrame::HLine);
    p.line->setMinimumSize(0, 3);
    p.line->setMaximumSize(NoLimit, 3);
    p.line->setStyleSheet(QLatin1String(FxSheet::Line));

    // Block rows: name and colon, on switch, type control.
    p.blockRows = container(p.frame, names.blockRows, QRect(10, 70, 281, 192));
    p.gridLayout_2 = new QGridLayout(p.blockRows);
    p.gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    p.gridLayout_2->setVerticalSpacing(10);
    p.gridLayout_2->setContentsMargins(0, 0, 0, 0);
    const QString switchSheet = QLatin1String(InputSheet::SmallSwitch);
    // One pass per block row: the name and colon pair in column 0, then the switch in column 1.
    for (int r = 0; r < 5; ++r) {
        const BlockRowSpec &spec = blockRowSpecs[r];
        p.blockNameLayouts[r] = hbox(spec.layout, 0);
        p.blockNames[r] = label(p.blockRows, spec.name, QSize(85, 20), QSize(85, 20), nullptr);
        p.blockNames[r]->setFont(boldFont());
        p.blockNameLayouts[r]->addWidget(p.blockNames[r]);
        p.blockColons[r] = label(p.blockRows, spec.colon, QSize(10, 20), QSize(10, 20), nullptr);
        p.blockColons[r]->setFont(boldFont());
        p.blockColons[r]->setAlignment(Qt::AlignCenter);
        p.blockNameLayouts[r]->addWidget(p.blockColons[r]);
        p.gridLayout_2->addLayout(p.blockNameLayouts[r], r, 0);
        // Indexed by spec.block, not by r, so callers reach a switch by its FxParams block.
        p.blockSwitch[spec.block] = toolButton(p.blockRows, spec.onSwitch, QSize(30, 30), switchSheet);
        p.gridLayout_2->addWidget(p.blockSwitch[spec.block], r, 1);
    }
    // Fixed 140 by 30 combo holding `items` empty entries, so that retranslate can set the text of
    // each index.
    auto typeCombo = [&](const char *name, int items) {
        auto *combo = new DComboBox(p.blockRows);
        combo->setObjectName(QLatin1String(name));
        combo->setMinimumSize(140, 30);
        combo->setMaximumSize(140, 30);
        combo->setFont(pointFont(8));
        combo->setFocusPolicy(Qt::StrongFocus);
        combo->setStyleSheet(QString());
        for (int i = 0; i < items; ++i)
            combo->addItem(QString());
        return combo;
    };
    auto typeLabel = [&](const char *name) {
        return label(p.blockRows, name, QSize(), QSize(), FxSheet::TypeBox);
    };
    // Column 2 holds combos for Mod (row 4) and Reverb/Delay (row 3) and fixed labels for the
    // other three rows. typeLabels follows the row number; for example, label_5 is index 0 at row
    // 0.
    p.comboMode = typeCombo("comboBox_Mode", FxParams::ModTypeCount);
    p.gridLayout_2->addWidget(p.comboMode, 4, 2);
    p.typeLabels[1] = typeLabel("label_3");
    p.gridLayout_2->addWidget(p.typeLabels[1], 1, 2);
    p.typeLabels[2] = typeLabel("label_4");
    p.gridLayout_2->addWidget(p.typeLabels[2], 2, 2);
    p.typeLabels[0] = typeLabel("label_5");
    p.gridLayout_2->addWidget(p.typeLabels[0], 0, 2);
    p.comboReverb = typeCombo("comboBox_Reverb", FxParams::DelayReverbTypeCount);
    p.gridLayout_2->addWidget(p.comboReverb, 3, 2);

    // Preset caption row.
    p.presetRow = container(p.frame, names.presetRow, names.presetRowGeometry);
    p.horizontalLayout_10 = new QHBoxLayout(p.presetRow);
    p.horizontalLayout_10->setObjectName(QStringLiteral("horizontalLayout_10"));
    p.horizontalLayout_10->setContentsMargins(0, 0, 0, 0);
    p.label_FxMode_T = label(p.presetRow, "label_FxMode_T", QSize(100, 30), QSize(200, 30), nullptr);
    // The caption uses 11 pt bold; the other bold labels here keep the default size.
    QFont caption = pointFont(11);
    caption.setBold(true);
    caption.setWeight(75);
    p.label_FxMode_T->setFont(caption);
    p.label_FxMode_T->setAlignment(Qt::AlignCenter);
    p.horizontalLayout_10->addWidget(p.label_FxMode_T);
    p.label_37 = label(p.presetRow, "label_37", QSize(10, 20), QSize(10, 30), nullptr);
    p.label_37->setFont(boldFont());
    p.label_37->setAlignment(Qt::AlignCenter);
    p.horizontalLayout_10->addWidget(p.label_37);
    // presetButton wins when both names are set. When neither is set, the row holds only the
    // caption and the colon.
    if (names.presetButton) {
        p.presetButton =
            toolButton(p.presetRow, names.presetButton, QSize(100, 30), QLatin1String(InputSheet::BlueButton));
        p.horizontalLayout_10->addWidget(p.presetButton);
    } else if (names.presetCombo) {
        p.presetCombo = new DComboBox(p.presetRow);
        p.presetCombo->setObjectName(QLatin1String(names.presetCombo));
        p.horizontalLayout_10->addWidget(p.presetCombo);
    }
    return p;
}

// Sets every visible text through QCoreApplication::translate in the given context. It only writes
// texts through p's pointers, so it must run after build, and each call writes the same set of
// texts again.
void retranslate(const Panel &p, const char *context)
{
    auto tr = [context](const char *s) { return QCoreApplication::translate(context, s); };
    // Looks up each page's current position with indexOf, so the title always reaches the page it
    // belongs to.
    for (int t = 0; t < TabCount; ++t)
        p.tabWidget->setTabText(p.tabWidget->indexOf(p.tabs[t]), tr(tabSpecs[t].title));
    for (int g = 0; g < 7; ++g)
        p.groups[g]->setTitle(tr(groupSpecs[g].title));
    p.distortionTypeBox->setTitle(tr("Type"));
    p.wahTypeBox->setTitle(tr("Type"));
    for (const RadioSpec &r : distortionRadios)
        p.distortionTypes[r.type]->setText(tr(r.text));
    for (const RadioSpec &r : wahRadios)
        p.wahTypes[r.type]->setText(tr(r.text));
    // Walks all ParamCount slots, so build must have filled each one. That means the placement
    // table has to cover every parameter.
    for (int i = 0; i < FxParams::ParamCount; ++i) {
        p.rows[i].caption->setText(tr(FxParams::params()[i].captionText));
        // Each call sets every readout to 100Hz, replacing whatever value it showed before.
        p.rows[i].readout->setText(tr("100Hz"));
    }
    for (int r = 0; r < 5; ++r) {
        p.blockNames[r]->setText(tr(blockRowSpecs[r].nameText));
        p.blockColons[r]->setText(tr(":"));
        // All five switches receive the same translated source string.
        p.blockSwitch[blockRowSpecs[r].block]->setText(tr("开"));
    }
    p.typeLabels[0]->setText(tr("Distortion"));
    p.typeLabels[1]->setText(tr("Auto Wah1"));
    p.typeLabels[2]->setText(tr("Light Detune"));
    // Item i gets entry i, which relies on the combo having been built with exactly
    // DelayReverbTypeCount items.
    for (int i = 0; i < FxParams::DelayReverbTypeCount; ++i)
        p.comboReverb->setItemText(i, tr(reverbTypes[i]));
    for (int i = 0; i < FxParams::ModTypeCount; ++i)
        p.comboMode->setItemText(i, tr(modTypes[i]));
    p.label_FxMode_T->setText(tr("FxMode"));
    p.label_37->setText(tr(":"));
    // Only a preset button gets a text here; a preset combo's items are left unchanged.
    if (p.presetButton)
        p.presetButton->setText(tr("房间1"));
}

}  // namespace FxBlockPanel
