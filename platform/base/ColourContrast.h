#pragma once
// How well a colour reads on another: the ratio of their relative luminances, from 1:1 (the same)
// to 21:1 (black on white). A text needs 4.5:1 to be read with ease.

#include <QColor>

namespace ColourContrast
{
constexpr double kReadable = 4.5;

double Ratio(const QColor& a, const QColor& b);
// The text colour to write on the background: the given one where it reads, else the given one
// darkened or lightened (towards whichever of black and white reads better there) just enough
// to read. The background is never touched: it is the colour the user chose to see.
QColor ReadableText(const QColor& text, const QColor& background);
}
