/*
 * Read renders a chart window once into a white-filled RGB image, records its painted texts with
 * their boxes and colours, and takes the panel, records and header rectangles from a ChartLayout
 * of the same chart. Count then works in one of two ways. For text parts it counts the part's
 * texts whose colour is near the asked one. For pixel parts it builds a histogram of the pixels
 * the part's predicate accepts, takes the commonest colour as background, and sums the pixels that
 * are near the colour or, for lines, mixed between it and that background. Shows, ShowsFilled and
 * TextHeight are thresholds and maxima over those readings.
 */
#include "tests/app/ShownChart.h"

#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartWindow.h"
#include "tests/support/ui/PaintedTexts.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

namespace ShownChart
{
namespace
{
// A colour reads as shown where a smoothed edge left it this close.
constexpr int kNear = 24;
// So many pixels make a part show a colour: more than a stray smoothed pixel.
constexpr int kShownPixels = 6;

// Each channel may differ by at most kNear and alpha is ignored: a pixel (200,30,30) against
// (220,0,0) fails on green, since 30 > 24.
bool Near(QRgb pixel, const QColor& colour)
{
    return std::abs(qRed(pixel) - colour.red()) <= kNear && std::abs(qGreen(pixel) - colour.green()) <= kNear &&
           std::abs(qBlue(pixel) - colour.blue()) <= kNear;
}

// A thin smoothed line leaves its colour mixed with the background under it: a pixel between
// the two, nearer the line's colour than a faint trace, shows the line too.
bool Mixed(QRgb pixel, const QColor& colour, QRgb background)
{
    // The offset from background to the line's colour; the pixel's own offset is projected onto it
    // below.
    const double line[3] = {double(colour.red() - qRed(background)), double(colour.green() - qGreen(background)),
                            double(colour.blue() - qBlue(background))};
    const double shown[3] = {double(qRed(pixel) - qRed(background)), double(qGreen(pixel) - qGreen(background)),
                             double(qBlue(pixel) - qBlue(background))};
    const double length = line[0] * line[0] + line[1] * line[1] + line[2] * line[2];
    // When the colour lies within 48 (Euclidean) of the background, a mix cannot be told from the
    // background, so no pixel counts as mixed.
    if (length < 48.0 * 48.0)
        return false;
    // The fraction of the way from background to colour: on white with black, pixel (128,128,128)
    // gives 127·255·3 / (255²·3) ≈ 0.50, which lies inside [0.35, 1].
    const double share = (shown[0] * line[0] + shown[1] * line[1] + shown[2] * line[2]) / length;
    if (share < 0.35 || share > 1.0)
        return false;
    // Each channel must also sit within 12 of the projected point, so the pixel lies near the
    // straight blend, not just in its direction.
    for (int channel = 0; channel < 3; ++channel)
        if (std::abs(shown[channel] - share * line[channel]) > 12.0)
            return false;
    return true;
}

bool InText(const Picture& picture, const QPoint& point)
{
    // Boxes are grown by one pixel on every side, so the smoothed edges around glyphs are left out
    // as well.
    return std::any_of(picture.texts.begin(), picture.texts.end(),
                       [&point](const Text& text) { return text.box.adjusted(-1, -1, 1, 1).contains(point); });
}

bool InPanel(const Picture& picture, const QPoint& point, int inset)
{
    return std::any_of(picture.panels.begin(), picture.panels.end(), [&](const QRect& panel) {
        // The inset shrinks each panel on every side: 0 takes the whole panel, 3 leaves out its
        // frame band.
        return panel.adjusted(inset, inset, -inset, -inset).contains(point);
    });
}

bool OnFrame(const Picture& picture, const QPoint& point)
{
    return std::any_of(picture.panels.begin(), picture.panels.end(), [&point](const QRect& panel) {
        // The outer two-pixel ring of any panel.
        return panel.contains(point) && !panel.adjusted(2, 2, -2, -2).contains(point);
    });
}

bool OnCross(const Picture& picture, const QPoint& point)
{
    if (!picture.pointer)
        return false;
    const QPoint at = *picture.pointer;
    // The cross's lines, away from the pointer itself and from the frames.
    return InPanel(picture, point, 3) && (point - at).manhattanLength() > 8 &&
           (point.y() == at.y() || point.x() == at.x());
}

// The lambdas hold the Picture by reference, so it must outlive the predicate; Count uses it at
// once.
std::function<bool(const QPoint&)> PixelsOf(const Picture& picture, Part part)
{
    switch (part)
    {
    case Part::Window:
        return [&picture](const QPoint& point) {
            // Outside every panel, the records rectangle and every text box.
            return !InPanel(picture, point, 0) && !picture.records.contains(point) && !InText(picture, point);
        };
    case Part::Panels:
        return [&picture](const QPoint& point) { return InPanel(picture, point, 3) && !InText(picture, point); };
    case Part::Pointer:
        return [&picture](const QPoint& point) { return OnFrame(picture, point) || OnCross(picture, point); };
    case Part::Cross:
        return [&picture](const QPoint& point) { return OnCross(picture, point); };
    case Part::PricePanel:
    case Part::VolumePanel:
    {
        // The first and the last panel, which are the same panel when there is only one; with no
        // panels an empty rectangle matches no pixel.
        const QRect panel = picture.panels.empty()
                                ? QRect()
                                : (part == Part::PricePanel ? picture.panels.front() : picture.panels.back()).adjusted(3, 3, -3, -3);
        return [panel](const QPoint& point) { return panel.contains(point); };
    }
    // Text parts have no pixels: Count handles them before calling this, and the fall-through
    // predicate matches nothing.
    case Part::Labels:
    case Part::Records:
    case Part::PriceLabels:
        break;
    }
    return [](const QPoint&) { return false; };
}

std::vector<const Text*> TextsOf(const Picture& picture, Part part)
{
    std::vector<const Text*> texts;
    // Above the second panel, where there is one.
    const int priceBottom = picture.panels.size() > 1 ? picture.panels[1].top() : picture.image.height();
    // Each text is placed by its box centre. A centre inside the records rectangle belongs only to
    // Records. Other texts count as labels when they lie outside every panel and the header, and
    // PriceLabels further needs the centre to be above priceBottom.
    for (const Text& text : picture.texts)
    {
        const QPoint centre = text.box.center().toPoint();
        const bool label = !InPanel(picture, centre, 0) && !picture.header.contains(centre);
        // The inspector's texts in a panel are neither.
        if (picture.records.contains(centre) ? part == Part::Records
                                             : (part == Part::Labels && label) ||
                                                   (part == Part::PriceLabels && label && centre.y() < priceBottom))
            texts.push_back(&text);
    }
    return texts;
}
}

Picture Read(ChartWindow& chart, std::optional<QPoint> pointer)
{
    Picture picture;
    picture.pointer = pointer;
    picture.image = QImage(chart.size(), QImage::Format_RGB32);
    // Areas the chart leaves unpainted read as white.
    picture.image.fill(Qt::white);
    chart.render(&picture.image);
    PaintedTexts painted(chart.size());
    // A second render captures texts as drawn, which the image alone cannot give.
    chart.render(&painted);
    for (const PaintedTexts::Text& text : painted.Texts())
        picture.texts.push_back({text.box, text.colour});
    const ChartLayout layout(chart.Document(), chart.Bars(), chart.rect());
    for (const ChartLayout::ViewArea& view : layout.Views())
        picture.panels.push_back(view.rect);
    picture.records = layout.RecordsRect();
    picture.header = layout.HeaderRect();
    return picture;
}

int Count(const Picture& picture, Part part, const QColor& colour, bool lines)
{
    // Texts count one each, not by their pixels.
    if (part == Part::Labels || part == Part::Records || part == Part::PriceLabels)
    {
        const std::vector<const Text*> texts = TextsOf(picture, part);
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&colour](const Text* text) {
            return Near(text->colour.rgb(), colour);
        }));
    }
    const std::function<bool(const QPoint&)> holds = PixelsOf(picture, part);
    // The part's background: the colour most of its pixels show.
    std::map<QRgb, int> shown;
    // Every pixel of the image is tested against the part's predicate.
    for (int y = 0; y < picture.image.height(); ++y)
    {
        const auto* line = reinterpret_cast<const QRgb*>(picture.image.constScanLine(y));
        for (int x = 0; x < picture.image.width(); ++x)
            if (holds(QPoint(x, y)))
                ++shown[line[x]];
    }
    if (shown.empty())
        return 0;
    // The commonest colour is the background; on a tie the smallest QRgb key wins, because the map
    // is ordered and max_element keeps the first maximum.
    const QRgb background =
        std::max_element(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    int count = 0;
    for (const auto& [pixel, pixels] : shown)
        if (Near(pixel, colour) || (lines && Mixed(pixel, colour, background)))
            count += pixels;
    return count;
}

bool Shows(const Picture& picture, Part part, const QColor& colour)
{
    // One text is enough for text parts; pixel parts need kShownPixels, with mixed line pixels
    // counted.
    const int enough = part == Part::Labels || part == Part::Records || part == Part::PriceLabels ? 1 : kShownPixels;
    return Count(picture, part, colour) >= enough;
}

bool ShowsFilled(const Picture& picture, Part part, const QColor& colour)
{
    // Mixed edge pixels are left out, so only solid areas of the colour reach the threshold.
    return Count(picture, part, colour, false) >= kShownPixels;
}

double TextHeight(const Picture& picture, Part part)
{
    // Pixel parts match no text in TextsOf, so they give 0.
    double height = 0;
    for (const Text* text : TextsOf(picture, part))
        height = std::max(height, text->box.height());
    return height;
}
}
