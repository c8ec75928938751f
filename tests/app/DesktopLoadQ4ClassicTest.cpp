/*
 * Tests how loading a desktop file treats the user's alerts. Each test writes or edits a settings
 * tree on disk, starts the app through the fixture, adds alerts, loads the file through the
 * mediator and compares the sorted alert names before exiting. The first and last tests also check
 * the log and what the next start reads back. Every Start is paired with an Exit, and a test that
 * restarts calls Start again only after Exit.
 */
#include "alerts/engine/BLAlert.h"
#include "app/AlertModuleEx.h"
#include "core/mediator/AppMediator.h"
#include "platform/base/AppPaths.h"
#include "platform/modules/AlertExprArgDesc.h"
#include "platform/settings/Settings.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/app/TurnoverAlert.h"
#include "tests/support/ui/ScopedFakeDialogs.h"

#include <QDir>
#include <QFile>

namespace
{
class DesktopLoadQ4ClassicTest : public ClassicAppFixture
{
protected:
    // Downcasts the mediator's alert module to AlertModuleEx; dynamic_cast on a reference throws
    // std::bad_cast if it is any other type.
    AlertModule& Alerts() const { return dynamic_cast<AlertModuleEx&>(*Mediator().GetAlertModule()).Module(); }

    // Every alert added here uses the same turnover value, so only their names tell them apart.
    void AddAlert(const QString& name) { AddTurnoverAlert(Alerts(), name, 1e12); }

    QStringList AlertNames() const
    {
        QStringList names;
        for (const std::uint32_t id : Alerts().Alerts().Ids())
            names << Alerts().GetAlertName(id);
        // Sorted so comparisons do not depend on the order of alert ids.
        names.sort();
        return names;
    }
};

// Layouts of desktop files that carry no alerts, each of which loading must treat as holding none.
enum class Layout
{
    Oldest,             // root "Desktop", the consumers' states directly under it
    WithoutModules,     // root "LastSession" without "ModulesStates"
    SavedWithoutAlerts  // the module's node is there, its list empty
};

// Saves one active panel named "Ekran 1" in the given layout, under the root name "Desktop" for
// Oldest and "LastSession" otherwise. ASSERT_TRUE in a void helper only returns from the helper,
// so the caller goes on after a failed save.
void WriteDesktop(const QString& path, Layout layout)
{
    ::Settings tree;
    // For Oldest the panel sits at the tree's root, otherwise under a Desktop node.
    Settings& desktop = layout == Layout::Oldest ? tree : tree[QStringLiteral("Desktop")];
    Settings& panel = desktop.AddUnnamed();
    panel[QStringLiteral("PanelName")] = QStringLiteral("Ekran 1");
    panel[QStringLiteral("Active")] = true;
    if (layout == Layout::Oldest)
        tree[QStringLiteral("Consumers")];
    if (layout == Layout::SavedWithoutAlerts)
        tree[QStringLiteral("ModulesStates")][QStringLiteral("AlertModule")][QStringLiteral("AllAlerts")];
    ASSERT_TRUE(tree.SaveToFile(path, layout == Layout::Oldest ? QStringLiteral("Desktop") : QStringLiteral("LastSession")));
}
}

TEST_F(DesktopLoadQ4ClassicTest, ADesktopWithoutAlertsKeepsTheUsersAlertsAcrossARestart)
{
    const QStringList defined{QStringLiteral("pierwszy"), QStringLiteral("drugi")};
    // Each layout gets its own file and its own start and exit, and SCOPED_TRACE tags failures
    // with the layout's number.
    for (const Layout layout : {Layout::Oldest, Layout::WithoutModules, Layout::SavedWithoutAlerts})
    {
        SCOPED_TRACE(static_cast<int>(layout));
        const QString path = QDir(home.Path()).filePath(QStringLiteral("Stary %1.q4s").arg(static_cast<int>(layout)));
        WriteDesktop(path, layout);
        ASSERT_TRUE(Start());
        // The previous layout's restart may already have brought the alerts back, so only missing
        // names are added and the count stays at two.
        for (const QString& name : defined)
            if (!Alerts().Alerts().FindIdByName(name))
                AddAlert(name);
        ASSERT_EQ(AlertNames().size(), 2);

        ASSERT_TRUE(Mediator().OpenFileByExtension(path, true));
        // Loading a file without alerts must leave both alerts; names compare sorted, so drugi
        // precedes pierwszy.
        EXPECT_EQ(AlertNames(), QStringList({QStringLiteral("drugi"), QStringLiteral("pierwszy")}));
        Exit();
        // The load must have logged its message about a desktop without alerts.
        EXPECT_TRUE(LogText().contains(QStringLiteral("Wczytywany pulpit nie zawiera alertów")));

        // The restart shows that the kept alerts were also written on exit.
        ASSERT_TRUE(Start());
        EXPECT_EQ(AlertNames(), QStringList({QStringLiteral("drugi"), QStringLiteral("pierwszy")}));
        Exit();
    }
}

