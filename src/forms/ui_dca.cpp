// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define DCA_FORM_HEADER "ui_dca.h"
#include DCA_FORM_HEADER

#include "dcasheets.h"
#include "dslider.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Translation context handed to QCoreApplication::translate by the local tr below, so every
// caption of this form is looked up under "DCA".
constexpr char Context[] = "DCA";
// One 60x30 size shared by the item buttons, the mute and clear buttons and the holders of the
// input box's last row.
constexpr QSize ItemSize(60, 30);

using ButtonMember = QToolButton *Ui_DCA::*;
using WidgetMember = QWidget *Ui_DCA::*;
using GridMember = QGridLayout *Ui_DCA::*;

// Expands to a pointer to a Ui_DCA data member; the tables below hold these so a loop can store
// each widget it creates into its named member with this->*member. Undefined again after
// holderRow.
#define M(name) &Ui_DCA::name
// Entry k is tab k: setupTabs names tab k "toolButton_DCA" k+1 and stores it here, and groupTab
// reads it back, so the table order must stay DCA1..DCA8. The bound ties the table's length to
// GroupTabs.
const ButtonMember tabMembers[Ui_DCA::GroupTabs] = {M(toolButton_DCA1), M(toolButton_DCA2), M(toolButton_DCA3),
                                                    M(toolButton_DCA4), M(toolButton_DCA5), M(toolButton_DCA6),
                                                    M(toolButton_DCA7), M(toolButton_DCA8)};
// Entry k is channel k+1: setupInputBox fills index 8*r+c, so entries 0..7 are row 0, entries
// 8..15 row 1, and so on.
const ButtonMember channelMembers[Ui_DCA::ChannelButtons] = {
    M(toolButton_CH1),  M(toolButton_CH2),  M(toolButton_CH3),  M(toolButton_CH4),  M(toolButton_CH5),
    M(toolButton_CH6),  M(toolButton_CH7),  M(toolButton_CH8),  M(toolButton_CH9),  M(toolButton_CH10),
    M(toolButton_CH11), M(toolButton_CH12), M(toolButton_CH13), M(toolButton_CH14), M(toolButton_CH15),
    M(toolButton_CH16), M(toolButton_CH17), M(toolButton_CH18), M(toolButton_CH19), M(toolButton_CH20),
    M(toolButton_CH21), M(toolButton_CH22), M(toolButton_CH23), M(toolButton_CH24), M(toolButton_CH25),
    M(toolButton_CH26), M(toolButton_CH27), M(toolButton_CH28), M(toolButton_CH29), M(toolButton_CH30),
    M(toolButton_CH31), M(toolButton_CH32)};
// Read only by fxButton; the FX buttons themselves are created and stored through holderRow, so
// this table and holderRow must name the same four members.
const ButtonMember fxMembers[Ui_DCA::FxButtons] = {M(toolButton_FX1), M(toolButton_FX2), M(toolButton_FX3),
                                                   M(toolButton_FX4)};
// Index k lines up with auxNames[k] and auxCaptions[k]; AUXA, AUXB and AUXC are indexes 9, 10 and
// 11.
const ButtonMember auxMembers[Ui_DCA::AuxButtons] = {
    M(toolButton_AUX1), M(toolButton_AUX2), M(toolButton_AUX3), M(toolButton_AUX4), M(toolButton_AUX5),
    M(toolButton_AUX6), M(toolButton_AUX7), M(toolButton_AUX8), M(toolButton_AUX9), M(toolButton_AUXA),
    M(toolButton_AUXB), M(toolButton_AUXC)};

// The four rows of eight channel buttons.
struct ChannelRow {
    // The members that receive the row's holder widget and its grid; the two strings become those
    // objects' names.
    WidgetMember holder;
    GridMember layout;
    const char *holderName;
    const char *layoutName;
};
// Row r becomes row r of the input box's grid and holds channels 8r+1..8r+8.
const ChannelRow channelRows[4] = {
    {M(widget_CH1_CH8), M(gridLayout_2), "widget_CH1_CH8", "gridLayout_2"},
    {M(widget_CH9_CH16), M(gridLayout_3), "widget_CH9_CH16", "gridLayout_3"},
    {M(widget_CH17_CH24), M(gridLayout_4), "widget_CH17_CH24", "gridLayout_4"},
    {M(widget_CH25_CH32), M(gridLayout_5), "widget_CH25_CH32", "gridLayout_5"},
};

