/*
 * Holds one side's orders and serves the sheet's table queries from a shared output that each
 * refresh replaces. The processing thread fills m_records through SetBasicDataArray or
 * ExchangeBasicDataArray. ActualizeData then builds a new output over the spare one with two
 * OSDataGenerator runs, marks its changes against the current output and swaps the two under the
 * instance's lock. Every query takes the same lock, maps a table row to a matrix row through
 * MatrixRow (reversed on side 1) and treats row -1 as the current-value row when the output has
 * one. Price levels added or removed on the main thread are copied into each new output.
 */
#include "orderssheet/engine/TableDataSetOrdersSheet.h"

#include "orderssheet/engine/OSChangeMarking.h"
#include "orderssheet/engine/OSDataGenerator.h"
#include "orderssheet/engine/OSSheetMode.h"
#include "orderssheet/engine/OrdersSheetAssetInstance.h"
#include "platform/base/Log.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/PluginBase.h"

#include <utility>

namespace
{
constexpr const char* kFile = "TableDataSetOrdersSheet.cpp";
// MatrixRow also answers null for this row, so any query that does not check it first falls back
// to its default for it.
constexpr int kCurrentValueRow = -1;
constexpr int kOrderPriceColumn = 1;
constexpr int kPriceColumn = 2;
}

TableDataSetOrdersSheet::TableDataSetOrdersSheet(int side, OrdersSheetAssetInstance* instance)
    : m_output(std::make_shared<OrdersSheetOutputDataSet>(side))
    , m_side(side)
    , m_instance(instance)
    , m_priceLevels(side)
    , m_systemZoneId(QTimeZone::systemTimeZoneId())
    , m_systemZone(QTimeZone::systemTimeZone())
{
}

// Each query holds the returned lock until the optional leaves scope; without an instance the
// optional is empty and the query reads without a lock.
std::optional<SafeAutoLock> TableDataSetOrdersSheet::Lock(const char* function) const
{
    if (!m_instance)
        return std::nullopt;
    return std::optional<SafeAutoLock>(std::in_place, m_instance->GetLock(), function, kFile);
}

const MatrixDataBufor::RowDataBufor* TableDataSetOrdersSheet::MatrixRow(int row, int mode) const
{
    const MatrixDataBufor& matrix = m_output->Matrix(mode);
    // The demand table shows its matrix bottom-up.
    const int index = m_side == 0 ? row : static_cast<int>(matrix.RowCount()) - row - 1;
    // Example: on side 1 with 5 rows, table row 0 maps to index 4 and row 4 to index 0. A negative
    // row yields null whatever index was computed, and rows past the end are left to matrix.Row.
    return row < 0 ? nullptr : matrix.Row(index);
}

MatrixDataBufor::RowDataBufor* TableDataSetOrdersSheet::MatrixRow(int row, int mode)
{
    // Shares the const lookup so both overloads map rows the same way; ResetRowChanges uses this
    // one to write the marks.
    return const_cast<MatrixDataBufor::RowDataBufor*>(std::as_const(*this).MatrixRow(row, mode));
}

const MatrixDataBufor::CellDataBufor* TableDataSetOrdersSheet::Cell(int row, int column, int mode) const
{
    const MatrixDataBufor::RowDataBufor* matrixRow = MatrixRow(row, mode);
    // Checks the column against both ends of the row's cell vector before indexing.
    if (!matrixRow || column < 0 || static_cast<std::size_t>(column) >= matrixRow->Cells().size())
        return nullptr;
    return &matrixRow->Cells()[static_cast<std::size_t>(column)];
}

int TableDataSetOrdersSheet::GetCellState(int row, int column, int mode) const
{
    const auto lock = Lock("TableDataSetOrdersSheet::GetCellState");
    // On the demand side there is no current-value row, so row -1 falls through to Cell, which
    // answers null, and the state is eUnchanged.
    if (row == kCurrentValueRow && m_output->currentValue)
        return m_output->currentValue->state;
    const MatrixDataBufor::CellDataBufor* cell = Cell(row, column, mode);
    return cell ? cell->state : MatrixDataBufor::eUnchanged;
}

