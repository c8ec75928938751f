/*
 * Tests how the classic mediator builds, loads and saves the global settings through the fixture's
 * Start and Exit cycle. A test may seed the globals file with WriteGlobals or raw bytes, then
 * calls Start and checks the objects that Settings() and Mediator() expose. After Exit it reads
 * the saved file with Globals and the run's log with LogText, so every check on stored values
 * comes after Exit. The version test runs one Start and Exit pair for each case, rewriting the
 * file before each start.
 */
#include "app/MediatorSettingsQ4Classic.h"
#include "core/mediator/AppMediator.h"
#include "core/settings/AlertsGeneralSettingsGroup.h"
#include "core/settings/GeneralSettingsGroupManagerBase.h"
#include "core/settings/GlobalSettingsQ4Classic.h"
#include "platform/modules/ProviderBase.h"
#include "platform/settings/Settings.h"
#include "tests/app/ClassicAppFixture.h"

#include <QFile>
#include <QFileInfo>

#include <map>

class MediatorSettingsQ4ClassicTest : public ClassicAppFixture
{
protected:
    // The groups of the general settings manager by id.
    std::map<unsigned, GeneralSettingsGroupManagerBase*> Groups() const
    {
        // Keyed by group id; the values are raw pointers taken from the manager's smart pointers,
        // so the manager keeps ownership.
        std::map<unsigned, GeneralSettingsGroupManagerBase*> groups;
        for (GeneralSettingsManager::CConstIterator it(Settings().GetGeneralSettingsManager()); it.IsNotEnd(); it.Next())
            groups[it.Key()] = it.Value().get();
        return groups;
    }

    // std::as_const makes the lookup use the const operator[] overload of what ReadGlobals
    // returns.
    static QString Globals(const QString& key) { return std::as_const(*ReadGlobals())[key].ToString(); }
};

TEST_F(MediatorSettingsQ4ClassicTest, AFirstStartMakesTheGlobalsFromTheFactoryFileAndRegistersTheGroups)
{
    ASSERT_TRUE(Start());
    GlobalSettingsQ4Classic* globals = Settings().GetGlobalSettings();
    ASSERT_NE(globals, nullptr);
    EXPECT_EQ(Mediator().GetGlobalSettingsObject(), globals);
    // With no globals file at all, 32 can only come from the factory file.
    EXPECT_EQ(globals->GetGlobalInteger(), 32);

    const std::map<unsigned, GeneralSettingsGroupManagerBase*> groups = Groups();
    ASSERT_TRUE(groups.contains(GlobalSettingsQ4Classic::kGroupId));
    // The global settings object is itself one of the registered groups, not a copy of it.
    EXPECT_EQ(groups.at(GlobalSettingsQ4Classic::kGroupId), globals);
    ASSERT_TRUE(groups.contains(AlertsGeneralSettingsGroup::kGroupId));
    EXPECT_NE(dynamic_cast<AlertsGeneralSettingsGroup*>(groups.at(AlertsGeneralSettingsGroup::kGroupId)), nullptr);

    // The factory file names the feed as the time source; the feed became the default provider.
    ProviderBase* feed = Mediator().GetDefaultProvider();
    EXPECT_TRUE(Settings().IsTimeSourceProvider(feed));
    // A null provider never counts as the time source.
    EXPECT_FALSE(Settings().IsTimeSourceProvider(nullptr));
    Exit();

    // These values exist only because Exit wrote the globals, including the factory defaults, to
    // the file.
    EXPECT_EQ(Globals(QStringLiteral("DataVersion")), QStringLiteral("4.2.210.1"));
    EXPECT_EQ(Globals(QStringLiteral("DefaultProviderName")), QStringLiteral("Kelvora OnLine"));
    EXPECT_EQ(Globals(QStringLiteral("TimeSourceProvider")), QStringLiteral("Kelvora OnLine"));
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("Wczytano ustawienia globalne"))) << log.toStdString();
    // The first message must appear and the second must not when the factory file was read without
    // trouble.
    EXPECT_FALSE(log.contains(QStringLiteral("Program działa bez"))) << log.toStdString();
}

// The stored name differs from the provider's own name only in letter case.
TEST_F(MediatorSettingsQ4ClassicTest, TheStoredDefaultProviderChoosesItAndItsOwnSpellingIsStored)
{
    WriteGlobals({{QStringLiteral("DataVersion"), QStringLiteral("4.2.210.1")},
                  {QStringLiteral("DefaultProviderName"), QStringLiteral("KELVORA online")}});
    ASSERT_TRUE(Start());
    // The match ignores case, and the provider's own spelling replaces the stored one.
    EXPECT_EQ(Settings().GetDefaultProviderName(), QStringLiteral("Kelvora OnLine"));
    Exit();
    EXPECT_EQ(Globals(QStringLiteral("DefaultProviderName")), QStringLiteral("Kelvora OnLine"));
}

TEST_F(MediatorSettingsQ4ClassicTest, ADamagedGlobalsFileFallsBackToTheFactoryValuesAndStaysUntilTheUserChangesASetting)
{
    // The file ends in the middle of an attribute, so it cannot be parsed.
    const QByteArray damaged = QByteArrayLiteral("<Globals><n k=\"PulpitTab\" v=");
    {
        QFile file(GlobalsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    ASSERT_TRUE(Start());
    // The factory file's time source, not the damaged file's nothing.
    EXPECT_TRUE(Settings().IsTimeSourceProvider(Mediator().GetDefaultProvider()));
    Exit();
    {
        QFile file(GlobalsPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // A run that changes nothing leaves the damaged bytes exactly as they were.
        EXPECT_EQ(file.readAll(), damaged);
    }

    ASSERT_TRUE(Start());
    EXPECT_TRUE(Settings().GetGlobalSettings()->SetApplicationStyle(QStringLiteral("Jasny")));
    Exit();
    // Once a setting changes, the unreadable file is kept beside the new one under the .bak
    // suffix.
    QFile copy(GlobalsPath() + QStringLiteral(".bak"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), damaged);
    EXPECT_EQ(Globals(QStringLiteral("ApplicationStyle")), QStringLiteral("Jasny"));
    const QString log = LogText();
    // One message reports the unreadable file and another reports where it was kept.
    EXPECT_TRUE(log.contains(QStringLiteral("Nie można odczytać pliku ustawień"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("zachowano jako"))) << log.toStdString();
}

TEST_F(MediatorSettingsQ4ClassicTest, ProviderSettingsAreUpgradedOnceTheDataVersionChanged)
{
    const struct
    {
        const char* storedVersion;
        bool upgraded;
    } cases[] = {{"4.1.0.0", true}, {"4.2.210.1", false}, {"4.1.58.0", false}};
    for (const auto& testCase : cases)
    {
        WriteGlobals({{QStringLiteral("DataVersion"), QString::fromLatin1(testCase.storedVersion)}});
        ASSERT_TRUE(Start()) << testCase.storedVersion;
        ::Settings providerSettings;
        EXPECT_EQ(Mediator().UpgradeProviderSettings(providerSettings, QStringLiteral("Kelvora OnLine")), testCase.upgraded)
            << testCase.storedVersion;
        // The IPCluster2 key is present only when the upgrade ran.
        EXPECT_EQ(providerSettings.Exists(QStringLiteral("IPCluster2")), testCase.upgraded) << testCase.storedVersion;
        Exit();
        // Whatever version was stored, Exit writes the current one.
        EXPECT_EQ(Globals(QStringLiteral("DataVersion")), QStringLiteral("4.2.210.1")) << testCase.storedVersion;
    }
}
