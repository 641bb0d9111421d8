// Builds the K_SelectView form: a horizontally scrolling row of input strips (mono channels paired
// into link frames, two stereo strips, a digital strip, FX returns and DCAs) and, to its right, a
// stack of output pages (MAIN and the AUX buses) with a selector column and level bars below it.
// Static tables hold the object names of each strip, because those names follow no common pattern.
// namesOf, namesOfMono and namesOfOutput turn a table row into a names struct, and the look
// functions supply the per-strip differences. The SelectStrips build helpers then create the
// widgets from both. setupUi builds the output section, then the strip row, and only then runs
// retranslateUi, which reads the strips those builds stored in the members.
#define SELECTVIEW_FORM_HEADER "ui_selectview.h"
#include SELECTVIEW_FORM_HEADER

#include "dslider.h"
#include "selectsheets.h"
#include "vumeter2.h"
#include "pagestack.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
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

// ---- Name tables ---------------------------------------------------------------

// The objects of one strip by role; empty where the strip has none.
struct RowNames {
    // Fields are filled by position in the brace rows of stereoRows, fxRows and dcaRows, so their
    // order here must match the column order of those rows. An empty string marks a role the strip
    // lacks: FX rows leave the pan and send-row fields empty, and DCA rows also leave the left
    // meter, the left lower filler and the whole right meter empty.
    const char *frame, *layout, *title, *enter, *mute, *pfl, *placeholder, *phLayout, *phUpper, *phLower,
        *panLayout, *panLabel, *pan, *sendFrame, *sendLayout, *sendRow, *sendL, *sendR, *level, *faderGrid, *fader,
        *lHolder, *lGrid, *lUpper, *lMeter, *lLower, *rHolder, *rGrid, *rUpper, *rMeter, *rLower, *rightFiller;
};

// Converts a table entry to QString through QLatin1String. This is enough here because every name
// passed through it is plain ASCII; the translated titles never go through this helper.
QString s(const char *text) { return QLatin1String(text); }

// Copies each role name of a table row into an InputStripNames. The left and right meter sets are
// listed as holder, grid, upper filler, meter, lower filler, the same order the RowNames fields
// use. phantom is not set here, because only namesOfMono fills it.
InputStripNames namesOf(const RowNames &r)
{
    InputStripNames n;
    n.frame = s(r.frame);
    n.layout = s(r.layout);
    n.title = s(r.title);
    n.enter = s(r.enter);
    n.mute = s(r.mute);
    n.pfl = s(r.pfl);
    n.placeholder = s(r.placeholder);
    n.placeholderLayout = s(r.phLayout);
    n.placeholderUpper = s(r.phUpper);
    n.placeholderLower = s(r.phLower);
    n.panLayout = s(r.panLayout);
    n.panLabel = s(r.panLabel);
    n.pan = s(r.pan);
    n.sendFrame = s(r.sendFrame);
    n.sendLayout = s(r.sendLayout);
    n.sendRow = s(r.sendRow);
    n.sendL = s(r.sendL);
    n.sendR = s(r.sendR);
    n.level = s(r.level);
    n.faderGrid = s(r.faderGrid);
    n.fader = s(r.fader);
    n.left = {s(r.lHolder), s(r.lGrid), s(r.lUpper), s(r.lMeter), s(r.lLower)};
    n.right = {s(r.rHolder), s(r.rGrid), s(r.rUpper), s(r.rMeter), s(r.rLower)};
    n.rightFiller = s(r.rightFiller);
    return n;
}

