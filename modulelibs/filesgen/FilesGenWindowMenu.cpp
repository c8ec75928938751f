// The files generator's context menu: its instruments, the history fetch and the output
// folder, then saving and closing the window.

#include "modulelibs/filesgen/FilesGenWindow.h"

#include "modulelibs/windows/ModuleWindowMenu.h"
#include "platform/modules/FilesGeneratorCmdIds.h"

#include <QContextMenuEvent>

// The menu is rebuilt on every right click, so each item's enabled or checked state matches the
// window at that moment.
void FilesGenWindow::contextMenuEvent(QContextMenuEvent* event)
{
    using namespace FilesGenCmd;
    ModuleWindowMenu menu(*this);
    menu.AddCommand(ID_INSERT_INSTRUMENT, QStringLiteral("Wstaw instrument..."));
    // Removing is enabled only while a row is selected, because SelectedAsset() is empty
    // otherwise.
    menu.AddCommand(ID_REMOVE, QStringLiteral("Usuń instrument"), SelectedAsset().has_value());
    menu.AddCommand(ID_MANAGE, QStringLiteral("Zarządzaj instrumentami..."));
    menu.AddSeparator();
    // The two history items call the window directly rather than going through a command id. Start
    // is enabled only when the generator allows it, and stop only while a fetch runs.
    // StartHistory's result is dropped because a failed start already shows its own popup.
    menu.AddAction(QStringLiteral("Pobierz historię"), m_generator.CanStartHistory(), [this] { StartHistory(); });
    menu.AddAction(QStringLiteral("Zatrzymaj pobieranie historii"), m_generator.IsFetchingHistory(),
                   [this] { StopHistory(); });
    menu.AddCommand(ID_OPEN_FOLDER, QStringLiteral("Otwórz folder"));
    menu.AddSeparator();
    // The check mark shows the generator's current column lock.
    menu.AddCheckCommand(ID_LOCK_COLUMNS, QStringLiteral("Blokuj kolumny"), m_generator.AreColumnsLocked());
    menu.AddWindowItems();
    menu.Exec(event->globalPos());
}
