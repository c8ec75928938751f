/*
 * Runs the application's life from start to exit. The constructor sets up the mediator, logging,
 * crash reporting and command handlers. InitInstance either hands the command-line file to an
 * instance already running and stops, or runs StartUp: icon, styles, translations, plug-ins,
 * command line, main frame and session, then one message about start-up problems. ExitInstance and
 * the destructor tear down through DestroyMainFrame and ExitCleanup, which runs once. m_started,
 * m_pluginsLoaded and m_cleanedUp decide which shutdown steps apply; g_handOver holds the
 * registered hand-over id and marks while a handed-over file opens.
 */
#include "core/app/Quorvanta4App.h"

#include "core/about/AboutDlg.h"
#include "core/about/AboutDlgData.h"
#include "core/app/AppCommandIds.h"
#include "core/app/ApplicationStylesIO.h"
#include "core/app/HandOverChannel.h"
#include "core/app/HandOverMessage.h"
#include "core/app/ThemeExporter.h"
#include "core/crash/CrashHandlerBase.h"
#include "core/help/IUpdatesHandler.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/QuickAddInstrumentDlg.h"
#include "core/mediator/ArgumentParser.h"
#include "core/mediator/ICloudModule.h"
#include "core/mediator/IMainFrame.h"
#include "platform/base/AppPaths.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/FolderWritability.h"
#include "platform/base/Log.h"
#include "platform/base/LogBuffer.h"
#include "platform/base/UnreadFiles.h"
#include "platform/modules/PluginBase.h"
#include "platform/ui/DialogServices.h"
#include "platform/ui/Images.h"
#include "platform/ui/MessageBoxFlags.h"
#include "platform/ui/QtPolishTranslations.h"
#include "platform/ui/RegisteredMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>

#include <clocale>
#include <utility>

namespace
{
// The hand-over message of this install and whether a handed-over file is being opened.
struct HandOverRecord
{
    // Zero means nothing registered; HandleRunAssocFileCopyData turns down id 0.
    std::uint32_t messageId = 0;
    // True only for the duration of HandleRunAssocFileCopyData, which IsHandOverInProgress
    // reports.
    bool inProgress = false;
};

HandOverRecord g_handOver;

QString ProductName()
{
    return QString::fromUtf8(AppPaths::kProductName);
}

void WriteAppInfo(const QString& text, const char* where, int line)
{
    Log::WriteInfo(text, ProductName(), QString::fromLatin1(where), line);
}

// The kinds of file the program writes into its data folder: its own ".q4…" files (sessions,
// screens, styles, module settings), settings, window states, INI files, logs and keys.
bool IsProgramFileName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // This turns down a name with no dot (-1) and one whose only dot is first, so ".q4s" is not
    // counted.
    if (dot < 1)
        return false;
    const QStringView extension = QStringView(name).mid(dot + 1);
    static const QStringList kOtherExtensions = {QStringLiteral("xml"), QStringLiteral("state"), QStringLiteral("ini"),
                                                 QStringLiteral("txt"), QStringLiteral("key")};
    // "q4" needs at least one more letter, so "a.q4" fails and "a.q4s" passes. Case is ignored, so
    // "A.INI" counts too.
    return (extension.size() > 2 && extension.startsWith(u"q4", Qt::CaseInsensitive))
        || kOtherExtensions.contains(extension, Qt::CaseInsensitive);
}

// The start stops without a word to the user; the log tells why.
bool StartStopped(const QString& reason, int line)
{
    // Always false, so StartUp can return the call directly.
    Log::WriteError(QStringLiteral("Start programu przerwany: %1").arg(reason), ProductName(),
                    QStringLiteral("Quorvanta4App::InitInstance"), line);
    return false;
}
}