double TableDataSetOrdersSheet::GetCellValue(int row, int column, const OSTableColumns& columns) const
{
    // Returns before taking the lock, since Lock would hand back nothing without an instance
    // anyway.
    if (!m_instance)
        return MatrixDataBufor::kNoValue;
    const auto lock = Lock("TableDataSetOrdersSheet::GetCellValue");
    if (row == kCurrentValueRow && m_output->currentValue)
    {
        // The current value stands in the price column that the table shows.
        const double value = m_output->currentValue->value;
        bool here = false;
        // Example: in orders mode with column 1 visible, the value shows only in column 1; with
        // column 1 hidden it moves to column 2. In any other mode it shows only in column 2, and
        // not at all while that column is hidden.
        if (OSSheetMode::IsOrders(columns.mode))
            here = columns.IsVisible(kOrderPriceColumn) ? column == kOrderPriceColumn : column == kPriceColumn;
        else
            here = column == kPriceColumn && columns.IsVisible(kPriceColumn);
        return here ? value : MatrixDataBufor::kNoValue;
    }
    const MatrixDataBufor::CellDataBufor* cell = Cell(row, column, columns.mode);
    return cell ? cell->value : MatrixDataBufor::kNoValue;
}

QString TableDataSetOrdersSheet::GetCellSpecialValue(int row, int column, int mode) const
{
    const auto lock = Lock("TableDataSetOrdersSheet::GetCellSpecialValue");
    const MatrixDataBufor::RowDataBufor* matrixRow = MatrixRow(row, mode);
    // Negative columns are answered with an empty text here; larger ones are left to Text.
    return matrixRow && column >= 0 ? matrixRow->Text(static_cast<std::size_t>(column)) : QString();
}

QString TableDataSetOrdersSheet::GetRowKey(int row, int mode) const
{
    const auto lock = Lock("TableDataSetOrdersSheet::GetRowKey");
    const MatrixDataBufor::RowDataBufor* matrixRow = MatrixRow(row, mode);
    return matrixRow ? matrixRow->rowKey : QString();
}

int TableDataSetOrdersSheet::GetRowKind(int row) const
{
    // Needs no lock, because the answer depends only on the row number and not on the output.
    return row == kCurrentValueRow ? 2 : 1;
}

int TableDataSetOrdersSheet::GetRowIdxForRowKey(const QString& rowKey, int mode) const
{
    const auto lock = Lock("TableDataSetOrdersSheet::GetRowIdxForRowKey");
    // The answer is a matrix index, which on side 1 runs opposite to the table row.
    return m_output->Matrix(mode).FindRow(rowKey);
}

std::uint64_t TableDataSetOrdersSheet::GetRowTimeLastUpdate(int row, int mode) const
{
    const auto lock = Lock("TableDataSetOrdersSheet::GetRowTimeLastUpdate");
    if (row == kCurrentValueRow && m_output->currentValue)
        return m_output->currentValue->timeChange;
    const MatrixDataBufor::RowDataBufor* matrixRow = MatrixRow(row, mode);
    return matrixRow ? matrixRow->timeLastChange : 0;
}

bool TableDataSetOrdersSheet::GetIfRowIsPEGOrder(int row, int mode) const
{
    // Only the orders matrix carries order rows, so every other mode answers false before the lock
    // is taken.
    if (!OSSheetMode::IsOrders(mode))
        return false;
    const auto lock = Lock("TableDataSetOrdersSheet::GetIfRowIsPEGOrder");
    const MatrixDataBufor::RowDataBufor* matrixRow = MatrixRow(row, mode);
    return matrixRow && matrixRow->peg;
}

bool TableDataSetOrdersSheet::HasRowAnyChangesValues(int row, int mode) const
{
    if (!m_instance)
        return false;
    const auto lock = Lock("TableDataSetOrdersSheet::HasRowAnyChangesValues");
    if (row == kCurrentValueRow && m_output->currentValue)
        return m_output->currentValue->state != MatrixDataBufor::eUnchanged;
    const MatrixDataBufor::RowDataBufor* matrixRow = MatrixRow(row, mode);
    if (!matrixRow)
        return false;
    for (const MatrixDataBufor::CellDataBufor& cell : matrixRow->Cells())
        if (cell.state != MatrixDataBufor::eUnchanged)
            return true;
    return false;
}

