// How the main frame routes commands (to the active window, its command targets and the
// providers' entries), keeps the ribbon's context with the active module window, handles its
// window messages and timers, and sets its menus.

#include "workspace/ui/PulpitFrame.h"

#include "core/mediator/AppMediator.h"
#include "core/mediator/AppMessageIds.h"
#include "core/mediator/IApplicationObject.h"
#include "core/mediator/ICloudModule.h"
#include "core/mediator/IInProcessAlertModule.h"
#include "core/mediator/IStyleEditModeHandler.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/TableConsumer.h"
#include "platform/toolkit/RibbonCreateControlRequest.h"
#include "platform/ui/RegisteredMessages.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/RibbonCommandIds.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/UpdateRibbonContext.h"
#include "workspace/ui/PanelFrame.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/WorkspaceCommandIds.h"

#include <set>

using namespace WorkspaceIds;

namespace
{
// The id of a registered message is known only at run time, so it is looked up from its name on
// each call; for that reason WindowProc compares against it after the switch, since a case label
// needs a constant.
std::uint32_t UpdateRibbonMessage()
{
    return RegisteredMessages::Register(kUpdateRibbonMessageName);
}

// Looked up the same way; a message with this id makes the frame repaint its status bar.
std::uint32_t RefreshNotifyButtonsMessage()
{
    return RegisteredMessages::Register(kRefreshNotifyButtonsMessageName);
}

// The commands that open, bring forward or close module windows, whichever key or control sends
// them. While a style is edited its window stands alone until the editing ends, so they do nothing.
bool ChangesModuleWindows(std::uint32_t id)
{
    namespace Ids = RibbonCommandIds;
    // Built once, on the first call; a command counts when its id is in the set.
    static const std::set<std::uint32_t> ids = {
        Ids::ID_NEW_CHART,         Ids::ID_NEW_TABLE,         Ids::ID_NEW_DETAILS,
        Ids::ID_NEW_OFFERS,        Ids::ID_NEW_TRANSLIST,     Ids::ID_NEW_TRANSACTIONS_MONITOR,
        Ids::ID_MULTI_DATA,        Ids::ID_FILES_GENERATOR,   Ids::ID_ORDERS_SHEET,
        Ids::ID_SESSION_STATISTICS, Ids::ID_ALERTS_MANAGER,   Ids::ID_NEW_ALERT,
        Ids::ID_OPEN_WINDOW,       Ids::ID_OPEN_CHART,        Ids::ID_OPEN_TABLE,
        Ids::ID_OPEN_DETAILS,      Ids::ID_OPEN_OFFERS,       Ids::ID_OPEN_TRANSLIST,
        Ids::ID_OPEN_ORDERS_SHEET, Ids::ID_OPEN_TRANSACTIONS_MONITOR, Ids::ID_OPEN_DESKTOP,
        Ids::ID_NEW_SCREEN,        Ids::ID_CLOSE_ALL_WINDOWS, Ids::ID_SWITCH_WINDOWS,
    };
    return ids.count(id) != 0;
}
}

// A command for a provider's menu entry is taken before any window sees it. With no extra data it
// is carried out through OnProviderEntry; with extra data it is only claimed. While closing, such
// commands fall through to the routing below.
bool PulpitFrame::OnCmdMsg(std::uint32_t id, int code, void* extra)
{
    if (code == kCommandCode && !m_closing
        && (extra ? m_systemMenus.GetProviderEntries().Contains(id) : OnProviderEntry(id)))
        return true;
    // While closing, the windows, the command targets and the provider entries are skipped; only
    // the panel, the frame's own table, the themes and the application are asked.
    if (m_closing)
        return FrameworkCmdMsg(id, code, extra);
    // While a style is edited, its target alone stands for the windows.
    const IStyleEditModeHandler* handler = GetStyleEditModeHandler();
    // In style edit mode the edited target takes the place of the active module window's target.
    // Window-changing commands it does not handle are swallowed here, so they never reach the
    // frame's targets.
    if (CmdTarget* edited = handler ? handler->GetEditedCmdTarget() : nullptr)
    {
        if (edited->OnCmdMsg(id, code, extra))
            return true;
        if (ChangesModuleWindows(id))
        {
            // Only an update brings a CmdUI in extra; it is greyed out. A plain command is
            // swallowed with no action.
            if (code == kUpdateCode && extra)
                static_cast<CmdUI*>(extra)->Enable(false);
            return true;
        }
    }
    else if (CmdTarget* windowTarget = m_activeModuleWnd ? m_activeModuleWnd->GetCmdTarger() : nullptr)
    {
        if (windowTarget->OnCmdMsg(id, code, extra))
            return true;
    }
    // The targets are asked in the order of CmdTargetMakers, and the first that handles the
    // command ends the search.
    for (const std::shared_ptr<CmdTarget>& target : m_cmdTargets)
    {
        if (target->OnCmdMsg(id, code, extra))
            return true;
    }
    // Reached only when no window or target handled the update, so a target may still disable a
    // provider entry; otherwise the entry stays enabled.
    if (code == kUpdateCode && extra && m_systemMenus.GetProviderEntries().Contains(id))
    {
        static_cast<CmdUI*>(extra)->Enable(true);
        return true;
    }
    return FrameworkCmdMsg(id, code, extra);
}

