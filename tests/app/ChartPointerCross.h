#pragma once
// Shows the inspector's cross on a chart as a user does: the inspector and its cross turned on
// from the ribbon, then the mouse moved onto the price panel from beside the point (a move to
// where the pointer was last left moves nothing). Main thread only.

#include <QPoint>

#include <cstdint>
#include <functional>
#include <optional>

class ChartModuleConsumer;
class ChartWindow;

namespace ChartPointerCross
{
// The point the pointer rests on, or nothing (with a test failure) when the cross does not show
// there in the panel's pointer colour. execute runs a command id as the ribbon does.
std::optional<QPoint> Show(ChartModuleConsumer& charts, ChartWindow& chart,
                           const std::function<bool(std::uint32_t)>& execute);
}
