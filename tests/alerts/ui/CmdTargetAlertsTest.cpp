/*
 * Tests CmdTargetAlerts, which handles the alerts ribbon commands: which commands are enabled and
 * checked, what running each one does to the selected local alert or to the cloud, the name edit,
 * and delete confirmations. The fixture builds CmdTargetAlerts from Services callbacks. These
 * return the fixture's module, a dialogShown flag, a FakeCloud that exists only while withCloud is
 * true, and a map of ribbon controls found only within ID_GROUP_PARAMETERS. Update runs
 * UpdateCommandUI on a fresh CmdUI for one id and returns the enabled and checked state left on
 * it. CommitName types into the name edit and sends the Execute notification the ribbon would
 * send.
 */
#include "AlertsWindowFixture.h"

#include "alerts/engine/AlertLog.h"
#include "alerts/engine/AlertsListManager.h"
#include "alerts/ui/CmdTargetAlerts.h"
#include "platform/toolkit/RibbonDefs.h"
#include "platform/toolkit/RibbonEditControl.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MessageBoxFlags.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "tests/support/ui/ScopedFakeDialogs.h"

#include <map>

namespace
{
// Stands in for the cloud commands and records each call. It knows only the ids put into alerts;
// renames succeed only while acceptRename is true, and remove-all returns removeAllAnswer.
class FakeCloud : public ICloudAlertsCommands
{
public:
    std::optional<CloudAlertState> CheckIfAlertExist(std::uint32_t alertId) const override
    {
        const auto found = alerts.find(alertId);
        // Ids not in alerts give nullopt, as for an alert the cloud does not have.
        return found == alerts.end() ? std::nullopt : std::optional(found->second);
    }
    void SetSelectedAlertOption(int option, bool on) override { options.emplace_back(option, on); }
    bool RenameSelectedAlert(const QString& name) override
    {
        renames << name;
        return acceptRename;
    }
    QString GetSelectedAlertName() const override { return selectedName; }
    void DeleteSelectedAlert() override { ++deletes; }
    bool RemoveAllAlerts() override
    {
        ++removeAllAsked;
        return removeAllAnswer;
    }
    int GetCloudAlertsCount() const override { return static_cast<int>(alerts.size()); }
    void ShowDefinitionDlg() override { ++definitionsShown; }

    std::map<std::uint32_t, CloudAlertState> alerts;
    std::vector<std::pair<int, bool>> options;
    QStringList renames;
    QString selectedName;
    bool acceptRename = true;
    bool removeAllAnswer = false;
    int removeAllAsked = 0;
    int definitionsShown = 0;
    int deletes = 0;
};

// Both fields are optional, so a state that UpdateCommandUI never set stays nullopt and differs
// from false or 0.
struct UiState
{
    std::optional<bool> enabled;
    std::optional<int> checked;
};

class CmdTargetAlertsTest : public AlertsWindowFixture
{
protected:
    CmdTargetAlertsTest()
    {
        // SMS and push are made as checkboxes, so their visibility can be checked after an update.
        for (std::uint32_t id : {CmdTargetAlerts::ID_ALERT_NOTIFY_SMS, CmdTargetAlerts::ID_ALERT_NOTIFY_PUSH})
            controls[id] = std::make_unique<RibbonControl>(RibbonControlCheckBox, id);
        controls[CmdTargetAlerts::ID_ALERT_NAME] = std::make_unique<RibbonEditControl>(CmdTargetAlerts::ID_ALERT_NAME);
        CmdTargetAlerts::Services services;
        services.module = [this] { return &module; };
        services.isDefinitionDlgShown = [this] { return dialogShown; };
        // Returning null while withCloud is false lets a test run as if there were no cloud
        // manager.
        services.cloud = [this]() -> ICloudAlertsCommands* { return withCloud ? &cloud : nullptr; };
        // Any other group or id gives null, so the target sees only the three controls made here.
        services.findControl = [this](std::uint32_t group, std::uint32_t id) -> RibbonControl* {
            const auto found = controls.find(id);
            return group == CmdTargetAlerts::ID_GROUP_PARAMETERS && found != controls.end() ? found->second.get() : nullptr;
        };
        // The callbacks capture this. target is declared last and is therefore destroyed first,
        // before the state it calls into.
        target = std::make_unique<CmdTargetAlerts>(std::move(services));
    }

