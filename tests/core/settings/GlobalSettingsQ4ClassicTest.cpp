/*
 * Tests a global settings group that reads its values from a current user file layered over a
 * factory base file, saves each setter at once, and writes an updater proxy INI from a proxy node.
 * The fixture sets up the files before each object is constructed, because construction reads
 * them. Most cases call `Make` and then use getters, setters, `ReadValues` or
 * `WriteUpdaterProxyIni`. A recording host logs every callback, so the tests can check the order
 * in which the time source provider and the user interface are notified after `SaveGroup`. The
 * later cases check the dialog parameters built from the stored values or the factory values.
 */
#include "RecordingGlobalSettingsHost.h"
#include "SettingsFixture.h"

#include "core/settings/GeneralSettingsGroupBase.h"
#include "core/settings/GeneralSettingsParameter.h"
#include "core/settings/GlobalSettingsQ4Classic.h"
#include "platform/base/AppPaths.h"
#include "platform/base/IniFile.h"
#include "platform/base/SimpleCrypt.h"
#include "platform/base/UnreadFiles.h"
#include "platform/settings/SettingsAdditionalInfo.h"
#include "platform/settings/SettingsOptionList.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace
{
class GlobalSettingsQ4ClassicTest : public SettingsFixture
{
protected:
    static inline const QString kRoot = QStringLiteral("Globals");

    QString Current() const { return UserFile(QStringLiteral("Quorvanta 4"), QStringLiteral("current_globals.xml")); }
    QString Base() const { return FactoryFile(QStringLiteral("Quorvanta 4"), QStringLiteral("base_globals.xml")); }
    // Yields an empty `Settings` when the current file has no root node, so a missing file reads
    // as a node with no keys rather than failing.
    Settings StoredCurrent() const { return ReadNode(Current(), kRoot).value_or(Settings()); }
    std::unique_ptr<GlobalSettingsQ4Classic> Make() { return std::make_unique<GlobalSettingsQ4Classic>(host); }
    // Made over a current file holding the node.
    std::unique_ptr<GlobalSettingsQ4Classic> MakeOver(const Settings& stored)
    {
        // The node is written before `Make`, so the constructor finds it in the current file.
        WriteNode(Current(), stored, kRoot);
        return Make();
    }
    std::unique_ptr<GlobalSettingsQ4Classic> MakeWithTimeSource(const QString& name)
    {
        Settings stored;
        stored["TimeSourceProvider"] = name;
        return MakeOver(stored);
    }
    // Reads a key from the `Proxy` section of the updater INI as stored on disk, so the check
    // covers what was written rather than what the object keeps in memory.
    QString Ini(const char* key) const
    {
        return IniFile(GlobalSettingsQ4Classic::UpdaterProxyIniPath()).ReadString(QStringLiteral("Proxy"),
                                                                                  QString::fromLatin1(key));
    }
    // Builds a proxy node in which only the enabled flag, the authentication flag and the port
    // vary between calls. The password is stored already enciphered, the same way the settings
    // node keeps it.
    static Settings ProxyNode(bool enabled, bool auth, unsigned port)
    {
        Settings proxy;
        proxy["EnableProxy"] = enabled;
        proxy["Address"] = QStringLiteral("10.1.2.3");
        proxy["Port"] = port;
        proxy["Auth"] = auth;
        proxy["User"] = QStringLiteral("jan");
        proxy["CryptedPassword"] = Settings::CryptValue(QStringLiteral("tajne hasło"));
        return proxy;
    }

    // Passed by reference to every object `Make` constructs, and records each call made on it,
    // including calls to the providers it owns.
    RecordingGlobalSettingsHost host;
};
}

