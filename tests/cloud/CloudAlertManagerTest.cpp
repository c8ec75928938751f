/*
 * Tests how the cloud alert manager turns the server's alert list and events into cloud rows of
 * the alerts grid and entries of the alerts history. It also covers how pushed events are held
 * until their alert is known, and how renames, options and deletions show at once and go back when
 * the server does not take them. The fixture builds an alert module whose grid is bound to a
 * counting view, wires the manager through lambdas to a switchable provider, the module, the
 * message manager and recording question and error sinks, and routes every HTTP request to Serve.
 * StartLink must run before a test's checks: it creates the message manager, joins it to the alert
 * manager and pumps until the start-up requests are answered. Flags and strings changed during a
 * test steer what later requests get back.
 */
#include "CloudLinkFixture.h"

#include "alerts/engine/AlertModule.h"
#include "alerts/engine/IAlertsGridView.h"
#include "cloud/engine/CloudAlertManager.h"
#include "cloud/engine/CloudMessages.h"
#include "cloud/engine/CloudSettings.h"
#include "cloud/engine/ICloudAlertDefinitionDlgHost.h"
#include "platform/base/HttpError.h"
#include "platform/modules/NDateTime.h"
#include "tests/alerts/AlertsFakes.h"
#include "tests/support/FakeProvider.h"

#include <QDateTime>

#include <optional>
#include <thread>
#include <utility>

namespace
{
// A provider with one asset whose ISIN is the default of AlertElement, so alert 1 finds its
// instrument and alert 2, given another ISIN, does not.
class InstrumentsProvider : public FakeProvider
{
public:
    InstrumentsProvider()
        : FakeProvider(QStringLiteral("Kelvora"))
    {
        // The third string is what a resolved cloud row shows as its instrument, as the first test
        // expects.
        assets = {Asset(this, QStringLiteral("PLKGHM000017"), QStringLiteral("KGHM"), QStringLiteral("KGHM Polska Miedź"),
                        QStringLiteral("GPW"))};
    }

    std::vector<Asset> GetAllAssets() const override { return assets; }
    // Every asset, whichever is asked for, reports the same single series.
    std::vector<DSProp> GetAssetSeries(const Asset&) const override { return {DSProp(2, QStringLiteral("Kurs"), 2)}; }

    std::vector<Asset> assets;
};

// Counts the rows the grid adds and removes and holds the selection the manager reads; a count
// above two after a reload would show doubled rows.
class GridView : public IAlertsGridView
{
public:
    void AddColumn(const QString&, int) override {}
    void AppendRow() override { ++rows; }
    void InsertRow(int) override { ++rows; }
    void RemoveRow(int) override { --rows; }
    void RemoveAllRows() override { rows = 0; }
    int GetSelectedRow() const override { return selected; }
    void SelectRow(int index) override { selected = index; }
    bool IsHandlerActive() const override { return true; }

    int rows = 0;
    // -1 stands for no selected row, which makes the selected-alert calls fail.
    int selected = -1;
};

// An alert element of an answer; window and sound notifications for "KGHM".
QString AlertElement(int id, const QString& name, const QString& isin = QStringLiteral("PLKGHM000017"), int status2 = 3)
{
    // The chained arg calls fill %1 with the id, %2 and %3 with the name and ISIN in one call, and
    // %4 with status2; AlertElement(2, "Stary", "PLXXX") gives an alert on an ISIN no asset has.
    return QStringLiteral("<a><id>%1</id><name>%2</name><isin>%3</isin><status>10</status><status2>%4</status2>"
                          "<start_from_side>66</start_from_side><buy_item_type>1</buy_item_type>"
                          "<notifications>96</notifications></a>")
        .arg(id)
        .arg(name, isin)
        .arg(status2);
}

// Side, price and source time are fixed; the fixture passes type 2 for the event that must be left
// out as another kind, and alert 99 for one whose alert never exists.
QString EventElement(int eventId, int alertId, int type = 1)
{
    return QStringLiteral("<e><type>%1</type><id_event>%2</id_event><id_alert>%3</id_alert><side>66</side>"
                          "<instrument_price>101.5</instrument_price><source_time>1700000000</source_time></e>")
        .arg(type)
        .arg(eventId)
        .arg(alertId);
}

// The definition dialog's holder as the manager sees it: it records the renames it is told of.
struct RecordingDlgHost : ICloudAlertDefinitionDlgHost
{
    // No dialog is ever shown; only the rename notices matter to the tests.
    void ShowDefinitionDlg(bool, const std::shared_ptr<const CloudAlertData>&) override {}
    QWidget* GetDefinitionDlg() const override { return nullptr; }
    void OnAlertRenamed(std::int32_t alertId, const QString& name) override
    {
        // Each notice is kept as "id name", so renaming alert 2 to "Nowa nazwa" records "2 Nowa
        // nazwa".
        renamed << QStringLiteral("%1 %2").arg(alertId).arg(name);
    }
    QStringList renamed;
};

// Builds an event as the provider's thread pushes it; side 'B' is the default and 'S' makes a sell
// event.
AlertEventGenerate Pushed(int eventId, int alertId, char side = 'B')
{
    AlertEventGenerate event;
    event.eventId = eventId;
    event.alertId = alertId;
    event.sideLetter = side;
    // A fixed UTC moment turned into NDateTime's day count, so every pushed event carries the same
    // time.
    event.time = NDateTime(QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC)).ToDayCount();
    // This price comes back in the popup texts the tests compare.
    event.price = 98.25F;
    return event;
}
}

