/*
 * Starts the classic application from a temporary program folder. That folder holds a
 * ClientDetails.ini naming a server and links to the build's Providers, Style and InstallSettings
 * folders. The tests then check what a start opens or runs through the fake shell: the changes
 * page once after an update, nothing on a fresh install, and a one-shot news timer that starts no
 * program. The constructor sets the executable folder, so every Start in these tests reads that
 * folder.
 */
#include "core/mediator/AppMediator.h"
#include "platform/base/AppPaths.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "workspace/ui/PulpitFrame.h"
#include "workspace/ui/WorkspaceCommandIds.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// The program started from a folder of its own, beside which "ClientDetails.ini" names the
// maker's server; the build's feed, themes and install settings are linked into it.
class FrameStartTest : public ClassicAppFixture
{
protected:
    FrameStartTest()
    {
        const QDir bin(TestPaths::BinFolder());
        // Linked into the temporary folder so the start finds the build's feed, themes and install
        // settings there.
        for (const QString& name : {QStringLiteral("Providers"), QStringLiteral("Style"), QStringLiteral("InstallSettings")})
            QFile::link(bin.filePath(name), QDir(exeFolder.path()).filePath(name));
        QFile ini(QDir(exeFolder.path()).filePath(QStringLiteral("ClientDetails.ini")));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        // Only the URL in the Client section is written. The address of the changes page checked
        // below begins with it.
        ini.write("[Client]\nURL=http://nowosci.example\n");
        ini.close();
        AppPaths::SetExecutableFolder(exeFolder.path());
    }


    QTemporaryDir exeFolder;
    ScopedFakeDialogs dialogs;
};

TEST_F(FrameStartTest, TheVersionPageOpensOnceAfterAnUpdate)
{
    // A stored data version older than the program's makes this start the first one after an
    // update.
    WriteGlobals({{QStringLiteral("DataVersion"), QStringLiteral("4.1.90.0")}});
    ASSERT_TRUE(Start());
    ASSERT_EQ(dialogs.Shell().OpenedUrls().size(), 1u);
    const QString address = dialogs.Shell().OpenedUrls().front().toString();
    // Only the prefix is compared, so the value after t= is not checked.
    EXPECT_TRUE(address.startsWith(QStringLiteral("http://nowosci.example/ShowChangesDetails.php?version=4.2.210.1&t=")));
    EXPECT_FALSE(address.contains(QStringLiteral("addview")));
    Exit();

    // The fake shell keeps its list across starts, so a count still at one shows that the second
    // start opened no page.
    ASSERT_TRUE(Start());
    EXPECT_EQ(dialogs.Shell().OpenedUrls().size(), 1u);
    Exit();
}

TEST_F(FrameStartTest, AFreshInstallationShowsNoVersionPage)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(dialogs.Shell().OpenedUrls().empty());
    Exit();
}

TEST_F(FrameStartTest, TheNewsTimerRunsOnceAMinuteAfterStart)
{
    ASSERT_TRUE(Start());
    // The timer fires only once: after firing it is gone.
    EXPECT_TRUE(Frame().HasTimer(WorkspaceIds::kAppNewsTimerId));
    EXPECT_TRUE(Frame().FireTimer(WorkspaceIds::kAppNewsTimerId));
    EXPECT_FALSE(Frame().HasTimer(WorkspaceIds::kAppNewsTimerId));
    // The built-in feed has no news for the user: no program is started.
    EXPECT_TRUE(dialogs.Shell().StartedProcesses().empty());
    Exit();
}
}
