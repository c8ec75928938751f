#include "platform/toolkit/TableHeaderView.h"

TableHeaderView::TableHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setTextElideMode(Qt::ElideRight);
}

QRect TableHeaderView::ShownSectionRect(const QRect& sectionRect) const
{
    const QRect shown = sectionRect.intersected(viewport()->rect());
    return shown.isEmpty() ? sectionRect : shown;
}

void TableHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, ShownSectionRect(rect), logicalIndex);
}
