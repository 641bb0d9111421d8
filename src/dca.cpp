/*
 * A dialog that edits the console's DCA groups. For the shown group it displays which channels, FX
 * returns, AUX outputs and the main bus are members, along with the group's mute and fader, all
 * read from and written into dcaTable. Button clicks reach the slots through signal mappers and a
 * button group; each slot toggles the byte in the store, restyles the button and sends a frame
 * through CommunicationWrite, while changes from the console arrive through setSynchronized.
 * itemOwner records which group (1-based, 0 for none) holds each item, and a button is enabled
 * only when it is free or held by the shown group. m_ready blocks the slots while widgets are
 * being set from the store, and m_shown limits console updates to a dialog on screen.
 */
#include "dca.h"

#define DCA_FORM_HEADER "ui_dca.h"
#include DCA_FORM_HEADER

#include "alldata.h"
#include "buildcodes.h"
#include "dcasheets.h"
#include "debuglog.h"
#include "dslider.h"
#include "inputstrips.h"
#include "stylesheets.h"
#include "dialogfit.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QSignalMapper>
#include <QToolButton>

namespace {
// Styling treats any nonzero byte as a member, while ownership counts only bytes equal to 127.
constexpr int Member = 127;  // membership and mute bytes: 127 on, 0 off
constexpr int Groups = StoreSize::Dcas;

// Model captions of the AUX buttons, set as plain texts (not translated).
struct AuxCaption {
    int model;
    int button;  // 0..11: AUX1..9, AUXA..C
    const char *text;
};
// RetranslateLabels applies only the entries of the current model; all other buttons keep the
// form's captions.
const AuxCaption auxCaptions[] = {
    {Store::K32, 10, "AUX11/12"}, {Store::K32, 11, "AUX13/14"},
    {Store::K24, 4, "AUX5/6"},    {Store::K24, 5, "AUX7/8"},    {Store::K24, 6, "AUX9/10"},
    {Store::K24, 7, "AUX11/12"},  {Store::K24, 8, "AUX13/14"},
    {Store::K20, 9, "AUX10"},     {Store::K20, 10, "AUX11"},    {Store::K20, 11, "AUX12"},
};

// Every text set from code is looked up in the "QLabel" context, so its translations must be filed
// there.
QString label(const char *source) { return QCoreApplication::translate("QLabel", source); }

// No bounds check: callers pass either currentGroup, which loadGroup keeps valid, or a group
// already passed through validGroup.
DcaRecord &row(int group) { return dcaTable[group]; }

bool validGroup(int group) { return group >= 0 && group < Groups; }

}  // namespace

DCA::DCA(QWidget *parent) : QDialog(parent), ui(new Ui_DCA)
{
    // Before the children: changing the flags later restyles every one of them.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);

    channelMapper = new QSignalMapper(this);
    // itemButton reads modelIndex, so the model at construction decides which buttons carry the
    // digital and stereo items.
    for (int n = 0; n <= Store::lastChannelItem(); ++n)
        AllData::mapClicked(itemButton(n), channelMapper, n);
    connect(channelMapper, SIGNAL(mapped(int)), this, SLOT(CHButtonClick_slot(int)));

    fxMapper = new QSignalMapper(this);
    for (int n = fx1Item; n <= lastFxItem; ++n)
        AllData::mapClicked(ui->fxButton(n - fx1Item), fxMapper, n);
    connect(fxMapper, SIGNAL(mapped(int)), this, SLOT(FxButtonClick_slot(int)));

    tabGroup = new QButtonGroup(this);
    tabGroup->setExclusive(true);
    for (int k = 0; k < Ui_DCA::GroupTabs; ++k)
        tabGroup->addButton(ui->groupTab(k), k);
    connect(tabGroup, SIGNAL(buttonClicked(int)), this, SLOT(DCA_ButtonObj(int)));

    auxMapper = new QSignalMapper(this);
    for (int n = Store::firstAuxItem(); n <= lastAuxItem; ++n)
        AllData::mapClicked(ui->auxButton(n - Store::firstAuxItem()), auxMapper, n);
    connect(auxMapper, SIGNAL(mapped(int)), this, SLOT(OUTButtonClick_slot(int)));

    connect(ui->toolButton_MAIN, SIGNAL(clicked()), this, SLOT(MainButtonClick_slot()));
    connect(ui->toolButton_Clean, SIGNAL(clicked()), this, SLOT(CleanButtonClick_slot()));

    hideModelButtons();
    m_shown = false;
    m_ready = false;  // until the first refresh has loaded the store
    currentGroup = 0;
}

