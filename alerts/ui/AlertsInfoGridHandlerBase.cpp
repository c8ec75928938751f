/*
 * Implements the selection state and the drawing that both alerts grids share. Key presses and
 * clicks move the selection and set the redraw flag that the window's timer reads. Heights, fonts,
 * grid lines and colours come from the application's table default style and theme through the
 * mediator, each with a fallback when there is no mediator or no style entry. The helpers read the
 * attached table's columns in display order; without a table they find no cells.
 */
#include "alerts/ui/AlertsInfoGridHandlerBase.h"

#include "alerts/ui/IAlertsGridsOwner.h"
#include "platform/base/ColorRef.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/PluginBase.h"
#include "platform/toolkit/ITableView.h"
#include "platform/toolkit/TableCellText.h"
#include "styles/engine/StyleBase.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace
{
constexpr int kSelectionFrameColor = 32;
constexpr int kGridLineColor = 40;
constexpr int kNoTableWidth = 10;
}

AlertsInfoGridHandlerBase::AlertsInfoGridHandlerBase(IAlertsGridsOwner& owner)
    : m_owner(owner)
{
}

// Returns the selected row after the move, or -1 without a selection, rows or columns, and then
// nothing is redrawn. Moves wrap: with 3 columns, Left from column 0 (or from no column, -1) goes
// to 2 and Right from 2 goes to 0. With 5 rows, Up from 0 goes to 4. Any other key only redraws.
int AlertsInfoGridHandlerBase::OnKeyDown(int key)
{
    if (m_selectedRow < 0)
        return -1;
    const int rows = m_table ? m_table->GetItemCount() : 0;
    const int columns = m_table ? m_table->GetColumnCount() : 0;
    // A selection left over after the rows went would divide by zero below.
    if (rows <= 0 || columns <= 0)
        return -1;
    // A selection left past a shrunken grid is pulled back first, so row 7 of now 5 rows becomes
    // 4.
    m_selectedRow = std::min(m_selectedRow, rows - 1);
    m_selectedColumn = std::clamp(m_selectedColumn, -1, columns - 1);
    switch (key)
    {
    case kKeyLeft:
        m_selectedColumn = m_selectedColumn <= 0 ? columns - 1 : m_selectedColumn - 1;
        break;
    case kKeyUp:
        m_selectedRow = m_selectedRow == 0 ? rows - 1 : m_selectedRow - 1;
        break;
    case kKeyRight:
        m_selectedColumn = (m_selectedColumn + 1) % columns;
        break;
    case kKeyDown:
        m_selectedRow = (m_selectedRow + 1) % rows;
        break;
    default:
        break;
    }
    RequestRedraw();
    return m_selectedRow;
}

// A click right of every column keeps the previous column.
void AlertsInfoGridHandlerBase::OnRowClick(int row, const QPoint& point, Qt::KeyboardModifiers)
{
    m_active = true;
    m_selectedRow = row;
    const int column = HitTestColumn(point).first;
    if (column >= 0)
        m_selectedColumn = column;
    RequestRedraw();
}

// With widths 50 and 80, x 60 falls in position 1 because 50 <= 60 < 130; the second value is
// always 0 when a column is found.
std::pair<int, int> AlertsInfoGridHandlerBase::HitTestColumn(const QPoint& point) const
{
    if (!m_table)
        return {-1, -1};
    int left = 0;
    for (int position = 0; position < m_table->GetColumnCount(); ++position)
    {
        const int width = m_table->GetColumnWidth(m_table->GetColumnId(position));
        if (point.x() >= left && point.x() < left + width)
            return {position, 0};
        left += width;
    }
    return {-1, -1};
}

// Negative values leave the current selection, and unlike keys and clicks this requests no redraw.
void AlertsInfoGridHandlerBase::SetTopAndSelectedRow(int column, int row)
{
    if (column >= 0)
        m_selectedColumn = column;
    if (row >= 0)
        m_selectedRow = row;
}

void AlertsInfoGridHandlerBase::SetActive(bool active)
{
    m_active = active;
    UpdateContextCaption();
}

void AlertsInfoGridHandlerBase::UpdateContextCaption()
{
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->UpdateContextCaption();
}

// With a style font 14 px high and window fonts 13 and 15 px high, a row is 2 + 15 = 17 px.
int AlertsInfoGridHandlerBase::GetRowHeight(int row)
{
    // The rows are drawn in the window's fonts: a style without a font of its own, or no
    // style, must not clip them.
    const std::optional<QFont> font = FontOfRow(TableDefaultStyle(), row);
    const int styleHeight = font ? QFontMetrics(*font).height() : 0;
    const int windowHeight = std::max(QFontMetrics(m_owner.GetNormalFont()).height(),
                                      QFontMetrics(m_owner.GetHighlightFont()).height());
    return kRowSpacing + std::max(styleHeight, windowHeight);
}

void AlertsInfoGridHandlerBase::OnSetCursor(QWidget& body)
{
    body.setCursor(Qt::ArrowCursor);
}

