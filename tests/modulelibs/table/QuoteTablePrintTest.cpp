/*
 * Checks that printing a quote table spreads its rows over pages of a fixed row count, and that a
 * wide table's later page keeps every text inside the printable area. The fixture opens a table
 * through the consumer and waits until every row has a price. It then drains the feed, so printed
 * texts can be compared with TableFields::Text of each row's state. One test counts the PDF's
 * pages and finds the first and last rows on the first and last pages. The other shows every
 * column, paints page index 1 into a text capture, and matches each captured text and position
 * with its column header.
 */
#include "modulelibs/table/QuoteTablePrint.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableFields.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "platform/modules/PrintMargins.h"
#include "platform/modules/SeriesIds.h"
#include "tests/modulelibs/table/TableTestFeed.h"
#include "tests/support/PrintedPages.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QPageLayout>

#include <cmath>

namespace
{
class QuoteTablePrintTest : public TableFeedFixture
{
protected:
    // Every row has its price and the table has taken the feed in.
    static bool WaitForPrices(QuoteTableWindow& table)
    {
        // Events are processed until every row holds a price value. DrainFeed runs whatever the
        // wait returned, and the result is passed on so the caller can stop on a missing price.
        const bool priced = TestApplication::ProcessEventsUntil([&] {
            for (const QuoteTableRow& row : table.Model().Rows())
            {
                if (!row.state.Find(SeriesIds::kPrice))
                    return false;
            }
            return true;
        });
        table.DrainFeed();
        return priced;
    }

    TempHome m_home;
    TableModuleConsumer m_consumer;
};
}

TEST_F(QuoteTablePrintTest, EveryRowIsPrintedWithItsNameAndPriceOnAsManyPagesAsItNeeds)
{
    ASSERT_TRUE(m_consumer.ShowNewTable(nullptr));
    QuoteTableWindow* table = m_consumer.CurrentTable();
    ASSERT_NE(table, nullptr);
    const QuoteTableModel& model = table->Model();
    ASSERT_TRUE(WaitForPrices(*table));
    const int rows = static_cast<int>(model.VisibleRows().size());
    ASSERT_GT(rows, QuoteTablePrint::kRowsPerPage) << "the table should need more than one page";
    // This is a ceiling division. For example, 45 rows at 20 per page give (45 + 19) / 20 = 3
    // pages, the last holding 5 rows.
    const int pages = (rows + QuoteTablePrint::kRowsPerPage - 1) / QuoteTablePrint::kRowsPerPage;

    EXPECT_EQ(PrintedPages::PrintToPdf(*table, QDir(m_home.Path()).filePath(QStringLiteral("table.pdf"))), pages);

    const int precision = model.GetSettings().pricePrecision;
    const QuoteTableRow& first = *model.VisibleRows().front();
    const QuoteTableRow& last = *model.VisibleRows().back();
    const QStringList firstPage = PrintedPages::PageTexts(*table, 0);
    const QStringList lastPage = PrintedPages::PageTexts(*table, pages - 1);
    EXPECT_TRUE(firstPage.join(u'\n').contains(table->GetTitle()));
    // The first row is looked up on the first page and the last row on the last page, so both ends
    // of the split are checked.
    for (const auto& [row, texts] : {std::pair{&first, firstPage}, std::pair{&last, lastPage}})
    {
        EXPECT_TRUE(texts.contains(TableFields::Text(TableFields::kTicker, row->asset, row->state, precision)));
        EXPECT_TRUE(texts.contains(TableFields::Text(TableFields::kPrice, row->asset, row->state, precision)))
            << texts.join(u'|').toStdString();
    }
    // The last row's ticker must not appear on the first page, which shows the rows were split and
    // not all printed on page one.
    EXPECT_FALSE(firstPage.contains(TableFields::Text(TableFields::kTicker, last.asset, last.state, precision)));
}

