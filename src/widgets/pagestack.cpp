#include "pagestack.h"

#include <QLayout>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QWidget>

namespace {
// Runs `step` with the page's layout switched off when the page's window is
// not shown: the page is laid out when the window shows it.
template <typename Step> auto withoutLayoutPass(QWidget *page, Step step)
{
    QLayout *layout = page && !page->window()->isVisible() ? page->layout() : nullptr;
    const bool enabled = layout && layout->isEnabled();
    if (enabled)
        layout->setEnabled(false);
    auto result = step();
    if (enabled)
        layout->setEnabled(true);
    return result;
}
}  // namespace

int PageStack::add(QStackedLayout *stack, QWidget *page)
{
    return withoutLayoutPass(page, [&] { return stack->addWidget(page); });
}

int PageStack::add(QStackedWidget *stack, QWidget *page)
{
    return withoutLayoutPass(page, [&] { return stack->addWidget(page); });
}

void PageStack::setCurrent(QStackedLayout *stack, QWidget *page)
{
    withoutLayoutPass(page, [&] {
        stack->setCurrentWidget(page);
        return 0;
    });
}

void PageStack::setCurrent(QStackedWidget *stack, int index)
{
    withoutLayoutPass(stack->widget(index), [&] {
        stack->setCurrentIndex(index);
        return 0;
    });
}
