/*
 * Runs SimCloudAlerts through price walks and checks which alert events reach a receiver. Each
 * Check gets a lookup from ISIN to an optional CurrentState, plus a time. The watcher compares
 * each side condition in use with that state and reports an event only when the condition goes
 * from false to true. Each event carries the alert id, side letter, price and the given time, and
 * event ids count from 1. Conditions are read through the callable given to SetReceiver, so
 * changing the list behind it changes what later checks compare. SetReceiver(nullptr, nullptr)
 * ends all calls to the old receiver, even while another thread is checking.
 */
#include "platform/modules/AlertEventGenerate.h"
#include "platform/modules/AlertReceiver.h"
#include "platform/modules/SeriesIds.h"
#include "providers/simfeed/SimCloudAlerts.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>
#include <gtest/gtest.h>

namespace
{
// Keeps every event under a mutex. In the threads test, OnAlertEvent runs on the feed thread while
// the test thread reads Events. The other two overrides do nothing.
class Recorder : public AlertReceiver
{
public:
    void OnAlertEvent(const AlertEventGenerate& event) override
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
    }
    void OnAlertsModified() override {}
    QString GetReceiverText() const override { return QString(); }

    // Returns a copy taken under the lock, so the caller can iterate it while new events keep
    // arriving.
    std::vector<AlertEventGenerate> Events() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<AlertEventGenerate> m_events;
};

// The Walk lookup knows only this ISIN, and every event must carry kTime back unchanged.
const QString kIsin = QStringLiteral("PLTEST000001");
constexpr double kTime = 45000.5;

// Builds a side condition that is in use, on item 1 (the price). As the case table below reads it,
// op 0 compares above the level and op 1 below it.
CloudAlertSideCondition Price(std::int32_t op, double level)
{
    return CloudAlertSideCondition{true, 1, op, level};
}

// The default sell side is value-initialised, so its in-use flag is false and it never fires. once
// makes the whole alert spent after its first event.
CloudAlertCondition Alert(std::int32_t id, CloudAlertSideCondition buy, CloudAlertSideCondition sell = {},
                          bool once = false)
{
    return CloudAlertCondition{id, kIsin, once, buy, sell};
}

// A market of one instrument whose price and change the test sets before each check.
class SimCloudAlertsTest : public ::testing::Test
{
protected:
    // Registers a callable that returns the fixture's alerts by value, so assigning alerts later
    // changes what the next Check compares.
    void Register(std::vector<CloudAlertCondition> conditions)
    {
        alerts = std::move(conditions);
        watch.SetReceiver(&receiver, [this] { return alerts; });
    }

    // One check per price, the change following the price.
    void Walk(std::initializer_list<double> prices)
    {
        for (double price : prices)
        {
            state.Set(SeriesIds::kPrice, price);
            // The state object is reused and Set overwrites both series: price 8 gives change -2,
            // and price 10 gives change 0.
            state.Set(SeriesIds::kChange, price - 10.0);
            // The lookup returns nullopt for any other ISIN, so an alert on an unknown instrument
            // never gets a state to compare.
            watch.Check(
                [this](const QString& isin) { return isin == kIsin ? std::optional<CurrentState>(state) : std::nullopt; },
                kTime);
        }
    }

    // Side letters of all recorded events, in the order they arrived.
    std::vector<char> Sides() const
    {
        std::vector<char> sides;
        for (const AlertEventGenerate& event : receiver.Events())
            sides.push_back(event.sideLetter);
        return sides;
    }

    SimCloudAlerts watch;
    Recorder receiver;
    std::vector<CloudAlertCondition> alerts;
    // Only kPrice and kChange are ever set here, so a condition on any other item finds no value.
    CurrentState state;
};
}

TEST_F(SimCloudAlertsTest, AnEventForEachCrossingWithTheAlertsSidePriceAndTime)
{
    // Buy is price > 10 and sell is price < 9. Buy turns true at 10.5, and again at 10.25 after
    // the fall to 9.5. Sell turns true at 8.5, and again at 8.75 after the rise to 9.5. Prices
    // that keep a side true (11.0, 10.5, 8.0) add nothing, so the result is B, B, S, S with ids 1
    // to 4 and the crossing price.
    Register({Alert(5, Price(0, 10.0), Price(1, 9.0))});
    Walk({9.5, 10.5, 11.0, 10.5, 9.5, 10.25, 8.5, 8.0, 9.5, 8.75});
    EXPECT_EQ(Sides(), (std::vector<char>{'B', 'B', 'S', 'S'}));
    const std::vector<AlertEventGenerate> events = receiver.Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].eventId, 1);
    EXPECT_EQ(events[3].eventId, 4);
    EXPECT_EQ(events[0].alertId, 5);
    EXPECT_FLOAT_EQ(events[0].price, 10.5F);
    EXPECT_FLOAT_EQ(events[2].price, 8.5F);
    EXPECT_DOUBLE_EQ(events[0].time, kTime);
}

