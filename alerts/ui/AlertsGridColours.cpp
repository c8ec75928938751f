/*
 * Derives a grid row's colours from the table style's cursor colour and its odd or even row
 * sub-style. It fades the text of inactive rows by blending it towards the background only while
 * the contrast ratio stays at least kMinimumContrast.
 */
#include "alerts/ui/AlertsGridColours.h"

#include "platform/base/ColorRef.h"
#include "styles/engine/StyleBase.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"

#include <algorithm>
#include <cmath>

namespace
{
// Blends each channel linearly and rounds it to the nearest integer: share 0 gives from, and share
// 1 gives to. Blending black into (200, 200, 200) at 0.5 gives (100, 100, 100).
QColor Blend(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}
}

AlertsGridColours AlertsGridColours::Of(const std::shared_ptr<StyleBase>& tableStyle, int row)
{
    AlertsGridColours colours;
    if (tableStyle)
    {
        colours.selectionBackground =
            ColorRef(tableStyle->GetValue(StyleTable::ParamCursorColor)).ToQColor(colours.selectionBackground);
        // Row 0 gives (0 + 1) % 2 == 1 and so takes the odd sub-style; row 1 takes the even one.
        const std::shared_ptr<StyleBase> sub =
            tableStyle->GetRelatedStyle((row + 1) % 2 == 1 ? StyleTable::RelationOdd : StyleTable::RelationEven);
        if (sub)
        {
            colours.background = ColorRef(sub->GetValue(StyleTextField::ParamBkColor)).ToQColor(colours.background);
            colours.text = ColorRef(sub->GetValue(StyleTextField::ParamFontColor)).ToQColor(colours.text);
        }
    }
    // This is always recomputed from the final text and background, so the struct's inactiveText
    // default never survives Of.
    colours.inactiveText = Faded(colours.text, colours.background);
    return colours;
}

double AlertsGridColours::Contrast(const QColor& a, const QColor& b)
{
    return ColourContrast::Ratio(a, b);
}

QColor AlertsGridColours::Faded(const QColor& text, const QColor& background)
{
    // Half-way at most: further the row would read as empty.
    for (int percent = 50; percent > 0; percent -= 5)
    {
        // The loop tries 50%, 45% and so on down to 5%, and returns the first blend, which is the
        // most faded, that stays readable. If none passes, the text comes back unchanged.
        const QColor faded = Blend(text, background, percent / 100.0);
        if (Contrast(faded, background) >= kMinimumContrast)
            return faded;
    }
    return text;
}
