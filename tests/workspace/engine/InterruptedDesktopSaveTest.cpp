#include "tests/workspace/engine/DesktopFixture.h"
#include "workspace/engine/DesktopSession.h"
#include "workspace/engine/StagedDesktopSave.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

namespace
{
// One run of the program: its frame and modules.
struct Program
{
    Program()
    {
        states.Add(tables);
        states.Add(charts);
    }

    FakeDesktopHost frame;
    FakeModule tables{frame, QStringLiteral("TableModule"), QStringLiteral(".q4sTB")};
    FakeModule charts{frame, QStringLiteral("ChartModule"), QStringLiteral(".q4sCH")};
    FakeDesktopModules states;
};
}

// A save killed at any moment: the program is a child process that ends at once, with no
// clean-up, at the point the test chooses; the next start must find the earlier desktop or
// the new one, whole, and no hidden folder of the save left behind.
class InterruptedDesktopSaveTest : public DesktopFixture
{
protected:
    QString AppData() const { return Folder(QStringLiteral(".local/share/Quorvanta 4")); }

    // The session (or the desktop file given) of one screen with a table, and a chart only in the
    // earlier one.
    void SaveSession(const QString& state, bool withChart, const QString& desktop = QString())
    {
        Program run;
        FakeScreen& screen = run.frame.AddScreen(QStringLiteral("Notowania"));
        run.frame.AddWindow(screen, &run.tables, QStringLiteral("Tabela"), state);
        if (withChart)
            run.frame.AddWindow(screen, &run.charts, QStringLiteral("Wykres"), state);
        run.frame.Activate(screen);
        run.frame.sessionLoaded = true;
        if (killWhileWindowsAreWritten)
            run.tables.beforeSave = [](const QString&) { ::_exit(3); };
        DesktopSession session(run.frame, run.states, AppData());
        if (desktop.isEmpty())
            session.SaveLastSession();
        else
            session.SaveCurrentSession(desktop);
    }

    // Saves the new session (or desktop) in a child process that ends before the rename numbered
    // stopAt of the commit; true when it ended there (or while writing the windows).
    bool SaveKilledAt(int stopAt, const QString& desktop = QString())
    {
        const pid_t child = ::fork();
        if (child == 0)
        {
            StagedDesktopSave::SetRenameHook([stopAt](int done) {
                if (done == stopAt)
                    ::_exit(3);
            });
            SaveSession(QStringLiteral("nowy"), false, desktop);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 3;
    }

    QStringList HiddenFolders() const
    {
        const QStringList folders = QDir(AppData()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        return folders.filter(QStringLiteral(".LastSession."));
    }

    QStringList StartAndRestore()
    {
        Program run;
        DesktopSession(run.frame, run.states, AppData()).LoadLastSession();
        return run.frame.Contents();
    }

    bool killWhileWindowsAreWritten = false;
};

TEST_F(InterruptedDesktopSaveTest, ACommittedSaveIsFinishedAtTheNextStartWhereverItWasKilled)
{
    const QStringList earlier = {QStringLiteral("Notowania: Tabela=stary, Wykres=stary")};
    const QStringList later = {QStringLiteral("Notowania: Tabela=nowy")};
    bool completed = false;
    for (int stopAt = 0; !completed; ++stopAt)
    {
        QDir(AppData()).removeRecursively();
        SaveSession(QStringLiteral("stary"), true);
        ASSERT_EQ(StartAndRestore(), earlier);

        completed = !SaveKilledAt(stopAt);
        EXPECT_EQ(HiddenFolders().size(), completed ? 0 : 1) << stopAt;
        EXPECT_EQ(StartAndRestore(), later) << stopAt;
        EXPECT_TRUE(HiddenFolders().isEmpty()) << stopAt;
        // Nothing of the earlier save is left in the panel folder.
        EXPECT_FALSE(QFileInfo::exists(AppData() + QStringLiteral("/LastSession/Ekran 1/ChartModule"))) << stopAt;
        if (!completed)
        {
            EXPECT_TRUE(Warnings().contains(QStringLiteral("Dokończono przerwany zapis pulpitu"))) << stopAt;
        }
        ASSERT_LT(stopAt, 20);
    }
}

TEST_F(InterruptedDesktopSaveTest, ASaveKilledBeforeItsCommitLeavesTheEarlierDesktopAndIsCleanedAtStart)
{
    const QStringList earlier = {QStringLiteral("Notowania: Tabela=stary, Wykres=stary")};
    SaveSession(QStringLiteral("stary"), true);
    killWhileWindowsAreWritten = true;
    ASSERT_TRUE(SaveKilledAt(-1));
    ASSERT_EQ(HiddenFolders().size(), 1);

    EXPECT_EQ(StartAndRestore(), earlier);
    EXPECT_TRUE(HiddenFolders().isEmpty());
    EXPECT_TRUE(Warnings().contains(QStringLiteral("Usunięto katalog przerwanego zapisu pulpitu")));
}

// Saves of the user's desktops broken off in a desktops folder, whatever the desktops' names: the
// committed one is finished and the hidden folder of the other removed, and everything else there
// stays as it was, a hidden folder of the user's named like a save's among it.
TEST_F(InterruptedDesktopSaveTest, TheBrokenOffSavesOfEveryDesktopInAFolderAreFinishedOrRemoved)
{
    const QString desktops = Folder(QStringLiteral("Dokumenty/Quorvanta 4/Pulpity"));
    const QString committed = desktops + QStringLiteral("/Poranek.q4s");
    ASSERT_TRUE(SaveKilledAt(0, committed));
    killWhileWindowsAreWritten = true;
    ASSERT_TRUE(SaveKilledAt(-1, desktops + QStringLiteral("/Nowy pulpit.q4s")));
    const QStringList usersOwn = {QStringLiteral(".moje.new.abc123"), QStringLiteral(".moje.new.abc123/zdjecie.png"),
                                  QStringLiteral(".ukryty"), QStringLiteral(".ukryty/plik"), QStringLiteral("notatki.txt")};
    for (const QString& file : {usersOwn[1], usersOwn[3], usersOwn[4]})
        ASSERT_TRUE(Write(QDir(desktops).filePath(file), "moje"));
    ASSERT_EQ(QDir(desktops).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).filter(QStringLiteral(".new.")).size(), 3);

    StagedDesktopSave::RecoverFolder(desktops);

    QStringList expected = usersOwn;
    expected << QStringLiteral("Poranek") << QStringLiteral("Poranek.q4s");
    QStringList left = Tree(desktops);
    left.erase(std::remove_if(left.begin(), left.end(), [](const QString& entry) { return entry.startsWith(QStringLiteral("Poranek/")); }),
               left.end());
    expected.sort();
    EXPECT_EQ(left, expected);
    for (const QString& file : {usersOwn[1], usersOwn[3], usersOwn[4]})
        EXPECT_EQ(Read(QDir(desktops).filePath(file)), "moje");
    Program run;
    ASSERT_TRUE(DesktopSession(run.frame, run.states, AppData()).LoadSession(committed));
    EXPECT_EQ(run.frame.Contents(), QStringList{QStringLiteral("Notowania: Tabela=nowy")});
    EXPECT_TRUE(Warnings().contains(QStringLiteral("Dokończono przerwany zapis pulpitu ") + committed));
    EXPECT_TRUE(Warnings().contains(QStringLiteral("Usunięto katalog przerwanego zapisu pulpitu ") + desktops +
                                    QStringLiteral("/.Nowy pulpit.new.")));
}
