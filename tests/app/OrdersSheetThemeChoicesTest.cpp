// What the user chose for a sheet's colours against the commands that could undo it: a settings
// save, a theme that loads, a gallery left unchosen, and "Przywróć wszystko", after which the
// sheet shows and follows the theme's style again.

#include "app/ApplicationStylesQ4Classic.h"
#include "core/mediator/AppMediator.h"
#include "core/settings/GlobalSettingsQ4Classic.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "platform/settings/Settings.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"
#include "tests/app/OrdersSheetWindowFixture.h"
#include "tests/support/ui/ScopedFakeDialogs.h"

#include <array>
#include <ostream>

namespace
{
constexpr std::uint32_t kOddBackground = 776;
constexpr qint32 kOwnColour = 0x00C0FFFF;

// Odd rows', even rows' and the current-value row's background and text, and the summary panel.
struct SheetColours
{
    std::array<qint32, 6> rows{};
    qint32 panel = 0;

    bool operator==(const SheetColours&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SheetColours& colours)
{
    out << std::hex << "{";
    for (qint32 colour : colours.rows)
        out << colour << " ";
    return out << "panel " << colours.panel << "}";
}

SheetColours ColoursOf(const StyleOrdersSheet& style)
{
    SheetColours colours;
    std::size_t at = 0;
    for (int relation : {StyleOrdersSheet::RelationOddRow, StyleOrdersSheet::RelationEvenRow,
                         StyleOrdersSheet::RelationCurrValueRow})
    {
        const std::shared_ptr<StyleBase> row = style.GetRelatedStyle(relation);
        colours.rows[at++] = row->GetValue(StyleTextField::ParamBkColor);
        colours.rows[at++] = row->GetValue(StyleTextField::ParamFontColor);
    }
    colours.panel = style.GetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor);
    return colours;
}

std::shared_ptr<StyleOrdersSheet> ThemeStyle(DefaultStyles::Look look)
{
    StylesContainer& styles = StylesContainer::Instance();
    return std::dynamic_pointer_cast<StyleOrdersSheet>(
        styles.FindStyle(styles.FindStyle(DefaultStyles::Guid(StyleOrdersSheet::Type, look)), StyleOrdersSheet::Type));
}

class OrdersSheetThemeChoicesTest : public OrdersSheetWindowTest
{
protected:
    ~OrdersSheetThemeChoicesTest() override { StylesContainer::Release(); }

    static void LoadTheme(const char* name)
    {
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QString::fromUtf8(name));
    }

    // The colour gallery of a command: one item hovered (or chosen, or left).
    bool Notify(std::uint32_t id, int code, qint32 colour)
    {
        GalleryControl gallery(id);
        gallery.AddItem(static_cast<std::uint32_t>(colour), QStringLiteral("kolor"));
        gallery.SetSelectedItem(0);
        NotifyInfo info(id, code, &gallery);
        return sheets->GetSheetCmdTarget()->SendNotify(info);
    }

    // The user picks the colour in "Więcej opcji": hovered, then clicked.
    void Choose(std::uint32_t id, qint32 colour)
    {
        ASSERT_TRUE(Notify(id, NotifyCodes::GalleryPreviewChange, colour));
        ASSERT_TRUE(Notify(id, NotifyCodes::GalleryPreviewApply, colour));
    }

    static void SaveSettings(AppMediator& mediator)
    {
        auto* globals = dynamic_cast<GlobalSettingsQ4Classic*>(mediator.GetGlobalSettingsObject());
        ASSERT_NE(globals, nullptr);
        ASSERT_TRUE(globals->SaveGroup(globals->LoadCurrentSettingsNode()));
    }

    SheetColours Shown(const OrderSheetMainDlg& window) const { return ColoursOf(*window.GetSettings().GetStyle()); }
};

TEST_F(OrdersSheetThemeChoicesTest, TheUsersColourStaysThroughSavesThemesAndGalleriesUntilRestoreAll)
{
    LoadTheme("Czarny");
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    window->ForceActivate();
    const SheetColours dark = ColoursOf(*ThemeStyle(DefaultStyles::Look::Dark));
    const SheetColours light = ColoursOf(*ThemeStyle(DefaultStyles::Look::Light));
    ASSERT_NE(dark, light);
    EXPECT_EQ(Shown(*window), dark);

    ASSERT_NO_FATAL_FAILURE(Choose(kOddBackground, kOwnColour));
    SheetColours chosen = dark;
    chosen.rows[0] = kOwnColour;
    EXPECT_EQ(Shown(*window), chosen);

    // A settings save applies the ribbon's theme, not a colour theme.
    ASSERT_NO_FATAL_FAILURE(SaveSettings(Mediator()));
    EXPECT_EQ(Shown(*window), chosen);

    // Hovering another colour and leaving the gallery keeps the chosen one.
    ASSERT_TRUE(Notify(kOddBackground, NotifyCodes::GalleryPreviewChange, 0x000080));
    EXPECT_EQ(window->GetStyleValue(0, StyleTextField::ParamBkColor), 0x000080);
    ASSERT_TRUE(Notify(kOddBackground, NotifyCodes::GalleryPreviewCancel, 0x000080));
    EXPECT_EQ(Shown(*window), chosen);

    // A theme that loads leaves the coloured sheet whole.
    LoadTheme("Jasny");
    EXPECT_EQ(Shown(*window), chosen);

    ScopedFakeDialogs dialogs;
    dialogs.MessageBox().QueueAnswer(6);
    ASSERT_TRUE(sheets->GetSheetCmdTarget()->ExecuteCommand(OrdersSheetCommandIds::ID_RESTORE_ALL));
    EXPECT_EQ(Shown(*window), light) << "the theme's style again";

    // ... which it follows from now on, through saves too.
    LoadTheme("Srebrny");
    EXPECT_EQ(Shown(*window), ColoursOf(*ThemeStyle(DefaultStyles::Look::Silver)));
    ASSERT_NO_FATAL_FAILURE(SaveSettings(Mediator()));
    EXPECT_EQ(Shown(*window), ColoursOf(*ThemeStyle(DefaultStyles::Look::Silver)));
    LoadTheme("Czarny");
    EXPECT_EQ(Shown(*window), dark);
}

// A colour chosen in one sheet is that sheet's: another sheet follows the theme as before.
TEST_F(OrdersSheetThemeChoicesTest, AnotherSheetFollowsTheThemeWhileTheColouredOneKeepsItsColours)
{
    LoadTheme("Czarny");
    OrderSheetMainDlg* coloured = OpenOn(asset);
    ASSERT_NE(coloured, nullptr);
    auto* other = new OrderSheetMainDlg(*sheets, coloured->GetSettings(), false, panel);
    sheets->AddOwnWindow(other);
    coloured->ForceActivate();
    ASSERT_NO_FATAL_FAILURE(Choose(kOddBackground, kOwnColour));
    const SheetColours chosen = Shown(*coloured);
    EXPECT_EQ(Shown(*other), ColoursOf(*ThemeStyle(DefaultStyles::Look::Dark)));

    LoadTheme("Srebrny");
    EXPECT_EQ(Shown(*coloured), chosen);
    EXPECT_EQ(Shown(*other), ColoursOf(*ThemeStyle(DefaultStyles::Look::Silver)));
    // Activating the other sheet changes neither.
    other->ForceActivate();
    coloured->ForceActivate();
    EXPECT_EQ(Shown(*coloured), chosen);
    EXPECT_EQ(Shown(*other), ColoursOf(*ThemeStyle(DefaultStyles::Look::Silver)));
}
}
