/*
 * Tests of the cloud worker thread, driven through CloudMessageManager with the fixture's fake
 * HTTP client, main window, mediator and alert manager. Each test starts the worker, plays the
 * main thread with Pump, PumpFor or PumpUntilSettled so that posted replies are handled, and then
 * checks the requests sent (as "VERB path" lines), the texts shown to the user, what reached the
 * alert manager and what was written to the log. Handlers set on the client change the server's
 * answers per URL, for example refusing, throwing or delaying, and fall back to the fixture's
 * scripted server otherwise. Timing values are shortened per test so that waits and polls finish
 * within the pump timeouts.
 */
#include "cloud/engine/CloudHttpControlResults.h"
#include "cloud/engine/CloudHttpThread.h"
#include "cloud/engine/CloudMessageManager.h"
#include "cloud/engine/CloudMessages.h"
#include "platform/base/HttpError.h"

#include "CloudLinkFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace std::chrono_literals;

class CloudHttpThreadTest : public CloudLinkFixture
{
};

// Sign-in runs in a fixed order: the user and the token are requested with the login, and then the
// alert list and the events are requested with the token "T1" as the password of the "_token"
// user.
TEST_F(CloudHttpThreadTest, StartSignsInWithLoginThenWithTheToken)
{
    StartSignedIn();
    const std::vector<HttpRequest> sent = client->Sent();
    ASSERT_EQ(Lines(), (QStringList{QStringLiteral("GET user.xml"), QStringLiteral("POST token/.xml"),
                                    QStringLiteral("GET alertdefinition.xml"), QStringLiteral("GET alertevent.xml")}));
    EXPECT_EQ(Credentials(sent[0]), QStringLiteral("jan:tajne"));
    EXPECT_EQ(Credentials(sent[1]), QStringLiteral("jan:tajne"));
    EXPECT_EQ(Credentials(sent[2]), QStringLiteral("_token:T1"));
    EXPECT_EQ(Credentials(sent[3]), QStringLiteral("_token:T1"));
    // Only the raw URL shows the time query; the lines compared above have it cut off.
    EXPECT_EQ(sent[0].url, kCloudTestBase + QStringLiteral("user.xml?temp=1700000000"));
    for (const HttpRequest& request : sent)
        EXPECT_EQ(request.headers, (std::vector<std::pair<QByteArray, QByteArray>>{{"Content-Type", "text/xml"}}));

    EXPECT_EQ(manager->GetUserData().id, QStringLiteral("77"));
    EXPECT_EQ(manager->GetUserData().email, QStringLiteral("jan@kowalski.pl"));
    EXPECT_EQ(manager->GetHttpThread()->GetToken(), QStringLiteral("T1"));
    ASSERT_EQ(alerts->alertLists.size(), 1U);
    EXPECT_EQ(alerts->alertLists[0].size(), 2U);
    EXPECT_EQ(alerts->eventLists, (std::vector<QStringList>{{QStringLiteral("1"), QStringLiteral("2")}}));
    // The receiver is registered with the mediator from the worker, so the test waits for it
    // instead of checking at once.
    EXPECT_TRUE(WaitUntil([this] { return mediator->Receiver() != nullptr; }));
    EXPECT_TRUE(mediator->Shown().isEmpty());
}

TEST_F(CloudHttpThreadTest, RequestsQueuedWhileOneRunsFollowIt)
{
    client->Hold();
    Start();
    ASSERT_TRUE(WaitUntil([this] { return client->SentCount() == 1; }));
    // The user request runs: queueing does not wake the worker.
    EXPECT_FALSE(manager->GetHttpThread()->AddRequest(eGetAlertEvents, kCloudTestBase + QStringLiteral("alertevent.xml"),
                                                      QString(), false));
    // Handing kTokenNeeded to the manager, as the pump would, queues the token request while the
    // held user request is still running.
    EXPECT_TRUE(manager->PreTranslateMessage(CloudMessages::kTokenNeeded, 0, 0));
    client->Release();
    // Release lets the held user request finish, and the token request and the queued events
    // follow.
    ASSERT_TRUE(PumpUntilSent(3));
    const QStringList lines = Lines();
    // The token request went to the front, ahead of the events queued before it.
    EXPECT_EQ(lines.mid(0, 3), (QStringList{QStringLiteral("GET user.xml"), QStringLiteral("POST token/.xml"),
                                            QStringLiteral("GET alertevent.xml")}));
}

