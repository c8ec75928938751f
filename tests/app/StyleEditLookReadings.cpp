/*
 * Reads what a rendered window shows for the style-editing look tests. TextsOf paints the window
 * into PaintedTexts and groups the texts into lines from the top, and Width averages their width
 * per character. Grid and BandsOf scan the grabbed image for the blue or a given colour. Stir
 * feeds a quote table alternating prices so that changed cells show. ShowsOn and ColumnsColoured
 * judge ShownRows lines by parity or by background.
 */
#include "tests/app/StyleEditLookReadings.h"

#include "modulelibs/table/QuoteTableWindow.h"
#include "platform/modules/SeriesIds.h"
#include "tests/support/ui/PaintedTexts.h"

#include <QDateTime>
#include <QImage>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace StyleEditLook
{
using ShownRows::Element;
using ShownRows::Property;

namespace
{
// The texts of one rendering, as lines from the top: the header first.
struct Text
{
    int line;
    double width;
    double centre;
    int characters;
};

std::vector<Text> TextsOf(QWidget& window)
{
    PaintedTexts painted(window.size());
    window.render(&painted);
    std::vector<PaintedTexts::Text> texts = painted.Texts();
    std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.box.center().y() < b.box.center().y(); });
    std::vector<Text> result;
    // Starts at -2 so the first line becomes -1, the header; rows count from 0, and Holds rejects
    // negative lines.
    int line = -2;
    double lineCentre = -1e9;
    for (const PaintedTexts::Text& text : texts)
    {
        // As ShownRows groups them: texts of one row share their middle.
        if (line == -2 || text.box.center().y() - lineCentre > text.box.height() / 2)
        {
            ++line;
            lineCentre = text.box.center().y();
        }
        result.push_back({line, text.box.width(), text.box.center().y(), int(text.text.size())});
    }
    return result;
}

bool Holds(int line, Rows rows)
{
    return line >= 0 && (rows == Rows::Odd ? line % 2 == 0 : rows == Rows::Even ? line % 2 == 1 : true);
}

// Lines of rows that show the colour, and lines of rows that do not.
std::pair<int, int> RowsShowing(const std::vector<ShownRows::Line>& lines, Property property, const QColor& colour)
{
    std::pair<int, int> counts;
    for (const ShownRows::Line& line : lines)
    {
        // Lines with a negative row are not counted on either side.
        if (line.row < 0)
            continue;
        const std::vector<QColor>& values = property == Property::Colour ? line.colours : line.backgrounds;
        const bool shows = std::find(values.begin(), values.end(), colour) != values.end();
        (shows ? counts.first : counts.second)++;
    }
    return counts;
}
}

double Width(QWidget& window, Rows rows)
{
    std::map<int, std::pair<double, int>> lines;
    for (const Text& text : TextsOf(window))
        if (Holds(text.line, rows))
        {
            lines[text.line].first += text.width;
            lines[text.line].second += text.characters;
        }
    double width = 0;
    int characters = 0;
    double narrowest = 0;
    for (const auto& [line, sums] : lines)
    {
        width += sums.first;
        characters += sums.second;
        // Lines without characters are skipped; a narrowest of 0 means none is found yet.
        if (sums.second && (narrowest == 0 || sums.first / sums.second < narrowest))
            narrowest = sums.first / sums.second;
    }
    // For example, lines of 60 px over 10 characters and 40 px over 5 give 6.0 here, but 100/15 ≈
    // 6.67 for Odd, Even.
    if (rows == Rows::Some)
        return narrowest;
    return characters ? width / characters : 0;
}

GridReading Grid(QWidget& window)
{
    const QImage image = window.grab().toImage();
    GridReading reading;
    std::vector<int> columns(std::size_t(image.width()), 0);
    for (int y = 0; y < image.height(); ++y)
    {
        int row = 0;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == kBlueColour)
            {
                ++row;
                ++columns[std::size_t(x)];
            }
        reading.blue += row;
        // An image row counts as a horizontal line when more than a third of it is blue: over 100
        // pixels of a 300-pixel width.
        reading.horizontal += row * 3 > image.width() ? 1 : 0;
    }
    for (const int column : columns)
        reading.vertical += column * 3 > image.height() ? 1 : 0;
    return reading;
}

