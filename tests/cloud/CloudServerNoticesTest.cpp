#include "cloud/engine/CloudAlertEventData.h"
#include "cloud/engine/CloudAnswerReader.h"
#include "cloud/engine/CloudHttpControlResults.h"
#include "cloud/engine/CloudHttpThread.h"
#include "cloud/engine/CloudMessageManager.h"
#include "cloud/engine/CloudSettings.h"
#include "platform/base/CurlHttpClient.h"
#include "platform/modules/IQuotesReceiver.h"
#include "platform/modules/NDateTime.h"
#include "platform/modules/PluginBase.h"
#include "platform/modules/SeriesIds.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsManager.h"
#include "providers/simfeed/KelvoraOnLineProvider.h"
#include "providers/simfeed/SimCatalogue.h"
#include "providers/simfeed/SimCloudNotices.h"
#include "providers/simfeed/SimFeedOptions.h"
#include "tests/support/FakeAppMediator.h"
#include "tests/support/SimSessionClock.h"

#include "CloudDemoAccount.h"
#include "CloudFakes.h"
#include "CloudLinkFixture.h"
#include "LoopbackHttpServer.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>

using namespace std::chrono_literals;

namespace
{
class LatestPrice : public IQuotesReceiver
{
public:
    void OnQuote(const Asset&, const CurrentState& state) override { price.store(state.GetDouble(SeriesIds::kPrice)); }

    std::atomic<double> price = 0.0;
};

// The same event as the program shows it; the server numbers its events itself.
bool SameShownEvent(const CloudAlertEventData& listed, const AlertEventGenerate& pushed)
{
    const CloudAlertEventData live = CloudAlertEventData::FromGeneratedEvent(pushed);
    return listed.alertId == live.alertId && listed.side == live.side && listed.time == live.time
           && listed.price == live.price;
}

LoopbackHttpServer::Request SignedIn(const QByteArray& method, const QByteArray& target, const QString& body = {})
{
    LoopbackHttpServer::Request request;
    request.method = method;
    request.target = target;
    request.body = body.toUtf8();
    request.user = QStringLiteral("jan");
    request.password = QStringLiteral("tajne");
    return request;
}

// The server's events as the program reads them, newest first.
std::vector<CloudAlertEventData> ListedEvents(CloudDemoAccount& account)
{
    const LoopbackHttpServer::Reply reply = account.Answer(SignedIn("GET", "/rest/alertevent.xml?client=1&_ts=1"));
    const std::shared_ptr<XMLElement> root = CloudAnswerReader::Parse(QString::fromUtf8(reply.body), true);
    const auto elements = root ? CloudAnswerReader::EventElements(*root) : std::nullopt;
    EXPECT_TRUE(elements) << reply.body.constData();
    std::vector<CloudAlertEventData> events;
    for (const std::shared_ptr<XMLElement>& element : elements.value_or(std::vector<std::shared_ptr<XMLElement>>()))
    {
        CloudAlertEventData event;
        EXPECT_TRUE(event.ReadFromXml(*element));
        events.push_back(event);
    }
    return events;
}

AlertEventGenerate Pushed(std::int32_t eventId, std::int32_t alertId, char side, const QDateTime& utc, float price)
{
    AlertEventGenerate event;
    event.eventId = eventId;
    event.alertId = alertId;
    event.sideLetter = side;
    event.time = NDateTime(utc).ToDayCount();
    event.price = price;
    return event;
}
}

// The program's cloud link against the project's cloud server, with the simulated market
// relaying the server's notices of changed alerts, as the program runs them.
class CloudServerNoticesTest : public ::testing::Test
{
protected:
    CloudServerNoticesTest()
    {
        PluginBase::Init(&appMediator);
        server.emplace([this](const LoopbackHttpServer::Request& request) { return account.Answer(request); });
    }

    ~CloudServerNoticesTest() override
    {
        if (manager)
            manager->ReleaseHttpThread();
        kelvora.StopWork();
        kelvora.ShutDown();
        PluginBase::NullifyAppMediator();
    }

