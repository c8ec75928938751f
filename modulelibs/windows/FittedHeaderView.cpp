#include "modulelibs/windows/FittedHeaderView.h"

#include "platform/base/FittedText.h"

#include <QStyle>
#include <QStyleOptionHeader>

FittedHeaderView::FittedHeaderView(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setTextElideMode(Qt::ElideRight);
    // As the list's own header: a click selects, the selected rows' columns show it.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QRect FittedHeaderView::ShownSectionRect(const QRect& sectionRect) const
{
    const QRect shown = FittedText::OnView(sectionRect, viewport()->rect());
    return shown.isEmpty() ? sectionRect : shown;
}

void FittedHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, ShownSectionRect(rect), logicalIndex);
}

void FittedHeaderView::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // Qt elides the caption for the whole section; a section cut by the edge is drawn in its
    // part on view, where the whole caption would be centred and clipped at both ends.
    const QRect section(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex), height());
    QStyleOptionHeader shown(*option);
    shown.rect = ShownSectionRect(section);
    const QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, &shown, this);
    const QString caption = model() ? model()->headerData(logicalIndex, orientation()).toString() : option->text;
    option->text = FittedText::Fit(option->fontMetrics, caption, label.width());
}
