/*
 * Tries tints from the strongest share down in kTintSteps equal steps. Each tint mixes each colour
 * channel separately and is tested against every text colour with ColourContrast.
 */
#include "platform/base/ReadableTint.h"

#include "platform/base/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace
{
// With strongest 0.35 the shares tried are 0.35, 0.30, 0.25 and so on down to 0.05; a share of
// zero is never tried.
constexpr int kTintSteps = 7;

qint32 Mix(qint32 background, qint32 highlight, double share)
{
    qint32 mixed = 0;
    for (int shift : {0, 8, 16})
    {
        const int from = (background >> shift) & 0xFF;
        const int to = (highlight >> shift) & 0xFF;
        // For example, from 0x20 to 0xE0 at share 0.5 gives 32 + 192 × 0.5 = 128, that is 0x80;
        // the top byte stays zero.
        mixed |= qint32(std::lround(from + (to - from) * share)) << shift;
    }
    return mixed;
}
}

double ReadableTint::Contrast(qint32 a, qint32 b)
{
    // A colour reference holds red in its lowest byte.
    const auto colour = [](qint32 value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); };
    return ColourContrast::Ratio(colour(a), colour(b));
}

qint32 ReadableTint::Background(qint32 background, qint32 highlight, double strongest, std::initializer_list<qint32> texts)
{
    // From the strongest tint down: the first one every text stays readable on.
    for (int step = kTintSteps; step > 0; --step)
    {
        // The masks drop the top byte, so every tint keeps the 0x00BBGGRR form.
        const qint32 tint = Mix(background & 0xFFFFFF, highlight & 0xFFFFFF, strongest * step / kTintSteps);
        if (std::all_of(texts.begin(), texts.end(), [&](qint32 text) { return Contrast(text, tint) >= kMinimumContrast; }))
            return tint;
    }
    // With an empty texts list, all_of holds at once and the strongest tint is returned.
    return background;
}
