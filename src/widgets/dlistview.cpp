/*
 * Builds the program's combo-box pop-up. It is a QListView whose vertical scroll bar gets a fixed
 * style sheet with arrow images from the resources, and installPopupList puts such a list into a
 * combo box. A second, hidden scroll bar can follow the list through the two slots. rangeChanged
 * copies the range and page step and shows the bar when there is something to scroll.
 * ScrollBarValueChanged moves the list only while that bar is visible.
 */
#include "dlistview.h"

#include "itemdelegate.h"

#include <QComboBox>
#include <QScrollBar>

// The arrow images live in the GUI library's resources; a static library's
// resources must be registered explicitly before first use.
static void initImageResources()
{
    // A function-local static is initialized only once, so the lambda runs on the first call and
    // later calls do nothing.
    static const bool done = [] {
        Q_INIT_RESOURCE(images);
        return true;
    }();
    Q_UNUSED(done);
}

const char *const DListView::ScrollBarStyle =
    "QScrollBar:vertical    {        width:14px;        background:rgba(68,68,68,0%);        margin:0px 0px 0px 0px ;"
    "        padding-top:14px;        padding-bottom:14px;    }    QScrollBar::handle:vertical    {        width:10px;"
    "        background:rgba(0,0,0,25%);        margin:0px 2px;        border-radius:4px;        min-height:20;    }"
    "    QScrollBar::handle:vertical:hover    {        background:rgba(0,0,0,50%);     }"
    "    QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical    {        border:2px solid rgba(255,255,255,0);"
    "        background-color: rgba(255,255,255,0);    }"
    "    QScrollBar::add-line:vertical:hover,QScrollBar::sub-line:vertical:hover    {"
    "        border:1px solid rgba(255,255,255,0);    }"
    "    QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical    {        background:rgba(0,0,0,0%);"
    "        border-radius:5px;    }    QScrollBar::handle:vertical:pressed    {         background:rgba(0,0,0,50%)    }"
    "    QScrollBar::up-arrow:vertical    {        border-image: url(:/new/prefix1/image/up.png);"
    "        subcontrol-position:top;    }    QScrollBar::down-arrow:vertical    {"
    "        border-image: url(:/new/prefix1/image/down.png);        subcontrol-position:bottom;     }";

DListView::DListView(QWidget *parent) : QListView(parent), mirrorBar(new QScrollBar(Qt::Vertical, this))
{
    initImageResources();
    mirrorBar->hide();
    // The sheet goes on the list's own scroll bar, not on the list, so the pop-up's list sheet
    // does not replace it.
    verticalScrollBar()->setStyleSheet(QString::fromLatin1(ScrollBarStyle));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void DListView::rangeChanged(int min, int max)
{
    mirrorBar->setRange(min, max);
    mirrorBar->setPageStep(verticalScrollBar()->pageStep());
    // With max 0 the whole list fits, so the bar stays hidden.
    mirrorBar->setVisible(max > 0);
}

void DListView::ScrollBarValueChanged(int num)
{
    // Value changes are ignored while the mirror is hidden.
    if (!mirrorBar->isHidden())
        verticalScrollBar()->setValue(num);
}

void installPopupList(QComboBox *combo, QWidget *owner)
{
    static const char PopupListSheet[] =
        "QListView{border:1px solid rgb(0, 160, 230); background-color: rgba(0, 160, "
        "230,230);color:rgb(255,255,255)}";
    if (!combo)
        return;
    // Built without a parent and styled before the combo box takes it: every
    // re-parenting of a styled widget polishes it again.
    auto *list = new DListView(nullptr);
    list->setStyleSheet(QLatin1String(PopupListSheet));
    combo->setView(list);
    // After setView, the list's parent is the container QComboBox made for it. It is made
    // translucent and frameless so only the list's bordered sheet shows.
    if (QWidget *container = list->parentWidget()) {  // the pop-up frame QComboBox puts around its view
        container->setAttribute(Qt::WA_TranslucentBackground);
        container->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    }
    // setItemDelegate does not take ownership of the delegate, which is built with owner as its
    // argument.
    list->setItemDelegate(new ItemDelegate(owner));
}
