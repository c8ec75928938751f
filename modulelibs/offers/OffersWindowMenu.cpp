// The offers window's own part of its context menu.

#include "modulelibs/offers/OffersWindow.h"

#include "modulelibs/windows/ModuleWindowMenu.h"
#include "platform/modules/ModuleCmdTargetIds.h"

FeedWindow::MenuCommands OffersWindow::ContextMenuCommands() const
{
    using namespace OffersCmd;
    return {ID_LOCK_COLUMNS, 0, ID_EDIT_STYLE, ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_RESTORE, ID_RESTORE};
}

void OffersWindow::AddKindMenuItems(ModuleWindowMenu& menu)
{
    // Adds this kind's one command of its own, under its caption, besides the shared commands that
    // ContextMenuCommands lists.
    menu.AddCommand(OffersCmd::ID_LAYOUT, QStringLiteral("Zmień układ"));
}
