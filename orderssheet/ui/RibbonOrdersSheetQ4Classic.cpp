/*
 * Builds the orders sheet's contextual ribbon tab. CreateTabs adds an OrdersSheetMainTab and
 * registers it with the factory under the sheet module, and the tab's CreateGroups calls back into
 * CreateMainTabGroups to fill it. That method fills a contents group and a visibility group with
 * buttons, check boxes, a summary-settings popup, a columns gallery and style controls, then
 * inserts the style group. The popups receive the creator's window source, so they work on the
 * same sheet window. Group and label captions come from the string table, and only the text after
 * the last line break is used.
 */
#include "orderssheet/ui/RibbonOrdersSheetQ4Classic.h"

#include "orderssheet/settings/StyleOrdersSheet.h"
#include "orderssheet/ui/OSCursorRibbonControls.h"
#include "orderssheet/ui/OSMoreOptionsPanel.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "orderssheet/ui/OrdersSheetSummSettContainer.h"
#include "orderssheet/ui/ShowColumnsListOrdersSheet.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/ui/StringTable.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/controls/RibbonControlPopupEx.h"
#include "ribbon/galleries/CheckBoxGalleryControl.h"
#include "ribbon/controls/RibbonControlBuilders.h"
#include "ribbon/controls/RibbonGalleryBuilders.h"
#include "ribbon/controls/RibbonGroup.h"

using namespace OrdersSheetCommandIds;

namespace
{
// The text of the entry after its last line break, the whole text without one.
QString CaptionOf(std::uint32_t id)
{
    const QString text = StringTable::Instance().Get(id);
    // lastIndexOf gives -1 when there is no line break, so mid(0) returns the whole text. For
    // "A\nB" it gives 1, and mid(2) returns "B".
    return text.mid(text.lastIndexOf(QLatin1Char('\n')) + 1);
}

// A group of the id, captioned by the text of captionId.
RibbonGroupBase* AddGroup(QuorvantaTab& tab, std::uint32_t id, std::uint32_t captionId)
{
    const QString caption = CaptionOf(captionId);
    // An empty caption yields no group, and CreateMainTabGroups then fails before adding any
    // control.
    if (caption.isEmpty())
        return nullptr;
    return tab.AddGroup(std::make_unique<RibbonGroup>(id, caption));
}

// The caption-only control that opens a column of the group.
bool AddLabel(RibbonGroupBase* group, std::uint32_t id)
{
    RibbonControl* label = AddRibbonControl(group, RibbonControlLabel, id);
    // A null control is left unconfigured, and the false result joins the caller's chain of
    // results.
    if (!label)
        return false;
    label->SetCaption(CaptionOf(id));
    // Tooltip and description are cleared so the label shows only its caption, and SetBeginGroup
    // starts a new column at it.
    label->SetTooltip(QString());
    label->SetDescription(QString());
    label->SetBeginGroup(true);
    return true;
}
}

RibbonOrdersSheetQ4Classic::RibbonOrdersSheetQ4Classic(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar,
                                                       IGenericModule* module, CmdTargetOrdersSheet::WindowSource window,
                                                       TableConsumer* tables)
    : RibbonTabsCreator(factory, ribbonBar)
    , m_module(module)
    , m_window(std::move(window))
    , m_tables(tables)
{
}

bool RibbonOrdersSheetQ4Classic::CreateTabs()
{
    // Without a module there is nothing to register the tab under, so no tab is made.
    if (!m_module)
        return false;
    QuorvantaTab* tab = GetRibbonBar().AddTab(IDS_TAB_ORDERS_SHEET, std::make_unique<OrdersSheetMainTab>(*this));
    if (!tab)
        return false;
    tab->SetContextColor(RibbonContextColorGreen);
    tab->SetContextCaption(QStringLiteral("Arkusz zlecen"));
    // The factory ties the tab to the module. The tab's groups come from
    // OrdersSheetMainTab::CreateGroups, which calls CreateMainTabGroups.
    GetRibbonsFactory().AddModuleTab(IDS_TAB_ORDERS_SHEET, m_module, tab);
    return true;
}

