/*
 * Slot state lives in autoMixSlots (the channel placed in each slot) and autoMixOccupied (whether
 * the slot's button shows one). slotButton maps a slot to a form button through groupOf and
 * positionOf. Clicking a filled slot empties it, double-clicking a list row fills the selected
 * empty slot, and the clear buttons empty a whole group. Each edit writes the channel record
 * through markChannel and sends a frame. m_ready is false during reloads, so any handler called
 * meanwhile does nothing.
 */
#include "auto_mixer.h"

#define AUTO_MIXER_FORM_HEADER "ui_auto_mixer.h"
#include AUTO_MIXER_FORM_HEADER

#include "alldata.h"
#include "automixersheets.h"
#include "buildcodes.h"
#include "debuglog.h"
#include "stylesheets.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {
constexpr int AutoMixCode = 160;  // word 92 of a channel the dialog placed or took out
constexpr int SwitchOn = 127;
constexpr int GroupX = 1;
constexpr int GroupY = 2;

QString label(const char *source) { return QCoreApplication::translate("QLabel", source); }

// Slots 0..half() form group X and the rest form group Y. For example, lastMonoItem 11 gives half
// 5: slots 0–5 are X and slots 6–11 are Y.
int half() { return lastMonoItem / 2; }

// A slot must lie inside both the model's mono range and the store's slot arrays.
bool validSlot(int slot) { return slot >= 0 && slot <= lastMonoItem && slot < StoreSize::AutoMixSlots; }

// Channel 0 shows as "CH1"; channelOfText turns the text back into the channel.
QString channelName(int channel) { return QStringLiteral("CH%1").arg(channel + 1); }

const QString emptyText() { return QStringLiteral("X"); }
}  // namespace

Auto_Mixer::Auto_Mixer(QWidget *parent) : QDialog(parent), ui(new Ui_Auto_Mixer)
{
    // Before the children: changing the flags later restyles every one of them.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    setWindowTitle(label("自动混音"));

    m_ready = true;
    // The mixer starts empty until the console's state arrives.
    for (int i = 0; i <= lastMonoItem && i < StoreSize::AutoMixSlots; ++i) {
        // Every slot starts empty, and each slot index also gets one list row for its channel.
        autoMixOccupied[i] = 0;
        autoMixSlots[i] = MsgByte::EmptySlot;
        ui->listWidget_CH->addItem(new QListWidgetItem(channelName(i)));
    }
    showSwitch();

    slotGroup = new QButtonGroup(this);
    // Validity is one contiguous range from 0, so stopping at the first invalid slot covers every
    // slot.
    for (int s = 0; validSlot(s); ++s) {
        slotButton(s)->setStyleSheet(QLatin1String(AutoMixerSheet::SlotSheet));
        slotGroup->addButton(slotButton(s), s);
    }
    // The id given to addButton is the slot index, so the slot receives the slot number.
    connect(slotGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButton_AutoMixGroup(int)));

    // Buttons the model has no slot for.
    for (int k = 0; k < Ui_Auto_Mixer::MixButtons; ++k)
        if (k % Ui_Auto_Mixer::ButtonsPerGroup > half())
            ui->mixButton(k)->hide();

    ui->scrollArea->verticalScrollBar()->setStyleSheet(QLatin1String(AutoMixerSheet::VerticalScrollBarSheet));
}

Auto_Mixer::~Auto_Mixer() = default;

void Auto_Mixer::RetranslateLabels() {}

// ---- Slots and channels ----------------------------------------------------------

QToolButton *Auto_Mixer::slotButton(int slot) const
{
    if (!validSlot(slot))
        return nullptr;
    // With half 5, slot 3 is button 3, and slot 8 (group Y, position 2) is button ButtonsPerGroup
    // + 2.
    const int k = groupOf(slot) == GroupX ? slot : Ui_Auto_Mixer::ButtonsPerGroup + positionOf(slot);
    return ui->mixButton(k);
}

