/*
 * Tests for DesktopSession, which writes desktops and the last session to disk and reads them
 * back. Each test drives SaveCurrentSession, SaveLastSession, LoadSession or LoadLastSession
 * against the fixture's fake host and modules. It then checks the written Settings trees and
 * folders, the host's screens and windows, the modules' states and events, and the logged errors,
 * warnings and shown messages. ProgramRun stands for a separate run of the program over one home,
 * so a test can save in one scoped run and load in the next. Many tests damage files between runs,
 * then check which windows survive, which files are kept aside under a ".bak" name and what the
 * user is told.
 */
#include "platform/settings/Settings.h"
#include "tests/workspace/engine/DesktopFixture.h"
#include "workspace/engine/DesktopSession.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/mount.h>

#include <algorithm>
#include <map>

namespace
{
// Resolves a path under the "desktop" folder of the test fixtures, e.g. "good/version0/Pulpit.q4s"
// becomes <fixtures>/desktop/good/version0/Pulpit.q4s.
QString Fixture(const QString& relative)
{
    return QDir((TestPaths::Fixtures() + QStringLiteral("/desktop"))).filePath(relative);
}

// The LoadFromFile result is ignored, so callers check the tree's contents rather than whether
// loading worked; "LastSession" is the root name the desktop files are written with.
Settings LoadTree(const QString& path)
{
    Settings tree;
    tree.LoadFromFile(path, QStringLiteral("LastSession"));
    return tree;
}

// The unnamed children of the desktop node as "name value=..., ..." lines.
QStringList Entries(const Settings& desktop)
{
    QStringList entries;
    ConstSettingsIterator it = desktop.IteratorUnnamed(1);
    while (it.Iterate())
    {
        QStringList values;
        ConstSettingsIterator value = it.Node().Iterator(1);
        while (value.Iterate())
            values << value.Name() + QLatin1Char('=') + value.Node().ToString();
        entries << values.join(QStringLiteral(", "));
    }
    return entries;
}

// One run of the program: its frame, its modules and its desktop files, over one home.
struct ProgramRun
{
    // Members are built in declaration order, so session is constructed last and receives a host
    // and modules that already exist; the screen limit and module registration happen afterwards
    // in the body.
    explicit ProgramRun(const QString& appData, int screensLimit = 3)
        : session(host, modules, appData)
    {
        // Defaults to 3, which lets a run save several screens; tests that pass 1 get the
        // one-screen behaviour where only the screen on top is kept as "Ekran 1".
        host.screensLimit = screensLimit;
        // Both fakes are registered, so saved windows land under a folder per module name, e.g.
        // "Ekran 1/ChartModule/Wykres.q4sCH", using the extension given below.
        modules.Add(table);
        modules.Add(chart);
    }

    FakeDesktopHost host;
    FakeModule table{host, QStringLiteral("TableModule"), QStringLiteral(".q4sTB")};
    FakeModule chart{host, QStringLiteral("ChartModule"), QStringLiteral(".q4sCH")};
    FakeDesktopModules modules;
    // Must stay the last member: it holds references to host and modules, and moving it above them
    // would construct it from members not yet built.
    DesktopSession session;
};
}

class DesktopSessionTest : public DesktopFixture
{
protected:
    // Home of the last session: its file is LastSession.q4s and its panel folder LastSession, both
    // directly under this folder.
    QString AppData() const { return Folder(QStringLiteral(".local/share/Quorvanta 4")); }

    // Two screens with windows, the second one on top.
    void MakeTwoScreens(FakeDesktopHost& frame, FakeModule& tables, FakeModule& charts)
    {
        // Two windows of the table module on the first screen, each with a name and a state that
        // Contents() reports as "Tabela 1=KGHM".
        FakeScreen& quotes = frame.AddScreen(QStringLiteral("Notowania"));
        frame.AddWindow(quotes, &tables, QStringLiteral("Tabela 1"), QStringLiteral("KGHM"));
        frame.AddWindow(quotes, &tables, QStringLiteral("Tabela 2"), QStringLiteral("PKO"));
        FakeScreen& charts2 = frame.AddScreen(QStringLiteral("Wykresy"));
        frame.AddWindow(charts2, &charts, QStringLiteral("Wykres"), QStringLiteral("CDR"));
        // Making the second screen active is what the one-screen save relies on to pick "Wykresy",
        // and what gives it Active=1 in a multi-screen save.
        frame.Activate(charts2);
    }

    // The base fixture is constructed before this member, so AppData() and the fixture's host and
    // modules are usable in its initializer.
    DesktopSession session{host, modules, AppData()};
};

TEST_F(DesktopSessionTest, SeveralScreensRoundTripWithNamesOrderActiveScreenAndStates)
{
    // Three screens are allowed so that none are dropped on save; with a lower limit only the
    // screen on top would be written.
    host.screensLimit = 3;
    MakeTwoScreens(host, table, chart);
    // A slash cannot appear in a file name, so the saved PanelName escapes it as "%2F" and the
    // real caption is stored separately.
    FakeScreen& third = host.AddScreen(QStringLiteral("Akcje/Obligacje"));
    host.AddWindow(third, &table, QStringLiteral("Tabela 1"), QStringLiteral("PZU"));
    host.ribbonMinimized = true;
    modules.consumersState = QStringLiteral("konsumenci");
    modules.alertsState = QStringLiteral("alerty");
    const QString path = Path(QStringLiteral("Pulpity/Praca.q4s"));
    // The folder holding the desktop file is created before saving; the save is not relied on to
    // make it.
    Folder(QStringLiteral("Pulpity"));
    ASSERT_TRUE(session.SaveCurrentSession(path));

    // Only the third entry has a Caption, because only its PanelName differs from its caption; the
    // Active flags mirror that "Wykresy" was on top.
    EXPECT_EQ(Entries(LoadTree(path)[QStringLiteral("Desktop")]),
              QStringList({QStringLiteral("PanelName=Notowania, Active=0"), QStringLiteral("PanelName=Wykresy, Active=1"),
                           QStringLiteral("PanelName=Akcje%2FObligacje, Active=0, Caption=Akcje/Obligacje")}));
    // Snapshot of the screens before the ribbon and module states are reset, so the load below has
    // to restore each of them from the file.
    const QStringList saved = host.Contents();
    host.ribbonMinimized = false;
    modules.consumersState.clear();
    modules.alertsState.clear();

    ASSERT_TRUE(session.LoadSession(path));
    // A load closes the panels already open exactly once before opening the saved ones.
    EXPECT_EQ(host.closeAllCalls, 1);
    EXPECT_EQ(host.Contents(), saved);
    ASSERT_NE(host.ActiveScreen(), nullptr);
    EXPECT_EQ(host.ActiveScreen()->caption, QStringLiteral("Wykresy"));
    EXPECT_EQ(host.ribbonMinimized, std::optional<bool>(true));
    EXPECT_EQ(modules.consumersState, QStringLiteral("konsumenci"));
    EXPECT_EQ(modules.alertsState, QStringLiteral("alerty"));
    // Records the order in which the modules were called during the load; module state is restored
    // before "End", and "After" comes last.
    EXPECT_EQ(modules.events, QStringList({QStringLiteral("Begin"), QStringLiteral("Unserialise"),
                                           QStringLiteral("PostUnserialise"), QStringLiteral("End"),
                                           QStringLiteral("After")}));
    // After the load, the modules are handed the view that the host reports as active.
    EXPECT_EQ(modules.postActiveView, host.active);
    // Three fitted entries match the three screens opened.
    EXPECT_EQ(host.fitted.size(), 3u);
    EXPECT_TRUE(host.sessionLoaded);
}

