/*
 * Paints each header section only in its part on view, with a caption fitted to that part. Both
 * the part and the caption are worked out by FittedHeaderSection, so the header follows the same
 * cut as the list's fitted cells.
 */
#include "modulelibs/windows/FittedHeaderView.h"

#include "platform/ui/FittedHeaderSection.h"

FittedHeaderView::FittedHeaderView(QAbstractScrollArea& view)
    : QHeaderView(Qt::Horizontal, &view)
{
    setTextElideMode(Qt::ElideRight);
    // As the list's own header: a click selects, the selected rows' columns show it.
    setSectionsClickable(true);
    setHighlightSections(true);
    FittedHeaderSection::RepaintWhenScrolledSideways(*this, view);
}

void FittedHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // The base class paints into the shown part only, so it elides the caption for that width.
    QHeaderView::paintSection(painter, FittedHeaderSection::ShownRect(*this, rect), logicalIndex);
}

void FittedHeaderView::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // Only the caption is replaced once the base has filled the option, so the rest of the option
    // stays as the header set it.
    option->text = FittedHeaderSection::Caption(*this, *option, logicalIndex);
}
