/*
 * Exercises the details, offers, transaction-list and transactions-monitor windows against a
 * simulated feed: what they show, how their styles draw grids, colours, cut texts and the
 * selection, how window files save and reopen them, and how they follow theme styles. Tests open
 * windows through the module consumers, reached by the four casting helpers, usually as children
 * of m_view. They then step the SimFeedProvider to make data and call Pump so each window takes it
 * in. Many checks grab the window into an image and count pixels of a colour chosen to appear
 * nowhere else. SetUp and TearDown keep the windows' lifetime inside the mediator's and the
 * provider's.
 */
#include "modulelibs/details/DetailsModule.h"
#include "modulelibs/details/DetailsModuleConsumer.h"
#include "modulelibs/offers/OffersModule.h"
#include "modulelibs/offers/OffersModuleConsumer.h"
#include "modulelibs/translist/TransListModule.h"
#include "modulelibs/translist/TransListModuleConsumer.h"
#include "modulelibs/transmonitor/TransMonitorModule.h"
#include "modulelibs/transmonitor/TransMonitorModuleConsumer.h"
#include "platform/base/ColorRef.h"
#include "platform/base/ReadableTint.h"
#include "platform/modules/PluginBase.h"
#include "platform/settings/Settings.h"
#include "tests/support/SimFeedProvider.h"
#include "tests/support/TempHome.h"
#include "styles/engine/GdiObject.h"
#include "styles/engine/StyleBase.h"
#include "styles/engine/StyleDetails.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StyleOffers.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StyleTransactionList.h"
#include "styles/engine/StyleTransactionsMonitor.h"
#include "styles/engine/StylesContainer.h"
#include "tests/support/ui/PaintedLines.h"
#include "tests/support/ui/TestApplication.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace
{
// The casts reach each consumer's concrete calls; tests read ActiveWindow right after opening to
// get the window just shown.
auto* Details() { return static_cast<DetailsModuleConsumer*>(GetDetailsConsumer()); }
auto* Offers() { return static_cast<OffersModuleConsumer*>(GetOffersConsumer()); }
auto* TransList() { return static_cast<TransListModuleConsumer*>(GetTransListConsumer()); }
auto* Monitor() { return static_cast<TransMonitorModuleConsumer*>(GetTransactionsMonitorConsumer()); }

class FeedWindowsTest : public ::testing::Test
{
protected:
    // The application must exist before widgets, and the mediator must be set before any consumer
    // opens a window.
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
    // Paths inside the temporary home, which the test removes with it.
    QString FilePath(const QString& name) const { return QDir(m_home.Path()).filePath(name); }

    TempHome m_home;
    SimFeedProvider m_provider;
    SimFeedMediator m_mediator{&m_provider};
    std::unique_ptr<QWidget> m_view;
};
}

TEST_F(FeedWindowsTest, WindowsShowTheLiveFeedOfTheirInstrument)
{
    const Asset second = m_provider.GetAllAssets().at(1);
    ASSERT_TRUE(Details()->ShowDetailsDlg(m_view.get(), &second, 0));
    ASSERT_TRUE(Offers()->ShowNewOffersDlg(m_view.get(), &second, 0));
    ASSERT_TRUE(TransList()->ShowNewTransList(m_view.get(), &second, 0));
    DetailsWindow* details = Details()->ActiveWindow();
    OffersWindow* offers = Offers()->ActiveWindow();
    TransListWindow* transList = TransList()->ActiveWindow();
    EXPECT_EQ(details->parentWidget(), m_view.get());
    EXPECT_EQ(transList->GetAsset(), second);

    // One batch of 200 steps, then each window pumps separately, since each takes in data only
    // when it pumps.
    m_provider.Step(200);
    details->Pump();
    offers->Pump();
    transList->Pump();

    EXPECT_GT(details->Value(SeriesIds::kPrice), 0.0);
    ASSERT_FALSE(offers->Book().bids.empty());
    ASSERT_FALSE(offers->Book().asks.empty());
    // A sane book: the best bid lies below the best ask.
    EXPECT_LT(offers->Book().bids.front().price, offers->Book().asks.front().price);
    ASSERT_GT(transList->ShownCount(), 1);
    // Newest first, and the newest is the price the details show.
    EXPECT_GT(transList->Shown(0).id, transList->Shown(1).id);
    EXPECT_DOUBLE_EQ(transList->Shown(0).price, details->Value(SeriesIds::kPrice));
}

TEST_F(FeedWindowsTest, WithoutAProviderNoWindowOpens)
{
    // With the mediator cleared, opening fails and no child window is left behind.
    PluginBase::NullifyAppMediator();
    EXPECT_FALSE(Details()->ShowDetailsDlg(m_view.get(), nullptr, 0));
    EXPECT_TRUE(m_view->findChildren<DetailsWindow*>().isEmpty());
}

