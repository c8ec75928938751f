/*
 * Tests the linked-data window through the shared bench. It checks what the grid shows after feed
 * steps, and which instrument the window follows: the active one, a linked quote table's
 * selection, or the one saved in a window file during and after a desktop restore. It also checks
 * that the command target acts on the last window opened. Each test advances SimFeedProvider with
 * Step and calls Pump so the window takes in the new state before it is read.
 */
#include "modulelibs/table/TableModuleConsumer.h"
#include "platform/modules/MultiDataCmdIds.h"
#include "platform/modules/SeriesIds.h"
#include "tests/modulelibs/multidata/MultiDataFixture.h"
#include "workspace/targets/CmdTargetMultiData.h"

#include <QDir>
#include <QPointer>

using MultiDataWindowTest = MultiDataFixture;

TEST_F(MultiDataWindowTest, ShowsTheQuoteTheBestOffersAndTheLastTransactionsAtOnce)
{
    MultiDataWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetAsset(), m_assets.front()) << "without an active instrument: the provider's first";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Dane wiązane %1").arg(m_assets.front().GetShortName()));

    m_provider.Step(300);
    window->Pump();

    const double price = window->Value(SeriesIds::kPrice);
    EXPECT_GT(price, 0.0);
    // Column 0 of the quote row shows the price with two decimals, and column 3 shows the time,
    // which must not be the "-" placeholder.
    EXPECT_EQ(window->Row(MultiDataWindow::kQuoteRow).at(0), QString::number(price, 'f', 2));
    EXPECT_NE(window->Row(MultiDataWindow::kQuoteRow).at(3), QStringLiteral("-")) << "the quote's time";
    ASSERT_GE(window->Book().bids.size(), static_cast<std::size_t>(MultiDataWindow::kBookLevels));
    const QStringList best = window->Row(MultiDataWindow::kFirstBookRow);
    // In the first book row, column 1 is the best bid and column 2 the best ask.
    EXPECT_EQ(best.at(1), QString::number(window->Book().bids.front().price, 'f', 2));
    EXPECT_EQ(best.at(2), QString::number(window->Book().asks.front().price, 'f', 2));

    // Newest first, no more than the window keeps, and the newest is the quoted price.
    const auto& transactions = window->Transactions();
    ASSERT_GT(transactions.size(), 1u);
    EXPECT_LE(transactions.size(), static_cast<std::size_t>(MultiDataWindow::kMaxTransactions));
    // Ids fall down the list, so index 0 is the newest transaction.
    EXPECT_GT(transactions[0].id, transactions[1].id);
    EXPECT_DOUBLE_EQ(transactions[0].price, price);
    // One row per transaction after the fixed rows; e.g. 12 transactions give kFirstTransactionRow
    // + 12 rows.
    EXPECT_EQ(window->RowCount(), MultiDataWindow::kFirstTransactionRow + static_cast<int>(transactions.size()));
}

TEST_F(MultiDataWindowTest, FollowsTheActiveInstrumentWhileNoTableHoldsIt)
{
    m_mediator.active = std::make_shared<Asset>(m_assets.at(1));
    MultiDataWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetAsset(), m_assets.at(1)) << "it opens on the active instrument";

    m_provider.Step(50);
    window->Pump();
    ASSERT_FALSE(window->Transactions().empty());
    MakeActive(m_assets.at(2), window);
    EXPECT_EQ(window->GetAsset(), m_assets.at(2));
    // Switching instruments drops the old instrument's transactions rather than mixing them in.
    EXPECT_TRUE(window->Transactions().empty()) << "the last instrument's transactions go";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Dane wiązane %1").arg(m_assets.at(2).GetShortName()));
    EXPECT_EQ(window->GetRibbonCaptionString(), window->windowTitle()) << "the tab's header: kind and instrument";

    // With no active instrument the window keeps its last one.
    m_mediator.active.reset();
    window->Pump();
    EXPECT_EQ(window->GetAsset(), m_assets.at(2)) << "no active instrument: it stays";
}

// The window refreshes on a timer: an instrument the user makes active after opening it, but
// before its first refresh, is still a change it follows.
TEST_F(MultiDataWindowTest, AChangeOfTheActiveInstrumentBeforeTheFirstRefreshIsFollowed)
{
    m_mediator.active = std::make_shared<Asset>(m_assets.at(1));
    ASSERT_TRUE(MultiData()->ShowNewMultiDataWindow(m_view.get()));
    MultiDataWindow* window = MultiData()->ActiveWindow();
    ASSERT_NE(window, nullptr);
    // No Pump runs between opening and this change, so the change lands before the first refresh.
    MakeActive(m_assets.at(2), window);
    EXPECT_EQ(window->GetAsset(), m_assets.at(2));
}

