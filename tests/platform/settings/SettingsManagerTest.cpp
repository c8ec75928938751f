/*
 * Checks SettingsManager, which holds named Settings trees for one manager name. It reads each
 * tree from the user's copy under the app data folder, else from the default copy under the
 * install settings folder, and saving writes the user's copy. The tests cover failures that keep
 * the tree in memory, saving everything at once, refused names, folder creation and reports of
 * unreadable files. Each test points AppPaths at a temporary home, so every folder starts fresh.
 */
#include "platform/base/AppPaths.h"
#include "platform/base/Log.h"
#include "platform/base/UnreadFiles.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsManager.h"
#include "platform/settings/SettingsPaths.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace
{
class SettingsManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Points AppPaths at an executable folder inside the temporary home before anything asks
        // it for a path.
        AppPaths::SetExecutableFolder(m_home.Path() + QStringLiteral("/exe"));
        ASSERT_TRUE(QDir().mkpath(m_home.Path() + QStringLiteral("/exe")));
        ASSERT_TRUE(Log::Init(m_home.Path() + QStringLiteral("/Log.txt")));
    }
    void TearDown() override
    {
        Log::Close();
        // Resetting the folder keeps one test's home from leaking into the next.
        AppPaths::SetExecutableFolder(QString());
    }

    QString UserFile(const QString& manager, const QString& tree) const
    {
        return AppPaths::AppDataFolder() + QLatin1Char('/') + manager + QLatin1Char('/') + tree + QStringLiteral(".settings.xml");
    }
    QString DefaultFile(const QString& manager, const QString& tree) const
    {
        return AppPaths::InstallSettingsFolder() + QLatin1Char('/') + manager + QLatin1Char('/') + tree +
               QStringLiteral(".settings.xml");
    }
    // Writes a tree with one "value" entry under the given root element. "Settings" is the root
    // the manager reads, so any other root makes a file it refuses.
    static void WriteTree(const QString& path, const QString& value, const QString& root = QStringLiteral("Settings"))
    {
        Settings tree;
        tree["value"] = value;
        ASSERT_TRUE(tree.SaveToFile(path, root));
    }
    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable file reads as empty bytes, which the tests use to check that a
        // file is absent.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QString LogText()
    {
        return QString::fromUtf8(ReadBytes(Log::LogFilePath()));
    }

    TempHome m_home;
};
}

TEST_F(SettingsManagerTest, DefaultCopyIsReadUntilTheUserCopyIsSaved)
{
    WriteTree(DefaultFile(QStringLiteral("Kelvora OnLine"), QStringLiteral("Connection")), QStringLiteral("default"));
    SettingsManager manager(QStringLiteral("Kelvora OnLine"));
    EXPECT_EQ(manager.GetName(), QStringLiteral("Kelvora OnLine"));

    ASSERT_TRUE(manager.Load(QStringLiteral("Connection")));
    Settings& tree = *manager.GetSettings(QStringLiteral("Connection"), false);
    EXPECT_EQ(tree["value"].ToString(), QStringLiteral("default"));

    tree["value"] = QStringLiteral("user");
    // Saving writes the user's copy, which from now on wins over the default one, as the fresh
    // manager below shows.
    ASSERT_TRUE(manager.Save(QStringLiteral("Connection")));
    EXPECT_TRUE(QFileInfo::exists(UserFile(QStringLiteral("Kelvora OnLine"), QStringLiteral("Connection"))));

    SettingsManager again(QStringLiteral("Kelvora OnLine"));
    // With true, a name the manager does not hold yet is loaded from disk.
    EXPECT_EQ((*again.GetSettings(QStringLiteral("Connection"), true))["value"].ToString(), QStringLiteral("user"));
}

