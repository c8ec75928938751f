#pragma once
// Draws the cells of a list view so that no text shows a bare part of itself: a cell cut by the
// edge of the view is drawn in its part on view, where the text is whole or ends in "…", never a
// price clipped to other digits, also at every step of a sideways scroll. Main thread only.

#include <QStyledItemDelegate>

class QAbstractItemView;

class FittedCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The delegate of the view, which scrolls it sideways.
    explicit FittedCellDelegate(QAbstractItemView& view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
