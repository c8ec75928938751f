/*
 * Keeps at most one files-generator window and passes the ribbon's and history popup's calls on to
 * that window and its generator. Each call first checks the window pointer, and does nothing or
 * returns false, empty or null while no window is open. Open creates the window on demand, hands
 * it the configured writer and the registered history dialog, and styles it from the theme's table
 * style. m_window is a QPointer and the window deletes itself on close, so closing it resets the
 * pointer to null and the next command builds a new window with default settings. Full window
 * files are written and read under the kRootName root node, while the Q5 export writes a reduced
 * set of keys.
 */
#include "modulelibs/filesgen/FilesGenModuleConsumer.h"

#include "platform/modules/ConnectWindowEvent.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"
#include "styles/engine/StyleTable.h"

namespace
{
// SaveWindowToFile writes under this root and OpenWindowFromFile loads from it, so the two must
// agree.
const QString kRootName = QStringLiteral("Settings");
}

// Passes the base the module's fixed names, window-file extensions and file filter.
FilesGenModuleConsumer::FilesGenModuleConsumer()
    : ModuleConsumer({QStringLiteral("FilesGenerator"), QStringLiteral(".q4fg"),
                      QStringLiteral("Pliki generatora plików (*.q4fg)|*.q4fg"), QStringLiteral("Generator plików"),
                      QStringLiteral(".q5fg"), QStringLiteral("generatora plików")})
{
}

FilesGenWindow* FilesGenModuleConsumer::Open(QWidget* view)
{
    // A second call returns the open window unchanged, ignores view and skips the styling below.
    if (m_window)
        return m_window;
    // A window opened without a view goes into the panel the user works in.
    if (IAppMediator* mediator = PluginBase::GetAppMediator(); !view && mediator)
        view = mediator->GetActivePanelView() ? mediator->GetActivePanelView() : mediator->GetCurrentPanelView();
    // The writer is handed over only here, at creation, so a window already open keeps the writer
    // it was built with.
    m_window = new FilesGenWindow(*this, m_writer, view);
    // Without a theme table style the window keeps its default palette.
    if (const std::shared_ptr<StyleBase> style = ThemeWindowStyle(StyleTable::Type))
        m_window->ApplyStyle(*style);
    // The history dialog may have been registered before any window existed, so the new window
    // gets it here and can refresh its buttons.
    m_window->SetHistoryDialog(m_historyDialog);
    m_window->show();
    return m_window;
}

void FilesGenModuleConsumer::OnThemeChanged()
{
    if (m_window)
        if (const std::shared_ptr<StyleBase> style = ThemeWindowStyle(StyleTable::Type))
            m_window->ApplyStyle(*style);
}

int FilesGenModuleConsumer::GetFirstNamedWindowStyleId() const
{
    return m_window ? StoredStyleId(ThemeWindowStyle(StyleTable::Type), StyleTable::Type) : kNoStoredStyle;
}

bool FilesGenModuleConsumer::ShowFilesGeneratorDlg(QWidget* view, const Asset* asset, int flags)
{
    // Open never returns null, so the asset goes into a new or existing window. The result is true
    // even when the asset was already listed and AddAsset refused it, and flags is not read.
    FilesGenWindow* window = Open(view);
    if (asset)
        window->AddAsset(*asset);
    window->ForceActivate();
    return true;
}

void FilesGenModuleConsumer::CollectWindowsData(std::vector<ConnectedWindowData>& windows) const
{
    if (m_window)
        windows.push_back({ConnectWindowEvent::WindowIdOf(m_window), m_window});
}

bool FilesGenModuleConsumer::RedrawWindowAfterStyleChange()
{
    if (!m_window)
        return false;
    m_window->update();
    return true;
}

IFilesGeneratorSettings* FilesGenModuleConsumer::GetMainSettings()
{
    // The window's own generator serves as the settings interface, and it lives only as long as
    // the window.
    return m_window ? &m_window->Generator() : nullptr;
}

bool FilesGenModuleConsumer::ApplySettings(int property)
{
    if (!m_window)
        return false;
    // Whichever property changed, only the column lock is re-applied to the header.
    m_window->ApplyColumnLock();
    return true;
}

std::shared_ptr<Asset> FilesGenModuleConsumer::GetSelectedAssetBL() const
{
    // The selected instrument is copied out, so the returned asset stays valid after its row is
    // removed.
    const std::optional<Asset> selected = m_window ? m_window->SelectedAsset() : std::nullopt;
    return selected ? std::make_shared<Asset>(*selected) : nullptr;
}

