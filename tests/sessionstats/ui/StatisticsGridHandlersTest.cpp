// The handlers of the statistics grids: highlights of changed rows over time, the cell cursor,
// hit-testing, filled rows and drags.

#include "StatisticsUiFixture.h"

#include "platform/base/ColorRef.h"
#include "platform/base/ColourContrast.h"
#include "platform/toolkit/TableCtrl.h"
#include "styles/engine/GdiObject.h"
#include "sessionstats/ui/HighestGridObject.h"
#include "sessionstats/ui/HighestStatisticsGridHandler.h"
#include "sessionstats/ui/StatisticsDragData.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "sessionstats/ui/SummaryGridHandler.h"
#include "sessionstats/ui/SummaryGridObject.h"
#include "tests/support/ui/PaintedLines.h"

#include <QImage>
#include <QMimeData>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace
{
// Tick at which Fill records every change; PaintedAt measures ages from it.
constexpr std::uint32_t kChangeTick = 50000;

// The source and the instrument a drag carries.
std::string Dragged(const QMimeData& data)
{
    // The payload in the asset format: the tests expect the consumer's name, a newline, then the
    // instrument.
    return data.data(StatisticsDragData::kAssetFormat).toStdString();
}

class StatisticsGridHandlersTest : public testing::Test, public StatisticsUiFixture
{
protected:
    void SetUp() override
    {
        // Six columns of 70 px, so x = column·70 + 5 falls in that column; the click and hit-test
        // cases rely on these widths.
        for (int column = 0; column < 6; ++column)
            grid.InsertHeaderItem(column, QString(), 70);
        // Grid and handler point at each other, and the object shows highest[0], so Fill(0, …)
        // reaches the painted rows.
        grid.SetTableHandler(&handler);
        handler.SetTable(&grid);
        handler.SetDataObject(&object);
        object.Initialise(&grid, 0, highest[0]);
    }

    // Updates container kind with the names at kChangeTick, marking those rows changed then.
    void Fill(int kind, const QStringList& names) { highest[kind].Update(MakeList(names), kChangeTick); }

    // The row painted at the age of its change; the colour at x.
    QColor PaintedAt(std::uint32_t age, int x = 1)
    {
        // The clock moves to the change's age before OnRedrawn, so the handler reckons ages from
        // this repaint; the black image shows anything left unpainted, and the colour is read at y
        // = 2.
        clock.tick = kChangeTick + age;
        handler.OnRedrawn();
        QImage image(420, 20, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        handler.DrawCell(painter, 0, QRect(0, 0, 420, 20));
        painter.end();
        return image.pixelColor(x, 2);
    }

    std::shared_ptr<StyleBase> Style() { return module->Style(); }

    // Declared in this order, the containers and the grid exist before object and handler are
    // built from them.
    std::array<AssetStatisticsContainer, 4> highest;
    TableCtrl grid;
    HighestGridObject object{*module};
    HighestStatisticsGridHandler handler{clock};
};

// Allows 3 per channel for rounding in painting.
bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}
}

// Type 1 keeps the full highlight at 3000; type 3 fades, halfway between green and white at 2250
// ((0+255)/2 ≈ 127, (200+255)/2 ≈ 227), white by 3000 yet still asking for repaints until 4000;
// type 0 never highlights.
TEST_F(StatisticsGridHandlersTest, AChangedRowIsHighlightedFadesAndAsksForRepaintsUntilFourSeconds)
{
    Fill(0, {QStringLiteral("KGHM")});
    object.RefreshTexts();
    const QColor white(255, 255, 255);
    const QColor green(0, 200, 0);
    // The colour is fixed once; only the highlight type changes from case to case.
    Style()->SetValue(StyleSessionStatistics::ParamHighlightColor, 0x00C800);
    struct Case
    {
        int type;
        std::uint32_t age;
        QColor colour;
        bool redraw;
    };
    const Case cases[] = {
        {1, 1000, green, true},
        {1, 3000, green, true},
        {3, 1000, green, true},
        {3, 2250, QColor(127, 227, 127), true},
        {3, 3000, white, true},
        {3, 4000, white, false},
        {0, 1000, white, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.age);
        Style()->SetValue(StyleSessionStatistics::ParamHighlightType, c.type);
        EXPECT_EQ(PaintedAt(c.age), c.colour);
        EXPECT_EQ(handler.IsRedrawRequired(), c.redraw);
    }
}

