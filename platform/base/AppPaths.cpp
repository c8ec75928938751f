/*
 * Builds the program's folder paths from the environment at each call. The data folder is the XDG
 * data home, or ~/.local/share, joined with the product name. The fixed folders are named
 * subfolders beside the executable. The executable folder can be overridden under a mutex;
 * otherwise it comes from the Qt application, or from /proc/self/exe before one exists.
 */
#include "platform/base/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <mutex>

namespace AppPaths
{
namespace
{
std::mutex g_executableFolderLock;
QString g_executableFolder;

QString DataHome()
{
    // A relative XDG_DATA_HOME is ignored, so the fallback under the home folder is used.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString BesideExecutable(const char* name)
{
    return QDir(ExecutableFolder()).filePath(QString::fromLatin1(name));
}
}

QString AppDataFolder()
{
    const QString folder = AppDataFolderPath();
    EnsureFolder(folder);
    return folder;
}

QString AppDataFolderPath()
{
    return QDir(DataHome()).filePath(QString::fromUtf8(kProductName));
}

QString DocumentsFolder()
{
    // The user's folder list may name it relative, or empty as two quotes: neither is a folder
    // of the user's, and a path made from it would land in the working folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir::isAbsolutePath(documents) ? documents : QDir::homePath() + QStringLiteral("/Documents");
}

QString DocumentsOrHome()
{
    const QString documents = DocumentsFolder();
    // Falls back to the home folder when the documents path is missing or is not a folder.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString ExecutableFolder()
{
    {
        // The lock guards only the override; the fallbacks below read no shared state.
        std::lock_guard lock(g_executableFolderLock);
        if (!g_executableFolder.isEmpty())
            return g_executableFolder;
    }
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Drops the last path section, so a resolved "/opt/q/bin/app" gives "/opt/q/bin".
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

void SetExecutableFolder(const QString& folder)
{
    std::lock_guard lock(g_executableFolderLock);
    g_executableFolder = folder;
}

QString InstallSettingsName()
{
    return QStringLiteral("InstallSettings");
}

QString InstallSettingsFolder()
{
    return BesideExecutable("InstallSettings");
}

QString StyleFolder()
{
    return BesideExecutable("Style");
}

QString ConsumersFolder()
{
    return BesideExecutable("Consumers");
}

QString ProvidersFolder()
{
    return BesideExecutable("Providers");
}

bool EnsureFolder(const QString& folder)
{
    // An empty name fails before mkpath, which also returns true for a folder that already exists.
    return !folder.isEmpty() && QDir().mkpath(folder);
}
}
