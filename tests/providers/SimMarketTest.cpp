/*
 * Tests SimMarket, a seeded simulated market over the instruments of SimCatalogue, and the
 * catalogue itself. Each Step takes a time, an integer and a listener. The listener hears of
 * session changes and, for each tick, gets the instrument index, the transaction, the order events
 * and the instrument's updated state. Books, states and order lists can be read from the market
 * between steps. The tests cover the catalogue's codes, a seed fixing the whole run, the naming
 * and UTC keys of new orders, book and price-band ordering, session totals, a new day restarting
 * the session, and how statistics rank instruments.
 */
#include "platform/modules/SeriesIds.h"
#include "platform/modules/Transaction.h"
#include "providers/simfeed/ISimMarketListener.h"
#include "providers/simfeed/SimCatalogue.h"
#include "providers/simfeed/SimMarket.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{
// Local time `second` seconds after 9:00 on the given day of a fixed month. Consecutive values one
// apart keep the steps one second apart.
NDateTime At(int day, int second)
{
    return NDateTime(QDateTime(QDate(2024, 5, day), QTime(9, 0).addSecs(second)));
}

// Keeps everything the market tells, as plain values that compare.
class Recorder : public ISimMarketListener
{
public:
    struct Tick
    {
        std::size_t instrument;
        Transaction transaction;
        std::vector<DataSheetItemBase> items;
        std::vector<SimOrderEvent::Kind> kinds;
        CurrentState state;

        friend bool operator==(const Tick& a, const Tick& b) = default;
    };

    void OnSessionChange(const NDateTime& time) override { sessionChanges.push_back(time); }
    void OnInstrumentTick(std::size_t instrument, const Transaction& transaction,
                          const std::vector<SimOrderEvent>& orderEvents, const CurrentState& state) override
    {
        Tick tick{instrument, transaction, {}, {}, state};
        for (const SimOrderEvent& event : orderEvents)
        {
            tick.items.push_back(event.item);
            tick.kinds.push_back(event.kind);
        }
        ticks.push_back(tick);
    }

    std::vector<NDateTime> sessionChanges;
    std::vector<Tick> ticks;
};

// A fresh market per call, so equal seeds start from the same state and get the same Step
// arguments.
std::vector<Recorder::Tick> RunMarket(std::uint64_t seed, int steps)
{
    SimMarket market(seed);
    Recorder recorder;
    for (int i = 0; i < steps; ++i)
        market.Step(At(6, i), 8, recorder);
    return recorder.ticks;
}
}

TEST(SimCatalogueTest, HoldsEnoughInstrumentsOnSeveralMarketsWithValidCodes)
{
    const std::vector<SimInstrument>& instruments = SimCatalogue::Instruments();
    ASSERT_GE(instruments.size(), 40u);
    QSet<QString> tickers;
    QSet<QString> markets;
    for (const SimInstrument& instrument : instruments)
    {
        tickers.insert(instrument.ticker);
        markets.insert(instrument.market);
        ASSERT_EQ(instrument.isin.size(), 12) << instrument.ticker.toStdString();
        // The twelfth character must equal the check digit computed from the first eleven.
        EXPECT_EQ(instrument.isin.back(), SimCatalogue::IsinCheckDigit(instrument.isin.left(11)));
        // Room for every bid level below the lowest price of a session.
        EXPECT_GT(instrument.referenceTicks * (100 - SimMarket::kLimitPercent) / 100, SimOrderBook::kMaxDistance);
    }
    // Equal sizes mean that no ticker repeats.
    EXPECT_EQ(tickers.size(), static_cast<qsizetype>(instruments.size()));
    EXPECT_GE(markets.size(), 3);
}

// Two well-formed eleven-character prefixes give their known check digits. A wrong length, or
// lowercase letters, gives '?'.
TEST(SimCatalogueTest, IsinCheckDigit)
{
    EXPECT_EQ(SimCatalogue::IsinCheckDigit(QStringLiteral("US037833100")), QLatin1Char('5'));
    EXPECT_EQ(SimCatalogue::IsinCheckDigit(QStringLiteral("DE000514000")), QLatin1Char('8'));
    EXPECT_EQ(SimCatalogue::IsinCheckDigit(QStringLiteral("short")), QLatin1Char('?'));
    EXPECT_EQ(SimCatalogue::IsinCheckDigit(QStringLiteral("pl123456789")), QLatin1Char('?'));
}

