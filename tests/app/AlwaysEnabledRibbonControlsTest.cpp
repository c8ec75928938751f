// Every command that its window kind's command target answers always enabled, or enabled though
// no command runs it (popup buttons, galleries whose items act through their helpers), is
// enabled where the user meets it: on each shown tab of the active window's ribbon and in every
// popup the ribbon opens there, after the update that the tab's selection or the popup's opening
// runs.

#include "app/OrdersSheetManagerQ4Classic.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "platform/modules/AppFilesGeneratorConsumer.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PulpitFrame.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace
{
struct TargetCase
{
    const char* target;
    // The window whose tabs show the ids; none: the files generator's.
    std::optional<StyledKind> window;
    std::vector<std::uint32_t> ids;
};

// The ids the tabs show; the display parameters of details, offers and charts, the transaction
// list's and monitor's column popups (33037, 33038, 33797, 33798) and 33918 have no place on
// them.
const TargetCase kCases[] = {
    {"quote table",
     StyledKind::Table,
     {32841, 32844, 32859, 33049, 344, 33069, 32823,
      // colours
      33699, 33700, 33701, 33702, 33703, 33704, 33705, 33706, 33707, 33708, 33709, 33710, 33726, 33727, 33728, 33729,
      33730, 33731, 33742, 33743, 33744, 33745, 33746, 33747, 33758, 33759, 33760, 33776, 33777, 33778, 33767, 33768,
      33769, 33779, 33780, 33781,
      // font sizes
      33716, 33717, 33751, 33732, 33733, 33753, 33748, 33749, 33755, 33764, 33765, 33766, 33773, 33774, 33775}},
    {"chart", StyledKind::Chart, {33034, 33080, 33081}},
    {"details", StyledKind::Details, {32942, 32953, 32954, 33071}},
    {"offers", StyledKind::Offers, {32937, 33075, 33689}},
    {"transaction list", StyledKind::Transactions, {32928, 32955, 33073, 33074, 33883, 33884, 33885, 33886, 33888}},
    {"files generator", std::nullopt, {296, 298, 301, 311}},
    {"transactions monitor",
     StyledKind::Monitor,
     {33795, 33796, 33838, 33894, 33906, 33907, 33908, 33909, 33910, 33911, 33899, 33916, 33915, 33905, 33914, 33913,
      33900, 33901, 33902, 33904, 33912, 33903}},
    {"orders sheet",
     StyledKind::Sheet,
     {473, 452, 455, 463, 458, 490, 770, 772, 774, 776, 778, 779, 771, 773, 775, 777, 769, 780, 310, 309, 307, 308, 931,
      932, 934, 936, 938, 940, 943, 948, 952, 947, 951, 955, 33787, 355}},
    {"session statistics", StyledKind::Statistics, {33067, 33068, 956, 957, 958, 33393, 33917, 33919}},
    {"general", StyledKind::Statistics, {33676, 33395}},
};

// One place of a control: the popup the ribbon opens to show it (null: on the tab itself).
struct Place
{
    RibbonControl* control;
    RibbonPopupBar* opened;
};

void Collect(const std::vector<std::unique_ptr<RibbonControl>>& controls, RibbonPopupBar* opened, std::uint32_t id,
             std::vector<Place>& places)
{
    for (const auto& control : controls)
    {
        if (control->GetID() == id)
            places.push_back({control.get(), opened});
        if (RibbonPopupBar* popup = control->GetCommandBar())
            Collect(popup->GetControls(), opened ? opened : popup, id, places);
    }
}

class AlwaysEnabledRibbonControlsTest : public ClassicAppFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        Frame().resize(1400, 900);
        Frame().show();
    }
    void TearDown() override { Exit(); }

    ModuleWndBase* Open(const TargetCase& entry)
    {
        if (entry.window)
            return OpenStyledWindow(*entry.window, Mediator(), Frame());
        AppFilesGeneratorConsumer* files = Mediator().GetConsumerManager()->GetFilesGeneratorConsumer();
        if (!files->ShowFilesGeneratorDlg(Mediator().GetActivePanelView(), nullptr, 0))
            return nullptr;
        TestApplication::ProcessEventsUntil([&] { return Frame().GetActiveModuleWnd() != nullptr; });
        return Frame().GetActiveModuleWnd();
    }

    // The ids that show disabled somewhere on the shown tabs or in their popups, and those shown nowhere.
    void Check(const std::vector<std::uint32_t>& ids, std::set<std::uint32_t>& disabled, std::set<std::uint32_t>& missing)
    {
        QuorvantaRibbonBar& ribbon = *Frame().GetRibbonBar();
        std::set<std::uint32_t> found;
        for (int index = 0; index < ribbon.GetTabCount(); ++index)
        {
            RibbonTabBase* tab = ribbon.GetTab(index);
            if (!tab->IsVisible())
                continue;
            ribbon.SetCurrentTab(tab);
            for (const std::uint32_t id : ids)
            {
                std::vector<Place> places;
                for (const auto& group : tab->GetGroups())
                    Collect(group->GetControls(), nullptr, id, places);
                for (const Place& place : places)
                {
                    if (place.opened)
                        ribbon.OnPopupOpening(*place.opened);
                    else
                        ribbon.UpdateControls();
                    found.insert(id);
                    if (!place.control->GetEnabled())
                        disabled.insert(id);
                }
            }
        }
        for (const std::uint32_t id : ids)
            if (!found.contains(id))
                missing.insert(id);
    }

    ScopedFakeDialogs dialogs;
};
}

TEST_F(AlwaysEnabledRibbonControlsTest, EveryAlwaysEnabledIdIsEnabledOnTheTabsAndInThePopupsOfItsWindow)
{
    for (const TargetCase& entry : kCases)
    {
        SCOPED_TRACE(entry.target);
        QPointer<ModuleWndBase> window = Open(entry);
        ASSERT_NE(window, nullptr);
        window->ForceActivate();
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return Frame().GetActiveModuleWnd() == window; }));
        std::set<std::uint32_t> disabled;
        std::set<std::uint32_t> missing;
        Check(entry.ids, disabled, missing);
        EXPECT_EQ(disabled, std::set<std::uint32_t>());
        EXPECT_EQ(missing, std::set<std::uint32_t>());
    }
}
