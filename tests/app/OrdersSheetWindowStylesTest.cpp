/*
 * Tests for editing the orders sheet's styles and colours through the command target, the style
 * edit mode and the ribbon, each on a sheet window opened by the shared window fixture. Gallery
 * notifications are sent with one-item galleries whose item id carries the colour or style id, so
 * the sheet's handlers read the choice from the selected item. Preview, cancel, apply and execute
 * codes are sent in the same order a user's hover, leave and click would produce. Each test then
 * checks the window's shown style and the stored styles. Stored styles that a test adds or edits
 * are undone or compared before it ends.
 */
#include "app/OrdersSheetManagerQ4Classic.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/QuickAddInstrumentDlg.h"
#include "orderssheet/engine/OrdersSheetAssetInstance.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/ui/OSComplexPaneContainer.h"
#include "orderssheet/ui/OSContextMenu.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "platform/base/ColorRef.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/CmdUI.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "orderssheet/ui/OrdersSheetPaneManager.h"
#include "orderssheet/ui/OrdersSheetSummarySettingsDlg.h"
#include "orderssheet/ui/ShowColumnsListOrdersSheet.h"
#include "orderssheet/settings/OrdersSheetGeneralSettingsGroup.h"
#include "orderssheet/settings/OrdersSheetRowsStyleSet.h"
#include "orderssheet/settings/OrdersSheetTableSettings.h"
#include "platform/modules/ConnectedWindowData.h"
#include "ribbon/galleries/CheckBoxGalleryControl.h"
#include "ribbon/galleries/CheckBoxGalleryControlItem.h"
#include "orderssheet/ui/OrdersSheetSummaryChartCtrl.h"
#include "orderssheet/ui/OrdersSheetTableCtrl.h"
#include "orderssheet/ui/TableHandlerCommon.h"
#include "platform/modules/ProviderBase.h"
#include "platform/settings/Settings.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "styles/engine/SpecialStylesInfo.h"
#include "styles/engine/StylesContainer.h"
#include "styles/engine/StyleTextField.h"
#include "styles/ui/StyleEditModeHandler.h"
#include "workspace/ui/PulpitFrame.h"
#include "tests/app/OrdersSheetWindowFixture.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>

#include <cmath>
#include <limits>