void TableDataSetOrdersSheet::ResetRowChanges(int row, int mode)
{
    const auto lock = Lock("TableDataSetOrdersSheet::ResetRowChanges");
    // Clears only the state: timeChange stays, so GetRowTimeLastUpdate still reports the last
    // change.
    if (row == kCurrentValueRow && m_output->currentValue)
    {
        m_output->currentValue->state = MatrixDataBufor::eUnchanged;
        return;
    }
    if (MatrixDataBufor::RowDataBufor* matrixRow = MatrixRow(row, mode))
        for (MatrixDataBufor::CellDataBufor& cell : matrixRow->Cells())
            cell.state = MatrixDataBufor::eUnchanged;
}

int TableDataSetOrdersSheet::GetRowCount(int mode) const
{
    const auto lock = Lock("TableDataSetOrdersSheet::GetRowCount");
    return static_cast<int>(m_output->Matrix(mode).RowCount());
}

std::optional<double> TableDataSetOrdersSheet::GetFirstPriorityValue(int column, int mode) const
{
    const auto lock = Lock("TableDataSetOrdersSheet::GetFirstPriorityValue");
    const MatrixDataBufor& matrix = m_output->Matrix(mode);
    // Both sides' matrices end with the row numbered 1.
    const MatrixDataBufor::RowDataBufor* row = matrix.Row(static_cast<int>(matrix.RowCount()) - 1);
    if (!row || column < 0 || static_cast<std::size_t>(column) >= row->Cells().size())
        return std::nullopt;
    const double value = row->Cells()[static_cast<std::size_t>(column)].value;
    // kNoValue marks an empty cell, so it becomes no value rather than a number.
    if (value == MatrixDataBufor::kNoValue)
        return std::nullopt;
    return value;
}

std::optional<AdditonalRowData> TableDataSetOrdersSheet::GetCurrentValueRecord() const
{
    const auto lock = Lock("TableDataSetOrdersSheet::GetCurrentValueRecord");
    if (!m_output->currentValue)
        return std::nullopt;
    // Returns a copy, so the caller keeps it after the lock is released and the output is swapped.
    return *m_output->currentValue;
}

OSSummaryValues TableDataSetOrdersSheet::GetSummaryValues(int priceLevelId) const
{
    const auto lock = Lock("TableDataSetOrdersSheet::GetSummaryValues");
    OSSummaryValues summary;
    summary.totalValue = m_output->totalValue;
    summary.orderCount = m_output->orderCount;
    // The totals cover the whole side; for an unknown level id, the level fields keep the defaults
    // of OSSummaryValues.
    if (const auto level = m_output->priceLevels.Find(priceLevelId))
    {
        summary.specialCount = level->GetSpecialCount();
        summary.count = level->GetCount();
        summary.value = level->GetValue();
        summary.limit = level->GetLimit();
    }
    return summary;
}

QSet<QString> TableDataSetOrdersSheet::GetRowKeys() const
{
    const auto lock = Lock("TableDataSetOrdersSheet::GetRowKeys");
    QSet<QString> keys;
    // A key found in both matrices appears only once in the set.
    for (const MatrixDataBufor* matrix : {&m_output->ordersMatrix, &m_output->offersMatrix})
        for (const MatrixDataBufor::RowDataBufor& row : matrix->Rows())
            keys.insert(row.rowKey);
    return keys;
}

void TableDataSetOrdersSheet::AddPriceLevel(int id, std::shared_ptr<const PriceLevelElement> element)
{
    const auto lock = Lock("TableDataSetOrdersSheet::AddPriceLevel");
    // Changes only the data set's own set; the next refresh picks it up when it copies the set
    // into its new output.
    m_priceLevels.Add(id, std::move(element));
}

bool TableDataSetOrdersSheet::RemovePriceLevel(int id)
{
    const auto lock = Lock("TableDataSetOrdersSheet::RemovePriceLevel");
    return m_priceLevels.Remove(id);
}

void TableDataSetOrdersSheet::SetBasicDataArray(std::vector<ItemBasicData>& records)
{
    // Records of the other side stay in the vector untouched. Records whose side is neither 0 nor
    // 1 are copied rather than moved, so the vector keeps them too.
    const int otherSide = m_side == 0 ? 1 : 0;
    m_records.clear();
    for (ItemBasicData& record : records)
    {
        if (record.side == m_side)
            m_records.push_back(std::move(record));
        else if (record.side != otherSide)
            m_records.push_back(record);
    }
}