Bands BandsOf(QWidget& window, const QColor& colour, bool text)
{
    const QImage image = window.grab().toImage();
    Bands bands;
    std::vector<int> heights;
    // A text's exact colour shows on some of its pixel lines only: gaps shorter than a text
    // are inside one band.
    const int gap = text ? 6 : 1;
    int lastShown = -1000;
    for (int y = 0; y < image.height(); ++y)
    {
        int row = 0;
        for (int x = 0; x < image.width(); ++x)
            row += image.pixelColor(x, y) == colour ? 1 : 0;
        bands.pixels += row;
        // A background needs more than a third of the width in the colour; a text needs a single
        // pixel.
        if (!(text ? row > 0 : row * 3 > image.width()))
            continue;
        // A gap above `gap` lines opens a new band; for a background (gap 1) only touching lines
        // join.
        if (y - lastShown > gap)
            heights.push_back(0);
        // Adds the lines since the last one shown, so bridged gaps count: last at y-4 adds 4,
        // adjacent or first adds 1.
        heights.back() += y - std::max(lastShown, y - 1);
        lastShown = y;
    }
    bands.count = int(heights.size());
    // The median: the area under the last row takes the odd rows' background too.
    std::sort(heights.begin(), heights.end());
    bands.height = heights.empty() ? 0 : heights[heights.size() / 2];
    return bands;
}

void Stir(QWidget& window)
{
    auto* table = qobject_cast<QuoteTableWindow*>(&window);
    if (!table)
        return;
    // Kept across calls, so each call flips which pairs rise.
    static int turn = 0;
    ++turn;
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    std::vector<std::uint32_t> ids;
    for (const QuoteTableRow& row : table->Model().Rows())
        ids.push_back(row.id);
    for (std::size_t index = 0; index < ids.size(); ++index)
    {
        CurrentState state;
        // Rows two by two: either parity rises and falls at every turn.
        const double price = 100.0 + double((turn + int(index) / 2) % 2);
        state.Set(SeriesIds::kPrice, price);
        state.Set(SeriesIds::kChange, price - 100.0);
        table->Model().ApplyQuote(ids[index], state, now);
    }
    table->update();
}

bool EveryOtherRow(const Bands& bands)
{
    // Between 3 and 9 bands, inclusive.
    return bands.count >= 3 && bands.count <= 9;
}

std::ostream& operator<<(std::ostream& out, const Bands& bands)
{
    return out << "{bands " << bands.count << ", height " << bands.height << ", pixels " << bands.pixels << "}";
}

std::ostream& operator<<(std::ostream& out, const GridReading& reading)
{
    return out << "{horizontal " << reading.horizontal << ", vertical " << reading.vertical << ", blue " << reading.blue
               << "}";
}

Element ElementOf(Rows rows)
{
    return rows == Rows::Odd ? Element::OddRows : rows == Rows::Even ? Element::EvenRows : Element::AllRows;
}

bool ShowsOn(const std::vector<ShownRows::Line>& lines, Rows rows, Property property, const QColor& colour)
{
    if (rows == Rows::Some)
    {
        // Some needs rows both with and without the colour, and a header without it.
        const auto [showing, notShowing] = RowsShowing(lines, property, colour);
        return showing > 0 && notShowing > 0 && !ShownRows::Shows(lines, Element::Header, property, colour);
    }
    // Odd or Even must also leave the other parity without the colour.
    const Element other = rows == Rows::Odd ? Element::EvenRows : Element::OddRows;
    return ShownRows::Shows(lines, ElementOf(rows), property, colour) && !ShownRows::Shows(lines, other, property, colour);
}

bool ColumnsColoured(const std::vector<ShownRows::Line>& lines)
{
    int mixed = 0;
    int rows = 0;
    for (const ShownRows::Line& line : lines)
    {
        if (line.row < 0)
            continue;
        ++rows;
        const std::set<QRgb> backgrounds = [&line] {
            std::set<QRgb> set;
            for (const QColor& colour : line.backgrounds)
                set.insert(colour.rgb());
            return set;
        }();
        mixed += backgrounds.size() > 1 ? 1 : 0;
    }
    // Needs more than three rows, over half of them with two or more distinct backgrounds: 10 rows
    // need 6.
    return rows > 3 && mixed * 2 > rows;
}
}
