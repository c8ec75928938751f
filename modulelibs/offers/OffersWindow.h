#pragma once
// The offers window: the order book of one instrument by price level. Side by side (the
// vertical layout) each row holds a bid level and the ask level of the same depth; stacked
// (the horizontal layout) the asks run above the bids, the best prices meeting in the middle.
// A row whose offered volume rose or fell at the book's last change, against the same place in
// the book before it, is painted with the rise or fall colours.

#include "modulelibs/windows/PrintableFeedWindow.h"
#include "platform/modules/OrderBook.h"
#include "styles/engine/StyleOffers.h"

class OffersWindow : public PrintableFeedWindow
{
    Q_OBJECT

public:
    static constexpr StyleType kStyleType = StyleOffers::Type;

    OffersWindow(ConsumerBase& consumer, const std::shared_ptr<StyleBase>& style, QWidget* parent);

    bool IsStacked() const { return m_stacked; }
    void ToggleView() { m_stacked = !m_stacked; }
    const OrderBook& Book() const { return m_book; }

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
    int RowTrend(int index) const override;
    MenuCommands ContextMenuCommands() const override;
    void AddKindMenuItems(ModuleWindowMenu& menu) override;
    void SaveOwnState(Settings& node) const override;
    void LoadOwnState(const Settings& node) override;

private:
    // The volume the row offers in the book: its one level stacked, its bid and ask side by side.
    double RowVolume(const OrderBook& book, int index) const;

    OrderBook m_book;
    // The book before the last change; empty until a second book came.
    OrderBook m_previous;
    bool m_stacked = false;
};
