// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define RTASET_FORM_HEADER "ui_rta_set.h"
#include RTASET_FORM_HEADER

#include "chartview.h"
#include "dcheckbox.h"
#include "pagestack.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Translation context for every text of the dialog; tr binds it to QCoreApplication::translate.
constexpr char Context[] = "RTA_Set";
QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

using Form = Ui_RTA_Set;

// Gives the dialog and every QWidget in it a dark background, and each tool button a black 1-pixel
// border with 6-pixel rounding.
constexpr char DialogSheet[] = "QDialog \n{\n\tbackground-color: rgb(39, 39, 39);\n}\nQWidget\n{\n\tbackground-color: "
                               "rgb(39, 39, 39);\n}\n\nQToolButton\n{\n\tborder:1px solid rgb(0,0,0);\n\tborder-radius:6px;\n}";
// Grey vertical gradient; when pressed, the lighter top stop is dropped and 3 pixels of top
// padding shift the text down.
constexpr char GreyButtonSheet[] =
    "QToolButton\n{\n\tbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0.0393258 rgba(80, 80, "
    "80, 255), stop:0.213483 rgba(50, 50, 50, 255), stop:0.921348 rgba(35, 35, 35, 255), stop:1 rgba(50, 50, 50, "
    "255));\n\tborder:1px solid rgb(0,0,0);\n\tborder-radius:6px;\n}\n\nQToolButton:pressed\n{\n\tbackground-color: "
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(50, 50, 50, 255), stop:0.921348 rgba(35, 35, 35, "
    "255), stop:1 rgba(50, 50, 50, 255));\n\tborder:1px solid rgb(0,0,0);\n\tborder-radius:6px;\n\tpadding-top: 3px;\n}";
// Red gradient for the close buttons, with the same pressed behaviour as the grey sheet.
constexpr char RedCloseSheet[] =
    "QToolButton\n{\n\tbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0.0393258 rgba(214, "
    "120, 120, 255), stop:0.213 rgba(153, 47, 47, 255), stop:0.955056 rgba(100, 0, 0, 255), stop:1 rgba(152, 72, 72, "
    "255));\n\tborder:1px solid rgb(0,0,0);\n\tborder-radius:6px;\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: "
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(153, 47, 47, 255), stop:0.955056 rgba(100, 0, 0, "
    "255), stop:1 rgba(152, 72, 72, 255));\n\tborder:1px solid rgb(0,0,0);\n\tborder-radius:6px;\n\tpadding-top: "
    "3px;\n}";
// Each indicator is a 16-pixel orange ring; the checked state fills it with a radial gradient that
// fades out toward the rim.
constexpr char ColourBoxSheet[] =
    "QCheckBox{\n\t\tbackground-color: rgba(0, 0, 0,0);\n        color: rgb(194, 246, 239);\n}\nQCheckBox::indicator {\n  "
    "   width: 16px;\n     height: 16px;     \n\t border:1px solid rgb(255, 85, 0);\n     border-radius:9px;\n}\n\n"
    "QCheckBox::indicator:enabled:unchecked {\n    width: 16px;\n     height: 16px;     \n\t border:1px solid rgb(255, "
    "85, 0);\n     border-radius:9px;\n }\n\nQCheckBox::indicator:enabled:checked {\n      width: 16px;\n     height: "
    "16px;     \n\t border:1px solid rgb(255, 85, 0);\n     border-radius:9px;       \n\tbackground-color: "
    "qradialgradient(spread:pad, cx:0.500313, cy:0.501, radius:0.5, fx:0.499649, fy:0.499, stop:0.601896 rgba(85, 255, "
    "0, 255), stop:0.701422 rgba(255, 85, 0, 0));\n }";
// Plain backgrounds for the three colour swatches; the first one also colours the chart and the
// colour button.
constexpr char Colour1Sheet[] = "background-color: rgb(0, 85, 255);";
constexpr char Colour2Sheet[] = "background-color: rgb(170, 170, 255);";
constexpr char Colour3Sheet[] = "background-color: rgb(85, 255, 255);";
// Sets the text colour of the colour chooser and its children.
constexpr char ChooserSheet[] = "color: rgb(197, 115, 33);";

// ---- Source pages ------------------------------------------------------------

struct SourceButton {
    // A pointer to member lets one table both create each button into its own field and later set
    // its text; name becomes the object name and text is the translation source.
    QToolButton *Form::*member;
    const char *name;
    const char *text;
};
// Stringizing the member makes each object name equal its field name, which is what
// connectSlotsByName matches slots against.
#define RT_BUTTON(member, text) {&Form::member, #member, text}
// Table order is both the layout order on the page and the index that k24Source takes: the 24
// channels first, then the remaining 13 sources ending with MAIN.
const SourceButton k24Buttons[Form::K24SourceCount] = {
    RT_BUTTON(toolButton_CH1_RT, "CH1"), RT_BUTTON(toolButton_CH2_RT, "CH2"), RT_BUTTON(toolButton_CH3_RT, "CH3"),
    RT_BUTTON(toolButton_CH4_RT, "CH4"), RT_BUTTON(toolButton_CH5_RT, "CH5"), RT_BUTTON(toolButton_CH6_RT, "CH6"),
    RT_BUTTON(toolButton_CH7_RT, "CH7"), RT_BUTTON(toolButton_CH8_RT, "CH8"), RT_BUTTON(toolButton_CH9_RT, "CH9"),
    RT_BUTTON(toolButton_CH10_RT, "CH10"), RT_BUTTON(toolButton_CH11_RT, "CH11"),
    RT_BUTTON(toolButton_CH12_RT, "CH12"),
    RT_BUTTON(toolButton_CH13_RT, "CH13"), RT_BUTTON(toolButton_CH14_RT, "CH14"),
    RT_BUTTON(toolButton_CH15_RT, "CH15"),
    RT_BUTTON(toolButton_CH16_RT, "CH16"), RT_BUTTON(toolButton_CH17_RT, "CH17"),
    RT_BUTTON(toolButton_CH18_RT, "CH18"),
    RT_BUTTON(toolButton_CH19_RT, "CH19"), RT_BUTTON(toolButton_CH20_RT, "CH20"),
    RT_BUTTON(toolButton_CH21_RT, "CH21"),
    RT_BUTTON(toolButton_CH22_RT, "CH22"), RT_BUTTON(toolButton_CH23_RT, "CH23"),
    RT_BUTTON(toolButton_CH24_RT, "CH24"),
    RT_BUTTON(toolButton_RT_DIG, "USB"), RT_BUTTON(toolButton_RT_ST1, "ST1"), RT_BUTTON(toolButton_RT_ST2, "ST2"),
    RT_BUTTON(toolButton_RT_AUX1, "AUX1"), RT_BUTTON(toolButton_RT_AUX2, "AUX2"),
    RT_BUTTON(toolButton_RT_AUX3, "AUX3"),
    RT_BUTTON(toolButton_RT_AUX4, "AUX4"), RT_BUTTON(toolButton_RT_AUX5, "AUX5/6"),
    RT_BUTTON(toolButton_RT_AUX6, "AUX7/8"),
    RT_BUTTON(toolButton_RT_AUX7, "AUX9/10"), RT_BUTTON(toolButton_RT_AUX8, "AUX11/12"),
    RT_BUTTON(toolButton_RT_AUX9, "AUX13/14"),
    RT_BUTTON(toolButton_RT_MAIN, "MAIN"),
};
// Same scheme for the 32-channel page: 32 channels first, then 16 remaining sources ending with
// MAIN.
const SourceButton k32Buttons[Form::K32SourceCount] = {
    RT_BUTTON(toolButton_CH1_RT_K32, "CH1"), RT_BUTTON(toolButton_CH2_RT_K32, "CH2"),
    RT_BUTTON(toolButton_CH3_RT_K32, "CH3"),
    RT_BUTTON(toolButton_CH4_RT_K32, "CH4"), RT_BUTTON(toolButton_CH5_RT_K32, "CH5"),
    RT_BUTTON(toolButton_CH6_RT_K32, "CH6"),
    RT_BUTTON(toolButton_CH7_RT_K32, "CH7"), RT_BUTTON(toolButton_CH8_RT_K32, "CH8"),
    RT_BUTTON(toolButton_CH9_RT_K32, "CH9"),
    RT_BUTTON(toolButton_CH10_RT_K32, "CH10"), RT_BUTTON(toolButton_CH11_RT_K32, "CH11"),
    RT_BUTTON(toolButton_CH12_RT_K32, "CH12"),
    RT_BUTTON(toolButton_CH13_RT_K32, "CH13"), RT_BUTTON(toolButton_CH14_RT_K32, "CH14"),
    RT_BUTTON(toolButton_CH15_RT_K32, "CH15"),
    RT_BUTTON(toolButton_CH16_RT_K32, "CH16"), RT_BUTTON(toolButton_CH17_RT_K32, "CH17"),
    RT_BUTTON(toolButton_CH18_RT_K32, "CH18"),
    RT_BUTTON(toolButton_CH19_RT_K32, "CH19"), RT_BUTTON(toolButton_CH20_RT_K32, "CH20"),
    RT_BUTTON(toolButton_CH21_RT_K32, "CH21"),
    RT_BUTTON(toolButton_CH22_RT_K32, "CH22"), RT_BUTTON(toolButton_CH23_RT_K32, "CH23"),
    RT_BUTTON(toolButton_CH24_RT_K32, "CH24"),
    RT_BUTTON(toolButton_CH25_RT_K32, "CH25"), RT_BUTTON(toolButton_CH26_RT_K32, "CH26"),
    RT_BUTTON(toolButton_CH27_RT_K32, "CH27"),
    RT_BUTTON(toolButton_CH28_RT_K32, "CH28"), RT_BUTTON(toolButton_CH29_RT_K32, "CH29"),
    RT_BUTTON(toolButton_CH30_RT_K32, "CH30"),
    RT_BUTTON(toolButton_CH31_RT_K32, "CH31"), RT_BUTTON(toolButton_CH32_RT_K32, "CH32"),
    RT_BUTTON(toolButton_RT_DIG_K32, "USB"),
    RT_BUTTON(toolButton_RT_ST1_K32, "ST1"), RT_BUTTON(toolButton_RT_ST2_K32, "ST2"),
    RT_BUTTON(toolButton_RT_AUX1_K32, "AUX1"),
    RT_BUTTON(toolButton_RT_AUX2_K32, "AUX2"), RT_BUTTON(toolButton_RT_AUX3_K32, "AUX3"),
    RT_BUTTON(toolButton_RT_AUX4_K32, "AUX4"),
    RT_BUTTON(toolButton_RT_AUX5_K32, "AUX5"), RT_BUTTON(toolButton_RT_AUX6_K32, "AUX6"),
    RT_BUTTON(toolButton_RT_AUX7_K32, "AUX7"),
    RT_BUTTON(toolButton_RT_AUX8_K32, "AUX8"), RT_BUTTON(toolButton_RT_AUX9_K32, "AUX9"),
    RT_BUTTON(toolButton_RT_AUXA_K32, "AUX10"),
    RT_BUTTON(toolButton_RT_AUXB_K32, "AUX11/12"), RT_BUTTON(toolButton_RT_AUXC_K32, "AUX13/14"),
    RT_BUTTON(toolButton_RT_MAIN_K32, "MAIN"),
};
#undef RT_BUTTON

// Where a page puts its buttons: the channel buttons fill the rows first; the
// remaining buttons begin a new row.
struct SourcePage {
    // name is the page's object name, count the number of entries in buttons, channels how many of
    // them are channels, columns the buttons per row, and x0 and pitch the left edge and spacing
    // of the columns. rowY gives the top of each row, and close, closeName and closeX place the
    // close button.
    const char *name;
    const SourceButton *buttons;
    int count;
    int channels;
    int columns;
    // rowY has five entries, so the channel rows plus the rows of the remaining sources must come
    // to at most five.
    int x0, pitch;
    int rowY[5];
    QToolButton *Form::*close;
    const char *closeName;
    int closeX;
};
// 24 channels in rows of 8 take rows 0 to 2; USB (index 24) starts row 3 at x = 42 and y = 159,
// index 32 starts row 4 at y = 210, and MAIN (index 36) lands at column 4, x = 42 + 4 * 112 = 490.
// The close button sits at x = 807 in that same row.
const SourcePage k24Page = {"page_RTA_CH", k24Buttons, Form::K24SourceCount, 24, 8, 42, 112,
                            {15, 63, 111, 159, 210}, &Form::toolButton_RT_Close, "toolButton_RT_Close", 807};
// 32 channels in rows of 11 take 3 rows (42 / 11 = 3, the last row holding 10); the 16 remaining
// sources fill row 3 and five columns of row 4, so MAIN is at x = 10 + 4 * 90 = 370 and y = 210,
// left of the close button at 890.
const SourcePage k32Page = {"page_RTA_CH_K32", k32Buttons, Form::K32SourceCount, 32, 11, 10, 90,
                            {10, 60, 110, 160, 210}, &Form::toolButton_RT_Close_K32, "toolButton_RT_Close_K32", 890};

QFont pointFont(int points)
{
    // A default font with only the point size changed.
    QFont f;
    f.setPointSize(points);
    return f;
}

QFont captionFont()
{
    // A 6-point caption font at normal weight 50 with kerning on.
    QFont f = pointFont(6);
    f.setBold(false);
    f.setWeight(50);
    f.setKerning(true);
    return f;
}

// Equal minimum and maximum sizes stop any layout from resizing the widget.
void fixSize(QWidget *w, int width, int height)
{
    w->setMinimumSize(width, height);
    w->setMaximumSize(width, height);
}

// The pages use no layouts, so each button gets an absolute geometry and is fixed at the size of
// that geometry.
QToolButton *pageButton(QWidget *parent, const char *name, const QRect &geometry, int points, const char *sheet)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    fixSize(b, geometry.width(), geometry.height());
    b->setFont(pointFont(points));
    b->setStyleSheet(QString::fromLatin1(sheet));
    return b;
}

QLabel *pageLabel(QWidget *parent, const char *name, const QRect &geometry, const char *sheet)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    // A null sheet leaves the label with whatever it inherits from its parents.
    if (sheet)
        l->setStyleSheet(QString::fromLatin1(sheet));
    return l;
}

