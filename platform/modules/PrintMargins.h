#pragma once
// Where on the paper a printout is drawn: the sheet less a margin of kMarginMm on every side, or
// the printer's own margins where it can print no closer to the edge. The rectangle is in the
// coordinates of a painter on a printer that paints its printable area only (not the full page),
// the rectangle every print source is handed. Header-only: the print dialog's own library and
// the module libraries share it without linking one another.

#include <QPageLayout>
#include <QRectF>

#include <algorithm>

namespace PrintMargins
{
inline constexpr qreal kMarginMm = 15;

inline QRectF PageRect(const QPageLayout& layout, int resolution)
{
    const QRectF printable = layout.paintRectPixels(resolution);
    const QRectF paper = layout.fullRectPixels(resolution);
    const qreal margin = kMarginMm * resolution / 25.4;
    const QRectF inside = paper.adjusted(margin, margin, -margin, -margin);
    const QRectF area(QPointF(std::max(inside.left(), printable.left()), std::max(inside.top(), printable.top())),
                      QPointF(std::min(inside.right(), printable.right()), std::min(inside.bottom(), printable.bottom())));
    return area.translated(-printable.topLeft());
}
}