TEST_F(DesktopSessionTest, OneScreenEditionKeepsOnlyTheScreenOnTopAsEkran1)
{
    MakeTwoScreens(host, table, chart);
    host.tabsWithoutPanel = 1;
    const QString path = Path(QStringLiteral("Pulpit.q4s"));
    ASSERT_TRUE(session.SaveCurrentSession(path));

    const Settings tree = LoadTree(path);
    // The default host allows one screen, so only the active screen is written, renamed "Ekran 1",
    // with its real caption in Caption.
    EXPECT_EQ(Entries(tree[QStringLiteral("Desktop")]),
              QStringList({QStringLiteral("PanelName=Ekran 1, Active=1, Caption=Wykresy")}));
    // The ribbon flag holds a value here (not minimized), so it is written as "0"; compare the
    // test below, where an unset flag writes nothing.
    EXPECT_EQ(tree[QStringLiteral("Desktop")][QStringLiteral("ShowHideRibbon")].ToString(), QStringLiteral("0"));
    EXPECT_TRUE(tree[QStringLiteral("ModulesStates")][QStringLiteral("Consumers")].IsValid());
    // Only the chart window of the kept screen has files; the first screen's table windows are not
    // saved at all.
    EXPECT_EQ(Tree(Path(QStringLiteral("Pulpit"))),
              QStringList({QStringLiteral("Ekran 1"), QStringLiteral("Ekran 1.q4s"), QStringLiteral("Ekran 1/ChartModule"),
                           QStringLiteral("Ekran 1/ChartModule/Wykres.q4sCH")}));
    EXPECT_TRUE(Errors().contains(QStringLiteral("Nie znaleziono panelu")));

    ASSERT_TRUE(session.LoadSession(path));
    // Loading gives the screen back its caption, not the "Ekran 1" file name.
    EXPECT_EQ(host.Contents(), QStringList({QStringLiteral("Wykresy: Wykres=CDR")}));
}

TEST_F(DesktopSessionTest, VersionInformationScreenIsMarkedAndReopenedAsSuch)
{
    // The second argument marks the screen as the version information screen, which is saved as
    // VersInfo=1.
    FakeScreen& info = host.AddScreen(QStringLiteral("Co nowego"), true);
    host.Activate(info);
    // With no value, the ribbon entry is left out of the file entirely.
    host.ribbonMinimized.reset();
    const QString path = Path(QStringLiteral("Pulpit.q4s"));
    ASSERT_TRUE(session.SaveCurrentSession(path));
    const Settings tree = LoadTree(path);
    EXPECT_EQ(Entries(tree[QStringLiteral("Desktop")]),
              QStringList({QStringLiteral("PanelName=Ekran 1, Active=1, VersInfo=1, Caption=Co nowego")}));
    EXPECT_FALSE(tree[QStringLiteral("Desktop")].Exists(QStringLiteral("ShowHideRibbon")));

    ASSERT_TRUE(session.LoadSession(path));
    ASSERT_EQ(host.ScreenCount(), 1u);
    EXPECT_TRUE(host.ActiveScreen()->versionInfo);
}

TEST_F(DesktopSessionTest, WithoutScreensTheFileIsStillWrittenWithAnEmptyDesktop)
{
    modules.alertsState = QStringLiteral("alerty");
    const QString path = Path(QStringLiteral("Pulpit.q4s"));
    // Saving with no screens reports failure, yet the file, the module states and an empty panel
    // folder are still written, as the following checks show.
    EXPECT_FALSE(session.SaveCurrentSession(path));
    const Settings tree = LoadTree(path);
    EXPECT_TRUE(Entries(tree[QStringLiteral("Desktop")]).isEmpty());
    EXPECT_FALSE(tree[QStringLiteral("Desktop")].Exists(QStringLiteral("ShowHideRibbon")));
    EXPECT_EQ(tree[QStringLiteral("ModulesStates")][QStringLiteral("Alerts")][QStringLiteral("Value")].ToString(),
              QStringLiteral("alerty"));
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("Pulpit"))).isDir());
}

