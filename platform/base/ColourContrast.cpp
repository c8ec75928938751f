#include "platform/base/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace
{
double Channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    return 0.2126 * Channel(colour.red()) + 0.7152 * Channel(colour.green()) + 0.0722 * Channel(colour.blue());
}
}

namespace ColourContrast
{
double Ratio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableText(const QColor& text, const QColor& background)
{
    if (Ratio(text, background) >= kReadable)
        return text;
    // One of black and white always reads (at least 4.58:1); the text moves towards it in small
    // steps and stops at the first that reads, so it keeps as much of its hue as it can.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor extreme = Ratio(black, background) >= Ratio(white, background) ? black : white;
    constexpr int kSteps = 32;
    for (int step = 1; step < kSteps; ++step)
    {
        const double share = double(step) / kSteps;
        const auto mix = [share](int from, int to) { return int(std::lround(from + (to - from) * share)); };
        const QColor moved(mix(text.red(), extreme.red()), mix(text.green(), extreme.green()),
                           mix(text.blue(), extreme.blue()));
        if (Ratio(moved, background) >= kReadable)
            return moved;
    }
    return extreme;
}
}
