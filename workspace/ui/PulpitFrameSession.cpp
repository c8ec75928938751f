// The main frame's side of the desktop: starting the session, loading and saving the last or a
// named desktop through its desktop session, and keeping the frame's own placement.

#include "workspace/ui/PulpitFrame.h"

#include "core/app/AppFileDialogs.h"
#include "core/help/VersionInfoManager.h"
#include "core/mediator/AppMediator.h"
#include "platform/base/AppPaths.h"
#include "platform/base/Log.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "workspace/engine/DesktopSession.h"
#include "workspace/engine/StagedDesktopSave.h"
#include "workspace/ui/FrameDesktopHost.h"
#include "workspace/ui/MainWindowPlacement.h"
#include "workspace/ui/MediatorDesktopModules.h"
#include "workspace/ui/PanelFrame.h"

bool PulpitFrame::StartSession()
{
    // The consumers are told the frame has started before any desktop is loaded.
    if (AppMediator* mediator = AppMediator::Instance())
        mediator->GetConsumerManager()->NotifyFrameStarted(this);
    // Saves of desktops broken off in the folders the user keeps them in are finished, or their
    // hidden folders removed, as the last session's are.
    for (const QString& folder : AppFileDialogs(QString::fromUtf8(AppPaths::kProductName)).DesktopFolders())
        StagedDesktopSave::RecoverFolder(folder);
    // The last session is loaded only after the staged desktop saves in the user's folders have
    // been recovered.
    return LoadLastSession();
}

bool PulpitFrame::LoadLastSession()
{
    // Once a session has loaded, later calls return true without loading again.
    if (m_sessionLoaded)
        return true;
    bool opened = false;
    if (DesktopSession* desktop = GetDesktopSession())
        opened = desktop->LoadLastSession();
    else
    {
        // Without a desktop session, one empty screen is opened and marked as loaded, but the
        // method still reports false.
        OnNewScreen();
        SetSessionLoaded(true);
    }
    RedrawModuleWindows();
    if (QuorvantaRibbonBar* ribbon = GetRibbonBar())
        ribbon->SetCurrentTab(ribbon->GetSelectedTab());
    AppMediator* mediator = AppMediator::Instance();
    // When the program version has changed, version info is shown either in a panel or as a page.
    if (!mediator || !mediator->IsProgramVersionChanged())
        return opened;
    if (VersionInfoManager::Instance().IsShownInPanel())
        ActivateVersionInfoPanel();
    else
        mediator->ShowVersionInfoPage();
    return opened;
}

void PulpitFrame::ActivateVersionInfoPanel()
{
    // Activates the first version info panel; when there is none, nothing happens.
    for (PanelFrame* panel : GetPanels())
        if (panel->IsVersionInfoPanel())
        {
            panel->ActivateFrame();
            return;
        }
}

bool PulpitFrame::IsVersionInfoPanelActive() const
{
    const PanelFrame* panel = m_tabClient ? m_tabClient->GetActivePanel() : nullptr;
    return panel && panel->IsVersionInfoPanel();
}

int PulpitFrame::LoadSession(const QString& path)
{
    DesktopSession* desktop = GetDesktopSession();
    // Returns 1 when the desktop loads and 0 otherwise, including when there is no desktop
    // session.
    return desktop && desktop->LoadSession(path) ? 1 : 0;
}

bool PulpitFrame::SaveLastSession()
{
    DesktopSession* desktop = GetDesktopSession();
    return desktop && desktop->SaveLastSession();
}

// The second argument is ignored.
bool PulpitFrame::SaveCurrentSession(const QString& path, bool)
{
    DesktopSession* desktop = GetDesktopSession();
    return desktop && desktop->SaveCurrentSession(path);
}

bool PulpitFrame::SaveDesktopToQ5Format(const QString& path)
{
    DesktopSession* desktop = GetDesktopSession();
    return desktop && desktop->SaveDesktopToQ5Format(path);
}

DesktopSession* PulpitFrame::GetDesktopSession()
{
    // The session is built on first use and then reused.
    if (m_desktopSession)
        return m_desktopSession.get();
    AppMediator* mediator = AppMediator::Instance();
    if (!mediator)
    {
        Log::WriteWarning(QStringLiteral("Pulpit nie jest dostępny: program działa bez pośrednika modułów."),
                          QString::fromUtf8(AppPaths::kProductName), QStringLiteral("PulpitFrame::GetDesktopSession"),
                          __LINE__);
        // Nothing is cached on this path, so every call logs a warning and tries again.
        return nullptr;
    }
    // The host and the module source are kept as members next to the session, which is given
    // references to them.
    m_desktopHost = std::make_unique<FrameDesktopHost>(*this);
    m_desktopModules = std::make_unique<MediatorDesktopModules>(*mediator);
    m_desktopSession = std::make_unique<DesktopSession>(*m_desktopHost, *m_desktopModules, AppPaths::AppDataFolder());
    return m_desktopSession.get();
}

void PulpitFrame::SaveWindowPosition()
{
    MainWindowPlacement::Save(*this);
}

void PulpitFrame::RestoreWindowPosition()
{
    MainWindowPlacement::Restore(*this, QSize(kDefaultWidth, kDefaultHeight));
}

void PulpitFrame::SetSessionLoaded(bool loaded)
{
    m_sessionLoaded = loaded;
    // Only the mediator's own main frame reports readiness.
    if (AppMediator* mediator = AppMediator::Instance(); mediator && mediator->GetMainFrame() == this)
        mediator->SetMainFrameReady(loaded);
}
