/*
 * Repairs the default window templates of the modules in kRepairOrder. When a module's current
 * template exists but fails CheckModuleDefaultFile, the factory (base) copy is read, the old file
 * is backed up, and the factory copy is written over it atomically. Each repair or failure is
 * logged, and a repair is also reported as an unread file. Update ignores the results, so one
 * failed module does not stop the others.
 */
#include "core/settings/ActualizeWndsTemplates.h"

#include "core/settings/ModuleDefaultFiles.h"
#include "platform/base/AppPaths.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/FileBackup.h"
#include "platform/base/Log.h"
#include "platform/base/UnreadFiles.h"

#include <QFile>
#include <QFileInfo>

namespace
{
// Every warning is logged under RepairModuleTemplate's name, with the line number of the call.
void Report(const QString& text, int line)
{
    Log::WriteWarning(text, QString::fromUtf8(AppPaths::kProductName),
                      QStringLiteral("ActualizeWndsTemplates::RepairModuleTemplate"), line);
}
}

void ActualizeWndsTemplates::Update()
{
    for (int moduleId : kRepairOrder)
        RepairModuleTemplate(moduleId);
}

bool ActualizeWndsTemplates::RepairModuleTemplate(int moduleId)
{
    const QString currentPath = GetModuleDefaultFilePath(moduleId, ModuleDefaultFileKind::Current);
    // A module with no path, no file or a valid file needs nothing, and this counts as success.
    if (currentPath.isEmpty() || !QFileInfo::exists(currentPath) || CheckModuleDefaultFile(moduleId))
        return true;

    const QString basePath = GetModuleDefaultFilePath(moduleId, ModuleDefaultFileKind::Base);
    QFile base(basePath);
    if (!base.open(QIODevice::ReadOnly))
    {
        Report(QStringLiteral("Szablon %1 jest niepoprawny, a jego kopii fabrycznej %2 nie można odczytać.")
                   .arg(currentPath, basePath),
               __LINE__);
        return false;
    }
    const QByteArray content = base.readAll();

    QString backupPath;
    // Without a backup the invalid template is left in place.
    if (!FileBackup::KeepCopy(currentPath, backupPath))
        return false;
    QString reason;
    // The backup already exists at this point, so a failed write leaves both the old template and
    // its copy.
    if (!AtomicFile::Write(currentPath, content, &reason))
    {
        Report(QStringLiteral("Nie można zastąpić szablonu %1: %2").arg(currentPath, reason), __LINE__);
        return false;
    }
    Report(QStringLiteral("Niepoprawny szablon %1 zastąpiono kopią fabryczną; poprzedni zachowano jako %2.")
               .arg(currentPath, backupPath),
           __LINE__);
    UnreadFiles::Report(currentPath, QStringLiteral("szablon zastąpiono kopią fabryczną; poprzedni zachowano jako %1")
                                         .arg(UnreadFiles::Quoted(backupPath)));
    return true;
}
