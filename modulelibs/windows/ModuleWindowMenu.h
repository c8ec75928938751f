#pragma once
// The context menu of a module library's window: the commands its ribbon tab offers, run
// through the window's command target as the ribbon runs them, the window's own actions, and
// saving and closing the window through the main frame. The window says which items can run
// now; a command no handler of its target takes shows disabled too. Tests put their own
// tracker in place of the blocking QMenu::exec. Main thread only.

#include <QMenu>

#include <cstdint>
#include <functional>
#include <map>

class ModuleWndBase;

class ModuleWindowMenu
{
public:
    explicit ModuleWindowMenu(ModuleWndBase& window);

    QMenu& Get() { return m_menu; }

    // Shows a menu at a screen position and answers the chosen action, null for none.
    using Tracker = std::function<QAction*(QMenu& menu, const QPoint& globalPos)>;

    // A ribbon command of the window, into the menu or one of its submenus.
    QAction* AddCommand(std::uint32_t id, const QString& caption, bool enabled = true, QMenu* into = nullptr);
    // The same for a command that is on or off.
    QAction* AddCheckCommand(std::uint32_t id, const QString& caption, bool checked, QMenu* into = nullptr);
    // An action of the window's own; shown disabled when it cannot run now.
    QAction* AddAction(const QString& caption, bool enabled, std::function<void()> run, QMenu* into = nullptr);
    QMenu* AddSubMenu(const QString& caption);
    void AddSeparator() { m_menu.addSeparator(); }
    // "Zapisz okno..." when its module saves windows to files, then "Zamknij okno".
    void AddWindowItems();

    // Activates the window, shows the menu at the screen position and runs the chosen item.
    void Exec(const QPoint& globalPos);

    // Tests answer menus without showing them; an empty tracker brings QMenu::exec back.
    static void SetTracker(Tracker tracker);

private:
    void DisableUnhandled();
    void Run(QAction* action);
    // Hands a command to the main frame, which runs it on its active module window.
    static bool PostToFrame(std::uint32_t id);

    ModuleWndBase& m_window;
    QMenu m_menu;
    std::map<QAction*, std::function<void()>> m_actions;
    std::map<QAction*, std::uint32_t> m_commands;
};
