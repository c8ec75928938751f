/*
 * Builds and tracks the "Przenieś na" menu. ShowMenu takes the window names and makes the item a
 * greyed command when there are none, or a popup with one command per name otherwise. The command
 * id picked is handed to OnMenuCommand, which maps it back to a name and calls the move action.
 */
#include "sessionstats/ui/SessionStatisticsContextMenu.h"

#include "platform/modules/PanelWindows.h"
#include "platform/ui/Images.h"
#include "platform/ui/Menu.h"

#include <QAction>

SessionStatisticsContextMenu::SessionStatisticsContextMenu(NamesSource names, MoveAction move)
    : m_names(std::move(names))
    , m_move(std::move(move))
{
}

void SessionStatisticsContextMenu::ShowMenu(const QPoint& screenPoint)
{
    const std::vector<QString> names = m_names ? m_names() : std::vector<QString>();
    const QString caption = QStringLiteral("Przenieś na");
    MenuItem moveTo = MenuItem::Command(ID_MOVE_TO, caption, names.empty());
    if (!names.empty())
    {
        std::vector<MenuItem> windows;
        for (std::size_t index = 0; index < names.size(); ++index)
            windows.push_back(MenuItem::Command(kFirstWindowId + std::uint32_t(index), names[index]));
        moveTo = MenuItem::Popup(caption, std::move(windows));
    }
    // The items are wrapped in an unnamed popup so that GetSubMenu(0) yields the QMenu that is
    // tracked.
    Menu menu({MenuItem::Popup(QString(), {moveTo})});
    QMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    if (QAction* moveAction = popup->actions().value(0))
        moveAction->setIcon(Images::Instance().Icon(kMoveToImage));
    const std::uint32_t chosen = Menu::TrackPopupMenu(*popup, screenPoint);
    if (chosen > 0)
        OnMenuCommand(chosen);
}

void SessionStatisticsContextMenu::OnMenuCommand(std::uint32_t id)
{
    // Ids below 100000, which include ID_MOVE_TO itself, are ignored, as is any id when no move
    // action was given.
    if (id < kFirstWindowId || !m_move)
        return;
    // The names are taken again: the windows may have changed while the menu was open.
    if (const QString name = PanelWindows::NameForMenuId(id, kFirstWindowId, m_names ? m_names() : std::vector<QString>());
        !name.isEmpty())
        m_move(name);
}
