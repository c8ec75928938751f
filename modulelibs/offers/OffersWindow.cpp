/*
 * Keeps the latest order book, the book before it and the last price from feed batches, and turns
 * them into the rows, texts, row groups and trends that the printable feed window paints. Absorb
 * reads the price first. It then replaces the book only when a different one came, and moves the
 * current book into m_previous. Every row method first maps a shown row through PriceRow and
 * BookRow: the price row, once there is one, takes its place, and the book rows after it shift
 * down by one. ToggleView flips m_stacked, which moves the price row and reorders every row.
 */
#include "modulelibs/offers/OffersWindow.h"

#include "platform/modules/SeriesIds.h"
#include "platform/settings/Settings.h"
#include "styles/engine/StyleBase.h"

#include <algorithm>

namespace
{
// Gives one book level's texts as count, volume with no decimals and price with two. A depth past
// the side's end gives three empty texts, so when one side is shorter than the other, the
// side-by-side layout shows blank cells for it.
QStringList Level(const std::vector<OrderBookLevel>& side, int index)
{
    if (index >= static_cast<int>(side.size()))
        return {QString(), QString(), QString()};
    const OrderBookLevel& level = side[index];
    return {QString::number(level.count), QString::number(level.volume, 'f', 0), QString::number(level.price, 'f', 2)};
}
}

// The row group count passed on is kPriceRowGroup + 1, covering the odd, even and price row
// groups.
OffersWindow::OffersWindow(ConsumerBase& consumer, const std::shared_ptr<StyleBase>& style, QWidget* parent)
    : PrintableFeedWindow(consumer, style, kPriceRowGroup + 1, parent)
{
}

void OffersWindow::Absorb(FeedLink::Batch&& batch)
{
    if (batch.state)
        AbsorbPrice(*batch.state);
    // A batch with an equal book changes nothing, so m_previous keeps the book from before the
    // last real change and the trends persist across repeated batches.
    if (!batch.book || *batch.book == m_book)
        return;
    m_previous = std::move(m_book);
    m_book = std::move(*batch.book);
}

void OffersWindow::AbsorbPrice(const CurrentState& state)
{
    const ValueCS* value = state.Find(SeriesIds::kPrice);
    if (!value || !value->HasValue())
        return;
    // Against the price the last change left: a change at the same price shows it plain again.
    const double price = value->GetDouble();
    // Example: prices 10, then 11, then 11 give trends 0, then 1, then 0. The first price has
    // nothing to compare with and reads 0.
    m_priceTrend = !m_price || price == *m_price ? 0 : price > *m_price ? 1 : -1;
    m_price = price;
}

void OffersWindow::ForgetInstrumentData()
{
    // A new instrument starts with no book, no earlier book and no price, so its first book shows
    // no trends and no price row.
    m_book = OrderBook();
    m_previous = OrderBook();
    m_price.reset();
    m_priceTrend = 0;
}

int OffersWindow::PriceRow() const
{
    if (!m_price)
        return -1;
    // Example, stacked with 3 asks: rows 0 to 2 are asks, row 3 is the price, and rows 4 on are
    // bids.
    return m_stacked ? static_cast<int>(m_book.asks.size()) : 0;
}

int OffersWindow::BookRow(int index) const
{
    const int priceRow = PriceRow();
    // Example: with the price row at 3, shown row 5 maps to book row 4. Rows above the price row
    // map to themselves, and callers deal with the price row before asking.
    return priceRow >= 0 && index > priceRow ? index - 1 : index;
}

double OffersWindow::RowVolume(const OrderBook& book, int index) const
{
    const auto volume = [](const std::vector<OrderBookLevel>& side, int level) {
        return level >= 0 && level < static_cast<int>(side.size()) ? side[level].volume : 0.0;
    };
    if (!m_stacked)
        return volume(book.bids, index) + volume(book.asks, index);
    // The asks run above the bids in the current book's order; the earlier book is read at the
    // same side and depth.
    const int asks = static_cast<int>(m_book.asks.size());
    // Stacked row 0 reads asks[asks - 1] and row asks - 1 reads asks[0]. With 3 asks, book row 4
    // reads bids[1]. A level missing from the side reads as volume 0.
    return index < asks ? volume(book.asks, asks - 1 - index) : volume(book.bids, index - asks);
}

int OffersWindow::RowGroup(int index) const
{
    return index == PriceRow() ? kPriceRowGroup : index % 2;
}

int OffersWindow::RowTrend(int index) const
{
    if (index == PriceRow())
        return m_priceTrend;
    // Without an earlier book, every book row stays plain.
    if (m_previous.bids.empty() && m_previous.asks.empty())
        return 0;
    const int bookRow = BookRow(index);
    // The same book row is read in both books. A level missing in one book counts as 0, so a new
    // level reads as a rise and a vanished one as a fall.
    const double change = RowVolume(m_book, bookRow) - RowVolume(m_previous, bookRow);
    return change > 0 ? 1 : change < 0 ? -1 : 0;
}

bool OffersWindow::ColoursChanges() const
{
    // A zero choice in the style keeps rows plain; any other value lets rises and falls be
    // coloured.
    return StyleParams().Current().GetValue(StyleOffers::ParamChoice) != 0;
}

QStringList OffersWindow::Header() const
{
    if (m_stacked)
        return {QStringLiteral("Strona"), QStringLiteral("Liczba"), QStringLiteral("Wolumen"), QStringLiteral("Cena")};
    return {QStringLiteral("Liczba"), QStringLiteral("Wolumen"), QStringLiteral("Kupno"),
            QStringLiteral("Sprzedaż"), QStringLiteral("Wolumen"), QStringLiteral("Liczba")};
}

int OffersWindow::RowCount() const
{
    const int bids = static_cast<int>(m_book.bids.size());
    const int asks = static_cast<int>(m_book.asks.size());
    // Side by side, a row holds one level of each side, so the longer side sets the count.
    // Example: 3 bids, 5 asks and a price give 6 rows side by side and 9 stacked.
    return (m_stacked ? bids + asks : std::max(bids, asks)) + (PriceRow() >= 0 ? 1 : 0);
}

QStringList OffersWindow::Row(int index) const
{
    if (index == PriceRow())
        return PriceRowTexts();
    index = BookRow(index);
    if (m_stacked)
    {
        const int asks = static_cast<int>(m_book.asks.size());
        if (index < asks)
            return QStringList{QStringLiteral("Sprzedaż")} + Level(m_book.asks, asks - 1 - index);
        return QStringList{QStringLiteral("Kupno")} + Level(m_book.bids, index - asks);
    }
    QStringList ask = Level(m_book.asks, index);
    // Reversing turns the asks into price, volume, count, so the two sides mirror each other
    // around the middle price columns, as the header orders them.
    std::reverse(ask.begin(), ask.end());
    return Level(m_book.bids, index) + ask;
}

QStringList OffersWindow::PriceRowTexts() const
{
    // Only reached when PriceRow is not -1, which means m_price holds a value.
    const QString price = QString::number(*m_price, 'f', 2);
    if (m_stacked)
        return {QStringLiteral("Kurs"), QString(), QString(), price};
    // Side by side the price stands in the bids' price column, next to where the asks begin.
    return {QStringLiteral("Kurs"), QString(), price, QString(), QString(), QString()};
}

void OffersWindow::SaveOwnState(Settings& node) const
{
    node["Stacked"] = m_stacked;
}

void OffersWindow::LoadOwnState(const Settings& node)
{
    // The layout read back replaces the current one; the book and price stay as they are until the
    // next batch.
    m_stacked = node["Stacked"].ToBool();
}