namespace
{
// A gallery of the command with one colour, hovered or chosen.
PulpitFrame& FrameOf(Quorvanta4App& app)
{
    // The application's frame, taken as the workspace frame so tests can send it frame-level
    // commands and reach its ribbon.
    return *dynamic_cast<PulpitFrame*>(app.GetPulpitFrame());
}

// Returns whatever the target's notify handler returns; tests assert it true so an unhandled
// command fails at once.
bool SendColour(CmdTarget& target, std::uint32_t id, int code, qint32 colour)
{
    GalleryControl gallery(id);
    // The colour goes in as the item id, so the handler reads it back from the selected item
    // rather than from any caption.
    gallery.AddItem(static_cast<std::uint32_t>(colour), QStringLiteral("kolor"));
    // Without a selected item the handler would have no colour to read; index 0 is the only item.
    gallery.SetSelectedItem(0);
    NotifyInfo info(id, code, &gallery);
    return target.SendNotify(info);
}

// The commands of the group's controls, without the labels of its combo boxes (static id).
std::vector<std::uint32_t> ControlIds(const RibbonGroupBase& group)
{
    // Order matches the group's control order, so the expected vectors below also check layout
    // order.
    std::vector<std::uint32_t> ids;
    for (const auto& control : group.GetControls())
    {
        // Controls carrying this id are skipped, so the expected id lists hold only real commands.
        if (control->GetID() != 0xFFFF)
            ids.push_back(control->GetID());
    }
    return ids;
}

// The sheet's style is edited in the window itself: every change shows there at once, a hovered
// grid colour too, and "Odrzuć" takes all of it back without touching the window's own style.
TEST_F(OrdersSheetWindowTest, TheStyleCommandEditsTheSheetStyleLiveAndDiscardPutsItBack)
{
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    window->ForceActivate();
    auto* handler = dynamic_cast<StyleEditModeHandler*>(Mediator().GetStyleEditModeHandler());
    ASSERT_NE(handler, nullptr);
    // The window's own style and the module style are captured before editing, so after leaving
    // the edit mode the test can prove neither object was changed.
    const std::shared_ptr<StyleOrdersSheet> own = window->GetSettings().GetStyle();
    const std::shared_ptr<StyleOrdersSheet> moduleStyle = sheets->GetModuleStyle();
    const qint32 ownBackground = own->GetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor);
    const qint32 background = moduleStyle->GetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor);
    const quint32 penColour = moduleStyle->EffectivePen().lopnColor.Value();
    const quint32 ownPenColour = own->EffectivePen().lopnColor.Value();

    ASSERT_TRUE(sheets->GetSheetCmdTarget()->ExecuteCommand(OrdersSheetCommandIds::ID_EDIT_STYLE));
    ASSERT_TRUE(handler->IsInEditMode());
    EXPECT_EQ(handler->GetEditModeTitle(), QStringLiteral("Podgląd i edycja stylu okna pełnego arkusza zleceń"));
    // While editing, the window draws with the module style object itself, so edits show in the
    // window at once.
    EXPECT_EQ(window->GetSettings().GetStyle(), moduleStyle);
    CmdTarget* edit = handler->GetEditedCmdTarget();
    ASSERT_NE(edit, nullptr);

    // XOR with a nonzero constant always yields a different colour, e.g. 0x101010 becomes
    // 0x303030, so the change is visible whatever the theme's value.
    ASSERT_TRUE(SendColour(*edit, 162, NotifyCodes::Execute, background ^ 0x202020));
    EXPECT_EQ(window->GetSettings().GetStyle()->GetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor),
              background ^ 0x202020);
    // A preview change alone, without apply, already changes the effective pen colour the window
    // draws with.
    ASSERT_TRUE(SendColour(*edit, 221, NotifyCodes::GalleryPreviewChange, 0x00FF00));
    EXPECT_EQ(window->GetSettings().GetStyle()->EffectivePen().lopnColor.Value(), 0x00FF00u);

    // Frame command 232 ends the editing; the checks below expect edit mode off, the window back
    // on its own style and every captured value unchanged.
    ASSERT_TRUE(FrameOf(App()).OnCmdMsg(232, CmdTarget::kCommandCode, nullptr));
    EXPECT_FALSE(handler->IsInEditMode());
    EXPECT_EQ(window->GetSettings().GetStyle(), own);
    EXPECT_EQ(moduleStyle->GetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor), background);
    EXPECT_EQ(moduleStyle->EffectivePen().lopnColor.Value(), penColour);
    EXPECT_EQ(own->GetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor), ownBackground);
    EXPECT_EQ(own->EffectivePen().lopnColor.Value(), ownPenColour);
}

// "Zapisz" keeps the edits in the stored style, and a sheet drawn in that style shows them.
TEST_F(OrdersSheetWindowTest, ASavedSheetStyleShowsInTheSheetThatFollowsIt)
{
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    window->ForceActivate();
    auto* handler = dynamic_cast<StyleEditModeHandler*>(Mediator().GetStyleEditModeHandler());
    ASSERT_NE(handler, nullptr);
    const std::shared_ptr<StyleOrdersSheet> moduleStyle = sheets->GetModuleStyle();
    // Precondition: the window was created from the module style, so saving that style should
    // reach it.
    ASSERT_EQ(window->GetSettings().GetOriginStyleId(), moduleStyle->GetId());
    const qint32 edited = moduleStyle->GetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor) ^ 0x202020;

    ASSERT_TRUE(sheets->GetSheetCmdTarget()->ExecuteCommand(OrdersSheetCommandIds::ID_EDIT_STYLE));
    CmdTarget* edit = handler->GetEditedCmdTarget();
    ASSERT_NE(edit, nullptr);
    // Execute, not preview, so the colour is committed to the edited style before the save
    // command.
    ASSERT_TRUE(SendColour(*edit, 162, NotifyCodes::Execute, edited));
    ASSERT_TRUE(FrameOf(App()).OnCmdMsg(233, CmdTarget::kCommandCode, nullptr));
    EXPECT_FALSE(handler->IsInEditMode());
    EXPECT_EQ(moduleStyle->GetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor), edited);
    // After the save the window holds a separate style object, yet it carries the saved value,
    // showing it was rebuilt from the stored style.
    EXPECT_NE(window->GetSettings().GetStyle(), moduleStyle);
    EXPECT_EQ(window->GetSettings().GetStyle()->GetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor), edited);
}

