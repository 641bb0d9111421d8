#include "slaveinputview.h"

#include "alldata.h"
#include "buildcodes.h"
#include "chartview.h"
#include "containersheets.h"
#include "debuglog.h"
#include "dslider.h"
#include "inputprofiles.h"
#include "inputstrips.h"
#include "slaveA_InputView.h"
#include "slaveA_send.h"
#include "slaveB_InputView.h"
#include "slaveB_send.h"
#include "questionguard.h"
#include "store.h"
#include "stylesheets.h"
#include "uiservices.h"
// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define SLAVEINPUTVIEW_FORM_HEADER "ui_slaveinputview.h"
#include SLAVEINPUTVIEW_FORM_HEADER

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {
using Guard = InputPageBase::EchoGuard;

QString labelText(const char *source) { return QCoreApplication::translate("QLabel", source); }

// What differs between the two units besides their tables.
struct UnitTexts {
    const char *dialogTitle;  // window title of the unit's send dialog
    const char *sendTitle;    // the dialog's title label
};
const UnitTexts unitTexts[2] = {
    {QT_TRANSLATE_NOOP("QLabel", "BridgeA"), QT_TRANSLATE_NOOP("QLabel", "派送到从机A")},
    {QT_TRANSLATE_NOOP("QLabel", "BridgeB"), QT_TRANSLATE_NOOP("QLabel", "派送到从机B")},
};
const UnitTexts &textsOf(int unit) { return unitTexts[unit == 2 ? 1 : 0]; }

#define C(source) QT_TRANSLATE_NOOP("QLabel", source)
#define H InputPageBase::HideRow
// A unit's AUX rows: K24 re-captions rows 5..9 and has no rows A..C; K20
// re-captions rows 3..5 and has no rows 6..C; K32 keeps the form's captions.
const InputPageBase::AuxRowPlan unitAuxRows = {{
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, C("辅助5/6："), C("辅助7/8："), C("辅助9/10："), C("辅助11/12："),
     C("辅助13/14："), H, H, H},
    {nullptr, nullptr, C("辅助3/4："), C("辅助5/6："), C("辅助7/8："), H, H, H, H, H, H, H},
}};
#undef H
#undef C

QVector<InputPageBase::EchoRow> unitEchoes()
{
    using B = InputPageBase;
    using S = SlaveInputViewBase;
    // The reported item is not compared with the shown one: every refresh
    // shows the shown channel's stored values.
    return InputProfiles::filterEqEchoes(Guard::None) + InputProfiles::dynamicsEchoes(Guard::None, true)
           + QVector<B::EchoRow>{
               {ParamId::Delay, -1, Guard::None, B::EchoDelay},
               {ParamId::BandShape, -1, Guard::None, B::EchoBandShape},
               {ParamId::MainAssign, -1, Guard::None, S::EchoRefreshId},
               {ParamId::OutAssign, -1, Guard::None, B::EchoOutSwitch},
               {ParamId::AuxPrePost, -1, Guard::None, S::EchoPrePostRow},
               {ParamId::UnitAuxSwitch, -1, Guard::None, S::EchoPrePostRow},
               {ParamId::Phantom, -1, Guard::None, B::EchoPhantom},
               {ParamId::Gain, -1, Guard::None, B::EchoGain},
               {ParamId::UnitMonitor, -1, Guard::None, S::EchoMonitor},
               {ParamId::UnitRoute, -1, Guard::None, S::EchoRouteSide},
               {ParamId::UnitAuxLevel, -1, Guard::None, S::EchoAuxLevel},
               {ParamId::UnitEffSend, -1, Guard::None, S::EchoFxSendAndPan},
               {ParamId::UnitPan, -1, Guard::None, B::EchoPan},
               // No unit message carries the filter+EQ block (a unit's wrapped F2 is its dump or
               // its fader block): kept so the page takes a block as the console's pages do; only
               // tests reach it.
               {MsgByte::Bulk, MsgByte::BulkFxMode, Guard::None, S::EchoCurveAndMonitor},
               {MsgByte::Bulk, -1, Guard::None, S::EchoMonitor},
               {MsgByte::Copy, -1, Guard::None, S::EchoCopyDone},
           };
}

QVector<InputPageBase::TextEntry> unitTextTable()
{
    using namespace InputProfiles;
#define T(object, source) {object, QT_TRANSLATE_NOOP("QLabel", source)}
    return texts(SendRows | ChannelForm | FxDelayCopy)
           + Texts{
               T("label_T_AUXB", "辅助11/12："),
               T("label_T_AUXC", "辅助13/14："),
               T("label_T_SEND", "音量发送"),
               T("toolButton_ToPFLM_SW", "监听"),
           };
#undef T
}

