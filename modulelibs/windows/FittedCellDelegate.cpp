#include "modulelibs/windows/FittedCellDelegate.h"

#include "platform/base/FittedText.h"

#include <QAbstractItemView>
#include <QScrollBar>

FittedCellDelegate::FittedCellDelegate(QAbstractItemView& view)
    : QStyledItemDelegate(&view)
{
    // The view follows a sideways scroll by shifting its pixels and painting only the strip that
    // comes into view, while a cell's text depends on how much of it is on view: a cell that only
    // moved would keep the text fitted for its old cut. The whole view is painted again in the
    // same step as it scrolls.
    connect(view.horizontalScrollBar(), &QScrollBar::valueChanged, this, [&view] { view.viewport()->update(); });
}

void FittedCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view)
    {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QRect shown = FittedText::OnView(option.rect, view->viewport()->rect());
    if (shown.isEmpty())
        return;
    // The view elides the text for the width it is drawn in.
    QStyleOptionViewItem fitted(option);
    fitted.rect = shown;
    QStyledItemDelegate::paint(painter, fitted, index);
}
