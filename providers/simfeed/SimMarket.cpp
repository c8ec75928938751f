/*
 * Drives the simulated market's state in steps. The constructor prices each instrument's book at
 * its reference price and starts its first session without a listener. Each Step stamps the books
 * with the time, asks the calendar whether the session runs, starts a new session on a later day,
 * advances every instrument by the open seconds since the last open step, and runs the requested
 * number of ticks on instruments drawn at random. Each Tick trades, reprices the book into
 * m_events, updates the session figures and the CurrentState, and reports to the listener.
 */
#include "providers/simfeed/SimMarket.h"

#include "platform/modules/SeriesIds.h"
#include "platform/modules/Transaction.h"
#include "providers/simfeed/ISimMarketListener.h"
#include "providers/simfeed/SimCalendar.h"
#include "providers/simfeed/SimCatalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace
{
// Writes the value only when it is present and otherwise marks the series missing, so a
// placeholder such as zero never reaches a receiver as a price.
void SetOrMissing(CurrentState& state, ESeriesID seriesId, bool present, double value)
{
    if (present)
        state.Set(seriesId, value);
    else
        state.SetMissing(seriesId);
}
}

// info refers to the catalogue's entry instead of copying it, so the catalogue must outlive the
// market. The last price and the fair price both start at the catalogue's reference price.
SimMarket::InstrumentState::InstrumentState(const SimInstrument& instrument)
    : info(instrument)
    , book(instrument)
    , referenceTicks(instrument.referenceTicks)
    , lastTicks(instrument.referenceTicks)
    , fairTicks(static_cast<double>(instrument.referenceTicks))
{
}

// m_lastOpenStep starts as NaN, so the first open step only sets it and lets no time pass.
SimMarket::SimMarket(std::uint64_t seed)
    : m_random(seed)
    , m_lastOpenStep(std::numeric_limits<double>::quiet_NaN())
{
    const std::vector<SimInstrument>& catalogue = SimCatalogue::Instruments();
    m_instruments.reserve(catalogue.size());
    for (const SimInstrument& instrument : catalogue)
    {
        InstrumentState& state = m_instruments.emplace_back(instrument);
        // The book is priced at the reference, then StartSession sets the session's figures. The
        // order events this produces are dropped after the loop, since there is no listener yet.
        state.book.Reprice(state.lastTicks, m_random, m_events);
        StartSession(state);
    }
    m_events.clear();
}

// Integer arithmetic, with the product taken first: a reference of 1234 ticks gives 1234 × 10 /
// 100 = 123, so the limits are 1111 and 1357.
std::int64_t SimMarket::UpperLimit(const InstrumentState& instrument) const
{
    return instrument.referenceTicks + instrument.referenceTicks * kLimitPercent / 100;
}

std::int64_t SimMarket::LowerLimit(const InstrumentState& instrument) const
{
    return instrument.referenceTicks - instrument.referenceTicks * kLimitPercent / 100;
}

// A last price of 1050 ticks against a reference of 1000 gives 5.0.
double SimMarket::ChangePercent(const InstrumentState& instrument) const
{
    return static_cast<double>(instrument.lastTicks - instrument.referenceTicks) * 100.0
         / static_cast<double>(instrument.referenceTicks);
}

// The last price becomes the reference and the band's centre. An openTicks of zero stands for no
// trade yet, which FillState and SessionBar both test. Leftover volume is dropped, so nothing
// built up the day before is traded in the new session.
void SimMarket::StartSession(InstrumentState& instrument)
{
    instrument.referenceTicks = instrument.lastTicks;
    instrument.bandTicks = instrument.lastTicks;
    instrument.openTicks = 0;
    instrument.highTicks = 0;
    instrument.lowTicks = 0;
    instrument.totalVolume = 0.0;
    instrument.turnover = 0.0;
    instrument.transactions = 0;
    instrument.fairTicks = static_cast<double>(instrument.lastTicks);
    instrument.volumeDue = 0.0;
    // A last volume of -1 marks the volume missing, and the state keeps the time it already had.
    FillState(instrument, -1.0, instrument.state.GetTime());
}

