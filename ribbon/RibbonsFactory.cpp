/*
 * Builds the frame's ribbon and then steers which of its tabs are shown and selected. CreateRibbon
 * makes the bar and the application menu's icons, asks the edition's creators factory for one
 * creator per window kind in kCreatorOrder, and then lets each creator build its tabs. The
 * creators hand their tabs back through AddMainTab, AddModuleTab and AddStyleEditTab, which fill
 * the id map, the main list, the per-module map and the style-editing list. UpdateRibbonContext,
 * UpdateContextCaption and ShowStyleEditTabs later read those collections to show, hide and select
 * tabs. Every path that touches the bar checks m_ribbonBar first, so calls made before
 * CreateRibbonBar succeeds do nothing.
 */
#include "ribbon/RibbonsFactory.h"

#include "platform/toolkit/CommandBars.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/toolkit/RibbonPopupMenu.h"
#include "ribbon/IRibbonsFactoryOwner.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonCommandIds.h"
#include "ribbon/RibbonLog.h"
#include "ribbon/RibbonMenus.h"
#include "ribbon/RibbonTabsCreator.h"
#include "ribbon/UpdateRibbonContext.h"

using namespace RibbonCommandIds;

namespace
{
// Passed to RibbonPopupMenu's class-level setter in the constructor, so it holds for popup menus
// in general, not just this factory's.
constexpr double kPopupMaxWidthDivisor = 0.75;

// One command with the resource ids of its small and large icon bitmaps, handed as they stand to
// SetRibbonIcons.
struct AppMenuIcons
{
    std::uint32_t commandId;
    std::uint32_t bitmap16;
    std::uint32_t bitmap32;
};

// Each row goes through SetRibbonIcons once the bar exists; no row here has a 0 large id, so every
// command gets both sizes.
constexpr AppMenuIcons kAppMenuIcons[] = {
    {ID_APP_EXIT, 584, 585},      {ID_UPDATE_PROGRAM, 580, 581}, {ID_PRINT, 706, 707},
    {ID_FILES_GENERATOR, 872, 871}, {ID_APP_ABOUT, 836, 837},     {ID_HELP, 586, 587},
    {ID_OPTIONS, 582, 583},       {ID_NEW_SCREEN, 641, 640},
};

// The application menu's commands without a large icon of their own, in the order of the
// large strip's images.
const std::vector<std::uint32_t> kAppMenuLargeStrip = {ID_OPEN_WINDOW,   ID_SAVE_WINDOW,    ID_SAVE_WINDOW_Q5,
                                                       ID_OPEN_DESKTOP,  ID_SAVE_DESKTOP,   ID_SAVE_DESKTOP_Q5,
                                                       ID_CONFIGURE_PROVIDERS};

using CreatorOperation = IRibbonTabsCreatorsFactory::Creator (IRibbonTabsCreatorsFactory::*)(RibbonsFactory&,
                                                                                           QuorvantaRibbonBar&);

// A pointer to one of the interface's creator methods, called on whatever edition object the
// factory holds, with the name logged when that edition answers null.
struct CreatorKind
{
    CreatorOperation operation;
    const char* name;
};

// The order of the creators is the order of their tabs on the ribbon.
constexpr CreatorKind kCreatorOrder[] = {
    {&IRibbonTabsCreatorsFactory::CreateMainTabs, "main"},
    {&IRibbonTabsCreatorsFactory::CreateChartsTabs, "charts"},
    {&IRibbonTabsCreatorsFactory::CreateTablesTabs, "tables"},
    {&IRibbonTabsCreatorsFactory::CreateAlertsTabs, "alerts"},
    {&IRibbonTabsCreatorsFactory::CreateOrdersSheetTabs, "orders sheet"},
    {&IRibbonTabsCreatorsFactory::CreateFilesGeneratorTabs, "files generator"},
    {&IRibbonTabsCreatorsFactory::CreateDetailsTabs, "details"},
    {&IRibbonTabsCreatorsFactory::CreateOffersTabs, "offers"},
    {&IRibbonTabsCreatorsFactory::CreateTransListsTabs, "transaction lists"},
    {&IRibbonTabsCreatorsFactory::CreateTransactionsMonitorTabs, "transactions monitor"},
    {&IRibbonTabsCreatorsFactory::CreateMultiDataTabs, "linked data"},
    {&IRibbonTabsCreatorsFactory::CreateSessionStatisticsTabs, "session statistics"},
    {&IRibbonTabsCreatorsFactory::CreateFormationsTabs, "formations"},
    {&IRibbonTabsCreatorsFactory::CreateKFLTabs, "formula language"},
};
}

