#pragma once
// A horizontal header's section as it shows: a section cut by the edge of the view is painted in
// its part on view, its caption fitted there and ending in "…", never a bare part of a word.
// Header-only, so that the program's grids and the module libraries' lists, which link no widget
// toolkit, share it. Main thread only.

#include "platform/base/FittedText.h"

#include <QAbstractItemModel>
#include <QHeaderView>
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
}
