// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define LOADSAVE_FORM_HEADER "ui_load_save.h"
#include LOADSAVE_FORM_HEADER

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace LoadSaveSheet {
const char *const Dialog = "background-color: rgb(50, 50, 50);\n";
// Set on frame_content, so its button rules reach Mode_PC and all 100 scene buttons, which descend
// from that frame through the scroll area's contents widget.
const char *const Frame =
    "QFrame#frame_content{\n"
    "\tborder:2px solid rgba(150, 150, 150, 255);\n"
    "\tbackground-color: rgb(50, 50, 50);\n"
    "}\n"
    "QPushButton\n"
    "{\n"
    "    border: 1px solid rgb(40,40,40);\n"
    "    border-radius: 3px;\n"
    "    color: rgb(150,150,150);\n"
    "    background-color: rgba(83, 26, 26,0);\n"
    "}\n"
    "QPushButton:hover\n"
    "{\n"
    "    color: rgb(255,255,255);\n"
    "}\n"
    "QPushButton:pressed\n"
    "{\n"
    "    border: 1px solid rgb(180,180,180);\n"
    "}";
}  // namespace LoadSaveSheet

namespace {

// Equal to Qt's QWIDGETSIZE_MAX; as a maximum size it leaves a widget unbounded.
constexpr int kNoLimit = 16777215;
// Passed as initial, minimum and maximum size, so the dialog cannot be resized away from 523 by
// 283.
constexpr int kDialogWidth = 523;
constexpr int kDialogHeight = 283;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 40;
const char kButtonFamily[] = "微软雅黑";
constexpr int kButtonPoints = 12;
// Chosen where r % 4 == 0 and c == 0, that is r = 0, 4, 8, 12 and 16, which are scenes 1, 21, 41,
// 61 and 81.
constexpr int kFirstColumnPoints = 11;  // the first button of rows 1, 5, 9, 13 and 17
constexpr int kRowGridBase = 100;       // row r's grid is gridLayout_<100 + r>
// Mode37's holder grid is gridLayout_237, and the whole range runs from 201 to 300.
constexpr int kHolderGridBase = 200;    // the holder of Mode<n> has gridLayout_<200 + n>

// With an owner the layout is installed on that widget; with nullptr it stays free-standing until
// it is added to another layout, as gridLayout_2 is.
QGridLayout *grid(QWidget *owner, const QString &name)
{
    auto *layout = owner ? new QGridLayout(owner) : new QGridLayout();
    layout->setObjectName(name);
    return layout;
}

// Callers vary only the point size and set the size limits themselves; the button is
// non-checkable, so clicks never toggle a state.
QPushButton *sceneButton(QWidget *parent, const QString &name, int points)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(button->sizePolicy().hasHeightForWidth());
    button->setSizePolicy(policy);
    QFont font;
    font.setFamily(QString::fromUtf8(kButtonFamily));
    font.setPointSize(points);
    button->setFont(font);
    button->setCheckable(false);
    return button;
}

}  // namespace

// mode(1) is modeButtons[0] and mode(100) is modeButtons[99], while 0 or 101 give nullptr. The
// entries are set only once setupUi has run.
QPushButton *Ui_Load_Save::mode(int n) const
{
    return n >= 1 && n <= SceneCount ? modeButtons[n - 1] : nullptr;
}

