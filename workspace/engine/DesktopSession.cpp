/*
 * Saves and loads the program's desktop: a session file listing the screens and holding the
 * modules' states, plus one panel file per screen in a panel folder. Every save goes through
 * WriteWithPanelFolder, which finishes a broken-off staged save, prepares a new one, lets a
 * callback write the panel files and the tree, and commits. The native save and the Q5 export
 * differ only in the tree type, the panel extension and the serialiser. Loading reads the file
 * with SessionStateReader and PutInPlace replaces the screens through the host and module
 * interfaces. When reading fails, LoadLastSession falls back to the panel names found in the panel
 * folder, and then to one empty screen. Reports of partly read files are gathered in an
 * UnreadFiles::Scope and shown once by TellUnread.
 */
#include "workspace/engine/DesktopSession.h"

#include "platform/base/AppPaths.h"
#include "platform/base/FileBackup.h"
#include "platform/base/FolderWritability.h"
#include "platform/base/Log.h"
#include "platform/base/UnreadFiles.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"
#include "workspace/engine/DesktopFormat.h"
#include "workspace/engine/DesktopScreenSelection.h"
#include "workspace/engine/IDesktopModules.h"
#include "workspace/engine/PanelFolder.h"
#include "workspace/engine/PanelStateFiles.h"
#include "workspace/engine/PanelStateReader.h"
#include "workspace/engine/PanelWindowsRecovery.h"
#include "workspace/engine/SafeFileName.h"
#include "workspace/engine/SessionStateReader.h"
#include "workspace/engine/StagedDesktopSave.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace
{
// These place names go with each log entry, so an entry names the operation it came from.
const QString kSaveSessionPlace = QStringLiteral("PulpitFrame::SaveCurrentSession");
const QString kSaveDesktopPlace = QStringLiteral("PulpitFrameQ4Classic::SaveDesktop");
const QString kExportPlace = QStringLiteral("PulpitFrame::SaveDesktopToQ5Format");
const QString kExportDesktopPlace = QStringLiteral("PulpitFrameQ4Classic::SaveDesktopToQ5Format");
const QString kLoadPlace = QStringLiteral("PulpitFrame::LoadSession");
const QString kOpenPlace = QStringLiteral("PulpitFrame::OpenDesktop");

QString ProductName()
{
    return QString::fromLatin1(AppPaths::kProductName);
}

// Joins folder, name and extension. For example, folder "P", name "Ekran 1" and ".q4s" give
// "P/Ekran 1.q4s".
QString PanelFile(const QString& panelFolder, const QString& name, const QString& extension)
{
    return QDir(panelFolder).filePath(name + extension);
}

// What the session's save does with an unreadable session file: an empty one holds nothing to keep.
QString KeptWhenSessionSaved(const QString& file)
{
    // The save leaves a file the user made read-only as it is.
    if (FileBackup::IsReadOnly(file))
        return QStringLiteral("plik jest tylko do odczytu i zostaje bez zmian, a sesja nie zostanie zapisana");
    // The read-only check runs first, so an empty read-only file gets the read-only text.
    // Otherwise a zero-size file will be replaced, and any other file will be kept as a .bak copy.
    return QFileInfo(file).size() == 0 ? QStringLiteral("pusty plik zostanie zastąpiony, gdy sesja będzie zapisana")
                                       : QStringLiteral("plik zostanie zachowany jako kopia z końcówką \".bak\", gdy sesja "
                                                        "będzie zapisana");
}
}

// host and modules are held by reference, so both must outlive this object.
DesktopSession::DesktopSession(IDesktopHost& host, IDesktopModules& modules, QString appDataFolder)
    : m_host(host)
    , m_modules(modules)
    , m_appDataFolder(std::move(appDataFolder))
{
}

// The session file is always LastSession.q4s in the app data folder.
QString DesktopSession::GetLastSessionPath() const
{
    return QDir(m_appDataFolder).filePath(DesktopFormat::kLastSessionFileName);
}