Quorvanta4App::Quorvanta4App(Quorvanta4AppSetup setup, QStringList arguments)
    : m_version(AppVersionNumber::Current())
    , m_styles(std::move(setup.styles))
    , m_fileDialogs(ProductName())
    , m_arguments(std::move(arguments))
{
    // Created first because the factory it holds gives the update and crash handlers below.
    m_mediator = AppMediator::Create(std::move(setup.mediator));
    m_mediator->SetApplicationObject(this);

    const QString dataFolder = AppPaths::AppDataFolder();
    // The level files show one run; those of an instance that runs already stay its own, and so
    // do the temporary files of its saves.
    if (!m_runningDetector.IsAppAlreadyRunning())
    {
        Log::DeleteLevelFiles(dataFolder);
        // IsProgramFileName limits the removal of interrupted writes to the program's own kinds of
        // file.
        AtomicFile::RemoveInterruptedWrites(dataFolder, IsProgramFileName);
    }
    // Installed with empty user data; a later call with user data uninstalls this handler and
    // installs a new one.
    SetupCrashReporting(QString(), QString());
    m_updateHandler = m_mediator->GetFactory()->CreateUpdateHandler();
    // The log is opened only after the old level files are deleted, so the new run's file is not
    // removed.
    Log::Init(QDir(dataFolder).filePath(Log::LogFileName()));
    // A write may fail on any thread; the user is told on the main thread.
    Log::SetLogFileLostHandler([this](const QString& path) {
        // path is captured by value because the call runs later in the event loop.
        QMetaObject::invokeMethod(&m_logNotices, [this, path] { TellLogFileLost(path); }, Qt::QueuedConnection);
    });
    LogBuffer::Init(QDir(dataFolder).filePath(LogBuffer::FileName()));
    Log::WriteInfo(QStringLiteral("START QUORVANTA"), ProductName(), QStringLiteral("Quorvanta4App::Quorvanta4App"), kStartLogCode);

    OnCommand(ID_EXPORT_THEME, [this] { OnExportTheme(); });
    // The export works only in extended mode; elsewhere its control stays greyed out.
    OnUpdate(ID_EXPORT_THEME, [this](CmdUI& cmdUI) { cmdUI.Enable(IsExtendedMode()); });
    OnCommand(ID_SAVE_ADDITIONAL_LOG_BUFFER, [this] { OnSaveAdditionalLogBuffer(); });
    OnCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
}

Quorvanta4App::~Quorvanta4App()
{
    // The crash handler goes first, then the frame. ExitCleanup returns at once if ExitInstance
    // already ran it.
    if (m_crashReportHandler)
        m_crashReportHandler->UninstallHandler();
    m_crashReportHandler.reset();
    DestroyMainFrame();
    ExitCleanup();
}

void Quorvanta4App::SetupCrashReporting(const QString& user, const QString& code)
{
    // Uninstalling the old handler first keeps just one installed.
    if (m_crashReportHandler)
        m_crashReportHandler->UninstallHandler();
    m_crashReportHandler = m_mediator->GetFactory()->CreateCrashReportHandler();
    // The factory may give no handler; the program then runs without crash reporting and says
    // nothing.
    if (!m_crashReportHandler)
        return;
    m_crashReportHandler->SetUserData(user, code);
    // The handler logs why it could not be installed.
    m_crashReportHandler->InstallHandler(m_version.ToString());
}

bool Quorvanta4App::InitInstance()
{
    // The name comes from the executable's path, so only starts of the same executable share the
    // message.
    const QString messageName = BuildRunAssocFileMessageName(QCoreApplication::applicationFilePath());
    g_handOver.messageId = RegisteredMessages::Register(messageName);
    if (m_runningDetector.IsAppAlreadyRunning())
    {
        // The result of the send is not looked at; this start ends either way.
        SendFileToRunningInstance();
        return false;
    }
    if (StartUp())
    {
        m_started = true;
        return true;
    }
    // Plug-ins are stopped only when StartUp got past the point that set m_pluginsLoaded.
    if (m_pluginsLoaded)
        StopPluginsAfterFailedStart();
    return false;
}

void Quorvanta4App::TellProblemsAtStart(const QStringList& unreadLines, const QStringList& leftOut,
                                        const QString& whyNotWritable)
{
    QStringList parts;
    if (!unreadLines.isEmpty())
        parts << QStringLiteral("Przy uruchomieniu programu nie udało się w całości odczytać tych plików; przy każdym "
                                "napisano, co program zrobił zamiast tego:\n%1")
                     .arg(unreadLines.join(QLatin1Char('\n')));
    // Each left-out line becomes a part of its own, separated by a blank line.
    parts << leftOut;
    if (!whyNotWritable.isEmpty())
        parts << QStringLiteral("Program nie może zapisywać w swoim katalogu danych: %1.\nDopóki tak jest, nie zostanie "
                                "zachowane nic z tej sesji: ustawienia, style, alerty i ich historia ani okna, które "
                                "miałyby wrócić przy następnym uruchomieniu; dziennik programu trafia na standardowe "
                                "wyjście błędów.")
                     .arg(whyNotWritable);
    // With nothing to tell, no message is shown.
    if (parts.isEmpty())
        return;
    const QString text = parts.join(QStringLiteral("\n\n"));
    // Once the loop runs: the window and its screens are on view then.
    QTimer::singleShot(0, m_mainFrame->GetWindow(), [text] {
        if (AppMediator* mediator = AppMediator::Instance())
            mediator->ShowMessageBox(QString(), text, MB_OK | MB_ICONWARNING);
    });
}