void Ui_Load_Save::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("Load_Save"));
    dialog->resize(kDialogWidth, kDialogHeight);
    dialog->setMinimumSize(QSize(kDialogWidth, kDialogHeight));
    dialog->setMaximumSize(QSize(kDialogWidth, kDialogHeight));
    dialog->setStyleSheet(QLatin1String(LoadSaveSheet::Dialog));

    // Nesting from the outside in: gridLayout_4 on the dialog, frame_content, gridLayout_3, then
    // gridLayout_2, which is built unowned and added to gridLayout_3 once both of its rows are
    // filled.
    gridLayout_4 = grid(dialog, QStringLiteral("gridLayout_4"));
    gridLayout_4->setSpacing(0);
    gridLayout_4->setContentsMargins(5, 5, 5, 5);
    frame_content = new QFrame(dialog);
    frame_content->setObjectName(QStringLiteral("frame_content"));
    frame_content->setMinimumSize(QSize(0, 0));
    frame_content->setMaximumSize(QSize(kNoLimit, kNoLimit));
    frame_content->setStyleSheet(QLatin1String(LoadSaveSheet::Frame));
    frame_content->setFrameShape(QFrame::StyledPanel);
    frame_content->setFrameShadow(QFrame::Raised);
    gridLayout_3 = grid(frame_content, QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(0);
    gridLayout_3->setContentsMargins(0, 0, 0, 0);
    gridLayout_2 = grid(nullptr, QStringLiteral("gridLayout_2"));

    // The file button comes first; its holder leaves 5 px left and below.
    Ch4_BtnWidget_5 = new QWidget(frame_content);
    Ch4_BtnWidget_5->setObjectName(QStringLiteral("Ch4_BtnWidget_5"));
    gridLayout_22 = grid(Ch4_BtnWidget_5, QStringLiteral("gridLayout_22"));
    gridLayout_22->setSpacing(0);
    gridLayout_22->setContentsMargins(5, 0, 0, 5);
    Mode_PC = sceneButton(Ch4_BtnWidget_5, QStringLiteral("Mode_PC"), kButtonPoints);
    Mode_PC->setMinimumSize(QSize(68, 30));
    Mode_PC->setMaximumSize(QSize(kNoLimit, kNoLimit));
    gridLayout_22->addWidget(Mode_PC, 0, 1, 1, 1);
    gridLayout_2->addWidget(Ch4_BtnWidget_5, 1, 0, 1, 1);

    scrollArea = new QScrollArea(frame_content);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // The contents widget follows the viewport size, so a scroll bar appears only when the twenty
    // stacked rows need more height than the area has.
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollArea->setWidget(scrollAreaWidgetContents);  // placed first: its children are styled once, where they stay
    gridLayout = grid(scrollAreaWidgetContents, QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    // Row r holds scenes r * 5 + 1 to r * 5 + 5; for r = 3 that is Mode16 to Mode20, in
    // widget_CH1_CH8_04 with grid gridLayout_104.
    for (int r = 0; r < Rows; ++r) {
        QWidget *row = new QWidget(scrollAreaWidgetContents);
        // The number is zero-padded to two digits: r = 0 gives widget_CH1_CH8_01 and r = 19 gives
        // widget_CH1_CH8_20.
        row->setObjectName(QStringLiteral("widget_CH1_CH8_%1").arg(r + 1, 2, 10, QLatin1Char('0')));
        rowWidgets[r] = row;
        QGridLayout *rowGrid = grid(row, QStringLiteral("gridLayout_%1").arg(kRowGridBase + r + 1));
        rowGrid->setHorizontalSpacing(6);
        rowGrid->setVerticalSpacing(0);
        rowGrid->setContentsMargins(6, 0, 6, 0);
        rowGrids[r] = rowGrid;
        for (int c = 0; c < Columns; ++c) {
            const int n = r * Columns + c + 1;
            QWidget *holder = new QWidget(row);
            // Row 0 drops the scene suffix, giving Ch1_BtnWidget to Ch5_BtnWidget. Later rows add
            // it, so r = 1, c = 2 gives n = 8 and Ch3_BtnWidget_8. Because n = 5 occurs only in
            // row 0, the name Ch4_BtnWidget_5 of the file-button holder is never reused.
            holder->setObjectName(r == 0 ? QStringLiteral("Ch%1_BtnWidget").arg(c + 1)
                                         : QStringLiteral("Ch%1_BtnWidget_%2").arg(c + 1).arg(n));
            QGridLayout *holderGrid = grid(holder, QStringLiteral("gridLayout_%1").arg(kHolderGridBase + n));
            holderGrid->setSpacing(0);
            holderGrid->setContentsMargins(0, 0, 0, 0);
            const int points = (r % 4 == 0 && c == 0) ? kFirstColumnPoints : kButtonPoints;
            QPushButton *button = sceneButton(holder, QStringLiteral("Mode%1").arg(n), points);
            // Equal minimum and maximum fix each scene button at 90 by 40.
            button->setMinimumSize(QSize(kButtonWidth, kButtonHeight));
            button->setMaximumSize(QSize(kButtonWidth, kButtonHeight));
            holderGrid->addWidget(button, 0, 0, 1, 1);
            rowGrid->addWidget(holder, 0, c, 1, 1);
            holders[n - 1] = holder;
            holderGrids[n - 1] = holderGrid;
            modeButtons[n - 1] = button;
        }
        verticalLayout->addWidget(row);
    }

    gridLayout->addLayout(verticalLayout, 0, 0, 1, 1);
    gridLayout_2->addWidget(scrollArea, 0, 0, 1, 1);
    // Spare height is shared 8 to 2 between the scroll area and the file-button row.
    gridLayout_2->setRowStretch(0, 8);
    gridLayout_2->setRowStretch(1, 2);
    gridLayout_3->addLayout(gridLayout_2, 0, 0, 1, 1);
    gridLayout_4->addWidget(frame_content, 0, 0, 1, 1);

    // retranslateUi reads modeButtons, so it must follow the loop; connectSlotsByName comes last,
    // when every object already has its final name.
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_Load_Save::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("Load_Save", "Dialog"));
    Mode_PC->setText(QCoreApplication::translate("Load_Save", "上传到PC"));
    // Scene 1's source text has a line break between the word and the number, so its translation
    // key differs from the pattern the loop builds for scenes 2 to 100.
    modeButtons[0]->setText(QCoreApplication::translate("Load_Save", "模式\n1"));
    for (int n = 2; n <= SceneCount; ++n) {
        // translate takes a const char *, so the key is built as a QString, encoded to UTF-8 and
        // kept alive in source until the call returns; scene 7's key is the word followed directly
        // by 7.
        const QByteArray source = QStringLiteral("模式%1").arg(n).toUtf8();
        modeButtons[n - 1]->setText(QCoreApplication::translate("Load_Save", source.constData()));
    }
}
