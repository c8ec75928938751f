/*
 * Hosts one orders-sheet grid over one side's data set, tied both ways to its handler. It rebuilds
 * rows, sets up columns, and places the cursor cell. It also passes hover and activation to a
 * partner container so that only one of the two tables holds a cursor or hover row. The horizontal
 * scroll of both containers is kept in step: any change in either grid goes through
 * SpreadHorizontalScroll, which gives both the larger needed range and the same offset. ReloadRows
 * and SetCursorCell need a data set set first and throw InvalidArgException without one.
 */
#include "orderssheet/ui/OrderSheetTableContainer.h"

#include "core/engine/InvalidArgException.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/settings/OrdersSheetSettings.h"
#include "orderssheet/ui/OrdersSheetTableCtrl.h"
#include "orderssheet/ui/TableHandlerCommon.h"
#include "platform/modules/DDBaseDataObjectMime.h"

#include <QScrollBar>

#include <algorithm>

// The delegated constructor gets a null handler. The handler is made here, once the grid exists,
// because the grid and the handler each need the other.
OrderSheetTableContainer::OrderSheetTableContainer(const OrdersSheetSettings& settings, int priceLevelId, QWidget* parent)
    : OrderSheetTableContainer(settings, nullptr, parent)
{
    m_handler = std::make_unique<TableHandlerCommon>(*this, priceLevelId);
    m_table->SetTableHandler(m_handler.get());
    m_handler->SetTable(m_table);
    m_table->ShowHeader(false);
}

