/*
 * Tests the simulated quote provider Kelvora OnLine, either loaded by BLProvidersManager from the
 * build's Providers folder or built directly around a clock function. The fixture points AppPaths
 * at the build's bin folder, opens a log in a temporary home and sets the feed's start variable to
 * the session morning, then restores the caller's value in its destructor. The small receivers
 * record quotes and alert events in atomics and signal a ThreadEvent, because the provider calls
 * them from its feed thread while the test thread waits. Each test polls with short sleeps and
 * bounded retries, then stops work, removes its receivers and shuts the provider down, in that
 * order.
 */
#include "core/engine/BLProvidersManager.h"
#include "platform/base/AppPaths.h"
#include "platform/base/Log.h"
#include "platform/base/ThreadEvent.h"
#include "platform/modules/AlertEventGenerate.h"
#include "platform/modules/AlertReceiver.h"
#include "platform/modules/CurrentState.h"
#include "platform/modules/IQuotesReceiver.h"
#include "platform/modules/PluginBase.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/SeriesIds.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsManager.h"
#include "providers/simfeed/KelvoraOnLineProvider.h"
#include "providers/simfeed/SimClock.h"
#include "providers/simfeed/SimFeedOptions.h"
#include "tests/support/FakeAppMediator.h"
#include "tests/support/SimSessionClock.h"
#include "tests/support/TempHome.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTimeZone>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <gtest/gtest.h>

namespace
{
class FirstQuote : public IQuotesReceiver
{
public:
    void OnQuote(const Asset& asset, const CurrentState& state) override
    {
        // The post-increment is atomic, so only the call that sees zero stores the price and sets
        // the event, even if two calls race; every later call only adds to the count.
        if (quotes++ == 0)
        {
            price = state.GetDouble(SeriesIds::kPrice);
            arrived.Set();
        }
    }

    std::atomic<int> quotes = 0;
    // A plain double, read by the test only after arrived has been set.
    double price = 0.0;
    ThreadEvent arrived;
};

class LatestPrice : public IQuotesReceiver
{
public:
    // Overwritten on every quote, so the test can poll until it turns nonzero.
    void OnQuote(const Asset&, const CurrentState& state) override { price.store(state.GetDouble(SeriesIds::kPrice)); }

    std::atomic<double> price = 0.0;
};

class CountingAlertReceiver : public AlertReceiver
{
public:
    void OnAlertEvent(const AlertEventGenerate& event) override
    {
        // Both values are stored before Set, so a thread woken by arrived reads this event's id
        // and time.
        alertId.store(event.alertId);
        time.store(event.time);
        events.fetch_add(1);
        arrived.Set();
    }
    void OnAlertsModified() override {}
    QString GetReceiverText() const override { return QString(); }

    std::atomic<int> events = 0;
    std::atomic<std::int32_t> alertId = 0;
    // The latest event's moment, a UTC day count.
    std::atomic<double> time = 0.0;
    ThreadEvent arrived;
};

// The executable folder of the build: "Providers" holds the real plug-in. The plug-in's feed
// runs on the clock the environment names, set here to a session morning whatever the machine's
// clock or the caller's environment says.
class KelvoraOnLineProviderTest : public ::testing::Test
{
protected:
    // The caller's value is captured in the initializer, before the body overwrites it; a null
    // array means the variable was unset, and the destructor then unsets it again.
    KelvoraOnLineProviderTest() : m_callersStart(qgetenv(SimClock::kStartVariable))
    {
        AppPaths::SetExecutableFolder(TestPaths::BinFolder());
        Log::Init(QDir(home.Path()).filePath(QStringLiteral("Log.txt")));
        qputenv(SimClock::kStartVariable, SessionMorning().toString(Qt::ISODate).toLatin1());
    }
    ~KelvoraOnLineProviderTest() override
    {
        if (m_callersStart.isNull())
            qunsetenv(SimClock::kStartVariable);
        else
            qputenv(SimClock::kStartVariable, m_callersStart);
        // The log is closed in the body, before the member home is destroyed along with its
        // folder.
        Log::Close();
        AppPaths::SetExecutableFolder(QString());
    }

