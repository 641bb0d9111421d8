// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define FEEDBACKDIALOG_FORM_HEADER "ui_k_feedbackdialog.h"
#include FEEDBACKDIALOG_FORM_HEADER

#include "dslider.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The translation context for every text in this dialog.
constexpr char Context[] = "K_FeedBackDialog";
QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

using Form = Ui_K_FeedBackDialog;

// The rule selects the dialog by its object name, so it only applies while that name is
// K_FeedBackDialog; setupUi keeps any name the caller set, and a dialog with a different name
// loses this background.
constexpr char DialogSheet[] = "QDialog#K_FeedBackDialog{\n\t\n\tbackground-color: rgb(60, 60, 60);\n\tborder:0px;\n}";
constexpr char WhiteCaption[] = "QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n\n}";
constexpr char GreyCaption[] = "QLabel{\n\tborder:0px;\n\tcolor: rgb(150, 150, 150);\n\n}";
// %1: the panel's object name.
constexpr char PanelSheet[] = "QWidget#%1{\n\tborder-radius:10px;\n    background-color: rgb(50,50,50);\n\n\tborder:1px "
                              "solid rgb(100,100,100);\n}\n";
// Shared by the source buttons, the send buttons, the band switches and the AUTO switch, through
// itemButton and fillingButton.
constexpr char ItemSheet[] =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tcolor:rgb(180,180,180);\n\tbackground-color: "
    "rgb(222, 222, 222);\n}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(230, 230, "
    "230);\n}\n\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgba(230, 230, 230,0);\n}\n";
// %1: the frame's object name.
constexpr char BandFrameSheet[] = "QFrame#%1\n{\n\tborder:1px solid rgb(180,180,180);\n\tborder-radius:4px;\n}";
// Styles only the vertical groove and handle, which matches the Qt::Vertical orientation that
// setupBand sets on every band slider.
constexpr char BandFaderSheet[] =
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n\t\t\tborder-radius:2px;"
    "\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:30px;\n    width:10px;\n\tmargin: -15 "
    "-7px;\n\tborder-image: url(:/new/prefix1/image/STGEQ_Fader_Red.png);\n }\n";

// ---- Tables of the repeated widgets ----------------------------------------

#define FB_M(name) &Form::name
// A table of pointers to members, indexed by source id, where id n refers to toolButton_CH_(n+1).
// setupSourcePanel stores through it and sourceButton reads through it, so neither needs a switch
// over 32 names.
QToolButton *Form::*const sourceMembers[Form::SourceCount] = {
    FB_M(toolButton_CH_1),  FB_M(toolButton_CH_2),  FB_M(toolButton_CH_3),  FB_M(toolButton_CH_4),
    FB_M(toolButton_CH_5),  FB_M(toolButton_CH_6),  FB_M(toolButton_CH_7),  FB_M(toolButton_CH_8),
    FB_M(toolButton_CH_9),  FB_M(toolButton_CH_10), FB_M(toolButton_CH_11), FB_M(toolButton_CH_12),
    FB_M(toolButton_CH_13), FB_M(toolButton_CH_14), FB_M(toolButton_CH_15), FB_M(toolButton_CH_16),
    FB_M(toolButton_CH_17), FB_M(toolButton_CH_18), FB_M(toolButton_CH_19), FB_M(toolButton_CH_20),
    FB_M(toolButton_CH_21), FB_M(toolButton_CH_22), FB_M(toolButton_CH_23), FB_M(toolButton_CH_24),
    FB_M(toolButton_CH_25), FB_M(toolButton_CH_26), FB_M(toolButton_CH_27), FB_M(toolButton_CH_28),
    FB_M(toolButton_CH_29), FB_M(toolButton_CH_30), FB_M(toolButton_CH_31), FB_M(toolButton_CH_32)};

// The index is the send id: 0 to 8 are AUX1 to AUX9, 9 to 11 are AUXA to AUXC and 12 is MAIN. It
// must stay in step with sendNames and with the ids in sendGrid.
QToolButton *Form::*const sendMembers[Form::SendCount] = {
    FB_M(toolButton_AUX1), FB_M(toolButton_AUX2), FB_M(toolButton_AUX3), FB_M(toolButton_AUX4),
    FB_M(toolButton_AUX5), FB_M(toolButton_AUX6), FB_M(toolButton_AUX7), FB_M(toolButton_AUX8),
    FB_M(toolButton_AUX9), FB_M(toolButton_AUXA), FB_M(toolButton_AUXB), FB_M(toolButton_AUXC),
    FB_M(toolButton_MAIN)};
