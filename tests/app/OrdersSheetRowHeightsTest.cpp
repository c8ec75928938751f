// Each row of a sheet's tables is as tall as the fonts of its own cells: a column's, an order
// row's or the current-value row's font grown makes those rows taller and no others, no glyph
// cut; made smaller or given back, the rows shrink again. The current-value cell under a column
// that changed only its font keeps the current-value row's colours, through a window file and a
// theme load.

#include "app/ApplicationStylesQ4Classic.h"
#include "orderssheet/engine/OrdersSheetAssetInstance.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "orderssheet/ui/OrderSheetTableContainer.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "orderssheet/ui/TableHandlerCommon.h"
#include "orderssheet/ui/TableHandlerRowCurrValue.h"
#include "platform/base/ColorRef.h"
#include "platform/base/SafeAutoLock.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"
#include "tests/app/OrdersSheetWindowFixture.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using namespace OrdersSheetCommandIds;

constexpr int kCursorColumn = 2;  // "Wolumen" in the orders mode
constexpr int kCursorRow = 2;
constexpr int kPriceRowKind = 4;
constexpr int kMinRowHeight = TableHandlerCommon::kMinRowHeight;
const QColor kUnpainted(Qt::magenta);

struct Target
{
    const char* name;
    int kind;
    std::uint32_t larger;
    std::uint32_t smaller;
    std::uint32_t restoreFont;
    std::uint32_t restoreAll;  // "Przywróć" of the target's kind
};

const Target kTargets[] = {
    {"column", OrderSheetMainDlg::kCursorColumnKind, ID_COLUMN_FONT_LARGER, ID_COLUMN_FONT_SMALLER,
     ID_COLUMN_FONT_RESTORE, ID_RESTORE_COLUMNS},
    {"order row", OrderSheetMainDlg::kCursorRowKind, ID_ROW_FONT_LARGER, ID_ROW_FONT_SMALLER, ID_ROW_FONT_RESTORE,
     ID_RESTORE_ORDER_ROWS},
    {"price row", kPriceRowKind, ID_CURR_VALUE_FONT_LARGER, ID_CURR_VALUE_FONT_SMALLER, ID_CURR_VALUE_FONT_RESTORE,
     ID_RESTORE_CURR_VALUE_ROW},
};

struct Heights
{
    std::vector<int> supply;  // the data rows, without the free space above them
    std::vector<int> demand;
    int price = 0;
};

// A row as its table paints it, in a band with room above and below it.
struct PaintedRow
{
    QImage image;
    QRect row;

    // Painted pixels outside the row: a glyph taller than its row.
    int PixelsOutside() const
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
        {
            if (y >= row.top() && y <= row.bottom())
                continue;
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) != kUnpainted ? 1 : 0;
        }
        return count;
    }

    // The cell of the table column, within the row.
    QImage Cell(const TableCtrl& table, int column) const
    {
        int left = 0;
        for (int pos = 0; pos < table.GetColumnCount() && table.GetColumnId(pos) != column; ++pos)
            left += std::max(0, table.GetColumnWidth(table.GetColumnId(pos)));
        return image.copy(left, row.top(), table.GetColumnWidth(column), row.height());
    }
};

PaintedRow Paint(TableHandlerCommon& handler, const TableCtrl& table, int row)
{
    constexpr int kRoom = 60;
    const int height = table.GetItemHeight(row);
    // Wider than the columns, so that no cell of ours is the last one, which reaches to the stripe.
    PaintedRow painted{QImage(table.GetTotalColumnsWidth() + 100, height + 2 * kRoom, QImage::Format_RGB32),
                       QRect(0, kRoom, table.GetTotalColumnsWidth() + 100, height)};
    painted.image.fill(kUnpainted);
    QPainter painter(&painted.image);
    handler.DrawCell(painter, row, painted.row);
    // The pass ends elsewhere: the cursor's frame is no part of the row.
    QImage elsewhere(1, 1, QImage::Format_RGB32);
    QPainter after(&elsewhere);
    handler.OnAfterPaint(after, elsewhere.rect());
    return painted;
}

