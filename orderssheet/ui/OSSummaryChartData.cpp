/*
 * Turns the two sides' summaries into the chart's twelve signed shares. Figures derives each
 * side's count, value and average, both for all orders and for real orders. Share divides each of
 * the three groups of four figures by one common divisor and caps the group at kLargest. Compute's
 * fill lambda copies each series' shares, positive for supply and negative for demand, and keeps
 * the previous points for a series whose raw figures are all zero.
 */
#include "orderssheet/ui/OSSummaryChartData.h"

#include <algorithm>
#include <cmath>

namespace
{
struct Side
{
    double count = 0;
    double value = 0;
    double average = 0;
    double realCount = 0;
    double realValue = 0;
    double realAverage = 0;
};

Side Figures(const OSSummaryValues& summary)
{
    Side side;
    side.count = summary.orderCount;
    side.value = summary.totalValue;
    side.realCount = summary.count;
    side.realValue = summary.value;
    // A side with no orders averages 0 instead of dividing by zero.
    side.average = side.count != 0 ? side.value / side.count : 0;
    side.realAverage = side.realCount != 0 ? side.realValue / side.realCount : 0;
    return side;
}

// Divides the four by the divisor (all 0 when it is 0), then scales them to at most 0.9.
void Share(std::array<double*, 4> group, double divisor)
{
    // Example: with supply 10 orders and demand 0, the divisor is 10, so the shares are 1.0 and 0.
    // The largest exceeds 0.9, so every member is multiplied by 0.9/1.0, giving 0.9 and 0.
    double largest = 0;
    for (double* member : group)
    {
        *member = divisor != 0 ? *member / divisor : 0;
        largest = std::max(largest, std::fabs(*member));
    }
    if (largest > OSSummaryChartData::kLargest)
    {
        for (double* member : group)
            *member *= OSSummaryChartData::kLargest / largest;
    }
}

const char* const kTooltips[OSSummaryChartData::kPointCount][OSSummaryChartData::kSeriesCount] = {
    {"Podaż - liczba zleceń:\n%1", "Popyt - liczba zleceń:\n%1", "Podaż realna - liczba zleceń:\n%1",
     "Popyt realny - liczba zleceń:\n%1"},
    {"Wartość podaży:\n%1", "Wartość popytu:\n%1", "Wartość podaży realnej:\n%1", "Wartość popytu realnego:\n%1"},
    {"Podaż - średnia wartość zlecenia:\n%1", "Popyt - średnia wartość zlecenia:\n%1",
     "Podaż realna - średnia wartość zlecenia:\n%1", "Popyt realny - średnia wartość zlecenia:\n%1"},
};
}

OSSummaryChartData OSSummaryChartData::Compute(const OSSummaryValues& supplySummary, const OSSummaryValues& demandSummary,
                                               const OSSummaryChartData& previous)
{
    const Side supplyRaw = Figures(supplySummary);
    const Side demandRaw = Figures(demandSummary);
    Side supply = supplyRaw;
    Side demand = demandRaw;
    // Counts and values are shared against the two sides' totals of all orders, so the real
    // figures come out as parts of the same whole.
    Share({&supply.count, &supply.realCount, &demand.count, &demand.realCount}, supplyRaw.count + demandRaw.count);
    Share({&supply.value, &supply.realValue, &demand.value, &demand.realValue}, supplyRaw.value + demandRaw.value);
    // Each side contributes its larger average. Example: supply averages 40 and 60 with demand
    // averages 30 and 20 give a divisor of 60 + 30 = 90.
    Share({&supply.average, &supply.realAverage, &demand.average, &demand.realAverage},
          std::max(supplyRaw.average, supplyRaw.realAverage) + std::max(demandRaw.average, demandRaw.realAverage));

    OSSummaryChartData data;
    auto fill = [&data, &previous](int series, const Side& shares, const Side& raw, bool real, double sign) {
        SeriesPoints& points = data.m_series[std::size_t(series)];
        points.raw = real ? std::array<double, kPointCount>{raw.realCount, raw.realValue, raw.realAverage}
                          : std::array<double, kPointCount>{raw.count, raw.value, raw.average};
        // Only when all three raw figures are 0 is the previous series copied whole, its raw
        // figures included.
        if (std::all_of(points.raw.begin(), points.raw.end(), [](double figure) { return figure == 0; }))
        {
            points = previous.m_series[std::size_t(series)];
            return;
        }
        const std::array<double, kPointCount> drawn =
            real ? std::array<double, kPointCount>{shares.realCount, shares.realValue, shares.realAverage}
                 : std::array<double, kPointCount>{shares.count, shares.value, shares.average};
        for (int point = 0; point < kPointCount; ++point)
            points.shares[std::size_t(point)] = sign * drawn[std::size_t(point)];
    };
    fill(SupplyBars, supply, supplyRaw, false, 1.0);
    fill(DemandBars, demand, demandRaw, false, -1.0);
    fill(SupplyLine, supply, supplyRaw, true, 1.0);
    fill(DemandLine, demand, demandRaw, true, -1.0);
    return data;
}

OSSummaryChartData OSSummaryChartData::Compute(const OSSummaryValues& supply, const OSSummaryValues& demand)
{
    return Compute(supply, demand, OSSummaryChartData());
}

QString OSSummaryChartData::TooltipText(int series, int point, const QString& number)
{
    // Out-of-range indices give an empty string instead of reading past the table.
    if (series < 0 || series >= kSeriesCount || point < 0 || point >= kPointCount)
        return {};
    // The table is indexed by point first and series second.
    return QString::fromUtf8(kTooltips[point][series]).arg(number);
}
