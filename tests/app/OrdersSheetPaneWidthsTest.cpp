// The sheet's pane commands, as the ribbon gives them, hidden and shown again (or the mode switched
// and back): the window and its panes come back to the sizes they had, at the opening size, at a
// size the user gave it and maximised; a maximised or minimised sheet keeps its state and, put back
// to its normal state, takes the width its shown panes ask; a sheet saved with its orders pane
// hidden shows it whole after a restart.

#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "platform/settings/Settings.h"
#include "platform/base/Rect.h"
#include "platform/ui/CmdTarget.h"
#include "tests/app/OrdersSheetWindowFixture.h"

#include <QSplitter>
#include <QTest>

#include <cstdint>
#include <ostream>
#include <string>

namespace
{
using namespace OrdersSheetCommandIds;
using OrdersSheetPaneGeometry::kChartPane;
using OrdersSheetPaneGeometry::kComplexPane;
using OrdersSheetPaneGeometry::kNarrowWidth;

void ProcessEvents()
{
    TestApplication::ProcessEventsUntil([] { return false; }, 50);
}

enum class From
{
    Opening,
    HandSized,
    Maximised,
};

// What the command does to a window in its normal state while its pane is hidden.
enum class Hidden
{
    Narrow,
    LessSummary,
    SameWidth,
    AnyWidth,
};

struct Case
{
    const char* name;
    std::uint32_t command;
    From start;
    Hidden hidden;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

struct Shape
{
    QRect geometry;
    bool maximised;
    QSize orders;
    int chart;
};

Shape ShapeOf(const OrderSheetMainDlg& window)
{
    return {window.geometry(), bool(window.windowState() & Qt::WindowMaximized), window.Panes().PaneSize(kComplexPane),
            window.Panes().PaneSize(kChartPane).height()};
}

int SavedWidth(const OrderSheetMainDlg& window)
{
    Settings node;
    window.SerializeState(node, false);
    const Rect saved = node["Position"].ToRect();
    return saved.right - saved.left;
}

// The user drags the chart's upper edge down: the right column is no longer the computed one.
void DragChartEdge(OrderSheetMainDlg& window)
{
    auto* column = window.Panes().findChild<QSplitter*>();
    ASSERT_NE(column, nullptr);
    QSplitterHandle* edge = column->handle(1);
    ASSERT_NE(edge, nullptr);
    const int chart = window.Panes().PaneSize(kChartPane).height();
    const QPoint from = edge->rect().center();
    QTest::mousePress(edge, Qt::LeftButton, {}, from);
    QTest::mouseMove(edge, from + QPoint(0, 12));
    QTest::mouseRelease(edge, Qt::LeftButton, {}, from + QPoint(0, 12));
    ProcessEvents();
    ASSERT_NE(window.Panes().PaneSize(kChartPane).height(), chart);
}

class OrdersSheetPaneWidthsTest : public OrdersSheetWindowTest, public ::testing::WithParamInterface<Case>
{
protected:
    OrderSheetMainDlg* OpenAt(From start)
    {
        panel->window()->resize(1600, 1000);
        OrderSheetMainDlg* window = OpenOn(asset);
        if (!window)
            return nullptr;
        ProcessEvents();
        if (start == From::HandSized)
        {
            window->resize(901, 416);
            ProcessEvents();
            DragChartEdge(*window);
        }
        else if (start == From::Maximised)
        {
            window->setWindowState(Qt::WindowMaximized);
        }
        ProcessEvents();
        return window;
    }