// Used twice for each id, first to build the object name ("toolButton_" plus the name) and then as
// the source text in retranslateUi.
const char *const sendNames[Form::SendCount] = {"AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7",
                                                "AUX8", "AUX9", "AUXA", "AUXB", "AUXC", "MAIN"};
// The send grid row by row: send id of column 0 and column 1 (-1 empty).
const int sendGrid[8][2] = {{12, 7}, {0, 8}, {1, 9}, {2, 10}, {3, 11}, {4, -1}, {5, -1}, {6, -1}};

// Indices 0 to 5 are the band switches that setupBand stores, and index 6 is the AUTO switch
// toolButton_SW_7; switchButton accepts ids from 0 to 6.
QToolButton *Form::*const switchMembers[7] = {FB_M(toolButton_SW_1), FB_M(toolButton_SW_2), FB_M(toolButton_SW_3),
                                              FB_M(toolButton_SW_4), FB_M(toolButton_SW_5), FB_M(toolButton_SW_6),
                                              FB_M(toolButton_SW_7)};

// One row per band holding the band's member pointers and the object names of its frame and
// layouts; the names of the band's widgets are built with name() in setupBand instead.
struct BandMembers {
    QFrame *Form::*frame;
    QHBoxLayout *Form::*frameLayout;
    QVBoxLayout *Form::*column;
    QHBoxLayout *Form::*switchRow;
    QLabel *Form::*number;
    QPushButton *Form::*gain;
    QPushButton *Form::*freq;
    QPushButton *Form::*q;
    DSlider *Form::*slider;
    const char *frameName, *frameLayoutName, *columnName, *switchRowName;
};
// The arguments are the band number and three layout numbers. For example, FB_BAND(2, 5, 8, 7)
// gives frame_EQ2, horizontalLayout_5, verticalLayout_8, horizontalLayout_7, label_EQ_2, the three
// lineEdit_EQ_*_2 members and horizontalSlider_DB2, together with the matching name strings.
#define FB_BAND(k, hl, vl, sr)                                                                                   \
    {FB_M(frame_EQ##k),         FB_M(horizontalLayout_##hl), FB_M(verticalLayout_##vl), FB_M(horizontalLayout_##sr), \
     FB_M(label_EQ_##k),        FB_M(lineEdit_EQ_DB_##k),    FB_M(lineEdit_EQ_Freq_##k), FB_M(lineEdit_EQ_Q_##k),   \
     FB_M(horizontalSlider_DB##k), "frame_EQ" #k, "horizontalLayout_" #hl, "verticalLayout_" #vl,                  \
     "horizontalLayout_" #sr}
// Indexed from 0, so band 0 is frame_EQ1. The layout numbers do not follow a pattern, so each
// band's numbers have to be written out here.
const BandMembers bandMembers[Form::BandCount] = {
    FB_BAND(1, 17, 7, 4),  FB_BAND(2, 5, 8, 7),   FB_BAND(3, 6, 9, 8),
    FB_BAND(4, 20, 10, 9), FB_BAND(5, 21, 11, 10), FB_BAND(6, 22, 12, 11)};
#undef FB_BAND
#undef FB_M

// ---- Small builders ----------------------------------------------------------

QString name(const char *prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

// When bold is set, the label gets an 11-point bold font; the style sheet is always applied, and
// the text is centred only when asked.
QLabel *caption(QWidget *parent, const QString &objectName, const char *sheet, bool bold, bool centred)
{
    auto *l = new QLabel(parent);
    l->setObjectName(objectName);
    if (bold) {
        QFont f;
        f.setPointSize(11);
        f.setBold(true);
        f.setWeight(75);
        l->setFont(f);
    }
    l->setStyleSheet(QString::fromLatin1(sheet));
    if (centred)
        l->setAlignment(Qt::AlignCenter);
    return l;
}

QToolButton *itemButton(QWidget *parent, const QString &objectName)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setStyleSheet(QString::fromLatin1(ItemSheet));
    return b;
}

// A Preferred size policy in both directions lets the grid or row grow these buttons beyond their
// size hint.
QToolButton *fillingButton(QWidget *parent, const QString &objectName)
{
    QToolButton *b = itemButton(parent, objectName);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return b;
}

// The %1 in PanelSheet is replaced by the object name, so the ID selector styles only this widget
// and not the QWidget children placed inside it.
QWidget *panel(QWidget *parent, const char *objectName)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(objectName));
    w->setStyleSheet(QString::fromLatin1(PanelSheet).arg(QLatin1String(objectName)));
    return w;
}

// Creates the layout with no parent; it becomes owned once it is set on a widget or added to
// another layout, which each caller does.
template <class L>
L *layout(const QString &objectName)
{
    auto *l = new L;
    l->setObjectName(objectName);
    return l;
}

QSpacerItem *expandingH(int w, int h) { return new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum); }
}  // namespace

