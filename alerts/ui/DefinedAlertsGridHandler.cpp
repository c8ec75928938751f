/*
 * Draws and handles the defined-alerts grid on top of AlertsInfoGridHandlerBase, reading each row
 * from the alert module's list every time instead of keeping copies. Painting, cell text and
 * column widths use the same rule: column 0 shows the alert's name and any other column its
 * instrument. A selection change by key, by click or by name is followed by UpdateContextCaption,
 * so the ribbon's tab follows the selected alert.
 */
#include "alerts/ui/DefinedAlertsGridHandler.h"

#include "alerts/engine/AlertModule.h"
#include "alerts/engine/IAlertsInfoWindow.h"
#include "alerts/ui/AlertDeletionQuestion.h"
#include "alerts/ui/AlertsCloudIcon.h"
#include "alerts/ui/IAlertsGridsOwner.h"
#include "platform/base/Log.h"
#include "platform/toolkit/ITableView.h"
#include "platform/ui/Images.h"

#include <QPainter>
#include <QStringList>

// Selection takes priority over state: a selected inactive row still gets the selection text
// colour. Example: active, not listed and not selected gives inactiveText.
QColor DefinedAlertsGridHandler::TextColorOf(bool active, bool listed, bool selected, const AlertsGridColours& colours)
{
    if (selected)
        return colours.selectionText;
    return active && listed ? colours.text : colours.inactiveText;
}

void DefinedAlertsGridHandler::DrawCell(QPainter& painter, int row, const QRect& rect)
{
    const std::optional<BLAlertsListGrid::RowInfo> alert = Owner().GetAlertModule().GetAlertsListGrid().GetRowInfo(row);
    // A row the list no longer has draws nothing, not even its background.
    if (!alert)
        return;
    const std::shared_ptr<StyleBase> style = TableDefaultStyle();
    const AlertsGridColours colours = AlertsGridColours::Of(style, row);
    const bool selected = row == GetSelectedRow();
    const QColor background = selected ? colours.selectionBackground : colours.background;
    painter.setFont(Owner().GetNormalFont());
    painter.fillRect(rect, background);
    painter.setPen(TextColorOf(alert->active, alert->listed, selected, colours));
    const std::vector<QRect> cells = CellRects(rect);
    for (std::size_t position = 0; position < cells.size(); ++position)
    {
        // Cells come in display order, and GetColumnId maps each position to its column id, so
        // moved columns still get the right text.
        const int column = GetTable()->GetColumnId(static_cast<int>(position));
        QRect cell = cells[position];
        // Columns with no width are skipped.
        if (cell.width() <= 0)
            continue;
        if (column == 0 && alert->kind == IAlertListRow::kCloudRow)
        {
            // Example: for a cell with right edge 200 and centre y 50, the icon is 16 by 16 at x
            // 174, y 42, and the text's right edge moves to 178.
            const QRect icon(cell.right() - kCloudIconOffset, cell.center().y() - kCloudIconSize / 2, kCloudIconSize,
                             kCloudIconSize);
            // The icon id comes from the row's background colour, which differs for the selected
            // row.
            Images::Instance().Icon(CloudIconId(background)).paint(&painter, icon);
            cell.setRight(cell.right() - kCloudColumnNarrowing);
        }
        DrawText(painter, cell, column == 0 ? alert->name : alert->instrument, 0);
    }
    // Grid lines and the selection frame are drawn after the cells, so they lie on top of them.
    DrawGridLines(painter, rect, style);
    DrawSelectionFrame(painter, row, rect);
}

// Measures every row's text for the column, skipping rows without info.
int DefinedAlertsGridHandler::CalcColumnWidth(int columnId)
{
    const BLAlertsListGrid& list = Owner().GetAlertModule().GetAlertsListGrid();
    QStringList texts;
    for (int row = 0; row < static_cast<int>(list.GetRowCount()); ++row)
    {
        if (const std::optional<BLAlertsListGrid::RowInfo> info = list.GetRowInfo(row))
            texts << (columnId == 0 ? info->name : info->instrument);
    }
    return WidestText(texts, Owner().GetNormalFont(), 0);
}

int DefinedAlertsGridHandler::OnKeyDown(int key)
{
    if (key != kKeyDelete)
    {
        // Any key other than Delete goes to the base class, which returns the row selected
        // afterwards; the caption is refreshed only when that row changed.
        const int before = GetSelectedRow();
        const int row = AlertsInfoGridHandlerBase::OnKeyDown(key);
        if (row != before)
            UpdateContextCaption();
        return row;
    }
    // Only the shown list deletes, and only what the user confirmed.
    const QString name = GetSelectedRowName();
    // Delete on a tab other than the defined one, or with no selected name, leaves the selection
    // as it is and returns it.
    if (Owner().GetActiveTabNumber() != IAlertsInfoWindow::kDefinedAlertsTab || name.isEmpty()
        || !AlertDeletionQuestion::Confirm(name))
        return GetSelectedRow();
    Owner().GetAlertModule().DeleteSelectedAlert();
    RequestRedraw();
    // The tab shows the alert that took the deleted one's place, or none.
    UpdateContextCaption();
    return GetSelectedRow();
}

void DefinedAlertsGridHandler::OnRowClick(int row, const QPoint& point, Qt::KeyboardModifiers flags)
{
    AlertsInfoGridHandlerBase::OnRowClick(row, point, flags);
    UpdateContextCaption();
}

void DefinedAlertsGridHandler::OnRowDoubleClick(int row, const QPoint&)
{
    // Only a row of 0 or more is checked; the edit acts on the module's selected alert, and only
    // when that alert is editable.
    if (row >= 0 && Owner().GetAlertModule().IsSelectedAlertEditable() && !Owner().GetAlertModule().EditSelectedAlert())
        Log::WriteWarning(QStringLiteral("Nie otwarto definicji alertu: moduł alertów nie ma okna definicji alertu."),
                          QStringLiteral("Quorvanta 4"), QStringLiteral("DefinedAlertsGridHandler::OnRowDoubleClick"),
                          __LINE__);
}

QString DefinedAlertsGridHandler::GetCellText(int row, int columnId) const
{
    const std::optional<BLAlertsListGrid::RowInfo> alert = Owner().GetAlertModule().GetAlertsListGrid().GetRowInfo(row);
    if (!alert)
        return {};
    return columnId == 0 ? alert->name : alert->instrument;
}

bool DefinedAlertsGridHandler::SelectRowByName(const QString& name, int kind)
{
    // kind tells apart local and cloud alerts that share a name; a negative row means none
    // matched.
    const int row = Owner().GetAlertModule().GetAlertsListGrid().GetRowIdxForAlert(name, kind);
    if (row < 0)
        return false;
    SetSelectedRow(row, false);
    RequestRedraw();
    UpdateContextCaption();
    return true;
}

QString DefinedAlertsGridHandler::GetSelectedRowName() const
{
    const std::optional<BLAlertsListGrid::RowInfo> alert =
        Owner().GetAlertModule().GetAlertsListGrid().GetRowInfo(GetSelectedRow());
    return alert ? alert->name : QString();
}