TEST_F(DesktopLoadQ4ClassicTest, ADesktopThatHoldsAlertsPutsThemInPlaceOfTheCurrentOnes)
{
    ASSERT_TRUE(Start());
    AddAlert(QStringLiteral("zapisany"));
    const QString path = QDir(home.Path()).filePath(QStringLiteral("Z alertem.q4s"));
    ::Settings tree;
    ::Settings& panel = tree[QStringLiteral("Desktop")].AddUnnamed();
    panel[QStringLiteral("PanelName")] = QStringLiteral("Ekran 1");
    // Writes the current alerts, only "zapisany", into the module's node under ModulesStates.
    Alerts().SerialisePanelState(tree[QStringLiteral("ModulesStates")][QStringLiteral("AlertModule")]);
    ASSERT_TRUE(tree.SaveToFile(path, QStringLiteral("LastSession")));
    // Replaced by "nowy" so the check tells whether the load replaced the list or merged into it.
    Alerts().RemoveAllAlerts();
    AddAlert(QStringLiteral("nowy"));

    ASSERT_TRUE(Mediator().OpenFileByExtension(path, true));
    EXPECT_EQ(AlertNames(), QStringList({QStringLiteral("zapisany")}));
    Exit();
}

// A last session that lost its list of screens still holds the user's alerts: they come back with
// the screens of its panel folder, and the closes after it write them again.
TEST_F(DesktopLoadQ4ClassicTest, ALastSessionWithoutItsDesktopKeepsItsAlertsThroughTwoCloses)
{
    ScopedFakeDialogs dialogs;
    const QStringList defined{QStringLiteral("drugi"), QStringLiteral("pierwszy")};
    // The app's last-session file, written by Exit and read by Start.
    const QString session = QDir(AppPaths::AppDataFolder()).filePath(QStringLiteral("LastSession.q4s"));
    // Reads the alert names Exit wrote to the session file, sorted; an unreadable file gives an
    // empty list.
    const auto alertsInSession = [&session] {
        ::Settings tree;
        QStringList names;
        if (!tree.LoadFromFile(session, QStringLiteral("LastSession")))
            return names;
        const ::Settings& read = tree;
        ConstSettingsIterator alerts = read[QStringLiteral("ModulesStates")][QStringLiteral("AlertModule")][QStringLiteral("AllAlerts")]
                                           .IteratorUnnamed(1);
        while (alerts.Iterate())
            names << alerts.Node()[QStringLiteral("Properties")][QStringLiteral("Name")].ToString();
        names.sort();
        return names;
    };

    ASSERT_TRUE(Start());
    for (const QString& name : defined)
        AddAlert(name);
    Exit();
    ::Settings tree;
    ASSERT_TRUE(tree.LoadFromFile(session, QStringLiteral("LastSession")));
    // Dropping the Desktop node makes the damaged session; its bytes are kept to compare with the
    // backup later.
    ASSERT_TRUE(tree.DetachNamedNode(QStringLiteral("Desktop")));
    ASSERT_TRUE(tree.SaveToFile(session, QStringLiteral("LastSession")));
    QFile noDesktop(session);
    ASSERT_TRUE(noDesktop.open(QIODevice::ReadOnly));
    const QByteArray damaged = noDesktop.readAll();
    noDesktop.close();

    // Two rounds, so the second start reads a session written by an exit that itself followed the
    // damaged one.
    for (int close = 1; close <= 2; ++close)
    {
        SCOPED_TRACE(close);
        ASSERT_TRUE(Start());
        EXPECT_EQ(AlertNames(), defined);
        // A panel is active even though the session had no Desktop node.
        EXPECT_NE(Mediator().GetActivePanelView(), nullptr);
        Exit();
        EXPECT_EQ(alertsInSession(), defined);
    }
    // The backup beside the session must hold the damaged file exactly as written here.
    QFile kept(session + QStringLiteral(".bak"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    // Unlike loading a desktop file, this path must not log the message about a desktop without
    // alerts.
    EXPECT_EQ(LogText().count(QStringLiteral("Wczytywany pulpit nie zawiera alertów")), 0);
}
