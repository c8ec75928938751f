/*
 * Shared grid behaviour for the statistics grids. Arrow keys and clicks move a cell cursor that
 * wraps at the grid's edges. OnRedrawn stamps the clock tick that AgeOf measures changes against,
 * so a highlight's age only advances at repaints. PaintBackground picks plain, faded or gradient
 * highlight from the row type and the slot's age, and returns the colour that TextColour then
 * reads against. DrawGridLines, GridRoom and TextRect keep lines and texts apart within a row.
 */
#include "sessionstats/ui/SessionStatisticsGridHandlerBase.h"

#include "platform/base/ColorRef.h"
#include "platform/base/ColourContrast.h"
#include "platform/base/GridLine.h"
#include "platform/toolkit/ITableView.h"
#include "sessionstats/engine/AssetStatisticsWrapper.h"
#include "sessionstats/engine/StatisticsClock.h"
#include "sessionstats/ui/GridObjectBase.h"
#include "sessionstats/ui/IGridLineManager.h"
#include "sessionstats/ui/StyleSessionStatistics.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace
{
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
}

int SessionStatisticsGridHandlerBase::OnKeyDown(int key)
{
    // With no cursor row yet (-1), or no table, keys change nothing and -1 or the current row
    // comes back.
    if (m_cursorRow == -1 || !m_view)
        return m_cursorRow;
    const int columns = m_view->GetColumnCount();
    const int rows = m_view->GetItemCount();
    switch (key)
    {
    case kKeyLeft:
        // Wraps: with 6 columns, Left from column 0 (or from -1) goes to column 5.
        if (columns > 0)
            m_cursorColumn = m_cursorColumn <= 0 ? columns - 1 : m_cursorColumn - 1;
        break;
    case kKeyUp:
        if (rows > 0)
            m_cursorRow = m_cursorRow <= 0 ? rows - 1 : m_cursorRow - 1;
        break;
    case kKeyRight:
        // An empty grid leaves the cursor where it is.
        if (columns > 0)
            m_cursorColumn = (m_cursorColumn + 1) % columns;
        break;
    case kKeyDown:
        if (rows > 0)
            m_cursorRow = (m_cursorRow + 1) % rows;
        break;
    default:
        break;
    }
    return m_cursorRow;
}

void SessionStatisticsGridHandlerBase::OnRowClick(int row, const QPoint& point, Qt::KeyboardModifiers)
{
    m_cursorRow = row;
    // A click right of the last column keeps the previous cursor column but still moves the row.
    const int column = HitTestColumn(point).first;
    if (column >= 0)
        m_cursorColumn = column;
}

std::pair<int, int> SessionStatisticsGridHandlerBase::HitTestColumn(const QPoint& point) const
{
    if (!m_view)
        return {-1, -1};
    int start = 0;
    // Widths are summed in display order, and the display position is returned, not the column id.
    // With widths 70 and 70, x = 100 falls in position 1.
    for (int position = 0; position < m_view->GetColumnCount(); ++position)
    {
        const int end = start + m_view->GetColumnWidth(m_view->GetColumnId(position));
        if (point.x() >= start && point.x() < end)
            return {position, 0};
        start = end;
    }
    return {-1, -1};
}

void SessionStatisticsGridHandlerBase::OnRedrawn()
{
    // Clears the request and stamps the tick, so every highlight age is measured from this
    // repaint.
    m_redrawRequired = false;
    m_lastPaintTime = m_clock.TickCount();
}

void SessionStatisticsGridHandlerBase::SetTopAndSelectedRow(int first, int row)
{
    if (first >= 0)
        m_cursorColumn = first;
    if (row >= 0)
        m_cursorRow = row;
}

void SessionStatisticsGridHandlerBase::OnSetCursor(QWidget& body)
{
    body.setCursor(Qt::ArrowCursor);
}

std::uint32_t SessionStatisticsGridHandlerBase::AgeOf(const AssetStatisticsWrapper& slot) const
{
    // Signed: the worker marks a change and then asks for the repaint, so a change may be
    // newer than the last repaint; it is then brand new, not 49 days old.
    const std::int32_t age = static_cast<std::int32_t>(m_lastPaintTime - slot.ChangeTime());
    // With the last paint at 10000 and a change at 7000, the age is 3000. A change at 10500 gives
    // -500, which becomes 0.
    return age < 0 ? 0u : static_cast<std::uint32_t>(age);
}

bool SessionStatisticsGridHandlerBase::IsHighlightOn(const AssetStatisticsWrapper& slot) const
{
    return slot.IsChanged() && AgeOf(slot) < kHighlightTime;
}

