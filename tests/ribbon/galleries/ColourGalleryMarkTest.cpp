// A colour gallery marks what its command target answers for the current colour, each time the
// popup that holds it opens: on the ribbon, in a popup's submenu ("Więcej opcji") and in the
// popup of a collapsed group, whose colour buttons are submenus too.

#include "platform/base/ColorRef.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/ui/NotifyCodes.h"
#include "ribbon/controls/RibbonColorPopupBuilders.h"
#include "ribbon/galleries/ColorMarkers.h"
#include "ribbon/galleries/ControlGalleryEx.h"
#include "tests/support/toolkit/TestRibbon.h"
#include "tests/support/ui/TestApplication.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace
{
// Ids for the "Więcej opcji" popup and for the three colour buttons: one on the ribbon, one in
// that popup, and one a further submenu down.
constexpr std::uint32_t ID_MORE = 800;
constexpr std::uint32_t ID_ON_RIBBON = 801;
constexpr std::uint32_t ID_IN_SUBMENU = 802;
constexpr std::uint32_t ID_DEEPER = 803;

constexpr int kDarkBlue = 0x602000;  // a standard colour
// A colour that no swatch carries, so no item should be marked for it.
constexpr int kNoSwatch = 0x123456;

// Answers the current-colour query of each gallery from its map.
class ColoursTarget : public RecordingCommandTarget
{
public:
    // Handles only the checked-item query; an id with no entry returns false so that gallery gets
    // no answer, and every other code goes to the recording base.
    bool OnCmdMsg(std::uint32_t id, int code, void* extra) override
    {
        if (code == NotifyCodes::CheckedItemQuery)
        {
            const auto found = colours.find(id);
            if (found == colours.end())
                return false;
            // The answer travels back in the NotifyInfo passed as extra.
            static_cast<NotifyInfo*>(extra)->result = found->second;
            return true;
        }
        return RecordingCommandTarget::OnCmdMsg(id, code, extra);
    }
    std::map<std::uint32_t, std::intptr_t> colours;
};

// The id of the item the gallery shows checked; none when no item is.
std::optional<int> Marked(const GalleryControl& gallery)
{
    // Scans in gallery order and returns the first checked item's id.
    for (int index = 0; index < gallery.GetItemCount(); ++index)
        if (gallery.IsItemChecked(*gallery.GetItem(index)))
            return static_cast<int>(gallery.GetItem(index)->GetID());
    return std::nullopt;
}

// Takes the first control of the button's command bar as its gallery; null when there is no
// button, no bar, or that control is not a GalleryControl.
GalleryControl* GalleryOf(RibbonControl* button)
{
    return button && button->GetCommandBar()
               ? qobject_cast<GalleryControl*>(button->GetCommandBar()->GetControls().front().get())
               : nullptr;
}

class ColourGalleryMarkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication::Ensure();
        // Routing commands to the target is what lets the galleries' queries reach the colours
        // map.
        ribbon.commandBars.SetCommandTarget(&target);
        onRibbon = GalleryOf(AddColorPopupButtonWithDefault(ribbon.group, ID_ON_RIBBON));
        more = AddRibbonMore();
        inSubmenu = GalleryOf(AddColorPopupItemWithDefault(*more->GetCommandBar(), ID_IN_SUBMENU));
        // The nested popup, id ID_MORE + 10, puts ID_DEEPER's gallery two submenus below the
        // ribbon.
        RibbonControl* nested = more->GetCommandBar()->Add(RibbonControlPopup, ID_MORE + 10, QStringLiteral("Dalej"));
        nested->SetCommandBar(std::make_unique<RibbonPopupBar>());
        deeper = GalleryOf(AddColorPopupItemWithDefault(*nested->GetCommandBar(), ID_DEEPER));
        ASSERT_TRUE(onRibbon && inSubmenu && deeper);
    }

    RibbonControl* AddRibbonMore()
    {
        RibbonControl* control = ribbon.group->Add(RibbonControlPopup, ID_MORE, QStringLiteral("Więcej opcji"));
        control->SetCommandBar(std::make_unique<RibbonPopupBar>());
        return control;
    }

    void AnswerAll(std::intptr_t colour)
    {
        for (std::uint32_t id : {ID_ON_RIBBON, ID_IN_SUBMENU, ID_DEEPER})
            target.colours[id] = colour;
    }

    TestRibbon ribbon;
    ColoursTarget target;
    GalleryControl* onRibbon = nullptr;
    RibbonControl* more = nullptr;
    GalleryControl* inSubmenu = nullptr;
    GalleryControl* deeper = nullptr;
};
}

TEST_F(ColourGalleryMarkTest, EveryGalleryMarksTheAnswerWhereverItLies)
{
    struct Case
    {
        const char* name;
        std::intptr_t answer;
        std::optional<int> marked;
    };
    // Black, 0, marks the item with id 0. The style's own value marks the ColorMarkers::kDefault
    // item. A colour with no swatch leaves nothing marked.
    const Case cases[] = {
        {"a swatch", kDarkBlue, kDarkBlue},
        {"black, the id labels also carry", 0, 0},
        {"the style's own", ColorRef::kStyleOwnValue, ColorMarkers::kDefault},
        {"a colour of no swatch", kNoSwatch, std::nullopt},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        AnswerAll(row.answer);
        // Only the ribbon button's popup and the "Więcej opcji" popup are opened; the deeper
        // gallery is still marked, so opening a popup also reaches the galleries in its nested
        // submenus.
        ribbon.ribbon->OnPopupOpening(*ribbon.group->FindControl(ID_ON_RIBBON)->GetCommandBar());
        ribbon.ribbon->OnPopupOpening(*more->GetCommandBar());
        EXPECT_EQ(Marked(*onRibbon), row.marked) << "on the ribbon";
        EXPECT_EQ(Marked(*inSubmenu), row.marked) << "in the submenu";
        EXPECT_EQ(Marked(*deeper), row.marked) << "two submenus down";
    }
}

TEST_F(ColourGalleryMarkTest, EachOpeningAsksAgain)
{
    target.colours[ID_IN_SUBMENU] = kDarkBlue;
    ribbon.ribbon->OnPopupOpening(*more->GetCommandBar());
    // The second opening asks again and replaces the first answer.
    target.colours[ID_IN_SUBMENU] = ColorRef::kStyleOwnValue;
    ribbon.ribbon->OnPopupOpening(*more->GetCommandBar());
    EXPECT_EQ(Marked(*inSubmenu), ColorMarkers::kDefault);

    // With no entry the target returns false, and the gallery keeps the mark from the last answer
    // instead of clearing it.
    target.colours.erase(ID_IN_SUBMENU);
    ribbon.ribbon->OnPopupOpening(*more->GetCommandBar());
    EXPECT_EQ(Marked(*inSubmenu), ColorMarkers::kDefault) << "without an answer the mark stays";
}

TEST_F(ColourGalleryMarkTest, ACollapsedGroupsPopupAsksItsSubmenusGalleries)
{
    AnswerAll(kDarkBlue);
    // Showing the group's controls, as a collapsed group's popup does, marks all three galleries
    // without opening any popup.
    ribbon.ribbon->OnControlsShowing(ribbon.group->GetControls());
    EXPECT_EQ(Marked(*onRibbon), kDarkBlue);
    EXPECT_EQ(Marked(*inSubmenu), kDarkBlue);
    EXPECT_EQ(Marked(*deeper), kDarkBlue);
}