class CloudAlertManagerTest : public CloudLinkFixture
{
protected:
    CloudAlertManagerTest()
    {
        // The module is built on the fake mediator, which records the popups that announced events
        // produce.
        module = std::make_unique<AlertModule>(alertsMediator);
        // Binding the grid to definedView makes every row change and selection visible to the
        // tests.
        module->GetAlertsListGrid().SetAndInitGridView(&definedView);
        CloudAlertManager::Links links;
        // The provider is looked up on each call, so setting withProvider to false after start-up
        // takes effect at once.
        links.defaultProvider = [this]() -> ProviderBase* { return withProvider ? &provider : nullptr; };
        links.alertModule = [this] { return module.get(); };
        // Returns the message manager as it is at call time: null until StartLink creates it.
        links.requests = [this] { return manager.get(); };
        // Each question is recorded and answered with answerYes, which starts as no.
        links.askYesNo = [this](const QString& text) {
            questions << text;
            return answerYes;
        };
        links.showError = [this](const QString& text) { errors << text; };
        // Made after the links are filled and moved in; shared because the message manager is
        // handed the same object in StartLink.
        cloudAlerts = std::make_shared<CloudAlertManager>(std::move(links));
        // Every request the client sends reaches Serve, so the fields below decide each answer.
        client->SetHandler([this](const HttpRequest& request) { return Serve(request); });
    }

    ~CloudAlertManagerTest() override
    {
        // Releasing the thread first stops further requests while the fixture's fields that Serve
        // reads still exist.
        if (manager)
            manager->ReleaseHttpThread();
        // definedView is declared after module, so it is destroyed first; dropping the grid's
        // reference here keeps the grid from holding a pointer to a destroyed view.
        module->GetAlertsListGrid().ResetGridViewRef();
    }

    HttpResponse Serve(const HttpRequest& request)
    {
        // Checked first, so with serverAway set no path gets an answer, not even one set in
        // changeAnswer.
        if (serverAway)
            throw HttpError(QStringLiteral("Connection refused"));
        // Leaves the path after the test base, such as "alertdefinition/2" or
        // "alertdefinition.xml".
        const QString path = request.url.mid(kCloudTestBase.size());
        // Only requests on a single alert match: the list path "alertdefinition.xml" has no slash
        // after the word, so reloads keep their normal answer.
        if (changeAnswer && path.startsWith(QStringLiteral("alertdefinition/")))
            return *changeAnswer;
        if (path.startsWith(QStringLiteral("alertdefinition.xml")))
        {
            // A non-200 status with an empty body is the manager's sign of a server that does not
            // answer.
            if (!serverAnswers)
                return {12007, QString()};
            // alertElements is read at request time, so a test that changes it sees the change on
            // the next reload.
            return {200, QStringLiteral("<?xml version=\"1.0\"?><response><alertdefinition>%1</alertdefinition></response>")
                             .arg(alertElements)};
        }
        if (path.startsWith(QStringLiteral("alertevent.xml")))
            return {200, QStringLiteral("<?xml version=\"1.0\"?><response><alertevent>%1</alertevent></response>")
                             .arg(eventElements)};
        // Everything else, such as the user and token requests, goes to the fixture's scripted
        // answers.
        return ScriptedServer(request);
    }

