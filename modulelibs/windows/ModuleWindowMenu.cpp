/*
 * Each menu item is backed either by a ribbon command id or by a callback, both kept in maps keyed
 * by the item's QAction. Exec first activates the window, then asks the window's command target
 * about every command item and disables those no handler takes. It then shows the menu through the
 * shared tracker, or through QMenu::exec when none is installed, and runs the chosen item if it is
 * enabled. The window items do not run in the window: they post WM_COMMAND to the main frame
 * through the application mediator.
 */
#include "modulelibs/windows/ModuleWindowMenu.h"

#include "platform/modules/IAppMediator.h"
#include "platform/modules/IGenericModule.h"
#include "platform/modules/ModuleCmdTargetIds.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/PluginBase.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/WindowMessage.h"

namespace
{
// One function-local static tracker is shared by every menu. It starts empty, so QMenu::exec is
// used until SetTracker installs a tracker.
ModuleWindowMenu::Tracker& InstalledTracker()
{
    static ModuleWindowMenu::Tracker tracker;
    return tracker;
}
}

ModuleWindowMenu::ModuleWindowMenu(ModuleWndBase& window)
    : m_window(window)
    , m_menu(&window)
{
}

QAction* ModuleWindowMenu::AddCommand(std::uint32_t id, const QString& caption, bool enabled, QMenu* into)
{
    // The item goes into the given submenu if there is one, and m_commands still maps it to its
    // id, so Run finds the id whatever menu holds the item.
    QAction* action = (into ? into : &m_menu)->addAction(caption);
    action->setEnabled(enabled);
    m_commands[action] = id;
    return action;
}

QAction* ModuleWindowMenu::AddCheckCommand(std::uint32_t id, const QString& caption, bool checked, QMenu* into)
{
    QAction* action = AddCommand(id, caption, true, into);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

QAction* ModuleWindowMenu::AddAction(const QString& caption, bool enabled, std::function<void()> run, QMenu* into)
{
    QAction* action = (into ? into : &m_menu)->addAction(caption);
    // An empty callback leaves the item disabled whatever enabled says.
    action->setEnabled(enabled && run);
    m_actions[action] = std::move(run);
    return action;
}

QMenu* ModuleWindowMenu::AddSubMenu(const QString& caption)
{
    return m_menu.addMenu(caption);
}

void ModuleWindowMenu::AddWindowItems()
{
    // Both window items only post to the frame, so without an application mediator they show
    // disabled.
    const bool frame = PluginBase::GetAppMediator() != nullptr;
    const IGenericModule* module = m_window.GetModule();
    AddSeparator();
    if (module && module->CanSaveWindowToFile())
        AddAction(QStringLiteral("Zapisz okno..."), frame, [] { PostToFrame(ModuleWindowCmd::ID_SAVE_WINDOW); });
    AddAction(QStringLiteral("Zamknij okno"), frame && m_window.CanBeCloseOnCommand(),
              [] { PostToFrame(ModuleWindowCmd::ID_CLOSE_WINDOW); });
}

void ModuleWindowMenu::Exec(const QPoint& globalPos)
{
    // The frame and the window's target act on the active window: this one, from now on.
    m_window.ForceActivate();
    DisableUnhandled();
    const Tracker& tracker = InstalledTracker();
    QAction* chosen = tracker ? tracker(m_menu, globalPos) : m_menu.exec(globalPos);
    // A tracker may answer a disabled item; only an enabled one is run.
    if (chosen && chosen->isEnabled())
        Run(chosen);
}

void ModuleWindowMenu::SetTracker(Tracker tracker)
{
    InstalledTracker() = std::move(tracker);
}

void ModuleWindowMenu::DisableUnhandled()
{
    CmdTarget* target = m_window.GetCmdTarger();
    for (const auto& [action, id] : m_commands)
    {
        // A command with a query only asks whether a handler would run it.
        CmdHandlerQuery query;
        // This can only disable items, never enable them, so an item given enabled = false stays
        // disabled even when a handler would take it.
        if (!target || !target->OnCmdMsg(id, CmdTarget::kCommandCode, &query))
            action->setEnabled(false);
    }
}

void ModuleWindowMenu::Run(QAction* action)
{
    // Own actions are looked up first. Each Add call creates a fresh QAction, so an item sits in
    // only one of the two maps.
    if (const auto own = m_actions.find(action); own != m_actions.end())
        own->second();
    else if (const auto command = m_commands.find(action); command != m_commands.end())
    {
        if (CmdTarget* target = m_window.GetCmdTarger())
            target->ExecuteCommand(command->second);
    }
}

bool ModuleWindowMenu::PostToFrame(std::uint32_t id)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    // Answers false when there is no mediator; otherwise it answers whether the frame accepted the
    // posted message.
    return mediator && mediator->PostMessageToPulpitFrame(WM_COMMAND, MakeCommandWParam(id), 0);
}
