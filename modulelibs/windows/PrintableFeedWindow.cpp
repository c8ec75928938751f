/*
 * Prints through TextTablePrint, where the page count comes from the row count alone and each page
 * is painted from the title, header and rows.
 */
#include "modulelibs/windows/PrintableFeedWindow.h"

int PrintableFeedWindow::GetPageCount(const QRectF&) const
{
    return TextTablePrint::PageCount(RowCount());
}

void PrintableFeedWindow::PrintPage(QPainter& painter, const QRectF& pageRect, int page) const
{
    const TextTablePrint::Table table{GetTitle(), Header(), RowCount(), [this](int index) { return Row(index); }};
    TextTablePrint::PaintPage(painter, table, pageRect, page);
}