TEST_F(GlobalSettingsQ4ClassicTest, ShippedFactoryFileGivesTheDefaults)
{
    InstallShippedFactoryFile(QStringLiteral("Quorvanta 4"), QStringLiteral("base_globals.xml"));
    auto globals = Make();
    // The global integer is 32 both here and in the next test, where no files exist, so it does
    // not come from the factory file.
    EXPECT_EQ(globals->GetGlobalInteger(), 32);
    EXPECT_EQ(globals->GetValuesListSeparator(), QLatin1Char(','));
    EXPECT_EQ(globals->GetValuesListSeparatorCSV(), QLatin1Char(','));
    EXPECT_EQ(globals->GetCellValueChangeHighlightTime(), 1000);
    EXPECT_EQ(globals->GetDDEConsumerFormat(), 1);
    EXPECT_EQ(globals->GetPulpitTabPosition(), 0u);
    EXPECT_EQ(globals->GetTimeSourceProviderName(), QStringLiteral("Kelvora OnLine"));
    // A factory file alone is enough for construction to write the updater INI, with the proxy
    // turned off.
    EXPECT_EQ(Ini("UseProxyServer"), QStringLiteral("0"));
}

TEST_F(GlobalSettingsQ4ClassicTest, MissingKeysReadAsZero)
{
    auto globals = Make();
    EXPECT_EQ(globals->GetGlobalInteger(), 32);
    EXPECT_EQ(globals->GetValuesListSeparator(), QLatin1Char(','));
    EXPECT_EQ(globals->GetCellValueChangeHighlightTime(), 0);
    EXPECT_EQ(globals->GetDDEConsumerFormat(), 0);
    EXPECT_EQ(globals->GetPulpitTabPosition(), 0u);
    // When no proxy node exists, construction writes no INI file at all.
    EXPECT_FALSE(QFileInfo::exists(GlobalSettingsQ4Classic::UpdaterProxyIniPath())) << "no proxy node, no file";
}

TEST_F(GlobalSettingsQ4ClassicTest, SeparatorsFollowTheStoredIndex)
{
    struct Case
    {
        unsigned stored;
        QChar expected;
    };
    // One object serves every case, so the order of the cases matters. A value that is not a valid
    // choice keeps whatever the case before it set.
    auto globals = Make();
    // 7 is no choice: the separator stays what it was (';' from the case before).
    for (const Case& c : {Case{0, u','}, Case{3, u'\t'}, Case{2, u' '}, Case{1, u';'}, Case{7, u';'}})
    {
        Settings node;
        node["ValuesListSeparator"] = c.stored;
        node["ValuesListSeparatorCSV"] = c.stored;
        globals->ReadValues(node);
        EXPECT_EQ(globals->GetValuesListSeparator(), c.expected) << c.stored;
        EXPECT_EQ(globals->GetValuesListSeparatorCSV(), c.expected) << c.stored;
    }
}

TEST_F(GlobalSettingsQ4ClassicTest, HighlightTimeIsStoredInSeconds)
{
    auto globals = Make();
    // The stored text is seconds and the getter returns milliseconds. For example, "60" becomes 60
    // × 1000 = 60000. For "4000000", the product 4 000 000 000 is larger than the `int` maximum of
    // 2 147 483 647, so the expected result is clamped to that maximum.
    for (const auto& [stored, milliseconds] :
         {std::pair{QStringLiteral("2"), 2000}, std::pair{QStringLiteral("60"), 60000},
          std::pair{QStringLiteral("4000000"), std::numeric_limits<int>::max()}})
    {
        Settings node;
        // The key is spelled exactly as it is stored in the file.
        node["CellValueChangHighlightTime"] = stored;
        globals->ReadValues(node);
        EXPECT_EQ(globals->GetCellValueChangeHighlightTime(), milliseconds) << stored.toStdString();
    }
}

TEST_F(GlobalSettingsQ4ClassicTest, ApplicationStyleLosesLeadingSpacesInTheFileToo)
{
    Settings stored;
    stored["ApplicationStyle"] = QStringLiteral("  Czarny");
    stored["DefaultProviderName"] = QStringLiteral("Kelvora OnLine");
    WriteNode(Current(), stored, kRoot);

    auto globals = Make();
    EXPECT_EQ(globals->GetApplicationStyleName(), QStringLiteral("Czarny"));
    // The trimmed style is written back to the current file during construction, and that rewrite
    // keeps the other keys.
    const Settings written = StoredCurrent();
    EXPECT_EQ(written["ApplicationStyle"].ToString(), QStringLiteral("Czarny"));
    EXPECT_EQ(written["DefaultProviderName"].ToString(), QStringLiteral("Kelvora OnLine"));
}