TEST_F(SimCloudAlertsTest, AConditionThatHoldsWhenFirstSeenOrChangedWaitsForTheNextCrossing)
{
    Register({Alert(1, Price(0, 10.0))});
    // Price > 10 already holds at the first check (11), so neither 11 nor 12 is a crossing.
    Walk({11.0, 12.0});
    EXPECT_TRUE(receiver.Events().empty());
    // Raising the level to 10.5 makes the next 11 a fresh start, not a crossing. Only 10 followed
    // by 11 crosses, which gives one B.
    alerts = {Alert(1, Price(0, 10.5))};
    Walk({11.0, 10.0, 11.0});
    EXPECT_EQ(Sides(), (std::vector<char>{'B'}));
}

TEST_F(SimCloudAlertsTest, AnAlertOfOneEventIsSpentAfterIt)
{
    // Alert 1 is single-use, with buy > 10 and sell < 10. Alert 2 sells below 10. At 10 nothing
    // holds. 11 fires alert 1's buy and spends the whole alert, so its sell at 9 never fires.
    // Alert 2 fires at both 9s, so the ids are 1, 2, 2.
    Register({Alert(1, Price(0, 10.0), Price(1, 10.0), true), Alert(2, Price(1, 10.0))});
    Walk({10.0, 11.0, 9.0, 11.0, 9.0});
    std::vector<std::int32_t> ids;
    for (const AlertEventGenerate& event : receiver.Events())
        ids.push_back(event.alertId);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 2}));
}

TEST_F(SimCloudAlertsTest, ConditionsCompareTheirItemWithTheirOperator)
{
    struct Case
    {
        CloudAlertSideCondition condition;
        bool fires;  // when the price goes from 10 to 8
    };
    // Each case sees price 10, then 8, with change 0, then -2. A case fires only when its
    // condition is false at 10 and true at 8.
    const Case cases[] = {
        {{true, 1, 1, 9.0}, true},    // price < 9
        {{true, 1, 3, 8.0}, true},    // price <= 8
        {{true, 1, 4, 8.0}, true},    // price = 8
        {{true, 1, 2, 9.0}, false},   // price >= 9 held before
        {{true, 4, 1, -1.0}, true},   // change < -1
        {{true, 5, 0, 1.0}, true},    // |change| > 1
        {{true, 2, 0, 0.0}, false},   // no best bid in the state
        {{true, 1, 6, 9.0}, false},   // unknown operator
        {{false, 1, 1, 9.0}, false},  // side not in use
    };
    for (const Case& c : cases)
    {
        // A fresh watcher and receiver per case, so crossing memory cannot carry over from one
        // case to the next.
        SimCloudAlerts caseWatch;
        Recorder caseReceiver;
        std::vector<CloudAlertCondition> caseAlerts = {Alert(1, c.condition)};
        caseWatch.SetReceiver(&caseReceiver, [&] { return caseAlerts; });
        for (double price : {10.0, 8.0})
        {
            CurrentState priced;
            priced.Set(SeriesIds::kPrice, price);
            priced.Set(SeriesIds::kChange, price - 10.0);
            // This lookup ignores the ISIN and always returns the current step's state.
            caseWatch.Check([&](const QString&) { return std::optional<CurrentState>(priced); }, kTime);
        }
        EXPECT_EQ(caseReceiver.Events().size(), c.fires ? 1u : 0u)
            << "item " << c.condition.itemType << " operator " << c.condition.op;
    }
}

