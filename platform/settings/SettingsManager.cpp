/*
 * Keeps one owner's named settings trees in a map of shared pointers and moves them between memory
 * and disk. Load and GetSettings read through LoadTree, which takes the user's copy when it exists
 * and the default copy otherwise, and reports a file it cannot read instead of clearing the tree.
 * Save writes through SaveTree, which first asks FileBackup whether the user's file may be
 * replaced, with IsReadable as the test. Entry makes a tree the first time a name is used, so Load
 * and GetSettings leave one in the map, while FindSettings never adds one.
 */
#include "platform/settings/SettingsManager.h"

#include "platform/base/AppPaths.h"
#include "platform/base/FileBackup.h"
#include "platform/base/Log.h"
#include "platform/base/UnreadFiles.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsPaths.h"

namespace
{
QString ModuleName()
{
    return QString::fromUtf8(AppPaths::kProductName);
}

// Test handed to FileBackup::MayReplace: parses the file into a throwaway tree and answers whether
// that load succeeded; the fault text is dropped.
bool IsReadable(const QString& path)
{
    QString fault;
    return Settings().LoadFromFile(path, SettingsManager::kRootName, &fault);
}
}

SettingsManager::SettingsManager(const QString& name) : m_name(name)
{
}

bool SettingsManager::Load(const QString& name)
{
    return LoadTree(name, UnreadFiles::SettingsKeptUntilChanged());
}

bool SettingsManager::LoadTree(const QString& name, const QString& unreadOutcome)
{
    // Entry makes the tree on first use, so the map holds it even when no file is found below.
    Settings& tree = *Entry(name);
    std::optional<QString> path = GetUserSettingsFilePath(m_name, name, false);
    // Whether the user's copy was found decides which outcome text is reported if the read fails.
    const bool usersCopy = path.has_value();
    if (!path)
        path = GetDefaultSettingsFilePath(m_name, name);
    // Neither copy has a path: the tree is emptied, unlike an unreadable file, which leaves it as
    // it was.
    if (!path)
    {
        tree.Clear();
        return false;
    }
    // A file that cannot be read leaves the tree as it was, so a later save cannot replace good
    // settings with an empty tree; the save keeps the file as a copy first.
    QString fault;
    if (tree.LoadFromFile(*path, kRootName, &fault))
        return true;
    Log::WriteWarning(QStringLiteral("Nie odczytano ustawień \"%1\" dla \"%2\": %3").arg(name, m_name, fault), ModuleName(),
                      QStringLiteral("SettingsManager::Load"), __LINE__);
    // A user's file gets the caller's outcome text; a default file that fails gets
    // DefaultSettingsLeft.
    UnreadFiles::Report(*path, usersCopy ? unreadOutcome : UnreadFiles::DefaultSettingsLeft());
    return false;
}

bool SettingsManager::Save(const std::optional<QString>& name)
{
    // Goes through GetSettings with load true, so a tree not yet in the store is read from disk
    // before being written back.
    if (name)
        return SaveTree(*name, *GetSettings(*name, true));
    // A tree that cannot be written (and is logged) does not keep the others from disk.
    bool result = true;
    for (const auto& [treeName, tree] : m_trees)
        result = SaveTree(treeName, *tree) && result;
    return result;
}

std::shared_ptr<Settings> SettingsManager::GetSettings(const QString& name, bool load)
{
    const auto found = m_trees.find(name);
    // A tree already in the store is returned as it is, even when load is true; it is not read
    // again.
    if (found != m_trees.end())
        return found->second;
    std::shared_ptr<Settings> tree = Entry(name);
    // Load's result is ignored: on failure the caller gets the tree as it was, empty for a new
    // name.
    if (load)
        Load(name);
    return tree;
}

std::shared_ptr<Settings> SettingsManager::FindSettings(const QString& name)
{
    const auto found = m_trees.find(name);
    if (found != m_trees.end())
        return found->second;
    // Shares no ownership: the invalid node lives for the whole run.
    return std::shared_ptr<Settings>(std::shared_ptr<Settings>(), &Settings::InvalidVariable());
}

std::shared_ptr<Settings> SettingsManager::CreateStylesSettings()
{
    std::shared_ptr<Settings> tree = std::make_shared<Settings>();
    // Storing first replaces any old Styles tree, so LoadTree's Entry finds this tree instead of
    // making another.
    m_trees[kStylesName] = tree;
    // Passes its own outcome text for an unreadable user's file instead of the one Load passes.
    return LoadTree(kStylesName, QStringLiteral("style z tego pliku pominięto; plik zostaje bez zmian")) ? tree : nullptr;
}

std::shared_ptr<Settings>& SettingsManager::Entry(const QString& name)
{
    std::shared_ptr<Settings>& tree = m_trees[name];
    // operator[] on a new name leaves a null slot, which gets a fresh empty tree.
    if (!tree)
        tree = std::make_shared<Settings>();
    return tree;
}

bool SettingsManager::SaveTree(const QString& name, const Settings& tree) const
{
    const std::optional<QString> path = GetUserSettingsFilePath(m_name, name, true);
    if (!path)
    {
        Log::WriteError(QStringLiteral("Nie można utworzyć folderu ustawień \"%1\" dla \"%2\"").arg(m_name, name),
                        ModuleName(), QStringLiteral("SettingsManager::Save"), __LINE__);
        return false;
    }
    // The file is written only when MayReplace agrees; a false from either step is the result.
    return FileBackup::MayReplace(*path, IsReadable, ModuleName(), QStringLiteral("SettingsManager::Save"))
        && tree.SaveToFile(*path, kRootName);
}
