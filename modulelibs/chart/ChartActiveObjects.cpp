/*
 * Carries out the chart window's ribbon and tool operations on a ChartDocument held by reference,
 * then asks the IChartHost to Redraw, ReloadData or report SelectionChanged as the change needs.
 * The selection lives in the document as ids of the view and series and an index of the formation,
 * and it is resolved again on every call through SelectedView, SelectedSeries and ActiveFormation.
 * Setters check their input and return without touching the document or the host when it is out of
 * range. A change of interval takes two calls: SetChosenInterval stores it and
 * ChangeRangeAndIntervalForRightRequests applies it.
 */
#include "modulelibs/chart/ChartActiveObjects.h"

#include "modulelibs/chart/ChartIntervals.h"
#include "modulelibs/chart/IChartHost.h"

#include <algorithm>
#include <cmath>

namespace
{
// The fewest bars zooming in can leave on screen, and the floor of the total zoom counts against.
constexpr int kMinBarsShown = 10;
}

ChartActiveObjects::ChartActiveObjects(ChartDocument& document, IChartHost& host)
    : m_document(document)
    , m_host(host)
{
}

ChartView* ChartActiveObjects::SelectedView() const
{
    return m_document.View(m_document.selectedView);
}

// A hidden series counts as not selected, so operations on the selected series skip it.
ChartSeries* ChartActiveObjects::SelectedSeries() const
{
    ChartSeries* series = m_document.Series(m_document.selectedSeries);
    return series && !series->hidden ? series : nullptr;
}

ChartFormation* ChartActiveObjects::ActiveFormation() const
{
    const int index = m_document.activeFormation;
    // A negative or past-the-end index means no active formation.
    if (index < 0 || index >= static_cast<int>(m_document.formations.size()))
        return nullptr;
    return &m_document.formations[static_cast<std::size_t>(index)];
}

int ChartActiveObjects::AddView()
{
    // Takes the document's next id and advances the counter.
    const int id = m_document.nextId++;
    m_document.views.push_back(ChartView{id});
    return id;
}

bool ChartActiveObjects::IsSelectedView() const
{
    return SelectedView() != nullptr;
}

void ChartActiveObjects::AddNewView()
{
    // The new view becomes the selected one, and the series selection is reset to 0.
    m_document.selectedView = AddView();
    m_document.selectedSeries = 0;
    m_host.Redraw();
    m_host.SelectionChanged();
}

void ChartActiveObjects::RemoveSelectedView()
{
    if (!CanRemoveView())
        return;
    const int viewId = m_document.selectedView;
    // The series of the removed view are hidden, not erased, so they stay in the document and
    // SelectedSeries passes over them.
    for (ChartSeries& series : m_document.series)
    {
        if (series.viewId == viewId)
            series.hidden = true;
    }
    m_document.views.erase(m_document.views.begin() + m_document.ViewIndex(viewId));
    // CanRemoveView demanded more than one view, so one is left after the erase and front() is
    // valid.
    m_document.selectedView = m_document.views.front().id;
    m_document.selectedSeries = 0;
    m_host.Redraw();
    m_host.SelectionChanged();
}

bool ChartActiveObjects::CanRemoveView() const
{
    return SelectedView() && m_document.views.size() > 1;
}

void ChartActiveObjects::ZoomPercentChart(bool zoomIn)
{
    // With 100 bars and no zoom, shown starts at 100. Zooming in gives 100*4/5 = 80, and zooming
    // out from 80 gives 80*5/4+1 = 101, clamped back to 100.
    const int total = std::max(m_host.BarCount(), kMinBarsShown);
    int shown = m_document.range.barCount > 0 ? m_document.range.barCount : total;
    shown = zoomIn ? shown * 4 / 5 : shown * 5 / 4 + 1;
    m_document.range.barCount = std::clamp(shown, kMinBarsShown, total);
    // Keeps the offset inside the bars not shown: 100 bars with 80 shown allow offsets 0..20.
    m_document.range.rightOffset = std::clamp(m_document.range.rightOffset, 0, std::max(0, total - m_document.range.barCount));
    m_document.zoomed = true;
    m_host.Redraw();
}

void ChartActiveObjects::AddOperationResetZoomDate()
{
    // A range of 0 bars means the whole history, as ZoomPercentChart reads a non-positive
    // barCount.
    m_document.range = ShowedRange(0, 0);
    m_document.zoomed = false;
    m_host.Redraw();
}

bool ChartActiveObjects::IsActiveChartZoom() const
{
    return m_document.zoomed;
}