TEST_F(QuoteTablePrintTest, AWideTablesSecondPageKeepsEveryColumnWholeUnderItsTitleInsideTheMargins)
{
    ASSERT_TRUE(m_consumer.ShowNewTable(nullptr));
    QuoteTableWindow* table = m_consumer.CurrentTable();
    ASSERT_NE(table, nullptr);
    QuoteTableModel& model = table->Model();
    // Every field's column is shown so the table is wider than one page's area.
    for (const TableFields::FieldInfo& field : TableFields::All())
        model.ShowColumn(field.id, true);
    ASSERT_TRUE(WaitForPrices(*table));
    const std::vector<const QuoteTableRow*> rows = model.VisibleRows();
    ASSERT_GT(static_cast<int>(rows.size()), QuoteTablePrint::kRowsPerPage);

    // A4 at the capture's resolution, with the printer's own narrow margins.
    PrintedPages::TextCapture page;
    const int resolution = page.logicalDpiX();
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
    const QRectF area = PrintMargins::PageRect(layout, resolution);
    // The area is relative to the paint rectangle, so it is moved onto the full paper before the
    // margins are measured, with one pixel of tolerance.
    const QRectF onPaper = area.translated(layout.paintRectPixels(resolution).topLeft());
    // Millimetres become pixels at 25.4 mm per inch.
    const qreal margin = PrintMargins::kMarginMm * resolution / 25.4;
    const QRectF paper = layout.fullRectPixels(resolution);
    EXPECT_GE(onPaper.left() - paper.left(), margin - 1);
    EXPECT_LE(onPaper.right(), paper.right() - margin + 1);
    {
        QPainter painter(&page);
        // Page index 1 is the second page, whose rows start after the first kRowsPerPage rows.
        table->PrintPage(painter, area, 1);
    }

    // Every text whole and inside the area.
    ASSERT_FALSE(page.texts.isEmpty());
    for (qsizetype index = 0; index < page.texts.size(); ++index)
    {
        const QString& text = page.texts[index];
        // The ellipsis character must not appear, since it would mean a text was cut short to fit.
        EXPECT_FALSE(text.contains(QChar(0x2026))) << text.toStdString();
        EXPECT_GE(page.positions[index].x(), area.left() - 0.5) << text.toStdString();
        EXPECT_LE(page.positions[index].x() + page.widths[index], area.right() + 0.5) << text.toStdString();
    }
    // The headers follow the title; the page's first row follows them, each cell whole under its
    // header: its left edge on the header's (a text) or its right edge on it (a number).
    const std::vector<const QuoteTableColumn*> columns = model.VisibleColumns();
    // The captured texts run as the title, then one header per column, then the cells of the
    // page's first row.
    const qsizetype header = 1;
    ASSERT_GE(page.texts.size(), header + 2 * static_cast<qsizetype>(columns.size()));
    const QuoteTableRow& first = *rows[QuoteTablePrint::kRowsPerPage];
    const int precision = model.GetSettings().pricePrecision;
    qsizetype cell = header + static_cast<qsizetype>(columns.size());
    for (std::size_t column = 0; column < columns.size(); ++column)
    {
        const qsizetype title = header + static_cast<qsizetype>(column);
        EXPECT_EQ(page.texts[title], model.HeaderOf(*columns[column]));
        const QString expected = columns[column]->fieldId == TableFields::kComment
                                     ? first.comment
                                     : TableFields::Text(columns[column]->fieldId, first.asset, first.state, precision);
        // An empty value is skipped without moving on to the next cell, so it is expected to leave
        // no captured text.
        if (expected.isEmpty())
            continue;
        ASSERT_LT(cell, page.texts.size());
        EXPECT_EQ(page.texts[cell], expected) << page.texts[title].toStdString();
        const qreal left = page.positions[cell].x();
        const qreal right = left + page.widths[cell];
        const qreal titleLeft = page.positions[title].x();
        const qreal titleRight = titleLeft + page.widths[title];
        // A cell lines up with its header when either its left edges (text) or its right edges
        // (numbers) are within a pixel of each other.
        EXPECT_TRUE(std::abs(left - titleLeft) < 1 || std::abs(right - titleRight) < 1) << page.texts[title].toStdString();
        ++cell;
    }
}
