/*
 * Serves one simulated market to the platform's receivers. The constructor builds one Asset per
 * catalogue instrument, in the catalogue's order, so an index means the same thing in m_assets,
 * m_receivers and the market. Each Step is given the time: it records that time, hands pending
 * receivers their first snapshot in DeliverWaiting, and then lets the market trade. The market
 * calls back OnInstrumentTick and OnSessionChange, which pass the news on to the live receivers.
 * Step holds m_marketLock the whole time and takes m_receiversLock inside it, so code that needs
 * both locks takes the market lock first. Quote and sheet receivers wait in a pending set until
 * their snapshot has gone out, so no live tick reaches them before it.
 */
#include "providers/simfeed/SimFeed.h"

#include "platform/base/SafeAutoLock.h"
#include "platform/modules/IOrdersSheetReceiver.h"
#include "platform/modules/IQuotesReceiver.h"
#include "platform/modules/IStatisticsSessionReceiver.h"
#include "platform/modules/SeriesIds.h"
#include "platform/modules/Transaction.h"
#include "providers/simfeed/SimCalendar.h"
#include "providers/simfeed/SimCatalogue.h"
#include "providers/simfeed/SimHistory.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Source file name passed to every lock for its diagnostics.
const char* const kFile = "SimFeed.cpp";
}

// Both times start as NaN, meaning no step has run yet. Until one does, GetLastTime fails and
// GetHistoryBars ends its bars at the clock's current time.
SimFeed::SimFeed(ProviderBase* provider, const SimFeedOptions& options)
    : m_options(options)
    , m_ticksPerStep(options.ticksPerStep)
    , m_market(options.seed)
    , m_lastTime(std::numeric_limits<double>::quiet_NaN())
    , m_lastStep(std::numeric_limits<double>::quiet_NaN())
{
    // Assets follow the catalogue's order, the same order SimMarket builds its instruments in, so
    // an asset's index addresses the market directly. The vector is filled only here, and the
    // lookups below read it without taking a lock.
    for (const SimInstrument& instrument : SimCatalogue::Instruments())
        m_assets.emplace_back(provider, instrument.isin, instrument.ticker, instrument.name, instrument.market,
                              AssetParams(AssetParams::kAll));
    // One receiver group per asset, found by the same index.
    m_receivers.resize(m_assets.size());
}

SimFeed::~SimFeed() = default;

// Returns the first asset with the same short name. An asset given without a market matches that
// name on any market; one given with a market matches only on that market. The search is linear in
// the catalogue's size.
std::optional<std::size_t> SimFeed::IndexOf(const Asset& asset) const
{
    for (std::size_t i = 0; i < m_assets.size(); ++i)
    {
        const Asset& known = m_assets[i];
        if (known.GetShortName() == asset.GetShortName()
            && (asset.GetMarket().isEmpty() || known.GetMarket() == asset.GetMarket()))
            return i;
    }
    return std::nullopt;
}

