#pragma once
// The colours of one row of the alerts window's grids, from the table style the theme gives
// (sub-style 1 for the first, third... row, 2 for the others): the row's background and text,
// the text of an alert that is inactive or whose instrument left the market (the text faded
// towards the background only as far as it stays readable), and the selected row, which is
// filled with the style's cursor colour under white text as the quote tables show theirs. Also
// what the window paints around the rows. Plain values; any thread.

#include "platform/base/ColourContrast.h"

#include <QColor>

#include <memory>

class StyleBase;

struct AlertsGridColours
{
    // The least contrast ratio a text keeps against its background.
    static constexpr double kMinimumContrast = ColourContrast::kReadable;

    QColor background{0xC8, 0xC8, 0xC8};
    QColor text{Qt::black};
    QColor inactiveText{0x40, 0x40, 0x40};
    QColor selectionBackground{0x33, 0x66, 0xCC};
    QColor selectionText{Qt::white};

    // Of the row (by index) in the table style; the defaults above without a style.
    static AlertsGridColours Of(const std::shared_ptr<StyleBase>& tableStyle, int row);
    // The contrast ratio of two colours' relative luminances (1 to 21).
    static double Contrast(const QColor& a, const QColor& b);
    // The text moved towards the background as far as it keeps the least contrast; the text
    // itself when it has no contrast to spare.
    static QColor Faded(const QColor& text, const QColor& background);
};
