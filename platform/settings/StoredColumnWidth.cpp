/*
 * Turns a stored settings value into a column width, or none when invalid, not a whole number or
 * out of range.
 */
#include "platform/settings/StoredColumnWidth.h"

#include "platform/settings/Settings.h"

std::optional<int> StoredColumnWidth::Read(const Settings& value)
{
    if (!value.IsValid())
        return std::nullopt;
    bool whole = false;
    const int width = value.ToString().trimmed().toInt(&whole);
    // e.g. " 300 " gives 300 after trimming; "12.5", 0 or 9000 give none.
    if (!whole || width < kNarrowest || width > kWidest)
        return std::nullopt;
    return width;
}