// tellUser true: a save the user asked for shows its failure in a message.
bool DesktopSession::SaveCurrentSession(const QString& path)
{
    return SaveSession(path, true);
}

// Uses the same staged save with .q5p panel files and a Q5Settings tree. It returns true only when
// the file was written and the screen list had at least one screen with a view.
bool DesktopSession::SaveDesktopToQ5Format(const QString& path)
{
    Log::WriteInfo(QStringLiteral("Zapisywanie sesji"), ProductName(), kExportPlace, __LINE__);
    Q5Settings tree;
    bool screensSaved = false;
    const bool written = WriteWithPanelFolder(
        path, DesktopFormat::kQ5PanelExtension, kExportPlace, true,
        [&](const QString& panelFolder) {
            // The Desktop node is filled with one entry per saved screen before the modules add
            // their states to the same tree.
            screensSaved = SaveDesktopToQ5Format(panelFolder, tree[DesktopFormat::kDesktopNode.toStdString()]);
            m_modules.SerialiseModulesStatesToQ5Format(tree);
        },
        [&](const QString& file) { return tree.SaveToFile(file, DesktopFormat::kSessionRoot.toUtf8().constData()); });
    return written && screensSaved;
}

bool DesktopSession::SaveLastSession()
{
    // Saving before the last session was loaded would overwrite it with the startup state, so the
    // save is refused.
    if (!m_host.IsSessionLoaded())
    {
        Log::WriteWarning(QStringLiteral("Nie zapisano sesji: ostatnia sesja nie została wczytana, a zapis zastąpiłby ją."),
                          ProductName(), kSaveSessionPlace, __LINE__);
        return false;
    }
    // The session is saved while the program closes: what is only moved aside is logged, but a
    // session that could not be written is told, or the user would find the windows gone.
    m_saveError.clear();
    // m_saveError is cleared, so only a failure of this save, which WriteWithPanelFolder records
    // there, leads to the message below.
    const QString path = GetLastSessionPath();
    // tellUser false: WriteWithPanelFolder shows nothing. The failure is told here instead,
    // together with its reason.
    const bool saved = SaveSession(path, false);
    if (m_saveError.isEmpty())
        return saved;
    // A file the user made read-only is left as it is, whatever the folder allows.
    const QString why = FileBackup::IsReadOnly(path)
                            ? QStringLiteral("plik %1 jest tylko do odczytu").arg(QDir::toNativeSeparators(path))
                            : WhyNotWritten(QFileInfo(path).absolutePath());
    m_host.ShowSaveProblem(QStringLiteral("%1\nPowód: %2.\nOkna otwarte w tej sesji nie wrócą przy następnym "
                                          "uruchomieniu programu.")
                               .arg(m_saveError, why));
    return saved;
}

// When FolderWritability finds no reason, a general text naming the folder is used instead.
QString DesktopSession::WhyNotWritten(const QString& folder)
{
    const QString why = FolderWritability::WhyNotWritable(folder);
    return why.isEmpty() ? QStringLiteral("zapis do katalogu %1 się nie powiódł (szczegóły w dzienniku)").arg(QDir::toNativeSeparators(folder))
                         : why;
}

// Uses a reader of its own. LoadLastSession calls the other overload so it can pass the same
// reader on to RecoverFromPanelFolder.
bool DesktopSession::LoadSession(const QString& path)
{
    SessionStateReader reader;
    return LoadSession(path, reader);
}

