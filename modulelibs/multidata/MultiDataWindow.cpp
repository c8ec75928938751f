/*
 * Implements the linked-data window on top of FeedWindow. Absorb merges each feed batch into the
 * quote state, the order book and a newest-first list of transactions. Row and RowTrend turn these
 * into a fixed layout: the quote row, the book header, five book rows, the transactions header,
 * then one row per transaction. CellArgument maps a cell back to a series id for alerts. TakeFeed
 * checks the application's active instrument before the base takes the feed.
 */
#include "modulelibs/multidata/MultiDataWindow.h"

#include "modulelibs/multidata/MultiDataArguments.h"
#include "platform/modules/MultiDataCmdIds.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/IGenericModule.h"
#include "platform/modules/PluginBase.h"
#include "platform/modules/SeriesIds.h"
#include "platform/ui/CmdTarget.h"
#include "styles/engine/StyleBase.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <algorithm>

namespace
{
// Gives "-" when the series is absent or has no value. For example, a price of 12.5 with two
// decimals gives "12.50".
QString Number(const CurrentState& state, ESeriesID series, int decimals)
{
    const ValueCS* value = state.Find(series);
    return value && value->HasValue() ? QString::number(state.GetDouble(series), 'f', decimals) : QStringLiteral("-");
}

QString Price(double price) { return QString::number(price, 'f', 2); }
QString Volume(double volume) { return QString::number(volume, 'f', 0); }

// An unknown initiator gives an empty string, so the cell stays blank.
QString Side(Transaction::Initiator initiator)
{
    switch (initiator)
    {
    case Transaction::Initiator::Buyer:
        return QStringLiteral("K");
    case Transaction::Initiator::Seller:
        return QStringLiteral("S");
    case Transaction::Initiator::Unknown:
        break;
    }
    return QString();
}
}

MultiDataWindow::MultiDataWindow(ConsumerBase& consumer, const std::shared_ptr<StyleBase>& style, QWidget* parent)
    : FeedWindow(consumer, style, 2, parent)
{
    // The starting height fits the eight fixed rows plus ten transactions, 18 rows in all.
    resize(width(), (kFirstTransactionRow + 10) * RowHeight());
    IAppMediator* mediator = PluginBase::GetAppMediator();
    // This is false while a desktop is being restored, so restored windows hold back on the first
    // active instrument they see.
    m_openedByUser = mediator && mediator->IsMainFrameReady();
}

void MultiDataWindow::OnLinkChanged(bool linked)
{
    // Clamps at zero so an extra unlink cannot make the count negative. IsLinked stays true until
    // every link has gone.
    m_links = std::max(0, m_links + (linked ? 1 : -1));
}

bool MultiDataWindow::TakeFeed()
{
    // Following runs first so that any SetAsset switch is in place before the base takes the feed.
    FollowActiveInstrument();
    return FeedWindow::TakeFeed();
}

void MultiDataWindow::FollowActiveInstrument()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    // While a desktop is put in place its windows are activated one by one as they open: none
    // of that is the user's choice, so the window starts following from what is active after it.
    if (mediator && !mediator->IsMainFrameReady())
    {
        // Clearing this makes the first instrument seen after the frame is ready count as the
        // first one.
        m_seenActive.reset();
        return;
    }
    const std::shared_ptr<Asset> active = mediator ? mediator->GetActiveAsset() : nullptr;
    // Nothing happens with no active instrument, an empty one, or the same one as last time.
    if (!active || active->IsEmpty() || (m_seenActive && *m_seenActive == *active))
        return;
    // A window the user opened starts on the active instrument, so a change made before its first
    // refresh is followed; a restored one takes what it first sees as the desktop's doing.
    const bool first = !m_seenActive;
    m_seenActive = *active;
    // A restored window only records the first instrument it sees and switches on the next change.
    // A window the user opened switches at once, unless it is linked or already on that
    // instrument.
    if ((first && !m_openedByUser) || IsLinked() || *active == GetAsset())
        return;
    SetAsset(*active);
}

void MultiDataWindow::ForgetInstrumentData()
{
    // Clears every piece of per-instrument data, including the trend, so nothing from the previous
    // instrument carries over.
    m_state = CurrentState();
    m_priceTrend = 0;
    m_book = OrderBook();
    m_transactions.clear();
}

void MultiDataWindow::Absorb(FeedLink::Batch&& batch)
{
    if (batch.state)
    {
        const ValueCS* before = m_state.Find(SeriesIds::kPrice);
        if (before && before->HasValue())
        {
            // The trend is computed only when a previous price exists, and an unchanged price
            // keeps the last trend. For example, 10.0 to 10.5 gives 1, and a further 10.5 keeps 1.
            const double change = batch.state->GetDouble(SeriesIds::kPrice) - m_state.GetDouble(SeriesIds::kPrice);
            m_priceTrend = change > 0 ? 1 : change < 0 ? -1 : m_priceTrend;
        }
        m_state = std::move(*batch.state);
    }
    if (batch.book)
        m_book = std::move(*batch.book);
    // The batch comes oldest first; the window shows the newest on top.
    const std::size_t fresh = std::min<std::size_t>(batch.transactions.size(), kMaxTransactions);
    for (auto it = batch.transactions.end() - static_cast<std::ptrdiff_t>(fresh); it != batch.transactions.end(); ++it)
        m_transactions.push_front(*it);
    while (m_transactions.size() > static_cast<std::size_t>(kMaxTransactions))
        m_transactions.pop_back();
}

QStringList MultiDataWindow::Header() const
{
    return {QStringLiteral("Kurs"), QStringLiteral("Zmiana"), QStringLiteral("Wolumen"), QStringLiteral("Czas")};
}

