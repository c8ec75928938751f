/*
 * Resolves ribbon controls and galleries either through finders that tests install or from the
 * main frame's ribbon, reached via AppMediator. Installed finders live in function-local statics
 * and stay in force until SetFinders or SetSelectedTabFinder replace them; empty functions restore
 * the main-frame search. FindControl tries the selected tab before scanning the tabs in order.
 * FindOnSelectedFormationTab reports how far its search got, so callers can tell apart no
 * formation tab, no group and no control.
 */
#include "charts/ui/ChartRibbonLookup.h"

#include "charts/ui/FormationTab.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/IMainFrame.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/RibbonsFactory.h"
#include "workspace/ui/PulpitFrame.h"

namespace
{

ChartRibbonLookup::Finder& GroupFinder()
{
    // A function-local static: built on first use and shared by every call until SetFinders
    // overwrites it.
    static ChartRibbonLookup::Finder finder;
    return finder;
}

ChartRibbonLookup::GalleriesFinder& RegisteredFinder()
{
    static ChartRibbonLookup::GalleriesFinder finder;
    return finder;
}

std::function<RibbonTabBase*()>& SelectedTabFinder()
{
    static std::function<RibbonTabBase*()> finder;
    return finder;
}

// Null whenever the mediator, its main frame or the frame's window is missing. It is also null
// when the window is not a PulpitFrame, since dynamic_cast yields null then.
PulpitFrame* MainFrame()
{
    AppMediator* mediator = AppMediator::Instance();
    IMainFrame* frame = mediator ? mediator->GetMainFrame() : nullptr;
    return frame ? dynamic_cast<PulpitFrame*>(frame->GetWindow()) : nullptr;
}

}

RibbonControl* ChartRibbonLookup::FindControl(std::uint32_t groupId, std::uint32_t controlId)
{
    // A non-empty test finder replaces the ribbon search entirely; its null answer is returned as
    // is, with no fallback to the main frame.
    if (GroupFinder())
        return GroupFinder()(groupId, controlId);
    PulpitFrame* frame = MainFrame();
    QuorvantaRibbonBar* ribbon = frame ? frame->GetRibbonBar() : nullptr;
    if (!ribbon)
        return nullptr;
    // Every formation tab has a group of the same id; the one shown is the one meant.
    if (RibbonTabBase* selected = ribbon->GetSelectedTab())
        if (RibbonGroupBase* group = selected->FindGroup(groupId))
            if (RibbonControl* control = group->FindControl(controlId))
                return control;
    // Fallback when the selected tab lacks the group or control: the first tab in ribbon order
    // holding both wins, even if it is not shown.
    for (int i = 0; i < ribbon->GetTabCount(); ++i)
    {
        if (RibbonGroupBase* group = ribbon->GetTab(i)->FindGroup(groupId))
        {
            if (RibbonControl* control = group->FindControl(controlId))
                return control;
        }
    }
    return nullptr;
}

ChartRibbonLookup::FormationTabControl ChartRibbonLookup::FindOnSelectedFormationTab(std::uint32_t groupId,
                                                                                   std::uint32_t controlId)
{
    RibbonTabBase* selected = nullptr;
    // An installed selected-tab finder takes precedence over the main frame's ribbon, as the group
    // finder does in FindControl.
    if (SelectedTabFinder())
        selected = SelectedTabFinder()();
    else if (PulpitFrame* frame = MainFrame())
        if (QuorvantaRibbonBar* ribbon = frame->GetRibbonBar())
            selected = ribbon->GetSelectedTab();
    FormationTabControl found;
    auto* tab = dynamic_cast<FormationTab*>(selected);
    // A selected tab that is not a FormationTab, or no tab at all, returns every field false or
    // null.
    if (!tab)
        return found;
    found.formationTab = true;
    RibbonGroupBase* group = tab->FindGroup(groupId);
    // A formation tab without the group reports formationTab true and hasGroup false, which
    // callers read as "leave the controls as they are".
    if (!group)
        return found;
    found.hasGroup = true;
    found.control = group->FindControl(controlId);
    return found;
}

void ChartRibbonLookup::UpdateControls()
{
    PulpitFrame* frame = MainFrame();
    if (QuorvantaRibbonBar* ribbon = frame ? frame->GetRibbonBar() : nullptr)
        ribbon->UpdateControls();
}

std::vector<GalleryControl*> ChartRibbonLookup::FindGalleries(std::uint32_t id)
{
    // As in FindControl, a registered galleries finder answers alone, even with an empty list.
    if (RegisteredFinder())
        return RegisteredFinder()(id);
    PulpitFrame* frame = MainFrame();
    const std::shared_ptr<RibbonsFactory> factory = frame ? frame->GetRibbonsFactory() : nullptr;
    return factory ? factory->FindGalleries(id) : std::vector<GalleryControl*>{};
}

void ChartRibbonLookup::SetFinders(Finder inGroup, GalleriesFinder galleries)
{
    // Moving in empty std::function objects makes the checks in FindControl and FindGalleries
    // false again, restoring the main-frame lookup.
    GroupFinder() = std::move(inGroup);
    RegisteredFinder() = std::move(galleries);
}

void ChartRibbonLookup::SetSelectedTabFinder(std::function<RibbonTabBase*()> selected)
{
    SelectedTabFinder() = std::move(selected);
}
