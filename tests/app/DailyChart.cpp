/*
 * Looks up an instrument by short name among the provider's assets, ties that copy to the
 * provider, opens it in a new chart on the given panel and returns whichever chart the consumer
 * then reports as active. Each failure goes through ADD_FAILURE, so the calling test keeps running
 * and must check for null.
 */
#include "tests/app/DailyChart.h"

#include "modulelibs/chart/ChartModuleConsumer.h"
#include "modulelibs/chart/ChartWindow.h"
#include "platform/modules/Asset.h"
#include "platform/modules/DataRequestParams.h"
#include "platform/modules/ShowedRange.h"
#include "platform/modules/ProviderBase.h"

#include <gtest/gtest.h>

ChartWindow* DailyChart::Open(ChartModuleConsumer& charts, ProviderBase& provider, QWidget* panel,
                              const QString& shortName)
{
    Asset asset;
    // When several assets share the short name, the last one wins, because each match overwrites
    // the earlier.
    for (const Asset& candidate : provider.GetAllAssets())
        if (candidate.GetShortName() == shortName)
            asset = candidate;
    if (asset.IsEmpty())
    {
        ADD_FAILURE() << "no instrument " << shortName.toStdString();
        return nullptr;
    }
    asset.SetProvider(&provider);
    if (!charts.OpenNewChart(panel, asset, std::make_shared<DataRequestParams>(DataRequestParams::kDay, 1, 120),
                             std::make_shared<ShowedRange>(), EChartType{3}, ETimeAxisType{}))
    {
        ADD_FAILURE() << "the chart of " << shortName.toStdString() << " did not open";
        return nullptr;
    }
    ChartWindow* chart = charts.ActiveChart();
    if (chart)
        chart->ForceActivate();
    else
        ADD_FAILURE() << "no active chart";
    return chart;
}