// Volume builds up in proportion to the share of the session that has passed. The fair price moves
// by a normal draw scaled by the square root of that share, so many short steps spread as far as
// one long one. A daily swing of 0.02 on a reference of 5000 ticks gives 100 ticks, and a
// hundredth of a session then has a spread of 10 ticks.
void SimMarket::Advance(InstrumentState& instrument, double seconds)
{
    const double share = seconds / SimCalendar::SessionSeconds();
    instrument.volumeDue += instrument.info.dailyVolume * share;
    const double swingTicks = instrument.info.dailySwing * static_cast<double>(instrument.referenceTicks);
    instrument.fairTicks = std::clamp(instrument.fairTicks + swingTicks * std::sqrt(share) * m_random.Normal(),
                                      static_cast<double>(LowerLimit(instrument)),
                                      static_cast<double>(UpperLimit(instrument)));
}

// The close is the last price so far.
std::optional<PriceBar> SimMarket::SessionBar(std::size_t index) const
{
    const InstrumentState& instrument = m_instruments[index];
    if (!m_sessionDate.isValid() || instrument.openTicks == 0)
        return std::nullopt;
    PriceBar bar;
    bar.time = NDateTime(QDateTime(m_sessionDate, QTime(0, 0)));
    bar.open = instrument.info.Price(instrument.openTicks);
    bar.high = instrument.info.Price(instrument.highTicks);
    bar.low = instrument.info.Price(instrument.lowTicks);
    bar.close = instrument.info.Price(instrument.lastTicks);
    bar.volume = instrument.totalVolume;
    return bar;
}

// Rebuilds every series of the instrument's state from its figures. Volume is the last trade's and
// is missing when negative; the close is always missing.
void SimMarket::FillState(InstrumentState& instrument, double lastVolume, const NDateTime& now)
{
    const SimInstrument& info = instrument.info;
    CurrentState& state = instrument.state;
    const bool traded = instrument.openTicks > 0;
    state.SetTime(now);
    SetOrMissing(state, SeriesIds::kTime, now.IsValid(), now.ToDayCount());
    state.Set(SeriesIds::kPrice, info.Price(instrument.lastTicks));
    SetOrMissing(state, SeriesIds::kVolume, lastVolume >= 0.0, lastVolume);
    state.Set(SeriesIds::kChangePercent, ChangePercent(instrument));
    state.Set(SeriesIds::kChange, info.Price(instrument.lastTicks - instrument.referenceTicks));
    state.Set(SeriesIds::kTransactions, instrument.transactions);
    SetOrMissing(state, SeriesIds::kOpen, traded, info.Price(instrument.openTicks));
    SetOrMissing(state, SeriesIds::kHigh, traded, info.Price(instrument.highTicks));
    SetOrMissing(state, SeriesIds::kLow, traded, info.Price(instrument.lowTicks));
    state.SetMissing(SeriesIds::kClose);
    state.Set(SeriesIds::kReference, info.Price(instrument.referenceTicks));
    state.Set(SeriesIds::kTurnover, instrument.turnover);
    state.Set(SeriesIds::kTotalVolume, instrument.totalVolume);
    // The band is bandTicks ± kPriceBandTicks, cut at the limits. With a reference of 1000 (limits
    // 900 and 1100) and the band centred on 1095, the band edges are 1087 and 1100.
    state.Set(SeriesIds::kLowerPriceBand,
              info.Price(std::max(LowerLimit(instrument), instrument.bandTicks - kPriceBandTicks)));
    state.Set(SeriesIds::kUpperPriceBand,
              info.Price(std::min(UpperLimit(instrument), instrument.bandTicks + kPriceBandTicks)));

    // Levels beyond the book's depth on either side are marked missing rather than set to zero.
    const OrderBook best = instrument.book.Levels(SeriesIds::kOfferLevels);
    for (int i = 0; i < SeriesIds::kOfferLevels; ++i)
    {
        const bool bid = i < static_cast<int>(best.bids.size());
        const bool ask = i < static_cast<int>(best.asks.size());
        SetOrMissing(state, SeriesIds::kBidPrice1 + i, bid, bid ? best.bids[i].price : 0.0);
        SetOrMissing(state, SeriesIds::kBidVolume1 + i, bid, bid ? best.bids[i].volume : 0.0);
        SetOrMissing(state, SeriesIds::kBidCount1 + i, bid, bid ? best.bids[i].count : 0);
        SetOrMissing(state, SeriesIds::kAskPrice1 + i, ask, ask ? best.asks[i].price : 0.0);
        SetOrMissing(state, SeriesIds::kAskVolume1 + i, ask, ask ? best.asks[i].volume : 0.0);
        SetOrMissing(state, SeriesIds::kAskCount1 + i, ask, ask ? best.asks[i].count : 0);
    }
}