// Row 4 of the input box: eight one-button holders.
enum class HolderKind { Grid, VBox, Placed, Empty };
// One cell of the input box's last row: a holder widget, how its button sits inside it, and the
// members that receive them.
struct HolderSpec {
    WidgetMember holder;
    const char *holderName;
    // When false only the maximum is set, so the layout may shrink the holder below ItemSize but
    // never grow it past.
    bool fixed;  // else only a maximum size
    // Grid and VBox wrap the button in a zero-margin layout, Placed positions it by geometry with
    // no layout, Empty leaves the holder bare.
    HolderKind kind;
    // Used only by Grid and VBox entries; nullptr for the others.
    const char *layoutName;
    ButtonMember button;
    const char *buttonName;
    // For a Grid holder, only the horizontal spacing is zeroed and the vertical spacing keeps Qt's
    // default; only the FX4 entry sets it.
    bool zeroHorizontalSpacingOnly;
};
// Entry c is column c of gridLayout_7. The three Grid entries sit in columns 0, 2 and 3, and
// setupInputBox routes their layouts to gridLayout_12, gridLayout_9 and gridLayout_11 by that
// column, so moving an entry means changing that routing too. Only one VBox entry exists because
// there is a single verticalLayout_4 member. The last entry has no button and yields an empty
// holder.
const HolderSpec holderRow[8] = {
    {M(widget_6), "widget_6", true, HolderKind::Grid, "gridLayout_12", M(toolButton_FX1), "toolButton_FX1", false},
    {M(widget_3), "widget_3", true, HolderKind::VBox, "verticalLayout_4", M(toolButton_FX2), "toolButton_FX2", false},
    {M(widget_4), "widget_4", true, HolderKind::Grid, "gridLayout_9", M(toolButton_FX3), "toolButton_FX3", false},
    {M(widget_5), "widget_5", true, HolderKind::Grid, "gridLayout_11", M(toolButton_FX4), "toolButton_FX4", true},
    {M(widget_8), "widget_8", false, HolderKind::Placed, nullptr, M(toolButton_ST1), "toolButton_ST1", false},
    {M(widget_9), "widget_9", false, HolderKind::Placed, nullptr, M(toolButton_ST2), "toolButton_ST2", false},
    {M(widget_18), "widget_18", true, HolderKind::Placed, nullptr, M(toolButton_DIG), "toolButton_DIG", false},
    {M(widget_19), "widget_19", true, HolderKind::Empty, nullptr, nullptr, nullptr, false},
};
#undef M

// Object names for AUX buttons 0..11, in auxMembers order.
const char *const auxNames[Ui_DCA::AuxButtons] = {
    "toolButton_AUX1", "toolButton_AUX2", "toolButton_AUX3", "toolButton_AUX4", "toolButton_AUX5", "toolButton_AUX6",
    "toolButton_AUX7", "toolButton_AUX8", "toolButton_AUX9", "toolButton_AUXA", "toolButton_AUXB", "toolButton_AUXC"};
// Source texts passed to tr in retranslateUi, in auxMembers order.
const char *const auxCaptions[Ui_DCA::AuxButtons] = {"AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6",
                                                     "AUX7", "AUX8", "AUX9", "AUXA", "AUXB", "AUXC"};

// 15 pt bold, used for the tabs and for both group-box titles; setWeight(75) sets the weight
// explicitly after setBold.
QFont tabFont()
{
    QFont font;
    font.setPointSize(15);
    font.setBold(true);
    font.setWeight(75);
    return font;
}

// 11 pt bold, used only on the clear button.
QFont clearFont()
{
    QFont font;
    font.setPointSize(11);
    font.setBold(true);
    return font;
}