// Asks the active panel, then its view, then the frame's own table, then the theme commands, then
// the application's target. Without a panel or an application, those steps are skipped, and the
// result is false when nothing handled it.
bool PulpitFrame::FrameworkCmdMsg(std::uint32_t id, int code, void* extra)
{
    if (PanelFrame* panel = m_tabClient ? m_tabClient->GetActivePanel() : nullptr)
    {
        if (panel->OnCmdMsg(id, code, extra))
            return true;
        if (PanelView* view = panel->GetPanelView(); view && view->OnCmdMsg(id, code, extra))
            return true;
    }
    if (CmdTarget::OnCmdMsg(id, code, extra) || m_themeCommands.OnCmdMsg(id, code, extra))
        return true;
    IApplicationObject* application = GetApplication();
    return application && application->GetAppCmdTarget().OnCmdMsg(id, code, extra);
}

// NoEntry means the id is not a provider's entry, and false lets the routing go on.
bool PulpitFrame::OnProviderEntry(std::uint32_t id)
{
    const ProviderMenuEntries::ConfigureResult result = m_systemMenus.GetProviderEntries().Configure(id, this);
    if (result == ProviderMenuEntries::ConfigureResult::Reload)
    {
        // The session is saved before it is marked unloaded, because SaveLastSession refuses while
        // no session is loaded. It is then restored, so the windows come back under the provider's
        // new settings.
        SaveLastSession();
        SetSessionLoaded(false);
        LoadLastSession();
    }
    return result != ProviderMenuEntries::ConfigureResult::NoEntry;
}

// Does nothing while closing, before the ribbon exists, in style edit mode, or when the mediator's
// application state forbids ribbon updates.
void PulpitFrame::UpdateRibbonContext(const ::UpdateRibbonContext& context)
{
    const IStyleEditModeHandler* handler = GetStyleEditModeHandler();
    if (m_closing || !m_ribbonsFactory || (handler && handler->IsInEditMode()))
        return;
    if (AppMediator* mediator = AppMediator::Instance(); mediator && !mediator->GetApplicationState().RibbonUpdateAlgorithmAllowed)
        return;
    ::UpdateRibbonContext applied = context;
    // A request that only changes the tab selection passes unchanged. Otherwise, when the active
    // window has a contextual ribbon, its caption is applied and its module fills in a missing
    // one; a module given by the caller is kept.
    if (!applied.IsJustChangeTabSelectionRequest() && m_activeModuleWnd && m_activeModuleWnd->IsContextRibbonAvailable())
    {
        if (applied.Module() == nullptr)
            applied.SetModule(m_activeModuleWnd->GetModule());
        applied.SetContextText(m_activeModuleWnd->GetRibbonCaptionString());
    }
    m_ribbonsFactory->UpdateRibbonContext(applied);
}

void PulpitFrame::UpdateContextCaption()
{
    const IStyleEditModeHandler* handler = GetStyleEditModeHandler();
    if (m_closing || !m_ribbonsFactory || (handler && handler->IsInEditMode()) || !m_activeModuleWnd)
        return;
    // Only the caption changes; the contextual tabs stay as they are.
    m_ribbonsFactory->UpdateContextCaption(m_activeModuleWnd->GetModule(), m_activeModuleWnd->GetRibbonCaptionString());
}

