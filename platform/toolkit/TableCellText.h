#pragma once
// How grid handlers write a cell's text: one line, vertically centred, aligned left, right or
// centred inside the cell less a margin on both sides, whole or ending in an ellipsis when too
// long. A cell cut by the edge of the view shows its text fitted into the part on view, so that
// a column half scrolled out never shows a bare part of a number.

#include <QRect>
#include <QString>
#include <Qt>

class QPainter;

namespace TableCellText
{
// Alignment as the grids' rows give it: 0 left, 1 centred, 2 right.
Qt::Alignment FromRowAlignment(int alignment);
// What of the painter's surface is on view, in its logical coordinates: its clip where it has
// one, within its device.
QRect OnView(const QPainter& painter);
// Where the text of a cell's text area goes: the part of the area on view (empty when none is).
QRect TextArea(const QPainter& painter, const QRect& area);
// Draws with the painter's font and pen; returns the text as drawn (elided or whole).
QString Draw(QPainter& painter, const QRect& cell, const QString& text, Qt::Alignment alignment, int margin);
}
