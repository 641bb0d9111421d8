// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define COPYVIEW_FORM_HEADER "ui_copyview.h"
#include COPYVIEW_FORM_HEADER

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {
// All texts of this form, including the CH labels built at run time, are translated under the
// context "Copyview".
constexpr char Context[] = "Copyview";
// Font family used by every push button made through pushButton.
constexpr char ButtonFamily[] = "微软雅黑";

QString tr(const char *source) { return QCoreApplication::translate(Context, source); }

constexpr char DialogSheet[] =
    "QDialog#Copyview{\n\tbackground-color: rgb(70, 70,70);\n\tborder:1px solid rgb(100,100,100);\n"
    "\tborder-radius:6px;\n}\n";
// Set on the stacked widget, but its selector names page_Output, so it reaches only that page;
// page_Input gets its own sheet below.
constexpr char StackSheet[] =
    "QWidget#page_Output{\n\tborder-radius:10px;\n    background-color: rgb(50,50,50);\n\n"
    "\tborder:1px solid rgb(100,100,100);\n}\n\n";
constexpr char InputPageSheet[] =
    "QWidget#page_Input{\n\tborder-radius:10px;\n    background-color: rgb(50,50,50);\n\n"
    "\tborder:1px solid rgb(100,100,100);\n}\n\n";
// Applied in makeChannelButton to the CH1 button alone.
constexpr char TargetFormSheet[] =
    "QPushButton\n{\n    border: 1px solid rgb(40,40,40);\n    border-radius: 3px;\n    color: rgb(150,150,150);\n"
    "    background-color: rgba(83, 26, 26,0);\n}\nQPushButton:hover\n{\n    border: 1px solid rgb(150,150,150);\n}\n"
    "QPushButton:pressed\n{\n    border: 1px solid rgb(150,150,150);\n}";
constexpr char OkSheet[] =
    "QPushButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n\tcolor: rgb(150,150, 150);\n"
    "\tbackground-color: rgb(0, 47, 83);\n}\n\nQPushButton:hover\n{\n\tbackground-color: rgb(0, 56, 100);\n}\n\n"
    "QPushButton:pressed\n{\n\tbackground-color: rgb(0, 56, 100);\n}";

// 32 channel buttons split into rows of eight gives four rows, which sizes inputRows and sets the
// loop bounds in setupUi.
constexpr int CellsPerRow = 8;

struct RowNames {
    const char *widget;
    const char *layout;
    QWidget *Ui_Copyview::*widgetMember;
    QGridLayout *Ui_Copyview::*layoutMember;
};

// One entry per row of eight cells, top to bottom, holding the row container and its grid.
const RowNames inputRows[Ui_Copyview::ChannelButtons / CellsPerRow] = {
    {"widget_CH1_CH8", "gridLayout_43", &Ui_Copyview::widget_CH1_CH8, &Ui_Copyview::gridLayout_43},
    {"widget_CH9_CH16", "gridLayout_44", &Ui_Copyview::widget_CH9_CH16, &Ui_Copyview::gridLayout_44},
    {"widget_CH17_CH24", "gridLayout_50", &Ui_Copyview::widget_CH17_CH24, &Ui_Copyview::gridLayout_50},
    {"widget_CH25_CH32", "gridLayout_56", &Ui_Copyview::widget_CH25_CH32, &Ui_Copyview::gridLayout_56},
};

// One cell per channel, in channel order: its container, the container's
// layout and the button it holds.
struct CellNames {
    const char *widget;
    const char *layout;
    const char *button;
    QWidget *Ui_Copyview::*widgetMember;
    QGridLayout *Ui_Copyview::*layoutMember;
    QPushButton *Ui_Copyview::*buttonMember;
};

// Builds names from three numbers: the container, the layout and the button. For example, CELL(31,
// 35, 30) yields Ch31_BtnWidget, gridLayout_35 and Ch30_Btn, each with its matching member
// pointer.
#define CELL(w, l, b)                                                                                              \
    {                                                                                                              \
        "Ch" #w "_BtnWidget", "gridLayout_" #l, "Ch" #b "_Btn", &Ui_Copyview::Ch##w##_BtnWidget,                  \
            &Ui_Copyview::gridLayout_##l, &Ui_Copyview::Ch##b##_Btn                                              \
    }

// Index n is the cell holding button CH(n + 1); setupUi reads it at r * 8 + column, so this order
// fixes the left-to-right layout.
const CellNames cells[Ui_Copyview::ChannelButtons] = {
    CELL(1, 39, 1),   CELL(2, 42, 2),   CELL(3, 40, 3),   CELL(4, 14, 4),   CELL(5, 15, 5),   CELL(6, 32, 6),
    CELL(7, 37, 7),   CELL(8, 38, 8),   CELL(9, 45, 9),   CELL(10, 46, 10), CELL(11, 47, 11), CELL(12, 17, 12),
    CELL(13, 18, 13), CELL(14, 33, 14), CELL(15, 48, 15), CELL(16, 49, 16), CELL(17, 51, 17), CELL(18, 52, 18),
    CELL(19, 53, 19), CELL(20, 19, 20), CELL(21, 20, 21), CELL(22, 34, 22), CELL(23, 54, 23), CELL(24, 55, 24),
    CELL(25, 57, 25), CELL(26, 58, 26), CELL(27, 59, 27), CELL(28, 21, 28), CELL(29, 22, 29),
    CELL(31, 35, 30),  // the containers of CH30 and CH31 carry each other's names
    CELL(30, 60, 31), CELL(32, 61, 32),
};
#undef CELL

// Row and column give the place in gridLayout_2; the buttons use rows 1 and 2, leaving rows 0 and
// 3 for the vertical spacers.
struct AuxNames {
    const char *button;
    QPushButton *Ui_Copyview::*member;
    int row;
    int column;
    const char *text;
};

// The order of this table is the index auxButton(k) returns and the order the buttons are created
// in.
const AuxNames auxButtons[Ui_Copyview::AuxButtons] = {
    {"Aux1Btn", &Ui_Copyview::Aux1Btn, 1, 0, "AUX1"},       {"Aux2Btn", &Ui_Copyview::Aux2Btn, 1, 1, "AUX2"},
    {"Aux3Btn", &Ui_Copyview::Aux3Btn, 1, 2, "AUX3"},       {"Aux4Btn", &Ui_Copyview::Aux4Btn, 1, 3, "AUX4"},
    {"Aux56Btn", &Ui_Copyview::Aux56Btn, 1, 4, "AUX5/6"},   {"Aux78Btn", &Ui_Copyview::Aux78Btn, 1, 5, "AUX7/8"},
    {"Aux9ABtn", &Ui_Copyview::Aux9ABtn, 1, 6, "AUX9/A"},   {"AuxBCBtn", &Ui_Copyview::AuxBCBtn, 1, 7, "AUXB/C"},
    {"AuxDEBtn", &Ui_Copyview::AuxDEBtn, 2, 0, "AUXD/E"},   {"AuxFBtn", &Ui_Copyview::AuxFBtn, 2, 1, "AUXD/E"},
    {"AuxGBtn", &Ui_Copyview::AuxGBtn, 2, 2, "AUXD/E"},     {"AuxHBtn", &Ui_Copyview::AuxHBtn, 2, 3, "AUXD/E"},
};

// Builds a fresh 12-point font on each call, so each button gets its own copy.
QFont buttonFont()
{
    QFont font;
    font.setFamily(QString::fromUtf8(ButtonFamily));
    font.setPointSize(12);
    return font;
}

// autoDefault is turned off, so these buttons do not become the dialog's default button when they
// take focus.
QPushButton *pushButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(buttonFont());
    b->setAutoDefault(false);
    return b;
}

