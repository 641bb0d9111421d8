/*
 * Builds an expander unit's output page on top of the shared bus page. unitProfile configures the
 * base with the unit output kind, 11 EQ bands, a 0..100 delay and the unit's echo and caption
 * tables. The constructor adds the form, the copy menu and a per-unit send dialog, whose writes
 * leave as this page's CommunicationWrite. Each load marks the copy targets, hides the second
 * delay row and sets the title. PFL and copy edits act only when editRecord hands out a record.
 */
#include "slaveoutputview.h"

#include "alldata.h"
#include "buildcodes.h"
#include "busprofile.h"
#include "chartview.h"
#include "containersheets.h"
#include "slaveA_send.h"
#include "slaveB_send.h"
#include "questionguard.h"
#include "store.h"
#include "stylesheets.h"
#include "uiservices.h"

#define SLAVEOUTPUTVIEW_FORM_HEADER "ui_slaveoutputview.h"
#include SLAVEOUTPUTVIEW_FORM_HEADER

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QToolButton>

namespace {
QString labelText(const char *source) { return QCoreApplication::translate("QLabel", source); }

constexpr int UnitOutputs = 8;
constexpr int UnitOutputBands = 11;
// The delay runs 0..100 in 0.3 ms steps on either console generation.
constexpr int UnitDelayMax = 100;

// Maps the slider step to milliseconds with one decimal: 7 gives 2.1ms, and the maximum 100 gives
// 30.0ms.
QString unitDelayText(int value) { return QString::number(double(value) * 0.3, 'f', 1) + QStringLiteral("ms"); }
}  // namespace

BusPage::Profile SlaveOutputViewBase::unitProfile(int unit)
{
    // Starts from the shared bus defaults and overrides only what differs for a unit; unit is
    // stored here so that unit() reads it back through profile().
    Profile p = baseBusProfile(BusKind::UnitOutput, UnitOutputBands, UnitDelayMax);
    p.unit = unit;
    p.delayText = &unitDelayText;
    p.edits[EditOutGain] = {nullptr, nullptr, true, true};
    p.switches[1].look = SwitchLook::OnOff;  // the limiter switch shows on/off
    // prepend puts the PFL echo ahead of the base profile's echo entries, while the delay, phase
    // and block entries are appended after them.
    p.echoes.prepend({ParamId::Pfl, EchoAction::Pfl});
    p.echoes += {
        {ParamId::Delay, EchoAction::DelayBySub},
        {ParamId::Phase, EchoAction::Phase},
        // No unit message carries the filter+EQ block (a unit's wrapped F2 is its dump or its fader
        // block): kept so the page takes a block as the console's pages do; only tests reach it.
        {MsgByte::Bulk, EchoAction::Curve},
    };
    p.texts += {
        {"toolButton_Copy", QT_TRANSLATE_NOOP("QLabel", "复制")},
        {"toolButton_ToPFLS_SW", QT_TRANSLATE_NOOP("QLabel", "从机监听")},
        {"label_T_DELAY", QT_TRANSLATE_NOOP("QLabel", "延时：")},
    };
    p.ownedPopupLists = true;
    p.expandHiddenAtStart = true;
    p.bridgeDialog = false;
    return p;
}