bool FilesGenModuleConsumer::RemoveSelectedAsset()
{
    return m_window && m_window->RemoveSelectedAsset();
}

void FilesGenModuleConsumer::SetHistoryDlgPtr(const QPointer<QWidget>& dialog)
{
    // Kept even with no window open, so Open can pass it to a window created later.
    m_historyDialog = dialog;
    if (m_window)
        m_window->SetHistoryDialog(dialog);
}

void FilesGenModuleConsumer::GetAllAssetsAndAssetsGroupId(std::set<Asset>& assets, std::set<AssetsGroupId>& groups) const
{
    if (!m_window)
        return;
    // Groups are only stored and handed back. The table lists the individual instruments only.
    assets.insert(m_window->Generator().Assets().begin(), m_window->Generator().Assets().end());
    groups.insert(m_window->Generator().Groups().begin(), m_window->Generator().Groups().end());
}

void FilesGenModuleConsumer::SetAllAssetsAndAssetsGroupId(const std::set<Asset>& assets,
                                                          const std::set<AssetsGroupId>& groups)
{
    if (m_window)
        m_window->SetAssets(assets, groups);
}

bool FilesGenModuleConsumer::AddAsset(const Asset& asset)
{
    return m_window && m_window->AddAsset(asset);
}

QString FilesGenModuleConsumer::GetOutputFolderPath() const
{
    return m_window ? m_window->Generator().OutputFolder() : QString();
}

void FilesGenModuleConsumer::GetHistoryTimesRange(QDateTime& from, QDateTime& to) const
{
    if (!m_window)
        return;
    from = m_window->Generator().HistoryFrom();
    to = m_window->Generator().HistoryTo();
}

void FilesGenModuleConsumer::SetHistoryTimeFrom(const QDateTime& from)
{
    if (m_window)
        m_window->Generator().SetHistoryFrom(from);
}

void FilesGenModuleConsumer::SetHistoryTimeTo(const QDateTime& to)
{
    if (m_window)
        m_window->Generator().SetHistoryTo(to);
}

bool FilesGenModuleConsumer::IfGettingHistoryPossible() const
{
    return m_window && m_window->Generator().CanStartHistory();
}

bool FilesGenModuleConsumer::IfStopGettingHistoryPossible() const
{
    return m_window && m_window->Generator().IsFetchingHistory();
}

bool FilesGenModuleConsumer::GetHistoryToFiles()
{
    return m_window && m_window->StartHistory();
}

void FilesGenModuleConsumer::StopGettingHistory()
{
    if (m_window)
        m_window->StopHistory();
}

bool FilesGenModuleConsumer::SaveWindowToFile(QWidget* window, const QString& path, int flags, bool embedStyles)
{
    // Windows other than this module's own go to the base implementation.
    if (!m_window || window != m_window)
        return ModuleConsumer::SaveWindowToFile(window, path, flags, embedStyles);
    Settings root;
    // The generator writes its folder, lock, instruments and groups into the root node.
    m_window->Save(root);
    return root.SaveToFile(path, kRootName);
}

bool FilesGenModuleConsumer::SaveWindowToQ5Format(QWidget* window, const QString& path, int flags, int reserved)
{
    if (!m_window || window != m_window)
        return ModuleConsumer::SaveWindowToQ5Format(window, path, flags, reserved);
    Q5Settings root;
    // The Q5 export holds only the module name, the folder, the lock and a comma-joined list of
    // short names. Groups and the history range are not written.
    root["Module"] = GetQ5ModuleName();
    root["OutputFolder"] = m_window->Generator().OutputFolder();
    root["ColumnsLocked"] = m_window->Generator().AreColumnsLocked();
    QStringList tickers;
    for (const Asset& asset : m_window->Generator().Assets())
        tickers << asset.GetShortName();
    root["Tickers"] = tickers.join(QLatin1Char(','));
    return root.SaveToFile(path, "Settings");
}

bool FilesGenModuleConsumer::OpenWindowFromFile(QWidget* parent, const QString& path, bool fromPanel)
{
    Settings root;
    QString reason;
    if (!root.LoadFromFile(path, kRootName, &reason))
    {
        // On a load failure no window is opened, and the loader's reason is logged as a warning.
        WriteWarning(QStringLiteral("OpenWindowFromFile"), __LINE__,
                     QStringLiteral("Nie otwarto pliku \"%1\": %2").arg(path, reason));
        return false;
    }
    // An open window is reused: Load replaces its instruments and groups and its lock, and
    // replaces its folder when the file has one.
    FilesGenWindow* window = Open(parent);
    window->Load(root);
    window->ForceActivate();
    return true;
}