TEST_F(DesktopSessionTest, OpeningADesktopSkipsWhatCannotOpenAndTheLaterActiveScreenWins)
{
    // Writes a minimal desktop file with only PanelName and Active per entry and no panel files; a
    // screen is marked active when its name is in the active list.
    const auto desktopWith = [this](const QString& file, const QStringList& names, const QStringList& active) {
        Settings tree;
        Settings& desktop = tree[QStringLiteral("Desktop")];
        for (const QString& name : names)
        {
            Settings& entry = desktop.AddUnnamed();
            entry[QStringLiteral("PanelName")] = name;
            entry[QStringLiteral("Active")] = active.contains(name);
        }
        const QString path = Path(file);
        tree.SaveToFile(path, QStringLiteral("LastSession"));
        return path;
    };
    host.screensLimit = 3;
    // A and B are both marked active; B is read later, so it ends up active.
    ASSERT_TRUE(session.LoadSession(desktopWith(QStringLiteral("a.q4s"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                                                {QStringLiteral("A"), QStringLiteral("B")})));
    EXPECT_EQ(host.Captions(), QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(host.ActiveScreen()->caption, QStringLiteral("B"));
    // Each of the three opened screens has its view shown.
    EXPECT_EQ(host.shownViews.size(), 3u);

    // Names that are no file names, and screens beyond what the edition allows, do not open.
    host.screensLimit = 1;
    // "../../x" and "" are not plain file names and are skipped; with the limit at 1, D opens and
    // E is refused even though E is the one marked active.
    ASSERT_TRUE(session.LoadSession(desktopWith(QStringLiteral("b.q4s"),
                                                {QStringLiteral("../../x"), QStringLiteral(""), QStringLiteral("D"), QStringLiteral("E")},
                                                {QStringLiteral("E")})));
    EXPECT_EQ(host.Captions(), QStringList({QStringLiteral("D")}));
    EXPECT_TRUE(Warnings().contains(QStringLiteral("../../x")));
    EXPECT_TRUE(Warnings().contains(QStringLiteral("\"E\"")));
    // One screen opened, so no empty screen was added.
    EXPECT_EQ(host.newPanelCalls, 0);

    // With no screen that opens, one empty screen is made.
    ASSERT_TRUE(session.LoadSession(desktopWith(QStringLiteral("c.q4s"), {QStringLiteral("a/b")}, {})));
    EXPECT_EQ(host.newPanelCalls, 1);
    EXPECT_EQ(host.ScreenCount(), 1u);
}

TEST_F(DesktopSessionTest, OldLayoutFilesLoad)
{
    // A file in the oldest layout still opens; module states are read although they are not stored
    // as a ModulesStates node, which is why modulesStatesValid stays false.
    ASSERT_TRUE(session.LoadSession(Fixture(QStringLiteral("good/version0/Pulpit.q4s"))));
    EXPECT_EQ(host.Contents(), QStringList({QStringLiteral("Ekran 1: Tabela 1=KGHM, Wykres=PKN ORLEN")}));
    EXPECT_EQ(host.ribbonMinimized, std::optional<bool>(true));
    EXPECT_EQ(modules.consumersState, QStringLiteral("stan konsumentów"));
    EXPECT_FALSE(modules.modulesStatesValid);

    // Set beforehand to show that a file without an alerts state leaves the current value alone,
    // while the consumers state is taken from the file's root.
    modules.alertsState = QStringLiteral("bez zmian");
    ASSERT_TRUE(session.LoadSession(Fixture(QStringLiteral("good/without-modules-states/Pulpit.q4s"))));
    EXPECT_EQ(modules.consumersState, QStringLiteral("stan z korzenia"));
    EXPECT_EQ(modules.alertsState, QStringLiteral("bez zmian"));
    EXPECT_EQ(host.Captions(), QStringList({QStringLiteral("Ekran 1")}));
}

TEST_F(DesktopSessionTest, AnExportToTheNextGenerationFormatDoesNotLoadAsADesktop)
{
    MakeTwoScreens(host, table, chart);
    Folder(QStringLiteral("Pulpity"));
    const QString desktop = Path(QStringLiteral("Pulpity/Eksport.q4s"));
    ASSERT_TRUE(session.SaveCurrentSession(desktop));
    for (const QString& exported : {QStringLiteral("Pulpity/Eksport.q5"), QStringLiteral("Pulpity/Eksport.q5s")})
    {
        ASSERT_TRUE(QFile::copy(desktop, Path(exported)));
        EXPECT_FALSE(session.LoadSession(Path(exported))) << exported.toStdString();
        EXPECT_TRUE(Errors().contains(QStringLiteral("Nie wczytano pulpitu %1").arg(Path(exported))));
    }
    EXPECT_TRUE(session.LoadSession(desktop));
}

TEST_F(DesktopSessionTest, BrokenDesktopsAreRefusedAndTheCurrentDesktopStays)
{
    const QDir broken(Fixture(QStringLiteral("broken")));
    host.AddWindow(host.AddScreen(QStringLiteral("Bieżący")), &table, QStringLiteral("Tabela"), QStringLiteral("KGHM"));
    const QStringList current = host.Contents();
    for (const QString& name : broken.entryList(QDir::Files))
    {
        // The flag is tried both ways to show that a refused file never changes it.
        for (bool loaded : {true, false})
        {
            host.sessionLoaded = loaded;
            EXPECT_FALSE(session.LoadSession(broken.filePath(name))) << name.toStdString();
            EXPECT_EQ(host.sessionLoaded, loaded) << name.toStdString();
            EXPECT_EQ(host.Contents(), current) << name.toStdString();
            EXPECT_TRUE(Errors().contains(QStringLiteral("Nie wczytano pulpitu %1").arg(broken.filePath(name))))
                << name.toStdString();
        }
    }
    // No panel was closed and no module was called, so a broken file is rejected before the
    // current desktop is touched.
    EXPECT_EQ(host.closeAllCalls, 0);
    EXPECT_TRUE(modules.events.isEmpty());
}

TEST_F(DesktopSessionTest, SessionLoadedFlagAfterEveryKindOfLoad)
{
    host.AddScreen(QStringLiteral("Ekran"));
    const QString good = Path(QStringLiteral("dobry.q4s"));
    ASSERT_TRUE(session.SaveCurrentSession(good));
    const QString corrupt = Path(QStringLiteral("zly.q4s"));
    // The XML stops inside the Desktop node, so the file exists but cannot be parsed.
    ASSERT_TRUE(Write(corrupt, "<?xml version=\"1.0\"?>\r\n<LastSession><n k=\"Desktop\">"));
    const QString missing = Path(QStringLiteral("brak.q4s"));
    struct Case
    {
        QString path;
        bool before;
        bool handOver;
        bool after;
    };
    // Columns are path, flag before, hand-over, flag after: a missing or corrupt file keeps the
    // flag as it was, and a good file always sets it.
    const Case cases[] = {
        {missing, false, false, false}, {missing, true, false, true}, {missing, true, true, true},
        {corrupt, false, false, false}, {corrupt, true, false, true}, {corrupt, true, true, true},
        {good, false, false, true},     {good, true, false, true},    {good, true, true, true},
    };
    for (const Case& c : cases)
    {
        host.sessionLoaded = c.before;
        host.handOver = c.handOver;
        // Cleared per case so that the check below sees only the values set during this load.
        host.sessionLoadedHistory.clear();
        // The return value is not checked here; only the flag and its history matter.
        session.LoadSession(c.path);
        EXPECT_EQ(host.sessionLoaded, c.after) << c.path.toStdString() << " " << c.before << c.handOver;
        // A hand-over loads into the running session and never clears the flag.
        const bool cleared = std::find(host.sessionLoadedHistory.begin(), host.sessionLoadedHistory.end(), false) !=
                             host.sessionLoadedHistory.end();
        EXPECT_FALSE(c.handOver && cleared) << c.path.toStdString();
    }
}

TEST_F(DesktopSessionTest, MissingDesktopOnTheCommandLineDoesNotOverwriteTheLastSession)
{
    {
        // The scope ends this run before the next one starts. sessionLoaded is set because, as the
        // next test shows, a last session is only saved once one was loaded.
        ProgramRun earlier(AppData());
        MakeTwoScreens(earlier.host, earlier.table, earlier.chart);
        earlier.host.sessionLoaded = true;
        ASSERT_TRUE(earlier.session.SaveLastSession());
    }
    QStringList restored;
    {
        // The path given on the command line is opened before the last session is restored.
        ProgramRun run(AppData());
        // A failed load of a missing command-line file leaves the flag unset, so the last session
        // is still restored and saved intact below.
        EXPECT_FALSE(run.session.LoadSession(Path(QStringLiteral("Dokumenty/nie ma.q4s"))));
        EXPECT_FALSE(run.host.sessionLoaded);
        run.session.LoadLastSession();
        restored = run.host.Contents();
        EXPECT_EQ(restored, QStringList({QStringLiteral("Notowania: Tabela 1=KGHM, Tabela 2=PKO"),
                                         QStringLiteral("Wykresy: Wykres=CDR")}));
        ASSERT_TRUE(run.session.SaveLastSession());
    }
    ProgramRun later(AppData());
    later.session.LoadLastSession();
    EXPECT_EQ(later.host.Contents(), restored);
}

TEST_F(DesktopSessionTest, LastSessionIsNotSavedWhileItWasNeverLoaded)
{
    MakeTwoScreens(host, table, chart);
    host.sessionLoaded = true;
    ASSERT_TRUE(session.SaveLastSession());
    // Kept to prove that the refused save below does not touch the file.
    const QByteArray saved = Read(session.GetLastSessionPath());

    FakeDesktopHost empty;
    // A host fresh from construction has no session loaded, so SaveLastSession refuses and logs a
    // warning instead of writing an empty desktop over the earlier one.
    DesktopSession fresh(empty, modules, AppData());
    EXPECT_FALSE(fresh.SaveLastSession());
    EXPECT_EQ(Read(session.GetLastSessionPath()), saved);
    EXPECT_TRUE(Warnings().contains(QStringLiteral("Nie zapisano sesji")));
}

TEST_F(DesktopSessionTest, StartWithoutAUsableLastSessionShowsOneEmptyScreen)
{
    // One case has no last-session file at all, and the other has a file cut off inside its root
    // tag.
    for (const QByteArray& content : {QByteArray(), QByteArray("<?xml version=\"1.0\"?>\r\n<LastSess")})
    {
        FakeDesktopHost frame;
        FakeDesktopModules states;
        DesktopSession start(frame, states, AppData());
        QFile::remove(start.GetLastSessionPath());
        // For the empty case, the condition is already true, so nothing is written and the removed
        // file stays absent.
        ASSERT_TRUE(content.isEmpty() || Write(start.GetLastSessionPath(), content));
        start.LoadLastSession();
        EXPECT_EQ(frame.newPanelCalls, 1);
        EXPECT_EQ(frame.ScreenCount(), 1u);
        EXPECT_TRUE(frame.sessionLoaded);
        // With nothing to restore, the modules are only notified that the session was loaded.
        EXPECT_EQ(states.events, QStringList({QStringLiteral("NotifySessionLoaded")}));
        EXPECT_EQ(states.postActiveView, frame.active);

        // A session loaded already is kept.
        start.LoadLastSession();
        EXPECT_EQ(frame.newPanelCalls, 1);
    }
}

// A desktop named "X.q4s" keeps its panels in the folder "X" beside it, so each case puts other
// files in that folder first and then saves there.
TEST_F(DesktopSessionTest, SavingBesideTheUsersFilesReplacesOnlyWhatTheDesktopWritesAndSaysNothing)
{
    struct Case
    {
        const char* label;
        QString desktop;
        std::function<void()> prepare;
        // Files of the user's or of other desktops, which must stay as they were.
        QStringList kept;
    };
    const Case cases[] = {
        {"a folder of the user's documents", QStringLiteral("Dokumenty.q4s"),
         [this] {
             Write(Path(QStringLiteral("Dokumenty/umowa.txt")), "umowa");
             // A file named like a panel file but holding a note, which the save must not take for
             // its own.
             Write(Path(QStringLiteral("Dokumenty/Ekran 2.q4s")), "notatka, nie panel");
         },
         {QStringLiteral("Dokumenty/umowa.txt"), QStringLiteral("Dokumenty/Ekran 2.q4s")}},
        {"a folder of saved desktops", QStringLiteral("Pulpity.q4s"),
         [this] {
             // Another run, with its own data folder, saves a desktop inside the folder that the
             // next save will use as its panel folder.
             ProgramRun other(Folder(QStringLiteral("Pulpity")));
             MakeTwoScreens(other.host, other.table, other.chart);
             other.session.SaveCurrentSession(Path(QStringLiteral("Pulpity/Praca.q4s")));
         },
         {QStringLiteral("Pulpity/Praca.q4s"), QStringLiteral("Pulpity/Praca/Notowania.q4s"),
          QStringLiteral("Pulpity/Praca/Wykresy/ChartModule/Wykres.q4sCH")}},
        {"an earlier save's panel folder the user added a file to", QStringLiteral("Dodane.q4s"),
         [this] {
             ProgramRun other(Folder(QStringLiteral("x")));
             MakeTwoScreens(other.host, other.table, other.chart);
             other.session.SaveCurrentSession(Path(QStringLiteral("Dodane.q4s")));
             // A user file inside a window folder of an earlier save, which must keep that
             // folder's files in place.
             Write(Path(QStringLiteral("Dodane/Wykresy/ChartModule/notatki/plik.txt")), "notatki");
         },
         {QStringLiteral("Dodane/Wykresy/ChartModule/notatki/plik.txt"),
          QStringLiteral("Dodane/Wykresy/ChartModule/Wykres.q4sCH")}},
    };
    MakeTwoScreens(host, table, chart);
    const QStringList saved = {QStringLiteral("Wykresy: Wykres=CDR")};
    for (const Case& c : cases)
    {
        c.prepare();
        std::map<QString, QByteArray> before;
        for (const QString& file : c.kept)
            before[file] = Read(Path(file));
        host.shownMessages.clear();
        // The fixture host allows one screen, so only "Wykresy" is saved, which is what the load
        // at the end compares against.
        ASSERT_TRUE(session.SaveCurrentSession(Path(c.desktop))) << c.label;
        for (const auto& [file, content] : before)
            EXPECT_EQ(Read(Path(file)), content) << c.label << ": " << file.toStdString();
        EXPECT_TRUE(host.shownMessages.isEmpty()) << c.label;
        // Nothing was moved aside, so no ".bak" file appears anywhere in the home.
        EXPECT_TRUE(Tree(home.Path()).filter(QStringLiteral(".bak")).isEmpty()) << c.label;

        // A separate run with a one-screen limit and its own data folder loads the desktop just
        // written.
        ProgramRun later(Folder(QStringLiteral("x")), 1);
        ASSERT_TRUE(later.session.LoadSession(Path(c.desktop))) << c.label;
        EXPECT_EQ(later.host.Contents(), saved) << c.label;
    }
}

TEST_F(DesktopSessionTest, SavingIsRefusedWhereThePanelFolderCannotBeAFolder)
{
    struct Case
    {
        const char* label;
        QString desktop;
        std::function<void()> prepare;
    };
    // Each case makes the desktop's panel folder impossible: the path is taken by a file or a
    // symbolic link, or the name has no part before or after the extension.
    const Case cases[] = {
        {"a file named like the folder", QStringLiteral("Notatki.q4s"),
         [this] { Write(Path(QStringLiteral("Notatki")), "notatki"); }},
        {"a link to a folder", QStringLiteral("Link.q4s"),
         [this] { QFile::link(Folder(QStringLiteral("Gdzie indziej")), Path(QStringLiteral("Link"))); }},
        {"a file name with no extension", QStringLiteral("Pulpit"), [] {}},
        {"a file name of an extension only", QStringLiteral(".q4s"), [] {}},
    };
    MakeTwoScreens(host, table, chart);
    for (const Case& c : cases)
    {
        c.prepare();
        const QStringList before = Tree(home.Path());
        host.shownMessages.clear();
        EXPECT_FALSE(session.SaveCurrentSession(Path(c.desktop))) << c.label;
        // Entries whose names start with "Log" are filtered out, since logging may change them;
        // everything else in the home must be unchanged.
        EXPECT_EQ(Tree(home.Path()).filter(QRegularExpression(QStringLiteral("^(?!Log)"))),
                  before.filter(QRegularExpression(QStringLiteral("^(?!Log)"))))
            << c.label;
        // Exactly one message is shown per refused save.
        EXPECT_EQ(host.shownMessages.size(), 1) << c.label;
    }
    EXPECT_TRUE(Errors().contains(QStringLiteral("Nie zapisano pulpitu")));
}

TEST_F(DesktopSessionTest, TheLastSessionIsSavedOverADamagedOrMissingPanelFileWithoutAWordAtClose)
{
    const QString folder = AppData() + QStringLiteral("/LastSession");
    const QString panel = folder + QStringLiteral("/Ekran 1.q4s");
    const QString windows = folder + QStringLiteral("/Ekran 1");
    struct Case
    {
        const char* label;
        std::function<void()> damage;
        // What was there and is kept aside, under the backup name.
        QString keptAs;
    };
    // keptAs is where the damaged content should end up; a missing file leaves nothing to keep, so
    // it is empty.
    const Case cases[] = {
        {"a damaged panel file", [&] { Write(panel, "<?xml version=\"1.0\"?>\r\n<Pan"); }, panel + QStringLiteral(".bak")},
        {"a missing panel file", [&] { QFile::remove(panel); }, QString()},
        {"a file in place of the windows' folder",
         [&] {
             QDir(windows).removeRecursively();
             Write(windows, "nie folder");
         },
         windows + QStringLiteral(".bak")},
    };
    for (const Case& c : cases)
    {
        // Each case starts from a fresh last-session folder, and backups left by the previous case
        // are removed.
        QDir(folder).removeRecursively();
        for (const QString& old : Tree(AppData()).filter(QStringLiteral(".bak")))
            QFile::remove(AppData() + QLatin1Char('/') + old);
        {
            ProgramRun earlier(AppData(), 1);
            MakeTwoScreens(earlier.host, earlier.table, earlier.chart);
            earlier.host.sessionLoaded = true;
            ASSERT_TRUE(earlier.session.SaveLastSession()) << c.label;
        }
        // A user file in the panel folder, checked after the save below to be left alone.
        Write(folder + QStringLiteral("/notatki.txt"), "moje");
        c.damage();
        // chopped(4) drops ".bak" to read the damaged file at its own path before anything moves
        // it.
        const QByteArray damaged = c.keptAs.isEmpty() ? QByteArray() : Read(c.keptAs.chopped(4));

        ProgramRun run(AppData(), 1);
        run.session.LoadLastSession();
        // A damaged panel file was told of when the session opened; nothing is asked at close.
        EXPECT_EQ(run.host.shownMessages.size(), c.keptAs == panel + QStringLiteral(".bak") ? 1 : 0) << c.label;
        run.host.shownMessages.clear();
        // One more window is added, so the next run can tell that this save, and not the earlier
        // one, was read.
        run.host.AddWindow(*run.host.ActiveScreen(), &run.table, QStringLiteral("Tabela"), QStringLiteral("PZU"));
        const QStringList open = run.host.Contents();
        ASSERT_TRUE(run.session.SaveLastSession()) << c.label;
        EXPECT_TRUE(run.host.shownMessages.isEmpty()) << c.label;
        EXPECT_EQ(Read(folder + QStringLiteral("/notatki.txt")), QByteArray("moje")) << c.label;
        if (!c.keptAs.isEmpty())
        {
            EXPECT_EQ(Read(c.keptAs), damaged) << c.label;
            // The warning names the backup path, so the user's content can be found.
            EXPECT_TRUE(Warnings().contains(c.keptAs)) << c.label;
        }

        ProgramRun next(AppData(), 1);
        next.session.LoadLastSession();
        EXPECT_EQ(next.host.Contents(), open) << c.label;
    }

    // Under a desktop of the user's, what was moved aside is told once.
    Write(Path(QStringLiteral("Moje/Ekran 1.q4s")), "lista zakupów");
    MakeTwoScreens(host, table, chart);
    ASSERT_TRUE(session.SaveCurrentSession(Path(QStringLiteral("Moje.q4s"))));
    EXPECT_EQ(Read(Path(QStringLiteral("Moje/Ekran 1.q4s.bak"))), QByteArray("lista zakupów"));
    ASSERT_EQ(host.shownMessages.size(), 1);
    EXPECT_TRUE(host.shownMessages.front().contains(QStringLiteral("Ekran 1.q4s.bak")));
}

TEST_F(DesktopSessionTest, ADamagedSessionOrPanelFileLosesNoWindowThatCanStillBeRead)
{
    const QString session = AppData() + QStringLiteral("/LastSession.q4s");
    const QString panel = AppData() + QStringLiteral("/LastSession/Ekran 1.q4s");
    QByteArray deep;
    // 20000 nested opening tags, never closed.
    for (int i = 0; i < 20000; ++i)
        deep += "<a>";
    QByteArray random;
    // 4096 fixed, deterministic bytes that do not form XML.
    for (int i = 0; i < 4096; ++i)
        random += static_cast<char>((i * 7919 + 13) % 256);
    // A session file of the current layout, sound but for the list of its screens.
    QByteArray noDesktop;
    {
        Settings tree;
        tree[QStringLiteral("ModulesStates")][QStringLiteral("Alerts")][QStringLiteral("Value")] = QStringLiteral("alerty");
        const QString file = Path(QStringLiteral("BezPulpitu.q4s"));
        ASSERT_TRUE(tree.SaveToFile(file, QStringLiteral("LastSession")));
        noDesktop = Read(file);
    }
    // Each damage takes the file as saved and returns what is written in its place; "truncated"
    // keeps the first half, e.g. 1000 bytes become 500.
    const std::pair<const char*, std::function<QByteArray(const QByteArray&)>> damages[] = {
        {"truncated", [](const QByteArray& whole) { return whole.left(whole.size() / 2); }},
        {"random bytes", [&](const QByteArray&) { return random; }},
        {"wrong root", [](const QByteArray&) { return QByteArray("<?xml version=\"1.0\"?><Inny><a/></Inny>"); }},
        {"deep nesting", [&](const QByteArray&) { return deep; }},
        {"well formed without a desktop", [&](const QByteArray&) { return noDesktop; }},
    };
    const QStringList windows = {QStringLiteral("Tabela 1=KGHM"), QStringLiteral("Tabela 2=PKO"),
                                 QStringLiteral("Wykres=CDR")};
    const auto windowsOf = [](const FakeDesktopHost& frame) {
        QStringList open;
        for (const QString& screen : frame.Contents())
            open += screen.section(QStringLiteral(": "), 1).split(QStringLiteral(", "), Qt::SkipEmptyParts);
        open.sort();
        return open;
    };
    for (const QString& damaged : {session, panel})
    {
        for (const auto& [label, damage] : damages)
        {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QFileInfo(damaged).fileName(), QString::fromLatin1(label)).toStdString());
            // Each combination starts from an empty data folder and a fresh save of three windows
            // on one screen.
            QDir(AppData()).removeRecursively();
            {
                ProgramRun earlier(AppData(), 1);
                FakeScreen& screen = earlier.host.AddScreen(QStringLiteral("Notowania"));
                earlier.host.AddWindow(screen, &earlier.table, QStringLiteral("Tabela 1"), QStringLiteral("KGHM"));
                earlier.host.AddWindow(screen, &earlier.table, QStringLiteral("Tabela 2"), QStringLiteral("PKO"));
                earlier.host.AddWindow(screen, &earlier.chart, QStringLiteral("Wykres"), QStringLiteral("CDR"));
                earlier.host.sessionLoaded = true;
                ASSERT_TRUE(earlier.session.SaveLastSession());
            }
            const QByteArray written = damage(Read(damaged));
            Write(damaged, written);

            ProgramRun run(AppData(), 1);
            run.session.LoadLastSession();
            EXPECT_EQ(windowsOf(run.host), windows);
            ASSERT_EQ(run.host.shownMessages.size(), 1);
            // The message shows the damaged path with the platform's separators.
            EXPECT_TRUE(run.host.shownMessages.front().contains(QDir::toNativeSeparators(damaged)));
            EXPECT_TRUE(Errors().contains(damaged));
            ASSERT_TRUE(run.session.SaveLastSession());
            // The first save after recovery keeps the damaged bytes under ".bak", so nothing the
            // user had is lost.
            EXPECT_EQ(Read(damaged + QStringLiteral(".bak")), written);

            ProgramRun next(AppData(), 1);
            next.session.LoadLastSession();
            EXPECT_EQ(windowsOf(next.host), windows);
            // After that save, the files are sound again and the next start shows no message.
            EXPECT_TRUE(next.host.shownMessages.isEmpty());
        }
    }
}

