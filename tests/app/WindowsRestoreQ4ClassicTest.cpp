// A restart gives back the screen's module windows as the user left them: each window's
// stacking place, state, rectangle and instrument, the session statistics and the linked data
// included, and the next save keeps them so.

#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/multidata/MultiDataWindow.h"
#include "platform/base/AppPaths.h"
#include "platform/base/Rect.h"
#include "platform/modules/DetailsCons.h"
#include "platform/modules/IGenericModule.h"
#include "platform/modules/ISessionStatisticsModule.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/MultiDataConsumer.h"
#include "platform/modules/OffersConsumer.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/TableConsumer.h"
#include "platform/settings/Settings.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/engine/DesktopFormat.h"
#include "workspace/ui/ModuleWindowFrame.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <QDir>
#include <QSet>

#include <algorithm>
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
    // The windows of the screen, topmost first, as a restart must give them back.
    std::vector<WindowState> Windows() const
    {
        std::vector<WindowState> windows;
        PanelView* view = ActivePanel();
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
        PanelView* view = ActivePanel();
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

    // The screen has its final size once the main window is shown and active.
    bool ScreenReady() const
    {
        return TestApplication::ProcessEventsUntil(
            [&] {
                const PanelView* view = ActivePanel();
                return view && view->isVisible() && Frame().isActiveWindow();
            },
            60000);
    }
};
}

TEST_F(WindowsRestoreQ4ClassicTest, StatisticsAndLinkedDataInTheMiddleOfTheStackingComeBackAsTheyWere)
{
    ASSERT_TRUE(Start());
    PanelView* view = ActivePanel();
    ASSERT_NE(view, nullptr);
    ConsumerManager& consumers = *Mediator().GetConsumerManager();
    const std::vector<Asset> assets = Mediator().GetDefaultProvider()->GetAllAssets();
    ASSERT_GE(assets.size(), 3u);
    const Asset first = assets[0];
    const Asset second = assets[1];
    const Asset third = assets[2];
    ISessionStatisticsModule* statistics = Mediator().GetSessionStatisticsInterface();
    ASSERT_NE(statistics, nullptr);
    // The screen takes its final size first, so that every window opens wholly inside it.
    ASSERT_TRUE(ScreenReady());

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

// Windows left past the screen's edge, as on a larger screen, come back wholly inside it: moved
// in, and shrunk only when larger than the screen. The statistics keep the width they fit their
// content with; the next save keeps the corrected rectangles.
TEST_F(WindowsRestoreQ4ClassicTest, WindowsLeftPastTheEdgeComeBackInsideTheScreen)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(ScreenReady());
    PanelView* view = ActivePanel();
    ASSERT_NE(view, nullptr);
    ConsumerManager& consumers = *Mediator().GetConsumerManager();
    const Asset asset = Mediator().GetDefaultProvider()->GetAllAssets().front();
    ISessionStatisticsModule* statistics = Mediator().GetSessionStatisticsInterface();
    ModuleWndBase* summary = Open([&] {
        statistics->ToggleWindow();
        return true;
    });
    ModuleWndBase* details = Open([&] { return consumers.GetDetailsConsumer()->ShowDetailsDlg(view, &asset, 0); });
    ModuleWndBase* offers = Open([&] { return consumers.GetOffersConsumer()->ShowNewOffersDlg(view, &asset, 0); });
    ASSERT_TRUE(summary && details && offers);

    const ModuleWindowPlacement placement = ModuleWindowFrame::Placement(*view);
    const QRect screen = view->rect();
    const QSize summarySize = summary->size();
    const QSize detailsSize = details->size();
    // The statistics past the right edge, the details past the bottom-right corner, the offers
    // wider than the screen.
    summary->move(screen.width() - summarySize.width() / 3, 40);
    details->move(screen.width() - 60, screen.height() - 50);
    offers->setGeometry(-30, 60, screen.width() + 200, 200);
    ASSERT_FALSE(screen.contains(placement.OuterOf(summary->geometry())));

    std::vector<WindowState> first;
    for (int restart = 1; restart <= 2; ++restart)
    {
        SCOPED_TRACE(restart);
        Exit();
        ASSERT_TRUE(Start());
        ASSERT_TRUE(ScreenReady());
        WindowsBecome([&](const std::vector<WindowState>& windows) {
            return windows.size() == 3 && std::all_of(windows.begin(), windows.end(), [&](const WindowState& window) {
                       return screen.contains(placement.OuterOf(window.normal));
                   });
        });
        view = ActivePanel();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->rect(), screen);
        const std::vector<WindowState> windows = Windows();
        ASSERT_EQ(windows.size(), 3u);
        for (const WindowState& window : windows)
        {
            const QRect outer = placement.OuterOf(window.normal);
            EXPECT_TRUE(screen.contains(outer)) << window;
            if (window.normal.size() == summarySize || window.normal.size() == detailsSize)
                EXPECT_EQ(outer.right(), screen.right()) << window << ": moved in just so far";
            else
                EXPECT_EQ(outer.width(), screen.width()) << window << ": shrunk to the screen";
        }
        EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                                [&](const WindowState& window) { return window.normal.size() == summarySize; }),
                  1);
        EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                                [&](const WindowState& window) { return window.normal.size() == detailsSize; }),
                  1);
        if (restart == 1)
            first = windows;
        else
            EXPECT_EQ(windows, first);
    }
    Exit();
}

