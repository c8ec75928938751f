#include "modulelibs/table/QuoteTablePrint.h"
#include "modulelibs/table/QuoteTableModel.h"
#include "modulelibs/table/TableFields.h"

#include <QFontMetricsF>

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{
// The title takes two rows, the header one.
constexpr int kLinesAbovePage = 3;

QString CellText(const QuoteTableModel& model, const QuoteTableRow& row, int fieldId)
{
    if (fieldId == TableFields::kComment)
        return row.comment;
    return TableFields::Text(fieldId, row.asset, row.state, model.GetSettings().pricePrecision);
}

struct Columns
{
    QFont font;
    std::vector<qreal> widths;
};

// Each column as wide as its widest text (the headers are bold), with a character to spare.
std::vector<qreal> ColumnWidths(const QuoteTableModel& model, const std::vector<const QuoteTableColumn*>& columns,
                                const std::vector<const QuoteTableRow*>& rows, const QFont& font,
                                QPaintDevice* device)
{
    QFont headerFont = font;
    headerFont.setBold(true);
    const QFontMetricsF metrics(font, device);
    const QFontMetricsF headerMetrics(headerFont, device);
    const qreal padding = metrics.averageCharWidth() * 3;
    std::vector<qreal> widths;
    for (const QuoteTableColumn* column : columns)
    {
        qreal widest = headerMetrics.horizontalAdvance(model.HeaderOf(*column));
        for (const QuoteTableRow* row : rows)
            widest = std::max(widest, metrics.horizontalAdvance(CellText(model, *row, column->fieldId)));
        widths.push_back(widest + padding);
    }
    return widths;
}

// The columns at the row height's font, or at a smaller one when they do not fit across the
// page; squeezed alike when even the smallest font leaves them too wide.
Columns FitColumns(const QuoteTableModel& model, const std::vector<const QuoteTableColumn*>& columns,
                   const std::vector<const QuoteTableRow*>& rows, QFont font, QPaintDevice* device, qreal pageWidth)
{
    std::vector<qreal> widths = ColumnWidths(model, columns, rows, font, device);
    qreal total = std::accumulate(widths.begin(), widths.end(), qreal(0));
    if (total > pageWidth)
    {
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * pageWidth / total)));
        widths = ColumnWidths(model, columns, rows, font, device);
        total = std::accumulate(widths.begin(), widths.end(), qreal(0));
    }
    if (total > pageWidth)
    {
        for (qreal& width : widths)
            width *= pageWidth / total;
    }
    return {font, widths};
}
}

namespace QuoteTablePrint
{
int PageCount(const QuoteTableModel& model, const QRectF&)
{
    const int rows = static_cast<int>(model.VisibleRows().size());
    return std::max(1, (rows + kRowsPerPage - 1) / kRowsPerPage);
}

void PaintPage(QPainter& painter, const QuoteTableModel& model, const QString& title, const QRectF& pageRect,
               int page)
{
    const qreal lineHeight = pageRect.height() / (kRowsPerPage + kLinesAbovePage);
    QFont rowFont = painter.font();
    rowFont.setPixelSize(std::max(1, static_cast<int>(lineHeight * 0.6)));
    const std::vector<const QuoteTableColumn*> columns = model.VisibleColumns();
    const std::vector<const QuoteTableRow*> allRows = model.VisibleRows();
    const std::size_t first = std::min(allRows.size(), static_cast<std::size_t>(page) * kRowsPerPage);
    const std::size_t last = std::min(allRows.size(), first + kRowsPerPage);
    const std::vector<const QuoteTableRow*> rows(allRows.begin() + first, allRows.begin() + last);
    const auto [font, widths] = FitColumns(model, columns, rows, rowFont, painter.device(), pageRect.width());

    painter.save();
    painter.setPen(Qt::black);
    QFont boldFont = font;
    boldFont.setBold(true);
    painter.setFont(boldFont);
    const int pages = PageCount(model, pageRect);
    const QString heading = pages > 1 ? QStringLiteral("%1 (%2/%3)").arg(title).arg(page + 1).arg(pages) : title;
    painter.drawText(QRectF(pageRect.left(), pageRect.top(), pageRect.width(), lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, heading);

    const qreal cellPadding = QFontMetricsF(font, painter.device()).averageCharWidth();
    auto drawLine = [&](qreal top, auto textOf) {
        qreal left = pageRect.left();
        for (std::size_t index = 0; index < columns.size(); ++index)
        {
            const QRectF cell(left + cellPadding, top, widths[index] - 2 * cellPadding, lineHeight);
            const QFontMetricsF metrics(painter.font(), painter.device());
            const QString text = metrics.elidedText(textOf(*columns[index]), Qt::ElideRight, cell.width());
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, text);
            left += widths[index];
        }
    };
    qreal top = pageRect.top() + 2 * lineHeight;
    drawLine(top, [&](const QuoteTableColumn& column) { return model.HeaderOf(column); });
    painter.setFont(font);
    painter.drawLine(QPointF(pageRect.left(), top + lineHeight), QPointF(pageRect.right(), top + lineHeight));
    for (const QuoteTableRow* row : rows)
    {
        top += lineHeight;
        drawLine(top, [&](const QuoteTableColumn& column) { return CellText(model, *row, column.fieldId); });
    }
    painter.restore();
}
}