TEST_F(SettingsManagerTest, NeitherFileGivesAnEmptyFindableTreeAndCreatesNoFolder)
{
    SettingsManager manager(QStringLiteral("Provider"));
    // An unknown name gives an invalid tree rather than a null pointer, and the lookup does not
    // add the name.
    EXPECT_FALSE(manager.FindSettings(QStringLiteral("Unknown"))->IsValid());
    EXPECT_FALSE(manager.FindSettings(QStringLiteral("Unknown"))->IsValid());  // the first call added nothing

    Settings& tree = *manager.GetSettings(QStringLiteral("Tree"), false);
    tree["stale"] = 1;
    // With neither copy on disk, Load fails, yet the name ends up holding a valid empty tree, so
    // the stale entry is gone.
    EXPECT_FALSE(manager.Load(QStringLiteral("Tree")));
    std::shared_ptr<Settings> found = manager.FindSettings(QStringLiteral("Tree"));
    EXPECT_TRUE(found->IsValid());
    EXPECT_FALSE(found->Exists(QStringLiteral("stale")));
    EXPECT_FALSE(QFileInfo::exists(AppPaths::AppDataFolder() + QStringLiteral("/Provider")));
    EXPECT_FALSE(QFileInfo::exists(AppPaths::InstallSettingsFolder()));
}

