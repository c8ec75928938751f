#pragma once
// A quote table on paper: its title, the visible columns' headers, and every visible row's
// texts, as many rows to a page as fit, on as many pages as the rows need.

#include "platform/modules/TextTablePrint.h"

class QuoteTableModel;

namespace QuoteTablePrint
{
// Rows a page holds below its title and header.
constexpr int kRowsPerPage = TextTablePrint::kRowsPerPage;

int PageCount(const QuoteTableModel& model, const QRectF& pageRect);
// page counts from 0; a page past the last draws only the title and header.
void PaintPage(QPainter& painter, const QuoteTableModel& model, const QString& title, const QRectF& pageRect,
               int page);
}
