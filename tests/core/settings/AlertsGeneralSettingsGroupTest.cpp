/*
 * Tests for AlertsGeneralSettingsGroup and its two node validators. The fixture chains the
 * version-1 and version-2 validators into one composite validator and builds version-2 nodes whose
 * sound paths name the program's sound files. Tests feed older or damaged nodes through the chain,
 * read values from a node or from the current file, and build the panel's parameter tree from the
 * factory or current file. RecordingOwner counts mail-sender setups and records the host the group
 * reports during each one, which shows whether new values were already in place when the owner was
 * called.
 */
#include "SettingsFixture.h"

#include "core/settings/AlertsGeneralSettingsGroup.h"
#include "platform/settings/SettingsAdditionalInfo.h"
#include "core/settings/AlertsGeneralSettingsNodeValidator_ver1.h"
#include "core/settings/AlertsGeneralSettingsNodeValidator_ver2.h"
#include "core/settings/CompositeStateNodeValidator.h"
#include "core/settings/GeneralSettingsGroupBase.h"
#include "core/settings/GeneralSettingsParameter.h"
#include "core/settings/IAlertsGeneralSettingsOwner.h"
#include "platform/settings/SettingsOptionList.h"

#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
class RecordingOwner : public IAlertsGeneralSettingsOwner
{
public:
    void SetupMailSender() override
    {
        ++setups;
        // The host is read from the group at call time, not passed in, so the test can see which
        // values the group held when saving called the owner. The null check covers an owner that
        // was never linked to a group.
        hostAtSetup = group ? group->GetValues().host : QString();
    }

    AlertsGeneralSettingsGroup* group = nullptr;
    int setups = 0;
    QString hostAtSetup;
};

class AlertsGeneralSettingsGroupTest : public SettingsFixture
{
protected:
    // Root element of the current file, spelled exactly as the group reports its name in
    // GroupIdentity.
    static inline const QString kRoot = QStringLiteral("AlertsGenerallSettings");

    AlertsGeneralSettingsGroupTest()
    {
        // GoodNode only counts as unchanged by the validators when the files that Sound() names
        // exist.
        InstallSounds();
        // The version-1 step is attached before the version-2 step, so a version-0 node passes
        // through both and ends at version 2.
        validator.AttachAtomicValidator(std::make_shared<AlertsGeneralSettingsNodeValidator_ver1>());
        validator.AttachAtomicValidator(std::make_shared<AlertsGeneralSettingsNodeValidator_ver2>());
    }

    // GroupIdentity checks that the group's current-file path equals this path.
    QString Current() const { return UserFile(QStringLiteral("AlertsModule"), QStringLiteral("current_default.q4sAM")); }
    QString Sound(const char* name) const { return ExeFolder() + QLatin1Char('/') + QString::fromLatin1(name); }
    // A version-2 node whose sounds exist.
    Settings GoodNode() const
    {
        Settings node;
        node.Version(2);
        node["buySound"] = Sound("buy.wav");
        node["sellSound"] = Sound("sell.wav");
        return node;
    }

    // Validate returns true only when it changed the node; an already valid node gives false.
    CompositeStateNodeValidator validator;
};
}

TEST_F(AlertsGeneralSettingsGroupTest, WindowTimeOfVersionZeroBecomesSeconds)
{
    // Version 0 stores milliseconds and the upgrade turns them into whole seconds, truncating
    // toward zero: 5000 gives 5, 999 gives 0, and -1500 gives -1 rather than -2.
    for (const auto& [milliseconds, seconds] : {std::pair{5000, 5}, std::pair{-1500, -1}, std::pair{999, 0}})
    {
        Settings node = GoodNode();
        node.Version(0);
        node["windowTime"] = milliseconds;
        EXPECT_TRUE(validator.Validate(node));
        EXPECT_EQ(node["windowTime"].ToInt(), seconds) << milliseconds;
        // The chain stamps the final version on the node.
        EXPECT_EQ(node.Version(), 2u);
    }
}

