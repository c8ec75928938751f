/*
 * Tests SimCloudNotices and the provider that wires it to an AlertReceiver. In the background,
 * SimCloudNotices asks the cloud server for its count of alert changes with GET requests at the
 * period it was built with, and sends handed-over alert events with POST requests. CountingServer
 * takes the place of the HTTP client. It records requests and answers a GET with the count in an
 * XML reply. It can also refuse, return an error status, or hold a POST until cancelled. The tests
 * check that the first count read is only a baseline, that a changed count gives one notice, that
 * events go in order once started, that only the newest few wait while the server is slow, and
 * that Stop returns even then.
 */
#include "platform/base/HttpError.h"
#include "platform/base/IHttpClient.h"
#include "platform/base/Log.h"
#include "platform/modules/AlertReceiver.h"
#include "platform/modules/PluginBase.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsManager.h"
#include "providers/simfeed/KelvoraOnLineProvider.h"
#include "providers/simfeed/SimCloudNotices.h"
#include "providers/simfeed/SimFeedOptions.h"
#include "tests/support/FakeAppMediator.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{
// The cloud server's count of alert changes and its events; down, it answers nothing. While held,
// an event waits for the server's answer until it is released or given up.
class CountingServer : public IHttpClient
{
public:
    // A POST is an event and goes to TakeEvent. Any other request is a count question: it is
    // stored as the last request and counted in asked before the down check, so refused questions
    // still count as rounds.
    HttpResponse Send(const HttpRequest& request, const CancelCheck& cancelled) override
    {
        if (request.verb == QLatin1String("POST"))
            return TakeEvent(request, cancelled);
        {
            const std::lock_guard lock(m_mutex);
            m_last = request;
        }
        asked.fetch_add(1);
        if (down)
            throw HttpError(QStringLiteral("Connection refused"));
        // The body holds the current count, e.g. count 12 gives <alertnotice>12</alertnotice>. A
        // non-200 status sends the same body, and the 401 case shows that the link ignores it.
        return {status.load(), QStringLiteral("<?xml version=\"1.0\"?><response><alertnotice>%1</alertnotice></response>")
                                   .arg(count.load())};
    }

    HttpRequest Last() const
    {
        const std::lock_guard lock(m_mutex);
        return m_last;
    }

    std::vector<HttpRequest> Events() const
    {
        const std::lock_guard lock(m_mutex);
        return m_events;
    }

    std::atomic<int> count = 0;
    std::atomic<int> status = 200;
    // down makes both GETs and POSTs throw HttpError, as an unreachable server would.
    std::atomic<bool> down = false;
    // Counts GET questions only; events never raise it.
    std::atomic<int> asked = 0;
    // While set, each POST waits in TakeEvent and polls the cancel check every millisecond.
    std::atomic<bool> held = false;
    // Events whose answer is settled.
    std::atomic<int> answered = 0;

private:
    // Records the event before waiting, so a test can see that a held event reached the server. A
    // cancel while held throws, and that is how Stop gets past a server that never answers. A 200
    // status is answered as 201 and any other status is passed on. answered also rises when the
    // event is then refused, so tests can wait for refusals.
    HttpResponse TakeEvent(const HttpRequest& request, const CancelCheck& cancelled)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_events.push_back(request);
        }
        while (held.load())
        {
            if (cancelled())
                throw HttpError(QStringLiteral("Operation was aborted"));
            std::this_thread::sleep_for(1ms);
        }
        const bool refused = down.load();
        const int answer = status.load() == 200 ? 201 : status.load();
        answered.fetch_add(1);
        if (refused)
            throw HttpError(QStringLiteral("Connection refused"));
        return {answer, QString()};
    }

    mutable std::mutex m_mutex;
    HttpRequest m_last;
    std::vector<HttpRequest> m_events;
};

// Counts OnAlertsModified calls atomically, because they arrive from the link's thread while the
// test reads notices.
class ModifiedReceiver : public AlertReceiver
{
public:
    void OnAlertEvent(const AlertEventGenerate&) override {}
    void OnAlertsModified() override { notices.fetch_add(1); }
    QString GetReceiverText() const override { return QString(); }

    std::atomic<int> notices = 0;
};

// Polls every 5 ms for up to 10 s, then checks once more after the deadline, so a condition met at
// the last moment still counts.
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

// Events differ by id: even ids buy, odd ids sell, and the price is 10 plus the id, so event 3
// sells at 13. Distinct request bodies let tests check the order of delivery.
AlertEventGenerate Event(std::int32_t eventId)
{
    AlertEventGenerate event;
    event.eventId = eventId;
    event.alertId = 1;
    event.sideLetter = eventId % 2 == 0 ? 'B' : 'S';
    event.time = 46367.5;
    event.price = 10.0F + static_cast<float>(eventId);
    return event;
}