QLabel *rowCaption(QWidget *parent, const char *name, const QRect &geometry)
{
    // The height is held at 40 to match the buttons, and the text is right-aligned so it ends next
    // to the button it names.
    QLabel *l = pageLabel(parent, name, geometry, nullptr);
    l->setMinimumSize(0, 40);
    l->setMaximumSize(16777215, 40);
    l->setFont(captionFont());
    l->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    return l;
}

// 100x80 at y = 10 inside the chooser; NoFocus keeps keyboard focus off the boxes.
DCheckBox *colourBox(QWidget *parent, const char *name, int x)
{
    auto *c = new DCheckBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(QRect(x, 10, 100, 80));
    fixSize(c, 100, 80);
    c->setFocusPolicy(Qt::NoFocus);
    c->setStyleSheet(QString::fromLatin1(ColourBoxSheet));
    return c;
}

// Built inside the stack that shows it: not re-parented (and re-styled) later.
QWidget *buildSourcePage(Form *form, const SourcePage &page, QWidget *stack)
{
    // The page's object name comes from the table, so a second page built from another table never
    // clashes with the first.
    auto *w = new QWidget(stack);
    w->setObjectName(QLatin1String(page.name));
    // Ceiling division: 24 channels in rows of 8 give 3 rows, and 32 in rows of 11 give (32 + 10)
    // / 11 = 3.
    const int channelRows = (page.channels + page.columns - 1) / page.columns;
    for (int i = 0; i < page.count; ++i) {
        int row, column;
        if (i < page.channels) {
            row = i / page.columns;
            column = i % page.columns;
        } else {
            // The remaining sources start at column 0 of the row after the last channel row, even
            // when that row has free columns left.
            row = channelRows + (i - page.channels) / page.columns;
            column = (i - page.channels) % page.columns;
        }
        const SourceButton &s = page.buttons[i];
        // Each source button is 80x40 at x0 plus pitch times its column, and is written into the
        // form field named in the table.
        form->*s.member = pageButton(w, s.name, QRect(page.x0 + page.pitch * column, page.rowY[row], 80, 40), 6,
                                     GreyButtonSheet);
    }
    // The close button is placed in row 4 at the page's own x.
    form->*page.close = pageButton(w, page.closeName, QRect(page.closeX, page.rowY[4], 100, 40), 7, RedCloseSheet);
    return w;
}
}  // namespace

