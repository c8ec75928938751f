/*
 * Prints the details, offers and transaction-list windows to a PDF in a temporary home, then
 * checks page counts and the texts each printed page holds. The fixture creates a parent widget,
 * points the plugin mediator at a simulated feed and follows the second asset. PrintToPdf returns
 * how many pages were written, while PrintedPages::PageTexts and CapturePage read back one page's
 * texts and their positions. Before printing, each window is filled by stepping the provider and
 * pumping the window.
 */
#include "modulelibs/details/DetailsModule.h"
#include "modulelibs/details/DetailsModuleConsumer.h"
#include "modulelibs/offers/OffersModule.h"
#include "modulelibs/offers/OffersModuleConsumer.h"
#include "modulelibs/translist/TransListModule.h"
#include "modulelibs/translist/TransListModuleConsumer.h"
#include "platform/modules/PluginBase.h"
#include "platform/modules/TextTablePrint.h"
#include "tests/support/PrintedPages.h"
#include "tests/support/SimFeedProvider.h"
#include "tests/support/TempHome.h"
#include "tests/support/ui/TestApplication.h"

#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
class FeedWindowsPrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication::Ensure();
        m_view = std::make_unique<QWidget>();
        PluginBase::Init(&m_mediator);
    }
    void TearDown() override
    {
        m_view.reset();  // the windows go before the provider they follow
        PluginBase::NullifyAppMediator();
    }
    // Each call writes the same file name, replacing the one before.
    int PrintToPdf(const IPrintSource& source) const
    {
        return PrintedPages::PrintToPdf(source, QDir(m_home.Path()).filePath(QStringLiteral("okno.pdf")));
    }

    TempHome m_home;
    SimFeedProvider m_provider;
    SimFeedMediator m_mediator{&m_provider};
    std::unique_ptr<QWidget> m_view;
    // Declared after m_provider, so the provider already exists when the asset is taken from it.
    const Asset m_asset = m_provider.GetAllAssets().at(1);
};

// Two decimals, the form the tests look for among the printed texts.
QString Price(double price) { return QString::number(price, 'f', 2); }
}

TEST_F(FeedWindowsPrintTest, ALongTransactionListPrintsEveryRowPageAfterPageUnderItsHeaders)
{
    ASSERT_TRUE(static_cast<TransListModuleConsumer*>(GetTransListConsumer())->ShowNewTransList(m_view.get(), &m_asset, 0));
    TransListWindow* window = static_cast<TransListModuleConsumer*>(GetTransListConsumer())->ActiveWindow();
    // At most 50 rounds of 100 steps, stopping once the list holds more than two pages of rows.
    for (int steps = 0; steps < 50 && window->ShownCount() <= 2 * TextTablePrint::kRowsPerPage; ++steps)
    {
        m_provider.Step(100);
        window->Pump();
    }
    const int rows = window->ShownCount();
    ASSERT_GT(rows, 2 * TextTablePrint::kRowsPerPage) << "the list should need three pages or more";
    // A ceiling division: with, say, 40 rows per page and 85 rows, (85 + 39) / 40 = 3 pages.
    const int pages = (rows + TextTablePrint::kRowsPerPage - 1) / TextTablePrint::kRowsPerPage;

    EXPECT_EQ(PrintToPdf(*window), pages);

    // The steps' session, whatever day the test runs on.
    const QString date = window->Shown(0).time.ToQDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    // The first and last rows fall on one day, so the title carries a single date.
    ASSERT_EQ(date, window->Shown(rows - 1).time.ToQDateTime().date().toString(QStringLiteral("dd.MM.yyyy")));
    for (int page = 0; page < pages; ++page)
    {
        const QStringList texts = PrintedPages::PageTexts(*window, page);
        ASSERT_FALSE(texts.isEmpty());
        // The title names the instrument, the day and the page; the headers head every page.
        EXPECT_EQ(texts.front(), QStringLiteral("Transakcje %1, %2 (%3/%4)")
                                     .arg(m_asset.GetShortName(), date)
                                     .arg(page + 1)
                                     .arg(pages));
        for (const QString header : {QStringLiteral("Czas"), QStringLiteral("Kurs"), QStringLiteral("Wolumen")})
            EXPECT_TRUE(texts.contains(header)) << page;
        // The page's first row is the one that follows the last of the page before.
        const Transaction& first = window->Shown(page * TextTablePrint::kRowsPerPage);
        EXPECT_TRUE(texts.contains(first.time.FormatTime()));
        EXPECT_TRUE(texts.contains(Price(first.price))) << texts.join(u'|').toStdString();
    }
    // The oldest transaction closes the last page.
    const QStringList last = PrintedPages::PageTexts(*window, pages - 1);
    // The last page holds two texts after the oldest row's price, so its price is third from the
    // end.
    EXPECT_EQ(last.at(last.size() - 3), Price(window->Shown(rows - 1).price)) << last.join(u'|').toStdString();

    // Kept over a night, the list is titled with its first and last day.
    Transaction nextMorning = window->Shown(0);
    nextMorning.time = NDateTime(nextMorning.time.ToQDateTime().addDays(1));
    const QString nextDay = nextMorning.time.ToQDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    window->AbsorbTransactions({nextMorning});
    EXPECT_TRUE(window->GetTitle().endsWith(date + u'–' + nextDay)) << window->GetTitle().toStdString();
}

