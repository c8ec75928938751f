// The module and its window: making and toggling the window, the panes, the feed that follows
// the window's show and hide steps, and the window files.

#include "SessionStatisticsFakes.h"

#include "platform/settings/Settings.h"
#include "sessionstats/engine/SessionStatisticsModule.h"
#include "tests/support/GuiTestApplication.h"
#include "tests/support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// Fixture that joins a module to a fake mediator and a fake alert module, with a factory that
// keeps every window it builds so a test can inspect the newest one through Window().
class SessionStatisticsModuleTest : public testing::Test
{
protected:
    // The mediator must point at the fake alert module before any values are published. The
    // factory is set here so that ToggleWindow builds FakeStatisticsWindow objects that this
    // fixture records.
    void SetUp() override
    {
        mediator.alerts = &alerts;
        module.SetWindowFactory(Factory());
    }

    // Each window gets the value of createResult at the time it is made, so a test makes creation
    // fail by clearing that field before toggling. The closure captures this, so the fixture has
    // to outlive any window the module creates through it.
    SessionStatisticsModule::WindowFactory Factory()
    {
        return [this](SessionStatisticsModule& owner) {
            auto window = std::make_shared<FakeStatisticsWindow>(owner);
            window->createResult = createResult;
            windows.push_back(window);
            return window;
        };
    }

    // Refers to the window made last; a test must have made one first, by a toggle or by opening a
    // file, because back() on an empty vector is undefined.
    FakeStatisticsWindow& Window() { return *windows.back(); }
    // A fresh module here starts at revision zero and each published pass raises it, so any
    // positive revision means the worker handled at least one set of statistics.
    bool Processed() { return module.GetDisplayData().revision > 0; }
    // Puts test files under the fixture's temporary home directory.
    QString PathOf(const QString& name) const { return QDir(home.Path()).filePath(name); }

    TempHome home;
    FakeSessionStatisticsMediator mediator;
    StatisticsProvider provider;
    FakeAlertModule alerts;
    bool createResult = true;
    // Shared ownership keeps each fake alive for inspection even after the module has dropped its
    // window, as it does after OnWindowDestroyed.
    std::vector<std::shared_ptr<FakeStatisticsWindow>> windows;
    // Declared last, so it is built after the mediator it takes and destroyed before the fakes and
    // the windows vector that the factory closure refers to.
    SessionStatisticsModule module{mediator};
};

// Long enough for a running worker to take statistics, so a paused one is seen not to.
constexpr auto kQuiet = std::chrono::milliseconds(100);
}

TEST_F(SessionStatisticsModuleTest, NamesItsFilesAndExports)
{
    EXPECT_EQ(module.GetModuleName(), QStringLiteral("SessionStatistics"));
    EXPECT_EQ(module.GetFileExtension(), QStringLiteral(".q4SS"));
    EXPECT_TRUE(module.GetFileFilter().isEmpty());
    EXPECT_EQ(module.GetQ5ModuleName(), QStringLiteral("SessionStatistics"));
    EXPECT_EQ(module.GetQ5FileExtension(), QStringLiteral(".q5SS"));
    EXPECT_TRUE(module.IsTopPaneVisible());
    EXPECT_TRUE(module.IsBottomPaneVisible());
}

// The address of a local char serves as the main window pointer; the test only compares it with
// the parent the fake window receives.
TEST_F(SessionStatisticsModuleTest, ToggleMakesTheWindowUnderTheMainWindowThenHidesIt)
{
    char mainWindow = 0;
    mediator.mainWindow = reinterpret_cast<QWidget*>(&mainWindow);

    // The first toggle builds the window through the factory and shows it under the mediator's
    // main window.
    module.ToggleWindow();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(Window().parent, mediator.mainWindow);
    EXPECT_EQ(module.GetWindow(), Window().Widget());
    EXPECT_TRUE(module.IsWindowVisible());

    // The second toggle only hides the window it already has, which is why the count of made
    // windows stays at one.
    module.ToggleWindow();
    EXPECT_EQ(windows.size(), 1u);
    EXPECT_FALSE(module.IsWindowVisible());
}

