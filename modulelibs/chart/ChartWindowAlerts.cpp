/*
 * Builds the alert arguments behind the chart's value scales: the series whose right-hand scale
 * lies under a point, the newest value of every series for the chart's request, and a drag that
 * carries a series' argument to the alert editor. All three work through the consumer's alert
 * arguments and the request id the chart got from its provider, so none gives anything before that
 * id is set.
 */
#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartModuleConsumer.h"
#include "modulelibs/chart/ChartWindow.h"
#include "platform/modules/DDBaseDataObject.h"
#include "platform/modules/ProviderBase.h"

#include <utility>

AlertExprArgDesc ChartWindow::ArgumentAt(const QPoint& point) const
{
    const ChartLayout layout = Layout();
    const ChartLayout::ViewArea* view = layout.ViewAt(point);
    // Only points to the right of the panel's plot rectangle and within its height count, which is
    // where the value scale is drawn.
    if (!view || point.x() <= view->rect.right() || point.y() < view->rect.top() || point.y() > view->rect.bottom())
        return {};
    const std::vector<const ChartSeries*> series = m_document.SeriesOfView(view->viewId);
    const ChartSeries* chosen = nullptr;
    // Only series on the right scale are candidates; the first one found is kept unless the
    // selected series is among them, which then wins.
    for (const ChartSeries* one : series)
    {
        if (!one->rightAxis)
            continue;
        if (!chosen || one->id == m_document.selectedSeries)
            chosen = one;
    }
    if (!chosen)
        return {};
    return m_consumer.AlertArguments().Describe(m_requestId, chosen->id, m_document.ticker,
                                                ChartActiveObjects::SeriesName(m_document, chosen->id));
}

void ChartWindow::PublishSeries()
{
    // With no request yet the arguments have no owner to be published under.
    if (m_requestId == 0)
        return;
    // The series hold the feed's values as of its last step: alerts on them read the feed's clock.
    NDateTime feedTime;
    const ProviderBase* provider = m_asset.GetProvider();
    const OleDate time = provider && provider->GetLastTime(feedTime) && feedTime.IsValid()
                             ? OleDate(feedTime.ToDayCount())
                             : OleDate::Invalid();
    ChartAlertArguments::SeriesValues values;
    for (const ChartSeries& series : m_document.series)
    {
        // Each series gets an entry even with no bars; it then stays an empty optional, so every
        // series is published either way.
        std::optional<ChartAlertArguments::SeriesValue>& value = values[series.id];
        // The value is read at the newest bar, index Count() - 1, stamped with the feed's time.
        if (m_bars.Count() > 0)
            value = ChartAlertArguments::SeriesValue{ChartLayout::SeriesValue(series, m_bars, m_bars.Count() - 1),
                                                     series.kind == ChartSeries::Volume ? 0 : 2, time};
    }
    m_consumer.AlertArguments().Publish(m_requestId, values);
}

void ChartWindow::StartArgumentDrag()
{
    // The drag ends here whatever follows, so a press that finds no argument leaves no drag
    // behind.
    m_drag = Drag::None;
    // The press point is used, not the current mouse position, so the argument is the one under
    // the scale where the drag began.
    const AlertExprArgDesc argument = ArgumentAt(m_pressPoint);
    if (!argument.IsValid() || !m_argumentDragStarter)
        return;
    DDBaseDataObject object;
    object.SetupAlertArg(argument);
    m_argumentDragStarter(*this, object);
}