bool Quorvanta4App::StartUp()
{
    // What cannot be read while the program starts is told once, together, when the window shows.
    UnreadFiles::Scope unread;
    LoadAppIcon();
    // Font conversion is switched on before the styles are loaded.
    if (m_styles)
        m_styles->EnableFontConversion(true);
    LoadApplicationStyles();
    // On failure Install fills reason, and the start goes on with English Qt dialogs.
    if (QString reason; !QtPolishTranslations::Install(&reason))
        Log::WriteWarning(QStringLiteral("Okna standardowe będą po angielsku: nie wczytano polskich tekstów Qt (%1).").arg(reason),
                          ProductName(), QStringLiteral("Quorvanta4App::InitInstance"), __LINE__);
    // Takes string collation from the user's environment, for the C library's locale-aware
    // comparisons.
    std::setlocale(LC_COLLATE, "");

    // From here plug-ins may be loaded, and a stop ends what was loaded.
    m_pluginsLoaded = true;
    // A failed Init returns without a log line of its own, and InitInstance then stops the
    // plug-ins.
    if (!m_mediator->Init())
        return false;

    const std::shared_ptr<Quorvanta4FactoryBase> factory = m_mediator->GetFactory();
    const std::shared_ptr<ArgumentParser> parser = factory->CreateArgumentParser();
    // ParseOptions also sets m_extendedMode, which the theme-export command and the style step
    // below read.
    if (!parser || !parser->ParseOptions(m_arguments, m_extendedMode))
        return StartStopped(QStringLiteral("nie odczytano wiersza poleceń."), __LINE__);
    if (m_styles)
    {
        if (!m_styles->LoadApplicationThemes())
            return StartStopped(QStringLiteral("nie wczytano motywów aplikacji."), __LINE__);
        if (!m_extendedMode)
            m_styles->MakeAllRelatedStylesAsOwn();
    }
    else
        WriteAppInfo(QStringLiteral("Program działa bez stylów i motywów: okna mają wygląd domyślny."), "Quorvanta4App::InitInstance",
                     __LINE__);

    // reset takes ownership of the frame the factory returns.
    m_mainFrame.reset(factory->CreatePulpitFrame());
    if (!m_mainFrame)
        return StartStopped(QStringLiteral("nie utworzono okna głównego."), __LINE__);
    // The mediator knows the frame before LoadFrame runs.
    m_mediator->SetMainFrame(m_mainFrame.get());
    if (!m_mainFrame->LoadFrame())
        return StartStopped(QStringLiteral("nie utworzono okna głównego."), __LINE__);
    m_mainFrame->ShowFrame();

    // Files handed over by later starts are taken once the frame shows.
    m_handOver = std::make_unique<HandOverChannel>(BuildRunAssocFileMessageName(QCoreApplication::applicationFilePath()),
                                                   g_handOver.messageId);
    m_handOver->Listen([this](std::uint32_t messageId, const QByteArray& pathBytes) {
        return HandleRunAssocFileCopyData(messageId, pathBytes);
    });

    // The command-line file opens before the session; the window file opens after it and is told
    // whether a session was opened.
    if (!parser->OpenCommandLineFile(m_arguments, *m_mediator))
        return StartStopped(QStringLiteral("nie otwarto pliku z wiersza poleceń."), __LINE__);
    const bool sessionOpened = m_mainFrame->StartSession();
    parser->OpenCommandLineWindowFile(m_arguments, *m_mediator, sessionOpened);
    const QString whyNotWritable = FolderWritability::WhyNotWritable(AppPaths::AppDataFolder());
    if (!whyNotWritable.isEmpty())
    {
        Log::WriteError(QStringLiteral("Katalog danych programu nie przyjmuje zapisu: %1.").arg(whyNotWritable), ProductName(),
                        QStringLiteral("Quorvanta4App::InitInstance"), __LINE__);
        // The start's message tells the log's loss with the rest.
        m_logFileLostTold = true;
    }
    TellProblemsAtStart(unread.Take(), unread.TakeLeftOut(), whyNotWritable);
    // Told where it does not stop the start: the log itself is on standard error now.
    if (!Log::IsOpen())
        TellLogFileLost(QDir(AppPaths::AppDataFolder()).filePath(Log::LogFileName()));
    if (m_updateHandler)
        m_updateHandler->UpdateHidden();
    return true;
}

