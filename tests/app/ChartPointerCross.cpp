/*
 * Turns on the inspector and its cross through execute, but only when the charts consumer reports
 * them off. It then moves the mouse onto the first view of a freshly built chart layout and waits
 * until the cross is drawn there in the colour the chart's active objects give for the panel's
 * pointer. Each step that fails records a non-fatal test failure and returns nothing, so the
 * caller must check the result before using the point.
 */
#include "tests/app/ChartPointerCross.h"

#include "app/CmdTargetGeneral.h"
#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartModuleConsumer.h"
#include "modulelibs/chart/ChartWindow.h"
#include "platform/base/ColorRef.h"
#include "tests/app/ShownChart.h"
#include "tests/support/ui/TestApplication.h"

#include <QTest>

#include <gtest/gtest.h>

namespace
{
// The panel context and its pointer colour.
constexpr int kPanelContext = 1;
constexpr int kPointerColour = 16;
}

std::optional<QPoint> ChartPointerCross::Show(ChartModuleConsumer& charts, ChartWindow& chart,
                                              const std::function<bool(std::uint32_t)>& execute)
{
    // The || short-circuits, so execute runs only when the inspector is off, and a refused command
    // ends the call before the cross is touched.
    if (!charts.IsInspectorTurnOn() && !execute(CmdTargetGeneral::ID_INSPECTOR))
    {
        ADD_FAILURE() << "the inspector did not turn on";
        return std::nullopt;
    }
    if (!charts.InspectorCrossVisible() && !execute(CmdTargetGeneral::ID_INSPECTOR_CROSS))
    {
        ADD_FAILURE() << "the inspector's cross did not turn on";
        return std::nullopt;
    }
    const QRect prices = ChartLayout(chart.Document(), chart.Bars(), chart.rect()).Views().front().rect;
    // A fifth of the panel's width right of its centre: a 500-pixel panel centred at x 300 gives x
    // 400.
    const QPoint pointer = prices.center() + QPoint(prices.width() / 5, 0);
    // Moving to an offset point first makes the second move a real change of position, so the
    // chart sees a move even if the pointer already rested on the target.
    QTest::mouseMove(&chart, pointer + QPoint(7, 7));
    QTest::mouseMove(&chart, pointer);
    const QColor cross =
        ColorRef(static_cast<quint32>(chart.ActiveObjects().GetCbsParams(kPanelContext, kPointerColour)))
            .ToQColor(Qt::black);
    if (!TestApplication::ProcessEventsUntil(
            [&] {
                // More than 20 pixels of the cross part in that colour count as shown.
                return ShownChart::Count(ShownChart::Read(chart, pointer), ShownChart::Part::Cross, cross) > 20;
            }))
    {
        ADD_FAILURE() << "no cross under the pointer";
        return std::nullopt;
    }
    return pointer;
}