TEST_F(GlobalSettingsQ4ClassicTest, SettersSaveAtOnceKeepingTheOtherValues)
{
    Settings factory;
    factory["DDEConsumerFormat"] = 1u;
    // The value is set only in the base file. The check on `DDEConsumerFormat` below shows that a
    // setter's save copies the factory values into the current file along with its own change.
    WriteNode(Base(), factory, kRoot);
    auto globals = Make();

    EXPECT_TRUE(globals->SetDefaultProviderName(QStringLiteral("Inny")));
    EXPECT_TRUE(globals->SetApplicationStyle(QStringLiteral("Niebieski")));
    EXPECT_EQ(globals->GetDefaultProviderName(), QStringLiteral("Inny"));
    const Settings written = StoredCurrent();
    EXPECT_EQ(written["DefaultProviderName"].ToString(), QStringLiteral("Inny"));
    EXPECT_EQ(written["ApplicationStyle"].ToString(), QStringLiteral("Niebieski"));
    EXPECT_EQ(written["DDEConsumerFormat"].ToUInt(), 1u);
}

TEST_F(GlobalSettingsQ4ClassicTest, ASetterOfTheValueTheFileHoldsLeavesTheFileAlone)
{
    auto globals = Make();
    ASSERT_TRUE(globals->SetDefaultProviderName(QStringLiteral("Inny")));
    // A time that any rewrite of the file would renew.
    const QDateTime past = QDateTime::currentDateTime().addDays(-3);
    {
        QFile file(Current());
        // The time is pushed three days into the past, so any rewrite, which would set it to now,
        // shows up in the comparison below. Both sides are compared in whole seconds because file
        // times may not keep milliseconds.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(past, QFileDevice::FileModificationTime));
    }

    // Setting the value the file already holds returns true and leaves the file untouched.
    EXPECT_TRUE(globals->SetDefaultProviderName(QStringLiteral("Inny")));
    EXPECT_EQ(QFileInfo(Current()).lastModified().toSecsSinceEpoch(), past.toSecsSinceEpoch());
    // A different value is written again, which shows that the skip above compares values and does
    // not block later saves.
    EXPECT_TRUE(globals->SetDefaultProviderName(QStringLiteral("Trzeci")));
    EXPECT_EQ(StoredCurrent()["DefaultProviderName"].ToString(), QStringLiteral("Trzeci"));
}

TEST_F(GlobalSettingsQ4ClassicTest, DisabledProxyLeavesTheIniEmpty)
{
    auto globals = Make();
    // Authentication is asked for, but the expectation below is "0" because the proxy is disabled.
    ASSERT_TRUE(globals->WriteUpdaterProxyIni(ProxyNode(false, true, 8080)));
    EXPECT_EQ(Ini("UseProxyServer"), QStringLiteral("0"));
    EXPECT_EQ(Ini("Authentication"), QStringLiteral("0"));
    // Written, and empty.
    const IniFile ini(GlobalSettingsQ4Classic::UpdaterProxyIniPath());
    // The default value "missing" tells an absent key apart from an empty one. Each key is
    // expected to be present with an empty value.
    for (const char* key : {"IP", "Port", "User", "Pass"})
        EXPECT_EQ(ini.ReadString(QStringLiteral("Proxy"), QString::fromLatin1(key), QStringLiteral("missing")), QString())
            << key;
}

