#include "tests/app/ShownRows.h"

#include "tests/support/ui/PaintedTexts.h"

#include <algorithm>
#include <map>

namespace ShownRows
{
namespace
{
bool Holds(const Line& line, Element element)
{
    switch (element)
    {
    case Element::Header:
        return line.row < 0;
    case Element::OddRows:
        return line.row >= 0 && line.row % 2 == 0;
    case Element::EvenRows:
        return line.row >= 0 && line.row % 2 == 1;
    case Element::AllRows:
        return line.row >= 0;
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
    std::vector<Line> lines;
    double lineCentre = -1e9;
    for (const PaintedTexts::Text& text : texts)
    {
        // Texts of one row share their middle, within half a text's height.
        if (lines.empty() || text.box.center().y() - lineCentre > text.box.height() / 2)
        {
            lines.push_back({static_cast<int>(lines.size()) - 1, {}, {}, text.box.height()});
            lineCentre = text.box.center().y();
        }
        Line& line = lines.back();
        line.colours.push_back(text.colour);
        line.backgrounds.push_back(text.background);
        line.height = std::max(line.height, text.box.height());
    }
    return lines;
}

namespace
{
std::vector<QColor> EachColour(const std::vector<Line>& lines, Element element, Property property)
{
    std::vector<QColor> colours;
    for (const Line& line : lines)
        if (Holds(line, element))
        {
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
    for (const Line& line : lines)
        if (Holds(line, element))
            heights.push_back(line.height);
    return heights;
}

bool Shows(const std::vector<Line>& lines, Element element, Property property, const QColor& colour)
{
    return Colours(lines, element, property).count(colour.name().toStdString()) > 0;
}

QColor MostShown(const std::vector<Line>& lines, Element element, Property property)
{
    std::map<QRgb, int> counts;
    for (const QColor& colour : EachColour(lines, element, property))
        ++counts[colour.rgba()];
    if (counts.empty())
        return {};
    return QColor::fromRgba(
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first);
}
}
