/*
 * Measures runs of one colour along a pixel column or row with one shared scan, which drops any
 * run touching either end.
 */
#include "tests/support/ui/PaintedLines.h"

#include <QImage>

namespace
{
template <typename At>
std::vector<int> Runs(int length, const QColor& colour, At at)
{
    std::vector<int> runs;
    int start = -1;
    // Going one past the end closes a run that reaches the last pixel, which is then dropped. For
    // example, length 5 with the colour at 3 and 4 closes at i 5 and is not kept.
    for (int i = 0; i <= length; ++i)
    {
        const bool on = i < length && at(i) == colour;
        if (on && start < 0)
            start = i;
        if (!on && start >= 0)
        {
            if (start > 0 && i < length)
                runs.push_back(i - start);
            start = -1;
        }
    }
    return runs;
}
}

std::vector<int> PaintedLines::Down(const QImage& picture, int x, const QColor& colour)
{
    return Runs(picture.height(), colour, [&](int y) { return picture.pixelColor(x, y); });
}

std::vector<int> PaintedLines::Across(const QImage& picture, int y, const QColor& colour)
{
    return Runs(picture.width(), colour, [&](int x) { return picture.pixelColor(x, y); });
}
