/*
 * Tests a gallery of check boxes placed in a ribbon popup and driven by a helper that fills it and
 * is told of each chosen box. SetUp hangs a popup bar on a popup control in the test ribbon, adds
 * the gallery with its unchecked and checked image ids, and runs the ribbon's popup-opening step.
 * That step fills the gallery through the helper. Choosing a box toggles it and reports its new
 * state to the helper. Whether the popup then closes and an Execute notification goes out depends
 * on the helper's IsClosingOnClick.
 */
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/ui/NotifyCodes.h"
#include "ribbon/galleries/CheckBoxGalleryControl.h"
#include "ribbon/galleries/CheckBoxGalleryControlItem.h"
#include "ribbon/galleries/IDynamicGalleryHelper.h"
#include "tests/support/toolkit/TestRibbon.h"
#include "tests/support/ui/TestApplication.h"

#include <gtest/gtest.h>

namespace
{
constexpr std::uint32_t ID_GALLERY = 32844;

// Hidden instruments, each a box ticked while it shows.
class InstrumentsHelper : public IDynamicGalleryHelper
{
public:
    // RemoveAll first, so a repeated fill does not duplicate items; id 1 starts ticked, id 2
    // clear, and id 3 is a plain item rather than a check box.
    void Fill(DynamicGallery& gallery) override
    {
        gallery.RemoveAll();
        gallery.AddItem(std::make_unique<CheckBoxGalleryControlItem>(1, QStringLiteral("KGHM"), true));
        gallery.AddItem(std::make_unique<CheckBoxGalleryControlItem>(2, QStringLiteral("PKO")));
        gallery.AddItem(3, QStringLiteral("Zwykła pozycja"));
    }
    void OnItemExecute(DynamicGallery&, GalleryItem& item) override
    {
        // The cast is reached only for check-box items: choosing the plain item adds no report, as
        // the first test checks.
        reported.push_back({item.GetID(), static_cast<CheckBoxGalleryControlItem&>(item).IsChecked()});
    }
    bool IsClosingOnClick() const override { return closing; }

    std::vector<std::pair<std::uint32_t, bool>> reported;
    bool closing = false;
};

class CheckBoxGalleryControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication::Ensure();
        RibbonControl* popup = ribbon.group->Add(RibbonControlPopup, 32809, QStringLiteral("Pokaż"));
        bar = popup->SetCommandBar(std::make_unique<RibbonPopupBar>());
        gallery = static_cast<CheckBoxGalleryControl*>(bar->Add(
            std::make_unique<CheckBoxGalleryControl>(helper, CheckBoxGalleryControl::kUncheckedImageId,
                                                     CheckBoxGalleryControl::kCheckedImageId),
            ID_GALLERY));
        // Opening the popup runs the fill, giving the items the tests start from.
        ribbon.ribbon->OnPopupOpening(*bar);
    }

    std::vector<std::uint32_t> CheckedIds() const
    {
        std::vector<std::uint32_t> ids;
        for (const CheckBoxGalleryControlItem* item : gallery->GetCheckedItems())
            ids.push_back(item->GetID());
        return ids;
    }

    TestRibbon ribbon;
    std::shared_ptr<InstrumentsHelper> helper = std::make_shared<InstrumentsHelper>();
    RibbonPopupBar* bar = nullptr;
    CheckBoxGalleryControl* gallery = nullptr;
};
}

TEST_F(CheckBoxGalleryControlTest, TickingKeepsThePopupOpenAndReportsTheBoxes)
{
    EXPECT_FALSE(gallery->GetUncheckedImage().isNull());
    EXPECT_FALSE(gallery->GetCheckedImage().isNull());
    // The icon theme has no boxes: drawn ones still tell a ticked box from a clear one.
    EXPECT_NE(gallery->GetUncheckedImage().toImage(), gallery->GetCheckedImage().toImage());
    EXPECT_EQ(CheckedIds(), std::vector<std::uint32_t>{1});

    // ChooseItem takes an index: index 1 is id 2, which goes from clear to ticked, and index 0 is
    // id 1, which goes from ticked to clear, hence the reports {2, true} then {1, false}.
    gallery->ChooseItem(1);
    gallery->ChooseItem(0);
    using Report = std::pair<std::uint32_t, bool>;
    EXPECT_EQ(helper->reported, (std::vector<Report>{{2, true}, {1, false}}));
    EXPECT_EQ(CheckedIds(), std::vector<std::uint32_t>{2});
    EXPECT_EQ(ribbon.site.Closes(), 0) << "several boxes can be ticked in one go";
    EXPECT_TRUE(ribbon.NotificationsOf(ID_GALLERY).empty());

    // Index 2 is the plain item, so nothing is toggled or reported.
    gallery->ChooseItem(2);
    EXPECT_EQ(helper->reported.size(), 2u) << "an item that is no check box is ignored";
}

TEST_F(CheckBoxGalleryControlTest, AHelperThatClosesOnClickEndsThePopup)
{
    helper->closing = true;
    // With closing on, index 1 ticks id 2 beside the already ticked id 1, closes the popup once
    // and sends a single Execute for the gallery.
    gallery->ChooseItem(1);
    EXPECT_EQ(CheckedIds(), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(ribbon.site.Closes(), 1);
    EXPECT_EQ(ribbon.NotificationsOf(ID_GALLERY), std::vector<int>{NotifyCodes::Execute});
}
