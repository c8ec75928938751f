/*
 * Draws and measures the rows of a summary grid split into two halves of kHalfColumns columns,
 * each half styled by its own statistic kind. DrawCell paints a background per half, with
 * highlighting on data rows, then the texts cell by cell with header titles spanning two columns,
 * then the grid lines. A paint that highlights anything sets m_redrawRequired. Row heights and
 * column widths come from the grid object's rows and its grid-line manager, and dragging a data
 * row packs the instrument of the half under the cursor.
 */
#include "sessionstats/ui/SummaryGridHandler.h"

#include "platform/toolkit/ITableView.h"
#include "platform/toolkit/TableCellText.h"
#include "platform/toolkit/TableCtrl.h"
#include "sessionstats/ui/IGridLineManager.h"
#include "sessionstats/ui/StatisticsDragData.h"
#include "sessionstats/ui/StatisticsTextStyle.h"
#include "sessionstats/ui/SummaryGridObject.h"

#include <QFontMetrics>
#include <QMimeData>
#include <QPainter>

#include <algorithm>

namespace
{
// Columns per half; column 3 is the first of the right half.
constexpr int kHalfColumns = 3;

Qt::Alignment AlignmentOf(int alignment)
{
    switch (alignment)
    {
    case SummaryGridRowBase::kLeft: return Qt::AlignLeft;
    case SummaryGridRowBase::kCentre: return Qt::AlignHCenter;
    // Any other alignment value falls back to right.
    default: return Qt::AlignRight;
    }
}
}

void SummaryGridHandler::DrawCell(QPainter& painter, int row, const QRect& rect)
{
    if (!m_object || !m_view)
        return;
    SummaryGridRowBase* gridRow = m_object->RowOf(m_view->GetItemData(row));
    if (!gridRow)
        return;
    // Columns beyond the row's kColumns are not drawn.
    const int columns = std::min(m_view->GetColumnCount(), SummaryGridRowBase::kColumns);
    std::vector<int> edges;
    int x = rect.left();
    for (int column = 0; column < columns; ++column)
    {
        // edges holds each column's right x, summed from rect.left().
        x += m_view->GetColumnWidth(m_view->GetColumnId(column));
        edges.push_back(x);
    }
    if (edges.empty())
        return;
    const int rowRight = rect.left() + rect.width();
    // The split is the right edge of the last left-half column, clipped to the row; with fewer
    // than three columns it is the last column's edge. E.g. widths 40, 50 and 60 from left 0 put
    // middle at 150.
    const int middle = std::min(edges[std::min(kHalfColumns, columns) - 1], rowRight);
    const QRect halves[2] = {QRect(rect.left(), rect.top(), middle - rect.left(), rect.height()),
                             QRect(middle, rect.top(), rowRight - middle, rect.height())};
    // Only data rows have slots and so can be highlighted; other rows get plain backgrounds.
    const auto* dataRow = dynamic_cast<const SummaryGridDataRow*>(gridRow);
    bool highlighted = false;
    std::optional<QColor> highlights[2];
    for (int half = 0; half < 2; ++half)
    {
        const StyleBase* textStyle = m_object->GetTextStyle(half == 0 ? gridRow->LeftKind() : gridRow->RightKind()).get();
        const QColor background = StatisticsTextStyle::BkColor(textStyle);
        if (dataRow)
        {
            // A half's slot is looked up at its first column, 0 or 3.
            highlights[half] = PaintBackground(painter, halves[half], dataRow->SlotOf(half == 0 ? 0 : kHalfColumns),
                                               background, *m_object);
            highlighted |= highlights[half].has_value();
        }
        else
            painter.fillRect(halves[half], background);
    }

    const IGridLineManager& lines = m_object->GetGridLineManager();
    // Lines go between cells only: none runs through a header's title spanning two columns.
    std::vector<int> cellEdges;
    painter.save();
    int left = rect.left();
    for (int column = 0; column < columns; ++column)
    {
        const StyleBase* textStyle = m_object->GetTextStyle(gridRow->KindOf(column)).get();
        painter.setFont(gridRow->IsHeader() ? StatisticsTextStyle::BoldHeaderFont() : StatisticsTextStyle::Font(textStyle));
        // A cell takes the highlight of the half its left edge lies in.
        painter.setPen(TextColour(StatisticsTextStyle::FontColor(textStyle), highlights[left < middle ? 0 : 1]));
        // The title of a header's half spans its first two columns.
        const bool spans = gridRow->IsHeader() && (column == 0 || column == kHalfColumns) && column + 1 < columns;
        const int lastOfCell = spans ? column + 1 : column;
        // The last cell runs to the row's right edge rather than to its column edge.
        const int right = lastOfCell == columns - 1 ? rowRight : edges[lastOfCell];
        const QRect textRect = TextRect(QRect(left, rect.top(), right - left, rect.height()), lines.GetGridLineWidth());
        TableCellText::Draw(painter, textRect, gridRow->GetColumnText(column), AlignmentOf(gridRow->GetAlignment(column)), 0);
        if (lastOfCell < columns - 1)
            cellEdges.push_back(right);
        left = right;
        // Skips a spanned column; the loop's increment then moves past it.
        column = lastOfCell;
    }
    painter.restore();
    DrawGridLines(painter, rect, cellEdges, lines);
    if (highlighted)
        m_redrawRequired = true;
}