InputPageBase::Profile buildProfile(int unit)
{
    InputPageBase::Profile p;
    p.range = InputPageBase::ItemRange::UnitInput;
    p.unit = unit;
    p.readyAtStart = false;
    p.relaysEveryEcho = true;
    p.bridgeDialogs = false;
    p.sendsInUnitBlock = true;
    p.allAuxRows = true;
    p.delayStepMs = 0.2;
    p.auxRows = &unitAuxRows;
    auto &n = p.names;
    n.toLeft = "toolButton_L";
    n.toRight = "toolButton_R";
    InputProfiles::dropEdits(n, {InputPageBase::EditFreqShift, InputPageBase::EditCompOutGain});
    n.kneeButtons = false;

    InputPageBase::SwitchIds ids = InputProfiles::switchIds(100, 101, true);
    ids.shapes = 109;
    ids.phantom = 113;
    ids.gate = 114;
    ids.prePost = 200;
    ids.unitBlock = true;
    p.switches = InputPageBase::switchTable(ids);
    p.echoes = unitEchoes();
    p.texts = unitTextTable();
    return p;
}
}  // namespace

const InputPageBase::Profile &SlaveInputViewBase::pageProfile(int unit)
{
    return InputProfiles::builtForUnit<buildProfile>(unit);
}

int SlaveInputViewBase::unitInputItemNumber() { return unitInputItem; }

