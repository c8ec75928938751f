/*
 * Describes the alert settings (SMTP server, destination, alert-window time, sounds, generate and
 * inform flags) as a tree of captioned, typed parameters for the settings editor. The tree is
 * checked by a composite validator holding both validator versions. A snapshot of the values,
 * guarded by m_valuesLock, is read at construction and again after each save, and the owner is
 * then told to set up its mail sender again. Factory nodes get default sound files wherever their
 * sound path is empty.
 */
#include "core/settings/AlertsGeneralSettingsGroup.h"

#include "core/settings/AlertsGeneralSettingsKeys.h"
#include "core/settings/AlertsGeneralSettingsNodeValidator_ver1.h"
#include "core/settings/AlertsGeneralSettingsNodeValidator_ver2.h"
#include "core/settings/CompositeStateNodeValidator.h"
#include "core/settings/GeneralSettingsGroupBase.h"
#include "core/settings/GeneralSettingsNodes.h"
#include "core/settings/GeneralSettingsParameter.h"
#include "core/settings/IAlertsGeneralSettingsOwner.h"
#include "platform/base/SafeAutoLock.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsAdditionalInfo.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <utility>

using namespace AlertsGeneralSettingsKeys;
using namespace GeneralSettingsNodes;

namespace
{
// The key is held by reference, so it must outlive the NodeCaption.
struct NodeCaption
{
    const QString& key;
    const char* caption;
    EVariableTypes type;
};

// A container parameter of the node under the key, with its children as sub-parameters.
std::shared_ptr<GeneralSettingsParameter> DescribeContainer(Settings& root, const NodeCaption& container,
                                                            std::initializer_list<NodeCaption> children)
{
    // Each child is described inside the container's node and registered as a sub-parameter by its
    // key. The editor then shows it under the container instead of as a separate parameter.
    Settings& node = Describe(root[container.key], QString::fromUtf8(container.caption), container.type);
    auto parameter = std::make_shared<GeneralSettingsParameter>(node);
    for (const NodeCaption& child : children)
    {
        Describe(node[child.key], QString::fromUtf8(child.caption), child.type);
        parameter->AddSubParameter(child.key);
    }
    return parameter;
}

// Only an empty path is replaced, so a sound the user chose stays.
void PointEmptySound(Settings& sound, const QString& fileName)
{
    if (sound.ToString().isEmpty())
        sound = DefaultSoundPath(fileName);
}
}

AlertsGeneralSettingsGroup::AlertsGeneralSettingsGroup(IAlertsGeneralSettingsOwner* owner) : m_owner(owner)
{
    auto validator = std::make_shared<CompositeStateNodeValidator>();
    validator->AttachAtomicValidator(std::make_shared<AlertsGeneralSettingsNodeValidator_ver1>());
    validator->AttachAtomicValidator(std::make_shared<AlertsGeneralSettingsNodeValidator_ver2>());
    SetValidator(std::move(validator));
    // Reading the current node here gives GetValues real values before any save.
    ReadValues(std::as_const(*LoadCurrentSettingsNode()));
}

AlertsGeneralSettingsGroup::~AlertsGeneralSettingsGroup() = default;

QString AlertsGeneralSettingsGroup::GetSettingsFilePath(bool current) const
{
    return GenerateSettingsFilePath(current, QStringLiteral("AlertsModule"), QStringLiteral("current_default.q4sAM"),
                                    QStringLiteral("base_default.q4sAM"));
}

