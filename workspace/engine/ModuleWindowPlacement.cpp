/*
 * Converts between a module window's client and outer rectangles using the caption and border
 * margins. On that basis it computes the first free spot for a new window, a clamp for a dragged
 * window, a fit for a window read back, and the bars of minimised windows. Every method is
 * arithmetic on the margins and the rectangles it is given.
 */
#include "workspace/engine/ModuleWindowPlacement.h"

#include <algorithm>
#include <utility>

QRect ModuleWindowPlacement::OuterOf(const QRect& client) const
{
    // With the default margins (caption 22, border 4), a 100x50 client at (10,40) gives a 108x80
    // outer rectangle at (6,14); ClientOf undoes this.
    return client.adjusted(-m_margins.border, -m_margins.border - m_margins.caption, m_margins.border,
                           m_margins.border);
}

QRect ModuleWindowPlacement::ClientOf(const QRect& outer) const
{
    return outer.adjusted(m_margins.border, m_margins.border + m_margins.caption, -m_margins.border,
                          -m_margins.border);
}

QSize ModuleWindowPlacement::MinimumOuter(const QSize& minimumClient) const
{
    return OuterOf(QRect(QPoint(0, 0), minimumClient)).size();
}

QSize ModuleWindowPlacement::OuterSizeIn(const QSize& natural, const QRect& area) const
{
    return OuterOf(QRect(QPoint(0, 0), natural)).size().boundedTo(area.size());
}

QRect ModuleWindowPlacement::PlaceNew(const QSize& natural, const QRect& area, const std::vector<QRect>& taken) const
{
    const QSize size = OuterSizeIn(natural, area);
    // A free spot touches the area's edge or another window's right or bottom side.
    std::vector<int> xs{area.left()};
    std::vector<int> ys{area.top()};
    for (const QRect& other : taken)
    {
        xs.push_back(other.right() + 1);
        ys.push_back(other.bottom() + 1);
    }
    // Sorting makes the scan find the topmost, then leftmost, free spot. A candidate must lie
    // wholly in the area and meet no taken rectangle.
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (const int y : ys)
    {
        for (const int x : xs)
        {
            const QRect candidate(QPoint(x, y), size);
            if (!area.contains(candidate))
                continue;
            if (std::none_of(taken.begin(), taken.end(), [&](const QRect& other) { return other.intersects(candidate); }))
                return ClientOf(candidate);
        }
    }
    // No free spot: one caption lower and right per window there, starting over where a step
    // would push the window out of the area.
    const int step = m_margins.caption;
    const int roomX = area.width() - size.width();
    const int roomY = area.height() - size.height();
    const int offset = step * static_cast<int>(taken.size());
    // The offset is taken modulo room + 1 to keep the window inside. With 100 pixels of room,
    // caption 22 and 5 windows, the offset of 110 gives dx = 9.
    const int dx = roomX > 0 ? offset % (roomX + 1) : 0;
    const int dy = roomY > 0 ? offset % (roomY + 1) : 0;
    return ClientOf(QRect(area.topLeft() + QPoint(dx, dy), size));
}

QRect ModuleWindowPlacement::ClampMoved(const QRect& outer, const QRect& area) const
{
    const int reach = std::min(kReachableCaption, outer.width());
    // Example: a 300-wide window in an area spanning x 0 to 999 may have its left edge anywhere
    // from -220 to 920, so 80 pixels stay in view. The top may go down only while the caption and
    // border still show.
    const int left = std::clamp(outer.left(), area.left() - outer.width() + reach, area.right() + 1 - reach);
    const int top = std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() + 1 - m_margins.caption -
                                                                                  m_margins.border));
    return outer.translated(left - outer.left(), top - outer.top());
}

QRect ModuleWindowPlacement::FitRestored(const QRect& outer, const QRect& area, const QSize& minimum)
{
    // The window takes its minimum size whatever it is given, so the place is found for that.
    const QSize size = outer.size().boundedTo(area.size()).expandedTo(minimum);
    // When the size is wider than the area, the min falls left of the area and the max puts the
    // left edge on the area's edge.
    const int left = std::max(area.left(), std::min(outer.left(), area.right() + 1 - size.width()));
    const int top = std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - size.height()));
    return {QPoint(left, top), size};
}

QRect ModuleWindowPlacement::MinimizedBar(int index, const QRect& area) const
{
    const int width = std::max(1, std::min(kMinimizedBarWidth, area.width()));
    const int height = m_margins.caption + 2 * m_margins.border;
    // Example: a 500x400 area at the origin holds two 200-wide bars per row. Index 3 is row 1,
    // column 1, placed at (200,340) with height 30.
    const int perRow = std::max(1, area.width() / width);
    const int row = index / perRow;
    const int column = index % perRow;
    return {area.left() + column * width, area.bottom() + 1 - (row + 1) * height, width, height};
}