DCA::~DCA() = default;

// ---- Item buttons ------------------------------------------------------------

QToolButton *DCA::itemButton(int n) const
{
    // K20 has 16 mono channels; K32 and K24 share the 32-channel table, so the
    // K24's digital and stereo inputs fall on its hidden CH25..CH27.
    const int monoButtons = modelIndex == Store::K20 ? 16 : Ui_DCA::ChannelButtons;
    if (n < 0 || n > Store::lastChannelItem())
        return nullptr;
    if (n < monoButtons)
        return ui->channelButton(n);
    // Example on a K20: item 16 gives toolButton_DIG, 17 gives ST1 and 18 gives ST2; anything past
    // the third gives nullptr.
    switch (n - monoButtons) {
    case 0: return ui->toolButton_DIG;
    case 1: return ui->toolButton_ST1;
    case 2: return ui->toolButton_ST2;
    default: return nullptr;
    }
}

QToolButton *DCA::buttonOf(int item) const
{
    if (item >= 0 && item <= Store::lastChannelItem())
        return itemButton(item);
    if (Store::isFxItem(item))
        return ui->fxButton(item - fx1Item);
    if (Store::isAuxItem(item))
        return ui->auxButton(item - Store::firstAuxItem());
    if (item == mainItem)
        return ui->toolButton_MAIN;
    return nullptr;
}

// Loops run while isGroupable(n) holds, so they cover items 0 up to the smaller of mainItem and
// OwnerCount - 1.
bool DCA::isGroupable(int item) const { return item >= 0 && item <= mainItem && item < OwnerCount; }

void DCA::hideModelButtons()
{
    QList<QWidget *> hidden;
    if (modelIndex == Store::K24)
        hidden = {ui->widget_CH25_CH32, ui->toolButton_ST1,  ui->toolButton_ST2, ui->toolButton_DIG,
                  ui->toolButton_AUXA,  ui->toolButton_AUXB, ui->toolButton_AUXC};
    else if (modelIndex == Store::K20)
        hidden = {ui->widget_CH17_CH24, ui->widget_CH25_CH32, ui->toolButton_FX3, ui->toolButton_FX4};
    for (QWidget *w : hidden)
        w->hide();
}

void DCA::RetranslateLabels()
{
    for (const AuxCaption &c : auxCaptions)
        if (c.model == modelIndex) {
            ui->auxButton(c.button)->setText(QLatin1String(c.text));
            InputStrips::fitButtonText(ui->auxButton(c.button));  // "AUX13/14" is wider than its button
        }
    ui->toolButton_DCA_Mute->setText(label("静音"));
    ui->toolButton_Clean->setText(label("清除"));
    setWindowTitle(label("DCA编组"));
}

// ---- Loading -------------------------------------------------------------------

void DCA::refreshView()
{
    // A DCA selection opens its own group; any other selection opens group 0.
    const int k = Store::dcaIndex(selectedItem);
    loadGroup(k >= 0 ? k : 0);
}

void DCA::loadGroup(int group)
{
    // Cleared while widgets are set from the store, so the valueChanged that setValue in showLevel
    // raises neither writes back nor sends.
    m_ready = false;
    currentGroup = validGroup(group) ? group : 0;
    // All tabs are cleared before the current one is marked, so switching groups leaves no stale
    // highlight.
    for (int k = 0; k < Ui_DCA::GroupTabs; ++k)
        ui->groupTab(k)->setStyleSheet(QString());
    rebuildOwners();
    ui->groupTab(currentGroup)->setStyleSheet(QLatin1String(DcaSheet::CurrentTabSheet));
    setMuteStyle(ui->toolButton_DCA_Mute, row(currentGroup).mute());
    showLevel();
    restyleItems(currentGroup);
    m_ready = true;
}