// The alert on one instrument ("Kurs < 48.15" to buy, "Kurs > 48.15" to sell) is moved to a
// cheaper one, alone or with a changed item, operator or level: the buy side that holds there
// at once is no crossing; the first crossing on the new instrument gives one event.
TEST(SimCloudAlertsMoveTest, AnAlertMovedToAnotherInstrumentWaitsForACrossingThere)
{
    const QString klv = QStringLiteral("PLKLV0000001");
    const QString mze = QStringLiteral("PLMZE0000001");
    struct Case
    {
        const char* name;
        CloudAlertSideCondition buy;
        CloudAlertSideCondition sell;
    };
    const Case cases[] = {
        {"instrument only", Price(1, 48.15), Price(0, 48.15)},
        {"item", {true, 2, 1, 48.15}, {true, 2, 0, 48.15}},  // best bid
        {"operator", Price(3, 48.15), Price(2, 48.15)},
        {"level", Price(1, 30.0), Price(0, 30.0)},
    };
    for (const Case& c : cases)
    {
        SimCloudAlerts watch;
        Recorder receiver;
        // Buy is below 48.15 and sell is above it. At 48.3 and 48.5 the sell side holds from its
        // first check, so the first instrument gives no event.
        std::vector<CloudAlertCondition> alerts = {CloudAlertCondition{7, klv, false, Price(1, 48.15), Price(0, 48.15)}};
        watch.SetReceiver(&receiver, [&] { return alerts; });
        std::map<QString, double> prices = {{klv, 48.3}, {mze, 12.36}};
        const auto step = [&] {
            watch.Check(
                [&](const QString& isin) {
                    const auto price = prices.find(isin);
                    if (price == prices.end())
                        return std::optional<CurrentState>();
                    CurrentState state;
                    state.Set(SeriesIds::kPrice, price->second);
                    // Best bid is set 0.05 under the price, so the item case compares a series
                    // other than the price.
                    state.Set(SeriesIds::kBidPrice1, price->second - 0.05);
                    return std::optional<CurrentState>(state);
                },
                kTime);
        };
        step();
        prices[klv] = 48.5;
        step();
        ASSERT_TRUE(receiver.Events().empty()) << c.name;

        // 12.36 is below both 48.15 and 30, and so is its best bid of 12.31. Every variant's buy
        // side therefore holds at its first check on the new instrument, and 12.2 and 12.5 keep it
        // holding.
        alerts = {CloudAlertCondition{7, mze, false, c.buy, c.sell}};
        for (double price : {12.36, 12.2, 12.5})
        {
            prices[mze] = price;
            step();
        }
        EXPECT_TRUE(receiver.Events().empty()) << c.name;
        // At 50 the buy side turns false and the sell side turns true (best bid 49.95 in the item
        // case). The second step at 50 keeps it true and adds nothing. The event's price is the
        // instrument price, 50, even when the item is the best bid.
        prices[mze] = 50.0;
        step();
        step();
        ASSERT_EQ(receiver.Events().size(), 1u) << c.name;
        EXPECT_EQ(receiver.Events()[0].sideLetter, 'S') << c.name;
        EXPECT_FLOAT_EQ(receiver.Events()[0].price, 50.0F) << c.name;
    }
}

TEST_F(SimCloudAlertsTest, NothingAfterTheReceiverIsDroppedAndANewOneStartsAfresh)
{
    // Alert 2 names an ISIN the Walk lookup does not know, so it gets nullopt and never fires.
    Register({Alert(1, Price(0, 10.0)), CloudAlertCondition{2, QStringLiteral("NIEMA"), false, Price(0, 0.0), {}}});
    Walk({9.0, 11.0});
    ASSERT_EQ(receiver.Events().size(), 1u);
    watch.SetReceiver(nullptr, nullptr);
    // After the drop, the move from 9 to 11 reaches no receiver.
    Walk({9.0, 11.0});
    EXPECT_EQ(receiver.Events().size(), 1u);

    // The crossing memory went with the old receiver: the first price seen is a new start.
    Recorder next;
    watch.SetReceiver(&next, [this] { return alerts; });
    // For the new receiver, 11 holds at its first check and gives nothing. 9 followed by 11 is its
    // one crossing, and the old receiver keeps its single event.
    Walk({11.0, 9.0, 11.0});
    EXPECT_EQ(next.Events().size(), 1u);
    EXPECT_EQ(receiver.Events().size(), 1u);
}

// The feed's thread checks while another thread registers and drops receivers: once a drop
// returns, the dropped receiver (destroyed right after) is never called.
TEST(SimCloudAlertsThreadsTest, ADroppedReceiverIsNeverCalledAgain)
{
    SimCloudAlerts watch;
    std::atomic<bool> stop = false;
    std::thread feed([&] {
        CurrentState state;
        for (int step = 0; !stop.load(); ++step)
        {
            // Alternating 9 and 11 makes price > 10 cross on every second check, so each
            // registered receiver soon gets events.
            state.Set(SeriesIds::kPrice, step % 2 == 0 ? 9.0 : 11.0);
            watch.Check([&](const QString&) { return std::optional<CurrentState>(state); }, kTime);
        }
    });
    int delivered = 0;
    for (int round = 0; round < 200; ++round)
    {
        auto receiver = std::make_unique<Recorder>();
        watch.SetReceiver(receiver.get(), [] { return std::vector<CloudAlertCondition>{Alert(1, Price(0, 10.0))}; });
        // Waiting for a first event shows the receiver was live before the drop, so delivered
        // gains at least one per round and reaches at least 200.
        while (receiver->Events().empty())
            std::this_thread::yield();
        watch.SetReceiver(nullptr, nullptr);
        const std::size_t count = receiver->Events().size();
        // The sleep lets the feed thread run more checks. An unchanged count shows none of them
        // reached the dropped receiver, which unique_ptr destroys at the end of the round.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        EXPECT_EQ(receiver->Events().size(), count);
        delivered += static_cast<int>(count);
    }
    stop.store(true);
    feed.join();
    EXPECT_GE(delivered, 200);
}
