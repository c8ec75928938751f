#include "alerts/engine/AlertsListManager.h"
#include "alerts/engine/BLAlert.h"
#include "alerts/ui/AlertsGridColours.h"
#include "alerts/ui/AlertsInfoDlg.h"
#include "alerts/ui/CmdTargetAlerts.h"
#include "alerts/ui/RibbonAlertsTabs.h"
#include "app/AlertModuleEx.h"
#include "app/CmdTargetGeneral.h"
#include "core/mediator/AppMediator.h"
#include "platform/toolkit/RibbonEditControl.h"
#include "platform/toolkit/TableCtrl.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MessageBoxFlags.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/alertstab/TabCtrlEx.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/app/TurnoverAlert.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PulpitFrame.h"

#include <QPalette>

namespace
{
class AlertsTabQ4ClassicTest : public ClassicAppFixture
{
protected:
    AlertModule& Alerts() const { return dynamic_cast<AlertModuleEx&>(*Mediator().GetAlertModule()).Module(); }

    void Execute(std::uint32_t id) { Frame().OnCmdMsg(id, CmdTarget::kCommandCode, nullptr); }

    void AddAlert(const QString& name) { AddTurnoverAlert(Alerts(), name, 1e12); }

    // "Menadżer alertów", as its command opens it.
    AlertsInfoDlg* OpenAlertsWindow()
    {
        Execute(CmdTargetGeneral::ID_ALERTS_MANAGER);
        const std::shared_ptr<IAlertsInfoWindow> shown = Alerts().GetVisibleAlertsInfoDlg();
        return shown ? dynamic_cast<AlertsInfoDlg*>(shown->GetWindow()) : nullptr;
    }

    // "Usuń alert" asks first.
    ScopedFakeDialogs dialogs;

    // The alerts tab's caption as the ribbon shows it.
    QString TabCaption() const
    {
        const QuorvantaTab* tab = Frame().GetRibbonsFactory()->FindTab(RibbonAlertsTabs::ID_TAB_ALERTS);
        return tab ? tab->GetCaption().trimmed() : QString();
    }
};
}

// After "Usuń alert" the tab's caption and name field show the alert that took the deleted
// one's place, then nothing once the last is gone.
TEST_F(AlertsTabQ4ClassicTest, AfterADeletionTheTabShowsTheNewSelectionOrNone)
{
    ASSERT_TRUE(Start());
    AlertsInfoDlg* window = OpenAlertsWindow();
    ASSERT_NE(window, nullptr);
    AddAlert(QStringLiteral("pierwszy"));
    AddAlert(QStringLiteral("drugi"));
    window->DefinedHandler().OnRowClick(0, QPoint(5, 5), Qt::NoModifier);
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return TabCaption() == QStringLiteral("pierwszy"); }))
        << TabCaption().toStdString();
    // The tab's name field and its toggles follow the selection through their update handlers.
    auto* name = qobject_cast<RibbonEditControl*>(Frame().GetRibbonsFactory()->FindControl(CmdTargetAlerts::ID_ALERT_NAME));
    ASSERT_NE(name, nullptr);
    const auto update = [&] {
        CmdUI cmdUI(CmdTargetAlerts::ID_ALERT_NAME, name);
        cmdUI.DoUpdate(Frame(), true);
        return cmdUI.Enabled().value_or(false);
    };
    EXPECT_TRUE(update());
    EXPECT_EQ(name->GetEditText(), QStringLiteral("pierwszy"));

    dialogs.MessageBox().QueueAnswer(IDYES);
    Execute(CmdTargetAlerts::ID_ALERT_DELETE);
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return TabCaption() == QStringLiteral("drugi"); }))
        << TabCaption().toStdString();
    EXPECT_TRUE(update());
    EXPECT_EQ(name->GetEditText(), QStringLiteral("drugi"));

    dialogs.MessageBox().QueueAnswer(IDYES);
    Execute(CmdTargetAlerts::ID_ALERT_DELETE);
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return TabCaption() == QStringLiteral("Alerty"); }))
        << TabCaption().toStdString();
    EXPECT_FALSE(update());
    EXPECT_TRUE(name->GetEditText().isEmpty());
    Exit();
}