// Lists every series the feed fills: the session figures first, then six series for each offer
// level. The whole list is sorted with DSProp's own ordering, so the order the entries are written
// in here doesn't matter.
std::vector<DSProp> SimFeed::Series()
{
    using namespace SeriesIds;
    std::vector<DSProp> series = {
        {kTime, QStringLiteral("Czas")},
        {kPrice, QStringLiteral("Kurs"), 2, DSProp::kDefaultAggrType, 2},
        {kVolume, QStringLiteral("Wolumen"), 0},
        {kChangePercent, QStringLiteral("Zmiana %"), 2, DSProp::kDefaultAggrType, 2},
        {kTransactions, QStringLiteral("Liczba transakcji"), 0},
        {kOpen, QStringLiteral("Otwarcie"), 2, DSProp::kDefaultAggrType, 2},
        {kHigh, QStringLiteral("Maksimum"), 2, DSProp::kDefaultAggrType, 2},
        {kLow, QStringLiteral("Minimum"), 2, DSProp::kDefaultAggrType, 2},
        {kClose, QStringLiteral("Zamknięcie"), 2, DSProp::kDefaultAggrType, 2},
        {kReference, QStringLiteral("Odniesienie"), 2, DSProp::kDefaultAggrType, 2},
        {kTurnover, QStringLiteral("Obrót"), 0},
        {kTotalVolume, QStringLiteral("Wolumen razem"), 0},
        {kChange, QStringLiteral("Zmiana"), 2, DSProp::kDefaultAggrType, 2},
        {kLowerPriceBand, QStringLiteral("Widełki dolne"), 2, DSProp::kDefaultAggrType, 2},
        {kUpperPriceBand, QStringLiteral("Widełki górne"), 2, DSProp::kDefaultAggrType, 2},
    };
    // Level numbers in the names start at one, while the ids add i to the first level's id. For i
    // = 2 the id kBidPrice1 + 2 is named with "3". Each kind's ids must be consecutive for
    // kOfferLevels levels, which FillState relies on too.
    for (int i = 0; i < kOfferLevels; ++i)
    {
        const QString level = QString::number(i + 1);
        series.emplace_back(kBidPrice1 + i, QStringLiteral("Oferta kupna ") + level, 2, DSProp::kDefaultAggrType, 2);
        series.emplace_back(kAskPrice1 + i, QStringLiteral("Oferta sprzedaży ") + level, 2, DSProp::kDefaultAggrType, 2);
        series.emplace_back(kBidVolume1 + i, QStringLiteral("Wolumen oferty kupna ") + level, 0);
        series.emplace_back(kAskVolume1 + i, QStringLiteral("Wolumen oferty sprzedaży ") + level, 0);
        series.emplace_back(kBidCount1 + i, QStringLiteral("Liczba ofert kupna ") + level, 0);
        series.emplace_back(kAskCount1 + i, QStringLiteral("Liczba ofert sprzedaży ") + level, 0);
    }
    std::sort(series.begin(), series.end());
    return series;
}

// A new quotes receiver is only queued: it joins waitingForState and goes live after the next Step
// has sent it the book and the quote. Returns false for an unknown asset or a receiver that is
// already live, and otherwise returns what Add returns.
bool SimFeed::AddQuotesReceiver(IQuotesReceiver* receiver, const Asset& asset)
{
    const std::optional<std::size_t> index = IndexOf(asset);
    if (!index)
        return false;
    const SafeAutoLock lock(m_receiversLock, "SimFeed::AddQuotesReceiver", kFile);
    InstrumentReceivers& receivers = m_receivers[*index];
    return !receivers.quotes.Contains(receiver) && receivers.waitingForState.Add(receiver);
}

// Looks in the pending set first and only then in the live one, so the receiver is removed from
// whichever set holds it. Returns false when neither holds it or the asset is unknown.
bool SimFeed::RemoveQuotesReceiver(IQuotesReceiver* receiver, const Asset& asset)
{
    const std::optional<std::size_t> index = IndexOf(asset);
    if (!index)
        return false;
    const SafeAutoLock lock(m_receiversLock, "SimFeed::RemoveQuotesReceiver", kFile);
    InstrumentReceivers& receivers = m_receivers[*index];
    return receivers.waitingForState.Remove(receiver) || receivers.quotes.Remove(receiver);
}

// Queues a sheet receiver the same way as a quotes receiver: it waits in waitingForBook until
// DeliverWaiting has sent it the full list of orders.
bool SimFeed::AddOrdersSheetReceiver(IOrdersSheetReceiver* receiver, const Asset& asset)
{
    const std::optional<std::size_t> index = IndexOf(asset);
    if (!index)
        return false;
    const SafeAutoLock lock(m_receiversLock, "SimFeed::AddOrdersSheetReceiver", kFile);
    InstrumentReceivers& receivers = m_receivers[*index];
    return !receivers.sheets.Contains(receiver) && receivers.waitingForBook.Add(receiver);
}

bool SimFeed::RemoveOrdersSheetReceiver(IOrdersSheetReceiver* receiver, const Asset& asset)
{
    const std::optional<std::size_t> index = IndexOf(asset);
    if (!index)
        return false;
    const SafeAutoLock lock(m_receiversLock, "SimFeed::RemoveOrdersSheetReceiver", kFile);
    InstrumentReceivers& receivers = m_receivers[*index];
    return receivers.waitingForBook.Remove(receiver) || receivers.sheets.Remove(receiver);
}