// Containers of the mono strips, CH1 to CH32; the controls follow the
// channel number (namesOfMono).
struct MonoSerial {
    // Only the container names of a mono strip are listed here. They are irregular from channel to
    // channel, while the control names inside the strip are built from the channel number.
    const char *frame, *layout, *panLayout, *sendFrame, *sendLayout, *sendRow, *faderGrid, *holder, *meterGrid,
        *upper, *lower;
};
// Row n-1 belongs to channel n. Rows follow channel order even where the frame numbers do not: CH4
// uses frame_5 and CH5 uses frame_8.
const MonoSerial monoSerial[Ui_K_SelectView::MonoStrips] = {
    {"frame_3", "verticalLayout", "verticalLayout_5", "frame_sned", "verticalLayout_20", "horizontalLayout_12", "gridLayout", "gridWidget_2", "gridLayout_2", "widget", "widget_3"},
    {"frame_4", "verticalLayout_6", "verticalLayout_13", "frame_sned_2", "verticalLayout_44", "horizontalLayout_38", "gridLayout_3", "gridWidget_4", "gridLayout_4", "widget_4", "widget_9"},
    {"frame_6", "verticalLayout_7", "verticalLayout_22", "frame_sned_3", "verticalLayout_79", "horizontalLayout_54", "gridLayout_5", "gridWidget_3", "gridLayout_6", "widget_5", "widget_7"},
    {"frame_5", "verticalLayout_8", "verticalLayout_23", "frame_sned_4", "verticalLayout_102", "horizontalLayout_59", "gridLayout_7", "gridWidget_5", "gridLayout_8", "widget_10", "widget_12"},
    {"frame_8", "verticalLayout_9", "verticalLayout_24", "frame_sned_5", "verticalLayout_103", "horizontalLayout_62", "gridLayout_9", "gridWidget_6", "gridLayout_13", "widget_13", "widget_15"},
    {"frame_9", "verticalLayout_10", "verticalLayout_34", "frame_sned_6", "verticalLayout_106", "horizontalLayout_65", "gridLayout_10", "gridWidget_7", "gridLayout_14", "widget_16", "widget_18"},
    {"frame_10", "verticalLayout_11", "verticalLayout_35", "frame_sned_7", "verticalLayout_107", "horizontalLayout_68", "gridLayout_11", "gridWidget_8", "gridLayout_15", "widget_19", "widget_21"},
    {"frame_11", "verticalLayout_12", "verticalLayout_36", "frame_sned_8", "verticalLayout_108", "horizontalLayout_71", "gridLayout_12", "gridWidget_9", "gridLayout_16", "widget_22", "widget_24"},
    {"frame_12", "verticalLayout_14", "verticalLayout_37", "frame_sned_9", "verticalLayout_109", "horizontalLayout_74", "gridLayout_17", "gridWidget_10", "gridLayout_24", "widget_25", "widget_27"},
    {"frame_13", "verticalLayout_15", "verticalLayout_38", "frame_sned_10", "verticalLayout_110", "horizontalLayout_77", "gridLayout_18", "gridWidget_11", "gridLayout_25", "widget_28", "widget_30"},
    {"frame_14", "verticalLayout_16", "verticalLayout_39", "frame_sned_11", "verticalLayout_111", "horizontalLayout_80", "gridLayout_19", "gridWidget_12", "gridLayout_26", "widget_31", "widget_33"},
    {"frame_15", "verticalLayout_17", "verticalLayout_40", "frame_sned_12", "verticalLayout_116", "horizontalLayout_83", "gridLayout_20", "gridWidget_13", "gridLayout_27", "widget_34", "widget_36"},
    {"frame_29", "verticalLayout_52", "verticalLayout_53", "frame_sned_13", "verticalLayout_117", "horizontalLayout_86", "gridLayout_21", "gridWidget_14", "gridLayout_28", "widget_37", "widget_39"},
    {"frame_30", "verticalLayout_54", "verticalLayout_55", "frame_sned_14", "verticalLayout_118", "horizontalLayout_89", "gridLayout_22", "gridWidget_15", "gridLayout_29", "widget_40", "widget_42"},
    {"frame_32", "verticalLayout_60", "verticalLayout_63", "frame_sned_15", "verticalLayout_119", "horizontalLayout_92", "gridLayout_23", "gridWidget_16", "gridLayout_36", "widget_43", "widget_45"},
    {"frame_31", "verticalLayout_56", "verticalLayout_57", "frame_sned_16", "verticalLayout_120", "horizontalLayout_95", "gridLayout_30", "gridWidget_17", "gridLayout_37", "widget_46", "widget_48"},
    {"frame_33", "verticalLayout_64", "verticalLayout_71", "frame_sned_17", "verticalLayout_121", "horizontalLayout_98", "gridLayout_31", "gridWidget_18", "gridLayout_38", "widget_49", "widget_51"},
    {"frame_36", "verticalLayout_76", "verticalLayout_77", "frame_sned_18", "verticalLayout_122", "horizontalLayout_101", "gridLayout_32", "gridWidget_19", "gridLayout_39", "widget_52", "widget_54"},
    {"frame_35", "verticalLayout_74", "verticalLayout_75", "frame_sned_19", "verticalLayout_123", "horizontalLayout_104", "gridLayout_33", "gridWidget_20", "gridLayout_40", "widget_55", "widget_57"},
    {"frame_34", "verticalLayout_72", "verticalLayout_73", "frame_sned_20", "verticalLayout_124", "horizontalLayout_107", "gridLayout_34", "gridWidget_21", "gridLayout_41", "widget_58", "widget_60"},
    {"frame_37", "verticalLayout_80", "verticalLayout_81", "frame_sned_21", "verticalLayout_125", "horizontalLayout_110", "gridLayout_35", "gridWidget_22", "gridLayout_42", "widget_61", "widget_63"},
    {"frame_38", "verticalLayout_82", "verticalLayout_83", "frame_sned_22", "verticalLayout_126", "horizontalLayout_113", "gridLayout_43", "gridWidget_23", "gridLayout_50", "widget_64", "widget_66"},
    {"frame_39", "verticalLayout_84", "verticalLayout_85", "frame_sned_23", "verticalLayout_127", "horizontalLayout_116", "gridLayout_44", "gridWidget_24", "gridLayout_51", "widget_67", "widget_69"},
    {"frame_40", "verticalLayout_86", "verticalLayout_87", "frame_sned_24", "verticalLayout_128", "horizontalLayout_119", "gridLayout_45", "gridWidget_25", "gridLayout_52", "widget_70", "widget_72"},
    {"frame_41", "verticalLayout_88", "verticalLayout_89", "frame_sned_25", "verticalLayout_129", "horizontalLayout_122", "gridLayout_46", "gridWidget_26", "gridLayout_53", "widget_73", "widget_75"},
    {"frame_42", "verticalLayout_90", "verticalLayout_91", "frame_sned_26", "verticalLayout_130", "horizontalLayout_125", "gridLayout_47", "gridWidget_27", "gridLayout_54", "widget_76", "widget_78"},
    {"frame_43", "verticalLayout_92", "verticalLayout_93", "frame_sned_27", "verticalLayout_131", "horizontalLayout_128", "gridLayout_48", "gridWidget_28", "gridLayout_55", "widget_79", "widget_81"},
    {"frame_44", "verticalLayout_94", "verticalLayout_95", "frame_sned_28", "verticalLayout_132", "horizontalLayout_131", "gridLayout_49", "gridWidget_29", "gridLayout_56", "widget_82", "widget_84"},
    {"frame_45", "verticalLayout_96", "verticalLayout_97", "frame_sned_29", "verticalLayout_133", "horizontalLayout_134", "gridLayout_57", "gridWidget_30", "gridLayout_61", "widget_85", "widget_87"},
    {"frame_46", "verticalLayout_98", "verticalLayout_99", "frame_sned_30", "verticalLayout_134", "horizontalLayout_137", "gridLayout_58", "gridWidget_31", "gridLayout_62", "widget_88", "widget_90"},
    {"frame_47", "verticalLayout_100", "verticalLayout_101", "frame_sned_31", "verticalLayout_135", "horizontalLayout_140", "gridLayout_59", "gridWidget_32", "gridLayout_63", "widget_91", "widget_93"},
    {"frame_49", "verticalLayout_104", "verticalLayout_105", "frame_sned_32", "verticalLayout_136", "horizontalLayout_143", "gridLayout_60", "gridWidget_33", "gridLayout_64", "widget_94", "widget_96"},
};