// Whichever way the selected alert is renamed or removed, the tab shows its name as it now is
// at once, and no deleted alert's name stays: no other row need be chosen first.
TEST_F(AlertsTabQ4ClassicTest, TheTabShowsTheSelectedAlertsCurrentNameAtOnce)
{
    ASSERT_TRUE(Start());
    AlertsInfoDlg* window = OpenAlertsWindow();
    ASSERT_NE(window, nullptr);
    AddAlert(QStringLiteral("pierwszy"));
    AddAlert(QStringLiteral("drugi"));
    AddAlert(QStringLiteral("trzeci"));
    window->DefinedHandler().OnRowClick(0, QPoint(5, 5), Qt::NoModifier);
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return TabCaption() == QStringLiteral("pierwszy"); }))
        << TabCaption().toStdString();

    // In the tab's name field.
    auto* name = qobject_cast<RibbonEditControl*>(Frame().GetRibbonsFactory()->FindControl(CmdTargetAlerts::ID_ALERT_NAME));
    ASSERT_NE(name, nullptr);
    name->SetEditText(QStringLiteral("z karty"));
    NotifyInfo commit(CmdTargetAlerts::ID_ALERT_NAME, NotifyCodes::Execute, name);
    Frame().OnCmdMsg(commit.id, commit.code, &commit);
    EXPECT_EQ(TabCaption(), QStringLiteral("z karty"));
    EXPECT_EQ(window->DefinedHandler().GetCellText(0, 0), QStringLiteral("z karty"));

    // In the definition dialog: its edited copy comes back under the new name.
    {
        const std::shared_ptr<BLAlert> edited = Alerts().Alerts().CloneAlert(Alerts().GetSelectedAlertId());
        ASSERT_NE(edited, nullptr);
        edited->Properties().SetName(QStringLiteral("z definicji"));
        Alerts().AddAlert(edited);
    }
    EXPECT_EQ(TabCaption(), QStringLiteral("z definicji"));
    EXPECT_EQ(window->DefinedHandler().GetCellText(0, 0), QStringLiteral("z definicji"));

    // Deleted with the Delete key: the alert that took its place.
    dialogs.MessageBox().QueueAnswer(IDYES);
    window->DefinedHandler().OnKeyDown(46);
    EXPECT_EQ(TabCaption(), QStringLiteral("drugi"));

    // Removed by no command of the window's (an alert whose source is gone).
    Alerts().RemoveAlert(QStringLiteral("drugi"));
    EXPECT_EQ(TabCaption(), QStringLiteral("trzeci"));
    Alerts().RemoveAlert(QStringLiteral("trzeci"));
    EXPECT_EQ(TabCaption(), QStringLiteral("Alerty"));
    Exit();
}

// The window paints around its rows in the theme's colours too: "Czarny", which a new user
// starts with, leaves nothing of it white.
TEST_F(AlertsTabQ4ClassicTest, TheAlertsWindowFollowsTheTheme)
{
    ASSERT_TRUE(Start());
    AlertsInfoDlg* window = OpenAlertsWindow();
    ASSERT_NE(window, nullptr);
    const AlertsGridColours colours = AlertsGridColours::Of(Mediator().GetTableDefaultStyle(), 0);
    EXPECT_LT(colours.background.lightness(), 100);
    for (const QWidget* part : {static_cast<const QWidget*>(&window->DefinedTable()),
                                static_cast<const QWidget*>(&window->GeneratedTable()),
                                static_cast<const QWidget*>(&window->TabCtrl())})
    {
        EXPECT_EQ(part->palette().color(QPalette::Base), colours.background) << part->objectName().toStdString();
        EXPECT_EQ(part->palette().color(QPalette::Window), colours.background) << part->objectName().toStdString();
        EXPECT_EQ(part->palette().color(QPalette::Text), colours.text) << part->objectName().toStdString();
    }
    Exit();
}
