/*
 * Runs the program against a loopback HTTP server that plays the cloud. The server answers user,
 * token, alert-definition list and alert-event requests with fixed XML, answers 204 to anything
 * else, and hangs up on every request while away is set. Its recorded requests let the tests wait
 * for a given verb and target. The first test checks that the served alert and its event reach the
 * alerts list and history, survive ClearAll, and can be edited, cancelled and deleted from the
 * alerts window. The second renames the alert while the server is away, and checks that the name
 * comes back everywhere and that the list is read again once the server answers.
 */
#include "alerts/ui/AlertsInfoDlg.h"
#include "alerts/ui/CmdTargetAlerts.h"
#include "alerts/ui/RibbonAlertsTabs.h"
#include "app/AlertModuleEx.h"
#include "app/CmdTargetGeneral.h"
#include "cloud/ui/CloudAlertDefinitionDlg.h"
#include "cloud/ui/CloudAlertPropSubDlg.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/ICloudModule.h"
#include "platform/toolkit/RibbonEditControl.h"
#include "platform/toolkit/TableCtrl.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MessageBoxFlags.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "providers/simfeed/SimCatalogue.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonsFactory.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/cloud/CloudFakes.h"
#include "tests/cloud/LoopbackHttpServer.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PulpitFrame.h"

#include <QLineEdit>
#include <QPushButton>

#include <atomic>

namespace
{
class CloudAlertsQ4ClassicTest : public ClassicAppFixture
{
protected:
    AlertModule& Alerts() const { return dynamic_cast<AlertModuleEx&>(*Mediator().GetAlertModule()).Module(); }

    // Tries each command target of the frame in order and stops at the first that accepts id;
    // false when none did.
    bool Execute(std::uint32_t id)
    {
        for (const std::shared_ptr<CmdTarget>& target : Frame().GetCmdTargets())
        {
            if (target->ExecuteCommand(id))
                return true;
        }
        return false;
    }

    // Finds the row by the served alert's name and the cloud row kind; -1 means it is not listed,
    // which the waits below rely on.
    int CloudRowIndex() const
    {
        return Alerts().GetAlertsListGrid().GetRowIdxForAlert(QStringLiteral("Miedź w chmurze"), IAlertListRow::kCloudRow);
    }

    // Scans every recorded request; method and target must match exactly, so a target with a query
    // string does not count.
    bool Requested(const QByteArray& verb, const QByteArray& target) const
    {
        for (const LoopbackHttpServer::Request& request : server.Requests())
            if (request.method == verb && request.target == target)
                return true;
        return false;
    }

    // Counts by prefix, so list reads with any query string are included, each once.
    int ListRequests() const
    {
        int count = 0;
        for (const LoopbackHttpServer::Request& request : server.Requests())
            count += request.target.startsWith("/rest/alertdefinition.xml") ? 1 : 0;
        return count;
    }

    // While set, the server takes every request and closes it without an answer.
    std::atomic<bool> away = false;

    // Wraps content in an element named after list: list "alertevent" gives
    // <response><alertevent>content</alertevent></response>.
    static QByteArray Answer(const QString& list, const QString& content)
    {
        return QStringLiteral("<?xml version=\"1.0\"?><response><%1>%2</%1></response>").arg(list, content).toUtf8();
    }

    // The first instrument of the simulated catalogue; its ISIN goes into the served definition,
    // and its name is expected in the alert's row.
    const SimInstrument instrument = SimCatalogue::Instruments().front();
    // Declared after away and instrument, so both are initialised before the server can call this
    // handler. The hang-up check comes first, so while away is set no route below is reached.
    LoopbackHttpServer server{[this](const LoopbackHttpServer::Request& request) {
        LoopbackHttpServer::Reply reply;
        if (away)
            reply.hangUp = true;
        else if (request.target.startsWith("/rest/user.xml"))
            reply.body = UserAnswer(QStringLiteral("77")).toUtf8();
        else if (request.target == "/rest/token/.xml")
            reply.body = TokenAnswer(QStringLiteral("T1")).toUtf8();
        else if (request.target.startsWith("/rest/alertdefinition.xml"))
            reply.body = Answer(QStringLiteral("alertdefinition"),
                                QStringLiteral("<a><id>5</id><name>Miedź w chmurze</name><isin>%1</isin><status>10</status>"
                                               "<status2>1</status2><start_from_side>66</start_from_side>"
                                               "<buy_item_type>1</buy_item_type><buy_operator>1</buy_operator>"
                                               "<buy_value>10</buy_value><notifications>64</notifications></a>")
                                    .arg(instrument.isin));
        else if (request.target.startsWith("/rest/alertevent.xml"))
            reply.body = Answer(QStringLiteral("alertevent"),
                                QStringLiteral("<e><id_event>1</id_event><id_alert>5</id_alert><side>66</side>"
                                               "<instrument_price>12.5</instrument_price>"
                                               "<source_time>1700000000</source_time></e>"));
        else
            reply.status = 204;
        return reply;
    }};
};
}