// The modules' states (the user's alerts among them) of a session that lost its list of screens
// come back with the screens of its panel folder, or with one empty screen when it holds none, and
// the saves after it write them again.
TEST_F(DesktopSessionTest, ASessionWithoutItsDesktopGivesBackTheModulesStatesItHolds)
{
    const QString session = AppData() + QStringLiteral("/LastSession.q4s");
    for (const bool withPanelFolder : {true, false})
    {
        SCOPED_TRACE(withPanelFolder ? "with its panel folder" : "without a panel folder");
        QDir(AppData()).removeRecursively();
        {
            ProgramRun earlier(AppData(), 1);
            FakeScreen& screen = earlier.host.AddScreen(QStringLiteral("Notowania"));
            earlier.host.AddWindow(screen, &earlier.table, QStringLiteral("Tabela 1"), QStringLiteral("KGHM"));
            earlier.modules.alertsState = QStringLiteral("dwa alerty");
            earlier.modules.consumersState = QStringLiteral("tabele");
            earlier.host.sessionLoaded = true;
            ASSERT_TRUE(earlier.session.SaveLastSession());
        }
        Settings tree;
        ASSERT_TRUE(tree.LoadFromFile(session, QStringLiteral("LastSession")));
        // Removing the Desktop node leaves a well-formed session file whose only content is the
        // module states.
        ASSERT_TRUE(tree.DetachNamedNode(QStringLiteral("Desktop")));
        ASSERT_TRUE(tree.SaveToFile(session, QStringLiteral("LastSession")));
        const QByteArray damaged = Read(session);
        if (!withPanelFolder)
            ASSERT_TRUE(QDir(AppData() + QStringLiteral("/LastSession")).removeRecursively());
        const QString expectedWindows = withPanelFolder ? QStringLiteral("Tabela 1=KGHM") : QString();

        // Two runs are made: only the first finds damage and shows a message, and the backup from
        // the first save must survive the second save unchanged.
        for (int run = 1; run <= 2; ++run)
        {
            SCOPED_TRACE(run);
            ProgramRun next(AppData(), 1);
            EXPECT_TRUE(next.session.LoadLastSession());
            EXPECT_TRUE(next.modules.modulesStatesValid);
            EXPECT_EQ(next.modules.alertsState, QStringLiteral("dwa alerty"));
            EXPECT_EQ(next.modules.consumersState, QStringLiteral("tabele"));
            ASSERT_EQ(next.host.ScreenCount(), 1u);
            EXPECT_EQ(next.host.Contents().front().section(QStringLiteral(": "), 1), expectedWindows);
            EXPECT_EQ(next.host.shownMessages.size(), run == 1 ? 1 : 0);
            next.host.sessionLoaded = true;
            ASSERT_TRUE(next.session.SaveLastSession());
            // Still the damaged file from run 1, because the second save had nothing damaged to
            // move aside.
            EXPECT_EQ(Read(session + QStringLiteral(".bak")), damaged);
        }
    }
}

