// The orders sheet on paper: its visible columns' headers on every page, every row of the book
// (the supply, the current value, the demand) page after page, and the summaries it shows.

#include "orderssheet/engine/OSReceiver.h"
#include "orderssheet/engine/OrdersSheetAssetInstance.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/ui/OrderSheetDlgContainer.h"
#include "orderssheet/ui/SummaryInfoDlg.h"
#include "orderssheet/ui/TableHandlerCommon.h"
#include "orderssheet/ui/TableHandlerRowCurrValue.h"
#include "platform/modules/DataSheetItemBase.h"
#include "platform/ui/PrintedTable.h"
#include "tests/app/OrdersSheetWindowFixture.h"
#include "tests/support/PrintedPages.h"

#include <QApplication>
#include <QDir>

namespace
{
const QRectF kPage(0, 0, 2000, 2800);

std::vector<QStringList> Pages(const OrderSheetMainDlg& window, int count)
{
    std::vector<QStringList> pages;
    for (int page = 0; page < count; ++page)
        pages.push_back(PrintedPages::PageTexts(window, page));
    return pages;
}

// Orders mode's default columns, in their order; "Cena arkusza" is hidden.
const QStringList kHeaders = {QStringLiteral("Numer"),         QStringLiteral("Cena zlecenia"),
                              QStringLiteral("Wolumen"),       QStringLiteral("Wartość"),
                              QStringLiteral("Data"),          QStringLiteral("Czas"),
                              QStringLiteral("Suma wolumenu"), QStringLiteral("Suma wartości"),
                              QStringLiteral("Średnia cena")};
}

