#include "platform/modules/TextTablePrint.h"

#include <QFontMetricsF>

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{
// The title takes two rows, the header one.
constexpr int kLinesAbovePage = 3;

struct Columns
{
    QFont font;
    std::vector<qreal> widths;
};

// Each column as wide as its widest text (the headers are bold), with a character to spare.
std::vector<qreal> ColumnWidths(const QStringList& header, const std::vector<QStringList>& rows, const QFont& font,
                                QPaintDevice* device)
{
    QFont headerFont = font;
    headerFont.setBold(true);
    const QFontMetricsF metrics(font, device);
    const QFontMetricsF headerMetrics(headerFont, device);
    const qreal padding = metrics.averageCharWidth() * 3;
    std::vector<qreal> widths;
    for (qsizetype column = 0; column < header.size(); ++column)
    {
        qreal widest = headerMetrics.horizontalAdvance(header[column]);
        for (const QStringList& row : rows)
            widest = std::max(widest, metrics.horizontalAdvance(row.value(column)));
        widths.push_back(widest + padding);
    }
    return widths;
}

// The columns at the row height's font, or at a smaller one when they do not fit across the
// page; squeezed alike when even the smallest font leaves them too wide.
Columns FitColumns(const QStringList& header, const std::vector<QStringList>& rows, QFont font, QPaintDevice* device,
                   qreal pageWidth)
{
    std::vector<qreal> widths = ColumnWidths(header, rows, font, device);
    qreal total = std::accumulate(widths.begin(), widths.end(), qreal(0));
    if (total > pageWidth)
    {
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * pageWidth / total)));
        widths = ColumnWidths(header, rows, font, device);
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

namespace TextTablePrint
{
int PageCount(int rowCount)
{
    return std::max(1, (rowCount + kRowsPerPage - 1) / kRowsPerPage);
}

void PaintPage(QPainter& painter, const PrintedTable& table, const QRectF& pageRect, int page)
{
    const qreal lineHeight = pageRect.height() / (kRowsPerPage + kLinesAbovePage);
    QFont rowFont = painter.font();
    rowFont.setPixelSize(std::max(1, static_cast<int>(lineHeight * 0.6)));
    const int first = std::min(table.rowCount, page * kRowsPerPage);
    const int last = std::min(table.rowCount, first + kRowsPerPage);
    std::vector<QStringList> rows;
    for (int index = first; index < last; ++index)
        rows.push_back(table.row(index));
    const auto [font, widths] = FitColumns(table.header, rows, rowFont, painter.device(), pageRect.width());

    painter.save();
    painter.setPen(Qt::black);
    QFont boldFont = font;
    boldFont.setBold(true);
    painter.setFont(boldFont);
    const int pages = PageCount(table.rowCount);
    const QString heading =
        pages > 1 ? QStringLiteral("%1 (%2/%3)").arg(table.title).arg(page + 1).arg(pages) : table.title;
    painter.drawText(QRectF(pageRect.left(), pageRect.top(), pageRect.width(), lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, heading);

    const qreal cellPadding = QFontMetricsF(font, painter.device()).averageCharWidth();
    auto drawLine = [&](qreal top, const QStringList& cells) {
        const QFontMetricsF metrics(painter.font(), painter.device());
        qreal left = pageRect.left();
        for (std::size_t column = 0; column < widths.size(); ++column)
        {
            const QRectF cell(left + cellPadding, top, widths[column] - 2 * cellPadding, lineHeight);
            const QString text =
                metrics.elidedText(cells.value(static_cast<qsizetype>(column)), Qt::ElideRight, cell.width());
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, text);
            left += widths[column];
        }
    };
    qreal top = pageRect.top() + 2 * lineHeight;
    drawLine(top, table.header);
    painter.setFont(font);
    painter.drawLine(QPointF(pageRect.left(), top + lineHeight), QPointF(pageRect.right(), top + lineHeight));
    for (const QStringList& row : rows)
    {
        top += lineHeight;
        drawLine(top, row);
    }
    painter.restore();
}
}
