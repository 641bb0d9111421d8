/*
 * Implements the effect-block slots that the effects pages share. Each slot checks whether the
 * page may act, hands the record change to FxBlockEdits, and on a true result builds a frame for
 * the shown return and emits it through CommunicationWrite. A block switch only needs the page to
 * address its unit. Parameter and type edits also need canEdit, so they need the ready flag and a
 * loaded record as well. The save menu is rebuilt whole on each call.
 */
#include "fxpagebase.h"

#include "alldata.h"
#include "buildcodes.h"
#include "fxparams.h"
#include "questionguard.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

FxPageBase::FxPageBase(Chartview *chart, Profile profile, QWidget *parent)
    : InputPageBase(chart, std::move(profile), parent)
{
}

// A page with no shown return reads 0 here, as it does for a position outside the record.
int FxPageBase::byte(int pos) const { return FxBlockEdits::byteAt(shownReturn(), pos); }

void FxPageBase::wireBlocks() { fxWiring = FxBlockEdits::wire(blockPanel(), this); }

void FxPageBase::ApplyTypeMask(int block, int type)
{
    FxBlockEdits::applyTypeMask(blockPanel(), shownReturn(), block, type);
}

bool FxPageBase::sendFrameTo(int code, int channel, int sub, int value)
{
    // The frame names the page's side; the channel is the caller's, so sendFrame uses the shown
    // item.
    const BuiltFrame built = AllData::buildFrame(side(), code, channel, sub, value);
    // An empty build emits nothing, and the caller learns false.
    if (built.isEmpty())
        return false;
    emit CommunicationWrite(built.check, built.frame);
    return true;
}

bool FxPageBase::sendFrame(int code, int sub, int value) { return sendFrameTo(code, shownItem(), sub, value); }

void FxPageBase::allButtonSlot_Mode_SW(int block)
{
    // A click is the user's whatever the flag; but only on a shown return,
    // and on a unit page only while the window shows its unit.
    if (unitAddressed() && FxBlockEdits::toggleBlock(blockPanel(), shownReturn(), block))
        sendFrame(BuildCode::FxBlockOn, block, -1);
}

void FxPageBase::paramMoved(int block, int id)
{
    // canEdit also needs the ready flag, so slider moves made while the page fills its widgets are
    // not stored as edits.
    if (!canEdit())
        return;
    // Mapper ids are k + 1, so id - 1 gives the parameter index (id 3 is parameter 2). The frame
    // carries the table parameter's own k.
    if (const FxParams::Param *p = FxBlockEdits::storeParam(blockPanel(), shownReturn(), block, id - 1))
        sendFrame(BuildCode::FxParam, block, p->k);
}

void FxPageBase::buttonTypeChosen(int block, int type)
{
    // storeButtonType also returns false when the type is unchanged, so clicking the checked
    // button again sends nothing.
    if (canEdit() && FxBlockEdits::storeButtonType(shownReturn(), block, type))
        sendFrame(BuildCode::FxParam, block, FxBlockEdits::buttonTypeParam(block));
}

void FxPageBase::typeChosen(int block, int index)
{
    if (!canEdit() || !FxBlockEdits::storeListType(shownReturn(), block, index))
        return;
    // The type's sliders are shown and enabled before the frame leaves.
    setReady(false);
    // The mask runs with the flag clear, so canEdit refuses any slider changes it causes and they
    // are not taken as parameter edits.
    ApplyTypeMask(block, index);
    setReady(true);
    sendFrame(BuildCode::FxBlockType, block, -1);
}

void FxPageBase::buildSaveMenu(QToolButton *button, int count, std::initializer_list<SaveMenuRow> more)
{
    // Later: the old menu may be the one whose entry is being handled.
    if (m_saveMenu)
        m_saveMenu->deleteLater();
    m_saveMenu = new QMenu(this);
    const auto addRow = [this](const QString &text, int id) { m_saveMenu->addAction(text)->setData(id); };
    // Rows 1..count carry their number as the action data, so count 3 gives User-1..User-3 with
    // ids 1..3. With count 0 only the page's own rows appear.
    for (int i = 1; i <= count; ++i)
        addRow(QCoreApplication::translate("QLabel", "User-%1").arg(i), i);
    for (const SaveMenuRow &row : more)
        addRow(QCoreApplication::translate("QLabel", row.text), row.id);
    // The guard gets a callback for the shown item and the handler that turns an entry's stored id
    // into a SaveMenu_slot call.
    new MenuGuard(m_saveMenu, this, [this] { return shownItem(); },
                  [this](QAction *entry) { SaveMenu_slot(entry->data().toInt()); });
    button->setMenu(m_saveMenu);
    button->setPopupMode(QToolButton::InstantPopup);
}
