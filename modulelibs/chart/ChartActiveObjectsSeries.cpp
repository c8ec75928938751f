// A chart window's active objects: its series (the selected one, hidden ones, those a formation
// or a value scale follows), the pointer series and the records view of its transactions.

#include "modulelibs/chart/ChartActiveObjects.h"

#include "modulelibs/chart/ChartIntervals.h"
#include "modulelibs/chart/IChartHost.h"
#include "platform/modules/SeriesIds.h"

#include <algorithm>
#include <cmath>

// Falls back to the main series when nothing is selected. The answer is true only for a price
// series whose request interval allows chart type 3.
bool ChartActiveObjects::IsActiveSeriesMainAggregationSereis() const
{
    const ChartSeries* series = SelectedSeries();
    if (!series)
        series = m_document.MainSeries();
    return series && series->kind == ChartSeries::Price
           && ChartIntervals::AllowsChartType(m_document.request.interval, 3);
}

void ChartActiveObjects::RemoveSelectedSeries()
{
    // The series is hidden, not erased: it stays in the document's list, GetDataHiddenSeries
    // reports it, and RevertCurrentSeries can show it again. The selection is set to 0 even when
    // nothing was selected.
    if (ChartSeries* series = SelectedSeries())
        series->hidden = true;
    m_document.selectedSeries = 0;
    m_host.Redraw();
    m_host.SelectionChanged();
}

bool ChartActiveObjects::IsSelectedSeries() const
{
    return SelectedSeries() != nullptr;
}

QString ChartActiveObjects::SeriesName(const ChartDocument& document, int seriesId)
{
    const ChartSeries* series = document.Series(seriesId);
    if (!series)
        return {};
    // A price series is named by the ticker alone. Volume and average series add a label, and an
    // average also shows its period, e.g. period 20 gives "Średnia <ticker> (20)". Any other kind
    // gets an empty name.
    switch (series->kind)
    {
    case ChartSeries::Price:
        return document.ticker;
    case ChartSeries::Volume:
        return QStringLiteral("Wolumen %1").arg(document.ticker);
    case ChartSeries::Average:
        return QStringLiteral("Średnia %1 (%2)").arg(document.ticker).arg(series->averagePeriod);
    }
    return {};
}

SeriesObj ChartActiveObjects::ToSeriesObj(const ChartDocument& document, int seriesId)
{
    const ChartSeries* series = document.Series(seriesId);
    if (!series)
        return {};
    // Volume series get the volume property and every other kind gets the price property. The
    // location is the 1-based position of the series' view, so the view at index 0 gives "Panel
    // 1". A series whose view no longer exists gets an empty location.
    const ESeriesID prop = series->kind == ChartSeries::Volume ? SeriesIds::kVolume : SeriesIds::kPrice;
    const int viewIndex = document.ViewIndex(series->viewId);
    const QString where = viewIndex >= 0 ? QStringLiteral("Panel %1").arg(viewIndex + 1) : QString();
    return SeriesObj(DSProp(prop, SeriesName(document, seriesId)), where, series->id);
}

QString ChartActiveObjects::GetActiveSeriesName() const
{
    const ChartSeries* series = SelectedSeries();
    return series ? SeriesName(m_document, series->id) : QString();
}

int ChartActiveObjects::GetHiddenSeriesCount() const
{
    return static_cast<int>(std::count_if(m_document.series.begin(), m_document.series.end(),
                                          [](const ChartSeries& series) { return series.hidden; }));
}

void ChartActiveObjects::SetBaseValueActiveSeries(double level)
{
    ChartSeries* series = SelectedSeries();
    // NaN and infinite levels are ignored without a redraw, so the stored level stays finite.
    if (!series || !std::isfinite(level))
        return;
    series->baseLevel = level;
    m_host.Redraw();
}

double ChartActiveObjects::GetBaseValueActiveSeries() const
{
    const ChartSeries* series = SelectedSeries();
    return series ? series->baseLevel : 0.0;
}

std::vector<std::pair<SeriesObj, bool>> ChartActiveObjects::GetListSeriesIdForActiveFormation() const
{
    std::vector<std::pair<SeriesObj, bool>> list;
    const ChartFormation* formation = ActiveFormation();
    if (!formation)
        return list;
    // Lists visible series only, each flagged with whether the active formation follows it. With
    // no active formation the list is empty.
    for (const ChartSeries& series : m_document.series)
    {
        if (!series.hidden)
            list.emplace_back(ToSeriesObj(m_document, series.id), formation->seriesId == series.id);
    }
    return list;
}

std::vector<std::pair<SeriesObj, bool>> ChartActiveObjects::GetListSeriesIdForFirstValidView() const
{
    std::vector<std::pair<SeriesObj, bool>> list;
    if (!SelectedView())
        return list;
    // Each visible series is flagged when it sits on the selected view. The list is empty when no
    // view is selected.
    for (const ChartSeries& series : m_document.series)
    {
        if (!series.hidden)
            list.emplace_back(ToSeriesObj(m_document, series.id), series.viewId == m_document.selectedView);
    }
    return list;
}

