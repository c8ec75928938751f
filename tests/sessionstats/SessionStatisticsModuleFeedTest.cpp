// The module's processing steps, run on the test thread: what a pass takes, what it shows and
// what it sends to the alert module.

#include "SessionStatisticsFakes.h"

#include "sessionstats/engine/SessionStatisticsModule.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
AlertExprArgDesc Argument(std::uint32_t id)
{
    // The source must be "SessionStatistics" for the module to take the argument. Only the id
    // varies between tests.
    return AlertExprArgDesc(QStringLiteral("SessionStatistics"), id, QStringLiteral("argument"), QString());
}

QStringList Leaders(const SessionStatisticsDisplayData& data)
{
    QStringList names;
    // Takes slot 0 of each ranking in order. The tests expect four rankings.
    for (const AssetStatisticsContainer& container : data.highest)
        names.append(container.Slot(0).AssetName());
    return names;
}

bool AllSlotsEmpty(const SessionStatisticsDisplayData& data)
{
    for (const AssetStatisticsContainer& container : data.highest)
        for (std::size_t i = 0; i < AssetStatisticsContainer::kSlots; ++i)
            if (container.Slot(i).Instrument() || container.Slot(i).IsChanged())
                return false;
    return true;
}

class SessionStatisticsModuleFeedTest : public testing::Test
{
protected:
    // The module reads the alerts pointer when it sends, as the test without an alert module shows
    // by changing the pointer mid-test.
    void SetUp() override { mediator.alerts = &alerts; }

    FakeSessionStatisticsMediator mediator;
    ManualClock clock;
    FakeAlertModule alerts;
    // Declared after the mediator and the clock, so both exist when the module takes them by
    // reference, and they are destroyed after it.
    SessionStatisticsModule module{mediator, clock};
};

class QueuedStatisticsTest : public SessionStatisticsModuleFeedTest, public testing::WithParamInterface<int>
{
};
}

TEST_P(QueuedStatisticsTest, EveryPassTakesTheNewestReceived)
{
    const int received = GetParam();
    for (int i = 1; i <= received; ++i)
    {
        // Each reception is stamped with the clock at that moment, 9:i, which the timestamp checks
        // below rely on.
        clock.SetNow(At(9, i));
        // No worker runs here: the statistics wait for the passes the test makes.
        EXPECT_FALSE(module.SetNewStatistics(MakeStatistics(i, InstrumentNames(3, QStringLiteral("S%1-").arg(i)))));
    }
    // Argument 1 yields the increase count, which MakeStatistics sets to the marker, so each value
    // sent equals the number received.
    module.AddArgumentUsage(Argument(1));
    clock.SetNow(At(12, 0));

    for (int pass = 1; pass <= 3; ++pass)
    {
        // Three passes follow one batch of queued statistics. Only the newest received statistics
        // are shown, and later passes find them again without marking them as new.
        module.ProcessLastSesstionStatistics();
        const SessionStatisticsDisplayData data = module.GetDisplayData();
        if (received == 0)
        {
            EXPECT_EQ(data.revision, 0u);
            EXPECT_TRUE(AllSlotsEmpty(data));
            continue;
        }
        const QString leader = QStringLiteral("S%1-0").arg(received);
        EXPECT_EQ(Leaders(data), QStringList({leader, leader, leader, leader})) << "pass " << pass;
        EXPECT_EQ(data.overall.Data(OverallStatisticsWrapper::eIncrease)->instruments,
                  static_cast<std::uint32_t>(received));
        // Stamped when received, not when processed.
        EXPECT_EQ(data.overall.TimeStamp(), At(9, received));
        // The same list again marks nothing new.
        EXPECT_EQ(data.highest[0].Slot(0).IsChanged(), pass == 1);
    }

    const std::vector<FakeAlertModule::Received> values = alerts.Values();
    // One alert value per pass gives three values, or none when nothing was received.
    ASSERT_EQ(values.size(), received == 0 ? 0u : 3u);
    for (const FakeAlertModule::Received& value : values)
    {
        EXPECT_EQ(value.value.Value(), static_cast<double>(received));
        EXPECT_EQ(NDateTime(value.value.Timestamp()), At(9, received));
    }
}

INSTANTIATE_TEST_SUITE_P(Received, QueuedStatisticsTest, testing::Values(0, 1, 3));

TEST_F(SessionStatisticsModuleFeedTest, SessionChangeEmptiesEverySlotAndZeroesTheFigures)
{
    module.SetNewStatistics(MakeStatistics(5, InstrumentNames(12)));
    module.ProcessLastSesstionStatistics();
    module.AddArgumentUsage(Argument(2));
    clock.SetNow(At(13, 0));

    module.OnSessionChange();
    // OnSessionChange only records the change. ProcessSessionChange applies it and stamps the
    // zeroed figures with the clock's 13:00.
    module.ProcessSessionChange();

    SessionStatisticsDisplayData data = module.GetDisplayData();
    EXPECT_TRUE(AllSlotsEmpty(data));
    EXPECT_EQ(data.overall.TimeStamp(), At(13, 0));
    // Checks every part up to and including eOverall: each must be present and zero.
    for (int index = 0; index <= OverallStatisticsWrapper::eOverall; ++index)
    {
        ASSERT_NE(data.overall.Data(index), nullptr);
        EXPECT_EQ(data.overall.Data(index)->instruments, 0u);
        EXPECT_EQ(data.overall.Data(index)->turnover, 0.0);
    }

    // The statistics of the old session are gone: a pass finds nothing.
    const std::uint64_t revision = data.revision;
    module.ProcessLastSesstionStatistics();
    data = module.GetDisplayData();
    EXPECT_EQ(data.revision, revision);
    EXPECT_TRUE(AllSlotsEmpty(data));
    EXPECT_TRUE(alerts.Values().empty());
}