// Statistics receivers belong to no asset and have no pending phase; they get the next figures
// DeliverStatistics sends.
bool SimFeed::AddStatisticsSessionReceiver(IStatisticsSessionReceiver* receiver)
{
    const SafeAutoLock lock(m_receiversLock, "SimFeed::AddStatisticsSessionReceiver", kFile);
    return m_statisticsReceivers.Add(receiver);
}

bool SimFeed::RemoveStatisticsSessionReceiver(IStatisticsSessionReceiver* receiver)
{
    const SafeAutoLock lock(m_receiversLock, "SimFeed::RemoveStatisticsSessionReceiver", kFile);
    return m_statisticsReceivers.Remove(receiver);
}

// Clears every set, pending and live alike, under one lock, so no delivery sees only some of them
// emptied.
void SimFeed::DropReceivers()
{
    const SafeAutoLock lock(m_receiversLock, "SimFeed::DropReceivers", kFile);
    for (InstrumentReceivers& receivers : m_receivers)
    {
        receivers.quotes.Clear();
        receivers.waitingForState.Clear();
        receivers.sheets.Clear();
        receivers.waitingForBook.Clear();
    }
    m_statisticsReceivers.Clear();
}

// The whole step runs under m_marketLock, so StateOf and GetHistoryBars never see the market
// partway through a tick. ticks is read once, so the whole step uses one value even if it changes
// meanwhile.
void SimFeed::Step(const NDateTime& now)
{
    const SafeAutoLock lock(m_marketLock, "SimFeed::Step", kFile);
    const int ticks = m_ticksPerStep.load();
    const QDateTime local = now.IsValid() ? now.ToQDateTime() : QDateTime();
    const bool open = local.isValid() && SimCalendar::IsOpen(local.date(), local.time());
    // Set before the deliveries, so that a receiver asking for them sees the step of its quote:
    // the session state first, as it is read after the step.
    m_open.store(open);
    // An invalid time leaves m_lastStep as it was.
    if (now.IsValid())
        m_lastStep.store(now.ToDayCount());
    // m_lastTime marks only steps that could trade: within open hours and with at least one tick.
    // GetLastTime and the statistics' time stamp read it.
    if (ticks > 0 && open)
        m_lastTime.store(now.ToDayCount());
    // The orders a waiting sheet receives carry their time in their keys already.
    m_market.SetTime(now);
    // Pending receivers get the state as it stands before this step's ticks. They then join the
    // live sets in time to receive those ticks through OnInstrumentTick.
    DeliverWaiting();
    m_market.Step(now, ticks, *this);
    // m_steps also counts closed steps, so statistics fall on every statisticsEverySteps-th step
    // of all steps. With 5 they go out on steps 5, 10, 15 and so on, but only when that step is
    // open; a value of zero or less sends none.
    ++m_steps;
    // Outside the session the figures stand still: none is sent stamped with a closed day.
    if (open && m_options.statisticsEverySteps > 0
        && m_steps % static_cast<std::uint64_t>(m_options.statisticsEverySteps) == 0)
        DeliverStatistics();
}

// Fails and leaves time untouched until a step has stored a trading time.
bool SimFeed::GetLastTime(NDateTime& time) const
{
    const double days = m_lastTime.load();
    if (std::isnan(days))
        return false;
    time = NDateTime::FromDayCount(days);
    return true;
}

// Matches the ISIN, or the short name for an asset that has no ISIN. The market lock is taken only
// once a match is found, and the state is copied out under it.
std::optional<CurrentState> SimFeed::StateOf(const QString& isin)
{
    for (std::size_t index = 0; index < m_assets.size(); ++index)
    {
        const Asset& asset = m_assets[index];
        if (asset.GetIsin() == isin || (asset.GetIsin().isEmpty() && asset.GetShortName() == isin))
        {
            const SafeAutoLock lock(m_marketLock, "SimFeed::StateOf", kFile);
            return m_market.State(index);
        }
    }
    return std::nullopt;
}

