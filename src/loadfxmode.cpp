#include "loadfxmode.h"

#include "alldata.h"
#include "buildcodes.h"
#include "communicationexecute.h"
#include "questionguard.h"
#include "uiservices.h"
#define LOADFXMODE_FORM_HEADER "ui_loadfxmode.h"
#include LOADFXMODE_FORM_HEADER

#include <QCloseEvent>
#include <QGroupBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QShowEvent>

namespace {
QString labelText(const char *source) { return QCoreApplication::translate("QLabel", source); }

// Texts of the factory buttons after re-labelling (the page's caption names).
const char *const factoryTexts[Ui_LoadFxMode::FactoryCount] = {
    QT_TRANSLATE_NOOP("QLabel", "房间 1"),        QT_TRANSLATE_NOOP("QLabel", "房间 2"),
    QT_TRANSLATE_NOOP("QLabel", "小房间 1"),      QT_TRANSLATE_NOOP("QLabel", "小房间 2"),
    QT_TRANSLATE_NOOP("QLabel", "大房间"),        QT_TRANSLATE_NOOP("QLabel", "厅堂 1"),
    QT_TRANSLATE_NOOP("QLabel", "厅堂 2"),        QT_TRANSLATE_NOOP("QLabel", "厅堂 3"),
    QT_TRANSLATE_NOOP("QLabel", "混响+延时 1"),   QT_TRANSLATE_NOOP("QLabel", "混响+延时 2"),
    QT_TRANSLATE_NOOP("QLabel", "混响+延时 3"),   QT_TRANSLATE_NOOP("QLabel", "混响+延时 4"),
    QT_TRANSLATE_NOOP("QLabel", "混响+延时 5"),   QT_TRANSLATE_NOOP("QLabel", "混响+延时 6"),
    QT_TRANSLATE_NOOP("QLabel", "双延时+混响 1"), QT_TRANSLATE_NOOP("QLabel", "双延时+混响 2"),
    QT_TRANSLATE_NOOP("QLabel", "双延时+混响 3"), QT_TRANSLATE_NOOP("QLabel", "专业"),
    QT_TRANSLATE_NOOP("QLabel", "实力"),          QT_TRANSLATE_NOOP("QLabel", "会议"),
};

constexpr char HighlightSheet[] =
    "QPushButton{   border: 1px solid rgb(40,40,40);   border-radius: 3px;   color: rgb(255,127,39);   "
    "background-color: rgba(83, 26, 26,0);}QPushButton:hover{   color: rgb(255,255,255);}QPushButton:pressed{   "
    "border: 1px solid rgb(180,180,180);}";

constexpr char FileFilter[] = QT_TRANSLATE_NOOP("LoadFxMode", "Text Files(*.fx)");
}  // namespace

LoadFxMode::LoadFxMode(QWidget *parent) : QDialog(parent), ui(new Ui_LoadFxMode)
{
    // Before the children: changing the flags later restyles every one of them.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    for (int i = 0; i < Ui_LoadFxMode::PresetCount; ++i)
        connect(ui->presets[i], &QPushButton::clicked, ui->presets[i], [this, i] { Mode(i); });
    connect(ui->Mode_PC, &QPushButton::clicked, this, &LoadFxMode::DownloadFromPC);
}

LoadFxMode::~LoadFxMode() { delete ui; }

bool LoadFxMode::linkOpen() { return communication::CommunicationExecute::instance()->isOpen(); }

QPushButton *LoadFxMode::PresetButton(int index) const
{
    return index >= 0 && index < Ui_LoadFxMode::PresetCount ? ui->presets[index] : nullptr;
}

void LoadFxMode::RetranslateLabels()
{
    setWindowTitle(labelText("效果模式"));
    ui->groupBox_2->setTitle(labelText("预置模式调用"));
    ui->groupBox->setTitle(labelText("用户模式调用"));
    for (int i = 0; i < Ui_LoadFxMode::PresetCount; ++i)
        ui->presets[i]->setText(i < Ui_LoadFxMode::FactoryCount
                                    ? labelText(factoryTexts[i])
                                    : labelText("用户 - %1").arg(i - Ui_LoadFxMode::FactoryCount + 1));
    ui->Mode_PC->setText(labelText("从电脑导入"));
}

