#pragma once
// The linked-data window: one instrument's quote (price, change, volume, time), its best five
// bids and asks, and its last transactions, at once. It follows the selection of a quote table
// it is linked to; while no table holds it, it follows the application's active instrument
// whenever that changes. Drawn in the details style, as it shows the details' figures. Its
// values are alert arguments about the instrument shown when they were dragged out.

#include "modulelibs/windows/FeedWindow.h"
#include "platform/modules/CurrentState.h"
#include "platform/modules/OrderBook.h"
#include "platform/modules/Transaction.h"
#include "styles/engine/StyleDetails.h"

#include <deque>
#include <optional>

class QContextMenuEvent;

class MultiDataWindow : public FeedWindow
{
    Q_OBJECT

public:
    static constexpr StyleType kStyleType = StyleDetails::Type;
    static constexpr int kBookLevels = 5;
    static constexpr int kMaxTransactions = 50;
    // The rows before the transactions: the quote, the book's header, its levels, the
    // transactions' header.
    static constexpr int kQuoteRow = 0;
    static constexpr int kBookHeaderRow = 1;
    static constexpr int kFirstBookRow = 2;
    static constexpr int kTransactionsHeaderRow = kFirstBookRow + kBookLevels;
    static constexpr int kFirstTransactionRow = kTransactionsHeaderRow + 1;

    MultiDataWindow(ConsumerBase& consumer, const std::shared_ptr<StyleBase>& style, QWidget* parent);

    bool IsLinked() const { return m_links > 0; }
    void OnLinkChanged(bool linked) override;
    // The contextual tab's header names the kind and the instrument, as the window's title.
    QString GetRibbonCaptionString() const override { return Caption(); }
    // Newest first.
    const std::deque<Transaction>& Transactions() const { return m_transactions; }
    const OrderBook& Book() const { return m_book; }
    double Value(ESeriesID series) const { return m_state.GetDouble(series); }

    QStringList Header() const override;
    int RowCount() const override { return kFirstTransactionRow + static_cast<int>(m_transactions.size()); }
    QStringList Row(int index) const override;

protected:
    bool TakeFeed() override;
    void Absorb(FeedLink::Batch&& batch) override;
    void ForgetInstrumentData() override;
    QString KindName() const override { return QStringLiteral("Dane wiązane"); }
    int RowTrend(int index) const override;
    // As the details: the details style's choice.
    bool ColoursChanges() const override;
    std::optional<GridParams> Grid() const override;
    // The quote's price, change and volume, each offer's price and volume, and a transaction's
    // price and volume (the last transaction's, as it is what moves).
    AlertExprArgDesc CellArgument(int row, int column) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Follows the application's active instrument when it changed and no table holds the window.
    void FollowActiveInstrument();

    CurrentState m_state;
    int m_priceTrend = 0;
    OrderBook m_book;
    std::deque<Transaction> m_transactions;
    int m_links = 0;
    // The active instrument last seen; a window follows changes of it, not the one it opened on.
    std::optional<Asset> m_seenActive;
    // Opened while the desktop was in place, not restored with it.
    bool m_openedByUser = false;
};
