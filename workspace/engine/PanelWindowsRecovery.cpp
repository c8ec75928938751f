/*
 * Rebuilds a screen from its panel folder when its list cannot be read, and names the screens a
 * desktop's folder still holds. RestoreFromFolder takes each subfolder as a module name, asks that
 * module to open each file there with its extension, and passes every file that fails to
 * KeepUnopenedWindowFile. That function copies the file aside, or renames it when it cannot be
 * read, and reports it. PanelNames scans the same kind of folder for panel files and window
 * folders.
 */
#include "workspace/engine/PanelWindowsRecovery.h"

#include "platform/base/AppPaths.h"
#include "platform/base/FileBackup.h"
#include "platform/base/Log.h"
#include "platform/base/UnreadFiles.h"
#include "platform/modules/IGenericModule.h"
#include "workspace/engine/IDesktopModules.h"
#include "workspace/engine/PanelFolder.h"
#include "workspace/engine/SafeFileName.h"

#include <QDir>
#include <QFileInfo>

namespace
{
// Plain, visible entries only: a link could lead out of the panel folder, and hidden ones are
// the saves' own.
QFileInfoList PlainEntries(const QString& folder, QDir::Filters kind)
{
    QFileInfoList entries;
    // Sorted by name, so windows open in a stable order. Hidden entries are not asked for, and dot
    // entries are excluded.
    for (const QFileInfo& entry : QDir(folder).entryInfoList(kind | QDir::NoDotAndDotDot, QDir::Name))
        if (!entry.isSymLink())
            entries << entry;
    return entries;
}
}

int PanelWindowsRecovery::RestoreFromFolder(QWidget* view, const QString& panelPath, IDesktopModules& modules)
{
    const QString panelFolder = PanelFolder::Of(panelPath);
    // A panel path with no folder gives nowhere to search, so nothing opens.
    if (panelFolder.isEmpty())
        return 0;
    int opened = 0;
    for (const QFileInfo& moduleFolder : PlainEntries(panelFolder, QDir::Dirs))
    {
        // A folder whose name no module answers to is passed over with all its files.
        IGenericModule* module = modules.GetModuleByName(moduleFolder.fileName());
        if (!module)
            continue;
        for (const QFileInfo& file : PlainEntries(moduleFolder.filePath(), QDir::Files))
        {
            if (!file.fileName().endsWith(module->GetFileExtension()))
                continue;
            if (module->OpenWindowFromFile(view, file.filePath(), true))
                ++opened;
            else
                KeepUnopenedWindowFile(file.filePath());
        }
    }
    return opened;
}

void PanelWindowsRecovery::KeepUnopenedWindowFile(const QString& windowFile)
{
    const QFileInfo file(windowFile);
    // Only a plain file is kept aside; a file already gone, a folder or a link is left as it is.
    if (!file.isFile() || file.isSymLink())
        return;
    QString backup;
    // A file the user may not read cannot be copied; renamed, it is kept all the same, where
    // the save, which writes only the windows open, would otherwise drop it.
    const bool kept =
        file.isReadable() ? FileBackup::KeepCopy(windowFile, backup) : FileBackup::MoveAside(windowFile, backup);
    // When neither copy nor rename worked, the file is still reported as not read, but no log line
    // is written.
    if (!kept)
    {
        UnreadFiles::Report(windowFile, QStringLiteral("okna nie otwarto, a kopii pliku nie udało się zachować"));
        return;
    }
    Log::WriteWarning(QStringLiteral("Nie otwarto okna z pliku %1; plik zachowano jako \"%2\".").arg(windowFile, backup),
                      QString::fromLatin1(AppPaths::kProductName), QStringLiteral("PanelFrame::RestorePanel"), __LINE__);
    UnreadFiles::Report(windowFile, QStringLiteral("okna nie otwarto; plik zachowano jako %1").arg(UnreadFiles::Quoted(backup)));
}

QStringList PanelWindowsRecovery::PanelNames(const QString& panelFolder, const QString& panelExtension)
{
    QStringList names;
    for (const QFileInfo& entry : PlainEntries(panelFolder, QDir::Files | QDir::Dirs))
    {
        QString name = entry.fileName();
        // With an extension of ".pnl", "Main.pnl" gives "Main". A window folder "Main" gives the
        // same name, and the contains check keeps it once.
        if (entry.isFile() && name.endsWith(panelExtension))
            name.chop(panelExtension.size());
        else if (!entry.isDir() || !PanelFolder::IsWindowsFolder(entry.filePath(), panelExtension))
            continue;
        // Names that are no safe stem are dropped, so a later restore by name cannot leave the
        // folder.
        if (SafeFileName::IsSafeStem(name) && !names.contains(name))
            names << name;
    }
    names.sort();
    return names;
}
