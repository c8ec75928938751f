/*
 * Paints each section of the horizontal header only in its part on the viewport, and replaces Qt's
 * caption with one fitted to that part, both through FittedHeaderSection; the constructor ties
 * repaints to the view's sideways scroll.
 */
#include "platform/toolkit/TableHeaderView.h"

#include "platform/ui/FittedHeaderSection.h"

TableHeaderView::TableHeaderView(QAbstractScrollArea& view) : QHeaderView(Qt::Horizontal, &view)
{
    setTextElideMode(Qt::ElideRight);
    FittedHeaderSection::RepaintWhenScrolledSideways(*this, view);
}

QRect TableHeaderView::ShownSectionRect(const QRect& sectionRect) const
{
    return FittedHeaderSection::ShownRect(*this, sectionRect);
}

void TableHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // Passing the narrowed rectangle makes Qt lay out the section's contents inside its visible
    // part.
    QHeaderView::paintSection(painter, ShownSectionRect(rect), logicalIndex);
}

void TableHeaderView::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    option->text = FittedHeaderSection::Caption(*this, *option, logicalIndex);
}
