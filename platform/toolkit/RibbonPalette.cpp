/*
 * Turns contextual tab colour indices into palette colours, and picks a header caption colour that
 * reads against both ends of the header's gradient.
 */
#include "platform/toolkit/RibbonPalette.h"

#include "platform/base/ColourContrast.h"
#include "platform/toolkit/RibbonDefs.h"

#include <algorithm>

QColor RibbonPalette::ContextColor(int index) const
{
    // Indices outside the blue-to-orange range fall back to the frame colour.
    if (index < RibbonContextColorBlue || index > RibbonContextColorOrange)
        return frame;
    return contextColors[static_cast<std::size_t>(index)];
}

QColor RibbonPalette::ContextCaptionColor(int index) const
{
    const QColor bottom = ContextColor(index);
    const QColor top = bottom.lighter(kContextLightening);
    // A caption colour's score is the lower of its contrast ratios against the gradient's top and
    // bottom colours.
    const auto worst = [&](const QColor& caption) {
        return std::min(ColourContrast::Ratio(caption, top), ColourContrast::Ratio(caption, bottom));
    };
    // The candidates are in order of preference: the first that reaches kReadable wins. If none
    // does, the one with the best score wins, and a tie keeps the earlier candidate.
    const QColor candidates[] = {bottom.darker(250), QColor(Qt::black), QColor(Qt::white)};
    QColor best = candidates[0];
    for (const QColor& caption : candidates)
    {
        if (worst(caption) >= ColourContrast::kReadable)
            return caption;
        if (worst(caption) > worst(best))
            best = caption;
    }
    return best;
}
