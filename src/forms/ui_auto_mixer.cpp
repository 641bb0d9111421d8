// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define AUTO_MIXER_FORM_HEADER "ui_auto_mixer.h"
#include AUTO_MIXER_FORM_HEADER

#include "automixersheets.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QScrollArea>
#include <QToolButton>

namespace {
// Translation context for every text of this form; tr below passes it to
// QCoreApplication::translate.
constexpr char Context[] = "Auto_Mixer";

using ButtonMember = QToolButton *Ui_Auto_Mixer::*;
#define M(n) &Ui_Auto_Mixer::toolButton_Mix##n
// Pointers to the 32 mix button members in button order, so setupUi and mixButton can reach a
// named member by index k.
const ButtonMember mixMembers[Ui_Auto_Mixer::MixButtons] = {
    M(1),  M(2),  M(3),  M(4),  M(5),  M(6),  M(7),  M(8),  M(9),  M(10), M(11), M(12), M(13), M(14), M(15), M(16),
    M(17), M(18), M(19), M(20), M(21), M(22), M(23), M(24), M(25), M(26), M(27), M(28), M(29), M(30), M(31), M(32)};
#undef M

// Slot buttons: six columns; a group's sixteen buttons fill two rows of six
// and the first four columns of a third. Group Y lies 240 pixels lower.
constexpr int Columns = 6;
constexpr int ColumnX[Columns] = {60, 180, 300, 420, 540, 660};
constexpr int GroupTop[2] = {70, 310};
constexpr int RowStep = 60;
constexpr int ButtonWidth = 100;
constexpr int ButtonHeight = 40;

// Maps a button index to its slot: the group picks the top, the index within the group picks the
// column and row. With sixteen buttons a group, k = 15 gives group 0, column 3, row 2, so x 420
// and y 70 + 2·60 = 190; k = 21 gives group 1, column 5, row 0, so x 660 and y 310.
QRect mixGeometry(int k)
{
    const int group = k / Ui_Auto_Mixer::ButtonsPerGroup;
    const int inGroup = k % Ui_Auto_Mixer::ButtonsPerGroup;
    return QRect(ColumnX[inGroup % Columns], GroupTop[group] + RowStep * (inGroup / Columns), ButtonWidth,
                 ButtonHeight);
}

// Group caption at x 60, 100 by 40 pixels, 18-point and centred; its text comes later, from
// retranslateUi.
QLabel *groupLabel(QDialog *parent, const char *name, int y)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(QRect(60, y, 100, 40));
    QFont font;
    font.setPointSize(18);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A bare button with name and geometry only; callers add any sheet, and retranslateUi sets the
// text.
QToolButton *button(QDialog *parent, const QString &name, const QRect &geometry)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    return b;
}

// Shadows QObject::tr inside this file so each text is looked up under this form's context.
QString tr(const char *source) { return QCoreApplication::translate(Context, source); }
}  // namespace

void Ui_Auto_Mixer::setupUi(QDialog *Auto_Mixer)
{
    // Keeps a name the caller already gave the dialog.
    if (Auto_Mixer->objectName().isEmpty())
        Auto_Mixer->setObjectName(QStringLiteral("Auto_Mixer"));
    Auto_Mixer->resize(1058, 490);
    Auto_Mixer->setMinimumSize(519, 0);
    Auto_Mixer->setStyleSheet(QLatin1String(AutoMixerSheet::DialogSheet));

    label = groupLabel(Auto_Mixer, "label", 10);
    label_2 = groupLabel(Auto_Mixer, "label_2", 250);

    // Writes each new button through its member pointer; object names count from 1, so index 0 is
    // toolButton_Mix1.
    for (int k = 0; k < MixButtons; ++k)
        this->*mixMembers[k] = button(Auto_Mixer, QStringLiteral("toolButton_Mix%1").arg(k + 1), mixGeometry(k));

    toolButton_Clear_X = button(Auto_Mixer, QStringLiteral("toolButton_Clear_X"), QRect(660, 190, 100, 40));
    toolButton_Clear_X->setStyleSheet(QLatin1String(AutoMixerSheet::ClearSheet));
    toolButton_Clear_Y = button(Auto_Mixer, QStringLiteral("toolButton_Clear_Y"), QRect(660, 430, 100, 40));
    toolButton_Clear_Y->setStyleSheet(QLatin1String(AutoMixerSheet::ClearSheet));
    toolButton_Switch = button(Auto_Mixer, QStringLiteral("toolButton_Switch"), QRect(790, 10, 100, 40));

    scrollArea = new QScrollArea(Auto_Mixer);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setGeometry(QRect(790, 70, 251, 321));
    scrollArea->setStyleSheet(QLatin1String(AutoMixerSheet::ScrollAreaSheet));
    scrollArea->setWidgetResizable(true);
    // Made without parent; setWidget on the line below gives the scroll area ownership of it.
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 251, 321));
    scrollArea->setWidget(scrollAreaWidgetContents);  // placed first: its children are styled once, where they stay
    gridLayout = new QGridLayout(scrollAreaWidgetContents);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(3, 3, 3, 3);
    listWidget_CH = new QListWidget(scrollAreaWidgetContents);
    listWidget_CH->setObjectName(QStringLiteral("listWidget_CH"));
    listWidget_CH->setStyleSheet(QLatin1String(AutoMixerSheet::ListSheet));
    gridLayout->addWidget(listWidget_CH, 0, 0, 1, 1);

    // Needs every labelled widget built first, since it dereferences them all.
    retranslateUi(Auto_Mixer);
    // Run last: it matches slots to children by object name, so every name must already be set.
    QMetaObject::connectSlotsByName(Auto_Mixer);
}

void Ui_Auto_Mixer::retranslateUi(QDialog *Auto_Mixer)
{
    Auto_Mixer->setWindowTitle(tr("Dialog"));
    label->setText(tr("X:"));
    label_2->setText(tr("Y:"));
    // Every mix button gets the same text.
    for (int k = 0; k < MixButtons; ++k)
        mixButton(k)->setText(tr("X"));
    toolButton_Clear_X->setText(tr("Clear"));
    toolButton_Clear_Y->setText(tr("Clear"));
    toolButton_Switch->setText(tr("关闭"));
}

// Returns nullptr for an index outside 0..MixButtons-1, so callers must check the result.
QToolButton *Ui_Auto_Mixer::mixButton(int k) const
{
    return k >= 0 && k < MixButtons ? this->*mixMembers[k] : nullptr;
}
