#include "cloud/engine/CloudHttpControlResults.h"
#include "cloud/engine/CloudHttpThread.h"
#include "cloud/engine/CloudMessageManager.h"
#include "cloud/engine/CloudSettings.h"
#include "platform/base/CurlHttpClient.h"
#include "platform/modules/PluginBase.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsManager.h"
#include "providers/simfeed/KelvoraOnLineProvider.h"
#include "providers/simfeed/SimCatalogue.h"
#include "providers/simfeed/SimFeedOptions.h"
#include "tests/support/FakeAppMediator.h"

#include "CloudDemoAccount.h"
#include "CloudFakes.h"
#include "LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;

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
    KelvoraOnLineProvider kelvora;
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