// The account is written before Start so the program signs in to the loopback server as it starts.
TEST_F(CloudAlertsQ4ClassicTest, TheServersAlertsFillTheAlertsWindowSurviveADesktopAndAreEditedInTheirDialog)
{
    ASSERT_TRUE(server.IsListening());
    WriteCloudAccount(server.BaseUrl());
    ASSERT_TRUE(Start());
    // Both the definition row and one history row, from the single served event, must appear
    // within the 15000 limit.
    ASSERT_TRUE(TestApplication::ProcessEventsUntil(
        [&] { return CloudRowIndex() != -1 && Alerts().GetAlertsHistory().GetRowCount() == 1; }, 15000));
    // The served definition names the catalogue's first instrument, so its row shows that
    // instrument's name.
    const auto row = Alerts().GetAlertsListGrid().GetRowInfo(CloudRowIndex());
    EXPECT_EQ(row->instrument, instrument.name);
    EXPECT_TRUE(row->active);
    EXPECT_EQ(Alerts().GetAlertsHistory().GetRow(0)->GetColumnText(0), QStringLiteral("Miedź w chmurze"));

    // Loading a desktop empties the module; the cloud's row comes back.
    Mediator().GetAlertModule()->ClearAll();
    // Checked straight after ClearAll with no events processed, so the cloud row must be back
    // within that call.
    EXPECT_NE(CloudRowIndex(), -1);

    ASSERT_TRUE(Execute(CmdTargetGeneral::ID_ALERTS_MANAGER));
    auto* window = dynamic_cast<AlertsInfoDlg*>(Alerts().GetVisibleAlertsInfoDlg()->GetWindow());
    ASSERT_NE(window, nullptr);
    // Edit acts on the selected row, so the cloud row is selected first.
    window->DefinedHandler().SetSelectedRow(CloudRowIndex(), false);
    ASSERT_TRUE(Execute(CmdTargetAlerts::ID_ALERT_EDIT));
    // The cloud module holds the open definition dialog and gives null once it closes, which the
    // wait after OK relies on.
    auto* dialog = dynamic_cast<CloudAlertDefinitionDlg*>(Mediator().GetCloudModule()->GetAlertDefinitionDlg());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Miedź w chmurze - edycja alertu w Chmurze"));
    // OK sends the definition back, as a PUT on id 5, the id in the served list.
    dialog->OkButton()->click();
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return Requested("PUT", "/rest/alertdefinition/5"); }, 10000));
    EXPECT_TRUE(TestApplication::ProcessEventsUntil(
        [&] { return Mediator().GetCloudModule()->GetAlertDefinitionDlg() == nullptr; }, 5000));

    // The grid itself: a double click opens the cloud alert's dialog, Delete deletes it on the server.
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return CloudRowIndex() != -1; }, 10000));
    // The row index is read afresh here because the wait above needs the row to show again after
    // the save.
    window->DefinedHandler().SetSelectedRow(CloudRowIndex(), false);
    window->DefinedHandler().OnRowDoubleClick(CloudRowIndex(), QPoint());
    dialog = dynamic_cast<CloudAlertDefinitionDlg*>(Mediator().GetCloudModule()->GetAlertDefinitionDlg());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->CancelButton()->click();
    window->DefinedHandler().SetSelectedRow(CloudRowIndex(), false);
    // The fake dialogs answer the delete confirmation with Yes, so no real message box blocks the
    // test.
    ScopedFakeDialogs dialogs;
    dialogs.MessageBox().QueueAnswer(IDYES);
    // Delete on the grid asks for confirmation, then sends a DELETE for id 5.
    window->DefinedHandler().OnKeyDown(AlertsInfoGridHandlerBase::kKeyDelete);
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return Requested("DELETE", "/rest/alertdefinition/5"); }, 10000));
    Exit();
}

