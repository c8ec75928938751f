// The sheet's commands on the cell under the cursor (column and order-row style galleries,
// colours and fonts), and the colour and font commands' choice of window, on real sheet windows.

#include "app/OrdersSheetManagerQ4Classic.h"
#include "core/mediator/AppMediator.h"
#include "orderssheet/ui/CmdTargetOrdersSheet.h"
#include "orderssheet/ui/OSComplexPaneContainer.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "orderssheet/ui/OrdersSheetPaneManager.h"
#include "orderssheet/ui/OrdersSheetTableCtrl.h"
#include "platform/base/ColorRef.h"
#include "platform/modules/ProviderBase.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "styles/engine/SpecialStylesInfo.h"
#include "styles/engine/StyleTextField.h"
#include "tests/app/OrdersSheetAppFixture.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"

#include <cmath>

namespace
{
using namespace OrdersSheetCommandIds;

// Style kinds of the cursor column and the cursor row, as taken by the window's style getters.
constexpr int kColumn = OrderSheetMainDlg::kCursorColumnKind;
constexpr int kRow = OrderSheetMainDlg::kCursorRowKind;

class OrdersSheetCursorCommandsTest : public OrdersSheetAppFixture
{
protected:
    // Waits up to 10000 ms for the second pane's table to hold more than two rows, so that row
    // index 2 used by PlaceCursor exists. The sheet is made active before the module's sheet
    // command target is taken.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartWithSheet());
        ASSERT_TRUE(TestApplication::ProcessEventsUntil(
            [&] { return window->Panes().SecondPane().Table().GetItemCount() > 2; }, 10000));
        window->ForceActivate();
        commands = sheets->GetSheetCmdTarget();
    }

    // The cursor on the demand table's second row, third column.
    void PlaceCursor() { ASSERT_TRUE(window->Panes().SecondPane().SetCursorCell(2, 1)); }

    // The update must be handled, which is checked non-fatally. A state left unset reads as
    // disabled. The optional control lets a gallery receive its checked item.
    bool Enabled(std::uint32_t id, QObject* control = nullptr)
    {
        CmdUI update(id, control);
        EXPECT_TRUE(commands->UpdateCommandUI(update)) << id;
        return update.Enabled().value_or(false);
    }

    // A gallery of the id with one selected item, sent the notification.
    NotifyInfo Send(std::uint32_t id, int code, std::int32_t itemId)
    {
        // Each call replaces the previous gallery. The member keeps it alive after return, so the
        // returned info's pointer to it stays valid.
        gallery = std::make_unique<GalleryControl>(id);
        gallery->AddItem(static_cast<std::uint32_t>(itemId), QStringLiteral("pozycja"));
        gallery->SetSelectedItem(0);
        NotifyInfo info(id, code, gallery.get());
        EXPECT_TRUE(commands->SendNotify(info)) << id << " " << code;
        return info;
    }

    // Absolute lfHeight of the cursor column's or row's font, since a LOGFONT height may be
    // negative. Returns 0 when the style has no font.
    int FontHeight(int kind)
    {
        const std::shared_ptr<StyleBase> style = kind == kColumn ? window->GetCursorColumnStyle() : window->GetCursorRowStyle();
        const GdiObject font = style->GetGdiObject(StyleTextField::ParamFont);
        return font.Font() ? std::abs(font.Font()->lfHeight) : 0;
    }

    CmdTarget* commands = nullptr;
    std::unique_ptr<GalleryControl> gallery;
};

TEST_F(OrdersSheetCursorCommandsTest, CursorCommandsAreEnabledOnlyWithACursorCell)
{
    // With no cursor cell every command here is disabled. After PlaceCursor all of them are
    // enabled. Clearing the cursor disables them again, which is checked on one id.
    std::vector<std::uint32_t> ids = {ID_COLUMN_STYLE,       ID_ROW_STYLE,       ID_COLUMN_FONT_LARGER,
                                      ID_COLUMN_FONT_SMALLER, ID_COLUMN_FONT_RESTORE, ID_ROW_FONT_LARGER,
                                      ID_ROW_FONT_SMALLER,   ID_ROW_FONT_RESTORE,
                                      ID_CURSOR_NEW_ORDER_FONT_COLOUR, ID_CURSOR_NEW_ORDER_BK_COLOUR};
    // The colour commands of the cursor are added from their table.
    for (const RowColorCommand& command : kCursorColorCommands)
        ids.push_back(command.id);
    for (std::uint32_t id : ids)
        EXPECT_FALSE(Enabled(id)) << id;
    PlaceCursor();
    for (std::uint32_t id : ids)
        EXPECT_TRUE(Enabled(id)) << id;
    window->Panes().SecondPane().ClearCursor();
    EXPECT_FALSE(Enabled(ID_COLUMN_STYLE));
}

