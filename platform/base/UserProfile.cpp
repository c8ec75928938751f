#include "platform/base/UserProfile.h"

#include "platform/base/AppPaths.h"
#include "platform/base/FileBackup.h"
#include "platform/base/Log.h"
#include "platform/base/UnreadFiles.h"

#include <atomic>

namespace
{
// Qt reads the file once for every profile object of the process while it stays unchanged, so
// only the first object learns that it could not be read whole.
std::atomic<bool> g_unread{false};

QString ProductName()
{
    return QString::fromUtf8(AppPaths::kProductName);
}

std::unique_ptr<QSettings> Open()
{
    return std::make_unique<QSettings>(QString::fromLatin1(UserProfile::kOrganization), ProductName());
}
}

std::unique_ptr<QSettings> UserProfile::ForReading()
{
    std::unique_ptr<QSettings> profile = Open();
    // Qt parses a section when it is first asked for: all of them, so that the status covers the file.
    profile->allKeys();
    const QSettings::Status status = profile->status();
    if (status == QSettings::NoError || g_unread.exchange(true))
        return profile;
    const QString why = status == QSettings::FormatError ? QStringLiteral("błąd formatu") : QStringLiteral("brak dostępu");
    Log::WriteWarning(QStringLiteral("Nie odczytano w całości profilu użytkownika %1 (%2); użyto tego, co dało się odczytać.")
                          .arg(profile->fileName(), why),
                      ProductName(), QStringLiteral("UserProfile::ForReading"), __LINE__);
    UnreadFiles::Report(profile->fileName(), QStringLiteral("użyto tego, co dało się z niego odczytać; plik zostaje bez zmian, "
                                                            "a gdy program zapisze w nim zmianę, zostanie zachowany jako "
                                                            "kopia z końcówką \".bak\""));
    return profile;
}

std::unique_ptr<QSettings> UserProfile::ForWriting()
{
    std::unique_ptr<QSettings> profile = ForReading();
    const bool unread = g_unread.load();
    if (!FileBackup::MayReplace(profile->fileName(), [unread](const QString&) { return !unread; }, ProductName(),
                                QStringLiteral("UserProfile::ForWriting")))
        return nullptr;
    g_unread.store(false);
    return profile;
}
