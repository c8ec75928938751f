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

    // The price series at the feed's next second.
    ChartAlertArguments::SeriesValues Price(double value)
    {
        const OleDate time(QDate(2026, 12, 10), QTime(10, 0, 0).addSecs(m_seconds++));
        return {{1, ChartAlertArguments::SeriesValue{value, 2, time}}};
    }

    // The price series of a chart of KLV, with an alert above 150 that shows its popup.
    AlertExprArgDesc ChartWithAlert(std::uint32_t& request)
    {
        request = charts.NewRequest(0);
        charts.Publish(request, Price(100.0));
        const AlertExprArgDesc argument = charts.Describe(request, 1, QStringLiteral("KLV"), QStringLiteral("KLV"));
        auto alert = NewAlert(QStringLiteral("wykres"));
        alert->BuySide().SetSideEnabled(true);
        AddExpr(alert->BuySide(), argument, eCmpGreater, 150);
        alert->SetAssociatedArg(argument);
        alert->Properties().SetWindow(true);
        module.AddAlert(alert);
        return argument;
    }

    // Returns once the worker has handled everything delivered before: a probe alert fired.
    void Settle()
    {
        static std::uint32_t probes = 0;
        const QString name = QStringLiteral("próba %1").arg(++probes);
        AddTwoSided(name, Arg(100 + probes), 10, -10);
        module.OnUpdateArgValue(Arg(100 + probes), AlertExprArgValue(20.0, 2, OleDate(46000.0)));
        ASSERT_TRUE(generator.WaitFor(name, 1));
        module.WaitForAnnouncements();
    }

    QStringList ChartRows()
    {
        QStringList rows;
        for (std::size_t i = 0; i < module.GetAlertsHistory().GetRowCount(); ++i)
        {
            const auto row = module.GetAlertsHistory().GetRow(i);
            if (row->GetName() == QStringLiteral("wykres"))
                rows << row->GetColumnText(1) + QLatin1Char('|') + row->GetColumnText(2);
        }
        return rows;
    }

    QStringList ChartPopups() const { return mediator.Popups().filter(QStringLiteral("wykres|")); }

    ChartAlertArguments charts{QStringLiteral("Chart"), [this] { return &module; }};

private:
    int m_seconds = 0;
};

// The chart asks for the same instrument's data anew (another interval, a reload): the alert on
// its series is re-bound to the new request and keeps firing under the same texts.
TEST_F(ChartSeriesAlertTest, AnAlertOnAChartSeriesKeepsFiringAfterTheChartRequestsItsDataAgain)
{
    std::uint32_t first = 0;
    const AlertExprArgDesc argument = ChartWithAlert(first);
    ASSERT_TRUE(argument.IsValid());
    EXPECT_GT(charts.UsageCount(argument), 0);
    charts.Publish(first, Price(160.0));
    ASSERT_TRUE(generator.WaitFor(QStringLiteral("wykres"), 1));

    const std::uint32_t second = charts.NewRequest(first);
    ASSERT_TRUE(mediator.WaitForPosts(1));
    EXPECT_TRUE(module.ProcessChangeRequests(AlertModule::kChangeRequestMessage));
    AlertExprArgDesc moved = argument;
    moved.SetSeriesBasedArgumentSourceID(second, 1);
    EXPECT_EQ(charts.UsageCount(argument), 0);
    EXPECT_GT(charts.UsageCount(moved), 0);

    charts.Publish(second, Price(100.0));
    // Tested before the next value, which would otherwise stand for both.
    Settle();
    charts.Publish(second, Price(200.0));
    ASSERT_TRUE(generator.WaitFor(QStringLiteral("wykres"), 2));
    Settle();
    EXPECT_EQ(ChartRows(), (QStringList{QStringLiteral("Wykres: KLV|200.00"), QStringLiteral("Wykres: KLV|160.00")}));
    EXPECT_EQ(ChartPopups(), (QStringList{QStringLiteral("wykres|Wykres: KLV|160.00|1|0"),
                                          QStringLiteral("wykres|Wykres: KLV|200.00|1|0")}));
}

// The chart moves to another instrument and ends its request: the alert, whose texts name the
// instrument it was dragged from, loses the operand and hears nothing of the new instrument.
TEST_F(ChartSeriesAlertTest, AnAlertOnAChartSeriesStopsWhenTheChartShowsAnotherInstrument)
{
    std::uint32_t first = 0;
    const AlertExprArgDesc argument = ChartWithAlert(first);
    charts.Publish(first, Price(160.0));
    ASSERT_TRUE(generator.WaitFor(QStringLiteral("wykres"), 1));

    charts.EndRequest(first);
    const std::uint32_t second = charts.NewRequest(0);
    for (const double value : {100.0, 48.18, 300.0})
    {
        charts.Publish(second, Price(value));
        Settle();
    }

    EXPECT_EQ(charts.UsageCount(argument), 0);
    EXPECT_EQ(generator.Count(QStringLiteral("wykres")), 1u);
    EXPECT_EQ(ChartRows(), QStringList{QStringLiteral("Wykres: KLV|160.00")});
    EXPECT_EQ(ChartPopups(), QStringList{QStringLiteral("wykres|Wykres: KLV|160.00|1|0")});
}

}
