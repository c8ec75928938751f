#pragma once
// The pane of one side's summary in an orders-sheet window: it hosts the SummaryInfoDlg, shows
// all of it, a bit more than half of it or none of it as the pane's height allows (side 0 at
// the bottom, side 1 at the top), a group that would be cut left out whole, and fills it with
// the side's totals and price level, the numbers of each kind in one format, shared with the
// other side's pane when the two are paired. Main thread only.

#include "orderssheet/engine/OSSummaryValues.h"
#include "orderssheet/ui/OrdersSheetPaneData.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class SummaryInfoDlg;

class OrderSheetDlgContainer : public QWidget
{
    Q_OBJECT

public:
    // Null settings in the pane data raise InvalidArgException.
    OrderSheetDlgContainer(int side, const OrdersSheetPaneData& paneData, QWidget* parent = nullptr);
    ~OrderSheetDlgContainer() override;

    // How many halves of the summary fit into the height (0..2); 0 without a summary height.
    static int PartCount(int height, int summaryHeight);
    // The host's height for a part count.
    static int HostHeight(int parts, int summaryHeight);

    void UpdateSummary(int groupKind, const OSSummaryValues& summary);
    // The price level the heading names from now on.
    void SetPriceLevel(int kind, double fraction);
    // The number as the column kind's precisions write it (each outside 0..6 read as 0).
    QString FormatValue(double value, int columnKind) const;

    SummaryInfoDlg* GetSummary() const { return m_summary; }
    // The group's heading and its three numbers written whole, with the kind's decimals, as
    // paper has room for them (the summary shortens them to its width); empty before the
    // group's first figures.
    QStringList FullGroupTexts(int groupKind) const;
    // The two sides' numbers stand in one column: each kind takes one format over both panes.
    static void Pair(OrderSheetDlgContainer& supply, OrderSheetDlgContainer& demand);
    QWidget* GetHost() const { return m_host; }

signals:
    // The summary grew or shrank (its figures came, the fonts changed): its pane may want another height.
    void SummaryHeightChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // One group's figures as the last update gave them.
    struct GroupFigures
    {
        bool set = false;
        double count = 0;
        double value = 0;
        double average = 0;
        // The price level's limit, named by the heading of a level up to a fixed price.
        double limit = 0;
    };

    void Layout();
    QString Heading(int groupKind, const GroupFigures& figures) const;
    // Writes the groups' texts of this pane and of its partner, the numbers of each kind in one
    // format that fits the summaries' width. Whenever a summary's width or font is no longer the
    // one its numbers were written for, it asks for this before it draws them.
    void WriteNumbers();

    const int m_side;
    OrdersSheetPaneData m_paneData;
    QWidget* m_host = nullptr;
    SummaryInfoDlg* m_summary = nullptr;
    int m_summaryHeight = 0;
    int m_lastPartCount = 0;
    GroupFigures m_totals;
    GroupFigures m_priceLevel;
    QPointer<OrderSheetDlgContainer> m_partner;
};
