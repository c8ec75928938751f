#include "orderssheet/ui/OrdersSheetTableCtrl.h"

#include "orderssheet/settings/OrdersSheetSettings.h"
#include "styles/engine/StyleTextField.h"

#include <QFontMetrics>

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>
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

int OrdersSheetTableCtrl::SetColumns(const OrdersSheetSettings& settings)
{
    const auto& table = settings.GetTableSettings();
    const int mode = table.GetMode();
    const int count = OrdersSheetTableSettings::GetDisplayCount(mode);
    const bool locked = AreColumnsLocked();
    LockColumns(false);
    DeleteAllHeaderItems();
    int width = 0;
    for (int pos = 0; pos < count; ++pos)
    {
        const auto& column = table.GetColumnForDisplayPos(mode, pos);
        const int shown = column.width == OrdersSheetTableSettings::GetDefaultWidth(mode, column.kind)
                              ? ShownDefaultWidth(settings, mode, column.kind)
                              : column.width;
        InsertHeaderItem(pos, OrdersSheetTableSettings::GetColumnCaption(mode, column.kind), column.visible ? shown : -shown);
        if (column.visible)
            width += shown;
    }
    UpdateOrderArray();
    LockColumns(locked || settings.columnsLocked);
    return width;
}

int OrdersSheetTableCtrl::ShownDefaultWidth(const OrdersSheetSettings& settings, int mode, int kind) const
{
    // The default widths suit the rows' default font, 11 pixels high.
    constexpr double kDefaultRowsPixels = 11.0;
    int rowsPixels = static_cast<int>(kDefaultRowsPixels);
    if (const std::shared_ptr<StyleBase> odd = settings.GetStyle()->GetRelatedStyle(StyleOrdersSheet::RelationOddRow))
    {
        const GdiObject font = odd->GetGdiObject(StyleTextField::ParamFont);
        if (font.Font() && font.Font()->lfHeight != 0)
            rowsPixels = std::abs(font.Font()->lfHeight);
    }
    const int standard = OrdersSheetTableSettings::GetDefaultWidth(mode, kind);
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
    const int rows = count + (side == 0 ? 1 : 0);
    for (int row = 0; row < rows; ++row)
        AddItem(quintptr(row));
    EndFill();
}