TEST_F(SettingsManagerTest, WrongRootOrBrokenUserFileFailsAndKeepsTheTree)
{
    SettingsManager manager(QStringLiteral("Provider"));
    Settings& tree = *manager.GetSettings(QStringLiteral("Tree"), false);
    tree["value"] = QStringLiteral("in memory");

    WriteTree(UserFile(QStringLiteral("Provider"), QStringLiteral("Tree")), QStringLiteral("x"), QStringLiteral("Other"));
    // A user's copy with another root fails to load, and the tree in memory keeps its edited
    // value.
    EXPECT_FALSE(manager.Load(QStringLiteral("Tree")));
    EXPECT_EQ(tree["value"].ToString(), QStringLiteral("in memory"));

    QFile broken(UserFile(QStringLiteral("Provider"), QStringLiteral("Tree")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Overwrites the user's copy with bytes the loader cannot parse, and the tree again stays as
    // it was.
    broken.write(QByteArray("<\0S\0", 4));
    broken.close();
    EXPECT_FALSE(manager.Load(QStringLiteral("Tree")));
    EXPECT_EQ(tree["value"].ToString(), QStringLiteral("in memory"));
}

TEST_F(SettingsManagerTest, SaveOfAnUnknownNameLoadsItFirst)
{
    WriteTree(DefaultFile(QStringLiteral("Provider"), QStringLiteral("Tree")), QStringLiteral("from disk"));
    SettingsManager manager(QStringLiteral("Provider"));
    // Saving a name the manager has never held loads it first, so the default copy's content
    // reaches the user's copy instead of an empty tree.
    ASSERT_TRUE(manager.Save(QStringLiteral("Tree")));

    Settings copy;
    ASSERT_TRUE(copy.LoadFromFile(UserFile(QStringLiteral("Provider"), QStringLiteral("Tree")), QStringLiteral("Settings")));
    EXPECT_EQ(copy["value"].ToString(), QStringLiteral("from disk"));
}

TEST_F(SettingsManagerTest, SaveAllWritesEveryTreeItCanAndReportsTheOneThatFailed)
{
    SettingsManager manager(QStringLiteral("Provider"));
    EXPECT_TRUE(manager.Save(std::nullopt));

    // The trees are created in the order C, A, B, so B's failure must not stop A or C from being
    // written, whatever order the save takes.
    for (const char* name : {"C", "A", "B"})
        (*manager.GetSettings(QString::fromLatin1(name), false))["value"] = QString::fromLatin1(name);
    // A folder where the file of "B" should be makes its save fail.
    ASSERT_TRUE(QDir().mkpath(UserFile(QStringLiteral("Provider"), QStringLiteral("B"))));

    // One failed tree makes the whole call return false. The others are still saved, and the log
    // names B's file but not A's.
    EXPECT_FALSE(manager.Save(std::nullopt));
    for (const char* name : {"A", "C"})
    {
        Settings copy;
        ASSERT_TRUE(copy.LoadFromFile(UserFile(QStringLiteral("Provider"), QString::fromLatin1(name)), QStringLiteral("Settings")))
            << name;
        EXPECT_EQ(copy["value"].ToString(), QString::fromLatin1(name));
    }
    EXPECT_TRUE(QFileInfo(UserFile(QStringLiteral("Provider"), QStringLiteral("B"))).isDir());

    QFile log(Log::LogFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("B.settings.xml"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("A.settings.xml"))) << text.toStdString();
}

// Only saving makes folders: neither a load from the default copy, nor a load of a missing
// name, nor a path asked for without creating makes the edition's data folder.
TEST_F(SettingsManagerTest, LoadingCreatesNoFolder)
{
    WriteTree(DefaultFile(QStringLiteral("Provider"), QStringLiteral("Tree")), QStringLiteral("default"));
    // The edition's data folder must not exist yet, or the checks below would prove nothing.
    const QString edition = AppPaths::AppDataFolderPath();
    ASSERT_FALSE(QFileInfo::exists(edition));

    SettingsManager manager(QStringLiteral("Provider"));
    EXPECT_TRUE(manager.Load(QStringLiteral("Tree")));
    EXPECT_EQ((*manager.GetSettings(QStringLiteral("Tree"), false))["value"].ToString(), QStringLiteral("default"));
    EXPECT_FALSE(manager.Load(QStringLiteral("Missing")));
    // Asking with true for a tree that has no file creates no folder either.
    manager.GetSettings(QStringLiteral("Other"), true);
    // Asked without creating, the path lookup gives no path while the file does not exist.
    EXPECT_FALSE(GetUserSettingsFilePath(QStringLiteral("Provider"), QStringLiteral("Tree"), false));
    EXPECT_FALSE(QFileInfo::exists(edition));

    ASSERT_TRUE(manager.Save(QStringLiteral("Tree")));
    EXPECT_TRUE(QFileInfo(UserFile(QStringLiteral("Provider"), QStringLiteral("Tree"))).isFile());
    EXPECT_EQ(GetUserSettingsFilePath(QStringLiteral("Provider"), QStringLiteral("Tree"), false),
              UserFile(QStringLiteral("Provider"), QStringLiteral("Tree")));
}

TEST_F(SettingsManagerTest, CreateStylesSettingsReplacesTheTreeAndReportsTheLoad)
{
    SettingsManager manager(QStringLiteral("Quorvanta 4"));
    std::shared_ptr<Settings> old = manager.GetSettings(QStringLiteral("Styles"), false);
    (*old)["x"] = 1;

    // With no styles file, CreateStylesSettings returns null but still puts a new, valid, empty
    // tree under "Styles" in place of the old one.
    EXPECT_EQ(manager.CreateStylesSettings(), nullptr);
    std::shared_ptr<Settings> empty = manager.FindSettings(QStringLiteral("Styles"));
    EXPECT_NE(empty, old);
    EXPECT_TRUE(empty->IsValid());
    EXPECT_FALSE(empty->Exists(QStringLiteral("x")));

    WriteTree(UserFile(QStringLiteral("Quorvanta 4"), QStringLiteral("Styles")), QStringLiteral("styles"));
    std::shared_ptr<Settings> loaded = manager.CreateStylesSettings();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ((*loaded)["value"].ToString(), QStringLiteral("styles"));
    EXPECT_EQ(manager.FindSettings(QStringLiteral("Styles")), loaded);
}

TEST_F(SettingsManagerTest, PathsRefuseNamesThatLeaveTheirFolder)
{
    // Each of these names is empty or would lead out of its folder, and every path helper refuses
    // it in either argument.
    for (const QString& bad : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("../x"),
                               QStringLiteral("a/b")})
    {
        EXPECT_FALSE(GetUserSettingsFilePath(bad, QStringLiteral("Tree"), true)) << bad.toStdString();
        EXPECT_FALSE(GetUserSettingsFilePath(QStringLiteral("Provider"), bad, true)) << bad.toStdString();
        EXPECT_FALSE(GetUserStylesFolderPath(bad)) << bad.toStdString();
    }
    // A manager named ".." fails to save, and no tree file appears in the parent of the app data
    // folder.
    SettingsManager manager(QStringLiteral(".."));
    EXPECT_FALSE(manager.Save(QStringLiteral("Tree")));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(AppPaths::AppDataFolder()).path() + QStringLiteral("/Tree.settings.xml")));

    // The default styles folder lies under the install settings folder and exists on disk once it
    // has been asked for.
    const std::optional<QString> styles = GetDefaultStylesFolderPath(QStringLiteral("Styles"));
    ASSERT_TRUE(styles);
    EXPECT_EQ(*styles, AppPaths::InstallSettingsFolder() + QStringLiteral("/Styles"));
    EXPECT_TRUE(QFileInfo(*styles).isDir());
}