TEST_F(OrdersSheetWindowTest, TheStyleTabsStandInOrderWithTheirGalleryGroupsHidden)
{
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    window->ForceActivate();
    auto* handler = dynamic_cast<StyleEditModeHandler*>(Mediator().GetStyleEditModeHandler());
    ASSERT_NE(handler, nullptr);
    ASSERT_TRUE(sheets->GetSheetCmdTarget()->ExecuteCommand(OrdersSheetCommandIds::ID_EDIT_STYLE));
    ASSERT_TRUE(handler->IsInEditMode());
    QuorvantaRibbonBar& ribbon = *FrameOf(App()).GetRibbonBar();

    std::vector<std::uint32_t> order;
    for (int index = 0; index < ribbon.GetTabCount(); ++index)
    {
        const std::uint32_t id = ribbon.GetTab(index)->GetID();
        // Only these four tabs are collected, so other tabs between them do not matter; the test
        // checks their relative order only.
        if (id == 494 || id == 193 || id == 495 || id == 183)
            order.push_back(id);
    }
    EXPECT_EQ(order, (std::vector<std::uint32_t>{494, 193, 495, 183}));

    // Tabs are made current before a group lookup; nullptr comes back when the tab is missing or
    // cannot be selected, and the callers assert on that.
    const auto group = [&](std::uint32_t tabId, std::uint32_t groupId) -> RibbonGroupBase* {
        RibbonTabBase* tab = ribbon.FindTab(tabId);
        if (tab == nullptr || !ribbon.SetCurrentTab(tab))
            return nullptr;
        return tab->FindGroup(groupId);
    };
    struct Hidden
    {
        std::uint32_t tab;
        std::uint32_t group;
        std::uint32_t style;
        std::uint32_t copyFrom;
    };
    // Each of these groups exists but stays hidden, while still holding both its style control and
    // its copy-from control.
    for (const Hidden& hidden : {Hidden{193, 163, 174, 498}, Hidden{193, 165, 497, 499}, Hidden{495, 168, 209, 213}})
    {
        RibbonGroupBase* built = group(hidden.tab, hidden.group);
        ASSERT_NE(built, nullptr) << hidden.group;
        EXPECT_FALSE(built->IsVisible()) << hidden.group;
        EXPECT_NE(built->FindControl(hidden.style), nullptr) << hidden.group;
        EXPECT_NE(built->FindControl(hidden.copyFrom), nullptr) << hidden.group;
    }
    // "Ustawienia ogólne": the stored styles to copy from and the name beside the grid lines,
    // "Zapisz w ustawieniach" among the display options.
    RibbonGroupBase* gridLines = group(494, 551);
    ASSERT_NE(gridLines, nullptr);
    for (const std::uint32_t id : {228u, 491u})
        EXPECT_NE(gridLines->FindControl(id), nullptr) << id;
    RibbonGroupBase* displayOptions = group(494, 215);
    ASSERT_NE(displayOptions, nullptr);
    EXPECT_NE(displayOptions->FindControl(230), nullptr);
    // The even-rows group is the visible counterpart; its exact control list also fixes the
    // buttons' order.
    RibbonGroupBase* even = group(193, 166);
    ASSERT_NE(even, nullptr);
    EXPECT_TRUE(even->IsVisible());
    EXPECT_EQ(even->GetCaption(), QStringLiteral("Parzyste"));
    EXPECT_EQ(ControlIds(*even), (std::vector<std::uint32_t>{196, 197, 199, 201, 203, 312, 205, 212, 211, 313}));
    RibbonGroupBase* price = group(495, 492);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->GetCaption(), QStringLiteral("Styl wiersza ceny"));
    EXPECT_EQ(ControlIds(*price), (std::vector<std::uint32_t>{496, 500, 167, 169, 170, 173, 171, 172}));

    // Counts every control in the three summary colour groups; each must be icon-only with a
    // tooltip, and together they number 15.
    std::size_t summaryButtons = 0;
    for (const std::uint32_t groupId : {127u, 141u, 187u})
    {
        RibbonGroupBase* colours = group(183, groupId);
        ASSERT_NE(colours, nullptr) << groupId;
        for (const auto& control : colours->GetControls())
        {
            EXPECT_TRUE(control->GetCaption().isEmpty()) << control->GetID();
            EXPECT_FALSE(control->GetTooltip().isEmpty()) << control->GetID();
            ++summaryButtons;
        }
    }
    EXPECT_EQ(summaryButtons, 15u);
    // Ends the edit mode this test opened, since the other tests start from plain mode.
    handler->LeaveEditStyleMode();
}
}