    // The link signed in, with the list and the events of the server delivered.
    void StartLink()
    {
        // The clock lambda returns one fixed time, so the timed parts of the requests never change
        // between runs.
        manager = std::make_unique<CloudMessageManager>(std::make_shared<CloudSettings>(kCloudTestBase), client, Quiet(),
                                                        [] { return 1700000000; });
        // Mediator and alert manager are set before the thread starts, so the very first answers
        // reach them.
        manager->SetMediator(mediator);
        manager->SetAlertManager(cloudAlerts);
        manager->RestartHttpThread(window);
        // Waits for the four start-up requests, then for their answers to be handled, so rows and
        // history are filled when a test starts checking.
        ASSERT_TRUE(PumpUntilSent(4));
        ASSERT_TRUE(PumpUntilIdle());
    }

    // Only cloud rows, in grid order; any other kind of row in the grid is skipped.
    std::vector<BLAlertsListGrid::RowInfo> CloudRows() const
    {
        std::vector<BLAlertsListGrid::RowInfo> rows;
        const BLAlertsListGrid& grid = module->GetAlertsListGrid();
        for (std::size_t i = 0; i < grid.GetRowCount(); ++i)
            if (const auto row = grid.GetRowInfo(static_cast<int>(i)); row && row->kind == IAlertListRow::kCloudRow)
                rows.push_back(*row);
        return rows;
    }

    QStringList HistoryNames() const
    {
        QStringList names;
        const BLAlertsHistory& history = module->GetAlertsHistory();
        for (std::size_t i = 0; i < history.GetRowCount(); ++i)
            names << history.GetRow(i)->GetName();
        return names;
    }

    // An ASSERT in a helper ends only this helper, so a test that selects an unknown name still
    // continues, but it is marked as failed.
    void Select(const QString& name)
    {
        definedView.selected = module->GetAlertsListGrid().GetRowIdxForAlert(name, IAlertListRow::kCloudRow);
        ASSERT_NE(definedView.selected, -1);
    }

    // Requests sent after the start-up's four.
    QStringList LaterLines() const { return Lines().mid(4); }

    FakeAlertsMediator alertsMediator;
    std::unique_ptr<AlertModule> module;
    GridView definedView;
    InstrumentsProvider provider;
    bool withProvider = true;
    // Starts as no, so the first RemoveAllAlerts in the deletion test is refused.
    bool answerYes = false;
    // When false, list reads get the no-answer status while other requests still succeed.
    bool serverAnswers = true;
    // Nothing answers any request.
    bool serverAway = false;
    // The answer to every change of an alert, when set.
    std::optional<HttpResponse> changeAnswer;
    QStringList questions;
    QStringList errors;
    // Alert 1 is on the provider's asset and alert 2 on an ISIN that no asset has, which gives one
    // active and one inactive row.
    QString alertElements = AlertElement(1, QStringLiteral("Miedź w górę")) + AlertElement(2, QStringLiteral("Stary"),
                                                                                             QStringLiteral("PLXXX"));
    // Of these three events only event 10 belongs in the history: event 11 is of type 2 and event
    // 12 refers to alert 99.
    QString eventElements = EventElement(10, 1) + EventElement(11, 1, 2) + EventElement(12, 99);
    std::shared_ptr<CloudAlertManager> cloudAlerts;
};

