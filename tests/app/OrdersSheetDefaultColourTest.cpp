// "Domyślny" in the sheet's colour galleries: a parameter that had the user's colour goes back to
// the style it comes from (the theme's rows, or the sheet's row of the cursor cell's parity), is
// painted in that style's colour, stays so through a window file, and follows the next theme.

#include "app/ApplicationStylesQ4Classic.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/settings/OSCellStyleResolver.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "orderssheet/ui/OrderSheetTableContainer.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "orderssheet/ui/TableHandlerCommon.h"
#include "platform/base/ColorRef.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"
#include "tests/app/OrdersSheetWindowFixture.h"

#include <QPointer>

#include <ostream>
#include <vector>

namespace
{
using namespace OrdersSheetCommandIds;

// Sent as a gallery item id, it stands for "Domyślny"; the test expects the parameter to go back
// to its style's colour after it.
constexpr int kAutomaticItem = -2;

struct Theme
{
    const char* name;
    DefaultStyles::Look look;
    const char* nextName;
    DefaultStyles::Look nextLook;
};

std::ostream& operator<<(std::ostream& out, const Theme& theme)
{
    return out << theme.name;
}

// Every colour command of "Więcej opcji" and of the cursor cell.
std::vector<RowColorCommand> AllColourCommands()
{
    // The "Więcej opcji" row commands come first, then the cursor cell's column and row commands,
    // so every colour parameter the sheet offers is covered once per pass.
    std::vector<RowColorCommand> commands(std::begin(kRowColorCommands), std::end(kRowColorCommands));
    commands.insert(commands.end(), std::begin(kCursorColorCommands), std::end(kCursorColorCommands));
    return commands;
}

std::shared_ptr<StyleOrdersSheet> ThemeStyle(DefaultStyles::Look look)
{
    StylesContainer& styles = StylesContainer::Instance();
    // The guid of the theme's look is resolved to a style, then looked up again by type; the cast
    // yields null for a style of another type, which the test rejects before using it.
    return std::dynamic_pointer_cast<StyleOrdersSheet>(
        styles.FindStyle(styles.FindStyle(DefaultStyles::Guid(StyleOrdersSheet::Type, look)), StyleOrdersSheet::Type));
}

class OrdersSheetDefaultColourTest : public OrdersSheetWindowTest, public ::testing::WithParamInterface<Theme>
{
protected:
    // Selecting a theme changes the shared container's styles, so each test releases it to keep
    // the next one from starting on a changed container.
    ~OrdersSheetDefaultColourTest() override { StylesContainer::Release(); }

    static void LoadTheme(const char* name)
    {
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QString::fromUtf8(name));
    }

    // The user hovers the gallery's item and clicks it.
    void Choose(std::uint32_t id, qint32 itemId)
    {
        // Each notification gets a fresh one-item gallery with that item selected, so the handler
        // reads the same id on hover and on click.
        for (int code : {NotifyCodes::GalleryPreviewChange, NotifyCodes::GalleryPreviewApply})
        {
            GalleryControl gallery(id);
            gallery.AddItem(static_cast<std::uint32_t>(itemId), QStringLiteral("kolor"));
            gallery.SetSelectedItem(0);
            NotifyInfo info(id, code, &gallery);
            ASSERT_TRUE(sheets->GetSheetCmdTarget()->SendNotify(info)) << id;
        }
    }

    // The cursor on the demand table's second row, third column.
    static void PlaceCursor(const OrderSheetMainDlg& window)
    {
        ASSERT_TRUE(window.Panes().SecondPane().SetCursorCell(2, 1));
    }

    // The parameter of the cell the command colours, as the table's painter takes it: an odd or
    // even row (by row index, or by column in column striping), the current-value row, or the
    // cursor cell with its column's and row's styles.
    static qint32 Painted(const OrderSheetMainDlg& window, const RowColorCommand& command)
    {
        OSCellStyleResolver resolver(window.GetSettings());
        // The resolver is reset before each SetUp so nothing from an earlier cell carries into the
        // value read.
        resolver.Reset();
        if (command.kind == OrderSheetMainDlg::kCursorColumnKind || command.kind == OrderSheetMainDlg::kCursorRowKind)
        {
            const OrderSheetTableContainer& pane = window.Panes().SecondPane();
            const TableHandlerCommon& handler = pane.GetHandler();
            const QString key =
                pane.GetDataSet()->GetRowKey(handler.GetCursorRow(), window.GetSettings().GetTableSettings().GetMode());
            // The key names the cursor row's order, so the row style tied to that order is applied
            // along with the column's.
            return resolver.SetUp(handler.GetCursorRow(), handler.GetCursorColumn(), handler.GetCursorColumn(), key, false)
                .GetValue(command.parameterId);
        }
        // Kind 4 is the current-value row, painted as row -1. Other kinds are the row's parity and
        // go in as both row and column, so row striping and column striping pick the same parity.
        const int row = command.kind == 4 ? -1 : command.kind;
        return resolver.SetUp(row, row, 0, QString(), false).GetValue(command.parameterId);
    }

