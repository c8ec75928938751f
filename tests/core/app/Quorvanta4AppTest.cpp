/*
 * Drives Quorvanta4App through its start and exit with a test factory, settings, styles and
 * popups, and checks the steps from the events that TakePluginEvents drains. Covered are the order
 * of the start and exit steps, what a start that fails halfway still undoes, the hand-over of a
 * file from a second start to a running instance through HandOverChannel, the theme export of
 * extended mode, the saved log buffer, the log files and their failures, and the removal of
 * half-written temporary files at start. MakeApp copies the fixture's shared objects into the
 * setup, so a test that replaces the factory, settings or styles must do it before MakeApp.
 */
#include "core/app/AppCommandIds.h"
#include "core/app/HandOverChannel.h"
#include "core/app/HandOverMessage.h"
#include "core/app/Quorvanta4App.h"
#include "core/mediator/AppMediator.h"
#include "platform/base/AppPaths.h"
#include "platform/base/Log.h"
#include "platform/base/LogBuffer.h"
#include "platform/modules/PluginBase.h"
#include "platform/ui/RegisteredMessages.h"
#include "platform/ui/StringTable.h"
#include "tests/core/app/FakeApplicationStyles.h"
#include "tests/core/engine/PluginFolder.h"
#include "tests/core/mediator/TestFactory.h"
#include "tests/support/TempHome.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
QString MessageName()
{
    // Built from the path of the running executable, so the first instance and the second start
    // within this test process arrive at the same name.
    return Quorvanta4App::BuildRunAssocFileMessageName(QCoreApplication::applicationFilePath());
}

// The events that tell the order of the start and the exit, without the module libraries'.
QStringList OrderEvents(const QStringList& events)
{
    // Keeps the remaining events in their order; e.g. {A, Settings:AddGroup(x), B} gives {A, B}.
    QStringList kept;
    for (const QString& event : events)
        if (!event.startsWith(QStringLiteral("Settings:AddGroup")))
            kept.append(event);
    return kept;
}
}

class Quorvanta4AppTest : public ::testing::Test
{
protected:
    // Resets the consumers, puts the one provider plugin in the plugin folder and drains the
    // events raised so far, so a test sees only the events of its own steps.
    Quorvanta4AppTest()
    {
        TestApplication::Ensure();
        TestConsumers::Instance().Reset();
        folder.Add(QStringLiteral("Providers"), QStringLiteral("provider_good"));
        TakePluginEvents();
    }
    // The app is destroyed before the drain, so that its teardown events are taken here and do not
    // open the next test's list.
    ~Quorvanta4AppTest() override
    {
        app.reset();
        TakePluginEvents();
    }

    // Replaces any app made before, destroying it; the cloud module is made anew each time the
    // mediator asks for one, and the app takes the command line arguments as given.
    Quorvanta4App& MakeApp(const QStringList& arguments = {})
    {
        Quorvanta4AppSetup setup;
        setup.mediator.factory = factory;
        setup.mediator.settings = settings;
        setup.mediator.makeCloudModule = [] { return std::make_shared<FakeCloudModule>(); };
        setup.mediator.popups = popups;
        setup.styles = styles;
        app = std::make_unique<Quorvanta4App>(std::move(setup), arguments);
        return *app;
    }

