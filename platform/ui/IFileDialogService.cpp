/*
 * Works out where a file dialog opens, and pairs a chosen save path with the filter that matches
 * it.
 */
#include "platform/ui/IFileDialogService.h"

#include "platform/base/AppPaths.h"
#include "platform/ui/FileFilter.h"

#include <QDir>
#include <QFileInfo>

QString FileDialogStartPath(const FileDialogRequest& request)
{
    const QFileInfo proposed(request.fileName);
    // An absolute path is kept when it is a folder or its parent folder exists.
    if (proposed.isAbsolute() && (proposed.isDir() || QFileInfo(proposed.path()).isDir()))
        return request.fileName;
    const QString folder = AppPaths::DocumentsOrHome();
    const QString name = proposed.isDir() ? QString() : proposed.fileName();
    // Otherwise only the file name survives: "sub/report.txt" opens as report.txt in the documents
    // or home folder. A folder or empty name opens that folder itself.
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

std::optional<FileDialogChoice> IFileDialogService::GetSaveFileNameAndFilter(const FileDialogRequest& request)
{
    const std::optional<QString> path = GetSaveFileName(request);
    if (!path)
        return std::nullopt;
    // A cancelled dialog yields no choice; otherwise the filter index comes from the chosen name
    // alone.
    return FileDialogChoice{*path, FileFilter::IndexOfMatch(request.filter, QFileInfo(*path).fileName())};
}