    UiState Update(std::uint32_t id)
    {
        CmdUI cmdUI(id);
        target->UpdateCommandUI(cmdUI);
        return {cmdUI.Enabled(), cmdUI.Checked()};
    }

    // A state left unset counts as disabled.
    bool Enabled(std::uint32_t id) { return Update(id).enabled.value_or(false); }

    // A local alert "lokalny" and a cloud alert "chmura" (id 500) in rows 0 and 1.
    void AddLocalAndCloud(bool cloudEditable)
    {
        AddTwoSided(QStringLiteral("lokalny"), Arg(1, QStringLiteral("KGH")), 10, 5);
        // The state carries the name, SMS and window channels, and cloudEditable as its last
        // field.
        cloud.alerts[500] = {QStringLiteral("chmura"), ICloudAlertsCommands::kSms | ICloudAlertsCommands::kWindow, true,
                             cloudEditable};
        cloud.selectedName = QStringLiteral("chmura");
        // Adds the cloud alert's row to the grid, after the local row.
        module.GetAlertsListGrid().RefreshCloudAlerts({std::make_shared<FakeCloudRow>(QStringLiteral("chmura"), 500)});
    }

    // The cast holds because ID_ALERT_NAME is always made as a RibbonEditControl in the
    // constructor.
    RibbonEditControl& NameEdit() { return static_cast<RibbonEditControl&>(*controls[CmdTargetAlerts::ID_ALERT_NAME]); }

    void CommitName(const QString& text)
    {
        NameEdit().SetEditText(text);
        NotifyInfo info(CmdTargetAlerts::ID_ALERT_NAME, NotifyCodes::Execute, &NameEdit());
        target->SendNotify(info);
    }

    ScopedFakeDialogs dialogs;
    FakeCloud cloud;
    bool withCloud = true;
    bool dialogShown = false;
    std::map<std::uint32_t, std::unique_ptr<RibbonControl>> controls;
    std::unique_ptr<CmdTargetAlerts> target;
};
}

TEST_F(CmdTargetAlertsTest, ConditionKindsFollowThePageTheRowAndTheDialog)
{
    for (int kind : {0, 1, 2, 4, 5})
        EXPECT_FALSE(target->IsConditionMet(kind)) << kind;
    // With no alerts, kind 3 is the only kind that holds.
    EXPECT_TRUE(target->IsConditionMet(3));
    AddTwoSided(QStringLiteral("a"), Arg(1, QStringLiteral("KGH")), 10, 5);
    EXPECT_TRUE(target->IsConditionMet(3));
    EXPECT_TRUE(target->IsConditionMet(4));
    EXPECT_FALSE(target->IsConditionMet(1));
    // Kinds 0 to 2 hold only once a row is selected; kind 4 holds once an alert exists.
    window->DefinedHandler().SetSelectedRow(0, false);
    for (int kind : {0, 1, 2})
        EXPECT_TRUE(target->IsConditionMet(kind)) << kind;


    // An open definition dialog turns off every kind from 0 to 4.
    dialogShown = true;
    for (int kind = 0; kind <= 4; ++kind)
        EXPECT_FALSE(target->IsConditionMet(kind)) << kind;
    dialogShown = false;

    window->Hide();
    // Hiding the window turns off kind 3.
    EXPECT_FALSE(target->IsConditionMet(3));
}

TEST_F(CmdTargetAlertsTest, ClearHistoryNeedsTheShownHistoryWithRowsEvenWithTheDialogOpen)
{
    const AlertExprArgDesc argument = Arg(1, QStringLiteral("KGH"));
    AddTwoSided(QStringLiteral("a"), argument, 10, 5);
    Fire(argument, 11, 45000.5);
    // On the defined tab it stays disabled even though the history has a row.
    EXPECT_FALSE(Enabled(CmdTargetAlerts::ID_ALERT_CLEAR_HISTORY));
    ShowTab(1);
    dialogShown = true;
    EXPECT_TRUE(Enabled(CmdTargetAlerts::ID_ALERT_CLEAR_HISTORY));
    // With the dialog open, clearing is still allowed but New is not.
    EXPECT_FALSE(Enabled(CmdTargetAlerts::ID_ALERT_NEW));
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_CLEAR_HISTORY);
    EXPECT_EQ(window->GeneratedTable().GetItemCount(), 0);
    EXPECT_FALSE(Enabled(CmdTargetAlerts::ID_ALERT_CLEAR_HISTORY));
}

