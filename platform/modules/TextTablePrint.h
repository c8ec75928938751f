#pragma once
// A table of texts on paper, for the print sources of windows that show rows: the title, then
// the column headers on every page, and the rows, kRowsPerPage to a page, on as many pages as
// they need. Each column is as wide as its widest text on the page; a page too narrow for them
// takes a smaller font. Sized from the page alone, so that the preview and the printer lay out
// the same pages. Rows are asked for a page at a time, as a transaction list of a hundred
// thousand needs; and it lives beside the module windows, which the grids of the static
// platform/ui library do not reach.

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

namespace TextTablePrint
{
struct Table
{
    QString title;
    QStringList header;
    int rowCount = 0;
    // The cells of a row in the header's order; rows count from 0.
    std::function<QStringList(int)> row;
};

// Rows a page holds below its title and header.
constexpr int kRowsPerPage = 40;

// At least 1: an empty table prints its title and header.
int PageCount(int rowCount);
// page counts from 0; a page past the last draws only the title and header.
void PaintPage(QPainter& painter, const Table& table, const QRectF& pageRect, int page);
}