QColor SessionStatisticsGridHandlerBase::FadeColor(std::uint32_t age, const QColor& background, const QColor& highlight)
{
    // From 2500 ms on, the highlight has fully faded into the background.
    if (age >= kFadeEnd)
        return background;
    // k runs from 1000 at 2000 ms down to 0 at 2500 ms. At 2250 ms k is 500, so a highlight
    // channel of 255 over a background of 55 gives (255·500 + 55·500) / 1000 = 155.
    const int k = 2 * static_cast<int>(kFadeEnd - age);
    const auto mix = [k](int h, int b) { return (h * k + b * (1000 - k)) / 1000; };
    return QColor(mix(highlight.red(), background.red()), mix(highlight.green(), background.green()),
                  mix(highlight.blue(), background.blue()));
}

void SessionStatisticsGridHandlerBase::FillRowGradient(QPainter& painter, const QRect& rect, const QColor& centre,
                                                      const QColor& edge)
{
    // Splits the row at its middle. With left 10 and width 101, middle is 60: the left part spans
    // 50 pixels and the right part 51.
    const int middle = (rect.left() + rect.left() + rect.width()) / 2;
    const QRect left(rect.left(), rect.top(), middle - rect.left(), rect.height());
    const QRect right(middle, rect.top(), rect.left() + rect.width() - middle, rect.height());
    QLinearGradient first(left.left(), 0, left.left() + left.width(), 0);
    first.setColorAt(0, edge);
    first.setColorAt(1, centre);
    painter.fillRect(left, first);
    QLinearGradient second(right.left(), 0, right.left() + right.width(), 0);
    second.setColorAt(0, centre);
    second.setColorAt(1, edge);
    painter.fillRect(right, second);
}

std::optional<QColor> SessionStatisticsGridHandlerBase::PaintBackground(QPainter& painter, const QRect& rect,
                                                                        const AssetStatisticsWrapper* slot,
                                                                        const QColor& background,
                                                                        const GridObjectBase& object) const
{
    const int type = object.GetRowHighlightType();
    const bool on = slot && IsHighlightOn(*slot);
    // A null slot, a highlight that is off, or a highlight type of 0 all paint the plain
    // background and report no highlight.
    if (!on || type == 0)
    {
        painter.fillRect(rect, background);
        return std::nullopt;
    }
    QColor colour = ColorRef(object.GetRowHighlightColor()).ToQColor(background);
    const std::uint32_t age = AgeOf(*slot);
    // Fading starts only at 2000 ms. Between 2500 and 4000 ms the faded colour equals the
    // background, yet it is still returned as a highlight.
    if ((type & StyleSessionStatistics::kHighlightFade) && age >= kFadeStart)
        colour = FadeColor(age, background, colour);
    if (type & StyleSessionStatistics::kHighlightGradient)
        FillRowGradient(painter, rect, colour, background);
    else
        painter.fillRect(rect, colour);
    // The colour returned here is what TextColour contrasts the text against; in a gradient that
    // is the centre colour.
    return colour;
}

QColor SessionStatisticsGridHandlerBase::TextColour(const QColor& text, const std::optional<QColor>& highlight)
{
    return highlight ? ColourContrast::ReadableText(text, *highlight) : text;
}

void SessionStatisticsGridHandlerBase::DrawGridLines(QPainter& painter, const QRect& row, const std::vector<int>& rightEdges,
                                                     const IGridLineManager& lines)
{
    const std::optional<QPen> pen = lines.GetGridLinePen().ToQPen();
    // Without a pen, neither vertical nor horizontal lines are drawn.
    if (!pen)
        return;
    const int thickness = GridLine::Thickness(*pen);
    if (lines.IsVertGridLineVisible())
    {
        for (int x : rightEdges)
            GridLine::Draw(painter, *pen, GridLine::Right(QRect(row.left(), row.top(), x - row.left(), row.height()), thickness));
    }
    if (lines.IsHorzGridLineVisible())
        GridLine::Draw(painter, *pen, GridLine::Bottom(row, thickness));
}

int SessionStatisticsGridHandlerBase::GridRoom(const IGridLineManager& lines)
{
    // Only the horizontal line adds height to rows; vertical lines take no extra room.
    return lines.IsHorzGridLineVisible() ? GridLine::Room(lines.GetGridLinePen().ToQPen()) : 0;
}

int SessionStatisticsGridHandlerBase::PositionOf(int columnId) const
{
    // A null table, or an id that no column has, gives 0, which is the same as the first column's
    // position.
    for (int position = 0; m_view && position < m_view->GetColumnCount(); ++position)
    {
        if (m_view->GetColumnId(position) == columnId)
            return position;
    }
    return 0;
}

QRect SessionStatisticsGridHandlerBase::TextRect(const QRect& cell, int lineWidth)
{
    // Clear of the lines at the cell's right and bottom edges.
    const int thickness = std::max(1, lineWidth);
    // A line width of 0 still counts as 1. A 100×20 cell then gives a rectangle starting 4 pixels
    // in, 91 wide and 19 high.
    return cell.adjusted(4, 0, -(thickness + 4), -thickness);
}