// A negative spacing or margin leaves Qt's default untouched. For example gridLayout_8 passes
// spacing -1 and margin 0, so it keeps the default spacing but has zero margins on all four sides.
QGridLayout *grid(QWidget *parent, const char *name, int spacing, int margin)
{
    auto *g = new QGridLayout(parent);
    g->setObjectName(QLatin1String(name));
    if (spacing >= 0)
        g->setSpacing(spacing);
    if (margin >= 0)
        g->setContentsMargins(margin, margin, margin, margin);
    return g;
}

// An item button: the item sheet, sized by the caller.
QToolButton *itemButton(QWidget *parent, const QString &name)
{
    // Sets no size; callers choose a minimum, a maximum or both.
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setStyleSheet(QLatin1String(DcaSheet::ItemSheet));
    return b;
}

// Minimum and maximum are both ItemSize, which pins the button at 60x30.
QToolButton *fixedItemButton(QWidget *parent, const QString &name)
{
    QToolButton *b = itemButton(parent, name);
    b->setMinimumSize(ItemSize);
    b->setMaximumSize(ItemSize);
    return b;
}

// Shadows QObject::tr for this file. Numbered captions are built at run time and converted to
// Latin-1 bytes before the call.
QString tr(const char *source) { return QCoreApplication::translate(Context, source); }
}  // namespace

// Setting the minimum and maximum to the resize size gives the dialog a fixed 653x364. The order
// of steps matters: setupTabs needs frame, the three box builders need layoutWidget and
// gridLayout_8, and retranslateUi needs every button to exist. connectSlotsByName runs last so
// every object name is already set.
void Ui_DCA::setupUi(QDialog *DCA)
{
    // A name the caller set before setupUi is kept.
    if (DCA->objectName().isEmpty())
        DCA->setObjectName(QStringLiteral("DCA"));
    DCA->resize(653, 364);
    DCA->setMinimumSize(653, 364);
    DCA->setMaximumSize(653, 364);
    DCA->setStyleSheet(QLatin1String(DcaSheet::DialogSheet));

    // Zero spacing and zero margins; frame is its only item, at cell (0,0).
    gridLayout_10 = grid(DCA, "gridLayout_10", 0, 0);
    frame = new QFrame(DCA);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setMinimumSize(635, 346);
    frame->setMaximumSize(635, 346);
    frame->setStyleSheet(QLatin1String(DcaSheet::FrameSheet));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);

    // The tab strip is a child of frame with fixed geometry at y=0, 32 high, so it sits above
    // layoutWidget, which starts at y=37.
    setupTabs();

    // layoutWidget is in no layout; its geometry places it below the tab strip, and gridLayout_8
    // arranges the three sections inside it.
    layoutWidget = new QWidget(frame);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(QRect(12, 37, 616, 328));
    gridLayout_8 = grid(layoutWidget, "gridLayout_8", -1, 0);

    // gridLayout_8 gets the left column spanning rows 0-1 of column 0, the input box at (0,1) and
    // the output box at (1,1).
    setupLeftColumn();
    setupInputBox();
    setupOutputBox();

    gridLayout_10->addWidget(frame, 0, 0, 1, 1);

    retranslateUi(DCA);
    // Slots named on_<objectName>_<signal> are matched by the object names set above, so renaming
    // a widget breaks such a connection.
    QMetaObject::connectSlotsByName(DCA);
}

void Ui_DCA::setupTabs()
{
    frame_DCA = new QFrame(frame);
    frame_DCA->setObjectName(QStringLiteral("frame_DCA"));
    frame_DCA->setGeometry(QRect(1, 0, 633, 32));
    frame_DCA->setMinimumSize(633, 32);
    frame_DCA->setMaximumSize(633, 32);
    frame_DCA->setStyleSheet(QLatin1String(DcaSheet::TabStripSheet));
    frame_DCA->setFrameShape(QFrame::StyledPanel);
    frame_DCA->setFrameShadow(QFrame::Raised);
    horizontalLayout_2 = new QHBoxLayout(frame_DCA);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);

    // Only tab 0 starts checked and carries the selected sheet. The others get an empty sheet of
    // their own, so only frame_DCA's strip sheet styles them.
    for (int k = 0; k < GroupTabs; ++k) {
        auto *tab = new QToolButton(frame_DCA);
        tab->setObjectName(QStringLiteral("toolButton_DCA%1").arg(k + 1));
        tab->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        tab->setMinimumSize(60, 20);
        tab->setFont(tabFont());
        tab->setStyleSheet(k == 0 ? QLatin1String(DcaSheet::SelectedTabSheet) : QString());
        tab->setCheckable(true);
        tab->setChecked(k == 0);
        horizontalLayout_2->addWidget(tab);
        // Stores the tab into its named member, toolButton_DCA1 for k=0.
        this->*tabMembers[k] = tab;
    }
}