TEST_F(CloudAlertManagerTest, AlertsAndEventsArriveOnceAndAReloadReplacesThem)
{
    StartLink();
    const auto rows = CloudRows();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].name, QStringLiteral("Miedź w górę"));
    EXPECT_EQ(rows[0].instrument, QStringLiteral("KGHM Polska Miedź"));
    EXPECT_TRUE(rows[0].active);
    // An instrument no longer listed shows the note and the alert is inactive.
    EXPECT_EQ(rows[1].instrument, QStringLiteral("  (Instrument nie jest już notowany na giełdzie)"));
    EXPECT_FALSE(rows[1].active);
    // The event of another kind and the event of an unknown alert are left out.
    EXPECT_EQ(HistoryNames(), QStringList{QStringLiteral("Miedź w górę")});
    EXPECT_EQ(definedView.rows, 2);

    // The provider's modification notice reloads the list and the events without doubling them.
    ASSERT_NE(mediator->Receiver(), nullptr);
    // The modification notice makes the manager read the list and the events again: two more
    // requests, six in all.
    mediator->Receiver()->OnAlertsModified();
    ASSERT_TRUE(PumpUntilSent(6));
    ASSERT_TRUE(PumpUntilIdle());
    // Two event reads, one at start-up and one now, while the rows and the history stay at their
    // first counts, which shows that a reload replaces what it loaded rather than adding to it.
    EXPECT_EQ(Count(QStringLiteral("GET alertevent.xml")), 2);
    EXPECT_EQ(CloudRows().size(), 2U);
    EXPECT_EQ(definedView.rows, 2);
    EXPECT_EQ(HistoryNames(), QStringList{QStringLiteral("Miedź w górę")});
}

TEST_F(CloudAlertManagerTest, AServerThatStopsAnsweringKeepsTheRowsAndSaysSo)
{
    StartLink();
    serverAnswers = false;
    // Only the list is asked for, so one request follows the start-up's four.
    window->PostMessage(CloudMessages::kReloadAlerts, 0, 0);
    ASSERT_TRUE(PumpUntilSent(5));
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(CloudRows().size(), 2U);
    EXPECT_TRUE(mediator->ShownTexts().contains(QStringLiteral("Brak połączenia z serwerem Chmury.")));
}

TEST_F(CloudAlertManagerTest, WithoutADefaultProviderTheListIsIgnored)
{
    StartLink();
    withProvider = false;
    // An empty list with no default provider is dropped: the two known alerts and their rows are
    // kept rather than cleared.
    cloudAlerts->OnReceivedCloudAlerts({});
    EXPECT_EQ(cloudAlerts->GetCloudAlertsCount(), 2);
    EXPECT_EQ(CloudRows().size(), 2U);
}

TEST_F(CloudAlertManagerTest, APushedEventWaitsForItsAlertAndIsAnnouncedOnce)
{
    StartLink();
    // Alert 7 is not in the list yet, so this event waits; the sell event of alert 1 is announced
    // at once.
    cloudAlerts->AddNewCloudAlertEvent(Pushed(20, 7));
    cloudAlerts->AddNewCloudAlertEvent(Pushed(21, 1, 'S'));
    cloudAlerts->ReorderNewCloudAlertsEvents();
    // The known alert's sell event is announced with its price and precision; the other waits.
    EXPECT_EQ(alertsMediator.Popups(), QStringList{QStringLiteral("Miedź w górę|KGHM Polska Miedź|98.25|0|1")});
    EXPECT_EQ(cloudAlerts->GetPendingEventsCount(), 1U);
    // Two entries: the start-up event of alert 1 and this sell event.
    EXPECT_EQ(HistoryNames().size(), 2);

    alertElements += AlertElement(7, QStringLiteral("Nowy"));
    window->PostMessage(CloudMessages::kReloadAlerts, 0, 0);
    ASSERT_TRUE(PumpUntilSent(5));
    ASSERT_TRUE(PumpUntilIdle());
    // The reload alone announces nothing: the event still waits until the next reorder.
    EXPECT_EQ(cloudAlerts->GetPendingEventsCount(), 1U);
    cloudAlerts->ReorderNewCloudAlertsEvents();
    // The second call finds nothing left to announce, so the popup count stays at two and each
    // event is announced only once.
    cloudAlerts->ReorderNewCloudAlertsEvents();
    EXPECT_EQ(alertsMediator.Popups().size(), 2);
    EXPECT_EQ(alertsMediator.Popups().last(), QStringLiteral("Nowy|KGHM Polska Miedź|98.25|1|1"));
    EXPECT_EQ(cloudAlerts->GetPendingEventsCount(), 0U);
    // The event of the newly listed alert heads the history.
    EXPECT_EQ(HistoryNames().first(), QStringLiteral("Nowy"));
    EXPECT_EQ(module->GetAlertsHistory().GetRow(0)->GetAlertType(), 1);
}