void TableDataSetOrdersSheet::WriteInvalidState() const
{
    const QString module = QStringLiteral("Quorvanta 4");
    const QString where = QStringLiteral("TableDataSetOrdersSheet::ActualizeData");
    const QString text = QStringLiteral("Invalid object state!");
    constexpr int kLine = 789;
    // Goes to the application's error channel when a mediator is present, otherwise to the plain
    // log.
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->WriteError(module, where, kLine, text);
    else
        Log::WriteError(text, module, where, kLine);
}

const QTimeZone& TableDataSetOrdersSheet::TextZone()
{
    // A valid zone set through SetTimeZone wins. Otherwise the cached system zone is rebuilt only
    // when the id read at this refresh differs from the stored one.
    if (m_timeZone.isValid())
        return m_timeZone;
    QByteArray id = QTimeZone::systemTimeZoneId();
    if (id != m_systemZoneId)
    {
        m_systemZone = QTimeZone::systemTimeZone();
        m_systemZoneId = std::move(id);
    }
    return m_systemZone;
}

bool TableDataSetOrdersSheet::ActualizeData(const OSAdditionalData& additional)
{
    // A data set without an instance has no asset either, so it always takes this path: it logs
    // and keeps its current output.
    const std::shared_ptr<const Asset> asset = m_instance ? m_instance->GetAsset() : nullptr;
    if (!asset || !asset->IsProviderSet())
    {
        WriteInvalidState();
        return false;
    }
    // The output before the current one is no reader's any more: the new one is made over it.
    std::shared_ptr<OrdersSheetOutputDataSet> fresh = std::move(m_spareOutput);
    if (!fresh)
        fresh = std::make_shared<OrdersSheetOutputDataSet>(m_side);
    {
        const auto lock = Lock("TableDataSetOrdersSheet::ActualizeData");
        // Copied under the lock because AddPriceLevel and RemovePriceLevel change the set on the
        // main thread; the refresh then computes on its own copy.
        fresh->priceLevels = m_priceLevels;
    }

    const QTimeZone& zone = TextZone();
    OSDataGenerator orders(OSSheetMode::kOrders, m_side, m_records, additional, fresh->ordersMatrix, zone);
    OSDataGenerator offers(OSSheetMode::kOffers, m_side, m_records, additional, fresh->offersMatrix, zone);
    if (!m_records.empty())
        OSDataGenerator::SortRecords(m_records, m_side);
    orders.GenerateForOrdersMode();
    // The summary runs on the orders-mode generator and fills the new output's copy of the levels.
    orders.ComputeSummary(fresh->priceLevels);
    orders.ComputeCurrentValue();
    fresh->orderCount = orders.GetOrderCount();
    fresh->totalValue = orders.GetTotalValue();
    // Only an output that carries a current-value row receives the generator's record.
    if (fresh->currentValue)
        *fresh->currentValue = *orders.GetCurrentValueRecord();
    // The offers mode runs on the orders that the orders mode left sorted.
    offers.GenerateForOffersMode();
    offers.ComputeCurrentValue();

    // One tick is read for the whole refresh, so every mark made in this output carries the same
    // time.
    const std::uint64_t now = m_tickSource();
    {
        // The marks of the current output change on the main thread too (ResetRowChanges), so
        // they are read under the lock, and the new output replaces it in the same hold.
        const auto lock = Lock("TableDataSetOrdersSheet::ActualizeData");
        // With marking off, the matrices keep whatever states the generators gave them; the
        // current-value row is still compared below.
        if (m_changeMarking.load())
        {
            OSChangeMarking::MarkMatrix(fresh->ordersMatrix, m_output->ordersMatrix, OSSheetMode::kOrders, now);
            OSChangeMarking::MarkMatrix(fresh->offersMatrix, m_output->offersMatrix, OSSheetMode::kOffers, now);
        }
        if (fresh->currentValue && m_output->currentValue)
            OSChangeMarking::UpdateCellChangeState(*fresh->currentValue, *m_output->currentValue, now);
        // The old output becomes the spare. Readers touch m_output only under this lock, so once
        // it is swapped out, no reader uses it.
        m_spareOutput = std::exchange(m_output, std::move(fresh));
    }
    return true;
}