void Ui_DCA::setupLeftColumn()
{
    // Created without a parent; the last line of this method adds it to gridLayout_8, which takes
    // it over.
    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(2);
    // -1 keeps the default left, right and bottom margins; only the top is set to 9.
    verticalLayout_2->setContentsMargins(-1, 9, -1, -1);

    toolButton_DCA_Mute = new QToolButton(layoutWidget);
    toolButton_DCA_Mute->setObjectName(QStringLiteral("toolButton_DCA_Mute"));
    toolButton_DCA_Mute->setMinimumSize(ItemSize);
    toolButton_DCA_Mute->setMaximumSize(ItemSize);
    toolButton_DCA_Mute->setStyleSheet(QLatin1String(DcaSheet::MuteSheet));
    toolButton_DCA_Mute->setArrowType(Qt::NoArrow);
    verticalLayout_2->addWidget(toolButton_DCA_Mute);

    toolButton_Clean = new QToolButton(layoutWidget);
    toolButton_Clean->setObjectName(QStringLiteral("toolButton_Clean"));
    toolButton_Clean->setMinimumSize(ItemSize);
    toolButton_Clean->setMaximumSize(ItemSize);
    toolButton_Clean->setFont(clearFont());
    toolButton_Clean->setStyleSheet(QLatin1String(DcaSheet::ClearSheet));
    toolButton_Clean->setArrowType(Qt::NoArrow);
    verticalLayout_2->addWidget(toolButton_Clean);

    label_DCA_Vol = new QLabel(layoutWidget);
    label_DCA_Vol->setObjectName(QStringLiteral("label_DCA_Vol"));
    label_DCA_Vol->setMinimumSize(60, 20);
    label_DCA_Vol->setMaximumSize(60, 20);
    label_DCA_Vol->setStyleSheet(QLatin1String(DcaSheet::LevelLabelSheet));
    label_DCA_Vol->setAlignment(Qt::AlignCenter);
    verticalLayout_2->addWidget(label_DCA_Vol);

    gridLayout_75 = new QGridLayout();
    gridLayout_75->setObjectName(QStringLiteral("gridLayout_75"));
    gridLayout_75->setSpacing(0);
    // Only the right margin is zeroed; -1 keeps the others.
    gridLayout_75->setContentsMargins(-1, -1, 0, -1);
    horizontalSlider_DCA = new DSlider(layoutWidget);
    horizontalSlider_DCA->setObjectName(QStringLiteral("horizontalSlider_DCA"));
    horizontalSlider_DCA->setMinimumSize(60, 200);
    horizontalSlider_DCA->setMaximumSize(60, 296);
    horizontalSlider_DCA->setSizeIncrement(20, 0);
    horizontalSlider_DCA->setFocusPolicy(Qt::WheelFocus);
    horizontalSlider_DCA->setStyleSheet(QLatin1String(DcaSheet::FaderSheet));
    horizontalSlider_DCA->setMinimum(0);
    horizontalSlider_DCA->setMaximum(250);
    horizontalSlider_DCA->setValue(50);
    horizontalSlider_DCA->setOrientation(Qt::Vertical);
    horizontalSlider_DCA->setTickPosition(QSlider::TicksBothSides);
    gridLayout_75->addWidget(horizontalSlider_DCA, 0, 0, 1, 1);
    verticalLayout_2->addLayout(gridLayout_75);

    // Spans two rows so the column stands beside both the input and the output box.
    gridLayout_8->addLayout(verticalLayout_2, 0, 0, 2, 1);
}