TEST_F(FeedWindowsTest, APastSessionDateShowsHistoryUntilSynchronised)
{
    ASSERT_TRUE(TransList()->ShowNewTransList(m_view.get(), nullptr, 0));
    TransListWindow* window = TransList()->ActiveWindow();
    m_provider.Step(50);
    window->Pump();
    // The live row count before switching the session date.
    const int today = window->ShownCount();
    ASSERT_GT(today, 0);

    // The day before the steps' session: on a day without a session the steps fall on the last
    // one, which may be yesterday.
    TransList()->SetActiveTransListSessionDate(SessionMorning().date().addDays(-1));
    EXPECT_TRUE(TransList()->ActiveTranslistShowsHistory());
    // A past day with no stored session shows no rows at all.
    EXPECT_EQ(window->ShownCount(), 0);

    // Synchronising goes back to the live data, which still holds the earlier rows.
    TransList()->SynchroniseActiveTransListData();
    EXPECT_FALSE(TransList()->ActiveTranslistShowsHistory());
    EXPECT_EQ(window->ShownCount(), today);
}

TEST_F(FeedWindowsTest, WindowsDrawTheGridLinesTheirStyleSwitchesOn)
{
    // The style editing offers these switches for each kind: the window draws what they say.
    struct Case
    {
        const char* kind;
        std::function<FeedWindow*()> open;
        int pen;
        int horizontal;
        int vertical;
    };
    const Case cases[] = {
        {"transaction list",
         [this] {
             EXPECT_TRUE(TransList()->ShowNewTransList(m_view.get(), nullptr, 0));
             return TransList()->ActiveWindow();
         },
         StyleTransactionList::ParamGridPen, StyleTransactionList::ParamHorizontalGrid, StyleTransactionList::ParamVerticalGrid},
        {"details",
         [this] {
             EXPECT_TRUE(Details()->ShowDetailsDlg(m_view.get(), nullptr, 0));
             return Details()->ActiveWindow();
         },
         StyleDetails::ParamGridPen, StyleDetails::ParamHorizontalGrid, StyleDetails::ParamVerticalGrid},
        {"offers",
         [this] {
             EXPECT_TRUE(Offers()->ShowNewOffersDlg(m_view.get(), nullptr, 0));
             return Offers()->ActiveWindow();
         },
         StyleOffers::ParamGridPen, StyleOffers::ParamHorizontalGrid, StyleOffers::ParamVerticalGrid},
    };
    // A colour chosen so that only the grid pen paints it.
    const QColor penColour(1, 254, 3);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        FeedWindow* window = c.open();
        ASSERT_NE(window, nullptr);
        window->resize(400, 300);
        m_provider.Step(200);
        window->Pump();
        // Copies the current style, sets the pen and both switches, and previews the copy with
        // ShowEditedStyle, then counts pixels exactly in the pen colour.
        const auto pixelsOfPen = [&](int horizontal, int vertical) {
            std::shared_ptr<StyleBase> style = window->StyleParams().Current().Copy();
            LogPen pen;
            pen.lopnColor = ColorRef::FromRgb(1, 254, 3);
            style->SetGdiObject(c.pen, GdiObject(pen));
            style->SetValue(c.horizontal, horizontal);
            style->SetValue(c.vertical, vertical);
            window->ShowEditedStyle(style);
            const QImage image = window->grab().toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixelColor(x, y) == penColour ? 1 : 0;
            return count;
        };
        // Both switches off: no pixel may carry the pen colour.
        EXPECT_EQ(pixelsOfPen(0, 0), 0);
        const int horizontal = pixelsOfPen(1, 0);
        const int vertical = pixelsOfPen(0, 1);
        // More than 900 pixels across a 400 px wide window takes at least three horizontal lines.
        EXPECT_GT(horizontal, 3 * 300);  // a line under each of several rows
        EXPECT_GT(vertical, 100);
        // With both switches on, crossing points are painted once, so the total may fall short of
        // the sum; up to 400 pixels of overlap are allowed for.
        EXPECT_GE(pixelsOfPen(1, 1), horizontal + vertical - 400);
        window->close();
    }
}