TEST_F(CmdTargetAlertsTest, LocalTogglesChangeTheSelectedAlert)
{
    withCloud = false;
    AddTwoSided(QStringLiteral("a"), Arg(1, QStringLiteral("KGH")), 10, 5);
    // Without a selection the local toggles are disabled.
    for (std::uint32_t id : {CmdTargetAlerts::ID_ALERT_ONLY_ONCE, CmdTargetAlerts::ID_ALERT_ACTIVE})
        EXPECT_FALSE(Enabled(id)) << id;
    window->DefinedHandler().SetSelectedRow(0, false);
    // Each command paired with the alert property it flips.
    const std::pair<std::uint32_t, int> toggles[] = {
        {CmdTargetAlerts::ID_ALERT_ACTIVE, AlertsListManager::eActive},
        {CmdTargetAlerts::ID_ALERT_ONLY_ONCE, AlertsListManager::eOnlyOnce},
        {CmdTargetAlerts::ID_ALERT_SYNCHRONOUS, AlertsListManager::eSynchronious},
        {CmdTargetAlerts::ID_ALERT_NOTIFY_WINDOW, AlertsListManager::eWindow},
        {CmdTargetAlerts::ID_ALERT_NOTIFY_SOUND, AlertsListManager::eSound},
        {CmdTargetAlerts::ID_ALERT_NOTIFY_MAIL, AlertsListManager::eMail},
    };
    for (const auto& [id, property] : toggles)
    {
        const bool before = module.GetSelectedAlertBoolParam(property);
        const UiState state = Update(id);
        EXPECT_EQ(state.enabled, true) << id;
        // The checked state mirrors the current value, and running the command flips it.
        EXPECT_EQ(state.checked, before ? 1 : 0) << id;
        target->ExecuteCommand(id);
        EXPECT_NE(module.GetSelectedAlertBoolParam(property), before) << id;
    }
    // The cloud-only channels stay hidden for a local alert.
    Update(CmdTargetAlerts::ID_ALERT_NOTIFY_SMS);
    EXPECT_FALSE(controls[CmdTargetAlerts::ID_ALERT_NOTIFY_SMS]->IsVisible());
    // The label stays enabled even though the cloud channels are hidden.
    EXPECT_TRUE(Enabled(CmdTargetAlerts::ID_ALERT_NOTIFY_LABEL));
}

TEST_F(CmdTargetAlertsTest, ActiveCannotChangeNorBeLoggedWhileTheAlertMayNotRun)
{
    const LogCapture log;
    // A product kind that logs, so an edit would show up as "edycja" in the log.
    mediator.productKind = AlertLog::kLoggingProductKind;
    AddTwoSided(QStringLiteral("a"), Arg(1, QStringLiteral("KGH")), 10, 5);
    window->DefinedHandler().SetSelectedRow(0, false);
    // Destroying the alert's argument leaves an alert that may not run.
    module.OnArgumentDestroyed(Arg(1, QStringLiteral("KGH")));
    EXPECT_FALSE(Enabled(CmdTargetAlerts::ID_ALERT_ACTIVE));
    // Only new "edycja" entries are counted, so any logged earlier do not matter.
    const qsizetype editsBefore = log.Text().count(QStringLiteral("edycja"));
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_ACTIVE);
    EXPECT_FALSE(module.GetSelectedAlertBoolParam(AlertsListManager::eActive));
    EXPECT_EQ(log.Text().count(QStringLiteral("edycja")), editsBefore);
}