OrderSheetTableContainer::OrderSheetTableContainer(const OrdersSheetSettings& settings,
                                                   std::unique_ptr<TableHandlerCommon> handler, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_handler(std::move(handler))
    , m_dragStarter(DDBaseDataObjectMime::RunDrag)
{
    m_table = new OrdersSheetTableCtrl(this);
    m_table->setObjectName(QStringLiteral("10000002"));
    connect(m_table, &TableCtrl::ColumnMoved, this, &OrderSheetTableContainer::ColumnMovedByUser);
    // The settings keep a column's own width, not the share of extra width it shows with.
    connect(m_table, &TableCtrl::ColumnResized, this,
            [this](int column, int width) { emit ColumnResizedByUser(column, m_table->OwnWidthOfShown(column, width)); });
    TieHorizontalScroll(*m_table);
}

OrderSheetTableContainer::~OrderSheetTableContainer()
{
    // A grid going away passes nothing on to a partner that may be gone already.
    m_table->horizontalScrollBar()->disconnect(this);
    // The grid asks its handler while it goes.
    delete m_table;
}

void OrderSheetTableContainer::RequireDataSet(const char* where) const
{
    // The message names the caller passed in `where`, so the failing entry point shows in the
    // exception.
    if (!m_dataSet)
        throw InvalidArgException(QStringLiteral("%1: brak danych arkusza").arg(QString::fromLatin1(where)));
}

void OrderSheetTableContainer::SetDataSet(TableDataSetOrdersSheet* dataSet)
{
    m_dataSet = dataSet;
    m_handler->SetDataSet(dataSet);
    // Only the side-0 grid keeps its vertical scroll at the bottom; a null data set or side 1
    // turns that off.
    m_table->KeepVScrollToBottomSide(dataSet && dataSet->GetSide() == 0);
}

void OrderSheetTableContainer::SetPartner(IOrdersSheetTableContainer* partner)
{
    m_partner = partner;
    // The current offset is spread at once, so that both containers agree on range and offset as
    // soon as they are paired.
    SpreadHorizontalScroll(m_table->horizontalScrollBar()->value());
}

void OrderSheetTableContainer::ReloadRows()
{
    RequireDataSet("OrderSheetTableContainer::ReloadRows");
    const int rows = m_dataSet->GetRowCount(m_settings.GetTableSettings().GetMode());
    // The side-0 grid holds one item more than the data set has rows; for example, 10 rows need 11
    // items. The rows are rebuilt only when that count differs, otherwise just the heights are
    // updated when they follow the orders.
    const int wanted = rows + (m_dataSet->GetSide() == 0 ? 1 : 0);
    if (m_table->GetItemCount() != wanted)
    {
        setUpdatesEnabled(false);
        m_table->SetRows(m_dataSet->GetSide(), rows);
        setUpdatesEnabled(true);
    }
    else if (m_handler->RowHeightsFollowOrders())
        m_table->UpdateAllHeights();
    // After a reload, the handler finds the cursor row again in the new rows.
    m_handler->RefindCursorRow();
    m_table->Redraw();
}

int OrderSheetTableContainer::SetupColumns()
{
    const int width = m_table->SetColumns(m_settings);
    m_handler->InvalidateRowHeight();
    m_table->UpdateAllHeights();
    // The width the grid reports grows by the scrollbar width while a scrollbar is shown; for
    // example, 300 columns wide plus a 17-pixel bar gives 317.
    return width + (m_table->IsScrollbarShown() ? m_table->ScrollBarWidth() : 0);
}

void OrderSheetTableContainer::Redraw(bool onlyIfRequired)
{
    // Redraw(false) always repaints; Redraw(true) repaints only when the handler asks for it.
    if (!onlyIfRequired || m_handler->IsRedrawRequired())
        m_table->Redraw();
}

bool OrderSheetTableContainer::SetCursorCell(int column, int row)
{
    RequireDataSet("OrderSheetTableContainer::SetCursorCell");
    const int rows = m_dataSet->GetRowCount(m_settings.GetTableSettings().GetMode());
    // The row bound is the data set's row count, not the grid's item count. A call out of range
    // answers false and leaves the cursor as it was.
    if (row < 0 || row >= rows || column < 0 || column >= m_table->GetColumnCount())
        return false;
    m_handler->SetCursorCell(column, row);
    return true;
}

void OrderSheetTableContainer::ClearCursor()
{
    // A cursor of -1, -1 means there is no cursor cell, which is how the window's cursor lookup
    // skips this table.
    m_handler->SetCursorCell(-1, -1);
    m_handler->SetActive(false);
    m_table->Redraw();
}

void OrderSheetTableContainer::OnHover(int, const QPoint&)
{
    // One row at a time shows its full volumes across both tables.
    if (m_partner && m_partner->GetHandler().GetHoverRow() != -1)
    {
        m_partner->GetHandler().SetHoverRow(-1);
        m_partner->Redraw(false);
    }
}

void OrderSheetTableContainer::OnTableActivated(TableHandlerCommon&)
{
    // Activating this table clears the partner's cursor, so at most one of the two tables holds a
    // cursor cell.
    if (m_partner)
        m_partner->ClearCursor();
}

void OrderSheetTableContainer::StartDrag(const DDBaseDataObject& object)
{
    if (m_dragStarter)
        m_dragStarter(*m_table->viewport(), object);
}

std::shared_ptr<const StyleBase> OrderSheetTableContainer::GetStyleEditSource() const
{
    // The settings' style is given only while a style is being edited or shown; otherwise the
    // answer is null.
    return m_settings.IsStyleEditing() || m_settings.GetShownStyle() ? m_settings.GetStyle() : nullptr;
}

void OrderSheetTableContainer::SetContextMenu(ITableContextMenuHandler* menu)
{
    m_table->SetContextMenuHandler(menu);
}

void OrderSheetTableContainer::ShowScrollbar(bool show)
{
    m_table->ShowScrollbar(show);
}

void OrderSheetTableContainer::ApplyColumnWidth(int column, int width)
{
    m_table->SetOwnColumnWidth(column, width);
}

void OrderSheetTableContainer::resizeEvent(QResizeEvent*)
{
    LayoutTables();
}

void OrderSheetTableContainer::LayoutTables()
{
    m_table->setGeometry(rect());
}

std::vector<TableCtrl*> OrderSheetTableContainer::Grids() const
{
    return {m_table};
}

void OrderSheetTableContainer::TieHorizontalScroll(TableCtrl& grid)
{
    QScrollBar* bar = grid.horizontalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &OrderSheetTableContainer::SpreadHorizontalScroll);
    // A grid sets its own range as its columns and width change; the shared range is given back
    // at once, before the grid bounds its offset by its own.
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar] { SpreadHorizontalScroll(bar->value()); });
}

int OrderSheetTableContainer::GetHorizontalRangeNeeded() const
{
    int range = 0;
    for (const TableCtrl* grid : Grids())
        if (!grid->isHidden())
            range = std::max(range, grid->GetTotalColumnsWidth() - grid->viewport()->width());
    return range;
}

void OrderSheetTableContainer::FollowHorizontalScroll(int range, int offset)
{
    // The flag makes the valueChanged and rangeChanged signals, which setRange and setValue emit,
    // return early in SpreadHorizontalScroll instead of echoing back.
    m_followingScroll = true;
    for (TableCtrl* grid : Grids())
    {
        QScrollBar* bar = grid->horizontalScrollBar();
        bar->setRange(0, range);
        bar->setValue(offset);
    }
    m_followingScroll = false;
}

void OrderSheetTableContainer::SpreadHorizontalScroll(int offset)
{
    if (m_followingScroll)
        return;
    int range = GetHorizontalRangeNeeded();
    if (m_partner)
        range = std::max(range, m_partner->GetHorizontalRangeNeeded());
    // The offset is bounded by the shared range; for example, an offset of 150 with a range of 100
    // becomes 100 in both containers.
    offset = std::clamp(offset, 0, range);
    FollowHorizontalScroll(range, offset);
    if (m_partner)
        m_partner->FollowHorizontalScroll(range, offset);
}