TEST_F(FeedWindowsPrintTest, DetailsPrintEveryFieldWithItsValueOnOnePage)
{
    auto* consumer = static_cast<DetailsModuleConsumer*>(GetDetailsConsumer());
    ASSERT_TRUE(consumer->ShowDetailsDlg(m_view.get(), &m_asset, 0));
    DetailsWindow* window = consumer->ActiveWindow();
    m_provider.Step(100);
    window->Pump();
    // A positive price shows the feed arrived before printing.
    ASSERT_GT(window->Value(SeriesIds::kPrice), 0.0);

    EXPECT_EQ(PrintToPdf(*window), 1);

    const QStringList texts = PrintedPages::PageTexts(*window, 0);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.front(), window->GetTitle());
    EXPECT_TRUE(texts.front().contains(m_asset.GetShortName()));
    // Each field's value is the text that follows its name.
    const qsizetype price = texts.indexOf(QStringLiteral("Kurs"));
    ASSERT_GE(price, 0) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.value(price + 1), Price(window->Value(SeriesIds::kPrice)));
    for (const QString field : {QStringLiteral("Wolumen razem"), QStringLiteral("Widełki dolne")})
        EXPECT_TRUE(texts.contains(field)) << field.toStdString();

    // The names line up on the left, the figures on the right: the price, wider than the
    // count of transactions, begins left of it.
    PrintedPages::TextCapture capture;
    PrintedPages::CapturePage(*window, 0, capture);
    const qsizetype count = capture.texts.indexOf(QStringLiteral("Liczba transakcji"));
    ASSERT_GE(count, 0);
    // The check below needs the transaction count's text to be shorter than the price's.
    ASSERT_LT(capture.texts.value(count + 1).size(), capture.texts.value(price + 1).size());
    // Names share one left edge; with right-aligned figures, the wider price must begin further
    // left.
    EXPECT_DOUBLE_EQ(capture.positions.at(price).x(), capture.positions.at(count).x());
    EXPECT_LT(capture.positions.at(price + 1).x(), capture.positions.at(count + 1).x());
}

TEST_F(FeedWindowsPrintTest, OffersPrintBidsAndAsksUnderTheirHeadersInEitherLayout)
{
    auto* consumer = static_cast<OffersModuleConsumer*>(GetOffersConsumer());
    ASSERT_TRUE(consumer->ShowNewOffersDlg(m_view.get(), &m_asset, 0));
    OffersWindow* window = consumer->ActiveWindow();

    // Before the book comes, the page holds the title and the headers alone.
    EXPECT_EQ(PrintToPdf(*window), 1);
    EXPECT_TRUE(PrintedPages::PageTexts(*window, 0).contains(QStringLiteral("Kupno")));

    m_provider.Step(100);
    window->Pump();
    ASSERT_FALSE(window->Book().bids.empty());
    ASSERT_FALSE(window->Book().asks.empty());
    // Both layouts are printed; the view is toggled only when it is not already in the wanted one.
    for (const bool stacked : {false, true})
    {
        if (window->IsStacked() != stacked)
            window->ToggleView();
        EXPECT_EQ(PrintToPdf(*window), 1);
        const QStringList texts = PrintedPages::PageTexts(*window, 0);
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_TRUE(texts.front().contains(m_asset.GetShortName()));
        for (const QString header : {QStringLiteral("Wolumen"), QStringLiteral("Liczba")})
            EXPECT_TRUE(texts.contains(header)) << stacked;
        EXPECT_TRUE(texts.contains(Price(window->Book().bids.front().price))) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(Price(window->Book().asks.front().price)));
    }
}