void Ui_DCA::setupInputBox()
{
    groupBox_Input = new QGroupBox(layoutWidget);
    groupBox_Input->setObjectName(QStringLiteral("groupBox_Input"));
    groupBox_Input->setMinimumSize(0, 0);
    groupBox_Input->setFont(tabFont());
    groupBox_Input->setStyleSheet(QLatin1String(DcaSheet::GroupBoxSheet));
    gridLayout = new QGridLayout(groupBox_Input);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(3, 9, 0, 9);

    // For row r a holder with a zero-spacing grid gets eight buttons. For example r=2, c=3 gives
    // k=19, named toolButton_CH20 and stored through channelMembers[19] into toolButton_CH20.
    for (int r = 0; r < 4; ++r) {
        const ChannelRow &row = channelRows[r];
        auto *holder = new QWidget(groupBox_Input);
        holder->setObjectName(QLatin1String(row.holderName));
        QGridLayout *g = grid(holder, row.layoutName, 0, 0);
        for (int c = 0; c < 8; ++c) {
            const int k = 8 * r + c;
            QToolButton *b = itemButton(holder, QStringLiteral("toolButton_CH%1").arg(k + 1));
            // The Fixed policy keeps the row grid from stretching the button, and the minimum
            // keeps it at least 60x30.
            b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            b->setMinimumSize(ItemSize);
            g->addWidget(b, 0, c, 1, 1);
            this->*channelMembers[k] = b;
        }
        // The holder and its grid reach their members only after the row is filled; the row then
        // takes grid row r of the input box.
        this->*row.holder = holder;
        this->*row.layout = g;
        gridLayout->addWidget(holder, r, 0, 1, 1);
    }

    // Holder for the last row, placed at row 4 of the input box below the four channel rows.
    widget = new QWidget(groupBox_Input);
    widget->setObjectName(QStringLiteral("widget"));
    gridLayout_7 = grid(widget, "gridLayout_7", 0, 0);
    for (int c = 0; c < 8; ++c) {
        const HolderSpec &spec = holderRow[c];
        auto *holder = new QWidget(widget);
        holder->setObjectName(QLatin1String(spec.holderName));
        // A fixed holder gets minimum and maximum both at ItemSize; the others only get the cap.
        if (spec.fixed)
            holder->setMinimumSize(ItemSize);
        holder->setMaximumSize(ItemSize);
        this->*spec.holder = holder;
        // The Empty entry has a null button, so its holder gets no layout and no button.
        if (spec.button) {
            QToolButton *b = fixedItemButton(holder, QLatin1String(spec.buttonName));
            this->*spec.button = b;
            switch (spec.kind) {
            case HolderKind::Grid: {
                auto *g = new QGridLayout(holder);
                g->setObjectName(QLatin1String(spec.layoutName));
                if (spec.zeroHorizontalSpacingOnly)
                    g->setHorizontalSpacing(0);
                else
                    g->setSpacing(0);
                g->setContentsMargins(0, 0, 0, 0);
                g->addWidget(b, 0, 0, 1, 1);
                // The three Grid holders share this case, so the column picks the member: 0 gives
                // gridLayout_12, 2 gives gridLayout_9, and any other column, here only 3, gives
                // gridLayout_11.
                if (c == 0)
                    gridLayout_12 = g;
                else if (c == 2)
                    gridLayout_9 = g;
                else
                    gridLayout_11 = g;
                break;
            }
            case HolderKind::VBox:
                verticalLayout_4 = new QVBoxLayout(holder);
                verticalLayout_4->setObjectName(QLatin1String(spec.layoutName));
                verticalLayout_4->setSpacing(0);
                verticalLayout_4->setContentsMargins(0, 0, 0, 0);
                verticalLayout_4->addWidget(b);
                break;
            case HolderKind::Placed:
                // No layout: the button sits at the holder's origin at ItemSize, which equals the
                // holder's maximum size.
                b->setGeometry(QRect(QPoint(0, 0), ItemSize));
                break;
            case HolderKind::Empty:
                break;
            }
        }
        gridLayout_7->addWidget(holder, 0, c, 1, 1);
    }
    gridLayout->addWidget(widget, 4, 0, 1, 1);

    gridLayout_8->addWidget(groupBox_Input, 0, 1, 1, 1);
}