TEST(SimMarketTest, TheSameSeedTellsTheSameStory)
{
    const std::vector<Recorder::Tick> first = RunMarket(7, 200);
    const std::vector<Recorder::Tick> second = RunMarket(7, 200);
    // Some ticks find too little volume built up to trade.
    ASSERT_GT(first.size(), 1000u);
    ASSERT_LE(first.size(), 1600u);
    // Equality covers every field of every tick, so the same seed must give the same trades, order
    // events and states, and another seed must differ somewhere.
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first == RunMarket(8, 200));
}

TEST(SimMarketTest, NewOrdersAreNamedByTwelveDigitsAndKeyedByTheirUtcTimeInTheOrderTheyArrive)
{
    SimMarket market(7);
    Recorder recorder;
    std::map<std::size_t, std::string> lastNewKey;
    for (int step = 0; step < 200; ++step)
    {
        recorder.ticks.clear();
        const NDateTime now = At(6, step);
        market.Step(now, 8, recorder);
        // The key prefix is the step's time in UTC, formatted as 14 digits.
        const std::string stamp = now.ToQDateTime().toUTC().toString(QStringLiteral("yyyyMMddhhmmss")).toStdString();
        for (const Recorder::Tick& tick : recorder.ticks)
        {
            for (std::size_t i = 0; i < tick.items.size(); ++i)
            {
                if (tick.kinds[i] != SimOrderEvent::Kind::New)
                    continue;
                const std::string& id = tick.items[i].GetOrderId();
                ASSERT_EQ(id.size(), 12u) << id;
                EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
                const std::string& key = tick.items[i].GetOrderKey();
                // Stamp and id are fixed-width digit strings, so the string order of keys is time
                // order first and id order second.
                EXPECT_EQ(key, stamp + id);
                // Keys must rise strictly per instrument, so two new orders in the same second
                // must also get rising ids.
                EXPECT_LT(lastNewKey[tick.instrument], key) << "instrument " << tick.instrument;
                lastNewKey[tick.instrument] = key;
            }
        }
    }
    EXPECT_FALSE(lastNewKey.empty());
}

TEST(SimMarketTest, TheOrdersTheBookWasMadeWithTakeTheFirstTimeGivenAndKeepTheirKeys)
{
    SimMarket market(3);
    // Before any time is set, the orders the book was built with are keyed by their id alone.
    for (const DataSheetItemBase& order : market.Orders(0))
        EXPECT_EQ(order.GetOrderKey(), order.GetOrderId());
    const NDateTime firstTime = At(6, 0);
    // The first SetTime stamps these orders with that time. The SetTime a minute later leaves the
    // orders and their keys unchanged.
    market.SetTime(firstTime);
    const std::string stamp = firstTime.ToQDateTime().toUTC().toString(QStringLiteral("yyyyMMddhhmmss")).toStdString();
    ASSERT_EQ(stamp.size(), 14u);
    const std::vector<DataSheetItemBase> first = market.Orders(0);
    ASSERT_FALSE(first.empty());
    for (const DataSheetItemBase& order : first)
        EXPECT_EQ(order.GetOrderKey(), stamp + order.GetOrderId());
    market.SetTime(At(6, 60));
    EXPECT_TRUE(market.Orders(0) == first);
    // An invalid date-time gives an empty stamp.
    EXPECT_EQ(SimOrderBook::TimeStamp(QDateTime()), std::string());
}

