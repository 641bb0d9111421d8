// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define BRIDGE_FORM_HEADER "ui_bridge.h"
#include BRIDGE_FORM_HEADER

#include "dslider.h"
#include "inputstrips.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

using namespace InputStrips;

namespace {
// Every string of this form is looked up under the translation context "Bridge", so translation
// files must file these texts under that context.
constexpr char Context[] = "Bridge";
// Font family for the section title, handed to titleLabel together with TitleSheet.
constexpr char TitleFamily[] = "方正兰亭黑简体";

QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

// The selector matches only an object named Bridge, so this sheet colours the dialog only when its
// object name is exactly "Bridge".
constexpr char DialogSheet[] = "QDialog#Bridge{\n\t\n\tbackground-color: rgb(60, 60, 60);\n\tborder:0px;\n}";
constexpr char TitleSheet[] = "QLabel{\n\tborder:0px;\n\tcolor:rgb(150,150,150);\n}";
constexpr char ScrollSheet[] =
    "QScrollArea#scrollArea{\n\t\n\tbackground-color: rgb(60, 60, 60);\n\tborder:0px;\n\n}\n\n"
    "QScrollBar:vertical {\n     border: 0px;\n\t background-color: rgba(255, 255, 255,0);\n     width: 10px;\n"
    "     margin: 0px 0px 0 0px;\n }\n QScrollBar::handle:vertical {\n     background: rgba(0, 0, 0,80);\n"
    "\t border-radius:5px;\n     min-height: 20px;\n }\n QScrollBar::add-line:vertical {\n     border: 0px;\n"
    "     background-color: rgba(255, 255, 255,0);\n     height: 10px;\n     subcontrol-position: left;\n"
    "     subcontrol-origin: margin;\n }\n\n QScrollBar::sub-line:vertical {\n     border:0px;\n"
    "     background-color: rgba(255, 255, 255,0);\n     height: 20px;\n     subcontrol-position: right;\n"
    "     subcontrol-origin: margin;\n }\n\n QScrollBar:left-arrow:vertical, QScrollBar::right-arrow:vertical {\n"
    "     border: 0px;\n     width: 3px;\n     height: 3px;\n     \n }\n\n"
    " QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {\n     background: none;\n }";
constexpr char RowsSheet[] =
    "QWidget#scrollAreaWidgetContents{\n\t\n\tbackground-color: rgb(60, 60, 60);\n\tborder:0px;\n\n}\n"
    "QWidget{\n\tcolor: rgb(150,150,150);\n\n}\n\nQSlider::groove:horizontal {\n            height: 4px;\n"
    "            background: rgb(0,0,0);\n\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\n"
    "QSlider::handle:horizontal\n{\n        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n"
    "\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);\n }";
constexpr char PflFormSheet[] =
    "QToolButton\n{\n\tborder: 1px solid gray;\n    border-radius: 3px;\n\tcolor: rgb(0,0,0);\n"
    "\tbackground-color: rgb(223, 223, 89);\t\n}\n\nQToolButton:hover\n{\n\t\n"
    "\tbackground-color: rgb(241, 241, 96);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(221, 242, 255,0);\n}";
constexpr char RowLabelSheet[] = "background-color: rgba(211, 211, 211,0);";

// One look shared by all ten rows; each row's own object names come from its FaderRowSpec instead.
const FaderRowLook rowLook = {QSize(80, 0), QSize(80, 20), QSize(20, 20), QSize(160, 20), RowLabelSheet,
                              RowLabelSheet, 1, QSize(250, 20), QSize(300, 20), nullptr, false};

// Pairs each row's object names with the Ui_Bridge members that receive the built widgets, so
// setupUi, retranslateUi and the accessors can walk the rows as a table.
struct RowNames {
    const char *vbox;
    const char *hbox;
    const char *caption;
    const char *level;
    const char *slider;
    const char *captionText;
    QVBoxLayout *Ui_Bridge::*vboxMember;
    QHBoxLayout *Ui_Bridge::*hboxMember;
    QLabel *Ui_Bridge::*captionMember;
    QLabel *Ui_Bridge::*levelMember;
    DSlider *Ui_Bridge::*sliderMember;
};

// Stringizes each member name for the object name and also takes that member's pointer, so an
// object name and the member holding it can never drift apart.
#define BRIDGE_ROW(v, h, c, l, s, text)                                                                          \
    {                                                                                                            \
        #v, #h, #c, #l, #s, text, &Ui_Bridge::v, &Ui_Bridge::h, &Ui_Bridge::c, &Ui_Bridge::l, &Ui_Bridge::s      \
    }

// The order here is the order the rows stand in the scroll area, and it is the index the accessors
// use: 0..7 are the outputs, 8 and 9 the effects. The layout numbers are not ascending
// (verticalLayout_43 comes before _42); they are object names that pages may look up, so keep them
// as they are.
const RowNames rows[Ui_Bridge::OutputRows + Ui_Bridge::EffectRows] = {
    BRIDGE_ROW(verticalLayout_39, horizontalLayout_41, label_T_AUX1, label_AUX1_VOL, horizontalSlider_AUX1_VOL_SEND,
               "辅助1："),
    BRIDGE_ROW(verticalLayout_40, horizontalLayout_42, label_T_AUX2, label_AUX2_VOL, horizontalSlider_AUX2_VOL_SEND,
               "辅助2："),
    BRIDGE_ROW(verticalLayout_43, horizontalLayout_45, label_T_AUX3, label_AUX3_VOL, horizontalSlider_AUX3_VOL_SEND,
               "辅助3："),
    BRIDGE_ROW(verticalLayout_42, horizontalLayout_44, label_T_AUX4, label_AUX4_VOL, horizontalSlider_AUX4_VOL_SEND,
               "辅助4："),
    BRIDGE_ROW(verticalLayout_47, horizontalLayout_49, label_T_AUX5, label_AUX5_VOL, horizontalSlider_AUX5_VOL_SEND,
               "辅助5："),
    BRIDGE_ROW(verticalLayout_46, horizontalLayout_48, label_T_AUX6, label_AUX6_VOL, horizontalSlider_AUX6_VOL_SEND,
               "辅助6："),
    BRIDGE_ROW(verticalLayout_48, horizontalLayout_50, label_T_AUX7, label_AUX7_VOL, horizontalSlider_AUX7_VOL_SEND,
               "辅助7："),
    BRIDGE_ROW(verticalLayout_49, horizontalLayout_51, label_T_AUX8, label_AUX8_VOL, horizontalSlider_AUX8_VOL_SEND,
               "辅助8："),
    BRIDGE_ROW(verticalLayout_37, horizontalLayout_39, label_T_Fx1, label_EFF1_VOL_SEND,
               horizontalSlider_EFF1_VOL_SEND, "效果1："),
    BRIDGE_ROW(verticalLayout_38, horizontalLayout_40, label_T_Fx2, label_EFF2_VOL_SEND,
               horizontalSlider_EFF2_VOL_SEND, "效果2："),
};
#undef BRIDGE_ROW

// Every level read-out starts with this text, passed through tr, until the page writes a real
// value.
constexpr char LevelPlaceholder[] = "100Hz";
}  // namespace

