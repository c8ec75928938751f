/*
 * Finds the nearest existing ancestor of the folder and tests, in order, whether its file system
 * is read-only, whether it has free space, and whether the folder can be written. It returns the
 * first reason found as a message naming the folder, or empty.
 */
#include "platform/base/FolderWritability.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

QString FolderWritability::WhyNotWritable(const QString& folder)
{
    // A folder not made yet is written where its nearest existing parent is.
    QFileInfo existing(folder);
    // Walks up through absolutePath. The last test stops the walk at a path that is its own
    // parent. Example: for /data/new/sub where only /data exists, the tests run on /data.
    while (!existing.exists() && !existing.isRoot() && existing.absolutePath() != existing.absoluteFilePath())
        existing.setFile(existing.absolutePath());
    const QString shown = QDir::toNativeSeparators(folder);
    const QStorageInfo storage(existing.absoluteFilePath());
    // An invalid QStorageInfo skips both disk tests instead of reporting a reason.
    if (storage.isValid() && storage.isReadOnly())
        return QStringLiteral("system plików z katalogiem %1 jest tylko do odczytu").arg(shown);
    if (storage.isValid() && storage.bytesAvailable() == 0)
        return QStringLiteral("brak wolnego miejsca na dysku z katalogiem %1").arg(shown);
    if (existing.exists() && !existing.isWritable())
        return QStringLiteral("katalog %1 jest tylko do odczytu").arg(shown);
    return QString();
}