// The rows of the pixels that differ from the cell's background: the painted text's height.
int InkHeight(const QImage& cell, const QColor& background)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < cell.height(); ++y)
    {
        // Clear of the grid lines at the cell's edges.
        for (int x = 2; x < cell.width() - 2; ++x)
        {
            if (cell.pixelColor(x, y) != background && y < cell.height() - 1)
            {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

QColor ColourOf(const StyleBase& style, int parameter)
{
    return ColorRef(quint32(style.GetValue(parameter))).ToQColor(Qt::black);
}

QFont FontOf(const StyleBase& style)
{
    return style.GetGdiObject(StyleTextField::ParamFont).Font()->ToQFont();
}

// The height a row takes for a cell in the style's font.
int RowHeightFor(const StyleBase& style)
{
    return std::max(kMinRowHeight, QFontMetrics(FontOf(style)).height() + 2);
}

class OrdersSheetRowHeightsTest : public OrdersSheetWindowTest
{
protected:
    // The themes loaded changed the container's styles.
    ~OrdersSheetRowHeightsTest() override { StylesContainer::Release(); }

    void Open(const char* theme)
    {
        LoadTheme(theme);
        window = OpenOn(asset);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return HasCursorRow(); }, 10000));
        ASSERT_NO_FATAL_FAILURE(Focus());
    }

    static void LoadTheme(const char* name)
    {
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QString::fromUtf8(name));
    }

    bool HasCursorRow() const { return Demand().Table().GetItemCount() > kCursorRow; }

    // The window is the active and the current sheet, its cursor on the demand's "Wolumen" cell.
    void Focus()
    {
        window->ForceActivate();
        sheets->SetCurrentWindow(window);
        ASSERT_TRUE(Demand().SetCursorCell(kCursorColumn, kCursorRow));
    }

    void Execute(std::uint32_t id, int times = 1)
    {
        for (int step = 0; step < times; ++step)
            ASSERT_TRUE(sheets->GetSheetCmdTarget()->ExecuteCommand(id)) << id;
    }

    // Held, the book does not change: the rows stay the same orders.
    SafeCriticalSection& BookLock() const { return Demand().GetDataSet()->GetInstance()->GetLock(); }

    OSComplexPaneContainer& Complex() const { return window->Panes().ComplexPane(); }
    OrderSheetTableContainer& Demand() const { return window->Panes().SecondPane(); }
    int CursorRow() const { return Demand().GetHandler().GetCursorRow(); }

    Heights Measure() const
    {
        Heights heights;
        const TableCtrl& supply = Complex().Table();
        for (int row = 1; row < supply.GetItemCount(); ++row)
            heights.supply.push_back(supply.GetItemHeight(row));
        const TableCtrl& demand = Demand().Table();
        for (int row = 0; row < demand.GetItemCount(); ++row)
            heights.demand.push_back(demand.GetItemHeight(row));
        heights.price = Complex().RowTable().GetItemHeight(0);
        return heights;
    }

    std::shared_ptr<StyleBase> TargetStyle(const Target& target) const
    {
        switch (target.kind)
        {
        case OrderSheetMainDlg::kCursorColumnKind: return window->GetCursorColumnStyle();
        case OrderSheetMainDlg::kCursorRowKind: return window->GetCursorRowStyle();
        default: return window->GetRowKindStyle(kPriceRowKind);
        }
    }

    // The rows whose cells take the target's font are as tall as it asks, the others as they
    // were; the scroll range and the current-value row's place follow.
    void ExpectHeights(const Target& target, const Heights& before, const std::string& step)
    {
        SCOPED_TRACE(std::string(target.name) + ", " + step);
        const int tall = RowHeightFor(*TargetStyle(target));
        const Heights now = Measure();
        ASSERT_EQ(now.supply.size(), before.supply.size());
        ASSERT_EQ(now.demand.size(), before.demand.size());
        const bool column = target.kind == OrderSheetMainDlg::kCursorColumnKind;
        for (std::size_t row = 0; row < now.supply.size(); ++row)
            EXPECT_EQ(now.supply[row], column ? std::max(before.supply[row], tall) : before.supply[row]) << "supply " << row;
        for (std::size_t row = 0; row < now.demand.size(); ++row)
        {
            const bool own = column || (target.kind == OrderSheetMainDlg::kCursorRowKind && int(row) == CursorRow());
            EXPECT_EQ(now.demand[row], own ? std::max(before.demand[row], tall) : before.demand[row]) << "demand " << row;
        }
        const bool price = column || target.kind == kPriceRowKind;
        EXPECT_EQ(now.price, price ? std::max(before.price, tall) : before.price) << "price row";

        EXPECT_EQ(Demand().Table().GetAllItemsHeight(), std::accumulate(now.demand.begin(), now.demand.end(), 0));
        EXPECT_EQ(Complex().RowTable().height(), now.price) << "the current-value row's table";
        EXPECT_EQ(Complex().Table().geometry().bottom() + 1, Complex().RowTable().geometry().top());
    }

    // The rows that take the target's font, painted: no glyph outside its row.
    void ExpectNoGlyphCut(const Target& target, const std::string& step)
    {
        SCOPED_TRACE(std::string(target.name) + ", " + step);
        const PaintedRow data = Paint(Demand().GetHandler(), Demand().Table(), CursorRow());
        EXPECT_EQ(data.PixelsOutside(), 0) << "the cursor row";
        const PaintedRow price = Paint(Complex().RowHandler(), Complex().RowTable(), 0);
        EXPECT_EQ(price.PixelsOutside(), 0) << "the current-value row";
    }

    QPointer<OrderSheetMainDlg> window;
};