// The provider's thread may push while the main thread announces: its record is neither lost nor
// put before the older ones that still wait.
TEST_F(CloudAlertManagerTest, AnEventPushedWhileOthersAreAnnouncedWaitsBehindTheOlderOnes)
{
    StartLink();
    AlertEventGenerate older = Pushed(20, 7);
    older.price = 11.25F;
    AlertEventGenerate later = Pushed(22, 7);
    later.price = 22.25F;
    cloudAlerts->AddNewCloudAlertEvent(older);
    cloudAlerts->AddNewCloudAlertEvent(Pushed(21, 1));
    bool pushed = false;
    // std::exchange returns the old flag, so the later event is pushed during the first popup
    // only.
    alertsMediator.onPopup = [&] {
        if (!std::exchange(pushed, true))
            cloudAlerts->AddNewCloudAlertEvent(later);
    };
    cloudAlerts->ReorderNewCloudAlertsEvents();
    alertsMediator.onPopup = nullptr;
    ASSERT_TRUE(pushed);
    // The older event of alert 7 and the one pushed during the popup both wait; neither is lost.
    EXPECT_EQ(cloudAlerts->GetPendingEventsCount(), 2U);

    alertElements += AlertElement(7, QStringLiteral("Nowy"));
    window->PostMessage(CloudMessages::kReloadAlerts, 0, 0);
    ASSERT_TRUE(PumpUntilSent(5));
    ASSERT_TRUE(PumpUntilIdle());
    cloudAlerts->ReorderNewCloudAlertsEvents();
    const QStringList popups = alertsMediator.Popups();
    ASSERT_EQ(popups.size(), 3);
    // After the reload both are announced oldest first: price 11.25 comes before 22.25.
    EXPECT_TRUE(popups[1].startsWith(QStringLiteral("Nowy|KGHM Polska Miedź|11.25|"))) << popups[1].toStdString();
    EXPECT_TRUE(popups[2].startsWith(QStringLiteral("Nowy|KGHM Polska Miedź|22.25|"))) << popups[2].toStdString();
    EXPECT_EQ(cloudAlerts->GetPendingEventsCount(), 0U);
}

TEST_F(CloudAlertManagerTest, PendingEventsAreBoundedByDroppingTheOldest)
{
    StartLink();
    // This event could be announced, but kMaxPendingEvents events for unknown alert 500 follow it;
    // staying at the cap with no popup shows that the oldest event is the one dropped.
    cloudAlerts->AddNewCloudAlertEvent(Pushed(1, 1));
    for (std::size_t i = 0; i < CloudAlertManager::kMaxPendingEvents; ++i)
        cloudAlerts->AddNewCloudAlertEvent(Pushed(100, 500));
    EXPECT_EQ(cloudAlerts->GetPendingEventsCount(), CloudAlertManager::kMaxPendingEvents);
    cloudAlerts->ReorderNewCloudAlertsEvents();
    EXPECT_TRUE(alertsMediator.Popups().isEmpty());
}

TEST_F(CloudAlertManagerTest, RenamingKeepsNamesUnique)
{
    StartLink();
    QString name;
    // With no row selected, both calls fail without an error message or a request.
    EXPECT_FALSE(cloudAlerts->GetSelectedAlertName(name));
    EXPECT_FALSE(cloudAlerts->RenameSelectedAlert(QStringLiteral("X")));
    EXPECT_TRUE(errors.isEmpty());

    Select(QStringLiteral("Stary"));
    // A name that another alert already has is refused with an error, and no request goes out.
    EXPECT_FALSE(cloudAlerts->RenameSelectedAlert(QStringLiteral("Miedź w górę")));
    EXPECT_EQ(errors, QStringList{QStringLiteral(
                          "Istnieje już alert o nazwie \"Miedź w górę\". Wprowadź inną nazwę alertu.")});
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_TRUE(LaterLines().isEmpty());

    // Renaming an alert to its own name is allowed: it sends the change and then reads the list
    // again.
    EXPECT_TRUE(cloudAlerts->RenameSelectedAlert(QStringLiteral("Stary")));
    ASSERT_TRUE(PumpUntilSent(6));
    EXPECT_EQ(LaterLines(), (QStringList{QStringLiteral("PUT alertdefinition/2"), QStringLiteral("GET alertdefinition.xml")}));
    // Sent()[4] is the first request after the start-up's four: the rename's PUT.
    EXPECT_TRUE(client->Sent()[4].body.contains(QStringLiteral("<name>Stary</name>")));
}

