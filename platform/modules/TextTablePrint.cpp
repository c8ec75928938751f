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

// A figure, as the windows write them: digits with a sign, a point, spaces between thousands
// or a percent sign.
bool IsFigure(QString text)
{
    text.remove(u' ');
    if (text.endsWith(u'%'))
        text.chop(1);
    bool figure = false;
    text.toDouble(&figure);
    return figure;
}

// Columns of figures align right as on screen, so that their digits stand under one another; a
// missing value ("-" or nothing) does not count against it.
std::vector<Qt::Alignment> Alignments(qsizetype columns, const std::vector<QStringList>& rows)
{
    std::vector<Qt::Alignment> alignments;
    for (qsizetype column = 0; column < columns; ++column)
    {
        bool anyFigure = false;
        bool onlyFigures = true;
        for (const QStringList& row : rows)
        {
            const QString text = row.value(column).trimmed();
            if (text.isEmpty() || text == QStringLiteral("-"))
                continue;
            const bool figure = IsFigure(text);
            anyFigure = anyFigure || figure;
            onlyFigures = onlyFigures && figure;
        }
        alignments.push_back((anyFigure && onlyFigures ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return alignments;
}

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

// The columns at the row height's font, or at the largest smaller one at which they fit across
// the page, so that every text stands whole; squeezed alike only when even the smallest font
// leaves them too wide.
Columns FitColumns(const QStringList& header, const std::vector<QStringList>& rows, QFont font, QPaintDevice* device,
                   qreal pageWidth)
{
    std::vector<qreal> widths = ColumnWidths(header, rows, font, device);
    qreal total = std::accumulate(widths.begin(), widths.end(), qreal(0));
    // Text does not narrow in proportion to its font (hinting, whole pixels): smaller until it fits.
    while (total > pageWidth && font.pixelSize() > 1)
    {
        font.setPixelSize(std::max(1, std::min(font.pixelSize() - 1, static_cast<int>(font.pixelSize() * pageWidth / total))));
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

void PaintPage(QPainter& painter, const Table& table, const QRectF& pageRect, int page)
{
    const qreal lineHeight = pageRect.height() / (kRowsPerPage + kLinesAbovePage);
    QFont rowFont = painter.font();
    rowFont.setPixelSize(std::max(1, static_cast<int>(lineHeight * 0.6)));
    const int first = std::min(table.rowCount, page * kRowsPerPage);
    const int last = std::min(table.rowCount, first + kRowsPerPage);
    std::vector<QStringList> rows;
    for (int index = first; index < last; ++index)
        rows.push_back(table.row(index));
    // Not a structured binding: the line-drawing lambda below captures the widths.
    const Columns fitted = FitColumns(table.header, rows, rowFont, painter.device(), pageRect.width());
    const QFont& font = fitted.font;
    const std::vector<qreal>& widths = fitted.widths;
    const std::vector<Qt::Alignment> alignments = Alignments(table.header.size(), rows);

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
            painter.drawText(cell, alignments[column], text);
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
