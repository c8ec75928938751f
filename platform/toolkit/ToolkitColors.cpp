/*
 * Answers colour indexes through one process-wide source function, then a fixed default table,
 * then black. SetSource replaces the source, and Get consults it on every call, so a new theme
 * counts from the next call to Get.
 */
#include "platform/toolkit/ToolkitColors.h"

namespace
{
ToolkitColors::Source& CurrentSource()
{
    static ToolkitColors::Source source;
    return source;
}

QColor DefaultColor(int index)
{
    switch (index)
    {
    case ToolkitColors::PopupShadow:
        return {0xC5, 0xD2, 0xDF};
    case ToolkitColors::SelectionHighlight:
        return {0x31, 0x6A, 0xC5};
    case ToolkitColors::PopupBackground:
        return {0xFA, 0xFA, 0xFA};
    case ToolkitColors::LabelText:
        return {0x15, 0x42, 0x8B};
    case ToolkitColors::PopupFrame:
        return {0x86, 0x86, 0x86};
    case ToolkitColors::LabelBackground:
        return {0xDD, 0xE7, 0xEE};
    case ToolkitColors::GroupFrame:
        return {0x9B, 0xAF, 0xCA};
    default:
        return {};
    }
}
}

QColor ToolkitColors::Get(int index)
{
    // An empty std::function converts to false, so with no source installed only the defaults
    // answer.
    if (const Source& source = CurrentSource())
    {
        if (const QColor color = source(index); color.isValid())
            return color;
    }
    const QColor color = DefaultColor(index);
    // An index missing from the table gets an invalid QColor from DefaultColor, which becomes
    // black here.
    return color.isValid() ? color : QColor(Qt::black);
}

void ToolkitColors::SetSource(Source source)
{
    CurrentSource() = std::move(source);
}