// Reads back the log written under the temporary home. A file that cannot be opened gives an empty
// text.
QString LogText(const TempHome& home)
{
    QFile file(QDir(home.Path()).filePath(QStringLiteral("Log.txt")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Waits until the server has been asked twice more, so that a round after the change has run.
bool TwoMoreRounds(const CountingServer& server)
{
    // Two rounds are needed because the first may already have been under way before the caller
    // made the change.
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
    // Whitespace around the number is trimmed and other elements are skipped. An empty, missing or
    // unclosed element, or a reply that is not XML, gives no count.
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
    // A 5 ms period keeps rounds short, so TwoMoreRounds returns quickly.
    SimCloudNotices link(server, 5ms);
    link.Start({QStringLiteral("http://127.0.0.1:1/rest/"), QStringLiteral("jan"), QStringLiteral("tajne")},
               [&] { notices.fetch_add(1); });
    ASSERT_TRUE(TwoMoreRounds(*server));
    // The first count only says where the server stands.
    EXPECT_EQ(notices.load(), 0);
    const HttpRequest question = server->Last();
    EXPECT_EQ(question.verb, QStringLiteral("GET"));
    // The question goes to the base address with alertnotice.xml appended, and it carries the
    // account's user and password.
    EXPECT_EQ(question.url, QStringLiteral("http://127.0.0.1:1/rest/alertnotice.xml"));
    EXPECT_EQ(question.user + QLatin1Char(':') + question.password, QStringLiteral("jan:tajne"));

    // The count moves from the baseline 0 to 1, which must give exactly one notice.
    server->count = 1;
    ASSERT_TRUE(WaitUntil([&] { return notices.load() == 1; }));
    ASSERT_TRUE(TwoMoreRounds(*server));
    EXPECT_EQ(notices.load(), 1) << "the same count again is no change";

    // Unanswered and refused questions change nothing; the change shows once the server is back.
    server->down = true;
    // The count moves to 2 while questions first throw and then get 401. The last count read stays
    // 1, so the first 200 answer shows 2 as a change and gives the second notice.
    server->count = 2;
    ASSERT_TRUE(TwoMoreRounds(*server));
    server->down = false;
    server->status = 401;
    ASSERT_TRUE(TwoMoreRounds(*server));
    EXPECT_EQ(notices.load(), 1);
    server->status = 200;
    ASSERT_TRUE(WaitUntil([&] { return notices.load() == 2; }));

    // Once Stop returns no further question is asked, so the count of 3 is never read.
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
    // The provider needs a temporary home and an application mediator. The inner scope destroys
    // the provider before the mediator is cleared.
    const TempHome home;
    FakeAppMediator mediator;
    PluginBase::Init(&mediator);
    {
        const auto server = std::make_shared<CountingServer>();
        auto settings = std::make_shared<SettingsManager>(KelvoraOnLineProvider::Name());
        SimFeedOptions options;
        options.cloudAddress = QStringLiteral("http://127.0.0.1:1/rest/");
        options.cloudLogin = QStringLiteral("jan");
        // Stores the cloud address and login in the provider's settings tree, which
        // AcceptSettingsManager then reads.
        options.ToSettings(*settings->GetSettings(SimFeedOptions::kTreeName, true));
        KelvoraOnLineProvider provider({}, server);
        ASSERT_TRUE(provider.AcceptSettingsManager(settings));

        ModifiedReceiver first;
        ASSERT_TRUE(provider.SetAlertReceiver(&first, [] { return std::vector<CloudAlertCondition>(); }));
        // A round must run before the count changes. The first count read is only a baseline, so
        // raising it earlier would give no notice.
        ASSERT_TRUE(TwoMoreRounds(*server));
        server->count = 1;
        ASSERT_TRUE(WaitUntil([&] { return first.notices.load() == 1; }));

        ModifiedReceiver second;
        // Replacing the receiver sends the next notice to second only; first keeps its single
        // notice.
        ASSERT_TRUE(provider.SetAlertReceiver(&second, [] { return std::vector<CloudAlertCondition>(); }));
        ASSERT_TRUE(TwoMoreRounds(*server));
        server->count = 2;
        ASSERT_TRUE(WaitUntil([&] { return second.notices.load() == 1; }));
        EXPECT_EQ(first.notices.load(), 1);

        // Dropping the receiver stops the questions: none is asked over two periods.
        ASSERT_TRUE(provider.SetAlertReceiver(nullptr, nullptr));
        const int asked = server->asked.load();
        std::this_thread::sleep_for(2 * KelvoraOnLineProvider::kCloudNoticePeriod);
        EXPECT_EQ(server->asked.load(), asked);
        provider.StopWork();
        provider.ShutDown();
    }
    PluginBase::NullifyAppMediator();
}

// Each event goes as soon as it is handed over (the count is asked only hourly here), in order;
// one the server refuses is dropped, and a run of refusals is logged once.
TEST(SimCloudNoticesTest, EventsGoAtOnceInOrderAndARunOfRefusalsIsLoggedOnce)
{
    const TempHome home;
    Log::Init(QDir(home.Path()).filePath(QStringLiteral("Log.txt")));
    const auto server = std::make_shared<CountingServer>();
    {
        // With an hourly period only the first count question runs, so asked stays at 1 and every
        // POST comes from a hand-over.
        SimCloudNotices link(server, 1h);
        // Handed over before Start, this event is never sent, so the first event the server
        // receives is event 1.
        link.HandOver(Event(0));
        ASSERT_TRUE(link.Start({QStringLiteral("http://127.0.0.1:1/rest/"), QStringLiteral("jan"), QStringLiteral("tajne")},
                               [] {}));
        // Waiting for the first question shows the link is running before the other events are
        // handed over.
        ASSERT_TRUE(WaitUntil([&] { return server->asked.load() == 1; }));
        // answered counts refused events too, so this waits until each event has an outcome,
        // whether accepted or not.
        const auto handed = [&](int events) { return WaitUntil([&] { return server->answered.load() == events; }); };
        for (int id = 1; id <= 3; ++id)
            link.HandOver(Event(id));
        ASSERT_TRUE(handed(3));
        const std::vector<HttpRequest> events = server->Events();
        for (int id = 1; id <= 3; ++id)
            EXPECT_EQ(events[id - 1].body, SimCloudNotices::EventRequest(Event(id))) << "in order, none before the start";
        EXPECT_EQ(events[0].verb + QLatin1Char(' ') + events[0].url, QStringLiteral("POST http://127.0.0.1:1/rest/alertevent.xml"));
        EXPECT_EQ(events[0].user + QLatin1Char(':') + events[0].password, QStringLiteral("jan:tajne"));

        // Events 4 and 5 meet a down server and event 6 gets a 500 status, so all three are
        // refused and dropped.
        server->down = true;
        link.HandOver(Event(4));
        link.HandOver(Event(5));
        ASSERT_TRUE(handed(5));
        server->down = false;
        server->status = 500;
        link.HandOver(Event(6));
        ASSERT_TRUE(handed(6));
        server->status = 200;
        // Event 7 is answered 201 and ends the run of three refusals. Event 8 then meets a down
        // server and begins a new run.
        link.HandOver(Event(7));
        ASSERT_TRUE(handed(7));
        server->down = true;
        link.HandOver(Event(8));
        ASSERT_TRUE(handed(8));
        // Still 1 after eight events: handing events over never triggers a count question.
        EXPECT_EQ(server->asked.load(), 1);
    }
    // The log is closed before it is read back. The link was already destroyed at the end of the
    // scope.
    Log::Close();
    // Events 4 to 6 are one run, ended by the event 7; the event 8 begins another.
    EXPECT_EQ(LogText(home).count(QStringLiteral("nie przyjął zdarzenia")), 2) << LogText(home).toStdString();
    EXPECT_EQ(LogText(home).count(QStringLiteral("Serwer Chmury znów przyjmuje zdarzenia alertów. (nieudane próby: 3)")), 1);
}

// A server that keeps the link waiting holds neither the market that hands events over nor the
// link's stop; the events waiting meanwhile are the newest few.
TEST(SimCloudNoticesTest, AServerThatDoesNotAnswerHoldsNeitherTheMarketNorTheStop)
{
    const auto server = std::make_shared<CountingServer>();
    // Held from the start, so the first event stays in TakeEvent and blocks everything handed over
    // after it.
    server->held = true;
    SimCloudNotices link(server, 1h);
    ASSERT_TRUE(link.Start({QStringLiteral("http://127.0.0.1:1/rest/"), QStringLiteral("jan"), QString()}, [] {}));
    link.HandOver(Event(1));
    ASSERT_TRUE(WaitUntil([&] { return server->Events().size() == 1; }));
    // Three times the cap on waiting events, so most of them must be dropped.
    const int handed = 3 * static_cast<int>(SimCloudNotices::kMaxWaitingEvents);
    for (int id = 2; id <= handed; ++id)
        link.HandOver(Event(id));
    // Every hand-over returned while the first POST was still held, and none of the later events
    // has reached the server yet.
    EXPECT_EQ(server->Events().size(), 1u);
    server->held = false;
    const std::size_t delivered = 1 + SimCloudNotices::kMaxWaitingEvents;
    ASSERT_TRUE(WaitUntil([&] { return server->Events().size() == delivered; }));
    const std::vector<HttpRequest> events = server->Events();
    // Only the newest kMaxWaitingEvents survive. With k for the cap and 3k events handed over,
    // events 2k+1 to 3k follow the first, so the second delivered is 2k+1 and the last is 3k.
    EXPECT_EQ(events[1].body, SimCloudNotices::EventRequest(Event(handed - static_cast<int>(SimCloudNotices::kMaxWaitingEvents) + 1)));
    EXPECT_EQ(events.back().body, SimCloudNotices::EventRequest(Event(handed)));

    server->held = true;
    // One more event is held, so Stop must cancel a POST in progress. The cancel check makes
    // TakeEvent throw, and Stop returns well within 5 s.
    link.HandOver(Event(handed + 1));
    ASSERT_TRUE(WaitUntil([&] { return server->Events().size() == delivered + 1; }));
    const auto stopping = std::chrono::steady_clock::now();
    link.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 5s);
}