// Every failure puts back the loaded flag the host had before. Only success goes through
// PutInPlace, which sets the flag to true.
bool DesktopSession::LoadSession(const QString& path, SessionStateReader& reader)
{
    UnreadFiles::Scope unread;
    const bool wasLoaded = m_host.IsSessionLoaded();
    // While the screens are replaced, module windows do not follow activation; a hand-over
    // loads into a running session and keeps it.
    if (!m_host.IsHandOverInProgress())
        m_host.SetSessionLoaded(false);
    // A broken-off save of this file is finished before checking that the file exists, so the
    // finished file is the one that gets read.
    StagedDesktopSave::Recover(path);
    if (!QFileInfo::exists(path))
    {
        Log::WriteWarning(QStringLiteral("Nie znaleziono pliku pulpitu %1").arg(path), ProductName(), kLoadPlace, __LINE__);
        m_host.SetSessionLoaded(wasLoaded);
        return false;
    }
    // An export to the next-generation format is written in the same elements but is no desktop
    // of this program; the save still reads its own exports to know what it replaces.
    if (!DesktopFormat::IsDesktopFileName(path) || !reader.Load(path))
    {
        // A wrong extension and a failed read give the same log entry. The reader keeps whatever
        // it did read, and the caller can use that for recovery.
        Log::WriteError(QStringLiteral("Nie wczytano pulpitu %1: plik jest uszkodzony albo nie jest plikiem pulpitu.").arg(path),
                        ProductName(), kLoadPlace, __LINE__);
        m_host.SetSessionLoaded(wasLoaded);
        return false;
    }
    PutInPlace(path, reader.GetConsumersNode(), reader.GetModulesStatesNode(), reader.GetDesktopNode());
    Log::WriteInfo(QStringLiteral("Wczytano pulpit %1").arg(path), ProductName(), kLoadPlace, __LINE__);
    TellUnread(unread, path);
    return true;
}

// The order matters: modules are told the load starts, all panels are closed before the module
// states are restored, and the desktop is opened. Then the post-restore step gets the active view,
// and the load ends. Without a panel area, only the flag and AfterDesktopLoaded run.
void DesktopSession::PutInPlace(const QString& path, const Settings& consumers, const Settings& modulesStates,
                                const Settings& desktop)
{
    if (m_host.HasPanelArea())
    {
        m_modules.BeginDesktopLoad(modulesStates);
        m_host.CloseAllPanels();
        m_modules.UnserialiseModulesStates(consumers, modulesStates);
        // When no screen opened, one new panel is made so the frame is not left without a screen.
        if (!OpenDesktop(path, desktop))
            m_host.CreateNewPanel();
        m_modules.PostUnserialiseModulesStates(consumers, modulesStates, m_host.GetActiveView());
        m_modules.EndDesktopLoad();
    }
    // The session counts as loaded before AfterDesktopLoaded runs.
    m_host.SetSessionLoaded(true);
    m_modules.AfterDesktopLoaded();
}

// Turns the scope's unread-file lines into one message, adds the scope's left-out text, and shows
// the result once. Nothing is shown when both are empty.
void DesktopSession::TellUnread(UnreadFiles::Scope& unread, const QString& path)
{
    const QStringList lines = unread.Take();
    QStringList parts;
    // Told once, when the desktop opens; each line says what became of its file.
    if (!lines.isEmpty())
        parts << QStringLiteral("Nie udało się w całości odczytać pulpitu %1; przy każdym pliku napisano, co program "
                                "zrobił zamiast tego:\n%2\nPozostałe okna przywrócono.")
                     .arg(QDir::toNativeSeparators(path), lines.join(QLatin1Char('\n')));
    parts << unread.TakeLeftOut();
    if (!parts.isEmpty())
        m_host.ShowLoadProblem(parts.join(QStringLiteral("\n\n")));
}