// The creators factory is shared with the caller and may be null; CreateRibbon then still makes
// the bar and icons before it returns false.
RibbonsFactory::RibbonsFactory(IRibbonsFactoryOwner& owner, std::shared_ptr<IRibbonTabsCreatorsFactory> creators)
    : m_owner(owner)
    , m_creatorsFactory(std::move(creators))
{
    RibbonPopupMenu::SetMaxWidthDivisor(kPopupMaxWidthDivisor);
}

RibbonsFactory::~RibbonsFactory() = default;

// The bar must come first: SetRibbonIcons reaches the image manager through GetRibbonBar and only
// warns while it is null. All creators are gathered before any builds its tabs, so a failing
// CreateTabs leaves earlier tabs and every creator in place.
bool RibbonsFactory::CreateRibbon()
{
    if (!CreateRibbonBar())
        return false;
    RibbonImageManager& images = m_ribbonBar->GetCommandBars()->GetImageManager();
    images.SetIcon(ID_APP_MENU_SMALL_ICON, IDB_APP_MENU_SMALL, RibbonImageManager::kSmall);
    for (const AppMenuIcons& icons : kAppMenuIcons)
        SetRibbonIcons(*this, icons.commandId, icons.bitmap16, icons.bitmap32);
    // The large strip covers the menu commands that kAppMenuIcons gives no large icon of their
    // own.
    images.SetIcons(IDB_APP_MENU_LARGE, kAppMenuLargeStrip, RibbonImageManager::kLarge);

    // Checked only after the bar and icons exist, so a false return here leaves a bar without
    // tabs.
    if (!m_creatorsFactory)
    {
        qCWarning(lcRibbon) << "RibbonsFactory: no edition gives the ribbon's tab creators";
        return false;
    }
    for (const CreatorKind& kind : kCreatorOrder)
    {
        // Calls the kind's method on the edition through the member pointer; for the "charts" row
        // this is m_creatorsFactory->CreateChartsTabs(*this, *m_ribbonBar), which the Q4Classic
        // edition answers with null.
        IRibbonTabsCreatorsFactory::Creator creator = ((*m_creatorsFactory).*kind.operation)(*this, *m_ribbonBar);
        if (creator)
            m_moduleCreators.push_back(std::move(creator));
        else
            qCInfo(lcRibbon) << "RibbonsFactory: this edition has no" << kind.name << "tabs";
    }
    // Runs in kCreatorOrder, and stops at the first creator that fails, so the creators after it
    // build nothing.
    for (const auto& creator : m_moduleCreators)
    {
        if (!creator->CreateTabs())
        {
            qCWarning(lcRibbon) << "RibbonsFactory: a tab creator failed; the ribbon is incomplete";
            return false;
        }
    }
    return true;
}