TEST_F(CloudHttpThreadTest, DeleteListBecomesOneRequestPerId)
{
    StartSignedIn();
    // Three ways of asking: a list of two ids, an empty list that sends nothing, and a raw id
    // string whose empty parts are skipped; 4 sign-in requests + 3 deletes make the 7 awaited
    // below.
    manager->DeleteAlerts({12, 34});
    manager->DeleteAlerts({});
    manager->PostRequest(kCloudTestBase + QStringLiteral("alertdefinition/"), eDeleteAlerts, QStringLiteral(";;56;;"));
    ASSERT_TRUE(PumpUntilSent(7));
    // Extra pumping gives the delete answers time to be handled before the ribbon count is
    // checked.
    PumpFor(*manager, *window, 100ms);
    EXPECT_EQ(Lines().mid(4), (QStringList{QStringLiteral("DELETE alertdefinition/12"), QStringLiteral("DELETE alertdefinition/34"),
                                           QStringLiteral("DELETE alertdefinition/56")}));
    EXPECT_EQ(mediator->ribbonUpdates, 0);  // the answers were empty
}

TEST_F(CloudHttpThreadTest, RefusedTokenIsRenewedAndTheRequestSentAgain)
{
    std::atomic<int> listCalls = 0;
    // Trace: the first token call sees listCalls 0 and gets T1; the first list call finds
    // listCalls at 0, increments it and gets 401 with error 0; the second token call sees 1 and
    // gets T2; the second list call goes to the scripted server.
    client->SetHandler([&listCalls](const HttpRequest& request) -> HttpResponse {
        if (request.url.contains(QStringLiteral("token/.xml")))
            return {200, TokenAnswer(listCalls == 0 ? QStringLiteral("T1") : QStringLiteral("T2"))};
        if (request.url.contains(QStringLiteral("alertdefinition.xml")) && listCalls++ == 0)
            return {401, QStringLiteral("<?xml version=\"1.0\"?><r><auth><error>0</error></auth></r>")};
        return ScriptedServer(request);
    });
    Start();
    ASSERT_TRUE(PumpUntilSent(6));
    const std::vector<HttpRequest> sent = client->Sent();
    EXPECT_EQ(Lines().mid(0, 6),
              (QStringList{QStringLiteral("GET user.xml"), QStringLiteral("POST token/.xml"), QStringLiteral("GET alertdefinition.xml"),
                           QStringLiteral("POST token/.xml"), QStringLiteral("GET alertdefinition.xml"),
                           QStringLiteral("GET alertevent.xml")}));
    // The refused list was sent with T1, the renewal with the login, and the repeated list with
    // T2.
    EXPECT_EQ(Credentials(sent[2]), QStringLiteral("_token:T1"));
    EXPECT_EQ(Credentials(sent[3]), QStringLiteral("jan:tajne"));
    EXPECT_EQ(Credentials(sent[4]), QStringLiteral("_token:T2"));
    // Only the repeated list reaches the alert manager; the refused one adds nothing and shows
    // nothing.
    EXPECT_EQ(alerts->alertLists.size(), 1U);
    EXPECT_TRUE(mediator->Shown().isEmpty());
    // The refusal itself never reaches the main thread.
    const std::vector<unsigned> history = window->History();
    EXPECT_EQ(std::count(history.begin(), history.end(), CloudMessages::kTokenNeeded), 1);
}

TEST_F(CloudHttpThreadTest, RefusedLoginIsNotRetried)
{
    // Every request is refused with auth error 1, starting with the first user request sent with
    // the login.
    client->SetHandler([](const HttpRequest&) -> HttpResponse {
        return {401, QStringLiteral("<?xml version=\"1.0\"?><r><auth><error>1</error></auth></r>")};
    });
    Start();
    ASSERT_TRUE(PumpUntilSent(1));
    PumpFor(*manager, *window, 300ms);
    // Pumping 300 ms more shows that the refused login is never sent again, and the worker is left
    // idle with one message for the user.
    EXPECT_EQ(client->SentCount(), 1U);
    EXPECT_EQ(mediator->ShownTexts(), QStringList{CloudHttpControlResults::kUndefinedUserText});
    EXPECT_TRUE(manager->GetHttpThread()->IsIdle());
}

