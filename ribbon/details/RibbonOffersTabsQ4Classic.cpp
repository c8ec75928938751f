/*
 * Builds the ribbon tab of the offers windows on top of RibbonWindowTabs. The constructor passes
 * the tab's id and "Oferty" caption to the base, and MakeTab supplies the OffersMainTab object
 * that CreateMainTabGroups fills. The content group gets two buttons and the link gallery, then
 * come the shared style group and the "Styl" group of stored offer styles with "Więcej opcji".
 * Every step depends on the success of the ones before it, and the first failure ends the build
 * with false.
 */
#include "ribbon/details/RibbonOffersTabsQ4Classic.h"

#include "platform/modules/ModuleCmdTargetIds.h"
#include "platform/modules/OffersConsumer.h"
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
constexpr std::uint32_t ID_TAB_OFFERS = 92;
constexpr std::uint32_t ID_GROUP_CONTENT = 326;
constexpr std::uint32_t ID_GROUP_DISPLAY = 93;
}

RibbonOffersTabsQ4Classic::RibbonOffersTabsQ4Classic(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar,
                                                     OffersConsumer* offers, TableConsumer* tables)
    : RibbonWindowTabs(factory, ribbonBar, offers, tables, {ID_TAB_OFFERS, QStringLiteral("Oferty")})
{
}

std::unique_ptr<QuorvantaTab> RibbonOffersTabsQ4Classic::MakeTab()
{
    return std::make_unique<OffersMainTab>(*this);
}

bool RibbonOffersTabsQ4Classic::CreateMainTabGroups(QuorvantaTab& tab)
{
    // Unlike the details tab, this group is added with 0 as its last argument.
    RibbonGroupBase* content = AddGroup(tab, ID_GROUP_CONTENT, 0);
    // The order here is the order on the ribbon: both buttons first, then the link gallery.
    const bool built = AddControl(content, RibbonControlButton, 32937, 885, 886) &&
                       AddControl(content, RibbonControlButton, 33689, 873, 875) && AddLinkGallery(content, 33679) &&
                       OnContentGroup(tab);
    return built && AddStyleGroup(tab, ID_GROUP_DISPLAY, 33075) && AddStyleGalleries(tab);
}

bool RibbonOffersTabsQ4Classic::AddStyleGalleries(QuorvantaTab& tab)
{
    using namespace OffersCmd;
    // The same id serves for the group and for its popup control below.
    RibbonGroupBase* style = tab.AddGroup(QStringLiteral("Styl"), ID_STYLE_GALLERY);
    RibbonControl* gallery =
        AddStylePopupControl(style, ID_STYLE_GALLERY, StyleTypes::Offers, QStringLiteral("okna ofert"));
    // No popup control: the "Więcej opcji" part is skipped and the build fails.
    if (!gallery)
        return false;
    gallery->SetStyle(RibbonControlStyle::Large);
    // Two six-id row sets, the three font steps and the restore, with success only on a non-null
    // result.
    return TableStyleRibbonControls::AddMoreOptions(
               style,
               {{u"Wiersze nieparzyste", {33851, 33852, 33853, 33863, 33864, 33865}},
                {u"Wiersze parzyste", {33889, 33855, 33856, 33866, 33867, 33868}}},
               {ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_RESTORE}, {ID_RESTORE}, ID_MORE_OPTIONS) != nullptr;
}
