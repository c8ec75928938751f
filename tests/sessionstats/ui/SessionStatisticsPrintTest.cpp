// The statistics window on paper: its four top tens with their headers, the title on every page,
// and the overall bar while the window shows it.

#include "StatisticsUiFixture.h"

#include "sessionstats/ui/OverallWnd.h"
#include "sessionstats/ui/SessionStatisticsWindow.h"
#include "tests/support/PrintedPages.h"
#include "tests/support/TempHome.h"

#include <QDir>

#include <gtest/gtest.h>

namespace
{
// Opens the statistics window and loads it with ten named instruments for each of the four kinds,
// plus general figures, before every test.
class SessionStatisticsPrintTest : public testing::Test, public StatisticsUiFixture
{
protected:
    void SetUp() override
    {
        window = OpenWindow();
        ASSERT_NE(window, nullptr);

        SessionStatistics statistics;
        // Names follow "SP<kind>-<index>", so kind 0, index 1 is "SP0-1", the row the first test
        // looks up.
        for (int kind = 0; kind < kAssetStatisticTypes; ++kind)
        {
            QStringList names;
            for (int index = 0; index < 10; ++index)
                names << QStringLiteral("SP%1-%2").arg(kind).arg(index);
            statistics.SetHighestAssetsList(static_cast<EAssetStatisticType>(kind), MakeList(names));
        }
        // figures(n) gives GeneralData {n, 1000·n, 10.0, 5·n}, e.g. figures(30) is {30, 30000.0,
        // 10.0, 150}.
        auto figures = [](std::uint32_t instruments) {
            return std::make_shared<SessionStatistics::GeneralData>(
                SessionStatistics::GeneralData{instruments, 1000.0 * instruments, 10.0, 5 * instruments});
        };
        statistics.SetGeneralInfo(figures(30), figures(20), figures(5));
        // The statistics go to the module, which then processes them, and only then are the
        // window's views refreshed, so the printed pages show these lists.
        module->SetNewStatistics(statistics);
        module->ProcessLastSesstionStatistics();
        window->RefreshViews();
    }

    // Each test's module is shut down so the next test starts without its window.
    void TearDown() override { module->Shutdown(); }

    // Texts of pages 0 to count − 1 as PrintedPages reads them from the window.
    std::vector<QStringList> Pages(int count) const
    {
        std::vector<QStringList> pages;
        for (int page = 0; page < count; ++page)
            pages.push_back(PrintedPages::PageTexts(*window, page));
        return pages;
    }

    // Gives the PDF a temporary directory.
    TempHome home;
    SessionStatisticsWindow* window = nullptr;
};
}

TEST_F(SessionStatisticsPrintTest, TheTopTensAndTheBarArePrintedUnderTheTitle)
{
    // Four sections of twelve lines do not fit on one page: the last goes whole to the second,
    // with the bar.
    ASSERT_EQ(PrintedPages::PrintToPdf(*window, QDir(home.Path()).filePath(QStringLiteral("stats.pdf"))), 2);
    // Both pages are read after the print reported two, so pages[1] exists.
    const std::vector<QStringList> pages = Pages(2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Statystyka sesji (1/2)")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Statystyka sesji (2/2)")));
    for (const QString& caption : {QStringLiteral("Wzrosty"), QStringLiteral("Spadki"), QStringLiteral("Obroty")})
        EXPECT_TRUE(pages[0].contains(caption)) << caption.toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Transakcje")));
    for (const QStringList& page : pages)
    {
        EXPECT_GE(page.count(QStringLiteral("Spółka")), 1);
        EXPECT_GE(page.count(QStringLiteral("Kurs (zł)")), 1);
    }
    // Every instrument with its figures: instrument 1 of each list has price 101.00 and 51
    // transactions.
    const int row = static_cast<int>(pages[0].indexOf(QStringLiteral("SP0-1")));
    ASSERT_GE(row, 0) << pages[0].join(u'|').toStdString();
    EXPECT_EQ(pages[0].mid(row, 6), (QStringList{QStringLiteral("SP0-1"), QStringLiteral("9.00%"),
                                                 QStringLiteral("101.00"), QStringLiteral("2000"),
                                                 QStringLiteral("10"), QStringLiteral("51")}));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("SP3-9")));
    // The bar's item titles come with the bar.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Zmiany")));
    // The bar's title appears only on the second page, after the four top tens.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Zmiany")));
}

TEST_F(SessionStatisticsPrintTest, HiddenPanesAreNotPrinted)
{
    module->ToggleBottomPane();
    // With the bottom pane hidden the top tens still take two pages, but the bar is not on the
    // second.
    EXPECT_EQ(window->GetPageCount(QRectF(0, 0, 2000, 2800)), 2);
    EXPECT_FALSE(Pages(2)[1].contains(QStringLiteral("Zmiany")));

    module->ToggleBottomPane();
    module->ToggleTopPane();
    // With only the bar shown one page is enough, and no top-ten header appears on it.
    ASSERT_EQ(window->GetPageCount(QRectF(0, 0, 2000, 2800)), 1);
    const QStringList page = Pages(1)[0];
    EXPECT_TRUE(page.contains(QStringLiteral("Zmiany")));
    EXPECT_FALSE(page.contains(QStringLiteral("Spółka")));
}