TEST_F(GlobalSettingsQ4ClassicTest, EnabledProxyWritesItsSettingsWithTheEncipheredPassword)
{
    // A comment and an unrelated section written beforehand must survive the rewrite. The check on
    // the start of the file below confirms this.
    WriteBytes(GlobalSettingsQ4Classic::UpdaterProxyIniPath(), "; the updater's own notes\n[Other]\nkey=value\n");
    auto globals = Make();
    ASSERT_TRUE(globals->WriteUpdaterProxyIni(ProxyNode(true, true, 8080)));
    EXPECT_EQ(Ini("UseProxyServer"), QStringLiteral("1"));
    EXPECT_EQ(Ini("IP"), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(Ini("Port"), QStringLiteral("8080"));
    EXPECT_EQ(Ini("Authentication"), QStringLiteral("1"));
    EXPECT_EQ(Ini("User"), QStringLiteral("jan"));
    const QString pass = Ini("Pass");
    EXPECT_FALSE(pass.isEmpty());
    // The INI holds a ciphertext that `SimpleCrypt::Decrypt` turns back into the password, not the
    // text itself.
    EXPECT_NE(pass, QStringLiteral("tajne hasło"));
    EXPECT_EQ(SimpleCrypt::Decrypt(pass).value_or(QString()), QStringLiteral("tajne hasło"));
    EXPECT_TRUE(ReadBytes(GlobalSettingsQ4Classic::UpdaterProxyIniPath()).startsWith("; the updater's own notes\n[Other]\nkey=value"));

    // The same settings again leave the file alone (a new enciphering would change "Pass").
    ASSERT_TRUE(globals->WriteUpdaterProxyIni(ProxyNode(true, true, 8080)));
    // An unchanged result is the evidence that no rewrite took place, because enciphering the same
    // password again would give a different `Pass`.
    EXPECT_EQ(Ini("Pass"), pass);

    // A port of 0 is written as an empty `Port`. Turning authentication off also empties `User`
    // and `Pass`.
    ASSERT_TRUE(globals->WriteUpdaterProxyIni(ProxyNode(true, false, 0)));
    EXPECT_EQ(Ini("Port"), QString());
    EXPECT_EQ(Ini("Authentication"), QStringLiteral("0"));
    EXPECT_EQ(Ini("User"), QString());
    EXPECT_EQ(Ini("Pass"), QString());
}

TEST_F(GlobalSettingsQ4ClassicTest, ProxyIniBesideTheExecutableIsTakenOverOnce)
{
    // The INI from the executable's folder is the source to take over. The target is
    // `UpdaterProxyIniPath` in the application data folder.
    const QString old = ExeFolder() + QStringLiteral("/UpdaterProxySettings.ini");
    const QByteArray oldContent = "; the updater's own notes\n[Proxy]\nUseProxyServer=1\nIP=10.9.9.9\n";
    WriteBytes(old, oldContent);
    auto globals = Make();
    ASSERT_TRUE(globals->WriteUpdaterProxyIni(ProxyNode(true, false, 0)));
    const QString path = GlobalSettingsQ4Classic::UpdaterProxyIniPath();
    // The target keeps the old file's comment and section, but `IP` is replaced by the value from
    // the node.
    EXPECT_TRUE(ReadBytes(path).startsWith("; the updater's own notes\n[Proxy]\n"));
    EXPECT_EQ(Ini("IP"), QStringLiteral("10.1.2.3"));
    // The old file is copied and never changed.
    EXPECT_EQ(ReadBytes(old), oldContent);
    EXPECT_TRUE(LogText().contains(QStringLiteral("przeniesiono z pliku ") + old));

    // Once: the old file is not read again.
    WriteBytes(old, "[Extra]\nkey=value\n");
    // The old file was changed after the takeover. Its new section must not appear in the target,
    // so the takeover happens only once for this object.
    ASSERT_TRUE(globals->WriteUpdaterProxyIni(ProxyNode(true, true, 8080)));
    EXPECT_FALSE(ReadBytes(path).contains("Extra"));
    EXPECT_EQ(Ini("Port"), QStringLiteral("8080"));
}

TEST_F(GlobalSettingsQ4ClassicTest, AnOversizedProxyIniIsMovedAsideAndAUsersIniIsCopiedOnceBeforeItChanges)
{
    const QString path = GlobalSettingsQ4Classic::UpdaterProxyIniPath();
    // One byte more than `kMaxUpdaterProxyIniBytes`, which is the smallest size rejected as too
    // large.
    const QByteArray junk(GlobalSettingsQ4Classic::kMaxUpdaterProxyIniBytes + 1, 'x');
    WriteBytes(path, junk);
    auto globals = Make();
    ASSERT_TRUE(globals->WriteUpdaterProxyIni(ProxyNode(true, false, 0)));
    // The oversized content is moved unchanged to `.bak`, and a new small INI is written in its
    // place.
    EXPECT_EQ(ReadBytes(path + QStringLiteral(".bak")), junk);
    EXPECT_LT(QFileInfo(path).size(), 1024);
    EXPECT_EQ(Ini("IP"), QStringLiteral("10.1.2.3"));
    EXPECT_TRUE(LogText().contains(QStringLiteral("więcej, niż mogą zająć ustawienia proxy")));

    // The backup is removed first, so the `.bak` checked below can only come from the user's file.
    QFile::remove(path + QStringLiteral(".bak"));
    const QByteArray users = "; the user's notes\n[Proxy]\nUseProxyServer=1\nIP=10.9.9.9\n";
    WriteBytes(path, users);
    ASSERT_TRUE(globals->WriteUpdaterProxyIni(ProxyNode(true, false, 0)));
    // The second write changes the file again, yet `.bak` still holds the user's original and no
    // `.bak2` appears. The copy is made once, before the first change.
    ASSERT_TRUE(globals->WriteUpdaterProxyIni(ProxyNode(true, true, 8080)));
    EXPECT_EQ(Ini("Port"), QStringLiteral("8080"));
    EXPECT_EQ(ReadBytes(path + QStringLiteral(".bak")), users);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".bak2")));
}