// Builds a desktop node from the panel names found in the panel folder, with the first name
// active, and puts it in place with whatever module states the reader got. It fails only when
// there are no names and no valid module states.
bool DesktopSession::RecoverFromPanelFolder(const QString& path, const SessionStateReader& reader)
{
    const QStringList names = PanelWindowsRecovery::PanelNames(PanelFolder::Of(path), DesktopFormat::kDesktopExtension);
    // What the file still holds of the modules is the user's own (alerts, sheets): the next save
    // writes it again rather than leave it only in the damaged file's copy.
    const Settings& modulesStates = reader.GetModulesStatesNode();
    // For example, no panel names and invalid module states give false, and LoadLastSession then
    // opens an empty screen.
    if (names.isEmpty() && !modulesStates.IsValid())
        return false;
    Log::WriteError(QStringLiteral("Pulpit %1 jest uszkodzony: ekrany otwarto z jego katalogu paneli (%2), stan modułów %3.")
                        .arg(path)
                        .arg(names.size())
                        .arg(modulesStates.IsValid() ? QStringLiteral("odczytano z pliku") : QStringLiteral("nieodczytany")),
                    ProductName(), kLoadPlace, __LINE__);
    // The built entries carry no Caption, so OpenDesktop captions each screen with its name.
    Settings desktop;
    for (const QString& name : names)
    {
        Settings& entry = desktop.AddUnnamed();
        entry[DesktopFormat::kPanelName] = name;
        entry[DesktopFormat::kActive] = name == names.front();
    }
    const QString folder = UnreadFiles::Quoted(PanelFolder::Of(path));
    QString outcome;
    // Three outcomes are reported: module states unread, no screens at all, or screens taken from
    // the folder while module states came from the file.
    if (!modulesStates.IsValid())
        outcome = QStringLiteral("ekrany otwarto z katalogu %1; alertów i stanu pozostałych modułów nie odczytano").arg(folder);
    else if (names.isEmpty())
        outcome = QStringLiteral("w pliku brak listy ekranów, a w katalogu %1 nie ma ekranów: otwarto pusty ekran, a alerty i "
                                 "stan pozostałych modułów odczytano z pliku")
                      .arg(folder);
    else
        outcome = QStringLiteral("w pliku brak listy ekranów: ekrany otwarto z katalogu %1, a alerty i stan pozostałych modułów "
                                 "odczytano z pliku")
                      .arg(folder);
    // The report also says what the next session save will do with the damaged file.
    UnreadFiles::Report(path, QStringLiteral("%1; %2").arg(outcome, KeptWhenSessionSaved(path)));
    // The flag is on only during PutInPlace. It makes OpenDesktop treat every panel file, even a
    // missing one, as unreadable and restore its windows from the folder.
    m_damagedDesktop = true;
    PutInPlace(path, reader.GetConsumersNode(), modulesStates, desktop);
    m_damagedDesktop = false;
    return true;
}