void Ui_Bridge::setupUi(QDialog *Bridge)
{
    // A name the caller set beforehand is kept, which is how one form can serve dialogs with
    // different object names.
    if (Bridge->objectName().isEmpty())
        Bridge->setObjectName(QStringLiteral("Bridge"));
    // Width is pinned at 317 by equal minimum and maximum; height may run from 284 up to NoLimit,
    // starting at 442.
    Bridge->resize(317, 442);
    Bridge->setMinimumSize(QSize(317, 284));
    Bridge->setMaximumSize(QSize(317, NoLimit));
    Bridge->setStyleSheet(QLatin1String(DialogSheet));

    verticalLayout_2 = new QVBoxLayout(Bridge);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));

    horizontalLayout = hbox("horizontalLayout");
    addHSpacer(horizontalLayout, 40, 20);
    label_T_SEND = titleLabel(Bridge, "label_T_SEND", QSize(0, 30), QSize(NoLimit, 30), TitleFamily, TitleSheet);
    horizontalLayout->addWidget(label_T_SEND);
    addHSpacer(horizontalLayout, 40, 20);
    verticalLayout_2->addLayout(horizontalLayout);

    scrollArea = new QScrollArea(Bridge);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setMinimumSize(QSize(251, 0));
    scrollArea->setStyleSheet(QLatin1String(ScrollSheet));
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not resizable: the contents keep the 276x404 geometry set below, and the vertical bar
    // appears once the dialog is shorter than that.
    scrollArea->setWidgetResizable(false);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 276, 404));
    scrollAreaWidgetContents->setStyleSheet(QLatin1String(RowsSheet));
    scrollArea->setWidget(scrollAreaWidgetContents);  // placed first: its children are styled once, where they stay

    verticalLayout = new QVBoxLayout(scrollAreaWidgetContents);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    gridLayout_5 = new QGridLayout();
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    gridLayout_5->setSpacing(9);
    // A margin of -1 leaves the style's default in place, here for the top and right sides.
    gridLayout_5->setContentsMargins(12, -1, -1, 6);
    toolButton_ToPFLS_SW = toolButton(scrollAreaWidgetContents, "toolButton_ToPFLS_SW", QSize(60, 30),
                                      QLatin1String(PflFormSheet));
    toolButton_ToPFLS_SW->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    toolButton_ToPFLS_SW->setArrowType(Qt::NoArrow);
    toolButton_ToPFLS_SW->setCheckable(false);
    gridLayout_5->addWidget(toolButton_ToPFLS_SW, 0, 0, 1, 1);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout_5->addLayout(gridLayout, 0, 1, 1, 1);
    // The expanding spacer in column 2 pushes the PFL button and the empty gridLayout to the left
    // edge.
    gridLayout_5->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2, 1, 1);
    verticalLayout->addLayout(gridLayout_5);

    // Each row is built, its two layouts are named from the table, and every part is stored
    // through the row's pointers-to-member. The row is then appended below the previous one, so
    // table order becomes screen order.
    for (const RowNames &r : rows) {
        // Names for caption, read-out and slider come from the table; 0 and 250 match the send
        // range the form's header gives.
        const FaderRowSpec spec = {r.caption, r.level, r.slider, 0, 250, 0, -1, -1, nullptr};
        FaderRow row = buildFaderRow(scrollAreaWidgetContents, rowLook, spec);
        row.layout->setObjectName(QLatin1String(r.vbox));
        row.line->setObjectName(QLatin1String(r.hbox));
        // Overrides whatever tick setting buildFaderRow chose, so the send sliders show no ticks.
        row.slider->setTickPosition(QSlider::NoTicks);
        this->*r.vboxMember = row.layout;
        this->*r.hboxMember = row.line;
        this->*r.captionMember = row.caption;
        this->*r.levelMember = row.readout;
        this->*r.sliderMember = row.slider;
        verticalLayout->addLayout(row.layout);
    }

    // The scroll area joins the dialog below the title line only after all rows are inside it.
    verticalLayout_2->addWidget(scrollArea);

    // Texts are set before slots are connected; connectSlotsByName finds children by object name,
    // which is why every row had to be named in the loop.
    retranslateUi(Bridge);
    QMetaObject::connectSlotsByName(Bridge);
}