// "Otwórz okno" with a statistics file saved past the screen's edge brings the window back
// inside the screen, whether it was open or closed.
TEST_F(WindowsRestoreQ4ClassicTest, AStatisticsWindowOpenedFromAFileSavedPastTheEdgeLiesInsideTheScreen)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(ScreenReady());
    PanelView* view = ActivePanel();
    ASSERT_NE(view, nullptr);
    ISessionStatisticsModule* statistics = Mediator().GetSessionStatisticsInterface();
    IGenericModule* module = Mediator().GetModuleByName(QStringLiteral("SessionStatistics"));
    ASSERT_NE(module, nullptr);
    ModuleWndBase* summary = Open([&] {
        statistics->ToggleWindow();
        return true;
    });
    ASSERT_NE(summary, nullptr);
    const ModuleWindowPlacement placement = ModuleWindowFrame::Placement(*view);
    const QRect screen = view->rect();
    const QSize size = summary->size();
    summary->move(screen.width() - size.width() / 3, 40);
    const QString path = QDir(home.Path()).filePath(QStringLiteral("statystyka.q4SS"));
    ASSERT_TRUE(module->SaveWindowToFile(summary, path, 0, false));

    for (const bool closedFirst : {false, true})
    {
        SCOPED_TRACE(closedFirst ? "closed first" : "open");
        summary->move(10, 10);
        if (closedFirst)
            statistics->ToggleWindow();
        ASSERT_TRUE(module->OpenWindowFromFile(view, path, false));
        TestApplication::ProcessEventsUntil(
            [&] { return statistics->IsWindowVisible() && screen.contains(placement.OuterOf(summary->geometry())); },
            60000);
        EXPECT_TRUE(statistics->IsWindowVisible());
        const QRect outer = placement.OuterOf(summary->geometry());
        EXPECT_TRUE(screen.contains(outer));
        EXPECT_EQ(outer.right(), screen.right());
        EXPECT_EQ(summary->y(), 40);
        EXPECT_EQ(summary->size(), size);
    }
    Exit();
}

// Windows stored smaller than they come back, at the screen's right and bottom edges (the
// statistics below the smallest size a drag leaves them, a quote table below its minimum size),
// lie wholly inside the screen after a restart at that smallest size, moved in just so far; the
// next save keeps them so.
TEST_F(WindowsRestoreQ4ClassicTest, WindowsStoredSmallerThanTheyComeBackAtTheEdgesLieInsideTheScreen)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(ScreenReady());
    PanelView* view = ActivePanel();
    ASSERT_NE(view, nullptr);
    ISessionStatisticsModule* statistics = Mediator().GetSessionStatisticsInterface();
    ModuleWndBase* summary = Open([&] {
        statistics->ToggleWindow();
        return true;
    });
    ModuleWndBase* table = Open([&] { return Mediator().GetConsumerManager()->GetTableConsumer()->ShowNewTable(view); });
    ASSERT_TRUE(summary && table && summary->GetModule() && table->GetModule());
    ASSERT_TRUE(table->minimumSize().isValid() && !table->minimumSize().isEmpty());
    const ModuleWindowPlacement placement = ModuleWindowFrame::Placement(*view);
    const QRect screen = view->rect();
    struct Case
    {
        QString module;
        QSize stored;
        QSize expected;
    };
    const Case cases[] = {{summary->GetModule()->GetModuleName(), summary->SmallestClientSize() - QSize(44, 16),
                           summary->SmallestClientSize()},
                          {table->GetModule()->GetModuleName(), table->minimumSize() - QSize(50, 30), table->minimumSize()}};
    Exit();

    // The session's screen file puts each window's frame flush with the screen's bottom-right
    // corner at the smaller size.
    const QString panelFile = QDir(AppPaths::AppDataFolder()).filePath(QStringLiteral("LastSession/Ekran 1.q4s"));
    ::Settings panel;
    ASSERT_TRUE(panel.LoadFromFile(panelFile, DesktopFormat::kPanelRoot));
    int edited = 0;
    SettingsIterator entries = panel.IteratorUnnamed(1);
    while (entries.Iterate())
    {
        ::Settings& entry = entries.Node();
        for (const Case& item : cases)
        {
            if (entry[DesktopFormat::kModuleName].ToString() != item.module)
                continue;
            QRect outer = placement.OuterOf(QRect(QPoint(), item.stored));
            outer.moveBottomRight(screen.bottomRight());
            entry[DesktopFormat::kRect] = Rect::FromQRect(placement.ClientOf(outer));
            ++edited;
        }
    }
    ASSERT_EQ(edited, 2);
    ASSERT_TRUE(panel.SaveToFile(panelFile, DesktopFormat::kPanelRoot));

    std::vector<WindowState> first;
    for (int restart = 1; restart <= 2; ++restart)
    {
        SCOPED_TRACE(restart);
        ASSERT_TRUE(Start());
        ASSERT_TRUE(ScreenReady());
        const auto settled = [&](const std::vector<WindowState>& windows) {
            return windows.size() == 2 && std::all_of(windows.begin(), windows.end(), [&](const WindowState& window) {
                       return std::any_of(std::begin(cases), std::end(cases), [&](const Case& item) {
                           return window.normal.size() == item.expected;
                       }) && screen.contains(placement.OuterOf(window.normal));
                   });
        };
        WindowsBecome(settled);
        view = ActivePanel();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->rect(), screen);
        const std::vector<WindowState> windows = Windows();
        EXPECT_TRUE(settled(windows)) << ::testing::PrintToString(windows);
        for (const WindowState& window : windows)
            EXPECT_EQ(placement.OuterOf(window.normal).bottomRight(), screen.bottomRight()) << window;
        if (restart == 1)
            first = windows;
        else
            EXPECT_EQ(windows, first);
        Exit();
    }
}