    void Start()
    {
        ASSERT_TRUE(server->IsListening());
        auto settings = std::make_shared<SettingsManager>(KelvoraOnLineProvider::Name());
        SimFeedOptions options;
        options.cloudAddress = server->BaseUrl();
        options.cloudLogin = QStringLiteral("jan");
        options.cloudPassword = QStringLiteral("tajne");
        options.ToSettings(*settings->GetSettings(SimFeedOptions::kTreeName, true));
        ASSERT_TRUE(kelvora.AcceptSettingsManager(settings));
        mediator->provider = &kelvora;

        CurlHttpClient::Options client;
        client.connectTimeout = 2s;
        client.totalTimeout = 2s;
        CloudHttpThread::Timing timing;
        timing.userPeriod = timing.serverChangedUserPeriod = std::chrono::hours(1);
        // Ten times the market's round of questions.
        timing.modificationWait = 10 * KelvoraOnLineProvider::kCloudNoticePeriod;
        manager = std::make_unique<CloudMessageManager>(std::make_shared<CloudSettings>(server->BaseUrl()),
                                                        std::make_shared<CurlHttpClient>(client), timing);
        manager->SetMediator(mediator);
        manager->SetAlertManager(alerts);
        manager->RestartHttpThread(window);
        ASSERT_TRUE(PumpUntil([this] { return !alerts->eventLists.empty() && mediator->Receiver() != nullptr; }));
        // The market counts changes from its first answer on: a second question means it has one.
        ASSERT_TRUE(PumpUntil([this] { return NoticeQuestions() >= 2; }));
    }

    int NoticeQuestions() const
    {
        int questions = 0;
        for (const LoopbackHttpServer::Request& request : server->Requests())
            questions += CloudDemoAccount::IsNoticeRequest(request) ? 1 : 0;
        return questions;
    }

    // Until the condition holds and no change waits for its notice any more.
    bool PumpUntil(const std::function<bool()>& condition)
    {
        return Pump(*manager, *window,
                    [&] { return condition() && !manager->GetHttpThread()->IsAwaitingModificationNotice(); }, 30s);
    }

    std::optional<QString> LastListedName() const
    {
        if (alerts->alertLists.empty() || alerts->alertLists.back().empty())
            return std::nullopt;
        return alerts->alertLists.back().front()->name;
    }

    LoggedHome home;
    FakeAppMediator appMediator;
    CloudDemoAccount account{SimCatalogue::Instruments().front().isin, 10.0, QStringLiteral("Poziom 10")};
    std::optional<LoopbackHttpServer> server;
    // Lives until the provider has dropped its receivers.
    LatestPrice quotes;
    // In a session, so that its prices move.
    KelvoraOnLineProvider kelvora{SessionClock()};
    std::shared_ptr<FakeMainWindow> window = std::make_shared<FakeMainWindow>();
    std::shared_ptr<FakeCloudMediator> mediator = std::make_shared<FakeCloudMediator>();
    std::shared_ptr<FakeCloudAlertManager> alerts = std::make_shared<FakeCloudAlertManager>();
    std::unique_ptr<CloudMessageManager> manager;
};

TEST_F(CloudServerNoticesTest, AnEditAndADeletionTheServerTookAreConfirmedWithoutAnError)
{
    Start();
    ASSERT_EQ(LastListedName(), QStringLiteral("Poziom 10"));

    manager->EditAlert(QStringLiteral("<request><alertdefinition><name>Miedź</name></alertdefinition></request>"),
                       CloudDemoAccount::kAlertId);
    // Only the notice reloads the list: the edit itself does not ask for it.
    ASSERT_TRUE(PumpUntil([this] { return LastListedName() == QStringLiteral("Miedź"); }));
    EXPECT_EQ(account.AlertName(), QStringLiteral("Miedź"));
    EXPECT_EQ(mediator->ShownTexts(), QStringList{QStringLiteral("Alert został zmodyfikowany.")});

    manager->DeleteAlerts({CloudDemoAccount::kAlertId});
    ASSERT_TRUE(PumpUntil([this] { return alerts->alertLists.back().empty(); }));
    EXPECT_EQ(account.Changes(), 2);
    EXPECT_EQ(mediator->ShownTexts(), QStringList{QStringLiteral("Alert został zmodyfikowany.")});
}