void DCA::rebuildOwners()
{
    // Where the store holds an item in several groups, the highest group wins.
    for (int n = 0; n < OwnerCount; ++n)
        itemOwner[n] = 0;
    for (int n = 0; isGroupable(n); ++n)
        for (int k = 0; k < Groups; ++k)
            if (row(k).member(n) == Member)
                itemOwner[n] = k + 1;
}

void DCA::restyleItem(int item)
{
    if (QToolButton *b = buttonOf(item))
        b->setStyleSheet(QLatin1String(row(currentGroup).member(item) ? StyleSheet::SwitchOn : StyleSheet::SwitchOff));
}

void DCA::restyleItems(int group)
{
    for (int n = 0; isGroupable(n); ++n)
        if (QToolButton *b = buttonOf(n))
            b->setStyleSheet(QLatin1String(row(group).member(n) ? StyleSheet::SwitchOn : StyleSheet::SwitchOff));
    // Owner numbers are 1-based, hence group + 1.
    updateItemEnables(group + 1);
}

void DCA::updateItemEnables(int number)
{
    for (int n = 0; isGroupable(n); ++n)
        if (QToolButton *b = buttonOf(n))
            b->setEnabled(itemOwner[n] == 0 || itemOwner[n] == number);
}

void DCA::setMuteStyle(QToolButton *button, int value)
{
    button->setStyleSheet(QLatin1String(value ? DcaSheet::MuteOnSheet : StyleSheet::SwitchOff));
}

void DCA::showLevel()
{
    const int level = row(currentGroup).fader();
    ui->horizontalSlider_DCA->setValue(level);
    AllData::setLevelLabel(ui->label_DCA_Vol, level);
}

// ---- Edits ---------------------------------------------------------------------

void DCA::send(int code, int channel, int sub)
{
    const BuiltFrame f = AllData::buildFrame(Side::Console, code, channel, sub, -1);
    // Nothing is emitted when buildFrame returns an empty frame.
    if (!f.isEmpty())
        emit CommunicationWrite(f.check, f.frame);
}

// Flips the shown group's byte between 0 and Member, sets or clears that group's ownership, and
// returns the new byte. Example: 0 in group 2 becomes 127 with owner 3.
int DCA::toggleMember(int item)
{
    uint8_t &byte = row(currentGroup).member(item);
    byte = byte == 0 ? Member : 0;
    itemOwner[item] = byte == Member ? currentGroup + 1 : 0;
    return byte;
}

void DCA::CHButtonClick_slot(int num)
{
    if (!m_ready || num < 0 || num > Store::lastChannelItem() || !isGroupable(num))
        return;
    const int value = toggleMember(num);
    // A linked partner follows in the store and on screen; the console links
    // the pair itself, so only the clicked channel is sent.
    const int partner = channelTable[num][ChannelWord::LinkPartner];
    // A partner field equal to the channel itself means no link; any other partner is
    // range-checked before it is used as an index.
    if (partner != num && partner >= 0 && partner <= Store::lastChannelItem() && isGroupable(partner)) {
        row(currentGroup).member(partner) = static_cast<uint8_t>(value);
        restyleItem(partner);
    }
    restyleItem(num);
    send(BuildCode::DcaMember, currentGroup, num);
}

void DCA::FxButtonClick_slot(int num)
{
    if (!m_ready || !Store::isFxItem(num) || !isGroupable(num))
        return;
    toggleMember(num);
    restyleItem(num);
    send(BuildCode::DcaMember, currentGroup, num);
}

void DCA::OUTButtonClick_slot(int num)
{
    if (!m_ready || !Store::isAuxItem(num) || !isGroupable(num))
        return;
    toggleMember(num);
    restyleItem(num);
    send(BuildCode::DcaMember, currentGroup, num);
}

void DCA::MainButtonClick_slot()
{
    if (!m_ready || !isGroupable(mainItem))
        return;
    toggleMember(mainItem);
    restyleItem(mainItem);
    send(BuildCode::DcaMember, currentGroup, mainItem);
}

void DCA::CleanButtonClick_slot()
{
    // Without a loaded group a clear would change the store and send nothing.
    if (!m_ready)
        return;
    // Only the shown group's bytes and ownerships are cleared; items held by other groups stay
    // disabled.
    for (int n = 0; isGroupable(n); ++n) {
        row(currentGroup).member(n) = 0;
        if (itemOwner[n] == currentGroup + 1)
            itemOwner[n] = 0;
    }
    restyleItems(currentGroup);
    // A clear sends the group's DCA item, while member edits send the group index.
    send(BuildCode::DcaClear, dcaItem[currentGroup], -1);
}