// Every width the style offers (1 to 7) shows as that many pixels, horizontal and vertical lines
// alike, in every kind of window that draws grid lines.
TEST_F(FeedWindowsTest, GridLinesShowAsWideAsTheirPenInEveryKind)
{
    struct Case
    {
        // Same shape as in the grid-switch test, with the transactions monitor added.
        const char* kind;
        std::function<FeedWindow*()> open;
        int pen;
        int horizontal;
        int vertical;
    };
    const Case cases[] = {
        {"transaction list",
         [this] {
             EXPECT_TRUE(TransList()->ShowNewTransList(m_view.get(), nullptr, 0));
             return TransList()->ActiveWindow();
         },
         StyleTransactionList::ParamGridPen, StyleTransactionList::ParamHorizontalGrid, StyleTransactionList::ParamVerticalGrid},
        {"details",
         [this] {
             EXPECT_TRUE(Details()->ShowDetailsDlg(m_view.get(), nullptr, 0));
             return Details()->ActiveWindow();
         },
         StyleDetails::ParamGridPen, StyleDetails::ParamHorizontalGrid, StyleDetails::ParamVerticalGrid},
        {"offers",
         [this] {
             EXPECT_TRUE(Offers()->ShowNewOffersDlg(m_view.get(), nullptr, 0));
             return Offers()->ActiveWindow();
         },
         StyleOffers::ParamGridPen, StyleOffers::ParamHorizontalGrid, StyleOffers::ParamVerticalGrid},
        {"transactions monitor",
         [this] {
             EXPECT_TRUE(Monitor()->ShowNewTransactionsMonitorWindow(m_view.get(), 0));
             return Monitor()->ActiveWindow();
         },
         StyleTransactionsMonitor::ParamGridPen, StyleTransactionsMonitor::ParamHorizontalGrid,
         StyleTransactionsMonitor::ParamVerticalGrid},
    };
    const QColor penColour(1, 254, 3);
    for (const Case& c : cases)
    {
        FeedWindow* window = c.open();
        ASSERT_NE(window, nullptr);
        window->resize(400, 300);
        // 300 steps, so enough rows exist for at least two horizontal lines.
        m_provider.Step(300);
        window->Pump();
        for (int width = 1; width <= 7; ++width)
        {
            for (const bool horizontal : {true, false})
            {
                SCOPED_TRACE(testing::Message() << c.kind << ", width " << width << (horizontal ? " horizontal" : " vertical"));
                std::shared_ptr<StyleBase> style = window->StyleParams().Current().Copy();
                LogPen pen;
                // Only the pen width changes from case to case; exactly one switch is on, so only
                // one direction of line is measured.
                pen.lopnWidth = Point{width, 0};
                pen.lopnColor = ColorRef::FromRgb(1, 254, 3);
                style->SetGdiObject(c.pen, GdiObject(pen));
                style->SetValue(c.horizontal, horizontal ? 1 : 0);
                style->SetValue(c.vertical, horizontal ? 0 : 1);
                window->ShowEditedStyle(style);
                const QImage image = window->grab().toImage();
                // Down the middle of the first column, or along every pixel row that meets lines.
                std::vector<int> runs;
                // Down measures runs of the pen colour going down pixel column 20; for vertical
                // lines, every pixel row is scanned and each crossing gives a run. A 3 px line
                // gives runs of 3 either way.
                if (horizontal)
                    runs = PaintedLines::Down(image, 20, penColour);
                else
                    for (int y = 0; y < image.height(); ++y)
                        for (const int run : PaintedLines::Across(image, y, penColour))
                            runs.push_back(run);
                // At least two lines must be found, so an empty result cannot pass.
                ASSERT_GE(runs.size(), 2u);
                for (const int run : runs)
                    ASSERT_EQ(run, width);
            }
        }
        window->close();
    }
}

