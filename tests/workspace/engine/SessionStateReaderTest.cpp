/*
 * Checks that SessionStateReader loads a saved desktop session and exposes its desktop,
 * module-states and consumers nodes, both in the current layout and in older layouts where these
 * nodes sit elsewhere. Files are either written into the DesktopFixture's folder through Path or
 * taken from the fixtures' desktop folder through Fixture. A broken file must make Load fail while
 * the getters still hand back empty nodes. Such a failure must also be logged exactly once.
 */
#include "platform/settings/Settings.h"
#include "tests/workspace/engine/DesktopFixture.h"
#include "workspace/engine/SessionStateReader.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>

namespace
{
// Resolves a path relative to the desktop folder under the test fixtures root.
QString Fixture(const QString& relative)
{
    return QDir((TestPaths::Fixtures() + QStringLiteral("/desktop"))).filePath(relative);
}
}

class SessionStateReaderTest : public DesktopFixture
{
};

TEST_F(SessionStateReaderTest, CurrentLayoutGivesItsNodes)
{
    Settings file;
    file[QStringLiteral("Desktop")].AddUnnamed()[QStringLiteral("PanelName")] = QStringLiteral("Ekran 1");
    file[QStringLiteral("ModulesStates")][QStringLiteral("Consumers")][QStringLiteral("Value")] = QStringLiteral("nowy");
    // A second Consumers node at the root holds a different value, so the expectation below shows
    // that the reader takes the copy under ModulesStates.
    file[QStringLiteral("Consumers")][QStringLiteral("Value")] = QStringLiteral("stary");
    const QString path = Path(QStringLiteral("Pulpit.q4s"));
    ASSERT_TRUE(file.SaveToFile(path, QStringLiteral("LastSession")));

    SessionStateReader reader;
    ASSERT_TRUE(reader.Load(path));
    // IteratorUnnamed(1) walks the unnamed children, here the one panel added above; Iterate
    // yields false once none is left.
    ConstSettingsIterator panels = reader.GetDesktopNode().IteratorUnnamed(1);
    ASSERT_TRUE(panels.Iterate());
    EXPECT_EQ(panels.Node()[QStringLiteral("PanelName")].ToString(), QStringLiteral("Ekran 1"));
    EXPECT_TRUE(reader.GetModulesStatesNode().IsValid());
    EXPECT_EQ(reader.GetConsumersNode()[QStringLiteral("Value")].ToString(), QStringLiteral("nowy"));
}

TEST_F(SessionStateReaderTest, OlderLayoutsFindEveryNodeAtItsOldPlace)
{
    SessionStateReader version0;
    ASSERT_TRUE(version0.Load(Fixture(QStringLiteral("good/version0/Pulpit.q4s"))));
    EXPECT_TRUE(version0.GetDesktopNode().Exists(QStringLiteral("ShowHideRibbon")));
    // A version-0 file has no ModulesStates, so that node comes back invalid while Consumers is
    // still found.
    EXPECT_FALSE(version0.GetModulesStatesNode().IsValid());
    EXPECT_EQ(version0.GetConsumersNode()[QStringLiteral("Value")].ToString(), QStringLiteral("stan konsumentów"));

    SessionStateReader withoutStates;
    ASSERT_TRUE(withoutStates.Load(Fixture(QStringLiteral("good/without-modules-states/Pulpit.q4s"))));
    EXPECT_FALSE(withoutStates.GetModulesStatesNode().IsValid());
    EXPECT_EQ(withoutStates.GetConsumersNode()[QStringLiteral("Value")].ToString(), QStringLiteral("stan z korzenia"));
    ConstSettingsIterator panels = withoutStates.GetDesktopNode().IteratorUnnamed(1);
    EXPECT_TRUE(panels.Iterate());
}

// A file of the current layout that lost only its list of screens still gives its modules'
// states; any other broken file gives nothing.
TEST_F(SessionStateReaderTest, BrokenFilesAreRefused)
{
    const QDir broken(Fixture(QStringLiteral("broken")));
    const QStringList files = broken.entryList(QDir::Files);
    // Guards against an empty or missing fixture folder, which would let the loop below pass
    // without checking anything.
    ASSERT_FALSE(files.isEmpty());
    const QString withoutDesktop = QStringLiteral("no-desktop.q4s");
    ASSERT_TRUE(files.contains(withoutDesktop));
    for (const QString& name : files)
    {
        SessionStateReader reader;
        EXPECT_FALSE(reader.Load(broken.filePath(name))) << name.toStdString();
        // Only no-desktop.q4s keeps its modules' states and consumers' value; every other broken
        // file leaves the node invalid and the value empty.
        EXPECT_EQ(reader.GetModulesStatesNode().IsValid(), name == withoutDesktop) << name.toStdString();
        EXPECT_EQ(reader.GetConsumersNode()[QStringLiteral("Value")].ToString(),
                  name == withoutDesktop ? QStringLiteral("stan konsumentów") : QString())
            << name.toStdString();
        // The root is no list of screens.
        EXPECT_FALSE(reader.GetDesktopNode().Exists(QStringLiteral("ModulesStates"))) << name.toStdString();
        ConstSettingsIterator panels = reader.GetDesktopNode().IteratorUnnamed(1);
        EXPECT_EQ(panels.Iterate(), 0) << name.toStdString();
    }
    SessionStateReader missing;
    EXPECT_FALSE(missing.Load(Path(QStringLiteral("brak.q4s"))));
}

TEST_F(SessionStateReaderTest, ABrokenFileIsReportedOnceThoughTwoLayoutsAreTried)
{
    const QString path = Fixture(QStringLiteral("broken/not-well-formed.q4s"));
    SessionStateReader reader;
    EXPECT_FALSE(reader.Load(path));
    // The log is closed before Log.txt is opened and read.
    Log::Close();
    QFile log(Path(QStringLiteral("Log.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The path must appear exactly once, even though Load tries both layouts on this file.
    EXPECT_EQ(QString::fromUtf8(log.readAll()).count(path), 1);
}