    // Returns an empty string when the log cannot be opened, so the contains checks on it then
    // fail instead of throwing.
    QString LogText() const
    {
        QFile file(QDir(AppPaths::AppDataFolder()).filePath(QStringLiteral("Log.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TempHome home;
    PluginFolder folder;
    ScopedFakeDialogs dialogs;
    std::shared_ptr<TestFactory> factory = std::make_shared<TestFactory>();
    std::shared_ptr<FakeMediatorSettings> settings = std::make_shared<FakeMediatorSettings>();
    std::shared_ptr<FakeApplicationStyles> styles = std::make_shared<FakeApplicationStyles>();
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
    std::unique_ptr<Quorvanta4App> app;
};

TEST_F(Quorvanta4AppTest, TheStartAndTheExitRunTheirStepsInOrder)
{
    // A window file on the command line, so the parser's open is followed by the session start and
    // then by the chart module's open of that file.
    MakeApp({QStringLiteral("/d/wykres.q4c")});
    ASSERT_TRUE(app->InitInstance());
    EXPECT_TRUE(app->IsStarted());
    EXPECT_EQ(OrderEvents(TakePluginEvents()),
              (QStringList{QStringLiteral("Factory:CreateConsumerManager"),
                           QStringLiteral("Styles:EnableFontConversion(1)"),
                           QStringLiteral("Styles:LoadStyles(Styles,1)"),
                           QStringLiteral("Styles:LoadStyles(Styles,0)"),
                           QStringLiteral("Settings:CreateGlobalSettings"),
                           QStringLiteral("Cloud:made"),
                           QStringLiteral("Testowy Dostawca:Accept(Testowy Dostawca)"),
                           QStringLiteral("OrdersSheet:made"),
                           QStringLiteral("Settings:SetDefaultProviderName(Testowy Dostawca)"),
                           QStringLiteral("Settings:ApplyTimeSourceProvider"),
                           QStringLiteral("Parser:ParseOptions"),
                           QStringLiteral("Styles:LoadApplicationThemes"),
                           QStringLiteral("Styles:MakeAllRelatedStylesAsOwn"),
                           QStringLiteral("Factory:CreatePulpitFrame"),
                           QStringLiteral("Frame:LoadFrame"),
                           QStringLiteral("Frame:ShowFrame"),
                           QStringLiteral("Parser:OpenCommandLineFile"),
                           // A window file waits for the session's panels.
                           QStringLiteral("Frame:StartSession"),
                           QStringLiteral("Chart:Open(/d/wykres.q4c)"),
                           QStringLiteral("Updater:UpdateHidden")}));
    // The mediator's main frame is the app's pulpit frame once the start has run.
    EXPECT_EQ(AppMediator::Instance()->GetMainFrame(), app->GetPulpitFrame());

    // At exit the styles are copied and saved before the global settings go, the provider is
    // stopped and then shut down, and the update question comes last.
    app->ExitInstance();
    EXPECT_EQ(OrderEvents(TakePluginEvents()),
              (QStringList{QStringLiteral("Styles:CopyRelatedStylesToOwn"), QStringLiteral("Styles:SaveStyles(Styles,1)"),
                           QStringLiteral("Settings:ReleaseGlobalSettings"), QStringLiteral("Testowy Dostawca:StopWork"),
                           QStringLiteral("Testowy Dostawca:ShutDown"), QStringLiteral("Styles:Release"),
                           QStringLiteral("Updater:AskToUpdate")}));
    // The exit clears the mediator both where the app reaches it and where the plugins reach it.
    EXPECT_EQ(AppMediator::Instance(), nullptr);
    EXPECT_EQ(PluginBase::GetAppMediator(), nullptr);
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("| Quorvanta4App::Quorvanta4App (99) | START QUORVANTA")));
    EXPECT_TRUE(log.contains(QStringLiteral("STOP QUORVANTA")));
}

TEST_F(Quorvanta4AppTest, AStartThatStopsSavesNoStylesEndsThePlugInsItLoadedAndStillOffersTheUpdate)
{
    // Each case breaks a single step of the start; providerLoaded tells whether that step comes
    // after the provider was loaded.
    const struct
    {
        const char* what;
        std::function<void()> prepare;
        // Whether a provider was loaded, to be stopped before the mediator goes.
        bool providerLoaded;
    } cases[] = {
        {"no provider", [this] { QFile::remove(folder.Path(QStringLiteral("Providers"), QStringLiteral("provider_good.so"))); },
         false},
        {"global settings", [this] { settings->createAnswer = false; }, false},
        {"options", [this] { factory->parser->parseAnswer = false; }, true},
        {"themes", [this] { styles->themesLoad = false; }, true},
        {"no frame", [this] { factory->makesFrame = false; }, true},
        {"frame window", [this] { factory->loadFrameAnswer = false; }, true},
    };
    for (const auto& testCase : cases)
    {
        // Fresh objects for every case, so a false answer set by an earlier case does not carry
        // into this one; the provider library removed by the first case is put back.
        factory = std::make_shared<TestFactory>();
        settings = std::make_shared<FakeMediatorSettings>();
        styles = std::make_shared<FakeApplicationStyles>();
        if (!QFile::exists(folder.Path(QStringLiteral("Providers"), QStringLiteral("provider_good.so"))))
            folder.Add(QStringLiteral("Providers"), QStringLiteral("provider_good"));
        testCase.prepare();
        MakeApp();
        EXPECT_FALSE(app->InitInstance()) << testCase.what;
        EXPECT_FALSE(app->IsStarted()) << testCase.what;
        // ExitInstance runs after every failed start, and the events it raises are checked
        // together with the start's.
        app->ExitInstance();
        app.reset();
        const QStringList events = TakePluginEvents();
        EXPECT_FALSE(events.contains(QStringLiteral("Styles:SaveStyles(Styles,1)"))) << testCase.what;
        EXPECT_FALSE(events.contains(QStringLiteral("Styles:CopyRelatedStylesToOwn"))) << testCase.what;
        EXPECT_FALSE(events.contains(QStringLiteral("Frame:StartSession"))) << testCase.what;
        EXPECT_TRUE(events.contains(QStringLiteral("Updater:AskToUpdate"))) << testCase.what;
        // Either the cloud module was never made, or its HTTP thread was released: a made module
        // is never left running.
        EXPECT_TRUE(events.contains(QStringLiteral("Cloud:ReleaseHttpThread")) ||
                    !events.contains(QStringLiteral("Cloud:made")))
            << testCase.what;
        if (testCase.providerLoaded)
        {
            // Stopped, then shut down, before the mediator goes.
            const qsizetype stopped = events.indexOf(QStringLiteral("Testowy Dostawca:StopWork"));
            const qsizetype shutDown = events.indexOf(QStringLiteral("Testowy Dostawca:ShutDown"));
            // indexOf gives -1 for a missing event, so the check asks that the stop exists, comes
            // before the shut-down, and that the shut-down comes before the settings are released;
            // a missing release gives -1 and fails it.
            EXPECT_TRUE(stopped >= 0 && stopped < shutDown && shutDown < events.indexOf(QStringLiteral("Settings:ReleaseGlobalSettings")))
                << testCase.what;
        }
        const QString log = LogText();
        // Every failed start writes an error entry (marked BŁĄD) and still writes the stop line.
        EXPECT_TRUE(log.contains(QStringLiteral("BŁĄD"))) << testCase.what;
        EXPECT_TRUE(log.contains(QStringLiteral("STOP QUORVANTA"))) << testCase.what;
    }
}

TEST_F(Quorvanta4AppTest, ASecondStartHandsItsFileToTheRunningInstanceAndEnds)
{
    // The first instance: its lock and its channel, served by this thread's event loop.
    AppRunningDetector first;
    // The detector holds the running-instance lock, so the second start sees an instance already
    // running.
    ASSERT_FALSE(first.IsAppAlreadyRunning());
    QStringList handedOver;
    HandOverChannel channel(MessageName(), RegisteredMessages::Register(MessageName()));
    ASSERT_TRUE(channel.Listen([&](std::uint32_t id, const QByteArray& bytes) {
        handedOver.append(HandOverMessage::PathFromBytes(bytes));
        // Answers false for the message id 0, so the reply tells the sender whether the message
        // was taken.
        return id != 0;
    }));

    // The second start runs whole on a thread of its own, as another process would.
    const QString relative = QStringLiteral("okna/wykres.q4c");
    std::atomic<bool> ended = false;
    bool started = true;
    std::thread second([&] {
        Quorvanta4AppSetup setup;
        setup.mediator.factory = factory;
        setup.styles = styles;
        // Only the factory and the styles are set: a start that hands its file over must stop
        // before it needs settings or popups.
        Quorvanta4App secondApp(std::move(setup), {relative});
        started = secondApp.InitInstance();
        secondApp.ExitInstance();
        ended = true;
    });
    // The channel is served by this thread's event loop, so it is pumped here until the second
    // start ends or the time runs out; then the thread is joined.
    TestApplication::ProcessEventsUntil([&] { return ended.load(); }, 10000);
    second.join();

    // The second start does not start: it hands its file over and ends without accepting a
    // provider or making a frame, yet still asks about the update.
    EXPECT_FALSE(started);
    // Made absolute: the running instance works in a folder of its own.
    EXPECT_EQ(handedOver, QStringList{QDir::current().absoluteFilePath(relative)});
    const QStringList events = TakePluginEvents();
    EXPECT_TRUE(events.contains(QStringLiteral("Updater:AskToUpdate")));
    EXPECT_FALSE(events.contains(QStringLiteral("Testowy Dostawca:Accept(Testowy Dostawca)")));
    EXPECT_FALSE(events.contains(QStringLiteral("Factory:CreatePulpitFrame")));
}

TEST_F(Quorvanta4AppTest, AHandedOverFileOpensAsADesktopFirstThenInItsModule)
{
    MakeApp();
    ASSERT_TRUE(app->InitInstance());
    TakePluginEvents();
    const std::uint32_t id = RegisteredMessages::Register(MessageName());
    // Encodes a path and decodes it again, to get the path bytes in the form the channel delivers
    // them.
    const auto bytesOf = [](const QString& path) { return HandOverMessage::Decode(HandOverMessage::Encode(MessageName(), path))->pathBytes; };

    // A window file with no panel view active: the frame is activated first, then the chart module
    // opens the file, and the call returns true.
    EXPECT_TRUE(app->HandleRunAssocFileCopyData(id, bytesOf(QStringLiteral("/d/wykres.q4c"))));
    EXPECT_EQ(TakePluginEvents(), (QStringList{QStringLiteral("Frame:ActivateFrame"), QStringLiteral("Chart:Open(/d/wykres.q4c)")}));
    EXPECT_FALSE(app->IsHandOverInProgress());

    // With a panel view active the frame stays as it is.
    QWidget view;
    // With a panel view active, a desktop file is loaded as a session without activating the
    // frame, and the call returns false.
    app->SetActivePanelView(&view);
    EXPECT_FALSE(app->HandleRunAssocFileCopyData(id, bytesOf(QStringLiteral("/d/Pulpit.q4s"))));
    EXPECT_EQ(TakePluginEvents(), QStringList{QStringLiteral("Frame:LoadSession(/d/Pulpit.q4s)")});

    // Another install's message, or no path at all, opens nothing.
    EXPECT_FALSE(app->HandleRunAssocFileCopyData(id + 1, bytesOf(QStringLiteral("/d/wykres.q4c"))));
    EXPECT_FALSE(app->HandleRunAssocFileCopyData(0, bytesOf(QStringLiteral("/d/wykres.q4c"))));
    EXPECT_FALSE(app->HandleRunAssocFileCopyData(id, QByteArray("abc")));
    EXPECT_TRUE(TakePluginEvents().isEmpty());
    // No hand-over stays in progress after a rejected message.
    EXPECT_FALSE(app->IsHandOverInProgress());
}

TEST_F(Quorvanta4AppTest, TheRunningInstanceTakesFilesFromLaterStartsThroughItsChannel)
{
    MakeApp();
    ASSERT_TRUE(app->InitInstance());
    TakePluginEvents();
    std::atomic<bool> done = false;
    bool opened = false;
    std::thread second([&] {
        // Sends from another thread as a later start would; the send returns whether the running
        // instance took the file.
        opened = HandOverChannel::Send(MessageName(), QStringLiteral("/d/tabela.q4t"));
        done = true;
    });
    // The running instance's channel answers only while this thread processes events, so they are
    // pumped until the send returns.
    TestApplication::ProcessEventsUntil([&] { return done.load(); }, 10000);
    second.join();
    EXPECT_TRUE(opened);
    // A ".q4t" file goes to the table module.
    EXPECT_TRUE(TakePluginEvents().contains(QStringLiteral("Table:Open(/d/tabela.q4t)")));
}

TEST_F(Quorvanta4AppTest, ExtendedModeKeepsRelatedStylesAndEnablesTheThemeExport)
{
    // The only argument is the option, so there is no file to open at start.
    MakeApp({QStringLiteral("--extended")});
    ASSERT_TRUE(app->InitInstance());
    EXPECT_TRUE(app->IsExtendedMode());
    const QStringList events = TakePluginEvents();
    // In extended mode the start leaves the related styles as they are instead of making them all
    // its own.
    EXPECT_FALSE(events.contains(QStringLiteral("Styles:MakeAllRelatedStylesAsOwn")));
    // The option is no file to open.
    EXPECT_FALSE(events.contains(QStringLiteral("Frame:LoadSession(--extended)")));

    // The export runs; no module has a window in a stored style, so it names them and asks
    // for no file.
    EXPECT_TRUE(app->ExecuteCommand(ID_EXPORT_THEME));
    EXPECT_TRUE(dialogs.FileDialog().Requests().empty());
    ASSERT_EQ(dialogs.MessageBox().Boxes().size(), 1u);
    EXPECT_TRUE(dialogs.MessageBox().Boxes()[0].text.startsWith(QStringLiteral("Moduły\n")));
}

TEST_F(Quorvanta4AppTest, WithoutExtendedModeTheThemeExportDoesNothing)
{
    MakeApp();
    ASSERT_TRUE(app->InitInstance());
    // The command still counts as handled (true), but without extended mode it shows no message
    // and asks for no file.
    EXPECT_TRUE(app->ExecuteCommand(ID_EXPORT_THEME));
    EXPECT_TRUE(dialogs.MessageBox().Boxes().empty());
    EXPECT_TRUE(dialogs.FileDialog().Requests().empty());
}

TEST_F(Quorvanta4AppTest, SavingTheAdditionalLogBufferTellsTheUserFirstAndWritesTheFile)
{
    MakeApp();
    ASSERT_TRUE(app->InitInstance());
    LogBuffer::AddLog(QStringLiteral("wpis dodatkowy"), QStringLiteral("Test"), QStringLiteral("Test::Run"), 1);
    EXPECT_TRUE(app->ExecuteCommand(ID_SAVE_ADDITIONAL_LOG_BUFFER));
    const QString path = QDir(AppPaths::AppDataFolder()).filePath(QStringLiteral("LogAdditionalBuffer.txt"));
    // Two message boxes in order: the notice before writing, then the path of the written file
    // with the number of entries.
    ASSERT_EQ(dialogs.MessageBox().Boxes().size(), 2u);
    EXPECT_EQ(dialogs.MessageBox().Boxes()[0].text, QStringLiteral("Zapisanie zawartości bufora logów dodatkowych"));
    EXPECT_EQ(dialogs.MessageBox().Boxes()[1].text,
              QStringLiteral("Zapisano bufor logów dodatkowych w pliku \"%1\" (wpisów: %2).").arg(path).arg(LogBuffer::EntryCount()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("wpis dodatkowy")));
}

TEST_F(Quorvanta4AppTest, TheLevelFilesStartAnewEachRunButThoseOfARunningInstanceStay)
{
    const QString dataFolder = AppPaths::AppDataFolder();
    // Each level file starts with a line left by an earlier run.
    for (const char* name : {"LogError.txt", "LogWarning.txt", "LogInfo.txt", "Log.txt"})
    {
        QFile file(QDir(dataFolder).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("z poprzedniego uruchomienia\n");
    }
    const auto errors = [&dataFolder] {
        QFile file(QDir(dataFolder).filePath(QStringLiteral("LogError.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    {
        AppRunningDetector running;
        ASSERT_FALSE(running.IsAppAlreadyRunning());
        // While the detector holds the lock, the app counts as a second instance; making it, with
        // no InitInstance, leaves the level files as they were.
        MakeApp();
        app.reset();
        EXPECT_TRUE(errors().contains(QStringLiteral("z poprzedniego uruchomienia")));
    }
    // With the lock gone, making the app alone already starts the level files anew, while Log.txt
    // keeps the earlier run's line at its start and takes the new entries after it.
    MakeApp();
    EXPECT_FALSE(errors().contains(QStringLiteral("z poprzedniego uruchomienia")));
    EXPECT_TRUE(LogText().startsWith(QStringLiteral("z poprzedniego uruchomienia\n")));
}

TEST_F(Quorvanta4AppTest, ALogThatCannotBeWrittenIsToldOnceWithoutStoppingTheStart)
{
    // A folder stands where "Log.txt" goes.
    const QString logPath = QDir(AppPaths::AppDataFolder()).filePath(QStringLiteral("Log.txt"));
    // A folder at the log's path makes opening Log.txt fail.
    ASSERT_TRUE(QDir().mkpath(logPath));
    ::testing::internal::CaptureStderr();
    MakeApp();
    const bool started = app->InitInstance();
    const QString standardError = QString::fromStdString(::testing::internal::GetCapturedStderr());
    ASSERT_TRUE(started);
    // The start goes on: the failure is told once in a popup naming the log path, and the start
    // line goes to standard error.
    ASSERT_EQ(popups->shown.size(), 1u);
    EXPECT_TRUE(popups->shown.front().text.contains(logPath));
    EXPECT_TRUE(standardError.contains(QStringLiteral("START QUORVANTA")));
    app->ExitInstance();
}

TEST_F(Quorvanta4AppTest, ALogThatStopsTakingEntriesWhileRunningIsToldOnceAndGoesOnToStandardError)
{
    MakeApp();
    ASSERT_TRUE(app->InitInstance());
    ASSERT_TRUE(popups->shown.empty());
    // "Log.txt" turns into a device that takes nothing, as a disk that has filled up.
    const QString fullLog = home.Path() + QStringLiteral("/pelny/Log.txt");
    ASSERT_TRUE(QDir().mkpath(home.Path() + QStringLiteral("/pelny")));
    // Writes to /dev/full fail as on a full disk; the link makes Log.txt lead there.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), fullLog));
    ASSERT_TRUE(Log::Init(fullLog));

    ::testing::internal::CaptureStderr();
    // The first failing write comes from another thread; the next one from this thread.
    std::thread worker([] { Log::WriteError(QStringLiteral("wpis z wątku"), QStringLiteral("Test"), QStringLiteral("Test::Watek"), 1); });
    worker.join();
    Log::WriteInfo(QStringLiteral("wpis późniejszy"), QStringLiteral("Test"), QStringLiteral("Test::Run"), 2);
    // Gives events posted to this thread's loop their turn before the popups are counted.
    QCoreApplication::processEvents();
    // A second loss in the same run is not told again.
    ASSERT_TRUE(Log::Init(fullLog));
    Log::WriteInfo(QStringLiteral("po ponownym otwarciu"), QStringLiteral("Test"), QStringLiteral("Test::Run"), 3);
    QCoreApplication::processEvents();
    const QString standardError = QString::fromStdString(::testing::internal::GetCapturedStderr());

    ASSERT_EQ(popups->shown.size(), 1u);
    EXPECT_TRUE(popups->shown.front().text.contains(fullLog));
    // Both entries, from the other thread and from this one, still reach standard error, each
    // ending its line with its text.
    EXPECT_TRUE(standardError.contains(QStringLiteral("| wpis z wątku\n")));
    EXPECT_TRUE(standardError.contains(QStringLiteral("| wpis późniejszy\n")));
    app->ExitInstance();
}

// A kill during the style save at exit, or during any other save, leaves the writer's temporary
// file; the next start removes it and nothing the program did not make.
TEST_F(Quorvanta4AppTest, TheStartRemovesTemporaryFilesOfSavesThatWereStoppedHalfWay)
{
    const QDir data(AppPaths::AppDataFolder());
    ASSERT_TRUE(data.mkpath(QStringLiteral("Styles")) && data.mkpath(QStringLiteral("Quorvanta 4")));
    const QString style = QStringLiteral("Styles/0ec1de43-3bdb-5462-b0cc-93dd8286be9e.q4style");
    // Each half-written name is a kept name with a dot and six letters after it.
    const QStringList halfWritten = {style + QStringLiteral(".QwErTy"), QStringLiteral("Quorvanta 4/current_globals.xml.AbCdEf"),
                                     QStringLiteral("MainWndPosition.state.ZxCvBn")};
    // "zdjęcie.png.Backup" also ends with a dot and six letters, yet it stays, so the removal
    // cannot go by the suffix alone.
    const QStringList kept = {style, QStringLiteral("Styles/zdjęcie.png.Backup"), QStringLiteral("Quorvanta 4/current_globals.xml")};
    for (const QString& name : halfWritten + kept)
    {
        QFile file(data.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each file holds its own name, so a kept file that reads back the same was neither
        // removed nor rewritten.
        file.write(name.toUtf8());
    }

    // The removals are logged where the log is open until the application opens its own.
    const QString logBeforeTheStart = Log::LogFilePath();
    // Making the app, without InitInstance, already removes the half-written files.
    MakeApp();
    for (const QString& name : halfWritten)
        EXPECT_FALSE(QFileInfo::exists(data.filePath(name))) << name.toStdString();
    for (const QString& name : kept)
    {
        QFile file(data.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(file.readAll(), name.toUtf8());
    }
    // With no log open before the start, the removals go to the app's own Log.txt.
    QFile log(logBeforeTheStart.isEmpty() ? data.filePath(QStringLiteral("Log.txt")) : logBeforeTheStart);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The removed file is logged with its full path in the platform's separators.
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QDir::toNativeSeparators(data.filePath(halfWritten.front()))));
}

TEST(Quorvanta4AppCommandsTest, TheApplicationsCommandsHaveTheirTexts)
{
    EXPECT_EQ(StringTable::Instance().Caption(ID_EXPORT_THEME), QStringLiteral("Eksportuj motyw"));
    // The captions come from the shared string table by command id, so the texts can be checked
    // without an app.
    EXPECT_EQ(StringTable::Instance().Caption(ID_SAVE_ADDITIONAL_LOG_BUFFER), QStringLiteral("Zapisz bufor logów"));
}
