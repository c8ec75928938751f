/*
 * Maps a module id to its window-template files through one fixed table. FindTemplate scans the
 * table, and each lookup turns the entry's narrow strings into QStrings from UTF-8. The current
 * template's path is built in the application data and the base template's path among the install
 * settings, both under the entry's folder. CheckModuleDefaultFile loads the current file under the
 * entry's root name and accepts it only when it names a window file or holds the template itself.
 */
#include "core/settings/ModuleDefaultFiles.h"

#include "core/settings/SettingsFolders.h"
#include "platform/settings/Settings.h"

#include <array>
#include <utility>

namespace
{
// One row per module that has a template. Both files sit in the same folder name, and root is the
// element both files are read under.
struct ModuleTemplate
{
    int id;
    const char* folder;
    const char* currentFile;
    const char* baseFile;
    const char* root;
};

// The capital D of the orders sheet's and the transaction list's names belongs to them.
constexpr std::array<ModuleTemplate, 7> kTemplates{{
    {1, "Arkusz zlecen", "current_Default.q4sOS", "base_Default.q4sOS", "OrdersSheetObject"},
    {2, "Charts", "current_default.q4sC", "base_default.q4sC", "Charts"},
    {4, "Details", "current_default.q4sD", "base_default.q4sD", "DetailsObject"},
    {5, "Offers", "current_default.q4sO", "base_default.q4sO", "OffersObject"},
    {6, "Tables", "current_default.q4sTab", "base_default.q4sTab", "Tables"},
    {7, "TransactionList", "current_Default.q4sTL", "base_Default.q4sTL", "TransListObject"},
    {8, "TransactionsMonitor", "current_default.q4sTM", "base_default.q4sTM", "TransactionsMonitorGeneralSettings"},
}};

// Linear scan of the seven rows. Returns nullptr for an id with no row, such as 3 or 9, which each
// public function turns into an empty string or false.
const ModuleTemplate* FindTemplate(int moduleId)
{
    for (const ModuleTemplate& entry : kTemplates)
        if (entry.id == moduleId)
            return &entry;
    return nullptr;
}
}

QString GetModuleDefaultFilePath(int moduleId, ModuleDefaultFileKind kind)
{
    const ModuleTemplate* entry = FindTemplate(moduleId);
    if (!entry)
        return QString();
    const QString folder = QString::fromUtf8(entry->folder);
    // Any kind other than Current falls through to the factory copy.
    if (kind == ModuleDefaultFileKind::Current)
        return SettingsFolders::AppDataFile(folder, QString::fromUtf8(entry->currentFile));
    return SettingsFolders::InstallSettingsFile(folder, QString::fromUtf8(entry->baseFile));
}

QString GetModuleDefaultRootName(int moduleId)
{
    const ModuleTemplate* entry = FindTemplate(moduleId);
    return entry ? QString::fromUtf8(entry->root) : QString();
}

bool CheckModuleDefaultFile(int moduleId)
{
    const QString path = GetModuleDefaultFilePath(moduleId, ModuleDefaultFileKind::Current);
    // An empty path means the module has no template row, so there is nothing to load.
    if (path.isEmpty())
        return false;
    Settings templateTree;
    // A file that fails to load, or loads under another root element, counts as no usable
    // template.
    if (!templateTree.LoadFromFile(path, GetModuleDefaultRootName(moduleId)))
        return false;
    // A template either names the window file it is taken from or holds the template itself, as
    // the factory copy does with an empty name.
    const Settings& loaded = templateTree;
    return !loaded["TemplateObjectNodePath"].ToString().isEmpty() || loaded.Exists(QStringLiteral("DefaultObject"));
}
