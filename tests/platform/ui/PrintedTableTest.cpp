// Tables on paper: rows run on over pages with their caption and headers on every page, a
// section starts where its top and a first row fit, and the figure comes last, once.

#include "platform/ui/PrintedTable.h"
#include "tests/support/PrintedPages.h"
#include "tests/support/TempHome.h"
#include "tests/support/ui/TestApplication.h"

#include <QDir>

#include <gtest/gtest.h>

namespace
{
class TableSource : public IPrintSource
{
public:
    explicit TableSource(const PrintedTable& table) : m_table(table) {}
    QString GetTitle() const override { return QStringLiteral("Tytuł"); }
    int GetPageCount(const QRectF& pageRect) const override { return m_table.PageCount(pageRect); }
    void PrintPage(QPainter& painter, const QRectF& pageRect, int page) const override
    {
        m_table.PaintPage(painter, pageRect, page);
    }

private:
    const PrintedTable& m_table;
};

PrintedTable::Section Numbers(const QString& caption, int rows)
{
    PrintedTable::Section section;
    section.caption = caption;
    section.headers = {QStringLiteral("Nazwa"), QStringLiteral("Kurs")};
    section.alignments = {Qt::AlignLeft, Qt::AlignRight};
    for (int row = 0; row < rows; ++row)
        section.rows.push_back({{QStringLiteral("%1-%2").arg(caption).arg(row), QStringLiteral("%1.50").arg(row)}});
    return section;
}

const QRectF kPage(0, 0, 2000, 2800);

class PrintedTableTest : public testing::Test
{
protected:
    void SetUp() override { TestApplication::Ensure(); }

    // How often the text is drawn on each page.
    std::vector<int> Counts(const PrintedTable& table, const QString& text) const
    {
        const TableSource source(table);
        std::vector<int> counts;
        for (int page = 0; page < table.PageCount(kPage); ++page)
            counts.push_back(static_cast<int>(PrintedPages::PageTexts(source, page).count(text)));
        return counts;
    }
};
}

TEST_F(PrintedTableTest, RowsRunOnWithTheirCaptionAndHeadersOnEveryPage)
{
    struct Case
    {
        int rows;
        int pages;
    };
    // The caption and the header take two of a page's lines.
    const int perPage = PrintedTable::kLinesPerPage - 2;
    for (const Case& test : {Case{0, 1}, Case{1, 1}, Case{perPage, 1}, Case{perPage + 1, 2}, Case{3 * perPage, 3}})
    {
        PrintedTable table(QStringLiteral("Arkusz"));
        table.AddSection(Numbers(QStringLiteral("A"), test.rows));
        EXPECT_EQ(table.PageCount(kPage), test.pages) << test.rows;
        EXPECT_EQ(Counts(table, QStringLiteral("Kurs")), std::vector<int>(std::size_t(test.pages), 1)) << test.rows;
        EXPECT_EQ(Counts(table, QStringLiteral("A")), std::vector<int>(std::size_t(test.pages), 1)) << test.rows;
        // Every row once, in order.
        const TableSource source(table);
        QStringList printed;
        for (int page = 0; page < test.pages; ++page)
            printed += PrintedPages::PageTexts(source, page).filter(QStringLiteral("A-"));
        ASSERT_EQ(printed.size(), test.rows);
        for (int row = 0; row < test.rows; ++row)
            EXPECT_EQ(printed[row], QStringLiteral("A-%1").arg(row));
    }

    PrintedTable table(QStringLiteral("Arkusz"));
    table.AddSection(Numbers(QStringLiteral("A"), perPage + 1));
    const TableSource source(table);
    EXPECT_TRUE(PrintedPages::PageTexts(source, 1).contains(QStringLiteral("Arkusz (2/2)")));
    EXPECT_TRUE(PrintedPages::PageTexts(source, 2).isEmpty()) << "past the last page nothing is drawn";
    TempHome home;
    EXPECT_EQ(PrintedPages::PrintToPdf(source, QDir(home.Path()).filePath(QStringLiteral("table.pdf"))), 2);
}

TEST_F(PrintedTableTest, AShortSectionIsKeptTogetherALongOneStartsWhereItsFirstRowFits)
{
    struct Case
    {
        int firstRows;
        int secondRows;
        int secondStartsOnPage;
    };
    // The first section takes its rows and two lines, a blank line follows; the second takes
    // its rows and two lines whole when a page holds it, else three to start.
    for (const Case& test : {Case{43, 2, 0}, Case{44, 2, 1}, Case{40, 60, 0}, Case{46, 60, 1}})
    {
        PrintedTable table(QStringLiteral("Arkusz"));
        table.AddSection(Numbers(QStringLiteral("A"), test.firstRows));
        table.AddSection(Numbers(QStringLiteral("B"), test.secondRows));
        const std::vector<int> captions = Counts(table, QStringLiteral("B"));
        const auto first = std::find(captions.begin(), captions.end(), 1);
        EXPECT_EQ(first - captions.begin(), test.secondStartsOnPage) << test.firstRows << " " << test.secondRows;
        EXPECT_EQ(Counts(table, QStringLiteral("B-0"))[std::size_t(test.secondStartsOnPage)], 1);
    }
}

TEST_F(PrintedTableTest, TheFigureComesLastOnceWhereItFits)
{
    int drawn = 0;
    QRectF drawnIn;
    const auto figure = [&](QPainter&, const QRectF& rect) {
        ++drawn;
        drawnIn = rect;
    };
    // A figure a tenth as tall as wide takes four of the page's lines.
    for (const auto& [rows, pages] : {std::pair{10, 1}, std::pair{46, 2}})
    {
        PrintedTable table(QStringLiteral("Statystyka"));
        table.AddSection(Numbers(QStringLiteral("A"), rows));
        table.SetFigure(figure, QSizeF(600, 60));
        ASSERT_EQ(table.PageCount(kPage), pages) << rows;
        const TableSource source(table);
        drawn = 0;
        for (int page = 0; page < pages; ++page)
            PrintedPages::PageTexts(source, page);
        EXPECT_EQ(drawn, 1) << rows;
        EXPECT_DOUBLE_EQ(drawnIn.width(), kPage.width());
        EXPECT_DOUBLE_EQ(drawnIn.height(), kPage.width() / 10);
    }

    PrintedTable alone(QStringLiteral("Statystyka"));
    alone.SetFigure(figure, QSizeF(600, 60));
    EXPECT_EQ(alone.PageCount(kPage), 1);
}
