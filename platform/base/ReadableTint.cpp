#include "platform/base/ReadableTint.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kTintSteps = 7;

double Channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(qint32 colour)
{
    return 0.2126 * Channel(colour & 0xFF) + 0.7152 * Channel((colour >> 8) & 0xFF) + 0.0722 * Channel((colour >> 16) & 0xFF);
}

qint32 Mix(qint32 background, qint32 highlight, double share)
{
    qint32 mixed = 0;
    for (int shift : {0, 8, 16})
    {
        const int from = (background >> shift) & 0xFF;
        const int to = (highlight >> shift) & 0xFF;
        mixed |= qint32(std::lround(from + (to - from) * share)) << shift;
    }
    return mixed;
}
}

double ReadableTint::Contrast(qint32 a, qint32 b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

qint32 ReadableTint::Background(qint32 background, qint32 highlight, double strongest, std::initializer_list<qint32> texts)
{
    // From the strongest tint down: the first one every text stays readable on.
    for (int step = kTintSteps; step > 0; --step)
    {
        const qint32 tint = Mix(background & 0xFFFFFF, highlight & 0xFFFFFF, strongest * step / kTintSteps);
        if (std::all_of(texts.begin(), texts.end(), [&](qint32 text) { return Contrast(text, tint) >= kMinimumContrast; }))
            return tint;
    }
    return background;
}