TEST_F(GlobalSettingsQ4ClassicTest, AProxyIniThatCannotBeRewrittenIsToldKeptAsACopyAndWrittenAnew)
{
    const QString path = GlobalSettingsQ4Classic::UpdaterProxyIniPath();
    const struct
    {
        const char* name;
        QByteArray content;
        QString cause;
    } cases[] = {
        {"not text", QByteArray("[Proxy]\nIP=\xC3\x28\xFF\xFE\x80garbage\n"), QStringLiteral("nie jest tekstem")},
        {"too large", QByteArray(GlobalSettingsQ4Classic::kMaxUpdaterProxyIniBytes + 1, 'x'),
         QStringLiteral("więcej, niż mogą zająć ustawienia proxy")},
    };
    auto globals = Make();
    for (const auto& c : cases)
    {
        // Each case starts without a backup, so it is checked against its own content.
        QFile::remove(path + QStringLiteral(".bak"));
        WriteBytes(path, c.content);
        // Collects the notices about files the user should look at that are raised while it
        // exists. `Take` hands them over.
        UnreadFiles::Scope start;
        ASSERT_TRUE(globals->WriteUpdaterProxyIni(ProxyNode(true, false, 0))) << c.name;
        EXPECT_EQ(ReadBytes(path + QStringLiteral(".bak")), c.content) << c.name;
        EXPECT_EQ(Ini("IP"), QStringLiteral("10.1.2.3")) << c.name;
        EXPECT_TRUE(LogText().contains(c.cause)) << c.name;
        const QStringList told = start.Take();
        // Exactly one notice is expected, and it points at the backup copy.
        ASSERT_EQ(told.size(), 1) << c.name;
        EXPECT_TRUE(told.front().contains(QStringLiteral("UpdaterProxySettings.ini.bak"))) << c.name;
    }
}

TEST_F(GlobalSettingsQ4ClassicTest, TimeSourceMovesFromTheOldProviderToTheNewOne)
{
    host.AddProvider(QStringLiteral("Kelvora OnLine"));
    host.AddProvider(QStringLiteral("Inny"));
    auto globals = MakeWithTimeSource(QStringLiteral("Inny"));
    // The stored name chooses the second registered provider.
    globals->ApplyTimeSourceProvider();
    EXPECT_EQ(globals->GetTimeSourceProvider(), host.providers[1].get());

    // The log is cleared so that the list below holds only what `SaveGroup` causes.
    host.calls.clear();
    auto node = globals->LoadCurrentSettingsNode();
    (*node)["TimeSourceProvider"] = QString();
    (*node)["PulpitTab"] = 2u;
    ASSERT_TRUE(globals->SaveGroup(node));
    // This sequence is the required order. The theme and the tab are applied first. Then the old
    // provider is told its time is no longer in use. Then the new running provider is looked up,
    // the status bar is cleared, and the new provider is told. The global change notice comes
    // last.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("ApplyRibbonTheme"), QStringLiteral("SetPulpitTabPosition(2)"),
                                       QStringLiteral("Inny:NotifyLastTimeChanged(false)"),
                                       QStringLiteral("GetRunningProvider(Kelvora OnLine)"),
                                       QStringLiteral("ClearStatusBarInfoText"),
                                       QStringLiteral("Kelvora OnLine:NotifyLastTimeChanged(true)"),
                                       QStringLiteral("NotifyGlobalSettingsChanged")}));
    // An empty name falls back to the provider name that the factory file gives as the default in
    // the first test.
    EXPECT_EQ(globals->GetTimeSourceProviderName(), QStringLiteral("Kelvora OnLine"));
    EXPECT_EQ(globals->GetTimeSourceProvider(), host.providers[0].get());
    EXPECT_EQ(StoredCurrent()["PulpitTab"].ToUInt(), 2u);
}

