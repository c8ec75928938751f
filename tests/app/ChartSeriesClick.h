#pragma once
// Selects a chart series as a user does, by a click on it where no other series of its panel
// runs close by (a click near two series could select either). Main thread only.

class ChartWindow;
struct ChartSeries;

namespace ChartSeriesClick
{
// Fails the test when the series runs close to another on every bar shown.
void ClickAlone(ChartWindow& chart, const ChartSeries& series);
}