bool LoadFxMode::sendFrame(int code, int channel)
{
    const BuiltFrame built = AllData::buildFrame(Side::Console, code, channel, -1, -1);
    if (built.isEmpty())
        return false;
    emit CommunicationWrite(built.check, built.frame);
    return true;
}

void LoadFxMode::Mode(int index)
{
    if (index < 0 || index >= Ui_LoadFxMode::PresetCount)
        return;
    // The dialog is a wait: the connection may have ended, or another return
    // been shown, since it opened. The link comes first: a loss also resets
    // selectedItem, and however the link went the user is told why.
    const QuestionGuard now(nullptr, selectedItem);
    const QuestionGuard &opened = m_opened ? *m_opened : now;
    if (!opened.linkKept()) {
        UiServices::instance()->warning(this, ModelTitle, labelText("请先连接到设备!"));
        close();
        return;
    }
    if (!opened.holds(nullptr, selectedItem)) {
        close();
        return;
    }
    // selectedItem may name any item (a DCA group, an output): only an
    // effect return of the model has a preset byte.
    FxReturnRecord *fx = Store::fxReturn(selectedItem);
    if (!fx)
        return;
    fx->byte(FxByte::Preset) = uint8_t(index + 1);
    const bool sent = sendFrame(BuildCode::FxPreset, selectedItem);
    emit SetFxIDText();
    m_shown = false;
    if (sent)
        UiServices::instance()->about(nullptr, ModelTitle, labelText("调用完成!"));
    close();
}

void LoadFxMode::DownloadFromPC()
{
    importPresetFile(this, "LoadFxMode");
    close();
}

bool LoadFxMode::importPresetFile(QWidget *boxParent, const char *filterContext)
{
    if (!Store::isFxItem(selectedItem))
        return false;
    UiServices *services = UiServices::instance();
    if (!linkOpen()) {
        services->warning(boxParent, ModelTitle, labelText("请先连接到设备!"));
        return false;
    }
    // The file dialog runs an event loop: the preset goes to the return and
    // over the link it was chosen for, or nowhere.
    const QuestionGuard guard(nullptr, selectedItem);
    const QString path = services->getOpenFileName(boxParent, labelText("打开数据"), QStringLiteral("Data"),
                                                   QCoreApplication::translate(filterContext, FileFilter));
    if (path.isEmpty())
        return false;
    if (!guard.linkKept()) {
        services->warning(boxParent, ModelTitle, labelText("请先连接到设备!"));
        return false;
    }
    if (!guard.holds(nullptr, selectedItem))
        return false;  // another return shown, or a unit entered
    // The codec checks size and markers and writes nothing on refusal.
    if (!AllData::readFxPresetFile(path)) {
        services->information(boxParent, ModelTitle, labelText(SceneCodec::DataErrorText));
        return false;
    }
    emit updateEffData();
    const bool data = sendFrame(BuildCode::FxData, selectedItem);
    const bool mode = data && sendFrame(BuildCode::FxMode, selectedItem);
    if (mode)
        services->about(nullptr, ModelTitle, labelText(SceneCodec::LoadDoneText));
    return mode;
}

void LoadFxMode::HighlightCurrent()
{
    if (!m_shown)
        return;
    const FxReturnRecord *fx = Store::fxReturn(selectedItem);
    if (!fx)
        return;
    const int preset = fx->byte(FxByte::Preset);
    if (preset < 1 || preset > Ui_LoadFxMode::PresetCount)
        return;
    if (QPushButton *old = PresetButton(m_highlighted - 1))
        old->setStyleSheet(QString());
    m_highlighted = preset;
    PresetButton(preset - 1)->setStyleSheet(QLatin1String(HighlightSheet));
}

void LoadFxMode::closeEvent(QCloseEvent *event)
{
    m_shown = false;
    m_opened.reset();
    event->accept();
}

void LoadFxMode::showEvent(QShowEvent *)
{
    m_shown = true;
    m_opened.emplace(nullptr, selectedItem);
    HighlightCurrent();
}
