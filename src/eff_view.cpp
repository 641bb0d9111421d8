// Effects page: construction, loading and refreshing from the store, console
// echoes and language. The edits are in eff_view_edits.cpp.
#include "eff_view.h"

#include "alldata.h"
#include "buildcodes.h"
#include "chartview.h"
#include "dcombobox.h"
#include "dlistview.h"
#include "dslider.h"
#include "fxblockedits.h"
#include "fxparams.h"
#include "fxreturnprofile.h"
#include "inputstrips.h"
#include "loadfxmode.h"
// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define EFF_VIEW_FORM_HEADER "ui_eff_view.h"
#include EFF_VIEW_FORM_HEADER

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalMapper>
#include <QTabWidget>
#include <QToolButton>

namespace {
using Spec = InputPageBase::SwitchSpec;
using Action = InputPageBase::SwitchAction;
using Look = InputPageBase::SwitchLook;
using Guard = InputPageBase::EchoGuard;

QString labelText(const char *source) { return QCoreApplication::translate("QLabel", source); }

constexpr int FirstPrePostId = 102;
constexpr int FirstShapeId = 120;

QVector<Spec> fxSwitches()
{
    QVector<Spec> s = {fxEqSwitch()};
    static const char *const prePost[12] = {
        "toolButton_auxiliary_Fader1", "toolButton_auxiliary_Fader2", "toolButton_auxiliary_Fader3",
        "toolButton_auxiliary_Fader4", "toolButton_auxiliary_Fader5", "toolButton_auxiliary_Fader6",
        "toolButton_auxiliary_Fader7", "toolButton_auxiliary_Fader8", "toolButton_auxiliary_Fader9",
        "toolButton_auxiliary_FaderA", "toolButton_auxiliary_FaderB", "toolButton_auxiliary_FaderC"};
    for (int i = 0; i < 12; ++i)
        s.append({FirstPrePostId + i, prePost[i], Action::Toggle, FxWord::AuxPrePost + i, 0, BuildCode::AuxPrePost, i,
                  false, Look::PrePost, nullptr, nullptr});
    appendFxShapeSwitches(s, FirstShapeId);
    return s;
}

// Exact: only for the shown return; None: for any return (the widgets show
// the shown one).
QVector<InputPageBase::EchoRow> fxEchoes()
{
    using B = InputPageBase;
    return {
        {ParamId::LowCutFreq, -1, Guard::Exact, B::EchoLowCutFreq},
        {ParamId::HighCutFreq, -1, Guard::Exact, B::EchoHighCutFreq},
        {ParamId::LowCutType, -1, Guard::Exact, B::EchoLowCutType},
        {ParamId::HighCutType, -1, Guard::Exact, B::EchoHighCutType},
        {ParamId::EqOn, -1, Guard::Exact, B::EchoEqOn},
        {ParamId::EqBand, -1, Guard::Exact, B::EchoEqBand},
        {ParamId::BandShape, -1, Guard::Exact, B::EchoBandShape},
        {ParamId::MainAssign, -1, Guard::Exact, EFF_View::EchoMainSend},
        {ParamId::AuxSend, -1, Guard::None, B::EchoAuxLevels},
        {ParamId::AuxPrePost, -1, Guard::None, B::EchoAuxPrePost},
        {ParamId::FxBlockOn, -1, Guard::Exact, EFF_View::EchoBlockOn},
        {ParamId::FxParam, -1, Guard::Exact, EFF_View::EchoBlocks},
        {ParamId::FootSwitch, -1, Guard::None, EFF_View::EchoFootSwitch},
        {MsgByte::Bulk, MsgByte::BulkFxMode, Guard::None, EFF_View::EchoFxCurve},
        {MsgByte::Bulk, ParamId::AuxSend, Guard::None, B::EchoAuxLevels},
    };
}

QVector<InputPageBase::TextEntry> fxTexts()
{
#define T(object, source) {object, QT_TRANSLATE_NOOP("QLabel", source)}
    return {
        T("pushButton_EQ", "均衡器"),        T("pushButton_send", "音量发送"),
        T("label_T_EQ", "均衡器"),           T("label_T_SEND", "音量派送"),
        T("label_T_AUX1", "辅助1："),        T("label_T_AUX2", "辅助2："),
        T("label_T_GAIN", "增益(dB)："),     T("label_T_FREQ", "频率(Hz)："),
        T("label_T_Q", "Q："),               T("toolButton_Save", "效果保存/调用"),
        T("label_FxMode_T", "效果模式"),     T("toolButton_ExpandA", "扩展A"),
        T("toolButton_ExpandB", "扩展B"),    T("label_T_AUX3", "辅助3："),
        T("label_T_AUX4", "辅助4："),        T("pushButton_Fx", "效果参数："),
        T("label_T_MAIN", "主输出："),       T("label_T_HPF", "高通："),
        T("label_T_LPF", "低通："),          T("label_FootSW", "脚踏开关："),
    };
#undef T
}

InputPageBase::Profile buildProfile()
{
    InputPageBase::Profile p;
    p.range = InputPageBase::ItemRange::FxReturn;
    p.readyAtStart = true;
    p.mirrorsPartner = false;
    p.relaysEveryEcho = false;
    setFxReturnNamesAndWords(p);
    p.switches = fxSwitches();
    p.echoes = fxEchoes();
    p.sections = {{"pushButton_EQ", nullptr}, {"pushButton_send", "frame_send"}, {"pushButton_Fx", "frame_limiter"}};
    p.lastSectionOnlyAtEnd = false;
    p.texts = fxTexts();
    return p;
}

// Factory preset names 1..20.
const char *const factoryNames[20] = {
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
constexpr int FactoryPresets = 20;
constexpr int UserPresets = 20;
}  // namespace

const InputPageBase::Profile &EFF_View::pageProfile()
{
    static const Profile profile = buildProfile();
    return profile;
}

EFF_View::EFF_View(Chartview *chartView, QWidget *parent)
    : FxPageBase(chartView, pageProfile(), parent), ui(new Ui_EFF_View)
{
    ui->setupUi(this);
    // Event filters, validators, the cut-type pop-ups, the switch group, the
    // AUX mapper, the section buttons, the scroll bar and the send dialogs.
    setupPage();

    for (QComboBox *combo : {ui->comboBox_FootSW, static_cast<QComboBox *>(ui->comboBox_Reverb),
                             static_cast<QComboBox *>(ui->comboBox_Mode)})
        installPopupList(combo, this);

    footSwitchNamesLow = QStringList{QStringLiteral("FX1"), QStringLiteral("FX2"), QStringLiteral("FX1 + FX2")};
    footSwitchNamesHigh = QStringList{QStringLiteral("FX3"), QStringLiteral("FX4"), QStringLiteral("FX3 + FX4")};

    // MAIN on its own id; the AUX rows also reach the base's send slot
    // through its mapper, so this one serves MAIN only.
    sendMapper = new QSignalMapper(this);
    sendMapper->setMapping(ui->horizontalSlider_MAIN_VOL_SEND, 0);
    connect(ui->horizontalSlider_MAIN_VOL_SEND, SIGNAL(valueChanged(int)), sendMapper, SLOT(map()));
    connect(sendMapper, &QSignalMapper::mappedInt, this, &EFF_View::allSliderSlot_Vol);

    wireBlocks();

    loadFxMode = new LoadFxMode(this);
    connect(loadFxMode, SIGNAL(CommunicationWrite(QByteArray, QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
    connect(loadFxMode, &LoadFxMode::SetFxIDText, this, &EFF_View::SetFxIDText);
    // An imported preset carries the return's EQ too: the whole return is
    // reloaded, not the blocks alone.
    connect(loadFxMode, &LoadFxMode::updateEffData, this, &EFF_View::reloadImported);

    // The preset dialog and the save menu did not exist when setupPage ran
    // the first re-labelling.
    RetranslateLabels();
}

EFF_View::~EFF_View() { delete ui; }

// ---- Store access ------------------------------------------------------------

FxReturnRecord *EFF_View::shownReturn() const { return Store::fxReturn(shownItem()); }

int EFF_View::fxIndex() const { return shownReturn() ? shownItem() - fx1Item : -1; }

const FxBlockPanel::Panel &EFF_View::blockPanel() const { return ui->fxPanel; }

// ---- Loading -------------------------------------------------------------------

void EFF_View::loadExtras()
{
    // The base has loaded the EQ, cut filters, AUX rows and switch looks.
    setReady(false);
    showFootSwitch();
    ui->tabWidget->setCurrentIndex(FxBlockPanel::DistortionTab);
    SetFxIDText();
    RefreshBlocks();
    showMainSend();
    ui->frame_send->setMinimumWidth(896);
    setReady(true);
}

void EFF_View::showFootSwitch()
{
    const int index = fxIndex();
    if (index < 0)
        return;
    const bool low = index <= 1;
    QComboBox *combo = ui->comboBox_FootSW;
    combo->clear();
    combo->addItems(low ? footSwitchNamesLow : footSwitchNamesHigh);
    // The assignment comes from the console: 1..3, anything else selects nothing.
    const int value = low ? footSwitch12 : footSwitch34;
    combo->setCurrentIndex(value >= 1 && value <= 3 ? value - 1 : -1);
}

void EFF_View::showMainSend()
{
    const int v = word(FxWord::MainSend);
    ui->horizontalSlider_MAIN_VOL_SEND->setValue(v);
    AllData::setLevelLabel(ui->label_MAIN_VOL_SEND, v);
}

void EFF_View::RefreshBlocks()
{
    FxBlockEdits::showBlocks(ui->fxPanel, fxWiring, shownReturn(), FxBlockEdits::UnknownType::Unchecked);
}

void EFF_View::onParamInit()
{
    if (!takesReportNow())
        return;
    const bool wasReady = isReady();
    setReady(false);
    RefreshBlocks();
    setReady(wasReady);
}

QString EFF_View::FactoryPresetName(int n)
{
    return labelText(n >= 1 && n <= FactoryPresets ? factoryNames[n - 1] : factoryNames[0]);
}

void EFF_View::SetFxIDText()
{
    if (!shownReturn())
        return;
    const int preset = byte(FxByte::Preset);
    // Presets 21..40 are the user's; anything else the console sends that is
    // no factory preset shows as the first one.
    if (preset > FactoryPresets && preset <= FactoryPresets + UserPresets)
        ui->toolButton_LoadMode->setText(labelText("用户 - %1").arg(preset - FactoryPresets));
    else
        ui->toolButton_LoadMode->setText(FactoryPresetName(preset));
}

void EFF_View::RefreshCurve()
{
    if (!shownReturn())
        return;
    InputPageBase::RefreshCurve();
    SetFxIDText();
}

// ---- Console echoes --------------------------------------------------------------

void EFF_View::applyEcho(int action, int item, int sub)
{
    switch (action) {
    case EchoMainSend:
        showMainSend();
        break;
    case EchoBlockOn:
        // The block comes from the console: only the five blocks.
        FxBlockEdits::showBlockSwitch(ui->fxPanel, shownReturn(), sub);
        break;
    case EchoBlocks:
        RefreshBlocks();
        break;
    case EchoFootSwitch:
        showFootSwitch();
        break;
    case EchoFxCurve:
        RefreshCurve();
        break;
    default:
        InputPageBase::applyEcho(action, item, sub);
        break;
    }
}

// ---- Language ----------------------------------------------------------------------

void EFF_View::retranslateExtras()
{
    FxBlockEdits::showBlockSwitches(ui->fxPanel, shownReturn());
    if (loadFxMode)
        loadFxMode->RetranslateLabels();
    BuildSaveMenu();
    SetFxIDText();
    // "FxSave/Load" is wider than its 100-px button.
    InputStrips::fitButtonText(ui->toolButton_Save);
}

void EFF_View::BuildSaveMenu()
{
    buildSaveMenu(ui->toolButton_Save, UserPresets,
                  {{QT_TRANSLATE_NOOP("QLabel", "导出到电脑"), ExportId}, {QT_TRANSLATE_NOOP("QLabel", "导入到设备"), ImportId}});
}
