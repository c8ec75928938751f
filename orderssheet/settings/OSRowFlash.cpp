#include "orderssheet/settings/OSRowFlash.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kTintSteps = 7;

// A colour reference holds red in its lowest byte.
QColor FromRef(qint32 colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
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

double OSRowFlash::Contrast(qint32 a, qint32 b)
{
    return ColourContrast::Ratio(FromRef(a), FromRef(b));
}

qint32 OSRowFlash::Background(qint32 background, qint32 highlight, std::initializer_list<qint32> texts)
{
    // From the strongest tint down: the first one every text stays readable on.
    for (int step = kTintSteps; step > 0; --step)
    {
        const qint32 tint = Mix(background & 0xFFFFFF, highlight & 0xFFFFFF, kStrongestTint * step / kTintSteps);
        if (std::all_of(texts.begin(), texts.end(), [&](qint32 text) { return Contrast(text, tint) >= kMinimumContrast; }))
            return tint;
    }
    return background;
}
