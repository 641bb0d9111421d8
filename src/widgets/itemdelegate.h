#pragma once
// Item delegate of the combo pop-up lists: no focus frame, a translucent dark
// highlight and black text.

#include <QItemDelegate>

class ItemDelegate : public QItemDelegate
{
public:
    explicit ItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
