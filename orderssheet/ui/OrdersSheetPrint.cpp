/*
 * Builds a PrintedTable from the sheet's settings and panes. Make adds the book section when the
 * orders pane is visible, then the summaries section when the summary is visible. Book takes the
 * visible column kinds in display order from VisibleKinds and fills rows through RowCells. It
 * stacks the complex pane's rows, an optional emphasised current-value row and the second pane's
 * rows. Summaries adds one row per non-empty group of each side's summary dialog. Cell texts are
 * asked for at kUnlimitedWidth, so no text is cut to a column width.
 */
#include "orderssheet/ui/OrdersSheetPrint.h"

#include "orderssheet/engine/OSSheetMode.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/settings/OrdersSheetSettings.h"
#include "orderssheet/ui/OSComplexPaneContainer.h"
#include "orderssheet/ui/OrderSheetDlgContainer.h"
#include "orderssheet/ui/OrdersSheetPaneManager.h"
#include "orderssheet/ui/SummaryInfoDlg.h"
#include "orderssheet/ui/TableHandlerRowCurrValue.h"

#include <QApplication>

#include <vector>

namespace
{
// Wide enough that no volume is shortened to fit.
constexpr int kUnlimitedWidth = 100000;
// Column kind whose text gets a "PEG " prefix on PEG order rows in orders mode.
constexpr int kOrderPriceKind = 1;

// Kinds of the visible columns, in the current mode's display order. Because hidden columns are
// skipped here and in the headers alike, every printed row has exactly one cell per header.
std::vector<int> VisibleKinds(const OrdersSheetSettings& settings)
{
    const OrdersSheetTableSettings& table = settings.GetTableSettings();
    const int mode = table.GetMode();
    std::vector<int> kinds;
    for (int pos = 0; pos < OrdersSheetTableSettings::GetDisplayCount(mode); ++pos)
    {
        const auto& column = table.GetColumnForDisplayPos(mode, pos);
        if (column.visible)
            kinds.push_back(column.kind);
    }
    return kinds;
}

// One text per kind, in the order of kinds. dataRow -1 stands for the current-value row, and the
// dataRow >= 0 test keeps it out of the PEG lookup. For example, a price text "101.5" on a PEG row
// in orders mode prints as "PEG 101.5".
QStringList RowCells(const TableHandlerCommon& handler, const TableDataSetOrdersSheet& dataSet, int dataRow,
                     const std::vector<int>& kinds, int mode)
{
    QStringList cells;
    for (int kind : kinds)
    {
        QString text = handler.CellText(dataRow, kind, kUnlimitedWidth, QApplication::font());
        if (kind == kOrderPriceKind && dataRow >= 0 && mode == OSSheetMode::kOrders
            && dataSet.GetIfRowIsPEGOrder(dataRow, mode))
            text = QStringLiteral("PEG %1").arg(text);
        cells << text;
    }
    return cells;
}

// Appends one printed row per data row of the pane. A pane without a data set adds nothing and
// leaves ruleAbove unused.
void AddSideRows(PrintedTable::Section& section, const OrderSheetTableContainer& pane, const std::vector<int>& kinds,
                 int mode, bool ruleAbove)
{
    const TableDataSetOrdersSheet* dataSet = pane.GetDataSet();
    if (!dataSet)
        return;
    const int count = dataSet->GetRowCount(mode);
    for (int row = 0; row < count; ++row)
    {
        PrintedTable::Row printed;
        printed.cells = RowCells(pane.GetHandler(), *dataSet, row, kinds, mode);
        // Only the pane's first row can carry the rule, so it separates the blocks rather than
        // every row.
        printed.ruleAbove = ruleAbove && row == 0;
        section.rows.push_back(std::move(printed));
    }
}

// Every book column is right-aligned, and headers use the mode's captions for the same kinds the
// rows print.
PrintedTable::Section Book(const OrdersSheetSettings& settings, const OrdersSheetPaneManager& panes)
{
    const int mode = settings.GetTableSettings().GetMode();
    const std::vector<int> kinds = VisibleKinds(settings);
    PrintedTable::Section book;
    for (int kind : kinds)
    {
        book.headers << OrdersSheetTableSettings::GetColumnCaption(mode, kind);
        book.alignments.push_back(Qt::AlignRight);
    }
    const OSComplexPaneContainer& supply = panes.ComplexPane();
    AddSideRows(book, supply, kinds, mode, false);
    // When the current-value row is printed it carries the rule itself, so the second pane's first
    // row gets none. Without that row, the rule falls above the second pane's first row.
    bool ruleAbove = true;
    // The data set is checked because RowCells dereferences it.
    if (settings.rowCurrValueVisible && supply.GetDataSet())
    {
        PrintedTable::Row current;
        current.cells = RowCells(supply.RowHandler(), *supply.GetDataSet(), -1, kinds, mode);
        current.emphasised = true;
        current.ruleAbove = true;
        book.rows.push_back(std::move(current));
        ruleAbove = false;
    }
    AddSideRows(book, panes.SecondPane(), kinds, mode, ruleAbove);
    return book;
}

// Headers and alignments are laid out for five cells: the group caption, one more left-aligned
// text and three right-aligned numbers.
PrintedTable::Section Summaries(const OrdersSheetPaneManager& panes)
{
    PrintedTable::Section summaries;
    summaries.alignments = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight};
    for (int side = 0; side < 2; ++side)
    {
        const OrderSheetDlgContainer& pane = panes.Summary(side);
        const SummaryInfoDlg* summary = pane.GetSummary();
        // The loop runs only when the side has a summary, and covers each group from kGroupA to
        // kGroupB. The number labels of the first summary met become the headers for both sides.
        for (int group = SummaryInfoDlg::kGroupA; summary && group <= SummaryInfoDlg::kGroupB; ++group)
        {
            // Each number under its label, as the summary shows them side by side.
            if (summaries.headers.isEmpty())
                summaries.headers = {QString(), QString(), summary->NumberLabel(group, 1), summary->NumberLabel(group, 2),
                                     summary->NumberLabel(group, 3)};
            // The group that GroupForKind maps the price-level kind to on this side prints the
            // price-level texts. Any other group prints the totals.
            const int groupKind = SummaryInfoDlg::GroupForKind(side, SummaryInfoDlg::kPriceLevelGroupKind) == group
                                      ? SummaryInfoDlg::kPriceLevelGroupKind
                                      : SummaryInfoDlg::kTotalsGroupKind;
            const QStringList texts = pane.FullGroupTexts(groupKind);
            // A group with no texts is skipped, so no row prints with a caption alone.
            if (texts.isEmpty())
                continue;
            PrintedTable::Row row;
            row.cells = QStringList{summary->GroupCaption(group)} + texts;
            summaries.rows.push_back(std::move(row));
        }
    }
    return summaries;
}
}

namespace OrdersSheetPrint
{
PrintedTable Make(const QString& title, const OrdersSheetSettings& settings, const OrdersSheetPaneManager& panes)
{
    PrintedTable printed(title);
    if (settings.ordersPaneVisible)
        printed.AddSection(Book(settings, panes));
    if (settings.summaryVisible)
        printed.AddSection(Summaries(panes));
    return printed;
}
}