// In version 1 the SMTP data lies under "smtpParameters". The upgrade moves it to
// "smtpServerParameters" and fills in a port of 25 and an encryption of 0, each with its display
// name and type. "destinationAddress" is lifted to the node's top level instead.
TEST_F(AlertsGeneralSettingsGroupTest, SmtpNodeOfVersionOneMovesAndGainsItsDefaults)
{
    Settings node = GoodNode();
    node.Version(1);
    node["smtpParameters"]["Host"] = QStringLiteral("smtp.example.pl");
    node["smtpParameters"]["destinationAddress"] = QStringLiteral("jan@example.pl");
    node["windowTime"] = 7;

    EXPECT_TRUE(validator.Validate(node));
    EXPECT_EQ(node.Version(), 2u);
    EXPECT_FALSE(std::as_const(node).Exists(QStringLiteral("smtpParameters")));
    const Settings& server = node["smtpServerParameters"];
    EXPECT_EQ(server["Host"].ToString(), QStringLiteral("smtp.example.pl"));
    EXPECT_EQ(server["port"].ToInt(), 25);
    EXPECT_EQ(server["port"].GetDisplayName(), QStringLiteral("Port"));
    EXPECT_EQ(server["port"].GetType(), VariableLimitedNumber);
    EXPECT_EQ(server["encryption"].ToInt(), 0);
    EXPECT_EQ(server["encryption"].GetType(), VariableOptionList);
    EXPECT_FALSE(server.Exists(QStringLiteral("destinationAddress")));
    EXPECT_EQ(node["destinationAddress"].ToString(), QStringLiteral("jan@example.pl"));
    EXPECT_EQ(node["windowTime"].ToInt(), 7) << "version 1 already holds seconds";
}

// Port and encryption values already present survive the move. A node with no "smtpParameters" at
// all still gets a server node with the default port.
TEST_F(AlertsGeneralSettingsGroupTest, SmtpValuesOfVersionOneAreKept)
{
    Settings node = GoodNode();
    node.Version(1);
    node["smtpParameters"]["port"] = 587;
    node["smtpParameters"]["encryption"] = 2;
    EXPECT_TRUE(validator.Validate(node));
    EXPECT_EQ(node["smtpServerParameters"]["port"].ToInt(), 587);
    EXPECT_EQ(node["smtpServerParameters"]["encryption"].ToInt(), 2);

    Settings withoutSmtp = GoodNode();
    withoutSmtp.Version(1);
    EXPECT_TRUE(validator.Validate(withoutSmtp));
    EXPECT_EQ(withoutSmtp["smtpServerParameters"]["port"].ToInt(), 25);
}

// Sound paths are checked in every version, including nodes already at version 2. A path to an
// existing file is kept even outside the program folder. A missing file or an empty path is
// replaced by the program's own sound of that kind.
TEST_F(AlertsGeneralSettingsGroupTest, SoundsThatNameNoFileAreRepairedInEveryVersion)
{
    const QString custom = home.Path() + QStringLiteral("/kupno.wav");
    // Only a few bytes are written, enough for the path to name an existing file.
    WriteBytes(custom, "RIFF");
    // This file is never created.
    const QString deleted = home.Path() + QStringLiteral("/usunięty.wav");

    Settings node = GoodNode();
    node["buySound"] = custom;
    node["sellSound"] = deleted;
    EXPECT_TRUE(validator.Validate(node));
    EXPECT_EQ(node["buySound"].ToString(), custom);
    EXPECT_EQ(node["sellSound"].ToString(), Sound("sell.wav"));

    Settings empty = GoodNode();
    empty["buySound"] = QString();
    EXPECT_TRUE(validator.Validate(empty));
    EXPECT_EQ(empty["buySound"].ToString(), Sound("buy.wav"));

    Settings fine = GoodNode();
    EXPECT_FALSE(validator.Validate(fine));
    EXPECT_EQ(fine.Version(), 2u);
}

// The stored node has no version set, so it is read as the oldest form: 5000 ms becomes 5 s, the
// address is lifted out of the SMTP node, the default port is added and the empty buy sound is
// filled in.
TEST_F(AlertsGeneralSettingsGroupTest, OldCurrentFileIsReadUpgraded)
{
    Settings stored;
    stored["windowTime"] = 5000;
    stored["smtpParameters"]["destinationAddress"] = QStringLiteral("jan@example.pl");
    WriteNode(Current(), stored, kRoot);

    // The constructor alone loads the current file; GetValues returns the upgraded result without
    // any ReadValues call.
    AlertsGeneralSettingsGroup group(nullptr);
    const AlertsGeneralSettingsValues values = group.GetValues();
    EXPECT_EQ(values.windowTime, 5u);
    EXPECT_EQ(values.destinationAddress, QStringLiteral("jan@example.pl"));
    EXPECT_EQ(values.port, 25);
    EXPECT_EQ(values.buySound, Sound("buy.wav"));
    EXPECT_EQ(ReadNode(Current(), kRoot).value()["windowTime"].ToInt(), 5000) << "reading changes no file";
}