void ChartActiveObjects::RevertAxicValueChanges()
{
    if (ChartView* view = SelectedView())
        view->fixedScale = false;
    // Repaints whether or not a view was selected.
    m_host.Redraw();
}

bool ChartActiveObjects::MinOrMaxActiveValueScaleWasChanged() const
{
    const ChartView* view = SelectedView();
    return view && view->fixedScale;
}

bool ChartActiveObjects::ValueScaleProp(int* first, bool* second) const
{
    const ChartView* view = SelectedView();
    if (!view)
        return false;
    // Only the linear scale is drawn.
    if (first)
        *first = 0;
    if (second)
        *second = view->percent;
    return true;
}

void ChartActiveObjects::ChangeGivenScaleValueTypeToLinear()
{
    if (ChartView* view = SelectedView())
    {
        // Flips between percent and plain values and drops any fixed minimum and maximum set on
        // the view.
        view->percent = !view->percent;
        view->fixedScale = false;
    }
    m_host.Redraw();
}

void ChartActiveObjects::ConnectActiveSeriesWithRightScaleValueActiveView()
{
    if (ChartSeries* series = SelectedSeries())
        series->rightAxis = !series->rightAxis;
    m_host.Redraw();
}

void ChartActiveObjects::IsActiveSeriesConnectedWithRightAxisValue(bool* possible, bool* connected) const
{
    const ChartSeries* series = SelectedSeries();
    if (possible)
        *possible = series != nullptr;
    if (connected)
        *connected = series && series->rightAxis;
}

void ChartActiveObjects::SetMinMaxAxisValue(double minimum, double maximum)
{
    // A degenerate range would divide by zero when values are placed on the axis.
    ChartView* view = SelectedView();
    // NaN or infinite bounds, and pairs such as (5, 5) or (7, 3), are ignored without a repaint.
    if (!view || !std::isfinite(minimum) || !std::isfinite(maximum) || minimum >= maximum)
        return;
    view->fixedScale = true;
    view->fixedMin = minimum;
    view->fixedMax = maximum;
    m_host.Redraw();
}

bool ChartActiveObjects::GetMinMaxFromAxisValue(QString& minimum, QString& maximum) const
{
    double low = 0.0;
    double high = 0.0;
    // The outputs are left untouched when the host cannot report the view's current scale.
    if (!SelectedView() || !m_host.CurrentScale(m_document.selectedView, low, high))
        return false;
    // Two decimals, rounded: 12.3456 is shown as "12.35".
    minimum = QString::number(low, 'f', 2);
    maximum = QString::number(high, 'f', 2);
    return true;
}

void ChartActiveObjects::TurnOnOffOperationBeginningPercentScaleValueForActiveScaleValue()
{
    // The reference point can be toggled only on a percent scale; otherwise nothing changes but
    // the repaint.
    if (ChartView* view = SelectedView(); view && view->percent)
        view->percentFromFirstShown = !view->percentFromFirstShown;
    m_host.Redraw();
}

bool ChartActiveObjects::CanSetReferencePercenAxisValue() const
{
    const ChartView* view = SelectedView();
    return view && view->percent;
}

bool ChartActiveObjects::IsTurnOnReferencePercentScaleValueForActiveScaleValue() const
{
    const ChartView* view = SelectedView();
    return view && view->percent && view->percentFromFirstShown;
}

void ChartActiveObjects::ChangeActiveChartDataRange()
{
    int count = 0;
    // The dialog offers the current count and accepts 10 to 200000 candles; a cancel leaves the
    // request and the data as they were.
    if (!m_host.AskNumber(QStringLiteral("Zakres danych"), QStringLiteral("Liczba świec historii:"),
                          m_document.request.historyCount, 10, 200000, count))
        return;
    m_document.request.historyCount = count;
    m_host.ReloadData();
}

int ChartActiveObjects::GetAxisTimeType() const
{
    return m_document.timeAxisType;
}

void ChartActiveObjects::ChangeAxisTimeType(int type)
{
    // Only types 0 to 2 are taken; any other leaves the axis and the screen as they were.
    if (type < 0 || type > 2)
        return;
    m_document.timeAxisType = type;
    m_host.Redraw();
}

bool ChartActiveObjects::IsAtLestOneAssetWithNTickInterval() const
{
    return m_document.request.interval == DataRequestParams::kTick;
}

void ChartActiveObjects::ShowHideAxisTime()
{
    if (ChartView* view = SelectedView())
        view->timeAxisShown = !view->timeAxisShown;
    m_host.Redraw();
}