namespace
{
// A hovered stored style shows in the window until the gallery is left; a chosen one stays and
// is shown checked.
TEST_F(OrdersSheetWindowTest, TheSheetStyleGalleryPreviewsAndKeepsAStoredStyle)
{
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    CmdTarget& commands = *sheets->GetSheetCmdTarget();
    // A stored style differing from the window's only in the panel background, so the background
    // alone shows which style is applied.
    auto named = StyleOrdersSheet::CreateInstance();
    named->SetName(QStringLiteral("Arkusz testowy"));
    const qint32 own = window->GetSettings().GetStyle()->GetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor);
    named->SetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor, own ^ 0x303030);
    // The container's id becomes the gallery item id, the same way colours are passed in the
    // colour tests.
    const int id = StylesContainer::Instance().AddStyle(named);
    const auto background = [&] {
        return window->GetSettings().GetStyle()->GetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor);
    };

    GalleryControl gallery(OrdersSheetCommandIds::ID_SHEET_STYLE);
    gallery.AddItem(static_cast<std::uint32_t>(id), named->GetName());
    gallery.SetSelectedItem(0);
    NotifyInfo hover(OrdersSheetCommandIds::ID_SHEET_STYLE, NotifyCodes::GalleryPreviewChange, &gallery);
    ASSERT_TRUE(commands.SendNotify(hover));
    // Hover previews the stored style; leaving the gallery restores the window's own background.
    EXPECT_EQ(background(), own ^ 0x303030);
    NotifyInfo leave(OrdersSheetCommandIds::ID_SHEET_STYLE, NotifyCodes::GalleryPreviewCancel, &gallery);
    ASSERT_TRUE(commands.SendNotify(leave));
    EXPECT_EQ(background(), own);

    ASSERT_TRUE(commands.SendNotify(hover));
    NotifyInfo apply(OrdersSheetCommandIds::ID_SHEET_STYLE, NotifyCodes::GalleryPreviewApply, &gallery);
    // Apply then execute is the click sequence; afterwards the window is out of editing and
    // follows the new style's id.
    ASSERT_TRUE(commands.SendNotify(apply));
    NotifyInfo execute(OrdersSheetCommandIds::ID_SHEET_STYLE, NotifyCodes::Execute, &gallery);
    ASSERT_TRUE(commands.SendNotify(execute));
    EXPECT_EQ(background(), own ^ 0x303030);
    EXPECT_FALSE(window->GetSettings().IsStyleEditing());
    EXPECT_EQ(window->GetSettings().GetOriginStyleId(), id);
    NotifyInfo request(OrdersSheetCommandIds::ID_SHEET_STYLE, NotifyCodes::SpecialStylesRequest, &gallery);
    ASSERT_TRUE(commands.SendNotify(request));
    // The handler answers through the notify result as a pointer to a special-styles record whose
    // checked id marks the gallery item.
    const auto* answer = reinterpret_cast<const SpecialStylesInfo*>(request.result);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->checkedStyleId, id);
    // The style lives in the shared container, so it is removed to keep other tests' galleries
    // unchanged.
    StylesContainer::Instance().RemoveStyle(id);
}

// The font height of a row kind's style in the window.
int RowFontHeight(const OrderSheetMainDlg& window, int kind)
{
    const GdiObject font = window.GetRowKindStyle(kind)->GetGdiObject(StyleTextField::ParamFont);
    // The absolute value is taken because a font's stored height may be negative; a missing font
    // gives 0, which callers reject with a greater-than-zero check.
    return font.Font() ? std::abs(font.Font()->lfHeight) : 0;
}