TEST_F(CmdTargetAlertsTest, ACloudSelectionShowsItsOwnStatesAndChannels)
{
    AddLocalAndCloud(true);
    window->DefinedHandler().SetSelectedRow(1, false);
    struct Expected
    {
        std::uint32_t id;
        int checked;
        bool enabled;
    };
    const Expected expected[] = {
        {CmdTargetAlerts::ID_ALERT_ACTIVE, 1, false},        {CmdTargetAlerts::ID_ALERT_SYNCHRONOUS, 0, false},
        {CmdTargetAlerts::ID_ALERT_ONLY_ONCE, 1, true},      {CmdTargetAlerts::ID_ALERT_NOTIFY_WINDOW, 1, true},
        {CmdTargetAlerts::ID_ALERT_NOTIFY_SOUND, 0, true},   {CmdTargetAlerts::ID_ALERT_NOTIFY_MAIL, 0, true},
        {CmdTargetAlerts::ID_ALERT_NOTIFY_SMS, 1, true},     {CmdTargetAlerts::ID_ALERT_NOTIFY_PUSH, 0, true},
    };
    for (const Expected& row : expected)
    {
        const UiState state = Update(row.id);
        EXPECT_EQ(state.checked, row.checked) << row.id;
        EXPECT_EQ(state.enabled, row.enabled) << row.id;
    }
    EXPECT_TRUE(controls[CmdTargetAlerts::ID_ALERT_NOTIFY_SMS]->IsVisible());
    EXPECT_TRUE(controls[CmdTargetAlerts::ID_ALERT_NOTIFY_PUSH]->IsVisible());
    EXPECT_TRUE(Enabled(CmdTargetAlerts::ID_ALERT_DELETE));

    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_NOTIFY_SMS);
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_ONLY_ONCE);
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_NOTIFY_SOUND);
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_SYNCHRONOUS);
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_EDIT);
    // Only three options reach the cloud: SMS and once were on and go off, and sound goes on. The
    // disabled synchronous command sends nothing.
    const std::vector<std::pair<int, bool>> options = {{ICloudAlertsCommands::OptionSms, false},
                                                        {ICloudAlertsCommands::OptionOnce, false},
                                                        {ICloudAlertsCommands::OptionSound, true}};
    EXPECT_EQ(cloud.options, options);
    // Edit on a cloud selection opens the cloud's definition dialog once.
    EXPECT_EQ(cloud.definitionsShown, 1);

    // Deleting a cloud selection goes to the cloud; the local alert stays.
    dialogs.MessageBox().QueueAnswer(IDYES);
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_DELETE);
    EXPECT_EQ(cloud.deletes, 1);
    EXPECT_EQ(module.Alerts().Count(), 1U);

    // Back on the local alert the cloud channels go.
    window->DefinedHandler().SetSelectedRow(0, false);
    Update(CmdTargetAlerts::ID_ALERT_NOTIFY_PUSH);
    EXPECT_FALSE(controls[CmdTargetAlerts::ID_ALERT_NOTIFY_PUSH]->IsVisible());
}

TEST_F(CmdTargetAlertsTest, ACloudAlertThatCannotChangeShowsItsStatesDisabledAndIgnoresEdits)
{
    AddLocalAndCloud(false);
    window->DefinedHandler().SetSelectedRow(1, false);
    // From here to the end of this test, window names this UiState, hiding the fixture's member of
    // the same name.
    const UiState window = Update(CmdTargetAlerts::ID_ALERT_NOTIFY_WINDOW);
    EXPECT_EQ(window.checked, 1);
    EXPECT_EQ(window.enabled, false);
    EXPECT_FALSE(Enabled(CmdTargetAlerts::ID_ALERT_EDIT));
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_NOTIFY_WINDOW);
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_EDIT);
    CommitName(QStringLiteral("nowa"));
    // Neither the toggle nor edit nor a rename reaches the cloud for an alert that cannot change.
    EXPECT_TRUE(cloud.options.empty());
    EXPECT_EQ(cloud.definitionsShown, 0);
    EXPECT_TRUE(cloud.renames.isEmpty());
}

