/*
 * Three application tests of the classic frame's contextual ribbon for module windows. The first
 * opens a chart, makes it active, and closes every window through the frame's close-all command
 * with a faked "yes". It then checks that the chart's tabs are hidden, no window is active, and
 * the chart commands are disabled and open nothing. The second opens one window of each kind,
 * activates it, and compares its ribbon caption and each visible contextual tab caption with the
 * expected heading. The third moves each active instrument-following window to two further
 * instruments and checks that the title, ribbon caption and tab captions change right away.
 */
#include "app/CmdTargetGeneral.h"
#include "charts/ui/ChartCommandIds.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "platform/modules/AppFilesGeneratorConsumer.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/DetailsCons.h"
#include "platform/modules/ISessionStatisticsModule.h"
#include "platform/modules/OffersConsumer.h"
#include "platform/modules/TransListCons.h"
#include "platform/modules/TransactionsMonitorConsumer.h"
#include "platform/modules/IInstrumentFollower.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/MultiDataConsumer.h"
#include "platform/modules/ProviderBase.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MessageBoxFlags.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonsFactory.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>

#include <functional>

namespace
{
class ModuleWindowsQ4ClassicTest : public ClassicAppFixture
{
};
}

// Closing every window with a chart active leaves no chart tab on the ribbon and no chart
// command that reaches a window.
TEST_F(ModuleWindowsQ4ClassicTest, CloseAllWithAChartActiveLeavesNoChartContextOrCommand)
{
    ScopedFakeDialogs dialogs;
    ASSERT_TRUE(Start());
    PulpitFrame& frame = Frame();
    ChartConsumer* charts = Mediator().GetConsumerManager()->GetChartConsumer();
    ASSERT_NE(charts, nullptr);
    auto* view = ActivePanel();
    ASSERT_NE(view, nullptr);
    const Asset asset = Mediator().GetDefaultProvider()->GetAllAssets().front();
    ASSERT_TRUE(charts->OpenNewChart(view, asset, nullptr, nullptr, EChartType{}, ETimeAxisType{}));
    // Taking the front window as the chart relies on the panel having no windows after Start. The
    // later empty() checks rely on the same.
    QPointer<ModuleWndBase> chart = view->GetModuleWindows().front();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return frame.GetActiveModuleWnd() == chart; }));
    // The module is read while the chart is alive, and the tab check keeps using it after the
    // chart is deleted.
    IGenericModule* module = chart->GetModule();
    // True while any tab registered for the chart's module is visible.
    const auto chartTabShown = [&] {
        for (const QuorvantaTab* tab : frame.GetRibbonsFactory()->GetModuleTabs(module))
            if (tab->IsVisible())
                return true;
        return false;
    };
    ASSERT_TRUE(chartTabShown());
    // The chart commands that must find no target once the chart is gone.
    const std::uint32_t commands[] = {ChartCommandIds::ID_ZOOM_IN, ChartCommandIds::ID_ZOOM_OUT, ChartCommandIds::ID_SHOW_ALL,
                                      ChartCommandIds::ID_INTERVAL, ChartCommandIds::ID_DATA_RANGE};
    // Runs the frame's update handlers for one command. An update that leaves the state unset
    // counts as enabled, so a command nobody handles fails the later EXPECT_FALSE instead of
    // passing.
    const auto enabled = [&](std::uint32_t id) {
        CmdUI state(id);
        state.DoUpdate(frame, true);
        return state.Enabled().value_or(true);
    };
    // Baseline: zoom-in is enabled while the chart is active, so the later disabled results come
    // from the closing.
    EXPECT_TRUE(enabled(ChartCommandIds::ID_ZOOM_IN));

    // Close-all asks for confirmation. The queued IDYES answers the faked message box.
    dialogs.MessageBox().QueueAnswer(IDYES);
    frame.OnCmdMsg(CmdTargetGeneral::ID_CLOSE_ALL_WINDOWS, 0, nullptr);
    // A closed window is deleted once control is back in the event loop.
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return chart.isNull();
    }));
    // The tabs may hide after the deletion, so their state is polled separately.
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return !chartTabShown(); }));
    EXPECT_EQ(frame.GetActiveModuleWnd(), nullptr);
    EXPECT_TRUE(view->GetModuleWindows().empty());
    // Each command is also executed. The final empty() check confirms none of them opened a
    // window.
    for (const std::uint32_t id : commands)
    {
        EXPECT_FALSE(enabled(id)) << id;
        frame.OnCmdMsg(id, 0, nullptr);
    }
    EXPECT_TRUE(view->GetModuleWindows().empty());
    Exit();
}