TEST_F(OrdersSheetWindowTest, RowColourGalleriesSetDefaultAndChosenColoursAndCancelPutsThemBack)
{
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    // A window made from the first one's settings.
    auto* second = new OrderSheetMainDlg(*sheets, window->GetSettings(), false, panel);
    sheets->AddOwnWindow(second);
    // Commands go to the current window, so this confirms they target the first window and not the
    // one just added.
    ASSERT_EQ(sheets->GetCurrentWindow(), window);
    CmdTarget& commands = *sheets->GetSheetCmdTarget();
    ScopedFakeDialogs dialogs;
    const auto origin = [&](int kind, int parameterId) {
        // Window row kind 4 reads the origin style's related style 2; other kinds map to the
        // related style with the same index.
        return window->GetSettings().GetOriginStyle()->GetRelatedStyle(kind == 4 ? 2 : kind)->GetValue(parameterId);
    };
    struct Case
    {
        std::uint32_t id;
        int kind;
        int parameterId;
    };
    // Odd and even rows' plain font, even rows' background on a rise, the new order's odd
    // background, the current-value row's background on a fall.
    const Case cases[] = {{770, 0, 2}, {771, 1, 2}, {769, 1, 5}, {309, 0, 9}, {940, 4, 7}};
    for (const Case& c : cases)
    {
        const qint32 before = window->GetStyleValue(c.kind, c.parameterId);
        // The colour is the style's: the gallery marks "Domyślny".
        NotifyInfo query(c.id, NotifyCodes::CheckedItemQuery, nullptr);
        ASSERT_TRUE(commands.SendNotify(query)) << c.id;
        // No own value yet, so the query reports the style-owned marker instead of a colour.
        EXPECT_EQ(query.result, std::intptr_t(ColorRef::kStyleOwnValue)) << c.id;

        const auto choose = [&](std::int32_t itemId, int code) {
            GalleryControl gallery(c.id);
            gallery.AddItem(static_cast<std::uint32_t>(itemId), QStringLiteral("kolor"));
            gallery.SetSelectedItem(0);
            NotifyInfo info(c.id, code, &gallery);
            EXPECT_TRUE(commands.SendNotify(info)) << c.id;
        };
        // Picks whichever test colour differs from the current value, so the preview is always a
        // visible change.
        const qint32 colour = before == 0x123456 ? 0x654321 : 0x123456;
        choose(colour, NotifyCodes::GalleryPreviewChange);
        EXPECT_EQ(window->GetStyleValue(c.kind, c.parameterId), colour) << c.id;
        // The colour is this window's: the sheet on the other instrument keeps its own.
        EXPECT_EQ(second->GetStyleValue(c.kind, c.parameterId), before) << c.id;
        // Leaving the gallery unchosen gives back the colour shown before it.
        choose(colour, NotifyCodes::GalleryPreviewCancel);
        EXPECT_EQ(window->GetStyleValue(c.kind, c.parameterId), before) << c.id;

        // "Domyślny": no colour of the window's own, the style's shows.
        choose(-2, NotifyCodes::GalleryPreviewChange);
        EXPECT_EQ(window->GetStyleValue(c.kind, c.parameterId), origin(c.kind, c.parameterId)) << c.id;
        EXPECT_FALSE(window->IsOwnStyleValue(c.kind, c.parameterId)) << c.id;

        // "Więcej kolorów": the dialog opens on the gallery's close; cancelled, nothing changes.
        dialogs.ColorDialog().SetAnswer(std::nullopt);
        choose(-3, NotifyCodes::GalleryPreviewChange);
        auto* sheetCommands = dynamic_cast<CmdTargetOrdersSheet*>(&commands);
        ASSERT_NE(sheetCommands, nullptr);
        // The custom-colour request stays pending between the preview and the gallery's apply,
        // where the dialog is shown.
        EXPECT_TRUE(sheetCommands->IsCustomColorPending());
        choose(-3, NotifyCodes::GalleryPreviewApply);
        EXPECT_FALSE(sheetCommands->IsCustomColorPending());
        // The faked dialog was cancelled, so the value is still the style's after the apply.
        EXPECT_EQ(window->GetStyleValue(c.kind, c.parameterId), origin(c.kind, c.parameterId)) << c.id;
        dialogs.ColorDialog().SetAnswer(QColor(0x10, 0x20, 0x30));
        choose(-3, NotifyCodes::GalleryPreviewChange);
        choose(-3, NotifyCodes::GalleryPreviewApply);
        // The dialog's red 0x10, green 0x20, blue 0x30 come back with red in the lowest byte,
        // giving 0x302010.
        EXPECT_EQ(window->GetStyleValue(c.kind, c.parameterId), 0x302010) << c.id;
        // Guards that 0x302010 is not already the style's value, so the check above proves an own
        // colour was set.
        EXPECT_NE(origin(c.kind, c.parameterId), 0x302010) << c.id;
        NotifyInfo chosen(c.id, NotifyCodes::CheckedItemQuery, nullptr);
        commands.SendNotify(chosen);
        EXPECT_EQ(chosen.result, 0x302010) << c.id;
    }
    // Without a window the gallery shows no colour.
    window->RequestRemove();
    // The removal is processed through the event loop; the wait ends once no window is current.
    TestApplication::ProcessEventsUntil([&] { return sheets->GetCurrentWindow() == nullptr; });
    NotifyInfo query(770, NotifyCodes::CheckedItemQuery, nullptr);
    commands.SendNotify(query);
    // With no current window the query answers -1, so the gallery marks no item.
    EXPECT_EQ(query.result, -1);
}

