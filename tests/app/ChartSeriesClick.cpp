/*
 * Selects a series by a real mouse click on the chart. ClickAlone rebuilds the chart's layout and
 * walks back from a few bars before the last, checking every series of the first view at each bar.
 * It clicks only at a bar where no other series' value, or high-low span, lies within 12 pixels of
 * the target's y. ClickCandleBodies first zooms in through execute until the bars are wide enough,
 * then hands the document's first series to ClickAlone.
 */
#include "tests/app/ChartSeriesClick.h"

#include "charts/ui/ChartCommandIds.h"
#include "modulelibs/chart/ChartDocument.h"
#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartWindow.h"

#include <QTest>

#include <gtest/gtest.h>

namespace ChartSeriesClick
{
void ClickAlone(ChartWindow& chart, const ChartSeries& series)
{
    const ChartLayout layout(chart.Document(), chart.Bars(), chart.rect());
    const ChartLayout::ViewArea& prices = layout.Views().front();
    // Maps a series' value at a bar to a pixel y on the scale of the side its axis uses.
    const auto y = [&](const ChartSeries& one, int bar) {
        const ChartLayout::Scale& scale = one.rightAxis ? prices.right : prices.left;
        return layout.ValueY(prices, scale, ChartLayout::SeriesValue(one, chart.Bars(), bar));
    };
    // Starts three bars before the last and stops before the first, so neither edge bar is
    // clicked; when LastBar - 3 is not above FirstBar the loop never runs and the test fails
    // below.
    for (int bar = layout.LastBar() - 3; bar > layout.FirstBar(); --bar)
    {
        const double at = y(series, bar);
        bool alone = true;
        for (const ChartSeries* other : chart.Document().SeriesOfView(prices.viewId))
        {
            // Types 2 and 3 are checked over the bar's whole high-low span, widened by 12 pixels
            // each side; other types give a single y with the same margin.
            const bool candle = other->chartType == 2 || other->chartType == 3;
            const ChartLayout::Scale& scale = other->rightAxis ? prices.right : prices.left;
            const double top = candle ? layout.ValueY(prices, scale, chart.Bars().At(bar).high) : y(*other, bar);
            const double bottom = candle ? layout.ValueY(prices, scale, chart.Bars().At(bar).low) : top;
            // The target itself is skipped by id, so only other series can block a bar.
            if (other->id != series.id && at >= top - 12 && at <= bottom + 12)
                alone = false;
        }
        if (!alone)
            continue;
        QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(qRound(layout.BarX(bar)), qRound(at)));
        // On a mismatch this returns from the function with a fatal failure; another selected
        // series means the click landed on something else.
        ASSERT_EQ(chart.Document().selectedSeries, series.id);
        return;
    }
    FAIL() << "no bar where the series runs alone";
}

void ClickCandleBodies(ChartWindow& chart, const std::function<bool(std::uint32_t)>& execute)
{
    // Narrower candles draw no bodies to read.
    constexpr double kBodyBarWidth = 5.0;
    const auto barWidth = [&chart] { return ChartLayout(chart.Document(), chart.Bars(), chart.rect()).BarWidth(); };
    // At most six zoom-ins; the layout is rebuilt on each check so BarWidth reflects the last
    // zoom, and a refused command ends this function with a fatal failure.
    for (int zoom = 0; zoom < 6 && barWidth() < kBodyBarWidth; ++zoom)
        ASSERT_TRUE(execute(ChartCommandIds::ID_ZOOM_IN));
    ASSERT_GE(barWidth(), kBodyBarWidth) << "candles with bodies";
    ClickAlone(chart, chart.Document().series[0]);
}
}