void Ui_DCA::setupOutputBox()
{
    // gridLayout_6 keeps Qt's default spacing and margins; MAIN takes cell (0,0) before the AUX
    // loop.
    groupBox_Output = new QGroupBox(layoutWidget);
    groupBox_Output->setObjectName(QStringLiteral("groupBox_Output"));
    groupBox_Output->setFont(tabFont());
    groupBox_Output->setStyleSheet(QLatin1String(DcaSheet::GroupBoxSheet));
    gridLayout_6 = new QGridLayout(groupBox_Output);
    gridLayout_6->setObjectName(QStringLiteral("gridLayout_6"));

    toolButton_MAIN = fixedItemButton(groupBox_Output, QStringLiteral("toolButton_MAIN"));
    gridLayout_6->addWidget(toolButton_MAIN, 0, 0, 1, 1);
    // MAIN and AUX1..7 fill the first row, AUX8..C the second.
    for (int k = 0; k < AuxButtons; ++k) {
        QToolButton *b = fixedItemButton(groupBox_Output, QLatin1String(auxNames[k]));
        // Cell 0 is MAIN, so AUX k takes cell k+1 at row cell/8, column cell%8. For example AUX7
        // (k=6) gives cell 7 at (0,7), AUX8 (k=7) gives cell 8 at (1,0), and AUXC (k=11) gives
        // cell 12 at (1,4).
        const int cell = k + 1;
        gridLayout_6->addWidget(b, cell / 8, cell % 8, 1, 1);
        this->*auxMembers[k] = b;
    }

    gridLayout_8->addWidget(groupBox_Output, 1, 1, 1, 1);
}

// Can be run again to re-apply texts after a language change. Numbered captions such as "CH12" are
// built, converted to Latin-1 and looked up under Context. Each loop stays inside its family's
// range, so no lookup returns nullptr here.
void Ui_DCA::retranslateUi(QDialog *DCA)
{
    DCA->setWindowTitle(tr("Dialog"));
    for (int k = 0; k < GroupTabs; ++k)
        groupTab(k)->setText(tr(QStringLiteral("DCA%1").arg(k + 1).toLatin1().constData()));
    toolButton_DCA_Mute->setText(tr("静音"));
    toolButton_Clean->setText(tr("清除"));
    // The level read-out starts blank.
    label_DCA_Vol->setText(QString());
    groupBox_Input->setTitle(tr("Input"));
    for (int k = 0; k < ChannelButtons; ++k)
        channelButton(k)->setText(tr(QStringLiteral("CH%1").arg(k + 1).toLatin1().constData()));
    for (int k = 0; k < FxButtons; ++k)
        fxButton(k)->setText(tr(QStringLiteral("FX%1").arg(k + 1).toLatin1().constData()));
    toolButton_ST1->setText(tr("ST1"));
    toolButton_ST2->setText(tr("ST2"));
    toolButton_DIG->setText(tr("DIG"));
    groupBox_Output->setTitle(tr("Output"));
    toolButton_MAIN->setText(tr("MAIN"));
    for (int k = 0; k < AuxButtons; ++k)
        auxButton(k)->setText(tr(auxCaptions[k]));
}

// Each lookup is valid only after setupUi has stored the members. An index outside the family
// yields nullptr: groupTab(0) is toolButton_DCA1, groupTab(8) is nullptr.
QToolButton *Ui_DCA::groupTab(int k) const { return k >= 0 && k < GroupTabs ? this->*tabMembers[k] : nullptr; }

QToolButton *Ui_DCA::channelButton(int k) const
{
    // Index k is channel k+1: channelButton(19) is toolButton_CH20, and 32 or more yields nullptr.
    return k >= 0 && k < ChannelButtons ? this->*channelMembers[k] : nullptr;
}

// Reads the members that setupInputBox stored through holderRow: fxButton(3) is toolButton_FX4.
QToolButton *Ui_DCA::fxButton(int k) const { return k >= 0 && k < FxButtons ? this->*fxMembers[k] : nullptr; }

// Index 9..11 are AUXA..AUXC: auxButton(9) is toolButton_AUXA, and 12 yields nullptr.
QToolButton *Ui_DCA::auxButton(int k) const { return k >= 0 && k < AuxButtons ? this->*auxMembers[k] : nullptr; }
