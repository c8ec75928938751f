/*
 * Drives an orders sheet's book from a test. Hold waits for the whole book, then takes the
 * receiver off its provider. It pins the sheet's three table handlers to a fixed tick and clears
 * every row's change marks. MoveOrder, MoveSide, MovePrice and AddBids then push updates straight
 * into the receiver. Each waits through ShownWhen until the sheet's data set shows the expected
 * cell state. Every method returns false when the sheet has no receiver, when its input does not
 * fit the book, or when the wait runs out.
 */
#include "tests/app/OrdersSheetDrivenBook.h"

#include "orderssheet/engine/MatrixDataBufor.h"
#include "orderssheet/engine/OSReceiver.h"
#include "orderssheet/engine/OrdersSheetAssetInstance.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/ui/OSComplexPaneContainer.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "orderssheet/ui/OrderSheetTableContainer.h"
#include "orderssheet/ui/OrdersSheetPaneManager.h"
#include "orderssheet/ui/TableHandlerCommon.h"
#include "orderssheet/ui/TableHandlerRowCurrValue.h"
#include "platform/modules/CurrentState.h"
#include "platform/modules/DataSheetItemBase.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/SeriesIds.h"
#include "tests/support/ui/TestApplication.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

namespace
{
// Ten seconds, the limit for every wait on the sheet.
constexpr int kWaitMs = 10000;
// "Wolumen" in the orders mode.
constexpr int kVolumeCell = 3;
// The tick the sheet's tables stand still at: no change marked since has expired by it.
constexpr std::uint64_t kStillTick = 1;
// Row index of the current-value row; only data set 0 has it, as Hold and MovePrice assume.
constexpr int kCurrentValueRow = -1;

int Mode(const OrderSheetMainDlg& sheet)
{
    return sheet.GetSettings().GetTableSettings().GetMode();
}

// Any move other than Rise counts as a fall.
int StateOf(OrdersSheetDrivenBook::Move move)
{
    return move == OrdersSheetDrivenBook::Move::Rise ? MatrixDataBufor::eRose : MatrixDataBufor::eFell;
}

// The receiver's records of one side only, in the receiver's order.
std::vector<ItemBasicData> Records(const OSReceiver& receiver, int side)
{
    std::vector<ItemBasicData> all;
    receiver.GetBasicDataArray(all);
    std::vector<ItemBasicData> records;
    std::copy_if(all.begin(), all.end(), std::back_inserter(records), [side](const auto& r) { return r.side == side; });
    return records;
}

// The order's prices, peg, id and key are kept and only the volume changes, so the sheet's row key
// stays the same.
DataSheetItemBase Item(const ItemBasicData& record, double volume)
{
    return DataSheetItemBase(record.side, record.orderPrice, record.sheetPrice, volume, record.peg, record.orderId,
                             record.orderKey);
}

// A rise doubles the volume and a fall halves it: 300 becomes 600 or 150.
double Moved(double volume, OrdersSheetDrivenBook::Move move)
{
    return move == OrdersSheetDrivenBook::Move::Rise ? volume * 2 : volume / 2;
}

// The processing thread takes the change, and the sheet's tables hear of it, before the condition holds.
bool ShownWhen(const std::function<bool()>& condition)
{
    return TestApplication::ProcessEventsUntil(condition, kWaitMs);
}

// Null when the sheet has no instance yet, as well as when the instance has no receiver.
std::shared_ptr<OSReceiver> ReceiverOf(const OrderSheetMainDlg& sheet)
{
    OrdersSheetAssetInstance* instance = sheet.GetInstance();
    return instance ? instance->GetReceiver() : nullptr;
}
}

bool OrdersSheetDrivenBook::Hold(OrderSheetMainDlg& sheet)
{
    // The sheet takes its instrument, and the feed its whole book, before it is held.
    if (!ShownWhen([&] { return ReceiverOf(sheet) && ReceiverOf(sheet)->IfItemsCountComplete(); }))
        return false;
    OrdersSheetAssetInstance* instance = sheet.GetInstance();
    const std::shared_ptr<OSReceiver> receiver = ReceiverOf(sheet);
    // The receiver stays counted as subscribed: the sheet's own leave-taking later finds it gone.
    const Asset asset = receiver->GetAsset();
    // Without a provider there is nothing to unregister from.
    if (asset.IsProviderSet())
        asset.GetProvider()->RemoveOrdersSheetReceiver(receiver.get(), asset);
    // All three handlers, the complex pane's cell and row handlers and the demand table's, read
    // the same fixed tick, so no mark set after this point expires while painting.
    for (TableHandlerCommon* handler : std::initializer_list<TableHandlerCommon*>{
             &sheet.Panes().ComplexPane().GetHandler(), &sheet.Panes().ComplexPane().RowHandler(),
             &sheet.Panes().SecondPane().GetHandler()})
        handler->SetTickSource([] { return kStillTick; });
    // A refresh of what the feed brought last ends before its marks go.
    if (!ShownWhen([&] { return !receiver->WhetherDataModified(); }))
        return false;
    QTest::qWait(200);
    const int mode = Mode(sheet);
    for (const int side : {0, 1})
    {
        TableDataSetOrdersSheet* data = instance->GetDataSet(side);
        // Side 0 also carries the current-value row, so its reset starts at -1.
        for (int row = side == 0 ? kCurrentValueRow : 0; row < data->GetRowCount(mode); ++row)
            data->ResetRowChanges(row, mode);
    }
    return true;
}

