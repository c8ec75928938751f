/*
 * Answers the three requests of IFileDialogService with Qt's own file dialog. All three run the
 * one dialog routine, Run, and differ only in open or save mode and in whether the chosen filter
 * is returned.
 */
#include "platform/ui/QtFileDialogService.h"

#include "platform/ui/FileFilter.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace
{
std::optional<FileDialogChoice> Run(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setAcceptMode(mode);
    // Opening needs an existing file; saving takes any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = FileFilter::ToQtFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.defaultExtension.isEmpty())
        dialog.setDefaultSuffix(request.defaultExtension);
    const QString start = FileDialogStartPath(request);
    // A folder opens the dialog inside it; any other start path is proposed as the file name.
    if (QFileInfo(start).isDir())
        dialog.setDirectory(start);
    else
        dialog.selectFile(start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The chosen filter's position counted from 1. When the dialog's answer is not among the
    // filters, or there are no filters, the position is 1.
    const qsizetype filter = filters.indexOf(dialog.selectedNameFilter());
    return FileDialogChoice{dialog.selectedFiles().constFirst(), filter < 0 ? 1 : static_cast<int>(filter) + 1};
}

std::optional<QString> PathOf(const std::optional<FileDialogChoice>& choice)
{
    return choice ? std::optional<QString>(choice->path) : std::nullopt;
}
}

std::optional<QString> QtFileDialogService::GetOpenFileName(const FileDialogRequest& request)
{
    return PathOf(Run(request, QFileDialog::AcceptOpen));
}

std::optional<QString> QtFileDialogService::GetSaveFileName(const FileDialogRequest& request)
{
    return PathOf(Run(request, QFileDialog::AcceptSave));
}

std::optional<FileDialogChoice> QtFileDialogService::GetSaveFileNameAndFilter(const FileDialogRequest& request)
{
    return Run(request, QFileDialog::AcceptSave);
}