// A rename shows at once, before the server's list comes back: in the row, which stays
// selected, and in a definition dialog that edits the alert.
TEST_F(CloudAlertManagerTest, ARenameShowsAtOnceInTheRowAndTheDialog)
{
    auto host = std::make_shared<RecordingDlgHost>();
    // The host is set before the link starts, so the rename reaches it.
    cloudAlerts->SetDefinitionDlgHost(host);
    StartLink();
    Select(QStringLiteral("Stary"));
    const int row = definedView.selected;
    EXPECT_TRUE(cloudAlerts->RenameSelectedAlert(QStringLiteral("Nowa nazwa")));
    EXPECT_EQ(module->GetAlertsListGrid().GetRowInfo(row)->name, QStringLiteral("Nowa nazwa"));
    // The row keeps its index and stays selected, though its name changed.
    EXPECT_EQ(definedView.selected, row);
    EXPECT_EQ(host->renamed, QStringList{QStringLiteral("2 Nowa nazwa")});
    QString name;
    EXPECT_TRUE(cloudAlerts->GetSelectedAlertName(name));
    EXPECT_EQ(name, QStringLiteral("Nowa nazwa"));
}

// Whatever the server does not take, by no answer or by an error, goes back to what its list
// said: the name in the row, the selection and the dialog, an option, a deletion. The user is
// told what went wrong.
TEST_F(CloudAlertManagerTest, AChangeTheServerDidNotTakeShowsTheAlertAsTheServerReportedIt)
{
    const QString lost = QStringLiteral("Brak połączenia z serwerem.");
    // Four ways the server fails a change, each with the text the user must be shown.
    const struct
    {
        const char* name;
        bool away;
        std::optional<HttpResponse> answer;
        QString told;
    } answers[] = {
        {"no answer", true, std::nullopt, lost},
        {"error code",
         false,
         HttpResponse{200, QStringLiteral("<?xml version=\"1.0\"?><response><alertdefinition><return_code>-1"
                                          "</return_code></alertdefinition></response>")},
         QStringLiteral("Błąd walidacji.")},
        {"error state",
         false,
         HttpResponse{200, QStringLiteral("<?xml version=\"1.0\"?><response><alertdefinition><status>-1</status>"
                                          "</alertdefinition></response>")},
         QStringLiteral("Potwierdzony przez serwer - błąd.")},
        {"error status with the server's errors",
         false,
         HttpResponse{422, QStringLiteral("<?xml version=\"1.0\"?><response><errors><error>Nazwa za długa</error></errors>"
                                          "</response>")},
         // Each of the server's texts ends its own line.
         QStringLiteral("Nazwa za długa\n")},
    };
    // Three changes, each to the alert selected below, so twelve runs in all.
    const struct
    {
        const char* name;
        std::function<bool(CloudAlertManager&)> change;
    } changes[] = {
        {"rename", [](CloudAlertManager& alerts) { return alerts.RenameSelectedAlert(QStringLiteral("Nowa nazwa")); }},
        {"option", [](CloudAlertManager& alerts) { return alerts.SetSelectedAlertOption(CloudAlertData::kOptionOnce, true); }},
        {"deletion", [](CloudAlertManager& alerts) { return alerts.DeleteSelectedAlert(); }},
    };
    auto host = std::make_shared<RecordingDlgHost>();
    cloudAlerts->SetDefinitionDlgHost(host);
    StartLink();
    Select(QStringLiteral("Stary"));
    const int row = definedView.selected;
    // True only while alert 2 stands as the list gave it: named "Stary", without the once option
    // and not marked for deletion.
    const auto asReported = [this] {
        const std::shared_ptr<CloudAlertData> alert = cloudAlerts->CheckIfAlertExist(2);
        return alert && alert->name == QStringLiteral("Stary") && !alert->once && !alert->deletePending;
    };
    for (const auto& a : answers)
        for (const auto& c : changes)
        {
            const std::string what = std::string(a.name) + ", " + c.name;
            serverAway = a.away;
            changeAnswer = a.answer;
            host->renamed.clear();
            const int shown = static_cast<int>(mediator->ShownTexts().size());
            ASSERT_TRUE(c.change(*cloudAlerts)) << what;
            // The change must show at once, before the server's answer, or going back would prove
            // nothing.
            ASSERT_FALSE(asReported()) << what;
            // Pumps until the failed change has gone back to what the list reported.
            EXPECT_TRUE(PumpUntilSettled(*manager, *window, asReported)) << what;
            EXPECT_EQ(module->GetAlertsListGrid().GetRowInfo(row)->name, QStringLiteral("Stary")) << what;
            EXPECT_EQ(definedView.selected, row) << what;
            QString name;
            EXPECT_TRUE(cloudAlerts->GetSelectedAlertName(name)) << what;
            EXPECT_EQ(name, QStringLiteral("Stary")) << what;
            if (c.name == std::string("rename"))
            {
                EXPECT_EQ(host->renamed.last(), QStringLiteral("2 Stary")) << what;
            }
            // Only texts shown during this run count, so an earlier run's message cannot pass this
            // one.
            EXPECT_TRUE(mediator->ShownTexts().mid(shown).contains(a.told)) << what;
        }
}