TEST_F(DesktopSessionTest, AWindowFileThatCannotBeOpenedIsKeptAsACopyThroughLaterSaves)
{
    const QString windows = AppData() + QStringLiteral("/LastSession/Ekran 1");
    const QString damaged = windows + QStringLiteral("/TableModule/Tabela 1.q4sTB");
    {
        ProgramRun earlier(AppData(), 1);
        FakeScreen& screen = earlier.host.AddScreen(QStringLiteral("Notowania"));
        earlier.host.AddWindow(screen, &earlier.table, QStringLiteral("Tabela 1"), QStringLiteral("KGHM"));
        earlier.host.AddWindow(screen, &earlier.chart, QStringLiteral("Wykres"), QStringLiteral("CDR"));
        earlier.host.sessionLoaded = true;
        ASSERT_TRUE(earlier.session.SaveLastSession());
    }
    // Content that the table module cannot read once strictFiles is on.
    ASSERT_TRUE(Write(damaged, "zepsuty"));
    // Once with the panel file whole, once with it damaged too: the window folder is read then.
    for (const bool panelDamaged : {false, true})
    {
        SCOPED_TRACE(panelDamaged ? "panel file damaged" : "panel file whole");
        if (panelDamaged)
            ASSERT_TRUE(Write(windows + QStringLiteral(".q4s"), "zepsuty"));
        for (int run = 0; run < 2; ++run)
        {
            ProgramRun program(AppData(), 1);
            // Makes the table module refuse the damaged file, so only the chart window opens.
            program.table.strictFiles = true;
            program.session.LoadLastSession();
            EXPECT_EQ(program.host.Contents(), QStringList{QStringLiteral("Notowania: Wykres=CDR")});
            ASSERT_TRUE(program.session.SaveLastSession());
            EXPECT_EQ(Read(damaged + QStringLiteral(".bak")), QByteArray("zepsuty")) << run;
            // A later save does not make a second copy; the one backup holds the damaged content.
            EXPECT_FALSE(QFileInfo::exists(damaged + QStringLiteral(".bak2"))) << run;
        }
    }
    EXPECT_TRUE(Warnings().contains(damaged + QStringLiteral(".bak")));
}