// n is the 1-based channel number and must lie in 1..MonoStrips, because it indexes monoSerial[n -
// 1]. For n = 3: frame frame_6, title label_T_CH3, pan horizontalSlider_CH3_Pan, send buttons
// toolButton_CH3_L and _R, meter vumeter_in_L_2. Only the left meter set is filled, so a mono
// strip gets one meter; placeholder and right stay at their defaults.
InputStripNames namesOfMono(int n)
{
    const MonoSerial &m = monoSerial[n - 1];
    // QString::arg gives the unpadded number, so channel 12 yields "CH12".
    const QString ch = QStringLiteral("CH%1").arg(n);
    InputStripNames r;
    r.frame = s(m.frame);
    r.layout = s(m.layout);
    r.title = QLatin1String("label_T_") + ch;
    r.enter = QLatin1String("toolButton_enter_") + ch;
    r.mute = QLatin1String("toolButton_mute_") + ch;
    r.pfl = QLatin1String("toolButton_PFL_") + ch;
    r.phantom = QLatin1String("toolButton_48V_") + ch;
    r.panLayout = s(m.panLayout);
    r.panLabel = QLatin1String("label_") + ch + QLatin1String("_PAN");
    r.pan = QLatin1String("horizontalSlider_") + ch + QLatin1String("_Pan");
    r.sendFrame = s(m.sendFrame);
    r.sendLayout = s(m.sendLayout);
    r.sendRow = s(m.sendRow);
    r.sendL = QLatin1String("toolButton_") + ch + QLatin1String("_L");
    r.sendR = QLatin1String("toolButton_") + ch + QLatin1String("_R");
    r.level = QLatin1String("label_") + ch;
    r.faderGrid = s(m.faderGrid);
    r.fader = QLatin1String("horizontalSlider_") + ch;
    // The meter name counts from zero (n - 1), while every other control name uses the 1-based
    // channel number n.
    r.left = {s(m.holder), s(m.meterGrid), s(m.upper), QStringLiteral("vumeter_in_L_%1").arg(n - 1), s(m.lower)};
    return r;
}

// Every field keeps InputStripLook's default except the ones set here. Channel 1 gets several
// extra settings, channel 2 only an outline mute sheet and a grid spacing, and widePanLabel
// depends on n.
InputStripLook lookOfMono(int n)
{
    InputStripLook look;
    // Channel 1 uses the dark mute, PFL and phantom sheets. It also gets explicit pan and fader
    // values, a grid spacing of 6 and a 10:1 stretch between fader grid columns 0 and 1.
    if (n == 1) {
        look.muteSheet = SelectSheet::MuteDark;
        look.pflSheet = SelectSheet::PflDark;
        look.phantomSheet = SelectSheet::PhantomDark;
        look.panValue = 60;
        look.faderValue = 0;
        look.faderGridSpacing = 6;
        look.faderColumnStretch[0] = 10;
        look.faderColumnStretch[1] = 1;
    } else if (n == 2) {
        look.muteSheet = SelectSheet::MuteOutline;
        look.faderGridSpacing = 6;
    }
    // True from channel 10 on, that is, for every two-digit channel number: label_CH10_PAN and
    // later.
    look.widePanLabel = n >= 10;
    return look;
}

// Link frames 2, 3 and 5 are built clear, the others amber.
bool amberLinkFrame(int k) { return k != 2 && k != 3 && k != 5; }

// Entry k-1 is the grid layout name of frame_Link_k; buildStripRow reads it with that index.
const char *const linkGrid[Ui_K_SelectView::LinkFrames] = {
    "gridLayout_69",  "gridLayout_106", "gridLayout_108", "gridLayout_109", "gridLayout_110", "gridLayout_112",
    "gridLayout_113", "gridLayout_114", "gridLayout_115", "gridLayout_116", "gridLayout_117", "gridLayout_118",
    "gridLayout_119", "gridLayout_120", "gridLayout_121", "gridLayout_122"};

// ST1, ST2, digital.
const RowNames stereoRows[3] = {
    {"frame_16", "verticalLayout_18", "label_T_ST1", "toolButton_enter_ST1", "toolButton_mute_ST1", "toolButton_PFL_ST1", "label_19", "", "", "", "verticalLayout_41", "label_ST1_PAN", "horizontalSlider_ST1_Pan", "frame_sned_33", "verticalLayout_137", "horizontalLayout_146", "toolButton_ST1_L", "toolButton_ST1_R", "label_ST1", "gridLayout_65", "horizontalSlider_ST1", "gridWidget_34", "gridLayout_71", "widget_97", "vumeter_in_L_ST1", "widget_99", "gridWidget_35", "gridLayout_72", "widget_100", "vumeter_in_R_ST1", "widget_102", ""},
    {"frame_59", "verticalLayout_65", "label_T_ST2", "toolButton_enter_ST2", "toolButton_mute_ST2", "toolButton_PFL_ST2", "label_20", "", "", "", "verticalLayout_66", "label_ST2_PAN", "horizontalSlider_ST2_Pan", "frame_sned_39", "verticalLayout_145", "horizontalLayout_152", "toolButton_ST2_L", "toolButton_ST2_R", "label_ST2", "gridLayout_107", "horizontalSlider_ST2", "gridWidget_58", "gridLayout_111", "widget_98", "vumeter_in_L_ST2", "widget_101", "gridWidget_59", "gridLayout_123", "widget_104", "vumeter_in_R_ST2", "widget_106", ""},
    {"frame_18", "verticalLayout_21", "label_T_Digital", "toolButton_enter_digital", "toolButton_mute_digital", "toolButton_PFL_Digital", "label_18", "", "", "", "verticalLayout_43", "label_DIGITAL_PAN", "horizontalSlider_DIGITAL_Pan", "frame_sned_34", "verticalLayout_138", "horizontalLayout_149", "toolButton_DIGITAL_L", "toolButton_DIGITAL_R", "label_digital", "gridLayout_73", "horizontalSlider_Digital", "gridWidget_52", "gridLayout_89", "widget_151", "vumeter_in_L_DIG", "widget_153", "gridWidget_53", "gridLayout_90", "widget_154", "vumeter_in_R_DIG", "widget_156", ""},
};

