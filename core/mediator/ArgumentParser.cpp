/*
 * Reads the program's single command-line argument in three stages. ParseOptions spots the
 * extended option, OpenCommandLineFile tries the argument as a desktop, and
 * OpenCommandLineWindowFile later opens it as a module window file unless the desktop opened.
 * m_desktopOpened carries the first result to the last stage, so the stages run in that order on
 * one parser. Every stage returns true; failures go to the log and, for desktops, to the
 * unread-files report.
 */
#include "core/mediator/ArgumentParser.h"

#include "core/mediator/AppMediator.h"
#include "platform/base/Log.h"
#include "platform/base/UnreadFiles.h"

#include <QFileInfo>

bool ArgumentParser::ParseOptions(const QStringList& arguments, bool& extendedMode)
{
    // Any other count or text leaves extendedMode as the caller set it. For example, the two
    // arguments "--extended" and "x" do not set it.
    if (arguments.size() == 1 && arguments.front() == kExtendedOption)
        extendedMode = true;
    return true;
}

bool ArgumentParser::OpenCommandLineFile(const QStringList& arguments, AppMediator& mediator)
{
    // The option is no file: trying to open it would only log a failure.
    if (arguments.size() != 1 || arguments.front() == kExtendedOption)
        return true;
    // Records whether the file opened, so the window stage does not try the same file again.
    m_desktopOpened = mediator.OpenFileByExtension(arguments.front(), true);
    return true;
}

bool ArgumentParser::OpenCommandLineWindowFile(const QStringList& arguments, AppMediator& mediator,
                                               bool lastSessionOpened)
{
    // A window opens in a panel, and the panels come with the session.
    if (arguments.size() != 1 || arguments.front() == kExtendedOption || m_desktopOpened)
        return true;
    const QString& path = arguments.front();
    // A desktop that did not open is no window file: no module would claim it.
    if (QFileInfo(path).fileName().endsWith(AppMediator::kDesktopExtension))
    {
        // exists picks the reason text. A file that is present but did not open is reported as
        // unreadable and left unchanged; a missing one is reported as absent.
        const bool exists = QFileInfo::exists(path);
        const QString why = exists ? QStringLiteral("nie można go odczytać") : QStringLiteral("nie ma go");
        // lastSessionOpened chooses which fallback both messages report.
        const QString instead = lastSessionOpened ? QStringLiteral("zamiast niego otwarto ostatnią sesję")
                                                  : QStringLiteral("program zaczął od pustego ekranu");
        Log::WriteWarning(QStringLiteral("Nie otwarto pulpitu \"%1\" podanego w wierszu poleceń: %2; %3.").arg(path, why, instead),
                          QStringLiteral("Quorvanta 4"), QStringLiteral("ArgumentParser::OpenCommandLineWindowFile"),
                          __LINE__);
        UnreadFiles::Report(path, QStringLiteral("pulpitu z wiersza poleceń nie otwarto (%1); %2%3")
                                      .arg(why, instead, exists ? QStringLiteral("; plik zostaje bez zmian") : QString()));
        return true;
    }
    // Anything else goes to the mediator as a window file. A failure is only logged, and the
    // result stays true.
    if (!mediator.OpenFileByExtension(path, false))
        Log::WriteWarning(QStringLiteral("Nie otwarto pliku \"%1\" podanego w wierszu poleceń.").arg(arguments.front()),
                          QStringLiteral("Quorvanta 4"), QStringLiteral("ArgumentParser::OpenCommandLineWindowFile"),
                          __LINE__);
    return true;
}
