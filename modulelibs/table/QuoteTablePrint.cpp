/*
 * Prints the model's visible table through the shared text-table printer. Each page gets the title
 * and the visible columns' headers. The printer asks for a row's cell texts by index, so only the
 * rows on the page being drawn are formatted.
 */
#include "modulelibs/table/QuoteTablePrint.h"
#include "modulelibs/table/QuoteTableModel.h"
#include "modulelibs/table/TableFields.h"

#include <vector>

namespace
{
QString CellText(const QuoteTableModel& model, const QuoteTableRow& row, int fieldId)
{
    // A row keeps its comment itself; every other field is formatted from the row's instrument and
    // state, using the table's price precision.
    if (fieldId == TableFields::kComment)
        return row.comment;
    return TableFields::Text(fieldId, row.asset, row.state, model.GetSettings().pricePrecision);
}
}

namespace QuoteTablePrint
{
int PageCount(const QuoteTableModel& model, const QRectF&)
{
    // The page count follows only from the number of visible rows, split by the shared printer's
    // rows per page.
    return TextTablePrint::PageCount(static_cast<int>(model.VisibleRows().size()));
}

void PaintPage(QPainter& painter, const QuoteTableModel& model, const QString& title, const QRectF& pageRect,
               int page)
{
    const std::vector<const QuoteTableColumn*> columns = model.VisibleColumns();
    const std::vector<const QuoteTableRow*> rows = model.VisibleRows();
    // The lambda captures columns and rows by reference, so it can only be called while PaintPage
    // is running, and an index must be below rows.size().
    TextTablePrint::Table table{title, {}, static_cast<int>(rows.size()), [&](int index) {
                           QStringList cells;
                           for (const QuoteTableColumn* column : columns)
                               cells << CellText(model, *rows[index], column->fieldId);
                           return cells;
                       }};
    for (const QuoteTableColumn* column : columns)
        table.header << model.HeaderOf(*column);
    TextTablePrint::PaintPage(painter, table, pageRect, page);
}
}