TEST_F(CloudHttpThreadTest, ARequestRefusedTwiceIsDropped)
{
    // The list is refused twice with no body: once with T1, then again after the token is renewed,
    // which drops it.
    client->SetHandler([](const HttpRequest& request) -> HttpResponse {
        if (request.url.contains(QStringLiteral("alertdefinition.xml")))
            return {401, QString()};
        return ScriptedServer(request);
    });
    Start();
    ASSERT_TRUE(PumpUntilSent(5));
    PumpFor(*manager, *window, 300ms);
    // Five lines and no events request: the events request queued after the list is not sent once
    // the list is dropped.
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("GET user.xml"), QStringLiteral("POST token/.xml"),
                                    QStringLiteral("GET alertdefinition.xml"), QStringLiteral("POST token/.xml"),
                                    QStringLiteral("GET alertdefinition.xml")}));
    // The queue still works.
    manager->GetAlertEvents();
    ASSERT_TRUE(PumpUntilSent(6));
    EXPECT_EQ(Lines().last(), QStringLiteral("GET alertevent.xml"));
}

TEST_F(CloudHttpThreadTest, MissingModificationNoticeReloadsTheAlerts)
{
    const LoggedHome home;
    CloudHttpThread::Timing timing = Quiet();
    // A 100 ms wait for the provider's notice of change, which never comes here because no
    // provider is running.
    timing.modificationWait = 100ms;
    StartSignedIn(timing);
    manager->AddAlert(QStringLiteral("<request/>"));
    // alertLists reaches 2 from the sign-in list plus the list reloaded after the wait ran out;
    // settling makes sure no other request follows.
    ASSERT_TRUE(PumpUntilSettled(*manager, *window, [this] { return alerts->alertLists.size() == 2; }));
    EXPECT_EQ(Lines().mid(4, 2), (QStringList{QStringLiteral("POST alertdefinition/"), QStringLiteral("GET alertdefinition.xml")}));
    EXPECT_EQ(mediator->ShownTexts(), QStringList{CloudHttpThread::kModificationMissedText});
    EXPECT_EQ(alerts->alertLists.size(), 2U);
    // The change the user asked for was not confirmed: an error, not a note.
    EXPECT_TRUE(home.Errors().contains(CloudHttpThread::kModificationMissedText));
}

TEST_F(CloudHttpThreadTest, ModificationNoticeCancelsTheForcedReload)
{
    CloudHttpThread::Timing timing = Quiet();
    // The wait is 300 ms, longer than the notice takes to come here, so a forced reload would show
    // up only if the notice failed to cancel it.
    timing.modificationWait = 300ms;
    StartSignedIn(timing);
    // The notice needs the receiver the worker registers.
    ASSERT_TRUE(WaitUntil([this] { return mediator->Receiver() != nullptr; }));
    manager->EditAlert(QStringLiteral("<request/>"), 5);
    ASSERT_TRUE(PumpUntilSent(5));
    // The provider reports the change on its own thread.
    std::thread provider([this] { mediator->Receiver()->OnAlertsModified(); });
    provider.join();
    // The notice reloads the list and, as it is new, the events.
    ASSERT_TRUE(PumpUntilSent(7));
    // 500 ms of pumping outlasts the 300 ms wait, so a forced reload would add a fourth line below
    // or a message.
    PumpFor(*manager, *window, 500ms);
    EXPECT_EQ(Lines().mid(4), (QStringList{QStringLiteral("PUT alertdefinition/5"), QStringLiteral("GET alertdefinition.xml"),
                                           QStringLiteral("GET alertevent.xml")}));
    EXPECT_TRUE(mediator->Shown().isEmpty());
    EXPECT_EQ(mediator->ribbonUpdates, 0);
}

TEST_F(CloudHttpThreadTest, PushedEventsReachTheAlertManagerAndTheMainWindow)
{
    StartSignedIn();
    ASSERT_TRUE(WaitUntil([this] { return mediator->Receiver() != nullptr; }));
    // The receiver is called from another thread, as a provider would; pushedEvents is checked
    // right after the join without pumping, so the event reaches the alert manager on that thread
    // itself.
    std::thread provider([this] { mediator->Receiver()->OnAlertEvent(AlertEventGenerate{1, 2, 'B', 45000.5, 12.5F}); });
    provider.join();
    EXPECT_EQ(alerts->pushedEvents, 1);
    // The reorder only happens when the main thread handles the message posted for the event.
    ASSERT_TRUE(Pump(*manager, *window, [this] { return alerts->reorders == 1; }));
    // Ending the worker makes it clear its receiver with the mediator.
    manager->ReleaseHttpThread();
    // The worker took its receiver back when it ended.
    EXPECT_EQ(mediator->Receiver(), nullptr);
}

