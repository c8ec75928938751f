/*
 * Tests that a supply table with more asks than it can show stays scrolled to its bottom, where
 * the best asks sit, unless a cursor actually moves. SetUp feeds 30 asks through
 * SupplyPaneFixture::OpenSupply and shrinks the pane so the rows overflow. It then requires the
 * scroll bar to start at its maximum. BestAskInView checks that the table's last row lies wholly
 * inside the visible height. One test presses keys with no usable cursor; the other walks a set
 * cursor up to the first order and back down.
 */
#include "orderssheet/ui/OrdersSheetTableCtrl.h"
#include "orderssheet/ui/TableHandlerCommon.h"
#include "tests/orderssheet/ui/SupplyPaneFixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int kOrders = 30;

// A supply of more asks than its short grid shows: the grid stands at its bottom, the best asks
// next to the price line.
class OrdersSheetSupplyScrollTest : public SupplyPaneFixture
{
protected:
    void SetUp() override
    {
        std::vector<DataSheetItemBase> asks;
        // Prices climb by 0.02 from 40.0 and volumes by one from 100; e.g. order 29 is at 40.58
        // with volume 129 and key "s29".
        for (int order = 0; order < kOrders; ++order)
            asks.push_back(SheetTest::Item(0, 40.0 + 0.02 * order, 100 + order, "s" + std::to_string(order)));
        ASSERT_NO_FATAL_FAILURE(OpenSupply(asks));
        pane->resize(500, 110);
        pane->show();
        // Lets layout and the scroll bar settle before their range is read.
        QApplication::processEvents();
        ASSERT_GT(Bar().maximum(), 0) << "the rows must not fit";
        ASSERT_EQ(Bar().value(), Bar().maximum());
    }

    QScrollBar& Bar() const { return *pane->Table().verticalScrollBar(); }
    bool BestAskInView() const
    {
        // The last table row holds the best ask; its bottom relative to the viewport is its top
        // minus the scroll offset plus its height.
        const int row = pane->Table().GetItemCount() - 1;
        return pane->Table().GetRowTop(row) - Bar().value() + pane->Table().GetItemHeight(row)
               <= pane->Table().GetVisibleHeight();
    }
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
    // Two ways of having no cursor to move: a visible cursor with no cell set, or a set cell while
    // the cursor is hidden; settings carry over from the first case into the second.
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
            // The arrow keys are in the list too, so without a usable cursor even they must not
            // scroll.
            EXPECT_EQ(Bar().value(), Bar().maximum()) << c.name << ", key " << key;
            EXPECT_TRUE(BestAskInView()) << c.name << ", key " << key;
        }
    }
}

TEST_F(OrdersSheetSupplyScrollTest, OtherKeysLeaveTheCursorWhereItIsAndArrowsBringItIntoView)
{
    ASSERT_TRUE(pane->SetCursorCell(1, kOrders - 1));
    // These keys are not arrows, so neither the cursor nor the view may move.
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
    // Cursor row 0 is measured at table row 1, one below; its top relative to the viewport must
    // fall inside the visible height.
    const int cursorTop = pane->Table().GetRowTop(1) - Bar().value();
    EXPECT_GE(cursorTop, 0);
    EXPECT_LT(cursorTop, pane->Table().GetVisibleHeight());
    // kOrders downward presses bring the cursor from row 0 back to the last order and the view
    // back to its bottom.
    for (int step = 0; step < kOrders; ++step)
        QTest::keyClick(&pane->Table(), Qt::Key_Down);
    EXPECT_EQ(Bar().value(), Bar().maximum());
    EXPECT_TRUE(BestAskInView());
}
}
