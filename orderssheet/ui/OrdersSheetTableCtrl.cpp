/*
 * Grid of an orders-sheet table. SetColumns rebuilds the header from the settings' mode and
 * records each column's own width. FitColumns then gives visible columns a share of the spare
 * viewport width and keeps it in m_shares, so own and shown widths convert back and forth.
 * FitColumns runs after SetColumns, SetOwnColumnWidth, resize and show. It does nothing while the
 * grid is hidden or while the own widths and the column count disagree. paintEvent colours the
 * area below the rows from the settings of the last SetColumns.
 */
#include "orderssheet/ui/OrdersSheetTableCtrl.h"

#include "orderssheet/settings/OrdersSheetSettings.h"
#include "orderssheet/ui/TableHandlerCommon.h"
#include "platform/base/ColorRef.h"
#include "styles/engine/StyleTextField.h"

#include <QFontMetrics>

#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

OrdersSheetTableCtrl::OrdersSheetTableCtrl(QWidget* parent)
    : TableCtrl(parent)
{
    SetVScrollAlwaysVisible(true);
    EnableMouseMovingColumns(true);
}

int OrdersSheetTableCtrl::ScrollBarWidth() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

// Column locking is lifted while the header is rebuilt. Afterwards columns are locked if they were
// locked before or the settings lock them. Returns the sum of the visible columns' shown widths.
int OrdersSheetTableCtrl::SetColumns(const OrdersSheetSettings& settings)
{
    m_settings = &settings;
    const auto& table = settings.GetTableSettings();
    const int mode = table.GetMode();
    const int count = OrdersSheetTableSettings::GetDisplayCount(mode);
    const bool locked = AreColumnsLocked();
    LockColumns(false);
    DeleteAllHeaderItems();
    m_ownWidths.assign(std::size_t(count), 0);
    m_shares.assign(std::size_t(count), 0);
    int width = 0;
    for (int pos = 0; pos < count; ++pos)
    {
        const auto& column = table.GetColumnForDisplayPos(mode, pos);
        // A column still at its mode default shows ShownDefaultWidth; a width the user set is kept
        // as it is.
        const int shown = column.width == OrdersSheetTableSettings::GetDefaultWidth(mode, column.kind)
                              ? ShownDefaultWidth(settings, mode, column.kind)
                              : column.width;
        // Hidden columns go in with their width negated, so they keep it while hidden.
        InsertHeaderItem(pos, OrdersSheetTableSettings::GetColumnCaption(mode, column.kind), column.visible ? shown : -shown);
        m_ownWidths[std::size_t(pos)] = shown;
        if (column.visible)
            width += shown;
    }
    UpdateOrderArray();
    LockColumns(locked || settings.columnsLocked);
    FitColumns();
    return width;
}

void OrdersSheetTableCtrl::SetOwnColumnWidth(int column, int width)
{
    if (column < 0 || column >= int(m_ownWidths.size()))
        return;
    // The own width never drops below the column's minimum width.
    m_ownWidths[std::size_t(column)] = std::max(GetColumnMinWidth(column), width);
    FitColumns();
}

int OrdersSheetTableCtrl::GetOwnColumnWidth(int column) const
{
    return column >= 0 && column < int(m_ownWidths.size()) ? m_ownWidths[std::size_t(column)] : 0;
}

int OrdersSheetTableCtrl::OwnWidthOfShown(int column, int shownWidth) const
{
    // Subtracts the share the last FitColumns gave: shown 130 with share 30 gives own 100, never
    // below the minimum.
    const int share = column >= 0 && column < int(m_shares.size()) ? m_shares[std::size_t(column)] : 0;
    return std::max(GetColumnMinWidth(column), shownWidth - share);
}

int OrdersSheetTableCtrl::GetOwnColumnsWidth() const
{
    int width = 0;
    for (int column = 0; column < int(m_ownWidths.size()); ++column)
        if (IsColumnVisible(column))
            width += m_ownWidths[std::size_t(column)];
    return width;
}

int OrdersSheetTableCtrl::GetMinOwnColumnsWidth() const
{
    if (AreColumnsLocked())
        return GetOwnColumnsWidth();
    int width = 0;
    for (int column = 0; column < int(m_ownWidths.size()); ++column)
        if (IsColumnVisible(column))
            width += GetColumnMinWidth(column);
    return width;
}

// left sums the widths of the columns before this one in display order. If the left edge is out of
// view on the left, scroll to it. Otherwise bring the right edge to the view's end, but never past
// the left edge. For example, left 300, width 100, view 250 and value 0 give min(300, 150) = 150.
void OrdersSheetTableCtrl::EnsureColumnVisible(int column)
{
    if (!IsColumnVisible(column))
        return;
    int left = 0;
    for (int pos = 0; pos < GetColumnCount() && GetColumnId(pos) != column; ++pos)
        left += GetColumnWidth(GetColumnId(pos));
    const int right = left + GetColumnWidth(column);
    QScrollBar* bar = horizontalScrollBar();
    const int view = viewport()->width();
    if (left < bar->value())
        bar->setValue(left);
    else if (right > bar->value() + view)
        bar->setValue(std::min(left, right - view));
}

