// A chart window's active objects: its drawn formations, the active one's kind and parameters,
// removing and duplicating them.

#include "modulelibs/chart/ChartActiveObjects.h"

#include "modulelibs/chart/IChartHost.h"

#include <algorithm>
#include <cmath>
bool ChartActiveObjects::HasFormations() const
{
    return !m_document.formations.empty();
}

bool ChartActiveObjects::IsFormationActive() const
{
    return ActiveFormation() != nullptr;
}

FormationType ChartActiveObjects::GetActiveFormationType() const
{
    const ChartFormation* formation = ActiveFormation();
    return formation ? formation->type : FormationParam::kNoTool;
}

// Priority runs formation, then series, then view: an active formation gives 3 even when a series
// or view is also selected, a selected series gives 2 over a view's 1, and 0 means nothing is
// selected.
int ChartActiveObjects::GetActivateContext() const
{
    if (IsFormationActive())
        return 3;
    if (IsSelectedSeries())
        return 2;
    return IsSelectedView() ? 1 : 0;
}

SimpleValue ChartActiveObjects::GetActiveFormationParameter(FormationParam::Type type) const
{
    const ChartFormation* formation = ActiveFormation();
    return formation ? formation->Get(type) : SimpleValue();
}

void ChartActiveObjects::UpdateActiveFormationParameter(FormationParam::Type type, const SimpleValue& value)
{
    ChartFormation* formation = ActiveFormation();
    // The chart is redrawn only when Set reports that the value was taken, so repeating the
    // current value causes no redraw.
    if (formation && formation->Set(type, value))
        m_host.Redraw();
}

void ChartActiveObjects::RemoveActiveFormation()
{
    if (!ActiveFormation())
        return;
    // activeFormation is used as the index into formations. Resetting it to -1 afterwards leaves
    // no formation active, so later calls see none.
    m_document.formations.erase(m_document.formations.begin() + m_document.activeFormation);
    m_document.activeFormation = -1;
    m_host.Redraw();
    m_host.SelectionChanged();
}

void ChartActiveObjects::DuplicateActiveFormation()
{
    const ChartFormation* formation = ActiveFormation();
    if (!formation)
        return;
    // The copy sits a little lower, so that it does not hide under the original.
    ChartFormation copy = formation->Clone();
    double low = copy.points.front().value;
    double high = low;
    for (const FormationPoint& point : copy.points)
    {
        low = std::min(low, point.value);
        high = std::max(high, point.value);
    }
    // The shift is a tenth of the larger of the formation's height and 2% of its lowest value.
    // Points at 100 and 110 give max(10, 2) * 0.1 = 1. A flat formation at 50 gives max(0, 1) *
    // 0.1 = 0.1. A flat formation at 0 is not shifted at all.
    const double shift = std::max(high - low, std::abs(low) * 0.02) * 0.1;
    for (FormationPoint& point : copy.points)
        point.value -= shift;
    m_document.formations.push_back(copy);
    // The copy is appended, so it takes the last index and becomes the active formation.
    m_document.activeFormation = static_cast<int>(m_document.formations.size()) - 1;
    m_host.Redraw();
    m_host.SelectionChanged();
}

void ChartActiveObjects::RemoveAllFormations()
{
    // Redraws and notifies the host even when there were no formations.
    m_document.formations.clear();
    m_document.activeFormation = -1;
    m_host.Redraw();
    m_host.SelectionChanged();
}
