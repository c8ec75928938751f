/*
 * Keeps a simulated order book as two price-keyed maps of order lists, with bids sorted highest
 * first and asks lowest first, so begin() is always the best level of each side. Reprice is the
 * only entry point that moves the book. It removes crossed levels, applies a few random changes
 * through ChangeAtRandom and AddOrder, trims far levels and refills near ones, and reports each
 * order change as a SimOrderEvent built by Item. Orders get a non-empty key prefix only once
 * SetTime has been given a stamp from TimeStamp; orders added before that are filled in on the
 * first call. Levels, Orders and OrderCount only read the maps.
 */
#include "providers/simfeed/SimOrderBook.h"

#include "providers/simfeed/SimRandom.h"

#include <string>

namespace
{
// Zero-padded to the width, so that the text order is the number order. Made for every order,
// at the program's start too, so written digit by digit: the standard library's number
// formatting would also keep the plug-in in memory after it is unloaded.
void AppendDigits(std::string& text, std::uint64_t value, std::size_t width)
{
    // Twenty places hold every digit of the largest 64-bit value, so the buffer never overflows.
    char reversed[20];
    std::size_t count = 0;
    // A do-while loop, so that zero still writes one "0".
    do
    {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    // Pads only up to the width, and a wider value is written whole. For 42 with width 4, the
    // reversed digits are "24", two zeros are appended, then "42" is written, giving "0042".
    text.append(count < width ? width - count : 0, '0');
    while (count > 0)
        text.push_back(reversed[--count]);
}

std::string OrderText(std::uint64_t id)
{
    std::string text;
    // Twelve places keep ids in number order as text up to 999999999999.
    AppendDigits(text, id, 12);
    return text;
}

template <typename Side>
void AppendLevels(const Side& side, int maxLevels, const SimInstrument& instrument, std::vector<OrderBookLevel>& out)
{
    // The size of out is the stop condition, so out must start empty for maxLevels to act as a
    // per-side limit; a maxLevels of zero or less adds nothing. Iteration follows map order, so
    // the best levels come first.
    for (auto level = side.begin(); level != side.end() && static_cast<int>(out.size()) < maxLevels; ++level)
    {
        OrderBookLevel entry;
        entry.price = instrument.Price(level->first);
        entry.count = static_cast<int>(level->second.size());
        for (const auto& order : level->second)
            entry.volume += order.volume;
        out.push_back(entry);
    }
}
}

SimOrderBook::SimOrderBook(const SimInstrument& instrument)
    : m_instrument(instrument)
{
}

std::string SimOrderBook::TimeStamp(const QDateTime& utc)
{
    std::string stamp;
    if (!utc.isValid())
        return stamp;
    const QDateTime time = utc.toUTC();
    const QDate date = time.date();
    const QTime clock = time.time();
    // A negative year would wrap when cast to unsigned, so it gives an empty stamp, like an
    // invalid time.
    if (date.year() < 0)
        return stamp;
    // The year takes four places and each later field two (a month of 3 is written "03"), giving
    // 14 digits for years 0 to 9999.
    AppendDigits(stamp, static_cast<std::uint64_t>(date.year()), 4);
    for (int part : {date.month(), date.day(), clock.hour(), clock.minute(), clock.second()})
        AppendDigits(stamp, static_cast<std::uint64_t>(part), 2);
    return stamp;
}

void SimOrderBook::SetTime(const std::string& stamp)
{
    if (stamp.empty() || stamp == m_stamp)
        return;
    if (m_stamp.empty())
    {
        // The orders the book was made with: no sheet has seen them before the first time.
        for (auto& [ticks, level] : m_bids)
            for (Order& order : level)
                order.stamp = stamp;
        for (auto& [ticks, level] : m_asks)
            for (Order& order : level)
                order.stamp = stamp;
    }
    m_stamp = stamp;
}

DataSheetItemBase SimOrderBook::Item(int side, std::int64_t ticks, const Order& order) const
{
    const double price = m_instrument.Price(ticks);
    const std::string id = OrderText(order.id);
    // The key is the stamp followed by the 12-digit id, 26 characters once a stamp is set; the
    // price is passed twice.
    return DataSheetItemBase(side, price, price, order.volume, false, id, order.stamp + id);
}

void SimOrderBook::AddOrder(int side, std::int64_t ticks, SimRandom& random, std::vector<SimOrderEvent>& events)
{
    // Ids come from a counter that only rises, so every order of the book has a different id; the
    // volume is a random multiple of 10.
    const Order order{m_nextOrderId++, static_cast<double>(random.NextInt(1, 200) * 10), m_stamp};
    // Any side other than demand goes to the asks.
    if (side == DataSheetItemBase::kDemandSide)
        m_bids[ticks].push_back(order);
    else
        m_asks[ticks].push_back(order);
    events.push_back({SimOrderEvent::Kind::New, Item(side, ticks, order)});
}

template <typename Side>
void SimOrderBook::EraseLevel(Side& side, typename Side::iterator level, int sideCode, std::vector<SimOrderEvent>& events)
{
    // Events are made before the erase, because Item reads the level's price and the orders that
    // the erase destroys; the iterator is invalid afterwards.
    for (const Order& order : level->second)
        events.push_back({SimOrderEvent::Kind::Delete, Item(sideCode, level->first, order)});
    side.erase(level);
}

void SimOrderBook::ChangeAtRandom(std::int64_t lastTicks, SimRandom& random, std::vector<SimOrderEvent>& events)
{
    const int side = random.Chance(50) ? DataSheetItemBase::kDemandSide : DataSheetItemBase::kSupplySide;
    const std::int64_t distance = random.NextInt(1, kMaxDistance);
    // Bids go below the last price and asks above it, 1 to kMaxDistance ticks away, so a random
    // change never crosses the last price or leaves the kept range.
    const std::int64_t ticks = side == DataSheetItemBase::kDemandSide ? lastTicks - distance : lastTicks + distance;
    Level* level = nullptr;
    if (side == DataSheetItemBase::kDemandSide)
    {
        if (const auto found = m_bids.find(ticks); found != m_bids.end())
            level = &found->second;
    }
    else if (const auto found = m_asks.find(ticks); found != m_asks.end())
    {
        level = &found->second;
    }

    const std::int64_t action = random.NextInt(0, 2);
    // A price with no level can only get a new order, whatever action was drawn.
    if (!level || action == 0)
    {
        AddOrder(side, ticks, random, events);
    }
    else if (action == 1)
    {
        // An update changes the oldest order of the level, while a delete removes the newest.
        Order& order = level->front();
        order.volume = static_cast<double>(random.NextInt(1, 200) * 10);
        events.push_back({SimOrderEvent::Kind::Update, Item(side, ticks, order)});
    }
    else
    {
        events.push_back({SimOrderEvent::Kind::Delete, Item(side, ticks, level->back())});
        level->pop_back();
        // An emptied level is erased, so no level with zero orders stays in either map for Levels
        // to report.
        if (level->empty())
        {
            if (side == DataSheetItemBase::kDemandSide)
                m_bids.erase(ticks);
            else
                m_asks.erase(ticks);
        }
    }
}

void SimOrderBook::Reprice(std::int64_t lastTicks, SimRandom& random, std::vector<SimOrderEvent>& events)
{
    // The transaction took every order at or beyond its price.
    while (!m_bids.empty() && m_bids.begin()->first >= lastTicks)
        EraseLevel(m_bids, m_bids.begin(), DataSheetItemBase::kDemandSide, events);
    while (!m_asks.empty() && m_asks.begin()->first <= lastTicks)
        EraseLevel(m_asks, m_asks.begin(), DataSheetItemBase::kSupplySide, events);

    // Crossed levels are cleared before the random changes. For example, a move from 1000 to 1003
    // erases the asks at 1001 to 1003, and no bid is erased because the bids all lay below 1000.
    const std::int64_t changes = random.NextInt(0, 2);
    for (std::int64_t i = 0; i < changes; ++i)
        ChangeAtRandom(lastTicks, random, events);

    // After a price move, old levels may lie beyond kMaxDistance; prev(end) is the worst level of
    // each side. With a last price of 1000, bids below 984 and asks above 1016 are trimmed.
    while (!m_bids.empty() && std::prev(m_bids.end())->first < lastTicks - kMaxDistance)
        EraseLevel(m_bids, std::prev(m_bids.end()), DataSheetItemBase::kDemandSide, events);
    while (!m_asks.empty() && std::prev(m_asks.end())->first > lastTicks + kMaxDistance)
        EraseLevel(m_asks, std::prev(m_asks.end()), DataSheetItemBase::kSupplySide, events);

    // Each of the nearest kRequiredLevels ticks on each side that has no level gets one to three
    // new orders; with a last price of 1000 these are 990 to 999 and 1001 to 1010. Existing levels
    // are left as they are.
    for (std::int64_t distance = 1; distance <= kRequiredLevels; ++distance)
    {
        if (!m_bids.contains(lastTicks - distance))
            for (std::int64_t n = random.NextInt(1, 3); n > 0; --n)
                AddOrder(DataSheetItemBase::kDemandSide, lastTicks - distance, random, events);
        if (!m_asks.contains(lastTicks + distance))
            for (std::int64_t n = random.NextInt(1, 3); n > 0; --n)
                AddOrder(DataSheetItemBase::kSupplySide, lastTicks + distance, random, events);
    }
}

OrderBook SimOrderBook::Levels(int maxLevels) const
{
    OrderBook book;
    // Each side fills its own empty vector, so maxLevels applies to each side separately.
    AppendLevels(m_bids, maxLevels, m_instrument, book.bids);
    AppendLevels(m_asks, maxLevels, m_instrument, book.asks);
    return book;
}

std::vector<DataSheetItemBase> SimOrderBook::Orders() const
{
    std::vector<DataSheetItemBase> orders;
    // Reserves the exact count, since every order becomes one item.
    orders.reserve(OrderCount());
    // Asks ascending, then bids descending, so each side starts at its best price.
    for (const auto& [ticks, level] : m_asks)
        for (const Order& order : level)
            orders.push_back(Item(DataSheetItemBase::kSupplySide, ticks, order));
    for (const auto& [ticks, level] : m_bids)
        for (const Order& order : level)
            orders.push_back(Item(DataSheetItemBase::kDemandSide, ticks, order));
    return orders;
}

std::size_t SimOrderBook::OrderCount() const
{
    std::size_t count = 0;
    for (const auto& entry : m_asks)
        count += entry.second.size();
    for (const auto& entry : m_bids)
        count += entry.second.size();
    return count;
}
