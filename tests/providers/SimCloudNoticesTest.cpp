#include "platform/base/HttpError.h"
#include "platform/base/IHttpClient.h"
#include "platform/modules/AlertReceiver.h"
#include "platform/modules/PluginBase.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsManager.h"
#include "providers/simfeed/KelvoraOnLineProvider.h"
#include "providers/simfeed/SimCloudNotices.h"
#include "providers/simfeed/SimFeedOptions.h"
#include "tests/support/FakeAppMediator.h"
#include "tests/support/TempHome.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{
// The cloud server's count of alert changes; down, it answers nothing.
class CountingServer : public IHttpClient
{
public:
    HttpResponse Send(const HttpRequest& request, const CancelCheck&) override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_last = request;
        }
        asked.fetch_add(1);
        if (down)
            throw HttpError(QStringLiteral("Connection refused"));
        return {status.load(), QStringLiteral("<?xml version=\"1.0\"?><response><alertnotice>%1</alertnotice></response>")
                                   .arg(count.load())};
    }

    HttpRequest Last() const
    {
        const std::lock_guard lock(m_mutex);
        return m_last;
    }

    std::atomic<int> count = 0;
    std::atomic<int> status = 200;
    std::atomic<bool> down = false;
    std::atomic<int> asked = 0;

private:
    mutable std::mutex m_mutex;
    HttpRequest m_last;
};

class ModifiedReceiver : public AlertReceiver
{
public:
    void OnAlertEvent(const AlertEventGenerate&) override {}
    void OnAlertsModified() override { notices.fetch_add(1); }
    QString GetReceiverText() const override { return QString(); }

    std::atomic<int> notices = 0;
};

bool WaitUntil(const std::function<bool()>& condition)
{
    for (const auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;)
    {
        if (condition())
            return true;
        std::this_thread::sleep_for(5ms);
    }
    return condition();
}

// Waits until the server has been asked twice more, so that a round after the change has run.
bool TwoMoreRounds(const CountingServer& server)
{
    const int asked = server.asked.load();
    return WaitUntil([&] { return server.asked.load() >= asked + 2; });
}
}

TEST(SimCloudNoticesTest, ReadsTheCountOfAnAnswer)
{
    struct Case
    {
        const char* answer;
        std::optional<QString> count;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\"?><response><alertnotice>12</alertnotice></response>", QStringLiteral("12")},
        {"<response><other/><alertnotice> 3 </alertnotice></response>", QStringLiteral("3")},
        {"<response><alertnotice></alertnotice></response>", std::nullopt},
        {"<response><alertdefinition/></response>", std::nullopt},
        {"<response><alertnotice>4", std::nullopt},
        {"Serwis niedostępny", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SimCloudNotices::ReadCount(QString::fromUtf8(c.answer)), c.count) << c.answer;
}

TEST(SimCloudNoticesTest, AMovedCountIsOneNoticeAndAServerOutOfReachNone)
{
    const auto server = std::make_shared<CountingServer>();
    std::atomic<int> notices = 0;
    SimCloudNotices link(server, 5ms);
    link.Start({QStringLiteral("http://127.0.0.1:1/rest/"), QStringLiteral("jan"), QStringLiteral("tajne")},
               [&] { notices.fetch_add(1); });
    ASSERT_TRUE(TwoMoreRounds(*server));
    // The first count only says where the server stands.
    EXPECT_EQ(notices.load(), 0);
    const HttpRequest question = server->Last();
    EXPECT_EQ(question.verb, QStringLiteral("GET"));
    EXPECT_EQ(question.url, QStringLiteral("http://127.0.0.1:1/rest/alertnotice.xml"));
    EXPECT_EQ(question.user + QLatin1Char(':') + question.password, QStringLiteral("jan:tajne"));

    server->count = 1;
    ASSERT_TRUE(WaitUntil([&] { return notices.load() == 1; }));
    ASSERT_TRUE(TwoMoreRounds(*server));
    EXPECT_EQ(notices.load(), 1) << "the same count again is no change";

    // Unanswered and refused questions change nothing; the change shows once the server is back.
    server->down = true;
    server->count = 2;
    ASSERT_TRUE(TwoMoreRounds(*server));
    server->down = false;
    server->status = 401;
    ASSERT_TRUE(TwoMoreRounds(*server));
    EXPECT_EQ(notices.load(), 1);
    server->status = 200;
    ASSERT_TRUE(WaitUntil([&] { return notices.load() == 2; }));

    link.Stop();
    const int asked = server->asked.load();
    server->count = 3;
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server->asked.load(), asked);
    EXPECT_EQ(notices.load(), 2);
}

// The provider relays the server's notices to the registered receiver only, and only with a cloud
// account in its settings.
TEST(SimCloudNoticesTest, TheProviderTellsTheRegisteredReceiver)
{
    const TempHome home;
    FakeAppMediator mediator;
    PluginBase::Init(&mediator);
    {
        const auto server = std::make_shared<CountingServer>();
        auto settings = std::make_shared<SettingsManager>(KelvoraOnLineProvider::Name());
        SimFeedOptions options;
        options.cloudAddress = QStringLiteral("http://127.0.0.1:1/rest/");
        options.cloudLogin = QStringLiteral("jan");
        options.ToSettings(*settings->GetSettings(SimFeedOptions::kTreeName, true));
        KelvoraOnLineProvider provider({}, server);
        ASSERT_TRUE(provider.AcceptSettingsManager(settings));

        ModifiedReceiver first;
        ASSERT_TRUE(provider.SetAlertReceiver(&first, [] { return std::vector<CloudAlertCondition>(); }));
        ASSERT_TRUE(TwoMoreRounds(*server));
        server->count = 1;
        ASSERT_TRUE(WaitUntil([&] { return first.notices.load() == 1; }));

        ModifiedReceiver second;
        ASSERT_TRUE(provider.SetAlertReceiver(&second, [] { return std::vector<CloudAlertCondition>(); }));
        ASSERT_TRUE(TwoMoreRounds(*server));
        server->count = 2;
        ASSERT_TRUE(WaitUntil([&] { return second.notices.load() == 1; }));
        EXPECT_EQ(first.notices.load(), 1);

        ASSERT_TRUE(provider.SetAlertReceiver(nullptr, nullptr));
        const int asked = server->asked.load();
        std::this_thread::sleep_for(2 * KelvoraOnLineProvider::kCloudNoticePeriod);
        EXPECT_EQ(server->asked.load(), asked);
        provider.StopWork();
        provider.ShutDown();
    }
    PluginBase::NullifyAppMediator();
}
