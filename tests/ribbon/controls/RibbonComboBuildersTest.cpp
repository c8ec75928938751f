/*
 * Checks the ribbon combo builders: each Add*Combo call puts a combo into the test ribbon's group
 * with a set width and item list, plus a gallery as the first control of its command bar whose
 * items mirror the combo's list one for one. The tests also cover the font-name combo and the
 * spacer label after it. They also check that a choice in the editor widget built for a combo
 * selects the item and sends one Execute notification for the combo's id. SetUp ensures the
 * application object before any builder runs.
 */
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/RibbonComboBoxControl.h"
#include "platform/toolkit/RibbonControlEditors.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/ui/NotifyCodes.h"
#include "ribbon/controls/RibbonComboBuilders.h"
#include "ribbon/galleries/LineTypeGalleryItem.h"
#include "tests/support/toolkit/TestRibbon.h"
#include "tests/support/ui/TestApplication.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QStyledItemDelegate>

#include <gtest/gtest.h>

namespace
{
// Takes the gallery from the first control of the combo's command bar; qobject_cast gives null if
// that control is not a GalleryControl, so the tests rely on each builder putting its gallery
// first.
const GalleryControl* GalleryOf(const RibbonComboBoxControl* combo)
{
    return qobject_cast<const GalleryControl*>(combo->GetCommandBar()->GetControls().front().get());
}

class RibbonComboBuildersTest : public ::testing::Test
{
protected:
    void SetUp() override { TestApplication::Ensure(); }

    TestRibbon ribbon;
};
}

// The table drives the same checks over every builder; the combos are built as the array is
// initialised, in declaration order, so they sit in the group in that order.
TEST_F(RibbonComboBuildersTest, EachComboHasItsWidthItemsAndGallery)
{
    struct Case
    {
        RibbonComboBoxControl* combo;
        std::uint32_t id;
        int width;
        int itemHeight;
        QStringList firstCaptions;
        int count;
        bool dropDownList;
    };
    // The two line-type combos differ only in the last argument of AddLineTypeCombo, which the
    // table pairs with widths 80 and 48.
    const Case cases[] = {
        {AddFontSizeCombo(ribbon.group, 33161), 33161, 48, 18, {"4", "6", "8"}, 23, false},
        {AddLineWidthCombo(ribbon.group, 33108), 33108, 32, 18, {"1", "2", "3"}, 7, true},
        {AddChartElementWidthCombo(ribbon.group), 33347, 48, 18, {"1", "2", "5"}, 8, false},
        {AddLineTypeCombo(ribbon.group, 33148, false), 33148, 80, 16, {"──────────", "── ── ── ──", "·············"}, 5, true},
        {AddLineTypeCombo(ribbon.group, 33149, true), 33149, 48, 16, {"──────────", "── ── ── ──", "·············"}, 5, true},
    };
    for (const Case& c : cases)
    {
        ASSERT_NE(c.combo, nullptr);
        EXPECT_EQ(c.combo->GetID(), c.id);
        EXPECT_EQ(c.combo->GetWidth(), c.width) << c.id;
        EXPECT_EQ(c.combo->IsDropDownList(), c.dropDownList) << c.id;
        // An ASSERT failure inside this loop ends the whole test rather than just this case, since
        // it returns from the test body; the item loop below needs the counts to match.
        ASSERT_EQ(c.combo->GetCount(), c.count) << c.id;
        const GalleryControl* gallery = GalleryOf(c.combo);
        ASSERT_EQ(gallery->GetItemCount(), c.count);
        EXPECT_EQ(gallery->GetItemSize().height(), c.itemHeight);
        for (int index = 0; index < c.count; ++index)
        {
            EXPECT_EQ(c.combo->GetItem(index).caption, gallery->GetItem(index)->GetCaption());
            // The combo item's data is the gallery item's id, and the gallery item's own data
            // equals it too, so a choice maps either way.
            EXPECT_EQ(c.combo->GetItem(index).data, static_cast<std::intptr_t>(gallery->GetItem(index)->GetID()));
            EXPECT_EQ(gallery->GetItem(index)->GetData(), c.combo->GetItem(index).data) << "item id = item data";
        }
        // Only the leading captions are spelt out; for example the font-size list starts 4, 6, 8
        // and has 23 entries.
        for (int index = 0; index < c.firstCaptions.size(); ++index)
            EXPECT_EQ(c.combo->GetItem(index).caption, c.firstCaptions[index]);
    }
    // Index 22 is the last of the 23 font sizes and index 7 the last of the 8 chart element
    // widths, so these pin the top of each list.
    EXPECT_EQ(cases[0].combo->GetItem(22).data, 150);
    EXPECT_EQ(cases[2].combo->GetItem(7).data, 100);
    // The fifth line-type item must be a LineTypeGalleryItem, and its tooltip is text apart from
    // its caption.
    EXPECT_NE(dynamic_cast<const LineTypeGalleryItem*>(GalleryOf(cases[3].combo)->GetItem(4)), nullptr);
    EXPECT_EQ(GalleryOf(cases[3].combo)->GetItem(4)->GetToolTip(), QStringLiteral("Kreska-kropka-kropka"));
    // A null group makes the builders return null.
    EXPECT_EQ(AddFontSizeCombo(nullptr, 1), nullptr);
    EXPECT_EQ(AddLineTypeCombo(nullptr, 1, true), nullptr);
}

