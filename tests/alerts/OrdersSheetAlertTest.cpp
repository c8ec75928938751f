#include "AlertsFixture.h"
#include "SheetTestSupport.h"

#include "orderssheet/engine/OSAlertArguments.h"
#include "orderssheet/engine/OSAlertReporter.h"
#include "orderssheet/engine/OrdersSheetAssetInstance.h"
#include "platform/modules/IAlertArgumentSource.h"
#include "platform/modules/IOrdersSheetReceiver.h"
#include "tests/support/GuiTestApplication.h"

namespace
{

// The orders-sheet module's face as an argument source: it counts the uses of its arguments.
class SheetSource : public IAlertArgumentSource
{
public:
    explicit SheetSource(OSAlertArguments& arguments) : m_arguments(arguments) {}
    void PublishArgumentValues(std::shared_ptr<const AlertExprArgList>) override {}
    void NotifyArgumentDestroyed(const AlertExprArgDesc&) override {}
    bool IsArgumentValid(const AlertExprArgDesc&) override { return true; }
    bool AddArgumentUsage(const AlertExprArgDesc& argument) override
    {
        m_arguments.AddArgumentUsage(argument);
        return true;
    }
    void RemoveArgumentUsage(const AlertExprArgDesc& argument) override { m_arguments.RemoveArgumentUsage(argument); }

private:
    OSAlertArguments& m_arguments;
};

// The module with the sheet of an instrument whose book the test delivers as a provider does.
class OrdersSheetAlertTest : public AlertsFixture
{
protected:
    OrdersSheetAlertTest()
    {
        // The sheet tells its windows through the main thread's queue.
        GuiTestApplication::Ensure();
        mediator.sources[OSAlertReporter::kModuleName] = &sheetSource;
        provider.lastTime = NDateTime(feedTime);
    }
    ~OrdersSheetAlertTest() override
    {
        instance.reset();
        mediator.sources.erase(OSAlertReporter::kModuleName);
    }

    SheetTest::SheetProvider provider;
    std::shared_ptr<OSAlertArguments> arguments =
        std::make_shared<OSAlertArguments>([this]() -> IAlertModule* { return &module; });
    SheetSource sheetSource{*arguments};
    std::unique_ptr<OrdersSheetAssetInstance> instance = std::make_unique<OrdersSheetAssetInstance>(
        std::make_shared<Asset>(&provider, QStringLiteral("PLTEST000001"), QStringLiteral("TEST"), QStringLiteral("Test"),
                                QStringLiteral("GPW")));
    const OleDate feedTime{QDate(2026, 12, 10), QTime(10, 42, 7)};
};

// "Cena arkusza" of the sell side, as the sheet's table describes it, rises through the alert's
// level when a lower sell order leaves the book: the alert fires once, on the sheet's value, at
// the feed's time.
TEST_F(OrdersSheetAlertTest, AnAlertOnASheetCellFiresWhenTheSheetsValueCrossesIt)
{
    ASSERT_TRUE(instance->Start(arguments));
    const auto log = std::make_shared<SheetTest::WindowLog>();
    auto* window = new SheetTest::CountingWindow(log);
    instance->AddWindow(window);
    ASSERT_TRUE(instance->SubscribeReceiver(window));
    IOrdersSheetReceiver* receiver = provider.Receiver();
    ASSERT_NE(receiver, nullptr);
    receiver->OnSetCountItems(2);
    receiver->OnSetNewItem(SheetTest::Item(0, 10.0, 100.0, "a"));
    receiver->OnSetNewItem(SheetTest::Item(0, 10.6, 30.0, "b"));
    ASSERT_TRUE(SheetTest::ProcessEventsUntil([&] { return instance->GetDataSet(0)->GetRowCount(1) == 2; }));

    DDBaseDataObject dragged;
    ASSERT_TRUE(OSAlertReporter(instance->GetDataSet(0)).SetupOrdersModeArg(dragged, 2));
    const AlertExprArgDesc argument = dragged.GetAlertArgDescription();
    auto alert = NewAlert(QStringLiteral("arkusz"));
    alert->BuySide().SetSideEnabled(true);
    AddExpr(alert->BuySide(), argument, eCmpGreater, 10.5);
    alert->SetAssociatedArg(argument);
    alert->Properties().SetWindow(true);
    module.AddAlert(alert);
    EXPECT_EQ(arguments->UsageCount(argument), 1);
    // The sheet's value below the level reaches the alert first.
    const int refreshes = log->newData.load();
    instance->RequestRefresh();
    ASSERT_TRUE(SheetTest::ProcessEventsUntil([&] { return log->newData.load() > refreshes; }));

    receiver->OnSetCountItems(1);
    receiver->OnSetNewItem(SheetTest::Item(0, 10.6, 30.0, "b"));
    ASSERT_TRUE(generator.WaitFor(QStringLiteral("arkusz"), 1));
    module.WaitForAnnouncements();
    EXPECT_EQ(generator.Count(QStringLiteral("arkusz")), 1u);
    ASSERT_EQ(module.GetAlertsHistory().GetRowCount(), 1u);
    const auto row = module.GetAlertsHistory().GetRow(0);
    EXPECT_EQ((QStringList{row->GetColumnText(0), row->GetColumnText(1), row->GetColumnText(2), row->GetColumnText(3)}),
              (QStringList{QStringLiteral("arkusz"), QStringLiteral("TEST Cena arkusza"), QStringLiteral("10.60"),
                           QStringLiteral("10:42:07")}));
    EXPECT_EQ(mediator.Popups(), QStringList{QStringLiteral("arkusz|TEST Cena arkusza|10.60|1|0")});
}

}