TEST_F(CloudHttpThreadTest, WithoutTheProviderNoReceiverIsRegistered)
{
    // The mediator then refuses every receiver, and a refused registration is not counted.
    mediator->providerRuns = false;
    StartSignedIn();
    PumpFor(*manager, *window, 50ms);
    EXPECT_EQ(mediator->receiverRegistrations, 0);
}

TEST_F(CloudHttpThreadTest, ChangingServerPollsTheUserUntilItIsKnown)
{
    std::atomic<int> userCalls = 0;
    client->SetHandler([&userCalls](const HttpRequest& request) -> HttpResponse {
        if (request.url.contains(QStringLiteral("user.xml")))
            return {200, UserAnswer(++userCalls < 3 ? QString() : QStringLiteral("77"))};
        return ScriptedServer(request);
    });
    CloudHttpThread::Timing timing = Quiet();
    timing.serverChangedUserPeriod = 30ms;
    // The true argument starts the worker the way the tests here handle a changed server, with the
    // user polled every 30 ms.
    Start(timing, true);
    ASSERT_TRUE(Pump(*manager, *window, [&userCalls] { return userCalls >= 3; }));
    // 300 ms of pumping is ten more periods, and no fourth user request may follow.
    PumpFor(*manager, *window, 300ms);
    EXPECT_EQ(Count(QStringLiteral("GET user.xml")), 3);
    EXPECT_EQ(Lines().first(), QStringLiteral("GET user.xml"));
}

TEST_F(CloudHttpThreadTest, AnswerNotTakenIsDroppedAfterTheGraceTime)
{
    CloudHttpThread::Timing timing = Quiet();
    // The worker waits 200 ms for the main thread to take an answer before it goes on to the next
    // request.
    timing.answerWait = 200ms;
    Start(timing);
    ASSERT_TRUE(WaitUntil([this] { return client->SentCount() == 1; }));
    const auto queued = std::chrono::steady_clock::now();
    // Nobody plays the main thread: the user answer waits in vain.
    manager->GetAllAlerts();
    ASSERT_TRUE(WaitUntil([this] { return client->SentCount() == 2; }));
    // The list request went out only after the grace time, less a margin for timer slack.
    EXPECT_GE(std::chrono::steady_clock::now() - queued, 150ms);
    // The late messages find only the answer that still waits: the alert list.
    ASSERT_TRUE(Pump(*manager, *window, [this] { return alerts->alertLists.size() == 1; }));
    PumpFor(*manager, *window, 100ms);
    // The user answer was dropped before it was taken, so the user stays unknown and no token
    // request is sent; the list and the events that follow are sent without a token.
    EXPECT_TRUE(manager->GetUserData().id.isEmpty());
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("GET user.xml"), QStringLiteral("GET alertdefinition.xml"),
                                    QStringLiteral("GET alertevent.xml")}));
}

TEST_F(CloudHttpThreadTest, LostExchangeIsReportedOnceWhileTheServerStaysAway)
{
    const LoggedHome home;
    std::atomic<bool> down = true;
    client->SetHandler([&down](const HttpRequest& request) -> HttpResponse {
        // HttpError is thrown as the client does when an exchange is lost; only the list requests
        // fail while down holds.
        if (down && request.url.contains(QStringLiteral("alertdefinition.xml")))
            throw HttpError(QStringLiteral("Empty reply from server"));
        return ScriptedServer(request);
    });
    Start();
    ASSERT_TRUE(PumpUntilSent(3));
    // Two more lists on top of the sign-in list: 3 lost lists after the user and the token
    // requests make the 5 awaited below.
    manager->GetAllAlerts();
    manager->GetAllAlerts();
    ASSERT_TRUE(PumpUntilSent(5));
    ASSERT_TRUE(PumpUntilIdle());
    // Each list was asked for once, and the user heard of the lost connection once.
    EXPECT_EQ(Count(QStringLiteral("GET alertdefinition.xml")), 3);
    EXPECT_EQ(mediator->ShownTexts(), QStringList{CloudHttpControlResults::kNoConnectionText});
    // The cause goes to the error log once for the whole outage, not once per lost request.
    EXPECT_EQ(home.Errors().count(QStringLiteral("Empty reply from server")), 1);
    EXPECT_TRUE(alerts->alertLists.empty());

    // An answer ends the outage; the next lost exchange is reported again.
    down = false;
    // A list that is answered ends the outage; the events request that follows it gives the first
    // event list awaited here.
    manager->GetAllAlerts();
    ASSERT_TRUE(PumpUntilSettled(*manager, *window, [this] { return alerts->eventLists.size() == 1; }));
    down = true;
    manager->GetAllAlerts();
    // 8 lines: the 5 lost ones, the answered list and its events, and the newly lost list.
    ASSERT_TRUE(PumpUntilSent(8));
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(mediator->ShownTexts(), QStringList(2, CloudHttpControlResults::kNoConnectionText));
    EXPECT_EQ(home.Errors().count(QStringLiteral("Empty reply from server")), 2);
    // The log notes once that the server answers again.
    EXPECT_EQ(home.All().count(QStringLiteral("Serwer Chmury znów odpowiada.")), 1);
}