// An id outside 0 to SourceCount-1 returns nullptr, and a valid id returns whatever the member
// holds at that moment.
QToolButton *Ui_K_FeedBackDialog::sourceButton(int id) const
{
    return (id >= 0 && id < SourceCount) ? this->*sourceMembers[id] : nullptr;
}

// The same bounds check as sourceButton, against SendCount, so sendButton(12) is the MAIN button.
QToolButton *Ui_K_FeedBackDialog::sendButton(int id) const
{
    return (id >= 0 && id < SendCount) ? this->*sendMembers[id] : nullptr;
}

// The bound is the literal 7, matching the size of switchMembers, not BandCount.
QToolButton *Ui_K_FeedBackDialog::switchButton(int id) const
{
    return (id >= 0 && id < 7) ? this->*switchMembers[id] : nullptr;
}

// This accessor and the three after it share the same band range check and read one field of the
// band's bandMembers row.
QPushButton *Ui_K_FeedBackDialog::gainButton(int band) const
{
    return (band >= 0 && band < BandCount) ? this->*bandMembers[band].gain : nullptr;
}

QPushButton *Ui_K_FeedBackDialog::freqButton(int band) const
{
    return (band >= 0 && band < BandCount) ? this->*bandMembers[band].freq : nullptr;
}

QPushButton *Ui_K_FeedBackDialog::qButton(int band) const
{
    return (band >= 0 && band < BandCount) ? this->*bandMembers[band].q : nullptr;
}

DSlider *Ui_K_FeedBackDialog::bandSlider(int band) const
{
    return (band >= 0 && band < BandCount) ? this->*bandMembers[band].slider : nullptr;
}

// Fixes the dialog at 1204 by 320 and places four parts on gridLayout_2: label_CH at row 0, column
// 0; the source panel under it at row 1, column 0; the sends in column 1; and the bands in column
// 2, each of the last two spanning both rows.
void Ui_K_FeedBackDialog::setupUi(QDialog *K_FeedBackDialog)
{
    if (K_FeedBackDialog->objectName().isEmpty())
        K_FeedBackDialog->setObjectName(QStringLiteral("K_FeedBackDialog"));
    K_FeedBackDialog->resize(1204, 320);
    // Equal minimum and maximum sizes with a Fixed policy keep the dialog from ever being resized.
    K_FeedBackDialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    K_FeedBackDialog->setMinimumSize(1204, 320);
    K_FeedBackDialog->setMaximumSize(1204, 320);
    K_FeedBackDialog->setStyleSheet(QString::fromLatin1(DialogSheet));

    // The layout is created first and then set on the dialog, and each panel builder adds its part
    // to it.
    gridLayout_2 = layout<QGridLayout>(QStringLiteral("gridLayout_2"));
    K_FeedBackDialog->setLayout(gridLayout_2);
    label_CH = caption(K_FeedBackDialog, QStringLiteral("label_CH"), WhiteCaption, true, true);
    gridLayout_2->addWidget(label_CH, 0, 0, 1, 1);

    // The three builders only add cells to gridLayout_2, so their order does not affect where each
    // part appears, only the order in which the widgets are created.
    setupSendPanel(K_FeedBackDialog);
    setupBandPanel(K_FeedBackDialog);
    setupSourcePanel(K_FeedBackDialog);

    // Must come after all three builders, because it dereferences every button through the
    // accessors.
    retranslateUi(K_FeedBackDialog);
    QMetaObject::connectSlotsByName(K_FeedBackDialog);
}

