#include "modulelibs/windows/FittedCellDelegate.h"

#include "platform/base/FittedText.h"

#include <QAbstractItemView>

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