TEST(SimMarketTest, BooksStaySortedWithBidsBelowAsksAndEnoughLevels)
{
    SimMarket market(11);
    Recorder recorder;
    for (int step = 0; step < 500; ++step)
    {
        market.Step(At(6, step), 8, recorder);
        for (std::size_t i = 0; i < market.InstrumentCount(); ++i)
        {
            // Asks for up to 100 levels; each side must still hold at least kRequiredLevels.
            const OrderBook book = market.Book(i, 100);
            ASSERT_GE(book.bids.size(), static_cast<std::size_t>(SimOrderBook::kRequiredLevels));
            ASSERT_GE(book.asks.size(), static_cast<std::size_t>(SimOrderBook::kRequiredLevels));
            ASSERT_LT(book.bids.front().price, book.asks.front().price);
            // Bids fall strictly and asks rise strictly with depth, so no price level repeats on a
            // side.
            for (std::size_t l = 1; l < book.bids.size(); ++l)
                ASSERT_LT(book.bids[l].price, book.bids[l - 1].price);
            for (std::size_t l = 1; l < book.asks.size(); ++l)
                ASSERT_GT(book.asks[l].price, book.asks[l - 1].price);
            const CurrentState& state = market.State(i);
            const double price = state.GetDouble(SeriesIds::kPrice);
            // The last price lies strictly inside the spread and within the price band.
            ASSERT_LT(book.bids.front().price, price);
            ASSERT_GT(book.asks.front().price, price);
            ASSERT_GE(price, state.GetDouble(SeriesIds::kLowerPriceBand));
            ASSERT_LE(price, state.GetDouble(SeriesIds::kUpperPriceBand));
            // The state's first bid and ask are exactly the book's best levels.
            ASSERT_EQ(state.GetDouble(SeriesIds::kBidPrice1), book.bids.front().price);
            ASSERT_EQ(state.GetDouble(SeriesIds::kAskPrice1), book.asks.front().price);
        }
    }
}

// Real supply and demand are the orders within the price band: a market's book reaches beyond
// it, so they are mostly a part of the book, neither nothing nor all of it.
TEST(SimMarketTest, ThePriceBandHoldsThePriceAndPartOfTheBook)
{
    SimMarket market(5);
    Recorder recorder;
    int observed = 0;
    int partOfBothSides = 0;
    for (int step = 0; step < 400; ++step)
    {
        market.Step(At(6, step), 8, recorder);
        for (std::size_t i = 0; i < market.InstrumentCount(); ++i)
        {
            const CurrentState& state = market.State(i);
            const double lower = state.GetDouble(SeriesIds::kLowerPriceBand);
            const double upper = state.GetDouble(SeriesIds::kUpperPriceBand);
            const double price = state.GetDouble(SeriesIds::kPrice);
            // The value of Price(1) serves as one tick's price in the bounds below.
            const double tick = market.Instrument(i).Price(1);
            ASSERT_LE(lower, price);
            ASSERT_GE(upper, price);
            // The band is at most 2 * kPriceBandTicks ticks wide, and the extra half tick allows
            // for floating-point rounding.
            ASSERT_LE(upper - lower, 2 * SimMarket::kPriceBandTicks * tick + tick / 2);
            const OrderBook book = market.Book(i, 100);
            const auto within = [&](const std::vector<OrderBookLevel>& levels) {
                return std::count_if(levels.begin(), levels.end(),
                                     [&](const OrderBookLevel& l) { return l.price >= lower && l.price <= upper; });
            };
            const auto bids = static_cast<std::size_t>(within(book.bids));
            const auto asks = static_cast<std::size_t>(within(book.asks));
            ++observed;
            // An observation counts only when each side has some levels inside the band and some
            // outside it.
            if (bids > 0 && asks > 0 && bids < book.bids.size() && asks < book.asks.size())
                ++partOfBothSides;
        }
    }
    // More than three quarters of all instrument-steps must meet that: with 400 observations, at
    // least 301.
    EXPECT_GT(partOfBothSides, observed * 3 / 4);
}

TEST(SimMarketTest, TicksCarryTheSessionFiguresOfTheirInstrument)
{
    SimMarket market(3);
    Recorder recorder;
    for (int step = 0; step < 300; ++step)
        market.Step(At(6, step), 4, recorder);

    std::vector<double> volume(market.InstrumentCount(), 0.0);
    std::vector<double> high(market.InstrumentCount(), 0.0);
    for (const Recorder::Tick& tick : recorder.ticks)
    {
        // Sums each instrument's traded volume and keeps the highest trade price seen, for
        // comparison with the state's session totals.
        volume[tick.instrument] += tick.transaction.volume;
        high[tick.instrument] = std::max(high[tick.instrument], tick.transaction.price);
        // Each tick's state already shows that tick's own trade as the last price and time.
        EXPECT_EQ(tick.state.GetDouble(SeriesIds::kPrice), tick.transaction.price);
        EXPECT_EQ(tick.state.GetTime(), tick.transaction.time);
    }
    for (std::size_t i = 0; i < market.InstrumentCount(); ++i)
    {
        const CurrentState& state = market.State(i);
        EXPECT_DOUBLE_EQ(state.GetDouble(SeriesIds::kTotalVolume), volume[i]);
        // An instrument with no trade in the session has no high value at all, rather than a zero.
        if (volume[i] > 0.0)
            EXPECT_EQ(state.GetDouble(SeriesIds::kHigh), high[i]);
        else
            EXPECT_FALSE(state.Find(SeriesIds::kHigh)->HasValue());
    }
    // Transaction ids rise by exactly one from tick to tick across all instruments, so a single
    // counter numbers every trade.
    for (std::size_t t = 1; t < recorder.ticks.size(); ++t)
        EXPECT_EQ(recorder.ticks[t].transaction.id, recorder.ticks[t - 1].transaction.id + 1);
}

