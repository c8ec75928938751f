#pragma once
// How thick the lines of one colour are where a picture shows them: the runs of that colour met
// along one pixel column (horizontal lines cross it) or one pixel row (vertical lines cross it).
// A run that touches the picture's edge may be cut by it and is left out.

#include <QColor>

#include <vector>

class QImage;

namespace PaintedLines
{
// The lengths of the runs met going down the column x, top to bottom.
std::vector<int> Down(const QImage& picture, int x, const QColor& colour);
// The lengths of the runs met going along the row y, left to right.
std::vector<int> Across(const QImage& picture, int y, const QColor& colour);
}
