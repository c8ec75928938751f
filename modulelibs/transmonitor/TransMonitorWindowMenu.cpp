// The transactions monitor's own part of its context menu.

#include "modulelibs/transmonitor/TransMonitorWindow.h"

#include "modulelibs/transmonitor/TransMonitorModule.h"
#include "modulelibs/transmonitor/TransMonitorModuleConsumer.h"
#include "modulelibs/windows/ModuleWindowMenu.h"
#include "platform/modules/ModuleCmdTargetIds.h"

FeedWindow::MenuCommands TransMonitorWindow::ContextMenuCommands() const
{
    using namespace TransMonitorCmd;
    // The third entry is 0 rather than a style command; the monitor reaches its style edit through
    // EditStyleAction.
    return {ID_LOCK_COLUMNS, ID_HIDE_SCROLL, 0, ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_RESTORE, ID_RESTORE};
}

void TransMonitorWindow::AddKindMenuItems(ModuleWindowMenu& menu)
{
    menu.AddCommand(TransMonitorCmd::ID_MANAGE_ASSETS, QStringLiteral("Instrumenty..."));
}

std::function<void()> TransMonitorWindow::EditStyleAction()
{
    // The lambda captures nothing and looks up the module's consumer only when run, so it edits
    // the style of whichever monitor window is active then.
    return [] { static_cast<TransMonitorModuleConsumer*>(GetTransactionsMonitorConsumer())->EditActiveStyle(); };
}
