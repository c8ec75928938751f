// The data objects behind the statistics grids: their fixed rows, their texts and their style cache.

#include "StatisticsUiFixture.h"

#include "platform/toolkit/TableCtrl.h"
#include "sessionstats/ui/HighestGridObject.h"
#include "sessionstats/ui/IGridLineManager.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "sessionstats/ui/SummaryGridObject.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
// Each test starts with four empty top-ten containers, filled by the test through Update.
class StatisticsGridObjectsTest : public testing::Test, public StatisticsUiFixture
{
protected:
    std::array<AssetStatisticsContainer, 4> highest;
};
}

// Slot 2 is fed PKOBP (index 0) and PZU (index 1), so PZU's row shows price 101.00 and 51
// transactions, as MakeList gives index 1.
TEST_F(StatisticsGridObjectsTest, TopTenGridsAlwaysHaveTenRowsFilledFromTheSlots)
{
    TableCtrl grid;
    for (int column = 0; column < 6; ++column)
        grid.InsertHeaderItem(column, QString(), 200);
    HighestGridObject object(*module);
    object.Initialise(&grid, 2, highest[2]);
    // All ten rows exist straight after Initialise, before the container holds any instrument.
    EXPECT_EQ(grid.GetItemCount(), 10);

    highest[2].Update(MakeList({QStringLiteral("PKOBP"), QStringLiteral("PZU")}), 1);
    object.RefreshTexts();
    EXPECT_EQ(object.Row(1).texts[0], QStringLiteral("PZU"));
    EXPECT_EQ(object.Row(1).texts[2], QStringLiteral("101.00"));
    EXPECT_EQ(object.Row(1).texts[5], QStringLiteral("51"));
    // Only two instruments were given, so row 2 and the rows below it stay blank rather than being
    // removed.
    EXPECT_TRUE(object.Row(2).texts[0].isEmpty());

    // Sorted by name, the row order follows the names, not the provider's order.
    object.SortBy(0);
    object.RefreshTexts();
    // PZU comes ahead of PKOBP, the reverse of alphabetical order, so the sort on column 0 decides
    // the order and not the list order.
    EXPECT_EQ(object.Row(0).texts[0], QStringLiteral("PZU"));
    // A column of -1 brings back the order in which the container lists the instruments.
    object.SortBy(-1);
    object.RefreshTexts();
    EXPECT_EQ(object.Row(0).texts[0], QStringLiteral("PKOBP"));
}

// The summary splits its twelve rows into two blocks of six, each led by a header row, and each
// block shows two of the four containers side by side.
TEST_F(StatisticsGridObjectsTest, TheSummaryHasTwelveRowsWithItsHeadersAtZeroAndSix)
{
    TableCtrl grid;
    for (int column = 0; column < 7; ++column)
        grid.InsertHeaderItem(column, QString(), 200);
    SummaryGridObject summary(*module);
    summary.Initialise(&grid, highest);
    ASSERT_EQ(grid.GetItemCount(), 12);
    for (int row = 0; row < 12; ++row)
        EXPECT_EQ(summary.Row(row).IsHeader(), row == 0 || row == 6) << row;
    EXPECT_EQ(summary.Row(0).GetColumnText(0), QStringLiteral("Wzrosty"));
    EXPECT_EQ(summary.Row(6).GetColumnText(3), QStringLiteral("Transakcje"));
    // Header cells and data cells are aligned differently: a header is centred, while in a data
    // row column 3 is left-aligned and column 4 is right-aligned.
    EXPECT_EQ(summary.Row(6).GetAlignment(2), SummaryGridRowBase::kCentre);
    EXPECT_EQ(summary.Row(1).GetAlignment(3), SummaryGridRowBase::kLeft);
    EXPECT_EQ(summary.Row(1).GetAlignment(4), SummaryGridRowBase::kRight);

    // Column 4 is the turnover above, the transactions below.
    for (int kind = 0; kind < 4; ++kind)
        highest[kind].Update(MakeList({QStringLiteral("K%1").arg(kind)}), 1);
    summary.Update();
    EXPECT_EQ(summary.Row(1).GetColumnText(0), QStringLiteral("K0"));
    EXPECT_EQ(summary.Row(1).GetColumnText(3), QStringLiteral("K2"));
    // All four containers share a turnover of 1000, so this only checks that column 4 holds the
    // turnover in the upper block.
    EXPECT_EQ(summary.Row(1).GetColumnText(4), QStringLiteral("1000"));
    EXPECT_EQ(summary.Row(7).GetColumnText(0), QStringLiteral("K1"));
    // In the lower block the same column shows the 50 transactions instead.
    EXPECT_EQ(summary.Row(7).GetColumnText(4), QStringLiteral("50"));
    EXPECT_EQ(summary.Row(7).GetColumnText(6), QStringLiteral("100.00"));
    // The grid has columns 0 to 6, so asking for column 7 gives empty text rather than failing.
    EXPECT_TRUE(summary.Row(1).GetDisplayText(7).isEmpty());
    EXPECT_TRUE(summary.Row(2).GetColumnText(0).isEmpty());
}

// The grid object keeps its own copy of the style values, so a change to the module's style shows
// only after SetStale marks that copy out of date.
TEST_F(StatisticsGridObjectsTest, AStyleChangeIsSeenOnlyAfterTheCacheGoesStale)
{
    HighestGridObject object(*module);
    EXPECT_EQ(object.GetGridLineManager().GetGridLineWidth(), 1);
    module->UpdateStyle(StyleBase::kOwnStyleId);
    module->GetOwnStyle()->SetValue(StyleSessionStatistics::ParamGridLineWidth, 5);
    // The module now uses its own style with a width of 5, yet the stale-free cache still reports
    // 1.
    EXPECT_EQ(object.GetGridLineManager().GetGridLineWidth(), 1);
    object.SetStale();
    EXPECT_EQ(object.GetGridLineManager().GetGridLineWidth(), 5);
}

// Row texts are remade from the figures at each RefreshTexts. A narrow column shortens them, and a
// wide column gives the full text back.
TEST_F(StatisticsGridObjectsTest, TextsFollowTheColumnWidthAndTheFiguresOfUnchangedRows)
{
    TableCtrl grid;
    for (int column = 0; column < 6; ++column)
        grid.InsertHeaderItem(column, QString(), 200);
    HighestGridObject object(*module);
    object.Initialise(&grid, 2, highest[2]);
    highest[2].Update(MakeList({QStringLiteral("PKOBP"), QStringLiteral("PZU")}), 1);
    object.RefreshTexts();
    const QString wide = object.Row(1).texts[2];
    ASSERT_EQ(wide, QStringLiteral("101.00"));

    // The same figures in a column too narrow for them, and wide again.
    grid.UpdateColumnWidths(2, 12);
    object.RefreshTexts();
    EXPECT_NE(object.Row(1).texts[2], wide);
    grid.UpdateColumnWidths(2, 200);
    object.RefreshTexts();
    EXPECT_EQ(object.Row(1).texts[2], wide);

    // Other instruments in the slots at the same width.
    highest[2].Update(MakeList({QStringLiteral("CDR")}), 2);
    object.RefreshTexts();
    EXPECT_EQ(object.Row(0).texts[0], QStringLiteral("CDR"));
    EXPECT_TRUE(object.Row(1).texts[2].isEmpty());
}