TEST_F(GlobalSettingsQ4ClassicTest, TimeSourceThatDoesNotRunIsNone)
{
    // The provider is registered but stopped. `StopWork` returns the provider itself, which allows
    // the chained call.
    host.AddProvider(QStringLiteral("Kelvora OnLine")).StopWork();
    auto globals = Make();
    globals->ApplyTimeSourceProvider();
    EXPECT_EQ(globals->GetTimeSourceProvider(), nullptr);
    // A provider that is not running is never told to take over the time.
    EXPECT_FALSE(host.calls.contains(QStringLiteral("Kelvora OnLine:NotifyLastTimeChanged(true)")));
}

TEST_F(GlobalSettingsQ4ClassicTest, ParametersOfTheDialog)
{
    host.AddProvider(QStringLiteral("Kelvora OnLine"));
    host.AddProvider(QStringLiteral("Inny"));
    Settings stored;
    // 7 matches no option, and the expected current option ID for it is 0.
    stored["ValuesListSeparator"] = 7u;
    stored["ValuesListSeparatorCSV"] = 1u;
    stored["DDEConsumerFormat"] = 0u;
    stored["TimeSourceProvider"] = QStringLiteral("Brak");
    auto globals = MakeOver(stored);

    GeneralSettingsGroupBase target;
    // `true` builds the parameters from the current values. `false`, used later, builds them from
    // the factory file.
    globals->BuildParameters(target, true);
    EXPECT_EQ(target.Caption(), QStringLiteral("Ogólne"));
    struct Row
    {
        const char* caption;
        EVariableTypes type;
        int current;
    };
    // The DDE row expects ID 1 for a stored 0, because its options are listed with value 1 first
    // and value 0 second. The time source name matches no registered provider and gets ID 0.
    const Row rows[] = {{"Separator listy", VariableOptionList, 0}, {"Separator CSV", VariableOptionList, 1},
                        {"Czas podświetlenia", VariableLimitedNumber, 0}, {"DDE - format", VariableOptionList, 1},
                        {"Czas źródła", VariableOptionList, 0},        {"Serwer aktualizacji", VariableContainer, 0}};
    ASSERT_EQ(target.Size(), 6);
    for (int index = 0; index < target.Size(); ++index)
    {
        const Settings& node = target[index]->Node();
        EXPECT_EQ(node.GetDisplayName(), QString::fromUtf8(rows[index].caption));
        EXPECT_EQ(node.GetType(), rows[index].type) << rows[index].caption;
        EXPECT_EQ(node.OptionList().CurrentOptionID(), rows[index].current) << rows[index].caption;
    }

    // The highlight row has a unit of seconds, so the dialog shows seconds while the getter
    // returns milliseconds.
    const auto* highlight = dynamic_cast<const Settings::NumericNodeAdditionlInfo*>(target[2]->Node().AdditionalInfo().get());
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->Unit(), QStringLiteral("s"));

    const SettingsOptionList& separators = target[0]->Node().OptionList();
    ASSERT_EQ(separators.Size(), 4);
    EXPECT_EQ(separators[3].GetDisplayName(), QStringLiteral("Tabulacja"));
    EXPECT_EQ(separators[3].ToUInt(), 3u);
    const SettingsOptionList& dde = target[3]->Node().OptionList();
    ASSERT_EQ(dde.Size(), 2);
    // The order of these options is the reason a stored 0 gets option ID 1.
    EXPECT_EQ(dde[0].GetDisplayName(), QStringLiteral("=Kelvora|etykieta!ticker"));
    EXPECT_EQ(dde[0].ToUInt(), 1u);
    EXPECT_EQ(dde[1].GetDisplayName(), QStringLiteral("=Kelvora|ticker!etykieta"));
    EXPECT_EQ(dde[1].ToUInt(), 0u);
    const SettingsOptionList& providers = target[4]->Node().OptionList();
    ASSERT_EQ(providers.Size(), 2);
    EXPECT_EQ(providers[1].GetDisplayName(), QStringLiteral("Inny"));
    EXPECT_EQ(providers[1].ToString(), QStringLiteral("Inny"));

    const auto limits = std::dynamic_pointer_cast<const Settings::NumericNodeAdditionlInfo>(target[2]->Node().AdditionalInfo());
    ASSERT_TRUE(limits);
    // The dialog allows 1 to 60 seconds. The stored value itself is clamped only to the `int`
    // range.
    EXPECT_EQ(limits->SmallestValue(), 1);
    EXPECT_EQ(limits->GratestValue(), 60);
    EXPECT_TRUE(limits->ShowButtons());

    const auto proxy = target[5];
    // The proxy row has no value of its own. Its six children follow the keys of `ProxyNode`, and
    // the password key becomes a password row.
    ASSERT_TRUE(proxy->IsOnlyContainer());
    const EVariableTypes proxyTypes[] = {VariableBool, VariableText, VariableNumber, VariableBool, VariableText, VariablePassword};
    ASSERT_EQ(proxy->Size(), 6);
    for (int index = 0; index < proxy->Size(); ++index)
        EXPECT_EQ((*proxy)[index]->Node().GetType(), proxyTypes[index]) << index;
    EXPECT_EQ((*proxy)[0]->Caption(), QStringLiteral("Używaj serwera proxy"));
    const auto checkBox = std::dynamic_pointer_cast<const Settings::BooleanNodeAdditionlInfo>((*proxy)[3]->Node().AdditionalInfo());
    ASSERT_TRUE(checkBox);
    EXPECT_TRUE(checkBox->UseCheckBoxstyle());
}