TEST_F(SessionStatisticsModuleTest, AWindowThatCannotBeMadeIsLoggedAndLeavesNothing)
{
    // The test runs twice, once with no factory and once with a factory whose windows fail to
    // create. Each run ends with no window and one logged error, which gives the two identical
    // lines checked below.
    for (bool withFactory : {false, true})
    {
        createResult = false;
        // A null factory removes the fixture's factory; the toggle must still end in the same
        // logged failure.
        module.SetWindowFactory(withFactory ? Factory() : nullptr);

        module.ToggleWindow();

        EXPECT_EQ(module.GetWindow(), nullptr) << withFactory;
        EXPECT_FALSE(module.IsWindowVisible());
        EXPECT_FALSE(module.SetNewStatistics(MakeStatistics(1))) << "no worker is left";
    }
    // Each error line has three fields separated by '|', and the second field names the method
    // that failed.
    EXPECT_EQ(mediator.Errors(),
              QStringList(2, QStringLiteral("Quorvanta 4|SessionStatisticsModule::EnsureWindow|"
                                            "Statystyka Sesji: nie udało sie utworzyć okna statystyk sesji")));
}

// Without a window, the pane toggles only flip flags. Once the window exists, each toggle is
// forwarded as a Show call with the new state and then FitToContent(-1), so the window refits
// after every single change.
TEST_F(SessionStatisticsModuleTest, PanesFlipTheirFlagsAndTheWindowFollows)
{
    module.ToggleTopPane();
    module.ToggleBottomPane();
    EXPECT_FALSE(module.IsTopPaneVisible());
    EXPECT_FALSE(module.IsBottomPaneVisible());

    // The expected list begins with the pane calls, so making the window recorded nothing in the
    // fake.
    module.ToggleWindow();
    module.ToggleTopPane();
    module.ToggleBottomPane();

    EXPECT_TRUE(module.IsTopPaneVisible());
    EXPECT_TRUE(module.IsBottomPaneVisible());
    EXPECT_EQ(Window().calls, QStringList({"ShowTopPane(1)", "FitToContent(-1)", "ShowBottomPane(1)",
                                           "FitToContent(-1)"}));
}

TEST_F(SessionStatisticsModuleTest, ViewFlagsShowTheirPartsAndRestoringDefaultsSetsAllFive)
{
    using M = ISessionStatisticsModule;
    module.ToggleWindow();
    // Clearing the list drops whatever creation recorded, so only the toggles' calls are compared.
    Window().calls.clear();
    // All five flags start set. Flag 0 drives the top pane, flag 1 the bottom pane, and flags 2 to
    // 4 drive ShowBarItem(0 to 2). Every change is followed by its own FitToContent(-1).
    for (int flag = 0; flag < M::kViewFlagCount; ++flag)
    {
        ASSERT_TRUE(module.IsViewFlagSet(flag)) << flag;
        module.ToggleViewFlag(flag);
        EXPECT_FALSE(module.IsViewFlagSet(flag)) << flag;
    }
    EXPECT_FALSE(module.IsTopPaneVisible());
    EXPECT_FALSE(module.IsBottomPaneVisible());
    EXPECT_EQ(Window().calls,
              QStringList({"ShowTopPane(0)", "FitToContent(-1)", "ShowBottomPane(0)", "FitToContent(-1)",
                           "ShowBarItem(0,0)", "FitToContent(-1)", "ShowBarItem(1,0)", "FitToContent(-1)",
                           "ShowBarItem(2,0)", "FitToContent(-1)"}));
    // Outside the five nothing is set and nothing changes.
    for (int flag : {-1, M::kViewFlagCount})
    {
        // An index of -1 or kViewFlagCount is out of range: the toggle is ignored and
        // IsViewFlagSet reports false.
        module.ToggleViewFlag(flag);
        EXPECT_FALSE(module.IsViewFlagSet(flag)) << flag;
    }

    // A style of the user's own stays: the ribbon theme comes again after every settings save.
    module.UpdateStyle(StyleBase::kOwnStyleId);
    Window().calls.clear();
    // The restore turns every flag back on. It shows all five parts and fits only once at the end,
    // giving the six calls compared, whereas single toggles fit after each change.
    module.RestoreDefaults();
    for (int flag = 0; flag < M::kViewFlagCount; ++flag)
        EXPECT_TRUE(module.IsViewFlagSet(flag)) << flag;
    EXPECT_EQ(module.StyleId(false), StyleBase::kOwnStyleId);
    EXPECT_EQ(Window().calls.mid(0, 6), QStringList({"ShowTopPane(1)", "ShowBottomPane(1)", "ShowBarItem(0,1)",
                                                     "ShowBarItem(1,1)", "ShowBarItem(2,1)", "FitToContent(-1)"}));

    // And through a theme that loads: the user's choice is no theme's to take.
    module.FindWindowStyle(0);
    EXPECT_EQ(module.StyleId(false), StyleBase::kOwnStyleId);

    // Without a window the flags are kept for the next one.
    SessionStatisticsModule windowless(mediator);
    windowless.ToggleViewFlag(M::TurnoverItemFlag);
    windowless.RestoreDefaults();
    EXPECT_TRUE(windowless.IsViewFlagSet(M::TurnoverItemFlag));
}

