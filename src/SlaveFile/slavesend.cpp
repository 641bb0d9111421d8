#include "slavesend.h"

#include "alldata.h"
#include "buildcodes.h"
#include "containersheets.h"
#include "debuglog.h"
#include "dslider.h"
#include "inputsheets.h"
#include "questionguard.h"
#include "store.h"
#include "stylesheets.h"
// A C++ form, not uic output: included through a macro so that AUTOUIC does
// not go looking for a designer file.
#define SLAVE_SEND_FORM_HEADER "ui_slave_send.h"
#include SLAVE_SEND_FORM_HEADER

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDesktopWidget>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

QString labelText(const char *source) { return QCoreApplication::translate("QLabel", source); }

constexpr int UnitChannels = 16;
constexpr int Outputs = 8;

}  // namespace

SlaveSendBase::SlaveSendBase(int unit, QWidget *parent)
    : QDialog(parent), ui(new Ui_Slave_Send), m_unit(unit)
{
    // Before the children: changing the flags later restyles every one of them.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    m_outputs = new QButtonGroup(this);
    m_outputs->setObjectName(QStringLiteral("outputSwitchGroup"));
    for (int k = 0; k < Outputs; ++k)
        m_outputs->addButton(ui->outputSwitch(k), k);
    connect(m_outputs, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));
    ui->toolButton_ToPFLS_SW->hide();
}

SlaveSendBase::~SlaveSendBase() { delete ui; }

SlaveSendBase::Mode SlaveSendBase::mode() const
{
    // The side the dialog was opened for: its own unit, or as a bridge the
    // other unit. It edits while the window still shows that side (the
    // console's end returns it to the console while the dialog is open).
    if (unitMode != sideUnit() || (m_bridge && bridgeUnitFlag != m_unit - 1))
        return Mode::Refused;
    return m_bridge ? Mode::Bridge : Mode::OwnUnit;
}

int SlaveSendBase::sideUnit() const { return m_bridge ? otherUnit() : m_unit; }

int SlaveSendBase::channelOfSelection()
{
    const int c = selectedItem - unitInputItem;
    return c >= 0 && c < UnitChannels ? c : -1;
}

ChannelRecord *SlaveSendBase::record() const
{
    return m_channel >= 0 ? Store::unitChannel(m_unit, unitInputItem + m_channel) : nullptr;
}

int SlaveSendBase::otherUnit() const { return m_unit == 1 ? 2 : 1; }

UnitByteBlock &SlaveSendBase::otherBlock() const { return Store::unit(otherUnit())->block; }

bool SlaveSendBase::reachable()
{
    // Own unit: that unit; bridge: the addressed unit and this one.
    // A moved slider goes back to what is stored.
    return QuestionGuard::reachesUnits(this, [this] { RefreshFromData(); }, m_unit,
                                       m_bridge ? otherUnit() : 0);
}

void SlaveSendBase::send(int code, int sub)
{
    // Own unit: this unit's channel. Bridge: the bytes by which the other
    // unit, whose page opened the dialog, feeds this one; they go to it.
    const BuiltFrame built = AllData::buildFrame(sideOf(sideUnit()), code, m_channel, sub, -1);
    if (!built.frame.isEmpty())
        emit CommunicationWrite(built.check, built.frame);
}

// ---- Texts -----------------------------------------------------------------

void SlaveSendBase::RetranslateLabels()
{
    ui->label_T_SEND->setText(labelText(m_unit == 1 ? "派送到从机A" : "派送到从机B"));
    ui->toolButton_ToPFLS_SW->setText(labelText("从机监听"));
    // The form was labelled before the language was installed.
    ui->label_T_Fx1->setText(QCoreApplication::translate("Slave_Send", "效果1："));
    ui->label_T_Fx2->setText(QCoreApplication::translate("Slave_Send", "效果2："));
}

void SlaveSendBase::SetTitleText(const QString &text) { ui->label_T_SEND->setText(text); }

void SlaveSendBase::SetMonitorVisible(bool visible) { ui->toolButton_ToPFLS_SW->setVisible(visible); }

// ---- Filling from the store --------------------------------------------------

void SlaveSendBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    RefreshFromData();
}

void SlaveSendBase::showEffectSend(int n)
{
    const ChannelRecord *r = record();
    if (!r)
        return;
    const int v = (*r)[ChannelWord::FxSend + n];
    QLabel *label = n == 0 ? ui->label_EFF1_VOL_SEND : ui->label_EFF2_VOL_SEND;
    DSlider *fader = n == 0 ? ui->horizontalSlider_EFF1_VOL_SEND : ui->horizontalSlider_EFF2_VOL_SEND;
    AllData::setLevelLabel(label, v);
    fader->setValue(v);
}

void SlaveSendBase::showMonitor()
{
    if (const ChannelRecord *r = record())
        ui->toolButton_ToPFLS_SW->setStyleSheet(
            QString::fromLatin1((*r)[ChannelWord::BridgePfl] ? ContainerSheet::MonitorOn : StyleSheet::SwitchOff));
}