// Called from Step, so the market lock is already held. A pending receiver moves to the live set
// only after its whole snapshot has gone out and it is still present. One that drops out during a
// callback gets no further call and is not moved.
void SimFeed::DeliverWaiting()
{
    const SafeAutoLock lock(m_receiversLock, "SimFeed::DeliverWaiting", kFile);
    for (std::size_t index = 0; index < m_receivers.size(); ++index)
    {
        InstrumentReceivers& receivers = m_receivers[index];
        const Asset& asset = m_assets[index];
        const CurrentState& state = m_market.State(index);
        if (!receivers.waitingForState.Empty())
        {
            // One book, cut to bookLevels levels, is built per instrument and shared by all of
            // that instrument's pending quote receivers.
            const OrderBook book = m_market.Book(index, m_options.bookLevels);
            receivers.waitingForState.ForEach([&](IQuotesReceiver& receiver, const auto& present) {
                receiver.OnOrderBook(asset, book);
                if (present())
                    receiver.OnQuote(asset, state);
                if (present() && receivers.waitingForState.Remove(&receiver))
                    receivers.quotes.Add(&receiver);
            });
        }
        if (receivers.waitingForBook.Empty())
            continue;
        // Sheet receivers get the count first, then every order, then the quote's state as extra
        // data. The loop stops as soon as the receiver is no longer present.
        const std::vector<DataSheetItemBase> orders = m_market.Orders(index);
        receivers.waitingForBook.ForEach([&](IOrdersSheetReceiver& receiver, const auto& present) {
            receiver.OnSetCountItems(static_cast<int>(orders.size()));
            for (auto order = orders.begin(); order != orders.end() && present(); ++order)
                receiver.OnSetNewItem(*order);
            if (!present())
                return;
            receiver.OnSetExtraData(state);
            if (present() && receivers.waitingForBook.Remove(&receiver))
                receivers.sheets.Add(&receiver);
        });
    }
}

// Called from Step under the market lock. The first check only avoids building the figures when
// nobody listens. The receivers lock is released while the figures are built and taken again to
// send them, so a receiver added in between still gets them.
void SimFeed::DeliverStatistics()
{
    {
        const SafeAutoLock lock(m_receiversLock, "SimFeed::DeliverStatistics", kFile);
        if (m_statisticsReceivers.Empty())
            return;
    }
    SessionStatistics statistics = m_market.BuildStatistics();
    // The figures carry the time of the last trading step, when there is one.
    if (NDateTime time; GetLastTime(time))
        statistics.SetTime(time);
    const SafeAutoLock lock(m_receiversLock, "SimFeed::DeliverStatistics", kFile);
    m_statisticsReceivers.ForEach(
        [&statistics](IStatisticsSessionReceiver& receiver, const auto&) { receiver.SetNewStatistics(statistics); });
}

// Called by the market inside Step after every instrument has started its new session, so the
// states read here already show the reset figures, with open, high and low missing. Only live
// receivers hear of the change; pending ones get the new state with their snapshot at the next
// step.
void SimFeed::OnSessionChange(const NDateTime& time)
{
    const SafeAutoLock lock(m_receiversLock, "SimFeed::OnSessionChange", kFile);
    for (std::size_t index = 0; index < m_receivers.size(); ++index)
    {
        const Asset& asset = m_assets[index];
        m_receivers[index].sheets.ForEach(
            [&](IOrdersSheetReceiver& receiver, const auto&) { receiver.OnSessionChange(asset, time); });
        const CurrentState& state = m_market.State(index);
        m_receivers[index].quotes.ForEach([&](IQuotesReceiver& receiver, const auto&) { receiver.OnQuote(asset, state); });
    }
    m_statisticsReceivers.ForEach([](IStatisticsSessionReceiver& receiver, const auto&) { receiver.OnSessionChange(); });
}