// FX return rows have a placeholder with its own layout and an upper and a lower label, but no pan
// and no send buttons. Both left and right meters are named, e.g. vumeter_in_L_Fx1 and
// vumeter_in_R_Fx1.
const RowNames fxRows[Ui_K_SelectView::FxStrips] = {
    {"frame_20", "verticalLayout_25", "label_T_Fx1", "toolButton_enter_EFF1", "toolButton_mute_EFF1", "toolButton_PFL_EFF1", "label_32", "verticalLayout_58", "label_DIGITAL_L_3", "label_DIGITAL_L_5", "", "", "", "frame_sned_35", "verticalLayout_139", "", "", "", "label_EFF1", "gridLayout_75", "horizontalSlider_EFF1", "gridWidget_50", "gridLayout_87", "widget_145", "vumeter_in_L_Fx1", "widget_147", "gridWidget_51", "gridLayout_88", "widget_148", "vumeter_in_R_Fx1", "widget_150", ""},
    {"frame_21", "verticalLayout_62", "label_T_Fx2", "toolButton_enter_EFF2", "toolButton_mute_EFF2", "toolButton_PFL_EFF2", "label_33", "verticalLayout_59", "label_DIGITAL_L_6", "label_DIGITAL_L_7", "", "", "", "frame_sned_36", "verticalLayout_143", "", "", "", "label_EFF2", "gridLayout_77", "horizontalSlider_EFF2", "gridWidget_48", "gridLayout_85", "widget_139", "vumeter_in_L_Fx2", "widget_141", "gridWidget_49", "gridLayout_86", "widget_142", "vumeter_in_R_Fx2", "widget_144", ""},
    {"frame_50", "verticalLayout_114", "label_T_Fx3", "toolButton_enter_EFF3", "toolButton_mute_EFF3", "toolButton_PFL_EFF3", "label_46", "verticalLayout_115", "label_DIGITAL_L_48", "label_DIGITAL_L_49", "", "", "", "frame_sned_37", "verticalLayout_141", "", "", "", "label_EFF3", "gridLayout_79", "horizontalSlider_EFF3", "gridWidget_46", "gridLayout_83", "widget_133", "vumeter_in_L_Fx3", "widget_135", "gridWidget_47", "gridLayout_84", "widget_136", "vumeter_in_R_Fx3", "widget_138", ""},
    {"frame_48", "verticalLayout_112", "label_T_Fx4", "toolButton_enter_EFF4", "toolButton_mute_EFF4", "toolButton_PFL_EFF4", "label_45", "verticalLayout_113", "label_DIGITAL_L_44", "label_DIGITAL_L_45", "", "", "", "frame_sned_38", "verticalLayout_142", "", "", "", "label_EFF4", "gridLayout_70", "horizontalSlider_EFF4", "gridWidget_44", "gridLayout_81", "widget_127", "vumeter_in_L_Fx4", "widget_129", "gridWidget_45", "gridLayout_82", "widget_130", "vumeter_in_R_Fx4", "widget_132", ""},
};