SlaveInputViewBase::SlaveInputViewBase(int unit, DialogFactory makeDialog, Chartview *chart, QWidget *parent)
    : InputPageBase(chart, pageProfile(unit), parent), ui(new Ui_SlaveInputView)
{
    ui->setupUi(this);
    // What the dialog sends leaves through the page; it sees every report first.
    m_dialog = makeDialog(this);
    connect(m_dialog, SIGNAL(CommunicationWrite(QByteArray, QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
    connect(this, SIGNAL(synchronized(int, int, int)), m_dialog, SLOT(setSynchronized(int, int, int)));
    ui->toolButton_Copy->setPopupMode(QToolButton::InstantPopup);
    // Re-labels once (the copy menu, the model's rows) like the console pages.
    setupPage();
}

SlaveInputViewBase::~SlaveInputViewBase() { delete ui; }

void SlaveInputViewBase::SetMonitorStyle(QToolButton *button, int flag)
{
    if (button)
        button->setStyleSheet(QLatin1String(flag ? ContainerSheet::MonitorOn : StyleSheet::SwitchOff));
}

// ---- Loading and language ----------------------------------------------------

void SlaveInputViewBase::loadExtras()
{
    ui->label_title->setText(labelText("（从机）通道%1").arg(shownChannel() + 1));
    SetMonitorStyle(ui->toolButton_ToPFLM_SW, sendValue(SendValue::Monitor, 0));
    enableCopyActions();
}

void SlaveInputViewBase::enableCopyActions()
{
    // A channel is never copied onto itself.
    const int shown = record() ? shownChannel() : -1;
    for (int k = 0; k < Channels; ++k)
        if (m_copyActions[k])
            m_copyActions[k]->setEnabled(k != shown);
}

void SlaveInputViewBase::buildCopyMenu()
{
    QMenu *old = m_copyMenu;
    m_copyMenu = new QMenu(this);
    m_copyMenu->setObjectName(QStringLiteral("copyMenu"));
    for (int k = 0; k < Channels; ++k)
        m_copyActions[k] = m_copyMenu->addAction(labelText("复制到通道%1").arg(k + 1));
    new MenuGuard(m_copyMenu, this, [this] { return shownItem(); }, [this](QAction *entry) { CopyMenu_slot(entry); });
    ui->toolButton_Copy->setMenu(m_copyMenu);
    // Later: the old menu may be the one whose entry is being handled.
    if (old)
        old->deleteLater();
}

void SlaveInputViewBase::retranslateExtras()
{
    buildCopyMenu();
    enableCopyActions();
    // With no channel shown the title keeps what it showed.
    if (record())
        ui->label_title->setText(labelText("通道%1").arg(shownChannel() + 1));
    if (m_dialog) {
        m_dialog->RetranslateLabels();
        m_dialog->SetTitleText(labelText(textsOf(unit()).sendTitle));
    }
    // The 50-px expander buttons are narrower than their English text.
    InputStrips::fitButtonText(ui->toolButton_ExpandA);
    InputStrips::fitButtonText(ui->toolButton_ExpandB);
}

// ---- Monitor, send dialog and copy --------------------------------------------

void SlaveInputViewBase::on_toolButton_ToPFLM_SW_clicked()
{
    VLOG(QStringLiteral("按下从机监听：") + QString::number(shownItem()));
    if (!canEdit())
        return;
    const int old = sendValue(SendValue::Monitor, 0);
    storeSendValue(SendValue::Monitor, 0, old == 0 ? 127 : 0);
    SetMonitorStyle(ui->toolButton_ToPFLM_SW, sendValue(SendValue::Monitor, 0));
    send(sendCode(SendValue::Monitor), -1);
}

void SlaveInputViewBase::expandClicked(int which)
{
    // Button A is unit A's dialog, button B unit B's: the own unit's opens
    // here, the other unit's is asked for as a bridge.
    if (which == unit() - 1) {
        openSendDialog(false);
        return;
    }
    if (unit() == 1)
        VLOG(QStringLiteral("打开了从机B页面1"));
    requestBridge();
}

void SlaveInputViewBase::openSendDialog(bool bridge)
{
    bridgeUnitFlag = unit() - 1;
    m_dialog->setBridge(bridge);
    m_dialog->SetMonitorVisible(bridge);
    m_dialog->setWindowTitle(labelText(textsOf(unit()).dialogTitle));
    UiServices::instance()->execDialog(m_dialog);
}

void SlaveInputViewBase::CopyMenu_slot(QAction *action)
{
    int target = -1;
    for (int k = 0; k < Channels; ++k)
        if (action && m_copyActions[k] == action)
            target = k;
    // The frame takes its source from selectedItem, the local copy from the
    // shown channel: both must name the same channel.
    ChannelRecord *source = record();
    if (target < 0 || !source || !unitAddressed() || target == shownChannel() || !QuestionGuard::reaches(this, unit()))
        return;
    if (selectedItem != shownItem())
        return;
    if (!sendFor(BuildCode::Copy, MsgByte::Copy, target))
        return;
    copyDone(shownItem(), target);
    UiServices::instance()->about(nullptr, ModelTitle, labelText("复制完成!    "));
}

void SlaveInputViewBase::copyDone(int item, int target)
{
    ChannelRecord *from = channelOf(item);
    ChannelRecord *to = channelOf(unitInputItem + target);
    if (!from || !to || from == to)
        return;
    // The target keeps its own mute, PFL and fader.
    const int kept[3] = {ChannelWord::Mute, ChannelWord::Pfl, ChannelWord::Fader};
    int values[3];
    for (int i = 0; i < 3; ++i)
        values[i] = (*to)[kept[i]];
    *to = *from;
    for (int i = 0; i < 3; ++i)
        (*to)[kept[i]] = values[i];
}

// ---- Echoes ------------------------------------------------------------------

void SlaveInputViewBase::applyEcho(int action, int item, int sub)
{
    switch (action) {
    case EchoRefreshId:
        RefreshItem(sub);
        break;
    case EchoPrePostRow:
        if (sub >= 0 && sub < 12)
            RefreshItem(200 + sub);
        break;
    case EchoMonitor:
        SetMonitorStyle(ui->toolButton_ToPFLM_SW, sendValue(SendValue::Monitor, 0));
        break;
    case EchoRouteSide:
        if (sub == 0 || sub == 1)
            RefreshItem(sub);
        break;
    case EchoAuxLevel:
        if (sub >= 0 && sub < 12 && c.auxSlider[sub]) {
            const int v = sendValue(SendValue::AuxLevel, sub);
            c.auxSlider[sub]->setValue(v);
            AllData::setLevelLabel(c.auxLabel[sub], v);
        }
        break;
    case EchoFxSendAndPan:
        if (sub >= 0 && sub < 4 && c.fxSlider[sub]) {
            const int v = sendValue(SendValue::FxSend, sub);
            c.fxSlider[sub]->setValue(v);
            AllData::setLevelLabel(c.fxLabel[sub], v);
            showEditValue(EditPan);
        }
        break;
    case EchoCurveAndMonitor:
        RefreshCurve();
        SetMonitorStyle(ui->toolButton_ToPFLM_SW, sendValue(SendValue::Monitor, 0));
        break;
    case EchoCopyDone:
        if (sub >= 0 && sub < Channels) {
            copyDone(item, sub);
            UiServices::afterMessage(
                this, [] { UiServices::instance()->about(nullptr, ModelTitle, labelText("复制完成! ")); });
        }
        break;
    default:
        InputPageBase::applyEcho(action, item, sub);
        break;
    }
}

// ---- The two units -----------------------------------------------------------

SlaveAInputView::SlaveAInputView(Chartview *chart, QWidget *parent)
    : SlaveInputViewBase(
          1, [](QWidget *p) -> SlaveSendBase * { return new SlaveA_Send(p); }, chart, parent)
{
}

void SlaveAInputView::requestBridge() { emit Open_ExpandB(); }

SlaveBInputView::SlaveBInputView(Chartview *chart, QWidget *parent)
    : SlaveInputViewBase(
          2, [](QWidget *p) -> SlaveSendBase * { return new SlaveB_Send(p); }, chart, parent)
{
}

void SlaveBInputView::Open_ExpandB_slot()
{
    VLOG(QStringLiteral("打开了从机B页面2"));
    openSendDialog(true);
}