TEST_F(SessionStatisticsModuleTest, WithoutARunningProviderTheShownWindowGetsNothing)
{
    module.ToggleWindow();

    // mediator.provider is unset, so showing the window registers nothing.
    EXPECT_EQ(provider.Registrations(), 0);
    // Accepted for the worker, which stays paused.
    EXPECT_TRUE(module.SetNewStatistics(MakeStatistics(1)));
    // kQuiet gives a running worker time to publish, so a revision still at zero shows the worker
    // is paused.
    std::this_thread::sleep_for(kQuiet);
    EXPECT_FALSE(Processed());
}

TEST_F(SessionStatisticsModuleTest, TheFeedRunsWhileTheWindowIsShown)
{
    // The provider is set before the show, so the show registers the feed.
    mediator.provider = &provider;
    module.ToggleWindow();
    ASSERT_TRUE(provider.IsRegistered());

    // The delivery runs on another thread, as a real provider's would, and that thread is joined
    // first; WaitUntil then polls until the worker publishes.
    std::thread([this] { provider.Deliver(MakeStatistics(1, {QStringLiteral("PKO")})); }).join();
    ASSERT_TRUE(WaitUntil([this] { return Processed(); }));

    // Hiding unregisters the feed, so Deliver reports that no one took the statistics.
    module.ToggleWindow();
    EXPECT_FALSE(provider.IsRegistered());
    EXPECT_FALSE(provider.Deliver(MakeStatistics(2)));
    // Statistics that still come are kept for the next show.
    EXPECT_TRUE(module.SetNewStatistics(MakeStatistics(3, {QStringLiteral("KGHM")})));
    std::this_thread::sleep_for(kQuiet);
    // The revision stays at 1, so the statistics kept while hidden were not processed.
    EXPECT_EQ(module.GetDisplayData().revision, 1u);

    // Showing again registers the feed and resumes the worker, which publishes the kept statistics
    // as revision 2.
    module.ToggleWindow();
    EXPECT_TRUE(provider.IsRegistered());
    ASSERT_TRUE(WaitUntil([this] { return module.GetDisplayData().revision == 2; }));
    // highest[0].Slot(0) holds the first name given to MakeStatistics, so it tells which
    // statistics were published last.
    EXPECT_EQ(module.GetDisplayData().highest[0].Slot(0).AssetName(), QStringLiteral("KGHM"));
}