TEST_F(RibbonComboBuildersTest, TheFontComboListsTheFamiliesAndIsFollowedByASpacer)
{
    RibbonComboBoxControl* fonts = AddFontNameCombo(ribbon.group, 33160);
    ASSERT_NE(fonts, nullptr);
    // The combo lists one entry per family QFontDatabase reports on the machine running the test,
    // so the count is not fixed.
    EXPECT_EQ(fonts->GetCount(), QFontDatabase::families().size());
    EXPECT_EQ(fonts->GetWidth(), 150);
    const GalleryControl* gallery = GalleryOf(fonts);
    // The drop-down gallery is 290 by 508 pixels while the combo itself is 150 wide.
    EXPECT_EQ(QSize(gallery->GetWidth(), gallery->GetHeight()), QSize(290, 508));
    // The spacer is the group's last control, so AddFontNameCombo adds it after the combo: an
    // empty label two pixels wide.
    const RibbonControl* spacer = ribbon.group->GetControls().back().get();
    EXPECT_EQ(spacer->GetID(), RibbonComboIds::ID_SPACER_LABEL);
    EXPECT_EQ(spacer->GetType(), RibbonControlLabel);
    EXPECT_EQ(spacer->GetWidth(), 2);
    EXPECT_TRUE(spacer->GetCaption().isEmpty());
}

TEST_F(RibbonComboBuildersTest, ChoosingInTheComboRunsItsId)
{
    RibbonComboBoxControl* widths = AddLineWidthCombo(ribbon.group, 33108);
    widths->SetTooltip(QStringLiteral("Grubość linii"));
    widths->SetDescription(QStringLiteral("Grubość linii siatki"));
    // Create builds the Qt widget for the control with no parent, so the test owns it through the
    // unique_ptr.
    std::unique_ptr<QWidget> editor(RibbonControlEditors::Create(*widths, nullptr));
    // The editor's tooltip puts the control's tooltip in bold and its description after a line
    // break.
    EXPECT_EQ(editor->toolTip(), QStringLiteral("<b>Grubość linii</b><br>Grubość linii siatki"));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 7);
    EXPECT_NE(qobject_cast<QStyledItemDelegate*>(combo->itemDelegate()), nullptr);
    // Checked by class name, since the delegate is a QStyledItemDelegate subclass.
    EXPECT_EQ(combo->itemDelegate()->metaObject()->className(), QByteArray("GalleryItemDelegate"))
        << "the list is drawn by the gallery's items";

    // Emitting activated acts as the user's choice of row 3, whose data is 4; the ribbon then
    // records one Execute for the combo's id.
    emit combo->activated(3);
    EXPECT_EQ(widths->GetCurSel(), 3);
    EXPECT_EQ(widths->GetItem(widths->GetCurSel()).data, 4);
    EXPECT_EQ(ribbon.NotificationsOf(33108), std::vector<int>{NotifyCodes::Execute});
}
