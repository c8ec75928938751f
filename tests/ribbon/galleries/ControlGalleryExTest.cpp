/*
 * Tests for two ribbon galleries. The first test checks that the expand and scroll buttons turn on
 * only once the items need more than one row. The second checks that the owner's answer to the
 * checked-item query sets the gallery's checked item. The third checks that hovering in the undo
 * gallery rewrites the caption of a label with the same id on its popup bar. Each test makes sure
 * the test application exists, then puts the control inside a ribbon group or popup bar so it can
 * reach its site or command target.
 */
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/ui/NotifyCodes.h"
#include "ribbon/galleries/ControlGalleryEx.h"
#include "ribbon/galleries/ControlGalleryUndo.h"
#include "tests/support/toolkit/TestRibbon.h"
#include "tests/support/ui/TestApplication.h"

#include <gtest/gtest.h>

namespace
{
// The one command id shared by the galleries, the split button and the label. The undo test needs
// the label to carry the same id as the gallery it reports on.
constexpr std::uint32_t ID_STYLES = 700;

// The owner that answers the checked-item query with the item of the current style, or not at all.
class StylesTarget : public RecordingCommandTarget
{
public:
    // Answers only the checked-item query itself. When answers is set, it writes current into the
    // NotifyInfo passed as extra and returns true. When answers is clear, it returns false and
    // leaves the result alone, which the second half of TheOwnerSaysWhichItemShowsChecked relies
    // on. Every other code goes to the recording base.
    bool OnCmdMsg(std::uint32_t id, int code, void* extra) override
    {
        if (code == NotifyCodes::CheckedItemQuery)
        {
            if (answers)
                static_cast<NotifyInfo*>(extra)->result = current;
            return answers;
        }
        return RecordingCommandTarget::OnCmdMsg(id, code, extra);
    }
    bool answers = true;
    // The item the owner reports as checked; the test expects GetCheckedItem to give 3 after a
    // size calculation.
    std::intptr_t current = 3;
};
}

TEST(ControlGalleryExTest, TheExpandButtonWorksOnlyOnceTheItemsWrap)
{
    TestApplication::Ensure();
    TestRibbon ribbon;
    auto made = std::make_unique<ControlGalleryEx>();
    made->SetItemSize(QSize(20, 20));
    for (std::uint32_t id = 1; id <= 4; ++id)
        made->AddItem(id, QString::number(id));
    made->SetCommandBar(std::make_unique<RibbonPopupBar>());
    auto* gallery = static_cast<ControlGalleryEx*>(ribbon.group->Add(std::move(made), ID_STYLES));

    // Four 20-pixel items take 4 × 20 = 80 pixels, so they fit one 100-pixel row, nothing is
    // hidden and the expand button stays off.
    gallery->SetRect(QRect(0, 0, 100, 20));
    EXPECT_FALSE(gallery->IsMultiRow());
    EXPECT_FALSE(gallery->IsScrollButtonEnabled(ControlGalleryEx::ScrollExpand));
    // Called while the button is disabled, it must open no popup on the site.
    gallery->OnExpandButton();
    EXPECT_TRUE(ribbon.site.Popups().empty()) << "all items show already";

    // At 50 pixels fewer than four 20-pixel items fit a row, so the items wrap. At scroll position
    // 0 only scrolling down is possible.
    gallery->SetRect(QRect(0, 0, 50, 20));
    EXPECT_TRUE(gallery->IsMultiRow());
    EXPECT_FALSE(gallery->IsScrollButtonEnabled(ControlGalleryEx::ScrollUp));
    EXPECT_TRUE(gallery->IsScrollButtonEnabled(ControlGalleryEx::ScrollDown));
    gallery->OnExpandButton();
    ASSERT_EQ(ribbon.site.Popups().size(), 1u);
    // The popup the site records is the gallery itself.
    EXPECT_EQ(ribbon.site.Popups().front(), gallery);

    // At two items per row the four items make two 20-pixel rows, so a scroll position of 20 shows
    // the second and last row: up turns on and down turns off.
    gallery->SetScrollPos(20);
    EXPECT_TRUE(gallery->IsScrollButtonEnabled(ControlGalleryEx::ScrollUp));
    EXPECT_FALSE(gallery->IsScrollButtonEnabled(ControlGalleryEx::ScrollDown)) << "the last row shows";
}

TEST(ControlGalleryExTest, TheOwnerSaysWhichItemShowsChecked)
{
    TestApplication::Ensure();
    StylesTarget target;
    CommandBars commandBars;
    commandBars.SetCommandTarget(&target);
    // Built through CommandBars with StylesTarget as command target rather than through
    // TestRibbon, so the gallery's query reaches this owner.
    RibbonBarBase* ribbon = commandBars.AddRibbonBar(std::make_unique<RibbonBarBase>(), QStringLiteral("Wstążka"));
    RibbonGroupBase* group = ribbon->InsertTab(0, QStringLiteral("Karta"), 1)->AddGroup(QStringLiteral("Grupa"), 2);
    auto* gallery = static_cast<ControlGalleryEx*>(group->Add(std::make_unique<ControlGalleryEx>(), ID_STYLES));

    // The size calculation is where the gallery asks its owner for the checked item.
    gallery->OnCalcDynamicSize();
    EXPECT_EQ(gallery->GetCheckedItem(), 3u);
    target.answers = false;
    // With answers cleared the query returns false, and the earlier 3 must stay instead of being
    // reset.
    gallery->OnCalcDynamicSize();
    EXPECT_EQ(gallery->GetCheckedItem(), 3u) << "without an answer the checked item stays";
}

TEST(ControlGalleryUndoTest, TheStaticOfTheSameIdCountsTheActions)
{
    TestApplication::Ensure();
    TestRibbon ribbon;
    // A split button whose popup bar holds the undo gallery and a label of the same id; hovering
    // the gallery writes into that label's caption.
    RibbonControl* undo = ribbon.group->Add(RibbonControlSplitButtonPopup, ID_STYLES, QStringLiteral("Cofnij"));
    RibbonPopupBar* bar = undo->SetCommandBar(std::make_unique<RibbonPopupBar>());
    auto* gallery = static_cast<ControlGalleryUndo*>(bar->Add(std::make_unique<ControlGalleryUndo>(), ID_STYLES));
    RibbonControl* label = bar->Add(RibbonControlLabel, ID_STYLES, QStringLiteral("Cofnij"));
    for (std::uint32_t id = 1; id <= 4; ++id)
        gallery->AddItem(id, QString::number(id));

    // Hovering index 2 covers items 0 to 2, so the label counts 3 actions.
    gallery->HoverItem(2);
    EXPECT_EQ(label->GetCaption(), QStringLiteral("Cofnij akcje: 3"));
    // -1 means no hovered item, and the label falls back to its cancel text.
    gallery->HoverItem(-1);
    EXPECT_EQ(label->GetCaption(), QStringLiteral("Anuluj"));
    // With the selection hidden, hovering index 0 still leaves the cancel text.
    gallery->HideSelection(true);
    gallery->HoverItem(0);
    EXPECT_EQ(label->GetCaption(), QStringLiteral("Anuluj")) << "a hidden selection counts as none";

    // Built on its own with the same id, this gallery is on no bar, so hovering it must leave the
    // other bar's label as it was.
    ControlGalleryUndo alone(ID_STYLES);
    alone.AddItem(1, QStringLiteral("1"));
    alone.HoverItem(0);
    EXPECT_EQ(label->GetCaption(), QStringLiteral("Anuluj")) << "a gallery on no bar changes nothing";
}