// In DCA rows the pfl slot holds a toolButton_Clear_DCAn button. Only the left meter holder, grid
// and upper filler are named, and the last column names a right-hand filler widget instead of a
// right meter.
const RowNames dcaRows[Ui_K_SelectView::DcaStrips] = {
    {"frame_68", "verticalLayout_149", "label_T_Fx4_2", "toolButton_enter_DCA1", "toolButton_mute_DCA1", "toolButton_Clear_DCA1", "label_47", "verticalLayout_150", "label_DIGITAL_L_46", "label_DIGITAL_L_47", "", "", "", "frame_sned_40", "verticalLayout_151", "", "", "", "label_DCA1", "gridLayout_129", "horizontalSlider_DCA1", "gridWidget_64", "gridLayout_132", "widget_140", "", "", "", "", "", "", "", "widget_2"},
    {"frame_75", "verticalLayout_170", "label_T_Fx4_9", "toolButton_enter_DCA2", "toolButton_mute_DCA2", "toolButton_Clear_DCA2", "label_54", "verticalLayout_171", "label_DIGITAL_L_62", "label_DIGITAL_L_63", "", "", "", "frame_sned_47", "verticalLayout_172", "", "", "", "label_DCA2", "gridLayout_143", "horizontalSlider_DCA2", "gridWidget_71", "gridLayout_144", "widget_172", "", "", "", "", "", "", "", "widget_23"},
    {"frame_74", "verticalLayout_167", "label_T_Fx4_8", "toolButton_enter_DCA3", "toolButton_mute_DCA3", "toolButton_Clear_DCA3", "label_53", "verticalLayout_168", "label_DIGITAL_L_60", "label_DIGITAL_L_61", "", "", "", "frame_sned_46", "verticalLayout_169", "", "", "", "label_DCA3", "gridLayout_141", "horizontalSlider_DCA3", "gridWidget_70", "gridLayout_142", "widget_158", "", "", "", "", "", "", "", "widget_20"},
    {"frame_73", "verticalLayout_164", "label_T_DCA4", "toolButton_enter_DCA4", "toolButton_mute_DCA4", "toolButton_Clear_DCA4", "label_52", "verticalLayout_165", "label_DIGITAL_L_58", "label_DIGITAL_L_59", "", "", "", "frame_sned_45", "verticalLayout_166", "", "", "", "label_DCA4", "gridLayout_139", "horizontalSlider_DCA4", "gridWidget_69", "gridLayout_140", "widget_155", "", "", "", "", "", "", "", "widget_17"},
    {"frame_72", "verticalLayout_161", "label_T_DCA5", "toolButton_enter_DCA5", "toolButton_mute_DCA5", "toolButton_Clear_DCA5", "label_51", "verticalLayout_162", "label_DIGITAL_L_56", "label_DIGITAL_L_57", "", "", "", "frame_sned_44", "verticalLayout_163", "", "", "", "label_DCA5", "gridLayout_137", "horizontalSlider_DCA5", "gridWidget_68", "gridLayout_138", "widget_152", "", "", "", "", "", "", "", "widget_14"},
    {"frame_71", "verticalLayout_158", "label_T_DCA6", "toolButton_enter_DCA6", "toolButton_mute_DCA6", "toolButton_Clear_DCA6", "label_50", "verticalLayout_159", "label_DIGITAL_L_54", "label_DIGITAL_L_55", "", "", "", "frame_sned_43", "verticalLayout_160", "", "", "", "label_DCA6", "gridLayout_135", "horizontalSlider_DCA6", "gridWidget_67", "gridLayout_136", "widget_149", "", "", "", "", "", "", "", "widget_11"},
    {"frame_70", "verticalLayout_155", "label_T_DCA7", "toolButton_enter_DCA7", "toolButton_mute_DCA7", "toolButton_Clear_DCA7", "label_49", "verticalLayout_156", "label_DIGITAL_L_52", "label_DIGITAL_L_53", "", "", "", "frame_sned_42", "verticalLayout_157", "", "", "", "label_DCA7", "gridLayout_131", "horizontalSlider_DCA7", "gridWidget_66", "gridLayout_134", "widget_146", "", "", "", "", "", "", "", "widget_8"},
    {"frame_69", "verticalLayout_152", "label_T_DCA8", "toolButton_enter_DCA8", "toolButton_mute_DCA8", "toolButton_Clear_DCA8", "label_48", "verticalLayout_153", "label_DIGITAL_L_50", "label_DIGITAL_L_51", "", "", "", "frame_sned_41", "verticalLayout_154", "", "", "", "label_DCA8", "gridLayout_130", "horizontalSlider_DCA8", "gridWidget_65", "gridLayout_133", "widget_143", "", "", "", "", "", "", "", "widget_6"},
};

// Output pages by stack index.
struct OutputSerial {
    // Names for one output page. The meter names are missing from these rows because namesOfOutput
    // builds them from the bus name.
    const char *page, *frame, *pageLayout, *layout, *sendFrame, *sendLayout, *faderGrid;
    const char *left[4];   // holder, grid, upper filler, lower filler
    const char *right[4];  // empty on pages without a right meter
};
// Row 0 is MAIN, and rows 1 to 12 are AUX1..AUX9 then AUXA..AUXC. MAIN has no send frame. AUX1 and
// AUX2 have an all-empty right set, which namesOfOutput reads as "no right meter".
const OutputSerial outputSerial[Ui_K_SelectView::OutputPages] = {
    {"page_MAIN", "frame_22", "verticalLayout_45", "verticalLayout_3", "", "verticalLayout_61", "gridLayout_74", {"gridWidget_54", "gridLayout_91", "widget_157", "widget_159"}, {"gridWidget_55", "gridLayout_92", "widget_160", "widget_162"}},
    {"page_AUX1", "frame_23", "verticalLayout_46", "verticalLayout_26", "frame_54", "horizontalLayout_19", "gridLayout_66", {"gridWidget_36", "gridLayout_67", "widget_103", "widget_105"}, {"", "", "", ""}},
    {"page_AUX2", "frame_24", "verticalLayout_47", "verticalLayout_27", "frame_19", "horizontalLayout_17", "gridLayout_68", {"gridWidget_37", "gridLayout_76", "widget_109", "widget_111"}, {"", "", "", ""}},
    {"page_AUX3", "frame_25", "verticalLayout_48", "verticalLayout_28", "frame_17", "horizontalLayout_16", "gridLayout_102", {"gridWidget_43", "gridLayout_97", "widget_123", "widget_124"}, {"gridWidget_61", "gridLayout_125", "widget_164", "widget_165"}},
    {"page_AUX4", "frame_26", "verticalLayout_49", "verticalLayout_29", "frame_7", "horizontalLayout_15", "gridLayout_126", {"gridWidget_63", "gridLayout_128", "widget_125", "widget_126"}, {"gridWidget_62", "gridLayout_127", "widget_166", "widget_167"}},
    {"page_AUX5", "frame_27", "verticalLayout_51", "verticalLayout_4", "frame_2", "horizontalLayout_8", "gridLayout_101", {"gridWidget_39", "gridLayout_94", "widget_115", "widget_117"}, {"gridWidget_56", "gridLayout_93", "widget_161", "widget_163"}},
    {"page_AUX6", "frame_28", "verticalLayout_50", "verticalLayout_30", "frame_55", "horizontalLayout_20", "gridLayout_103", {"gridWidget_41", "gridLayout_98", "widget_116", "widget_119"}, {"gridWidget_57", "gridLayout_104", "widget_168", "widget_169"}},
    {"page_AUX7", "frame_51", "verticalLayout_19", "verticalLayout_31", "frame_56", "horizontalLayout_22", "gridLayout_105", {"gridWidget_42", "gridLayout_99", "widget_121", "widget_122"}, {"gridWidget_60", "gridLayout_100", "widget_170", "widget_171"}},
    {"page_AUX8", "frame_52", "verticalLayout_69", "verticalLayout_68", "frame_58", "horizontalLayout_24", "gridLayout_124", {"gridWidget_74", "gridLayout_148", "widget_134", "widget_137"}, {"gridWidget_75", "gridLayout_149", "widget_175", "widget_176"}},
    {"page_AUX9", "frame_53", "verticalLayout_78", "verticalLayout_70", "frame_60", "horizontalLayout_25", "gridLayout_150", {"gridWidget_76", "gridLayout_151", "widget_177", "widget_178"}, {"gridWidget_77", "gridLayout_152", "widget_179", "widget_180"}},
    {"page_AUXA", "frame_57", "verticalLayout_67", "verticalLayout_144", "frame_62", "horizontalLayout_27", "gridLayout_156", {"gridWidget_80", "gridLayout_157", "widget_185", "widget_186"}, {"gridWidget_81", "gridLayout_158", "widget_187", "widget_188"}},
    {"page_AUXB", "frame_63", "verticalLayout_148", "verticalLayout_146", "frame_64", "horizontalLayout_28", "gridLayout_159", {"gridWidget_82", "gridLayout_160", "widget_189", "widget_190"}, {"gridWidget_83", "gridLayout_161", "widget_191", "widget_192"}},
    {"page_AUXC", "frame_65", "verticalLayout_173", "verticalLayout_147", "frame_66", "horizontalLayout_29", "gridLayout_162", {"gridWidget_84", "gridLayout_163", "widget_193", "widget_194"}, {"gridWidget_85", "gridLayout_164", "widget_195", "widget_196"}},
};

