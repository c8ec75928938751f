/*
 * Reads and writes one settings group's node from two files: the user's current file and the
 * factory file. ReadNode gives a fresh node per call, so every load returns a new copy that
 * callers may change freely. LoadCurrentSettingsNode falls back from the current file to the
 * factory file and then to an empty node, and LoadParametersNode picks one source. Both pass the
 * result through the validator set by SetValidator before returning it. Saving first checks that
 * an existing current file still loads, so an unreadable file is copied aside before it is
 * overwritten.
 */
#include "core/settings/GeneralSettingsGroupManagerBase.h"

#include "core/settings/CompositeStateNodeValidator.h"
#include "core/settings/SettingsFolders.h"
#include "platform/base/AppPaths.h"
#include "platform/base/FileBackup.h"
#include "platform/base/Log.h"
#include "platform/base/UnreadFiles.h"
#include "platform/settings/Settings.h"

#include <QFileInfo>

#include <utility>

namespace
{
// Source name given to every log line written from this file.
QString ModuleName()
{
    return QString::fromUtf8(AppPaths::kProductName);
}
}

GeneralSettingsGroupManagerBase::GeneralSettingsGroupManagerBase() = default;

GeneralSettingsGroupManagerBase::~GeneralSettingsGroupManagerBase() = default;

bool GeneralSettingsGroupManagerBase::SaveGroup(std::shared_ptr<Settings> node)
{
    return node && SaveCurrentSettingsNode(*node);
}

std::shared_ptr<Settings> GeneralSettingsGroupManagerBase::LoadCurrentSettingsNode() const
{
    const QString path = GetSettingsFilePath(true);
    QString why;
    std::shared_ptr<Settings> node = ReadNode(path, &why);
    // A missing current file leaves why empty, so only a file that exists but failed to load is
    // logged and reported; a plain missing file falls through quietly to the factory node.
    if (!node && !why.isEmpty())
    {
        Log::WriteWarning(QStringLiteral("Nie można odczytać pliku ustawień %1 grupy \"%2\"; użyto ustawień domyślnych. %3")
                              .arg(path, GetGroupName(), why),
                          ModuleName(), QStringLiteral("GeneralSettingsGroupManagerBase::LoadCurrentSettingsNode"),
                          __LINE__);
        UnreadFiles::Report(path, UnreadFiles::SettingsKeptUntilChanged());
    }
    if (!node)
    {
        // The factory file is reported only when it exists yet failed too, since
        // LoadFabricSettingsNode has already logged its cause.
        node = LoadFabricSettingsNode();
        if (const QString basePath = GetSettingsFilePath(false); !node && QFileInfo::exists(basePath))
            UnreadFiles::Report(basePath, UnreadFiles::DefaultSettingsLeft());
    }
    // Neither file gave a node, so an empty one keeps the promise that the result is never null.
    if (!node)
        node = std::make_shared<Settings>();
    // Every source is validated, including the factory and empty nodes, so the validators also
    // fill or upgrade those.
    Validate(*node);
    return node;
}

bool GeneralSettingsGroupManagerBase::IsCurrentFileUnreadable() const
{
    const QString path = GetSettingsFilePath(true);
    // A missing file counts as readable here; only an existing file that fails to load gives true.
    return QFileInfo::exists(path) && !ReadNode(path);
}

bool GeneralSettingsGroupManagerBase::SaveCurrentSettingsNode(const Settings& node) const
{
    const QString path = GetSettingsFilePath(true);
    // Loading the group reported what is wrong with a damaged file; this check only decides
    // whether a copy is kept, so it adds no report of its own.
    QString reportedOnLoad;
    // A throwaway node only tests the file; the cause it fills is dropped on purpose.
    if (QFileInfo::exists(path) && !Settings().LoadFromFile(path, GetGroupName(), &reportedOnLoad))
    {
        QString backupPath;
        // If no copy can be kept, the save is refused, so the unreadable original is never
        // overwritten.
        if (!FileBackup::KeepCopy(path, backupPath))
        {
            Log::WriteError(QStringLiteral("Nie zapisano ustawień grupy \"%1\": nieczytelny plik %2 zostałby utracony.")
                                .arg(GetGroupName(), path),
                            ModuleName(), QStringLiteral("GeneralSettingsGroupManagerBase::SaveCurrentSettingsNode"),
                            __LINE__);
            return false;
        }
        Log::WriteWarning(QStringLiteral("Nieczytelny plik ustawień %1 zachowano jako %2.").arg(path, backupPath),
                          ModuleName(), QStringLiteral("GeneralSettingsGroupManagerBase::SaveCurrentSettingsNode"),
                          __LINE__);
    }
    return node.SaveToFile(path, GetGroupName());
}

std::shared_ptr<Settings> GeneralSettingsGroupManagerBase::LoadFabricSettingsNode() const
{
    const QString path = GetSettingsFilePath(false);
    QString why;
    std::shared_ptr<Settings> node = ReadNode(path, &why);
    if (!node && !why.isEmpty())
        Log::WriteWarning(QStringLiteral("Nie można odczytać ustawień fabrycznych grupy \"%1\". %2").arg(GetGroupName(), why),
                          ModuleName(), QStringLiteral("GeneralSettingsGroupManagerBase::LoadFabricSettingsNode"), __LINE__);
    return node;
}

// The factory node from LoadFabricSettingsNode is not validated, so this method validates it
// before returning.
std::shared_ptr<Settings> GeneralSettingsGroupManagerBase::LoadParametersNode(bool fromCurrent) const
{
    if (fromCurrent)
        return LoadCurrentSettingsNode();
    std::shared_ptr<Settings> node = LoadFabricSettingsNode();
    if (!node)
    {
        Log::WriteWarning(
            QStringLiteral("Brak ustawień fabrycznych grupy \"%1\" (%2).").arg(GetGroupName(), GetSettingsFilePath(false)),
            ModuleName(), QStringLiteral("GeneralSettingsGroupManagerBase::LoadParametersNode"), __LINE__);
        node = std::make_shared<Settings>();
    }
    Validate(*node);
    return node;
}

QString GeneralSettingsGroupManagerBase::GenerateSettingsFilePath(bool current, const QString& folder,
                                                                  const QString& currentFileName,
                                                                  const QString& baseFileName) const
{
    return current ? SettingsFolders::AppDataFile(folder, currentFileName)
                   : SettingsFolders::InstallSettingsFile(folder, baseFileName);
}

void GeneralSettingsGroupManagerBase::SetValidator(std::shared_ptr<CompositeStateNodeValidator> validator)
{
    m_validator = std::move(validator);
}

// A new node on every call; why is written only on failure, so a caller's string is left untouched
// on success.
std::shared_ptr<Settings> GeneralSettingsGroupManagerBase::ReadNode(const QString& path, QString* why) const
{
    auto node = std::make_shared<Settings>();
    QString fault;
    if (node->LoadFromFile(path, GetGroupName(), &fault))
        return node;
    if (why)
        *why = fault;
    return nullptr;
}

// Without a validator the node stays exactly as stored.
void GeneralSettingsGroupManagerBase::Validate(Settings& node) const
{
    if (m_validator)
        m_validator->Validate(node);
}