TEST_F(CloudServerNoticesTest, AChangeTheServerDoesNotAnswerIsToldOnce)
{
    Start();
    const std::size_t lists = alerts->alertLists.size();
    server.reset();
    manager->EditAlert(QStringLiteral("<request><alertdefinition><name>Miedź</name></alertdefinition></request>"),
                       CloudDemoAccount::kAlertId);
    // No notice comes: the wait runs out and reloads the list, which gets no answer either.
    ASSERT_TRUE(PumpUntil([&] { return !mediator->Shown().isEmpty() && manager->GetHttpThread()->IsIdle(); }));
    ASSERT_TRUE(PumpUntilSettled(*manager, *window, [] { return true; }));
    EXPECT_EQ(mediator->ShownTexts(), QStringList{CloudHttpControlResults::ReturnCodeText(-5)});
    EXPECT_EQ(alerts->alertLists.size(), lists);
    EXPECT_EQ(account.Changes(), 0);
}

// The market's alert evaluated around the price it starts from: its first crossing is pushed to
// the program and handed to the server, and the list the program reloads after an edit shows it.
TEST_F(CloudServerNoticesTest, AnEventTheMarketPushedIsListedAgainAfterAnEdit)
{
    const QString isin = SimCatalogue::Instruments().front().isin;
    // Shared with the feed's thread, which asks for the alerts until the provider shuts down.
    struct Level
    {
        std::once_flag taken;
        std::atomic<double> price = 0.0;
    };
    const auto level = std::make_shared<Level>();
    mediator->conditions = [this, level, isin] {
        if (quotes.price.load() == 0.0)
            return std::vector<CloudAlertCondition>();
        std::call_once(level->taken, [&] { level->price.store(quotes.price.load()); });
        const CloudAlertSideCondition below{true, 1, 1, level->price.load()};
        const CloudAlertSideCondition above{true, 1, 0, level->price.load()};
        return std::vector<CloudAlertCondition>{{CloudDemoAccount::kAlertId, isin, false, below, above}};
    };
    Start();
    const std::vector<Asset> assets = kelvora.GetAllAssets();
    const auto asset = std::find_if(assets.begin(), assets.end(), [&](const Asset& a) { return a.GetIsin() == isin; });
    ASSERT_NE(asset, assets.end());
    ASSERT_TRUE(kelvora.AddQuotesReceiver(&quotes, *asset));

    // The first event pushed is the first handed over.
    ASSERT_TRUE(PumpUntil([this] { return !alerts->PushedEvents().empty() && account.EventCount() > 0; }));
    const AlertEventGenerate first = alerts->PushedEvents().front();
    const std::size_t lists = alerts->readEventLists.size();
    manager->EditAlert(QStringLiteral("<request><alertdefinition><name>Miedź</name></alertdefinition></request>"),
                       CloudDemoAccount::kAlertId);
    ASSERT_TRUE(PumpUntil([&] {
        return LastListedName() == QStringLiteral("Miedź") && alerts->readEventLists.size() > lists;
    }));
    const std::vector<CloudAlertEventData>& reloaded = alerts->readEventLists.back();
    EXPECT_TRUE(std::any_of(reloaded.begin(), reloaded.end(),
                            [&](const CloudAlertEventData& event) { return SameShownEvent(event, first); }))
        << "the event of " << first.sideLetter << " at " << first.price << " is not listed";
}