int SummaryGridHandler::GetRowHeight(int row)
{
    // Without a grid object or view only the padding is returned, so the row is never zero high.
    if (!m_object || !m_view)
        return kRowPadding;
    const SummaryGridRowBase* gridRow = m_object->RowOf(m_view->GetItemData(row));
    if (!gridRow)
        return kRowPadding;
    const int room = GridRoom(m_object->GetGridLineManager());
    // Headers get no padding, and every row adds the room the grid lines take.
    return (gridRow->IsHeader() ? gridRow->GetHeight() : gridRow->GetHeight() + kRowPadding) + room;
}

int SummaryGridHandler::CalcColumnWidth(int columnId)
{
    // A fixed fallback width when nothing is attached.
    if (!m_object || !m_view)
        return 10;
    const int column = PositionOf(columnId);
    int widest = 0;
    for (int row = 0; row < m_object->RowCount(); ++row)
    {
        const SummaryGridRowBase& gridRow = m_object->Row(row);
        // Headers are skipped so their spanning titles do not widen a single column.
        if (gridRow.IsHeader())
            continue;
        const QFontMetrics metrics(StatisticsTextStyle::Font(m_object->GetTextStyle(gridRow.KindOf(column)).get()));
        widest = std::max(widest, metrics.horizontalAdvance(gridRow.GetDisplayText(column)));
    }
    // The line width and 8 pixels of margin are added, e.g. 92 + 1 + 8 = 101.
    return widest + m_object->GetGridLineManager().GetGridLineWidth() + 8;
}

void SummaryGridHandler::OnViewChanged()
{
    if (m_object)
        m_object->Update();
}

std::unique_ptr<QMimeData> SummaryGridHandler::MakeDragData(int row) const
{
    if (!m_object || row < 0 || row >= m_object->RowCount())
        return nullptr;
    const auto* dataRow = dynamic_cast<const SummaryGridDataRow*>(&m_object->Row(row));
    if (!dataRow)
        return nullptr;
    const AssetStatisticsWrapper* left = dataRow->SlotOf(0);
    const AssetStatisticsWrapper* right = dataRow->SlotOf(kHalfColumns);
    // Both halves must hold an instrument, even though only one of them is dragged.
    if (!left || !right || !left->Instrument() || !right->Instrument())
        return nullptr;
    // The cursor column picks the half: columns 0 to 2 drag the left instrument, the rest the
    // right.
    const AssetStatisticsWrapper* dragged = GetCursorColumn() < kHalfColumns ? left : right;
    return StatisticsDragData::Asset(dragged->AssetName());
}

void SummaryGridHandler::OnBeginDrag()
{
    std::unique_ptr<QMimeData> data = MakeDragData(GetSelectedRow());
    // Only a TableCtrl view can start a drag, and nothing starts without data.
    if (auto* table = dynamic_cast<TableCtrl*>(m_view); table && data)
        table->StartDrag(std::move(data));
}
