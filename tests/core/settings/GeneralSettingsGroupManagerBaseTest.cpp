/*
 * Tests for the loading and saving that settings groups share, through TestSettingsGroup. They
 * check where the current and factory files lie, that the current file is preferred over the
 * factory file, and that the validators upgrade the loaded node in order and stamp its version.
 * They also check how unreadable files are reported, and that saving over an unreadable file first
 * keeps its bytes in a numbered copy. WriteValue writes one "value" field at a given version under
 * the group's root.
 */
#include "SettingsFixture.h"
#include "TestSettingsGroup.h"

#include "platform/base/UnreadFiles.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace
{
class GeneralSettingsGroupManagerBaseTest : public SettingsFixture
{
protected:
    void WriteValue(const QString& path, const QString& value, unsigned version = 2)
    {
        Settings node;
        node["value"] = value;
        node.Version(version);
        WriteNode(path, node, TestSettingsGroup::kRoot);
    }
    QString Current() const { return group.GetSettingsFilePath(true); }
    QString Base() const { return group.GetSettingsFilePath(false); }

    TestSettingsGroup group;
};
}

TEST_F(GeneralSettingsGroupManagerBaseTest, FilesLieInTheUsersFolderAndBesideTheExecutable)
{
    EXPECT_EQ(Current(), UserFile(QStringLiteral("TestGroup7"), TestSettingsGroup::kCurrent));
    // The user's folder for the current file exists before any file is written there.
    EXPECT_TRUE(QFileInfo(QFileInfo(Current()).absolutePath()).isDir());
    EXPECT_EQ(Base(), FactoryFile(QStringLiteral("TestGroup7"), TestSettingsGroup::kBase));
}

TEST_F(GeneralSettingsGroupManagerBaseTest, CurrentFileWinsOverBaseFile)
{
    WriteValue(Base(), QStringLiteral("factory"));
    WriteValue(Current(), QStringLiteral("user"));
    EXPECT_EQ((*group.LoadCurrentSettingsNode())["value"].ToString(), QStringLiteral("user"));
}

// Falling back to the factory file neither creates the current file nor logs its path as a
// problem.
TEST_F(GeneralSettingsGroupManagerBaseTest, MissingCurrentFileFallsBackToBaseWithoutCreatingIt)
{
    WriteValue(Base(), QStringLiteral("factory"));
    EXPECT_EQ((*group.LoadCurrentSettingsNode())["value"].ToString(), QStringLiteral("factory"));
    EXPECT_FALSE(QFileInfo::exists(Current()));
    EXPECT_FALSE(LogText().contains(Current()));
}

// With neither file present, the empty node still passes through the validators and comes out at
// version 2.
TEST_F(GeneralSettingsGroupManagerBaseTest, NeitherFileGivesAnUpgradedEmptyNode)
{
    std::shared_ptr<Settings> node = group.LoadCurrentSettingsNode();
    ASSERT_TRUE(node);
    EXPECT_EQ((*node)["value"].ToString(), QString());
    EXPECT_EQ(node->Version(), 2u);
}

TEST_F(GeneralSettingsGroupManagerBaseTest, ValidatorsUpgradeInOrderAndStampTheVersion)
{
    struct Case
    {
        unsigned stored;
        const char* steps;
        unsigned version;
    };
    // A node newer than the chain knows is left as it is.
    for (const Case& c : {Case{0, "ab", 2}, Case{1, "b", 2}, Case{2, "", 2}, Case{5, "", 5}})
    {
        WriteValue(Current(), QStringLiteral("user"), c.stored);
        std::shared_ptr<Settings> node = group.LoadCurrentSettingsNode();
        EXPECT_EQ((*node)["steps"].ToString(), QString::fromLatin1(c.steps)) << c.stored;
        EXPECT_EQ(node->Version(), c.version) << c.stored;
        EXPECT_EQ((*node)["value"].ToString(), QStringLiteral("user")) << c.stored;
    }
}

// A file with garbage bytes, a truncated start, or a valid file under another root all count as
// unreadable. Each load falls back to the factory value and logs the current path. Each save then
// keeps the broken bytes in a copy before writing the edited node.
TEST_F(GeneralSettingsGroupManagerBaseTest, UnreadableCurrentFileFallsBackToBaseAndIsKeptWhenSaved)
{
    WriteValue(Base(), QStringLiteral("factory"));
    Settings otherRoot;
    otherRoot["value"] = QStringLiteral("user");
    ASSERT_TRUE(otherRoot.SaveToFile(home.Path() + QStringLiteral("/other"), QStringLiteral("OtherRoot")));
    const QByteArray broken[] = {
        QByteArray("\x01\x02 not a settings file"),
        QByteArray("<\0?\0x\0m\0l\0", 10),
        ReadBytes(home.Path() + QStringLiteral("/other")),
    };
    int copies = 0;
    for (const QByteArray& bytes : broken)
    {
        WriteBytes(Current(), bytes);
        std::shared_ptr<Settings> node = group.LoadCurrentSettingsNode();
        EXPECT_EQ((*node)["value"].ToString(), QStringLiteral("factory"));
        EXPECT_TRUE(LogText().contains(Current()));
        EXPECT_EQ(ReadBytes(Current()), bytes) << "reading never changes the user's file";

        (*node)["value"] = QStringLiteral("edited");
        ASSERT_TRUE(group.SaveGroup(node));
        ++copies;
        // Copy names by round: the first round uses ".bak", the second ".bak2" and the third
        // ".bak3". Earlier copies must survive later saves.
        const QString copy = Current() + (copies == 1 ? QStringLiteral(".bak") : QStringLiteral(".bak%1").arg(copies));
        EXPECT_EQ(ReadBytes(copy), bytes) << "an older copy is never replaced";
        EXPECT_TRUE(LogText().contains(copy));
        EXPECT_EQ((*group.LoadCurrentSettingsNode())["value"].ToString(), QStringLiteral("edited"));
    }
}