void OrdersSheetTableCtrl::keyPressEvent(QKeyEvent* event)
{
    const auto* handler = dynamic_cast<const TableHandlerCommon*>(GetTableHandler());
    // Scrolls only when the base key handling actually moved the cursor column.
    const int before = handler ? handler->GetCursorColumn() : -1;
    TableCtrl::keyPressEvent(event);
    if (handler && handler->GetCursorColumn() != before)
        EnsureColumnVisible(handler->GetCursorColumn());
}

void OrdersSheetTableCtrl::resizeEvent(QResizeEvent* event)
{
    TableCtrl::resizeEvent(event);
    FitColumns();
    // The supply's first row takes the height its rows leave free.
    if (event->size().height() != event->oldSize().height())
        UpdateAllHeights();
}

void OrdersSheetTableCtrl::showEvent(QShowEvent* event)
{
    TableCtrl::showEvent(event);
    FitColumns();
}

void OrdersSheetTableCtrl::paintEvent(QPaintEvent* event)
{
    // Below the rows the grid shows the sheet's panel colour, as between its panes.
    if (m_settings)
    {
        // The Base colour is replaced only when it differs from the style's panel colour, so the
        // palette is not set again on every paint.
        const QColor empty = ColorRef(quint32(m_settings->GetStyle()->GetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor)))
                                 .ToQColor(palette().color(QPalette::Base));
        if (palette().color(QPalette::Base) != empty)
        {
            QPalette colours = palette();
            colours.setColor(QPalette::Base, empty);
            setPalette(colours);
        }
    }
    TableCtrl::paintEvent(event);
}

void OrdersSheetTableCtrl::FitColumns()
{
    // A grid out of sight has no width of its own yet: it fits when it shows.
    const int own = GetOwnColumnsWidth();
    if (!isVisible() || own <= 0 || int(m_ownWidths.size()) != GetColumnCount())
        return;
    // The rows keep a stripe at their right end that belongs to no column.
    const int extra = std::max(0, viewport()->width() - TableHandlerCommon::kLastColumnGap - own);
    int given = 0;
    int lastVisible = -1;
    for (int column = 0; column < GetColumnCount(); ++column)
        if (IsColumnVisible(column))
            lastVisible = column;
    for (int column = 0; column < GetColumnCount(); ++column)
    {
        const int width = m_ownWidths[std::size_t(column)];
        int share = 0;
        if (IsColumnVisible(column))
        {
            // Shares are proportional to own widths, and the last visible column takes what
            // rounding leaves, so the shares add up to extra exactly. With extra 60 and own widths
            // 100, 50 and 150 (own 300), the shares are 20, 10 and 60 − 30 = 30.
            share = column == lastVisible ? extra - given : int(std::int64_t(extra) * width / own);
            given += share;
        }
        m_shares[std::size_t(column)] = share;
        // Only columns whose width changed are resized.
        if (int(GetColumnRealWidth(column)) != width + share)
            UpdateColumnWidths(column, width + share);
    }
}

int OrdersSheetTableCtrl::ShownDefaultWidth(const OrdersSheetSettings& settings, int mode, int kind) const
{
    // The default widths suit the rows' default font, 11 pixels high.
    constexpr double kDefaultRowsPixels = 11.0;
    // Without an odd-row style, or with a font height of 0, the default 11 pixels stays. The font
    // height is taken as an absolute value, so a negative height counts by its size.
    int rowsPixels = static_cast<int>(kDefaultRowsPixels);
    if (const std::shared_ptr<StyleBase> odd = settings.GetStyle()->GetRelatedStyle(StyleOrdersSheet::RelationOddRow))
    {
        const GdiObject font = odd->GetGdiObject(StyleTextField::ParamFont);
        if (font.Font() && font.Font()->lfHeight != 0)
            rowsPixels = std::abs(font.Font()->lfHeight);
    }
    const int standard = OrdersSheetTableSettings::GetDefaultWidth(mode, kind);
    // Widths only grow with the font, never shrink: standard 55 with a 14-pixel font gives
    // lround(55 × 14 / 11) = 70. The caption plus both header margins plus 4 is a floor on the
    // result.
    const int scaled = static_cast<int>(std::lround(standard * std::max(1.0, rowsPixels / kDefaultRowsPixels)));
    const QHeaderView* header = Header();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int caption = QFontMetrics(header->font()).horizontalAdvance(OrdersSheetTableSettings::GetColumnCaption(mode, kind));
    return std::max(scaled, caption + 2 * margin + 4);
}

void OrdersSheetTableCtrl::SetRows(int side, int count)
{
    BeginFill();
    DeleteAllItems();
    // Each item's data is its row index. Side 0 gets one extra first row, so count 5 gives 6 rows
    // there.
    const int rows = count + (side == 0 ? 1 : 0);
    for (int row = 0; row < rows; ++row)
        AddItem(quintptr(row));
    EndFill();
}
