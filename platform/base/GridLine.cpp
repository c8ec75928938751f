/*
 * Geometry and painting for table grid lines. Thickness and Room turn a pen into pixel counts,
 * Bottom and Right place a strip of that thickness at a cell's inner edge, and Draw fills that
 * strip. Draw fills rectangles instead of stroking, so what it paints stays inside the strip,
 * solid or dashed.
 */
#include "platform/base/GridLine.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

int GridLine::Thickness(const QPen& pen)
{
    return std::max(1, pen.width());
}

int GridLine::Room(const std::optional<QPen>& pen)
{
    // Example: a pen of width 3 takes 2 pixels of room, and a pen of width 0 or 1 takes none.
    return pen && pen->style() != Qt::NoPen ? Thickness(*pen) - 1 : 0;
}

QRect GridLine::Bottom(const QRect& cell, int thickness)
{
    // The clamp keeps the strip inside a cell thinner than the line. QRect's bottom is inclusive,
    // so bottom + 1 is the first row below the cell. Example: a cell from row 10 with height 20
    // has bottom 29, and thickness 3 gives rows 27 to 29.
    const int height = std::min(thickness, cell.height());
    return QRect(cell.left(), cell.bottom() + 1 - height, cell.width(), height);
}

QRect GridLine::Right(const QRect& cell, int thickness)
{
    const int width = std::min(thickness, cell.width());
    return QRect(cell.right() + 1 - width, cell.top(), width, cell.height());
}

void GridLine::Draw(QPainter& painter, const QPen& pen, const QRect& strip)
{
    if (pen.style() == Qt::NoPen || strip.isEmpty())
        return;
    const QColor colour = pen.color();
    if (pen.style() == Qt::SolidLine)
    {
        painter.fillRect(strip, colour);
        return;
    }
    // The pen's pattern, in units of its thickness, as dashes and gaps filled by hand: a stroked
    // wide line would be centred on its path and rounded by the rasteriser, not lie in the strip.
    const bool across = strip.width() >= strip.height();
    const int thickness = across ? strip.height() : strip.width();
    const int length = across ? strip.width() : strip.height();
    const QList<qreal> pattern = pen.dashPattern();
    if (pattern.isEmpty())
    {
        painter.fillRect(strip, colour);
        return;
    }
    int at = 0;
    // The pattern alternates dash and gap lengths in units of the thickness and repeats until the
    // length is covered; entries at even indexes are dashes. Example: Qt's dash pattern 4, 2 on a
    // 2-pixel strip draws 8 pixels, then leaves 4 blank.
    for (qsizetype i = 0; at < length; i = (i + 1) % pattern.size())
    {
        // Each run is at least one pixel, so a tiny pattern entry cannot stall the loop. The last
        // run is cut at the strip's end.
        const int run = std::max(1, int(std::lround(pattern[i] * thickness)));
        const int end = std::min(length, at + run);
        if (i % 2 == 0)
        {
            const QRect dash = across ? QRect(strip.left() + at, strip.top(), end - at, thickness)
                                      : QRect(strip.left(), strip.top() + at, thickness, end - at);
            painter.fillRect(dash, colour);
        }
        at = end;
    }
}