// Bus suffix of page index 1..12.
const char *const busSuffix[Ui_K_SelectView::OutputPages] = {"", "1", "2", "3", "4", "5", "6",
                                                             "7", "8", "9", "A", "B", "C"};

// index must lie in 0..OutputPages-1. MAIN gets fixed names and a pan control and no send buttons.
// Every other page builds its names from "AUX" plus busSuffix[index]. For index 10 this gives
// AUXA: title label_T_AUXA, fader horizontalSlider_AUXA, left meter vumeter_out_L_AUXA, plus a
// right meter vumeter_out_R_AUXA because that row names a right holder.
OutputStripNames namesOfOutput(int index)
{
    const OutputSerial &o = outputSerial[index];
    OutputStripNames n;
    n.page = s(o.page);
    n.pageLayout = s(o.pageLayout);
    n.frame = s(o.frame);
    n.layout = s(o.layout);
    n.faderGrid = s(o.faderGrid);
    // The MAIN row's sendLayout column is used as the pan layout, since MAIN has no send row of
    // its own.
    if (index == Ui_K_SelectView::MainPage) {
        n.title = QStringLiteral("label_T_MAIN");
        n.enter = QStringLiteral("toolButton_enter_Main");
        n.mute = QStringLiteral("toolButton_mute_Main");
        n.pfl = QStringLiteral("toolButton_PFL_Main");
        n.panLayout = s(o.sendLayout);
        n.panLabel = QStringLiteral("label_MAIN_PAN");
        n.pan = QStringLiteral("horizontalSlider_MAIN_Pan");
        n.level = QStringLiteral("label_Main");
        n.fader = QStringLiteral("horizontalSlider_Main");
        n.left = {s(o.left[0]), s(o.left[1]), s(o.left[2]), QStringLiteral("vumeter_out_L_MAIN"), s(o.left[3])};
        n.right = {s(o.right[0]), s(o.right[1]), s(o.right[2]), QStringLiteral("vumeter_out_R_MAIN"), s(o.right[3])};
        return n;
    }
    // busSuffix and outputSerial share the same index, so page index and bus name stay paired.
    const QString aux = QLatin1String("AUX") + QLatin1String(busSuffix[index]);
    n.title = QLatin1String("label_T_") + aux;
    n.enter = QLatin1String("toolButton_enter_") + aux;
    n.mute = QLatin1String("toolButton_mute_") + aux;
    n.pfl = QLatin1String("toolButton_PFL_") + aux;
    n.sendFrame = s(o.sendFrame);
    n.sendLayout = s(o.sendLayout);
    n.sendL = QLatin1String("toolButton_") + aux + QLatin1String("_L");
    n.sendR = QLatin1String("toolButton_") + aux + QLatin1String("_R");
    n.level = QLatin1String("label_") + aux;
    n.fader = QLatin1String("horizontalSlider_") + aux;
    n.left = {s(o.left[0]), s(o.left[1]), s(o.left[2]), QLatin1String("vumeter_out_L_") + aux, s(o.left[3])};
    // The first character of the holder name decides this. For AUX1 and AUX2 it is empty, so
    // n.right keeps its default and those pages get a single meter.
    if (*o.right[0])
        n.right = {s(o.right[0]), s(o.right[1]), s(o.right[2]), QLatin1String("vumeter_out_R_") + aux, s(o.right[3])};
    return n;
}

// Fader grids differ from page to page: cells in creation order, spacing and
// margins.
OutputStripLook lookOfOutput(int index)
{
    // Index 0 is MAIN and is the only page with pan; it lays out fader, left, right with no
    // spacing and explicit margins. Pages 1 and 2 hold the fader and one left meter, and page 2
    // also sets margins. Pages 3 and 4 put right, left, fader; pages 5 and 6 put fader, left,
    // right. Indices 7 to 12 fall to default: left, right, fader. Every case except 1 and 2 sets
    // zero spacing.
    OutputStripLook look;
    switch (index) {
    case 0:  // MAIN
        look.pan = true;
        look.cells = FaderCells::FaderLeftRight;
        look.gridSpacing = 0;
        look.gridMargins = true;
        look.gridMargin = QMargins(-1, -1, 0, -1);
        break;
    case 1:
        look.cells = FaderCells::FaderLeft;
        break;
    case 2:
        look.cells = FaderCells::FaderLeft;
        look.gridMargins = true;
        look.gridMargin = QMargins(-1, 0, -1, -1);
        break;
    case 3:
    case 4:
        look.cells = FaderCells::RightLeftFader;
        look.gridSpacing = 0;
        break;
    case 5:
    case 6:
        look.cells = FaderCells::FaderLeftRight;
        look.gridSpacing = 0;
        break;
    default:
        look.cells = FaderCells::LeftRightFader;
        look.gridSpacing = 0;
        break;
    }
    return look;
}