// Zero margins and zero vertical spacing keep cells flush; only the horizontal gap is chosen, 6
// for the channel rows.
QGridLayout *tightGrid(QWidget *on, const char *name, int horizontalSpacing)
{
    auto *g = new QGridLayout(on);
    g->setObjectName(QLatin1String(name));
    g->setHorizontalSpacing(horizontalSpacing);
    g->setVerticalSpacing(0);
    g->setContentsMargins(0, 0, 0, 0);
    return g;
}

// The channel number is 1-based, taken from the cell's index plus one, and only picks the size
// limits and the CH1 sheet.
QPushButton *makeChannelButton(QWidget *parent, const char *name, int channel)
{
    QPushButton *b = pushButton(parent, name);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    b->setSizePolicy(policy);
    // Most buttons get a minimum of 68x30, equal to their maximum. For example, channel 7 falls in
    // 6..8 and may shrink to 1x1, while channel 14 gets a minimum of 68x32.
    QSize minimum(68, 30);
    if (channel >= 6 && channel <= 8)
        minimum = QSize(1, 1);
    else if (channel == 14)
        minimum = QSize(68, 32);
    b->setMinimumSize(minimum);
    b->setMaximumSize(QSize(68, 30));
    if (channel == 1)
        b->setStyleSheet(QLatin1String(TargetFormSheet));
    b->setCheckable(false);
    return b;
}
}  // namespace