TEST_F(SessionStatisticsModuleTest, RepeatedShowsRegisterOnceAndOneHideStopsTheFeed)
{
    mediator.provider = &provider;
    module.ToggleWindow();
    // Showing a window that is already shown must not register a second time.
    Window().Show();
    Window().Show();
    EXPECT_EQ(provider.Registrations(), 1);

    // One Hide is enough to unregister despite the two extra Shows, so shows are not counted.
    Window().Hide();

    EXPECT_FALSE(provider.IsRegistered());
    // The statistics are still accepted, but the stopped worker never processes them.
    EXPECT_TRUE(module.SetNewStatistics(MakeStatistics(1)));
    std::this_thread::sleep_for(kQuiet);
    EXPECT_FALSE(Processed());
}

TEST_F(SessionStatisticsModuleTest, ADestroyedWindowTakesItsWorkerAlongAndAToggleMakesBothAgain)
{
    mediator.provider = &provider;
    module.ToggleWindow();

    // Destroying the window also unregisters the feed and drops the worker, so new statistics are
    // refused.
    module.OnWindowDestroyed();

    EXPECT_EQ(module.GetWindow(), nullptr);
    EXPECT_FALSE(provider.IsRegistered());
    EXPECT_FALSE(module.SetNewStatistics(MakeStatistics(1)));

    // The next toggle builds a second window and a new worker, which processes a fresh delivery.
    module.ToggleWindow();
    EXPECT_EQ(windows.size(), 2u);
    EXPECT_TRUE(module.IsWindowVisible());
    ASSERT_TRUE(provider.IsRegistered());
    std::thread([this] { provider.Deliver(MakeStatistics(2)); }).join();
    EXPECT_TRUE(WaitUntil([this] { return Processed(); }));
}

TEST_F(SessionStatisticsModuleTest, ShutdownEndsTheFeedForGood)
{
    mediator.provider = &provider;
    module.ToggleWindow();

    // After Shutdown the feed is unregistered and the module refuses statistics.
    module.Shutdown();

    EXPECT_FALSE(provider.IsRegistered());
    EXPECT_FALSE(module.SetNewStatistics(MakeStatistics(1)));
}

TEST_F(SessionStatisticsModuleTest, AWindowFileKeepsThePanesAndTheWindowsState)
{
    module.ToggleWindow();
    module.ToggleTopPane();
    // Turns the transactions item off so the file shows one view flag at 0 while the others stay
    // at 1.
    module.ToggleViewFlag(ISessionStatisticsModule::TransactionsItemFlag);
    // activeTab stands for the window's own state, which the window writes under its own section
    // of the file.
    Window().activeTab = 3;
    const QString path = PathOf(QStringLiteral("stats.q4SS"));

    ASSERT_TRUE(module.SaveWindowToFile(Window().Widget(), path, 1, true));

    Settings saved;
    // The root element must be named SessionStatistics. Pane and view flags are stored as 0 or 1
    // integers under keys ending in Visible, and the window's state is stored under ManWindow.
    ASSERT_TRUE(saved.LoadFromFile(path, QStringLiteral("SessionStatistics")));
    EXPECT_EQ(saved["TopPaneVisible"].ToInt(), 0);
    EXPECT_EQ(saved["BottomPaneVisible"].ToInt(), 1);
    EXPECT_EQ(saved["ChangesItemVisible"].ToInt(), 1);
    EXPECT_EQ(saved["TransactionsItemVisible"].ToInt(), 0);
    EXPECT_EQ(saved["ManWindow"]["ActiveTab"].ToInt(), 3);

    // A separate module with its own mediator reads the file back. It takes the flags from the
    // file and builds its window through the fixture factory, so that window is added to the same
    // windows vector. The window is made under the given parent and records only
    // UnSerializeState(1).
    FakeSessionStatisticsMediator otherMediator;
    SessionStatisticsModule other(otherMediator);
    other.SetWindowFactory(Factory());
    char parent = 0;
    ASSERT_TRUE(other.OpenWindowFromFile(reinterpret_cast<QWidget*>(&parent), path, true));

    EXPECT_FALSE(other.IsTopPaneVisible());
    EXPECT_TRUE(other.IsBottomPaneVisible());
    EXPECT_FALSE(other.IsViewFlagSet(ISessionStatisticsModule::TransactionsItemFlag));
    // Flags that were never turned off in the saved module come back set.
    EXPECT_TRUE(other.IsViewFlagSet(ISessionStatisticsModule::TurnoverItemFlag));
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(Window().parent, reinterpret_cast<QWidget*>(&parent));
    EXPECT_EQ(Window().activeTab, 3);
    EXPECT_EQ(Window().calls, QStringList({"UnSerializeState(1)"}));
}

