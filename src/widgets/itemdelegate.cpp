/*
 * Paints each row through QItemDelegate on a copy of the option, with the focus state cleared and
 * the highlight and text brushes replaced.
 */
#include "itemdelegate.h"

ItemDelegate::ItemDelegate(QObject *parent) : QItemDelegate(parent) {}

void ItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    opt.palette.setBrush(QPalette::Highlight, QColor(0, 0, 0, 90));
    opt.palette.setBrush(QPalette::Text, QColor(0, 0, 0));
    QItemDelegate::paint(painter, opt, index);
}