// A single translation context for every text of this form. tr uses it, and it is also handed to
// the retranslate helpers so their texts are looked up under the same context.
constexpr char Context[] = "K_SelectView";

// File-local tr. Ui_K_SelectView has no QObject base here, so lookups go straight through
// QCoreApplication::translate with Context.
QString tr(const char *text) { return QCoreApplication::translate(Context, text); }

}  // namespace

// ---- setupUi ---------------------------------------------------------------------

void Ui_K_SelectView::setupUi(QWidget *K_SelectView)
{
    // A name already set by the owner of the widget is kept; the default name is applied only when
    // it is empty.
    if (K_SelectView->objectName().isEmpty())
        K_SelectView->setObjectName(QStringLiteral("K_SelectView"));
    K_SelectView->resize(1264, 653);
    // The outer grid has no spacing and no margins. The strip row goes into cell (0,0) and the
    // output section into cell (0,1), so the output section sits to the right.
    K_SelectView->setStyleSheet(QLatin1String(SelectSheet::Page));
    gridLayout_78 = new QGridLayout(K_SelectView);
    gridLayout_78->setSpacing(0);
    gridLayout_78->setObjectName(QStringLiteral("gridLayout_78"));
    gridLayout_78->setContentsMargins(0, 0, 0, 0);
    // horizontalLayout_2 is filled by buildOutputSection before being added to the outer grid.
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));

    // Must run before retranslateUi, which sets texts on output[] and selectors.button[].
    buildOutputSection(K_SelectView);
    gridLayout_78->addLayout(horizontalLayout_2, 0, 1, 1, 1);

    // Fills mono, link, stereo, digital, fx and dca and stores the scroll area that is placed in
    // column 0 on the next line.
    buildStripRow(K_SelectView);
    gridLayout_78->addWidget(scrollArea, 0, 0, 1, 1);

    // Texts come only after every strip exists. The initial page is chosen after all pages have
    // been added. connectSlotsByName runs last because Qt matches on_<objectName>_<signal> slots
    // against the object names of children that exist at the time of the call.
    retranslateUi(K_SelectView);
    PageStack::setCurrent(stackedWidget, InitialPage);
    QMetaObject::connectSlotsByName(K_SelectView);
}

void Ui_K_SelectView::buildOutputSection(QWidget *form)
{
    // The stack's width is pinned to StripWidth through equal minimum and maximum widths, while
    // its height stays open up to NoLimit.
    stackedWidget = new QStackedWidget(form);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setMinimumSize(QSize(StripWidth, 0));
    stackedWidget->setMaximumSize(QSize(StripWidth, NoLimit));
    stackedWidget->setStyleSheet(QLatin1String(SelectSheet::OutputStack));
    // Pages are built and added in table index order, matching the order that outputSerial and
    // busSuffix describe. output[i] keeps the built strip for retranslateUi.
    for (int i = 0; i < OutputPages; ++i) {
        output[i] = buildOutputStrip(namesOfOutput(i), lookOfOutput(i), stackedWidget);
        PageStack::add(stackedWidget, output[i].page);
    }
    horizontalLayout_2->addWidget(stackedWidget);

    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    // Selector button names follow the page index. For example i = 0 gives toolButton_MAIN_S and i
    // = 11 gives toolButton_AUXB_S.
    QString selectorNames[OutputPages];
    selectorNames[MainPage] = QStringLiteral("toolButton_MAIN_S");
    for (int i = 1; i < OutputPages; ++i)
        selectorNames[i] = QLatin1String("toolButton_AUX") + QLatin1String(busSuffix[i]) + QLatin1String("_S");
    // The whole column comes back in selectors. Its area and contents are also copied into the
    // named members so that existing code using those names still finds them.
    selectors = buildSelectorColumn(form, QStringLiteral("scrollArea_send"), QStringLiteral("scrollAreaWidgetContents_2"),
                                    QStringLiteral("verticalLayout_42"), selectorNames, OutputPages,
                                    QLatin1String(SelectSheet::SelectorContents));
    scrollArea_send = selectors.area;
    scrollAreaWidgetContents_2 = selectors.contents;
    verticalLayout_2->addWidget(scrollArea_send);

    // The level bars sit below the selector column in the same vertical layout.
    levelBars = buildLevelBars(form);
    frame_LR = levelBars.frame;
    verticalLayout_2->addWidget(frame_LR);
    horizontalLayout_2->addLayout(verticalLayout_2);
}