// The stamp is formatted once, from the time in UTC, and shared by every book.
void SimMarket::SetTime(const NDateTime& now)
{
    if (!now.IsValid())
        return;
    const std::string stamp = SimOrderBook::TimeStamp(now.ToQDateTime().toUTC());
    for (InstrumentState& instrument : m_instruments)
        instrument.book.SetTime(stamp);
}

// A closed step returns before touching the session date or m_lastOpenStep. The next open step
// therefore counts time from the last open one, except on a new day, where the count restarts at
// the opening bell.
void SimMarket::Step(const NDateTime& now, int ticks, ISimMarketListener& listener)
{
    SetTime(now);
    const QDateTime local = now.IsValid() ? now.ToQDateTime() : QDateTime();
    m_open = local.isValid() && SimCalendar::IsOpen(local.date(), local.time());
    if (!m_open)
        return;
    const double nowDays = now.ToDayCount();
    const QDate date = local.date();
    // The first open step only records the date, since the constructor already started a session.
    // A later date starts a new session for every instrument and tells the listener; an earlier
    // date changes nothing.
    if (!m_sessionDate.isValid() || date > m_sessionDate)
    {
        const bool newSession = m_sessionDate.isValid();
        m_sessionDate = date;
        if (newSession)
        {
            for (InstrumentState& instrument : m_instruments)
                StartSession(instrument);
            listener.OnSessionChange(now);
            // A market that ran through the night trades from the opening bell on.
            m_lastOpenStep = NDateTime(QDateTime(date, SimCalendar::SessionOpen())).ToDayCount();
        }
    }
    // If the bell were at 9:00 on a new session's day, a first step at 9:05 would advance every
    // instrument by 300 seconds.
    if (!std::isnan(m_lastOpenStep) && nowDays > m_lastOpenStep)
    {
        const double seconds = (nowDays - m_lastOpenStep) * 86400.0;
        for (InstrumentState& instrument : m_instruments)
            Advance(instrument, seconds);
    }
    // A step at or before the last open step neither advances the instruments nor moves
    // m_lastOpenStep back.
    if (std::isnan(m_lastOpenStep) || nowDays > m_lastOpenStep)
        m_lastOpenStep = nowDays;
    for (int i = 0; i < ticks; ++i)
    {
        // Each tick draws one instrument at random, so an instrument may get several ticks in one
        // step, or none.
        const auto index = static_cast<std::size_t>(m_random.NextInt(0, static_cast<std::int64_t>(m_instruments.size()) - 1));
        Tick(m_instruments[index], now, listener, index);
    }
}

void SimMarket::Tick(InstrumentState& instrument, const NDateTime& now, ISimMarketListener& listener, std::size_t index)
{
    // Less than a share built up: nothing to trade yet.
    if (instrument.volumeDue < 1.0)
        return;
    // Trades between 30 and 100 percent of the due volume, rounded down. With 40 due and a draw of
    // 0.5 it trades 40 × 0.65 = 26 and leaves 14. With 1.2 due and a draw near zero the product
    // rounds down to 0, and the one-share minimum applies.
    const double volume = std::max(1.0, std::floor(instrument.volumeDue * (0.3 + 0.7 * m_random.Uniform())));
    instrument.volumeDue -= volume;
    // Trades scatter a tick around the fair price, as they meet the bid or the ask.
    const std::int64_t last = std::clamp<std::int64_t>(std::llround(instrument.fairTicks + m_random.Uniform() - 0.5),
                                         LowerLimit(instrument), UpperLimit(instrument));
    const double price = instrument.info.Price(last);
    Transaction::Initiator initiator = Transaction::Initiator::Seller;
    // A rise counts as bought and a fall as sold; an unchanged price takes either with a
    // fifty-fifty draw.
    if (last > instrument.lastTicks || (last == instrument.lastTicks && m_random.Chance(50)))
        initiator = Transaction::Initiator::Buyer;

    // Cleared here so that m_events holds only this tick's order events when it is handed to the
    // listener.
    m_events.clear();
    instrument.book.Reprice(last, m_random, m_events);

    instrument.lastTicks = last;
    // A transaction beyond the band halts the instrument on a market; here the band is simply set
    // around the new price, as after the halt.
    if (std::abs(last - instrument.bandTicks) > kPriceBandTicks)
        instrument.bandTicks = last;
    // The session's first trade sets open, high and low.
    if (instrument.openTicks == 0)
    {
        instrument.openTicks = last;
        instrument.highTicks = last;
        instrument.lowTicks = last;
    }
    instrument.highTicks = std::max(instrument.highTicks, last);
    instrument.lowTicks = std::min(instrument.lowTicks, last);
    instrument.totalVolume += volume;
    instrument.turnover += volume * price;
    ++instrument.transactions;
    FillState(instrument, volume, now);

    Transaction transaction;
    // Ids rise from 1 across every instrument and session.
    transaction.id = m_nextTransactionId++;
    transaction.time = now;
    transaction.price = price;
    transaction.volume = volume;
    transaction.initiator = initiator;
    // The listener gets the state by reference, already filled for this trade.
    listener.OnInstrumentTick(index, transaction, m_events, instrument.state);
}