TEST_F(GlobalSettingsQ4ClassicTest, CurrentOptionIsSearchedFromTheLast)
{
    host.AddProvider(QStringLiteral("A"));
    host.AddProvider(QStringLiteral("B"));
    // Two providers share the same name, so the names can only be told apart by position.
    host.AddProvider(QStringLiteral("A"));
    auto globals = MakeWithTimeSource(QStringLiteral("A"));
    GeneralSettingsGroupBase target;
    globals->BuildParameters(target, true);
    // The match is searched from the end, so the third registered provider, ID 2, is chosen and
    // not the first one.
    EXPECT_EQ(target[4]->Node().OptionList().CurrentOptionID(), 2);
}

TEST_F(GlobalSettingsQ4ClassicTest, FactoryParametersComeFromTheBaseFile)
{
    Settings factory;
    factory["ValuesListSeparator"] = 2u;
    WriteNode(Base(), factory, kRoot);
    Settings stored;
    stored["ValuesListSeparator"] = 1u;
    auto globals = MakeOver(stored);

    GeneralSettingsGroupBase target;
    globals->BuildParameters(target, false);
    // The base file's 2 wins over the stored 1 when building from factory values.
    EXPECT_EQ(target[0]->Node().ToUInt(), 2u);
    EXPECT_EQ(target[0]->Node().OptionList().CurrentOptionID(), 2);
}

TEST_F(GlobalSettingsQ4ClassicTest, GroupIdentity)
{
    auto globals = Make();
    // Checks the group's fixed identity: ID 0, the name `Globals` and panel placement 0.
    EXPECT_EQ(globals->GetGroupId(), 0u);
    EXPECT_EQ(globals->GetGroupName(), QStringLiteral("Globals"));
    EXPECT_EQ(globals->GetPanelPlacement(), 0);
    EXPECT_EQ(globals->GetSettingsFilePath(true), Current());
    // The free function returns the same current file path as the member.
    EXPECT_EQ(GetCurrentGlobalsFilePath(), Current());
    EXPECT_EQ(globals->GetSettingsFilePath(false), Base());
    EXPECT_EQ(GlobalSettingsQ4Classic::UpdaterProxyIniPath(), AppPaths::AppDataFolder() + QStringLiteral("/UpdaterProxySettings.ini"));
}