ModuleWndBase* PulpitFrame::GetActiveModuleWnd()
{
    return m_activeModuleWnd.data();
}

void PulpitFrame::OnModuleWndActivate(bool activate, ModuleWndBase* window, bool preserveTabContext)
{
    AppMediator* mediator = AppMediator::Instance();
    // When a window other than a table window becomes active, the table consumer hides its
    // configuration-fields window. This runs before the closing and null checks.
    if (activate && m_sessionLoaded && mediator)
    {
        TableConsumer* tables = mediator->GetConsumerManager()->GetTableConsumer();
        if (tables && !tables->IsPtrTableWindow(window))
            tables->ShowConfigTypeFieldsWnd(false);
    }
    if (m_closing || window == nullptr)
        return;
    if (activate)
    {
        const IApplicationObject* application = GetApplication();
        // Activations are ignored until the session is loaded, the application is active and a
        // panel view is on view, so windows made during loading do not drive the ribbon.
        if (!m_sessionLoaded || !m_applicationActive || !application || !application->GetActivePanelView())
            return;
        m_activeModuleWnd = window;
        ::UpdateRibbonContext context(window->IsContextRibbonAvailable() ? window->GetModule() : nullptr);
        context.SetPreseveRibbonTabContext(preserveTabContext);
        UpdateRibbonContext(context);
        UpdateModuleWindowFrames();
        return;
    }
    // A late deactivation of an older window must not clear the window that has become active
    // since.
    if (window != m_activeModuleWnd)
        return;
    m_activeModuleWnd = nullptr;
    ::UpdateRibbonContext context(nullptr);
    context.SetPreseveRibbonTabContext(preserveTabContext);
    UpdateRibbonContext(context);
    UpdateModuleWindowFrames();
}

void PulpitFrame::ResetRibbonContext()
{
    m_activeModuleWnd = nullptr;
    UpdateRibbonContext(::UpdateRibbonContext(nullptr));
    UpdateModuleWindowFrames();
}

void PulpitFrame::OnActivateApp(bool active)
{
    if (m_closing)
        return;
    const bool wasActive = m_applicationActive;
    m_applicationActive = active;
    // Work is done only when the application goes from inactive to active. The remembered window
    // is activated again to bring its ribbon context back; with none, the ribbon shows no module.
    if (!active || wasActive)
        return;
    if (m_activeModuleWnd)
        m_activeModuleWnd->ForceActivate();
    else
        UpdateRibbonContext(::UpdateRibbonContext(nullptr));
}

void PulpitFrame::OnFocusChanged(QWidget* now)
{
    // The focus entering a module window of a panel (a click on one of its controls) makes it
    // the active one, as a click on the window itself does.
    ModuleWndBase* window = ModuleWndBase::Of(now);
    // Only a module window whose parent is a panel view counts. Focus moving inside the window
    // that is already active changes nothing.
    if (m_closing || window == nullptr || window == m_activeModuleWnd || !qobject_cast<PanelView*>(window->parentWidget()))
        return;
    window->ForceActivate();
}

// Messages

