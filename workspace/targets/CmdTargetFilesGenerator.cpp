/*
 * Routes the files generator's commands to the consumer returned by m_services.consumer, which is
 * asked again on each command and update, so every handler copes with a null consumer by doing
 * nothing or disabling. The constructor first fills any empty service with a default built on the
 * application mediator or the desktop shell, then binds the command and update handlers.
 * InsertInstrument, ManageInstruments and OpenFolder carry the longer commands.
 */
#include "workspace/targets/CmdTargetFilesGenerator.h"

#include "platform/modules/IFilesGeneratorSettings.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/PluginBase.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogServices.h"
#include "platform/ui/IShellService.h"
#include "platform/ui/MessageBoxFlags.h"
#include "platform/modules/FilesGeneratorCmdIds.h"

#include <QDir>
#include <QUrl>


using namespace FilesGenCmd;

CmdTargetFilesGenerator::CmdTargetFilesGenerator(Services services)
    : m_services(std::move(services))
{
    // Defaults apply only to services the caller left empty, so a caller can pass its own. The two
    // mediator-based defaults return null when there is no application mediator.
    if (!m_services.activeModuleWnd)
        m_services.activeModuleWnd = [] {
            IAppMediator* mediator = PluginBase::GetAppMediator();
            return mediator ? mediator->GetActiveModuleWnd() : nullptr;
        };
    if (!m_services.activePanelView)
        m_services.activePanelView = [] {
            IAppMediator* mediator = PluginBase::GetAppMediator();
            return mediator ? mediator->GetActivePanelView() : nullptr;
        };
    if (!m_services.openFolder)
        m_services.openFolder = [](const QString& folder) {
            return DialogServices::Shell()->OpenUrl(QUrl::fromLocalFile(folder));
        };

    OnCommand(ID_LOCK_COLUMNS, [this] {
        AppFilesGeneratorConsumer* consumer = m_services.consumer();
        IFilesGeneratorSettings* settings = consumer ? consumer->GetMainSettings() : nullptr;
        // Without main settings the command does nothing, while the update below still enables it.
        if (!settings)
            return;
        settings->SetColumnsLocked(!settings->AreColumnsLocked());
        consumer->ApplySettings(kColumnLockProperty);
    });
    OnUpdate(ID_LOCK_COLUMNS, [this](CmdUI& cmdUI) {
        cmdUI.Enable(true);
        AppFilesGeneratorConsumer* consumer = m_services.consumer();
        // The check is set only when settings exist; otherwise it is left as the UI had it.
        if (IFilesGeneratorSettings* settings = consumer ? consumer->GetMainSettings() : nullptr)
            cmdUI.SetCheck(settings->AreColumnsLocked() ? 1 : 0);
    });

    OnCommand(ID_INSERT_INSTRUMENT, [this] { InsertInstrument(); });
    OnUpdate(ID_INSERT_INSTRUMENT, [](CmdUI& cmdUI) { cmdUI.Enable(true); });

    OnCommand(ID_REMOVE, [this] {
        if (AppFilesGeneratorConsumer* consumer = m_services.consumer())
            consumer->RemoveSelectedAsset();
    });
    OnUpdate(ID_REMOVE, [this](CmdUI& cmdUI) {
        AppFilesGeneratorConsumer* consumer = m_services.consumer();
        cmdUI.Enable(consumer && consumer->GetSelectedAssetBL() != nullptr);
    });

    OnCommand(ID_MANAGE, [this] { ManageInstruments(); });
    // Both ids run the same dialog; only ID_MANAGE gets an update handler here.
    OnCommand(ID_MANAGE_INSTRUMENTS, [this] { ManageInstruments(); });
    OnUpdate(ID_MANAGE, [](CmdUI& cmdUI) { cmdUI.Enable(true); });

    // ID_HISTORY is only enabled or disabled here; this class binds no command handler for it.
    OnUpdate(ID_HISTORY, [this](CmdUI& cmdUI) {
        AppFilesGeneratorConsumer* consumer = m_services.consumer();
        cmdUI.Enable(consumer && consumer->IsHistoryActionPossible());
    });

    OnCommand(ID_OPEN_FOLDER, [this] { OpenFolder(); });
    OnUpdate(ID_OPEN_FOLDER, [](CmdUI& cmdUI) { cmdUI.Enable(true); });
}

void CmdTargetFilesGenerator::InsertInstrument()
{
    ModuleWndBase* window = m_services.activeModuleWnd();
    if (!window || !m_services.consumer() || !m_services.quickAddInstrument)
        return;
    // The window may close while the popup is open: the consumer is asked again.
    const auto consumer = m_services.consumer;
    // The callback holds a copy of the accessor rather than the consumer pointer, and a null asker
    // drops the chosen asset.
    m_services.quickAddInstrument(*window, [consumer](QWidget* asker, const Asset& chosen) {
        if (AppFilesGeneratorConsumer* generator = asker ? consumer() : nullptr)
            generator->AddAsset(chosen);
    });
}

void CmdTargetFilesGenerator::ManageInstruments()
{
    AppFilesGeneratorConsumer* consumer = m_services.consumer();
    if (!consumer)
        return;
    std::set<Asset> assets;
    std::set<AssetsGroupId> groups;
    // The consumer fills both sets with what it holds now, and chooseManyAssets edits them in
    // place. They are written back only when it returns true, so a cancelled choice changes
    // nothing. The panel view passed may be null.
    consumer->GetAllAssetsAndAssetsGroupId(assets, groups);
    if (m_services.chooseManyAssets && m_services.chooseManyAssets(m_services.activePanelView(), assets, groups))
        consumer->SetAllAssetsAndAssetsGroupId(assets, groups);
}

void CmdTargetFilesGenerator::OpenFolder()
{
    AppFilesGeneratorConsumer* consumer = m_services.consumer();
    const QString folder = consumer ? consumer->GetOutputFolderPath() : QString();
    // Without a folder there is nothing to make or show.
    if (folder.isEmpty())
        return;
    // The path shown to the user is absolute and uses native separators: a relative "out" becomes
    // the working folder joined with "out".
    const QString shown = QDir::toNativeSeparators(QDir(folder).absolutePath());
    QString problem;
    // mkpath also succeeds when the folder already exists, so the shell is asked to open it only
    // once it is there. A failure of either step leaves its message in problem.
    if (!QDir().mkpath(folder))
        problem = QStringLiteral("Nie można utworzyć folderu \"%1\" na pliki tekstowe.").arg(shown);
    else if (!m_services.openFolder(folder))
        problem = QStringLiteral("Nie można otworzyć folderu \"%1\": pulpit nie ma programu, który pokazuje foldery "
                                 "(xdg-open). Pliki tekstowe są w tym folderze.")
                      .arg(shown);
    if (problem.isEmpty())
        return;
    // The warning goes to the mediator's log when there is one, and is always shown in a message
    // box.
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->WriteWarning(QStringLiteral("Quorvanta 4"), QStringLiteral("CmdTargetFilesGenerator::OpenFolder"), __LINE__,
                               problem);
    DialogServices::ShowMessageBox(QString(), problem, MB_OK | MB_ICONWARNING);
}