// The server went away while the program was closed, or refuses the user: the user is asked
// for every period (a second in the program) until an answer is taken. Sixty polls without an
// answer, or refused, leave one line in the log and at most one message; the answer that ends
// them one line more, with the count.
TEST_F(CloudHttpThreadTest, SixtyPollsLostOrRefusedLeaveOneLineAndTheirEndAnother)
{
    // Both end texts carry the count of the 60 failed polls.
    const QString back = QStringLiteral("Serwer Chmury znów odpowiada. (nieudane próby: 60)");
    const QString takenAgain = QStringLiteral("Serwer Chmury znów przyjmuje żądania rodzaju 1. (nieudane próby: 60)");
    const QString blocked = QStringLiteral("<?xml version=\"1.0\"?><response><errors><error>Konto zablokowane.</error>"
                                           "</errors></response>");
    const struct
    {
        const char* name;
        std::function<HttpResponse()> answer;
        QString reason;
        QString end;
        QStringList shown;
    } cases[] = {
        {"no answer", [] () -> HttpResponse { throw HttpError(QStringLiteral("Connection refused")); },
         QStringLiteral("Connection refused"), back, {CloudHttpControlResults::kNoConnectionText}},
        {"no server of that name", [] { return HttpResponse{HttpResponse::kHostNotResolvedStatus, QString()}; },
         QStringLiteral("nie znaleziono serwera o tej nazwie"), back, {CloudHttpControlResults::kNoConnectionText}},
        {"login refused", [] { return HttpResponse{401, QString()}; },
         QStringLiteral("Serwer Chmury odmówił dostępu; żądanie rodzaju 1 pominięte"), takenAgain, {}},
        {"login refused and why",
         [] { return HttpResponse{401, QStringLiteral("<?xml version=\"1.0\"?><r><auth><error>1</error></auth></r>")}; },
         QStringLiteral("Serwer Chmury odmówił dostępu; żądanie rodzaju 1 pominięte"), takenAgain,
         {CloudHttpControlResults::kUndefinedUserText}},
        {"error status", [&blocked] { return HttpResponse{403, blocked}; },
         QStringLiteral("Serwer Chmury odpowiedział statusem 403 na żądanie rodzaju 1"), takenAgain,
         {QStringLiteral("Konto zablokowane.\n")}},
        {"server's error", [&blocked] { return HttpResponse{200, blocked}; },
         QStringLiteral("Serwer Chmury odrzucił żądanie rodzaju 1"), takenAgain, {QStringLiteral("Konto zablokowane.\n")}},
    };
    // Each case gets fresh fakes and a fresh log, so counts from one case do not leak into the
    // next.
    for (const auto& c : cases)
    {
        const LoggedHome home;
        mediator = std::make_shared<FakeCloudMediator>();
        alerts = std::make_shared<FakeCloudAlertManager>();
        window = std::make_shared<FakeMainWindow>();
        std::atomic<int> userCalls = 0;
        client = std::make_shared<FakeHttpClient>([&userCalls, &c](const HttpRequest& request) -> HttpResponse {
            // The first 60 user requests get the case's failure; from call 61 on, the scripted
            // server answers with id 77.
            if (request.url.contains(QStringLiteral("user.xml")) && ++userCalls <= 60)
                return c.answer();
            return ScriptedServer(request);
        });
        CloudHttpThread::Timing timing = Quiet();
        // With a 1 ms period, the 60 failed polls end well within the pump timeout.
        timing.serverChangedUserPeriod = 1ms;
        Start(timing, true);
        ASSERT_TRUE(PumpUntilSettled(*manager, *window, [this] {
            return manager->GetUserData().id == QStringLiteral("77") && !alerts->eventLists.empty();
        })) << c.name;
        // The worker is ended before the log is read, so it can add nothing while the counts are
        // taken.
        manager->ReleaseHttpThread();

        // An answer on its way to the main thread may meet one more tick.
        EXPECT_GE(userCalls.load(), 61) << c.name;
        const QString log = home.All();
        EXPECT_EQ(log.count(c.reason), 1) << c.name << log.toStdString();
        EXPECT_EQ(log.count(c.end), 1) << c.name << log.toStdString();
        // The message shown is a line of its own.
        EXPECT_EQ(log.count(QRegularExpression(QStringLiteral("^\\d{4}-"), QRegularExpression::MultilineOption)),
                  c.end == back ? 2 : 2 + c.shown.size())
            << c.name << log.toStdString();
        EXPECT_EQ(mediator->ShownTexts(), c.shown) << c.name;
    }
}

