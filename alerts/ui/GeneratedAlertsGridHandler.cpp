/*
 * Paints and measures the rows of the generated-alerts grid from the alert module's history.
 * DrawCell draws only while the generated-alerts tab is active. It fills the row's background and
 * uses the highlight font until the alert's highlight time has passed. It then draws each visible
 * column, and the first column gets an icon before the alert's name. CalcColumnWidth measures
 * every history row's text in the highlight font, and GetCellText reads the same view row that
 * DrawCell paints.
 */
#include "alerts/ui/GeneratedAlertsGridHandler.h"

#include "alerts/engine/AlertModule.h"
#include "alerts/engine/IAlertsInfoWindow.h"
#include "alerts/ui/AlertsCloudIcon.h"
#include "alerts/ui/AlertsGridColours.h"
#include "alerts/ui/IAlertsGridsOwner.h"
#include "platform/toolkit/ITableView.h"
#include "platform/ui/Images.h"

#include <QPainter>
#include <QStringList>

#include <chrono>

void GeneratedAlertsGridHandler::DrawCell(QPainter& painter, int row, const QRect& rect)
{
    // Rows belong to the generated-alerts tab only, so nothing is painted while another tab is
    // shown.
    if (Owner().GetActiveTabNumber() != IAlertsInfoWindow::kGeneratedAlertsTab)
        return;
    // A grid row with no alert behind it (null) is left untouched, background included.
    const std::shared_ptr<IGeneratedAlertListRow> alert = Owner().GetAlertModule().GetAlertsHistory().GetViewRow(row);
    if (!alert)
        return;
    const std::shared_ptr<StyleBase> style = TableDefaultStyle();
    const AlertsGridColours colours = AlertsGridColours::Of(style, row);
    const bool selected = row == GetSelectedRow();
    const QColor background = selected ? colours.selectionBackground : colours.background;
    // The clock is read on each paint, so a row leaves the highlight font on the first repaint
    // after its highlight time is over.
    const bool highlighted = !alert->IsHighlightOver(std::chrono::steady_clock::now());
    painter.setFont(highlighted ? Owner().GetHighlightFont() : Owner().GetNormalFont());
    painter.fillRect(rect, background);
    painter.setPen(selected ? colours.selectionText : colours.text);
    const std::vector<QRect> cells = CellRects(rect);
    for (std::size_t position = 0; position < cells.size(); ++position)
    {
        // Cells come in display order; the column id, not the position, decides the content, so a
        // moved column keeps what it shows.
        const int column = GetTable()->GetColumnId(static_cast<int>(position));
        QRect cell = cells[position];
        // Columns squeezed to zero or negative width are skipped.
        if (cell.width() <= 0)
            continue;
        if (column == 0)
        {
            // Cloud rows take an icon chosen against the background colour, which differs for
            // selected and plain rows. Other rows show the buy image for alert type 1 and the sell
            // image for any other type.
            const int image = alert->IsCloudRow() ? CloudIconId(background)
                              : alert->GetAlertType() == 1 ? kBuyImage : kSellImage;
            const QRect place(cell.left() + kCellMargin, cell.center().y() - kSideImageSize / 2, kSideImageSize,
                              kSideImageSize);
            Images::Instance().Icon(image).paint(&painter, place);
            // The name starts just past the icon: with cell left 10, the text begins at 10 +
            // kCellMargin + kSideImageSize, because QRect::right() is left + width - 1.
            cell.setLeft(place.right() + 1);
            DrawText(painter, cell, alert->GetName(), 0);
        }
        else
        {
            DrawText(painter, cell, alert->GetColumnText(column), alert->GetColumnAlignment(column));
        }
    }
    // Grid lines and the selection frame come after the cell text, so the text cannot cover them.
    DrawGridLines(painter, rect, style);
    DrawSelectionFrame(painter, row, rect);
}

// Column 0 is given kSideImageSize of extra room for the icon painted before the name.
int GeneratedAlertsGridHandler::CalcColumnWidth(int columnId)
{
    const BLAlertsHistory& history = Owner().GetAlertModule().GetAlertsHistory();
    QStringList texts;
    // Widths use every row reached by GetRow over GetRowCount, while painting uses GetViewRow.
    // Null rows add no text.
    for (std::size_t index = 0; index < history.GetRowCount(); ++index)
    {
        if (const std::shared_ptr<IGeneratedAlertListRow> row = history.GetRow(index))
            texts << row->GetDisplayText(columnId);
    }
    // New rows are drawn in the highlight font, the wider of the two: they must fit too.
    return WidestText(texts, Owner().GetHighlightFont(), columnId == 0 ? kSideImageSize : 0);
}

QString GeneratedAlertsGridHandler::GetCellText(int row, int columnId) const
{
    const std::shared_ptr<IGeneratedAlertListRow> alert = Owner().GetAlertModule().GetAlertsHistory().GetViewRow(row);
    // A grid row with no alert gives an empty string.
    return alert ? alert->GetColumnText(columnId) : QString();
}
