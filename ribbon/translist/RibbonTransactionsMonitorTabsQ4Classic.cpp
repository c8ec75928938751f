/*
 * Builds the transactions-monitor window's tab "Monitor". MakeTab makes a WindowMainTab on these
 * tabs. CreateMainTabGroups adds a content group, a display group of font and restore buttons, and
 * a "Styl" group with the stored-style gallery and "Więcej opcji". The steps are chained with &&,
 * so the first control that cannot be added stops the build and returns false.
 */
#include "ribbon/translist/RibbonTransactionsMonitorTabsQ4Classic.h"

#include "platform/modules/StyleType.h"
#include "platform/modules/TransactionsMonitorConsumer.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonDefs.h"
#include "ribbon/controls/RibbonGalleryBuilders.h"
#include "ribbon/details/WindowMainTab.h"
#include "ribbon/tables/TableStyleRibbonControls.h"

namespace
{
constexpr std::uint32_t ID_LOCK_COLUMNS = 33795;
constexpr std::uint32_t ID_HIDE_SCROLL = 33796;
constexpr std::uint32_t ID_MANAGE_ASSETS = 33894;
constexpr std::uint32_t ID_FONT_LARGER = 33906;
constexpr std::uint32_t ID_FONT_SMALLER = 33907;
constexpr std::uint32_t ID_FONT_RESTORE = 33908;
constexpr std::uint32_t ID_MORE_OPTIONS = 33909;
constexpr std::uint32_t ID_RESTORE_ALL = 33910;
constexpr std::uint32_t ID_RESTORE = 33911;
constexpr std::uint32_t ID_STYLE_GALLERY = 33838;

constexpr std::uint32_t IDB_LOCK = 886;
constexpr std::uint32_t IDB_HIDE_SCROLL = 2966;
constexpr std::uint32_t IDB_MANAGE = 2963;
constexpr std::uint32_t IDB_FONT_LARGER = 2969;
constexpr std::uint32_t IDB_FONT_SMALLER = 2970;
constexpr std::uint32_t IDB_RESTORE = 2971;
constexpr std::uint32_t IDB_GROUP = 2968;
}

// Only the monitor consumer goes to RibbonWindowTabs; the table consumer passed on is null.
RibbonTransactionsMonitorTabsQ4Classic::RibbonTransactionsMonitorTabsQ4Classic(RibbonsFactory& factory,
                                                                               QuorvantaRibbonBar& ribbonBar,
                                                                               TransactionsMonitorConsumer* monitor)
    : RibbonWindowTabs(factory, ribbonBar, monitor, nullptr, {ID_TAB, QStringLiteral("Monitor")})
{
}

std::unique_ptr<QuorvantaTab> RibbonTransactionsMonitorTabsQ4Classic::MakeTab()
{
    return std::make_unique<WindowMainTab>(*this);
}

bool RibbonTransactionsMonitorTabsQ4Classic::CreateMainTabGroups(QuorvantaTab& tab)
{
    RibbonGroupBase* content = AddGroup(tab, ID_GROUP_CONTENT, IDB_GROUP);
    // The display group is given 0 as its image.
    RibbonGroupBase* display = AddGroup(tab, ID_GROUP_DISPLAY, 0);
    // The chain's order is the order the controls are added. Manage instruments comes first, then
    // the lock and scroll buttons; the font and restore-all buttons go to the display group.
    return AddControl(content, RibbonControlButton, ID_MANAGE_ASSETS, IDB_MANAGE, IDB_MANAGE) &&
           AddControl(content, RibbonControlButton, ID_LOCK_COLUMNS, IDB_LOCK, 0, true) &&
           AddControl(content, RibbonControlButton, ID_HIDE_SCROLL, IDB_HIDE_SCROLL, 0) &&
           AddControl(display, RibbonControlButton, ID_FONT_LARGER, IDB_FONT_LARGER, 0) &&
           AddControl(display, RibbonControlButton, ID_FONT_SMALLER, IDB_FONT_SMALLER, 0) &&
           AddControl(display, RibbonControlButton, ID_RESTORE_ALL, IDB_RESTORE, 0) && AddStyleGalleries(tab);
}

bool RibbonTransactionsMonitorTabsQ4Classic::AddStyleGalleries(QuorvantaTab& tab)
{
    RibbonGroupBase* style = tab.AddGroup(QStringLiteral("Styl"), ID_STYLE_GALLERY);
    RibbonControl* gallery = AddStylePopupControl(style, ID_STYLE_GALLERY, StyleTypes::TransactionsMonitor,
                                                  QStringLiteral("monitora transakcji"));
    if (!gallery)
        return false;
    gallery->SetStyle(RibbonControlStyle::Large);
    // The larger and smaller font ids are the same as the display group's buttons, so both places
    // send one command. The popup adds ID_FONT_RESTORE and ID_RESTORE, while the group holds
    // ID_RESTORE_ALL.
    return TableStyleRibbonControls::AddMoreOptions(
               style,
               {{u"Wiersze nieparzyste", {33899, 33916, 33915, 33905, 33914, 33913}},
                {u"Wiersze parzyste", {33900, 33901, 33902, 33904, 33912, 33903}}},
               {ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_RESTORE}, {ID_RESTORE}, ID_MORE_OPTIONS) != nullptr;
}
