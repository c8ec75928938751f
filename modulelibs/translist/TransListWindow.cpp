/*
 * Keeps one instrument's transactions newest first and serves them to the base window as rows,
 * switching between the running list and a filtered copy for a past session date. Absorb passes
 * each feed batch to AbsorbTransactions, which prepends and trims; SetSessionDate rebuilds
 * m_history through Refilter. Every row accessor reads through Shown, so RowCount, Row, Tendency
 * and the title all use whichever list ShowsHistory picks. The colouring mode parameter decides
 * whether rows alternate by position or take rise and fall groups from the price change against
 * the next-older row.
 */
#include "modulelibs/translist/TransListWindow.h"

#include <QImage>
#include <QPainter>

// m_today defaults to the system date until SetClock replaces it; ShowsHistory compares the
// session date against it.
TransListWindow::TransListWindow(ConsumerBase& consumer, const std::shared_ptr<StyleBase>& style, QWidget* parent)
    : PrintableFeedWindow(consumer, style, 6, parent)
    , m_today([] { return QDate::currentDate(); })
    , m_sessionDate(QDate::currentDate())
{
}

void TransListWindow::SetSessionDate(const QDate& date)
{
    // An invalid date is ignored, leaving the shown list and scroll range as they were.
    if (!date.isValid())
        return;
    m_sessionDate = date;
    // Refilter runs before the scroll range is updated, because the range counts the rows of
    // whichever list was just chosen.
    Refilter();
    UpdateScrollRange();
    update();
}

void TransListWindow::Refilter()
{
    // Cleared even when today is chosen, so no stale history is kept; RowCount then reads
    // m_transactions.
    m_history.clear();
    if (!ShowsHistory())
        return;
    // Walks the newest-first deque in order, so m_history keeps the newest-first order that Shown
    // and Tendency rely on.
    for (const Transaction& transaction : m_transactions)
        if (transaction.time.ToQDateTime().date() == m_sessionDate)
            m_history.push_back(transaction);
}

const Transaction& TransListWindow::Shown(int index) const
{
    return ShowsHistory() ? m_history[index] : m_transactions[index];
}

void TransListWindow::AbsorbTransactions(std::vector<Transaction>&& transactions)
{
    // Each transaction is pushed to the front in turn, so the batch's last element ends up at
    // index 0: batch [a, b] onto [x] gives [b, a, x].
    for (Transaction& transaction : transactions)
        m_transactions.push_front(std::move(transaction));
    // Trimming from the back drops the oldest transactions.
    if (m_transactions.size() > kMaxTransactions)
        m_transactions.resize(kMaxTransactions);
}

void TransListWindow::ForgetInstrumentData()
{
    m_transactions.clear();
    m_history.clear();
}

void TransListWindow::Absorb(FeedLink::Batch&& batch)
{
    AbsorbTransactions(std::move(batch.transactions));
}

void TransListWindow::PaintInto(QImage& image)
{
    render(&image);
}

QString TransListWindow::GetTitle() const
{
    if (RowCount() == 0)
        return windowTitle();
    const auto dayOf = [this](int index) {
        return Shown(index).time.ToQDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    };
    // Index 0 is the newest and the last index the oldest, so a span reads "caption,
    // oldest–newest" and a single day reads "caption, day".
    const QString newest = dayOf(0);
    const QString oldest = dayOf(RowCount() - 1);
    return QStringLiteral("%1, %2").arg(windowTitle(), oldest == newest ? newest : oldest + u'–' + newest);
}

QStringList TransListWindow::Header() const
{
    return {QStringLiteral("Czas"), QStringLiteral("Kurs"), QStringLiteral("Wolumen"), QStringLiteral("Strona")};
}

int TransListWindow::RowCount() const
{
    return static_cast<int>(ShowsHistory() ? m_history.size() : m_transactions.size());
}

QStringList TransListWindow::Row(int index) const
{
    const Transaction& transaction = Shown(index);
    // Any initiator other than buyer or seller leaves the side column empty.
    const QString side = transaction.initiator == Transaction::Initiator::Buyer    ? QStringLiteral("K")
                         : transaction.initiator == Transaction::Initiator::Seller ? QStringLiteral("S")
                                                                                   : QString();
    return {transaction.time.FormatTime(), QString::number(transaction.price, 'f', 2),
            QString::number(transaction.volume, 'f', 0), side};
}

int TransListWindow::Tendency(int index) const
{
    // The oldest shown row has no older transaction to compare with, so it has no tendency.
    if (index + 1 >= RowCount())
        return 0;
    // Index + 1 is the older transaction: 10.50 after 10.40 gives +1.
    const double change = Shown(index).price - Shown(index + 1).price;
    return change > 0 ? 1 : change < 0 ? -1 : 0;
}

bool TransListWindow::ColoursTendency() const
{
    return StyleParams().GetParam(kStyleGroup, StyleTransactionList::ParamColouringMode) == kTendencyMode;
}

int TransListWindow::RowTrend(int index) const
{
    // In the tendency colouring the rises' and falls' own styles tell them apart.
    return ColoursTendency() ? 0 : Tendency(index);
}

int TransListWindow::RowGroup(int index) const
{
    // Outside the tendency mode, rows alternate between groups 0 and 1 by position.
    if (!ColoursTendency())
        return index % 2;
    // Rises take groups 2 and 3 in turn, falls 4 and 5, by the transaction's id.
    const int turn = static_cast<int>(Shown(index).id % 2);
    switch (Tendency(index))
    {
    case 1:
        return 2 + turn;
    case -1:
        return 4 + turn;
    // Unchanged prices and the oldest row fall back to the odd and even groups.
    default:
        return index % 2;
    }
}