// The last repaint comes before the change, so the change counts as new and its age is 0.
TEST_F(StatisticsGridHandlersTest, AChangeNewerThanTheLastRepaintIsNew)
{
    Fill(0, {QStringLiteral("KGHM")});
    clock.tick = kChangeTick - 10;
    handler.OnRedrawn();
    EXPECT_TRUE(handler.IsHighlightOn(*object.Row(0).slot));
    EXPECT_EQ(handler.AgeOf(*object.Row(0).slot), 0u);
}

// The gradient flag is combined with type 1: x = 210, the middle of the 420 px cell, has the
// highlight, while x = 0 has the white background.
TEST_F(StatisticsGridHandlersTest, TheGradientHasTheHighlightInTheMiddleAndTheBackgroundAtTheEdges)
{
    Fill(0, {QStringLiteral("KGHM")});
    Style()->SetValue(StyleSessionStatistics::ParamHighlightColor, 0x00C800);
    Style()->SetValue(StyleSessionStatistics::ParamHighlightType, 1 | StyleSessionStatistics::kHighlightGradient);
    EXPECT_TRUE(Near(PaintedAt(500, 210), QColor(0, 200, 0)));
    EXPECT_TRUE(Near(PaintedAt(500, 0), QColor(255, 255, 255)));
}

// Each case clicks a cell and presses one key; GetTopAndSelectedRow gives (column, row). Moves
// wrap: from column 0, key 37 goes to column 5; from row 0, key 38 goes to row 9; from row 9, key
// 40 goes to row 0; from column 5, key 39 goes to column 0. Key 13 leaves the cursor where it was.
TEST_F(StatisticsGridHandlersTest, KeysMoveTheCursorRoundTheGridOnceItHasOne)
{
    struct Case
    {
        int row;
        int column;
        int key;
        int wantRow;
        int wantColumn;
    };
    const Case cases[] = {
        {3, 0, 37, 3, 5}, {3, 2, 37, 3, 1}, {0, 1, 38, 9, 1}, {9, 1, 40, 0, 1},
        {4, 5, 39, 4, 0}, {4, 1, 39, 4, 2}, {4, 1, 13, 4, 1},
    };
    // Before any click there is no cursor: the key returns -1 and the pair is (-1, -1).
    EXPECT_EQ(handler.OnKeyDown(40), -1);
    EXPECT_EQ(handler.GetTopAndSelectedRow(), std::make_pair(-1, -1));
    for (const Case& c : cases)
    {
        handler.OnRowClick(c.row, QPoint(c.column * 70 + 5, 2), {});
        handler.OnKeyDown(c.key);
        EXPECT_EQ(handler.GetTopAndSelectedRow(), std::make_pair(c.wantColumn, c.wantRow)) << c.key;
    }

    // On a table with no rows or columns, a cursor set to (0, 0) stays there whatever key is
    // pressed.
    TableCtrl empty;
    HighestStatisticsGridHandler emptyHandler(clock);
    emptyHandler.SetTable(&empty);
    emptyHandler.SetTopAndSelectedRow(0, 0);
    for (int key : {37, 38, 39, 40})
        emptyHandler.OnKeyDown(key);
    EXPECT_EQ(emptyHandler.GetTopAndSelectedRow(), std::make_pair(0, 0));
}

TEST_F(StatisticsGridHandlersTest, ClicksFindTheColumnPastZeroWidthColumns)
{
    // With column 1 hidden, column 2 starts at x = 70, so 75 falls in column 2 and 69 in column 0,
    // while 1000 is past all six columns.
    grid.ShowColumn(1, false);
    EXPECT_EQ(handler.HitTestColumn(QPoint(75, 0)), std::make_pair(2, 0));
    EXPECT_EQ(handler.HitTestColumn(QPoint(69, 0)), std::make_pair(0, 0));
    EXPECT_EQ(handler.HitTestColumn(QPoint(1000, 0)), std::make_pair(-1, -1));

    // The click past every column keeps column 2 but takes row 4 as the selected row.
    handler.OnRowClick(2, QPoint(75, 0), {});
    handler.OnRowClick(4, QPoint(1000, 0), {});
    EXPECT_EQ(handler.GetTopAndSelectedRow(), std::make_pair(2, 4));
}