LResult PulpitFrame::WindowProc(const WindowMessage& message)
{
    // While closing, every message goes straight to the base handler, and the modules' hooks are
    // not called.
    if (m_closing)
        return Wnd::WindowProc(message);
    AppMediator* mediator = AppMediator::Instance();
    // The alert module's re-bound alerts and the cloud link's messages come back here, on the
    // main thread, before the frame's own.
    if (IInProcessAlertModule* alerts = mediator ? mediator->GetAlertModule() : nullptr;
        alerts && alerts->ProcessChangeRequests(message.message))
        return 0;
    if (ICloudModule* cloud = mediator ? mediator->GetCloudModule() : nullptr;
        cloud && cloud->PreTranslateMessage(message.message, message.wParam, message.lParam))
        return 0;
    switch (message.message)
    {
    case WM_APP_PROGRESS:
        // With lParam 1, wParam is the percentage shown; any other lParam resets the progress.
        if (message.lParam == 1)
        {
            ShowProgress(true);
            SetProgressPosition(static_cast<int>(message.wParam));
        }
        else
            ResetProgress();
        return 0;
    case WM_APP_LAST_QUOTE_TIME:
        // wParam carries the provider's pointer, and zero is ignored.
        if (message.wParam != 0)
            ShowLastQuoteTime(reinterpret_cast<ProviderBase*>(message.wParam));
        return 0;
    case WM_APP_STATUS_BAR_PANE:
        // wParam is the pane's key (zero is ignored), and a non-zero lParam shows the pane.
        if (message.wParam != 0)
            ShowStatusBarPane(static_cast<std::uint32_t>(message.wParam), message.lParam != 0);
        return 0;
    case WM_APP_QUICK_ADD_LIST_CHANGED:
        // The table consumer is refreshed only once the session is loaded.
        if (TableConsumer* tables = mediator ? mediator->GetConsumerManager()->GetTableConsumer() : nullptr;
            tables && m_sessionLoaded)
            tables->Refresh();
        return 0;
    case WM_APP_SHOW_QUEUED_MESSAGES:
        if (mediator)
            mediator->ShowQueuedMessages();
        return 0;
    case RibbonIds::CreateControlMessage:
        // lParam points to the request, and the answer is 1 when a control was made for it.
        return message.lParam != 0 && OnCreateControl(*reinterpret_cast<RibbonCreateControlRequest*>(message.lParam)) ? 1 : 0;
    default:
        break;
    }
    // Registered ids cannot be case labels, so they are compared here, after the switch.
    if (message.message == UpdateRibbonMessage())
    {
        UpdateRibbonContext(::UpdateRibbonContext(nullptr));
        return 0;
    }
    if (message.message == RefreshNotifyButtonsMessage())
    {
        RepaintStatusBar();
        return 0;
    }
    return Wnd::WindowProc(message);
}

void PulpitFrame::OnTimer(std::uint32_t id)
{
    switch (id)
    {
    case kProgressTimerId:
        if (AppMediator* mediator = AppMediator::Instance())
            mediator->ManageProgress();
        break;
    case kStatusBarTimerId:
        RepaintStatusBar();
        break;
    case kAppNewsTimerId:
        // The timer is stopped before the news program runs, so it runs once for each time the
        // timer is set.
        KillTimer(kAppNewsTimerId);
        if (AppMediator* mediator = AppMediator::Instance())
            mediator->RunAppNewsProgram();
        break;
    default:
        break;
    }
}

void PulpitFrame::PostFrameCommand(std::uint32_t commandId)
{
    // The command is posted, not sent, so it runs through OnCmdMsg after the current handler has
    // returned, not inside it.
    PostMessage(WM_COMMAND, MakeCommandWParam(commandId), 0);
}

bool PulpitFrame::OnCreateControl(RibbonCreateControlRequest& request)
{
    std::vector<ProviderBase*> providers;
    if (AppMediator* mediator = AppMediator::Instance())
        mediator->GetProviders(providers);
    // The system menus get the first chance, using the providers' current list (empty without a
    // mediator); after them come the ribbon's tab creators. The result is false without a ribbons
    // factory.
    if (m_systemMenus.CreateControl(request.id, providers, request.control))
        return true;
    return m_ribbonsFactory && m_ribbonsFactory->DispatchToTabCreators(&request);
}

// Menus

void PulpitFrame::DetachMainMenu()
{
    m_systemMenus.LoadMainMenu();
}

void PulpitFrame::SetMainSystemMenu()
{
    // The main menu is loaded again before each build of the system menu.
    DetachMainMenu();
    std::vector<ProviderBase*> providers;
    if (AppMediator* mediator = AppMediator::Instance())
        mediator->GetProviders(providers);
    if (QuorvantaRibbonBar* ribbon = GetRibbonBar())
        ribbon->SetSystemMenu(m_systemMenus.BuildMainSystemMenu(providers));
}

void PulpitFrame::SetStyleEditSystemMenu()
{
    // Replaces the whole system menu, and SetMainSystemMenu builds it again when the editing ends.
    if (QuorvantaRibbonBar* ribbon = GetRibbonBar())
        ribbon->SetSystemMenu(m_systemMenus.GetStyleEditSystemMenu());
}

void PulpitFrame::CloseRibbonPopups()
{
    if (QuorvantaRibbonBar* ribbon = GetRibbonBar())
        ribbon->ClosePopups();
}
