/*
 * Builds the transaction-list windows' tab. The constructor names it "Transakcje" under ID_TAB,
 * and MakeTab makes a WindowMainTab on these tabs. CreateMainTabGroups fills it with the content
 * group, the display style group and then the "Styl" gallery group. A failed step returns false,
 * and the later groups are not built.
 */
#include "ribbon/translist/RibbonTransListsTabsQ4Classic.h"

#include "platform/modules/StyleType.h"
#include "platform/modules/TransListCons.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonDefs.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/controls/RibbonControlBuilders.h"
#include "ribbon/controls/RibbonControlPopupEx.h"
#include "ribbon/controls/RibbonGalleryBuilders.h"
#include "ribbon/popups/DatePickerPopupWindowManager.h"
#include "ribbon/details/WindowMainTab.h"
#include "ribbon/tables/TableStyleRibbonControls.h"

namespace
{
constexpr std::uint32_t ID_SESSION_DATE = 32908;
constexpr std::uint32_t ID_LOCK_COLUMNS = 32928;
constexpr std::uint32_t ID_HIDE_SCROLL = 32955;
constexpr std::uint32_t ID_STYLE = 33073;
constexpr std::uint32_t ID_STYLE_GALLERY = 33074;
constexpr std::uint32_t ID_MORE_OPTIONS = 33886;
constexpr std::uint32_t ID_LINK = 33680;
constexpr std::uint32_t ID_SYNCHRONISE = 33690;
// The date picker reports a picked day with this notification.
constexpr int kDatePickedCode = 0xFFCD;

constexpr std::uint32_t IDB_SESSION_DATE = 2964;
constexpr std::uint32_t IDB_LOCK = 886;
constexpr std::uint32_t IDB_HIDE_SCROLL = 2966;
constexpr std::uint32_t IDB_SYNCHRONISE = 2967;
constexpr std::uint32_t IDB_GROUP = 2968;
}

// Both the window consumer and the table consumer go to RibbonWindowTabs, together with the tab's
// id and caption.
RibbonTransListsTabsQ4Classic::RibbonTransListsTabsQ4Classic(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar,
                                                             TransListCons* transLists, TableConsumer* tables)
    : RibbonWindowTabs(factory, ribbonBar, transLists, tables, {ID_TAB, QStringLiteral("Transakcje")})
{
}

std::unique_ptr<QuorvantaTab> RibbonTransListsTabsQ4Classic::MakeTab()
{
    return std::make_unique<WindowMainTab>(*this);
}

bool RibbonTransListsTabsQ4Classic::CreateMainTabGroups(QuorvantaTab& tab)
{
    RibbonGroupBase* content = AddGroup(tab, ID_GROUP_CONTENT, IDB_GROUP);
    // The session date is built as an object of its own so its date picker can be attached before
    // the group owns it.
    auto sessionDate = std::make_unique<RibbonControlPopupEx>(ID_SESSION_DATE, RibbonControlSplitButtonPopup);
    sessionDate->LoadStrings();
    // The manager keeps the raw control pointer. Moving the unique_ptr into the group later keeps
    // the same object, so that pointer still refers to the control.
    sessionDate->SetPopupWindowManager(
        std::make_unique<DatePickerPopupWindowManager>(nullptr, sessionDate.get(), kDatePickedCode));
    sessionDate->SetStyle(RibbonControlStyle::Large);
    if (!AddRibbonControlObject(content, std::move(sessionDate), ID_SESSION_DATE))
        return false;
    // The icons are set once the control is in the group, with the same image given for both image
    // arguments.
    SetRibbonIcons(GetRibbonsFactory(), ID_SESSION_DATE, IDB_SESSION_DATE, IDB_SESSION_DATE);
    // The && chain stops at the first control that fails. OnContentGroup runs last, after the
    // content group has all its own buttons.
    const bool built = AddControl(content, RibbonControlButton, ID_LOCK_COLUMNS, IDB_LOCK, 0, true) &&
                       AddControl(content, RibbonControlButton, ID_HIDE_SCROLL, IDB_HIDE_SCROLL, 0) &&
                       AddControl(content, RibbonControlButton, ID_SYNCHRONISE, IDB_SYNCHRONISE, 0) &&
                       AddLinkGallery(content, ID_LINK) && OnContentGroup(tab);
    // The style group and the galleries are added only when the content group was built.
    return built && AddStyleGroup(tab, ID_GROUP_DISPLAY, ID_STYLE) && AddStyleGalleries(tab);
}

bool RibbonTransListsTabsQ4Classic::AddStyleGalleries(QuorvantaTab& tab)
{
    RibbonGroupBase* style = tab.AddGroup(QStringLiteral("Styl"), ID_STYLE_GALLERY);
    RibbonControl* gallery =
        AddStylePopupControl(style, ID_STYLE_GALLERY, StyleTypes::TransactionList, QStringLiteral("okna transakcji"));
    if (!gallery)
        return false;
    gallery->SetStyle(RibbonControlStyle::Large);
    // Three headed sections of four colours, three font commands and one restore. They go under
    // this file's own more-options id rather than the tables' default.
    return TableStyleRibbonControls::AddMoreOptions(
               style,
               {{u"Wiersze", {33875, 33877, 33879, 33881}},
                {u"Wzrost", {33896, 33878, 33897, 33898}},
                {u"Spadek", {33876, 33891, 33880, 33882}}},
               {33883, 33884, 33885}, {33888}, ID_MORE_OPTIONS) != nullptr;
}
