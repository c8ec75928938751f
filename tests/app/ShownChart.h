#pragma once
// What a chart window shows of each of its parts, read from one rendering of it: the pixels of
// its window around the panels, of the panels, of each panel's drawing, of the panels' frames
// and the pointer's cross, and the colours and heights of the axes' labels and of the records
// panel's texts. Rendering does not let the feed in, so two readings with no events between them
// show the same data.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

class ChartWindow;

namespace ShownChart
{
enum class Part
{
    // The window around the panels and their axes, without texts.
    Window,
    // The panels' plots inside their frames, without texts.
    Panels,
    // The frames of the panels, and the pointer's cross where the pointer is.
    Pointer,
    // The pointer's cross alone: its line through the panel the pointer is over.
    Cross,
    // The first (price) panel's plot and the last (volume) panel's plot.
    PricePanel,
    VolumePanel,
    // The axes' labels (not the header's texts), and the texts of the records panel.
    Labels,
    Records,
    // The labels of the first (price) panel: beside it and below it, above the next panel.
    PriceLabels,
};

struct Text
{
    QRectF box;
    QColor colour;
};

struct Picture
{
    QImage image;
    std::vector<Text> texts;
    std::vector<QRect> panels;
    QRect records;
    QRect header;
    std::optional<QPoint> pointer;
};

// The chart as it paints now; the pointer where the mouse is over it, if it is.
Picture Read(ChartWindow& chart, std::optional<QPoint> pointer = std::nullopt);

// How many of the part's pixels (or texts) show the colour, within a small distance; with
// `lines`, also the pixels where a thin smoothed line of the colour shows mixed with the
// part's background.
int Count(const Picture& picture, Part part, const QColor& colour, bool lines = true);
bool Shows(const Picture& picture, Part part, const QColor& colour);
// The part shows the colour filling areas (backgrounds, bodies), not as lines.
bool ShowsFilled(const Picture& picture, Part part, const QColor& colour);
// The tallest text of the part; 0 when it shows none.
double TextHeight(const Picture& picture, Part part);
}