void Quorvanta4App::LoadAppIcon()
{
    // Without the file no reader is asked: asking loads every image-format plug-in to look for it.
    const QString path = QDir(AppPaths::ExecutableFolder()).filePath(kAppIconFile);
    const QImage image = QFileInfo::exists(path) ? QImage(path) : QImage();
    // Without a GUI application no icon is set, although the image has already been read.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // Falls back to the built-in icon when the file is missing or unreadable.
    m_appIcon = image.isNull() ? Images::Instance().Icon(kMainIconId) : QIcon(QPixmap::fromImage(image));
    QGuiApplication::setWindowIcon(m_appIcon);
}

void Quorvanta4App::StopPluginsAfterFailedStart()
{
    // Plug-ins are stopped, then shut down, then the cloud module's HTTP thread is released.
    m_mediator->StopPlugins();
    m_mediator->ShutDownPlugins();
    if (ICloudModule* cloud = m_mediator->GetCloudModule())
        cloud->ReleaseHttpThread();
}

int Quorvanta4App::ExitInstance()
{
    // The frame goes even after a failed start; styles are saved and cleanup runs only after a
    // successful one.
    DestroyMainFrame();
    if (m_started)
    {
        if (m_styles)
        {
            m_styles->CopyRelatedStylesToOwn();
            SaveApplicationStyles(true);
        }
        ExitCleanup();
    }
    // Also after a second start that only handed its file over.
    if (m_updateHandler)
        m_updateHandler->AskToUpdate();
    return 0;
}

void Quorvanta4App::DestroyMainFrame()
{
    // The hand-over channel closes first, so no file arrives while the frame is taken down.
    m_handOver.reset();
    if (!m_mainFrame)
        return;
    // A run that ended without closing its window still closes it in order; a start that stopped
    // has ended its plug-ins already.
    if (QWidget* window = m_mainFrame->GetWindow(); m_started && window && window->isVisible())
        window->close();
    // The mediator's pointer is cleared only while it still names this frame, before the frame is
    // freed.
    if (m_mediator && m_mediator->GetMainFrame() == m_mainFrame.get())
        m_mediator->SetMainFrame(nullptr);
    m_mainFrame.reset();
}

void Quorvanta4App::ExitCleanup()
{
    // ExitInstance and the destructor both call this; the flag makes the second call do nothing.
    if (m_cleanedUp)
        return;
    m_cleanedUp = true;
    // The handler captures this, so it is removed before the rest goes.
    Log::SetLogFileLostHandler(nullptr);
    QuickAddInstrumentDlg::DestroyInstance();
    AppMediator::DestroyInstance();
    // TellLogFileLost checks m_mediator, so clearing it stops later notices.
    m_mediator = nullptr;
    PluginBase::NullifyAppMediator();
    // Written before Log::Close so the stop line reaches the file.
    Log::WriteInfo(QStringLiteral("STOP QUORVANTA"), ProductName(), QStringLiteral("Quorvanta4App::ExitCleanup"), kStartLogCode);
    Log::Close();
    LogBuffer::Close();
    if (m_styles)
        m_styles->Release();
}

void Quorvanta4App::TellLogFileLost(const QString& logPath)
{
    // At most one notice per run; StartUp also sets the flag when the data folder refuses writes.
    if (m_logFileLostTold || !m_mediator)
        return;
    m_logFileLostTold = true;
    m_mediator->ShowError(QString(), QStringLiteral("Nie można zapisywać dziennika programu w pliku %1. "
                                                    "Wpisy dziennika trafiają na standardowe wyjście błędów.")
                                         .arg(QDir::toNativeSeparators(logPath)));
}

IMainFrame* Quorvanta4App::GetPulpitFrame() const
{
    // A frame without a window counts as none.
    return m_mainFrame && m_mainFrame->GetWindow() ? m_mainFrame.get() : nullptr;
}

QString Quorvanta4App::BuildRunAssocFileMessageName(const QString& executablePath)
{
    QString name = executablePath;
    // "C:\Q\q4.exe" becomes "RunAssocFile_C__Q_q4_exe".
    for (const QChar separator : {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char('.'), QLatin1Char(':')})
        name.replace(separator, QLatin1Char('_'));
    return QStringLiteral("RunAssocFile_%1").arg(name);
}

