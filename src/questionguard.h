#pragma once
// What an edit slot relied on when it asked a modal question. The question
// runs an event loop in which a report, a meter frame, a disconnect or the
// user's navigation may change the addressed unit, the link, the page shown
// or the item it shows; Yes acts only while all of them are as they were.
// The slot's own checks (ready flag, item range) are run again by the slot.

#include "communicationexecute.h"
#include "store.h"

#include <QWidget>

class QuestionGuard {
public:
    // `item`: the item the answer would act on, as the page names it now.
    QuestionGuard(const QWidget *page, int item)
        : m_unit(unitMode), m_linkOpen(linkOpen()), m_pageShown(page->isVisible()), m_item(item)
    {
    }

    // `item`: the same number, read from the page after the answer.
    bool holds(const QWidget *page, int item) const
    {
        return unitMode == m_unit && linkOpen() == m_linkOpen && page->isVisible() == m_pageShown
               && item == m_item;
    }

private:
    static bool linkOpen() { return communication::CommunicationExecute::instance()->isOpen(); }

    int m_unit;
    bool m_linkOpen;
    bool m_pageShown;
    int m_item;
};
