/*
 * Writes and reads a panel. Each module window's own file goes into a folder per module under the
 * panel folder, and the panel file lists the windows by module and window name. SavePanel and
 * SavePanelToQ5Format differ only in the module name used, the module's save call and what the
 * list holds; both share SaveWindows for the window files. RestorePanel walks the list and opens
 * each window through its module. When the caller asks, it reports every window that appeared,
 * with its saved rectangle and state, and then links windows to quote tables again.
 */
#include "workspace/engine/PanelStateFiles.h"

#include "platform/base/AppPaths.h"
#include "platform/base/Log.h"
#include "platform/modules/IGenericModule.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"
#include "workspace/engine/DesktopFormat.h"
#include "workspace/engine/IDesktopModules.h"
#include "workspace/engine/PanelFolder.h"
#include "workspace/engine/PanelStateReader.h"
#include "workspace/engine/PanelWindowsRecovery.h"
#include "workspace/engine/SafeFileName.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>
#include <set>

namespace
{
const QString kSavePlace = QStringLiteral("PanelFrame::SavePanel");
const QString kSaveQ5Place = QStringLiteral("PanelFrame::SavePanelToQ5Format");
const QString kRestorePlace = QStringLiteral("PanelFrame::RestorePanel");

QString ProductName()
{
    return QString::fromLatin1(AppPaths::kProductName);
}

void WriteError(const QString& place, int line, const QString& text)
{
    Log::WriteError(text, ProductName(), place, line);
}
}

bool PanelStateFiles::SavePanel(const QString& path, const Windows& windows, bool embedStyles)
{
    std::vector<Listed> listed;
    const auto folderName = [](const IGenericModule& module) { return module.GetModuleName(); };
    const auto save = [embedStyles](IGenericModule& module, QWidget* window, const QString& file) {
        return module.SaveWindowToFile(window, file, 0, embedStyles);
    };
    // SaveWindows fails only when the panel folder cannot be made. Windows it could not save are
    // left out of the list, so a panel may be written that lists none.
    if (!SaveWindows(path, windows, kSavePlace, folderName, save, listed))
        return false;
    Settings panel;
    for (const Listed& entry : listed)
    {
        Settings& child = panel.AddUnnamed();
        child[DesktopFormat::kModuleName] = entry.moduleName;
        child[DesktopFormat::kWindowName] = entry.windowName;
        // An invalid rectangle and the no-state value are left out, so a reader finds them absent.
        // The state is stored as the flags' integer.
        if (entry.rect.isValid())
            child[DesktopFormat::kRect] = Rect::FromQRect(entry.rect);
        if (entry.state != Qt::WindowNoState)
            child[DesktopFormat::kWindowState] = QString::number(entry.state.toInt());
        // Empty when the window follows no table or when that table was not saved in this panel.
        // The name written is the table's stem.
        const QString linkedTable = LinkedTableName(entry, listed);
        if (!linkedTable.isEmpty())
            child[DesktopFormat::kLinkedTable] = linkedTable;
    }
    if (panel.SaveToFile(path, DesktopFormat::kPanelRoot))
        return true;
    WriteError(kSavePlace, __LINE__, QStringLiteral("Nie udało się zapisać pliku panelu %1").arg(path));
    return false;
}

bool PanelStateFiles::SavePanelToQ5Format(const QString& path, const Windows& windows, IDesktopModules& modules)
{
    std::vector<Listed> listed;
    const auto folderName = [](const IGenericModule& module) { return module.GetQ5ModuleName(); };
    const auto save = [](IGenericModule& module, QWidget* window, const QString& file) {
        return module.SaveWindowToQ5Format(window, file, 0, 0);
    };
    if (!SaveWindows(path, windows, kSaveQ5Place, folderName, save, listed))
        return false;
    Q5Settings panel;
    // The PanelSettings node is written only when the modules can supply it. Each entry then keeps
    // only the module and window names, with no rectangle, state or link.
    if (modules.CanSavePanelSettingsToQ5Format())
        modules.SavePanelSettingsToQ5Format(panel[DesktopFormat::kPanelSettingsNode]);
    for (const Listed& entry : listed)
    {
        Q5Settings& child = panel.AddUnnamed();
        child[DesktopFormat::kModuleName.toStdString()] = entry.moduleName;
        child[DesktopFormat::kWindowName.toStdString()] = entry.windowName;
    }
    if (panel.SaveToFile(path, DesktopFormat::kPanelRoot.toUtf8().constData()))
        return true;
    WriteError(kSaveQ5Place, __LINE__, QStringLiteral("Nie udało się zapisać pliku panelu %1").arg(path));
    return false;
}

