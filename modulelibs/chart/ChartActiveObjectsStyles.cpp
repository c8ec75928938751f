// A chart window's active objects: the styles its contexts are drawn in and the style
// parameters the style editing changes, applies, cancels and restores.

#include "modulelibs/chart/ChartActiveObjects.h"

#include "modulelibs/chart/ChartStyles.h"
#include "modulelibs/chart/IChartHost.h"
#include "styles/engine/StyleChartElement.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StyleFormation.h"

#include <algorithm>

namespace
{
// Range that stepped font sizes move within; explicit sizes are not clamped to it.
constexpr int kMinFontSize = 6;
constexpr int kMaxFontSize = 72;

// One step from the size shown, in the step's direction only: a size beyond the steps' range
// stays as it is rather than jump the other way.
int Stepped(int shown, int command)
{
    // Larger from 4 gives max(5, 6) = 6, while larger from 72 or 80 keeps the size. Smaller from
    // 80 gives min(79, 72) = 72, while smaller from 6 or 4 keeps it.
    if (command == ActiveObjectsContainer::kStepLarger)
        return shown < kMaxFontSize ? std::max(shown + 1, kMinFontSize) : shown;
    return shown > kMinFontSize ? std::min(shown - 1, kMaxFontSize) : shown;
}
}

int ChartActiveObjects::GetActiveElementStyleId(int context) const
{
    // Contexts outside 0 to kContexts - 1 have no style and give 0.
    if (context < 0 || context >= ChartDocument::kContexts)
        return 0;
    // The formation context (with an active formation) and the element context are answered from
    // the objects themselves before any preview. So only the other contexts, and the formation
    // context with no active formation, return a previewed style.
    if (context == ChartDocument::kFormationContext && ActiveFormation())
        return m_document.FormationStyleId(static_cast<std::size_t>(m_document.activeFormation));
    if (context == ChartDocument::kElementContext)
    {
        const ChartSeries* element = m_document.ActiveElement();
        return element ? m_document.ElementStyleId(*element) : 0;
    }
    if (m_document.previewStyle && m_document.previewStyle->first == context)
        return m_document.previewStyle->second;
    if (context == ChartDocument::kViewContext)
    {
        const ChartView* view = m_document.SelectedView();
        return view ? view->styleId : 0;
    }
    // For the remaining contexts, the window-wide style id stored per context.
    return m_document.styleIds[context];
}

std::shared_ptr<StyleBase> ChartActiveObjects::GetAutoStyle(int context) const
{
    // Contexts 0 and 1 both use the window style for their context, 2 uses the active element's
    // style, and 3 uses the active formation's style. With no formation, style id 0 is used. Any
    // other context has none.
    switch (context)
    {
    case 0:
    case 1:
        return ChartStyles::WindowStyle(m_document, context);
    case 2:
        return ChartStyles::ElementStyle(m_document, m_document.ActiveElement());
    case 3:
    {
        const ChartFormation* formation = ActiveFormation();
        return ChartStyles::FormationStyle(m_document, formation ? formation->styleId : 0);
    }
    default:
        return nullptr;
    }
}

std::shared_ptr<StyleBase> ChartActiveObjects::GetStyle(int context) const
{
    // Only the formation context differs from the automatic style: it merges the formation's own
    // display values over its style.
    if (context != ChartDocument::kFormationContext)
        return GetAutoStyle(context);
    if (!ActiveFormation())
        return nullptr;
    const auto index = static_cast<std::size_t>(m_document.activeFormation);
    std::map<int, int> own;
    // Only the formation display parameters the formation has its own value for are overridden;
    // the rest come from its style.
    for (const int parameter : ChartStyles::kFormationDisplayParameters)
    {
        if (const std::optional<int> value = m_document.FormationDisplay(index, parameter))
            own[parameter] = *value;
    }
    return ChartStyles::FormationStyleWith(m_document, m_document.FormationStyleId(index), own);
}

ColorRef ChartActiveObjects::GetActiveViewBackgroundColor() const
{
    return ColorRef(static_cast<quint32>(m_document.Param(1, 6)));
}

void ChartActiveObjects::OnChangeStyle(int context, int styleId)
{
    if (context < 0 || context >= ChartDocument::kContexts)
        return;
    // Only records a preview, replacing any earlier one. Nothing is stored until OnApplyStyle, and
    // OnCancelStyle drops it.
    m_document.previewStyle = std::make_pair(context, styleId);
}