bool RibbonsFactory::CreateRibbonBar()
{
    // The owner's command bars hold the ribbon and its image manager; without them no bar can be
    // added.
    CommandBars* commandBars = m_owner.GetCommandBars();
    if (commandBars == nullptr)
    {
        qCWarning(lcRibbon) << "RibbonsFactory: the frame has no command bars for the ribbon";
        return false;
    }
    // AddRibbonBar takes the new bar over and returns it as its base type; the cast holds because
    // the object handed in is a QuorvantaRibbonBar.
    auto* ribbonBar = static_cast<QuorvantaRibbonBar*>(
        commandBars->AddRibbonBar(std::make_unique<QuorvantaRibbonBar>(), QStringLiteral("The Ribbon")));
    // m_ribbonBar is assigned only at the end, so any false return leaves it as it was, and the
    // rest of the factory keeps treating the ribbon as missing.
    if (ribbonBar == nullptr || ribbonBar->AddSystemButton(ID_SYSTEM_BUTTON) == nullptr)
        return false;
    // Expand is added before minimize; both get their small icons from one strip below.
    ribbonBar->AddRightAlignedControl(RibbonControlButton, ID_RIBBON_EXPAND);
    ribbonBar->AddRightAlignedControl(RibbonControlButton, ID_RIBBON_MINIMIZE);
    commandBars->GetImageManager().SetIcons(IDB_RIBBON_SIZE_ICONS, {ID_RIBBON_MINIMIZE, ID_RIBBON_EXPAND},
                                            RibbonImageManager::kSmall);
    if (m_owner.IsExtendedMode())
    {
        // Takes the first entry of the style menu for the caption and the submenu of a
        // right-aligned popup control.
        const MenuItem style = RibbonMenus::StyleMenu().front();
        RibbonControl* popup = ribbonBar->AddRightAlignedControl(RibbonControlPopup, ID_STYLE_POPUP, style.text);
        auto bar = std::make_unique<RibbonPopupBar>();
        bar->LoadMenu(style.popup, commandBars);
        // The popup control takes the loaded bar over, so the local pointer is empty after this
        // line.
        popup->SetCommandBar(std::move(bar));
    }
    m_ribbonBar = ribbonBar;
    return true;
}

// The optional holds three states: empty when no run has happened, true after a run that
// succeeded, and false after one that failed. Either filled value is answered at once. For
// example, if the second of three creators fails, the flag becomes false and no later call runs
// any creator again.
bool RibbonsFactory::CreateStyleEditTabs()
{
    if (m_styleEditTabsCreated)
        return *m_styleEditTabsCreated;
    // Returning here leaves the flag empty, so a call made once CreateRibbon has made the bar
    // still gets to try.
    if (!m_ribbonBar || !m_creatorsFactory)
        return false;
    // The edition appends its creators to m_styleEditCreators; when it appends none, the loop
    // below is skipped and the call succeeds.
    m_creatorsFactory->CreateStyleEditTabs(*m_ribbonBar, *this, m_styleEditCreators);
    // A failed run is not repeated, and a later call reports the failure again rather than a
    // half-made set of tabs as ready.
    m_styleEditTabsCreated = true;
    for (const auto& creator : m_styleEditCreators)
    {
        if (!creator->CreateTabs())
        {
            qCWarning(lcRibbon) << "RibbonsFactory: a style-editing tab creator failed";
            m_styleEditTabsCreated = false;
            return false;
        }
    }
    return true;
}

// A null tab is logged and dropped. A repeated id overwrites the map entry, but both tabs stay in
// m_mainTabs, whose front is the tab SelectFirstMainTab picks.
void RibbonsFactory::AddMainTab(std::uint32_t stringId, QuorvantaTab* tab)
{
    if (tab == nullptr)
    {
        qCWarning(lcRibbon) << "RibbonsFactory: no main tab for string" << stringId;
        return;
    }
    m_tabsById[stringId] = tab;
    m_mainTabs.push_back(tab);
}

// The module key may be null. The tab stays hidden until ApplyModuleContext shows it for its
// module.
void RibbonsFactory::AddModuleTab(std::uint32_t stringId, IGenericModule* module, QuorvantaTab* tab)
{
    if (tab == nullptr)
    {
        qCWarning(lcRibbon) << "RibbonsFactory: no module tab for string" << stringId;
        return;
    }
    m_tabsById[stringId] = tab;
    m_tabsByModule[module].push_back(tab);
    tab->SetVisible(false);
}