int Auto_Mixer::groupOf(int slot) { return slot <= half() ? GroupX : GroupY; }

// With half 5, slot 7 gives 7 − 6 = 1.
int Auto_Mixer::positionOf(int slot) { return slot <= half() ? slot : slot - (half() + 1); }

int Auto_Mixer::channelOfText(const QString &text)
{
    if (!text.startsWith(QLatin1String("CH")))
        return -1;
    bool ok = false;
    // mid(2) drops "CH", so "CH5" gives 4. A non-numeric rest fails toInt, and the function
    // returns -1.
    const int channel = text.mid(2).toInt(&ok) - 1;
    return ok && Store::isMonoItem(channel) ? channel : -1;
}

void Auto_Mixer::setRowHidden(int channel, bool hidden)
{
    // A channel of -1, or one past the list, changes no row.
    if (channel >= 0 && channel < ui->listWidget_CH->count())
        ui->listWidget_CH->item(channel)->setHidden(hidden);
}

void Auto_Mixer::markChannel(int channel, int slot)
{
    ChannelRecord &r = channelTable[channel];
    // Marks the channel's record as touched by the automatic mixer and stores the group (1 or 2)
    // and the position within it.
    r[ChannelWord::AutoMixAssign] = AutoMixCode;
    r[ChannelWord::AutoMixGroup] = groupOf(slot);
    r[ChannelWord::AutoMixPosition] = positionOf(slot);
}

void Auto_Mixer::send(int channel, int sub, int value)
{
    const BuiltFrame f = AllData::buildFrame(Side::Console, BuildCode::AutoMix, channel, sub, value);
    // An empty frame means nothing could be built, and nothing is sent.
    if (!f.isEmpty())
        emit CommunicationWrite(f.check, f.frame);
}

// ---- Loading -------------------------------------------------------------------

void Auto_Mixer::showSwitch()
{
    // Any nonzero value counts as on.
    if (autoMixOn != 0) {
        ui->toolButton_Switch->setText(label("开启"));
        ui->toolButton_Switch->setStyleSheet(QLatin1String(StyleSheet::SwitchOn));
    } else {
        ui->toolButton_Switch->setText(label("关闭"));
        ui->toolButton_Switch->setStyleSheet(QLatin1String(StyleSheet::SwitchOff));
    }
}

void Auto_Mixer::refreshView()
{
    m_ready = false;
    showSwitch();
    // Every row is shown first, then the rows of placed channels are hidden again. A channel no
    // longer in any slot therefore reappears in the list.
    for (int row = 0; row < ui->listWidget_CH->count(); ++row)
        ui->listWidget_CH->item(row)->setHidden(false);
    for (int s = 0; validSlot(s); ++s) {
        const int channel = autoMixSlots[s];
        // An entry that names no mono input of the model shows as empty; the
        // stored value stays until a channel is placed there.
        if (!Store::isMonoItem(channel)) {
            autoMixOccupied[s] = 0;
            slotButton(s)->setText(emptyText());
        } else {
            autoMixOccupied[s] = 1;
            setRowHidden(channel, true);
            // The slot's caption is the channel's list text, e.g. "CH3".
            slotButton(s)->setText(ui->listWidget_CH->item(channel)->text());
        }
    }
    m_ready = true;
}

void Auto_Mixer::highlightSlot(int slot)
{
    for (int s = 0; validSlot(s); ++s)
        slotButton(s)->setStyleSheet(QLatin1String(AutoMixerSheet::SlotSheet));
    // slotButton returns null for an invalid slot, such as the initial -1; then no button stays
    // highlighted.
    if (QToolButton *b = slotButton(slot))
        b->setStyleSheet(QLatin1String(AutoMixerSheet::SelectedSlotSheet));
}

// ---- Edits ---------------------------------------------------------------------