TEST_F(SessionStatisticsModuleTest, OnlyTheModulesWindowIsSaved)
{
    const QString path = PathOf(QStringLiteral("stats.q4SS"));
    char other = 0;
    // With no window, even a null widget is refused. After toggling, a foreign widget or a null
    // one is still refused in both formats, and no file is created.
    EXPECT_FALSE(module.SaveWindowToFile(nullptr, path, 1, false));
    module.ToggleWindow();

    EXPECT_FALSE(module.SaveWindowToFile(reinterpret_cast<QWidget*>(&other), path, 1, false));
    EXPECT_FALSE(module.SaveWindowToQ5Format(reinterpret_cast<QWidget*>(&other), path, 1, 0));
    EXPECT_FALSE(module.SaveWindowToFile(nullptr, path, 1, false));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SessionStatisticsModuleTest, AFailedSaveIsReportedAndLogged)
{
    module.ToggleWindow();
    // A plain file named "file" stands where a directory is needed, so "file/stats.q4SS" cannot be
    // created.
    QFile blocker(PathOf(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // The failed save returns false and logs one error that names SaveWindowToFile.
    EXPECT_FALSE(module.SaveWindowToFile(Window().Widget(), PathOf(QStringLiteral("file/stats.q4SS")), 1, false));

    EXPECT_EQ(mediator.Errors(), QStringList(QStringLiteral("Quorvanta 4|SessionStatisticsModule::SaveWindowToFile|"
                                                            "Statystyka Sesji: nie udało sie zapisać ustawień "
                                                            "statystyk sesji do pliku")));
}

TEST_F(SessionStatisticsModuleTest, AFileWithoutTheWindowsStateMakesNoWindow)
{
    // The tree holds only the two pane flags and no window section, and it is saved under the
    // SessionStatistics root.
    Settings tree;
    tree["TopPaneVisible"] = std::int32_t(0);
    tree["BottomPaneVisible"] = std::int32_t(0);
    const QString path = PathOf(QStringLiteral("panes.q4SS"));
    ASSERT_TRUE(tree.SaveToFile(path, QStringLiteral("SessionStatistics")));

    // Opening succeeds and applies the flags, even with a null parent. Because the file has no
    // window state, the factory is never called and GetWindow stays null.
    ASSERT_TRUE(module.OpenWindowFromFile(nullptr, path, false));

    EXPECT_FALSE(module.IsTopPaneVisible());
    EXPECT_FALSE(module.IsBottomPaneVisible());
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(module.GetWindow(), nullptr);
}

TEST_F(SessionStatisticsModuleTest, AnUnreadableFileIsLoggedAndChangesNothing)
{
    // The top pane is turned off first, so a partly applied file would show up as the flag coming
    // back on.
    module.ToggleTopPane();
    const QString path = PathOf(QStringLiteral("broken.q4SS"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This text is not a complete document, and its root is <Settings>, not the
    // <SessionStatistics> the reader asks for.
    file.write("<Settings><n k=\"TopPaneVisible\" v=\"1\">");
    file.close();

    // The file with the wrong root and the missing file both fail. The flag stays off and no
    // window is made.
    for (const QString& unreadable : {path, PathOf(QStringLiteral("missing.q4SS"))})
        EXPECT_FALSE(module.OpenWindowFromFile(nullptr, unreadable, false)) << unreadable.toStdString();

    EXPECT_FALSE(module.IsTopPaneVisible());
    EXPECT_TRUE(windows.empty());
    // Each line names the file and what kept it from loading.
    const QString prefix = QStringLiteral("Quorvanta 4|SessionStatisticsModule::OpenWindowFromFile|"
                                          "Statystyka Sesji: nie udało sie wczytać ustawień statystyk sesji z pliku \"%1\": ");
    // Each logged error is the prefix filled with the path, followed by the reader's own reason.
    ASSERT_EQ(mediator.Errors().size(), 2);
    EXPECT_EQ(mediator.Errors()[0],
              prefix.arg(path) + QStringLiteral("Plik ustawień %1 ma element główny <Settings> zamiast <SessionStatistics>.").arg(path));
    EXPECT_EQ(mediator.Errors()[1], prefix.arg(PathOf(QStringLiteral("missing.q4SS"))) + QStringLiteral("nie ma takiego pliku"));
}

TEST_F(SessionStatisticsModuleTest, TheExportWritesThePanesAndTheMainWindow)
{
    module.ToggleWindow();
    module.ToggleBottomPane();
    Window().activeTab = 2;
    const QString path = PathOf(QStringLiteral("stats.q5SS"));

    // The export writes the keys TopPane and BottomPane and a MainWindow section, unlike the
    // native file's TopPaneVisible keys and ManWindow section.
    ASSERT_TRUE(module.SaveWindowToQ5Format(Window().Widget(), path, 0, 0));

    Settings exported;
    ASSERT_TRUE(exported.LoadFromFile(path, QStringLiteral("SessionStatistics")));
    EXPECT_EQ(exported["TopPane"].ToInt(), 1);
    EXPECT_EQ(exported["BottomPane"].ToInt(), 0);
    EXPECT_EQ(exported["MainWindow"]["ActiveTab"].ToInt(), 2);
}

// The worker, started paused by a window shown without a provider, takes what waits when the
// provider comes and the window is shown again.
TEST_F(SessionStatisticsModuleTest, StatisticsAfterASessionChangeOutliveTheReset)
{
    // No provider is set, so the shown window's worker starts paused and queues what it receives.
    module.ToggleWindow();
    module.SetNewStatistics(MakeStatistics(1, {QStringLiteral("OLD")}));
    module.OnSessionChange();
    module.SetNewStatistics(MakeStatistics(2, {QStringLiteral("NEW")}));

    mediator.provider = &provider;
    // With the provider now present, Show registers the feed and starts the worker on the queued
    // work.
    Window().Show();

    // The newest statistics, the reset, the newest statistics again.
    ASSERT_TRUE(WaitUntil([this] { return module.GetDisplayData().revision == 3; }));
    const SessionStatisticsDisplayData data = module.GetDisplayData();
    EXPECT_EQ(data.highest[0].Slot(0).AssetName(), QStringLiteral("NEW"));
    // MakeStatistics puts its marker into the increase instruments count, so 2 confirms that the
    // second set was the one published.
    EXPECT_EQ(data.overall.Data(OverallStatisticsWrapper::eIncrease)->instruments, 2u);
}

TEST_F(SessionStatisticsModuleTest, ASessionChangeDropsTheStatisticsReceivedBefore)
{
    module.ToggleWindow();
    module.SetNewStatistics(MakeStatistics(1, {QStringLiteral("OLD")}));
    // Here only one set of statistics and then a reset are queued.
    module.OnSessionChange();

    mediator.provider = &provider;
    // The reset's pass alone is published, at revision 1 with an empty asset name, so the earlier
    // statistics never appear.
    Window().Show();

    ASSERT_TRUE(WaitUntil([this] { return module.GetDisplayData().revision == 1; }));
    // The pause confirms that no second pass follows.
    std::this_thread::sleep_for(kQuiet);
    const SessionStatisticsDisplayData data = module.GetDisplayData();
    EXPECT_EQ(data.revision, 1u);
    EXPECT_TRUE(data.highest[0].Slot(0).AssetName().isEmpty());
}

// Statistics received while the worker waits for the show each make a pass after it, and each
// pass publishes the newest: an alert on the figures sees one value per statistics received.
TEST_F(SessionStatisticsModuleTest, EachStatisticsReceivedBeforeTheShowIsPublishedAfterIt)
{
    module.ToggleWindow();
    // Argument 1 of SessionStatistics reads the marker, so every pass sends that marker to the
    // fake alert module.
    module.AddArgumentUsage(AlertExprArgDesc(QStringLiteral("SessionStatistics"), 1, QStringLiteral("a"), QString()));
    for (std::uint32_t marker = 1; marker <= 3; ++marker)
        EXPECT_TRUE(module.SetNewStatistics(MakeStatistics(marker)));

    mediator.provider = &provider;
    Window().Show();

    // Three values arrive, one per queued set, and each is 3.0, the newest marker; the revision
    // ends at 3.
    ASSERT_TRUE(alerts.WaitForValues(3));
    std::this_thread::sleep_for(kQuiet);
    const std::vector<FakeAlertModule::Received> values = alerts.Values();
    ASSERT_EQ(values.size(), 3u);
    for (const FakeAlertModule::Received& value : values)
        EXPECT_EQ(value.value.Value(), 3.0);
    EXPECT_EQ(module.GetDisplayData().revision, 3u);
}

TEST_F(SessionStatisticsModuleTest, PassesWaitingForTheShowAreBoundedAndTakeTheNewest)
{
    // kMaxWaitingPasses caps how many passes can wait for the show.
    constexpr std::uint64_t kPasses = SessionStatisticsModule::kMaxWaitingPasses;
    // The test receives five more sets than that cap.
    constexpr std::uint32_t kReceived = kPasses + 5;
    module.ToggleWindow();
    for (std::uint32_t marker = 1; marker <= kReceived; ++marker)
        EXPECT_TRUE(module.SetNewStatistics(MakeStatistics(marker)));

    mediator.provider = &provider;
    Window().Show();

    // The revision stops at the cap, not at kReceived, yet the instruments count equals kReceived,
    // so the capped passes still took the newest statistics.
    ASSERT_TRUE(WaitUntil([this] { return module.GetDisplayData().revision == kPasses; }));
    std::this_thread::sleep_for(kQuiet);
    SessionStatisticsDisplayData data = module.GetDisplayData();
    EXPECT_EQ(data.revision, kPasses);
    EXPECT_EQ(data.overall.Data(OverallStatisticsWrapper::eIncrease)->instruments, kReceived);
    // Once they ran, statistics make passes again.
    EXPECT_TRUE(module.SetNewStatistics(MakeStatistics(kReceived + 1)));
    ASSERT_TRUE(WaitUntil([this] { return module.GetDisplayData().revision == kPasses + 1; }));
    data = module.GetDisplayData();
    EXPECT_EQ(data.overall.Data(OverallStatisticsWrapper::eIncrease)->instruments, kReceived + 1);
}

TEST_F(SessionStatisticsModuleTest, RepaintsReachTheWindowOnTheMainThreadOncePerWait)
{
    // A Qt application is needed for the queued repaint to reach this thread.
    GuiTestApplication::Ensure();
    module.ToggleWindow();
    module.SetNewStatistics(MakeStatistics(1));
    module.OnSessionChange();
    module.SetNewStatistics(MakeStatistics(2));
    mediator.provider = &provider;
    Window().Show();
    // Three passes while the main thread takes no events: one repaint waits for it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The loop polls for up to five seconds for revision 3, made of two sets of statistics and a
    // reset.
    while (module.GetDisplayData().revision < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(module.GetDisplayData().revision, 3u);
    // No refresh has happened yet, because the main thread has processed no events.
    EXPECT_EQ(Window().refreshes, 0);

    // Processing events delivers the queued repaint: one refresh for all three passes, showing
    // revision 3, on this thread.
    QCoreApplication::processEvents();

    EXPECT_EQ(Window().refreshes, 1);
    EXPECT_EQ(Window().refreshedRevision, 3u);
    EXPECT_EQ(Window().refreshThread, std::this_thread::get_id());
}

TEST_F(SessionStatisticsModuleTest, ValuesReachTheAlertModuleFromTheWorkerWhileOthersRead)
{
    constexpr std::uint32_t kDeliveries = 2000;
    mediator.provider = &provider;
    module.ToggleWindow();
    module.AddArgumentUsage(AlertExprArgDesc(QStringLiteral("SessionStatistics"), 1, QStringLiteral("a"), QString()));

    std::thread feed([this] {
        for (std::uint32_t marker = 1; marker <= kDeliveries; ++marker)
        {
            // Each delivery carries 12 instruments whose names cycle through seven prefixes by
            // marker % 7. After every 500th delivery a session change follows, which makes four
            // changes in all.
            provider.Deliver(MakeStatistics(marker, InstrumentNames(12, QStringLiteral("M%1-").arg(marker % 7))));
            if (marker % 500 == 0)
                provider.DeliverSessionChange();
        }
        // The final set, named LAST, lets the main thread see when the end of the feed has been
        // published.
        provider.Deliver(MakeStatistics(kDeliveries + 1, {QStringLiteral("LAST")}));
    });
    // The alert module registers and drops arguments on its own thread meanwhile.
    std::thread alertsThread([this] {
        // Argument 12 "b" is added and removed 500 times while the worker publishes.
        const AlertExprArgDesc argument(QStringLiteral("SessionStatistics"), 12, QStringLiteral("b"), QString());
        for (int i = 0; i < 500; ++i)
        {
            module.AddArgumentUsage(argument);
            module.RemoveArgumentUsage(argument);
        }
    });
    // The display data is read while the feed and alert threads are still running.
    const bool shown = WaitUntil([this] {
        return module.GetDisplayData().highest[0].Slot(0).AssetName() == QStringLiteral("LAST");
    });
    // The id is taken before join, because a joined std::thread reports a default id.
    const std::thread::id feedThread = feed.get_id();
    feed.join();
    alertsThread.join();

    ASSERT_TRUE(shown);
    // The last value equals kDeliveries + 1, the marker of the final delivery.
    ASSERT_TRUE(WaitUntil([this] {
        const std::vector<FakeAlertModule::Received> values = alerts.Values();
        return !values.empty() && values.back().value.Value() == kDeliveries + 1;
    }));
    // No value came from the test thread or the feed thread, so publishing happens on the module's
    // worker.
    for (const FakeAlertModule::Received& value : alerts.Values())
    {
        EXPECT_NE(value.thread, std::this_thread::get_id());
        EXPECT_NE(value.thread, feedThread);
    }
}

TEST_F(SessionStatisticsModuleTest, AFeedKeptForTheWholeRunOutlivesTheWindow)
{
    mediator.provider = &provider;
    // The option is set before Initialise; OnWindowShown then registers the feed before any window
    // exists.
    module.KeepFeedForWholeRun(true);
    ASSERT_TRUE(module.Initialise());
    module.OnWindowShown();
    ASSERT_TRUE(provider.IsRegistered());

    std::thread([this] { provider.Deliver(MakeStatistics(1)); }).join();
    // The toggle builds the window afterwards, and the statistics already delivered are processed.
    module.ToggleWindow();
    EXPECT_TRUE(WaitUntil([this] { return Processed(); }));

    // Hiding and destroying the window leave the feed registered once, and a later delivery still
    // raises the revision.
    Window().Hide();
    module.OnWindowDestroyed();
    EXPECT_EQ(provider.Registrations(), 1);
    EXPECT_TRUE(provider.IsRegistered());
    const std::uint64_t before = module.GetDisplayData().revision;
    std::thread([this] { provider.Deliver(MakeStatistics(2)); }).join();
    EXPECT_TRUE(WaitUntil([&] { return module.GetDisplayData().revision > before; }));
}