void ChartActiveObjects::OnCancelStyle()
{
    m_document.previewStyle.reset();
}

void ChartActiveObjects::OnApplyStyle()
{
    if (m_document.previewStyle)
    {
        // A previewed formation style with no active formation falls through to the window-wide
        // styleIds for that context.
        const auto [context, styleId] = *m_document.previewStyle;
        // A formation style chosen goes to the formation it was previewed on, an element style
        // to the series, a panel style to the selected view.
        if (ChartFormation* formation = ActiveFormation(); formation && context == ChartDocument::kFormationContext)
            formation->styleId = styleId;
        else if (context == ChartDocument::kViewContext)
        {
            if (ChartView* view = SelectedView())
                view->styleId = styleId;
        }
        else if (context == ChartDocument::kElementContext)
        {
            if (const ChartSeries* element = m_document.ActiveElement())
                m_document.Series(element->id)->styleId = styleId;
        }
        else
            m_document.styleIds[context] = styleId;
    }
    // The preview is cleared whether or not one was applied.
    m_document.previewStyle.reset();
}

bool ChartActiveObjects::PreviewEditedStyle(const std::shared_ptr<StyleBase>& style)
{
    if (!style)
        return false;
    int context = 0;
    // Element styles preview on the element context, and formation styles only when a formation is
    // active. Window styles use context 0, and any other kind of style is refused.
    if (style->IsKindOf(StyleChartElement::Type))
        context = ChartDocument::kElementContext;
    else if (style->IsKindOf(StyleFormation::Type) && ActiveFormation())
        context = ChartDocument::kFormationContext;
    else if (!style->IsKindOf(StyleChartWindow::Type))
        return false;
    // The style the chart is drawn in already stays as it is named: a chart following the
    // theme's style must not be tied to it by a save.
    if (GetAutoStyle(context) == style)
        return false;
    // True means a preview is now pending for OnApplyStyle or OnCancelStyle.
    OnChangeStyle(context, style->GetId());
    return true;
}

void ChartActiveObjects::ReCreateActiveChart()
{
    m_host.Redraw();
}

void ChartActiveObjects::ChangeCbsParams(int context, int parameter, int value)
{
    if (context < 0 || context >= ChartDocument::kContexts)
        return;
    // A formation font-size command the formation does not take (an explicit size) falls through
    // and is previewed like any other value.
    if (context == ChartDocument::kFormationContext && parameter == ChartStyles::kFontSize && ChangeFormationFont(value))
        return;
    // Window and view font sizes are stored at once rather than previewed.
    if ((context == ChartDocument::kWindowContext || context == ChartDocument::kViewContext) &&
        ChartDocument::IsFontSize(parameter))
    {
        ChangeFontSize(context, parameter, value);
        return;
    }
    // Only sizes step.
    if (value == kStepLarger || value == kStepSmaller)
        return;
    // Other values wait in previewParams under (context, parameter) until ApplyCbsParams keeps
    // them or CancelCbsParams drops them.
    m_document.previewParams[{context, parameter}] = value;
}

void ChartActiveObjects::ChangeFontSize(int context, int parameter, int command)
{
    // The view context needs a selected view to hold the size; without one nothing changes.
    ChartView* view = context == ChartDocument::kViewContext ? SelectedView() : nullptr;
    if (context == ChartDocument::kViewContext && !view)
        return;
    // Step commands step from the value currently shown, and any other command is taken as the
    // size itself. kStyleValue removes the own size so that the style's size shows again.
    const int size = command == kStepLarger || command == kStepSmaller ? Stepped(GetCbsParams(context, parameter), command)
                                                                       : command;
    // The font sizes are changed by commands that nothing applies later: they are kept at once,
    // so a window file and a restart keep them too.
    m_document.previewParams.erase({context, parameter});
    // The pending preview of the same key was dropped just above, so a later ApplyCbsParams cannot
    // overwrite this size.
    if (view)
    {
        if (size == kStyleValue)
            view->display.erase(parameter);
        else
            view->display[parameter] = size;
    }
    else if (size == kStyleValue)
        m_document.appliedParams.erase({context, parameter});
    else
        m_document.appliedParams[{context, parameter}] = size;
}

