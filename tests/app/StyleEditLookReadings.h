#pragma once
// What the style-editing look tests read of a window of rows: the bands of image lines that
// show a colour (the quote table draws its texts as glyph runs, so its rows are read from its
// pixels), its grid lines, the width of its texts' characters, which rows show a colour, and
// whether its columns or its rows take turns. Main thread only.

#include "tests/app/ShownRows.h"

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <ostream>
#include <vector>

namespace StyleEditLook
{
// A blue no shipped style holds, as a COLORREF (0x00BBGGRR) and as the window shows it.
inline constexpr std::uint32_t kBlue = 0x00E01030;
inline const QColor kBlueColour(0x30, 0x10, 0xE0);

// Rows are either those of a parity, or of a row group the feed decides (rises, falls): then
// some rows show the change and some do not.
enum class Rows
{
    Odd,
    Even,
    Some,
};

// The bands of image lines that show the colour over a good part of their width (a
// background), or at all (a text): how many, their median height, and the colour's pixels.
struct Bands
{
    int count = 0;
    double height = 0;
    int pixels = 0;
};

Bands BandsOf(QWidget& window, const QColor& colour, bool text);
// Every other row of twelve: neither none nor all of them, nor one block.
bool EveryOtherRow(const Bands& bands);
std::ostream& operator<<(std::ostream& out, const Bands& bands);

// The blue lines of the window: image rows (horizontal) or columns (vertical) that are blue for
// a good part of their length, and all its blue pixels.
struct GridReading
{
    int horizontal = 0;
    int vertical = 0;
    int blue = 0;
};

GridReading Grid(QWidget& window);
std::ostream& operator<<(std::ostream& out, const GridReading& reading);

// The width of a character of the rows' texts, for a face change (the rows' data may move on);
// for rows a feed decides among others, the narrowest line's.
double Width(QWidget& window, Rows rows);

// New prices for a quote table's rows, half of them up and half down at each call: changed
// cells to show in the change colours. Other windows are left alone.
void Stir(QWidget& window);

ShownRows::Element ElementOf(Rows rows);
// The colour shows on the rows named and not on the others (for Some: on some rows, not all).
bool ShowsOn(const std::vector<ShownRows::Line>& lines, Rows rows, ShownRows::Property property, const QColor& colour);
// Most rows show cells of two backgrounds: the columns take turns.
bool ColumnsColoured(const std::vector<ShownRows::Line>& lines);
}
