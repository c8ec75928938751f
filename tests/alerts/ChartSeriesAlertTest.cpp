#include "AlertsFixture.h"

#include "modulelibs/chart/ChartAlertArguments.h"

namespace
{

// The module with the chart library's real source of series arguments beside the fake one.
class ChartSeriesAlertTest : public AlertsFixture
{
protected:
    ChartSeriesAlertTest() { mediator.sources[QStringLiteral("Chart")] = &charts; }
    ~ChartSeriesAlertTest() override { mediator.sources.erase(QStringLiteral("Chart")); }

    ChartAlertArguments charts{QStringLiteral("Chart"), [this] { return &module; }};
};

// The chart asks for its data anew (another instrument or interval): the alert on its series is
// re-bound to the new request and keeps firing on the values delivered under it.
TEST_F(ChartSeriesAlertTest, AnAlertOnAChartSeriesKeepsFiringAfterTheChartRequestsItsDataAgain)
{
    const std::uint32_t first = charts.NewRequest(0);
    charts.Publish(first, {{1, ChartAlertArguments::SeriesValue{100.0, 2}}});
    const AlertExprArgDesc argument = charts.Describe(first, 1, QStringLiteral("KLV"), QStringLiteral("KLV"));
    ASSERT_TRUE(argument.IsValid());
    AddTwoSided(QStringLiteral("wykres"), argument, 150, 50);
    EXPECT_GT(charts.UsageCount(argument), 0);

    const std::uint32_t second = charts.NewRequest(first);
    ASSERT_TRUE(mediator.WaitForPosts(1));
    EXPECT_TRUE(module.ProcessChangeRequests(AlertModule::kChangeRequestMessage));
    AlertExprArgDesc moved = argument;
    moved.SetSeriesBasedArgumentSourceID(second, 1);
    EXPECT_EQ(charts.UsageCount(argument), 0);
    EXPECT_GT(charts.UsageCount(moved), 0);

    charts.Publish(second, {{1, ChartAlertArguments::SeriesValue{200.0, 2}}});
    EXPECT_TRUE(generator.WaitFor(QStringLiteral("wykres"), 1));
}

}