TEST_F(OrdersSheetCursorCommandsTest, CursorColoursShowChooseDefaultAndCancelPutsThemBack)
{
    PlaceCursor();
    ScopedFakeDialogs dialogs;
    for (const RowColorCommand& c : kCursorColorCommands)
    {
        // The value that both cancel and "Domyślny" must give back.
        const qint32 before = window->GetStyleValue(c.kind, c.parameterId);
        // The cell takes the colour from the sheet's row: the gallery marks "Domyślny".
        NotifyInfo query(c.id, NotifyCodes::CheckedItemQuery, nullptr);
        ASSERT_TRUE(commands->SendNotify(query)) << c.id;
        EXPECT_EQ(query.result, std::intptr_t(ColorRef::kStyleOwnValue)) << c.id;

        // Picks a colour that differs from before so the preview is visible: 0x654321 when before
        // is already 0x123456, otherwise 0x123456.
        const qint32 colour = before == 0x123456 ? 0x654321 : 0x123456;
        Send(c.id, NotifyCodes::GalleryPreviewChange, colour);
        EXPECT_EQ(window->GetStyleValue(c.kind, c.parameterId), colour) << c.id;
        // Cancel restores before even though the gallery still holds the preview colour.
        Send(c.id, NotifyCodes::GalleryPreviewCancel, colour);
        EXPECT_EQ(window->GetStyleValue(c.kind, c.parameterId), before) << c.id;

        // "Domyślny": the sheet's row paints the cell again.
        Send(c.id, NotifyCodes::GalleryPreviewChange, -2);
        EXPECT_EQ(window->GetStyleValue(c.kind, c.parameterId), before) << c.id;
        EXPECT_FALSE(window->IsOwnStyleValue(c.kind, c.parameterId)) << c.id;
        dialogs.ColorDialog().SetAnswer(QColor(0x10, 0x20, 0x30));
        Send(c.id, NotifyCodes::GalleryPreviewChange, -3);
        Send(c.id, NotifyCodes::GalleryPreviewApply, -3);
        // The faked dialog's QColor(0x10, 0x20, 0x30) is read back as 0x302010, with red in the
        // low byte and blue in the high one.
        EXPECT_EQ(window->GetStyleValue(c.kind, c.parameterId), 0x302010) << c.id;
    }
    // The colours went to the column and the row under the cursor only.
    ASSERT_TRUE(window->Panes().SecondPane().SetCursorCell(3, 0));
    // The cursor has moved to another cell, so the styles read here belong to a different column
    // and row.
    EXPECT_NE(window->GetStyleValue(kColumn, StyleTextField::ParamFontColor), 0x302010);
    EXPECT_NE(window->GetStyleValue(kRow, StyleTextField::ParamFontColor), 0x302010);
}

TEST_F(OrdersSheetCursorCommandsTest, CursorFontStepsChangeTheColumnOrRowAndRestoreTakesTheFontBack)
{
    PlaceCursor();
    struct Case
    {
        int kind;
        std::uint32_t larger;
        std::uint32_t smaller;
        std::uint32_t restore;
    };
    const Case cases[] = {{kColumn, ID_COLUMN_FONT_LARGER, ID_COLUMN_FONT_SMALLER, ID_COLUMN_FONT_RESTORE},
                          {kRow, ID_ROW_FONT_LARGER, ID_ROW_FONT_SMALLER, ID_ROW_FONT_RESTORE}};
    for (const Case& c : cases)
    {
        // One step up, then two steps down, must end below the enlarged height. Restore must give
        // back exactly the first height and clear the font's changed flag.
        const int before = FontHeight(c.kind);
        ASSERT_TRUE(commands->ExecuteCommand(c.larger));
        const int larger = FontHeight(c.kind);
        EXPECT_GT(larger, before) << c.larger;
        ASSERT_TRUE(commands->ExecuteCommand(c.smaller));
        ASSERT_TRUE(commands->ExecuteCommand(c.smaller));
        EXPECT_LT(FontHeight(c.kind), larger) << c.smaller;
        ASSERT_TRUE(commands->ExecuteCommand(c.restore));
        EXPECT_EQ(FontHeight(c.kind), before) << c.restore;
        const std::shared_ptr<StyleBase> style =
            c.kind == kColumn ? window->GetCursorColumnStyle() : window->GetCursorRowStyle();
        EXPECT_FALSE(style->IsChangedParameter(StyleTextField::ParamFont)) << "the style's font paints again";
    }
}