// Opens one screen per valid entry and returns true when at least one opened. PutInPlace makes an
// empty panel otherwise.
bool DesktopSession::OpenDesktop(const QString& path, const Settings& node)
{
    const QString panelFolder = PanelFolder::Of(path);
    if (!node.IsValid() || panelFolder.isEmpty())
        return false;
    // The limit is at least 1, so a host limit of 0 or less still allows one screen.
    const std::size_t limit = static_cast<std::size_t>(std::max(1, m_host.GetScreensLimit()));
    std::vector<QWidget*> opened;
    QWidget* active = nullptr;
    ConstSettingsIterator entries = node.IteratorUnnamed(1);
    while (entries.Iterate())
    {
        const Settings& entry = entries.Node();
        const QString name = entry[DesktopFormat::kPanelName].ToString();
        // The name becomes a file name in the panel folder, so names that are not safe stems are
        // skipped.
        if (!SafeFileName::IsSafeStem(name))
        {
            Log::WriteWarning(QStringLiteral("Pominięto panel \"%1\" pulpitu %2: nazwa nie może być nazwą pliku.").arg(name, path),
                              ProductName(), kOpenPlace, __LINE__);
            continue;
        }
        // Entries past the limit are logged and skipped. Skipped or failed entries do not count
        // toward the limit.
        if (opened.size() >= limit)
        {
            Log::WriteWarning(QStringLiteral("Pominięto panel \"%1\" pulpitu %2: program nie otwiera więcej ekranów niż %3.")
                                  .arg(name, path)
                                  .arg(limit),
                              ProductName(), kOpenPlace, __LINE__);
            continue;
        }
        const QString caption = entry[DesktopFormat::kCaption].ToString();
        // VersInfo "1" opens the version-info panel. Any other entry opens a panel under its
        // Caption, or under its name when there is none.
        QWidget* view = entry[DesktopFormat::kVersInfo].ToString() == QLatin1String("1")
                            ? m_host.OpenVersionInfoPanel()
                            : m_host.OpenPanel(caption.isEmpty() ? name : caption);
        // A panel the host could not open is skipped and not counted.
        if (!view)
            continue;
        // When several entries are marked active, the last one opened wins.
        if (entry[DesktopFormat::kActive].ToBool())
            active = view;
        const QString panelFile = PanelFile(panelFolder, name, DesktopFormat::kDesktopExtension);
        std::vector<IDesktopHost::RestoredWindow> restored;
        m_host.BeginRestoringWindows(view);
        // A panel file that exists but cannot be read, or any panel of a damaged desktop, is
        // restored from the folder with empty rectangles. Every other case hands the file to
        // RestorePanel.
        if ((m_damagedDesktop || QFileInfo::exists(panelFile)) && !PanelStateReader(panelFile).IsLoaded())
        {
            // The rectangles went with the list: the windows stay where their modules put them.
            RestoreUnlistedWindows(view, panelFile);
            for (const IDesktopHost::ModuleWindow& window : m_host.GetModuleWindows(view))
                restored.push_back({window.window, QRect()});
        }
        else
        {
            // Lists the view's module windows at the moment it is called; RestorePanel is given it
            // together with the list of restored windows to fill.
            const auto windowsOfView = [this, view] {
                std::vector<QWidget*> windows;
                for (const IDesktopHost::ModuleWindow& window : m_host.GetModuleWindows(view))
                    windows.push_back(window.window);
                return windows;
            };
            PanelStateFiles::RestorePanel(view, panelFile, m_modules, {windowsOfView, &restored});
        }
        m_host.ArrangeRestoredWindows(view, restored);
        m_host.FitModuleWindows(view);
        opened.push_back(view);
    }
    // active stays null when no opened entry was marked active.
    m_host.ShowPanels(opened, active);
    // The ribbon state is applied only when the file stores one; otherwise the current state is
    // kept.
    if (node.Exists(DesktopFormat::kShowHideRibbon))
        m_host.SetRibbonMinimized(node[DesktopFormat::kShowHideRibbon].ToInt() != 0);
    return !opened.empty();
}

void DesktopSession::RestoreUnlistedWindows(QWidget* view, const QString& panelFile)
{
    // Returns how many windows came back from the folder, and that count goes into both the log
    // and the user's report.
    const int restored = PanelWindowsRecovery::RestoreFromFolder(view, panelFile, m_modules);
    Log::WriteError(QStringLiteral("Nie odczytano pliku panelu %1: otwarto okna zapisane w jego katalogu (%2).")
                        .arg(panelFile)
                        .arg(restored),
                    ProductName(), kOpenPlace, __LINE__);
    UnreadFiles::Report(panelFile, QStringLiteral("okna przywrócone z katalogu panelu: %1; plik zostanie zachowany jako "
                                                  "kopia z końcówką \".bak\", gdy pulpit będzie zapisany")
                                       .arg(restored));
}

