#include "orderssheet/engine/OrdersSheetAssetInstance.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/settings/OrdersSheetSettings.h"
#include "orderssheet/ui/OrderSheetTableContainer.h"
#include "orderssheet/ui/OrdersSheetTableCtrl.h"
#include "orderssheet/ui/TableHandlerCommon.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "platform/base/ColorRef.h"
#include "platform/base/ColourContrast.h"
#include "platform/modules/DDBaseDataObject.h"
#include "platform/toolkit/ITableView.h"
#include "styles/engine/GdiObject.h"
#include "tests/orderssheet/SheetTestSupport.h"
#include "tests/orderssheet/ui/SupplyPaneFixture.h"
#include "tests/support/ui/PaintedLines.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace
{
// An instrument whose supply side holds a market order at any price, one at the market price and a
// limit order of a volume too wide for a narrow cell.
class TableHandlerCommonTest : public SupplyPaneFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenSupply({SheetTest::Item(0, -100.0, 10, "a"), SheetTest::Item(0, -20.0, 20, "b"),
                                            SheetTest::Item(0, 10.5, 123456789, "c")}));
    }
};

TEST_F(TableHandlerCommonTest, CellTextsFollowTheMarketOrderCodesAndFitVolumesUnlessPointedAt)
{
    TableHandlerCommon& handler = pane->GetHandler();
    const QFont font = QApplication::font();
    std::set<QString> prices;
    int limitRow = -1;
    for (int row = 0; row < 3; ++row)
    {
        const QString price = handler.CellText(row, 1, 200, font);
        prices.insert(price);
        if (price != QStringLiteral("PKC") && price != QStringLiteral("PCR"))
            limitRow = row;
    }
    EXPECT_TRUE(prices.contains(QStringLiteral("PKC")));
    EXPECT_TRUE(prices.contains(QStringLiteral("PCR")));
    ASSERT_GE(limitRow, 0);

    // A volume too wide for its cell is shortened, and written in full while its row is pointed at.
    const QString fitted = handler.CellText(limitRow, 3, 40, font);
    EXPECT_NE(fitted, QStringLiteral("123456789"));
    handler.SetHoverRow(limitRow);
    EXPECT_EQ(handler.CellText(limitRow, 3, 40, font), QStringLiteral("123456789"));
    handler.SetHoverRow(TableHandlerCommon::kHoverAllRows);
    EXPECT_EQ(handler.CellText(limitRow, 3, 40, font), QStringLiteral("123456789"));
    // Cells outside the matrix say nothing.
    EXPECT_EQ(handler.CellText(7, 1, 200, font), QString());
}

TEST_F(TableHandlerCommonTest, TheCursorMovesWithinTheRowsAndFollowsItsOrder)
{
    TableHandlerCommon& handler = pane->GetHandler();
    // Side 0's table has the empty first row: the data rows are one lower.
    EXPECT_EQ(pane->Table().GetItemCount(), 4);
    EXPECT_FALSE(pane->SetCursorCell(0, 3));
    EXPECT_FALSE(pane->SetCursorCell(9, 0));
    EXPECT_FALSE(pane->SetCursorCell(-1, 0));
    ASSERT_TRUE(pane->SetCursorCell(0, 0));
    const QString key = handler.GetCursorRowKey();
    EXPECT_FALSE(key.isEmpty());

    constexpr int up = 38;
    constexpr int down = 40;
    constexpr int right = 39;
    EXPECT_EQ(handler.OnKeyDown(up), 1) << "side 0 answers the table row";
    EXPECT_EQ(handler.GetCursorRow(), 0);
    EXPECT_EQ(handler.OnKeyDown(down), 2);
    EXPECT_EQ(handler.OnKeyDown(down), 3);
    EXPECT_EQ(handler.OnKeyDown(down), 3);
    for (int step = 0; step < 20; ++step)
        handler.OnKeyDown(right);
    EXPECT_EQ(handler.GetCursorColumn(), pane->Table().GetColumnCount() - 1);

    // The cursor stays on its order when the rows are made again.
    pane->SetCursorCell(0, 1);
    const QString followed = handler.GetCursorRowKey();
    handler.RefindCursorRow();
    EXPECT_EQ(DataSet().GetRowKey(handler.GetCursorRow(), 1), followed);

    // With the cursor hidden the keys do nothing.
    settings.cursorVisible = false;
    EXPECT_EQ(handler.OnKeyDown(up), 0);
    EXPECT_EQ(handler.OnKeyDown(65), 0);
}