TEST_F(OrdersSheetWindowTest, TheSheetPrintsItsBookPageAfterPageUnderItsHeadersAndItsSummaries)
{
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(TestApplication::ProcessEventsUntil(
        [&] { return window->Panes().Summary(0).GetSummary()->IsGroupShown(SummaryInfoDlg::kGroupB); }));
    // Thirty more orders on each side than the feed's book, priced apart from it: the supply's
    // above, the demand's below, so that they stay the first and the last rows.
    OrdersSheetAssetInstance* instance = sheets->FindInstance(asset);
    ASSERT_NE(instance, nullptr);
    const int mode = window->GetSettings().GetTableSettings().GetMode();
    const TableDataSetOrdersSheet& supply = *window->Panes().ComplexPane().GetDataSet();
    const TableDataSetOrdersSheet& demand = *window->Panes().SecondPane().GetDataSet();
    const int feedRows = supply.GetRowCount(mode) + demand.GetRowCount(mode);
    for (int order = 0; order < 30; ++order)
    {
        const std::string supplyId = "druk-s" + std::to_string(order);
        const std::string demandId = "druk-d" + std::to_string(order);
        instance->GetReceiver()->OnSetNewItem(DataSheetItemBase(0, 9000 + order, 9000 + order, 10 + order, false,
                                                                supplyId, supplyId));
        instance->GetReceiver()->OnSetNewItem(DataSheetItemBase(1, 0.5 + order * 0.01, 0.5 + order * 0.01,
                                                                20 + order, false, demandId, demandId));
    }
    ASSERT_TRUE(TestApplication::ProcessEventsUntil(
        [&] { return supply.GetRowCount(mode) + demand.GetRowCount(mode) >= feedRows + 60; }, 10000));
    window->Hide();
    const int rows = supply.GetRowCount(mode) + 1 + demand.GetRowCount(mode);
    // More rows than a page holds below the header.
    ASSERT_GT(rows, PrintedTable::kLinesPerPage - 1);

    const int count = PrintedPages::PrintToPdf(*window, QDir(home.Path()).filePath(QStringLiteral("sheet.pdf")));
    ASSERT_GE(count, 2);
    EXPECT_EQ(count, window->GetPageCount(kPage));
    const std::vector<QStringList> pages = Pages(*window, count);
    for (int page = 0; page < count; ++page)
    {
        const QStringList& texts = pages[std::size_t(page)];
        EXPECT_TRUE(texts.contains(QStringLiteral("%1 (%2/%3)").arg(window->windowTitle()).arg(page + 1).arg(count)));
        const qsizetype header = texts.indexOf(kHeaders[0]);
        if (page < count - 1 || header >= 0)
            EXPECT_EQ(texts.mid(header, kHeaders.size()), kHeaders) << page;
    }
    EXPECT_TRUE(window->windowTitle().contains(asset.GetLongName()));

    // The first row under the header is the highest supply order, cell by cell; the lowest
    // demand order is on the book's last page.
    const QFont font = QApplication::font();
    const TableHandlerCommon& supplyCells = window->Panes().ComplexPane().GetHandler();
    const std::vector<int> kinds = {0, 1, 3, 4, 5, 6, 7, 8, 9};
    QStringList firstRow;
    for (int kind : kinds)
        firstRow << supplyCells.CellText(0, kind, 100000, font);
    // Empty cells (these orders have no date) draw nothing.
    firstRow.removeAll(QString());
    EXPECT_EQ(supplyCells.CellText(0, 3, 100000, font), QStringLiteral("39"));
    const QStringList& first = pages[0];
    EXPECT_EQ(first.mid(first.indexOf(kHeaders.last()) + 1, firstRow.size()), firstRow);
    const TableHandlerCommon& demandCells = window->Panes().SecondPane().GetHandler();
    const int lastDemand = demand.GetRowCount(mode) - 1;
    EXPECT_EQ(demandCells.CellText(lastDemand, 3, 100000, font), QStringLiteral("20"));
    // The summaries, kept together, may take a page of their own after the book's last.
    auto lastBookPage = pages.rbegin();
    while (lastBookPage != pages.rend() && !lastBookPage->contains(kHeaders[0]))
        ++lastBookPage;
    ASSERT_NE(lastBookPage, pages.rend());
    EXPECT_TRUE(lastBookPage->contains(demandCells.CellText(lastDemand, 1, 100000, font)));

    // The summaries follow the book with their captions and their figures written whole, each
    // number under its label.
    const OrderSheetDlgContainer& supplySummary = window->Panes().Summary(0);
    const SummaryInfoDlg& summary = *supplySummary.GetSummary();
    const QStringList totals = supplySummary.FullGroupTexts(SummaryInfoDlg::kTotalsGroupKind);
    ASSERT_EQ(totals.size(), 4);
    PrintedPages::TextCapture last;
    PrintedPages::CapturePage(*window, count - 1, last);
    const qsizetype caption = last.texts.indexOf(summary.GroupCaption(SummaryInfoDlg::kGroupB));
    ASSERT_GE(caption, 0);
    EXPECT_EQ(last.texts.mid(caption, 5), QStringList{summary.GroupCaption(SummaryInfoDlg::kGroupB)} + totals);
    const QStringList labels = {QStringLiteral("Liczba"), QStringLiteral("Wartość"), QStringLiteral("Średnia")};
    const qsizetype header = last.texts.indexOf(labels[0]);
    ASSERT_GE(header, 0);
    ASSERT_EQ(last.texts.mid(header, 3), labels);
    for (qsizetype number = 0; number < 3; ++number)
    {
        const qsizetype label = header + number;
        const qsizetype value = caption + 2 + number;
        EXPECT_GT(last.positions[value].y(), last.positions[label].y()) << labels[number].toStdString();
        EXPECT_NEAR(last.positions[value].x() + last.widths[value], last.positions[label].x() + last.widths[label], 1.0)
            << labels[number].toStdString();
    }

    // Without the orders pane only the summaries are printed.
    window->GetSettings().ordersPaneVisible = false;
    EXPECT_EQ(window->GetPageCount(kPage), 1);
    const QStringList alone = PrintedPages::PageTexts(*window, 0);
    EXPECT_FALSE(alone.contains(kHeaders[1]));
    EXPECT_TRUE(alone.contains(summary.GroupCaption(SummaryInfoDlg::kGroupB)));
}