// The offers show the last price in every layout, drawn in the price row's own colours, and in
// its rise or fall colours when the price rose or fell at the last change: side by side above
// the best bid and ask, stacked between the asks above and the bids below.
TEST_F(FeedWindowsTest, OffersShowTheLastPriceInThePriceRowsStyleInEveryLayout)
{
    const Asset asset = m_provider.GetAllAssets().at(1);
    ASSERT_TRUE(Offers()->ShowNewOffersDlg(m_view.get(), &asset, 0));
    OffersWindow* window = Offers()->ActiveWindow();
    ASSERT_NE(window, nullptr);
    window->resize(500, 600);
    const QColor plain(2, 250, 4);
    const QColor rise(3, 4, 250);
    const QColor fall(250, 2, 3);
    WindowStyleParams& params = window->StyleParams();
    // Only the price row's group gets these three backgrounds, so pixels in them belong to that
    // row.
    params.ChangeParam(OffersWindow::kPriceRowGroup, StyleTextField::ParamBkColor, qint32(ColorRef::FromQColor(plain)->Value()));
    params.ChangeParam(OffersWindow::kPriceRowGroup, StyleTextField::ParamBkColorRise, qint32(ColorRef::FromQColor(rise)->Value()));
    params.ChangeParam(OffersWindow::kPriceRowGroup, StyleTextField::ParamBkColorFall, qint32(ColorRef::FromQColor(fall)->Value()));
    // The image lines left of the texts that show the colour.
    const auto linesOf = [window](const QColor& colour) {
        const QImage image = window->grab().toImage();
        int lines = 0;
        for (int y = 0; y < image.height(); ++y)
            lines += image.pixelColor(1, y) == colour ? 1 : 0;
        return lines;
    };
    m_provider.Step(200);
    window->Pump();
    for (const bool stacked : {false, true})
    {
        SCOPED_TRACE(stacked ? "stacked" : "side by side");
        if (stacked)
        {
            Offers()->ToggleActiveOffersView();
            window->Pump();
        }
        ASSERT_EQ(window->IsStacked(), stacked);
        const int priceRow = window->PriceRow();
        // The price sits in column 2 side by side and column 3 stacked.
        const int priceColumn = stacked ? 3 : 2;
        const OrderBook& book = window->Book();
        EXPECT_EQ(window->ShownText(priceRow, 0), QStringLiteral("Kurs"));
        if (stacked)
        {
            // Stacked, the price row's index equals the ask count, so every ask lies above it.
            ASSERT_EQ(priceRow, int(book.asks.size()));
            EXPECT_EQ(window->ShownText(priceRow - 1, 0), QStringLiteral("Sprzedaż"));
            EXPECT_EQ(window->ShownText(priceRow + 1, 0), QStringLiteral("Kupno"));
            // The best ask above it, the best bid below it: the book's rows are all still there.
            EXPECT_EQ(window->ShownText(priceRow - 1, 3), QString::number(book.asks.front().price, 'f', 2));
            EXPECT_EQ(window->ShownText(priceRow + 1, 3), QString::number(book.bids.front().price, 'f', 2));
        }
        else
        {
            ASSERT_EQ(priceRow, 0);
            // Side by side, the row under the price holds the best bid in column 2 and the best
            // ask in column 3.
            EXPECT_EQ(window->ShownText(1, 2), QString::number(book.bids.front().price, 'f', 2));
            EXPECT_EQ(window->ShownText(1, 3), QString::number(book.asks.front().price, 'f', 2));
        }
        const QString first = window->ShownText(priceRow, priceColumn);
        EXPECT_FALSE(first.isEmpty());
        // The price whole, not cut short.
        EXPECT_FALSE(first.endsWith(QChar(0x2026)));
        // The three backgrounds are summed because which one shows depends on the last change.
        const int rowLines = linesOf(plain) + linesOf(rise) + linesOf(fall);
        // Between 8 and 40 pixel rows: the height of one row, not several.
        EXPECT_GT(rowLines, 8) << "one row of the price row's background";
        EXPECT_LT(rowLines, 40);

        // Until the price moves: then the row shows the rise or the fall, and only it.
        QString price = first;
        // At most 600 single steps, stopping as soon as the shown price text changes.
        for (int step = 0; step < 600 && price == first; ++step)
        {
            m_provider.Step(1);
            window->Pump();
            price = window->ShownText(window->PriceRow(), priceColumn);
        }
        ASSERT_NE(price, first);
        const bool rose = price.toDouble() > first.toDouble();
        // The whole row height now shows the direction's background, and neither of the other two
        // remains anywhere.
        EXPECT_EQ(linesOf(rose ? rise : fall), rowLines);
        EXPECT_EQ(linesOf(rose ? fall : rise), 0);
        EXPECT_EQ(linesOf(plain), 0);
        // A trade at the same price (the book moved, the price did not): plain again.
        bool same = false;
        // Looks for a step where the book changed but the shown price did not.
        for (int step = 0; step < 600 && !same; ++step)
        {
            const OrderBook before = window->Book();
            const QString shown = window->ShownText(window->PriceRow(), priceColumn);
            m_provider.Step(1);
            window->Pump();
            same = !(window->Book() == before) && window->ShownText(window->PriceRow(), priceColumn) == shown;
        }
        ASSERT_TRUE(same);
        // After such a step the row is back to the plain background over its full height.
        EXPECT_EQ(linesOf(plain), rowLines);
        EXPECT_EQ(linesOf(rise) + linesOf(fall), 0);
    }
    window->close();
}

TEST_F(FeedWindowsTest, DetailsRowsMoveWithinTheList)
{
    ASSERT_TRUE(Details()->ShowDetailsDlg(m_view.get(), nullptr, 0));
    DetailsWindow* window = Details()->ActiveWindow();
    const std::vector<ESeriesID> before = window->RowOrder();
    // Moving down swaps the first two rows.
    Details()->MoveActiveDetailsRow(-1);  // the first row cannot go up
    EXPECT_EQ(window->RowOrder(), before);
    Details()->MoveActiveDetailsRow(1);
    EXPECT_EQ(window->RowOrder()[1], before[0]);
    EXPECT_EQ(window->RowOrder()[0], before[1]);
}