// The dialog is fixed at 680x248 by equal minimum and maximum sizes.
void Ui_Copyview::setupUi(QDialog *Copyview)
{
    if (Copyview->objectName().isEmpty())
        Copyview->setObjectName(QStringLiteral("Copyview"));
    Copyview->resize(680, 248);
    Copyview->setMinimumSize(QSize(680, 248));
    Copyview->setMaximumSize(QSize(680, 248));
    Copyview->setStyleSheet(QLatin1String(DialogSheet));

    gridLayout = new QGridLayout(Copyview);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(9, 9, 9, 9);

    stackedWidget = new QStackedWidget(Copyview);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setStyleSheet(QLatin1String(StackSheet));

    // Input page: four rows of eight channel cells.
    page_Input = new QWidget();
    page_Input->setObjectName(QStringLiteral("page_Input"));
    page_Input->setStyleSheet(QLatin1String(InputPageSheet));
    verticalLayout = new QVBoxLayout(page_Input);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // For each row, the container and its grid are built and stored, then its eight cells are
    // added. For example, r = 2 and column = 3 give n = 19, so cells[19] with button Ch20_Btn.
    for (int r = 0; r < ChannelButtons / CellsPerRow; ++r) {
        const RowNames &row = inputRows[r];
        auto *rowWidget = new QWidget(page_Input);
        rowWidget->setObjectName(QLatin1String(row.widget));
        QGridLayout *rowGrid = tightGrid(rowWidget, row.layout, 6);
        this->*row.widgetMember = rowWidget;
        this->*row.layoutMember = rowGrid;
        for (int column = 0; column < CellsPerRow; ++column) {
            const int n = r * CellsPerRow + column;
            const CellNames &cell = cells[n];
            auto *cellWidget = new QWidget(rowWidget);
            cellWidget->setObjectName(QLatin1String(cell.widget));
            auto *cellGrid = new QGridLayout(cellWidget);
            cellGrid->setObjectName(QLatin1String(cell.layout));
            cellGrid->setSpacing(0);
            cellGrid->setContentsMargins(0, 0, 0, 0);
            // The button is parented to its own cell container, so hiding a cell hides its button
            // too.
            QPushButton *button = makeChannelButton(cellWidget, cell.button, n + 1);
            cellGrid->addWidget(button, 0, 0, 1, 1);
            rowGrid->addWidget(cellWidget, 0, column, 1, 1);
            this->*cell.widgetMember = cellWidget;
            this->*cell.layoutMember = cellGrid;
            this->*cell.buttonMember = button;
        }
        verticalLayout->addWidget(rowWidget);
    }
    // page_Input is added first, so it becomes index 0 of the stack.
    stackedWidget->addWidget(page_Input);

    // AUX page: eight buttons, then four, between two vertical spacers.
    page_Output = new QWidget();
    page_Output->setObjectName(QStringLiteral("page_Output"));
    gridLayout_2 = new QGridLayout(page_Output);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    // Spacers in rows 0 and 3 expand to centre the two button rows vertically.
    gridLayout_2->addItem(new QSpacerItem(20, 48, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 2, 1, 1);
    for (const AuxNames &a : auxButtons) {
        QPushButton *b = pushButton(page_Output, a.button);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        b->setMinimumSize(QSize(80, 30));
        b->setMaximumSize(QSize(80, 30));
        b->setCheckable(false);
        gridLayout_2->addWidget(b, a.row, a.column, 1, 1);
        this->*a.member = b;
    }
    gridLayout_2->addItem(new QSpacerItem(20, 47, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 2, 1, 1);
    // page_Output is added second, so it is index 1.
    stackedWidget->addWidget(page_Output);

    // The stack spans both columns. Below it, the expanding spacer in column 0 pushes the OK
    // button to the right.
    gridLayout->addWidget(stackedWidget, 0, 0, 1, 2);
    gridLayout->addItem(new QSpacerItem(533, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0, 1, 1);
    PushButton_OK = pushButton(Copyview, "PushButton_OK");
    PushButton_OK->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    PushButton_OK->setMinimumSize(QSize(68, 30));
    PushButton_OK->setMaximumSize(QSize(68, 30));
    PushButton_OK->setStyleSheet(QLatin1String(OkSheet));
    gridLayout->addWidget(PushButton_OK, 1, 1, 1, 1);

    retranslateUi(Copyview);
    // Index 1 is page_Output because it was added second; this is set after the texts and before
    // the slots are connected.
    stackedWidget->setCurrentIndex(1);
    QMetaObject::connectSlotsByName(Copyview);
}

void Ui_Copyview::retranslateUi(QDialog *Copyview)
{
    Copyview->setWindowTitle(tr("Dialog"));
    // Labels are built as "CH" plus n + 1; n = 29 gives "CH30" on Ch30_Btn, whose container
    // carries the name Ch31_BtnWidget.
    for (int n = 0; n < ChannelButtons; ++n)
        (this->*cells[n].buttonMember)->setText(tr(QByteArray("CH" + QByteArray::number(n + 1)).constData()));
    for (const AuxNames &a : auxButtons)
        (this->*a.member)->setText(tr(a.text));
    PushButton_OK->setText(tr("OK"));
}

// channelButton(31) gives Ch32_Btn; channelButton(32) and any negative n give nullptr.
QPushButton *Ui_Copyview::channelButton(int n) const
{
    return (n >= 0 && n < ChannelButtons) ? this->*cells[n].buttonMember : nullptr;
}

// auxButton(4) gives Aux56Btn, following the auxButtons table rather than the grid position.
QPushButton *Ui_Copyview::auxButton(int k) const
{
    return (k >= 0 && k < AuxButtons) ? this->*auxButtons[k].member : nullptr;
}