QStringList MultiDataWindow::Row(int index) const
{
    if (index == kQuoteRow)
    {
        const QString time = m_state.GetTime().IsValid() ? m_state.GetTime().FormatTime() : QStringLiteral("-");
        return {Number(m_state, SeriesIds::kPrice, 2),
                QStringLiteral("%1 (%2%)").arg(Number(m_state, SeriesIds::kChange, 2),
                                               Number(m_state, SeriesIds::kChangePercent, 2)),
                Number(m_state, SeriesIds::kTotalVolume, 0), time};
    }
    if (index == kBookHeaderRow)
        return {QStringLiteral("Wol. kupna"), QStringLiteral("Kupno"), QStringLiteral("Sprzedaż"),
                QStringLiteral("Wol. sprzedaży")};
    if (index < kTransactionsHeaderRow)
    {
        // Rows 2 to 6 map to levels 0 to 4. A side with fewer levels leaves its cells blank.
        const std::size_t level = static_cast<std::size_t>(index - kFirstBookRow);
        const bool bid = level < m_book.bids.size();
        const bool ask = level < m_book.asks.size();
        return {bid ? Volume(m_book.bids[level].volume) : QString(), bid ? Price(m_book.bids[level].price) : QString(),
                ask ? Price(m_book.asks[level].price) : QString(), ask ? Volume(m_book.asks[level].volume) : QString()};
    }
    if (index == kTransactionsHeaderRow)
        return {QStringLiteral("Transakcja"), QStringLiteral("Kurs"), QStringLiteral("Wolumen"), QStringLiteral("Czas")};
    // Rows from 8 onward index the transactions, so the caller must keep index below RowCount().
    const Transaction& transaction = m_transactions[static_cast<std::size_t>(index - kFirstTransactionRow)];
    return {Side(transaction.initiator), Price(transaction.price), Volume(transaction.volume),
            transaction.time.FormatTime()};
}

int MultiDataWindow::RowTrend(int index) const
{
    if (index == kQuoteRow)
        return m_priceTrend;
    // Header and book rows have no trend; transaction rows take theirs from the initiator.
    if (index < kFirstTransactionRow)
        return 0;
    switch (m_transactions[static_cast<std::size_t>(index - kFirstTransactionRow)].initiator)
    {
    case Transaction::Initiator::Buyer:
        return 1;
    case Transaction::Initiator::Seller:
        return -1;
    case Transaction::Initiator::Unknown:
        break;
    }
    return 0;
}

bool MultiDataWindow::ColoursChanges() const
{
    // Any non-zero choice turns colouring on.
    return StyleParams().Current().GetValue(StyleDetails::ParamChoice) != 0;
}

std::optional<FeedWindow::GridParams> MultiDataWindow::Grid() const
{
    return GridParams{StyleDetails::ParamGridPen, StyleDetails::ParamHorizontalGrid, StyleDetails::ParamVerticalGrid};
}

AlertExprArgDesc MultiDataWindow::CellArgument(int row, int column) const
{
    // Rejects rows outside the table and blank cells. The header rows fall through every branch
    // below and so get series -1.
    if (row < 0 || row >= RowCount() || Row(row).value(column).isEmpty())
        return {};
    ESeriesID series = -1;
    if (row == kQuoteRow)
    {
        // The change column maps to kChange only, and the time column has no series.
        const ESeriesID quote[] = {SeriesIds::kPrice, SeriesIds::kChange, SeriesIds::kTotalVolume, -1};
        series = column >= 0 && column < 4 ? quote[column] : -1;
    }
    else if (row >= kFirstBookRow && row < kTransactionsHeaderRow)
    {
        const int level = row - kFirstBookRow;
        const ESeriesID book[] = {SeriesIds::kBidVolume1, SeriesIds::kBidPrice1, SeriesIds::kAskPrice1,
                                  SeriesIds::kAskVolume1};
        // For example, row 4 column 2 gives kAskPrice1 + 2, the third ask price.
        series = column >= 0 && column < 4 ? book[column] + level : -1;
    }
    else if (row >= kFirstTransactionRow)
    {
        // Transaction rows map to the instrument's current price and volume series, not to that
        // transaction's own values.
        series = column == 1 ? SeriesIds::kPrice : column == 2 ? SeriesIds::kVolume : -1;
    }
    const IGenericModule* module = GetModule();
    if (series < 0 || !module)
        return {};
    // The argument describes the series for the instrument shown at the moment of the call.
    return MultiDataArguments::Catalogue().Describe(module->GetModuleName(), GetAsset(), series);
}

void MultiDataWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // No menu is shown without a command target.
    CmdTarget* target = GetCmdTarger();
    if (target == nullptr)
        return;
    // Activating first makes this the active window that the consumer's commands act on.
    ForceActivate();
    QMenu menu(this);
    QAction* lock = menu.addAction(QStringLiteral("Blokuj kolumny"));
    lock->setCheckable(true);
    lock->setChecked(AreColumnsLocked());
    const QAction* style = menu.addAction(QStringLiteral("Podgląd i edycja stylu danych wiązanych"));
    menu.addSeparator();
    const QAction* close = menu.addAction(QStringLiteral("Zamknij"));
    const QAction* chosen = menu.exec(event->globalPos());
    // A dismissed menu returns null, which matches no action, so nothing runs.
    if (chosen == lock)
        target->ExecuteCommand(MultiDataCmd::ID_LOCK_COLUMNS);
    else if (chosen == style)
        target->ExecuteCommand(MultiDataCmd::ID_EDIT_STYLE);
    else if (chosen == close)
        this->close();
}