// The coloured header over the contextual tabs names the active window: its kind and, where it
// follows one, its instrument; a window that moves to another instrument renames it.
TEST_F(ModuleWindowsQ4ClassicTest, EveryWindowKindNamesItsContextualHeader)
{
    ScopedFakeDialogs dialogs;
    ASSERT_TRUE(Start());
    PulpitFrame& frame = Frame();
    ConsumerManager& consumers = *Mediator().GetConsumerManager();
    auto* view = ActivePanel();
    ASSERT_NE(view, nullptr);
    const std::vector<Asset> assets = Mediator().GetDefaultProvider()->GetAllAssets();
    // Two assets are needed: the second one is used at the end to move the details window.
    ASSERT_GE(assets.size(), 2u);
    const Asset asset = assets.front();
    const QString ticker = asset.GetShortName();
    // Opens a window in the panel and gives it once it is there.
    const auto inView = [&](const std::function<bool()>& open) {
        return [&, open]() -> ModuleWndBase* {
            QSet<ModuleWndBase*> before;
            for (ModuleWndBase* window : view->GetModuleWindows())
                before.insert(window);
            if (!open())
                return nullptr;
            ModuleWndBase* opened = nullptr;
            TestApplication::ProcessEventsUntil([&] {
                for (ModuleWndBase* window : view->GetModuleWindows())
                    if (!before.contains(window))
                        opened = window;
                return opened != nullptr;
            });
            return opened;
        };
    };
    // A kind's name for the trace, its opener, and the caption its header must carry.
    struct Kind
    {
        const char* name;
        std::function<ModuleWndBase*()> open;
        QString caption;
    };
    // Instrument-following kinds end their caption with the first asset's short name, e.g. "Oferty
    // " followed by the ticker. The monitor, files and session-statistics windows have a fixed
    // caption.
    const Kind kinds[] = {
        {"szczegóły", inView([&] { return consumers.GetDetailsConsumer()->ShowDetailsDlg(view, &asset, 0); }),
         QStringLiteral("Szczegóły ") + ticker},
        {"oferty", inView([&] { return consumers.GetOffersConsumer()->ShowNewOffersDlg(view, &asset, 0); }),
         QStringLiteral("Oferty ") + ticker},
        {"transakcje", inView([&] { return consumers.GetTransListConsumer()->ShowNewTransList(view, &asset, 0); }),
         QStringLiteral("Transakcje ") + ticker},
        {"monitor", inView([&] { return consumers.GetTransactionsMonitorConsumer()->ShowNewTransactionsMonitorWindow(view, 0); }),
         QStringLiteral("Monitor transakcji")},
        {"pliki", inView([&] { return consumers.GetFilesGeneratorConsumer()->ShowFilesGeneratorDlg(view, &asset, 0); }),
         QStringLiteral("Pliki tekstowe")},
        {"statystyka",
         [&]() -> ModuleWndBase* {
             // The session statistics window is not opened through a consumer. The module's window
             // is toggled and mapped to its module window, which must be non-null for the test to
             // go on.
             ISessionStatisticsModule* statistics = Mediator().GetSessionStatisticsInterface();
             statistics->ToggleWindow();
             return ModuleWndBase::Of(statistics->GetWindow());
         },
         QStringLiteral("Statystyka sesji")},
    };
    // Captions of every visible contextual tab of a module; other tabs are skipped.
    const auto shownCaptions = [&](IGenericModule* module) {
        QStringList captions;
        for (const QuorvantaTab* tab : frame.GetRibbonsFactory()->GetModuleTabs(module))
            if (tab->IsVisible() && tab->IsContextTab())
                captions << tab->GetContextCaption();
        return captions;
    };
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        ModuleWndBase* opened = kind.open();
        ASSERT_NE(opened, nullptr);
        // The caption checks read the frame's active window, so activation is awaited first.
        opened->ForceActivate();
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return frame.GetActiveModuleWnd() == opened; }));
        EXPECT_EQ(opened->GetRibbonCaptionString(), kind.caption);
        const QStringList captions = shownCaptions(opened->GetModule());
        // An empty list would let the loop below pass without checking anything, hence the
        // assertion first.
        ASSERT_FALSE(captions.isEmpty()) << "the kind shows contextual tabs";
        for (const QString& caption : captions)
            EXPECT_EQ(caption, kind.caption);
    }
    // The details window moves to another instrument: its header follows.
    ASSERT_TRUE(consumers.GetDetailsConsumer()->ShowDetailsDlg(view, &assets[1], 0));
    ModuleWndBase* details = nullptr;
    // Polls the active window rather than the panel list, and accepts it only once its caption
    // ends with the second ticker.
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] {
        details = frame.GetActiveModuleWnd();
        return details && details->GetRibbonCaptionString().endsWith(assets[1].GetShortName());
    }));
    // Every visible contextual tab of that window's module must carry the new caption.
    for (const QString& caption : shownCaptions(details->GetModule()))
        EXPECT_EQ(caption, QStringLiteral("Szczegóły ") + assets[1].GetShortName());
    Exit();
}

