/*
 * Tests OSSummaryChartData, which turns the supply and demand summaries into series of signed,
 * scaled shares, raw values and tooltip texts. Also tests OrdersSheetSummaryChartCtrl, which
 * paints those series in the style's colours and maps a screen point back to a series and point.
 * Supply shares come out positive and demand shares negative. Passing the previous data lets a
 * side that lost its orders keep its last points. The control needs settings before it gives
 * tooltips.
 */
#include "orderssheet/settings/OrdersSheetSettings.h"
#include "orderssheet/ui/OrdersSheetSummaryChartCtrl.h"
#include "tests/support/ui/TestApplication.h"

#include <gtest/gtest.h>

#include <QImage>

namespace
{
using D = OSSummaryChartData;

// Builds a summary from the count and value of all orders and of the real orders.
OSSummaryValues Summary(int count, double value, int realCount, double realValue)
{
    OSSummaryValues summary;
    summary.orderCount = count;
    summary.totalValue = value;
    summary.count = realCount;
    summary.value = realValue;
    return summary;
}

TEST(OSSummaryChartDataTest, NoOrdersGiveZerosWithoutDividing)
{
    // With no orders every divisor is zero, so each share must come out as 0, not NaN.
    const D data = D::Compute({}, {});
    for (int series = 0; series < D::kSeriesCount; ++series)
    {
        for (double share : data.Get(series).shares)
        {
            EXPECT_EQ(share, 0.0);
            EXPECT_FALSE(std::isnan(share));
        }
    }
}

TEST(OSSummaryChartDataTest, SharesSignsAndScaling)
{
    // Supply only: its count share 1.0 is drawn at 0.9.
    const D supplyOnly = D::Compute(Summary(4, 400, 2, 100), {});
    EXPECT_DOUBLE_EQ(supplyOnly.Get(D::SupplyBars).shares[D::CountPoint], 0.9);
    // The line uses the real orders: 2 of 4 is 0.5, scaled by the same 0.9 factor to 0.45.
    EXPECT_DOUBLE_EQ(supplyOnly.Get(D::SupplyLine).shares[D::CountPoint], 0.45);
    EXPECT_DOUBLE_EQ(supplyOnly.Get(D::DemandBars).shares[D::CountPoint], 0.0);

    const D both = D::Compute(Summary(3, 300, 1, 100), Summary(1, 300, 1, 300));
    // Counts: 3 and 1 of 4 (largest 0.75 needs no scaling); demand below the line.
    EXPECT_DOUBLE_EQ(both.Get(D::SupplyBars).shares[D::CountPoint], 0.75);
    EXPECT_DOUBLE_EQ(both.Get(D::DemandBars).shares[D::CountPoint], -0.25);
    // Values: 300 and 300 of 600.
    EXPECT_DOUBLE_EQ(both.Get(D::SupplyBars).shares[D::ValuePoint], 0.5);
    EXPECT_DOUBLE_EQ(both.Get(D::DemandLine).shares[D::ValuePoint], -0.5);
    // Averages: supply 100 (real 100), demand 300 (real 300); divisor 100 + 300.
    EXPECT_DOUBLE_EQ(both.Get(D::SupplyBars).shares[D::AveragePoint], 0.25);
    EXPECT_DOUBLE_EQ(both.Get(D::DemandBars).shares[D::AveragePoint], -0.75);
    // After scaling, no share of any series or point may exceed 0.9 in size.
    for (int series = 0; series < D::kSeriesCount; ++series)
    {
        for (double share : both.Get(series).shares)
            EXPECT_LE(std::fabs(share), 0.9);
    }
    // Raw keeps the unscaled average, 300, beside the share.
    EXPECT_DOUBLE_EQ(both.Get(D::DemandBars).raw[D::AveragePoint], 300);
}

TEST(OSSummaryChartDataTest, ASideThatLostItsOrdersKeepsItsLastPointsWhileTheOtherIsRedrawn)
{
    const D before = D::Compute(Summary(3, 300, 1, 100), Summary(1, 300, 1, 300));
    // With the previous data passed in, the supply side, now without orders, copies its shares and
    // raw values from it.
    const D after = D::Compute(Summary(0, 0, 0, 0), Summary(2, 50, 1, 20), before);
    for (int series : {D::SupplyBars, D::SupplyLine})
    {
        EXPECT_EQ(after.Get(series).shares, before.Get(series).shares) << series;
        EXPECT_EQ(after.Get(series).raw, before.Get(series).raw) << series;
    }
    // Demand, now alone, takes the whole count, a share of 1.0 drawn at -0.9, while raw holds the
    // count 2.
    EXPECT_DOUBLE_EQ(after.Get(D::DemandBars).shares[D::CountPoint], -0.9);
    EXPECT_DOUBLE_EQ(after.Get(D::DemandBars).raw[D::CountPoint], 2);

    // Only the real orders gone: the line keeps its points, the bars follow.
    const D realGone = D::Compute(Summary(5, 500, 0, 0), Summary(2, 50, 1, 20), before);
    EXPECT_EQ(realGone.Get(D::SupplyLine).shares, before.Get(D::SupplyLine).shares);
    EXPECT_DOUBLE_EQ(realGone.Get(D::SupplyBars).raw[D::CountPoint], 5);

    // With nothing drawn before, a side without orders stays at zero.
    const D firstDrawn = D::Compute({}, Summary(2, 50, 1, 20));
    for (double share : firstDrawn.Get(D::SupplyBars).shares)
        EXPECT_EQ(share, 0.0);
}

TEST(OSSummaryChartDataTest, TooltipTexts)
{
    EXPECT_EQ(D::TooltipText(D::SupplyBars, D::CountPoint, QStringLiteral("4")), QStringLiteral("Podaż - liczba zleceń:\n4"));
    EXPECT_EQ(D::TooltipText(D::DemandLine, D::ValuePoint, QStringLiteral("1.50")),
              QStringLiteral("Wartość popytu realnego:\n1.50"));
    EXPECT_EQ(D::TooltipText(D::SupplyLine, D::AveragePoint, QStringLiteral("2")),
              QStringLiteral("Podaż realna - średnia wartość zlecenia:\n2"));
    // A series index past the known ones gives no text.
    EXPECT_TRUE(D::TooltipText(4, 0, QStringLiteral("1")).isEmpty());
}

TEST(OrdersSheetSummaryChartCtrlTest, PaintsStyleColoursAndFindsPoints)
{
    TestApplication::Ensure();
    OrdersSheetSettings settings;
    // 0x00FF00 is pure green whichever end of the value holds red.
    settings.GetStyle()->SetValue(StyleOrdersSheet::ParamChartSellTotalValColor, 0x00FF00);
    OrdersSheetSummaryChartCtrl chart;
    chart.resize(OrdersSheetSummaryChartCtrl::kChartWidth, 200);
    EXPECT_TRUE(chart.TooltipFor(D::SupplyBars, D::CountPoint).isEmpty()) << "no settings, no tooltip";
    chart.SetSettings(&settings);
    // Counts 3 and 1 of 4 put the supply bar's top at 0.75 and the demand bar's at -0.25, so 0.4
    // and -0.2 fall inside the bars.
    chart.Update(Summary(3, 300, 0, 0), Summary(1, 100, 0, 0));

    QImage image(chart.size(), QImage::Format_RGB32);
    chart.render(&image);
    const QPointF supplyBar = OrdersSheetSummaryChartCtrl::PointPosition(chart.size(), D::CountPoint, 0.4);
    EXPECT_EQ(image.pixelColor(supplyBar.toPoint()), QColor(Qt::green)) << "the supply bars in the style's colour";
    const QPointF demandBar = OrdersSheetSummaryChartCtrl::PointPosition(chart.size(), D::CountPoint, -0.2);
    // Under the settings' default style the demand bars are expected in blue.
    EXPECT_EQ(image.pixelColor(demandBar.toPoint()), QColor(Qt::blue));

    const auto hit = chart.HitTest(supplyBar.toPoint());
    ASSERT_TRUE(hit);
    EXPECT_EQ(*hit, std::make_pair(int(D::SupplyBars), int(D::CountPoint)));
    EXPECT_EQ(chart.TooltipFor(hit->first, hit->second), QStringLiteral("Podaż - liczba zleceń:\n3"));
    // 0.85 lies above the 0.75 top of the supply bar, so no point is hit there.
    EXPECT_FALSE(chart.HitTest(OrdersSheetSummaryChartCtrl::PointPosition(chart.size(), D::CountPoint, 0.85).toPoint()));
}
}