// Walks sendGrid row by row. Row 0 puts MAIN (id 12) next to AUX8 (id 7), rows 1 to 4 pair AUX1 to
// AUX4 with AUX9 and AUXA to AUXC, and rows 5 to 7 hold AUX5 to AUX7 alone.
void Ui_K_FeedBackDialog::setupSendPanel(QWidget *dialog)
{
    verticalLayout_5 = layout<QVBoxLayout>(QStringLiteral("verticalLayout_5"));
    label_OUT = caption(dialog, QStringLiteral("label_OUT"), WhiteCaption, true, true);
    verticalLayout_5->addWidget(label_OUT);

    widget_out = panel(dialog, "widget_out");
    widget_out->resize(140, 265);
    verticalLayout_3 = layout<QVBoxLayout>(QStringLiteral("verticalLayout_3"));
    widget_out->setLayout(verticalLayout_3);
    gridLayout = layout<QGridLayout>(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(2);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 2; ++column) {
            const int id = sendGrid[row][column];
            // A -1 cell is skipped, so column 1 of rows 5 to 7 stays empty.
            if (id < 0)
                continue;
            // For example, id 9 gives the object name "toolButton_AUXA".
            QToolButton *b = fillingButton(widget_out, QStringLiteral("toolButton_") + QLatin1String(sendNames[id]));
            // Storing through the member pointer sets the named field, such as toolButton_AUXA,
            // that sendButton and the rest of the code read.
            this->*sendMembers[id] = b;
            gridLayout->addWidget(b, row, column, 1, 1);
        }
    }
    // Only the AUX5 button gets a maximum width here; the other send buttons have no width cap set
    // in this function.
    toolButton_AUX5->setMaximumWidth(60);
    verticalLayout_3->addLayout(gridLayout);
    verticalLayout_5->addWidget(widget_out);
    // Spans rows 0 and 1 of column 1.
    gridLayout_2->addLayout(verticalLayout_5, 0, 1, 2, 1);
}