// Returns true when the session was already loaded, or was loaded or recovered now. It returns
// false when it falls back to an empty screen; a second call therefore changes nothing.
bool DesktopSession::LoadLastSession()
{
    if (m_host.IsSessionLoaded())
        return true;
    UnreadFiles::Scope unread;
    const QString path = GetLastSessionPath();
    // Finishes a broken-off staged save first, so that the existence check and the read see the
    // finished file.
    StagedDesktopSave::Recover(path);
    SessionStateReader reader;
    // The first run has no session yet: nothing to warn about.
    if (!QFileInfo::exists(path))
        Log::WriteInfo(QStringLiteral("Brak zapisanej sesji: program zaczyna od pustego ekranu."), ProductName(), kLoadPlace,
                       __LINE__);
    else if (LoadSession(path, reader) || RecoverFromPanelFolder(path, reader))
    {
        // These reports are told with this call's scope.
        TellUnread(unread, path);
        return true;
    }
    else
    {
        // Both the normal load and the panel-folder recovery failed.
        Log::WriteError(QStringLiteral("Ostatniej sesji %1 nie odczytano: program zaczyna od pustego ekranu.").arg(path),
                        ProductName(), kLoadPlace, __LINE__);
        UnreadFiles::Report(path, QStringLiteral("ostatniej sesji nie odczytano, otwarto pusty ekran; %1")
                                      .arg(KeptWhenSessionSaved(path)));
    }
    // An empty screen is made only if none exists.
    if (m_host.GetScreens().empty())
        m_host.CreateNewPanel();
    m_modules.NotifySessionLoaded(m_host.GetActiveView());
    // The empty screen is the session: windows follow activation from now on.
    m_host.SetSessionLoaded(true);
    TellUnread(unread, path);
    return false;
}

// Writes a panel file for each selected screen and lists only the panels whose files were written.
// It returns false only when no screen has a view.
bool DesktopSession::SaveDesktop(const QString& panelFolder, Settings& node)
{
    const std::vector<IDesktopHost::Screen> screens = ScreensWithPanels(kSaveDesktopPlace);
    if (screens.empty())
        return false;
    // Select decides which screens are saved and under which names, bounded by the host's screen
    // limit.
    const auto panels = DesktopScreenSelection::Select(screens, m_host.GetActiveView(), m_host.GetScreensLimit(),
                                                       DesktopScreenSelection::Format::Native);
    for (const DesktopScreenSelection::Panel& panel : panels)
    {
        const QString file = PanelFile(panelFolder, panel.name, DesktopFormat::kDesktopExtension);
        std::vector<IDesktopHost::ModuleWindow> windows = m_host.GetModuleWindows(panel.view);
        // Each window's linked table is looked up so the panel file can record it.
        for (IDesktopHost::ModuleWindow& window : windows)
            window.linkedTable = m_modules.GetLinkedTable(window.window);
        if (!PanelStateFiles::SavePanel(file, windows, false))
        {
            Log::WriteError(QStringLiteral("Nie udało się zapisać panelu"), ProductName(), kSaveDesktopPlace, __LINE__);
            // A panel whose file failed is logged and left out of the list, so it is not opened on
            // the next load.
            continue;
        }
        Settings& entry = node.AddUnnamed();
        entry[DesktopFormat::kPanelName] = panel.name;
        entry[DesktopFormat::kActive] = panel.active;
        if (panel.versionInfo)
            entry[DesktopFormat::kVersInfo] = QStringLiteral("1");
        // For example, name "Ekran 1" with caption "Ekran 1" writes no Caption entry.
        if (panel.caption != panel.name)
            entry[DesktopFormat::kCaption] = panel.caption;
    }
    // The ribbon state is written only when the host knows it.
    if (const std::optional<bool> minimized = m_host.IsRibbonMinimized())
        node[DesktopFormat::kShowHideRibbon] = static_cast<std::int32_t>(*minimized ? 1 : 0);
    return true;
}

// The export writes only each panel's name and active flag: no VersInfo, Caption or ribbon state.
bool DesktopSession::SaveDesktopToQ5Format(const QString& panelFolder, Q5Settings& node)
{
    const std::vector<IDesktopHost::Screen> screens = ScreensWithPanels(kExportDesktopPlace);
    if (screens.empty())
        return false;
    const auto panels = DesktopScreenSelection::Select(screens, m_host.GetActiveView(), m_host.GetScreensLimit(),
                                                       DesktopScreenSelection::Format::Q5);
    for (const DesktopScreenSelection::Panel& panel : panels)
    {
        const QString file = PanelFile(panelFolder, panel.name, DesktopFormat::kQ5PanelExtension);
        if (!PanelStateFiles::SavePanelToQ5Format(file, m_host.GetModuleWindows(panel.view), m_modules))
        {
            Log::WriteError(QStringLiteral("Nie udało się zapisać panelu"), ProductName(), kExportDesktopPlace, __LINE__);
            continue;
        }
        Q5Settings& entry = node.AddUnnamed();
        entry[DesktopFormat::kPanelName.toStdString()] = panel.name;
        entry[DesktopFormat::kActive.toStdString()] = panel.active;
    }
    return true;
}