    QString LogText() const
    {
        QFile file(QDir(home.Path()).filePath(QStringLiteral("Log.txt")));
        // Gives empty text when the log cannot be opened, so every contains check against it then
        // fails.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TempHome home;

private:
    const QByteArray m_callersStart;
};
}

TEST_F(KelvoraOnLineProviderTest, LoadsFromTheProvidersFolderAndTicksOnItsOwnThread)
{
    BLProvidersManager manager;
    ASSERT_TRUE(manager.Load());
    // The lower-case name finds a provider whose name is "Kelvora OnLine", so the lookup ignores
    // case for this name.
    ProviderBase* provider = manager.FindProvider(QStringLiteral("kelvora online"));
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->GetName(), QStringLiteral("Kelvora OnLine"));
    EXPECT_TRUE(provider->IsRunning());
    EXPECT_TRUE(provider->HasNotifyPane());
    EXPECT_TRUE(LogText().contains(QStringLiteral("Wczytano dostawcę danych Kelvora OnLine")));

    const std::vector<Asset> assets = provider->GetAllAssets();
    // At least 40 instruments across at least 3 markets, each owned by this provider.
    ASSERT_GE(assets.size(), 40u);
    QSet<QString> markets;
    for (const Asset& asset : assets)
    {
        EXPECT_EQ(asset.GetProvider(), provider);
        markets.insert(asset.GetMarket());
    }
    EXPECT_GE(markets.size(), 3);
    EXPECT_FALSE(provider->GetAssetSeries(assets.front()).empty());
    // An asset named NIEMA, which the feed does not hold, yields an empty series rather than an
    // error.
    EXPECT_TRUE(provider->GetAssetSeries(Asset(provider, {}, QStringLiteral("NIEMA"), {}, {})).empty());