class OrdersSheetRowHeightsModeTest : public OrdersSheetRowHeightsTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(OrdersSheetRowHeightsModeTest, RowsAreAsTallAsTheFontsOfTheirOwnCells)
{
    ASSERT_NO_FATAL_FAILURE(Open("Czarny"));
    if (GetParam() == OrdersSheetTableSettings::kOffersMode)
    {
        Execute(ID_SHEET_MODE);
        ASSERT_EQ(window->GetSettings().GetTableSettings().GetMode(), OrdersSheetTableSettings::kOffersMode);
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return HasCursorRow(); }, 10000));
        ASSERT_NO_FATAL_FAILURE(Focus());
    }
    for (const Target& target : kTargets)
    {
        SafeAutoLock book(BookLock(), "test", "test");
        const Heights before = Measure();
        Execute(target.larger, 12);
        ExpectHeights(target, before, "grown twelve times");
        ExpectNoGlyphCut(target, "grown twelve times");
        Execute(target.smaller, 6);
        ExpectHeights(target, before, "then made smaller six times");
        ExpectNoGlyphCut(target, "then made smaller six times");
        Execute(target.restoreFont);
        EXPECT_EQ(Measure().demand, before.demand) << target.name << ", font given back";
        EXPECT_EQ(Measure().supply, before.supply) << target.name << ", font given back";
        EXPECT_EQ(Measure().price, before.price) << target.name << ", font given back";

        Execute(target.larger, 4);
        ExpectHeights(target, before, "grown four times");
        Execute(target.restoreAll);
        EXPECT_EQ(Measure().demand, before.demand) << target.name << ", restored";
        EXPECT_EQ(Measure().supply, before.supply) << target.name << ", restored";
        EXPECT_EQ(Measure().price, before.price) << target.name << ", restored";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, OrdersSheetRowHeightsModeTest,
                         ::testing::Values(OrdersSheetTableSettings::kOrdersMode, OrdersSheetTableSettings::kOffersMode),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == OrdersSheetTableSettings::kOrdersMode ? "Orders" : "Offers");
                         });

struct Theme
{
    const char* name;
    const char* nextName;
};

