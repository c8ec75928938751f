#pragma once
// How tables draw their grid lines. A line lies whole inside its cell, along the cell's bottom
// or right edge, as many pixels thick as its pen is wide (a pen of width 0 draws one pixel), in
// the pen's line type. A table paints a cell's background, then its lines, then its text: so no
// neighbour's background covers part of a line, and no line covers a text. Main thread only.

#include <QPen>
#include <QRect>

#include <optional>

class QPainter;

namespace GridLine
{
// How many pixels across the pen's lines are.
int Thickness(const QPen& pen);
// The pixels a pen's lines take beyond one, which rows and columns give them so that texts keep
// clear; none without a pen or with a pen of no line type.
int Room(const std::optional<QPen>& pen);
// The strip a line along the cell's bottom edge, or its right edge, takes inside the cell.
QRect Bottom(const QRect& cell, int thickness);
QRect Right(const QRect& cell, int thickness);
// Fills the strip in the pen's colour and line type; dashes run along the strip's longer side.
// A pen of no line type draws nothing.
void Draw(QPainter& painter, const QPen& pen, const QRect& strip);
}
