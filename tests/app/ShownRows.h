#pragma once
// What a window of rows shows of each row, read from one rendering of it: the colours its texts
// are written in and on, and the height of their font. The first line of texts is the header;
// the lines under it are the rows from the top, the first one a row of group 0 (odd), the next
// of group 1 (even). Rendering does not let the feed in, so two readings with no events between
// them show the same data. In a list of transactions, newest first with the price second, a row
// rose or fell against the row under it.

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace ShownRows
{
struct Line
{
    // -1 for the header.
    int row = -1;
    QStringList texts;
    std::vector<QColor> colours;
    std::vector<QColor> backgrounds;
    double height = 0;
};

enum class Element
{
    Header,
    OddRows,
    EvenRows,
    AllRows,
    // Rows of a list of transactions whose price is above (below) the price of the row under them.
    RisingRows,
    FallingRows,
};

enum class Property
{
    Colour,
    Background,
    Height,
};

std::vector<Line> Read(QWidget& window);

// The colours the element shows of the property (its texts' or their backgrounds'), by name.
std::set<std::string> Colours(const std::vector<Line>& lines, Element element, Property property);
std::vector<double> Heights(const std::vector<Line>& lines, Element element);
bool Shows(const std::vector<Line>& lines, Element element, Property property, const QColor& colour);
// The value most of the element's texts show; invalid when it shows none.
QColor MostShown(const std::vector<Line>& lines, Element element, Property property);
}