TEST_F(CloudHttpThreadTest, LostAlertChangeIsReportedAndTheListStillReloaded)
{
    const LoggedHome home;
    CloudHttpThread::Timing timing = Quiet();
    timing.modificationWait = 100ms;
    StartSignedIn(timing);
    // The handler is set after sign-in, so only alert changes and deletes fail from here on; the
    // list still loads.
    client->SetHandler([](const HttpRequest& request) -> HttpResponse {
        if (request.url.contains(QStringLiteral("alertdefinition/")))
            throw HttpError(QStringLiteral("Connection reset by peer"));
        return ScriptedServer(request);
    });
    // The text expected for the lost exchange is taken from the code's own table rather than
    // written out.
    const QString lost = CloudHttpControlResults::ReturnCodeText(-5);
    manager->AddAlert(QStringLiteral("<request/>"));
    ASSERT_TRUE(PumpUntilSettled(*manager, *window, [this] { return alerts->alertLists.size() == 2; }));
    EXPECT_EQ(Lines().mid(4), (QStringList{QStringLiteral("POST alertdefinition/"), QStringLiteral("GET alertdefinition.xml")}));
    // Told once: the reload that follows does not add the missing-notice message.
    EXPECT_EQ(mediator->ShownTexts(), QStringList{lost});
    // The error log names the verb and the full URL of the lost request.
    EXPECT_TRUE(home.Errors().contains(QStringLiteral("POST ") + kCloudTestBase + QStringLiteral("alertdefinition/")));

    // Three deletes of one command are one message.
    manager->DeleteAlerts({1, 2, 3});
    // The third list is the reload after the failed deletes.
    ASSERT_TRUE(PumpUntilSettled(*manager, *window, [this] { return alerts->alertLists.size() == 3; }));
    // The lost delete of id 2 was sent once and not repeated.
    EXPECT_EQ(Count(QStringLiteral("DELETE alertdefinition/2")), 1);
    EXPECT_EQ(mediator->ShownTexts(), QStringList(2, lost));
    // Each alert whose deletion got no answer is shown as it stands again.
    EXPECT_EQ(alerts->notTaken, (std::vector<std::int32_t>{1, 2, 3}));
}

// A refused edit is told by the server's own text; a refusal the user was not shown why still
// gets the missing-notice message. Either way the list is read again.
TEST_F(CloudHttpThreadTest, RefusedAlertChangeIsToldOnceAndTheListStillReloaded)
{
    const QString refusal = CloudHttpControlResults::ReturnCodeText(-1);
    struct Case
    {
        const char* name;
        HttpResponse answer;
        QStringList shown;
    } cases[] = {
        {"server's code", {200, QStringLiteral("<?xml version=\"1.0\"?><response><alertdefinition><return_code>-1</return_code>"
                                               "</alertdefinition></response>")},
         {refusal}},
        {"error status, nothing to show", {500, QStringLiteral("Internal Server Error")},
         {CloudHttpThread::kModificationMissedText}},
    };
    for (const Case& c : cases)
    {
        // The previous case's worker is ended before its fakes are replaced; the first case has no
        // manager yet.
        if (manager)
            manager->ReleaseHttpThread();
        client = std::make_shared<FakeHttpClient>([&c](const HttpRequest& request) -> HttpResponse {
            if (request.url.contains(QStringLiteral("alertdefinition/5")))
                return c.answer;
            return ScriptedServer(request);
        });
        window = std::make_shared<FakeMainWindow>();
        mediator = std::make_shared<FakeCloudMediator>();
        alerts = std::make_shared<FakeCloudAlertManager>();
        CloudHttpThread::Timing timing = Quiet();
        timing.modificationWait = 100ms;
        StartSignedIn(timing);
        manager->EditAlert(QStringLiteral("<request/>"), 5);
        ASSERT_TRUE(PumpUntilSettled(*manager, *window, [this] { return alerts->alertLists.size() == 2; })) << c.name;
        // Further pumping beyond the 100 ms wait shows that no second message follows the one
        // expected.
        PumpFor(*manager, *window, 200ms);
        EXPECT_EQ(mediator->ShownTexts(), c.shown) << c.name;
        // Either way the edited alert 5 is reported as not taken.
        EXPECT_EQ(alerts->notTaken, std::vector<std::int32_t>{5}) << c.name;
    }
}