// Called by the market for each trade, inside Step. Live quote receivers get the transaction, then
// the book, then the state. Sheet receivers get this tick's order events in the order they
// happened, then the state. The book is built only when some quote receiver is listening.
void SimFeed::OnInstrumentTick(std::size_t index, const Transaction& transaction,
                               const std::vector<SimOrderEvent>& orderEvents, const CurrentState& state)
{
    const SafeAutoLock lock(m_receiversLock, "SimFeed::OnInstrumentTick", kFile);
    InstrumentReceivers& receivers = m_receivers[index];
    const Asset& asset = m_assets[index];
    if (!receivers.quotes.Empty())
    {
        const OrderBook book = m_market.Book(index, m_options.bookLevels);
        receivers.quotes.ForEach([&](IQuotesReceiver& receiver, const auto& present) {
            receiver.OnTransaction(asset, transaction);
            if (present())
                receiver.OnOrderBook(asset, book);
            if (present())
                receiver.OnQuote(asset, state);
        });
    }
    if (!receivers.sheets.Empty())
    {
        receivers.sheets.ForEach([&](IOrdersSheetReceiver& receiver, const auto& present) {
            for (auto event = orderEvents.begin(); event != orderEvents.end() && present(); ++event)
            {
                switch (event->kind)
                {
                case SimOrderEvent::Kind::New:
                    receiver.OnSetNewItem(event->item);
                    break;
                case SimOrderEvent::Kind::Update:
                    receiver.OnUpdateItem(event->item);
                    break;
                case SimOrderEvent::Kind::Delete:
                    receiver.OnDeleteItem(event->item);
                    break;
                }
            }
            if (present())
                receiver.OnSetExtraData(state);
        });
    }
}

// Estimates, in milliseconds, the average gap between trades of one instrument, for history bars.
// It takes the longer of the gap between the instrument's ticks and the time one share takes to
// build up, clamped to between 10 ms and 10 minutes.
int SimFeed::TransactionMs(const SimInstrument& instrument) const
{
    // A tick falls on the instrument every so often; one share builds up every so often.
    const double tickMs = static_cast<double>(m_options.tickInterval.count()) * static_cast<double>(m_assets.size())
                        / std::max(1, m_ticksPerStep.load());
    // With, say, 28 800 session seconds and a daily volume of 1 440 000, a share builds up every
    // 20 ms, so the 500 ms tick gap wins. A daily volume of zero gives infinity, which the clamp
    // turns into 600 000 ms.
    const double shareMs = SimCalendar::SessionSeconds() * 1000.0 / instrument.dailyVolume;
    return static_cast<int>(std::clamp(std::max(tickMs, shareMs), 10.0, 600000.0));
}

// Bars end at the last step's time, or at the clock's time if no step has run yet. SimHistory
// builds bars shorter than a day from the last price and that end time, and daily or longer bars
// from the reference price and the session's midnight.
bool SimFeed::GetHistoryBars(const Asset& asset, int barSeconds, int count, std::vector<PriceBar>& bars)
{
    const std::optional<std::size_t> index = IndexOf(asset);
    if (!index)
        return false;
    const double lastStep = m_lastStep.load();
    const NDateTime end = std::isnan(lastStep) ? NDateTime::Now() : NDateTime::FromDayCount(lastStep);
    const SafeAutoLock lock(m_marketLock, "SimFeed::GetHistoryBars", kFile);
    const SimInstrument& instrument = m_market.Instrument(*index);
    if (barSeconds < SimHistory::kSecondsPerDay)
    {
        bars = SimHistory::Bars(instrument, m_market.LastTicks(*index), end, barSeconds, count, m_options.seed,
                                TransactionMs(instrument));
        return true;
    }
    // Before the first trading step the market has no session date, so the calendar picks the
    // session day from the end time.
    const QDate session = m_market.SessionDate().isValid()
                              ? m_market.SessionDate()
                              : SimCalendar::SessionDayFrom(end.ToQDateTime().date(), end.ToQDateTime().time());
    const std::optional<PriceBar> today = m_market.SessionBar(*index);
    // Only exact daily bars take today's bar from the market, so the last bar agrees with the live
    // figures: a count of 30 asks SimHistory for 29 bars and appends today's. Longer bars, or a
    // session with no trade yet, are all generated.
    const int past = today && barSeconds == SimHistory::kSecondsPerDay ? count - 1 : count;
    bars = SimHistory::Bars(instrument, m_market.ReferenceTicks(*index), NDateTime(QDateTime(session, QTime(0, 0))),
                            barSeconds, past, m_options.seed);
    if (past < count)
        bars.push_back(*today);
    return true;
}
