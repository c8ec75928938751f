/*
 * Read renders a widget once into PaintedTexts, sorts the texts by their vertical centre, groups
 * them into lines and orders each line from left to right. The first line gets row -1 and the rest
 * 0, 1, 2 and so on from the top. Elements pick lines by that row's parity or, through Trend, by
 * comparing the second text as a number with the line below. Colours, Heights, Shows and MostShown
 * then gather the picked lines' text colours, backgrounds or heights.
 */
#include "tests/app/ShownRows.h"

#include "tests/support/ui/PaintedTexts.h"

#include <algorithm>
#include <map>

namespace ShownRows
{
namespace
{
// +1 when the line's price is above that of the line under it, -1 below, 0 otherwise or unknown.
int Trend(const std::vector<Line>& lines, std::size_t index)
{
    constexpr int kPrice = 1;
    // The header and the bottom line have no trend.
    if (lines[index].row < 0 || index + 1 >= lines.size())
        return 0;
    const QStringList& texts = lines[index].texts;
    const QStringList& under = lines[index + 1].texts;
    bool ok = false;
    bool underOk = false;
    // A missing index gives an empty string, which fails to convert, so the trend is 0; "12.5"
    // over "12.40" gives 1.
    const double price = texts.value(kPrice).toDouble(&ok);
    const double underPrice = under.value(kPrice).toDouble(&underOk);
    if (!ok || !underOk)
        return 0;
    return price > underPrice ? 1 : price < underPrice ? -1 : 0;
}

bool Holds(const std::vector<Line>& lines, std::size_t index, Element element)
{
    const Line& line = lines[index];
    switch (element)
    {
    case Element::Header:
        return line.row < 0;
    case Element::OddRows:
        // Row 0, the first under the header, counts as OddRows (group 0) and row 1 as EvenRows.
        return line.row >= 0 && line.row % 2 == 0;
    case Element::EvenRows:
        return line.row >= 0 && line.row % 2 == 1;
    case Element::AllRows:
        return line.row >= 0;
    case Element::RisingRows:
        return Trend(lines, index) > 0;
    case Element::FallingRows:
        return Trend(lines, index) < 0;
    }
    return false;
}
}

std::vector<Line> Read(QWidget& window)
{
    PaintedTexts painted(window.size());
    window.render(&painted);
    std::vector<PaintedTexts::Text> texts = painted.Texts();
    std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.box.center().y() < b.box.center().y(); });
    std::vector<std::vector<PaintedTexts::Text>> rows;
    // Any start works here, since an empty list of rows always opens a new line.
    double lineCentre = -1e9;
    for (const PaintedTexts::Text& text : texts)
    {
        // Texts of one row share their middle, within half a text's height.
        if (rows.empty() || text.box.center().y() - lineCentre > text.box.height() / 2)
        {
            rows.emplace_back();
            lineCentre = text.box.center().y();
        }
        rows.back().push_back(text);
    }
    std::vector<Line> lines;
    for (std::vector<PaintedTexts::Text>& row : rows)
    {
        std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
        // lines.size() − 1 makes the first line −1 (the header), then 0, 1 and so on.
        Line line{static_cast<int>(lines.size()) - 1, {}, {}, {}, 0};
        for (const PaintedTexts::Text& text : row)
        {
            line.texts.push_back(text.text);
            line.colours.push_back(text.colour);
            line.backgrounds.push_back(text.background);
            line.height = std::max(line.height, text.box.height());
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

namespace
{
std::vector<QColor> EachColour(const std::vector<Line>& lines, Element element, Property property)
{
    std::vector<QColor> colours;
    for (std::size_t index = 0; index < lines.size(); ++index)
        if (Holds(lines, index, element))
        {
            const Line& line = lines[index];
            // Every property other than Colour reads the backgrounds.
            const std::vector<QColor>& values = property == Property::Colour ? line.colours : line.backgrounds;
            colours.insert(colours.end(), values.begin(), values.end());
        }
    return colours;
}
}

std::set<std::string> Colours(const std::vector<Line>& lines, Element element, Property property)
{
    std::set<std::string> names;
    for (const QColor& colour : EachColour(lines, element, property))
        names.insert(colour.name().toStdString());
    return names;
}

std::vector<double> Heights(const std::vector<Line>& lines, Element element)
{
    std::vector<double> heights;
    for (std::size_t index = 0; index < lines.size(); ++index)
        if (Holds(lines, index, element))
            heights.push_back(lines[index].height);
    return heights;
}

bool Shows(const std::vector<Line>& lines, Element element, Property property, const QColor& colour)
{
    return Colours(lines, element, property).count(colour.name().toStdString()) > 0;
}

QColor MostShown(const std::vector<Line>& lines, Element element, Property property)
{
    std::map<QRgb, int> counts;
    // Counting is by rgba; a tie goes to the smallest key, and no texts gives an invalid QColor.
    for (const QColor& colour : EachColour(lines, element, property))
        ++counts[colour.rgba()];
    if (counts.empty())
        return {};
    return QColor::fromRgba(
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first);
}
}