TEST_F(SessionStatisticsModuleFeedTest, NewInstrumentsAreMarkedWithTheTickOfThePass)
{
    module.SetNewStatistics(MakeStatistics(1, InstrumentNames(10)));
    // The tick is set after reception but before the pass, so the change time must come from the
    // pass.
    clock.tick = 4242;
    module.ProcessLastSesstionStatistics();

    const SessionStatisticsDisplayData data = module.GetDisplayData();
    // Ranking 3, slot 9 holds the tenth instrument, which is new because nothing was shown before.
    EXPECT_TRUE(data.highest[3].Slot(9).IsChanged());
    EXPECT_EQ(data.highest[3].Slot(9).ChangeTime(), 4242u);
}

TEST_F(SessionStatisticsModuleFeedTest, ThePassUsesTheCopyTakenOnReception)
{
    SessionStatistics statistics = MakeStatistics(1, {QStringLiteral("KEPT")});
    module.SetNewStatistics(statistics);
    // Replacing the caller's rankings after reception must not reach the pass, which keeps showing
    // "KEPT".
    statistics.SetHighestAssetsList(AssetStatisticRises, {std::make_shared<AssetStatistics>()});

    module.ProcessLastSesstionStatistics();

    EXPECT_EQ(module.GetDisplayData().highest[0].Slot(0).AssetName(), QStringLiteral("KEPT"));
}

TEST_F(SessionStatisticsModuleFeedTest, OneArgumentGoesAloneSeveralGoInOneList)
{
    module.SetNewStatistics(MakeStatistics(5));

    // With no argument registered, nothing is sent.
    module.ProcessLastSesstionStatistics();
    EXPECT_EQ(alerts.SingleCalls() + alerts.ListCalls(), 0);

    module.AddArgumentUsage(Argument(23));
    module.ProcessLastSesstionStatistics();
    // A single argument goes through OnUpdateArgValue.
    EXPECT_EQ(alerts.SingleCalls(), 1);
    EXPECT_EQ(alerts.ListCalls(), 0);

    module.AddArgumentUsage(Argument(1));
    // With two arguments, one list call carries both. It is stored after the earlier single value,
    // so index 1 holds id 1 and index 2 holds id 23, whose value is the no-change part's 4.
    module.ProcessLastSesstionStatistics();
    EXPECT_EQ(alerts.SingleCalls(), 1);
    EXPECT_EQ(alerts.ListCalls(), 1);
    const std::vector<FakeAlertModule::Received> values = alerts.Values();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[1].argument.GetBaseArgumentSourceID(), 1u);
    EXPECT_EQ(values[2].argument.GetBaseArgumentSourceID(), 23u);
    EXPECT_EQ(values[2].value.Value(), 4.0);
}

TEST_F(SessionStatisticsModuleFeedTest, WithoutAnAlertModuleNothingIsSent)
{
    mediator.alerts = nullptr;
    module.AddArgumentUsage(Argument(1));
    module.SetNewStatistics(MakeStatistics(5));

    module.ProcessLastSesstionStatistics();
    // Without an alert module the destroy notice is dropped and not kept for later. After the
    // module is restored, only the later notice counts.
    module.NotifyArgumentDestroyed(Argument(1));

    EXPECT_TRUE(alerts.Values().empty());
    EXPECT_EQ(alerts.Destroyed(), 0);
    mediator.alerts = &alerts;
    module.NotifyArgumentDestroyed(Argument(1));
    EXPECT_EQ(alerts.Destroyed(), 1);
}

// Figures that carry the market's moment are stamped with it, so that alerts on them read the
// feed's clock like every other source; the moment of receipt stands in only without one.
TEST_F(SessionStatisticsModuleFeedTest, FiguresWithTheMarketsMomentAreStampedWithIt)
{
    clock.SetNow(At(17, 40));
    SessionStatistics statistics = MakeStatistics(2, InstrumentNames(3));
    // The market moment 10:10 must be used in place of the clock's 17:40, both on the display and
    // on the alert value.
    statistics.SetTime(At(10, 10));
    module.AddArgumentUsage(Argument(1));
    module.SetNewStatistics(statistics);
    module.ProcessLastSesstionStatistics();

    EXPECT_EQ(module.GetDisplayData().overall.TimeStamp(), At(10, 10));
    const std::vector<FakeAlertModule::Received> values = alerts.Values();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(NDateTime(values[0].value.Timestamp()), At(10, 10));
}