bool OrdersSheetDrivenBook::MoveOrder(OrderSheetMainDlg& sheet, int side, const QString& rowKey, Move move)
{
    const std::shared_ptr<OSReceiver> receiver = ReceiverOf(sheet);
    if (!receiver)
        return false;
    // Only the first record with the key is moved; no match returns false without waiting.
    for (const ItemBasicData& record : Records(*receiver, side))
    {
        if (QString::fromStdString(record.orderKey) != rowKey)
            continue;
        receiver->OnUpdateItem(Item(record, Moved(record.volume, move)));
        TableDataSetOrdersSheet* data = sheet.GetInstance()->GetDataSet(side);
        const int mode = Mode(sheet);
        // The row is looked up by key on every poll, since the update may change its position in
        // the table.
        return ShownWhen([&] {
            for (int row = 0; row < data->GetRowCount(mode); ++row)
                if (data->GetRowKey(row, mode) == rowKey)
                    return data->GetCellState(row, kVolumeCell, mode) == StateOf(move);
            return false;
        });
    }
    return false;
}

bool OrdersSheetDrivenBook::MoveSide(OrderSheetMainDlg& sheet, int side, Move move)
{
    const std::shared_ptr<OSReceiver> receiver = ReceiverOf(sheet);
    if (!receiver)
        return false;
    const std::vector<ItemBasicData> records = Records(*receiver, side);
    if (records.empty())
        return false;
    for (const ItemBasicData& record : records)
        receiver->OnUpdateItem(Item(record, Moved(record.volume, move)));
    TableDataSetOrdersSheet* data = sheet.GetInstance()->GetDataSet(side);
    const int mode = Mode(sheet);
    // An empty table fails the wait, so a side that has no rows shown cannot pass.
    return ShownWhen([&] {
        const int rows = data->GetRowCount(mode);
        for (int row = 0; row < rows; ++row)
            if (data->GetCellState(row, kVolumeCell, mode) != StateOf(move))
                return false;
        return rows > 0;
    });
}

bool OrdersSheetDrivenBook::MovePrice(OrderSheetMainDlg& sheet, Move move)
{
    const std::shared_ptr<OSReceiver> receiver = ReceiverOf(sheet);
    if (!receiver)
        return false;
    // The receiver's additional data field value3 is read as the price; a zero or negative price
    // is rejected.
    const double price = receiver->GetAdditionalDataRef().value3;
    if (price <= 0.0)
        return false;
    CurrentState state;
    // A 1% move: a price of 100 is sent as 101 on a rise or 99 on a fall.
    state.Set(SeriesIds::kPrice, move == Move::Rise ? price * 1.01 : price * 0.99);
    receiver->OnSetExtraData(state);
    TableDataSetOrdersSheet* data = sheet.GetInstance()->GetDataSet(0);
    // The current-value row's first cell shows the price's move.
    return ShownWhen([&] { return data->GetCellState(kCurrentValueRow, 0, Mode(sheet)) == StateOf(move); });
}

bool OrdersSheetDrivenBook::AddBids(OrderSheetMainDlg& sheet, int count)
{
    const std::shared_ptr<OSReceiver> receiver = ReceiverOf(sheet);
    if (!receiver)
        return false;
    const std::vector<ItemBasicData> bids = Records(*receiver, DataSheetItemBase::kDemandSide);
    const std::vector<ItemBasicData> asks = Records(*receiver, DataSheetItemBase::kSupplySide);
    double bid = 0.0;
    double ask = std::numeric_limits<double>::max();
    for (const ItemBasicData& record : bids)
        if (!ItemBasicData::IsSpecialPrice(record.sheetPrice))
            bid = std::max(bid, record.sheetPrice);
    for (const ItemBasicData& record : asks)
        if (!ItemBasicData::IsSpecialPrice(record.sheetPrice))
            ask = std::min(ask, record.sheetPrice);
    // A new bid must fit strictly between the best bid and the best ask.
    if (bids.empty() || bid <= 0.0 || ask <= bid)
        return false;
    // The keys begin with the time of the book's orders, as the feed's do.
    const std::string stamp = bids.front().orderKey.substr(0, 14);
    QSet<QString> keys;
    for (int i = 1; i <= count; ++i)
    {
        const std::string id = "T" + std::to_string(i);
        // The prices are spread evenly inside the spread. With a bid of 10, an ask of 11 and a
        // count of 3, they are 10.25, 10.5 and 10.75, with volumes 100, 200 and 300.
        const double price = bid + (ask - bid) * i / (count + 1);
        receiver->OnUpdateItem(DataSheetItemBase(DataSheetItemBase::kDemandSide, price, price, 100.0 * i, false, id, stamp + id));
        keys.insert(QString::fromStdString(stamp + id));
    }
    TableDataSetOrdersSheet* data = sheet.GetInstance()->GetDataSet(DataSheetItemBase::kDemandSide);
    const int mode = Mode(sheet);
    return ShownWhen([&] {
        int shown = 0;
        for (int row = 0; row < data->GetRowCount(mode); ++row)
            if (keys.contains(data->GetRowKey(row, mode)) && data->GetCellState(row, kVolumeCell, mode) == MatrixDataBufor::eNew)
                ++shown;
        // Succeeds only when every added key is shown as a new row, and only at exactly the given
        // count.
        return shown == count;
    });
}