// No factory file is written in this test, so both loads give an empty value. UnreadFiles::Scope
// collects one line per unread file, made of the quoted path and an outcome. The outcome depends
// on whether the unread file was the current file or the factory file. The log names both the
// wrong root and the expected one.
TEST_F(GeneralSettingsGroupManagerBaseTest, EitherFileThatCannotBeReadIsToldAtStartAndLoggedWithItsCause)
{
    struct Case
    {
        const char* name;
        bool current;
        QString outcome;
    };
    const Case cases[] = {
        {"the current file", true, UnreadFiles::SettingsKeptUntilChanged()},
        {"the factory file, with no current file", false, UnreadFiles::DefaultSettingsLeft()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Removing the current file makes the factory case run with no current file.
        QFile::remove(Current());
        const QString file = c.current ? Current() : Base();
        Settings otherRoot;
        otherRoot["value"] = QStringLiteral("user");
        WriteNode(file, otherRoot, QStringLiteral("OtherRoot"));

        UnreadFiles::Scope start;
        EXPECT_EQ((*group.LoadCurrentSettingsNode())["value"].ToString(), QString());
        EXPECT_EQ(start.Take(), QStringList{QStringLiteral("- %1: %2").arg(UnreadFiles::Quoted(file), c.outcome)});
        EXPECT_TRUE(LogText().contains(
            QStringLiteral("Plik ustawień %1 ma element główny <OtherRoot> zamiast <%2>.").arg(file, TestSettingsGroup::kRoot)))
            << LogText().toStdString();
        // This case's file is removed so the next case starts without it.
        QFile::remove(file);
    }
}

// A readable current file is overwritten directly and no copy is made.
TEST_F(GeneralSettingsGroupManagerBaseTest, ReadableCurrentFileIsReplacedWithoutCopy)
{
    WriteValue(Current(), QStringLiteral("user"));
    std::shared_ptr<Settings> node = group.LoadCurrentSettingsNode();
    (*node)["value"] = QStringLiteral("edited");
    ASSERT_TRUE(group.SaveGroup(node));
    EXPECT_FALSE(QFileInfo::exists(Current() + QStringLiteral(".bak")));
    EXPECT_EQ(ReadNode(Current(), TestSettingsGroup::kRoot).value()["value"].ToString(), QStringLiteral("edited"));
}

// The test fills ".bak" and ".bak2" through ".bak100". The save is then refused, leaving the
// broken file and the old copies as they were, and a message is logged.
TEST_F(GeneralSettingsGroupManagerBaseTest, UnreadableCurrentFileIsNotReplacedWhenNoCopyCanBeKept)
{
    WriteBytes(Current(), "broken");
    // Every name a copy could take is taken already.
    WriteBytes(Current() + QStringLiteral(".bak"), "old copy");
    for (int number = 2; number <= 100; ++number)
        WriteBytes(Current() + QStringLiteral(".bak%1").arg(number), "old copy");

    EXPECT_FALSE(group.SaveGroup(group.LoadCurrentSettingsNode()));
    EXPECT_EQ(ReadBytes(Current()), QByteArray("broken"));
    EXPECT_EQ(ReadBytes(Current() + QStringLiteral(".bak")), QByteArray("old copy"));
    EXPECT_TRUE(LogText().contains(QStringLiteral("Nie zapisano ustawień grupy")));
}

// Factory parameters are read from the base file even when a current file exists, and are upgraded
// from version 0 to 2.
TEST_F(GeneralSettingsGroupManagerBaseTest, FactoryParametersComeFromTheUpgradedBaseFile)
{
    WriteValue(Base(), QStringLiteral("factory"), 0);
    WriteValue(Current(), QStringLiteral("user"));
    std::shared_ptr<Settings> node = group.LoadParametersNode(false);
    EXPECT_EQ((*node)["value"].ToString(), QStringLiteral("factory"));
    EXPECT_EQ(node->Version(), 2u);
}

TEST_F(GeneralSettingsGroupManagerBaseTest, FactoryParametersWithoutBaseFileAreEmptyAndLogged)
{
    WriteValue(Current(), QStringLiteral("user"));
    std::shared_ptr<Settings> node = group.LoadParametersNode(false);
    EXPECT_EQ((*node)["value"].ToString(), QString());
    EXPECT_TRUE(LogText().contains(QStringLiteral("Brak ustawień fabrycznych")));
}

// A null node fails the save and no file is created.
TEST_F(GeneralSettingsGroupManagerBaseTest, SavingNoNodeFails)
{
    EXPECT_FALSE(group.SaveGroup(nullptr));
    EXPECT_FALSE(QFileInfo::exists(Current()));
}