QToolButton *Ui_RTA_Set::k24Source(int index) const
{
    // An index outside 0 to K24SourceCount - 1 gives null; inside that range the field is read, so
    // the result is only meaningful after setupUi has run.
    return (index >= 0 && index < K24SourceCount) ? this->*k24Buttons[index].member : nullptr;
}

QToolButton *Ui_RTA_Set::k32Source(int index) const
{
    // Same as k24Source, over the 32-channel table.
    return (index >= 0 && index < K32SourceCount) ? this->*k32Buttons[index].member : nullptr;
}

void Ui_RTA_Set::setupUi(QDialog *RTA_Set)
{
    if (RTA_Set->objectName().isEmpty())
        RTA_Set->setObjectName(QStringLiteral("RTA_Set"));
    // The dialog sheet is set on the dialog itself and cascades to every page and button built
    // below.
    RTA_Set->resize(1190, 720);
    RTA_Set->setStyleSheet(QString::fromLatin1(DialogSheet));

    // The whole content is one vertical layout in cell 0,0 of the grid: the header row, then the
    // chart, then the page stack.
    gridLayout = new QGridLayout(RTA_Set);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // The header row holds a spacer, the caption, the switch and a second spacer; the stretch
    // factors 1, 3, 3 and 5 apply to these items in that order.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    label_4 = new QLabel(RTA_Set);
    label_4->setObjectName(QStringLiteral("label_4"));
    // The caption is fixed at 90x40, so it keeps that size whatever the stretch factors say.
    fixSize(label_4, 90, 40);
    {
        QFont f = pointFont(8);
        f.setBold(true);
        f.setWeight(75);
        label_4->setFont(f);
    }
    label_4->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout->addWidget(label_4);
    toolButton_RTA = new QToolButton(RTA_Set);
    toolButton_RTA->setObjectName(QStringLiteral("toolButton_RTA"));
    toolButton_RTA->setMinimumSize(90, 40);
    horizontalLayout->addWidget(toolButton_RTA);
    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer_2);
    horizontalLayout->setStretch(0, 1);
    horizontalLayout->setStretch(1, 3);
    horizontalLayout->setStretch(2, 3);
    horizontalLayout->setStretch(3, 5);
    verticalLayout->addLayout(horizontalLayout);

    widget_EQ = new Chartview(RTA_Set);
    widget_EQ->setObjectName(QStringLiteral("widget_EQ"));
    widget_EQ->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    widget_EQ->setMinimumSize(100, 100);
    // The chart may grow to at most 1000x340.
    widget_EQ->setMaximumSize(1000, 340);
    widget_EQ->setStyleSheet(QString::fromLatin1(Colour1Sheet));
    verticalLayout->addWidget(widget_EQ);

    // The stack must exist before the pages are built, because each page is created with it as its
    // parent.
    stackedWidget_RTA = new QStackedWidget(RTA_Set);
    stackedWidget_RTA->setObjectName(QStringLiteral("stackedWidget_RTA"));
    // Pages are added as settings, 24-source, then 32-source, and setCurrent is later called with
    // index 0.
    setupSettingsPage();
    PageStack::add(stackedWidget_RTA, page_RTA_SW);
    page_RTA_CH = buildSourcePage(this, k24Page, stackedWidget_RTA);
    PageStack::add(stackedWidget_RTA, page_RTA_CH);
    page_RTA_CH_K32 = buildSourcePage(this, k32Page, stackedWidget_RTA);
    PageStack::add(stackedWidget_RTA, page_RTA_CH_K32);
    verticalLayout->addWidget(stackedWidget_RTA);
    // Header, chart and page stack share the height in the ratio 1:3:2.
    verticalLayout->setStretch(0, 1);
    verticalLayout->setStretch(1, 3);
    verticalLayout->setStretch(2, 2);
    gridLayout->addLayout(verticalLayout, 0, 0, 1, 1);

    // Texts are set before the first page is shown and before slots are connected by name.
    retranslateUi(RTA_Set);
    PageStack::setCurrent(stackedWidget_RTA, 0);
    QMetaObject::connectSlotsByName(RTA_Set);
}

