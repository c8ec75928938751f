#pragma once
// Selects a chart series as a user does, by a click on it where no other series of its panel
// runs close by (a click near two series could select either). Main thread only.

#include <cstdint>
#include <functional>

class ChartWindow;
struct ChartSeries;

namespace ChartSeriesClick
{
// Fails the test when the series runs close to another on every bar shown.
void ClickAlone(ChartWindow& chart, const ChartSeries& series);
// Zooms in as the user does (execute runs the ribbon's command) until the candles of the first
// series have bodies, then clicks that series alone.
void ClickCandleBodies(ChartWindow& chart, const std::function<bool(std::uint32_t)>& execute);
}