void Ui_K_SelectView::buildStripRow(QWidget *form)
{
    // The returned area, contents and layout are copied into the members the rest of the form
    // uses, and every strip below is added to row.layout.
    const StripArea row = buildStripArea(form, QRect(0, 0, 3904, 639));
    scrollArea = row.area;
    scrollAreaWidgetContents = row.contents;
    horizontalLayout = row.layout;

    // Link frame k holds mono channels 2k-1 and 2k. For k = 3 this gives frame_Link_3 with grid
    // gridLayout_108, built clear since amberLinkFrame(3) is false, holding CH5 and CH6 in mono[4]
    // and mono[5].
    for (int k = 1; k <= LinkFrames; ++k) {
        LinkFrame &l = link[k - 1];
        l = buildLinkFrame(scrollAreaWidgetContents,
                           {QStringLiteral("frame_Link_%1").arg(k), QLatin1String(linkGrid[k - 1]), QString()},
                           amberLinkFrame(k), true);
        // The strips are parented to the link frame itself, and they must exist before
        // addLinkStrips places them.
        for (int n = 2 * k - 1; n <= 2 * k; ++n)
            mono[n - 1] = buildInputStrip(l.frame, StripKind::Mono, namesOfMono(n), lookOfMono(n));
        // 2k-2 and 2k-1 are the zero-based slots of channels 2k-1 and 2k, so each pair stays in
        // its own frame.
        addLinkStrips(l, mono[2 * k - 2].frame, mono[2 * k - 1].frame, QStringLiteral("label_Link_%1").arg(k));
        horizontalLayout->addWidget(l.frame);
    }
    // Separator between the last link frame and the stereo strips.
    label_13 = buildSeparator(scrollAreaWidgetContents, QStringLiteral("label_13"));
    horizontalLayout->addWidget(label_13);

    // stereoRows[0] and [1] are ST1 and ST2; row 2 is the digital strip, built with its own kind
    // just below.
    for (int i = 0; i < 2; ++i) {
        stereo[i] = buildInputStrip(scrollAreaWidgetContents, StripKind::Stereo, namesOf(stereoRows[i]));
        horizontalLayout->addWidget(stereo[i].frame);
    }
    digital = buildInputStrip(scrollAreaWidgetContents, StripKind::Digital, namesOf(stereoRows[2]));
    horizontalLayout->addWidget(digital.frame);
    for (int i = 0; i < FxStrips; ++i) {
        InputStripLook look;
        // The first FX return uses StripWidth and the others use WideStripWidth; every other look
        // field keeps its default.
        look.maxWidth = i == 0 ? StripWidth : WideStripWidth;
        fx[i] = buildInputStrip(scrollAreaWidgetContents, StripKind::FxReturn, namesOf(fxRows[i]), look);
        horizontalLayout->addWidget(fx[i].frame);
    }
    // Separator between the FX returns and the DCA section.
    label = buildSeparator(scrollAreaWidgetContents, QStringLiteral("label"));
    horizontalLayout->addWidget(label);
    // Takes the spare width, so the DCA strips stand at the right end.
    dcaSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(dcaSpacer);
    // Every DCA strip uses WideStripWidth and is added after the spacer.
    for (int i = 0; i < DcaStrips; ++i) {
        InputStripLook look;
        look.maxWidth = WideStripWidth;
        dca[i] = buildInputStrip(scrollAreaWidgetContents, StripKind::Dca, namesOf(dcaRows[i]), look);
        horizontalLayout->addWidget(dca[i].frame);
    }
}

// ---- retranslateUi -------------------------------------------------------------------

void Ui_K_SelectView::retranslateUi(QWidget *K_SelectView)
{
    // Runs from setupUi after both sections are built. It can run again later to refresh texts,
    // since it only sets texts on widgets that already exist.
    K_SelectView->setWindowTitle(tr("Form"));
    // An empty text, used to clear the two separator labels.
    const QString empty;
    // Entry n is the source title of mono[n]; each title goes through tr on the following lines.
    static const char *const monoTitles[MonoStrips] = {
        "通道1",  "通道2",  "通道3",  "通道4",  "通道5",  "通道6",  "通道7",  "通道8",  "通道9",  "通道10", "通道11",
        "通道12", "通道13", "通道14", "通道15", "通道16", "通道17", "通道18", "通道19", "通道20", "通道21", "通道22",
        "通道23", "通道24", "通道25", "通道26", "通道27", "通道28", "通道29", "通道30", "通道31", "通道32"};
    // The title is set here and the remaining texts of the strip are left to
    // retranslateInputStrip, which is given the same Context.
    for (int n = 0; n < MonoStrips; ++n) {
        mono[n].title->setText(tr(monoTitles[n]));
        retranslateInputStrip(mono[n], Context);
    }
    // Every link frame label gets the same translated text.
    for (int k = 0; k < LinkFrames; ++k)
        link[k].label->setText(tr("LINK"));
    label_13->setText(empty);
    stereo[0].title->setText(tr("立体声1"));
    stereo[1].title->setText(tr("立体声2"));
    digital.title->setText(tr("数字通道"));
    // The titles of these three strips are set individually above; the rest of their texts are
    // handled in one loop here.
    for (const InputStrip *st : {&stereo[0], &stereo[1], &digital})
        retranslateInputStrip(*st, Context);
    static const char *const fxTitles[FxStrips] = {"效果1", "效果2", "效果3", "效果4"};
    for (int i = 0; i < FxStrips; ++i) {
        fx[i].title->setText(tr(fxTitles[i]));
        retranslateInputStrip(fx[i], Context);
    }
    label->setText(empty);
    // Plain ASCII titles still pass through tr, so a translation can replace them.
    static const char *const dcaTitles[DcaStrips] = {"DCA1", "DCA2", "DCA3", "DCA4", "DCA5", "DCA6", "DCA7", "DCA8"};
    for (int i = 0; i < DcaStrips; ++i) {
        dca[i].title->setText(tr(dcaTitles[i]));
        retranslateInputStrip(dca[i], Context);
    }

    // Index i names output[i]. These are passed untranslated together with Context to
    // retranslateOutputStrip, whereas the selector texts below are translated here.
    static const char *const outputTitles[OutputPages] = {"主输出", "辅助1",   "辅助2",   "辅助3",   "辅助4",
                                                          "辅助5/6", "辅助7/8", "辅助9/A", "辅助B/C", "辅助D/E",
                                                          "辅助D/E", "辅助D/E", "辅助D/E"};
    // Index i is the text of selectors.button[i], the selector for output page i.
    static const char *const selectorTexts[OutputPages] = {"主",  "辅1", "辅2", "辅3", "辅4", "辅5", "辅6",
                                                           "辅7", "辅8", "辅9", "辅A", "辅B", "辅C"};
    // Both arrays are read with the same index, so the page title and the selector text of each
    // bus are set together.
    for (int i = 0; i < OutputPages; ++i) {
        retranslateOutputStrip(output[i], outputTitles[i], Context);
        selectors.button[i]->setText(tr(selectorTexts[i]));
    }
    // Runs last and leaves the level bar texts empty.
    clearLevelBarTexts(levelBars);
}
