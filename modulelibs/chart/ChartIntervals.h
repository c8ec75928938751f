#pragma once
// The intervals this edition offers a chart, with their captions, and the chart types each one
// can draw. The new-chart dialog, the ribbon's interval popup and the chart's context menu all
// offer exactly these, so a chart never reaches an interval or type through one of them that
// another refuses. The library itself still draws other intervals (a window file may hold one).

#include "platform/modules/DataRequestParams.h"

#include <QString>

#include <array>

namespace ChartIntervals
{
struct Choice
{
    EInterval interval;
    const char16_t* caption;
};

inline constexpr std::array<Choice, 2> kOffered{{{DataRequestParams::kTick, u"Tikowy"},
                                                 {DataRequestParams::kDay, u"Dzienny"}}};

inline QString Caption(const Choice& choice)
{
    return QString::fromUtf16(choice.caption);
}

// Bars and candles need each bar's open, high and low; a tick chart's bar is one price.
inline bool AllowsChartType(EInterval interval, int chartType)
{
    return (chartType != 2 && chartType != 3) || interval > DataRequestParams::kTick;
}
}
