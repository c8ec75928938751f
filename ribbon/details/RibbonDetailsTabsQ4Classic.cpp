/*
 * Builds the ribbon tab of the details windows on top of RibbonWindowTabs. The constructor gives
 * the base the tab's id and caption, and MakeTab supplies the DetailsMainTab object that the base
 * fills. CreateMainTabGroups then adds, in order, the content group with its buttons and link
 * gallery, the shared style group and the "Styl" group of stored styles and "Więcej opcji". Each
 * step runs only if every earlier one succeeded, so a failure leaves the later groups out and
 * makes the call return false.
 */
#include "ribbon/details/RibbonDetailsTabsQ4Classic.h"

#include "platform/modules/DetailsCons.h"
#include "platform/modules/ModuleCmdTargetIds.h"
#include "platform/modules/StyleType.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonDefs.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/controls/RibbonGalleryBuilders.h"
#include "ribbon/details/DetailsOffersMainTabs.h"
#include "ribbon/tables/TableStyleRibbonControls.h"

namespace
{
constexpr std::uint32_t ID_TAB_DETAILS = 101;
constexpr std::uint32_t ID_GROUP_CONTENT = 328;
constexpr std::uint32_t ID_GROUP_DISPLAY = 94;
}

RibbonDetailsTabsQ4Classic::RibbonDetailsTabsQ4Classic(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar,
                                                       DetailsCons* details, TableConsumer* tables)
    : RibbonWindowTabs(factory, ribbonBar, details, tables, {ID_TAB_DETAILS, QStringLiteral("Szczegóły")})
{
}

std::unique_ptr<QuorvantaTab> RibbonDetailsTabsQ4Classic::MakeTab()
{
    return std::make_unique<DetailsMainTab>(*this);
}

bool RibbonDetailsTabsQ4Classic::CreateMainTabGroups(QuorvantaTab& tab)
{
    RibbonGroupBase* content = AddGroup(tab, ID_GROUP_CONTENT, 1428);
    // The && chain stops at the first control that cannot be added, so OnContentGroup and both
    // style groups are then skipped as well.
    const bool built = AddControl(content, RibbonControlButton, 32942, 885, 886) && AddLinkGallery(content, 33678) &&
                       AddControl(content, RibbonControlButton, 32953, 426, 0, true) &&
                       AddControl(content, RibbonControlButton, 32954, 427, 0) && OnContentGroup(tab);
    // AddStyleGalleries runs only after the shared style group was added, so "Styl" always comes
    // after it on the tab.
    return built && AddStyleGroup(tab, ID_GROUP_DISPLAY, 33071) && AddStyleGalleries(tab);
}

bool RibbonDetailsTabsQ4Classic::AddStyleGalleries(QuorvantaTab& tab)
{
    using namespace DetailsCmd;
    // ID_STYLE_GALLERY is both the group's id and, below, the popup control's id.
    RibbonGroupBase* style = tab.AddGroup(QStringLiteral("Styl"), ID_STYLE_GALLERY);
    RibbonControl* gallery = AddStylePopupControl(style, ID_STYLE_GALLERY, StyleTypes::Details,
                                                  QStringLiteral("okna informacji szczegółowych"));
    // Without the popup control, "Więcej opcji" is not added and the whole tab build reports
    // failure.
    if (!gallery)
        return false;
    gallery->SetStyle(RibbonControlStyle::Large);
    // Each row set takes six command ids, and the result counts as success only when
    // AddMoreOptions returns a non-null control.
    return TableStyleRibbonControls::AddMoreOptions(
               style,
               {{u"Wiersze nieparzyste", {33839, 33840, 33841, 33869, 33870, 33871}},
                {u"Wiersze parzyste", {33890, 33843, 33844, 33872, 33873, 33874}}},
               {ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_RESTORE}, {ID_RESTORE}, ID_MORE_OPTIONS) != nullptr;
}