// Events cross the wire as the market hands them over and come back as the program reads the
// live ones, newest first; an event the server refuses does not hold up the next, and the ids
// go on across a new start of the program.
TEST(CloudServerEventsTest, AnEventHandedOverIsListedAsTheProgramShowsTheLiveOne)
{
    LoggedHome home;
    CloudDemoAccount account(SimCatalogue::Instruments().front().isin, 10.0, QStringLiteral("Poziom 10"));
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request& request) { return account.Answer(request); });
    ASSERT_TRUE(server.IsListening());
    const SimCloudNotices::Account login{server.BaseUrl(), QStringLiteral("jan"), QStringLiteral("tajne")};
    const int alert = CloudDemoAccount::kAlertId;
    const std::vector<AlertEventGenerate> pushed = {
        // Parts of a second go, as the program drops them.
        Pushed(7, alert, 'B', QDateTime(QDate(2026, 12, 11), QTime(10, 0, 0, 750), Qt::UTC), 48.15F),
        Pushed(8, alert + 1, 'B', QDateTime(QDate(2026, 12, 11), QTime(10, 0, 1), Qt::UTC), 1.0F),
        Pushed(9, alert, 'S', QDateTime(QDate(2040, 2, 29), QTime(23, 59, 59, 999), Qt::UTC), 0.01F),
        Pushed(10, alert, 'S', QDateTime(QDate(2026, 12, 11), QTime(17, 4, 5), Qt::UTC), 1234.5678F),
    };
    std::int32_t lastId = 0;
    {
        SimCloudNotices link(std::make_shared<CurlHttpClient>(), 1h);
        ASSERT_TRUE(link.Start(login, [] {}));
        for (const AlertEventGenerate& event : pushed)
            link.HandOver(event);
        ASSERT_TRUE(WaitUntil([&] { return account.EventCount() == 3; }, 10s));
        const std::vector<CloudAlertEventData> listed = ListedEvents(account);
        ASSERT_EQ(listed.size(), 3u);
        EXPECT_TRUE(SameShownEvent(listed[0], pushed[3]));
        EXPECT_TRUE(SameShownEvent(listed[1], pushed[2]));
        EXPECT_TRUE(SameShownEvent(listed[2], pushed[0]));
        EXPECT_EQ(listed[1].side, 1);
        EXPECT_GT(listed[2].eventId, 0);
        EXPECT_GT(listed[1].eventId, listed[2].eventId);
        EXPECT_GT(listed[0].eventId, listed[1].eventId);
        lastId = listed[0].eventId;
    }
    SimCloudNotices restarted(std::make_shared<CurlHttpClient>(), 1h);
    ASSERT_TRUE(restarted.Start(login, [] {}));
    restarted.HandOver(Pushed(1, alert, 'B', QDateTime(QDate(2026, 12, 14), QTime(9, 0), Qt::UTC), 47.0F));
    ASSERT_TRUE(WaitUntil([&] { return account.EventCount() == 4; }, 10s));
    EXPECT_GT(ListedEvents(account).front().eventId, lastId);
}

TEST(CloudServerEventsTest, TheServerKeepsTheNewestEventsOfItsAlertAndDropsThemWithIt)
{
    CloudDemoAccount account(SimCatalogue::Instruments().front().isin, 10.0, QStringLiteral("Poziom 10"));
    const QDateTime morning(QDate(2026, 12, 11), QTime(10, 0), Qt::UTC);
    const auto post = [&](const AlertEventGenerate& event) {
        return account.Answer(SignedIn("POST", "/rest/alertevent.xml", SimCloudNotices::EventRequest(event))).status;
    };
    for (int i = 0; i <= static_cast<int>(CloudDemoAccount::kMaxEvents); ++i)
        ASSERT_EQ(post(Pushed(i, CloudDemoAccount::kAlertId, 'B', morning.addSecs(i), 10.0F + i)), 201);
    std::vector<CloudAlertEventData> listed = ListedEvents(account);
    ASSERT_EQ(listed.size(), CloudDemoAccount::kMaxEvents);
    EXPECT_EQ(listed.front().time, morning.addSecs(CloudDemoAccount::kMaxEvents).toSecsSinceEpoch());
    EXPECT_EQ(listed.back().time, morning.addSecs(1).toSecsSinceEpoch()) << "the oldest goes";

    struct Case
    {
        const char* body;
        int status;
    };
    const Case refused[] = {
        {"<request><alertevent><id_alert>1</id_alert><side>88</side><instrument_price>1</instrument_price>"
         "<source_time>5</source_time></alertevent></request>", 400},
        {"<request><alertevent><id_alert>1</id_alert><side>66</side><instrument_price>x</instrument_price>"
         "<source_time>5</source_time></alertevent></request>", 400},
        {"<request><alertevent><id_alert>1</id_alert><side>66</side></alertevent></request>", 400},
        {"<request><alertdefinition/></request>", 400},
        {"<request><alertevent><id_alert>2</id_alert><side>66</side><instrument_price>1</instrument_price>"
         "<source_time>5</source_time></alertevent></request>", 404},
    };
    for (const Case& c : refused)
        EXPECT_EQ(account.Answer(SignedIn("POST", "/rest/alertevent.xml", QString::fromUtf8(c.body))).status, c.status)
            << c.body;
    EXPECT_EQ(account.EventCount(), CloudDemoAccount::kMaxEvents);

    ASSERT_EQ(account.Answer(SignedIn("DELETE", "/rest/alertdefinition/1")).status, 204);
    EXPECT_TRUE(ListedEvents(account).empty());
    EXPECT_EQ(post(Pushed(1, CloudDemoAccount::kAlertId, 'S', morning, 9.0F)), 404);
    EXPECT_TRUE(ListedEvents(account).empty());
}
