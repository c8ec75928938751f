/*
 * Turns the statistics window into a PrintedTable titled with the window's title. When the grids
 * are visible, each top-ten kind becomes a section holding the visible columns and the rows that
 * name an asset. When the bar is visible and not empty, it becomes a figure that renders the live
 * widget, scaled to the page width.
 */
#include "sessionstats/ui/SessionStatisticsPrint.h"

#include "platform/toolkit/TableCtrl.h"
#include "sessionstats/ui/HighestGridObject.h"
#include "sessionstats/ui/OverallWnd.h"
#include "sessionstats/ui/SessionStatisticsTabWnd.h"
#include "sessionstats/ui/SessionStatisticsWindow.h"

#include <vector>

namespace
{
constexpr int kNameColumn = 0;

PrintedTable::Section TopTen(SessionStatisticsTabWnd& tabs, int kind)
{
    PrintedTable::Section section;
    // Tab kind + 1 is used because tab 0 is the summary.
    section.caption = tabs.GetTabCaption(kind + 1);
    const TableCtrl& grid = tabs.Grid(kind);
    std::vector<int> columns;
    for (int pos = 0; pos < grid.GetColumnCount(); ++pos)
    {
        const int column = grid.GetColumnId(pos);
        // Hidden columns are left out of both the headers and the cells, so each row stays aligned
        // with its headers.
        if (!grid.IsColumnVisible(column))
            continue;
        columns.push_back(column);
        section.headers << grid.GetHeaderItemCaption(column);
        // The name column is left-aligned and every figure is right-aligned.
        section.alignments.push_back(column == kNameColumn ? Qt::AlignLeft : Qt::AlignRight);
    }
    const HighestGridObject& object = tabs.HighestObject(kind);
    for (int index = 0; index < object.RowCount(); ++index)
    {
        const AssetStatisticsWrapper* slot = object.Row(index).slot;
        // Empty rows, those with no slot or no asset name, are not printed.
        if (!slot || slot->AssetName().isEmpty())
            continue;
        PrintedTable::Row row;
        for (int column : columns)
            row.cells << slot->Text(column, nullptr, 0);
        section.rows.push_back(std::move(row));
    }
    return section;
}
}

namespace SessionStatisticsPrint
{
PrintedTable Make(const SessionStatisticsWindow& window)
{
    PrintedTable printed(window.windowTitle());
    SessionStatisticsTabWnd& tabs = window.TabWnd();
    if (tabs.isVisibleTo(&window))
    {
        // kTabs - 1 gives the four top-ten kinds, 0 to 3, and skips the summary.
        for (int kind = 0; kind < SessionStatisticsTabWnd::kTabs - 1; ++kind)
            printed.AddSection(TopTen(tabs, kind));
    }
    OverallWnd& bar = window.Bar();
    // An empty size would make the scale below divide by zero.
    if (bar.isVisibleTo(&window) && !bar.size().isEmpty())
    {
        const QSizeF size = bar.size();
        printed.SetFigure(
            [&bar, size](QPainter& painter, const QRectF& rect) {
                // Both axes share one scale to keep the bar's proportions: a 400-wide bar on a
                // 600-wide rect is drawn at 1.5.
                const qreal scale = rect.width() / size.width();
                painter.translate(rect.topLeft());
                painter.scale(scale, scale);
                // The bar is captured by reference, so the figure must be drawn while the window
                // still exists.
                bar.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            },
            size);
    }
    return printed;
}
}