TEST_F(FeedWindowsTest, WindowFilesKeepTheWindowsState)
{
    const Asset third = m_provider.GetAllAssets().at(2);
    struct Case
    {
        // The consumer, how to open and find its window, a change of the kind's own state, and how
        // to read that state back as text.
        ConsumerBase* consumer;
        std::function<bool()> open;
        std::function<FeedWindow*()> active;
        std::function<void()> change;
        std::function<QString(FeedWindow*)> own;
    };
    const Case cases[] = {
        {Details(), [&] { return Details()->ShowDetailsDlg(m_view.get(), &third, 0); },
         [] { return Details()->ActiveWindow(); }, [] { Details()->MoveActiveDetailsRow(1); },
         [](FeedWindow* w) { return QString::number(static_cast<DetailsWindow*>(w)->RowOrder()[0]); }},
        {Offers(), [&] { return Offers()->ShowNewOffersDlg(m_view.get(), &third, 0); },
         [] { return Offers()->ActiveWindow(); }, [] { Offers()->ToggleActiveOffersView(); },
         [](FeedWindow* w) { return QString::number(static_cast<OffersWindow*>(w)->IsStacked()); }},
        {TransList(), [&] { return TransList()->ShowNewTransList(m_view.get(), &third, 0); },
         [] { return TransList()->ActiveWindow(); }, [] { TransList()->HideActiveTranslistScroll(true); },
         [](FeedWindow* w) { return QString::number(w->IsScrollHidden()); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.consumer->GetModuleName().toStdString());
        ASSERT_TRUE(c.open());
        FeedWindow* original = c.active();
        // Besides the kind's own change, every window gets locked columns and two style parameter
        // changes, applied, which the file must keep.
        c.change();
        original->LockColumns(true);
        original->StyleParams().ChangeParam(1, 3, 0x00123456);
        original->StyleParams().ChangeParam(0, 12, 21);
        original->StyleParams().Apply();

        const QString path = FilePath(QStringLiteral("okno") + c.consumer->GetFileExtension());
        ASSERT_TRUE(c.consumer->SaveWindowToFile(original, path, 1, false));
        ASSERT_TRUE(c.consumer->OpenWindowFromFile(m_view.get(), path, false));
        FeedWindow* reopened = c.active();
        // The reopened window is a new one, and the comparisons read from it.
        ASSERT_NE(reopened, original);
        EXPECT_EQ(reopened->GetAsset(), third);
        EXPECT_TRUE(reopened->AreColumnsLocked());
        EXPECT_EQ(reopened->StyleParams().GetParam(1, 3), 0x00123456);
        EXPECT_EQ(reopened->StyleParams().GetParam(0, 12), 21);
        EXPECT_EQ(c.own(reopened), c.own(original));

        // The Q5 export is a Settings file whose "Ticker" entry names the window's asset.
        const QString q5 = FilePath(QStringLiteral("okno") + c.consumer->GetQ5FileExtension());
        EXPECT_TRUE(c.consumer->SaveWindowToQ5Format(original, q5, 0, 0));
        Settings exported;
        ASSERT_TRUE(exported.LoadFromFile(q5, QStringLiteral("Settings")));
        EXPECT_EQ(exported["Ticker"].ToString(), third.GetShortName());
    }
}

TEST_F(FeedWindowsTest, AFileThatNamesNoKnownInstrumentOpensNothing)
{
    // Three files that must not open: well-formed but naming an unknown ticker, XML cut off
    // mid-tag, and a path never written.
    const QString unknown = FilePath(QStringLiteral("nieznany.q4d"));
    Settings root;
    root["Asset"]["Provider"] = QStringLiteral("Kelvora OnLine");
    root["Asset"]["Ticker"] = QStringLiteral("NIEMA");
    ASSERT_TRUE(root.SaveToFile(unknown, QStringLiteral("Settings")));
    const QString broken = FilePath(QStringLiteral("zepsuty.q4d"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Settings><nie");
    file.close();

    for (const QString& path : {unknown, broken, FilePath(QStringLiteral("brak.q4d"))})
    {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(Details()->OpenWindowFromFile(m_view.get(), path, false));
    }
    // Failing opens leave no window behind.
    EXPECT_TRUE(m_view->findChildren<DetailsWindow*>().isEmpty());
}

TEST_F(FeedWindowsTest, TheFeedsThreadDeliversWhileWindowsRepaintAndClose)
{
    ASSERT_TRUE(TransList()->ShowNewTransList(m_view.get(), nullptr, 0));
    ASSERT_TRUE(Details()->ShowDetailsDlg(m_view.get(), nullptr, 0));
    TransListWindow* transList = TransList()->ActiveWindow();
    DetailsWindow* details = Details()->ActiveWindow();
    std::atomic<bool> stop{false};
    // A second thread steps the feed nonstop while the main thread pumps, repaints and deletes
    // windows.
    std::thread feed([&] {
        while (!stop.load())
            m_provider.Step(1);
    });
    // Pumps until the list holds count rows or 10 seconds pass; yield lets the feed thread run.
    const auto pumpUntil = [&](int count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (transList->ShownCount() < count && std::chrono::steady_clock::now() < deadline)
        {
            transList->Pump();
            if (details)
                details->Pump();
            std::this_thread::yield();
        }
    };
    pumpUntil(20);
    delete details;  // unsubscribes while the feed runs
    details = nullptr;
    pumpUntil(40);
    // The feed thread is stopped and joined before the last pump, so no step runs after it.
    stop.store(true);
    feed.join();
    transList->Pump();

    ASSERT_GT(transList->ShownCount(), 1);
    // Ids strictly falling show no transaction came twice or out of order.
    for (int i = 1; i < transList->ShownCount(); ++i)
        ASSERT_GT(transList->Shown(i - 1).id, transList->Shown(i).id) << "each transaction once, newest first";
}

TEST_F(FeedWindowsTest, ColouringByColumnsGivesNeighbouringColumnsTheOddAndEvenLooks)
{
    struct Case
    {
        // How to open the window, the group and parameter that set its colouring, and how many
        // columns it shows.
        std::function<FeedWindow*()> open;
        int styleGroup;
        int colouringParam;
        int columns;
    };
    const Case cases[] = {
        {[] {
             // Opened without a parent, then moved under m_view so that resetting it destroys the
             // window.
             EXPECT_TRUE(Monitor()->ShowNewTransactionsMonitorWindow(nullptr, 0));
             return Monitor()->ActiveWindow();
         },
         TransMonitorWindow::kStyleGroup, StyleTransactionsMonitor::ParamColouring, 5},
        {[] {
             EXPECT_TRUE(TransList()->ShowNewTransList(nullptr, nullptr, 0));
             return TransList()->ActiveWindow();
         },
         TransListWindow::kStyleGroup, StyleTransactionList::ParamColouringMode, 4},
    };
    const QColor odd(3, 250, 7);
    const QColor even(250, 3, 9);
    for (const Case& c : cases)
    {
        // Each case starts with a fresh parent and a fresh mediator, since the case before reset
        // m_view.
        m_view = std::make_unique<QWidget>();
        PluginBase::Init(&m_mediator);
        FeedWindow* window = c.open();
        ASSERT_NE(window, nullptr);
        window->setParent(m_view.get());
        window->resize(500, 300);
        m_provider.Step(300);
        window->Pump();
        WindowStyleParams& params = window->StyleParams();
        for (const int param : {StyleTextField::ParamBkColor, StyleTextField::ParamBkColorRise, StyleTextField::ParamBkColorFall})
        {
            // Group 0's backgrounds are the odd look and group 1's the even look, as the
            // expectations below read them, in every state so that changes cannot alter them.
            params.ChangeParam(0, param, 0x0007FA03);
            params.ChangeParam(1, param, 0x000903FA);
        }
        // Assuming equal columns, x = columnWidth + 2 lands just inside the second column: 100 px
        // wide for the monitor's five columns, 125 px for the list's four.
        const int columnWidth = 500 / c.columns;
        // The two looks of the first row's first two columns.
        const auto firstRowLooks = [&](int mode) {
            params.ChangeParam(c.styleGroup, c.colouringParam, mode);
            const QImage image = window->grab().toImage();
            for (int y = 0; y < image.height(); ++y)
            {
                if (image.pixelColor(2, y) == odd)
                    return std::pair{image.pixelColor(2, y), image.pixelColor(columnWidth + 2, y)};
            }
            return std::pair{QColor(), QColor()};
        };
        // Mode 0 gives a whole row one look; mode 1 alternates the looks by column.
        EXPECT_EQ(firstRowLooks(0), std::pair(odd, odd)) << c.styleGroup;
        EXPECT_EQ(firstRowLooks(1), std::pair(odd, even)) << c.styleGroup;
        m_view.reset();
    }
}

TEST_F(FeedWindowsTest, WindowsFollowTheThemesStyleUntilTheUserChoosesTheirOwn)
{
    StylesContainer& styles = StylesContainer::Instance();
    std::vector<int> themeStyles;
    for (const char* name : {"Motyw A - szczegóły", "Motyw B - szczegóły"})
    {
        // Two details-kind styles added to the shared container; their ids stand for two themes.
        const std::shared_ptr<StyleBase> style = StyleKinds::Create(DetailsWindow::kStyleType);
        style->SetName(QString::fromUtf8(name));
        themeStyles.push_back(styles.AddStyle(style));
    }
    const Asset asset = m_provider.GetAllAssets().front();
    Details()->FindWindowStyle(themeStyles[0]);
    ASSERT_TRUE(Details()->ShowDetailsDlg(m_view.get(), &asset, 0));
    DetailsWindow* following = Details()->ActiveWindow();
    ASSERT_TRUE(Details()->ShowDetailsDlg(m_view.get(), &asset, 0));
    DetailsWindow* edited = Details()->ActiveWindow();
    EXPECT_EQ(following->StyleParams().FollowedStyleId(), themeStyles[0]);
    // Changing a parameter and applying it makes this window keep its own style rather than follow
    // the theme.
    edited->StyleParams().ChangeParam(0, StyleTextField::ParamBkColor, 0x00102030);
    edited->StyleParams().Apply();

    // A window file keeps whether its window follows the theme.
    const QString path = FilePath(QStringLiteral("szczegoly.q4d"));
    ASSERT_TRUE(Details()->SaveWindowToFile(following, path, 1, false));
    ASSERT_TRUE(Details()->OpenWindowFromFile(m_view.get(), path, false));
    DetailsWindow* reopened = Details()->ActiveWindow();

    // On a theme change only windows still following move to the new style: the saved-and-reopened
    // one does too, while the edited one keeps its id and its value.
    Details()->FindWindowStyle(themeStyles[1]);
    Details()->OnThemeChanged();
    EXPECT_EQ(following->StyleParams().FollowedStyleId(), themeStyles[1]);
    EXPECT_EQ(reopened->StyleParams().FollowedStyleId(), themeStyles[1]);
    EXPECT_EQ(edited->StyleParams().FollowedStyleId(), themeStyles[0]);
    EXPECT_EQ(edited->StyleParams().GetParam(0, StyleTextField::ParamBkColor), 0x00102030);
    // The container is a shared instance, so the test puts it back as it found it.
    Details()->FindWindowStyle(0);
    for (const int id : themeStyles)
        styles.RemoveStyle(id);
}

TEST_F(FeedWindowsTest, EachLibraryNamesTheStoredStyleOfItsFirstWindowThatShowsOne)
{
    struct Case
    {
        const char* library;
        IGenericModule* module;
        StyleType kind;
        std::function<void(QWidget*)> open;
    };
    const Asset asset = m_provider.GetAllAssets().front();
    const Case cases[] = {
        {"details", Details(), DetailsWindow::kStyleType,
         [&asset](QWidget* view) { EXPECT_TRUE(Details()->ShowDetailsDlg(view, &asset, 0)); }},
        {"offers", Offers(), OffersWindow::kStyleType,
         [&asset](QWidget* view) { EXPECT_TRUE(Offers()->ShowNewOffersDlg(view, &asset, 0)); }},
        {"transaction list", TransList(), TransListWindow::kStyleType,
         [&asset](QWidget* view) { EXPECT_TRUE(TransList()->ShowNewTransList(view, &asset, 0)); }},
        {"transactions monitor", Monitor(), TransMonitorWindow::kStyleType,
         [](QWidget* view) { EXPECT_TRUE(Monitor()->ShowNewTransactionsMonitorWindow(view, 0)); }},
    };
    StylesContainer& styles = StylesContainer::Instance();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.library);
        IGenericModule* consumer = c.module;
        m_view = std::make_unique<QWidget>();
        // -2 stands for no such window.
        EXPECT_EQ(c.module->GetFirstNamedWindowStyleId(), -2) << "no window open";

        // The first window shows a style of its own: the theme names none the container keeps.
        consumer->FindWindowStyle(0);
        c.open(m_view.get());
        EXPECT_EQ(c.module->GetFirstNamedWindowStyleId(), -2) << "no window in a stored style";

        const int stored = styles.AddStyle(StyleKinds::Create(c.kind));
        consumer->FindWindowStyle(stored);
        c.open(m_view.get());
        // The first window showing a stored style is the second one opened, and its id is
        // returned.
        EXPECT_EQ(c.module->GetFirstNamedWindowStyleId(), stored) << "the second window's";

        // Destroying the parent closes every window, so the answer goes back to -2.
        m_view.reset();
        EXPECT_EQ(c.module->GetFirstNamedWindowStyleId(), -2) << "its windows closed";
        consumer->FindWindowStyle(0);
        styles.RemoveStyle(stored);
    }
}

// A window narrower than its texts: each header and cell shows its text whole or ending in "…",
// never a part that reads as another number or word, and never nothing; the right-aligned
// headers lose their ends.
TEST_F(FeedWindowsTest, ANarrowWindowShowsEveryTextWholeOrEndingInAnEllipsis)
{
    const Asset asset = m_provider.GetAllAssets().at(1);
    ASSERT_TRUE(Details()->ShowDetailsDlg(m_view.get(), &asset, 0));
    ASSERT_TRUE(Offers()->ShowNewOffersDlg(m_view.get(), &asset, 0));
    ASSERT_TRUE(TransList()->ShowNewTransList(m_view.get(), &asset, 0));
    ASSERT_TRUE(Monitor()->ShowNewTransactionsMonitorWindow(m_view.get(), 0));
    m_provider.Step(200);
    const std::vector<FeedWindow*> windows = {Details()->ActiveWindow(), Offers()->ActiveWindow(),
                                              TransList()->ActiveWindow(), Monitor()->ActiveWindow()};
    // A shown text passes if it is empty, whole, or ends in the ellipsis with the rest a prefix of
    // the whole text and no longer than it. For example, "123…" for "12345.67" passes, while
    // "45.67" fails.
    const auto wholeOrVisiblyCut = [](const QString& shown, const QString& text) {
        return shown.isEmpty() || shown == text
               || (shown.endsWith(QChar(0x2026)) && shown.size() <= text.size() && text.startsWith(shown.chopped(1)));
    };
    for (FeedWindow* window : windows)
    {
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->windowTitle().toStdString());
        window->Pump();
        // At 2400 px every text is taken as whole; row -1 is the header, stored at whole[0].
        window->resize(2400, 300);
        std::vector<QStringList> whole;
        for (int row = -1; row < 4; ++row)
        {
            QStringList texts;
            for (int column = 0; column < 8; ++column)
                texts << window->ShownText(row, column);
            whole.push_back(texts);
        }
        int cut = 0;
        // cut counts truncations over all three widths, so at least one must occur somewhere.
        for (const int width : {300, 160, 90})
        {
            window->resize(width, 300);
            for (int row = -1; row < 4; ++row)
            {
                for (int column = 0; column < 8; ++column)
                {
                    const QString text = whole[row + 1][column];
                    const QString shown = window->ShownText(row, column);
                    EXPECT_TRUE(wholeOrVisiblyCut(shown, text)) << "\"" << shown.toStdString() << "\" for " << text.toStdString();
                    cut += shown != text ? 1 : 0;
                }
            }
        }
        EXPECT_GT(cut, 0);
        // At its narrowest every text still shows at least "…", never nothing, and every header its
        // first letter.
        window->resize(1, 300);
        for (int row = -1; row < 4; ++row)
            for (int column = 0; column < 8; ++column)
                EXPECT_EQ(window->ShownText(row, column).isEmpty(), whole[row + 1][column].isEmpty())
                    << window->width() << " px, row " << row << ", column " << column;
        for (int column = 0; column < 8; ++column)
            EXPECT_EQ(window->ShownText(-1, column).left(1), whole[0][column].left(1)) << "header " << column;
    }
    // The offers' headers, right-aligned over their numbers, keep their beginnings.
    FeedWindow* offers = Offers()->ActiveWindow();
    offers->resize(300, 300);
    // At 300 px this header keeps its first letter and ends in the ellipsis, so its end was cut.
    EXPECT_TRUE(offers->ShownText(-1, 3).startsWith(QChar('S')));
    EXPECT_TRUE(offers->ShownText(-1, 3).endsWith(QChar(0x2026)));
}