bool ChartActiveObjects::ChangeFormationFont(int command)
{
    ChartFormation* formation = ActiveFormation();
    // Explicit sizes give false, so ChangeCbsParams previews them instead.
    if (!formation || (command != kStepLarger && command != kStepSmaller && command != kStyleValue))
        return false;
    // A size step is a command, not a preview: it stays with the formation, whatever becomes of
    // the colours still previewed.
    if (command == kStyleValue)
        formation->display.erase(ChartStyles::kFontSize);
    else
        formation->display[ChartStyles::kFontSize] =
            Stepped(GetCbsParams(ChartDocument::kFormationContext, ChartStyles::kFontSize), command);
    return true;
}

int ChartActiveObjects::GetCbsParams(int context, int parameter) const
{
    // For an active formation, its own value wins, then the value of its style. Every other case
    // reads the document's parameter.
    if (context == ChartDocument::kFormationContext && ActiveFormation())
    {
        const auto index = static_cast<std::size_t>(m_document.activeFormation);
        if (const std::optional<int> value = m_document.FormationDisplay(index, parameter))
            return *value;
        if (const std::optional<int> value = ChartStyles::FormationValue(m_document, m_document.FormationStyleId(index), parameter))
            return *value;
    }
    return m_document.Param(context, parameter);
}

bool ChartActiveObjects::IsOwnCbsParams(int context, int parameter) const
{
    return m_document.IsOwnParam(context, parameter);
}

void ChartActiveObjects::ApplyCbsParams()
{
    // Views', formations' and elements' values belong to the selected view, the active formation
    // or element alone; with none there is nothing to keep.
    ChartFormation* formation = ActiveFormation();
    const ChartSeries* active = m_document.ActiveElement();
    ChartSeries* element = active ? m_document.Series(active->id) : nullptr;
    ChartView* view = SelectedView();
    // Window previews go to appliedParams. View, element and all other contexts go to the display
    // map of the selected view, active element or active formation.
    for (const auto& [key, value] : m_document.previewParams)
    {
        std::map<int, int>* display = nullptr;
        switch (key.first)
        {
        case ChartDocument::kWindowContext:
            if (value == kStyleValue)
                m_document.appliedParams.erase(key);
            else
                m_document.appliedParams[key] = value;
            continue;
        case ChartDocument::kViewContext:
            display = view ? &view->display : nullptr;
            break;
        case ChartDocument::kElementContext:
            display = element ? &element->display : nullptr;
            break;
        default:
            display = formation ? &formation->display : nullptr;
            break;
        }
        // A preview whose object is not there is dropped with the rest when previewParams is
        // cleared.
        if (!display)
            continue;
        if (value == kStyleValue)
            display->erase(key.second);
        else
            (*display)[key.second] = value;
    }
    m_document.previewParams.clear();
    m_host.Redraw();
}

void ChartActiveObjects::CancelCbsParams()
{
    m_document.previewParams.clear();
    m_host.Redraw();
}

void ChartActiveObjects::CbsRestore(int context)
{
    // Clears the own values of the selected object for this context, then that context's applied
    // and pending window-level values. Nothing is redrawn here.
    if (ChartFormation* formation = ActiveFormation(); formation && context == ChartDocument::kFormationContext)
        formation->display.clear();
    if (const ChartSeries* element = m_document.ActiveElement(); element && context == ChartDocument::kElementContext)
        m_document.Series(element->id)->display.clear();
    if (ChartView* view = SelectedView(); view && context == ChartDocument::kViewContext)
        view->display.clear();
    for (auto* layer : {&m_document.appliedParams, &m_document.previewParams})
        std::erase_if(*layer, [context](const auto& entry) { return entry.first.first == context; });
}

void ChartActiveObjects::CbsRestoreAll()
{
    // Clears own values in every view, series and formation, not only the selected ones, without a
    // redraw.
    m_document.appliedParams.clear();
    m_document.previewParams.clear();
    for (ChartView& view : m_document.views)
        view.display.clear();
    for (ChartSeries& series : m_document.series)
        series.display.clear();
    for (ChartFormation& formation : m_document.formations)
        formation.display.clear();
}

// The context argument is ignored; any style change redraws the whole chart.
void ChartActiveObjects::RedrawDialogAfterStyleChanged(int)
{
    m_host.Redraw();
}