void ChartActiveObjects::AttachSerieToActiveFormation(const SeriesObj& series)
{
    ChartFormation* formation = ActiveFormation();
    // The object's request id is looked up as a series id. A formation is attached only to a
    // series that exists in the document.
    if (!formation || !m_document.Series(series.GetRequestID()))
        return;
    formation->seriesId = series.GetRequestID();
    m_host.Redraw();
}

void ChartActiveObjects::ConnectSeriesWithActiveValueScale(const DSProp&, int requestId, bool connect)
{
    ChartSeries* series = m_document.Series(requestId);
    // Connecting moves the series onto the selected view. Disconnecting gives a series on the
    // selected view a new view of its own. Disconnecting a series on another view changes nothing
    // and only redraws.
    if (!series || series->hidden || !SelectedView())
        return;
    if (connect)
        series->viewId = m_document.selectedView;
    else if (series->viewId == m_document.selectedView)
        series->viewId = AddView();
    m_host.Redraw();
}

std::vector<std::pair<SeriesObj, QString>> ChartActiveObjects::GetDataHiddenSeries() const
{
    std::vector<std::pair<SeriesObj, QString>> list;
    for (const ChartSeries& series : m_document.series)
    {
        if (series.hidden)
        {
            SeriesObj object = ToSeriesObj(m_document, series.id);
            list.emplace_back(object, object.GetAdditionalInfo());
        }
    }
    return list;
}

int ChartActiveObjects::RevertCurrentSeries(const SeriesObj& object)
{
    ChartSeries* series = m_document.Series(object.GetRequestID());
    if (!series || !series->hidden)
        return 0;
    // The series' view may have been removed while it was hidden, e.g. by RemoveRevertedView, so a
    // new view is made for it. The returned view id is 0 when nothing was reverted.
    if (!m_document.View(series->viewId))
        series->viewId = AddView();
    series->hidden = false;
    m_host.Redraw();
    m_host.SelectionChanged();
    return series->viewId;
}

void ChartActiveObjects::RemoveSeriesFromView(const SeriesObj& object)
{
    // An unknown id hides nothing. The selection is cleared only when it was this series.
    if (ChartSeries* series = m_document.Series(object.GetRequestID()))
        series->hidden = true;
    if (m_document.selectedSeries == object.GetRequestID())
        m_document.selectedSeries = 0;
    m_host.Redraw();
    m_host.SelectionChanged();
}

void ChartActiveObjects::RemoveRevertedView(int viewId)
{
    const int index = m_document.ViewIndex(viewId);
    // A view is removed only if it exists, is not the last one and SeriesOfView reports no series
    // for it. A removed selected view hands the selection to the first remaining view.
    if (index < 0 || m_document.views.size() < 2 || !m_document.SeriesOfView(viewId).empty())
        return;
    m_document.views.erase(m_document.views.begin() + index);
    if (m_document.selectedView == viewId)
        m_document.selectedView = m_document.views.front().id;
    m_host.Redraw();
    m_host.SelectionChanged();
}

void ChartActiveObjects::EditActivePointer()
{
    ChartSeries* series = SelectedSeries();
    if (!series || series->kind != ChartSeries::Average)
        return;
    int period = 0;
    // The dialog starts at the current period and accepts 1 to 1000. When the host returns false,
    // the period and the chart are left unchanged.
    if (!m_host.AskNumber(QStringLiteral("Parametry wskaźnika"), QStringLiteral("Okres średniej:"), series->averagePeriod, 1,
                          1000, period))
        return;
    series->averagePeriod = period;
    m_host.Redraw();
    m_host.SelectionChanged();
}

bool ChartActiveObjects::IsActivePointerSerie() const
{
    const ChartSeries* series = SelectedSeries();
    return series && series->kind == ChartSeries::Average;
}

void ChartActiveObjects::ShowHideRecordsView()
{
    m_document.recordsShown = !m_document.recordsShown;
    m_host.Redraw();
}

bool ChartActiveObjects::IsShowedRecordsView() const
{
    return m_document.recordsShown;
}

std::vector<ChartTransactionColumn> ChartActiveObjects::PrepareColumnsInformationForChartTransaction() const
{
    std::vector<ChartTransactionColumn> columns;
    // One column per entry of recordColumns, in that order, with its display name and visibility.
    for (const auto& [id, visible] : m_document.recordColumns)
        columns.push_back({id, ChartDocument::RecordColumnName(id), visible});
    return columns;
}

void ChartActiveObjects::ChangeVisibilityTransactionColumn(int columnId, bool visible)
{
    // An unknown column id changes nothing but still redraws.
    for (auto& [id, shown] : m_document.recordColumns)
    {
        if (id == columnId)
            shown = visible;
    }
    m_host.Redraw();
}
