#include "questionguard.h"

#include "uiservices.h"

#include <QCoreApplication>
#include <QAction>
#include <QDialog>
#include <QMenu>

const char *QuestionGuard::unreachable(int unit, int otherUnit)
{
    if (!linkOpen())
        return "请在联机状态使用!";
    for (int u : {unit, otherUnit})
        if (u != 0 && !unitPresent(u))
            return u == 1 ? "未连接从机A!" : "未连接从机B!";
    return nullptr;
}

bool QuestionGuard::reaches(QWidget *parent, int unit)
{
    const char *why = unreachable(unit);
    if (why)
        UiServices::instance()->information(parent, ModelTitle, QCoreApplication::translate("QLabel", why));
    return !why;
}

bool QuestionGuard::reachesUnits(QDialog *dialog, const std::function<void()> &restore, int unit, int otherUnit)
{
    const char *why = unreachable(unit, otherUnit);
    if (!why)
        return true;
    // Everything is done before the box: nothing runs after its wait but the close.
    restore();
    UiServices::instance()->information(dialog, ModelTitle, QCoreApplication::translate("QLabel", why));
    dialog->reject();
    return false;
}

MenuGuard::MenuGuard(QMenu *menu, const QWidget *page, std::function<int()> item,
                     std::function<void(QAction *)> chosen)
    : QObject(menu), m_page(page), m_item(std::move(item)), m_chosen(std::move(chosen))
{
    QObject::connect(menu, &QMenu::aboutToShow, this, [this] { m_opened.emplace(m_page, m_item()); });
    // The menu hides before its entry's trigger is handled: forget the
    // opening only after that.
    QObject::connect(menu, &QMenu::aboutToHide, this, [this] { m_opened.reset(); }, Qt::QueuedConnection);
    // Before anything the page checks: a leftover entry must not even say why it cannot send.
    QObject::connect(menu, &QMenu::triggered, this, [this](QAction *entry) {
        if (holds())
            m_chosen(entry);
    });
}

bool MenuGuard::holds() const
{
    return !m_opened ||
           (m_opened->shows(m_page, m_item()) && (!QuestionGuard::linkOpen() || m_opened->linkHolds()));
}