TEST_F(OrdersSheetWindowTest, FontStepsGrowAndShrinkTheRowsAndRestoresTakeTheStyleBack)
{
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    CmdTarget& commands = *sheets->GetSheetCmdTarget();
    const int odd = RowFontHeight(*window, 0);
    const int even = RowFontHeight(*window, 1);
    const int current = RowFontHeight(*window, 4);
    // A zero height would mean no font was found, making the comparisons below meaningless.
    ASSERT_GT(odd, 0);

    ASSERT_TRUE(commands.ExecuteCommand(OrdersSheetCommandIds::ID_FONT_LARGER));
    EXPECT_GT(RowFontHeight(*window, 0), odd);
    EXPECT_GT(RowFontHeight(*window, 1), even);
    EXPECT_GT(RowFontHeight(*window, 4), current);
    ASSERT_TRUE(commands.ExecuteCommand(OrdersSheetCommandIds::ID_FONT_RESTORE));
    EXPECT_EQ(RowFontHeight(*window, 0), odd);
    EXPECT_EQ(RowFontHeight(*window, 1), even);
    EXPECT_EQ(RowFontHeight(*window, 4), current);

    // The current-value row alone; its restore leaves the other rows as they are.
    ASSERT_TRUE(commands.ExecuteCommand(OrdersSheetCommandIds::ID_CURR_VALUE_FONT_SMALLER));
    EXPECT_LT(RowFontHeight(*window, 4), current);
    EXPECT_EQ(RowFontHeight(*window, 0), odd);
    // The whole sheet is shrunk without an assert so the next restore can be shown to leave these
    // rows smaller.
    commands.ExecuteCommand(OrdersSheetCommandIds::ID_FONT_SMALLER);
    ASSERT_TRUE(commands.ExecuteCommand(OrdersSheetCommandIds::ID_CURR_VALUE_FONT_RESTORE));
    EXPECT_EQ(RowFontHeight(*window, 4), current);
    EXPECT_LT(RowFontHeight(*window, 0), odd);
    // Brings every row back to its starting font so the next block starts from the original sizes.
    commands.ExecuteCommand(OrdersSheetCommandIds::ID_FONT_RESTORE);

    // The current-value row's restore takes back its colours and its font.
    window->SetStyleValue(4, 3, 0x0000FF);
    // One font step on the current-value row, so its restore must take back the font as well as
    // parameter 3.
    window->SetStyleValue(4, OrderSheetMainDlg::kFontStepParameter, 1);
    // The expected value after the restore is the module style's related style 2, the same mapping
    // the origin lambda uses for kind 4.
    const qint32 background = sheets->GetModuleStyle()->GetRelatedStyle(2)->GetValue(3);
    ASSERT_TRUE(commands.ExecuteCommand(OrdersSheetCommandIds::ID_RESTORE_CURR_VALUE_ROW));
    EXPECT_EQ(window->GetStyleValue(4, 3), background);
    EXPECT_EQ(RowFontHeight(*window, 4), current);

    for (std::uint32_t id : {OrdersSheetCommandIds::ID_FONT_LARGER, OrdersSheetCommandIds::ID_CURR_VALUE_FONT_RESTORE,
                             OrdersSheetCommandIds::ID_RESTORE_STYLES, OrdersSheetCommandIds::ID_RESTORE_ALL, 936u})
    {
        CmdUI update(id);
        ASSERT_TRUE(commands.UpdateCommandUI(update)) << id;
        // An enabled state left unset counts as disabled, so each command must set it to true
        // explicitly.
        EXPECT_TRUE(update.Enabled().value_or(false)) << id;
    }
}

