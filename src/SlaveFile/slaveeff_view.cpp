// Expander effects page: construction, loading, the unit's reports, the sends
// to the unit's outputs, the effect blocks and the user presets. The EQ and
// cut filters are the input pages' machinery over the unit's return record.
#include "slaveeff_view.h"

#include "alldata.h"
#include "buildcodes.h"
#include "chartview.h"
#include "dcombobox.h"
#include "debuglog.h"
#include "dlistview.h"
#include "dslider.h"
#include "fxblockedits.h"
#include "fxparams.h"
#include "fxreturnprofile.h"
#include "questionguard.h"
#include "slavesend.h"
#include "uiservices.h"
// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define SLAVE_EFF_VIEW_FORM_HEADER "ui_slaveeff_view.h"
#include SLAVE_EFF_VIEW_FORM_HEADER

#include <QCoreApplication>
#include <QLabel>
#include <QSignalMapper>
#include <QTabWidget>
#include <QToolButton>

namespace {
using Guard = InputPageBase::EchoGuard;

QString labelText(const char *source) { return QCoreApplication::translate("QLabel", source); }

constexpr int FirstShapeId = 108;
constexpr int UserPresetCount = 20;
constexpr int SendCount = Ui_SlaveEFF_View::SendCount;

const char PflOn[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(255,255,255);    "
    "background-color: rgb(160,160,50);}QToolButton:hover{    background-color: rgb(180, 180, 56);}"
    "QToolButton:pressed{    background-color: rgb(180, 180, 56);}";
const char PflOff[] =
    "QToolButton{    border: 1px solid rgb(40,40,40);    border-radius: 3px;    color: rgb(150,150,150);    "
    "background-color: rgba(83, 26, 26,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";

// Exact: only for the shown return; None: for either return (the widgets
// show the shown one, read from the store).
QVector<InputPageBase::EchoRow> unitFxEchoes()
{
    using B = InputPageBase;
    using P = SlaveEffViewBase;
    return {
        {ParamId::Pfl, -1, Guard::None, P::EchoPfl},
        {ParamId::LowCutFreq, -1, Guard::Exact, B::EchoLowCutFreq},
        {ParamId::HighCutFreq, -1, Guard::Exact, B::EchoHighCutFreq},
        {ParamId::LowCutType, -1, Guard::None, B::EchoLowCutType},
        {ParamId::HighCutType, -1, Guard::None, B::EchoHighCutType},
        {ParamId::EqOn, -1, Guard::None, B::EchoEqOn},
        {ParamId::EqBand, -1, Guard::Exact, B::EchoEqBand},
        {ParamId::BandShape, -1, Guard::Exact, B::EchoBandShape},
        {ParamId::OutAssign, -1, Guard::None, P::EchoSends},
        {ParamId::FxBlockOn, -1, Guard::Exact, P::EchoBlockOn},
        {ParamId::FxParam, -1, Guard::Exact, P::EchoBlocks},
        // No unit message carries the filter+EQ block (a unit's wrapped F2 is its dump or its fader
        // block): kept so the page takes a block as the console's pages do; only tests reach it.
        {MsgByte::Bulk, MsgByte::BulkFxMode, Guard::None, P::EchoFxCurve},
    };
}

InputPageBase::Profile buildProfile(int unit)
{
    InputPageBase::Profile p;
    p.range = InputPageBase::ItemRange::UnitFxReturn;
    p.unit = unit;
    p.bridgeDialogs = false;
    p.readyAtStart = true;
    setFxReturnNamesAndWords(p);
    p.names.expandA = nullptr;
    p.names.expandB = nullptr;
    p.switches = {fxEqSwitch()};
    appendFxShapeSwitches(p.switches, FirstShapeId);
    p.echoes = unitFxEchoes();
#define T(object, source) {object, QT_TRANSLATE_NOOP("QLabel", source)}
    p.texts = {
        T("label_T_SEND", "音量发送"),   T("toolButton_ToPFLS_SW", "从机监听"), T("toolButton_Expand", "扩展"),
        T("label_T_EQ", "均衡器"),       T("label_T_GAIN", "增益(dB)："),      T("label_T_FREQ", "频率(Hz)："),
        T("label_T_Q", "Q："),           T("toolButton_Save", "效果保存"),      T("label_FxMode_T", "效果模式"),
        T("label_T_HPF", "高通："),      T("label_T_LPF", "低通："),
    };
#undef T
    return p;
}
}  // namespace

SlaveEffViewBase::SlaveEffViewBase(int unit, SlaveSendBase *sendDialog, Chartview *chartView, QWidget *parent)
    : FxPageBase(chartView, buildProfile(unit), parent), ui(new Ui_SlaveEFF_View), m_sendDialog(sendDialog)
{
    ui->setupUi(this);
    // Event filters, validators, the cut-type pop-ups and the EQ switch group.
    setupPage();

    for (DComboBox *combo : {ui->comboBox_Reverb, ui->comboBox_Mode, ui->comboBox_UserMode})
        installPopupList(combo, this);

    sendMapper = new QSignalMapper(this);
    for (int n = 0; n < SendCount; ++n) {
        sendMapper->setMapping(ui->sendRows[n].slider, n);
        connect(ui->sendRows[n].slider, SIGNAL(valueChanged(int)), sendMapper, SLOT(map()));
    }
    connect(sendMapper, &QSignalMapper::mappedInt, this, &SlaveEffViewBase::allSliderSlot_Vol);

    wireBlocks();

    // The send dialog lives with the page and hears every report.
    m_sendDialog->setParent(this, m_sendDialog->windowFlags());
    connect(m_sendDialog, SIGNAL(CommunicationWrite(QByteArray, QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
    connect(this, SIGNAL(synchronized(int, int, int, int)), m_sendDialog, SLOT(setSynchronized(int, int, int, int)));

    ui->toolButton_ToPFLS_SW->hide();
    ui->toolButton_Expand->hide();

    // The save menu did not exist when setupPage ran the first re-labelling.
    RetranslateLabels();
}

SlaveEffViewBase::~SlaveEffViewBase() { delete ui; }

// ---- Store access ----------------------------------------------------------------

FxReturnRecord *SlaveEffViewBase::shownReturn() const { return Store::unitFxReturn(unit(), shownItem()); }

int SlaveEffViewBase::fxIndex() const { return shownReturn() ? shownItem() - unitFx1Item : -1; }

const FxBlockPanel::Panel &SlaveEffViewBase::blockPanel() const { return ui->fxPanel; }

// ---- Loading -----------------------------------------------------------------------

void SlaveEffViewBase::LoadItem(int item)
{
    if (!acceptsItem(item)) {
        // Another unit item: the page stays as it was and keeps taking edits.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    LoadChannel(item);
}

void SlaveEffViewBase::loadExtras()
{
    // The base has loaded the EQ, the cut filters and the switch looks.
    setReady(false);
    ui->tabWidget->setCurrentIndex(FxBlockPanel::DistortionTab);
    showTitle();
    ReloadFxParams();
    showSends();
    showPfl();
    setReady(true);
}

void SlaveEffViewBase::showSends()
{
    for (int n = 0; n < SendCount; ++n) {
        const int v = word(FxWord::OutSwitch + n);
        ui->sendRows[n].slider->setValue(v);
        AllData::setLevelLabel(ui->sendRows[n].readout, v);
    }
}

void SlaveEffViewBase::showTitle()
{
    // Before the first load the plain title with 0; a shown return keeps
    // its unit prefix through a language change.
    if (shownReturn())
        ui->label_title->setText(labelText("（从机）效果通道%1").arg(fxIndex() + 1));
    else
        ui->label_title->setText(labelText("效果通道%1").arg(0));
}

void SlaveEffViewBase::showPfl()
{
    ui->toolButton_ToPFLS_SW->setStyleSheet(QLatin1String(word(FxWord::Pfl) ? PflOn : PflOff));
}

void SlaveEffViewBase::ReloadFxParams()
{
    if (!shownReturn())
        return;
    const int preset = byte(FxByte::Preset);
    ui->comboBox_UserMode->setCurrentIndex(preset >= 1 && preset <= UserPresetCount ? preset - 1 : -1);
    // A type outside its table leaves the type buttons as they are.
    FxBlockEdits::showBlocks(ui->fxPanel, fxWiring, shownReturn(), FxBlockEdits::UnknownType::Unchanged);
}

void SlaveEffViewBase::onParamInit()
{
    if (!shownReturn() || !takesReportNow())
        return;
    const bool wasReady = isReady();
    setReady(false);
    ReloadFxParams();
    setReady(wasReady);
}

// ---- The unit's reports -------------------------------------------------------------------

void SlaveEffViewBase::setSynchronized(int type, int item, int sub, int value, int, int, int)
{
    VLOG(QStringLiteral("unit %1 effects report %2 %3 %4 %5").arg(unit()).arg(type).arg(item).arg(sub).arg(value));
    // The send dialog hears every report, whatever the page does with it.
    emit synchronized(type, item, sub, value);
    m_reportValue = value;
    InputPageBase::setSynchronized(type, item, sub);
}

void SlaveEffViewBase::applyEcho(int action, int item, int sub)
{
    switch (action) {
    case EchoPfl:
        showPfl();
        break;
    case EchoSends:
        showSends();
        break;
    case EchoBlockOn:
        // The look follows the report's value; the block comes from the console.
        if (sub >= 0 && sub < FxParams::BlockCount)
            AllData::setSwitchStyle(m_reportValue, ui->fxPanel.blockSwitch[sub]);
        break;
    case EchoBlocks:
        ReloadFxParams();
        break;
    case EchoFxCurve:
        RefreshCurve();
        break;
    default:
        InputPageBase::applyEcho(action, item, sub);
        break;
    }
}

// ---- Edits ---------------------------------------------------------------------------

void SlaveEffViewBase::allSliderSlot_Vol(int n)
{
    if (!canEdit() || !shownReturn() || n < 0 || n >= SendCount)
        return;
    const int v = ui->sendRows[n].slider->value();
    words().set(FxWord::OutSwitch + n, v);
    AllData::setLevelLabel(ui->sendRows[n].readout, v);
    sendFrame(BuildCode::OutSwitch, n, -1);
}

void SlaveEffViewBase::on_comboBox_UserMode_currentIndexChanged(int index)
{
    FxReturnRecord *fx = shownReturn();
    if (!canEdit() || !fx || index < 0 || index >= UserPresetCount)
        return;
    fx->byte(FxByte::Preset) = uint8_t(index + 1);
    sendFrame(BuildCode::FxPreset, -1, -1);
}

void SlaveEffViewBase::SaveMenu_slot(int num)
{
    // Stores the shown return's settings as user preset num in the unit.
    if (!shownReturn() || num < 1 || num > UserPresetCount || !unitAddressed() || !QuestionGuard::reaches(this, unit()))
        return;
    if (sendFrame(BuildCode::FxStorePreset, num, -1))
        UiServices::instance()->information(this, ModelTitle, labelText("效果模式保存完成!"));
}

void SlaveEffViewBase::on_toolButton_Expand_clicked()
{
    m_sendDialog->setWindowTitle(labelText("Bridge"));
    UiServices::instance()->execDialog(m_sendDialog);
}

void SlaveEffViewBase::on_toolButton_ToPFLS_SW_clicked()
{
    if (!canEdit() || !shownReturn())
        return;
    words().set(FxWord::Pfl, word(FxWord::Pfl) == 0 ? 127 : 0);
    showPfl();
    sendFrame(BuildCode::Pfl, -1, -1);
}

// ---- Language ---------------------------------------------------------------------------

void SlaveEffViewBase::retranslateExtras()
{
    showTitle();
    for (int n = 0; n < SendCount; ++n)
        ui->sendRows[n].caption->setText(labelText("输出") + QStringLiteral("%1：").arg(n + 1));
    FxBlockEdits::showBlockSwitches(ui->fxPanel, shownReturn());
    if (m_sendDialog)
        m_sendDialog->RetranslateLabels();
    BuildSaveMenu();
}

void SlaveEffViewBase::BuildSaveMenu() { buildSaveMenu(ui->toolButton_Save, UserPresetCount); }
