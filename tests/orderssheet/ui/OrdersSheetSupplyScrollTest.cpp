#include "orderssheet/engine/OrdersSheetAssetInstance.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/settings/OrdersSheetSettings.h"
#include "orderssheet/ui/OrderSheetTableContainer.h"
#include "orderssheet/ui/OrdersSheetTableCtrl.h"
#include "orderssheet/ui/TableHandlerCommon.h"
#include "tests/orderssheet/SheetTestSupport.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int kOrders = 30;

// A supply of more asks than its short grid shows: the grid stands at its bottom, the best asks
// next to the price line.
class OrdersSheetSupplyScrollTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication::Ensure();
        instance = std::make_unique<OrdersSheetAssetInstance>(
            std::make_shared<Asset>(&provider, QStringLiteral("PLTEST"), QStringLiteral("TST"), QStringLiteral("Test"),
                                    QStringLiteral("GPW")));
        ASSERT_TRUE(instance->Start());
        auto* window = new SheetTest::CountingWindow(std::make_shared<SheetTest::WindowLog>());
        instance->AddWindow(window);
        ASSERT_TRUE(instance->SubscribeReceiver(window));
        IOrdersSheetReceiver* receiver = provider.Receiver();
        ASSERT_NE(receiver, nullptr);
        receiver->OnSetCountItems(kOrders);
        for (int order = 0; order < kOrders; ++order)
            receiver->OnSetNewItem(SheetTest::Item(0, 40.0 + 0.02 * order, 100 + order, "s" + std::to_string(order)));
        ASSERT_TRUE(SheetTest::ProcessEventsUntil([&] { return DataSet().GetRowCount(1) == kOrders; }));
        pane = std::make_unique<OrderSheetTableContainer>(settings, 1);
        pane->SetDataSet(&DataSet());
        pane->SetupColumns();
        pane->ReloadRows();
        pane->resize(500, 110);
        pane->show();
        QApplication::processEvents();
        ASSERT_GT(Bar().maximum(), 0) << "the rows must not fit";
        ASSERT_EQ(Bar().value(), Bar().maximum());
    }

    TableDataSetOrdersSheet& DataSet() const { return *instance->GetDataSet(0); }
    QScrollBar& Bar() const { return *pane->Table().verticalScrollBar(); }
    bool BestAskInView() const
    {
        const int row = pane->Table().GetItemCount() - 1;
        return pane->Table().GetRowTop(row) - Bar().value() + pane->Table().GetItemHeight(row)
               <= pane->Table().GetVisibleHeight();
    }

    SheetTest::SheetProvider provider;
    std::unique_ptr<OrdersSheetAssetInstance> instance;
    OrdersSheetSettings settings;
    std::unique_ptr<OrderSheetTableContainer> pane;
};

TEST_F(OrdersSheetSupplyScrollTest, AKeyThatMovesNoCursorLeavesTheSupplyAtThePriceLine)
{
    const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_A, Qt::Key_5, Qt::Key_Home, Qt::Key_F4,
                            Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    struct Case
    {
        const char* name;
        bool cursorVisible;
        bool cursorSet;
    };
    const Case cases[] = {{"no cursor cell", true, false}, {"cursor hidden", false, true}};
    for (const Case& c : cases)
    {
        settings.cursorVisible = c.cursorVisible;
        if (c.cursorSet)
        {
            ASSERT_TRUE(pane->SetCursorCell(1, kOrders - 1));
        }
        for (const Qt::Key key : keys)
        {
            QTest::keyClick(&pane->Table(), key);
            EXPECT_EQ(Bar().value(), Bar().maximum()) << c.name << ", key " << key;
            EXPECT_TRUE(BestAskInView()) << c.name << ", key " << key;
        }
    }
}

TEST_F(OrdersSheetSupplyScrollTest, OtherKeysLeaveTheCursorWhereItIsAndArrowsBringItIntoView)
{
    ASSERT_TRUE(pane->SetCursorCell(1, kOrders - 1));
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_A, Qt::Key_Home})
    {
        QTest::keyClick(&pane->Table(), key);
        EXPECT_EQ(Bar().value(), Bar().maximum()) << "key " << key;
    }
    EXPECT_EQ(pane->GetHandler().GetCursorRow(), kOrders - 1);

    // Walking the cursor up to the farthest ask takes the view with it, and back down again.
    for (int step = 0; step < kOrders; ++step)
        QTest::keyClick(&pane->Table(), Qt::Key_Up);
    EXPECT_EQ(pane->GetHandler().GetCursorRow(), 0);
    const int cursorTop = pane->Table().GetRowTop(1) - Bar().value();
    EXPECT_GE(cursorTop, 0);
    EXPECT_LT(cursorTop, pane->Table().GetVisibleHeight());
    for (int step = 0; step < kOrders; ++step)
        QTest::keyClick(&pane->Table(), Qt::Key_Down);
    EXPECT_EQ(Bar().value(), Bar().maximum());
    EXPECT_TRUE(BestAskInView());
}
}