std::ostream& operator<<(std::ostream& out, const Theme& theme)
{
    return out << theme.name;
}

class OrdersSheetRowHeightsThemeTest : public OrdersSheetRowHeightsTest, public ::testing::WithParamInterface<Theme>
{
protected:
    // The column's cell in the current-value row shows the row's background; the cursor cell
    // the background of its row and the column's grown font.
    void ExpectCellsPainted(const std::string& step)
    {
        SCOPED_TRACE(step);
        SafeAutoLock book(BookLock(), "test", "test");
        const std::shared_ptr<StyleOrdersSheet> sheet = window->GetSettings().GetStyle();
        const auto current = sheet->GetRelatedStyle(StyleOrdersSheet::RelationCurrValueRow);
        const QImage priceCell =
            Paint(Complex().RowHandler(), Complex().RowTable(), 0).Cell(Complex().RowTable(), kCursorColumn);
        const QColor priceBackground = ColourOf(*current, StyleTextField::ParamBkColor);
        EXPECT_EQ(priceCell.pixelColor(4, priceCell.height() / 2), priceBackground)
            << "the current-value cell: " << priceCell.pixelColor(4, priceCell.height() / 2).name().toStdString();

        const std::shared_ptr<StyleBase> column = window->GetCursorColumnStyle();
        const PaintedRow data = Paint(Demand().GetHandler(), Demand().Table(), CursorRow());
        EXPECT_EQ(data.PixelsOutside(), 0);
        const QImage cell = data.Cell(Demand().Table(), kCursorColumn);
        // Row 2 of column 2: even by rows and by columns, painted by the rows' style 0.
        ASSERT_EQ(CursorRow(), kCursorRow);
        const auto rows = sheet->GetRelatedStyle(StyleOrdersSheet::RelationOddRow);
        const QColor background = ColourOf(*rows, StyleTextField::ParamBkColor);
        EXPECT_EQ(cell.pixelColor(4, 1), background) << "the cursor cell";
        const QString text = Demand().GetHandler().CellText(CursorRow(), window->GetSettings().GetTableSettings()
                                                                              .GetColumnForDisplayPos(1, kCursorColumn)
                                                                              .kind,
                                                            cell.width(), FontOf(*column));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_NEAR(InkHeight(cell, background), QFontMetrics(FontOf(*column)).tightBoundingRect(text).height(), 3)
            << "the column's font: " << text.toStdString();
        EXPECT_EQ(Demand().Table().GetItemHeight(CursorRow()), RowHeightFor(*column));
        EXPECT_EQ(Complex().RowTable().GetItemHeight(0), RowHeightFor(*column));
    }
};

TEST_P(OrdersSheetRowHeightsThemeTest, TheCurrentValueCellUnderAColumnsOwnFontKeepsTheRowsColours)
{
    ASSERT_NO_FATAL_FAILURE(Open(GetParam().name));
    Execute(ID_COLUMN_FONT_LARGER, 4);
    ExpectCellsPainted(GetParam().name);

    const QString path = home.Path() + QStringLiteral("/arkusz.q4sOS");
    ASSERT_TRUE(sheets->SaveWindowToFile(window, path, 0, false));
    ASSERT_TRUE(sheets->OpenWindowFromFile(panel, path, false));
    ASSERT_TRUE(window.isNull());
    window = sheets->GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return HasRows(*window) && HasCursorRow(); }, 10000));
    ASSERT_NO_FATAL_FAILURE(Focus());
    ExpectCellsPainted("reopened");

    LoadTheme(GetParam().nextName);
    ExpectCellsPainted(std::string("in ") + GetParam().nextName);
}

INSTANTIATE_TEST_SUITE_P(Themes, OrdersSheetRowHeightsThemeTest,
                         ::testing::Values(Theme{"Czarny", "Jasny"}, Theme{"Jasny", "Czarny"}),
                         [](const ::testing::TestParamInfo<Theme>& info) { return std::string(info.param.name); });
}