// Style-editing tabs are not put in m_tabsById, so FindTab never returns them.
void RibbonsFactory::AddStyleEditTab(QuorvantaTab* tab)
{
    if (tab == nullptr)
        return;
    tab->SetVisible(false);
    m_styleEditTabs.push_back(tab);
}

// Hides every module's tabs, including those of the null module.
void RibbonsFactory::HideModuleTabs()
{
    for (const auto& [module, tabs] : m_tabsByModule)
    {
        for (QuorvantaTab* tab : tabs)
            tab->SetVisible(false);
    }
}

// Searches the module's tabs in the order they were added. A match still answers false when no bar
// exists or the bar refuses the tab.
bool RibbonsFactory::SelectModuleTab(IGenericModule* module, ERibbonTabLevel level)
{
    const auto found = m_tabsByModule.find(module);
    if (found == m_tabsByModule.end())
    {
        SelectFirstMainTab();
        return true;
    }
    for (QuorvantaTab* tab : found->second)
    {
        if (tab->IsVisible() && tab->GetLevel() == level)
            return m_ribbonBar && m_ribbonBar->SetCurrentTab(tab);
    }
    return false;
}

// There are three cases: a request to change only the selection, a context with no module (back to
// the main tabs), and a module context handled by ApplyModuleContext. The batch object lives for
// the whole call, so every change below happens while it is held.
void RibbonsFactory::UpdateRibbonContext(const ::UpdateRibbonContext& context)
{
    if (m_ribbonBar == nullptr)
        return;
    const RibbonBarBase::Batch batch(*m_ribbonBar);
    if (context.IsJustChangeTabSelectionRequest())
    {
        // The level is remembered only when the selection took and the context does not ask to
        // keep the earlier ribbon state.
        if (SelectModuleTab(context.Module(), context.LevelOfTabToSelect()) && !context.PreseveRibbonTabContext())
            m_ribbonBar->RememberTabLevel(context.LevelOfTabToSelect());
        return;
    }
    if (context.Module() == nullptr)
    {
        // A hidden current tab counts as none: the ribbon must never stay on it.
        const QuorvantaTab* current = m_ribbonBar->GetSelectedQuorvantaTab();
        if (current == nullptr || !current->IsVisible() || current->GetLevel() != RibbonTabLevelMain)
            SelectFirstMainTab();
        HideModuleTabs();
        if (!context.PreseveRibbonTabContext())
            m_ribbonBar->RememberTabLevel(RibbonTabLevelMain);
        return;
    }
    ApplyModuleContext(context);
}

