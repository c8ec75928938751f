#pragma once
// A horizontal header's section as it shows: a section cut by the edge of the view is painted in
// its part on view, its caption fitted there and ending in "…", never a bare part of a word.
// Header-only, so that the program's grids and the module libraries' lists, which link no widget
// toolkit, share it. Main thread only.

#include "platform/base/FittedText.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>

namespace FittedHeaderSection
{
// The rectangle a section is painted in: its part on view.
inline QRect ShownRect(const QHeaderView& header, const QRect& sectionRect)
{
    const QRect shown = FittedText::OnView(sectionRect, header.viewport()->rect());
    return shown.isEmpty() ? sectionRect : shown;
}

// Qt elides a caption for the whole section; this fits it to the label's part on view.
inline QString Caption(const QHeaderView& header, const QStyleOptionHeader& option, int logicalIndex)
{
    const QRect section(header.sectionViewportPosition(logicalIndex), 0, header.sectionSize(logicalIndex),
                        header.height());
    QStyleOptionHeader shown(option);
    shown.rect = ShownRect(header, section);
    const QRect label = header.style()->subElementRect(QStyle::SE_HeaderLabel, &shown, &header);
    const QString caption =
        header.model() ? header.model()->headerData(logicalIndex, header.orientation()).toString() : option.text;
    return FittedText::Fit(option.fontMetrics, caption, label.width());
}

// A header follows its view's sideways scroll by shifting its pixels and painting only the strip
// that comes into view, while a caption depends on how much of its section is on view: a section
// that only moved would keep the caption fitted for its old cut. The whole header is painted
// again in the same step as the view scrolls.
inline void RepaintWhenScrolledSideways(QHeaderView& header, const QAbstractScrollArea& view)
{
    QObject::connect(view.horizontalScrollBar(), &QScrollBar::valueChanged, &header,
                     [&header] { header.viewport()->update(); });
}
}