// A window moved to another instrument while it is the active one, as a linked quote table or
// "Zmień instrument" moves it, renames the header over its contextual tabs at once.
TEST_F(ModuleWindowsQ4ClassicTest, AnActiveWindowMovedToAnotherInstrumentRenamesItsHeaderAtOnce)
{
    ScopedFakeDialogs dialogs;
    ASSERT_TRUE(Start());
    PulpitFrame& frame = Frame();
    ConsumerManager& consumers = *Mediator().GetConsumerManager();
    auto* view = ActivePanel();
    ASSERT_NE(view, nullptr);
    ProviderBase* provider = Mediator().GetDefaultProvider();
    std::vector<Asset> assets = provider->GetAllAssets();
    // Three assets: the first to open on, and the next two to move to in turn.
    ASSERT_GE(assets.size(), 3u);
    // The provider is set on the local copies before the first copy is taken for opening and for
    // the mediator's active asset.
    for (Asset& each : assets)
        each.SetProvider(provider);
    const Asset asset = assets.front();
    // Set before any window opens; the multi-data window's opener takes no asset.
    Mediator().SetActiveAsset(std::make_shared<Asset>(asset));
    struct Kind
    {
        const char* name;
        std::function<bool()> open;
    };
    const Kind kinds[] = {
        {"wykres", [&] { return consumers.GetChartConsumer()->OpenNewChart(view, asset, nullptr, nullptr, EChartType{}, ETimeAxisType{}); }},
        {"szczegóły", [&] { return consumers.GetDetailsConsumer()->ShowDetailsDlg(view, &asset, 0); }},
        {"oferty", [&] { return consumers.GetOffersConsumer()->ShowNewOffersDlg(view, &asset, 0); }},
        {"transakcje", [&] { return consumers.GetTransListConsumer()->ShowNewTransList(view, &asset, 0); }},
        {"dane wiązane", [&] { return consumers.GetMultiDataConsumer()->ShowNewMultiDataWindow(view); }},
    };
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        // The same snapshot search as inView in the previous test, except that a window that never
        // appears fails the test here.
        QSet<ModuleWndBase*> before;
        for (ModuleWndBase* window : view->GetModuleWindows())
            before.insert(window);
        ASSERT_TRUE(kind.open());
        ModuleWndBase* opened = nullptr;
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] {
            for (ModuleWndBase* window : view->GetModuleWindows())
                if (!before.contains(window))
                    opened = window;
            return opened != nullptr;
        }));
        opened->ForceActivate();
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return frame.GetActiveModuleWnd() == opened; }));
        // Every listed kind must implement IInstrumentFollower; a failed cast stops that kind.
        auto* follower = dynamic_cast<IInstrumentFollower*>(opened);
        ASSERT_NE(follower, nullptr);
        // Two moves in a row, so the second move checks that a caption already changed once is
        // replaced again.
        for (const Asset& next : {assets[1], assets[2]})
        {
            // The checks follow FollowInstrument with no event processing, so the title, ribbon
            // caption and tab captions must change synchronously.
            ASSERT_TRUE(follower->FollowInstrument(next));
            EXPECT_TRUE(opened->windowTitle().endsWith(next.GetShortName())) << opened->windowTitle().toStdString();
            EXPECT_EQ(opened->GetRibbonCaptionString(), opened->windowTitle());
            // Counts the visible contextual tabs, so a kind that shows none fails instead of
            // passing vacuously.
            int shown = 0;
            for (const QuorvantaTab* tab : frame.GetRibbonsFactory()->GetModuleTabs(opened->GetModule()))
            {
                if (!tab->IsVisible() || !tab->IsContextTab())
                    continue;
                ++shown;
                EXPECT_EQ(tab->GetContextCaption(), opened->windowTitle());
            }
            EXPECT_GT(shown, 0) << "the kind shows contextual tabs";
        }
    }
    Exit();
}