// The current tab is read before any visibility changes, because hiding tabs can move the bar's
// selection and the choice below depends on what was selected first.
void RibbonsFactory::ApplyModuleContext(const ::UpdateRibbonContext& context)
{
    IGenericModule* module = context.Module();
    QuorvantaTab* current = m_ribbonBar->GetSelectedQuorvantaTab();
    for (const auto& [owner, tabs] : m_tabsByModule)
    {
        for (QuorvantaTab* tab : tabs)
        {
            // Tabs of other modules, and this module's unavailable tabs, are hidden.
            if (owner != module || !tab->IsAvailable())
            {
                tab->SetVisible(false);
                continue;
            }
            // Clearing the caption around hiding makes the header be rebuilt with the new one.
            if (tab->GetLevel() != RibbonTabLevelMain)
            {
                tab->SetContextCaption(QString());
                tab->SetVisible(false);
                tab->SetContextCaption(context.ContextText());
            }
            // Each shown tab is prepared after it is made visible; main-level tabs keep their
            // caption.
            tab->SetVisible(true);
            tab->Prepare();
        }
    }

    // Once the tabs are set, the selection is chosen in this order: no current tab leads to the
    // first main tab; a current tab that is still shown with no remembered level is kept; a
    // remembered tab that is shown wins next; otherwise the deepest fitting module tab is picked.
    if (current == nullptr)
    {
        SelectFirstMainTab();
        return;
    }
    const ERibbonTabLevel remembered = m_ribbonBar->GetRememberedLevel();
    if (current->IsVisible() && remembered == RibbonTabLevelNone)
    {
        m_ribbonBar->SetCurrentTab(current);
        return;
    }
    if (QuorvantaTab* rememberedTab = m_ribbonBar->GetRememberedTab(); rememberedTab && rememberedTab->IsVisible())
    {
        m_ribbonBar->SetCurrentTab(rememberedTab);
        return;
    }
    // The limit is the remembered level, or the current tab's level when none is remembered.
    const int limit = remembered != RibbonTabLevelNone ? remembered : current->GetLevel();
    QuorvantaTab* picked = nullptr;
    // Picks the highest visible level above main that does not pass the limit. With the limit at
    // level 3 and shown tabs at levels 2 and 4, the level-2 tab is chosen.
    for (QuorvantaTab* tab : GetModuleTabs(module))
    {
        const int level = tab->GetLevel();
        if (tab->IsVisible() && level > RibbonTabLevelMain && level <= limit && (!picked || level > picked->GetLevel()))
            picked = tab;
    }
    if (picked == nullptr)
    {
        // Nothing fits: the selection stays where it was if that tab still shows; a tab the
        // context hid gives way to the first main tab, not to whichever tab the bar moved to.
        if (current->IsVisible())
            m_ribbonBar->SetCurrentTab(current);
        else
            SelectFirstMainTab();
        return;
    }
    m_ribbonBar->SetCurrentTab(picked);
    // Remembering the picked level lets the next context change return to the same depth.
    if (!context.PreseveRibbonTabContext())
        m_ribbonBar->RememberTabLevel(picked->GetLevel());
}

// Contextual tabs get a new caption by being toggled around the change, so the header is rebuilt.
// Main-level tabs and unknown modules are left alone.
void RibbonsFactory::UpdateContextCaption(IGenericModule* module, const QString& caption)
{
    const auto found = m_tabsByModule.find(module);
    if (found == m_tabsByModule.end() || m_ribbonBar == nullptr)
        return;
    const RibbonBarBase::Batch batch(*m_ribbonBar);
    for (QuorvantaTab* tab : found->second)
    {
        // The same caption again (a window only lost the focus, say to the tab's own edit box)
        // must not hide the tab for a moment: that would take the box the user types in away.
        if (tab->GetLevel() == RibbonTabLevelMain || tab->GetContextCaption() == caption)
            continue;
        // Toggling can move the bar's selection, so the selected state is read first and restored
        // afterwards.
        const bool selected = m_ribbonBar->GetSelectedTab() == tab;
        const bool visible = tab->IsVisible();
        // A shown tab is hidden and shown again, and a hidden one is shown and hidden again, so
        // each ends in the visibility it had.
        tab->SetVisible(!visible);
        tab->SetContextCaption(caption);
        tab->SetVisible(visible);
        if (selected)
            m_ribbonBar->SetCurrentTab(tab);
    }
}

// Leaving does not show module tabs again; they stay hidden until a later context shows them.
void RibbonsFactory::ShowStyleEditTabs(bool enter, const std::set<const RibbonTabBase*>& chosenTabs)
{
    if (m_ribbonBar == nullptr)
        return;
    const RibbonBarBase::Batch batch(*m_ribbonBar);
    if (!enter)
    {
        for (QuorvantaTab* tab : m_styleEditTabs)
            tab->SetVisible(false);
        for (QuorvantaTab* tab : m_mainTabs)
            tab->SetVisible(true);
        return;
    }
    QuorvantaTab* first = nullptr;
    // When no chosen tab is among the style-editing tabs, all of them hide and the selection is
    // not set here.
    for (QuorvantaTab* tab : m_styleEditTabs)
    {
        const bool chosen = chosenTabs.contains(tab);
        tab->SetVisible(chosen);
        if (chosen && first == nullptr)
            first = tab;
    }
    // The first chosen tab is selected before the main and module tabs are hidden, so the
    // selection already sits on a shown tab.
    if (first)
        m_ribbonBar->SetCurrentTab(first);
    for (QuorvantaTab* tab : m_mainTabs)
        tab->SetVisible(false);
    HideModuleTabs();
}

