// Builds the LoadFxMode dialog in code: a fixed 555 by 400 dark box stacking two group boxes, each
// with four rows of five fixed-size buttons, above a bordered strip holding the wide Mode_PC
// import button. The table presetSpecs pairs each button's object name with its untranslated
// caption. setupUi walks that table to create and name the buttons and stores them in presets by
// table index, and retranslateUi walks it again to set their texts, so setupUi must run first.
// Both style sheets select widgets by object name, so renaming the dialog or the import holder
// drops their rules.
#define LOADFXMODE_FORM_HEADER "ui_loadfxmode.h"
#include LOADFXMODE_FORM_HEADER

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr char Context[] = "LoadFxMode";

// The QDialog#LoadFxMode rule matches only while the dialog is named LoadFxMode. Group box titles
// sit in the top margin, 15 px from the left edge. The button rules reach every button, Mode_PC
// included.
inline constexpr char DialogSheet[] =
    "QDialog#LoadFxMode{\n\nbackground-color: rgb(50, 50, 50);\n\n\n}\nQGroupBox {\n   color: rgb(239, 239, 28);\n"
    "   font-weight: Bold ;\n   border-width:3px;   \n   border-style:solid;\n   border-radius:6px;\n"
    "   margin-top: 8px; \n    background-color: rgb(50,50,50);\n\tborder:2px solid rgb(100,100,100);\n}\n"
    "QGroupBox::title {\n     subcontrol-origin: margin;\n     subcontrol-position: top left;\n      left:15px; \n"
    "     margin-top:3px;   \n     margin-left: 0px;\n     padding:0 1px; \n     color: rgb(185, 107, 28);\n}\n\n"
    "QPushButton\n{\n    border: 1px solid rgb(40,40,40);\n    border-radius: 3px;\n    color: rgb(150,150,150);\n"
    "    background-color: rgba(83, 26, 26,0);\n}\nQPushButton:hover\n{\n    color: rgb(255,255,255);\n}\n"
    "QPushButton:pressed\n{\n    border: 1px solid rgb(180,180,180);\n}\n";
// Selected by object name, so the rounded border belongs to the holder and not to Mode_PC inside
// it.
inline constexpr char ImportFrameSheet[] =
    "QWidget#Ch4_BtnWidget_9\n{\n    border: 3px solid rgb(100,100,100);\n    border-radius: 6px;\n"
    "    background-color: rgba(50, 50, 50,0);\n}\n";

// name becomes the button's object name and text is the source string passed to translate; both
// point at literals, so the pointers returned by presetName and presetFormText never dangle.
struct PresetSpec {
    const char *name;
    const char *text;
};
// Order matters: setupUi places entry g * FactoryCount + r * 5 + c at row r, column c of box g,
// and retranslateUi sets presets[i] from entry i.
const PresetSpec presetSpecs[Ui_LoadFxMode::PresetCount] = {
    {"Pre_Room_1", "房间1"},           {"Pre_Room2", "房间2"},
    {"Pre_Small_Room_1", "小房间1"},   {"Pre_Small_Room_2", "小房间2"},
    {"Pre_Big_Room", "大房间"},        {"Pre_Hall_1", "厅堂1"},
    {"Pre_Hall_2", "厅堂2"},           {"Pre_Hall3", "厅堂3"},
    {"Pre_Rev_Delay_1", "混响+延时 1"}, {"Pre_Rev_Delay_2", "混响+延时 2"},
    {"Pre_Rev_Delay_3", "混响+延时 3"}, {"Pre_Rev_Delay_4", "混响+延时 4"},
    {"Pre_Rev_Delay_5", "混响+延时 5"}, {"Pre_Rev_Delay_6", "混响+延时 6"},
    {"Pre_S_Delay_Rev_1", "S Delay+REV 1"}, {"Pre_S_Delay_Rev_2", "双延时+混响 2"},
    {"Pre_S_Delay_Rev_3", "双延时+混响 3"}, {"Pre_Professional", "专业"},
    {"Pre_Strength", "实力"},          {"Pre_Meeting", "会议"},
    {"Mode1", "模式1"},   {"Mode2", "模式2"},   {"Mode3", "模式3"},   {"Mode4", "模式4"},
    {"Mode5", "模式5"},   {"Mode6", "模式6"},   {"Mode7", "模式7"},   {"Mode8", "模式8"},
    {"Mode9", "模式9"},   {"Mode10", "模式10"}, {"Mode11", "模式11"}, {"Mode12", "模式12"},
    {"Mode13", "模式13"}, {"Mode14", "模式14"}, {"Mode15", "模式15"}, {"Mode16", "模式16"},
    {"Mode17", "模式17"}, {"Mode18", "模式18"}, {"Mode19", "模式19"}, {"Mode20", "模式20"},
};
// Entries 0 to 3 name the rows of groupBox_2 and entries 4 to 7 those of groupBox, matching rows[g
// * 4 + r].
const char *const rowNames[8] = {"horizontalLayout_5", "horizontalLayout_6", "horizontalLayout_7",
                                 "horizontalLayout_8", "horizontalLayout",   "horizontalLayout_2",
                                 "horizontalLayout_3", "horizontalLayout_4"};

QFont buttonFont()
{
    QFont f;
    f.setFamily(QString::fromUtf8("微软雅黑"));
    f.setPointSize(10);
    return f;
}
}  // namespace