// Nothing else need be sent while the server is away: the user is asked for every period
// until it answers, and that answer has the list read again, once. An edit it never answered
// and one it refused are both not taken.
TEST_F(CloudHttpThreadTest, WhileTheServerIsAwayTheUserIsAskedForAndItsReturnReloadsTheListOnce)
{
    std::atomic<bool> away = false;
    client->SetHandler([&away](const HttpRequest& request) -> HttpResponse {
        if (away)
            throw HttpError(QStringLiteral("Connection refused"));
        // A 404 to the edit of alert 6 is a refusal; everything else goes to the scripted server
        // while the server is up.
        if (request.url.endsWith(QStringLiteral("alertdefinition/6")))
            return {404, QString()};
        return ScriptedServer(request);
    });
    CloudHttpThread::Timing timing = Quiet();
    // The user is asked for every 10 ms, but only while the server is away.
    timing.userPeriod = 10ms;
    StartSignedIn(timing);
    // While the server answers, the timer asks for nothing.
    PumpFor(*manager, *window, 50ms);
    // 50 ms is five periods, yet only the 4 sign-in requests were sent.
    EXPECT_EQ(Lines().size(), 4);

    manager->EditAlert(QStringLiteral("<request/>"), 6);
    // The fifth line is the edit of alert 6.
    ASSERT_TRUE(PumpUntilSettled(*manager, *window, [this] { return Lines().size() == 5; }));
    away = true;
    manager->EditAlert(QStringLiteral("<request/>"), 5);
    // At least 4 user requests: the sign-in one and three polls while the server is away.
    ASSERT_TRUE(Pump(*manager, *window, [this] { return Count(QStringLiteral("GET user.xml")) >= 4; }));
    EXPECT_EQ(alerts->notTaken, (std::vector<std::int32_t>{6, 5}));
    // Neither failure reloaded the list while the server was away.
    EXPECT_EQ(alerts->alertLists.size(), 1U);

    away = false;
    ASSERT_TRUE(PumpUntilSettled(*manager, *window, [this] { return alerts->alertLists.size() == 2; }));
    // Once the server answers, polling stops: 50 ms more (five periods) adds no user request, and
    // the list has been read just twice in all.
    const int users = Count(QStringLiteral("GET user.xml"));
    PumpFor(*manager, *window, 50ms);
    EXPECT_EQ(Count(QStringLiteral("GET user.xml")), users);
    EXPECT_EQ(Count(QStringLiteral("GET alertdefinition.xml")), 2);
    EXPECT_EQ(alerts->alertLists.size(), 2U);
}

TEST_F(CloudHttpThreadTest, WithoutLoginUserRequestsAreDroppedWithOneMessage)
{
    // An empty login: the start asks for nothing and shows one message.
    mediator->login = UserSettings();
    Start();
    ASSERT_TRUE(WaitUntil([this] { return manager->GetHttpThread()->IsIdle() && !mediator->Shown().isEmpty(); }));
    manager->GetUser();
    manager->GetAllAlerts();
    // The only request sent is the list; the user request asked for above is dropped without a
    // second message.
    ASSERT_TRUE(PumpUntilSent(1));
    PumpFor(*manager, *window, 100ms);
    EXPECT_EQ(Lines().first(), QStringLiteral("GET alertdefinition.xml"));
    EXPECT_EQ(Count(QStringLiteral("GET user.xml")), 0);
    EXPECT_EQ(mediator->ShownTexts(), QStringList{CloudHttpControlResults::kUndefinedUserText});
}