TEST(SimMarketTest, ANewDayStartsANewSessionFromTheLastPrice)
{
    SimMarket market(5);
    Recorder recorder;
    for (int step = 0; step < 100; ++step)
        market.Step(At(6, step), 8, recorder);
    // Instrument 0's last price on the first day must become the reference of the next session.
    const double lastPrice = market.State(0).GetDouble(SeriesIds::kPrice);
    EXPECT_TRUE(recorder.sessionChanges.empty());

    // The first step on a new day reports one session change and resets the session's transactions
    // and volume, leaving open empty.
    market.Step(At(7, 0), 0, recorder);
    ASSERT_EQ(recorder.sessionChanges.size(), 1u);
    const CurrentState& state = market.State(0);
    EXPECT_EQ(state.GetDouble(SeriesIds::kReference), lastPrice);
    EXPECT_EQ(state.GetDouble(SeriesIds::kTransactions), 0.0);
    EXPECT_EQ(state.GetDouble(SeriesIds::kTotalVolume), 0.0);
    EXPECT_FALSE(state.Find(SeriesIds::kOpen)->HasValue());

    // An earlier time (a clock set back) starts nothing.
    market.Step(At(6, 500), 1, recorder);
    // Still one change: stepping back to the earlier day restarts nothing.
    EXPECT_EQ(recorder.sessionChanges.size(), 1u);
}

TEST(SimMarketTest, StatisticsRankTheSession)
{
    SimMarket market(9);
    Recorder recorder;
    for (int step = 0; step < 400; ++step)
        market.Step(At(6, step), 8, recorder);
    const SessionStatistics statistics = market.BuildStatistics();

    // Rises are sorted by change descending, falls ascending so the largest fall comes first, and
    // turnover descending.
    const auto& rises = statistics.GetHighestAssetsList(AssetStatisticRises);
    const auto& falls = statistics.GetHighestAssetsList(AssetStatisticFalls);
    const auto& turnover = statistics.GetHighestAssetsList(AssetStatisticTurnover);
    ASSERT_FALSE(rises.empty());
    ASSERT_FALSE(falls.empty());
    for (std::size_t i = 1; i < rises.size(); ++i)
        EXPECT_GE(rises[i - 1]->change, rises[i]->change);
    for (std::size_t i = 1; i < falls.size(); ++i)
        EXPECT_LE(falls[i - 1]->change, falls[i]->change);
    for (std::size_t i = 1; i < turnover.size(); ++i)
        EXPECT_GE(turnover[i - 1]->turnover, turnover[i]->turnover);
    // Even the last listed rise is positive and the last listed fall negative, so these lists hold
    // only risers and fallers.
    EXPECT_GT(rises.back()->change, 0.0);
    EXPECT_LT(falls.back()->change, 0.0);

    const auto increase = statistics.GetGeneralIncreaseInfo();
    const auto decrease = statistics.GetGeneralDecreaseInfo();
    const auto noChange = statistics.GetGeneralNoChangeInfo();
    // List sizes equal the increase and decrease counts, so every riser and faller is listed. The
    // three groups cover every instrument, and their transactions add up to the tick count, one
    // transaction per tick.
    EXPECT_EQ(increase->instruments, rises.size());
    EXPECT_EQ(decrease->instruments, falls.size());
    EXPECT_EQ(increase->instruments + decrease->instruments + noChange->instruments, market.InstrumentCount());
    EXPECT_EQ(increase->transactions + decrease->transactions + noChange->transactions, recorder.ticks.size());
    // A type value of 4 gives an empty list.
    EXPECT_TRUE(statistics.GetHighestAssetsList(static_cast<EAssetStatisticType>(4)).empty());
}
