/*
 * Two alerts are registered, one whose argument is a series taken from a chart's value scale and
 * one on a fixed session-statistics argument; the program is then exited and restarted. The test
 * checks that only the chart-series alert is gone, and that it is named once in a single start-up
 * message and in the log. AddAlert puts a one-expression buy-side alert into the shared alert
 * store, ValueScaleArgument probes the chart for a valid argument, DefinedAlertNames reads the
 * names back by id, and MessagesAfterStart starts the program and collects only the message boxes
 * raised after that start. The faked dialogs let the test read message-box texts, and
 * MessagesAfterStart calls Start itself, so it must follow an Exit.
 */
#include "alerts/engine/AlertModule.h"
#include "alerts/engine/BLAlert.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/chart/ChartModuleConsumer.h"
#include "modulelibs/chart/ChartWindow.h"
#include "platform/modules/AlertExprArgDesc.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/app/DailyChart.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"

#include <QCoreApplication>
#include <QStringList>

namespace
{
class IncompleteAlertsAtStartQ4ClassicTest : public ClassicAppFixture
{
protected:
    // An alert whose buy side compares the argument with a constant.
    void AddAlert(const QString& name, const AlertExprArgDesc& argument)
    {
        // The alert is only built against the store here; it joins the defined alerts at the
        // AddAlert call below.
        auto alert = std::make_shared<BLAlert>(Alerts());
        alert->Properties().SetName(name);
        alert->BuySide().SetSideEnabled(true);
        // The expression goes at index 0 of the buy side, which is enabled first so the side is in
        // use.
        SimpleExpr& expression = alert->BuySide().InsertExpression(0);
        expression.SetArgument(SimpleExpr::eLeft, argument);
        expression.SetConstant(SimpleExpr::eRight, ConstArgumentValue(48.13, 2));
        expression.SetCompareOperator(eCmpGreater);
        Alerts().AddAlert(alert);
    }

    // The series of the chart's value scale, as a drag from it gives it to the alert editor.
    static AlertExprArgDesc ValueScaleArgument(const ChartWindow& chart)
    {
        // Scans leftwards at a third of the chart's height, from 2 px inside the right edge across
        // 118 columns; for a width of 800 that is x = 798 down to 681.
        for (int x = chart.width() - 2; x > chart.width() - 120; --x)
        {
            const AlertExprArgDesc argument = chart.ArgumentAt(QPoint(x, chart.height() / 3));
            if (argument.IsValid())
                return argument;
        }
        // An invalid descriptor when no column gives one; the test waits for a valid one before
        // using it.
        return {};
    }

    QStringList DefinedAlertNames() const
    {
        QStringList names;
        // Names come in the order the ids are listed, which the ordered list comparisons rely on.
        for (const std::uint32_t id : Alerts().Alerts().Ids())
            names << Alerts().Alerts().GetAlertStringParam(id, AlertsListManager::eName);
        return names;
    }

    // Starts the program and gives the messages shown once its loop ran.
    QStringList MessagesAfterStart()
    {
        // A failed start comes back as a message, so the test's checks on the message text report
        // it.
        if (!Start())
            return {QStringLiteral("the program did not start")};
        // Boxes from the earlier run are skipped by starting from the count already recorded.
        const std::size_t before = dialogs.MessageBox().Boxes().size();
        // Waits up to 3000 ms for a first new box; if none comes, the result is empty and the size
        // check fails.
        TestApplication::ProcessEventsUntil([&] { return dialogs.MessageBox().Boxes().size() > before; }, 3000);
        // One more pass lets boxes raised right after the first one be collected too.
        QCoreApplication::processEvents();
        QStringList texts;
        for (std::size_t i = before; i < dialogs.MessageBox().Boxes().size(); ++i)
            texts << dialogs.MessageBox().Boxes()[i].text;
        return texts;
    }

    ScopedFakeDialogs dialogs;
};
}

// A chart's series is an alert argument only while the program runs: at the next start its alert
// goes, and the user is told which and why, once, with the start's other findings.
TEST_F(IncompleteAlertsAtStartQ4ClassicTest, AnAlertOnAChartSeriesIsRemovedAtTheNextStartAndTheStartNamesIt)
{
    ASSERT_TRUE(Start());
    // Assumes the chart consumer is a ChartModuleConsumer, since only that type offers
    // DailyChart::Open.
    auto* charts = static_cast<ChartModuleConsumer*>(Mediator().GetConsumerManager()->GetChartConsumer());
    ChartWindow* chart = DailyChart::Open(*charts, *Mediator().GetDefaultProvider(), ActivePanel());
    ASSERT_NE(chart, nullptr);
    // A freshly opened chart may not give an argument yet, so the test waits until its value scale
    // does.
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return ValueScaleArgument(*chart).IsValid(); }));
    const AlertExprArgDesc series = ValueScaleArgument(*chart);
    AddAlert(QStringLiteral("na wykresie"), series);
    // This argument is not tied to a chart, so its alert must outlive the restart and must not be
    // reported.
    AddAlert(QStringLiteral("obrót"),
             AlertExprArgDesc(QStringLiteral("SessionStatistics"), 11, QStringLiteral("obrót"), QString()));
    ASSERT_EQ(DefinedAlertNames(), (QStringList{QStringLiteral("na wykresie"), QStringLiteral("obrót")}));
    // Ends the first run with both alerts defined, so the next start has them to check.
    Exit();

    const QStringList messages = MessagesAfterStart();
    EXPECT_EQ(DefinedAlertNames(), QStringList{QStringLiteral("obrót")});
    ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral("\n---\n")).toStdString();
    // The expected entry is the heading, then a dash line with the alert's name, the argument's
    // name and its instrument.
    const QString told = QStringLiteral("%1\n- \"na wykresie\": argument \"%2\" (%3) nie ma już źródła")
                             .arg(AlertModule::kIncompleteRemovedHeading, series.GetArgumentName(), series.GetInstrument());
    EXPECT_TRUE(messages.front().contains(told)) << messages.front().toStdString();
    // The removed alert is named once only, not repeated across the start's other findings.
    EXPECT_EQ(messages.front().count(QStringLiteral("\"na wykresie\"")), 1);
    EXPECT_FALSE(messages.front().contains(QStringLiteral("\"obrót\"")));
    // The same removal is written to the log with the argument's name and instrument.
    EXPECT_TRUE(LogText().contains(QStringLiteral("usunięto alert \"na wykresie\": jego argument \"%1\" (%2) nie ma już źródła")
                                       .arg(series.GetArgumentName(), series.GetInstrument())))
        << LogText().right(3000).toStdString();
    Exit();
}
