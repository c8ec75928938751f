/*
 * Builds side 0's pane from two stacked grids: the main table with its header fills the top, and
 * the one-row current-value table sits under it, narrowed by the main table's scroll bar. Each
 * override first runs the base container's step, then repeats the column, menu, redraw or width
 * step on the row table, so both grids keep the same columns. LayoutTables places both grids from
 * ShownRowHeight and runs again after column setup and scroll-bar changes. paintEvent fills the
 * corner that the narrowed row table leaves free.
 */
#include "orderssheet/ui/OSComplexPaneContainer.h"

#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/settings/OrdersSheetSettings.h"
#include "orderssheet/ui/OrdersSheetTableCtrl.h"
#include "orderssheet/ui/TableHandlerRowCurrValue.h"

#include <QPainter>
#include <QScrollBar>

namespace
{
// Fills the square to the right of the row table, under the main table's scroll bar; see
// paintEvent.
const QColor kCornerColour(0xEB, 0xEB, 0xEB);
}

OSComplexPaneContainer::OSComplexPaneContainer(const OrdersSheetSettings& settings, int priceLevelId, QWidget* parent)
    : OrderSheetTableContainer(settings, priceLevelId, parent)
    , m_rowHandler(std::make_unique<TableHandlerRowCurrValue>(*this, priceLevelId))
{
    m_table->setObjectName(QStringLiteral("10000001"));
    m_table->ShowHeader(true);
    m_rowTable = new OrdersSheetTableCtrl(this);
    m_rowTable->setObjectName(QStringLiteral("10000003"));
    m_rowTable->ShowHeader(false);
    m_rowTable->ShowScrollbar(false);
    // A scroll bar would cover the one row: it scrolls with the main table instead.
    m_rowTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The row table has no scroll bar of its own, so joining the shared sideways scrolling is what
    // keeps its columns under the main table's header.
    TieHorizontalScroll(*m_rowTable);
    m_rowTable->EnableMouseMovingColumns(false);
    m_rowTable->SetTableHandler(m_rowHandler.get());
    m_rowHandler->SetTable(m_rowTable);
}

OSComplexPaneContainer::~OSComplexPaneContainer()
{
    // The scroll bar's connections to this pane are dropped before the row table is deleted, so no
    // scroll signal reaches a pane that is being destroyed.
    m_rowTable->horizontalScrollBar()->disconnect(this);
    delete m_rowTable;
    m_rowTable = nullptr;
}

std::vector<TableCtrl*> OSComplexPaneContainer::Grids() const
{
    // While m_rowTable is null, which is before the constructor creates it and after the
    // destructor clears it, only the main table is listed.
    if (!m_rowTable)
        return {m_table};
    return {m_table, m_rowTable};
}

void OSComplexPaneContainer::SetDataSet(TableDataSetOrdersSheet* dataSet)
{
    OrderSheetTableContainer::SetDataSet(dataSet);
    m_rowHandler->SetDataSet(dataSet);
    // A new data set makes the next ReloadRows adjust the main table's scroll once more.
    m_firstShowPending = true;
}

void OSComplexPaneContainer::ReloadRows()
{
    OrderSheetTableContainer::ReloadRows();
    // The row table always holds exactly one row; SetRows is called only when the count is not 1,
    // for example right after construction.
    if (m_rowTable->GetItemCount() != 1)
        m_rowTable->SetRows(1, 1);
    m_rowTable->Redraw();
    // AdjustScroll runs once per data set because the flag is cleared before the call, so later
    // reloads do not move the scroll.
    if (m_firstShowPending)
    {
        m_firstShowPending = false;
        m_handler->AdjustScroll();
    }
}

int OSComplexPaneContainer::SetupColumns()
{
    const int width = OrderSheetTableContainer::SetupColumns();
    m_rowTable->SetColumns(m_settings);
    // The cached row height is invalidated and the heights are recomputed before LayoutTables,
    // which reads the new height through ShownRowHeight.
    m_rowHandler->InvalidateRowHeight();
    m_rowTable->UpdateAllHeights();
    LayoutTables();
    return width;
}

void OSComplexPaneContainer::Redraw(bool onlyIfRequired)
{
    OrderSheetTableContainer::Redraw(onlyIfRequired);
    // With onlyIfRequired the row table repaints only when its handler reports a change; otherwise
    // it always repaints.
    if (!onlyIfRequired || m_rowHandler->IsRedrawRequired())
        m_rowTable->Redraw();
}

bool OSComplexPaneContainer::IsBottomBandShown() const
{
    return m_settings.rowCurrValueVisible;
}

void OSComplexPaneContainer::SetContextMenu(ITableContextMenuHandler* menu)
{
    OrderSheetTableContainer::SetContextMenu(menu);
    m_rowTable->SetContextMenuHandler(menu);
}

void OSComplexPaneContainer::ApplyColumnWidth(int column, int width)
{
    OrderSheetTableContainer::ApplyColumnWidth(column, width);
    m_rowTable->SetOwnColumnWidth(column, width);
}

void OSComplexPaneContainer::ShowScrollbar(bool show)
{
    OrderSheetTableContainer::ShowScrollbar(show);
    LayoutTables();
}

int OSComplexPaneContainer::ShownRowHeight() const
{
    // While shown, the height never drops below kInitialRowHeight: a handler height of 12 gives 16
    // and 20 gives 20. A hidden row gives 0, so the main table takes the whole pane.
    return m_settings.rowCurrValueVisible ? std::max(kInitialRowHeight, m_rowHandler->GetRowHeight(0)) : 0;
}

int OSComplexPaneContainer::FixedHeight() const
{
    return m_table->GetHeaderHeight() + ShownRowHeight();
}

QRect OSComplexPaneContainer::MainTableRect(const QSize& pane, int rowHeight)
{
    // Example: a 300x200 pane with a 20-pixel row gives (0,0,300,180). A row taller than the pane
    // gives height 0, never a negative height.
    return QRect(0, 0, pane.width(), std::max(0, pane.height() - rowHeight));
}

QRect OSComplexPaneContainer::RowTableRect(const QSize& pane, int rowHeight, int scrollBarWidth)
{
    // A row height of 0 gives an empty rectangle, and LayoutTables hides the row table when it
    // gets one.
    if (rowHeight <= 0)
        return {};
    // Example: a 300x200 pane, a 20-pixel row and a 17-pixel scroll bar give (0,180,283,20);
    // paintEvent fills the 17 pixels to the right.
    return QRect(0, pane.height() - rowHeight, std::max(0, pane.width() - scrollBarWidth), rowHeight);
}

void OSComplexPaneContainer::LayoutTables()
{
    const int rowHeight = ShownRowHeight();
    m_table->setGeometry(MainTableRect(size(), rowHeight));
    const QRect row = RowTableRect(size(), rowHeight, m_table->IsScrollbarShown() ? m_table->ScrollBarWidth() : 0);
    m_rowTable->setVisible(!row.isEmpty());
    if (!row.isEmpty())
        m_rowTable->setGeometry(row);
    update();
}

void OSComplexPaneContainer::paintEvent(QPaintEvent*)
{
    const int rowHeight = ShownRowHeight();
    // Nothing is painted when the row is hidden or the scroll bar is absent, because then no
    // corner is left uncovered.
    if (rowHeight <= 0 || !m_table->IsScrollbarShown())
        return;
    QPainter painter(this);
    const int bar = m_table->ScrollBarWidth();
    painter.fillRect(QRect(width() - bar, height() - rowHeight, bar, rowHeight), kCornerColour);
}