void Ui_K_FeedBackDialog::setupBandPanel(QWidget *dialog)
{
    verticalLayout_2 = layout<QVBoxLayout>(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    {
        // Keeps the layout's default margins except for the bottom one, which is set to 0.
        const QMargins m = verticalLayout_2->contentsMargins();
        verticalLayout_2->setContentsMargins(m.left(), m.top(), m.right(), 0);
    }

    // Header strip: caption and AUTO switch centred between two spacers.
    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    // The header is fixed at the same 725-pixel width as widget_fb below it, so the two line up.
    widget->setMinimumSize(725, 30);
    widget->setMaximumSize(725, 30);
    horizontalLayout_3 = layout<QHBoxLayout>(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(6);
    horizontalLayout_3->setContentsMargins(2, 2, 2, 2);
    widget->setLayout(horizontalLayout_3);
    // Expanding spacers on both sides keep the caption and the AUTO switch centred in the header.
    horizontalSpacer = expandingH(40, 20);
    horizontalLayout_3->addItem(horizontalSpacer);
    label_FB = caption(widget, QStringLiteral("label_FB"), WhiteCaption, true, true);
    horizontalLayout_3->addWidget(label_FB);
    // Stored straight into toolButton_SW_7, which switchMembers[6] also names, so switchButton(6)
    // returns this button.
    toolButton_SW_7 = fillingButton(widget, QStringLiteral("toolButton_SW_7"));
    horizontalLayout_3->addWidget(toolButton_SW_7);
    horizontalSpacer_2 = expandingH(40, 20);
    horizontalLayout_3->addItem(horizontalSpacer_2);
    verticalLayout_2->addWidget(widget);

    widget_fb = panel(dialog, "widget_fb");
    widget_fb->setMinimumSize(725, 265);
    widget_fb->setMaximumSize(725, 265);
    horizontalLayout = layout<QHBoxLayout>(QStringLiteral("horizontalLayout"));
    widget_fb->setLayout(horizontalLayout);
    {
        const QMargins m = horizontalLayout->contentsMargins();
        horizontalLayout->setContentsMargins(m.left(), 9, 15, 6);
    }

    // Caption column: the row captions sit at the height of the value buttons.
    frame_EQ1_2 = new QFrame(widget_fb);
    frame_EQ1_2->setObjectName(QStringLiteral("frame_EQ1_2"));
    // The caption column is 230 pixels high, the same as each band frame, so the captions line up
    // with the bands' value buttons.
    frame_EQ1_2->setMinimumSize(75, 230);
    frame_EQ1_2->setMaximumSize(75, 230);
    frame_EQ1_2->setFrameShape(QFrame::NoFrame);
    verticalLayout = layout<QVBoxLayout>(QStringLiteral("verticalLayout"));
    frame_EQ1_2->setLayout(verticalLayout);
    {
        // No side margins: the English captions ("Gain(dB):") need the column's whole width.
        const QMargins m = verticalLayout->contentsMargins();
        verticalLayout->setContentsMargins(0, m.top(), 0, 7);
    }
    verticalSpacer = new QSpacerItem(17, 142, QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalLayout->addItem(verticalSpacer);
    label_T_GAIN = caption(frame_EQ1_2, QStringLiteral("label_T_GAIN"), GreyCaption, false, false);
    verticalLayout->addWidget(label_T_GAIN);
    label_T_FREQ = caption(frame_EQ1_2, QStringLiteral("label_T_FREQ"), GreyCaption, false, false);
    verticalLayout->addWidget(label_T_FREQ);
    label_T_Q = caption(frame_EQ1_2, QStringLiteral("label_T_Q"), GreyCaption, false, false);
    verticalLayout->addWidget(label_T_Q);
    horizontalLayout->addWidget(frame_EQ1_2);

    // The bands are created after the caption column, so in horizontalLayout they sit to its right
    // in band order.
    for (int band = 0; band < BandCount; ++band)
        setupBand(band);

    verticalLayout_2->addWidget(widget_fb);
    // Spans rows 0 and 1 of column 2.
    gridLayout_2->addLayout(verticalLayout_2, 0, 2, 2, 1);
}

// band is 0-based and k is 1-based for the names, so band 0 builds frame_EQ1, label_EQ_1,
// toolButton_SW_1, lineEdit_EQ_DB_1 and horizontalSlider_DB1.
void Ui_K_FeedBackDialog::setupBand(int band)
{
    const BandMembers &m = bandMembers[band];
    const int k = band + 1;

    QFrame *frame = new QFrame(widget_fb);
    this->*m.frame = frame;
    frame->setObjectName(QLatin1String(m.frameName));
    frame->setMinimumSize(98, 230);
    frame->setMaximumSize(98, 230);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    // Filling the frame's name into the selector keeps the border on this frame only and off its
    // child widgets.
    frame->setStyleSheet(QString::fromLatin1(BandFrameSheet).arg(QLatin1String(m.frameName)));

    QHBoxLayout *frameLayout = layout<QHBoxLayout>(QLatin1String(m.frameLayoutName));
    this->*m.frameLayout = frameLayout;
    frameLayout->setContentsMargins(4, 4, 4, 4);
    frame->setLayout(frameLayout);
    QVBoxLayout *column = layout<QVBoxLayout>(QLatin1String(m.columnName));
    this->*m.column = column;

    QLabel *number = caption(frame, name("label_EQ_", k), GreyCaption, false, true);
    this->*m.number = number;
    number->setMinimumSize(30, 30);
    number->setMaximumSize(30, 30);
    column->addWidget(number);

    // This spacer expands vertically and takes up any spare height between the band number and its
    // switch.
    bandTopSpacer[band] = new QSpacerItem(50, 13, QSizePolicy::Minimum, QSizePolicy::Expanding);
    column->addItem(bandTopSpacer[band]);

    QHBoxLayout *switchRow = layout<QHBoxLayout>(QLatin1String(m.switchRowName));
    this->*m.switchRow = switchRow;
    bandSwitchLeftSpacer[band] = expandingH(13, 20);
    switchRow->addItem(bandSwitchLeftSpacer[band]);
    QToolButton *sw = itemButton(frame, name("toolButton_SW_", k));
    // Each band's switch is stored at index band, so switchButton(0) to switchButton(5) return the
    // band switches.
    this->*switchMembers[band] = sw;
    sw->setMinimumSize(35, 30);
    sw->setMaximumSize(35, 30);
    switchRow->addWidget(sw);
    bandSwitchRightSpacer[band] = expandingH(13, 20);
    switchRow->addItem(bandSwitchRightSpacer[band]);
    column->addLayout(switchRow);

    // A fixed spacer, so the gap above the three value buttons never grows.
    bandValueSpacer[band] = new QSpacerItem(50, 13, QSizePolicy::Minimum, QSizePolicy::Fixed);
    column->addItem(bandValueSpacer[band]);

    // Gain, frequency and Q are created top to bottom in that order, which matches the order of
    // the captions in the caption column.
    const struct {
        QPushButton *Form::*member;
        const char *prefix;
    } values[3] = {{m.gain, "lineEdit_EQ_DB_"}, {m.freq, "lineEdit_EQ_Freq_"}, {m.q, "lineEdit_EQ_Q_"}};
    for (const auto &v : values) {
        auto *b = new QPushButton(frame);
        b->setObjectName(name(v.prefix, k));
        b->setMinimumSize(60, 20);
        b->setMaximumSize(60, 20);
        this->*v.member = b;
        column->addWidget(b);
    }
    // The column is added before the slider, so the values sit to the left of the fader inside the
    // frame.
    frameLayout->addLayout(column);

    // Vertical in spite of its name.
    auto *slider = new DSlider(frame);
    this->*m.slider = slider;
    slider->setObjectName(name("horizontalSlider_DB", k));
    slider->setMinimumSize(0, 200);
    slider->setMaximumSize(20, 200);
    slider->setFocusPolicy(Qt::WheelFocus);
    slider->setStyleSheet(QString::fromLatin1(BandFaderSheet));
    // The range 0 to 240 is set before the value, so setValue(50) lands inside it rather than
    // being clamped to the default range.
    slider->setMinimum(0);
    slider->setMaximum(240);
    slider->setValue(50);
    slider->setOrientation(Qt::Vertical);
    frameLayout->addWidget(slider);

    horizontalLayout->addWidget(frame);
}

// Fills a 4-by-8 grid using id = column * 8 + row, so each column counts downwards. For example,
// row 2, column 3 gives id 26, which is toolButton_CH_27, and column 0 holds CH1 to CH8.
void Ui_K_FeedBackDialog::setupSourcePanel(QWidget *dialog)
{
    widget_in = panel(dialog, "widget_in");
    widget_in->setMinimumSize(10, 265);
    widget_in->setMaximumSize(260, 265);
    gridLayout_6 = layout<QGridLayout>(QStringLiteral("gridLayout_6"));
    widget_in->setLayout(gridLayout_6);
    {
        const QMargins m = gridLayout_6->contentsMargins();
        gridLayout_6->setContentsMargins(m.left(), m.top(), m.right(), 9);
    }
    // Created row by row; each column reads eight channels downwards.
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int id = column * 8 + row;
            QToolButton *b = itemButton(widget_in, name("toolButton_CH_", id + 1));
            b->setMinimumSize(60, 30);
            b->setMaximumSize(60, 30);
            this->*sourceMembers[id] = b;
            gridLayout_6->addWidget(b, row, column, 1, 1);
        }
    }
    // Placed at row 1, column 0, directly under label_CH.
    gridLayout_2->addWidget(widget_in, 1, 0, 1, 1);
}

// Running it again resets the value buttons of each band to empty text, so any values shown on
// them are lost when the language changes.
void Ui_K_FeedBackDialog::retranslateUi(QDialog *K_FeedBackDialog)
{
    K_FeedBackDialog->setWindowTitle(tr("Dialog"));
    label_CH->setText(tr("开关源"));
    label_OUT->setText(tr("派送开关"));
    label_FB->setText(tr("啸叫点"));
    label_T_GAIN->setText(tr("增益（dB）："));
    label_T_FREQ->setText(tr("频率（Hz）："));
    label_T_Q->setText(tr("Q："));
    toolButton_SW_7->setText(tr("AUTO"));
    for (int band = 0; band < BandCount; ++band) {
        // The band numbers "1" to "6" and the "SW" labels go through tr like any other source
        // text.
        switchButton(band)->setText(tr("SW"));
        (this->*bandMembers[band].number)->setText(tr(QByteArray::number(band + 1).constData()));
        gainButton(band)->setText(QString());
        freqButton(band)->setText(QString());
        qButton(band)->setText(QString());
    }
    // The source text for each send is its sendNames entry, and for each source it is "CH"
    // followed by id + 1, giving "CH1" to "CH32".
    for (int id = 0; id < SendCount; ++id)
        sendButton(id)->setText(tr(sendNames[id]));
    for (int id = 0; id < SourceCount; ++id)
        sourceButton(id)->setText(tr(QByteArray("CH").append(QByteArray::number(id + 1)).constData()));
}
