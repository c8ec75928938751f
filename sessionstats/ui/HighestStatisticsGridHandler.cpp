/*
 * Draws and measures the rows of a top-ten grid from its HighestGridObject and hands out their
 * instruments for dragging. Each view row maps to a grid row through its item data. The cell texts
 * are the object's prefitted ones, so drawing only places them. Methods fall back to defaults
 * while the object or view is unset.
 */
#include "sessionstats/ui/HighestStatisticsGridHandler.h"

#include "platform/toolkit/ITableView.h"
#include "platform/toolkit/TableCellText.h"
#include "platform/toolkit/TableCtrl.h"
#include "sessionstats/ui/HighestGridObject.h"
#include "sessionstats/ui/IGridLineManager.h"
#include "sessionstats/ui/StatisticsDragData.h"
#include "sessionstats/ui/StatisticsTextStyle.h"

#include <QFontMetrics>
#include <QMimeData>
#include <QPainter>

#include <algorithm>

void HighestStatisticsGridHandler::DrawCell(QPainter& painter, int row, const QRect& rect)
{
    if (!m_object || !m_view)
        return;
    const HighestGridRow* gridRow = m_object->RowOf(m_view->GetItemData(row));
    if (!gridRow)
        return;
    const StyleBase* textStyle = m_object->GetTextStyle().get();
    // A returned highlight colour changes the text colour below and sets the redraw flag at the
    // end.
    const std::optional<QColor> highlight =
        PaintBackground(painter, rect, gridRow->slot, StatisticsTextStyle::BkColor(textStyle), *m_object);

    // The last column with a width is found first so that it can stretch to the row's right edge.
    int lastVisible = -1;
    for (int column = 0; column < m_view->GetColumnCount(); ++column)
    {
        if (m_view->GetColumnWidth(m_view->GetColumnId(column)) > 0)
            lastVisible = column;
    }
    const IGridLineManager& lines = m_object->GetGridLineManager();
    painter.save();
    painter.setFont(StatisticsTextStyle::Font(textStyle));
    painter.setPen(TextColour(StatisticsTextStyle::FontColor(textStyle), highlight));
    std::vector<int> rightEdges;
    int left = rect.left();
    for (int position = 0; position <= lastVisible; ++position)
    {
        const int column = m_view->GetColumnId(position);
        const int width = m_view->GetColumnWidth(column);
        if (width <= 0)
            continue;
        // Example: with columns 60 and 80 wide in a 200-pixel row starting at x=0, the last cell
        // runs from 60 to 200 rather than to 140.
        const int right = position == lastVisible ? rect.left() + rect.width() : left + width;
        const QRect cell(left, rect.top(), right - left, rect.height());
        const QRect textRect = TextRect(cell, lines.GetGridLineWidth());
        const QString text = column >= 0 && column < AssetStatisticsWrapper::kColumns ? gridRow->texts[column] : QString();
        const Qt::Alignment alignment = (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        TableCellText::Draw(painter, textRect, text, alignment & Qt::AlignHorizontal_Mask, 0);
        // No grid line follows the last visible cell, because its right edge is the row's own
        // edge.
        if (position != lastVisible)
            rightEdges.push_back(right);
        left = right;
    }
    painter.restore();
    DrawGridLines(painter, rect, rightEdges, lines);
    if (highlight)
        m_redrawRequired = true;
}

int HighestStatisticsGridHandler::GetRowHeight(int)
{
    if (!m_object || !m_view)
        return kRowPadding;
    // Row height is the text height plus the padding plus room for grid lines; without an object
    // or view it is only the padding.
    return StatisticsTextStyle::TextHeight(m_object->GetTextStyle().get()) + kRowPadding + GridRoom(m_object->GetGridLineManager());
}

int HighestStatisticsGridHandler::CalcColumnWidth(int columnId)
{
    if (!m_object || !m_view)
        return 10;
    // If the column's position is at or past kColumns, no text is measured and only the padding is
    // returned.
    const int column = PositionOf(columnId);
    const QFontMetrics metrics(StatisticsTextStyle::Font(m_object->GetTextStyle().get()));
    int widest = 0;
    for (int row = 0; row < m_object->RowCount(); ++row)
    {
        const HighestGridRow& gridRow = m_object->Row(row);
        if (column < AssetStatisticsWrapper::kColumns)
            widest = std::max(widest, metrics.horizontalAdvance(gridRow.texts[column]));
    }
    // The widest text plus the grid line and 8 pixels: for example, 52-pixel text with a 1-pixel
    // line gives 61.
    return widest + m_object->GetGridLineManager().GetGridLineWidth() + 8;
}

void HighestStatisticsGridHandler::OnViewChanged()
{
    // View changes such as resized columns refit the texts to the new widths.
    if (m_object && m_view)
        m_object->RefreshTexts();
}

int HighestStatisticsGridHandler::GetFilledRowCount() const
{
    if (!m_object)
        return -1;
    int filled = 0;
    for (int row = 0; row < m_object->RowCount(); ++row)
    {
        const HighestGridRow& gridRow = m_object->Row(row);
        if (gridRow.slot && gridRow.slot->Instrument())
            filled = row + 1;
    }
    return filled;
}

std::shared_ptr<const AssetStatistics> HighestStatisticsGridHandler::GetRowAsset(int row) const
{
    if (!m_object || row < 0 || row >= m_object->RowCount() || !m_object->Row(row).slot)
        return nullptr;
    return m_object->Row(row).slot->Instrument();
}

std::unique_ptr<QMimeData> HighestStatisticsGridHandler::MakeDragData(int row) const
{
    const std::shared_ptr<const AssetStatistics> asset = GetRowAsset(row);
    return asset ? StatisticsDragData::Asset(asset->AssetName()) : nullptr;
}

void HighestStatisticsGridHandler::OnBeginDrag()
{
    std::unique_ptr<QMimeData> data = MakeDragData(GetSelectedRow());
    // A drag starts only when the view is a TableCtrl and the row has an instrument.
    if (auto* table = dynamic_cast<TableCtrl*>(m_view); table && data)
        table->StartDrag(std::move(data));
}
