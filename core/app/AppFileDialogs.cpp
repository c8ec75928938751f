/*
 * Runs the open and save dialogs for window and desktop files through the platform file-dialog
 * service and remembers, per profile key, the folder of the last file chosen. ShowSave and
 * ShowOpen hold the shared steps. They choose a start folder, send the request to the service and,
 * on OK, write the chosen file's folder back under the profile section. The four public Show
 * methods only bind a profile key and a default subfolder to those two.
 */
#include "core/app/AppFileDialogs.h"

#include "platform/base/AppPaths.h"
#include "platform/base/UserProfile.h"
#include "platform/ui/DialogServices.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <utility>

namespace
{
QString WithoutDot(const QString& extension)
{
    // ".q4s" becomes "q4s"; a value without a leading dot passes unchanged.
    return extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension;
}

QString ProfileKey(const QString& key)
{
    // "LastObjectPath" becomes "PathSettings/LastObjectPath", the group/key form of QSettings.
    return AppFileDialogs::kProfileSection + QLatin1Char('/') + key;
}
}

AppFileDialogs::AppFileDialogs(QString productName)
    : m_productName(std::move(productName))
{
}

QString AppFileDialogs::StartFolder(const QString& profileKey, const QString& defaultSubFolder) const
{
    const QString kept = KeptFolder(profileKey);
    // A kept folder that is gone falls back to the default one.
    if (!kept.isEmpty())
        return kept;
    const QString folder = DefaultFolder(defaultSubFolder);
    // Documents that cannot be made (a read-only or unmounted place) leave the home folder.
    return AppPaths::EnsureFolder(folder) ? folder : AppPaths::DocumentsOrHome();
}

QStringList AppFileDialogs::DesktopFolders() const
{
    QStringList folders;
    // The default folder comes first, so it leads the list when both exist.
    for (const QString& folder : {DefaultFolder(kDesktopsFolder), KeptFolder(kLastDesktopPath)})
    {
        // Empty for a folder that does not exist.
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        // Comparing canonical paths drops the kept folder when it is the default folder reached by
        // another spelling or a link.
        if (!canonical.isEmpty() && QFileInfo(canonical).isDir() && !folders.contains(canonical))
            folders << canonical;
    }
    return folders;
}

QString AppFileDialogs::DefaultFolder(const QString& subFolder) const
{
    // With documents at "/home/u/Documents", product "Q" and subfolder "Okna" this gives
    // "/home/u/Documents/Q/Okna".
    return QDir(AppPaths::DocumentsFolder()).filePath(m_productName + QLatin1Char('/') + subFolder);
}

QString AppFileDialogs::KeptFolder(const QString& profileKey)
{
    const QString kept = UserProfile::ForReading()->value(ProfileKey(profileKey)).toString();
    // A relative value or a folder that no longer exists yields empty, which StartFolder treats as
    // nothing kept.
    return QDir::isAbsolutePath(kept) && QFileInfo(kept).isDir() ? kept : QString();
}

void AppFileDialogs::KeepFolder(const QString& profileKey, const QString& path) const
{
    // When the profile cannot be opened for writing, nothing is kept and the dialog's result still
    // stands.
    if (const std::unique_ptr<QSettings> profile = UserProfile::ForWriting())
        profile->setValue(ProfileKey(profileKey), QFileInfo(path).absolutePath());
}

bool AppFileDialogs::ShowSave(const QString& profileKey, const QString& defaultSubFolder, const QString& filter,
                              const QString& defaultExtension, const QString& fileName, QString& path, bool& secondFilter)
{
    const QString folder = StartFolder(profileKey, defaultSubFolder);
    // With a file name the dialog gets a full path and starts with that name filled in; without
    // one it gets the folder alone.
    const FileDialogRequest request{QString(), fileName.isEmpty() ? folder : QDir(folder).filePath(fileName), filter,
                                    WithoutDot(defaultExtension)};
    const std::optional<FileDialogChoice> choice = DialogServices::FileDialog()->GetSaveFileNameAndFilter(request);
    if (!choice)
        return false;
    path = choice->path;
    // The service numbers filters from 1 here, so 2 is the second entry of the filter string.
    secondFilter = choice->filterIndex == 2;
    // The folder is kept only after OK; a cancel leaves the kept folder as it was.
    KeepFolder(profileKey, path);
    return true;
}

bool AppFileDialogs::ShowOpen(const QString& profileKey, const QString& defaultSubFolder, const QString& filter,
                              const QString& defaultExtension, QString& path)
{
    const FileDialogRequest request{QString(), StartFolder(profileKey, defaultSubFolder), filter, WithoutDot(defaultExtension)};
    const std::optional<QString> chosen = DialogServices::FileDialog()->GetOpenFileName(request);
    if (!chosen)
        return false;
    path = *chosen;
    KeepFolder(profileKey, path);
    return true;
}

bool AppFileDialogs::ShowSaveWindowFileDialog(const QString& filter, const QString& defaultExtension, const QString& fileName,
                                              QString& path, bool& secondFilter)
{
    return ShowSave(kLastObjectPath, kWindowsFolder, filter, defaultExtension, fileName, path, secondFilter);
}

bool AppFileDialogs::ShowOpenWindowFileDialog(const QString& filter, const QString& defaultExtension, QString& path)
{
    return ShowOpen(kLastObjectPath, kWindowsFolder, filter, defaultExtension, path);
}

bool AppFileDialogs::ShowSaveDesktopFileDialog(const QString& filter, const QString& defaultExtension, QString& path,
                                               bool& secondFilter)
{
    return ShowSave(kLastDesktopPath, kDesktopsFolder, filter, defaultExtension, QString(), path, secondFilter);
}

bool AppFileDialogs::ShowOpenDesktopFileDialog(QString& path)
{
    // Always the desktop-only filter and extension, whatever save used.
    return ShowOpen(kLastDesktopPath, kDesktopsFolder, kOpenDesktopFilter, kDesktopExtension, path);
}