bool ChartActiveObjects::IsTimeAxisShowedOnActiveView() const
{
    const ChartView* view = SelectedView();
    return view && view->timeAxisShown;
}

void ChartActiveObjects::ConnectBreaksBetweenTransactions()
{
    // Nothing changes on the day interval or a time axis type other than 2.
    if (!IsConnectingBreaksBetweenTransactionsDaysSupported())
        return;
    m_document.connectBreaks = !m_document.connectBreaks;
    m_host.Redraw();
}

bool ChartActiveObjects::IsConnectingBreaksBetweenTransactionsDaysSupported() const
{
    // Only the linear time scale shows the hours between sessions.
    return m_document.timeAxisType == 2 && m_document.request.interval != DataRequestParams::kDay;
}

bool ChartActiveObjects::GetInfoIfConnectBreaksBetweenTransactions() const
{
    return m_document.connectBreaks;
}

void ChartActiveObjects::SynchronizeAllData()
{
    m_host.ReloadData();
}

// Reports the single request the chart has and always returns 1; forChange makes no difference.
int ChartActiveObjects::GetMaxIntervalMultiplicity(int& interval, int& multiplicity, bool, int& count) const
{
    interval = m_document.request.interval;
    multiplicity = m_document.request.multiplicity;
    count = m_document.request.historyCount;
    return 1;
}

void ChartActiveObjects::ChangeRangeAndIntervalForRightRequests()
{
    // The stored choice is cleared first, so a second call without a new SetChosenInterval does
    // nothing.
    const int chosen = m_chosenInterval;
    m_chosenInterval = 0;
    // 0 means no choice, and the interval in use needs no reload.
    if (chosen == 0 || chosen == m_document.request.interval)
        return;
    DataRequestParams request = m_document.request;
    request.interval = chosen;
    request.multiplicity = 1;
    // An invalid request leaves the document as it was, with no reload.
    if (!request.IsValid())
        return;
    m_document.request = request;
    // A price series in a type the new interval cannot draw turns into a line, as a new chart would.
    for (ChartSeries& series : m_document.series)
        if (series.kind == ChartSeries::Price && !ChartIntervals::AllowsChartType(chosen, series.chartType))
            series.chartType = 0;
    // The new interval's data starts unzoomed, with the default range.
    m_document.range = ShowedRange();
    m_document.zoomed = false;
    m_host.ReloadData();
}

void ChartActiveObjects::SetNewMargins(const std::shared_ptr<ChartMargins>& margins)
{
    if (!margins)
        return;
    // Each margin is clamped to 0..45: a top of 60 becomes 45 and a bottom of -3 becomes 0.
    m_document.margins = {std::clamp(margins->top, 0, 45), std::clamp(margins->bottom, 0, 45),
                          std::clamp(margins->right, 0, 45)};
    m_host.Redraw();
}

ChartMargins ChartActiveObjects::GetMargins() const
{
    return m_document.margins;
}

void ChartActiveObjects::GetLinearScaleDayBeginEnd(double& begin, double& end) const
{
    begin = m_document.dayBegin;
    end = m_document.dayEnd;
}

void ChartActiveObjects::SetLinearScaleDayBeginEnd(double begin, double end)
{
    // Needs 0 <= begin < end <= 1, so (0.5, 0.5) and any NaN are ignored.
    if (!(begin >= 0.0 && begin < end && end <= 1.0))
        return;
    m_document.dayBegin = begin;
    m_document.dayEnd = end;
    m_host.Redraw();
}

int ChartActiveObjects::GetChartType() const
{
    // With no series selected, or a hidden one, the main series' type is reported, and 0 when
    // there is none.
    if (const ChartSeries* series = SelectedSeries())
        return series->chartType;
    const ChartSeries* main = m_document.MainSeries();
    return main ? main->chartType : 0;
}

void ChartActiveObjects::SetChartType(int type)
{
    ChartSeries* series = SelectedSeries();
    // The main series is looked up again by its id; with no main series id 0 is looked up.
    if (!series)
        series = m_document.Series(m_document.MainSeries() ? m_document.MainSeries()->id : 0);
    // Only types 0 to 7 are taken.
    if (!series || type < 0 || type > 7)
        return;
    // Bars and candles need open, high, low and close.
    if ((type == 2 || type == 3)
        && (series->kind != ChartSeries::Price || !ChartIntervals::AllowsChartType(m_document.request.interval, type)))
        return;
    // Volume keeps its base level when drawn as columns.
    series->chartType = type == 1 && series->kind == ChartSeries::Volume ? ChartDocument::kVolumeColumns : type;
    m_host.Redraw();
}