TEST_F(SettingsManagerTest, AFileThatCannotBeReadIsToldLoggedWithItsCauseAndKeptAsACopyBeforeASave)
{
    const QString user = UserFile(QStringLiteral("Kelvora OnLine"), QStringLiteral("Feed"));
    const QString factory = DefaultFile(QStringLiteral("Kelvora OnLine"), QStringLiteral("Feed"));
    // The wrong-root bytes are taken from a real file, and the file is removed so that each case
    // below places them itself.
    WriteTree(factory, QStringLiteral("x"), QStringLiteral("WrongRoot"));
    const QByteArray wrongRoot = ReadBytes(factory);
    QFile::remove(factory);
    struct Case
    {
        const char* name;
        QString file;
        QByteArray bytes;
        QString cause;
        QString outcome;
        bool keptOnSave;
    };
    // For a user's copy, the report says the settings are kept until changed, and a save copies
    // the bad file aside. For a default copy, the report differs and no copy is made, since the
    // save goes to the user's copy.
    const Case cases[] = {
        {"a user's file of another root", user, wrongRoot,
         QStringLiteral("Plik ustawień %1 ma element główny <WrongRoot> zamiast <Settings>.").arg(user),
         UnreadFiles::SettingsKeptUntilChanged(), true},
        {"a user's file cut off", user, QByteArray("<\0S\0", 4), QStringLiteral("Plik ustawień %1 jest uszkodzony").arg(user),
         UnreadFiles::SettingsKeptUntilChanged(), true},
        {"a default file of another root", factory, wrongRoot,
         QStringLiteral("Plik ustawień %1 ma element główny <WrongRoot> zamiast <Settings>.").arg(factory),
         UnreadFiles::DefaultSettingsLeft(), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both folders are wiped so that each case starts with only its own bad file on disk.
        QDir(AppPaths::AppDataFolder()).removeRecursively();
        QDir(AppPaths::InstallSettingsFolder()).removeRecursively();
        WriteBytes(c.file, c.bytes);
        UnreadFiles::Scope start;
        SettingsManager manager(QStringLiteral("Kelvora OnLine"));
        EXPECT_FALSE(manager.Load(QStringLiteral("Feed")));
        // Exactly one report per unreadable file, built from the quoted path and the outcome.
        EXPECT_EQ(start.Take(), QStringList{QStringLiteral("- %1: %2").arg(UnreadFiles::Quoted(c.file), c.outcome)});
        // The log carries the specific cause, such as the name of the unexpected root element.
        EXPECT_TRUE(LogText().contains(c.cause)) << LogText().toStdString();
        // Loading leaves the bad file byte for byte as it was.
        EXPECT_EQ(ReadBytes(c.file), c.bytes);

        (*manager.GetSettings(QStringLiteral("Feed"), false))["CloudLogin"] = QStringLiteral("jan");
        ASSERT_TRUE(manager.Save(QStringLiteral("Feed")));
        // ReadBytes gives empty bytes for a missing file, so the default case checks that no .bak
        // was made.
        EXPECT_EQ(ReadBytes(c.file + QStringLiteral(".bak")), c.keptOnSave ? c.bytes : QByteArray());
        if (!c.keptOnSave)
            EXPECT_EQ(ReadBytes(c.file), c.bytes) << "a default copy is never written";
        SettingsManager again(QStringLiteral("Kelvora OnLine"));
        // A fresh manager reads the saved value back, which shows the save went to the user's
        // copy.
        EXPECT_EQ((*again.GetSettings(QStringLiteral("Feed"), true))["CloudLogin"].ToString(), QStringLiteral("jan"));
        EXPECT_TRUE(start.Take().isEmpty());
    }
}
