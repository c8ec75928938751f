#pragma once
// The offers window: the order book of one instrument by price level. Side by side (the
// vertical layout) each row holds a bid level and the ask level of the same depth, under the
// price row; stacked (the horizontal layout) the asks run above the bids, the best prices
// meeting in the middle, and between them stands the price row. The price row shows the
// instrument's last price, once the feed gave one, in the price row's text style. A row whose
// offered volume rose or fell at the book's last change, against the same place in the book
// before it, is painted with the rise or fall colours; the price row so, when the last price
// rose or fell at the instrument's last change; neither while the style keeps rows plain.

#include "modulelibs/windows/PrintableFeedWindow.h"
#include "platform/modules/OrderBook.h"
#include "styles/engine/StyleOffers.h"

#include <optional>

class OffersWindow : public PrintableFeedWindow
{
    Q_OBJECT

public:
    static constexpr StyleType kStyleType = StyleOffers::Type;
    // The row groups: odd rows, even rows, the price row (the style's relations 1 to 3).
    static constexpr int kPriceRowGroup = 2;

    OffersWindow(ConsumerBase& consumer, const std::shared_ptr<StyleBase>& style, QWidget* parent);

    bool IsStacked() const { return m_stacked; }
    void ToggleView() { m_stacked = !m_stacked; }
    const OrderBook& Book() const { return m_book; }
    // The index of the price row among the rows shown: first side by side, between the asks and
    // the bids stacked; -1 until the feed gave a price.
    int PriceRow() const;

protected:
    void Absorb(FeedLink::Batch&& batch) override;
    void ForgetInstrumentData() override;
    QStringList Header() const override;
    QString KindName() const override { return QStringLiteral("Oferty"); }
    std::optional<GridParams> Grid() const override
    {
        return GridParams{StyleOffers::ParamGridPen, StyleOffers::ParamHorizontalGrid, StyleOffers::ParamVerticalGrid};
    }
    int RowCount() const override;
    QStringList Row(int index) const override;
    int RowGroup(int index) const override;
    int RowTrend(int index) const override;
    bool ColoursChanges() const override;
    int RowGroupCount() const override { return kPriceRowGroup + 1; }
    MenuCommands ContextMenuCommands() const override;
    void AddKindMenuItems(ModuleWindowMenu& menu) override;
    void SaveOwnState(Settings& node) const override;
    void LoadOwnState(const Settings& node) override;

private:
    void AbsorbPrice(const CurrentState& state);
    QStringList PriceRowTexts() const;
    // The volume the book row offers: its one level stacked, its bid and ask side by side.
    double RowVolume(const OrderBook& book, int bookRow) const;
    // The row of the book a shown row holds (rows below the price row move up by one).
    int BookRow(int index) const;

    OrderBook m_book;
    // The book before the last change; empty until a second book came.
    OrderBook m_previous;
    std::optional<double> m_price;
    // +1 or -1 when the price rose or fell at the instrument's last change, else 0.
    int m_priceTrend = 0;
    bool m_stacked = false;
};
