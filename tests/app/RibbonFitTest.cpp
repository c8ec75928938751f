// Every tab of the standard edition, the style-editing tabs included, fits a main window of
// 1280 and of 1600 pixels without scrolling: groups shrink or collapse, and every control of a
// group that is not collapsed lies whole inside the ribbon.

#include "platform/toolkit/CommandBars.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonLayout.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonsFactory.h"
#include "tests/app/ClassicAppFixture.h"
#include "workspace/ui/PulpitFrame.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>

// Adds nothing to ClassicAppFixture; it exists to name the test suite.
class RibbonFitTest : public ClassicAppFixture
{
};

TEST_F(RibbonFitTest, EveryTabFitsAt1280And1600PixelsWithEveryControlReachable)
{
    ASSERT_TRUE(Start());
    auto* frame = dynamic_cast<PulpitFrame*>(App().GetPulpitFrame());
    ASSERT_NE(frame, nullptr);
    // Builds the style-editing tabs so that they are measured as well.
    ASSERT_TRUE(frame->GetRibbonsFactory()->CreateStyleEditTabs());
    QuorvantaRibbonBar* ribbon = frame->GetRibbonBar();
    const RibbonImageManager& images = ribbon->GetCommandBars()->GetImageManager();
    int collapsedAt1280 = 0;
    for (int index = 0; index < ribbon->GetTabCount(); ++index)
    {
        auto* tab = dynamic_cast<QuorvantaTab*>(ribbon->GetTab(index));
        // Skips tabs that are not QuorvantaTab, that fail to build, or that have no groups to lay
        // out.
        if (!tab || !tab->Prepare() || tab->GetGroups().empty())
            continue;
        const bool wasVisible = tab->IsVisible();
        // Hidden tabs are shown for the check; their visibility is restored after both widths.
        tab->SetVisible(true);
        ASSERT_TRUE(ribbon->SetCurrentTab(tab)) << tab->GetID();
        for (const int width : {1280, 1600})
        {
            SCOPED_TRACE(testing::Message() << "tab " << tab->GetID() << " \"" << tab->GetCaption().toStdString()
                                            << "\" at " << width);
            // Computes the layout for the given width with the application font, without resizing
            // any window.
            const RibbonLayout layout(*ribbon, images, QApplication::font(), width);
            EXPECT_EQ(layout.groupScroll, 0);
            // A zero scroll offset and no right-scroll button mean the groups fit at this width.
            EXPECT_TRUE(layout.scrollRight.isEmpty());
            for (const RibbonLayout::GroupItem& group : layout.groups)
            {
                EXPECT_LE(group.rect.right(), width);
                if (group.reduction == RibbonLayout::Reduction::Collapsed)
                {
                    // Counts collapsed groups only at 1280, for the check after the loop.
                    collapsedAt1280 += width == 1280 ? 1 : 0;
                    // A collapsed group must show its button inside its own rectangle.
                    EXPECT_TRUE(group.rect.contains(group.collapsedButton));
                    continue;
                }
                for (const auto& control : group.group->GetControls())
                {
                    if (!control->IsVisible())
                        continue;
                    const RibbonLayout::ControlItem* item = layout.FindControl(control.get());
                    // Every visible control of an expanded group must have a place in the layout
                    // between 0 and the width.
                    ASSERT_NE(item, nullptr) << "control " << control->GetID();
                    EXPECT_GE(item->rect.left(), 0) << "control " << control->GetID();
                    EXPECT_LE(item->rect.right(), width) << "control " << control->GetID();
                }
            }
        }
        tab->SetVisible(wasVisible);
    }
    // Some tabs are wider than 1280 pixels in full; they fit only by collapsing groups.
    EXPECT_GT(collapsedAt1280, 0);
    Exit();
}