TEST_F(FeedWindowsTest, TheSelectedRowKeepsItsTextReadableAndStillShows)
{
    // A rise colour on a light style and a plain text on a dark one, under a mid-blue selection.
    struct Case
    {
        const char* style;
        qint32 background;
        qint32 text;
    };
    // Background and text colours as ColorRef values, set on every state so the change colouring
    // cannot alter them.
    const Case cases[] = {{"light, rise colour", 0x00FFFFFF, 0x00008000}, {"dark", 0x00000000, 0x00E6E6E6}};
    const QColor highlight(48, 140, 198);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.style);
        ASSERT_TRUE(Details()->ShowDetailsDlg(m_view.get(), nullptr, 0));
        DetailsWindow* window = Details()->ActiveWindow();
        QPalette palette = window->palette();
        palette.setColor(QPalette::Highlight, highlight);
        window->setPalette(palette);
        window->resize(300, 200);
        WindowStyleParams& params = window->StyleParams();
        // Groups 0 and 1 hold the row texts; both get the case's colours.
        for (const int group : {0, 1})
        {
            for (const int param : {StyleTextField::ParamBkColor, StyleTextField::ParamBkColorRise, StyleTextField::ParamBkColorFall})
                params.ChangeParam(group, param, c.background);
            for (const int param : {StyleTextField::ParamFontColor, StyleTextField::ParamFontColorRise, StyleTextField::ParamFontColorFall})
                params.ChangeParam(group, param, c.text);
        }
        // No grid line to mistake for the selection.
        params.ChangeParam(2, StyleDetails::ParamHorizontalGrid, 0);
        window->SelectRow(1);
        // Left of the texts, below the header: the first colour that is no row's own is the selection's.
        const QImage image = window->grab().toImage();
        // Pixels in the plain background or the header's button colour are not the selection.
        const QColor plain = ColorRef(quint32(c.background)).ToQColor(QColor());
        const QColor header = window->palette().button().color();
        std::optional<QColor> selection;
        for (int y = 0; y < image.height() && !selection; ++y)
        {
            const QColor pixel = image.pixelColor(2, y);
            if (pixel != plain && pixel != header)
                selection = pixel;
        }
        ASSERT_TRUE(selection.has_value());
        const qint32 shown = qint32(ColorRef::FromQColor(*selection)->Value());
        // The text's colour must contrast with the selection at least by ReadableTint's minimum.
        EXPECT_GE(ReadableTint::Contrast(c.text, shown), ReadableTint::kMinimumContrast) << selection->name().toStdString();
        window->close();
    }
}
