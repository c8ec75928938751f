/*
 * Opens a transaction list window and then a transactions monitor window, finds each one's ribbon
 * tab, and drives that tab's colour galleries and its style gallery. For each colour gallery it
 * picks an item whose ID differs from the window's current value, hovers it, then chooses it, and
 * checks after each step that the window reports the chosen ID. The style gallery is then sized
 * and used the same way, compared through the style ID. Each kind's window must be active and its
 * tab prepared before its galleries are looked up.
 */
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/transmonitor/TransMonitorModule.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/TMActiveObject.h"
#include "platform/modules/TransListCons.h"
#include "platform/modules/TransactionsMonitorConsumer.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/GalleryItem.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonsFactory.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <functional>
#include <vector>

namespace
{
// One colour gallery's command ID, and the group and parameter pair that the kind's get reads back
// to compare with the chosen item's ID.
struct Colour
{
    std::uint32_t gallery;
    int group;
    int param;
};

// How one window kind is opened, which ribbon tab and galleries belong to it, and how its current
// colour parameters and style ID are read.
struct WindowKind
{
    const char* name;
    std::uint32_t tab;
    std::function<bool(QWidget* view)> open;
    std::function<int(int group, int param)> get;
    std::function<int()> styleId;
    std::uint32_t styleGallery;
    std::vector<Colour> colours;
};

// The index of an item other than the value shown now (a colour, a style); -1 when there is none.
int OtherItem(const GalleryControl& gallery, int current)
{
    // Label items and negative IDs are skipped because they carry no value. For example, with
    // current 3 and items [label, 3, 5], index 2 is returned. The result is an index, not an ID.
    for (int index = 0; index < gallery.GetItemCount(); ++index)
    {
        const GalleryItem& item = *gallery.GetItem(index);
        const auto id = static_cast<int>(item.GetID());
        if (!item.IsLabel() && id >= 0 && id != current)
            return index;
    }
    return -1;
}

class RibbonTransListsTabsQ4ClassicTest : public ClassicAppFixture
{
};
}

// The transaction list's and the monitor's tabs carry their style gallery and every colour
// gallery; each is found on the ribbon and, used there, changes the active window.
TEST_F(RibbonTransListsTabsQ4ClassicTest, EachStyleAndColourGalleryOfItsTabChangesTheWindow)
{
    ScopedFakeDialogs dialogs;
    ASSERT_TRUE(Start());
    PulpitFrame& frame = Frame();
    ConsumerManager& consumers = *Mediator().GetConsumerManager();
    auto* view = ActivePanel();
    ASSERT_NE(view, nullptr);
    const Asset asset = Mediator().GetDefaultProvider()->GetAllAssets().front();
    TransListCons* lists = consumers.GetTransListConsumer();
    // Both kinds run one after the other in the same started application and panel.
    const WindowKind kinds[] = {
        {"transakcje",
         146,
         [&](QWidget* panel) { return lists->ShowNewTransList(panel, &asset, 0); },
         [&](int group, int param) { return lists->GetTldsParams(group, param); },
         [&] { return lists->GetActiveTransListStyleID(); },
         33074,
         {{33875, 0, 2}, {33877, 1, 2}, {33879, 0, 3}, {33881, 1, 3}, {33896, 2, 2}, {33878, 3, 2}, {33876, 4, 2},
          {33891, 5, 2}, {33897, 2, 3}, {33898, 3, 3}, {33880, 4, 3}, {33882, 5, 3}}},
        {"monitor",
         151,
         [&](QWidget* panel) { return consumers.GetTransactionsMonitorConsumer()->ShowNewTransactionsMonitorWindow(panel, 0); },
         [](int group, int param) { return TransactionsMonitorActiveObject()->GetDSParam(group, param); },
         [] { return TransactionsMonitorActiveObject()->GetValue(TMActiveObject::ContextStyleId).AsInt(); },
         33838,
         {{33899, 0, 2}, {33916, 0, 4}, {33915, 0, 6}, {33905, 0, 3}, {33914, 0, 5}, {33913, 0, 7}, {33900, 1, 2},
          {33901, 1, 4}, {33902, 1, 6}, {33904, 1, 3}, {33912, 1, 5}, {33903, 1, 7}}},
    };
    const std::shared_ptr<RibbonsFactory> factory = frame.GetRibbonsFactory();
    for (const WindowKind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        // The earlier active window is recorded so the wait below ends only once the newly opened
        // window has become active.
        const ModuleWndBase* before = frame.GetActiveModuleWnd();
        ASSERT_TRUE(kind.open(view));
        ASSERT_TRUE(TestApplication::ProcessEventsUntil(
            [&] { return frame.GetActiveModuleWnd() != nullptr && frame.GetActiveModuleWnd() != before; }));
        QuorvantaTab* tab = factory->FindTab(kind.tab);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->IsVisible());
        // The tab must be prepared before any of its galleries is searched for.
        ASSERT_TRUE(tab->Prepare());

        for (const Colour& colour : kind.colours)
        {
            SCOPED_TRACE(colour.gallery);
            const std::vector<GalleryControl*> galleries = factory->FindGalleries(colour.gallery);
            // Exactly one gallery must carry the ID, so the one driven is unambiguous.
            ASSERT_EQ(galleries.size(), 1u);
            GalleryControl& gallery = *galleries.front();
            // Choosing a value other than the current one means the checks below pass only if the
            // gallery really changed the window.
            const int item = OtherItem(gallery, kind.get(colour.group, colour.param));
            ASSERT_GE(item, 0);
            const auto chosen = static_cast<int>(gallery.GetItem(item)->GetID());
            gallery.HoverItem(item);
            // Hovering alone must already show the value as a preview; choosing must then keep it.
            EXPECT_EQ(kind.get(colour.group, colour.param), chosen) << "previewed";
            gallery.ChooseItem(item);
            EXPECT_EQ(kind.get(colour.group, colour.param), chosen) << "kept";
        }

        const std::vector<GalleryControl*> styles = factory->FindGalleries(kind.styleGallery);
        ASSERT_EQ(styles.size(), 1u);
        GalleryControl& styleGallery = *styles.front();
        styleGallery.OnCalcDynamicSize();
        // If every style item matches the window's style, other is -1 and the assertion stops this
        // kind.
        const int other = OtherItem(styleGallery, kind.styleId());
        ASSERT_GE(other, 0) << "a stored style other than the window's";
        styleGallery.HoverItem(other);
        styleGallery.ChooseItem(other);
        EXPECT_EQ(kind.styleId(), static_cast<int>(styleGallery.GetItem(other)->GetID()));
    }
    // The application is closed only after both kinds have been checked.
    Exit();
}