SlaveOutputViewBase::SlaveOutputViewBase(int unit, Chartview *chart, QWidget *parent)
    : BusPage(chart, unitProfile(unit), parent), ui(new Ui_SlaveOutputView)
{
    ui->setupUi(this);
    setupPage();
    // The menu and its actions are built even though the button that pops them up is hidden right
    // after.
    BuildCopyMenu();
    ui->toolButton_Copy->hide();
    ui->toolButton_ToPFLS_SW->hide();
    // Unit 1 gets the A dialog; any other unit number gets the B dialog.
    if (unit == 1)
        m_sendDialog = new SlaveA_Send(this);
    else
        m_sendDialog = new SlaveB_Send(this);
    // This is a signal-to-signal connection: the dialog's frames go out through this page's
    // CommunicationWrite, and the page's synchronized signal is passed on to the dialog.
    connect(m_sendDialog, SIGNAL(CommunicationWrite(QByteArray, QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
    connect(this, SIGNAL(synchronized(int, int, int)), m_sendDialog, SLOT(setSynchronized(int, int, int)));
    ui->toolButton_Expand->hide();
}

SlaveOutputViewBase::~SlaveOutputViewBase() { delete ui; }

QString SlaveOutputViewBase::title() const { return ui->label_title->text(); }

void SlaveOutputViewBase::loadRows(int)
{
    markCopyTargets();
    // The second delay row is loaded but never offered.
    for (QWidget *w : {static_cast<QWidget *>(ui->label_T_DELAY_R), static_cast<QWidget *>(ui->label_Delay_R),
                       static_cast<QWidget *>(ui->horizontalSlider_Delay_R)})
        w->hide();
    UpdateTitle();
}

void SlaveOutputViewBase::UpdateTitle()
{
    const int n = outputIndex();
    if (n < 0)
        return;
    // K20 runs outputs 3/4, 5/6 and 7/8 as pairs, shown by their second output.
    static const char *const pairTitles[] = {QT_TRANSLATE_NOOP("QLabel", "（从机）输出3/4"),
                                             QT_TRANSLATE_NOOP("QLabel", "（从机）输出5/6"),
                                             QT_TRANSLATE_NOOP("QLabel", "（从机）输出7/8")};
    QString text;
    // Models other than K20, and outputs 1 and 2, get a numbered title; for example, index 4 shows
    // output 5. On K20 an odd index 3, 5 or 7 picks pairTitles[(n - 3) / 2], which is 0, 1 or 2
    // for 3/4, 5/6 and 7/8.
    if (modelIndex != Store::K20 || n < 2)
        text = labelText("（从机）输出%1").arg(n + 1);
    else if (n % 2 == 1 && n <= 7)
        text = labelText(pairTitles[(n - 3) / 2]);
    ui->label_title->setText(text);
    // The delay caption is set again on every title update, so a language change reaches it too.
    ui->label_T_DELAY->setText(labelText("延时："));
}

void SlaveOutputViewBase::BuildCopyMenu()
{
    // The menu is rebuilt on every retranslation. The old menu is released with deleteLater, so
    // its deletion waits for the event loop instead of happening inside this call.
    QMenu *old = m_copyMenu;
    m_copyMenu = new QMenu(this);
    m_copyActions.clear();
    for (int n = 1; n <= UnitOutputs; ++n)
        m_copyActions << m_copyMenu->addAction(labelText("复制到") + labelText("输出") + QString::number(n));
    // The guard receives two callbacks: one reports the shown item, and one forwards the chosen
    // entry to CopyMenu_slot.
    new MenuGuard(m_copyMenu, this, [this] { return shownItem(); }, [this](QAction *entry) { CopyMenu_slot(entry); });
    ui->toolButton_Copy->setMenu(m_copyMenu);
    ui->toolButton_Copy->setPopupMode(QToolButton::InstantPopup);
    markCopyTargets();
    if (old)
        old->deleteLater();
}

void SlaveOutputViewBase::markCopyTargets()
{
    // An output is not copied onto itself.
    for (int i = 0; i < m_copyActions.size(); ++i)
        m_copyActions[i]->setEnabled(i != outputIndex());
}

void SlaveOutputViewBase::SetPflLook(QToolButton *button, int on)
{
    if (button)
        button->setStyleSheet(QLatin1String(on ? ContainerSheet::PflOn : StyleSheet::SwitchOff));
}

void SlaveOutputViewBase::showPfl()
{
    if (record())
        SetPflLook(ui->toolButton_ToPFLS_SW, word(OutputWord::Pfl));
}

void SlaveOutputViewBase::retranslatePage()
{
    UpdateTitle();
    BuildCopyMenu();
    if (m_sendDialog)
        m_sendDialog->RetranslateLabels();
}

QDialog *SlaveOutputViewBase::dialogToOpen()
{
    m_sendDialog->setWindowTitle(labelText("Bridge"));
    return m_sendDialog;
}

void SlaveOutputViewBase::on_toolButton_ToPFLS_SW_clicked()
{
    OutputRecord *rec = editRecord();
    if (!isReady() || !rec)
        return;
    (*rec)[OutputWord::Pfl] = (*rec)[OutputWord::Pfl] == 0 ? 127 : 0;
    SetPflLook(ui->toolButton_ToPFLS_SW, (*rec)[OutputWord::Pfl]);
    send(BuildCode::Pfl, -1);
}

void SlaveOutputViewBase::CopyMenu_slot(QAction *action)
{
    // The entry's position is the target output index 0..7; an action not in the list gives -1 and
    // does nothing.
    const int target = m_copyActions.indexOf(action);
    const OutputRecord *source = editRecord();
    if (target < 0 || !source || !QuestionGuard::reaches(this, unit()))
        return;
    // The store is changed only after the send succeeded; a failed send leaves every record as it
    // was.
    if (!send(BuildCode::Copy, unitOutputItem[0] + target))
        return;
    // The console copies the selected item, the shown output while the page
    // is shown; the store copies the shown output, keeping the target's own
    // mute, PFL and fader.
    if (Store::isUnitOutputItem(selectedItem)) {
        OutputRecord *to = Store::unitOutput(unit(), unitOutputItem[0] + target);
        if (to && to != source) {
            // The whole record is assigned, then the three words saved beforehand are written
            // back. Copying a record onto itself is skipped.
            const int kept[] = {OutputWord::Mute, OutputWord::Pfl, OutputWord::Fader};
            int keptValue[3];
            for (int k = 0; k < 3; ++k)
                keptValue[k] = (*to)[kept[k]];
            *to = *source;
            for (int k = 0; k < 3; ++k)
                (*to)[kept[k]] = keptValue[k];
        }
    }
    // The confirmation appears whenever the send succeeded, even when the store copy was skipped
    // because the selected item is no unit output.
    UiServices::instance()->about(nullptr, ModelTitle, labelText("复制完成!    "));
}
