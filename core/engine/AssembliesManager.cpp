/*
 * Loads the plug-in shared libraries found in a folder beside the executable and keeps each one's
 * path with its dlopen handle. Calls go in order: FindLibraries lists the files, LoadAssemblies
 * opens them, and Resolve keeps only the libraries that pass the interface version check and
 * export the named function. Each rejected library is logged and closed. The destructor closes the
 * ones still held. The class also keeps alive the settings managers it makes for the plug-ins.
 */
#include "core/engine/AssembliesManager.h"

#include "platform/base/AppPaths.h"
#include "platform/base/FolderNames.h"
#include "platform/base/Log.h"
#include "platform/modules/PluginApi.h"
#include "platform/settings/SettingsManager.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>
#include <algorithm>
#include <utility>

namespace
{
QString ModuleName()
{
    return QString::fromUtf8(AppPaths::kProductName);
}

// dlerror returns the last loader error and clears it, so each error is read once; when there is
// none, a fixed text is used.
QString LastLoaderError()
{
    const char* error = dlerror();
    return error ? QString::fromLocal8Bit(error) : QStringLiteral("nieznany błąd");
}
}

AssembliesManager::AssembliesManager(QString folderName)
    : m_folderName(std::move(folderName))
{
}

// Closes only the libraries still listed; those dropped by LoadAssemblies or Resolve were closed
// already.
AssembliesManager::~AssembliesManager()
{
    for (const Library& library : m_libraries)
        Free(library);
}

QString AssembliesManager::GetFolderPath() const
{
    return QDir(AppPaths::ExecutableFolder()).filePath(m_folderName);
}

// Files are sorted by name, so plug-ins always load in the same order; the empty prefix matches
// any name with the plug-in suffix.
QStringList AssembliesManager::FindLibraries() const
{
    const QDir folder(GetFolderPath());
    QStringList paths;
    const QStringList names =
        FolderNames::Matching(folder, u"", QString::fromLatin1(kPluginLibrarySuffix), QDir::Files, QDir::Name);
    for (const QString& name : names)
        paths.append(folder.filePath(name));
    return paths;
}

// Goes on past failures and returns false if any file failed to load. A duplicate is skipped but
// does not count as a failure.
bool AssembliesManager::LoadAssemblies(const QStringList& paths)
{
    bool allLoaded = true;
    for (const QString& path : paths)
    {
        // RTLD_LOCAL: the plug-ins' own symbols stay apart, so two plug-ins never mix theirs.
        void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
        {
            WriteSkipped("AssembliesManager::LoadAssemblies", path,
                         QStringLiteral("nie można jej wczytać: %1").arg(LastLoaderError()));
            allLoaded = false;
            continue;
        }
        // A second name of a library already loaded (a link) would give its object twice.
        const auto same = std::find_if(m_libraries.begin(), m_libraries.end(),
                                       [handle](const Library& library) { return library.handle == handle; });
        // dlopen of a library already open returns the same handle with its reference count
        // raised, so Free drops only that extra reference.
        if (same != m_libraries.end())
        {
            WriteSkipped("AssembliesManager::LoadAssemblies", path,
                         QStringLiteral("to ta sama biblioteka co \"%1\"").arg(same->path));
            Free({path, handle});
            continue;
        }
        m_libraries.push_back({path, handle});
    }
    return allLoaded;
}

// Each call makes a new manager, even for a name already used. The shared pointer kept here keeps
// it alive at least as long as this object.
std::shared_ptr<ISettingsManager> AssembliesManager::AddSettingsManager(const QString& name)
{
    auto settingsManager = std::make_shared<SettingsManager>(name);
    m_settingsManagers.push_back(settingsManager);
    return settingsManager;
}

void* AssembliesManager::ResolveExport(const Library& library, const char* exportName, QString& reason) const
{
    // Clears any earlier loader error, so a later dlerror reports only this lookup.
    dlerror();
    const auto version = reinterpret_cast<GetPluginApiVersionFunction>(dlsym(library.handle, kPluginApiVersionExport));
    if (!version)
    {
        reason = QStringLiteral("brak funkcji \"%1\"").arg(QString::fromLatin1(kPluginApiVersionExport));
        return nullptr;
    }
    // The version is checked before the export is looked up, so no function of a library built for
    // another interface is ever reached.
    if (const int pluginVersion = version(); pluginVersion != kPluginApiVersion)
    {
        reason = QStringLiteral("wersja interfejsu %1 zamiast %2").arg(pluginVersion).arg(kPluginApiVersion);
        return nullptr;
    }
    void* symbol = dlsym(library.handle, exportName);
    if (!symbol)
        reason = QStringLiteral("brak funkcji \"%1\"").arg(QString::fromLatin1(exportName));
    return symbol;
}

// accept may reject a library and give its reason. A library without the export, or one that
// accept rejects, is logged and closed. The kept list preserves the load order, so each library is
// either kept or freed exactly once.
void AssembliesManager::Resolve(const char* exportName, const char* where,
                                const std::function<bool(const Library& library, void* symbol, QString& reason)>& accept)
{
    std::vector<Library> kept;
    for (const Library& library : m_libraries)
    {
        QString reason;
        void* symbol = ResolveExport(library, exportName, reason);
        if (symbol && accept(library, symbol, reason))
        {
            kept.push_back(library);
            continue;
        }
        WriteSkipped(where, library.path, reason);
        Free(library);
    }
    m_libraries = std::move(kept);
}

// __LINE__ is the line inside this method, so where names the caller.
void AssembliesManager::WriteSkipped(const char* where, const QString& path, const QString& reason)
{
    Log::WriteWarning(QStringLiteral("Pominięto bibliotekę \"%1\": %2.").arg(path, reason), ModuleName(),
                      QString::fromLatin1(where), __LINE__);
}

// A failed dlclose is only logged; the caller drops the handle either way.
void AssembliesManager::Free(const Library& library)
{
    if (dlclose(library.handle) != 0)
        Log::WriteWarning(QStringLiteral("Nie zwolniono biblioteki \"%1\": %2.").arg(library.path, LastLoaderError()),
                          ModuleName(), QStringLiteral("AssembliesManager::Free"), __LINE__);
}