void DCA::on_toolButton_DCA_Mute_clicked()
{
    if (!m_ready)
        return;
    uint8_t &mute = row(currentGroup).mute();
    mute = mute == 0 ? Member : 0;
    setMuteStyle(ui->toolButton_DCA_Mute, mute);
    // Other pages hear of the mute through Synchronized_sign before the frame goes to the console.
    emit Synchronized_sign(ParamId::Mute, dcaItem[currentGroup], 0, 0, 0, 0, 0);
    send(BuildCode::Mute, dcaItem[currentGroup], -1);
}

void DCA::on_horizontalSlider_DCA_valueChanged(int value)
{
    if (!m_ready)
        return;
    // Clamped to 0..250 before narrowing to a byte, so the label shows the stored value.
    row(currentGroup).fader() = static_cast<uint8_t>(qBound(0, value, 250));
    AllData::setLevelLabel(ui->label_DCA_Vol, row(currentGroup).fader());
    emit Synchronized_sign(ParamId::Fader, dcaItem[currentGroup], 0, 0, 0, 0, 0);
    send(BuildCode::Fader, dcaItem[currentGroup], -1);
}

void DCA::DCA_ButtonObj(int id)
{
    if (!m_ready || !validGroup(id))
        return;
    // selectedItem is the detail pages' item too: only a DCA item is replaced,
    // so a tab click never moves the console page off its channel.
    if (Store::dcaIndex(selectedItem) >= 0)
        selectedItem = dcaItem[id];
    loadGroup(id);
}

// ---- Console changes -----------------------------------------------------------

void DCA::setSynchronized(int type, int item, int a, int, int, int, int)
{
    VLOG(QStringLiteral("66666666666"));
    if (!m_shown)
        return;  // the next show reloads everything
    // Cleared while widgets are updated, so any slot they trigger returns at once.
    m_ready = false;
    switch (type) {
    case ParamId::Mute:
        setMuteStyle(ui->toolButton_DCA_Mute, row(currentGroup).mute());
        break;
    case ParamId::Fader:
        showLevel();
        break;
    case ParamId::DcaMember:
        if (!validGroup(item))
            break;
        // A clear drops every ownership of that group; the buttons are then restyled from the
        // shown group, which may be a different one.
        if (a == MsgByte::DcaCleared) {
            for (int n = 0; n < OwnerCount; ++n)
                if (itemOwner[n] == item + 1)
                    itemOwner[n] = 0;
            restyleItems(currentGroup);
        } else if (isGroupable(a)) {
            restyleItem(a);
            // Reads the store, which this function does not change; only ownership, appearance and
            // enables follow it.
            if (row(item).member(a) == Member)
                itemOwner[a] = item + 1;
            else if (itemOwner[a] == item + 1)
                itemOwner[a] = 0;  // another group's hold stays
            updateItemEnables(currentGroup + 1);
        }
        break;
    default:
        break;
    }
    m_ready = true;
}

// ---- Window events -------------------------------------------------------------

void DCA::closeEvent(QCloseEvent *event)
{
    // Console updates stop being applied until the next show, which reloads the group.
    m_shown = false;
    QDialog::closeEvent(event);
}

void DCA::showEvent(QShowEvent *event)
{
    // A window-system show (restoring a minimised window) follows a
    // window-system hide, which kept the dialog current: nothing to reload.
    if (!event->spontaneous()) {
        // Loaded before m_shown is set, so console updates apply only once the store's values are
        // on screen.
        refreshView();
        m_shown = true;
        // The model's rows are shown now; in the screen's font they may need
        // more height than the form's fixed size.
        DialogFit::growToContent(this, ui->frame, ui->layoutWidget);
    }
    QDialog::showEvent(event);
}

void DCA::hideEvent(QHideEvent *event)
{
    // Esc and hide() close the dialog without a close event.
    if (!event->spontaneous())
        m_shown = false;
    QDialog::hideEvent(event);
}