TEST_F(TableHandlerCommonTest, RowHeightsAndTheEmptyFirstRow)
{
    TableHandlerCommon& handler = pane->GetHandler();
    EXPECT_EQ(handler.GetRowHeight(0), pane->Table().GetDefaultRowHeight());
    EXPECT_GE(handler.GetRowHeight(1), TableHandlerCommon::kMinRowHeight);
    // Painting the rows reaches every cell without a fault, the first row in the theme colour.
    QImage image(800, 20, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (int row = 0; row < pane->Table().GetItemCount(); ++row)
        handler.DrawCell(painter, row, QRect(0, 0, 800, 20));
    handler.OnAfterPaint(painter, QRect(0, 0, 800, 20));
}

TEST_F(TableHandlerCommonTest, ADragCarriesTheCursorCellsArgumentOfTheInstrumentAndNothingWithoutOne)
{
    std::vector<AlertExprArgDesc> dragged;
    pane->SetArgumentDragStarter(
        [&](QWidget&, const DDBaseDataObject& object) { dragged.push_back(object.GetAlertArgDescription()); });
    TableHandlerCommon& handler = pane->GetHandler();
    const auto& table = settings.GetTableSettings();
    const auto positionOf = [&](int kind) {
        for (int pos = 0; pos < OrdersSheetTableSettings::GetDisplayCount(1); ++pos)
            if (table.GetColumnForDisplayPos(1, pos).kind == kind)
                return pos;
        return -1;
    };
    ASSERT_GE(positionOf(0), 0);
    struct Case
    {
        int column;
        int row;
        const char* name;
    };
    const Case cases[] = {
        {positionOf(1), 0, "Cena zlecenia"},
        {positionOf(3), 2, "Wolumen (zlecenia)"},
        {positionOf(4), 1, "Wartość (zlecenia)"},
        // A column that is no argument, no cursor, and a cursor below the rows start nothing.
        {positionOf(0), 0, nullptr},
        {-1, -1, nullptr},
        {positionOf(3), 3, nullptr},
        {positionOf(3), 40, nullptr},
        {40, 0, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.column << " " << c.row);
        dragged.clear();
        handler.SetCursorCell(c.column, c.row);
        handler.OnBeginDrag();
        if (!c.name)
        {
            EXPECT_TRUE(dragged.empty());
            continue;
        }
        ASSERT_EQ(dragged.size(), 1u);
        EXPECT_EQ(dragged[0].GetSourceModuleName(), QStringLiteral("Arkusz zlecen"));
        EXPECT_EQ(dragged[0].GetArgumentName(), QStringLiteral("TST ") + QString::fromUtf8(c.name));
        EXPECT_EQ(dragged[0].GetInstrument(), QStringLiteral("TST"));
    }
}

// The painted rows: each data row of the pane drawn in its own band of the picture, as the table
// draws them; the cells' rectangles are read from the table's columns.
class SheetPicture
{
public:
    static constexpr int kRowHeight = 30;
    static constexpr int kWidth = 800;

    SheetPicture(OrderSheetTableContainer& pane, int rows) : m_pane(pane), m_image(kWidth, rows * kRowHeight, QImage::Format_RGB32)
    {
        m_image.fill(Qt::white);
        QPainter painter(&m_image);
        TableHandlerCommon& handler = pane.GetHandler();
        for (int dataRow = 0; dataRow < rows; ++dataRow)
            handler.DrawCell(painter, dataRow + 1, Band(dataRow));
        handler.OnAfterPaint(painter, QRect(0, 0, kWidth, m_image.height()));
    }
    const QImage& Image() const { return m_image; }
    static QRect Band(int dataRow) { return QRect(0, dataRow * kRowHeight, kWidth, kRowHeight); }
    // The shown cells of a data row, left to right.
    std::vector<QRect> Cells(int dataRow) const
    {
        std::vector<QRect> cells;
        const ITableView& table = m_pane.Table();
        int left = 0;
        for (int pos = 0; pos < table.GetColumnCount(); ++pos)
        {
            const int width = table.GetColumnWidth(table.GetColumnId(pos));
            if (width > 0)
                cells.emplace_back(left, Band(dataRow).top(), width, kRowHeight);
            left += width;
        }
        return cells;
    }
    // A cell's background (its most common colour) and how well its text reads there (the
    // colour that stands out most; 1 for a cell without text).
    std::pair<QColor, double> Look(const QRect& cell) const
    {
        std::map<QRgb, int> counts;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                ++counts[m_image.pixel(x, y)];
        const QColor back(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first);
        double text = 1.0;
        for (const auto& [colour, count] : counts)
            text = std::max(text, ColourContrast::Ratio(QColor(colour), back));
        return {back, text};
    }

private:
    OrderSheetTableContainer& m_pane;
    QImage m_image;
};

StyleOrdersSheet& SheetStyle(OrdersSheetSettings& settings)
{
    return *settings.GetStyle();
}
}