TEST_F(MultiDataWindowTest, FollowsTheLinkedTableAndNotTheActiveInstrumentUntilLetGo)
{
    TableModuleConsumer tables;
    ASSERT_TRUE(tables.ShowNewTable(m_view.get()));
    QPointer<QuoteTableWindow> table = tables.Tables().at(0);
    ASSERT_GE(table->Model().Rows().size(), 4u);
    MultiDataWindow* window = Open();
    ASSERT_NE(window, nullptr);

    Link(table, window, ConnectWindowEvent::kConnect);
    EXPECT_TRUE(window->IsLinked());
    const Asset third = SelectRow(table, 3);
    EXPECT_EQ(window->GetAsset(), third);
    // Picks an instrument that differs from the selected row: if asset 4 is the selected one,
    // asset 1 is used. Otherwise the check could pass by chance.
    MakeActive(m_assets.at(4) == third ? m_assets.at(1) : m_assets.at(4), window);
    EXPECT_EQ(window->GetAsset(), third) << "a linked window follows its table only";
    const Asset second = SelectRow(table, 2);
    EXPECT_EQ(window->GetAsset(), second);

    Link(table, window, ConnectWindowEvent::kDisconnect);
    EXPECT_FALSE(window->IsLinked());
    // Chosen the same way, so the window really has to move to the active instrument.
    MakeActive(m_assets.at(0) == second ? m_assets.at(1) : m_assets.at(0), window);
    EXPECT_EQ(window->GetAsset(), *m_mediator.active) << "let go, it follows the active instrument again";

    // A table that closes lets its windows go as well.
    Link(table, window, ConnectWindowEvent::kConnect);
    ASSERT_TRUE(window->IsLinked());
    // Deleting the table through its QPointer must unlink the window at once.
    delete table.data();
    EXPECT_FALSE(window->IsLinked());
}

TEST_F(MultiDataWindowTest, AWindowFileBringsTheWindowBackOnItsInstrument)
{
    m_mediator.active = std::make_shared<Asset>(m_assets.at(3));
    MultiDataWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Set before saving, so the restored window can be checked for the lock.
    MultiData()->LockActiveMultiDataColumnWidth(true);
    const QString path = QDir(m_home.Path()).filePath(QStringLiteral("dane.q4md"));
    ASSERT_TRUE(MultiData()->SaveWindowToFile(window, path, 0, false));
    // Deleting the first window leaves the restored one as the module's active window.
    delete window;

    // Opened in another session, where another instrument is active: it shows its own, also
    // while the windows opened after it in the desktop are activated on their instruments.
    m_mediator.frameReady = false;
    m_mediator.active = std::make_shared<Asset>(m_assets.at(1));
    ASSERT_TRUE(MultiData()->OpenWindowFromFile(m_view.get(), path, false));
    MultiDataWindow* restored = MultiData()->ActiveWindow();
    ASSERT_NE(restored, nullptr);
    restored->Pump();
    MakeActive(m_assets.at(4), restored);
    EXPECT_EQ(restored->GetAsset(), m_assets.at(3));
    // Once the frame is ready, the window takes what is active (asset 4) as its starting point
    // rather than as a change, so it stays on asset 3.
    m_mediator.frameReady = true;
    restored->Pump();
    EXPECT_EQ(restored->GetAsset(), m_assets.at(3)) << "the desktop in place, it starts from what is active";
    EXPECT_TRUE(restored->AreColumnsLocked());
    m_provider.Step(20);
    restored->Pump();
    EXPECT_GT(restored->Value(SeriesIds::kPrice), 0.0) << "it follows its instrument's feed again";

    MakeActive(m_assets.at(2), restored);
    EXPECT_EQ(restored->GetAsset(), m_assets.at(2)) << "and the changes of the active instrument";
}

TEST_F(MultiDataWindowTest, TheCommandsActOnTheActiveWindow)
{
    std::shared_ptr<StyleBase> edited;
    QString title;
    DisplayParamsCmdTarget::Services services;
    services.beginEditStyle = [&](const std::shared_ptr<StyleBase>& style, const QString& text) {
        edited = style;
        title = text;
    };
    // The target finds the consumer through the lambda, and the mediator's map gives each window
    // this target.
    CmdTargetMultiData target([] { return GetMultiDataConsumer(); }, services);
    m_mediator.targets = {{MultiData(), &target}};
    MultiDataWindow* first = Open();
    MultiDataWindow* second = Open();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetCmdTarger(), &target);

    // The command toggles the lock of the last opened window only, and a second run unlocks it.
    EXPECT_TRUE(target.ExecuteCommand(MultiDataCmd::ID_LOCK_COLUMNS));
    EXPECT_TRUE(second->AreColumnsLocked());
    EXPECT_FALSE(first->AreColumnsLocked());
    EXPECT_TRUE(target.ExecuteCommand(MultiDataCmd::ID_LOCK_COLUMNS));
    EXPECT_FALSE(second->AreColumnsLocked());

    // Editing the style hands the window's style and this title to the beginEditStyle service.
    EXPECT_TRUE(target.ExecuteCommand(MultiDataCmd::ID_EDIT_STYLE));
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->GetType(), MultiDataWindow::kStyleType);
    EXPECT_EQ(title, QStringLiteral("Podgląd i edycja stylu okna danych wiązanych"));
}