void SlaveSendBase::RefreshFromData()
{
    m_ready = false;
    // Only a unit channel has a send record: anything else reads nothing.
    m_channel = channelOfSelection();
    if (m_channel >= 0) {
        showEffectSend(0);
        showEffectSend(1);
        showMonitor();
        for (int k = 0; k < Outputs; ++k)
            UpdateButtonStyle(k);
    }
    const QSize desktop = QApplication::desktop()->size();
    setGeometry(desktop.width() / 2 - width() / 2, desktop.height() / 2 - height() / 2, width(), height());
    m_ready = true;
}

void SlaveSendBase::UpdateButtonStyle(int k)
{
    const ChannelRecord *r = record();
    if (!r || k < 0 || k >= Outputs)
        return;
    ui->outputSwitch(k)->setStyleSheet(
        QString::fromLatin1((*r)[ChannelWord::OutSwitch + k] ? InputSheet::RouteOn : InputSheet::RouteOff));
}

// ---- Edits -------------------------------------------------------------------

void SlaveSendBase::allButtonSlot_SW(int num)
{
    if (m_unit == 1)
        VLOG(QStringLiteral("从机A派送输出： %1 %2").arg(unitMode).arg(bridgeUnitFlag));
    const Mode m = mode();
    ChannelRecord *r = record();
    if (r && num >= 0 && num < Outputs && m_unit == 2)
        VLOG(QStringLiteral("从机B派送输出： %1 %2 %3 %4 %5")
                 .arg(unitMode)
                 .arg(bridgeUnitFlag)
                 .arg(m_channel)
                 .arg(num)
                 .arg((*r)[ChannelWord::OutSwitch + num]));
    if (!m_ready || !r || num < 0 || num >= Outputs || m == Mode::Refused || !reachable())
        return;
    int32_t &word = (*r)[ChannelWord::OutSwitch + num];
    word = word == 0 ? 127 : 0;
    if (m == Mode::OwnUnit) {
        send(BuildCode::OutSwitch, num);
    } else {
        otherBlock().peerOutSend(num, m_channel) = uint8_t(word);
        send(BuildCode::BridgeOutSend, num);
    }
    UpdateButtonStyle(num);
}

void SlaveSendBase::effectSend(int n, int value)
{
    const Mode m = mode();
    ChannelRecord *r = record();
    if (!m_ready || !r || m == Mode::Refused || !reachable())
        return;
    (*r)[ChannelWord::FxSend + n] = value;
    AllData::setLevelLabel(n == 0 ? ui->label_EFF1_VOL_SEND : ui->label_EFF2_VOL_SEND, value);
    if (m == Mode::OwnUnit) {
        send(BuildCode::FxSend, n);
    } else {
        otherBlock().peerFxSend(n, m_channel) = uint8_t(value);
        send(BuildCode::BridgeFxSend, n);
    }
}

void SlaveSendBase::on_horizontalSlider_EFF1_VOL_SEND_valueChanged(int value) { effectSend(0, value); }

void SlaveSendBase::on_horizontalSlider_EFF2_VOL_SEND_valueChanged(int value)
{
    VLOG(m_unit == 1 ? QStringLiteral("经过slaveA_send") : QStringLiteral("经过slaveB_send"));
    effectSend(1, value);
}

void SlaveSendBase::on_toolButton_ToPFLS_SW_clicked()
{
    // The switch belongs to the bridge: in own-unit mode (where it is hidden)
    // a click would write the other unit's byte and send the addressed unit's.
    ChannelRecord *r = record();
    if (!m_ready || !r || mode() != Mode::Bridge || !reachable())
        return;
    int32_t &word = (*r)[ChannelWord::BridgePfl];
    word = word == 0 ? 127 : 0;
    showMonitor();
    otherBlock().peerPfl(m_channel) = uint8_t(word);
    send(BuildCode::BridgePfl, -1);
}

// ---- Console echoes ------------------------------------------------------------

void SlaveSendBase::setSynchronized(int type, int item, int index, int val)
{
    Q_UNUSED(item);
    Q_UNUSED(val);
    // A selection that is no unit channel reads nothing and leaves the flag as it was.
    const int c = channelOfSelection();
    if (c < 0)
        return;
    m_ready = false;
    m_channel = c;
    switch (type) {
    case ParamId::Pfl:
    case ParamId::BridgePfl:
        showMonitor();
        break;
    case ParamId::FxSend:
    case ParamId::BridgeFxSend:
        if (m_unit == 1)
            VLOG(QStringLiteral("666666"));
        if (index == 0 || index == 1)
            showEffectSend(index);
        if (m_unit == 1)
            VLOG(QStringLiteral("666666"));
        break;
    case ParamId::OutAssign:
    case ParamId::BridgeOutSend:
        if (m_unit == 2)
            VLOG(QStringLiteral("派送主到从输出2： %1 %2").arg(unitMode).arg(index));
        UpdateButtonStyle(index);
        break;
    default:
        break;
    }
    if (m_unit == 1)
        VLOG(QStringLiteral("8888888888"));
    m_ready = true;
}
