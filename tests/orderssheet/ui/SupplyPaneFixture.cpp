/*
 * Starts one instrument, registers a counting window as its receiver, and feeds the asks through
 * the provider's receiver. It waits until the data set's side-1 row count matches the ask count,
 * and only then builds the table pane over that data set. A fatal assertion returns early and
 * leaves pane unset.
 */
#include "SupplyPaneFixture.h"

#include "tests/support/ui/TestApplication.h"

void SupplyPaneFixture::OpenSupply(const std::vector<DataSheetItemBase>& asks)
{
    TestApplication::Ensure();
    instance = std::make_unique<OrdersSheetAssetInstance>(std::make_shared<Asset>(
        &provider, QStringLiteral("PLTEST"), QStringLiteral("TST"), QStringLiteral("Test"), QStringLiteral("GPW")));
    ASSERT_TRUE(instance->Start());
    auto* window = new SheetTest::CountingWindow(std::make_shared<SheetTest::WindowLog>());
    instance->AddWindow(window);
    ASSERT_TRUE(instance->SubscribeReceiver(window));
    IOrdersSheetReceiver* receiver = provider.Receiver();
    ASSERT_NE(receiver, nullptr);
    // The item count is announced before the items themselves.
    receiver->OnSetCountItems(static_cast<int>(asks.size()));
    for (const DataSheetItemBase& ask : asks)
        receiver->OnSetNewItem(ask);
    // The data set is filled through the event loop, so a pane built before this wait could show
    // fewer rows.
    ASSERT_TRUE(SheetTest::ProcessEventsUntil([&] { return DataSet().GetRowCount(1) == static_cast<int>(asks.size()); }));
    pane = std::make_unique<OrderSheetTableContainer>(settings, 1);
    pane->SetDataSet(&DataSet());
    pane->SetupColumns();
    pane->ReloadRows();
}