// Sorts every instrument into rising, falling or unchanged by its change in ticks, summing each
// group's instrument count, turnover, volume and transactions. It then builds four rankings that
// share the same AssetStatistics objects.
SessionStatistics SimMarket::BuildStatistics() const
{
    struct Entry
    {
        std::shared_ptr<AssetStatistics> statistics;
        std::int64_t changeTicks;
    };
    std::vector<Entry> entries;
    entries.reserve(m_instruments.size());
    auto increase = std::make_shared<SessionStatistics::GeneralData>();
    auto decrease = std::make_shared<SessionStatistics::GeneralData>();
    auto noChange = std::make_shared<SessionStatistics::GeneralData>();
    for (const InstrumentState& instrument : m_instruments)
    {
        auto statistics = std::make_shared<AssetStatistics>(instrument.info.ticker, ChangePercent(instrument),
                                                            instrument.info.Price(instrument.lastTicks),
                                                            instrument.turnover, instrument.totalVolume,
                                                            instrument.transactions);
        // The change is counted in whole ticks, so an instrument counts as unchanged only at
        // exactly its reference price.
        const std::int64_t changeTicks = instrument.lastTicks - instrument.referenceTicks;
        SessionStatistics::GeneralData& general = changeTicks > 0 ? *increase : changeTicks < 0 ? *decrease : *noChange;
        ++general.instruments;
        general.turnover += statistics->turnover;
        general.volume += statistics->volume;
        general.transactions += statistics->transactions;
        entries.push_back({std::move(statistics), changeTicks});
    }

    // Stable sorts keep the catalogue's order among equals, so a ranking follows from the state alone.
    auto ranking = [&entries](auto keep, auto before) {
        std::vector<Entry> chosen;
        std::copy_if(entries.begin(), entries.end(), std::back_inserter(chosen), keep);
        std::stable_sort(chosen.begin(), chosen.end(), before);
        SessionStatistics::AssetsList list;
        for (const Entry& entry : chosen)
            list.push_back(entry.statistics);
        return list;
    };
    SessionStatistics statistics;
    // The rises list holds only gains, largest first, and the falls list only losses, largest loss
    // first. The turnover and transactions lists leave out instruments that have none.
    statistics.SetHighestAssetsList(AssetStatisticRises,
        ranking([](const Entry& e) { return e.changeTicks > 0; },
                [](const Entry& a, const Entry& b) { return a.statistics->change > b.statistics->change; }));
    statistics.SetHighestAssetsList(AssetStatisticFalls,
        ranking([](const Entry& e) { return e.changeTicks < 0; },
                [](const Entry& a, const Entry& b) { return a.statistics->change < b.statistics->change; }));
    statistics.SetHighestAssetsList(AssetStatisticTurnover,
        ranking([](const Entry& e) { return e.statistics->turnover > 0.0; },
                [](const Entry& a, const Entry& b) { return a.statistics->turnover > b.statistics->turnover; }));
    statistics.SetHighestAssetsList(AssetStatisticTransactions,
        ranking([](const Entry& e) { return e.statistics->transactions > 0; },
                [](const Entry& a, const Entry& b) { return a.statistics->transactions > b.statistics->transactions; }));
    statistics.SetGeneralInfo(increase, decrease, noChange);
    return statistics;
}