int PanelStateFiles::RestorePanel(QWidget* view, const QString& path, IDesktopModules& modules,
                                  const PanelRestoreReport& report)
{
    // Reporting needs both callbacks. Without them, windows are only opened and counted, and no
    // links are restored, since entries stays empty.
    const bool reporting = report.windowsOfView && report.restored;
    const QDir folder(PanelFolder::Of(path));
    PanelStateReader reader(path);
    if (!reader.IsLoaded())
        return 0;
    int opened = 0;
    std::vector<Opened> entries;
    while (reader.Iterate())
    {
        const QString moduleName = reader.GetModuleName();
        const QString windowName = reader.GetWindowName();
        // Names from the file become parts of the path, so a name that is not a safe stem is
        // skipped with a warning. An unknown module is skipped silently.
        if (!SafeFileName::IsSafeStem(moduleName) || !SafeFileName::IsSafeStem(windowName))
        {
            Log::WriteWarning(QStringLiteral("Pominięto okno \"%1\" modułu \"%2\" z pliku panelu %3: "
                                             "nazwa nie może być nazwą pliku.")
                                  .arg(windowName, moduleName, path),
                              ProductName(), kRestorePlace, __LINE__);
            continue;
        }
        IGenericModule* module = modules.GetModuleByName(moduleName);
        if (!module)
            continue;
        const QString file = QDir(folder.filePath(moduleName)).filePath(windowName + module->GetFileExtension());
        // The view's windows are listed before opening so that those appearing afterwards can be
        // told apart. One file may open several windows, and each of them gets the entry's
        // rectangle and state.
        const std::vector<QWidget*> before = reporting ? report.windowsOfView() : std::vector<QWidget*>();
        if (!module->OpenWindowFromFile(view, file, true))
        {
            // A window that fails to open is not counted, and its file is handed to
            // PanelWindowsRecovery.
            PanelWindowsRecovery::KeepUnopenedWindowFile(file);
            continue;
        }
        ++opened;
        if (!reporting)
            continue;
        // An entry without a rectangle gives an invalid QRect.
        const QRect rect = reader.GetWindowRect().value_or(QRect());
        const Qt::WindowStates state = reader.GetWindowState();
        Opened& entry = entries.emplace_back(Opened{windowName, reader.GetLinkedTable(), {}});
        for (QWidget* window : report.windowsOfView())
            if (std::find(before.begin(), before.end(), window) == before.end())
            {
                report.restored->push_back({window, rect, state});
                entry.windows.push_back(window);
            }
    }
    LinkOpenedWindows(entries, modules);
    return opened;
}

QString PanelStateFiles::LinkedTableName(const Listed& entry, const std::vector<Listed>& listed)
{
    if (!entry.linkedTable)
        return QString();
    const auto table = std::find_if(listed.begin(), listed.end(),
                                    [&entry](const Listed& other) { return other.window == entry.linkedTable; });
    return table == listed.end() ? QString() : table->windowName;
}