void Ui_Bridge::retranslateUi(QDialog *Bridge)
{
    Bridge->setWindowTitle(tr("Dialog"));
    label_T_SEND->setText(tr("从机派送"));
    toolButton_ToPFLS_SW->setText(tr("监听"));
    // Captions come from the table; the read-outs are reset to the placeholder, which overwrites
    // any level shown if this runs again on a language change.
    for (const RowNames &r : rows) {
        (this->*r.captionMember)->setText(tr(r.captionText));
        (this->*r.levelMember)->setText(tr(LevelPlaceholder));
    }
}

// Output row k is rows[k] directly; for example, outputLevel(2) gives label_AUX3_VOL, and
// outputLevel(8) gives nullptr even though rows[8] exists, because row 8 is an effect row.
QLabel *Ui_Bridge::outputLevel(int k) const
{
    return (k >= 0 && k < OutputRows) ? this->*rows[k].levelMember : nullptr;
}

DSlider *Ui_Bridge::outputSlider(int k) const
{
    return (k >= 0 && k < OutputRows) ? this->*rows[k].sliderMember : nullptr;
}

// Effect rows sit after the outputs, at rows[OutputRows + s]: effectCaption(1) reads rows[9],
// label_T_Fx2.
QLabel *Ui_Bridge::effectCaption(int s) const
{
    return (s >= 0 && s < EffectRows) ? this->*rows[OutputRows + s].captionMember : nullptr;
}

QLabel *Ui_Bridge::effectLevel(int s) const
{
    return (s >= 0 && s < EffectRows) ? this->*rows[OutputRows + s].levelMember : nullptr;
}

// effectSlider(0) gives horizontalSlider_EFF1_VOL_SEND; a negative s or an s of 2 or more gives
// nullptr.
DSlider *Ui_Bridge::effectSlider(int s) const
{
    return (s >= 0 && s < EffectRows) ? this->*rows[OutputRows + s].sliderMember : nullptr;
}
