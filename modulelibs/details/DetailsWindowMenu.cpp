// The details window's own part of its context menu.

#include "modulelibs/details/DetailsWindow.h"

#include "modulelibs/windows/ModuleWindowMenu.h"
#include "platform/modules/ModuleCmdTargetIds.h"

FeedWindow::MenuCommands DetailsWindow::ContextMenuCommands() const
{
    using namespace DetailsCmd;
    return {ID_LOCK_COLUMNS, 0, ID_EDIT_STYLE, ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_RESTORE, ID_RESTORE};
}

void DetailsWindow::AddKindMenuItems(ModuleWindowMenu& menu)
{
    // Up is enabled only when a row lies above the selection, and down only when one lies below.
    // This matches the bounds MoveSelectedRow checks before it swaps.
    menu.AddCommand(DetailsCmd::ID_ROW_UP, QStringLiteral("Wiersz w górę"), m_selected > 0);
    menu.AddCommand(DetailsCmd::ID_ROW_DOWN, QStringLiteral("Wiersz w dół"), m_selected + 1 < RowCount());
}