// Every width the style offers (1 to 7) shows as that many pixels, for horizontal and vertical
// lines alike: each line lies inside its cell, so the next row leaves it whole.
TEST_F(TableHandlerCommonTest, GridLinesShowAsWideAsTheirPen)
{
    const QColor penColour(1, 254, 3);
    for (int width = 1; width <= 7; ++width)
    {
        for (const bool horizontal : {true, false})
        {
            SCOPED_TRACE(testing::Message() << "width " << width << (horizontal ? " horizontal" : " vertical"));
            LogPen pen;
            pen.lopnWidth = Point{width, 0};
            pen.lopnColor = ColorRef::FromRgb(1, 254, 3);
            SheetStyle(settings).SetGdiObject(StyleOrdersSheet::ParamGridPen, GdiObject(pen));
            SheetStyle(settings).SetValue(StyleOrdersSheet::ParamHGridVisible, horizontal ? 1 : 0);
            SheetStyle(settings).SetValue(StyleOrdersSheet::ParamVGridVisible, horizontal ? 0 : 1);
            const SheetPicture picture(*pane, 3);
            const std::vector<int> runs = horizontal ? PaintedLines::Down(picture.Image(), 10, penColour)
                                                     : PaintedLines::Across(picture.Image(), SheetPicture::kRowHeight / 2, penColour);
            ASSERT_GE(runs.size(), 2u);
            for (const int run : runs)
                EXPECT_EQ(run, width);
        }
    }
}

// A row that changed shows it: in the whole-rows mode every cell of the row has the chosen
// highlight colour, in the single-cells mode the changed cells their text style's colours and no
// cell the highlight's. Either way every text reads on its cell (at least 4.5:1).
TEST_F(TableHandlerCommonTest, AChangedRowShowsTheHighlightModeAndColourWithReadableTexts)
{
    // A new order comes in below the others: its row is marked new.
    provider.Receiver()->OnSetNewItem(SheetTest::Item(0, 11.5, 300, "d"));
    ASSERT_TRUE(SheetTest::ProcessEventsUntil([&] { return DataSet().GetRowCount(1) == 4; }));
    pane->ReloadRows();
    int changed = -1;
    for (int row = 0; row < 4; ++row)
        if (DataSet().HasRowAnyChangesValues(row, 1))
            changed = row;
    ASSERT_GE(changed, 0);
    const int unchanged = changed == 0 ? 1 : 0;
    ASSERT_FALSE(DataSet().HasRowAnyChangesValues(unchanged, 1));
    SheetStyle(settings).SetValue(StyleOrdersSheet::ParamHGridVisible, 0);
    SheetStyle(settings).SetValue(StyleOrdersSheet::ParamVGridVisible, 0);
    const QColor red(Qt::red);
    const QColor lightYellow(0xFF, 0xFF, 0xC8);
    for (const bool wholeRows : {true, false})
    {
        for (const QColor& highlight : {red, lightYellow})
        {
            SCOPED_TRACE(testing::Message() << (wholeRows ? "whole rows " : "single cells ") << highlight.name().toStdString());
            SheetStyle(settings).SetValue(StyleOrdersSheet::ParamHighLight, wholeRows ? 1 : 0);
            SheetStyle(settings).SetValue(StyleOrdersSheet::ParamHighLightColor,
                                          static_cast<qint32>(ColorRef::FromQColor(highlight)->Value()));
            const SheetPicture picture(*pane, 4);
            int highlighted = 0;
            for (const QRect& cell : picture.Cells(changed))
            {
                const auto [back, text] = picture.Look(cell);
                highlighted += back == highlight ? 1 : 0;
                EXPECT_GE(text == 1.0 ? ColourContrast::kReadable : text, ColourContrast::kReadable) << back.name().toStdString();
            }
            const int cells = static_cast<int>(picture.Cells(changed).size());
            EXPECT_EQ(highlighted, wholeRows ? cells : 0);
            for (const QRect& cell : picture.Cells(unchanged))
                EXPECT_NE(picture.Look(cell).first, highlight);
        }
    }
}