    // The colour of the style the parameter comes from in the theme.
    static qint32 Source(DefaultStyles::Look look, const OrderSheetMainDlg& window, const RowColorCommand& command)
    {
        // The cursor cell inherits from the theme row of its parity: index 0 is the first, "odd"
        // row. With the cursor on row 1, 1 % 2 is 1, so RelationEvenRow is used.
        int relation = command.kind == 4 ? StyleOrdersSheet::RelationCurrValueRow : command.kind;
        if (command.kind == OrderSheetMainDlg::kCursorColumnKind || command.kind == OrderSheetMainDlg::kCursorRowKind)
            relation = window.Panes().SecondPane().GetHandler().GetCursorRow() % 2 == 0 ? StyleOrdersSheet::RelationOddRow
                                                                                         : StyleOrdersSheet::RelationEvenRow;
        return ThemeStyle(look)->GetRelatedStyle(relation)->GetValue(command.parameterId);
    }

    // Expectations rather than assertions are used here, since a gtest assertion can only return
    // from a void function.
    OrderSheetMainDlg* ReopenedWindow()
    {
        OrderSheetMainDlg* opened = sheets->GetCurrentWindow();
        EXPECT_NE(opened, nullptr);
        if (opened == nullptr)
            return nullptr;
        EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return HasRows(*opened); }, 10000));
        opened->ForceActivate();
        return opened;
    }
};

TEST_P(OrdersSheetDefaultColourTest, DefaultGivesTheColourBackToTheStyleThroughAFileAndAThemeLoad)
{
    const Theme theme = GetParam();
    LoadTheme(theme.name);
    ASSERT_NE(ThemeStyle(theme.look), nullptr);
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    window->ForceActivate();
    ASSERT_NO_FATAL_FAILURE(PlaceCursor(*window));

    const std::vector<RowColorCommand> commands = AllColourCommands();
    for (const RowColorCommand& command : commands)
    {
        SCOPED_TRACE(command.id);
        const qint32 source = Source(theme.look, *window, command);
        // Only a real colour can be flipped into a different own colour and compared with what is
        // painted.
        ASSERT_TRUE(ColorRef(quint32(source)).IsColor());
        // Flipping the 0x40 bit of each channel always gives a colour unlike the source. For
        // example, 0x1E1E1E becomes 0x5E5E5E; the mask keeps 24 bits.
        const qint32 own = (source ^ 0x404040) & 0xFFFFFF;
        ASSERT_NO_FATAL_FAILURE(Choose(command.id, own));
        EXPECT_EQ(Painted(*window, command), own);

        ASSERT_NO_FATAL_FAILURE(Choose(command.id, kAutomaticItem));
        EXPECT_EQ(Painted(*window, command), source);
        // After "Domyślny", the stored value equals the style's again and is no longer marked as
        // the user's, so nothing own is left to be saved in the file.
        EXPECT_EQ(window->GetStyleValue(command.kind, command.parameterId), source);
        EXPECT_FALSE(window->IsOwnStyleValue(command.kind, command.parameterId));
    }

    const QString path = home.Path() + QStringLiteral("/arkusz.q4sOS");
    ASSERT_TRUE(sheets->SaveWindowToFile(window, path, 0, false));
    QPointer<OrderSheetMainDlg> saved(window);
    ASSERT_TRUE(sheets->OpenWindowFromFile(panel, path, false));
    // Opening the file closes the saved window, so the old pointer must not be used again.
    ASSERT_TRUE(saved.isNull());
    window = ReopenedWindow();
    ASSERT_NE(window, nullptr);
    // The reopened window has its own cursor, and the cursor commands' source depends on the
    // cursor row's parity, so the cursor is placed as before.
    ASSERT_NO_FATAL_FAILURE(PlaceCursor(*window));
    for (const RowColorCommand& command : commands)
    {
        SCOPED_TRACE(command.id);
        EXPECT_EQ(Painted(*window, command), Source(theme.look, *window, command));
        EXPECT_FALSE(window->IsOwnStyleValue(command.kind, command.parameterId));
    }

    // The window is not changed after the theme load, so every parameter must now follow the next
    // look; a value frozen as own would still show the old theme.
    LoadTheme(theme.nextName);
    for (const RowColorCommand& command : commands)
    {
        SCOPED_TRACE(command.id);
        EXPECT_EQ(Painted(*window, command), Source(theme.nextLook, *window, command));
    }
}

// Each theme is tested as the starting one with the other loaded later, and each test instance is
// named after its starting theme.
INSTANTIATE_TEST_SUITE_P(Themes, OrdersSheetDefaultColourTest,
                         ::testing::Values(Theme{"Czarny", DefaultStyles::Look::Dark, "Jasny", DefaultStyles::Look::Light},
                                           Theme{"Jasny", DefaultStyles::Look::Light, "Czarny", DefaultStyles::Look::Dark}),
                         [](const ::testing::TestParamInfo<Theme>& info) { return std::string(info.param.name); });
}