// The server went away while a rename was on its way: the rename goes back; when the server
// answers again, the list is read once more, and what the cloud has is shown (here the rename
// had reached it after all).
TEST_F(CloudAlertManagerTest, AfterARenameThatGotNoAnswerTheServersNextAnswerReloadsTheListOnce)
{
    StartLink();
    Select(QStringLiteral("Stary"));
    serverAway = true;
    // The PUT and the list read that follows it both get no answer; that makes the two requests
    // the next line waits for.
    ASSERT_TRUE(cloudAlerts->RenameSelectedAlert(QStringLiteral("Nowa nazwa")));
    ASSERT_TRUE(PumpUntilSettled(*manager, *window, [this] { return LaterLines().size() == 2; }));
    EXPECT_EQ(CloudRows()[1].name, QStringLiteral("Stary"));

    serverAway = false;
    // The cloud now holds the new name, as if the rename had reached it.
    alertElements = AlertElement(1, QStringLiteral("Miedź w górę")) + AlertElement(2, QStringLiteral("Nowa nazwa"),
                                                                                    QStringLiteral("PLXXX"));
    // Any answer from the server triggers the single list reload: the expected lines show one list
    // read after the user request.
    manager->GetUser();
    ASSERT_TRUE(PumpUntilSettled(*manager, *window, [this] { return CloudRows()[1].name == QStringLiteral("Nowa nazwa"); }));
    EXPECT_EQ(LaterLines(), (QStringList{QStringLiteral("PUT alertdefinition/2"), QStringLiteral("GET alertdefinition.xml"),
                                         QStringLiteral("GET user.xml"), QStringLiteral("GET alertdefinition.xml"),
                                         QStringLiteral("POST token/.xml")}));
}

TEST_F(CloudAlertManagerTest, AnOptionIsSentWithoutAReload)
{
    StartLink();
    // With no alert selected, the option is refused.
    EXPECT_FALSE(cloudAlerts->SetSelectedAlertOption(CloudAlertData::kOptionOnce, true));
    Select(QStringLiteral("Miedź w górę"));
    EXPECT_TRUE(cloudAlerts->SetSelectedAlertOption(CloudAlertData::kOptionOnce, true));
    ASSERT_TRUE(PumpUntilSent(5));
    ASSERT_TRUE(PumpUntilIdle());
    // One PUT and no list read follow the option.
    EXPECT_EQ(LaterLines(), QStringList{QStringLiteral("PUT alertdefinition/1")});
    EXPECT_TRUE(client->Sent()[4].body.contains(QStringLiteral("<once>1</once>")));
}

TEST_F(CloudAlertManagerTest, ALocalRowIsNoCloudAlertEvenWithTheSameId)
{
    StartLink();
    // Refreshing with an empty list takes the cloud rows out of the grid, so row 0 is not a cloud
    // row and no cloud alert may be returned for it.
    module->GetAlertsListGrid().RefreshCloudAlerts({});
    definedView.selected = 0;
    EXPECT_EQ(cloudAlerts->GetSelectedAlert(), nullptr);
}

