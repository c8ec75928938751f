#include "modulelibs/table/QuoteTablePrint.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableFields.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "platform/modules/SeriesIds.h"
#include "tests/modulelibs/table/TableTestFeed.h"
#include "tests/support/PrintedPages.h"
#include "tests/support/TempHome.h"

#include <QDir>

namespace
{
class QuoteTablePrintTest : public TableFeedFixture
{
protected:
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
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] {
        for (const QuoteTableRow& row : model.Rows())
        {
            if (!row.state.Find(SeriesIds::kPrice))
                return false;
        }
        return true;
    }));
    table->DrainFeed();
    const int rows = static_cast<int>(model.VisibleRows().size());
    ASSERT_GT(rows, QuoteTablePrint::kRowsPerPage) << "the table should need more than one page";
    const int pages = (rows + QuoteTablePrint::kRowsPerPage - 1) / QuoteTablePrint::kRowsPerPage;

    EXPECT_EQ(PrintedPages::PrintToPdf(*table, QDir(m_home.Path()).filePath(QStringLiteral("table.pdf"))), pages);

    const int precision = model.GetSettings().pricePrecision;
    const QuoteTableRow& first = *model.VisibleRows().front();
    const QuoteTableRow& last = *model.VisibleRows().back();
    const QStringList firstPage = PrintedPages::PageTexts(*table, 0);
    const QStringList lastPage = PrintedPages::PageTexts(*table, pages - 1);
    EXPECT_TRUE(firstPage.join(u'\n').contains(table->GetTitle()));
    for (const auto& [row, texts] : {std::pair{&first, firstPage}, std::pair{&last, lastPage}})
    {
        EXPECT_TRUE(texts.contains(TableFields::Text(TableFields::kTicker, row->asset, row->state, precision)));
        EXPECT_TRUE(texts.contains(TableFields::Text(TableFields::kPrice, row->asset, row->state, precision)))
            << texts.join(u'|').toStdString();
    }
    EXPECT_FALSE(firstPage.contains(TableFields::Text(TableFields::kTicker, last.asset, last.state, precision)));
}
