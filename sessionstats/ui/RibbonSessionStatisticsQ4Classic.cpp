/*
 * Builds the session statistics ribbon tab. CreateTabs asks the module accessor for the module,
 * adds a SessionStatisticsMainTab, registers that tab with the factory for the module, and sets
 * its green context header and caption. When the ribbon asks the tab for its groups, the tab calls
 * back into CreateMainTabGroups. That method fills "Panele", "Czcionka" and "Opcje wyświetlania"
 * in that order and returns false at the first control that cannot be added; controls added before
 * that point stay in place.
 */
#include "sessionstats/ui/RibbonSessionStatisticsQ4Classic.h"

#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonDefs.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonsFactory.h"
#include "platform/modules/IGenericModule.h"
#include "platform/modules/ISessionStatisticsModule.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "ribbon/controls/RibbonControlBuilders.h"
#include "ribbon/controls/RibbonGalleryBuilders.h"
#include "ribbon/galleries/CheckBoxGalleryControl.h"
#include "sessionstats/ui/SessionStatisticsViewFlagsGallery.h"
#include "sessionstats/ui/StyleSessionStatistics.h"

namespace
{
// Passes group creation back to the creator. It holds the creator by reference, so the creator
// must outlive the tab.
class SessionStatisticsMainTab : public QuorvantaTab
{
public:
    explicit SessionStatisticsMainTab(RibbonSessionStatisticsQ4Classic& creator)
        : QuorvantaTab(RibbonTabLevelContext, &creator)
        , m_creator(creator)
    {
    }

protected:
    bool CreateGroups() override { return m_creator.CreateMainTabGroups(*this); }

private:
    RibbonSessionStatisticsQ4Classic& m_creator;
};

// A style's preview (150 x 100) with margins and its name below.
const QSize kPreviewItemSize(158, 124);
// The gallery is one preview wide and shows three of them: 158 wide by 3 × 124 = 372 pixels tall.
constexpr int kPreviewRows = 3;

// One control to add: its command id, its ribbon control type, and an icon id, where 0 means no
// icon is set.
struct ControlRow
{
    std::uint32_t id;
    int type;
    std::uint32_t icon;
};

// Adds the rows in order. The first control that cannot be added makes it return false at once,
// and the controls added before it remain in the group.
bool AddControls(RibbonGroupBase* group, std::initializer_list<ControlRow> rows)
{
    for (const ControlRow& row : rows)
    {
        RibbonControl* control = AddRibbonControl(group, row.type, row.id);
        if (!control)
            return false;
        // The "Panele" check boxes pass 0 and get no icons; the buttons reuse their command id as
        // the icon id.
        if (row.icon != 0)
            SetRibbonIcons(row.id, row.icon, 0);
    }
    return true;
}
}

RibbonSessionStatisticsQ4Classic::RibbonSessionStatisticsQ4Classic(RibbonsFactory& factory,
                                                                   QuorvantaRibbonBar& ribbonBar, ModuleAccessor module)
    : RibbonTabsCreator(factory, ribbonBar)
    , m_module(std::move(module))
{
}

bool RibbonSessionStatisticsQ4Classic::CreateTabs()
{
    // The module is asked for only now. An empty accessor, or one that returns null, makes
    // CreateTabs fail before any tab is added.
    IGenericModule* module = m_module ? m_module() : nullptr;
    if (!module)
        return false;
    QuorvantaTab* tab = GetRibbonBar().AddTab(ID_TAB_SESSION_STATISTICS, std::make_unique<SessionStatisticsMainTab>(*this));
    if (!tab)
        return false;
    // Registration happens only after AddTab has succeeded, so the factory never holds a null tab
    // for the module.
    GetRibbonsFactory().AddModuleTab(ID_TAB_SESSION_STATISTICS, module, tab);
    tab->SetContextColor(RibbonContextColorGreen);
    tab->SetContextCaption(QStringLiteral("Statystyka sesji"));
    return true;
}

bool RibbonSessionStatisticsQ4Classic::CreateMainTabGroups(QuorvantaTab& tab)
{
    // Each group's controls must all be added before the next group is started.
    if (!AddControls(tab.AddGroup(QStringLiteral("Panele"), 0),
                     {{33067, RibbonControlCheckBox, 0}, {33068, RibbonControlCheckBox, 0}}))
        return false;
    if (!AddControls(tab.AddGroup(QStringLiteral("Czcionka"), 0),
                     {{956, RibbonControlButton, 956}, {957, RibbonControlButton, 957}, {958, RibbonControlButton, 958}}))
        return false;
    RibbonGroupBase* options = tab.AddGroup(QStringLiteral("Opcje wyświetlania"), 0);
    RibbonControl* style = AddRibbonControl(options, RibbonControlButton, 33393);
    if (!style)
        return false;
    style->SetStyle(RibbonControlStyle::Large);
    SetSharedBitmapIcons(33393);
    // The stored statistics styles, each drawn by its preview: hovering one shows it in the
    // window, choosing it keeps it, a right click edits it.
    RibbonControl* styles =
        AddStylePopupButtonSmall(options, ID_STYLES_GALLERY, StyleSessionStatistics::Type, kStatisticsWindowKind);
    if (!styles || !AddControls(options, {{33919, RibbonControlButton, 33919}}))
        return false;
    // Room for each style's picture above its name.
    if (auto* gallery = dynamic_cast<GalleryControl*>(styles->GetCommandBar()->FindControl(ID_STYLES_GALLERY)))
    {
        gallery->SetItemSize(kPreviewItemSize);
        gallery->SetWidth(kPreviewItemSize.width());
        gallery->SetHeight(kPreviewItemSize.height() * kPreviewRows);
    }
    // The window's view flags, as check boxes that keep the popup open.
    RibbonControl* more = AddRibbonControl(options, RibbonControlPopup, ID_MORE_OPTIONS);
    if (!more)
        return false;
    SetRibbonIcons(ID_MORE_OPTIONS, ID_MORE_OPTIONS, 0);
    auto bar = std::make_unique<RibbonPopupBar>();
    bar->Add(std::make_unique<CheckBoxGalleryControl>(
                 std::make_shared<SessionStatisticsViewFlagsGallery>([this]() -> ISessionStatisticsModule* {
                     return dynamic_cast<ISessionStatisticsModule*>(m_module ? m_module() : nullptr);
                 }),
                 CheckBoxGalleryControl::kUncheckedImageId, CheckBoxGalleryControl::kCheckedImageId, ID_MORE_OPTIONS),
             ID_MORE_OPTIONS);
    // Ownership of the popup bar moves to the control, so bar must not be used after this line.
    more->SetCommandBar(std::move(bar));
    return true;
}