// With the server gone, a rename in the alerts tab's name box gets no answer: the user is told,
// and the row, the name box and the open dialog show the name the cloud has. Once the server
// answers again, the list is read from it again.
TEST_F(CloudAlertsQ4ClassicTest, ARenameTheServerNeverAnsweredGoesBackAndItsReturnReloadsTheList)
{
    // The name the server serves, which every view must show again after the failed rename.
    const QString name = QStringLiteral("Miedź w chmurze");
    ASSERT_TRUE(server.IsListening());
    WriteCloudAccount(server.BaseUrl());
    ASSERT_TRUE(Start());
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return CloudRowIndex() != -1; }, 15000));
    ASSERT_TRUE(Execute(CmdTargetGeneral::ID_ALERTS_MANAGER));
    auto* window = dynamic_cast<AlertsInfoDlg*>(Alerts().GetVisibleAlertsInfoDlg()->GetWindow());
    ASSERT_NE(window, nullptr);
    // A click inside the row selects it as the user does, so Edit below has a row to act on.
    window->DefinedHandler().OnRowClick(CloudRowIndex(), QPoint(5, 5), Qt::NoModifier);
    ASSERT_TRUE(Execute(CmdTargetAlerts::ID_ALERT_EDIT));
    auto* dialog = dynamic_cast<CloudAlertDefinitionDlg*>(Mediator().GetCloudModule()->GetAlertDefinitionDlg());
    ASSERT_NE(dialog, nullptr);
    // Found through the ribbons factory by the name command's id.
    auto* box = qobject_cast<RibbonEditControl*>(Frame().GetRibbonsFactory()->FindControl(CmdTargetAlerts::ID_ALERT_NAME));
    ASSERT_NE(box, nullptr);
    // The box's text is filled by the command's update handler, so a CmdUI update runs before each
    // read.
    const auto boxText = [&] {
        CmdUI cmdUI(CmdTargetAlerts::ID_ALERT_NAME, box);
        cmdUI.DoUpdate(Frame(), true);
        return box->GetEditText();
    };
    // A missing tab gives an empty caption, which then fails the comparison with the name.
    const auto tabCaption = [&] {
        const QuorvantaTab* tab = Frame().GetRibbonsFactory()->FindTab(RibbonAlertsTabs::ID_TAB_ALERTS);
        return tab ? tab->GetCaption().trimmed() : QString();
    };
    ASSERT_EQ(boxText(), name);
    // Kept to read the same row after the rename and after it is taken back.
    const int row = CloudRowIndex();
    // The user works in the alerts window, on its tab.
    Frame().OnActivateApp(true);
    window->ForceActivate();
    ASSERT_EQ(Frame().GetActiveModuleWnd(), window);
    auto* alertsTab = Frame().GetRibbonsFactory()->FindTab(RibbonAlertsTabs::ID_TAB_ALERTS);
    ASSERT_NE(alertsTab, nullptr);
    ASSERT_TRUE(Frame().GetRibbonBar()->SetCurrentTab(alertsTab));
    Frame().GetRibbonBar()->RememberTabLevel(alertsTab->GetLevel());

    // From here every request is hung up; lists holds the number of list reads made before the
    // rename.
    away = true;
    const int lists = ListRequests();
    box->SetEditText(QStringLiteral("Nowa nazwa"));
    // Sends the Execute notification for the name command through the frame, as the ribbon control
    // would.
    NotifyInfo commit(CmdTargetAlerts::ID_ALERT_NAME, NotifyCodes::Execute, box);
    Frame().OnCmdMsg(commit.id, commit.code, &commit);
    // The row takes the new name at once, before any answer from the server.
    EXPECT_EQ(window->DefinedHandler().GetCellText(row, 0), QStringLiteral("Nowa nazwa"));
    // Read in the step that takes the row back: the tab's caption and its name box go back with
    // it, not at the window's or the ribbon's next periodic update, while the message is shown.
    QString captionThen;
    QString boxThen;
    EXPECT_TRUE(TestApplication::ProcessEventsUntil(
        [&] {
            // CloudRowIndex looks rows up by the served name, so it equals row again only once the
            // rename has been taken back.
            if (CloudRowIndex() != row)
                return false;
            captionThen = tabCaption();
            boxThen = box->GetEditText();
            return true;
        },
        10000));
    EXPECT_EQ(captionThen, name);
    EXPECT_EQ(boxThen, name);
    // Waits for the no-connection notice in the log file, up to a limit of 5000.
    EXPECT_TRUE(TestApplication::ProcessEventsUntil(
        [&] { return LogText().contains(QStringLiteral("Brak połączenia z serwerem.")); }, 5000));
    EXPECT_EQ(window->DefinedHandler().GetCellText(row, 0), name);
    EXPECT_EQ(boxText(), name);
    // The open dialog's title and name field show the served name too.
    EXPECT_EQ(dialog->windowTitle(), name + QStringLiteral(" - edycja alertu w Chmurze"));
    EXPECT_EQ(dialog->PropSubDlg()->NameEdit()->text(), name);

    // The rename's own reload and the one after the missing notice are lost too; the program
    // asks the server for the user until it answers, and then reads the list.
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return ListRequests() == lists + 2; }, 20000));
    // The server answers again; lostLists marks where new reads start, so any read past it shows
    // the list is being requested again.
    away = false;
    const int lostLists = ListRequests();
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return ListRequests() > lostLists; }, 20000));
    // The row is found again by the served name once the list is read back.
    EXPECT_EQ(window->DefinedHandler().GetCellText(CloudRowIndex(), 0), name);
    Exit();
}
