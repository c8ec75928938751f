/*
 * Builds the ribbon tab of the linked-data windows on top of RibbonWindowTabs. It uses the class's
 * own id constants and MultiDataCmd's commands. Its content group holds only the column lock and
 * the link gallery, followed by the shared style group, and it adds no "Styl" gallery group. A
 * failed step skips the rest and returns false.
 */
#include "ribbon/details/RibbonMultiDataTabsQ4Classic.h"

#include "platform/modules/MultiDataCmdIds.h"
#include "platform/modules/MultiDataConsumer.h"
#include "platform/toolkit/RibbonDefs.h"
#include "ribbon/details/WindowMainTab.h"

RibbonMultiDataTabsQ4Classic::RibbonMultiDataTabsQ4Classic(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar,
                                                           MultiDataConsumer* multiData, TableConsumer* tables)
    : RibbonWindowTabs(factory, ribbonBar, multiData, tables, {ID_TAB, QStringLiteral("Dane wiązane")})
{
}

std::unique_ptr<QuorvantaTab> RibbonMultiDataTabsQ4Classic::MakeTab()
{
    return std::make_unique<WindowMainTab>(*this);
}

bool RibbonMultiDataTabsQ4Classic::CreateMainTabGroups(QuorvantaTab& tab)
{
    RibbonGroupBase* content = AddGroup(tab, ID_GROUP_CONTENT, 1428);
    // Short-circuits: OnContentGroup and the style group run only after both content controls were
    // added.
    const bool built = AddControl(content, RibbonControlButton, MultiDataCmd::ID_LOCK_COLUMNS, 885, 886) &&
                       AddLinkGallery(content, MultiDataCmd::ID_LINK) && OnContentGroup(tab);
    return built && AddStyleGroup(tab, ID_GROUP_DISPLAY, MultiDataCmd::ID_EDIT_STYLE);
}