    // A receiver gets the instrument's state at once, also while the session is closed.
    FirstQuote receiver;
    for (const Asset& asset : assets)
        ASSERT_TRUE(provider->AddQuotesReceiver(&receiver, asset));
    ASSERT_TRUE(receiver.arrived.WaitFor(std::chrono::seconds(5)));
    EXPECT_GT(receiver.price, 0.0);
    // The session trades: the feed's thread ticks.
    NDateTime last;
    // Up to 100 polls of 50 ms, about 5 seconds, until the feed reports a last trade time.
    for (int wait = 0; wait < 100 && !provider->GetLastTime(last); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(last.IsValid());
    EXPECT_TRUE(provider->GetSessionStateText().isEmpty());

    provider->StopWork();
    EXPECT_FALSE(provider->IsRunning());
    // Counted after StopWork: removing the receivers afterwards must not deliver a single further
    // quote.
    const int quotes = receiver.quotes.load();
    for (const Asset& asset : assets)
        EXPECT_TRUE(provider->RemoveQuotesReceiver(&receiver, asset));
    EXPECT_EQ(receiver.quotes.load(), quotes);
    manager.ShutDown();
    // After ShutDown, a new receiver is refused.
    EXPECT_FALSE(provider->AddQuotesReceiver(&receiver, assets.front()));
}

// Two cloud alerts on either side of the price the provider's first evaluation sees: the next
// move of the price crosses one of them, and the provider pushes its event, at the moment of its
// market's clock (which keeps the market in a session), not the machine's.
TEST_F(KelvoraOnLineProviderTest, PushesTheEventsOfTheUsersCloudAlertsToTheRegisteredReceiver)
{
    // Built directly with the session clock, not loaded, and given no settings manager, so it runs
    // on its default options.
    KelvoraOnLineProvider kelvora(SessionClock());
    ASSERT_TRUE(kelvora.AcceptSettingsManager(nullptr));
    ProviderBase* provider = &kelvora;
    const Asset asset = provider->GetAllAssets().front();
    LatestPrice quotes;
    ASSERT_TRUE(provider->AddQuotesReceiver(&quotes, asset));
    // Up to 200 polls of 50 ms, about 10 seconds, for the first nonzero price.
    for (int wait = 0; wait < 200 && quotes.price.load() == 0.0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_GT(quotes.price.load(), 0.0);

    std::once_flag levelTaken;
    std::atomic<double> level = 0.0;
    CountingAlertReceiver receiver;
    // The callback may run more than once; call_once fixes the level to the first price it sees,
    // so alert 7 fills only its first side condition and alert 8 only its second, both at that
    // same level, and any later move of the price crosses one of them.
    ASSERT_TRUE(provider->SetAlertReceiver(&receiver, [&] {
        std::call_once(levelTaken, [&] { level.store(quotes.price.load()); });
        const CloudAlertSideCondition above{true, 1, 0, level.load()};
        const CloudAlertSideCondition below{true, 1, 1, level.load()};
        return std::vector<CloudAlertCondition>{{7, asset.GetIsin(), false, above, {}}, {8, asset.GetIsin(), false, {}, below}};
    }));
    // The price crosses a level within seconds; a machine busy with other work runs the market slower.
    ASSERT_TRUE(receiver.arrived.WaitFor(std::chrono::seconds(90)));
    // Which alert fires depends on which way the price moves first.
    EXPECT_TRUE(receiver.alertId.load() == 7 || receiver.alertId.load() == 8);
    // The day count is turned back into a date-time, marked as UTC, and must lie within 120
    // seconds of SessionMorning, showing the event was stamped by the provider's clock.
    QDateTime eventTime = NDateTime::FromDayCount(receiver.time.load()).ToQDateTime();
    eventTime.setTimeZone(QTimeZone::utc());
    EXPECT_LT(std::abs(eventTime.secsTo(SessionMorning())), 120) << eventTime.toString(Qt::ISODate).toStdString();

    // Passing nullptr unregisters the receiver; the 600 ms that follow must bring no further
    // event.
    ASSERT_TRUE(provider->SetAlertReceiver(nullptr, nullptr));
    const int events = receiver.events.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(receiver.events.load(), events);
    EXPECT_TRUE(provider->RemoveQuotesReceiver(&quotes, asset));
    provider->StopWork();
    provider->ShutDown();
    // After ShutDown, registering a receiver fails.
    EXPECT_FALSE(provider->SetAlertReceiver(&receiver, nullptr));
}

TEST_F(KelvoraOnLineProviderTest, TakesItsRateAndSeedFromItsSettingsStore)
{
    // Saved under the provider's name before loading, so the plug-in the manager loads reads these
    // values.
    SettingsManager store(QStringLiteral("Kelvora OnLine"));
    Settings& feed = *store.GetSettings(SimFeedOptions::kTreeName, false);
    feed[QStringLiteral("Seed")] = QStringLiteral("77");
    feed[QStringLiteral("TickIntervalMs")] = QStringLiteral("5");   // below the shortest interval
    feed[QStringLiteral("TicksPerStep")] = QStringLiteral("many");
    ASSERT_TRUE(store.Save(SimFeedOptions::kTreeName));

    BLProvidersManager manager;
    manager.Load();
    ASSERT_NE(manager.FindProvider(QStringLiteral("Kelvora OnLine")), nullptr);
    const QString log = LogText();
    // Seed 77 is taken as given, the 5 ms interval is raised to 10, and "many" falls back to 8;
    // each rejected value is also logged together with the value used in its place.
    EXPECT_TRUE(log.contains(QStringLiteral("ziarno 77, 10 ms, 8 tików na krok"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("TickIntervalMs = \"5\" (przyjęto 10)")));
    EXPECT_TRUE(log.contains(QStringLiteral("TicksPerStep = \"many\" (przyjęto 8)")));
}

// The plug-in reaches the application through the same plug-in base as the program: it logs
// through the mediator the program gave, and reports its last quote time while it is the
// application's time source.
TEST_F(KelvoraOnLineProviderTest, ReachesTheApplicationThroughTheMediator)
{
    FakeAppMediator mediator;
    // Init comes before the manager loads, so the plug-in's log lines reach the fake mediator;
    // NullifyAppMediator runs only after the inner scope has destroyed the manager.
    PluginBase::Init(&mediator);
    {
        BLProvidersManager manager;
        manager.Load();
        ProviderBase* provider = manager.FindProvider(QStringLiteral("Kelvora OnLine"));
        ASSERT_NE(provider, nullptr);
        // The mediator keeps lines in the form LEVEL|provider|text, so this filter keeps only this
        // provider's INFO lines.
        const QStringList info = mediator.Lines().filter(QStringLiteral("INFO|Kelvora OnLine|"));
        EXPECT_EQ(info.filter(QStringLiteral("Notowania symulowane:")).size(), 1) << info.join(QLatin1Char('\n')).toStdString();
        // Without a cloud account in its settings the provider leaves the cloud link off, and says so.
        EXPECT_EQ(info.filter(QStringLiteral("Łącze z Chmurą wyłączone: ustawienia dostawcy nie podają adresu serwera Chmury.")).size(), 1);

        // true makes the provider the time source; the test then polls until at least one report
        // has arrived from it.
        provider->NotifyLastTimeChanged(true);
        for (int wait = 0; wait < 100 && mediator.lastQuoteTimeReports.load() == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_GT(mediator.lastQuoteTimeReports.load(), 0);
        EXPECT_EQ(mediator.lastQuoteTimeProvider.load(), provider);

        // Once it is no longer the time source and has stopped, 300 ms must pass with no new
        // report.
        provider->NotifyLastTimeChanged(false);
        provider->StopWork();
        const int reports = mediator.lastQuoteTimeReports.load();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(mediator.lastQuoteTimeReports.load(), reports);
        manager.ShutDown();
    }
    PluginBase::NullifyAppMediator();
}

// Outside the session hours the market stands still: a receiver gets the instrument's state and
// no trade, and the provider tells the status bar the session is closed.
TEST_F(KelvoraOnLineProviderTest, SaysTheSessionIsClosedOutsideItsHours)
{
    FakeAppMediator mediator;
    PluginBase::Init(&mediator);
    {
        // A Saturday at noon, fixed through the clock lambda, lies outside the weekday 9:00–17:00
        // hours the description names.
        const NDateTime saturday(QDateTime(QDate(2026, 12, 12), QTime(12, 0)));
        KelvoraOnLineProvider provider([saturday] { return saturday; });
        ASSERT_TRUE(provider.AcceptSettingsManager(nullptr));
        provider.NotifyLastTimeChanged(true);
        FirstQuote quotes;
        ASSERT_TRUE(provider.AddQuotesReceiver(&quotes, provider.GetAllAssets().front()));
        ASSERT_TRUE(quotes.arrived.WaitFor(std::chrono::seconds(5)));
        for (int wait = 0; wait < 100 && mediator.lastQuoteTimeReports.load() == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_GT(mediator.lastQuoteTimeReports.load(), 0);
        EXPECT_EQ(provider.GetSessionStateText(), QStringLiteral("Sesja zamknięta"));
        EXPECT_TRUE(provider.GetDescription().endsWith(QStringLiteral("sesje w dni robocze 9:00–17:00")));
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        // Only the initial state arrived during the wait, so the count stays at 1.
        EXPECT_EQ(quotes.quotes.load(), 1) << "no trade";
        NDateTime last;
        // With no trade made, there is no last time to report.
        EXPECT_FALSE(provider.GetLastTime(last));
        EXPECT_TRUE(provider.RemoveQuotesReceiver(&quotes, provider.GetAllAssets().front()));
        provider.StopWork();
        provider.ShutDown();
    }
    PluginBase::NullifyAppMediator();
}

TEST(SimFeedOptionsTest, RoundTripThroughASettingsTree)
{
    SimFeedOptions options;
    options.seed = 123456;
    options.tickInterval = std::chrono::milliseconds(40);
    options.ticksPerStep = 25;
    // A zero must survive the round trip and is not replaced by a default.
    options.statisticsEverySteps = 0;
    options.cloudAddress = QStringLiteral("https://chmura.test/rest/");
    options.cloudLogin = QStringLiteral("jan");
    options.cloudPassword = QStringLiteral("tajne hasło");
    Settings node;
    options.ToSettings(node);
    // The password is kept enciphered.
    EXPECT_FALSE(node[QStringLiteral("CloudPassword")].ToString().isEmpty());
    EXPECT_FALSE(node[QStringLiteral("CloudPassword")].ToString().contains(QStringLiteral("tajne")));
    QStringList problems;
    // Reading the tree back reproduces every field, the deciphered password included, and records
    // no problems.
    EXPECT_EQ(SimFeedOptions::FromSettings(node, &problems), options);
    EXPECT_TRUE(problems.isEmpty());
    // An invalid variable yields the default options, and the defaults carry no cloud account.
    EXPECT_EQ(SimFeedOptions::FromSettings(Settings::InvalidVariable()), SimFeedOptions());
    EXPECT_FALSE(SimFeedOptions().HasCloudAccount());
}