// Shares its flow with the export: only the tree, the panel extension and the serialiser differ.
bool DesktopSession::SaveSession(const QString& path, bool tellUser)
{
    Log::WriteInfo(QStringLiteral("Zapisywanie sesji"), ProductName(), kSaveSessionPlace, __LINE__);
    Settings tree;
    bool screensSaved = false;
    const bool written = WriteWithPanelFolder(
        path, DesktopFormat::kDesktopExtension, kSaveSessionPlace, tellUser,
        [&](const QString& panelFolder) {
            screensSaved = SaveDesktop(panelFolder, tree[DesktopFormat::kDesktopNode]);
            m_modules.SerialiseModulesStates(tree);
        },
        [&](const QString& file) { return tree.SaveToFile(file, DesktopFormat::kSessionRoot); });
    return written && screensSaved;
}

// Runs recover, prepare, write panels, write file and commit in that order. Any failure is logged,
// kept in m_saveError and shown only when tellUser is set.
bool DesktopSession::WriteWithPanelFolder(const QString& path, const QString& panelExtension, const QString& place,
                                          bool tellUser, const std::function<void(const QString& panelFolder)>& writePanels,
                                          const std::function<bool(const QString& file)>& writeFile)
{
    // A save of this desktop that was broken off is finished first, so this one replaces it.
    StagedDesktopSave::Recover(path);
    StagedDesktopSave save(path, panelExtension);
    bool saved = save.Prepare();
    if (saved)
    {
        // The panel callback returns nothing; panel failures are logged inside it and do not fail
        // the save.
        writePanels(save.PanelsPath());
        // Because of the short-circuit, Commit is skipped when the file could not be written.
        saved = writeFile(save.DesktopFilePath()) && save.Commit();
    }
    if (!saved)
    {
        // The staged save's own error text is used when it has one, otherwise a general one.
        const QString reason = save.ErrorText().isEmpty() ? QStringLiteral("pliku nie można zapisać") : save.ErrorText();
        const QString text = QStringLiteral("Nie zapisano pulpitu %1: %2.").arg(QDir::toNativeSeparators(path), reason);
        Log::WriteError(text, ProductName(), place, __LINE__);
        m_saveError = text;
        if (tellUser)
            m_host.ShowMessage(text);
        return false;
    }
    // Files standing under the panels' names that were not panel saves were moved aside under new
    // names. They are listed only for a save the user asked for.
    if (tellUser && !save.MovedAside().isEmpty())
        m_host.ShowMessage(QStringLiteral("Zapisano pulpit %1. To, co nie było zapisem pulpitu, a stało pod nazwami jego "
                                          "paneli, zachowano pod nowymi nazwami:\n%2")
                               .arg(QDir::toNativeSeparators(path), save.MovedAside().join(QLatin1Char('\n'))));
    return true;
}

// Drops screens that have no view and logs each one dropped; callers treat an empty result as
// nothing to save.
std::vector<IDesktopHost::Screen> DesktopSession::ScreensWithPanels(const QString& place) const
{
    std::vector<IDesktopHost::Screen> screens;
    for (const IDesktopHost::Screen& screen : m_host.GetScreens())
    {
        if (screen.view)
            screens.push_back(screen);
        else
            Log::WriteError(QStringLiteral("Nie znaleziono panelu"), ProductName(), place, __LINE__);
    }
    return screens;
}
