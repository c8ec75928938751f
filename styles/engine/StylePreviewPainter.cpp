/*
 * Converts style values into Qt colours, pens and fonts and paints preview pictures with them.
 * PaintCell draws one text cell in a text-field style, using the plain, rise or fall colour pair.
 * PaintGrid spreads a table of strings over an area, asks the grid's callback for each cell's
 * style, and picks rise or fall from the text's first character. It paints the cells through
 * PaintCell and then draws the grid lines over them.
 */
#include "styles/engine/StylePreviewPainter.h"

#include "platform/base/ColorRef.h"
#include "styles/engine/StyleBase.h"
#include "styles/engine/StyleTextField.h"

#include <QPainter>

#include <algorithm>

QColor StylePreviewPainter::Colour(qint32 value, const QColor& fallback)
{
    return ColorRef(quint32(value)).ToQColor(fallback);
}

QPen StylePreviewPainter::Pen(const GdiObject& object)
{
    // A missing pen, or one ToQPen cannot express, gives Qt::NoPen, so a grid without a usable pen
    // draws no lines.
    if (const LogPen* pen = object.Pen())
        return pen->ToQPen().value_or(QPen(Qt::NoPen));
    return QPen(Qt::NoPen);
}

QFont StylePreviewPainter::Font(const GdiObject& object)
{
    if (const LogFont* font = object.Font())
        return font->ToQFont();
    return QFont();
}

void StylePreviewPainter::PaintCell(QPainter& painter, const QRect& cell, const StyleBase& textStyle,
                                    const QString& text, CellState state)
{
    int fontColour = StyleTextField::ParamFontColor;
    int background = StyleTextField::ParamBkColor;
    if (state == CellState::Rise)
    {
        fontColour = StyleTextField::ParamFontColorRise;
        background = StyleTextField::ParamBkColorRise;
    }
    else if (state == CellState::Fall)
    {
        fontColour = StyleTextField::ParamFontColorFall;
        background = StyleTextField::ParamBkColorFall;
    }
    // The background falls back to white and the text to the default black when the stored colour
    // is one of the special values.
    painter.fillRect(cell, Colour(textStyle.GetValue(background), Qt::white));
    painter.setFont(Font(textStyle.GetGdiObject(StyleTextField::ParamFont)));
    painter.setPen(Colour(textStyle.GetValue(fontColour)));
    // Only the left and centre values change the alignment; right and any other stored value align
    // right.
    Qt::Alignment alignment = Qt::AlignRight;
    if (textStyle.GetValue(StyleTextField::ParamAlignment) == StyleTextField::AlignLeft)
        alignment = Qt::AlignLeft;
    else if (textStyle.GetValue(StyleTextField::ParamAlignment) == StyleTextField::AlignCenter)
        alignment = Qt::AlignHCenter;
    // Two pixels stay free on each side, so the text keeps clear of the cell edge and the grid
    // line.
    painter.drawText(cell.adjusted(2, 0, -2, 0), int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, text);
}

void StylePreviewPainter::PaintGrid(QPainter& painter, const QRect& area, const Grid& grid)
{
    const int rowCount = int(grid.rows.size());
    // The widest row sets the column count, so shorter rows leave their right-hand cells empty.
    int columnCount = 0;
    for (const QStringList& row : grid.rows)
        columnCount = std::max(columnCount, int(row.size()));
    if (rowCount == 0 || columnCount == 0)
        return;
    // Edges come from integer division of the full size. A width of 100 in 3 columns gives left
    // edges 0, 33 and 66 and an end at 100, and each cell stops one pixel before the next begins.
    const auto rowTop = [&](int row) { return area.top() + area.height() * row / rowCount; };
    const auto columnLeft = [&](int column) { return area.left() + area.width() * column / columnCount; };
    for (int row = 0; row < rowCount; ++row)
    {
        for (int column = 0; column < grid.rows[row].size(); ++column)
        {
            const StyleBase* style = grid.cellStyle ? grid.cellStyle(row, column) : nullptr;
            if (!style)
                continue;
            const QRect cell(QPoint(columnLeft(column), rowTop(row)),
                             QPoint(columnLeft(column + 1) - 1, rowTop(row + 1) - 1));
            const QString& text = grid.rows[row][column];
            CellState state = CellState::Normal;
            if (grid.coloursChanges && text.startsWith(QLatin1Char('+')))
                state = CellState::Rise;
            else if (grid.coloursChanges && text.startsWith(QLatin1Char('-')))
                state = CellState::Fall;
            PaintCell(painter, cell, *style, text, state);
        }
    }
    // Lines are drawn after all cells so no fill covers them, and only at inner boundaries, never
    // along the outer edge of the area.
    painter.setPen(Pen(grid.linePen));
    if (grid.horizontalLines)
    {
        for (int row = 1; row < rowCount; ++row)
            painter.drawLine(area.left(), rowTop(row), area.right(), rowTop(row));
    }
    if (grid.verticalLines)
    {
        for (int column = 1; column < columnCount; ++column)
            painter.drawLine(columnLeft(column), area.top(), columnLeft(column), area.bottom());
    }
}
