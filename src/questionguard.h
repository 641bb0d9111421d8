#pragma once
// Waiting on the user (a question, a file dialog, a dialog run with exec(), a
// box) runs an event loop in which reports, meter frames, a lost link and the
// user's navigation go on arriving. The rule for every edit that waits:
//
//   State read before the wait is the state acted on, re-checked after it.
//
// - What the slot acts on is fixed before the wait: the target value at the
//   click (the toggle's new value, the link to make or to undo), the source
//   and the item when the dialog opened. It is never read again from the
//   store after the wait: a report that arrived meanwhile must not turn the
//   user's choice into its opposite; when the store already holds the target,
//   nothing (or the same value) is sent.
// - After the wait the slot checks again what it checked before: its ready
//   flag and ranges, the addressed unit, the link, the page and the item
//   shown. If any of them changed, or the link is gone, it stores and sends
//   nothing and leaves no flag behind for a later connection.
// - No wait runs inside the receive path: a box that a message raises is shown
//   after the message is handled.
// - A menu is a wait too: a tool button's menu runs QMenu::exec, and it stays
//   open after its page was hidden or another item was shown. An entry acts on
//   what the page showed when its own menu opened (MenuGuard), like a
//   question; one of a menu left over from another state does nothing and
//   says nothing.
// - A box that says an action is done follows what went out: with the link
//   closed or the addressed unit gone nothing is sent, and the user is told
//   why (reaches()).
//
// QuestionGuard holds what the slot read before the wait.

#include "communicationexecute.h"
#include "store.h"

#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QDialog;
class QMenu;

class QuestionGuard {
public:
    // `page`: the page or dialog that waits; nullptr when its visibility does
    // not count. `item`: the item the answer would act on, as the page names
    // it now. `target`: the value the click asks for.
    QuestionGuard(const QWidget *page, int item, int target = 0)
        : m_unit(unitMode),
          m_linkOpen(linkOpen()),
          m_openings(openings()),
          m_pageShown(page && page->isVisible()),
          m_item(item),
          m_target(target)
    {
    }

    // The value fixed at the click.
    int target() const { return m_target; }
    int item() const { return m_item; }

    // `item`: the same number, read from the page after the answer.
    bool holds(const QWidget *page, int item) const { return shows(page, item) && linkHolds(); }
    // The same unit addressed, the page shown or hidden as before and showing the same item.
    bool shows(const QWidget *page, int item) const
    {
        return unitMode == m_unit && (page && page->isVisible()) == m_pageShown && item == m_item;
    }

    // The link is as it was before the wait: still open (the same opening) or
    // still closed.
    bool linkHolds() const { return linkOpen() == m_linkOpen && openings() == m_openings; }
    // Open before the wait and still the same link after it.
    bool linkKept() const { return m_linkOpen && linkHolds(); }

    static bool linkOpen() { return communication::CommunicationExecute::instance()->isOpen(); }

    // For the dialogs that edit a unit's values at once (the send dialogs):
    // each edit goes ahead only while the link is open and the units it
    // addresses are present (0 names no unit). Otherwise `restore` puts the
    // dialog back to what is stored, the user is told why and the dialog
    // closes; the caller stores and sends nothing.
    static bool reachesUnits(QDialog *dialog, const std::function<void()> &restore, int unit, int otherUnit = 0);

    // Whether a frame for `unit` (0: the console) can go out now: the link is
    // open and the unit is present. Otherwise `parent` shows why and the
    // caller sends, stores and reports nothing.
    static bool reaches(QWidget *parent, int unit);

private:
    // Why a frame for the units cannot go out now, or nullptr.
    static const char *unreachable(int unit, int otherUnit = 0);
    static bool unitPresent(int unit) { return (unit == 1 ? unitPresentA : unit == 2 ? unitPresentB : 0) != 0; }

    static quint64 openings() { return communication::CommunicationExecute::instance()->openings(); }

    int m_unit;
    bool m_linkOpen;
    quint64 m_openings;
    bool m_pageShown;
    int m_item;
    int m_target;
};

// What a page showed when its menu opened. Owned by the menu, it hands each
// chosen entry of that menu on to `chosen`, or drops it without a word when
// the menu is left over from another state: the page hidden or shown since,
// another item shown, another unit addressed, or another link opened since
// (the one it opened on lost and a new one made, or none then and one now).
// A link closed since, or still closed, is no other state: the entry goes on
// and the page says why nothing can go out. An entry of a menu that never
// opened (a shortcut, a test) acts on the present.
class MenuGuard : public QObject {
    Q_OBJECT
public:
    // `item`: the item the page shows, asked when the menu opens and again
    // when an entry is chosen.
    MenuGuard(QMenu *menu, const QWidget *page, std::function<int()> item, std::function<void(QAction *)> chosen);

private:
    // The menu is no leftover of another state.
    bool holds() const;

    const QWidget *m_page;
    std::function<int()> m_item;
    std::function<void(QAction *)> m_chosen;
    std::optional<QuestionGuard> m_opened;
};