void PanelStateFiles::LinkOpenedWindows(const std::vector<Opened>& opened, IDesktopModules& modules)
{
    // Window names are unique only within a module: the table is the one of that name the
    // quote tables accept.
    for (const Opened& entry : opened)
    {
        if (entry.linkedTable.isEmpty())
            continue;
        for (QWidget* window : entry.windows)
        {
            bool named = false;
            bool table = false;
            bool linked = false;
            for (const Opened& candidate : opened)
                if (candidate.windowName == entry.linkedTable)
                    for (QWidget* other : candidate.windows)
                    {
                        // A window is never linked to itself. Any other window of that name counts
                        // as named, even one in another module.
                        if (other == window)
                            continue;
                        named = true;
                        if (!modules.IsQuoteTable(other))
                            continue;
                        table = true;
                        // Once a link succeeds, the || short-circuits, so the window is linked to
                        // at most one table.
                        linked = linked || modules.LinkToTable(window, other);
                    }
            if (linked)
                continue;
            // The reason logged follows the furthest step reached: no window of that name, none of
            // them a quote table, or every table refused the link.
            const QString why = !named  ? QStringLiteral("tabeli nie otwarto")
                                : !table ? QStringLiteral("okno o tej nazwie jest otwarte, ale nie jest tabelą notowań")
                                         : QStringLiteral("tabela nie przyjęła powiązania z tym oknem");
            Log::WriteWarning(QStringLiteral("Okno \"%1\" nie zostało powiązane z tabelą \"%2\": %3.")
                                  .arg(entry.windowName, entry.linkedTable, why),
                              ProductName(), kRestorePlace, __LINE__);
        }
    }
}

bool PanelStateFiles::SaveWindows(const QString& path, const Windows& windows, const QString& place,
                                  const FolderName& folderName, const SaveWindow& save, std::vector<Listed>& listed)
{
    const QString panelFolder = PanelFolder::Of(path);
    // An empty panel-folder name, or a folder that cannot be made, fails the whole save before any
    // window file is written.
    if (panelFolder.isEmpty() || !QDir().mkpath(panelFolder))
    {
        WriteError(place, __LINE__, QStringLiteral("Nie udało się utworzyć katalogu dla panelu"));
        return false;
    }
    std::set<QWidget*> saved;
    std::map<QString, std::set<QString>> stemsByFolder;
    for (const IDesktopHost::ModuleWindow& window : windows)
    {
        // A window that appears twice is saved once. Windows of no module, or whose module
        // declines SerialiseInLastSession, are skipped.
        if (!window.module || saved.count(window.window) != 0 || !window.module->SerialiseInLastSession(window.window))
            continue;
        const QString moduleName = window.module->GetModuleName();
        const QString listedModule = folderName(*window.module);
        if (listedModule.isEmpty())
        {
            // No reader finds a window under an empty module name.
            WriteError(place, __LINE__,
                       QStringLiteral("Nie udało się zapisać stanu okna modułu %1: moduł nie ma nazwy w tym formacie")
                           .arg(moduleName));
            continue;
        }
        const QString moduleFolder = QDir(panelFolder).filePath(SafeFileName::Stem(listedModule));
        if (!QDir().mkpath(moduleFolder))
        {
            WriteError(place, __LINE__, QStringLiteral("Nie udało się utworzyć katalogu dla modułu %1").arg(moduleName));
            continue;
        }
        // Stems are tracked per module folder. Two windows of the same name in one module get
        // distinct files, while different modules may reuse a name.
        std::set<QString>& stems = stemsByFolder[moduleFolder];
        const QString stem = SafeFileName::UniqueStem(window.name, stems);
        const QString file = QDir(moduleFolder).filePath(stem + window.module->GetFileExtension());
        if (!save(*window.module, window.window, file))
        {
            // Whatever the module left of the file is not listed, so it goes.
            QFile::remove(file);
            // The stem is given back so that a later window may take it.
            stems.erase(stem);
            WriteError(place, __LINE__, QStringLiteral("Nie udało się zapisać stanu okna modułu %1").arg(moduleName));
            continue;
        }
        saved.insert(window.window);
        // The entry keeps the listed module name rather than the folder stem. It also keeps the
        // window pointers, so LinkedTableName can resolve links among the saved windows.
        listed.push_back({listedModule, stem, window.rect, window.state, window.window, window.linkedTable});
    }
    return true;
}