    void Execute(std::uint32_t command)
    {
        ASSERT_TRUE(sheets->GetSheetCmdTarget()->ExecuteCommand(command));
        ProcessEvents();
    }
};

TEST_P(OrdersSheetPaneWidthsTest, HiddenAndShownAgainTheSheetHasItsSizesBack)
{
    const Case& c = GetParam();
    OrderSheetMainDlg* window = OpenAt(c.start);
    ASSERT_NE(window, nullptr);
    const Shape before = ShapeOf(*window);
    ASSERT_EQ(before.maximised, c.start == From::Maximised);
    ASSERT_GT(before.orders.width(), 0);

    for (int round = 1; round <= 2; ++round)
    {
        const std::string where = std::string(c.name) + ", raz " + std::to_string(round);
        Execute(c.command);
        if (before.maximised)
        {
            EXPECT_TRUE(window->windowState() & Qt::WindowMaximized) << where;
            EXPECT_EQ(window->geometry(), before.geometry) << where;
            EXPECT_EQ(window->Panes().geometry(), window->rect()) << where;
        }
        else if (c.hidden == Hidden::Narrow)
        {
            EXPECT_EQ(window->width(), kNarrowWidth) << where;
        }
        else if (c.hidden == Hidden::LessSummary)
        {
            EXPECT_NEAR(window->width(), before.geometry.width() - OrdersSheetPaneGeometry::kRightColumnWidth, 2) << where;
        }
        else if (c.hidden == Hidden::SameWidth)
        {
            EXPECT_EQ(window->width(), before.geometry.width()) << where;
        }

        Execute(c.command);
        const Shape after = ShapeOf(*window);
        EXPECT_EQ(after.maximised, before.maximised) << where;
        EXPECT_EQ(after.geometry.topLeft(), before.geometry.topLeft()) << where;
        EXPECT_NEAR(after.geometry.width(), before.geometry.width(), 1) << where;
        EXPECT_EQ(after.geometry.height(), before.geometry.height()) << where;
        EXPECT_NEAR(after.orders.width(), before.orders.width(), 1) << where;
        // Of the same window height: the same share of it.
        EXPECT_NEAR(after.orders.height(), before.orders.height(), 1) << where;
        EXPECT_NEAR(after.chart, before.chart, 1) << where;
        EXPECT_EQ(SavedWidth(*window), window->width()) << where;
    }
}

const Case kCases[] = {
    {"zlecenia_otwarcie", ID_ORDERS_PANE, From::Opening, Hidden::Narrow},
    {"zlecenia_reczny", ID_ORDERS_PANE, From::HandSized, Hidden::Narrow},
    {"zlecenia_zmaksymalizowany", ID_ORDERS_PANE, From::Maximised, Hidden::Narrow},
    {"podsumowanie_otwarcie", ID_SUMMARY, From::Opening, Hidden::LessSummary},
    {"podsumowanie_reczny", ID_SUMMARY, From::HandSized, Hidden::LessSummary},
    {"podsumowanie_zmaksymalizowany", ID_SUMMARY, From::Maximised, Hidden::LessSummary},
    {"wykres_otwarcie", ID_CHART, From::Opening, Hidden::SameWidth},
    {"wykres_reczny", ID_CHART, From::HandSized, Hidden::SameWidth},
    {"wykres_zmaksymalizowany", ID_CHART, From::Maximised, Hidden::SameWidth},
    {"tryb_otwarcie", ID_SHEET_MODE, From::Opening, Hidden::AnyWidth},
    {"tryb_reczny", ID_SHEET_MODE, From::HandSized, Hidden::AnyWidth},
    {"tryb_zmaksymalizowany", ID_SHEET_MODE, From::Maximised, Hidden::AnyWidth},
};

INSTANTIATE_TEST_SUITE_P(Commands, OrdersSheetPaneWidthsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Hidden or shown while maximised or minimised, the orders pane leaves the window in its state;
// put back to its normal state, the window is as wide as its shown panes ask.
TEST_F(OrdersSheetWindowTest, ASheetOutOfItsNormalStateTakesTheWidthOfItsPanesWhenPutBack)
{
    panel->window()->resize(1600, 1000);
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    window->resize(901, 416);
    ProcessEvents();
    CmdTarget& commands = *sheets->GetSheetCmdTarget();
    for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowMinimized})
    {
        const std::string where = state == Qt::WindowMaximized ? "zmaksymalizowany" : "zminimalizowany";
        window->setWindowState(state);
        ProcessEvents();
        const QRect inState = window->geometry();
        ASSERT_TRUE(commands.ExecuteCommand(ID_ORDERS_PANE)) << where;
        ProcessEvents();
        EXPECT_EQ(window->windowState(), state) << where;
        EXPECT_EQ(window->geometry(), inState) << where;
        window->setWindowState(Qt::WindowNoState);
        ProcessEvents();
        EXPECT_EQ(window->width(), kNarrowWidth) << where;

        window->setWindowState(state);
        ProcessEvents();
        const QRect narrowInState = window->geometry();
        // Maximised, the narrow sheet fills the panel as the wide one did.
        if (state == Qt::WindowMaximized)
            EXPECT_EQ(narrowInState, inState) << where;
        ASSERT_TRUE(commands.ExecuteCommand(ID_ORDERS_PANE)) << where;
        ProcessEvents();
        EXPECT_EQ(window->windowState(), state) << where;
        EXPECT_EQ(window->geometry(), narrowInState) << where;
        window->setWindowState(Qt::WindowNoState);
        ProcessEvents();
        EXPECT_EQ(window->width(), 901) << where;
        EXPECT_EQ(window->Panes().geometry(), window->rect()) << where;
    }
}

TEST_F(OrdersSheetWindowTest, AnOrdersPaneSavedHiddenShowsWholeAfterARestart)
{
    panel->window()->resize(1600, 1000);
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(sheets->GetSheetCmdTarget()->ExecuteCommand(ID_ORDERS_PANE));
    ProcessEvents();
    ASSERT_EQ(window->width(), kNarrowWidth);

    Exit();
    ASSERT_NO_FATAL_FAILURE(StartWithSheetModule());
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return sheets->GetCurrentWindow() != nullptr; }, 10000));
    window = sheets->GetCurrentWindow();
    // The main window comes back maximised on the small test screen: wider, the sheet is not
    // held to the panel's width.
    panel->window()->setWindowState(Qt::WindowNoState);
    panel->window()->resize(1600, 1000);
    ProcessEvents();
    ASSERT_FALSE(window->GetSettings().ordersPaneVisible);
    EXPECT_EQ(window->width(), kNarrowWidth);

    ASSERT_TRUE(sheets->GetSheetCmdTarget()->ExecuteCommand(ID_ORDERS_PANE));
    ProcessEvents();
    EXPECT_GE(window->width(), window->Panes().PreferredWidth());
    EXPECT_GE(window->Panes().PaneSize(kComplexPane).width(),
              window->Panes().ComplexPane().Table().GetOwnColumnsWidth());
}
}