void Ui_RTA_Set::setupSettingsPage()
{
    page_RTA_SW = new QWidget(stackedWidget_RTA);
    page_RTA_SW->setObjectName(QStringLiteral("page_RTA_SW"));
    // The source button sits at x = 130, with its caption from x = 30 to 120 to its left.
    toolButton_Rta_CH = pageButton(page_RTA_SW, "toolButton_Rta_CH", QRect(130, 100, 100, 40), 6, GreyButtonSheet);
    label_Rta_CH = rowCaption(page_RTA_SW, "label_Rta_CH", QRect(30, 100, 90, 40));

    widget_Rta_clor_SW = new QWidget(page_RTA_SW);
    widget_Rta_clor_SW->setObjectName(QStringLiteral("widget_Rta_clor_SW"));
    // A 231x61 box at (680, 90) that holds the colour button and its caption.
    widget_Rta_clor_SW->setGeometry(QRect(680, 90, 231, 61));
    toolButton_Rta_color =
        pageButton(widget_Rta_clor_SW, "toolButton_Rta_color", QRect(120, 10, 100, 40), 6, Colour1Sheet);
    label_Rta_clor = rowCaption(widget_Rta_clor_SW, "label_Rta_clor", QRect(1, 10, 111, 40));

    toolButton_Rta_Pre = pageButton(page_RTA_SW, "toolButton_Rta_Pre", QRect(380, 100, 100, 40), 6, GreyButtonSheet);

    // The chooser lies over the colour button; each box lies over its swatch.
    widget_Rta_Color = new QWidget(page_RTA_SW);
    widget_Rta_Color->setObjectName(QStringLiteral("widget_Rta_Color"));
    // The chooser covers (570, 70) to (931, 171), which encloses the colour box at (680, 90) to
    // (911, 151); being created later, it is drawn above it. Each check box is 100x80 and begins
    // 21 pixels left of and 11 above its 80x60 swatch, so the box covers the swatch.
    widget_Rta_Color->setGeometry(QRect(570, 70, 361, 101));
    widget_Rta_Color->setStyleSheet(QString::fromLatin1(ChooserSheet));
    label_5 = pageLabel(widget_Rta_Color, "label_5", QRect(31, 21, 80, 60), Colour1Sheet);
    label_6 = pageLabel(widget_Rta_Color, "label_6", QRect(151, 21, 80, 60), Colour2Sheet);
    label_30 = pageLabel(widget_Rta_Color, "label_30", QRect(271, 21, 80, 60), Colour3Sheet);
    radioButton_color1 = colourBox(widget_Rta_Color, "radioButton_color1", 10);
    radioButton_color2 = colourBox(widget_Rta_Color, "radioButton_color2", 130);
    radioButton_color3 = colourBox(widget_Rta_Color, "radioButton_color3", 250);
}

void Ui_RTA_Set::retranslateUi(QDialog *RTA_Set)
{
    // The source buttons and close buttons get their texts at the end, from the same tables that
    // placed them.
    RTA_Set->setWindowTitle(tr("Dialog"));
    label_4->setText(tr("RTA SW"));
    toolButton_RTA->setText(tr("关闭"));
    toolButton_Rta_CH->setText(tr("MAIN"));
    label_Rta_CH->setText(tr("RTA source"));
    toolButton_Rta_color->setText(QString());
    label_Rta_clor->setText(tr("RTA colour"));
    toolButton_Rta_Pre->setText(tr("RTA Pre"));
    label_5->setText(QString());
    label_6->setText(QString());
    label_30->setText(QString());
    radioButton_color1->setText(QString());
    radioButton_color2->setText(QString());
    radioButton_color3->setText(QString());
    // Going through the tables means a new source needs only a table entry to get both its place
    // on the page and its text.
    for (const SourceButton &s : k24Buttons)
        (this->*s.member)->setText(tr(s.text));
    toolButton_RT_Close->setText(tr("Close"));
    for (const SourceButton &s : k32Buttons)
        (this->*s.member)->setText(tr(s.text));
    toolButton_RT_Close_K32->setText(tr("Close"));
}