// On a real full disk, and on a file system mounted read-only; a small one in memory, which
// needs the right to mount one.
TEST_F(DesktopSessionTest, ALastSessionThatCannotBeWrittenIsToldWithWhereAndWhy)
{
    QTemporaryDir mountPoint;
    const QByteArray target = QFile::encodeName(mountPoint.path());
    // A 64 KiB tmpfs is mounted, which needs the right to mount; without it the test is skipped.
    if (::mount("tmpfs", target.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no right to mount a small file system";
    struct Unmount
    {
        // Unmounts whenever the test leaves, including after a failed ASSERT.
        ~Unmount() { ::umount(path.constData()); }
        QByteArray path;
    } unmount{target};
    const QString filler = mountPoint.filePath(QStringLiteral("wypełnienie"));
    {
        QFile file(filler);
        // Unbuffered writing makes write report the shortfall when the file system fills, which
        // ends the loop below.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // Writes 4096-byte blocks until one is short, leaving the file system full.
        while (file.write(block) == block.size())
        {
        }
    }
    const auto saveOneScreen = [&] {
        ProgramRun run(mountPoint.path(), 1);
        FakeScreen& screen = run.host.AddScreen(QStringLiteral("Notowania"));
        run.host.AddWindow(screen, &run.table, QStringLiteral("Tabela"), QStringLiteral("KGHM"));
        run.host.sessionLoaded = true;
        // Each attempt is expected to fail; the shown messages are returned so the cause can be
        // checked.
        EXPECT_FALSE(run.session.SaveLastSession());
        return run.host.shownMessages;
    };
    const QStringList full = saveOneScreen();
    ASSERT_EQ(full.size(), 1);
    EXPECT_TRUE(full.front().contains(QStringLiteral("LastSession.q4s")));
    // The message names the file and gives the disk-full cause.
    EXPECT_TRUE(full.front().contains(QStringLiteral("brak wolnego miejsca na dysku")));

    ASSERT_TRUE(QFile::remove(filler));
    // Remounted read-only after the filler is freed, so the failure now comes from the file
    // system's state and not from lack of space.
    ASSERT_EQ(::mount("tmpfs", target.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
    const QStringList readOnly = saveOneScreen();
    ASSERT_EQ(readOnly.size(), 1);
    EXPECT_TRUE(readOnly.front().contains(QStringLiteral("system plików z katalogiem")));
    // The read-only cause names the file system, not the file.
    EXPECT_FALSE(readOnly.front().contains(QStringLiteral("plik jest tylko do odczytu")));
}

TEST_F(DesktopSessionTest, SavingAgainReplacesTheFolderItMadeAndOldSessionsFolders)
{
    // A folder laid out by an earlier version of the program is recognised as well.
    const QString path = Path(QStringLiteral("Pulpit.q4s"));
    // Copies the old-layout desktop and its panel folder into the home, so the save below replaces
    // a folder it did not write.
    for (const QString& file : Tree(Fixture(QStringLiteral("good/version0"))))
    {
        const QString source = Fixture(QStringLiteral("good/version0/") + file);
        if (QFileInfo(source).isFile())
            Write(Path(file), Read(source));
    }
    host.screensLimit = 3;
    MakeTwoScreens(host, table, chart);
    ASSERT_TRUE(session.SaveCurrentSession(path));
    EXPECT_TRUE(Tree(Path(QStringLiteral("Pulpit"))).contains(QStringLiteral("Notowania/TableModule/Tabela 2.q4sTB")));
    // The old layout's "Ekran 1.q4s" is gone, because the new save names panel files after the
    // screens.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("Pulpit/Ekran 1.q4s"))));

    // One screen and one window fewer: their files go.
    host.CloseAllPanels();
    FakeScreen& screen = host.AddScreen(QStringLiteral("Notowania"));
    host.AddWindow(screen, &table, QStringLiteral("Tabela 1"), QStringLiteral("KGHM"));
    ASSERT_TRUE(session.SaveCurrentSession(path));
    EXPECT_EQ(Tree(Path(QStringLiteral("Pulpit"))),
              QStringList({QStringLiteral("Notowania"), QStringLiteral("Notowania.q4s"),
                           QStringLiteral("Notowania/TableModule"), QStringLiteral("Notowania/TableModule/Tabela 1.q4sTB")}));
    // No temporary entries whose names contain ".Pulpit." are left behind.
    EXPECT_TRUE(Tree(home.Path()).filter(QStringLiteral(".Pulpit.")).isEmpty());
}

TEST_F(DesktopSessionTest, TheEarlierSaveStaysWholeUntilTheNewOneIsComplete)
{
    const QString path = Path(QStringLiteral("Pulpit.q4s"));
    const QString windowFile = Path(QStringLiteral("Pulpit/Ekran 1/TableModule/Tabela 1.q4sTB"));
    FakeScreen& screen = host.AddScreen(QStringLiteral("Ekran 1"));
    host.AddWindow(screen, &table, QStringLiteral("Tabela 1"), QStringLiteral("stary"));
    ASSERT_TRUE(session.SaveCurrentSession(path));
    const QByteArray earlierDesktop = Read(path);

    // Were the program to stop while the windows are written, the earlier save is all there.
    host.CloseAllPanels();
    host.AddWindow(host.AddScreen(QStringLiteral("Ekran 1")), &table, QStringLiteral("Tabela 1"), QStringLiteral("nowy"));
    int checks = 0;
    // Called before the table writes a window file: the file passed must not be the final path,
    // and the earlier window and desktop files must still be whole.
    table.beforeSave = [&](const QString& file) {
        EXPECT_NE(file, windowFile);
        EXPECT_EQ(Read(windowFile), QByteArray("Tabela 1\nstary"));
        EXPECT_EQ(Read(path), earlierDesktop);
        ++checks;
    };
    ASSERT_TRUE(session.SaveCurrentSession(path));
    // Exactly one window was written, so the hook ran once.
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(Read(windowFile), QByteArray("Tabela 1\nnowy"));

    // A desktop file that cannot be written keeps its panels: they go back in place.
    table.beforeSave = nullptr;
    ASSERT_TRUE(QFile::remove(path));
    // A folder at the desktop file's path makes writing the desktop fail.
    ASSERT_TRUE(QDir().mkdir(path));
    host.CloseAllPanels();
    host.AddWindow(host.AddScreen(QStringLiteral("Ekran 1")), &table, QStringLiteral("Tabela 1"), QStringLiteral("trzeci"));
    EXPECT_FALSE(session.SaveCurrentSession(path));
    // The failed save puts the previous panels back, so the window file still holds the state of
    // the save before.
    EXPECT_EQ(Read(windowFile), QByteArray("Tabela 1\nnowy"));
    EXPECT_TRUE(Tree(home.Path()).filter(QStringLiteral(".Pulpit.")).isEmpty());
}

TEST_F(DesktopSessionTest, ASaveWhenTheSystemSessionEndsLeavesTheClosingSaveToWin)
{
    host.screensLimit = 3;
    MakeTwoScreens(host, table, chart);
    host.sessionLoaded = true;
    // The end of the system session was asked for and then cancelled; the user goes on.
    ASSERT_TRUE(session.SaveLastSession());
    host.AddWindow(host.AddScreen(QStringLiteral("Nowy")), &chart, QStringLiteral("Wykres 2"), QStringLiteral("PZU"));
    const QStringList later = host.Contents();
    // A second save in the same run must replace the first, even though the first was made for the
    // end of the system session.
    ASSERT_TRUE(session.SaveLastSession());

    ProgramRun next(AppData());
    next.session.LoadLastSession();
    EXPECT_EQ(next.host.Contents(), later);
}

TEST_F(DesktopSessionTest, AWindowLinkedToAQuoteTableFollowsTheSameTableAfterALoad)
{
    // Two tables of one name, and a chart named like one of them: the link names the table
    // among the windows of its own module.
    FakeScreen& screen = host.AddScreen(QStringLiteral("Ekran"));
    // A chart with the same name as the tables, so resolving a link by name alone could pick the
    // chart.
    host.AddWindow(screen, &chart, QStringLiteral("Notowania"), QStringLiteral("wykres"));
    QWidget* first = host.AddWindow(screen, &table, QStringLiteral("Notowania"), QStringLiteral("pierwsza"));
    QWidget* second = host.AddWindow(screen, &table, QStringLiteral("Notowania"), QStringLiteral("druga"));
    QWidget* onSecond = host.AddWindow(screen, &chart, QStringLiteral("KGHM"), QStringLiteral("za drugą"));
    QWidget* onFirst = host.AddWindow(screen, &chart, QStringLiteral("PKO"), QStringLiteral("za pierwszą"));
    host.AddWindow(screen, &chart, QStringLiteral("CDR"), QStringLiteral("sam"));
    host.Activate(screen);
    // Maps each following chart to the table it follows, crossing the order in which the tables
    // were added.
    modules.links = {{onSecond, second}, {onFirst, first}};
    // Only windows with these two states count as quote tables.
    modules.isTable = [](QWidget* window) {
        const QString state = FakeDesktopHost::WindowOf(window).state;
        return state == QStringLiteral("pierwsza") || state == QStringLiteral("druga");
    };
    const QString path = Path(QStringLiteral("Praca.q4s"));
    ASSERT_TRUE(session.SaveCurrentSession(path));
    // Cleared so that only the load can fill the links again.
    modules.links.clear();

    ASSERT_TRUE(session.LoadSession(path));
    std::map<QString, QString> followed;
    for (const auto& [window, linked] : modules.links)
        followed[FakeDesktopHost::WindowOf(window).state] = FakeDesktopHost::WindowOf(linked).state;
    EXPECT_EQ(followed, (std::map<QString, QString>{{QStringLiteral("za drugą"), QStringLiteral("druga")},
                                                   {QStringLiteral("za pierwszą"), QStringLiteral("pierwsza")}}));
}

TEST_F(DesktopSessionTest, ALinkThatCannotBeMadeAgainIsLoggedWithItsTrueCause)
{
    FakeScreen& screen = host.AddScreen(QStringLiteral("Ekran"));
    QWidget* quotes = host.AddWindow(screen, &table, QStringLiteral("Notowania"), QStringLiteral("tabela"));
    host.AddWindow(screen, &chart, QStringLiteral("Wykres PKO"), QStringLiteral("wykres"));
    QWidget* follower = host.AddWindow(screen, &chart, QStringLiteral("KGHM"), QStringLiteral("za tabelą"));
    host.Activate(screen);
    modules.links = {{follower, quotes}};
    modules.isTable = [](QWidget* window) { return FakeDesktopHost::WindowOf(window).state == QStringLiteral("tabela"); };
    const QString path = Path(QStringLiteral("Praca.q4s"));
    ASSERT_TRUE(session.SaveCurrentSession(path));
    const QString panel = Path(QStringLiteral("Praca/Ekran 1.q4s"));
    Settings saved;
    // The panel file is read with the "Panel" root and then edited per case.
    ASSERT_TRUE(saved.LoadFromFile(panel, QStringLiteral("Panel")));

    struct Case
    {
        const char* linkedTable;
        bool refused;
        const char* cause;
    };
    // Per case: the table name written into the link, whether the module refuses the link, and the
    // cause expected in the log.
    const Case cases[] = {
        {"Tabela 9", false, "tabeli nie otwarto"},
        {"Wykres PKO", false, "okno o tej nazwie jest otwarte, ale nie jest tabelą notowań"},
        {"Notowania", true, "tabela nie przyjęła powiązania z tym oknem"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.linkedTable);
        // A copy per case, so each edit starts from the file as saved.
        Settings changed = saved;
        SettingsIterator entry = changed.IteratorUnnamed(1);
        while (entry.Iterate())
            if (entry.Node()[QStringLiteral("WindowName")].ToString() == QStringLiteral("KGHM"))
                entry.Node()[QStringLiteral("LinkedTable")] = QString::fromUtf8(c.linkedTable);
        ASSERT_TRUE(changed.SaveToFile(panel, QStringLiteral("Panel")));
        modules.links.clear();
        modules.refusedStates.clear();
        if (c.refused)
            modules.refusedStates = {QStringLiteral("za tabelą")};
        // Only warnings logged after this point are checked for the cause.
        const qsizetype warningsBefore = Warnings().size();

        ASSERT_TRUE(session.LoadSession(path));
        // No link is made in any case: no table of that name is open, the window of that name is
        // not a table, or the table refused the link.
        EXPECT_TRUE(modules.links.empty());
        const QString logged = Warnings().mid(warningsBefore);
        EXPECT_TRUE(logged.contains(QStringLiteral("Okno \"KGHM\" nie zostało powiązane z tabelą \"%1\": %2.")
                                        .arg(QString::fromUtf8(c.linkedTable), QString::fromUtf8(c.cause))))
            << logged.toStdString();
    }
}
