#pragma once
// Adding pages to a stack while the window is still being built. The first
// page a stack takes becomes current and is shown, and showing a widget runs
// its layout at once even inside a window nobody has shown yet; the window's
// own show lays it out again. Added through these, a page's layout waits for
// that one pass.

class QStackedLayout;
class QStackedWidget;
class QWidget;

namespace PageStack {
int add(QStackedLayout *stack, QWidget *page);
int add(QStackedWidget *stack, QWidget *page);
void setCurrent(QStackedLayout *stack, QWidget *page);
void setCurrent(QStackedWidget *stack, int index);
}  // namespace PageStack