// Module creators are asked before style-editing ones, and the first creator that handles the
// request ends the search.
bool RibbonsFactory::DispatchToTabCreators(RibbonCreateControlRequest* request)
{
    if (request == nullptr)
        return false;
    for (const auto* creators : {&m_moduleCreators, &m_styleEditCreators})
    {
        for (const auto& creator : *creators)
        {
            if (creator->HandleFrameRequest(*request))
                return true;
        }
    }
    return false;
}

// Finds only tabs given through AddMainTab or AddModuleTab, keyed by their string id.
QuorvantaTab* RibbonsFactory::FindTab(std::uint32_t stringId) const
{
    const auto found = m_tabsById.find(stringId);
    return found == m_tabsById.end() ? nullptr : found->second;
}

RibbonControl* RibbonsFactory::FindControl(std::uint32_t id) const
{
    return m_ribbonBar ? m_ribbonBar->FindControl(id) : nullptr;
}

namespace
{
// Walks the controls and, recursively, every popup bar under them at any depth. A control with the
// id that is not a GalleryControl is skipped, and a matching gallery's own popup is searched as
// well.
void CollectGalleries(const std::vector<std::unique_ptr<RibbonControl>>& controls, std::uint32_t id,
                      std::vector<GalleryControl*>& found)
{
    for (const auto& control : controls)
    {
        if (control->GetID() == id)
            if (auto* gallery = qobject_cast<GalleryControl*>(control.get()))
                found.push_back(gallery);
        if (const RibbonPopupBar* popup = control->GetCommandBar())
            CollectGalleries(popup->GetControls(), id, found);
    }
}
}

std::vector<GalleryControl*> RibbonsFactory::FindGalleries(std::uint32_t id) const
{
    std::vector<GalleryControl*> found;
    if (!m_ribbonBar)
        return found;
    // Right-aligned controls come first, then each tab's groups in tab order.
    CollectGalleries(m_ribbonBar->GetRightAlignedControls(), id, found);
    for (int index = 0; index < m_ribbonBar->GetTabCount(); ++index)
        for (const auto& group : m_ribbonBar->GetTab(index)->GetGroups())
            CollectGalleries(group->GetControls(), id, found);
    return found;
}

const std::vector<QuorvantaTab*>& RibbonsFactory::GetModuleTabs(IGenericModule* module) const
{
    // An unknown module gets a static empty list, so the returned reference stays valid after the
    // call.
    static const std::vector<QuorvantaTab*> none;
    const auto found = m_tabsByModule.find(module);
    return found == m_tabsByModule.end() ? none : found->second;
}

void RibbonsFactory::SelectFirstMainTab()
{
    // Without main tabs there is nothing to select.
    if (m_ribbonBar && !m_mainTabs.empty())
        m_ribbonBar->SetCurrentTab(m_mainTabs.front());
}

// A free function that reaches the image manager through the factory's bar; before that bar exists
// it only logs a warning.
void SetRibbonIcons(RibbonsFactory& factory, std::uint32_t commandId, std::uint32_t bitmap16, std::uint32_t bitmap32)
{
    const QuorvantaRibbonBar* ribbonBar = factory.GetRibbonBar();
    CommandBars* commandBars = ribbonBar ? ribbonBar->GetCommandBars() : nullptr;
    if (commandBars == nullptr)
    {
        qCWarning(lcRibbon) << "SetRibbonIcons: no ribbon for the icons of command" << commandId;
        return;
    }
    commandBars->GetImageManager().SetIcon(commandId, bitmap16, RibbonImageManager::kSmall);
    // A 0 large id sets the small icon alone.
    if (bitmap32 != 0)
        commandBars->GetImageManager().SetIcon(commandId, bitmap32, RibbonImageManager::kLarge);
}

bool RibbonsFactory::IsExtendedMode() const
{
    return m_owner.IsExtendedMode();
}