// Reads only the table, not the widgets, so it works before setupUi; an out-of-range index gives
// nullptr.
const char *Ui_LoadFxMode::presetName(int index)
{
    return index >= 0 && index < PresetCount ? presetSpecs[index].name : nullptr;
}

const char *Ui_LoadFxMode::presetFormText(int index)
{
    return index >= 0 && index < PresetCount ? presetSpecs[index].text : nullptr;
}

void Ui_LoadFxMode::setupUi(QDialog *LoadFxMode)
{
    // A caller's name is kept, and only an unnamed dialog gets LoadFxMode, the name DialogSheet's
    // first rule selects.
    if (LoadFxMode->objectName().isEmpty())
        LoadFxMode->setObjectName(QStringLiteral("LoadFxMode"));
    LoadFxMode->resize(555, 400);
    LoadFxMode->setMinimumSize(555, 400);
    LoadFxMode->setMaximumSize(555, 400);
    LoadFxMode->setStyleSheet(QString::fromUtf8(DialogSheet));
    verticalLayout_4 = new QVBoxLayout(LoadFxMode);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setContentsMargins(5, 5, 5, 5);

    QFont boxFont;
    boxFont.setPointSize(11);
    boxFont.setBold(true);
    boxFont.setWeight(75);
    // Pointers to the member pointers let one loop fill named members: g = 0 sets groupBox_2 and
    // verticalLayout_3, and g = 1 sets groupBox and verticalLayout.
    QGroupBox **boxes[2] = {&groupBox_2, &groupBox};
    QVBoxLayout **boxLayouts[2] = {&verticalLayout_3, &verticalLayout};
    const char *boxNames[2] = {"groupBox_2", "groupBox"};
    const char *boxLayoutNames[2] = {"verticalLayout_3", "verticalLayout"};
    for (int g = 0; g < 2; ++g) {
        QGroupBox *box = new QGroupBox(LoadFxMode);
        *boxes[g] = box;
        box->setObjectName(QLatin1String(boxNames[g]));
        box->setFont(boxFont);
        QVBoxLayout *column = new QVBoxLayout(box);
        *boxLayouts[g] = column;
        column->setObjectName(QLatin1String(boxLayoutNames[g]));
        column->setSpacing(0);
        column->setContentsMargins(2, 5, 2, 2);
        for (int r = 0; r < 4; ++r) {
            QHBoxLayout *row = new QHBoxLayout();
            row->setObjectName(QLatin1String(rowNames[g * 4 + r]));
            rows[g * 4 + r] = row;
            for (int c = 0; c < 5; ++c) {
                // r * 5 + c runs from 0 to 19 within a box; for g = 0, r = 2, c = 3 the index is
                // 13, which is Pre_Rev_Delay_6.
                const int index = g * FactoryCount + r * 5 + c;
                auto *b = new QPushButton(box);
                b->setObjectName(QLatin1String(presetSpecs[index].name));
                b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
                b->setMinimumSize(100, 30);
                b->setMaximumSize(100, 30);
                b->setFont(buttonFont());
                b->setStyleSheet(QString());
                presets[index] = b;
                row->addWidget(b);
            }
            column->addLayout(row);
        }
        verticalLayout_4->addWidget(box);
    }

    Ch4_BtnWidget_9 = new QWidget(LoadFxMode);
    Ch4_BtnWidget_9->setObjectName(QStringLiteral("Ch4_BtnWidget_9"));
    // The strip is at least 68 by 35 and at most 40 tall, with no width limit, so it stretches
    // across the dialog.
    Ch4_BtnWidget_9->setMinimumSize(68, 35);
    Ch4_BtnWidget_9->setMaximumSize(16777215, 40);
    Ch4_BtnWidget_9->setStyleSheet(QLatin1String(ImportFrameSheet));
    verticalLayout_2 = new QVBoxLayout(Ch4_BtnWidget_9);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(2);
    verticalLayout_2->setContentsMargins(2, 2, 2, 2);
    Mode_PC = new QPushButton(Ch4_BtnWidget_9);
    Mode_PC->setObjectName(QStringLiteral("Mode_PC"));
    Mode_PC->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Only a minimum is set, so the button widens with the strip.
    Mode_PC->setMinimumSize(68, 30);
    Mode_PC->setFont(buttonFont());
    Mode_PC->setStyleSheet(QString());
    verticalLayout_2->addWidget(Mode_PC);
    verticalLayout_4->addWidget(Ch4_BtnWidget_9);

    // retranslateUi reads presets and Mode_PC, so it must follow their creation.
    retranslateUi(LoadFxMode);
    QMetaObject::connectSlotsByName(LoadFxMode);
}

void Ui_LoadFxMode::retranslateUi(QDialog *LoadFxMode)
{
    // Binds Context so every lookup below shares the LoadFxMode translation context.
    auto tr = [](const char *s) { return QCoreApplication::translate(Context, s); };
    LoadFxMode->setWindowTitle(tr("Dialog"));
    groupBox_2->setTitle(tr("预置模式调用"));
    groupBox->setTitle(tr("用户模式调用"));
    // presets[i] and presetSpecs[i] share an index, so each button gets its own entry's text.
    for (int i = 0; i < PresetCount; ++i)
        presets[i]->setText(tr(presetSpecs[i].text));
    Mode_PC->setText(tr("从电脑导入"));
}
