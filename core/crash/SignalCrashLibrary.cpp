/*
 * Adapts CrashSignalHandler to the crash library interface and records each failure's text for
 * GetLastErrorMessage under a mutex. Install publishes the report header and empty folder and log
 * paths, then installs the signal handlers. ConfigureReports, which fails until Install has run,
 * publishes the folder and log file, deletes leftover partial files and keeps only the newest
 * reports. InstallToThread only gives the calling thread its signal stack, because the handlers
 * are process-wide.
 */
#include "core/crash/SignalCrashLibrary.h"

#include "core/crash/CrashSignalHandler.h"
#include "platform/base/FolderNames.h"
#include "platform/base/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace
{
// Each field gets its own header line, so control characters such as newlines and tabs become
// spaces: "a\nb" gives "a b".
QString OneLine(const QString& value)
{
    QString line = value;
    for (QChar& character : line)
        if (character.category() == QChar::Other_Control)
            character = QLatin1Char(' ');
    return line;
}
}

std::optional<AppVersionNumber> SignalCrashLibrary::GetVersion() const
{
    return Version();
}

bool SignalCrashLibrary::Install(const CrashInstallInfo& info)
{
    if (CrashSignalHandler::IsInstalled())
        return Fail(QStringLiteral("Raportowanie awarii jest już zainstalowane."));
    // A header that is too long is refused before any handler is installed.
    if (!CrashSignalHandler::SetHeader(BuildReportHeader(info)))
        return Fail(QStringLiteral("Opis raportu jest zbyt długi."));
    // No folder until ConfigureReports: a crash before it reports on the standard error output.
    CrashSignalHandler::SetReportsFolder(QByteArray());
    // Empty texts always fit, and a zero folder length makes the handler write to standard error.
    CrashSignalHandler::SetLogFile(QByteArray());
    QString error;
    if (!CrashSignalHandler::Install(error))
        return Fail(error);
    return true;
}

bool SignalCrashLibrary::Uninstall()
{
    if (!CrashSignalHandler::IsInstalled())
        return Fail(QStringLiteral("Raportowanie awarii nie jest zainstalowane."));
    CrashSignalHandler::Uninstall();
    return true;
}

bool SignalCrashLibrary::InstallToThread(unsigned flags)
{
    if (!CrashSignalHandler::IsInstalled())
        return Fail(QStringLiteral("Raportowanie awarii nie jest zainstalowane."));
    if (!CrashSignalHandler::InstallAltStack())
        return Fail(QStringLiteral("Nie można przygotować stosu obsługi sygnałów wątku."));
    return true;
}

// Always succeeds, installed or not; a thread without a stack is left as it was.
bool SignalCrashLibrary::UninstallFromThread()
{
    CrashSignalHandler::RemoveAltStack();
    return true;
}

// The folder must already exist; it is not created.
bool SignalCrashLibrary::ConfigureReports(const QString& folder, int keptReports)
{
    if (!CrashSignalHandler::IsInstalled())
        return Fail(QStringLiteral("Raportowanie awarii nie jest zainstalowane."));
    const QFileInfo folderInfo(folder);
    if (folder.isEmpty() || !folderInfo.isDir())
        return Fail(QStringLiteral("Folder raportów \"%1\" nie istnieje.").arg(folder));
    const QString absoluteFolder = folderInfo.absoluteFilePath();
    // The log is opened in the same folder at start-up, possibly after the reporter.
    const QString logFile = Log::IsOpen() ? Log::LogFilePath() : QDir(absoluteFolder).filePath(Log::LogFileName());
    // If the folder is refused the log path is not tried. If only the log path is too long, the
    // new folder stays published together with the old log path.
    if (!CrashSignalHandler::SetReportsFolder(QFile::encodeName(absoluteFolder))
        || !CrashSignalHandler::SetLogFile(QFile::encodeName(logFile)))
        return Fail(QStringLiteral("Ścieżka folderu raportów \"%1\" jest zbyt długa.").arg(folder));

    QDir dir(absoluteFolder);
    // Partial files are what remains of crashes whose report was never renamed.
    const QStringList partial = FolderNames::Matching(dir, QString::fromLatin1(CrashSignalHandler::kReportPrefix),
                                                      QString::fromLatin1(CrashSignalHandler::kPartialSuffix), QDir::Files);
    for (const QString& name : partial)
        dir.remove(name);
    const QStringList reports = ReportFiles(absoluteFolder);
    // The list is newest first, so the newest keptReports stay. With 5 reports and keptReports 3,
    // the two oldest are removed; a negative count removes all of them.
    for (qsizetype i = qMax(keptReports, 0); i < reports.size(); ++i)
        dir.remove(reports[i]);
    return true;
}

QString SignalCrashLibrary::GetLastErrorMessage() const
{
    std::lock_guard lock(m_errorMutex);
    return m_lastError;
}

// Five "Label: value" lines in UTF-8, published as they are at the top of every report.
QByteArray SignalCrashLibrary::BuildReportHeader(const CrashInstallInfo& info)
{
    QString header = QStringLiteral("Raport błędu: %1\n").arg(OneLine(info.emailSubject));
    header += QStringLiteral("Program: %1\n").arg(OneLine(info.applicationName));
    header += QStringLiteral("Wersja: %1\n").arg(OneLine(info.applicationVersion));
    header += QStringLiteral("Użytkownik: %1\n").arg(OneLine(info.user));
    header += QStringLiteral("Kod: %1\n").arg(OneLine(info.code));
    return header.toUtf8();
}

QStringList SignalCrashLibrary::ReportFiles(const QString& folder)
{
    // The names hold the UTC time of the crash, so they sort by it.
    QStringList names = FolderNames::Matching(QDir(folder), QString::fromLatin1(CrashSignalHandler::kReportPrefix),
                                              QString::fromLatin1(CrashSignalHandler::kReportSuffix), QDir::Files, QDir::Name);
    // Newest first, as ConfigureReports expects when it removes the oldest.
    std::reverse(names.begin(), names.end());
    return names;
}

// Always returns false, so callers can return its result directly.
bool SignalCrashLibrary::Fail(const QString& text)
{
    std::lock_guard lock(m_errorMutex);
    m_lastError = text;
    return false;
}