TEST_F(OrdersSheetWindowTest, RestoreAllAsksFirstAndOnYesGivesColumnsAndRowsTheirStylesBack)
{
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    CmdTarget& commands = *sheets->GetSheetCmdTarget();
    ScopedFakeDialogs dialogs;
    const qint32 background = window->GetSettings().GetOriginStyle()->GetRelatedStyle(2)->GetValue(3);
    // Gives the current-value row an own value that differs from the origin, so a restore is
    // observable.
    window->SetStyleValue(4, 3, background ^ 0x00FF00);

    // This answer declines: exactly one box is shown with the texts below and the changed value
    // stays.
    dialogs.MessageBox().QueueAnswer(7);
    ASSERT_TRUE(commands.ExecuteCommand(OrdersSheetCommandIds::ID_RESTORE_ALL));
    ASSERT_EQ(dialogs.MessageBox().Boxes().size(), 1u);
    EXPECT_EQ(dialogs.MessageBox().Boxes()[0].caption, QStringLiteral("Przywróć wszystkie"));
    EXPECT_EQ(dialogs.MessageBox().Boxes()[0].text,
              QStringLiteral("Czy chcesz przywrócić domyślne ustawienia wszystkich kolumn\ni wierszy zleceń w arkuszu?"));
    EXPECT_EQ(window->GetStyleValue(4, 3), background ^ 0x00FF00);

    // This answer accepts, and the row returns to the origin style's value.
    dialogs.MessageBox().QueueAnswer(6);
    ASSERT_TRUE(commands.ExecuteCommand(OrdersSheetCommandIds::ID_RESTORE_ALL));
    EXPECT_EQ(window->GetStyleValue(4, 3), background);
}
}

namespace
{
TEST_F(OrdersSheetWindowTest, TheSheetTabOffersTheRowColoursFontsAndRestores)
{
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    window->ForceActivate();
    QuorvantaRibbonBar& ribbon = *FrameOf(App()).GetRibbonBar();
    RibbonTabBase* tab = ribbon.FindTab(OrdersSheetCommandIds::IDS_TAB_ORDERS_SHEET);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(ribbon.SetCurrentTab(tab));
    RibbonGroupBase* group = tab->FindGroup(OrdersSheetCommandIds::GROUP_STYLE);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->IsVisible());
    // Every row colour command listed in the command table must have its control in the style
    // group, so a new entry there needs a ribbon control too.
    for (const OrdersSheetCommandIds::RowColorCommand& command : OrdersSheetCommandIds::kRowColorCommands)
        EXPECT_NE(group->FindControl(command.id), nullptr) << command.id;
    for (std::uint32_t id : {OrdersSheetCommandIds::ID_FONT_LARGER, OrdersSheetCommandIds::ID_RESTORE_ALL})
        EXPECT_NE(group->FindControl(id), nullptr) << id;

    RibbonGroupBase* contents = tab->FindGroup(439);
    RibbonGroupBase* visibility = tab->FindGroup(464);
    ASSERT_NE(contents, nullptr);
    ASSERT_NE(visibility, nullptr);
    EXPECT_EQ(contents->GetCaption(), QStringLiteral("Zawartość"));
    EXPECT_EQ(visibility->GetCaption(), QStringLiteral("Widoczność"));
    // The label opens the panes' column, before their check boxes.
    EXPECT_EQ(ControlIds(*visibility), (std::vector<std::uint32_t>{473, 466, 447, 451, 486, 449, 444}));
    const RibbonControl* label = visibility->FindControl(486);
    EXPECT_EQ(label->GetCaption(), QStringLiteral("Widoczne panele:"));
    EXPECT_TRUE(label->GetBeginGroup());
    // The label has no tooltip, unlike the summary buttons checked in the style-tab test.
    EXPECT_TRUE(label->GetTooltip().isEmpty());
}
}