// ReadValues copies each node field into the values struct. The password is stored through
// Settings::CryptValue and comes back in clear. Encryption 1 maps to kSslTls, and keys left unset
// read as false.
TEST_F(AlertsGeneralSettingsGroupTest, ValuesAreReadWithThePasswordInClear)
{
    Settings node = GoodNode();
    Settings& server = node["smtpServerParameters"];
    server["Host"] = QStringLiteral("smtp.example.pl");
    server["user"] = QStringLiteral("jan");
    server["password"] = Settings::CryptValue(QStringLiteral("sekret"));
    server["port"] = 465;
    server["encryption"] = 1;
    node["destinationAddress"] = QStringLiteral("jan@example.pl");
    node["windowTime"] = 12;
    node["generate"]["synchroniously"] = true;
    node["inform"]["mail"] = true;
    node["inform"]["window"] = true;

    AlertsGeneralSettingsGroup group(nullptr);
    group.ReadValues(node);
    const AlertsGeneralSettingsValues values = group.GetValues();
    EXPECT_EQ(values.host, QStringLiteral("smtp.example.pl"));
    EXPECT_EQ(values.user, QStringLiteral("jan"));
    EXPECT_EQ(values.password, QStringLiteral("sekret"));
    EXPECT_EQ(values.port, 465);
    EXPECT_EQ(values.encryption, AlertsGeneralSettingsValues::kSslTls);
    EXPECT_EQ(values.destinationAddress, QStringLiteral("jan@example.pl"));
    EXPECT_EQ(values.windowTime, 12u);
    EXPECT_FALSE(values.generateOnce);
    EXPECT_TRUE(values.generateSynchroniously);
    EXPECT_FALSE(values.informSound);
    EXPECT_TRUE(values.informMail);
    EXPECT_TRUE(values.informWindow);
}

// windowTime is unsigned in the values, so -1 is clamped to 0 while the node itself is left alone.
TEST_F(AlertsGeneralSettingsGroupTest, NegativeWindowTimeReadsAsZero)
{
    Settings node = GoodNode();
    node["windowTime"] = -1;
    AlertsGeneralSettingsGroup group(nullptr);
    group.ReadValues(node);
    EXPECT_EQ(group.GetValues().windowTime, 0u);
    EXPECT_EQ(node["windowTime"].ToInt(), -1) << "the node keeps its value";
}

// The installed sounds are removed first. This shows that the factory parameters name the
// program's sound paths whether or not those files exist.
TEST_F(AlertsGeneralSettingsGroupTest, FactoryParametersShowTheProgramsSounds)
{
    QFile::remove(Sound("buy.wav"));
    QFile::remove(Sound("sell.wav"));
    InstallShippedFactoryFile(QStringLiteral("AlertsModule"), QStringLiteral("base_default.q4sAM"));
    AlertsGeneralSettingsGroup group(nullptr);
    GeneralSettingsGroupBase target;
    // false builds from the factory file; EncryptionShowsItsOptionOrTheFirst writes the current
    // file and passes true.
    group.BuildParameters(target, false);

    EXPECT_EQ(target.Caption(), QStringLiteral("Alerty lokalne"));
    const char* captions[] = {"Serwer poczty wychodzącej (SMTP)", "Adres docelowy", "Wyświetlaj alert przez", "Dźwięk kupna",
                              "Dźwięk sprzedaży", "Generuj", "Informuj"};
    ASSERT_EQ(target.Size(), 7);
    for (int index = 0; index < target.Size(); ++index)
        EXPECT_EQ(target[index]->Caption(), QString::fromUtf8(captions[index]));
    EXPECT_EQ(target[3]->Node().ToString(), Sound("buy.wav"));
    EXPECT_EQ(target[4]->Node().ToString(), Sound("sell.wav"));
    EXPECT_EQ(target[4]->Node().GetType(), VariableFilePath);
    // The factory window time is 10 seconds.
    EXPECT_EQ(target[2]->Node().ToUInt(), 10u);
    // The window time must carry numeric additional info; the ASSERT stops the test before a null
    // pointer is dereferenced.
    const auto* seconds = dynamic_cast<const Settings::NumericNodeAdditionlInfo*>(target[2]->Node().AdditionalInfo().get());
    ASSERT_NE(seconds, nullptr);
    EXPECT_EQ(seconds->Unit(), QStringLiteral("s"));
    EXPECT_EQ(seconds->SmallestValue(), 0);

    const auto smtp = target[0];
    // The SMTP entry only holds its five children and has no value of its own.
    ASSERT_TRUE(smtp->IsOnlyContainer());
    const char* smtpCaptions[] = {"Nazwa serwera", "Użytkownik", "Hasło", "Port", "Szyfrowanie"};
    const EVariableTypes smtpTypes[] = {VariableText, VariableText, VariablePassword, VariableLimitedNumber,
                                        VariableOptionList};
    ASSERT_EQ(smtp->Size(), 5);
    for (int index = 0; index < smtp->Size(); ++index)
    {
        EXPECT_EQ((*smtp)[index]->Caption(), QString::fromUtf8(smtpCaptions[index]));
        EXPECT_EQ((*smtp)[index]->Node().GetType(), smtpTypes[index]);
    }
    EXPECT_EQ((*smtp)[3]->Node().ToInt(), 25);
    const SettingsOptionList& encryption = (*smtp)[4]->Node().OptionList();
    ASSERT_EQ(encryption.Size(), 3);
    // Option ID 2 is the same number that the encryption key stores for this choice.
    EXPECT_EQ(encryption[2].GetDisplayName(), QStringLiteral("STARTTLS"));
    EXPECT_EQ(encryption[2].ToInt(), 2);
    EXPECT_EQ(encryption[2].GetType(), VariableNumber);

    EXPECT_EQ(target[5]->Size(), 2);
    EXPECT_EQ((*target[5])[1]->Caption(), QStringLiteral("Synchronicznie"));
    EXPECT_EQ(target[6]->Size(), 3);
    EXPECT_EQ((*target[6])[2]->Caption(), QStringLiteral("Okno"));
    EXPECT_TRUE((*target[6])[0]->Node().ToBool());
}

