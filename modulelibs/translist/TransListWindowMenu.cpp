// The transaction list's own part of its context menu.

#include "modulelibs/translist/TransListWindow.h"

#include "modulelibs/windows/ModuleWindowMenu.h"
#include "platform/modules/ModuleCmdTargetIds.h"

// The base menu's common commands, in the order given here, taken from the transaction list's own
// command ids.
FeedWindow::MenuCommands TransListWindow::ContextMenuCommands() const
{
    using namespace TransListCmd;
    return {ID_LOCK_COLUMNS, ID_HIDE_SCROLL, ID_EDIT_STYLE, ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_RESTORE, ID_RESTORE};
}

void TransListWindow::AddKindMenuItems(ModuleWindowMenu& menu)
{
    // ShowsHistory() is passed as the third argument, so the entry depends on a past session being
    // shown.
    menu.AddCommand(TransListCmd::ID_SYNCHRONISE, QStringLiteral("Synchronizuj"), ShowsHistory());
}
