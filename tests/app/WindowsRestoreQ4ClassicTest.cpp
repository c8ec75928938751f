// A restart gives back the screen's module windows as the user left them: each window's
// stacking place, state, rectangle and instrument, the session statistics and the linked data
// included, and the next save keeps them so.

#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/multidata/MultiDataWindow.h"
#include "platform/modules/DetailsCons.h"
#include "platform/modules/ISessionStatisticsModule.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/MultiDataConsumer.h"
#include "platform/modules/OffersConsumer.h"
#include "platform/modules/ProviderBase.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"

#include <QSet>

#include <functional>

namespace
{
struct WindowState
{
    QString title;
    QRect normal;
    Qt::WindowStates state;
    QString instrument;

    bool operator==(const WindowState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const WindowState& window)
{
    return out << window.title.toStdString() << " " << window.normal.x() << "," << window.normal.y() << " "
               << window.normal.width() << "x" << window.normal.height() << " state " << window.state.toInt() << " "
               << window.instrument.toStdString();
}

class WindowsRestoreQ4ClassicTest : public ClassicAppFixture
{
protected:
    PanelView* View() const { return qobject_cast<PanelView*>(Mediator().GetActivePanelView()); }

    // The windows of the screen, topmost first, as a restart must give them back.
    std::vector<WindowState> Windows() const
    {
        std::vector<WindowState> windows;
        PanelView* view = View();
        if (!view)
            return windows;
        for (ModuleWndBase* window : view->GetModuleWindows())
            if (PanelView::IsOpen(*window))
                windows.push_back({window->windowTitle(), view->NormalRect(*window),
                                   window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized),
                                   window->GetWindowInstrument().GetShortName()});
        return windows;
    }

    // Opens a window in the screen and gives it once it is there.
    ModuleWndBase* Open(const std::function<bool()>& open) const
    {
        PanelView* view = View();
        QSet<ModuleWndBase*> before;
        for (ModuleWndBase* window : view->GetModuleWindows())
            before.insert(window);
        if (!open())
            return nullptr;
        ModuleWndBase* opened = nullptr;
        TestApplication::ProcessEventsUntil([&] {
            for (ModuleWndBase* window : view->GetModuleWindows())
                if (!before.contains(window) && !window->isHidden())
                    opened = window;
            return opened != nullptr;
        });
        return opened;
    }

    // Waits until the screen's windows are as expected; generous, as a loaded machine may take a
    // while to lay the statistics out and hand the linked data its feed.
    bool WindowsBecome(const std::function<bool(const std::vector<WindowState>&)>& expected) const
    {
        return TestApplication::ProcessEventsUntil([&] { return expected(Windows()); }, 60000);
    }
};
}

TEST_F(WindowsRestoreQ4ClassicTest, StatisticsAndLinkedDataInTheMiddleOfTheStackingComeBackAsTheyWere)
{
    ASSERT_TRUE(Start());
    PanelView* view = View();
    ASSERT_NE(view, nullptr);
    ConsumerManager& consumers = *Mediator().GetConsumerManager();
    const std::vector<Asset> assets = Mediator().GetDefaultProvider()->GetAllAssets();
    ASSERT_GE(assets.size(), 3u);
    const Asset first = assets[0];
    const Asset second = assets[1];
    const Asset third = assets[2];
    ISessionStatisticsModule* statistics = Mediator().GetSessionStatisticsInterface();
    ASSERT_NE(statistics, nullptr);

    ModuleWndBase* details = Open([&] { return consumers.GetDetailsConsumer()->ShowDetailsDlg(view, &third, 0); });
    ModuleWndBase* linked = Open([&] { return consumers.GetMultiDataConsumer()->ShowNewMultiDataWindow(view); });
    ModuleWndBase* summary = Open([&] {
        statistics->ToggleWindow();
        return true;
    });
    ModuleWndBase* offers = Open([&] { return consumers.GetOffersConsumer()->ShowNewOffersDlg(view, &first, 0); });
    ASSERT_TRUE(details && linked && summary && offers);

    // The linked data goes over to another instrument, the statistics is maximised, the offers
    // are moved, and the stacking is offers, statistics, linked data, details from the top. The
    // windows under the linked data show other instruments: a restore that activates them as
    // they open must not move it.
    ASSERT_NE(qobject_cast<MultiDataWindow*>(linked), nullptr);
    linked->ForceActivate();
    // The frame takes the window as the active one, on its instrument, once the main window is
    // active; on a loaded machine that comes later, and would undo a choice made before it.
    ASSERT_TRUE(TestApplication::ProcessEventsUntil(
        [&] { return linked->isActiveWindow() && Mediator().GetActiveModuleWnd() == linked; }, 60000));
    Mediator().SetActiveAsset(std::make_shared<Asset>(second));
    ASSERT_TRUE(TestApplication::ProcessEventsUntil(
        [&] { return linked->GetWindowInstrument().GetShortName() == second.GetShortName(); }, 60000));
    view->ToggleMaximized(*summary);
    offers->move(offers->pos() + QPoint(40, 30));
    for (ModuleWndBase* window : {details, linked, summary, offers})
        window->raise();
    ASSERT_TRUE(WindowsBecome([&](const std::vector<WindowState>& windows) {
        return windows.size() == 4 && windows[0].title == offers->windowTitle() && windows[1].state == Qt::WindowMaximized &&
               windows[2].instrument == second.GetShortName();
    })) << ::testing::PrintToString(Windows());
    const std::vector<WindowState> before = Windows();

    // Twice: the first restart restores, the second shows that the save after it kept it all.
    for (int restart = 1; restart <= 2; ++restart)
    {
        Exit();
        ASSERT_TRUE(Start());
        WindowsBecome([&](const std::vector<WindowState>& windows) { return windows == before; });
        EXPECT_EQ(Windows(), before) << "restart " << restart;
    }
    Exit();
}