bool RibbonOrdersSheetQ4Classic::CreateMainTabGroups(QuorvantaTab& tab)
{
    RibbonGroupBase* contents = AddGroup(tab, GROUP_CONTENTS, IDS_GROUP_CONTENTS);
    RibbonGroupBase* visibility = AddGroup(tab, GROUP_VISIBILITY, IDS_GROUP_VISIBILITY);
    // Both groups must exist before any control is added.
    if (!contents || !visibility)
        return false;
    // added collects every step's result. Written as "added && X", a step is skipped once an
    // earlier one failed. Written as "X && added", or as a separate statement, a step still runs.
    bool added = true;
    for (std::uint32_t id : {ID_LOCK_COLUMNS, ID_SHEET_MODE})
        added = added && AddRibbonControl(contents, RibbonControlButton, id);
    auto summarySettings = std::make_unique<RibbonControlPopupEx>(ID_SUMMARY_SETTINGS);
    summarySettings->LoadStrings();
    // The popup's window content comes from an OrdersSheetSummSettContainer, given the popup
    // itself and the sheet window source.
    summarySettings->SetPopupWindowManager(
        std::make_unique<OrdersSheetSummSettContainer>(summarySettings.get(), m_window));
    summarySettings->SetBeginGroup(true);
    // If an earlier step failed, the popup is never added and is destroyed with summarySettings
    // when the function returns.
    added = added && AddRibbonControlObject(contents, std::move(summarySettings), ID_SUMMARY_SETTINGS);
    // Added whatever happened before, so the columns popup exists even after a failed button.
    RibbonControl* columns = AddRibbonControl(contents, RibbonControlPopup, ID_VISIBLE_COLUMNS);
    if (columns)
    {
        auto bar = std::make_unique<RibbonPopupBar>();
        // The gallery takes its check-box entries from a ShowColumnsListOrdersSheet over the same
        // window source, drawn with the gallery's own unchecked and checked images.
        bar->Add(std::make_unique<CheckBoxGalleryControl>(std::make_shared<ShowColumnsListOrdersSheet>(m_window),
                                                          CheckBoxGalleryControl::kUncheckedImageId,
                                                          CheckBoxGalleryControl::kCheckedImageId, ID_COLUMNS_GALLERY),
                 ID_COLUMNS_GALLERY);
        columns->SetCommandBar(std::move(bar));
    }
    // A null columns popup marks failure. An existing popup counts as added, its gallery attached.
    added = added && columns;
    // Placed before "&& added" so the link and arrangement controls are added even after an
    // earlier failure.
    added = AddLinkAndArrangement(contents) && added;
    // The sheet's style: previewed and edited in the style edit mode.
    RibbonControl* editStyle = AddRibbonControl(contents, RibbonControlButton, ID_EDIT_STYLE);
    if (editStyle)
    {
        editStyle->SetBeginGroup(true);
        SetSharedBitmapIcons(ID_EDIT_STYLE);
    }
    added = added && editStyle;
    // The stored sheet styles: hovering one shows it in the window, a right click edits it.
    RibbonControl* sheetStyle = AddStylePopupControl(contents, ID_SHEET_STYLE, StyleOrdersSheet::Type,
                                                     CmdTargetOrdersSheet::kEditStyleKind);
    if (sheetStyle)
        SetSharedBitmapIcons(ID_SHEET_STYLE);
    added = added && sheetStyle;
    // Same order as above: the cursor style galleries are added even when something earlier
    // failed.
    added = OSCursorRibbonControls::AddStyleGalleries(contents) && added;
    for (std::uint32_t id : {ID_CHART, ID_ROW_CURR_VALUE, ID_VSCROLL, ID_CURSOR})
        added = added && AddRibbonControl(visibility, RibbonControlButton, id);
    added = added && AddLabel(visibility, IDS_VISIBLE_PANES);
    for (std::uint32_t id : {ID_ORDERS_PANE, ID_SUMMARY})
        added = added && AddRibbonControl(visibility, RibbonControlCheckBox, id);
    // Computed apart so the style group is always inserted, whatever happened to the other two
    // groups.
    const bool style = AddStyleGroup(tab);
    return added && style;
}

bool RibbonOrdersSheetQ4Classic::AddStyleGroup(QuorvantaTab& tab)
{
    // Succeeds only when AddMoreOptions returns a non-null result for the newly inserted group.
    return OSMoreOptions::AddMoreOptions(InsertRibbonGroup(&tab, GROUP_STYLE)) != nullptr;
}

// A context-level tab that keeps its creator so CreateGroups can hand itself back to
// CreateMainTabGroups.
OrdersSheetMainTab::OrdersSheetMainTab(RibbonOrdersSheetQ4Classic& creator)
    : QuorvantaTab(RibbonTabLevelContext, &creator)
    , m_creator(creator)
{
}
