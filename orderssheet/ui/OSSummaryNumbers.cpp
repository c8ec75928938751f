/*
 * Formats summary figures as text, either at a fixed number of decimals or in the most precise
 * common form that lets every figure fit the given width.
 */
#include "orderssheet/ui/OSSummaryNumbers.h"

#include "platform/base/TextHelper.h"

#include <algorithm>

namespace
{
struct Scale
{
    double divisor;
    const char16_t* suffix;
};

std::vector<QString> Texts(const std::vector<double>& values, int decimals, const Scale& scale)
{
    std::vector<QString> texts;
    texts.reserve(values.size());
    for (double value : values)
        texts.push_back(TextHelper::ToString(value / scale.divisor, decimals) + QString::fromUtf16(scale.suffix));
    return texts;
}
}

std::vector<QString> OSSummaryNumbers::Format(const std::vector<double>& values, int decimals)
{
    // Negative decimals are treated as 0.
    return Texts(values, std::max(decimals, 0), {1.0, u""});
}

std::vector<QString> OSSummaryNumbers::Format(const std::vector<double>& values, int decimals, const QFontMetrics& metrics,
                                              int width)
{
    const auto fit = [&](const std::vector<QString>& texts) {
        return std::all_of(texts.begin(), texts.end(),
                           [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; });
    };
    // All values share one number of decimals; for example, decimals 2 tries 2, then 1, then 0
    // before any scaling.
    for (int shown = std::max(decimals, 0); shown >= 0; --shown)
    {
        if (std::vector<QString> texts = Texts(values, shown, {1.0, u""}); fit(texts))
            return texts;
    }
    // Then the values are divided by a thousand, a million and a billion, each tried from 2
    // decimals down to 0. For example, 12345678 is tried as 12345.678 with "k", then as 12.345678
    // with "M".
    static constexpr Scale kScales[] = {{1e3, u"k"}, {1e6, u"M"}, {1e9, u"G"}};
    for (const Scale& scale : kScales)
    {
        for (int shown = 2; shown >= 0; --shown)
        {
            if (std::vector<QString> texts = Texts(values, shown, scale); fit(texts))
                return texts;
        }
    }
    // When no form fits, every figure shows as "#".
    return std::vector<QString>(values.size(), QStringLiteral("#"));
}