TEST_F(CmdTargetAlertsTest, DeleteAllAsksFirstAndNoKeepsTheLocalAlertsToo)
{
    AddLocalAndCloud(true);
    // Cloud alerts keep it enabled with nothing shown.
    window->Hide();
    // With the window hidden, the cloud's alert count alone keeps the command enabled.
    EXPECT_TRUE(Enabled(CmdTargetAlerts::ID_ALERT_DELETE_ALL));
    window->Show();

    // With a cloud manager, the cloud asks the question; its false answer leaves the local alert
    // too.
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_DELETE_ALL);
    EXPECT_EQ(cloud.removeAllAsked, 1);
    EXPECT_EQ(module.Alerts().Count(), 1u);

    cloud.removeAllAnswer = true;
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_DELETE_ALL);
    EXPECT_EQ(module.Alerts().Count(), 0u);

    // Without a cloud manager the question is asked here.
    withCloud = false;
    AddTwoSided(QStringLiteral("b"), Arg(1, QStringLiteral("KGH")), 10, 5);
    dialogs.MessageBox().QueueAnswer(IDNO);
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_DELETE_ALL);
    EXPECT_EQ(module.Alerts().Count(), 1u);
    dialogs.MessageBox().QueueAnswer(IDYES);
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_DELETE_ALL);
    EXPECT_EQ(module.Alerts().Count(), 0u);
    // Only the two runs without a cloud manager showed a message box; the two cloud runs showed
    // none.
    ASSERT_EQ(dialogs.MessageBox().Boxes().size(), 2u);
    EXPECT_EQ(dialogs.MessageBox().Boxes()[0].text, CmdTargetAlerts::kRemoveAllQuestion);
}

TEST_F(CmdTargetAlertsTest, NameEditFollowsTheSelectionAndRenames)
{
    AddLocalAndCloud(true);
    // With nothing selected, the name edit is disabled.
    EXPECT_FALSE(Enabled(CmdTargetAlerts::ID_ALERT_NAME));

    window->DefinedHandler().SetSelectedRow(0, false);
    EXPECT_TRUE(Enabled(CmdTargetAlerts::ID_ALERT_NAME));
    // Selecting a local row fills the edit with that alert's name.
    EXPECT_EQ(NameEdit().GetEditText(), QStringLiteral("lokalny"));
    // A local name that did not change leaves what the user types alone.
    NameEdit().SetEditText(QStringLiteral("pisze"));
    Update(CmdTargetAlerts::ID_ALERT_NAME);
    EXPECT_EQ(NameEdit().GetEditText(), QStringLiteral("pisze"));
    // Committing renames the selected local alert.
    CommitName(QStringLiteral("nowy"));
    EXPECT_EQ(module.GetSelectedAlertStringParam(), QStringLiteral("nowy"));

    // A cloud selection rewrites the edit on every update; a refused rename puts the old name back.
    window->DefinedHandler().SetSelectedRow(1, false);
    NameEdit().SetEditText(QStringLiteral("x"));
    Update(CmdTargetAlerts::ID_ALERT_NAME);
    EXPECT_EQ(NameEdit().GetEditText(), QStringLiteral("chmura"));
    cloud.acceptRename = false;
    CommitName(QStringLiteral("zajęta"));
    EXPECT_EQ(cloud.renames, QStringList{QStringLiteral("zajęta")});
    // The cloud was asked to rename to "zajęta" and refused, so the edit shows "chmura" again.
    EXPECT_EQ(NameEdit().GetEditText(), QStringLiteral("chmura"));

    // No selection clears it once.
    window->DefinedHandler().SetSelectedRow(-1, false);
    Update(CmdTargetAlerts::ID_ALERT_NAME);
    EXPECT_TRUE(NameEdit().GetEditText().isEmpty());
}