TEST_F(CloudAlertManagerTest, DeletingMarksTheAlertsAndSendsOneRequestPerId)
{
    StartLink();
    // Answered no, nothing is marked and nothing is sent; the question is still recorded.
    EXPECT_FALSE(cloudAlerts->RemoveAllAlerts());
    EXPECT_EQ(questions, QStringList{QStringLiteral("Nastąpi usunięcie wszystkich alertów.\nKontynuować?")});
    EXPECT_TRUE(CloudRows()[0].active);

    Select(QStringLiteral("Miedź w górę"));
    EXPECT_TRUE(cloudAlerts->DeleteSelectedAlert());
    EXPECT_FALSE(CloudRows()[0].active);
    answerYes = true;
    // Alert 1, already marked, is deleted again along with alert 2: three DELETE requests, seven
    // in all.
    EXPECT_TRUE(cloudAlerts->RemoveAllAlerts());
    EXPECT_TRUE(cloudAlerts->CheckIfAlertExist(2)->deletePending);
    ASSERT_TRUE(PumpUntilSent(7));
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(LaterLines(), (QStringList{QStringLiteral("DELETE alertdefinition/1"),
                                         QStringLiteral("DELETE alertdefinition/1"),
                                         QStringLiteral("DELETE alertdefinition/2")}));
}

TEST_F(CloudAlertManagerTest, AnUnansweredDeletionShowsTheAlertAsItStandsAgain)
{
    StartLink();
    Select(QStringLiteral("Miedź w górę"));
    ASSERT_TRUE(cloudAlerts->DeleteSelectedAlert());
    ASSERT_FALSE(CloudRows()[0].active);
    const std::int32_t id = cloudAlerts->GetSelectedAlert()->id;
    // Another alert's unanswered deletion changes nothing here.
    cloudAlerts->OnChangeNotTaken(id + 100);
    EXPECT_FALSE(CloudRows()[0].active);
    // The deletion of this alert went unanswered, so its mark is removed and the row is active
    // again.
    cloudAlerts->OnChangeNotTaken(id);
    EXPECT_FALSE(cloudAlerts->CheckIfAlertExist(id)->deletePending);
    EXPECT_TRUE(CloudRows()[0].active);
}

TEST_F(CloudAlertManagerTest, ClearAllForgetsAlertsEventsAndRows)
{
    StartLink();
    cloudAlerts->AddNewCloudAlertEvent(Pushed(20, 7));
    cloudAlerts->ClearAll();
    EXPECT_EQ(cloudAlerts->GetCloudAlertsCount(), 0);
    EXPECT_EQ(cloudAlerts->GetPendingEventsCount(), 0U);
    EXPECT_TRUE(CloudRows().empty());
    EXPECT_TRUE(HistoryNames().isEmpty());
    // Even the lookup by name no longer finds an alert.
    EXPECT_FALSE(cloudAlerts->CheckIfAlertExist(QStringLiteral("Miedź w górę")));
}

TEST_F(CloudAlertManagerTest, EventsPushedFromTheProviderThreadMeetTheMainThreadSafely)
{
    StartLink();
    std::atomic<bool> done = false;
    // Half the pushed events are for alert 1 and are announced; the other half are for alert 9,
    // which never exists, and they wait.
    std::thread provider([this, &done] {
        for (int i = 0; i < 2000; ++i)
            cloudAlerts->AddNewCloudAlertEvent(Pushed(i, i % 2 == 0 ? 1 : 9));
        done = true;
    });
    while (!done)
    {
        cloudAlerts->ReorderNewCloudAlertsEvents();
        // Clearing when more than 500 events wait makes the main thread also empty the queue while
        // the other thread adds to it.
        if (cloudAlerts->GetPendingEventsCount() > 500)
            cloudAlerts->ClearAll();
    }
    provider.join();
    cloudAlerts->ReorderNewCloudAlertsEvents();
    // Whatever interleaving occurred, the waiting events never exceed the cap.
    EXPECT_LE(cloudAlerts->GetPendingEventsCount(), CloudAlertManager::kMaxPendingEvents);
}