TEST_F(CloudHttpThreadTest, WithoutAMainWindowTheQueueDoesNotWait)
{
    // PostMessage now returns false, so the worker does not wait the grace time for answers nobody
    // will take.
    window->exists = false;
    Start();
    manager->GetAllAlerts();
    manager->GetAlertEvents();
    const auto started = std::chrono::steady_clock::now();
    // User, list and events are all sent well before even one default grace time would have passed
    // for each of them.
    ASSERT_TRUE(WaitUntil([this] { return client->SentCount() == 3; }));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
}

TEST_F(CloudHttpThreadTest, PendingContactChangeIsSentAgainOnTheResendAddress)
{
    std::atomic<int> resendCalls = 0;
    client->SetHandler([&resendCalls](const HttpRequest& request) -> HttpResponse {
        if (request.url.contains(QStringLiteral("user.xml")))
            return {200, UserAnswer(QStringLiteral("77"), QStringLiteral("a@b.pl")).replace(
                             QStringLiteral("<phoneno>"), QStringLiteral("<new_email>c@d.pl</new_email><phoneno>"))};
        // The first resend is refused as if its token had run out; 1223 is how some servers say 204.
        if (request.url.contains(QStringLiteral("new_email_token_resend")))
            return resendCalls++ == 0 ? HttpResponse{401, QString()} : HttpResponse{1223, QString()};
        return ScriptedServer(request);
    });
    StartSignedIn();
    manager->ChangeUserEmail(QStringLiteral("c@d.pl"));
    ASSERT_TRUE(Pump(*manager, *window, [this] { return !mediator->Shown().isEmpty(); }));
    const std::vector<HttpRequest> sent = client->Sent();
    QStringList resends;
    for (const HttpRequest& request : sent)
        if (request.verb == QStringLiteral("PUT"))
            resends << request.url.mid(kCloudTestBase.size()) + QLatin1Char(' ') + request.body;
    const QString body = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><request><user><new_email>c@d.pl"
                                        "</new_email></user></request>");
    // The refused resend is sent again on the same address with the same body, and the 1223 answer
    // counts as success.
    EXPECT_EQ(resends, (QStringList{QStringLiteral("user/new_email_token_resend ") + body,
                                    QStringLiteral("user/new_email_token_resend ") + body}));
    // The message shown says the change went out on the mail channel.
    EXPECT_EQ(mediator->ShownTexts(), QStringList{CloudMessageManager::kMailChannelText});
}

TEST_F(CloudHttpThreadTest, StoppingGivesUpAnExchangeUnderWay)
{
    // The first send is held, so the worker is stuck inside an exchange when it is stopped.
    client->Hold();
    Start();
    ASSERT_TRUE(WaitUntil([this] { return client->SentCount() == 1; }));
    const auto started = std::chrono::steady_clock::now();
    // Stopping ends the worker, which makes the cancel check fire, so the held send gives up long
    // before 2 s.
    manager->ReleaseHttpThread();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    EXPECT_FALSE(manager->GetHttpThread());
    // Requests without a worker are dropped.
    manager->GetAllAlerts();
    EXPECT_EQ(client->SentCount(), 1U);
}

TEST_F(CloudHttpThreadTest, RestartForgetsTheServersAccountData)
{
    StartSignedIn();
    // The restart gives the manager a new worker with the same window.
    manager->RestartHttpThread(window);
    const CloudUserData& user = manager->GetUserData();
    EXPECT_TRUE(user.id.isEmpty());
    EXPECT_TRUE(user.email.isEmpty());
    EXPECT_TRUE(user.phoneNo.isEmpty());
    // The login comes from the mediator's settings, so it stays, while the data the server gave is
    // cleared.
    EXPECT_EQ(user.login, QStringLiteral("jan"));
    EXPECT_TRUE(manager->IsFirstTokenPending());
    EXPECT_TRUE(manager->GetHttpThread()->GetToken().isEmpty());
    // The new worker signs in anew and fetches the events of the account again.
    ASSERT_TRUE(PumpUntilSent(8));
    // After the 4 first sign-in lines, the new worker repeats the same four requests.
    EXPECT_EQ(Lines().mid(4), (QStringList{QStringLiteral("GET user.xml"), QStringLiteral("POST token/.xml"),
                                           QStringLiteral("GET alertdefinition.xml"), QStringLiteral("GET alertevent.xml")}));
}