TEST_F(AlertsGeneralSettingsGroupTest, EncryptionShowsItsOptionOrTheFirst)
{
    // Stored values 0 to 2 select their own option. Out-of-range values such as 7 or -1 fall back
    // to the first option, ID 0.
    for (const auto& [stored, current] : {std::pair{2, 2}, std::pair{1, 1}, std::pair{7, 0}, std::pair{-1, 0}})
    {
        Settings node = GoodNode();
        node["smtpServerParameters"]["encryption"] = stored;
        WriteNode(Current(), node, kRoot);
        AlertsGeneralSettingsGroup group(nullptr);
        GeneralSettingsGroupBase target;
        group.BuildParameters(target, true);
        EXPECT_EQ((*target[0])[4]->Node().OptionList().CurrentOptionID(), current) << stored;
    }
}

// Saving through the group writes the current file and calls the owner's SetupMailSender exactly
// once. By the time of that call, GetValues already reports the edited host.
TEST_F(AlertsGeneralSettingsGroupTest, SaveTellsTheOwnerOnceAfterTheValuesChanged)
{
    RecordingOwner owner;
    AlertsGeneralSettingsGroup group(&owner);
    // The group takes its owner in the constructor, so the back pointer can only be set
    // afterwards.
    owner.group = &group;
    GeneralSettingsGroupBase target;
    group.BuildParameters(target, true);
    (*target[0])[0]->Node() = QStringLiteral("smtp.example.pl");
    // Without a group manager, SaveContent on the target has no group to save through.
    target.SetGroupManager(&group);

    EXPECT_TRUE(target.SaveContent());
    EXPECT_EQ(owner.setups, 1);
    EXPECT_EQ(owner.hostAtSetup, QStringLiteral("smtp.example.pl"));
    EXPECT_EQ(ReadNode(Current(), kRoot).value()["smtpServerParameters"]["Host"].ToString(),
              QStringLiteral("smtp.example.pl"));
}

TEST_F(AlertsGeneralSettingsGroupTest, GroupIdentity)
{
    AlertsGeneralSettingsGroup group(nullptr);
    EXPECT_EQ(group.GetGroupId(), 10u);
    EXPECT_EQ(group.GetGroupName(), QStringLiteral("AlertsGenerallSettings"));
    EXPECT_EQ(group.GetPanelPlacement(), 0);
    EXPECT_EQ(group.GetSettingsFilePath(true), Current());
    // true selects the user's current file and false the factory file.
    EXPECT_EQ(group.GetSettingsFilePath(false), FactoryFile(QStringLiteral("AlertsModule"), QStringLiteral("base_default.q4sAM")));
}

// Each round stores equal host and user texts. A copy in which they differ would mix two rounds,
// so any such copy counts as torn and the test expects none.
TEST_F(AlertsGeneralSettingsGroupTest, ValuesCanBeReadWhileTheyChange)
{
    AlertsGeneralSettingsGroup group(nullptr);
    std::atomic<bool> stop = false;
    std::atomic<int> torn = 0;
    std::thread reader([&] {
        while (!stop)
        {
            const AlertsGeneralSettingsValues values = group.GetValues();
            if (values.host != values.user)
                ++torn;
        }
    });
    for (int round = 0; round < 200; ++round)
    {
        Settings node = GoodNode();
        node["smtpServerParameters"]["Host"] = QString::number(round);
        node["smtpServerParameters"]["user"] = QString::number(round);
        group.ReadValues(node);
    }
    stop = true;
    reader.join();
    EXPECT_EQ(torn, 0);
}