void Auto_Mixer::allButton_AutoMixGroup(int num)
{
    if (!m_ready || !validSlot(num))
        return;
    // Selection and highlight change even for an empty slot, so the next double-click fills it.
    m_selected = num;
    highlightSlot(num);
    if (autoMixOccupied[num] != 1)
        return;  // an empty slot is now ready to receive a channel
    autoMixOccupied[num] = 0;
    QToolButton *b = slotButton(num);
    // The channel is read back from the button text, not from autoMixSlots.
    const int channel = channelOfText(b->text());
    setRowHidden(channel, false);
    b->setText(emptyText());
    autoMixSlots[num] = MsgByte::EmptySlot;
    if (channel < 0)
        return;  // no channel to address the message with
    markChannel(channel, num);
    // The record still gets this slot's group and position, and the message carries the now-empty
    // slot number as its value.
    send(channel, MsgByte::AutoMixAssign, num);
}

void Auto_Mixer::on_listWidget_CH_itemDoubleClicked(QListWidgetItem *item)
{
    const int s = m_selected;
    // Only an empty selected slot takes a channel; a filled one must be clicked to empty it first.
    if (!m_ready || !item || !validSlot(s) || autoMixOccupied[s] != 0)
        return;
    const int channel = channelOfText(item->text());
    if (channel < 0)
        return;
    markChannel(channel, s);
    slotButton(s)->setText(item->text());
    // Hiding the row keeps the same channel from being placed in a second slot.
    item->setHidden(true);
    autoMixOccupied[s] = 1;
    autoMixSlots[s] = channel;
    send(channel, MsgByte::AutoMixAssign, s);
}

void Auto_Mixer::on_listWidget_CH_currentRowChanged(int) {}

void Auto_Mixer::clearGroup(int group)
{
    if (!m_ready)
        return;
    for (int s = 0; validSlot(s); ++s) {
        // Only filled slots of the asked group are emptied; the other group keeps its channels.
        if (groupOf(s) != group || autoMixOccupied[s] != 1)
            continue;
        autoMixOccupied[s] = 0;
        autoMixSlots[s] = MsgByte::EmptySlot;
        setRowHidden(channelOfText(slotButton(s)->text()), false);
        slotButton(s)->setText(emptyText());
    }
    // The group number, 1 or 2, goes in the channel argument of the message.
    send(group, -1, -1);
}

void Auto_Mixer::on_toolButton_Clear_X_clicked() { clearGroup(GroupX); }

void Auto_Mixer::on_toolButton_Clear_Y_clicked() { clearGroup(GroupY); }

void Auto_Mixer::on_toolButton_Switch_clicked()
{
    if (!m_ready)
        return;
    // Toggles between 0 and 127.
    autoMixOn = autoMixOn != 0 ? 0 : SwitchOn;
    showSwitch();
    // The channel is not read for the switch message.
    send(qMax(m_selected, 0), MsgByte::AutoMixSwitch, -1);
}

// ---- Console changes -----------------------------------------------------------

void Auto_Mixer::setSynchronized(int type, int item, int a, int, int, int, int)
{
    VLOG(QStringLiteral("66666666666"));
    VLOG(QStringLiteral("经过 %1 %2 %3").arg(type).arg(item).arg(a));
    m_ready = false;
    // A slot or switch change, or a bulk message other than the FX-mode one, reloads the dialog.
    if (type == MsgByte::AutoMix || (type == MsgByte::Bulk && a != MsgByte::BulkFxMode))
        refreshView();
    m_ready = true;
}

// ---- Window events -------------------------------------------------------------

void Auto_Mixer::showEvent(QShowEvent *event)
{
    // Reloading on show picks up changes made while the dialog was hidden.
    refreshView();
    QDialog::showEvent(event);
}

void Auto_Mixer::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(label("自动混音"));
        // The language change stops here and is not passed to QDialog::changeEvent.
        return;
    }
    QDialog::changeEvent(event);
}