TEST_F(StatisticsGridHandlersTest, FilledRowsAndDragsFollowTheSlots)
{
    // Without a data object the handler reports -1; bound to an empty container it reports 0.
    HighestStatisticsGridHandler unbound(clock);
    EXPECT_EQ(unbound.GetFilledRowCount(), -1);
    EXPECT_EQ(handler.GetFilledRowCount(), 0);

    Fill(0, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    EXPECT_EQ(handler.GetFilledRowCount(), 3);
    EXPECT_EQ(handler.GetRowAsset(2)->AssetName(), QStringLiteral("C"));
    EXPECT_EQ(handler.GetRowAsset(3), nullptr);
    // Rows past the three filled ones, or negative, give no drag data.
    EXPECT_EQ(handler.MakeDragData(5), nullptr);
    EXPECT_EQ(handler.MakeDragData(-1), nullptr);
    ASSERT_NE(handler.MakeDragData(1), nullptr);
    EXPECT_EQ(Dragged(*handler.MakeDragData(1)), "SessionStatistics\nB");
}

// The summary grid has seven columns. A click at x = 5 puts the cursor in column 0, whose half
// shows the rises, and one at x = 285 puts it in column 4, whose half shows the turnover.
TEST_F(StatisticsGridHandlersTest, SummaryDragsTakeTheCursorsHalfOfAFullDataRow)
{
    Fill(0, {QStringLiteral("UP0"), QStringLiteral("UP1")});
    Fill(2, {QStringLiteral("TURN0")});
    TableCtrl summaryGrid;
    for (int column = 0; column < 7; ++column)
        summaryGrid.InsertHeaderItem(column, QString(), 70);
    SummaryGridObject summary(*module);
    SummaryGridHandler summaryHandler(clock);
    summaryHandler.SetTable(&summaryGrid);
    summaryHandler.SetDataObject(&summary);
    summary.Initialise(&summaryGrid, highest);

    summaryHandler.OnRowClick(1, QPoint(5, 0), {});
    ASSERT_NE(summaryHandler.MakeDragData(1), nullptr);
    EXPECT_EQ(Dragged(*summaryHandler.MakeDragData(1)), "SessionStatistics\nUP0");
    summaryHandler.OnRowClick(1, QPoint(4 * 70 + 5, 0), {});
    EXPECT_EQ(Dragged(*summaryHandler.MakeDragData(1)), "SessionStatistics\nTURN0");
    // A header, a row with one half empty, no row.
    EXPECT_EQ(summaryHandler.MakeDragData(0), nullptr);
    EXPECT_EQ(summaryHandler.MakeDragData(2), nullptr);
    EXPECT_EQ(summaryHandler.MakeDragData(-1), nullptr);
}

// A header's title spans the name and value columns: no grid line runs through it, while the
// lines between its cells and across the data rows below stay.
TEST_F(StatisticsGridHandlersTest, SummaryHeaderTitlesAreNotCrossedByTheLineBetweenTheColumnsTheySpan)
{
    Fill(0, {QStringLiteral("UP0")});
    Fill(2, {QStringLiteral("TURN0")});
    constexpr int kWidth = 70;
    TableCtrl summaryGrid;
    for (int column = 0; column < 7; ++column)
        summaryGrid.InsertHeaderItem(column, QString(), kWidth);
    SummaryGridObject summary(*module);
    SummaryGridHandler summaryHandler(clock);
    summaryHandler.SetTable(&summaryGrid);
    summaryHandler.SetDataObject(&summary);
    summary.Initialise(&summaryGrid, highest);
    // The pixel checks below need a pen to compare with and vertical lines turned on.
    const std::optional<QPen> pen = summary.GetGridLineManager().GetGridLinePen().ToQPen();
    ASSERT_TRUE(pen && summary.GetGridLineManager().IsVertGridLineVisible());

    // Paints one row into a black image as wide as the seven columns and checks for the pen's
    // colour at (x, 3).
    const auto lineAt = [&](int row, int x) {
        QImage image(7 * kWidth, 20, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        summaryHandler.DrawCell(painter, row, QRect(0, 0, image.width(), 20));
        painter.end();
        return Near(image.pixelColor(x, 3), pen->color());
    };
    const int lineWidth = summary.GetGridLineManager().GetGridLineWidth();
    // Probes each edge at edge − offset: width 3 gives 3 − 1 = 2, so edge 70 is read at x = 68;
    // width 1 gives 1.
    const int lineOffset = lineWidth > 1 ? lineWidth - lineWidth / 2 : 1;
    // The edges at 70 and 280 are the ones a header title spans: no line in the header row, but a
    // line in the data row.
    for (const int spannedEdge : {kWidth, 4 * kWidth})
    {
        EXPECT_FALSE(lineAt(0, spannedEdge - lineOffset)) << spannedEdge;
        EXPECT_TRUE(lineAt(1, spannedEdge - lineOffset)) << spannedEdge;
    }
    // Edges 140, 210, 350 and 420 do not fall under a title, so the header keeps its lines there.
    for (const int cellEdge : {2 * kWidth, 3 * kWidth, 5 * kWidth, 6 * kWidth})
        EXPECT_TRUE(lineAt(0, cellEdge - lineOffset)) << cellEdge;
}

// Every width the style offers (1 to 7) shows as that many pixels, for horizontal and vertical
// lines alike, each line inside its row.
TEST_F(StatisticsGridHandlersTest, GridLinesShowAsWideAsTheirPen)
{
    Fill(0, {QStringLiteral("KGHM"), QStringLiteral("PKO"), QStringLiteral("PZU")});
    object.RefreshTexts();
    // Ten thousand ticks after the change is well past the 4000 at which the first test's
    // highlight has ended, so no highlight covers the lines.
    clock.tick = kChangeTick + 10000;
    handler.OnRedrawn();
    // A colour unlikely to appear in the row's own painting, so only grid-line pixels match it.
    const QColor penColour(1, 254, 3);
    for (int width = 1; width <= 7; ++width)
    {
        for (const bool horizontal : {true, false})
        {
            SCOPED_TRACE(testing::Message() << "width " << width << (horizontal ? " horizontal" : " vertical"));
            LogPen pen;
            // The pen's width is its x value; each of 1 to 7 is tried.
            pen.lopnWidth = Point{width, 0};
            pen.lopnColor = ColorRef::FromRgb(1, 254, 3);
            Style()->SetGdiObject(StyleSessionStatistics::ParamGridPen, GdiObject(pen));
            Style()->SetValue(StyleSessionStatistics::ParamHorzGridVisible, horizontal ? 1 : 0);
            Style()->SetValue(StyleSessionStatistics::ParamVertGridVisible, horizontal ? 0 : 1);
            const int rowHeight = handler.GetRowHeight(0);
            QImage image(420, 3 * rowHeight, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            for (int row = 0; row < 3; ++row)
                handler.DrawCell(painter, row, QRect(0, row * rowHeight, 420, rowHeight));
            painter.end();
            // Horizontal lines are counted down the column at x = 30, vertical ones across the
            // middle of the first row; every run must be exactly width pixels.
            const std::vector<int> runs = horizontal ? PaintedLines::Down(image, 30, penColour)
                                                     : PaintedLines::Across(image, rowHeight / 2, penColour);
            ASSERT_GE(runs.size(), 2u);
            for (const int run : runs)
                EXPECT_EQ(run, width);
        }
    }
}

// The texts of a highlighted row read on the highlight colour (at least 4.5:1), whatever the
// colour the user chose for it.
TEST_F(StatisticsGridHandlersTest, TheTextsOfAHighlightedRowReadOnTheHighlight)
{
    Fill(0, {QStringLiteral("KGHM")});
    object.RefreshTexts();
    Style()->SetValue(StyleSessionStatistics::ParamHorzGridVisible, 0);
    Style()->SetValue(StyleSessionStatistics::ParamVertGridVisible, 0);
    Style()->SetValue(StyleSessionStatistics::ParamHighlightType, 1);
    // Black, near-black, green and white highlights, so both dark and light text are needed.
    for (const qint32 highlight : {0x000000, 0x202020, 0x00C800, 0xFFFFFF})
    {
        SCOPED_TRACE(highlight);
        Style()->SetValue(StyleSessionStatistics::ParamHighlightColor, highlight);
        clock.tick = kChangeTick + 500;
        handler.OnRedrawn();
        QImage image(420, 20, QImage::Format_RGB32);
        QPainter painter(&image);
        handler.DrawCell(painter, 0, QRect(0, 0, 420, 20));
        painter.end();
        const QColor back = ColorRef(static_cast<quint32>(highlight)).ToQColor(Qt::black);
        // The best contrast of any pixel against the highlight; highlight pixels themselves give
        // 1, so only text can raise it.
        double text = 1.0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                text = std::max(text, ColourContrast::Ratio(image.pixelColor(x, y), back));
        EXPECT_GE(text, ColourContrast::kReadable);
    }
}
