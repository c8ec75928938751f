/*
 * Builds and tears down the application for one test. The constructor makes sure the test
 * application exists, points the executable folder at the build and fixes the simulated clock's
 * start. Start builds the edition's setup, keeps its settings and popups, then creates and
 * initialises the app; Exit ends it and drops the app and settings, while the popups stay. The
 * accessors reach the running program through the mediator singleton, so they hold only between
 * Start and Exit. The static helpers read and write the user's globals, cloud account and styles
 * folder around a run.
 */
#include "tests/app/ClassicAppFixture.h"

#include "app/AlertModuleEx.h"
#include "app/ClassicEditionSetup.h"
#include "app/MediatorSettingsQ4Classic.h"
#include "app/MessagePopupsQ4Classic.h"
#include "core/app/ApplicationStylesIO.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/IMainFrame.h"
#include "core/settings/GlobalSettingsQ4Classic.h"
#include "platform/base/AppPaths.h"
#include "platform/settings/Settings.h"
#include "workspace/ui/PanelView.h"
#include "platform/settings/SettingsManager.h"
#include "providers/simfeed/KelvoraOnLineProvider.h"
#include "providers/simfeed/SimClock.h"
#include "providers/simfeed/SimFeedOptions.h"
#include "tests/support/ui/TestApplication.h"
#include "tests/support/SimSessionClock.h"
#include "tests/support/TestPaths.h"
#include "workspace/ui/PulpitFrame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ClassicAppFixture::ClassicAppFixture()
{
    // Prepares the process state that Start later finds; the destructor undoes both settings
    // below.
    TestApplication::Ensure();
    // The build's own folders: "Providers" with the simulated feed, "Style" with the themes.
    AppPaths::SetExecutableFolder(TestPaths::BinFolder());
    // The feed trades whatever the hour the tests run at.
    qputenv(SimClock::kStartVariable, SessionMorning().toString(Qt::ISODate).toLatin1());
}

ClassicAppFixture::~ClassicAppFixture()
{
    // Exit dereferences m_app, so it runs only when a test left the program running.
    if (m_app)
        Exit();
    // Resets the folder and removes the clock variable so the next test begins from the
    // constructor's own settings.
    AppPaths::SetExecutableFolder(QString());
    qunsetenv(SimClock::kStartVariable);
}

bool ClassicAppFixture::Start(const QStringList& arguments)
{
    Quorvanta4AppSetup setup = MakeClassicEditionSetup();
    // The casts are taken before setup is moved into the app; dynamic_pointer_cast gives null when
    // the setup's object is of another type.
    m_settings = std::dynamic_pointer_cast<MediatorSettingsQ4Classic>(setup.mediator.settings);
    m_popups = std::dynamic_pointer_cast<MessagePopupsQ4Classic>(setup.mediator.popups);
    m_app = std::make_unique<Quorvanta4App>(std::move(setup), arguments);
    // The app is kept even when InitInstance fails, so the destructor still calls Exit for it.
    return m_app->InitInstance();
}

void ClassicAppFixture::Exit(bool closeWindowFirst)
{
    // Closing the main window first takes the user's path out; with closeWindowFirst false,
    // ExitInstance runs with the window still open.
    if (IMainFrame* frame = m_app->GetPulpitFrame(); frame && closeWindowFirst)
        frame->GetWindow()->close();
    m_app->ExitInstance();
    // m_popups is kept, so Popups stays readable after Exit; m_settings is dropped, so Settings
    // must wait for the next Start.
    m_app.reset();
    m_settings.reset();
}

AppMediator& ClassicAppFixture::Mediator() const
{
    return *AppMediator::Instance();
}

PulpitFrame& ClassicAppFixture::Frame() const
{
    // A dynamic_cast to a reference throws std::bad_cast if the main frame is not a PulpitFrame.
    return dynamic_cast<PulpitFrame&>(*Mediator().GetMainFrame());
}

PanelView* ClassicAppFixture::ActivePanel() const
{
    return qobject_cast<PanelView*>(Mediator().GetActivePanelView());
}

bool ClassicAppFixture::ExecuteCommand(std::uint32_t id) const
{
    // Targets are tried in the frame's order; the first that accepts the id ends the search, and
    // false means none took it.
    for (const std::shared_ptr<CmdTarget>& target : Frame().GetCmdTargets())
        if (target->ExecuteCommand(id))
            return true;
    return false;
}

void ClassicAppFixture::QuickenFeed() const
{
    // ASSERT_NE returns early from this void function when the default provider is not the
    // simulated feed.
    auto* feed = dynamic_cast<KelvoraOnLineProvider*>(Mediator().GetDefaultProvider());
    ASSERT_NE(feed, nullptr);
    SimFeedOptions options = feed->GetOptions();
    // Only the tick interval and ticks per step change; every other option is kept from
    // GetOptions.
    options.tickInterval = std::chrono::milliseconds(50);
    options.ticksPerStep = 200;
    ASSERT_TRUE(feed->ApplyOptions(options));
}

AlertModule& ClassicAppFixture::Alerts() const
{
    return dynamic_cast<AlertModuleEx&>(*Mediator().GetAlertModule()).Module();
}

MediatorSettingsQ4Classic& ClassicAppFixture::Settings() const
{
    return *m_settings;
}

QString ClassicAppFixture::LogText() const
{
    QFile file(QDir(AppPaths::AppDataFolder()).filePath(QStringLiteral("Log.txt")));
    // A missing or unreadable log gives an empty string rather than a failure.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString ClassicAppFixture::GlobalsPath()
{
    return GetCurrentGlobalsFilePath();
}

std::unique_ptr<::Settings> ClassicAppFixture::ReadGlobals()
{
    auto globals = std::make_unique<::Settings>();
    // A failed load is a non-fatal failure; the empty Settings is still returned.
    EXPECT_TRUE(globals->LoadFromFile(GlobalsPath(), QStringLiteral("Globals")));
    return globals;
}

void ClassicAppFixture::WriteGlobals(const std::map<QString, QString>& values)
{
    ::Settings globals;
    // Starts from an empty Settings, so the file written holds only the given keys.
    for (const auto& [key, value] : values)
        globals[key] = value;
    ASSERT_TRUE(globals.SaveToFile(GlobalsPath(), QStringLiteral("Globals")));
}

void ClassicAppFixture::WriteCloudAccount(const QString& address)
{
    SettingsManager store(QStringLiteral("Kelvora OnLine"));
    ::Settings& feed = *store.GetSettings(QStringLiteral("Feed"), false);
    feed[QStringLiteral("CloudAddress")] = address;
    feed[QStringLiteral("CloudLogin")] = QStringLiteral("jan");
    // The password goes through Settings::CryptValue before it is stored.
    feed[QStringLiteral("CloudPassword")] = ::Settings::CryptValue(QStringLiteral("tajne"));
    ASSERT_TRUE(store.Save(QStringLiteral("Feed")));
}

QString ClassicAppFixture::UserStylesFolder()
{
    return ApplicationStylesIO::UserStylesFolder();
}