TEST_F(CmdTargetAlertsTest, NewEditAndDeleteGoToTheModule)
{
    withCloud = false;
    std::vector<std::shared_ptr<BLAlert>> opened;
    // Records each alert passed to the definition dialog instead of opening one.
    module.SetAlertDefinitionDlgOpener([&opened](const std::shared_ptr<BLAlert>& alert) {
        opened.push_back(alert);
        return true;
    });
    const std::uint32_t id = AddTwoSided(QStringLiteral("a"), Arg(1, QStringLiteral("KGH")), 10, 5);
    EXPECT_TRUE(Enabled(CmdTargetAlerts::ID_ALERT_NEW));
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_NEW);
    ASSERT_EQ(opened.size(), 1u);
    // New passes a fresh alert.
    EXPECT_TRUE(opened[0]->IsNew());

    // Edit needs a selected row.
    EXPECT_FALSE(Enabled(CmdTargetAlerts::ID_ALERT_EDIT));
    window->DefinedHandler().SetSelectedRow(0, false);
    EXPECT_TRUE(Enabled(CmdTargetAlerts::ID_ALERT_EDIT));
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_EDIT);
    // The grid's double click does the same.
    window->DefinedHandler().OnRowDoubleClick(0, QPoint());
    // Three openings: New, the edit command and the double click.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[1]->GetId(), id);
    // The double click passes a different object from the one the edit command passed.
    EXPECT_NE(opened[1].get(), opened[2].get());

    EXPECT_TRUE(Enabled(CmdTargetAlerts::ID_ALERT_DELETE));
    dialogs.MessageBox().QueueAnswer(IDYES);
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_DELETE);
    EXPECT_EQ(module.Alerts().Count(), 0u);
    // Once the only alert is gone, delete is disabled.
    EXPECT_FALSE(Enabled(CmdTargetAlerts::ID_ALERT_DELETE));
}

TEST_F(CmdTargetAlertsTest, DeletingOneAlertAsksByNameAndNoChangesNothing)
{
    AddLocalAndCloud(true);
    AlertModule::CloudRowOperations rows;
    // Both delete paths reach the cloud through this, so cloud.deletes counts both.
    rows.deleteSelected = [this] { cloud.DeleteSelectedAlert(); };
    module.SetCloudRowOperations(rows);
    struct Case
    {
        int row;
        bool byKey;
        int answer;
        bool localDeleted;
        int cloudDeletes;
    };
    // Row 0 is the local alert, row 1 the cloud alert; "Nie" first, then "Tak".
    const Case cases[] = {
        {1, false, IDNO, false, 0}, {1, true, IDNO, false, 0},  {1, false, IDYES, false, 1},
        {1, true, IDYES, false, 2}, {0, true, IDNO, false, 2},  {0, false, IDNO, false, 2},
        {0, true, IDYES, true, 2},
    };
    ShowTab(0);
    for (const Case& test : cases)
    {
        // Every attempt must show exactly one box, by key or by command alike.
        const std::size_t boxesBefore = dialogs.MessageBox().Boxes().size();
        window->DefinedHandler().SetSelectedRow(test.row, false);
        const QString name = window->DefinedHandler().GetSelectedRowName();
        dialogs.MessageBox().QueueAnswer(test.answer);
        if (test.byKey)
            window->DefinedHandler().OnKeyDown(AlertsInfoGridHandlerBase::kKeyDelete);
        else
            target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_DELETE);
        ASSERT_EQ(dialogs.MessageBox().Boxes().size(), boxesBefore + 1) << test.row << test.byKey;
        const auto& box = dialogs.MessageBox().Boxes().back();
        // The question quotes the selected row's name in „” quotes.
        EXPECT_EQ(box.text, QStringLiteral("Czy na pewno chcesz usunąć alert „%1”?").arg(name));
        // The box offers Yes and No.
        EXPECT_EQ(box.flags & MB_YESNO, MB_YESNO);
        EXPECT_EQ(module.Alerts().Count(), test.localDeleted ? 0u : 1u) << test.row << test.byKey << test.answer;
        EXPECT_EQ(cloud.deletes, test.cloudDeletes) << test.row << test.byKey << test.answer;
    }
    // With nothing selected nothing is asked.
    window->DefinedHandler().SetSelectedRow(-1, false);
    const std::size_t boxes = dialogs.MessageBox().Boxes().size();
    window->DefinedHandler().OnKeyDown(AlertsInfoGridHandlerBase::kKeyDelete);
    target->ExecuteCommand(CmdTargetAlerts::ID_ALERT_DELETE);
    EXPECT_EQ(dialogs.MessageBox().Boxes().size(), boxes);
    // The lambda captures this, so the operations are cleared before the fixture goes.
    module.SetCloudRowOperations({});
}