TEST_F(OrdersSheetCursorCommandsTest, StyleGalleriesPreviewOnHoverRestoreOnCancelAndKeepTheChoice)
{
    PlaceCursor();
    // Two added styles with known font colours, so each preview can be recognised by its colour.
    const int named = AddTextStyle(0x0A0B0C);
    const int other = AddTextStyle(0x0D0E0F);
    for (const auto& [id, kind] : {std::pair{ID_COLUMN_STYLE, kColumn}, std::pair{ID_ROW_STYLE, kRow}})
    {
        // The structured bindings are copied into init-captures, because before C++20 they cannot
        // be captured directly.
        const auto styleId = [&, kind = kind] {
            return kind == kColumn ? window->GetCursorColumnStyleId() : window->GetCursorRowStyleId();
        };
        const auto fontColour = [&, kind = kind] { return window->GetStyleValue(kind, StyleTextField::ParamFontColor); };
        const qint32 before = fontColour();
        const int beforeId = styleId();

        // Hovering previews a style's colour but leaves the chosen style id alone.
        Send(id, NotifyCodes::GalleryPreviewChange, other);
        EXPECT_EQ(fontColour(), 0x0D0E0F) << id;
        Send(id, NotifyCodes::GalleryPreviewChange, named);
        EXPECT_EQ(fontColour(), 0x0A0B0C) << id;
        EXPECT_EQ(styleId(), beforeId) << "a preview is no choice";
        Send(id, NotifyCodes::GalleryPreviewCancel, named);
        EXPECT_EQ(fontColour(), before) << id;
        EXPECT_EQ(styleId(), beforeId) << id;

        // The mouse path is change, apply, then execute. Only then does the style id become named.
        Send(id, NotifyCodes::GalleryPreviewChange, named);
        Send(id, NotifyCodes::GalleryPreviewApply, named);
        Send(id, NotifyCodes::Execute, named);
        EXPECT_EQ(fontColour(), 0x0A0B0C) << id;
        EXPECT_EQ(styleId(), named) << id;
        // Leaving the gallery after the choice keeps it.
        Send(id, NotifyCodes::GalleryPreviewCancel, named);
        EXPECT_EQ(fontColour(), 0x0A0B0C) << id;

        // The keyboard chooses without a preview.
        Send(id, NotifyCodes::Execute, other);
        EXPECT_EQ(styleId(), other) << id;
        EXPECT_EQ(fontColour(), 0x0D0E0F) << id;

        // The result field carries a pointer to a SpecialStylesInfo, whose checked style must be
        // the last one chosen.
        NotifyInfo request = Send(id, NotifyCodes::SpecialStylesRequest, other);
        const auto* answer = reinterpret_cast<const SpecialStylesInfo*>(request.result);
        ASSERT_NE(answer, nullptr) << id;
        EXPECT_EQ(answer->checkedStyleId, other) << id;
        // A fresh gallery holding both styles, updated through Enabled, must come back with other
        // checked.
        GalleryControl shown(id);
        shown.AddItem(static_cast<std::uint32_t>(named), QStringLiteral("a"));
        shown.AddItem(static_cast<std::uint32_t>(other), QStringLiteral("b"));
        EXPECT_TRUE(Enabled(id, &shown));
        EXPECT_EQ(shown.GetCheckedItem(), static_cast<std::uint32_t>(other)) << id;
    }
}

// The colours and fonts change the active sheet window; the other commands its current one.
TEST_F(OrdersSheetCursorCommandsTest, ColoursAndFontsActOnTheActiveWindow)
{
    // A second sheet on the same settings, registered with the module and made active, while the
    // first one stays the module's current window. The assertion confirms that the two roles
    // differ.
    auto* second = new OrderSheetMainDlg(*sheets, window->GetSettings(), false, panel);
    sheets->AddOwnWindow(second);
    second->Show();
    second->ForceActivate();
    sheets->SetCurrentWindow(window);
    ASSERT_EQ(Mediator().GetActiveModuleWnd(), second);

    const qint32 first = window->GetStyleValue(0, StyleTextField::ParamBkColor);
    // Picks a colour different from the first window's value, so a change shows on the right
    // window only.
    const qint32 colour = first == 0x112233 ? 0x332211 : 0x112233;
    // The preview lands on second, the active window, while window keeps its value. Cancel then
    // takes the preview back from second.
    Send(776, NotifyCodes::GalleryPreviewChange, colour);
    EXPECT_EQ(second->GetStyleValue(0, StyleTextField::ParamBkColor), colour);
    EXPECT_EQ(window->GetStyleValue(0, StyleTextField::ParamBkColor), first);
    Send(776, NotifyCodes::GalleryPreviewCancel, colour);
    EXPECT_NE(second->GetStyleValue(0, StyleTextField::ParamBkColor), colour);

    // Font height of one row-kind style, compared on both windows.
    const auto height = [](const OrderSheetMainDlg& sheet) {
        const GdiObject font = sheet.GetRowKindStyle(4)->GetGdiObject(StyleTextField::ParamFont);
        return font.Font() ? std::abs(font.Font()->lfHeight) : 0;
    };
    const int firstHeight = height(*window);
    const int secondHeight = height(*second);
    // Enlarging the font changes only the active second window.
    ASSERT_TRUE(commands->ExecuteCommand(ID_CURR_VALUE_FONT_LARGER));
    EXPECT_GT(height(*second), secondHeight);
    EXPECT_EQ(height(*window), firstHeight);
}
}