void AlertsGeneralSettingsGroup::BuildParameters(GeneralSettingsGroupBase& target, bool fromCurrent)
{
    std::shared_ptr<Settings> root = LoadParametersNode(fromCurrent);
    // The root itself is captioned as a container and becomes the target's source node, so every
    // parameter attached below edits this same tree.
    Describe(*root, QStringLiteral("Alerty lokalne"), VariableContainer);
    target.SetSettingsSourceNode(root);

    std::shared_ptr<GeneralSettingsParameter> smtp =
        DescribeContainer(*root, {kSmtpServerParameters, "Serwer poczty wychodzącej (SMTP)", VariableContainer},
                          {{kHost, "Nazwa serwera", VariableText},
                           {kUser, "Użytkownik", VariableText},
                           {kPassword, "Hasło", VariablePassword},
                           {kPort, "Port", VariableLimitedNumber},
                           {kEncryption, "Szyfrowanie", VariableOptionList}});
    Settings& encryption = (*root)[kSmtpServerParameters][kEncryption];
    // The options are cleared first so that building again does not list each encryption choice
    // twice. SelectCurrentOptionByNumber then marks the option whose number the node holds.
    ClearOptions(encryption);
    AddOption(encryption, QStringLiteral("brak szyfrowania"), static_cast<std::uint32_t>(AlertsGeneralSettingsValues::kNoEncryption));
    AddOption(encryption, QStringLiteral("SSL/TLS"), static_cast<std::uint32_t>(AlertsGeneralSettingsValues::kSslTls));
    AddOption(encryption, QStringLiteral("STARTTLS"), static_cast<std::uint32_t>(AlertsGeneralSettingsValues::kStartTls));
    SelectCurrentOptionByNumber(encryption);
    target.AttachParameter(smtp);

    // These four have no children and are attached as single parameters.
    for (const NodeCaption& plain : {NodeCaption{kDestinationAddress, "Adres docelowy", VariableText},
                                     NodeCaption{kWindowTime, "Wyświetlaj alert przez", VariableLimitedNumber},
                                     NodeCaption{kBuySound, "Dźwięk kupna", VariableFilePath},
                                     NodeCaption{kSellSound, "Dźwięk sprzedaży", VariableFilePath}})
        target.AttachParameter(Describe((*root)[plain.key], QString::fromUtf8(plain.caption), plain.type));
    // The alert window's time is in seconds; a negative one would mean nothing.
    (*root)[kWindowTime].AdditionalInfo(std::make_shared<Settings::NumericNodeAdditionlInfo>(
        0, std::numeric_limits<std::int32_t>::max(), false, QStringLiteral("s")));

    // "Generate" and "Inform" are containers of flags. Each flag is a sub-parameter that is stored
    // as a bool.
    target.AttachParameter(DescribeContainer(*root, {kGenerate, "Generuj", VariableContainer},
                                             {{kOnce, "Tylko raz", VariableBool},
                                              {kSynchroniously, "Synchronicznie", VariableBool}}));
    target.AttachParameter(DescribeContainer(
        *root, {kInform, "Informuj", VariableContainer},
        {{kSound, "Dźwięk", VariableBool}, {kMail, "Mail", VariableBool}, {kWindow, "Okno", VariableBool}}));
}

bool AlertsGeneralSettingsGroup::SaveGroup(std::shared_ptr<Settings> node)
{
    // A null node is refused before anything is saved or read, so the snapshot stays as it was.
    if (!node)
        return false;
    const bool saved = GeneralSettingsGroupManagerBase::SaveGroup(node);
    // The user's choice applies to this run even when the file could not be written.
    ReadValues(std::as_const(*node));
    // The owner is optional. The mail sender is set up only after the new values are stored, and
    // it is set up even when saving failed.
    if (m_owner)
        m_owner->SetupMailSender();
    return saved;
}

AlertsGeneralSettingsValues AlertsGeneralSettingsGroup::GetValues() const
{
    // Callers on any thread get a copy taken under the lock, never a half-written set of values.
    SafeAutoLock lock(m_valuesLock, "AlertsGeneralSettingsGroup::GetValues", "AlertsGeneralSettingsGroup");
    return m_values;
}

void AlertsGeneralSettingsGroup::ReadValues(const Settings& node)
{
    const Settings& smtp = node[kSmtpServerParameters];
    // The whole struct is filled outside the lock, and the lock is held only for the final move.
    AlertsGeneralSettingsValues values;
    values.host = smtp[kHost].ToString();
    values.user = smtp[kUser].ToString();
    // The file holds the password encrypted, while the snapshot holds it decrypted.
    values.password = Settings::DecryptValue(smtp[kPassword].ToString());
    values.port = smtp[kPort].ToInt();
    values.encryption = smtp[kEncryption].ToInt();
    values.destinationAddress = node[kDestinationAddress].ToString();
    // An old file may hold a negative time, which would read as some 136 years.
    const Settings& windowTime = node[kWindowTime];
    // For example, "-5" and " -1" (after trimming) both give 0, while "30" gives 30.
    values.windowTime = windowTime.ToString().trimmed().startsWith(QLatin1Char('-')) ? 0 : windowTime.ToUInt();
    values.buySound = node[kBuySound].ToString();
    values.sellSound = node[kSellSound].ToString();
    values.generateOnce = node[kGenerate][kOnce].ToBool();
    values.generateSynchroniously = node[kGenerate][kSynchroniously].ToBool();
    values.informSound = node[kInform][kSound].ToBool();
    values.informMail = node[kInform][kMail].ToBool();
    values.informWindow = node[kInform][kWindow].ToBool();

    SafeAutoLock lock(m_valuesLock, "AlertsGeneralSettingsGroup::ReadValues", "AlertsGeneralSettingsGroup");
    m_values = std::move(values);
}

std::shared_ptr<Settings> AlertsGeneralSettingsGroup::LoadFabricSettingsNode() const
{
    // A null node is returned unchanged.
    std::shared_ptr<Settings> node = GeneralSettingsGroupManagerBase::LoadFabricSettingsNode();
    if (node)
    {
        PointEmptySound((*node)[kBuySound], kBuySoundFile);
        PointEmptySound((*node)[kSellSound], kSellSoundFile);
    }
    return node;
}