// Null without a mediator, which FontOfRow and DrawGridLines take as no style.
std::shared_ptr<StyleBase> AlertsInfoGridHandlerBase::TableDefaultStyle()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? mediator->GetTableDefaultStyle() : nullptr;
}

// Without a mediator the fallback comes back unchanged.
QColor AlertsInfoGridHandlerBase::ThemeColor(int index, const QColor& fallback)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? mediator->GetXtremeColor(index).ToQColor(fallback) : fallback;
}

std::optional<QFont> AlertsInfoGridHandlerBase::FontOfRow(const std::shared_ptr<StyleBase>& style, int row)
{
    // Rows count from 0, so row 0 gives (0 + 1) % 2 == 1 and takes the odd sub-style, and row 1
    // takes the even one.
    const std::shared_ptr<StyleBase> sub =
        style ? style->GetRelatedStyle((row + 1) % 2 == 1 ? StyleTable::RelationOdd : StyleTable::RelationEven) : nullptr;
    if (!sub)
        return std::nullopt;
    // The GdiObject stays in scope while its font pointer is converted; a sub-style without a font
    // gives none.
    if (const GdiObject object = sub->GetGdiObject(StyleTextField::ParamFont); const LogFont* font = object.Font())
        return font->ToQFont();
    return std::nullopt;
}

std::vector<QRect> AlertsInfoGridHandlerBase::CellRects(const QRect& rowRect) const
{
    std::vector<QRect> cells;
    if (!m_table)
        return cells;
    int left = rowRect.left();
    int lastWithWidth = -1;
    for (int position = 0; position < m_table->GetColumnCount(); ++position)
    {
        const int width = m_table->GetColumnWidth(m_table->GetColumnId(position));
        cells.emplace_back(left, rowRect.top(), width, rowRect.height());
        if (width > 0)
            lastWithWidth = position;
        left += width;
    }
    // The last cell with a width grows to the row's right edge but never shrinks. With widths 50,
    // 80, 0 in a row 200 wide, the second cell ends at the row's edge and the zero-width third
    // stays as it is.
    if (lastWithWidth >= 0)
        cells[static_cast<std::size_t>(lastWithWidth)].setRight(std::max(cells[lastWithWidth].right(), rowRect.right()));
    return cells;
}

void AlertsInfoGridHandlerBase::DrawText(QPainter& painter, const QRect& cell, const QString& text, int alignment) const
{
    // An alignment of 2 draws right-aligned and any other value left-aligned.
    TableCellText::Draw(painter, cell, text, alignment == 2 ? Qt::AlignRight : Qt::AlignLeft, kCellMargin);
}

void AlertsInfoGridHandlerBase::DrawGridLines(QPainter& painter, const QRect& rowRect,
                                              const std::shared_ptr<StyleBase>& style) const
{
    // Both kinds of line are drawn in the theme colour until the style says otherwise; a style pen
    // that gives no QPen keeps the theme pen.
    bool vertical = true;
    bool horizontal = true;
    QPen pen(ThemeColor(kGridLineColor, QColor(0x80, 0x80, 0x80)));
    if (style)
    {
        vertical = style->GetValue(StyleTable::ParamVerticalGrid) != 0;
        horizontal = style->GetValue(StyleTable::ParamHorizontalGrid) != 0;
        const GdiObject gridPen = style->GetGdiObject(StyleTable::ParamGridPen);
        if (const LogPen* stylePen = gridPen.Pen())
            pen = stylePen->ToQPen().value_or(pen);
    }
    painter.setPen(pen);
    if (vertical)
    {
        for (const QRect& cell : CellRects(rowRect))
        {
            // A zero-width cell's right edge is the previous cell's right edge, so drawing it
            // would repeat a line.
            if (cell.width() > 0)
                painter.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
        }
    }
    if (horizontal)
        painter.drawLine(rowRect.left(), rowRect.bottom(), rowRect.right(), rowRect.bottom());
}

void AlertsInfoGridHandlerBase::DrawSelectionFrame(QPainter& painter, int row, const QRect& rowRect) const
{
    if (!m_active || row != m_selectedRow)
        return;
    painter.setPen(ThemeColor(kSelectionFrameColor, QColor(0x33, 0x66, 0xCC)));
    painter.setBrush(Qt::NoBrush);
    // The two nested rectangles make a frame two pixels wide. The -1 and -2 keep it inside the
    // row, because a one-pixel outline reaches one pixel past its rectangle's right and bottom
    // edges.
    painter.drawRect(rowRect.adjusted(0, 0, -1, -1));
    painter.drawRect(rowRect.adjusted(1, 1, -2, -2));
}

int AlertsInfoGridHandlerBase::WidestText(const QStringList& texts, const QFont& font, int extra) const
{
    if (!m_table)
        return kNoTableWidth;
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // Margins are added on both sides, so a widest text of 60 px with extra 16 gives 60 + 8 + 16 =
    // 84.
    return widest + 2 * kCellMargin + extra;
}