bool Quorvanta4App::SendFileToRunningInstance() const
{
    // Only a single argument is taken as a file to hand over; otherwise nothing is sent and false
    // is returned.
    if (m_arguments.size() != 1)
        return false;
    // The running instance works in a folder of its own: a relative path would name another file there.
    return HandOverChannel::Send(BuildRunAssocFileMessageName(QCoreApplication::applicationFilePath()),
                                 QFileInfo(m_arguments.front()).absoluteFilePath());
}

bool Quorvanta4App::HandleRunAssocFileCopyData(std::uint32_t messageId, const QByteArray& pathBytes)
{
    g_handOver.inProgress = true;
    bool opened = false;
    const QString path = HandOverMessage::PathFromBytes(pathBytes);
    // The id must be nonzero and match, the path must not be empty, and the mediator must still
    // exist.
    if (messageId != 0 && messageId == g_handOver.messageId && !path.isEmpty() && m_mediator)
    {
        // The frame is brought forward only when no panel view is active.
        if (!m_activePanelView && m_mainFrame)
            m_mainFrame->ActivateFrame();
        // The call with false runs only when the call with true fails.
        opened = m_mediator->OpenFileByExtension(path, true) || m_mediator->OpenFileByExtension(path, false);
    }
    g_handOver.inProgress = false;
    return opened;
}

bool Quorvanta4App::IsHandOverInProgress() const
{
    return g_handOver.inProgress;
}

void Quorvanta4App::LoadApplicationStyles()
{
    if (m_styles)
        ApplicationStylesIO(*m_styles, ProductName()).LoadApplicationStyles();
}

bool Quorvanta4App::SaveApplicationStyles(bool anew)
{
    // False when there are no styles.
    return m_styles && ApplicationStylesIO(*m_styles, ProductName()).SaveApplicationStyles(anew);
}

void Quorvanta4App::OnExportTheme()
{
    // Checked again here so the command does nothing outside extended mode even if it is invoked.
    if (!m_extendedMode)
        return;
    if (!m_styles)
    {
        DialogServices::ShowMessageBox(QString(), QStringLiteral("Nie można wyeksportować motywu: program nie ma stylów."),
                                       MB_OK | MB_ICONWARNING);
        return;
    }
    ThemeExporter(*m_styles, m_mediator->GetAllModules()).Export();
}

void Quorvanta4App::OnSaveAdditionalLogBuffer()
{
    // A box naming the action is shown before the save runs.
    DialogServices::ShowMessageBox(QString(), QStringLiteral("Zapisanie zawartości bufora logów dodatkowych"), MB_OK);
    // The count and path are read before the save, and the result box shows them.
    const int entries = LogBuffer::EntryCount();
    const QString path = QDir::toNativeSeparators(LogBuffer::FilePath());
    if (!m_mediator->SaveAdditionalLogBuffer())
        DialogServices::ShowMessageBox(
            QString(), QStringLiteral("Nie zapisano bufora logów dodatkowych w pliku \"%1\".").arg(path),
            MB_OK | MB_ICONERROR);
    else
        DialogServices::ShowMessageBox(
            QString(),
            QStringLiteral("Zapisano bufor logów dodatkowych w pliku \"%1\" (wpisów: %2).").arg(path).arg(entries),
            MB_OK | MB_ICONINFORMATION);
}

void Quorvanta4App::OnAppAbout()
{
    // The dialog is made once and reused; later calls only show it again.
    if (!m_aboutDlg)
    {
        const std::shared_ptr<AboutDlgData> data = m_mediator->GetFactory()->GetAboutDlgData();
        // An edition without data logs a warning and shows nothing; m_aboutDlg stays null, so the
        // next call tries again.
        if (!data)
        {
            Log::WriteWarning(QStringLiteral("Ta edycja programu nie ma okna informacji o programie."), ProductName(),
                              QStringLiteral("Quorvanta4App::OnAppAbout"), __LINE__);
            return;
        }
        // The current panel view is the parent, else the main frame's window, else none.
        QWidget* parent = m_currentPanelView.data();
        if (parent == nullptr && m_mediator->GetMainFrame() != nullptr)
            parent = m_mediator->GetMainFrame()->GetWindow();
        m_aboutDlg = new AboutDlg(data, m_version.ToString(), parent);
    }
    m_aboutDlg->ShowAbout();
}
